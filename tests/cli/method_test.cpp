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
#include "support/temp_dir.h"

namespace bearing {
namespace {

// The standard's Table 3 (single-row radial ball bearings, normal clearance): f0·Fa/C0, and
// the same rows on Fa/C0 in the catalogue form for f0 = 12.3.
constexpr std::array<double, 9> kRelativeLoad = {0.172, 0.345, 0.689, 1.03, 1.38,
                                                 2.07,  3.45,  5.17,  6.89};
constexpr std::array<double, 9> kCatalogueRatio = {0.014, 0.028, 0.056, 0.084, 0.11,
                                                   0.17,  0.28,  0.42,  0.56};
constexpr std::array<double, 9> kE = {0.19, 0.22, 0.26, 0.28, 0.30, 0.34, 0.38, 0.42, 0.44};
constexpr std::array<double, 9> kY = {2.30, 1.99, 1.71, 1.55, 1.45, 1.31, 1.15, 1.04, 1.00};

// Linear between the rows, the first and last row beyond them.
double interpolate(const std::array<double, 9>& at, const std::array<double, 9>& value, double x) {
    if (x <= at.front()) return value.front();
    if (x >= at.back()) return value.back();
    std::size_t i = 1;
    while (x > at[i])
        ++i;
    return value[i - 1] + (x - at[i - 1]) / (at[i] - at[i - 1]) * (value[i] - value[i - 1]);
}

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
              "bearing-life-cli: в balls.dat нет подшипника, что подходит под эти условия\n"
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

}  // namespace
}  // namespace bearing
