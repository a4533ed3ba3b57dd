// SPDX-License-Identifier: MIT
#include "form/events.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace bearing {
namespace {

TEST(SetSelection, RunsTheClickProcedureAtOnce) {
    FormState s;
    append(s.List2, "6204");
    append(s.List2, "6205");
    s.colC = {Value{}, 13500.0, 14800.0};
    s.colC0 = {Value{}, 6550.0, 7800.0};
    setSelection(s, ListId::List2, 1);
    // List2_Click ran before setSelection returned.
    EXPECT_EQ(s.List2.selection, 1);
    EXPECT_EQ(num(s.recordNo), 2);
    EXPECT_EQ(s.Text2.text, "14.8");
    EXPECT_EQ(s.Text3.text, "7.8");

    s.Text2.text = "untouched";
    setSelection(s, ListId::List2, 2);  // beyond the last item: nothing happens
    setSelection(s, ListId::List2, -2);
    EXPECT_EQ(s.List2.selection, 1);
    EXPECT_EQ(s.Text2.text, "untouched");
    setSelection(s, ListId::List2, -1);  // deselects, no item to click
    EXPECT_EQ(s.List2.selection, -1);
    EXPECT_EQ(s.Text2.text, "untouched");
}

TEST(EventTable, EachControlEventHasOneProcedure) {
    const std::set<std::pair<Control, Event>> expected = {
        {Control::Form1, Event::Load},         {Control::Form1, Event::MouseMove},
        {Control::Command1, Event::Click},     {Control::Command1, Event::MouseMove},
        {Control::Command2, Event::Click},     {Control::Command2, Event::MouseMove},
        {Control::List1, Event::Click},        {Control::List1, Event::MouseMove},
        {Control::List2, Event::Click},        {Control::List2, Event::MouseMove},
        {Control::Picture1, Event::MouseMove}, {Control::Text1, Event::MouseMove},
        {Control::Text7, Event::MouseMove},
    };
    std::set<std::pair<Control, Event>> seen;
    for (const EventBinding& b : eventTable()) {
        EXPECT_TRUE(seen.insert({b.control, b.event}).second) << b.name << " bound twice";
        EXPECT_NE(b.procedure, nullptr) << b.name;
    }
    EXPECT_EQ(seen, expected);

    FormState s;
    EXPECT_FALSE(raise(s, Control::Text7, Event::Click)) << "a click on a box runs nothing";
    EXPECT_FALSE(raise(s, Control::Picture1, Event::Click));
}

}  // namespace
}  // namespace bearing
