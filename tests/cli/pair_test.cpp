// SPDX-License-Identifier: MIT
// bearing-life-cli pair: the axial loads of two tapered roller bearings adjusted against each
// other, and each one's row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/cli_support.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

// TA has Y = 1.6, TB Y = 2; 30206 and 30208 are the sample's (Y 1.6 both).
void pairCatalogue() {
    test::writeCatalogue("B1\t30000\t20000\t25\t52\t15\n", "", "",
                         "TA\t40000\t30000\t0.37\t1.6\t0.9\t20\t47\t15.25\n"
                         "TB\t50000\t40000\t0.3\t2\t1.1\t25\t52\t16.25\n"
                         "30206\t50000\t44000\t0.37\t1.6\t0.9\t30\t62\t17.25\n"
                         "30208\t75800\t68000\t0.37\t1.6\t0.9\t40\t80\t19.75\n");
}

std::vector<std::string> pair(const char* fra, const char* frb, const char* ka,
                              std::vector<std::string> more = {},
                              const char* arrangement = "face-to-face") {
    std::vector<std::string> args = {"pair", "--type", "roll3", "--a",  "TA", "--b", "TB",  "--fra",
                                     fra,    "--frb",  frb,     "--ka", ka,   "--n", "1000"};
    args.insert(args.end(), {"--arrangement", arrangement});
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(CliPair, TheAxialLoadOfEachBearing) {
    struct Case {
        const char* name;
        const char* arrangement;
        const char *fra, *frb, *ka;
        const char *faA, *faB;
        const char *noteA, *noteB;
        const char* explanation;  // a part of the text report
    };
    // FiA = 0.5·Fr/1.6, FiB = 0.5·Fr/2.
    const Case cases[] = {
        // FiA = 0.5·5/1.6 = 1.5625, FiB = 0.5·3/2 = 0.75. Face to face B takes Ka:
        // FiA + Ka = 2.5625 > FiB, so B carries it, A its own induced force.
        {"X, Ka from A to B, A's induced force governs", "face-to-face", "5", "3", "1", "1.5625",
         "2.5625", "A; враспор (X)", "B; воспринимает Ka; враспор (X)",
         "FiA + Ka = 2.56 кН больше FiB = 0.75 кН"},
        // FiA = 0.3125, FiB = 2; FiA + Ka = 1.3125 < FiB: B carries its own, A FiB − Ka = 1.
        {"X, Ka from A to B, B's own induced force governs", "face-to-face", "1", "8", "1", "1",
         "2", "A; враспор (X)", "B; воспринимает Ka; враспор (X)",
         "FiB = 2 кН не меньше FiA + Ka = 1.31 кН"},
        // Ka = −1 from B to A lands on A: FaA = max(FiA, FiB + 1) = 3, FaB = 3 − 1 = 2.
        {"X, Ka from B to A", "face-to-face", "1", "8", "-1", "3", "2",
         "A; воспринимает Ka; враспор (X)", "B; враспор (X)", "(от B к A) воспринимает A"},
        // Back to back the same Ka = 1 lands on A: FaA = max(0.3125, 2 + 1) = 3, FaB = 2.
        {"O, Ka from A to B", "back-to-back", "1", "8", "1", "3", "2",
         "A; воспринимает Ka; врастяжку (O)", "B; врастяжку (O)", "(от A к B) воспринимает A"},
        // and Ka = −1 on B: FaB = max(2, 0.3125 + 1) = 2, its own; FaA = 2 − 1 = 1.
        {"O, Ka from B to A", "back-to-back", "1", "8", "-1", "1", "2", "A; врастяжку (O)",
         "B; воспринимает Ka; врастяжку (O)", "FiB = 2 кН не меньше FiA + |Ka| = 1.31 кН"},
        // No Ka: both carry the larger induced force, and neither takes anything.
        {"O, no Ka", "back-to-back", "5", "3", "0", "1.5625", "1.5625", "A; врастяжку (O)",
         "B; врастяжку (O)", "Ka = 0 кН; FiA = 1.56 кН не меньше FiB + Ka = 0.75 кН"},
    };
    test::TempDir dir;
    pairCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliRun run = test::runCli(pair(c.fra, c.frb, c.ka, {}, c.arrangement));
        ASSERT_EQ(run.status, cli::kExitOk) << run.err;
        const test::Table t = test::parseTsv(run.out);
        ASSERT_EQ(t.rows.size(), 2u);
        EXPECT_EQ(t.at(0, "designation"), "TA");
        EXPECT_EQ(t.at(0, "Fr"), c.fra);
        EXPECT_EQ(t.at(0, "Fa"), c.faA);
        EXPECT_EQ(t.at(0, "note"), c.noteA);
        EXPECT_EQ(t.at(1, "designation"), "TB");
        EXPECT_EQ(t.at(1, "Fa"), c.faB);
        EXPECT_EQ(t.at(1, "note"), c.noteB);
        const test::CliRun text =
            test::runCli(pair(c.fra, c.frb, c.ka, {"--format", "text"}, c.arrangement));
        const std::string scheme = std::string(c.arrangement) == "face-to-face"
                                       ? "враспор (X, face-to-face)"
                                       : "врастяжку (O, back-to-back)";
        EXPECT_TRUE(text.out.starts_with("Схема установки: " + scheme + "\nОсевые нагрузки пары: "))
            << text.out;
        EXPECT_NE(text.out.find(c.explanation), std::string::npos) << text.out;
    }
    // Each row is the life of that bearing under its resolved load, as life gives it.
    const test::CliRun alone = test::runCli({"life", "--type", "roll3", "--bearing", "TB", "--fr",
                                             "3", "--fa", "2.5625", "--n", "1000"});
    const test::Table single = test::parseTsv(alone.out);
    const test::Table both = test::parseTsv(test::runCli(pair("5", "3", "1")).out);
    for (const char* key : {"Fa", "P", "P0", "L10h", "L10", "s0"})
        EXPECT_EQ(both.at(1, key), single.at(0, key)) << key;
}

