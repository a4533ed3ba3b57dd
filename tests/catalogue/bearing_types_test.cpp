// SPDX-License-Identifier: MIT
#include "catalogue/bearing_types.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

namespace bearing {
namespace {

// List1's positions as the window's type list has them: balls.dat first, roll3.dat last;
// everything else (nothing chosen is -1) is no type.
TEST(BearingKinds, APositionIsATypeOnlyInsideTheList) {
    struct Case {
        int position;
        std::optional<BearingKind> kind;
        const char* file;
    };
    const Case cases[] = {
        {INT_MIN, std::nullopt, ""},
        {-1, std::nullopt, ""},
        {0, BearingKind::Balls, "balls.dat"},
        {1, BearingKind::Roll1, "roll1.dat"},
        {2, BearingKind::Roll2, "roll2.dat"},
        {3, BearingKind::Roll3, "roll3.dat"},
        {4, std::nullopt, ""},
        {INT_MAX, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(chosenType(c.position), c.kind);
        if (!c.kind) continue;
        EXPECT_EQ(positionOf(*c.kind), c.position);
        EXPECT_TRUE(isType(c.position, *c.kind));
        EXPECT_EQ(bearingType(*c.kind).fileName, c.file);
        EXPECT_EQ(bearingType(*c.kind).kind, *c.kind);
    }
    EXPECT_FALSE(isType(-1, BearingKind::Balls));
    EXPECT_FALSE(isType(1, BearingKind::Balls));
}

}  // namespace
}  // namespace bearing
