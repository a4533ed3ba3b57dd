// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "cli/cli.h"
#include "cli/cli_support.h"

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
              "bearing-life-cli: --fa: «12abc» не число\n"
              "bearing-life-cli: --n: пустое значение, нужно число\n"
              "bearing-life-cli: --hours: «1 000» не число: без пробелов внутри, пишите "
              "«1000»\n"
              "bearing-life-cli: --d: «x» не число\n"
              "Справка: bearing-life-cli select --help\n");
}

}  // namespace
}  // namespace bearing::cli
