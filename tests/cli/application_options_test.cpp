// SPDX-License-Identifier: MIT
#include "cli/input/application_options.h"

#include <gtest/gtest.h>

namespace bearing::cli {
namespace {

// Without the options: fw = 1 and the class normal/normal, nothing to say.
TEST(ApplicationOptions, NoneGivenAreTheDefaults) {
    Problems p;
    const ApplicationOptions o = applicationChoice({}, p);
    EXPECT_FALSE(p.any());
    EXPECT_EQ(o.fw, 1);
    EXPECT_FALSE(o.fwGiven);
    EXPECT_EQ(o.staticClass.quietRunning, QuietRunning::Normal);
    EXPECT_EQ(o.staticClass.operation, Operation::Normal);
}

// Each name and both ends of fw are taken as given.
TEST(ApplicationOptions, TakesTheNamesAndFwFromOneToThree) {
    struct Case {
        const char* fw;
        const char* quiet;
        const char* operation;
        double expectedFw;
        QuietRunning expectedQuiet;
        Operation expectedOperation;
    };
    const Case cases[] = {
        {"1", "unimportant", "smooth", 1, QuietRunning::Unimportant, Operation::Smooth},
        {"3", "high", "shock", 3, QuietRunning::High, Operation::Shock},
        {"1.25", "normal", "normal", 1.25, QuietRunning::Normal, Operation::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fw);
        Problems p;
        const ApplicationOptions o = applicationChoice({c.fw, c.quiet, c.operation}, p);
        EXPECT_FALSE(p.any());
        EXPECT_EQ(o.fw, c.expectedFw);
        EXPECT_TRUE(o.fwGiven);
        EXPECT_EQ(o.staticClass.quietRunning, c.expectedQuiet);
        EXPECT_EQ(o.staticClass.operation, c.expectedOperation);
    }
}

// What can't be taken is named by its option, a misspelling with the name it likely meant,
// and every problem is said at once.
TEST(ApplicationOptions, WrongValuesAreNamed) {
    struct Case {
        ApplicationArgs args;
        const char* said;
    };
    const Case cases[] = {
        {{"0.9", {}, {}}, "--fw: fw = 0.9: коэффициент нагрузки должен быть от 1 до 3"},
        {{"3.01", {}, {}}, "--fw: fw = 3.01: коэффициент нагрузки должен быть от 1 до 3"},
        {{"1,5", {}, {}}, "--fw: «1,5» не число: десятичная точка — «.», пишите «1.5»"},
        {{{}, "hihg", {}},
         "--quiet-running: «hihg» — нет таких требований; может быть, high?; есть "
         "unimportant, normal, high"},
        {{{}, "loud", {}},
         "--quiet-running: «loud» — нет таких требований; есть unimportant, normal, high"},
        {{{}, {}, "shok"},
         "--operation: «shok» — нет такого режима; может быть, shock?; есть smooth, normal, "
         "shock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        Problems p;
        const ApplicationOptions o = applicationChoice(c.args, p);
        ASSERT_EQ(p.count(), 1u);
        std::ostringstream said;
        p.report(said, "life");
        EXPECT_EQ(said.str(), std::string("bearing-life-cli: ") + c.said +
                                  "\nСправка: bearing-life-cli life --help\n");
        EXPECT_EQ(o.fw, 1);
        EXPECT_FALSE(o.fwGiven);
    }
}

}  // namespace
}  // namespace bearing::cli
