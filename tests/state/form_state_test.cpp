// SPDX-License-Identifier: MIT
#include "state/form_state.h"

#include <gtest/gtest.h>

#include <string>

namespace bearing {
namespace {

TEST(FormState, StartsEmpty) {
    const FormState s;
    for (const TextBox& box : s.Text1) {
        EXPECT_TRUE(box.text.empty());
        EXPECT_TRUE(box.visible);
    }
    EXPECT_TRUE(s.Text6.text.empty());
    EXPECT_EQ(s.Label3[0].caption, "d");
    EXPECT_EQ(s.Label3[1].caption, "D");
    EXPECT_EQ(s.Label3[2].caption, "B");
    EXPECT_TRUE(s.Label4.caption.empty());
    EXPECT_EQ(s.List1.selection, -1);
    EXPECT_EQ(s.List2.selection, -1);
    EXPECT_TRUE(s.List2.visible);
    EXPECT_TRUE(s.fields.empty());
    EXPECT_TRUE(s.colC.empty());
    EXPECT_FALSE(s.recordNo.has_value());
    EXPECT_FALSE(s.selE.has_value());
    EXPECT_EQ(num(s.selE), 0.0);
    EXPECT_EQ(s.foundIndex, 0);
}

TEST(ListBox, AppendClearAndSelectionText) {
    ListBox list;
    EXPECT_TRUE(append(list, "a"));
    EXPECT_TRUE(append(list, "b"));
    EXPECT_EQ(count(list), 2);
    EXPECT_EQ(list.selection, -1);
    EXPECT_EQ(selectedText(list), "");
    list.selection = 1;
    EXPECT_EQ(selectedText(list), "b");
    EXPECT_TRUE(append(list, "c"));
    EXPECT_EQ(list.selection, 1) << "appending keeps the selection";
    clear(list);
    EXPECT_EQ(count(list), 0);
    EXPECT_EQ(list.selection, -1);
}

TEST(ListBox, HoldsAtMost32767Items) {
    ListBox list;
    for (int i = 0; i < kMaxListItems; ++i)
        ASSERT_TRUE(append(list, std::to_string(i)));
    EXPECT_FALSE(append(list, "one too many"));
    EXPECT_EQ(count(list), 32767);
}

}  // namespace
}  // namespace bearing
