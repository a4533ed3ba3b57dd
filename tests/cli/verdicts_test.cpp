// SPDX-License-Identifier: MIT
// What the command line says beside a life: the minimum load, the static safety against the
// guideline of the application's class, the load factor and the required rating.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_support.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

// One record a type, in kN: B1 C 30, C0 20; R1 C 20, C0 15; S1 C 50, C0 40 (e 0.35, Y1 1.9,
// Y2 2.9, Y0 1.9); T1 C 40, C0 30 (e 0.5, Y 1.6, Y0 0.9). B0 has no C0, RZ a C of 0.
void verdictCatalogue() {
    test::writeCatalogue("B1\t30000\t20000\t25\t52\t15\nB0\t30000\t0\t25\t52\t15\n",
                         "R1\t20000\t15000\t20\t47\t14\nRZ\t0\t15000\t20\t47\t14\n",
                         "S1\t50000\t40000\t0.35\t1.9\t2.9\t1.9\t25\t52\t18\n",
                         "T1\t40000\t30000\t0.5\t1.6\t0.9\t20\t47\t15.25\n");
}

std::vector<std::string> life(const char* type, const char* bearing, const char* fr, const char* fa,
                              std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"life", "--type", type, "--bearing", bearing, "--fr",
                                     fr,     "--fa",   fa,   "--n",       "1000"};
    // TSV unless another format is asked for.
    if (std::find(more.begin(), more.end(), "--format") == more.end())
        args.insert(args.end(), {"--format", "tsv"});
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

constexpr char kSkid[] = ": тела качения проскальзывают, расчетная долговечность не достигается";

std::string belowLeast(const char* p, const char* rule, const char* least) {
    return std::string("P = ") + p + " кН меньше минимальной нагрузки " + rule + " = " + least +
           " кН" + kSkid;
}

// The makers' rule of each type at, below and above its minimum, and Fr = 0 with an axial
// load; the row is written and the exit status stays 0.
TEST(CliVerdicts, TheMinimumLoadOfEachType) {
    struct Case {
        const char *name, *type, *bearing, *fr, *fa;
        const char* pmin;
        std::string note;
    };
    const Case cases[] = {
        // 0.01·30 kN.
        {"ball at its minimum", "balls", "B1", "0.3", "0", "0.3", ""},
        {"ball below", "balls", "B1", "0.29", "0", "0.3", belowLeast("0.29", "0.01·C", "0.3")},
        {"ball above", "balls", "B1", "0.31", "0", "0.3", ""},
        // 0.02·20 kN.
        {"cylindrical at its minimum", "roll1", "R1", "0.4", "0", "0.4", ""},
        {"cylindrical below", "roll1", "R1", "0.39", "0", "0.4",
         belowLeast("0.39", "0.02·C", "0.4")},
        // 0.01·C0 = 0.01·40 kN; Fa = 0, so P = Fr.
        {"spherical at its minimum", "roll2", "S1", "0.4", "0", "0.4", ""},
        {"spherical below, by C0", "roll2", "S1", "0.39", "0", "0.4",
         belowLeast("0.39", "0.01·C0", "0.4")},
        // 0.02·40 kN.
        {"tapered at its minimum", "roll3", "T1", "0.8", "0", "0.8", ""},
        {"tapered below", "roll3", "T1", "0.79", "0", "0.8", belowLeast("0.79", "0.02·C", "0.8")},
        // Fa/Fr above e: P = 0.4·Fr + 1.6·Fa = 0.64 kN, then 0.8 kN.
        {"tapered, Fr = 0 with an axial load", "roll3", "T1", "0", "0.4", "0.8",
         belowLeast("0.64", "0.02·C", "0.8")},
        {"tapered, Fr = 0 with the axial load of the minimum", "roll3", "T1", "0", "0.5", "0.8",
         ""},
    };
    test::TempDir dir;
    verdictCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliRun run = test::runCli(life(c.type, c.bearing, c.fr, c.fa));
        ASSERT_EQ(run.status, cli::kExitOk) << run.err;
        EXPECT_EQ(run.err, "");
        const test::Table t = test::parseTsv(run.out);
        EXPECT_EQ(t.at(0, "Pmin"), c.pmin);
        EXPECT_EQ(t.at(0, "note"), c.note);
    }
}

