// SPDX-License-Identifier: MIT
#include "state/strict_number.h"

#include <gtest/gtest.h>

#include "support/typos.h"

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
        {"12abc", std::nullopt, "«12abc» не число: без единицы, пишите «12»"},
        {"1 000", std::nullopt, "«1 000» не число: без пробелов внутри, пишите «1000»"},
        {"", std::nullopt, "пустое значение, нужно число"},
        {"   ", std::nullopt, "пустое значение, нужно число"},
        {"1,5,2", std::nullopt, "«1,5,2» не число"},
        {"e5", std::nullopt, "«e5» не число"},
        {"5e", std::nullopt, "«5e» не число"},
        {"5e-", std::nullopt, "«5e-» не число"},
        // Numbers written whole at the edges of the doubles' range: the largest, one that is
        // beyond it only by the digits after the 17th, one below the normal range.
        {"1.7976931348623157e308", 1.7976931348623157e308, ""},
        {"-1.79769313486231579e308", -1.7976931348623157e308, ""},
        {"1e-310", 1e-310, ""},
        {"0e-999", 0, ""},
        {"-0x1F", std::nullopt,
         "«-0x1F» не число: шестнадцатеричная запись не читается, пишите «-31»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string why;
        EXPECT_EQ(readStrictNumber(c.text, &why), c.value);
        EXPECT_EQ(why, c.why);
    }
}

// Each typo of the table that the command line and the dialog share is refused with its words.
TEST(StrictNumber, SaysWhatIsWrongWithEachTypo) {
    for (const test::Typo& typo : test::kTypos) {
        SCOPED_TRACE(typo.name);
        std::string why;
        EXPECT_EQ(readStrictNumber(typo.typed, &why), std::nullopt);
        EXPECT_EQ(why, typo.words);
        // Without a reason asked for, the same refusal.
        EXPECT_EQ(readStrictNumber(typo.typed), std::nullopt);
    }
}

}  // namespace
}  // namespace bearing
