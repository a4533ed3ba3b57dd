// SPDX-License-Identifier: MIT
// --method iso281: the ball type's P and life by ISO 281:2007 Table 3, through the program.

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_support.h"
#include "support/iso281_model.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

using test::iso281::interpolate;
using test::iso281::kCatalogueRatio;
using test::iso281::kE;
using test::iso281::kRelativeLoad;
using test::iso281::kY;

// The shortest text that reads back as the double, so that the program computes with it.
std::string text(double x) {
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
}

double number(const std::string& s) {
    double x = 0;
    std::from_chars(s.data(), s.data() + s.size(), x);
    return x;
}

// A sweep over the whole table, both sides of e, a purely axial load included; C = 30 kN,
// C0 = 20 kN, one bearing without f0 and one with f0 = 13.9 (Fa/C0 = 0.005 then reads below
// the first row, 0.5 above the last).
TEST(CliMethod, Iso281AgreesWithTheStandardsTable) {
    test::TempDir dir;
    test::writeCatalogue("B1\t30000\t20000\t25\t52\t15\nF1\t30000\t20000\t25\t52\t15\t13.9\n", "",
                         "", "");
    const double ratios[] = {0.005, 0.014, 0.021, 0.028, 0.04, 0.07,
                             0.1,   0.15,  0.2,   0.3,   0.42, 0.5};
    const double axialToRadial[] = {0.1, 0.15, 0.35, 1, 2, 5, HUGE_VAL};  // HUGE_VAL: Fr = 0
    struct Case {
        const char* designation;
        double f0;  // 0: not given
        double fr, fa;
    };
    std::vector<Case> cases;
    std::string table = "designation\tFr\tFa\tn\n";
    for (const auto& [designation, f0] : {std::pair{"B1", 0.0}, std::pair{"F1", 13.9}}) {
        for (const double ratio : ratios) {
            for (const double q : axialToRadial) {
                const double fa = ratio * 20;
                const double fr = std::isinf(q) ? 0 : fa / q;
                cases.push_back({designation, f0, number(text(fr)), number(text(fa))});
                table += std::string(designation) + '\t' + text(fr) + '\t' + text(fa) + "\t1000\n";
            }
        }
    }
    const test::CliRun run =
        test::runProgram({"life", "--type", "balls", "--cases", "-", "--method", "iso281"}, table);
    ASSERT_EQ(run.status, cli::kExitOk) << run.err;
    const test::Table t = test::parseTsv(run.out);
    ASSERT_EQ(t.rows.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.designation) + " Fr = " + text(c.fr) + " Fa = " + text(c.fa));
        const double x = c.f0 > 0 ? c.f0 * c.fa / 20 : c.fa / 20;
        const auto& rows = c.f0 > 0 ? kRelativeLoad : kCatalogueRatio;
        const double e = interpolate(rows, kE, x);
        ASSERT_GT(std::fabs(c.fa - e * c.fr), 1e-6 * c.fa) << "a tie with e, decided by rounding";
        const double p = c.fa > e * c.fr ? 0.56 * c.fr + interpolate(rows, kY, x) * c.fa : c.fr;
        EXPECT_NEAR(number(t.at(i, "P")), p, 1e-9 * p);
        // L10h = 10^6·(C/P)^3 / (60·n + 0.1), rounded to whole hours.
        const double hours = std::floor(1e6 * std::pow(30 / p, 3) / 60000.1 + 0.5);
        const std::string life = t.at(i, "L10h");
        if (hours > 1e6) {
            EXPECT_EQ(life, "Очень много");
        } else {
            EXPECT_NEAR(number(life), hours, 1) << life;
        }
        EXPECT_EQ(t.at(i, "method"), "iso281");
    }
}