// Pmin is a figure for people in the table (4 significant digits) and whole in the files:
// 0.01·12.34567 kN.
TEST(CliVerdicts, TheMinimumLoadRoundedForPeopleOnly) {
    test::TempDir dir;
    test::writeCatalogue("BX\t12345.67\t20000\t25\t52\t15\n", "", "", "");
    const test::CliRun tsv = test::runCli(life("balls", "BX", "5", "0"));
    EXPECT_EQ(test::parseTsv(tsv.out).at(0, "Pmin"), "0.1234567");
    const test::CliRun table = test::runCli(life("balls", "BX", "5", "0", {"--format", "table"}));
    EXPECT_NE(table.out.find("  0.1235  "), std::string::npos) << table.out;
    EXPECT_EQ(table.out.find("0.1234567"), std::string::npos) << table.out;
}

// s0 against the guideline of the class given, ball and roller columns.
TEST(CliVerdicts, TheStaticSafetyByClass) {
    struct Case {
        const char *type, *bearing, *fr;
        std::vector<std::string> classOptions;
        const char* s0min;
        std::string note;
    };
    const auto below = [](const char* s0, const char* least, const char* kind, const char* quiet,
                          const char* operation) {
        return std::string("s0 = ") + s0 + " меньше рекомендуемого " + least + " для " + kind +
               " подшипников (требования к бесшумности работы — " + quiet + ", режим работы — " +
               operation + "): возможны остаточные деформации тел и дорожек качения";
    };
    const Case cases[] = {
        // Ball: P0 = Fr = 25 kN, s0 = 20/25 = 0.8.
        {"balls", "B1", "25", {}, "1", below("0.8", "1", "шариковых", "нормальные", "нормальный")},
        {"balls", "B1", "25", {"--quiet-running", "unimportant"}, "0.5", ""},
        {"balls",
         "B1",
         "25",
         {"--quiet-running", "high", "--operation", "shock"},
         "2",
         below("0.8", "2", "шариковых", "высокие", "с выраженными ударными нагрузками")},
        // Ball: s0 = 20/20 = 1, the guideline itself.
        {"balls", "B1", "20", {}, "1", ""},
        // Cylindrical: P0 = Fr = 12 kN, s0 = 15/12 = 1.25.
        {"roll1",
         "R1",
         "12",
         {},
         "1.5",
         below("1.25", "1.5", "роликовых", "нормальные", "нормальный")},
        {"roll1", "R1", "12", {"--quiet-running", "unimportant", "--operation", "smooth"}, "1", ""},
        {"roll1",
         "R1",
         "12",
         {"--quiet-running", "high"},
         "3.5",
         below("1.25", "3.5", "роликовых", "высокие", "нормальный")},
        {"roll1",
         "R1",
         "12",
         {"--operation", "shock"},
         "3",
         below("1.25", "3", "роликовых", "нормальные", "с выраженными ударными нагрузками")},
    };
    test::TempDir dir;
    verdictCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bearing) + " " + c.s0min);
        const test::CliRun run = test::runCli(life(c.type, c.bearing, c.fr, "0", c.classOptions));
        ASSERT_EQ(run.status, cli::kExitOk) << run.err;
        const test::Table t = test::parseTsv(run.out);
        EXPECT_EQ(t.at(0, "s0min"), c.s0min);
        EXPECT_EQ(t.at(0, "note"), c.note);
    }
}

// Where there is nothing to compare, the note says why instead of holding a figure such as
// C0/10^-20 against the guideline.
TEST(CliVerdicts, NoC0NoRatingNoLoad) {
    struct Case {
        const char *name, *type, *bearing, *fr, *fa;
        const char* pmin;
        std::string note;
    };
    const std::string noC0 =
        "C0 = 0 кН: статическая грузоподъемность не задана, s0 не определяется";
    const std::string noStatic = "P0 = 0: статической нагрузки нет, s0 не определяется";
    const Case cases[] = {
        // No band without C0: no P to hold against the minimum either.
        {"ball without C0, with an axial load", "balls", "B0", "5", "1", "", "Нет Co; " + noC0},
        {"ball without C0, radial only", "balls", "B0", "5", "0", "0.3", noC0},
        {"cylindrical with C = 0", "roll1", "RZ", "5", "0", "",
         "C = 0 кН: минимальная нагрузка 0.02·C не определяется"},
        {"cylindrical without any load", "roll1", "R1", "0", "0", "0.4",
         belowLeast("0", "0.02·C", "0.4") + "; " + noStatic},
    };
    test::TempDir dir;
    verdictCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliRun run = test::runCli(life(c.type, c.bearing, c.fr, c.fa));
        const test::Table t = test::parseTsv(run.out);
        ASSERT_EQ(t.rows.size(), 1u) << run.err;
        EXPECT_EQ(t.at(0, "Pmin"), c.pmin);
        EXPECT_EQ(t.at(0, "note"), c.note);
    }
}

