// SPDX-License-Identifier: MIT
// The built program itself: its help, version, streams and exit statuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_support.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

TEST(CliProgram, HelpAndVersionInRussian) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"-h"}, {"life", "--help"}, {"select", "--help"}, {"check", "--help"}}) {
        SCOPED_TRACE(args.front() + " " + args.back());
        const test::CliRun run = test::runProgram(args);
        EXPECT_EQ(run.status, cli::kExitOk);
        EXPECT_EQ(run.err, "");
        EXPECT_NE(run.out.find("Использование:\n  bearing-life-cli "), std::string::npos);
        EXPECT_NE(run.out.find("Показать эту справку и выйти"), std::string::npos);
        // None of the argument parser's English labels.
        for (const char* english : {"Usage", "OPTIONS", "Options", "REQUIRED", "SUBCOMMAND",
                                    "Positionals", "Subcommands", "TEXT"})
            EXPECT_EQ(run.out.find(english), std::string::npos) << english;
    }
    const test::CliRun version = test::runProgram({"--version"});
    EXPECT_EQ(version.status, cli::kExitOk);
    EXPECT_EQ(version.out, std::string("bearing-life-cli ") + BEARING_VERSION + "\n");
}

// The help of the program and of every command it lists fits a terminal of 80 columns,
// counted in characters (the texts are Russian, two bytes a letter).
TEST(CliProgram, EveryHelpFitsEightyColumns) {
    const test::CliRun program = test::runProgram({"--help"});
    std::vector<std::string> commands;
    bool listed = false;
    for (const std::string& line : test::linesOf(program.out)) {
        if (line == "Команды:") listed = true;
        if (listed && line.empty()) break;
        if (listed && line.starts_with("  ") && line[2] != ' ')
            commands.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    EXPECT_EQ(commands, (std::vector<std::string>{"life", "select", "spectrum", "pair", "check"}));
    commands.insert(commands.begin(), "");
    for (const std::string& command : commands) {
        SCOPED_TRACE(command);
        const test::CliRun help = command.empty() ? program : test::runProgram({command, "--help"});
        EXPECT_EQ(help.status, cli::kExitOk);
        for (const std::string& line : test::linesOf(help.out))
            EXPECT_LE(test::codePoints(line).size(), 80u) << line;
    }
}

// Each command's help names its options, in the usage lines and with a line of their own.
TEST(CliProgram, HelpNamesTheOptions) {
    struct Case {
        const char* command;
        std::vector<std::string> options;
    };
    const Case cases[] = {
        {"life", {"--bearing", "--all", "--cases", "--reliability", "--method", "--format"}},
        {"select", {"--hours", "--s0", "--sort", "--limit", "--reliability", "--method"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const test::CliRun run = test::runProgram({c.command, "--help"});
        EXPECT_EQ(run.status, cli::kExitOk);
        const std::size_t options = run.out.find("Параметры:\n");
        ASSERT_NE(options, std::string::npos);
        for (const std::string& o : c.options) {
            EXPECT_LT(run.out.find(o), options) << o;
            EXPECT_NE(run.out.find("\n  " + o + " ", options), std::string::npos) << o;
        }
    }
}

// Standard output is a file here, not a terminal: TSV. The catalogue is the one in -C.
TEST(CliProgram, ReadsTheFolderAndStandardInput) {
    const test::CliRun one =
        test::runProgram({"life", "-C", BEARING_SAMPLE_DIR, "--type", "balls", "--bearing", "6205",
                          "--fr", "5", "--fa", "1", "--n", "1000"});
    EXPECT_EQ(one.status, cli::kExitOk) << one.err;
    EXPECT_EQ(
        one.out,
        "type\tdesignation\td\tD\tB\tC\tC0\tFr\tFa\tn\tP\tPmin\tP0\tL10h\tL10\ts0\ts0min\tnote\t"
        "method\n"
        "balls\t6205\t25\t52\t15\t14.8\t7.8\t5\t1\t1000\t5\t0.148\t5\t432\t25.934336\t1.56\t1\t\t"
        "table\n");

    const test::CliRun cases =
        test::runProgram({"life", "-C", BEARING_SAMPLE_DIR, "--type", "2", "--cases", "-"},
                         "designation\tFr\tn\nNU 205 ECP\t5\t1000\nNU 299\t5\t1000\n");
    EXPECT_EQ(cases.status, cli::kExitPartly);
    EXPECT_EQ(cases.err, "<stdin>:3: подшипника «NU 299» нет в roll1.dat\n");
    EXPECT_EQ(test::parseTsv(cases.out).rows.size(), 1u);
}

// Wrong input of every kind: a message on standard error, nothing on standard output, and
// status 2.
TEST(CliProgram, BadInputIsToldNeverACrash) {
    struct Case {
        std::vector<std::string> args;
        const char* err;
    };
    const std::string sample = BEARING_SAMPLE_DIR;
    const Case cases[] = {
        {{},
         "bearing-life-cli: укажите команду: life, select, spectrum, pair или check\n"
         "Справка: bearing-life-cli --help\n"},
        {{"lfe"},
         "bearing-life-cli: нет команды «lfe»; может быть, life?\n"
         "Справка: bearing-life-cli --help\n"},
        {{"life", "--type", "balls", "--all", "--fr", "1", "--n", "1", "--frr", "2"},
         "bearing-life-cli: life: нет параметра «--frr»; может быть, --fr?\nbearing-life-cli: "
         "life: лишний "
         "аргумент «2»\nСправка: bearing-life-cli life --help\n"},
        {{"life", "--type", "balls", "--fr"}, "bearing-life-cli: --fr: нет значения\n"},
        {{"life", "--type", "balls", "--fr", "1", "--fr", "2"},
         "bearing-life-cli: --fr: указан больше одного раза\n"},
        {{"life", "--all", "--bearing", "6205", "--fr", "1", "--n", "1"},
         "bearing-life-cli: укажите одно из: --bearing ОБОЗНАЧЕНИЕ, --all или --cases ФАЙЛ\n"
         "bearing-life-cli: не указан тип: --type balls, roll1, roll2, roll3 или 1–4\n"
         "Справка: bearing-life-cli life --help\n"},
        {{"life", "--type", "0", "--all"},
         "bearing-life-cli: --type: «0» — нет такого типа; есть balls, roll1, roll2, roll3 или "
         "номер 1–4\nbearing-life-cli: не указана радиальная нагрузка --fr (кН)\n"
         "bearing-life-cli: не указана частота вращения --n (об/мин)\n"
         "Справка: bearing-life-cli life --help\n"},
        {{"life", "--type", "balls", "--cases", "x.tsv", "--fr", "1", "--delimiter", "|"},
         "bearing-life-cli: с --cases нагрузки и частота берутся из таблицы, --fr, --fa и --n не "
         "нужны\nbearing-life-cli: --delimiter: «|» — есть tab, comma, semicolon\n"
         "Справка: bearing-life-cli life --help\n"},
        {{"life", "--type", "balls", "--cases", "no-such.tsv"},
         "bearing-life-cli: --cases: «no-such.tsv»: файл не найден\n"},
        {{"life", "-C", sample, "--type", "balls", "--bearing", "62O5", "--fr", "1", "--n", "1"},
         "bearing-life-cli: --bearing: подшипника «62O5» нет в balls.dat\n"},
        {{"life", "-C", "no-such-folder", "--type", "balls", "--all", "--fr", "1", "--n", "1"},
         "bearing-life-cli: -C: папка «no-such-folder» не найдена\n"},
        {{"select", "-C", sample, "--type", "balls", "--fr", "1", "--n", "1", "--reliability",
          "99.5", "--hours", "1"},
         "bearing-life-cli: --reliability: «99.5» нет в таблице ISO 281; можно 90, 95, 96, 97, "
         "98, 99, 99.2, 99.4, 99.6, 99.8, 99.9, 99.92, 99.94, 99.95\n"
         "Справка: bearing-life-cli select --help\n"},
        {{"check", "a", "b"},
         "bearing-life-cli: check: лишний аргумент «b»\nСправка: bearing-life-cli check "
         "--help\n"},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& a : c.args)
            name += a + " ";
        SCOPED_TRACE(name);
        const test::CliRun run = test::runProgram(c.args);
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
}

// A catalogue file that can't be opened ends the run as it ends the window, with the folder.
TEST(CliProgram, AMissingCatalogueFile) {
    test::TempDir dir;
    const test::CliRun run =
        test::runProgram({"life", "--type", "roll2", "--all", "--fr", "1", "--n", "1"});
    EXPECT_EQ(run.status, cli::kExitError);
    EXPECT_EQ(run.err,
              "bearing-life-cli: Не удалось открыть файл «roll2.dat»: файл не найден. "
              "Папка каталога: " +
                  dir.path().string() + "\n");
}

}  // namespace
}  // namespace bearing
