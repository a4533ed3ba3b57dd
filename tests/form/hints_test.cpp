// SPDX-License-Identifier: MIT
#include "form/hints.h"

#include <gtest/gtest.h>

#include "form/events.h"

namespace bearing {
namespace {

TEST(Hints, EachControlWritesItsText) {
    struct Case {
        const char* name;
        Control control;
        int index;
        const char* hint;
    };
    const Case cases[] = {
        {"Text1(0)", Control::Text1, 0, "Ввод радиального усилия"},
        {"Text1(1)", Control::Text1, 1, "Ввод аксиального усилия"},
        {"Text1(2)", Control::Text1, 2, "Ввод частоты вращения"},
        {"List1", Control::List1, 0, "Выбор типа подшипников"},
        {"List2", Control::List2, 0, "Список подшипников"},
        {"Command1", Control::Command1, 0, "Расчет долговечности"},
        {"Text7", Control::Text7, 0, "Место ввода номера подшипника"},
        {"Command2", Control::Command2, 0, "Поиск подшипника в списке"},
        {"Picture1", Control::Picture1, 0, "Схема подшипника"},
        {"Form1 clears", Control::Form1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormState s;
        s.Label4.caption = "previous";
        EventArgs args;
        args.index = c.index;
        args.button = 1;  // button, shift and position play no part
        args.shift = 2;
        args.x = 17;
        args.y = -3;
        ASSERT_TRUE(raise(s, c.control, Event::MouseMove, args));
        EXPECT_EQ(s.Label4.caption, c.hint);
    }
}

TEST(Hints, OnlyTheHintLineChanges) {
    FormState s;
    s.Text1[0].text = "5";
    Picture1_MouseMove(s, 0, 0, 0, 0);
    Text1_MouseMove(s, 7, 0, 0, 0, 0);  // no such member: no test holds
    EXPECT_EQ(s.Label4.caption, "Схема подшипника");
    EXPECT_EQ(s.Text1[0].text, "5");
}

}  // namespace
}  // namespace bearing
