// SPDX-License-Identifier: MIT
#include "form/search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/numbers.h"

namespace bearing {
namespace {

// A loaded list whose record r has C = r kN, so Text2 tells which record is current.
FormState withList(const std::vector<std::string>& items) {
    FormState s;
    s.List1.items = {"balls"};
    s.List1.selection = 0;
    s.colC = {Value{}};
    s.colC0 = {Value{}};
    for (std::size_t i = 0; i < items.size(); ++i) {
        append(s.List2, items[i]);
        s.colC.push_back(1000.0 * static_cast<double>(i + 1));
        s.colC0.push_back(0.0);
    }
    return s;
}

TEST(Search, FindsTheFirstExactMatch) {
    struct Case {
        const char* name;
        std::vector<std::string> items;
        const char* text;
        int selection;
        int foundIndex;
        const char* text7After;
        const char* text2After;  // the current record's number
    };
    const std::vector<std::string> five = {"205", "206", "207", "208", "209"};
    const Case cases[] = {
        {"trimmed search text", five, "  208  ", 3, 3, "  208  ", "4"},
        {"entry with a leading space", {"207", " 208", "209"}, "208", 1, 1, "208", "2"},
        {"match at position 0", five, "205", 0, 0, "205", "1"},
        {"match at the last position", five, "209", 4, 4, "209", "5"},
        {"first of two equal entries",
         {"a", "b", "c", "x", "d", "e", "f", "x"},
         "x",
         3,
         3,
         "x",
         "4"},
        {"no prefix match", {"208K", "2080"}, "208", 0, 2, "Not found", "1"},
        {"case counts", {"NU205"}, "nu205", 0, 1, "Not found", "1"},
        {"Latin C is not Cyrillic С", {"C3", "NU 205"}, "С3", 0, 2, "Not found", "1"},
        {"inner spaces count", {"NU 205"}, "NU  205", 0, 1, "Not found", "1"},
        {"no match among five", five, "210", 0, 5, "Not found", "1"},
        {"Cyrillic designation", {"6204", "6204-Щ"}, "6204-Щ", 1, 1, "6204-Щ", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormState s = withList(c.items);
        s.Text7.text = c.text;
        Command2_Click(s);
        EXPECT_EQ(s.List2.selection, c.selection);
        EXPECT_EQ(s.foundIndex, c.foundIndex);
        EXPECT_EQ(s.Text7.text, c.text7After);
        EXPECT_EQ(s.Text2.text, c.text2After);
        EXPECT_EQ(num(s.recordNo), c.selection + 1);
        EXPECT_EQ(s.searchKey, trim(c.text));
        EXPECT_TRUE(s.List2.visible);
    }
}

TEST(Search, EmptyListSelectsNothing) {
    FormState s;
    s.Text7.text = " 208 ";
    s.Text2.text = "earlier";
    Command2_Click(s);
    EXPECT_EQ(s.List2.selection, -1);
    EXPECT_EQ(s.foundIndex, 0);
    EXPECT_EQ(s.Text7.text, "Not found");
    EXPECT_EQ(s.searchKey, "208");
    EXPECT_EQ(s.Text2.text, "earlier");
    EXPECT_TRUE(s.List2.visible);
}

TEST(Search, BlankTextDoesNothing) {
    FormState s = withList({"205", "206"});
    s.Text7.text = "206";
    Command2_Click(s);
    ASSERT_EQ(s.List2.selection, 1);
    for (const char* blank : {"", "   "}) {
        SCOPED_TRACE(blank);
        s.Text7.text = blank;
        s.foundIndex = 42;
        Command2_Click(s);
        EXPECT_EQ(s.searchKey, "206");
        EXPECT_EQ(s.foundIndex, 42);
        EXPECT_EQ(s.List2.selection, 1);
        EXPECT_EQ(s.Text7.text, blank);
        EXPECT_TRUE(s.List2.visible);
    }
}

TEST(Search, AfterNotFoundTheNextClickSearchesForIt) {
    FormState s = withList({"205", "Not found"});
    s.Text7.text = "999";
    Command2_Click(s);
    ASSERT_EQ(s.Text7.text, "Not found");
    ASSERT_EQ(s.List2.selection, 0);
    Command2_Click(s);
    EXPECT_EQ(s.List2.selection, 1);
    EXPECT_EQ(s.foundIndex, 1);
    EXPECT_EQ(s.searchKey, "Not found");
}

}  // namespace
}  // namespace bearing
