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

// TA has Y = 1.6, TB Y = 2.
void pairCatalogue() {
    test::writeCatalogue("B1\t30000\t20000\t25\t52\t15\n", "", "",
                         "TA\t40000\t30000\t0.37\t1.6\t0.9\t20\t47\t15.25\n"
                         "TB\t50000\t40000\t0.3\t2\t1.1\t25\t52\t16.25\n");
}

std::vector<std::string> pair(const char* fra, const char* frb, const char* ka,
                              std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"pair", "--type", "roll3", "--a",  "TA", "--b", "TB",  "--fra",
                                     fra,    "--frb",  frb,     "--ka", ka,   "--n", "1000"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(CliPair, TheAxialLoadOfEachBearing) {
    struct Case {
        const char* name;
        const char *fra, *frb, *ka;
        const char *faA, *faB;
        const char* explanation;  // a part of the text report
    };
    const Case cases[] = {
        // FiA = 0.5·5/1.6 = 1.5625, FiB = 0.5·3/2 = 0.75; FiA + Ka = 2.5625 > FiB: B carries
        // it, A its own induced force.
        {"Ka towards B, A's induced force governs", "5", "3", "1", "1.5625", "2.5625",
         "FiA + Ka = 2.56 кН больше FiB = 0.75 кН"},
        // FiA = 0.3125, FiB = 2; FiA + Ka = 1.3125 < FiB: B carries its own, A FiB − Ka = 1.
        {"Ka towards B, B's own induced force governs", "1", "8", "1", "1", "2",
         "FiB = 2 кН не меньше FiA + Ka = 1.31 кН"},
        // Ka = −1 acts towards A: FaA = max(FiA, FiB + 1) = 3, FaB = FaA − 1 = 2.
        {"Ka towards A", "1", "8", "-1", "3", "2", "Ka = 1 кН к A"},
    };
    test::TempDir dir;
    pairCatalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::CliRun run = test::runCli(pair(c.fra, c.frb, c.ka));
        ASSERT_EQ(run.status, cli::kExitOk) << run.err;
        const test::Table t = test::parseTsv(run.out);
        ASSERT_EQ(t.rows.size(), 2u);
        EXPECT_EQ(t.at(0, "designation"), "TA");
        EXPECT_EQ(t.at(0, "Fr"), c.fra);
        EXPECT_EQ(t.at(0, "Fa"), c.faA);
        EXPECT_EQ(t.at(0, "note"), "A");
        EXPECT_EQ(t.at(1, "designation"), "TB");
        EXPECT_EQ(t.at(1, "Fa"), c.faB);
        EXPECT_EQ(t.at(1, "note"), "B");
        const test::CliRun text = test::runCli(pair(c.fra, c.frb, c.ka, {"--format", "text"}));
        EXPECT_TRUE(text.out.starts_with("Осевые нагрузки пары: ")) << text.out;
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
          "1000"},
         "не указан --frb КН (радиальная нагрузка B)"},
        {"a negative radial load", pair("-1", "1", "0"),
         "--fra: «-1» — нагрузка не может быть отрицательной"},
        {"Ka with a comma", pair("1", "1", "0,5"), "--ka: «0,5» не число"},
        {"one Cu for two", pair("1", "1", "0", {"--nu", "46", "--ec", "1", "--cu", "2"}),
         "--cu: у пары два подшипника"},
        {"an unknown bearing",
         {"pair", "--type", "roll3", "--a", "TA", "--b", "TX", "--fra", "1", "--frb", "1", "--ka",
          "0", "--n", "1000"},
         "--b: подшипника «TX» нет в roll3.dat"},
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
