// SPDX-License-Identifier: MIT
// The built program under hostile input and failing output: no ignored option, no silent
// partial result, nothing that reaches a spreadsheet or a terminal as code.

#include <fcntl.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_support.h"
#include "support/temp_dir.h"

extern char** environ;

namespace bearing {
namespace {

const std::string kRows = "B1\t30000\t20000\t25\t52\t15\n";

// Options before the command are taken or refused, never dropped.
TEST(CliHostile, OptionsBeforeTheCommand) {
    test::TempDir dir;
    test::writeCatalogue("", "", "", "");  // the working folder has no bearing
    std::filesystem::create_directory("other");
    std::filesystem::current_path("other");
    test::writeCatalogue(kRows, "", "", "");
    std::filesystem::current_path("..");
    const std::vector<std::string> life = {"life", "--type", "balls", "--bearing", "B1",
                                           "--fr", "5",      "--n",   "1000"};
    auto with = [&](std::vector<std::string> before) {
        before.insert(before.end(), life.begin(), life.end());
        return test::runProgram(before);
    };
    const test::CliRun other = with({"-C", "other", "--format", "json"});
    EXPECT_EQ(other.status, cli::kExitOk) << other.err;
    EXPECT_EQ(nlohmann::json::parse(other.out)[0].at("L10h"), 3600);
    // check on the folder named before it: B1 is clean there, the working folder's file empty.
    EXPECT_EQ(test::runProgram({"-C", "other", "check"}).status, cli::kExitOk);

    struct Case {
        std::vector<std::string> before;
        std::string err;
    };
    const std::string help = "Справка: bearing-life-cli life --help\n";
    const Case cases[] = {
        {{"--type", "roll1"},
         "bearing-life-cli: «--type» — параметр команды life, пишется после нее: "
         "bearing-life-cli life --type …\nbearing-life-cli: life: лишний аргумент «roll1»\n" +
             help},
        {{"--reliability=99"},
         "bearing-life-cli: «--reliability» — параметр команды life, пишется после нее: "
         "bearing-life-cli life --reliability …\n" +
             help},
        {{"--nope"}, "bearing-life-cli: нет параметра «--nope»\n" + help},
        {{"--fromat", "json"},
         "bearing-life-cli: нет параметра «--fromat»; может быть, --format?\n"
         "bearing-life-cli: life: лишний аргумент «json»\n" +
             help},
        {{"-C", "other", "--format", "csv", "-C", "other"},
         "bearing-life-cli: -C: указан больше одного раза\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before.front());
        const test::CliRun run = with(c.before);
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
    const test::CliRun twice = test::runProgram({"-C", "other", "check", "other"});
    EXPECT_EQ(twice.status, cli::kExitError);
    EXPECT_EQ(twice.err,
              "bearing-life-cli: check: папка указана дважды: -C и ПАПКА\n"
              "Справка: bearing-life-cli check --help\n");
}

// The built program reading standard input from a terminal that hangs up once the program
// has read the text and waits for more: its status, output and error (status -1 when the
// terminal could not be made).
test::CliRun hangUpAfter(const std::string& text, const std::vector<std::string>& args) {
    test::CliRun run;
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) return run;
    const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, slave, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "out", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "err", O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> storage = {BEARING_CLI_PATH};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const bool started =
        posix_spawn(&pid, BEARING_CLI_PATH, &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started || ::write(master, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        return run;
    // The hang-up comes once the program has read the rows and waits in read(2) for more: a
    // terminal hung up before the read is an end of file.
    const std::string syscall = "/proc/" + std::to_string(pid) + "/syscall";
    for (int tries = 0; tries < 20000; ++tries) {
        int pending = -1;
        ::ioctl(slave, FIONREAD, &pending);
        std::ifstream state(syscall);
        std::string number, fd;
        state >> number >> fd;
        if (pending == 0 && number == "0" && fd == "0x0") break;  // read(0, …)
        ::usleep(500);
    }
    ::close(slave);
    ::close(master);  // the program's read now fails with EIO
    int wstatus = 0;
    if (::waitpid(pid, &wstatus, 0) != pid || !WIFEXITED(wstatus)) return run;
    run.status = WEXITSTATUS(wstatus);
    std::ifstream outFile("out"), errFile("err");
    run.out.assign(std::istreambuf_iterator<char>(outFile), {});
    run.err.assign(std::istreambuf_iterator<char>(errFile), {});
    return run;
}

// A terminal that hangs up after three rows: the read fails, and nothing is reported as done:
// the rows read are written, and every format ends saying where it broke off (JSON closed and
// valid, its last object the failure; the others a last line); the exit status is 2.
TEST(CliHostile, AReadErrorIsNoEnd) {
    test::TempDir dir;
    test::writeCatalogue(kRows, "", "", "");
    const std::string rows = "designation\tFr\tn\nB1\t5\t1000\nB1\t5\t1000\nB1\t5\t1000\n";
    const std::string why = "--cases: «-»: ошибка чтения: ошибка ввода-вывода";
    const std::string said = "вывод прерван: " + why;
    for (const char* format : {"tsv", "csv", "table", "text", "json"}) {
        SCOPED_TRACE(format);
        const test::CliRun run =
            hangUpAfter(rows, {"life", "--type", "balls", "--cases", "-", "--format", format});
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_EQ(run.err, "bearing-life-cli: " + why + "\n");
        if (std::string(format) == "json") {
            const nlohmann::json array = nlohmann::json::parse(run.out);
            ASSERT_EQ(array.size(), 4u);
            EXPECT_EQ(array[2].at("L10h"), 3600);
            EXPECT_EQ(array.back(), nlohmann::json({{"failure", said}}));
            continue;
        }
        const std::vector<std::string> lines = test::linesOf(run.out);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), std::string(format) == "csv" ? said + "\r" : said);
        if (std::string(format) == "tsv") {
            // The rows before it read as a table.
            const test::Table t =
                test::parseTsv(run.out.substr(0, run.out.size() - said.size() - 1));
            ASSERT_EQ(t.rows.size(), 3u);
            EXPECT_EQ(t.at(2, "L10h"), "3600");
        }
    }
    // A spectrum broken off gives no combined row: a sum of part of the steps is no life of
    // the spectrum.
    const test::CliRun steps =
        hangUpAfter("share\tFr\tn\n1\t5\t1000\n1\t6\t1000\n",
                    {"spectrum", "--type", "balls", "--bearing", "B1", "--steps", "-"});
    EXPECT_EQ(steps.status, cli::kExitError);
    const std::vector<std::string> stepLines = test::linesOf(steps.out);
    ASSERT_EQ(stepLines.size(), 4u);
    EXPECT_EQ(stepLines.back(), "вывод прерван: --steps: «-»: ошибка чтения: ошибка ввода-вывода");
    EXPECT_EQ(steps.out.find("итого"), std::string::npos);

    // Closed or unreadable standard input says so.
    const std::vector<std::string> fromStdin = {"life", "--type", "balls", "--cases", "-"};
    const int folder = ::open(".", O_RDONLY | O_DIRECTORY);
    struct Case {
        int in;
        const char* err;
    };
    for (const Case& c : {Case{-1, "bearing-life-cli: --cases: «-»: ошибка чтения: поток закрыт\n"},
                          Case{folder,
                               "bearing-life-cli: --cases: «-»: ошибка чтения: это папка, "
                               "а не файл\n"}}) {
        SCOPED_TRACE(c.in);
        const int outFd = ::open("/dev/null", O_WRONLY);
        const test::CliRun run = test::runProgramOn(fromStdin, c.in, outFd);
        ::close(outFd);
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_EQ(run.err, c.err);
    }
    ::close(folder);
}

// Standard input beyond the 64 MiB limit, from a pipe, whose size isn't known beforehand: the
// rows read within it are written, and every format ends saying where it broke off, as for a
// read error; status 2. The rows have a long column that isn't read: few rows, every byte
// counted.
TEST(CliHostile, InputBeyondTheLimitEndsEveryFormatSayingSo) {
    test::TempDir dir;
    test::writeCatalogue(kRows, "", "", "");
    std::string huge = "designation\tFr\tn\tother\n";
    const std::string row = "B1\t5\t1000\t" + std::string(std::size_t{1} << 20, 'x') + "\n";
    while (huge.size() <= (std::size_t{64} << 20))
        huge += row;
    const std::string why = "--cases: «-»: больше 67108864 байт";
    const std::string said = "вывод прерван: " + why;
    // Every format's ending is the same code as for the read error above: two formats.
    for (const char* format : {"tsv", "json"}) {
        SCOPED_TRACE(format);
        std::istringstream in(huge);
        std::ostringstream out, err;
        const int status = cli::runCli(
            {"life", "--type", "balls", "--cases", "-", "--format", format}, {in, out, err});
        EXPECT_EQ(status, cli::kExitError);
        EXPECT_EQ(err.str(), "bearing-life-cli: " + why + "\n");
        const std::string text = out.str();
        if (std::string(format) == "json") {
            const nlohmann::json array = nlohmann::json::parse(text);
            // 63 rows of a little more than 1 MiB, and the header, fit within 64 MiB.
            ASSERT_EQ(array.size(), 64u);
            EXPECT_EQ(array[0].at("L10h"), 3600);
            EXPECT_EQ(array.back(), nlohmann::json({{"failure", said}}));
            continue;
        }
        const std::vector<std::string> lines = test::linesOf(text);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), std::string(format) == "csv" ? said + "\r" : said);
    }
    // A read error before the header is complete leaves nothing written.
    std::istringstream early("designation\tFr");
    early.setstate(std::ios::badbit);
    std::ostringstream nothing, err;
    EXPECT_EQ(cli::runCli({"life", "--type", "balls", "--cases", "-", "--format", "json"},
                          {early, nothing, err}),
              cli::kExitError);
    EXPECT_EQ(nothing.str(), "");
    EXPECT_EQ(err.str(), "bearing-life-cli: --cases: «-»: ошибка чтения\n");
}

// A write that fails is told with its reason, and the program stops there.
TEST(CliHostile, AFailedWriteIsTold) {
    test::TempDir dir;
    // Enough rows to fill the output buffer many times over.
    std::string balls;
    for (int i = 0; i < 5000; ++i)
        balls += "B" + std::to_string(i) + "\t30000\t20000\t25\t52\t15\n";
    test::writeCatalogue(balls, "", "", "");
    const std::vector<std::string> all = {"life", "--type", "balls", "--all",    "--fr",
                                          "5",    "--n",    "1000",  "--format", "text"};
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);  // nobody reads: EPIPE, with SIGPIPE ignored
    struct Case {
        const char* name;
        int out;
        const char* reason;
    };
    const Case cases[] = {
        {"a full device", full, "на устройстве нет места"},
        {"a closed standard output", -1, "поток закрыт"},
        {"a pipe nobody reads", pipeEnds[1], "читающая сторона канала закрыта"},
    };
    const auto previous = std::signal(SIGPIPE, SIG_IGN);  // inherited by the program
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliRun run = test::runProgramOn(all, -1, c.out);
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_EQ(run.err, std::string("bearing-life-cli: не удалось записать результат: ") +
                               c.reason + "\n");
    }
    std::signal(SIGPIPE, previous);
    ::close(full);
    ::close(pipeEnds[1]);
    // The help too.
    const int again = ::open("/dev/full", O_WRONLY);
    const test::CliRun help = test::runProgramOn({"--help"}, -1, again);
    ::close(again);
    EXPECT_EQ(help.status, cli::kExitError);
    EXPECT_EQ(help.err,
              "bearing-life-cli: не удалось записать результат: на устройстве нет места\n");
}