// fw multiplies the loads before e is compared: a life at fw = 3 is the life at three times
// the loads (the ball's band moves with Fa/C0, the tapered one's Fa/Fr stays within e), with
// the loads as given in Fr and Fa and the factor in its column. fw = 1 changes no byte.
TEST(CliVerdicts, TheLoadFactorAtOneAndThree) {
    struct Case {
        const char *type, *bearing, *fr, *fa, *fr3, *fa3;
    };
    const Case cases[] = {
        {"balls", "B1", "2", "0.8", "6", "2.4"},
        {"roll1", "R1", "2", "0", "6", "0"},
        {"roll2", "S1", "2", "1", "6", "3"},
        {"roll3", "T1", "2", "0.5", "6", "1.5"},
        // Fr = 0 with an axial load.
        {"roll3", "T1", "0", "0.5", "0", "1.5"},
    };
    test::TempDir dir;
    verdictCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bearing) + " " + c.fr + " " + c.fa);
        for (const char* format : {"tsv", "text", "json"}) {
            const test::CliRun plain =
                test::runCli(life(c.type, c.bearing, c.fr, c.fa, {"--format", format}));
            const test::CliRun one = test::runCli(
                life(c.type, c.bearing, c.fr, c.fa, {"--format", format, "--fw", "1"}));
            ASSERT_EQ(plain.status, cli::kExitOk) << plain.err;
            EXPECT_EQ(one.status, cli::kExitOk);
            EXPECT_EQ(one.out, plain.out) << format;
        }
        const test::Table three =
            test::parseTsv(test::runCli(life(c.type, c.bearing, c.fr, c.fa, {"--fw", "3"})).out);
        const test::Table thrice =
            test::parseTsv(test::runCli(life(c.type, c.bearing, c.fr3, c.fa3)).out);
        EXPECT_EQ(three.at(0, "fw"), "3");
        EXPECT_EQ(three.at(0, "Fr"), c.fr);
        for (const char* key : {"P", "Pmin", "P0", "L10h", "L10", "s0", "s0min", "note"})
            EXPECT_EQ(three.at(0, key), thrice.at(0, key)) << key;
    }
}

// The text report gives the loads as given, fw and the loads it took.
TEST(CliVerdicts, TheReportShowsTheGivenAndTheFactoredLoads) {
    test::TempDir dir;
    verdictCatalogue();
    const test::CliRun run =
        test::runCli(life("roll3", "T1", "2", "0.5", {"--fw", "1.5", "--format", "text"}));
    ASSERT_EQ(run.status, cli::kExitOk) << run.err;
    EXPECT_NE(run.out.find("Fr = 2 кН\nFa = 0.5 кН\nn = 1000 об/мин\nКоэффициент нагрузки fw = "
                           "1.5\nРасчетная радиальная нагрузка fw·Fr = 3 кН\nРасчетная осевая "
                           "нагрузка fw·Fa = 0.75 кН\nP = 3 кН\n"),
              std::string::npos)
        << run.out;
}

// fw outside 1 … 3 is refused before anything runs, as is a factored load beyond the doubles
// in its row alone.
TEST(CliVerdicts, AFactorThatCantBeTaken) {
    test::TempDir dir;
    verdictCatalogue();
    for (const char* fw : {"0.99", "3.5", "x"}) {
        SCOPED_TRACE(fw);
        const test::CliRun run = test::runCli(life("balls", "B1", "2", "0", {"--fw", fw}));
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("bearing-life-cli: --fw: "), std::string::npos) << run.err;
    }
    const test::CliRun huge = test::runCli(life("balls", "B1", "1e308", "0", {"--fw", "3"}));
    EXPECT_EQ(huge.status, cli::kExitPartly);
    const test::Table t = test::parseTsv(huge.out);
    EXPECT_EQ(t.at(0, "P"), "");
    EXPECT_EQ(t.at(0, "L10h"), "");
    EXPECT_EQ(t.at(0, "note"), "fw = 3: нагрузка fw·Fr вне диапазона чисел");
    EXPECT_EQ(huge.err, "bearing-life-cli: «B1»: fw = 3: нагрузка fw·Fr вне диапазона чисел\n");
}

