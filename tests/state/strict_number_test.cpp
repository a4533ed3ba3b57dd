// SPDX-License-Identifier: MIT
#include "state/strict_number.h"

#include <gtest/gtest.h>

namespace bearing {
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

}  // namespace
}  // namespace bearing
