// SPDX-License-Identifier: MIT
// bearing-life-cli spectrum: a table of load steps, each a row, then the combined life by the
// Palmgren–Miner rule.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_support.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

// B1: C = 30 kN, C0 = 20 kN, dm = 38.5 mm.
void stepsCatalogue() { test::writeCatalogue("B1\t30000\t20000\t25\t52\t15\n", "", "", ""); }

std::vector<std::string> spectrum(const std::string& steps, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"spectrum", "--type",  "balls", "--bearing",
                                     "B1",       "--steps", steps};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Shares 1 : 3 at Fr 5 and 10 kN, 1000 rev/min: L10h = 216e6/60000.1 = 3599.994 h and
// 27e6/60000.1 = 449.999 h; L = 1/(0.25/3599.994 + 0.75/449.999) = 575.999 h.
constexpr char kTwoSteps[] = "share\tFr\tn\n1\t5\t1000\n3\t10\t1000\n";

TEST(CliSpectrum, TwoStepsByHand) {
    test::TempDir dir;
    stepsCatalogue();
    dir.write("steps.tsv", kTwoSteps);
    const test::CliRun run = test::runCli(spectrum("steps.tsv"));
    ASSERT_EQ(run.status, cli::kExitOk) << run.err;
    const test::Table t = test::parseTsv(run.out);
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.keys.front(), "case");
    EXPECT_EQ(t.at(0, "case"), "2");
    EXPECT_EQ(t.at(0, "L10h"), "3600");
    EXPECT_EQ(t.at(1, "case"), "3");
    EXPECT_EQ(t.at(1, "L10h"), "450");
    EXPECT_EQ(t.at(2, "designation"), "итого");
    EXPECT_EQ(t.at(2, "case"), "");
    EXPECT_EQ(t.at(2, "P"), "");
    EXPECT_EQ(t.at(2, "L10h"), "576");
    EXPECT_EQ(t.at(2, "note"), "");

    // The built program reading the steps from its standard input.
    const test::CliRun program = test::runProgram(spectrum("-"), kTwoSteps);
    ASSERT_EQ(program.status, cli::kExitOk) << program.err;
    EXPECT_EQ(program.out, run.out);

    // The same from standard input, as CSV with its shares in per cent.
    const test::CliRun piped = test::runCli(spectrum("-", {"--delimiter", "comma"}),
                                            "share,Fr,n\n25,5,1000\n75,10,1000\n");
    ASSERT_EQ(piped.status, cli::kExitOk) << piped.err;
    EXPECT_EQ(test::parseTsv(piped.out).at(2, "L10h"), "576");

    // With a reliability and a lubrication the combined row has Lnh and Lnmh too: at 99 %,
    // Lnh = 0.25·575.999 = 144.
    const test::CliRun more =
        test::runCli(spectrum("steps.tsv", {"--reliability", "99", "--nu", "46", "--ec", "0.5"}));
    ASSERT_EQ(more.status, cli::kExitOk) << more.err;
    const test::Table m = test::parseTsv(more.out);
    EXPECT_EQ(m.at(2, "Lnh"), "144");
    // Each step's Lnmh is its own aISO's: the combined one lies between them.
    const double first = std::stod(m.at(0, "Lnmh")), second = std::stod(m.at(1, "Lnmh"));
    const double combined = std::stod(m.at(2, "Lnmh"));
    EXPECT_NEAR(combined, 1 / (0.25 / first + 0.75 / second), 1);
}

TEST(CliSpectrum, AStepWithoutLifeLeavesTheCombinedLifeEmpty) {
    struct Case {
        const char* name;
        const char* steps;
        const char* err;  // a part of standard error
    };
    const Case cases[] = {
        // Fa/C0 = 15/20 is above 0.5.
        {"«НЕЛЬЗЯ!!!»", "share\tFr\tFa\tn\n1\t5\t0\t1000\n1\t5\t15\t1000\n",
         "bearing-life-cli: итого: L10h: шаг 2: нет долговечности (НЕЛЬЗЯ!!!)"},
        {"a share that is no number", "share\tFr\tn\n1\t5\t1000\nx\t5\t1000\n",
         "<stdin>:3: share: «x» не число"},
        {"a share of 0", "share\tFr\tn\n0\t5\t1000\n", "<stdin>:2: share: «0» — доля времени"},
        {"a bad load", "share\tFr\tn\n1\t-5\t1000\n",
         "<stdin>:2: Fr: «-5» — нагрузка не может быть отрицательной"},
    };
    test::TempDir dir;
    stepsCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliRun run = test::runCli(spectrum("-", {"--format", "json"}), c.steps);
        EXPECT_EQ(run.status, cli::kExitPartly);
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        const nlohmann::json rows = nlohmann::json::parse(run.out);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back().at("designation"), "итого");
        EXPECT_TRUE(rows.back().at("L10h").is_null());
        EXPECT_NE(rows.back().at("note"), "");
    }
}