// A flag takes no value, and an empty value is not the next argument.
TEST(CliHostile, FlagsAndEmptyValues) {
    test::TempDir dir;
    test::writeCatalogue(kRows, "", "", "");
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::string help = "Справка: bearing-life-cli --help\n";
    const Case cases[] = {
        {{"life", "--type", "balls", "--all=false", "--fr", "1", "--n", "1"},
         "bearing-life-cli: --all: флаг без значения, пишите просто --all\n" + help},
        {{"--help=no"},
         "bearing-life-cli: --help: флаг без значения, пишите просто --help\n" + help},
        {{"life", "--type", "balls", "--bearing=", "--fr", "1", "--n", "1"},
         "bearing-life-cli: --bearing: пустое значение\n" + help},
        {{"life", "--type=", "--all", "--fr=", "--n", "1"},
         "bearing-life-cli: --type: пустое значение\nbearing-life-cli: --fr: пустое значение\n" +
             help},
        // Found by fuzzing: after a "--" the parser's own English error quoted a line end raw.
        {{"-C", ".", "--", "life", "--all=false", "--all=x\ny"},
         "bearing-life-cli: --all: значение не подходит\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const test::CliRun run = test::runProgram(c.args);
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

// Folders that can't be opened are told in Russian, with the path and the reason.
TEST(CliHostile, FileSystemErrorsInRussian) {
    test::TempDir dir;
    test::writeCatalogue(kRows, "", "", "");
    std::filesystem::create_symlink("loop2", "loop1");
    std::filesystem::create_symlink("loop1", "loop2");
    const std::string longName(300, 'x');
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::string shown = "«" + std::string(40, 'x') + "…»";
    const std::vector<std::string> life = {"--type", "balls", "--all", "--fr", "1", "--n", "1"};
    auto lifeIn = [&](const std::string& folder) {
        std::vector<std::string> args = {"life", "-C", folder};
        args.insert(args.end(), life.begin(), life.end());
        return args;
    };
    const Case cases[] = {
        {lifeIn("loop1"),
         "bearing-life-cli: -C: папка «loop1» не открывается: слишком много символических "
         "ссылок\n"},
        {lifeIn(longName),
         "bearing-life-cli: -C: папка " + shown + " не открывается: слишком длинное имя\n"},
        {lifeIn("balls.dat"),
         "bearing-life-cli: -C: папка «balls.dat» не открывается: это не папка\n"},
        {{"check", "loop1"},
         "bearing-life-cli: check: папка «loop1» не открывается: слишком много символических "
         "ссылок\n"},
        {{"check", longName},
         "bearing-life-cli: check: папка " + shown + " не открывается: слишком длинное имя\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const test::CliRun run = test::runProgram(c.args);
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

// With a lubrication every row's note is beyond ASCII («Cu — оценка …»), and the writer keeps its
// verdict on the last text of each column: a designation guarded or shown by code between two
// that are not must be judged anew each time.
TEST(CliHostile, GuardJudgedAnewForEachTextOfALubricatedRow) {
    test::TempDir dir;
    struct Case {
        const char* designation;
        const char* shown;
    };
    // It also keeps the words beyond ASCII found to show as they are: a character shown by code
    // next to such a word, or between two, is a word of its own.
    const Case cases[] = {{"Ш1", "Ш1"},
                          {"=Ш1", "'=Ш1"},
                          {"Ш1", "Ш1"},
                          {"Ш1\u200B", "Ш1⟨U+200B⟩"},
                          {"Ш1", "Ш1"},
                          {"-Ш", "'-Ш"},
                          {"Ш1 Щ", "Ш1 Щ"},
                          {"Ш1\u00ADЩ", "Ш1⟨U+00AD⟩Щ"},
                          {"Щ\x7FШ1", "Щ⟨U+007F⟩Ш1"},
                          {"Щ Ш1", "Щ Ш1"},
                          {"ЩШ\u202E1", "ЩШ⟨U+202E⟩1"}};
    std::string balls;
    for (const Case& c : cases)
        balls += std::string(c.designation) + "\t30000\t20000\t25\t52\t15\n";
    test::writeCatalogue(balls, "", "", "");
    for (const char* format : {"tsv", "csv"}) {
        SCOPED_TRACE(format);
        const test::CliRun run =
            test::runProgram({"life", "--type", "balls", "--all", "--fr", "5", "--n", "1000",
                              "--nu", "46", "--cleanliness", "normal", "--format", format});
        ASSERT_EQ(run.status, cli::kExitOk) << run.err;
        const test::Table t =
            std::string(format) == "tsv" ? test::parseTsv(run.out) : test::parseCsv(run.out);
        ASSERT_EQ(t.rows.size(), std::size(cases));
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].shown);
            EXPECT_EQ(t.at(i, "designation"), cases[i].shown);
            EXPECT_TRUE(t.at(i, "note").starts_with("Cu — оценка по ISO 281, приложение B; "))
                << t.at(i, "note");
        }
    }
}

// Designations that a spreadsheet would take for a formula, and characters that would act on a
// terminal or hide, in every format.
TEST(CliHostile, NothingReachesASpreadsheetOrATerminalAsCode) {
    test::TempDir dir;
    const std::string rest = "\t30000\t20000\t25\t52\t15\n";
    const std::vector<std::string> designations = {"=HYPERLINK(\"http://x\",\"y\")",
                                                   "=1+1",
                                                   "+7",
                                                   "-6",
                                                   "@SUM(A1)",
                                                   "6205\u200B",
                                                   "62\x1B[2J",
                                                   "62\a05",
                                                   "\xC2\x9B"
                                                   "6205",
                                                   "\u202E"
                                                   "5026",
                                                   "62\u00AD05",
                                                   " =1+1",
                                                   "\u00A0=1+1",
                                                   "\u3000@SUM(A1)",
                                                   "62\u202805",
                                                   "62\u202905",
                                                   "6205"};
    std::string balls;
    for (const std::string& d : designations)
        balls += d + rest;
    test::writeCatalogue(balls, "", "", "");
    auto run = [](const char* format) {
        return test::runProgram(
            {"life", "--type", "balls", "--all", "--fr", "5", "--n", "1000", "--format", format});
    };
    // In tsv and csv:
    const std::vector<std::string> shown = {"'=HYPERLINK(\"http://x\",\"y\")",
                                            "'=1+1",
                                            "'+7",
                                            "'-6",
                                            "'@SUM(A1)",
                                            "6205⟨U+200B⟩",
                                            "62⟨U+001B⟩[2J",
                                            "62⟨U+0007⟩05",
                                            "⟨U+009B⟩6205",
                                            "⟨U+202E⟩5026",
                                            "62⟨U+00AD⟩05",
                                            "' =1+1",
                                            "'\u00A0=1+1",
                                            "'\u3000@SUM(A1)",
                                            "62⟨U+2028⟩05",
                                            "62⟨U+2029⟩05",
                                            "6205"};
    const test::CliRun tsv = run("tsv"), csv = run("csv");
    ASSERT_EQ(tsv.status, cli::kExitOk) << tsv.err;
    const test::Table t = test::parseTsv(tsv.out), c = test::parseCsv(csv.out);
    ASSERT_EQ(t.rows.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(shown[i]);
        EXPECT_EQ(t.at(i, "designation"), shown[i]);
        EXPECT_EQ(c.at(i, "designation"), shown[i]);
        EXPECT_EQ(t.at(i, "L10h"), "3600");  // numbers untouched
    }
    // JSON: the designation as it is, every such character as \uXXXX.
    const test::CliRun json = run("json");
    for (const char* escaped :
         {"\"6205\\u200b\"", "\"62\\u001b[2J\"", "\"\\u009b6205\"", "\"\\u202e5026\"",
          "\"62\\u00ad05\"", "\"62\\u202805\"", "\"62\\u202905\""})
        EXPECT_NE(json.out.find(escaped), std::string::npos) << escaped;
    const nlohmann::json rows = nlohmann::json::parse(json.out);
    for (std::size_t i = 0; i < designations.size(); ++i)
        EXPECT_EQ(rows[i].at("designation"), designations[i]);
    // The table and the text: shown by code, nothing raw.
    for (const char* format : {"table", "text"}) {
        SCOPED_TRACE(format);
        const std::string out = run(format).out;
        for (const char* raw :
             {"\x1B", "\a", "\xC2\x9B", "\u202E", "\u200B", "\u00AD", "\u2028", "\u2029"})
            EXPECT_EQ(out.find(raw), std::string::npos);
        EXPECT_NE(out.find("⟨U+202E⟩5026"), std::string::npos);
    }
}

// A table's cell is cut, so that one long designation can't make every row as wide.
TEST(CliHostile, TableCellsAreCut) {
    test::TempDir dir;
    const std::string longName(100000, 'W');
    test::writeCatalogue(longName + "\t30000\t20000\t25\t52\t15\nB1\t30000\t20000\t25\t52\t15\n",
                         "", "", "");
    const test::CliRun table = test::runProgram(
        {"life", "--type", "balls", "--all", "--fr", "5", "--n", "1000", "--format", "table"});
    ASSERT_EQ(table.status, cli::kExitOk) << table.err;
    const std::vector<std::string> lines = test::linesOf(table.out);
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines)
        EXPECT_LT(test::codePoints(line).size(), 200u) << line.substr(0, 80);
    EXPECT_NE(lines[1].find(std::string(39, 'W') + "…  "), std::string::npos);
    // The machine formats keep 4096 characters of it (below).
    const test::CliRun tsv = test::runProgram(
        {"life", "--type", "balls", "--all", "--fr", "5", "--n", "1000", "--format", "tsv"});
    EXPECT_EQ(test::parseTsv(tsv.out).at(0, "designation"), std::string(4095, 'W') + "…");
}

// A designation beyond 4096 characters is cut to them with «…» and a note in every format, so
// that a row stays a few times a sane record's size: a designation of 1 MiB of NUL bytes, each
// shown by its code, would make a row of 10 MB. One of 4096 characters is whole.
TEST(CliHostile, DesignationsAreBoundedInEveryFormat) {
    test::TempDir dir;
    const std::string nuls(std::size_t{1} << 20, '\0');
    std::string cyrillic;
    for (int i = 0; i < 5000; ++i)
        cyrillic += "Ж";
    std::string whole;
    for (int i = 0; i < 4096; ++i)
        whole += "Ж";
    const std::string fields = "\t30000\t20000\t25\t52\t15\n";
    test::writeCatalogue(nuls + fields + cyrillic + fields + whole + fields, "", "", "");
    const std::string note = "обозначение длиннее 4096 символов: выведены первые 4095 и «…»";
    std::string shownNuls;  // as tsv, csv, the table and the text show what can't be seen
    for (int i = 0; i < 4095; ++i)
        shownNuls += "⟨U+0000⟩";
    const std::string cutCyrillic = cyrillic.substr(0, 4095 * 2) + "…";
    auto run = [](const char* format) {
        return test::runCli(
            {"life", "--type", "balls", "--all", "--fr", "5", "--n", "1000", "--format", format});
    };
    for (const char* format : {"tsv", "csv", "json", "table", "text"}) {
        SCOPED_TRACE(format);
        const test::CliRun r = run(format);
        EXPECT_EQ(r.status, cli::kExitOk) << r.err;
        // Three rows of a few records' size, not of a megabyte.
        EXPECT_LT(r.out.size(), 150000u);
        if (std::string(format) == "table") continue;  // its cells are cut at 40 anyway
        const std::string& out = r.out;
        EXPECT_EQ(out.find("⟨U+0000⟩⟨U+0000⟩", out.find(shownNuls) + shownNuls.size()),
                  std::string::npos);
        std::size_t notes = 0;
        for (std::size_t at = out.find(note); at != std::string::npos; at = out.find(note, at + 1))
            ++notes;
        EXPECT_EQ(notes, 2u);
    }
    const test::Table tsv = test::parseTsv(run("tsv").out);
    EXPECT_EQ(tsv.at(0, "designation"), shownNuls + "…");
    EXPECT_EQ(tsv.at(1, "designation"), cutCyrillic);
    EXPECT_EQ(tsv.at(2, "designation"), whole);
    EXPECT_EQ(tsv.at(0, "note"), note);
    EXPECT_EQ(tsv.at(2, "note"), "");
    const nlohmann::json json = nlohmann::json::parse(run("json").out);
    EXPECT_EQ(json[0].at("designation"), std::string(4095, '\0') + "…");
    EXPECT_EQ(json[1].at("designation"), cutCyrillic);
    EXPECT_EQ(json[2].at("designation"), whole);
    const std::string text = run("text").out;
    EXPECT_NE(text.find("Примечание: " + note + "\n"), std::string::npos);
}

// A file that can't be read is told, and the check goes on with the others.
TEST(CliHostile, CheckGoesOnFileByFile) {
    test::TempDir dir;
    test::writeCatalogue(kRows, "R1\t20000\t15000\t20\t47\t14\n", "", "");
    std::filesystem::remove("balls.dat");
    std::filesystem::create_symlink("balls.dat", "balls.dat");  // a loop of one
    std::filesystem::remove("roll2.dat");
    std::filesystem::create_directory("roll2.dat");
    const test::CliRun run = test::runProgram({"check"});
    EXPECT_EQ(run.status, cli::kExitError);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = test::linesOf(run.out);
    ASSERT_EQ(lines.size(), 7u) << run.out;
    EXPECT_EQ(lines[0], "balls.dat: ошибка: не читается: слишком много символических ссылок");
    EXPECT_EQ(lines[1], "roll2.dat: ошибка: не читается: это не обычный файл");
    EXPECT_TRUE(lines[4].starts_with("roll1.dat: UTF-8; концы строк LF; записей: 1;")) << lines[4];
    EXPECT_TRUE(lines[6].starts_with("roll3.dat: ")) << lines[6];
}

}  // namespace
}  // namespace bearing
