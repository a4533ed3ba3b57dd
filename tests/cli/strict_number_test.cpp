// SPDX-License-Identifier: MIT
#include "cli/input/strict_number.h"

#include <gtest/gtest.h>

#include "cli/cli.h"
#include "cli/cli_support.h"

namespace bearing::cli {
namespace {

TEST(StrictNumber, TheWholeTextOrAnErrorThatSaysWhy) {
    struct Case {
        const char* text;
        std::optional<double> value;
        const char* why;
    };
    const Case cases[] = {
        {"+10", 10, ""},
        {".5", 0.5, ""},
        {"5.", 5, ""},
        {"2e3", 2000, ""},
        {"-5", -5, ""},
        {"  7  ", 7, ""},
        {"1,5", std::nullopt, "«1,5» не число: десятичная точка — «.», пишите «1.5»"},
        {"12abc", std::nullopt, "«12abc» не число"},
        {"1 000", std::nullopt, "«1 000» не число: без пробелов внутри, пишите «1000»"},
        {"", std::nullopt, "пустое значение, нужно число"},
        {"   ", std::nullopt, "пустое значение, нужно число"},
        {"1,5,2", std::nullopt, "«1,5,2» не число"},
        {"e5", std::nullopt, "«e5» не число"},
        {"5e", std::nullopt, "«5e» не число"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string why;
        EXPECT_EQ(readStrictNumber(c.text, &why), c.value);
        EXPECT_EQ(why, c.why);
    }
}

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
