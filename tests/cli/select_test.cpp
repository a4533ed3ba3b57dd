#include <gtest/gtest.h>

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

}  // namespace
}  // namespace bearing
