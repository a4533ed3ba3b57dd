// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_support.h"

namespace bearing {
namespace {

std::vector<std::string> designations(const test::Table& t) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < t.rows.size(); ++i)
        out.push_back(t.at(i, "designation"));
    return out;
}

// The sample catalogue's tapered rollers under Fr = 5 kN, Fa = 2 kN at 1000 rev/min, with
// the lives L10h (Lnh at 99 %): 30202 1010, 30203 2211, 30204 7757, 30205 12733 (3183),
// 30206 31507 (7877), 30207 68796 (17199), 30208 126106 (31526), 30209 183759, 30210 285176,
// 30211 512497, 30212 664587; s0 from 2.92 (30202) to 22.8 (30212), 15.3 for 30209.
TEST(CliSelect, EveryBearingThatMeetsItInCatalogueOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        int status;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"the life alone",
         {"--hours", "20000"},
         cli::kExitOk,
         {"30206", "30207", "30208", "30209", "30210", "30211", "30212"}},
        {"a life of exactly the shown hours meets it",
         {"--hours", "31507"},
         cli::kExitOk,
         {"30206", "30207", "30208", "30209", "30210", "30211", "30212"}},
        {"one hour more doesn't",
         {"--hours", "31508"},
         cli::kExitOk,
         {"30207", "30208", "30209", "30210", "30211", "30212"}},
        {"a bore range, both ends in",
         {"--hours", "20000", "--d", "35:50"},
         cli::kExitOk,
         {"30207", "30208", "30209", "30210"}},
        {"open ranges and an exact width",
         {"--hours", "1000", "--D", ":62", "--B", "17.25"},
         cli::kExitOk,
         {"30206"}},
        {"Lnh at 99 % instead of L10h",
         {"--hours", "20000", "--reliability", "99"},
         cli::kExitOk,
         {"30208", "30209", "30210", "30211", "30212"}},
        {"the static safety",
         {"--hours", "20000", "--s0", "15.3"},
         cli::kExitOk,
         {"30209", "30210", "30211", "30212"}},
        {"none", {"--hours", "1e6", "--d", ":40"}, cli::kExitPartly, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {
            "select", "-C",   BEARING_SAMPLE_DIR, "--type", "roll3", "--fr", "5", "--fa", "2",
            "--n",    "1000", "--format",         "csv"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const test::CliRun run = test::runCli(args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(designations(test::parseCsv(run.out)), c.found);
        EXPECT_EQ(run.err.empty(), c.status == cli::kExitOk) << run.err;
    }
}

TEST(CliSelect, WrongRangesAreRefused) {
    struct Case {
        const char* range;
        const char* err;
    };
    const Case cases[] = {
        {"50:30", "bearing-life-cli: --d: «50:30» — начало больше конца\n"},
        {":", "bearing-life-cli: --d: нужна хотя бы одна граница, МИН:МАКС, МИН: или :МАКС\n"},
        {"1:2:3", "bearing-life-cli: --d: «2:3» не число\n"},
        {"20,5:30",
         "bearing-life-cli: --d: «20,5» не число: десятичная точка — «.», пишите "
         "«20.5»\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        const test::CliRun run =
            test::runCli({"select", "-C", BEARING_SAMPLE_DIR, "--type", "roll3", "--fr", "5", "--n",
                          "1000", "--hours", "1", "--d", c.range});
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_EQ(run.err, std::string(c.err) + "Справка: bearing-life-cli select --help\n");
    }
}

// The sample's ball bearings under Fr = 1 kN alone at 1000 rev/min all last 1000 h; their
// sizes D × B × d decide the order, and their lives go with C³.
TEST(CliSelect, SortedAndLimited) {
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"by size: D, then B, then d", {}, {"6200", "6201", "6300", "6202", "6301", "6203",
                                            "6302", "6303", "6204", "6304", "6205", "6206",
                                            "6305", "6207", "6306", "6208", "6307", "6209",
                                            "6210", "6308", "6211", "6309", "6212", "6310"}},
        // 6300 and 6202 share D = 35 and B = 11: the smaller bore first.
        {"the first three by size", {"--sort", "size", "--limit", "3"}, {"6200", "6201", "6300"}},
        // C: 6310 65 kN; 6309 and 6212 55.3 kN each (6309 is smaller); 6211 46.2 kN.
        {"the longest lives, equal ones by size",
         {"--sort", "life", "--limit", "4"},
         {"6310", "6309", "6212", "6211"}},
        {"catalogue order", {"--sort", "catalogue", "--limit", "2"}, {"6200", "6201"}},
        {"a limit above the count", {"--limit", "100", "--D", ":32"}, {"6200", "6201"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {
            "select", "-C",   BEARING_SAMPLE_DIR, "--type", "balls", "--fr", "1",
            "--n",    "1000", "--hours",          "1000"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const test::CliRun run = test::runProgram(args);
        EXPECT_EQ(run.status, cli::kExitOk) << run.err;
        EXPECT_EQ(designations(test::parseTsv(run.out)), c.found);
    }
}

TEST(CliSelect, WrongOrderOrLimitIsRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* err;
    };
    const Case cases[] = {
        {{"--sort", "D"}, "bearing-life-cli: --sort: «D» — есть size, life, catalogue\n"},
        {{"--limit", "0"}, "bearing-life-cli: --limit: «0» — нужно целое число не меньше 1\n"},
        {{"--limit", "-2"}, "bearing-life-cli: --limit: «-2» — нужно целое число не меньше 1\n"},
        {{"--limit", "2.5"}, "bearing-life-cli: --limit: «2.5» — нужно целое число не меньше 1\n"},
        {{"--limit", "three"}, "bearing-life-cli: --limit: «three» не число\n"},
        {{"--limit", ""}, "bearing-life-cli: --limit: пустое значение, нужно число\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        std::vector<std::string> args = {
            "select", "-C",   BEARING_SAMPLE_DIR, "--type", "balls", "--fr", "1",
            "--n",    "1000", "--hours",          "1000"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const test::CliRun run = test::runCli(args);
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_EQ(designations(test::parseCsv(run.out)), std::vector<std::string>{});
        EXPECT_EQ(run.err, std::string(c.err) + "Справка: bearing-life-cli select --help\n");
    }
}

// When none fits, the three longest lives within the size ranges are named with what they
// lack (the tapered rollers' lives as in the first test).
TEST(CliSelect, TheNearestWhenNoneFits) {
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        std::string nearest;
    };
    const std::string none =
        "bearing-life-cli: в roll3.dat нет подшипника, который подходит под эти "
        "условия\n";
    const std::string sized =
        "bearing-life-cli: ближе всех в заданных размерах (наибольшая долговечность):\n";
    const Case cases[] = {
        // (10^6 − 126106) / 10^6 = 87.4 %, and so on.
        {"short of the hours",
         {"--hours", "1e6", "--d", ":40"},
         sized + "  «30208»: L10h = 126106 ч — на 87.4 % меньше 1000000 ч\n"
                 "  «30207»: L10h = 68796 ч — на 93.1 % меньше 1000000 ч\n"
                 "  «30206»: L10h = 31507 ч — на 96.8 % меньше 1000000 ч\n"},
        {"Lnh with a reliability; fewer than three in the range",
         {"--hours", "1e6", "--d", "35:40", "--reliability", "99"},
         sized + "  «30208»: Lnh = 31526 ч — на 96.8 % меньше 1000000 ч\n"
                 "  «30207»: Lnh = 17199 ч — на 98.3 % меньше 1000000 ч\n"},
        {"long enough, but s0 too small",
         {"--hours", "20000", "--s0", "30", "--d", "45"},
         sized + "  «30209»: L10h = 183759 ч, но s0 = 15.3 меньше 30\n"},
        {"no size range: the whole type",
         {"--hours", "700000"},
         "bearing-life-cli: ближе всех (наибольшая долговечность):\n"
         "  «30212»: L10h = 664587 ч — на 5.06 % меньше 700000 ч\n"
         "  «30211»: L10h = 512497 ч — на 26.8 % меньше 700000 ч\n"
         "  «30210»: L10h = 285176 ч — на 59.3 % меньше 700000 ч\n"},
        {"nothing in the size range", {"--hours", "1", "--d", "1000:"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {
            "select", "-C",   BEARING_SAMPLE_DIR, "--type", "roll3", "--fr", "5", "--fa", "2",
            "--n",    "1000", "--format",         "csv"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const test::CliRun run = test::runProgram(args);
        EXPECT_EQ(run.status, cli::kExitPartly);
        EXPECT_EQ(run.err, none + c.nearest);
        EXPECT_EQ(designations(test::parseCsv(run.out)), std::vector<std::string>{});
    }
}

// s0 = 76.5/7.3 = 10.4795 against --s0 10.48: rounded to three digits it would read «10.5
// меньше 10.48», to four «10.48 меньше 10.48».
TEST(CliSelect, TheNearestSafetyHasTheDigitsThatSetItBelowTheLimit) {
    const test::CliRun run = test::runProgram(
        {"select", "-C", BEARING_SAMPLE_DIR, "--type", "roll3", "--fr", "5", "--fa", "6", "--n",
         "1000", "--hours", "1000", "--s0", "10.48", "--d", "45", "--format", "csv"});
    EXPECT_EQ(run.status, cli::kExitPartly);
    EXPECT_NE(run.err.find("  «30209»: L10h = 13269 ч, но s0 = 10.479 меньше 10.48\n"),
              std::string::npos)
        << run.err;
}

// A ball bearing with Fa/C0 above 0.5 has no life to meet: never listed, never nearest.
// Fa = 2 kN is above half the C0 of 6200 (2.36), 6201 (3.1), 6202 (3.75) and 6300 (3.4).
TEST(CliSelect, AnOverloadedBearingIsNeverListed) {
    const std::vector<std::string> overloaded = {"6200", "6201", "6202", "6300"};
    for (const char* hours : {"1", "10000"}) {
        for (const char* format : {"tsv", "csv", "json", "table", "text"}) {
            SCOPED_TRACE(std::string(hours) + " h, " + format);
            const test::CliRun run =
                test::runCli({"select", "-C", BEARING_SAMPLE_DIR, "--type", "balls", "--fr", "1",
                              "--fa", "2", "--n", "1000", "--hours", hours, "--format", format});
            EXPECT_EQ(run.status, cli::kExitOk) << run.err;
            const std::string f = format;
            std::vector<std::string> found;
            if (f == "tsv") found = designations(test::parseTsv(run.out));
            if (f == "csv") found = designations(test::parseCsv(run.out));
            if (f == "json") found = designations(test::parseJson(run.out));
            for (const std::string& d : overloaded) {
                EXPECT_EQ(std::count(found.begin(), found.end(), d), 0) << d;
                EXPECT_EQ(run.out.find("balls  " + d + " "), std::string::npos) << d;
                EXPECT_EQ(run.out.find("Подшипник: " + d + "\n"), std::string::npos) << d;
            }
            if (f != "table" && f != "text") {
                EXPECT_FALSE(found.empty());
            }
        }
    }
    // The smallest bearings are all overloaded: none of them is named as nearest, and the first
    // says why (6200: Fa/C0 = 2/2.36 = 0.847).
    const test::CliRun run =
        test::runCli({"select", "-C", BEARING_SAMPLE_DIR, "--type", "balls", "--fr", "1", "--fa",
                      "2", "--n", "1000", "--hours", "1", "--D", ":35"});
    EXPECT_EQ(run.status, cli::kExitPartly);
    EXPECT_EQ(
        run.err,
        "bearing-life-cli: в balls.dat нет подшипника, который подходит под эти условия: ни у "
        "одного подшипника в заданных размерах нет долговечности для сравнения (у «6200»: "
        "Fa = 2 кН, Fa/C0 = 0.847 больше 0.5, такую осевую нагрузку подшипник не "
        "воспринимает)\n");
}

// The application's class holds s0 to its guideline when one of its options is given (tapered
// rollers, high requirements under shock: at least 4; s0 = C0/5 kN here, 30203 3.72, 30204
// 5.6); --s0 keeps its meaning beside it. fw = 3 triples the loads: every life is 3^(10/3) =
// 38.9 times shorter (30211 13161 h, 30212 17066 h, 30210 7323 h).
TEST(CliSelect, ClassAndLoadFactor) {
    struct Case {
        const char* name;
        std::vector<std::string> extra;
        std::vector<std::string> found;
    };
    const std::vector<std::string> from30204 = {"30204", "30205", "30206", "30207", "30208",
                                                "30209", "30210", "30211", "30212"};
    std::vector<std::string> from30203 = from30204;
    from30203.insert(from30203.begin(), "30203");
    std::vector<std::string> all = from30203;
    all.insert(all.begin(), "30202");
    const Case cases[] = {
        {"no class: no static requirement", {"--hours", "1000"}, all},
        {"high requirements under shock: s0 at least 4",
         {"--hours", "1000", "--quiet-running", "high", "--operation", "shock"},
         from30204},
        {"--s0 beside a class",
         {"--hours", "1000", "--quiet-running", "high", "--operation", "shock", "--s0", "3"},
         from30203},
        {"fw = 3", {"--hours", "10000", "--fw", "3"}, {"30211", "30212"}},
        {"fw = 1 as without it",
         {"--hours", "20000", "--fw", "1"},
         {"30206", "30207", "30208", "30209", "30210", "30211", "30212"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {
            "select", "-C",   BEARING_SAMPLE_DIR, "--type",   "roll3", "--fr", "5", "--fa", "2",
            "--n",    "1000", "--sort",           "catalogue"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const test::CliRun run = test::runCli(args);
        EXPECT_EQ(run.status, cli::kExitOk) << run.err;
        EXPECT_EQ(designations(test::parseTsv(run.out)), c.found);
    }
    const test::CliRun wrong =
        test::runCli({"select", "-C", BEARING_SAMPLE_DIR, "--type", "roll3", "--fr", "5", "--n",
                      "1000", "--hours", "1000", "--fw", "3.5"});
    EXPECT_EQ(wrong.status, cli::kExitError);
    EXPECT_NE(wrong.err.find("--fw: fw = 3.5: коэффициент нагрузки должен быть от 1 до 3"),
              std::string::npos)
        << wrong.err;
}

// C_req = P·(60·n·L/10^6)^(3/10) for each bearing by its own P: 30207 (e 0.37) at Fr 5, Fa 2
// has P = 0.4·5 + 1.6·2 = 5.2 kN, 30209 (e 0.4, Y 1.5) 0.4·5 + 1.5·2 = 5 kN; for 1000 h at
// 1000 rev/min, 60.0001^0.3 = 3.41543.
TEST(CliSelect, RequiredRatingOfEachBearing) {
    const test::CliRun run = test::runCli({"select", "-C", BEARING_SAMPLE_DIR, "--type", "roll3",
                                           "--fr", "5", "--fa", "2", "--n", "1000", "--hours",
                                           "1000", "--d", "35:45", "--sort", "catalogue"});
    ASSERT_EQ(run.status, cli::kExitOk) << run.err;
    const test::Table t = test::parseTsv(run.out);
    ASSERT_EQ(designations(t), (std::vector<std::string>{"30207", "30208", "30209"}));
    EXPECT_NEAR(std::stod(t.at(0, "Creq")), 5.2 * 3.4154316, 1e-5);
    EXPECT_NEAR(std::stod(t.at(2, "Creq")), 5 * 3.4154316, 1e-5);
}

// A bearing below its minimum load is left out and named among the nearest: NU 212 ECP (d = 60)
// at Fr 2 kN, below 0.02·C = 2.16 kN, however long its life.
TEST(CliSelect, BelowTheMinimumLoadLeftOut) {
    const test::CliRun run =
        test::runProgram({"select", "-C", BEARING_SAMPLE_DIR, "--type", "roll1", "--fr", "2", "--n",
                          "3000", "--hours", "20000", "--d", "60", "--format", "csv"});
    EXPECT_EQ(run.status, cli::kExitPartly);
    EXPECT_EQ(run.err,
              "bearing-life-cli: в roll1.dat нет подшипника, который подходит под эти условия\n"
              "bearing-life-cli: ближе всех в заданных размерах (наибольшая долговечность):\n"
              "  «NU 212 ECP»: L10h = Очень много, но P = 2 кН меньше минимальной нагрузки "
              "0.02·C = 2.16 кН: тела качения проскальзывают, расчетная долговечность не "
              "достигается\n");
}

// An oil too thin for every ball bearing of the sample at 1000 rev/min (ν1 = 4500/√(1000·dm)
// is 15.4 mm²/s and more, so κ < 0.1 at ν = 1 mm²/s): the oil is the reason, and the nearest
// are those with the largest κ.
TEST(CliSelect, ThinOilIsTheReason) {
    const test::CliRun run = test::runProgram(
        {"select", "-C", BEARING_SAMPLE_DIR, "--type", "balls", "--fr", "2", "--n", "1000",
         "--hours", "1000", "--nu", "1", "--ec", "0.5", "--format", "csv"});
    EXPECT_EQ(run.status, cli::kExitPartly);
    EXPECT_NE(run.err.find("у каждого подшипника κ = ν/ν1 меньше 0.1 — смазка слишком жидкая"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("bearing-life-cli: ближе всех (наибольшее κ):\n"), std::string::npos)
        << run.err;
    EXPECT_EQ(designations(test::parseCsv(run.out)), std::vector<std::string>{});
}

}  // namespace
}  // namespace bearing
