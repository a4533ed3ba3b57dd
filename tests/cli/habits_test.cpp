// SPDX-License-Identifier: MIT
// Habits of a command-line program that scripts and people rely on: JSON numbers, figures
// rounded for people, case numbers, hints for a wrong delimiter, a misspelt name or an
// argument too many. Through the built program.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_support.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

// B1 is the worked example; Z0 has no C0, which a ball band with an axial load needs.
void catalogue() {
    test::writeCatalogue("B1\t30000\t20000\t25\t52\t15\nZ0\t30000\t0\t25\t52\t15\n", "", "", "");
}

TEST(CliHabits, JsonNumbersAndMessages) {
    test::TempDir dir;
    catalogue();
    // At n = 1 B1 lasts 144 354 632 h: the box says «Очень много», JSON gives the hours too.
    const test::CliRun run =
        test::runProgram({"life", "--type", "balls", "--all", "--fr", "1", "--fa", "0.5", "--n",
                          "1", "--reliability", "95", "--format", "json"});
    ASSERT_EQ(run.status, cli::kExitOk) << run.err;
    const nlohmann::json rows = nlohmann::json::parse(run.out);
    ASSERT_EQ(rows.size(), 2u);
    const nlohmann::json& b1 = rows[0];
    EXPECT_EQ(b1.at("designation"), "B1");
    EXPECT_EQ(b1.at("C0"), 20);
    EXPECT_EQ(b1.at("Fa"), 0.5);
    EXPECT_EQ(b1.at("P"), 1.46);
    EXPECT_EQ(b1.at("L10h"), 144354632);
    EXPECT_EQ(b1.at("Lnh"), 92386965);
    EXPECT_EQ(b1.at("messages"), nlohmann::json({{"L10h", "Очень много"}, {"Lnh", "Очень много"}}));
    EXPECT_EQ(b1.at("note"), "");
    // «Нет Co»: no number behind it.
    const nlohmann::json& z0 = rows[1];
    for (const char* key : {"P", "L10h", "L10", "Lnh"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(z0.at(key).is_null());
        EXPECT_EQ(z0.at("messages").at(key), "Нет Co");
    }
    EXPECT_EQ(z0.at("s0"), 0);
    // The digits are the texts' own: full precision, the exponent as shown.
    EXPECT_NE(run.out.find("\"L10\": 8675.71340069971,"), std::string::npos);
    const test::CliRun tiny = test::runProgram({"life", "--type", "balls", "--bearing", "B1",
                                                "--fr", "0", "--n", "1000", "--format", "json"});
    EXPECT_NE(tiny.out.find("\"P\": 1E-20,"), std::string::npos) << tiny.out;
    EXPECT_EQ(nlohmann::json::parse(tiny.out)[0].at("messages"),
              nlohmann::json({{"L10h", "Очень много"}}));
    // tsv keeps the window's texts.
    const test::CliRun tsv = test::runProgram(
        {"life", "--type", "balls", "--bearing", "B1", "--fr", "1", "--n", "1", "--format", "tsv"});
    EXPECT_EQ(test::parseTsv(tsv.out).at(0, "L10h"), "Очень много");
}

// L10, s0 and Lnh, which no box of the window shows, are rounded for people in the table and
// the text, and kept whole for machines.
TEST(CliHabits, FiguresForPeopleAndForMachines) {
    test::TempDir dir;
    test::writeCatalogue("6205\t14800\t7800\t25\t52\t15\n", "", "", "");
    struct Case {
        const char *fr, *format;
        const char *L10, *s0, *Lnh;
    };
    // At n = 1000 and 95 %: Fr = 1 kN gives L10 = 14.8³ and Lnh = 0.64·54030; Fr = 7 kN
    // gives s0 = 7.8 / 7.
    const Case cases[] = {
        {"1", "tsv", "3241.792", "7.8", "34579"},
        {"1", "csv", "3241.792", "7.8", "34579"},
        {"1", "json", "3241.792", "7.8", "34579"},
        {"1", "table", "3242", "7.8", "34580"},
        {"7", "tsv", "9.45128862973761", "1.11428571428571", "101"},
        {"7", "table", "9.451", "1.114", "101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fr) + " " + c.format);
        const test::CliRun run =
            test::runProgram({"life", "--type", "balls", "--bearing", "6205", "--fr", c.fr, "--n",
                              "1000", "--reliability", "95", "--format", c.format});
        ASSERT_EQ(run.status, cli::kExitOk) << run.err;
        const std::string format = c.format;
        if (format == "table") {
            // s0min, the guideline 1 of ball bearings, stands between s0 and Lnh.
            const std::string figures =
                std::string("  ") + c.L10 + "  " + c.s0 + "      1  " + c.Lnh;
            EXPECT_NE(run.out.find(figures), std::string::npos) << run.out;
            continue;
        }
        const test::Table t = format == "tsv"   ? test::parseTsv(run.out)
                              : format == "csv" ? test::parseCsv(run.out)
                                                : test::parseJson(run.out);
        EXPECT_EQ(t.at(0, "L10"), c.L10);
        EXPECT_EQ(t.at(0, "s0"), c.s0);
        EXPECT_EQ(t.at(0, "Lnh"), c.Lnh);
    }
    // The text: L10 and Lnh as in the table; s0 with the 3 digits of the window's ratios.
    const test::CliRun text =
        test::runProgram({"life", "--type", "balls", "--bearing", "6205", "--fr", "7", "--n",
                          "1000", "--reliability", "95", "--format", "text"});
    EXPECT_NE(text.out.find("L10 = 9.451 млн об\ns0 = C0/P0 = 1.11\n"), std::string::npos)
        << text.out;
    const test::CliRun far =
        test::runProgram({"life", "--type", "balls", "--bearing", "6205", "--fr", "1", "--n",
                          "1000", "--reliability", "95", "--format", "text"});
    EXPECT_NE(far.out.find("(a1 = 0.64) = 34580 ч\n"), std::string::npos) << far.out;
}

TEST(CliHabits, EachCaseCarriesItsLine) {
    test::TempDir dir;
    catalogue();
    // Line 3 fails and line 4 is blank: the rows computed are lines 2 and 5.
    dir.write("cases.tsv", "designation\tFr\tn\nB1\t5\t1000\nB1\tx\t1000\n\nB1\t5\t100\n");
    const std::vector<std::string> life = {"life",    "--type",    "balls",
                                           "--cases", "cases.tsv", "--format"};
    for (const char* format : {"tsv", "csv", "json"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> args = life;
        args.push_back(format);
        const test::CliRun run = test::runProgram(args);
        EXPECT_EQ(run.status, cli::kExitPartly);
        const std::string f = format;
        const test::Table t = f == "tsv"   ? test::parseTsv(run.out)
                              : f == "csv" ? test::parseCsv(run.out)
                                           : test::parseJson(run.out);
        ASSERT_EQ(t.rows.size(), 2u);
        EXPECT_EQ(t.keys.front(), "case");
        EXPECT_EQ(t.at(0, "case"), "2");
        EXPECT_EQ(t.at(1, "case"), "5");
        EXPECT_EQ(t.at(1, "L10h"), "35999");
    }
    std::vector<std::string> table = life;
    table.push_back("table");
    const std::vector<std::string> lines = test::linesOf(test::runProgram(table).out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].starts_with("case  type ")) << lines[0];
    EXPECT_TRUE(lines[2].starts_with("   5  balls")) << lines[2];
    std::vector<std::string> text = life;
    text.push_back("text");
    const std::string report = test::runProgram(text).out;
    EXPECT_TRUE(report.starts_with("Строка таблицы случаев: 2\nРасчет долговечности")) << report;
    EXPECT_NE(report.find("\nСтрока таблицы случаев: 5\n"), std::string::npos);
    // Without a table of cases there is no such column.
    const test::CliRun one = test::runProgram(
        {"life", "--type", "balls", "--bearing", "B1", "--fr", "5", "--n", "1", "--format", "tsv"});
    EXPECT_EQ(test::parseTsv(one.out).keys.front(), "type");
}

TEST(CliHabits, AHeaderThatSplitsWithAnotherDelimiter) {
    test::TempDir dir;
    catalogue();
    const std::string missing =
        ": в строке заголовка (строка 1) нет столбцов: designation, Fr, n (нужны designation, "
        "Fr, n и, кроме роликовых цилиндрических, Fa)";
    struct Case {
        const char* file;
        const char* text;
        std::vector<std::string> extra;
        std::string hint;  // after the message; empty: none
    };
    const Case cases[] = {
        {"a.csv",
         "designation;Fr;Fa;n\nB1;5;1;1000\n",
         {},
         "; похоже, столбцы разделены «;»: --delimiter semicolon"},
        {"a.tsv",
         "designation,Fr,n\nB1,5,1000\n",
         {},
         "; похоже, столбцы разделены «,»: --delimiter comma"},
        {"a.txt",
         "designation\tFr\tn\nB1\t5\t1000\n",
         {"--delimiter", "semicolon"},
         "; похоже, столбцы разделены TAB: --delimiter tab"},
        // Split no way into the columns: no hint.
        {"a.csv", "designation|Fr|n\n", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dir.write(c.file, c.text);
        std::vector<std::string> args = {"life", "--type", "balls", "--cases", c.file};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const test::CliRun run = test::runProgram(args);
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_EQ(run.out, "");
        std::string expected = c.file + missing + c.hint + "\n";
        if (std::string(c.text).starts_with("designation|"))
            expected = std::string(c.file) +
                       ": в строке заголовка (строка 1) нет столбцов: designation, Fr, n (нужны "
                       "designation, Fr, n и, кроме роликовых цилиндрических, Fa)\n";
        EXPECT_EQ(run.err, expected);
    }
}

TEST(CliHabits, MisspeltNamesAndArgumentsTooMany) {
    test::TempDir dir;
    catalogue();
    const std::string lifeHelp = "Справка: bearing-life-cli life --help\n";
    const std::vector<std::string> one = {"life", "--type", "balls", "--bearing", "B1",
                                          "--fr", "5",      "--n",   "1000"};
    struct Case {
        std::vector<std::string> args;  // after one's, or alone when they begin with a command
        std::string err;
    };
    const Case cases[] = {
        {{"lfie"},
         "bearing-life-cli: нет команды «lfie»; может быть, life?\n"
         "Справка: bearing-life-cli --help\n"},
        {{"selcet"},
         "bearing-life-cli: нет команды «selcet»; может быть, select?\n"
         "Справка: bearing-life-cli --help\n"},
        {{"chek"},
         "bearing-life-cli: нет команды «chek»; может быть, check?\n"
         "Справка: bearing-life-cli --help\n"},
        {{"compute"},
         "bearing-life-cli: нет команды «compute»; есть life, select, spectrum, pair и check\n"
         "Справка: bearing-life-cli --help\n"},
        {{"--reliabilty=95"},
         "bearing-life-cli: life: нет параметра «--reliabilty»; может быть, --reliability?\n" +
             lifeHelp},
        {{"--bearings"},
         "bearing-life-cli: life: нет параметра «--bearings»; может быть, "
         "--bearing?\n" +
             lifeHelp},
        {{"--zzz"}, "bearing-life-cli: life: нет параметра «--zzz»\n" + lifeHelp},
        {{"extra"}, "bearing-life-cli: life: лишний аргумент «extra»\n" + lifeHelp},
        {{"--", "extra"}, "bearing-life-cli: life: лишний аргумент «extra»\n" + lifeHelp},
        {{"--", "--fa"}, "bearing-life-cli: life: лишний аргумент «--fa»\n" + lifeHelp},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        if (args.front().starts_with("-") || args.front() == "extra")
            args.insert(args.begin(), one.begin(), one.end());
        std::string name;
        for (const std::string& a : args)
            name += a + " ";
        SCOPED_TRACE(name);
        const test::CliRun run = test::runProgram(args);
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, c.err);
    }
    // A folder after "--" is the check's own argument.
    const test::CliRun check = test::runProgram({"check", "--", "."});
    EXPECT_EQ(check.status, cli::kExitPartly) << check.err;  // Z0 has no C0
    EXPECT_EQ(check.err, "");
}

// A misspelt option of the program itself, before a command or after one, and a misspelt
// value of a list (--sort, --type, --format, --method, --delimiter) get the nearest name, as a
// misspelt command does.
TEST(CliHabits, MisspeltProgramOptionsAndValues) {
    test::TempDir dir;
    catalogue();
    const std::string help = "Справка: bearing-life-cli --help\n";
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"--verison"},
         "bearing-life-cli: нет параметра «--verison»; может быть, --version?\n" + help},
        {{"--hlep"}, "bearing-life-cli: нет параметра «--hlep»; может быть, --help?\n" + help},
        {{"--fromat=json"},
         "bearing-life-cli: нет параметра «--fromat»; может быть, --format?\n" + help},
        {{"--zzz"}, "bearing-life-cli: нет параметра «--zzz»\n" + help},
        {{"--", "--verison"},
         "bearing-life-cli: нет команды «--verison»; есть life, select, "
         "spectrum, pair и check\n" +
             help},
        {{"life", "--verison"},
         "bearing-life-cli: life: нет параметра «--verison»; может быть, bearing-life-cli "
         "--version?\nСправка: bearing-life-cli life --help\n"},
        {{"check", "--version"},
         "bearing-life-cli: check: нет параметра «--version»; это параметр программы: "
         "bearing-life-cli --version\nСправка: bearing-life-cli check --help\n"},
        {{"select", "--type", "balls", "--fr", "1", "--n", "100", "--hours", "10", "--sort",
          "lfie"},
         "bearing-life-cli: --sort: «lfie» — есть size, life, catalogue; может быть, life?\n"
         "Справка: bearing-life-cli select --help\n"},
        {{"select", "--type", "balls", "--fr", "1", "--n", "100", "--hours", "10", "--sort",
          "catalog"},
         "bearing-life-cli: --sort: «catalog» — есть size, life, catalogue; может быть, "
         "catalogue?\nСправка: bearing-life-cli select --help\n"},
        {{"select", "--type", "balls", "--fr", "1", "--n", "100", "--hours", "10", "--sort",
          "weight"},
         "bearing-life-cli: --sort: «weight» — есть size, life, catalogue\n"
         "Справка: bearing-life-cli select --help\n"},
        {{"life", "--type", "bals", "--bearing", "B1", "--fr", "1", "--n", "100", "--format",
          "jsno", "--method", "iso28"},
         "bearing-life-cli: --type: «bals» — нет такого типа; есть balls, roll1, roll2, roll3 или "
         "номер 1–4; может быть, balls?\n"
         "bearing-life-cli: --format: «jsno» — нет такого формата; есть table, tsv, csv, json, "
         "text; может быть, json?\n"
         "bearing-life-cli: --method: «iso28» — нет такого метода; есть table, iso281; может "
         "быть, iso281?\nСправка: bearing-life-cli life --help\n"},
        {{"life", "--type", "balls", "--cases", "-", "--delimiter", "coma"},
         "bearing-life-cli: --delimiter: «coma» — есть tab, comma, semicolon; может быть, "
         "comma?\nСправка: bearing-life-cli life --help\n"},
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

}  // namespace
}  // namespace bearing