// 30206 (A, Fr 3 kN) and 30208 (B, Fr 9 kN), Ka 5 kN from A to B, 1000 rev/min; FiA = 0.5·3/1.6
// = 0.9375, FiB = 0.5·9/1.6 = 2.8125. Back to back A takes Ka: FaA = 2.8125 + 5 = 7.8125,
// Fa/Fr = 2.6 > e, P = 0.4·3 + 1.6·7.8125 = 13.7 kN, L10 = (50/13.7)^(10/3) = 74.85·10^6 rev,
// 74.85·10^6 / (60·1000 + 0.1) = 1247 h. Face to face B takes it: FaB = 0.9375 + 5 = 5.9375,
// and A carries only FiA with P = Fr = 3 kN.
TEST(CliPair, TheArrangementDecidesWhichBearingTakesKa) {
    test::TempDir dir;
    pairCatalogue();
    const auto run = [](const char* arrangement) {
        return test::runCli({"pair", "--type", "roll3", "--a", "30206", "--b", "30208", "--fra",
                             "3", "--frb", "9", "--ka", "5", "--n", "1000", "--arrangement",
                             arrangement});
    };
    const test::Table o = test::parseTsv(run("back-to-back").out);
    EXPECT_EQ(o.at(0, "Fa"), "7.8125");
    EXPECT_EQ(o.at(0, "P"), "13.7");
    EXPECT_EQ(o.at(0, "L10h"), "1247");
    EXPECT_EQ(o.at(1, "Fa"), "2.8125");
    const test::Table x = test::parseTsv(run("face-to-face").out);
    EXPECT_EQ(x.at(0, "Fa"), "0.9375");
    EXPECT_EQ(x.at(0, "P"), "3");
    EXPECT_EQ(x.at(1, "Fa"), "5.9375");
}