// The text report of an overloaded step gives no P and no life (the window's, computed without
// the axial load: P = 0.56·5 = 2.8 kN, 20500 h), the reason in their place; the step before it
// keeps its figures, and the combined life has none.
TEST(CliSpectrum, AnOverloadedStepsReportGivesNoLife) {
    test::TempDir dir;
    stepsCatalogue();
    const test::CliRun run =
        test::runCli(spectrum("-", {"--format", "text", "--reliability", "90"}),
                     "share\tFr\tFa\tn\n1\t5\t0\t1000\n1\t5\t15\t1000\n");
    EXPECT_EQ(run.status, cli::kExitPartly);
    const std::size_t second = run.out.find("Строка таблицы шагов: 3\n");
    const std::size_t total = run.out.find("Итого по спектру нагрузок");
    ASSERT_NE(second, std::string::npos) << run.out;
    ASSERT_NE(total, std::string::npos) << run.out;
    const std::string first = run.out.substr(0, second);
    const std::string step = run.out.substr(second, total - second);
    for (const char* given : {"\nP = 5 кН\n", "\nДолговечность L10h = 3600 ч\n",
                              "\nL10 = 216 млн об\n", "(a1 = 1) = 3600 ч\n"})
        EXPECT_NE(first.find(given), std::string::npos) << given << " in\n" << first;
    const std::string why = "не дается — Fa/C0 = 0.75 больше 0.5";
    for (const std::string& l :
         std::vector<std::string>{"\nP: " + why + "\n", "\nДолговечность L10h: " + why + "\n",
                                  "\nL10: " + why + "\n", "(a1 = 1): " + why + "\n"})
        EXPECT_NE(step.find(l), std::string::npos) << l << " in\n" << step;
    for (const char* absent : {"\nP = ", "2.8", "L10h = ", "\nL10 = ", "(a1 = 1) = "})
        EXPECT_EQ(step.find(absent), std::string::npos) << absent << " in\n" << step;
    EXPECT_NE(run.out.find("\nДолговечность L10h = нет\n", total), std::string::npos) << run.out;
}

TEST(CliSpectrum, CombinedLifeAsTheLifeBoxShowsIt) {
    test::TempDir dir;
    stepsCatalogue();
    // 1 kN: L10h = 27e9/60000.1 = 449999.25 h; 0.5 kN eight times that, above 10^6 h; the
    // two in equal shares 1/(0.5/449999.25 + 0.5/3599994) = 799998.67 h, still a number. At
    // 0.01 kN, far above.
    const test::CliRun near =
        test::runCli(spectrum("-"), "share\tFr\tn\n1\t1\t1000\n1\t0.5\t1000\n");
    EXPECT_EQ(test::parseTsv(near.out).at(2, "L10h"), "799999");
    const test::CliRun far =
        test::runCli(spectrum("-", {"--format", "json"}), "share\tFr\tn\n1\t0.01\t1000\n");
    ASSERT_EQ(far.status, cli::kExitOk) << far.err;
    const nlohmann::json total = nlohmann::json::parse(far.out).back();
    EXPECT_EQ(total.at("messages").at("L10h"), "Очень много");
    EXPECT_GT(total.at("L10h").get<double>(), 1e6);
    const test::CliRun table =
        test::runCli(spectrum("-", {"--format", "table"}), "share\tFr\tn\n1\t0.01\t1000\n");
    EXPECT_NE(table.out.find("итого"), std::string::npos);
}

TEST(CliSpectrum, TablesThatCantServe) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* input;
        const char* err;
    };
    const Case cases[] = {
        {"no share column", spectrum("-"), "designation\tFr\tn\nB1\t5\t1000\n",
         "<stdin>: в строке заголовка (строка 1) нет столбцов: share (нужны share, Fr, n"},
        {"no steps",
         {"spectrum", "--type", "balls", "--bearing", "B1"},
         "",
         "не указана таблица шагов нагрузки: --steps ФАЙЛ|-"},
        {"no bearing",
         {"spectrum", "--type", "balls", "--steps", "-"},
         kTwoSteps,
         "не указан подшипник: --bearing ОБОЗНАЧЕНИЕ"},
        {"an unknown bearing",
         {"spectrum", "--type", "balls", "--bearing", "X9", "--steps", "-"},
         kTwoSteps,
         "--bearing: подшипника «X9» нет в balls.dat"},
        {"a file that isn't there", spectrum("none.tsv"), "", "--steps: «none.tsv»: "},
    };
    test::TempDir dir;
    stepsCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliRun run = test::runCli(c.args, c.input);
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace bearing
