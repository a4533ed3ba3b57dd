// SPDX-License-Identifier: MIT
#include "form/note_text.h"

#include <gtest/gtest.h>

#include <string>

namespace bearing {
namespace {

TEST(Quoted, CutsALongTextAfterFortyCharacters) {
    EXPECT_EQ(quotedText("1,5"), "«1,5»");
    EXPECT_EQ(quotedText(""), "«»");
    const std::string forty(40, 'x');
    EXPECT_EQ(quotedText(forty), "«" + forty + "»");
    // Forty letters of two bytes each, then the cut.
    std::string cyrillic;
    for (int i = 0; i < 41; ++i)
        cyrillic += "Ж";
    EXPECT_EQ(quotedText(cyrillic), "«" + cyrillic.substr(0, 80) + "…»");
    EXPECT_EQ(cutText(cyrillic), cyrillic.substr(0, 80) + "…");
    EXPECT_EQ(cutText("6206"), "6206");
}

}  // namespace
}  // namespace bearing