// A bearing that carries nothing (Fr = 0, and Ka taken wholly by the other) has P = 0 and an
// unbounded life, in every format: never the tiny load that stands in for Fr = 0 inside.
TEST(CliPair, ABearingWithoutLoad) {
    test::TempDir dir;
    pairCatalogue();
    // FiA = 0, FiB = 0.5·8/2 = 2; Ka = 3 on B face to face: FaB = 0 + 3, FaA = 0.
    const std::vector<std::string> more = {"--reliability", "99",    "--nu", "46",
                                           "--cleanliness", "normal"};
    const test::CliRun tsv = test::runCli(pair("0", "8", "3", more));
    ASSERT_EQ(tsv.status, cli::kExitOk) << tsv.err;
    const test::Table t = test::parseTsv(tsv.out);
    EXPECT_EQ(t.at(0, "Fa"), "0");
    EXPECT_EQ(t.at(0, "P"), "0");
    EXPECT_EQ(t.at(0, "P0"), "0");
    EXPECT_EQ(t.at(0, "L10h"), "Очень много");
    EXPECT_EQ(t.at(0, "L10"), "");
    EXPECT_EQ(t.at(0, "s0"), "");
    EXPECT_EQ(t.at(0, "Lnh"), "Очень много");
    EXPECT_EQ(t.at(0, "Lnmh"), "Очень много");
    EXPECT_NE(t.at(0, "note").find("подшипник не нагружен (Fr = 0, Fa = 0)"), std::string::npos);
    EXPECT_EQ(t.at(1, "Fa"), "3");
    std::vector<std::string> inJson = more;
    inJson.insert(inJson.end(), {"--format", "json"});
    const test::Table json = test::parseJson(test::runCli(pair("0", "8", "3", inJson)).out);
    EXPECT_EQ(json.at(0, "P"), "0");
    EXPECT_EQ(json.at(0, "L10h"), "Очень много");
    for (const char* format : {"tsv", "csv", "json", "table", "text"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> args = more;
        args.insert(args.end(), {"--format", format});
        const test::CliRun run = test::runCli(pair("0", "8", "3", args));
        EXPECT_EQ(run.out.find("E-"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("E+"), std::string::npos) << run.out;
    }
    const test::CliRun text = test::runCli(pair("0", "8", "3", {"--format", "text"}));
    EXPECT_NE(text.out.find("P = 0 кН\nP0 = 0 кН\nДолговечность L10h = Очень много\n"
                            "Примечание: подшипник не нагружен"),
              std::string::npos)
        << text.out;
    std::vector<std::string> inText = more;
    inText.insert(inText.end(), {"--format", "text"});
    const test::CliRun all = test::runCli(pair("0", "8", "3", inText));
    EXPECT_NE(all.out.find("Долговечность L10h = Очень много\n"
                           "Долговечность Lnh при надежности 99 % = Очень много\n"
                           "Долговечность Lnmh = Очень много\n"
                           "Примечание: подшипник не нагружен"),
              std::string::npos)
        << all.out;
    // A modified life refused whatever the load keeps the window's block, which says why.
    const test::CliRun thin = test::runCli(
        pair("0", "8", "3", {"--nu", "1", "--cleanliness", "normal", "--format", "text"}));
    EXPECT_EQ(thin.status, cli::kExitPartly) << thin.err;
    const std::string unloaded = thin.out.substr(0, thin.out.find("Подшипник B"));
    EXPECT_NE(unloaded.find("\nДолговечность L10h = Очень много\nПримечание: подшипник не нагружен "
                            "(Fr = 0, Fa = 0): P = 0, долговечность не ограничена\n"
                            "Модифицированная долговечность (ISO 281:2007)\n"),
              std::string::npos)
        << thin.out;
    EXPECT_NE(unloaded.find("\nНе рассчитана: κ = ν/ν1 = "), std::string::npos) << thin.out;
    EXPECT_EQ(unloaded.find("Lnmh = "), std::string::npos) << thin.out;
}

// A refusal about one bearing names it, with its file, once: not «A «TA»: A; …», not a
// «Y A = 0» without the bearing.
TEST(CliPair, MessagesNameTheBearingAndTheFileOnce) {
    test::TempDir dir;
    test::writeCatalogue("B1\t30000\t20000\t25\t52\t15\n", "", "",
                         "TA\t40000\t30000\t0.37\t1.6\t0.9\t20\t47\t15.25\n"
                         "NODIM\t40000\t30000\t0.37\t0\t0.9\t20\t47\t15.25\n");
    auto with = [](const char* a, const char* b, std::vector<std::string> more) {
        std::vector<std::string> args = {
            "pair",        "--type", "roll3", "--a",  a,   "--b", b,    "--fra",
            "3",           "--frb",  "2",     "--ka", "1", "--n", "10", "--arrangement",
            "back-to-back"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    const std::string yZero = ": Y = 0: коэффициент должен быть больше 0\n";
    // 1 mm²/s at 10 rev/min is far too thin for TA: κ below 0.1 on both sides.
    const std::string thin = "κ = ν/ν1 = ";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {"A without Y", with("NODIM", "TA", {}),
         "bearing-life-cli: pair: подшипник A «NODIM» (roll3.dat)" + yZero},
        {"B without Y", with("TA", "NODIM", {}),
         "bearing-life-cli: pair: подшипник B «NODIM» (roll3.dat)" + yZero},
        {"both without Y: A's is said", with("NODIM", "NODIM", {}),
         "bearing-life-cli: pair: подшипник A «NODIM» (roll3.dat)" + yZero},
        {"an oil too thin", with("TA", "TA", {"--nu", "1", "--ec", "1"}),
         "bearing-life-cli: pair: подшипник A «TA» (roll3.dat): " + thin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliRun run = test::runCli(c.args);
        EXPECT_EQ(run.status, cli::kExitPartly);
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
        // The side is named once a line.
        for (const std::string& line : test::linesOf(run.err)) {
            EXPECT_EQ(line.find("A; "), std::string::npos) << line;
            EXPECT_EQ(line.find("B; "), std::string::npos) << line;
        }
    }
    const test::CliRun thinRun = test::runCli(with("TA", "TA", {"--nu", "1", "--ec", "1"}));
    EXPECT_NE(thinRun.err.find("\nbearing-life-cli: pair: подшипник B «TA» (roll3.dat): " + thin),
              std::string::npos)
        << thinRun.err;
}

TEST(CliPair, Refusals) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* err;
    };
    const Case cases[] = {
        {"not tapered",
         {"pair", "--type", "balls", "--a", "B1", "--b", "B1", "--fra", "1", "--frb", "1", "--ka",
          "0", "--n", "1000"},
         "pair — только для конических роликовых подшипников (--type roll3)"},
        {"a load missing",
         {"pair", "--type", "roll3", "--a", "TA", "--b", "TB", "--fra", "1", "--ka", "0", "--n",
          "1000", "--arrangement", "face-to-face"},
         "не указан --frb КН (радиальная нагрузка B)"},
        {"a negative radial load", pair("-1", "1", "0"),
         "--fra: «-1» — нагрузка не может быть отрицательной"},
        {"Ka with a comma", pair("1", "1", "0,5"), "--ka: «0,5» не число"},
        {"one Cu for two", pair("1", "1", "0", {"--nu", "46", "--ec", "1", "--cu", "2"}),
         "--cu: у пары два подшипника"},
        {"an unknown bearing",
         {"pair", "--type", "roll3", "--a", "TA", "--b", "TX", "--fra", "1", "--frb", "1", "--ka",
          "0", "--n", "1000", "--arrangement", "back-to-back"},
         "--b: подшипника «TX» нет в roll3.dat"},
        {"no arrangement",
         {"pair", "--type", "roll3", "--a", "TA", "--b", "TB", "--fra", "1", "--frb", "1", "--ka",
          "0", "--n", "1000"},
         "не указан --arrangement СХЕМА (схема установки): face-to-face (X, враспор) и "
         "back-to-back (O, врастяжку)"},
        {"an arrangement misspelt", pair("1", "1", "0", {}, "face-to-fase"),
         "--arrangement: «face-to-fase» — нет такой схемы; есть face-to-face (X, враспор) и "
         "back-to-back (O, врастяжку); может быть, face-to-face?"},
        {"an arrangement by its letter", pair("1", "1", "0", {}, "X"),
         "--arrangement: «X» — нет такой схемы"},
    };
    test::TempDir dir;
    pairCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliRun run = test::runCli(c.args);
        EXPECT_EQ(run.status, cli::kExitError);
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

}  // namespace
}  // namespace bearing