// The roller types, and the ball type without an axial load, give the same either way; only
// the method column says which was asked for.
TEST(CliMethod, TheSameWhereTheTableIsNotUsed) {
    struct Case {
        const char* type;
        const char* fa;
    };
    const Case cases[] = {{"balls", "0"}, {"roll1", "0"}, {"roll2", "1.5"}, {"roll3", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto run = [&](const char* method) {
            return test::runCli({"life", "-C", BEARING_SAMPLE_DIR, "--type", c.type, "--all",
                                 "--fr", "5", "--fa", c.fa, "--n", "1000", "--reliability", "99",
                                 "--method", method});
        };
        const test::CliRun table = run("table"), iso = run("iso281");
        ASSERT_EQ(table.status, cli::kExitOk) << table.err;
        ASSERT_EQ(iso.status, cli::kExitOk) << iso.err;
        test::Table a = test::parseTsv(table.out), b = test::parseTsv(iso.out);
        ASSERT_EQ(a.rows.size(), b.rows.size());
        ASSERT_FALSE(a.rows.empty());
        for (std::size_t i = 0; i < a.rows.size(); ++i) {
            EXPECT_EQ(a.at(i, "method"), "table");
            EXPECT_EQ(b.at(i, "method"), "iso281");
            a.rows[i].pop_back();
            b.rows[i].pop_back();
        }
        EXPECT_EQ(a.rows, b.rows);
    }
}

// The selection compares the ISO life; the text says which method it used.
TEST(CliMethod, SelectionAndReportByTheMethod) {
    // 6205 (C = 14.8 kN, C0 = 7.8 kN) at Fr = Fa = 2 kN, 1500 rev/min: the table gives P = 3.12,
    // 1186 h; ISO at Fa/C0 = 0.2564 (e = 0.3714, Y = 1.1843) gives P = 3.4886, 848 h.
    auto select = [](const char* method) {
        return test::runCli({"select", "-C", BEARING_SAMPLE_DIR, "--type", "balls", "--fr", "2",
                             "--fa", "2", "--n", "1500", "--hours", "1000", "--D", "52", "--d",
                             "25", "--method", method});
    };
    const test::CliRun table = select("table"), iso = select("iso281");
    EXPECT_EQ(table.status, cli::kExitOk) << table.err;
    EXPECT_EQ(test::parseTsv(table.out).at(0, "L10h"), "1186");
    EXPECT_EQ(iso.status, cli::kExitPartly);
    EXPECT_EQ(iso.err,
              "bearing-life-cli: в balls.dat нет подшипника, который подходит под эти условия\n"
              "bearing-life-cli: ближе всех в заданных размерах (наибольшая долговечность):\n"
              "  «6205»: L10h = 848 ч — на 15.2 % меньше 1000 ч\n");

    const test::CliRun text = test::runCli({"life", "-C", BEARING_SAMPLE_DIR, "--type", "balls",
                                            "--bearing", "6205", "--fr", "2", "--fa", "2", "--n",
                                            "1500", "--method", "iso281", "--format", "text"});
    // The report is for people: ISO's P and factors, which no box shows, to 4 digits.
    EXPECT_NE(text.out.find("P = 3.489 кН\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Коэффициенты: e = 0.3714, X = 0.56, Y = 1.184\n"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("Долговечность L10h = 848 ч\n"), std::string::npos);
    EXPECT_NE(text.out.find("Метод: iso281 — e и Y шариковых по ISO 281:2007, таблица 3, с "
                            "интерполяцией\n"),
              std::string::npos);

    const test::CliRun wrong = test::runCli(
        {"select", "--type", "balls", "--fr", "1", "--n", "1", "--hours", "1", "--method", "ISO"});
    EXPECT_EQ(wrong.status, cli::kExitError);
    EXPECT_EQ(wrong.err,
              "bearing-life-cli: --method: «ISO» — нет такого метода; есть table, iso281\n"
              "Справка: bearing-life-cli select --help\n");
}

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// select decides by ISO 281 unless --method table asks for the window's figures.
TEST(CliMethod, SelectDecidesByIsoUnlessTheTableIsAskedFor) {
    // 6207 (C = 27 kN, C0 = 15.3 kN) at Fr = 1, Fa = 2 kN, 1000 rev/min: the table's band of
    // Fa/C0 = 0.1307 gives P = 0.56 + 1.2·2 = 2.96 kN and 12649 h; Table 3, 0.3453 of the way
    // from 0.11 to 0.17, gives Y = 1.45 − 0.14·0.3453 = 1.4017, P = 0.56 + 2.8033 = 3.3633 kN
    // and 10^6·(27/3.3633)^3 / 60000.1 = 8623 h, short of 10000 h.
    const std::vector<std::string> base = {
        "select", "-C",   BEARING_SAMPLE_DIR, "--type", "balls", "--fr", "1", "--fa", "2",
        "--n",    "1000", "--hours",          "10000"};
    const test::CliRun byDefault = test::runCli(base);
    const test::CliRun byIso = test::runCli(with(base, {"--method", "iso281"}));
    const test::CliRun byTable = test::runCli(with(base, {"--method", "table"}));
    ASSERT_EQ(byDefault.status, cli::kExitOk) << byDefault.err;
    EXPECT_EQ(byDefault.out, byIso.out);
    const test::Table iso = test::parseTsv(byDefault.out);
    const test::Table table = test::parseTsv(byTable.out);
    ASSERT_FALSE(iso.rows.empty());
    EXPECT_EQ(iso.at(0, "designation"), "6306");
    EXPECT_EQ(table.at(0, "designation"), "6207");
    EXPECT_EQ(table.at(0, "L10h"), "12649");
    EXPECT_EQ(table.at(0, "method"), "table");
    // Every bearing listed lasts the hours by the standard's P, computed here from Table 3.
    for (std::size_t i = 0; i < iso.rows.size(); ++i) {
        SCOPED_TRACE(iso.at(i, "designation"));
        EXPECT_NE(iso.at(i, "designation"), "6207");
        EXPECT_EQ(iso.at(i, "method"), "iso281");
        const double c = number(iso.at(i, "C")), c0 = number(iso.at(i, "C0"));
        const double p = test::iso281::ballLoad(1, 2, c0, 0).p;
        EXPECT_NEAR(number(iso.at(i, "P")), p, 1e-12 * p);
        EXPECT_GE(std::floor(1e6 * std::pow(c / p, 3) / 60000.1 + 0.5), 10000);
    }
}

// Over the sample's ball bearings and a spread of loads, the default selection holds exactly
// those whose ISO life (Lnh with a reliability) is the hours or more, and no overloaded one.
TEST(CliMethod, SelectByDefaultListsExactlyTheBearingsThatLastByIso) {
    const test::CliRun all = test::runCli(
        {"life", "-C", BEARING_SAMPLE_DIR, "--type", "balls", "--all", "--fr", "1", "--n", "1"});
    const test::Table catalogue = test::parseTsv(all.out);
    struct Case {
        double fr, fa, n, hours, a1;
        const char* reliability;
    };
    const Case cases[] = {
        {1, 2, 1000, 10000, 1, nullptr},   {5, 1, 1500, 5000, 1, nullptr},
        {2, 0.5, 3000, 20000, 1, nullptr}, {0, 1.5, 500, 30000, 1, nullptr},
        {3, 3, 1000, 2000, 0.25, "99"},    {0.5, 4, 200, 50000, 0.64, "95"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("Fr = " + text(c.fr) + ", Fa = " + text(c.fa) + ", n = " + text(c.n));
        std::vector<std::string> args = {"select",      "-C",     BEARING_SAMPLE_DIR, "--type",
                                         "balls",       "--fr",   text(c.fr),         "--fa",
                                         text(c.fa),    "--n",    text(c.n),          "--hours",
                                         text(c.hours), "--sort", "catalogue"};
        if (c.reliability) args = with(args, {"--reliability", c.reliability});
        const test::CliRun run = test::runCli(args);
        const test::Table got = test::parseTsv(run.out);
        std::vector<std::string> expected;
        for (std::size_t i = 0; i < catalogue.rows.size(); ++i) {
            const double c0 = number(catalogue.at(i, "C0"));
            if (c.fa / c0 > 0.5) continue;  // «НЕЛЬЗЯ!!!»
            const double p = test::iso281::ballLoad(c.fr, c.fa, c0, 0).p;
            const double l10h =
                1e6 * std::pow(number(catalogue.at(i, "C")) / p, 3) / (60 * c.n + 0.1);
            if (std::floor(c.a1 * l10h + 0.5) >= c.hours)
                expected.push_back(catalogue.at(i, "designation"));
        }
        std::vector<std::string> listed;
        for (std::size_t i = 0; i < got.rows.size(); ++i)
            listed.push_back(got.at(i, "designation"));
        EXPECT_EQ(listed, expected);
        EXPECT_EQ(run.status, expected.empty() ? cli::kExitPartly : cli::kExitOk) << run.err;
    }
}

// What decided: the method column in every format; the table and the text say it in a line
// before the bearings, and the modified life, on ISO's P whatever the method, as well.
TEST(CliMethod, SelectSaysWhichMethodDecided) {
    const std::vector<std::string> base = {
        "select", "-C",   BEARING_SAMPLE_DIR, "--type", "balls",   "--fr", "1", "--fa", "2",
        "--n",    "1000", "--hours",          "10000",  "--limit", "1"};
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        const char* heading;
    };
    const Case cases[] = {
        {"by default",
         {},
         "Подбор по методу iso281 (P шариковых по ISO 281:2007, таблица 3): L10h не меньше "
         "10000 ч"},
        {"the window's table",
         {"--method", "table"},
         "Подбор по методу table (P шариковых по таблице окна): L10h не меньше 10000 ч"},
        {"a reliability",
         {"--reliability", "95"},
         "Подбор по методу iso281 (P шариковых по ISO 281:2007, таблица 3): Lnh не меньше "
         "10000 ч"},
        {"the modified life",
         {"--method", "table", "--nu", "46", "--cleanliness", "normal"},
         "Подбор по ISO 281:2007 (Lnmh — на P по ISO 281 при любом методе): Lnmh не меньше "
         "10000 ч"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliRun table = test::runCli(with(with(base, c.extra), {"--format", "table"}));
        ASSERT_EQ(table.status, cli::kExitOk) << table.err;
        const std::vector<std::string> lines = test::linesOf(table.out);
        ASSERT_EQ(lines.size(), 3u) << table.out;
        EXPECT_EQ(lines[0], c.heading);
        EXPECT_TRUE(lines[1].starts_with("type")) << lines[1];
        const test::CliRun text = test::runCli(with(with(base, c.extra), {"--format", "text"}));
        EXPECT_TRUE(text.out.starts_with(std::string(c.heading) + "\n\nРасчет долговечности"))
            << text.out;
        // The machine formats begin with their header, and each row names the method.
        const bool byTable = c.extra.size() >= 2 && c.extra[1] == "table";
        const test::CliRun tsv = test::runCli(with(base, c.extra));
        EXPECT_TRUE(tsv.out.starts_with("type\t")) << tsv.out;
        EXPECT_EQ(test::parseTsv(tsv.out).at(0, "method"), byTable ? "table" : "iso281");
        const test::CliRun json = test::runCli(with(with(base, c.extra), {"--format", "json"}));
        EXPECT_EQ(test::parseJson(json.out).at(0, "method"), byTable ? "table" : "iso281");
    }
    // No bearing fits: the table's header and the line, nothing else.
    const test::CliRun none =
        test::runCli({"select", "-C", BEARING_SAMPLE_DIR, "--type", "balls", "--fr", "1", "--fa",
                      "2", "--n", "1000", "--hours", "1e12", "--format", "table"});
    EXPECT_EQ(none.status, cli::kExitPartly);
    EXPECT_EQ(test::linesOf(none.out).size(), 2u) << none.out;
    const test::CliRun noText =
        test::runCli({"select", "-C", BEARING_SAMPLE_DIR, "--type", "balls", "--fr", "1", "--fa",
                      "2", "--n", "1000", "--hours", "1e12", "--format", "text"});
    EXPECT_EQ(noText.out, "");
}

}  // namespace
}  // namespace bearing
