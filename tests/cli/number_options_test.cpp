// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "cli/cli.h"
#include "cli/cli_support.h"
#include "support/temp_dir.h"
#include "support/typos.h"

namespace bearing::cli {
namespace {

// Every number option is read so, and each wrong one is named before anything runs.
TEST(StrictNumber, OnTheCommandLine) {
    const test::CliRun run =
        test::runCli({"select", "--type", "roll3", "--fr", "1,5", "--fa", "12abc", "--n", "",
                      "--hours", "1 000", "--s0", "2e3", "--d", "20:x"});
    EXPECT_EQ(run.status, kExitError);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err,
              "bearing-life-cli: --fr: «1,5» не число: десятичная точка — «.», пишите «1.5»\n"
              "bearing-life-cli: --fa: «12abc» не число: без единицы, пишите «12»\n"
              "bearing-life-cli: --n: пустое значение, нужно число\n"
              "bearing-life-cli: --hours: «1 000» не число: без пробелов внутри, пишите "
              "«1000»\n"
              "bearing-life-cli: --d: «x» не число\n"
              "Справка: bearing-life-cli select --help\n");
}

// Each typo of the table that the dialog shares gets its words after the option's name.
TEST(StrictNumber, EachTypoInAnOptionGetsTheDialogsWords) {
    for (const test::Typo& typo : test::kTypos) {
        SCOPED_TRACE(typo.name);
        const test::CliRun run =
            test::runCli({"life", "--type", "balls", "--bearing", "B1", "--fr", "1", "--n", "100",
                          "--nu", typo.typed, "--cleanliness", "normal"});
        EXPECT_EQ(run.status, kExitError);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, std::string("bearing-life-cli: --nu: ") + typo.words +
                               "\nСправка: bearing-life-cli life --help\n");
    }
}

// And in a cell of a table of cases, after the column's name; the other rows are computed.
TEST(StrictNumber, EachTypoInATableOfCasesGetsTheSameWords) {
    test::TempDir dir;
    test::writeCatalogue("B1\t30000\t20000\t25\t52\t15\n", "", "", "");
    std::string table = "designation\tFr\tn\nB1\t5\t1000\n";
    std::string expected;
    std::size_t line = 2;
    for (const test::Typo& typo : test::kTypos) {
        table += std::string("B1\t") + typo.typed + "\t1000\n";
        expected += "<stdin>:" + std::to_string(++line) + ": Fr: " + typo.words + "\n";
    }
    const test::CliRun run = test::runCli({"life", "--type", "balls", "--cases", "-"}, table);
    EXPECT_EQ(run.status, kExitPartly);
    EXPECT_EQ(run.err, expected);
    EXPECT_EQ(test::parseTsv(run.out).rows.size(), 1u);
}

}  // namespace
}  // namespace bearing::cli