// C_req = P·(60·n·L/10^6)^(1/p), with the life's 60·n + 0.1: at P = 5 kN, 1000 rev/min and
// 10 000 h, 5·600.001^(1/3) = 42.17 kN for a ball and 5·600.001^0.3 = 34.07 kN for a roller
// bearing; at 99 % reliability (a1 = 0.25) L = 40 000 h, 5·2400.004^(1/3) = 66.94 kN.
TEST(CliVerdicts, TheRequiredRating) {
    struct Case {
        const char *type, *bearing;
        std::vector<std::string> more;
        double creq;
        const char* rounded;
    };
    const Case cases[] = {
        {"balls", "B1", {"--hours", "10000"}, 42.1717, "42.17"},
        {"roll3", "T1", {"--hours", "10000"}, 34.0734, "34.07"},
        {"balls", "B1", {"--hours", "10000", "--reliability", "99"}, 66.9433, "66.94"},
    };
    test::TempDir dir;
    verdictCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rounded);
        const test::CliRun run = test::runCli(life(c.type, c.bearing, "5", "0", c.more));
        ASSERT_EQ(run.status, cli::kExitOk) << run.err;
        const test::Table t = test::parseTsv(run.out);
        EXPECT_NEAR(std::strtod(t.at(0, "Creq").c_str(), nullptr), c.creq, 5e-4);
        std::vector<std::string> table = c.more;
        table.insert(table.end(), {"--format", "table"});
        EXPECT_NE(test::runCli(life(c.type, c.bearing, "5", "0", table)).out.find(c.rounded),
                  std::string::npos);
    }
    // Without --hours no column; an overloaded ball bearing has no P, so no C_req.
    const test::Table none = test::parseTsv(test::runCli(life("balls", "B1", "5", "0")).out);
    EXPECT_EQ(std::find(none.keys.begin(), none.keys.end(), "Creq"), none.keys.end());
    const test::CliRun overloaded =
        test::runCli(life("balls", "B1", "5", "11", {"--hours", "100"}));
    EXPECT_EQ(overloaded.status, cli::kExitPartly);
    EXPECT_EQ(test::parseTsv(overloaded.out).at(0, "Creq"), "");
    EXPECT_EQ(test::runCli(life("balls", "B1", "5", "0", {"--hours", "0"})).status,
              cli::kExitError);
}

// spectrum checks each step, pair both bearings.
TEST(CliVerdicts, EachStepAndBothBearingsOfAPair) {
    test::TempDir dir;
    verdictCatalogue();
    // R1: minimum 0.02·20 = 0.4 kN, s0 of 1.5 at least; at 12 kN s0 = 15/12.
    dir.write("steps.tsv", "share\tFr\tn\n1\t5\t1000\n1\t0.2\t1000\n1\t12\t1000\n");
    const test::CliRun steps =
        test::runCli({"spectrum", "--type", "roll1", "--bearing", "R1", "--steps", "steps.tsv"});
    ASSERT_EQ(steps.status, cli::kExitOk) << steps.err;
    const test::Table t = test::parseTsv(steps.out);
    ASSERT_EQ(t.rows.size(), 4u);
    EXPECT_EQ(t.at(0, "note"), "");
    EXPECT_EQ(t.at(1, "note"), belowLeast("0.2", "0.02·C", "0.4"));
    EXPECT_EQ(t.at(2, "note"),
              "s0 = 1.25 меньше рекомендуемого 1.5 для роликовых подшипников (требования к "
              "бесшумности работы — нормальные, режим работы — нормальный): возможны остаточные "
              "деформации тел и дорожек качения");
    EXPECT_NE(t.at(3, "L10h"), "");

    // T1 twice, 0.5 kN each, face to face, no Ka: Fi = 0.5·0.5/1.6 each, Fa/Fr within e, P = Fr.
    const test::CliRun pair =
        test::runCli({"pair", "--type", "roll3", "--a", "T1", "--b", "T1", "--fra", "0.5", "--frb",
                      "0.5", "--ka", "0", "--n", "1000", "--arrangement", "face-to-face"});
    ASSERT_EQ(pair.status, cli::kExitOk) << pair.err;
    const test::Table rows = test::parseTsv(pair.out);
    ASSERT_EQ(rows.rows.size(), 2u);
    for (std::size_t row = 0; row < 2; ++row)
        EXPECT_NE(rows.at(row, "note").find(belowLeast("0.5", "0.02·C", "0.8")), std::string::npos)
            << rows.at(row, "note");
}

}  // namespace
}  // namespace bearing
