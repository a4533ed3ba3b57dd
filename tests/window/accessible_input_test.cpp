// SPDX-License-Identifier: MIT
// Input through Qt's accessibility interfaces, as dictation, on-screen keyboards and screen
// readers give it: it must reach FormState like typing and clicking, and be refused where
// typing is.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "form_fixture.h"

namespace bearing::test {
namespace {

class AccessibleInputTest : public FormTest {
  protected:
    void SetUp() override { open(); }

    QAccessibleInterface* accessible(const char* name) const {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    QAccessibleEditableTextInterface* editable(const char* name) const {
        QAccessibleEditableTextInterface* e = accessible(name)->editableTextInterface();
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    QAccessibleTableInterface* table(const char* name) const {
        QAccessibleTableInterface* t = accessible(name)->tableInterface();
        EXPECT_NE(t, nullptr) << name;
        return t;
    }
    // Lets deferred work of the window run, as the event loop does between two user actions.
    static void settle() { QTest::qWait(20); }
};

// Each way of the editable-text interface, and the value, set in an editable box.
TEST_F(AccessibleInputTest, TextSetInAnInputBoxIsWhatTheCalculationUses) {
    choose(0, 0);
    typeInto("Text1(0)", "9");
    editable("Text1(0)")->replaceText(0, 1, "5");  // a correction replaces what was typed
    editable("Text1(1)")->insertText(0, "1");      // dictation inserts
    accessible("Text1(2)")->setText(QAccessible::Value, "10007");
    editable("Text1(2)")->deleteText(4, 5);  // "1000"
    EXPECT_EQ(state.Text1[0].text, "5");
    EXPECT_EQ(state.Text1[1].text, "1");
    EXPECT_EQ(state.Text1[2].text, "1000");

    click("Command1");
    const FormState twin = coreCalculation(0, 0, "5", "1", "1000");
    EXPECT_EQ(state.Text6.text, twin.Text6.text);
    EXPECT_EQ(boxText("Text6"), QString::fromStdString(twin.Text6.text));
    // The next event shows the state: the text stays.
    clickRow("List2", 1);
    EXPECT_EQ(boxText("Text1(0)"), "5");
    EXPECT_EQ(boxText("Text1(2)"), "1000");
}

TEST_F(AccessibleInputTest, TextSetInTheSearchBoxIsSearchedFor) {
    choose(0, 0);
    accessible("Text7")->setText(QAccessible::Value, "207");
    click("Command2");
    EXPECT_EQ(state.List2.selection, 2);
    EXPECT_EQ(selectedRow("List2"), 2);
}

TEST_F(AccessibleInputTest, LockedBoxesRefuseText) {
    choose(0, 0);
    typeInto("Text1(0)", "5");
    typeInto("Text1(2)", "1000");
    click("Command1");
    for (const char* name : {"Text2", "Text3", "Text4", "Text5", "Text6"}) {
        SCOPED_TRACE(name);
        const QString shown = boxText(name);
        ASSERT_FALSE(shown.isEmpty());
        editable(name)->insertText(0, "9");
        EXPECT_EQ(boxText(name), shown);
        editable(name)->replaceText(0, 1, "7");
        EXPECT_EQ(boxText(name), shown);
        editable(name)->deleteText(0, 1);
        EXPECT_EQ(boxText(name), shown);
        accessible(name)->setText(QAccessible::Value, "777");
        EXPECT_EQ(boxText(name), shown);
        EXPECT_EQ(accessible(name)->text(QAccessible::Value), shown);
    }
    EXPECT_EQ(state.Text2.text, "30");
    // The calculation reads C and C0 as the selection wrote them.
    click("Command1");
    EXPECT_EQ(state.Text6.text, coreCalculation(0, 0, "5", "", "1000").Text6.text);
}

// The table interface clears the selection, then selects the row: the window sees an empty
// selection in between, which must not undo the choice.
TEST_F(AccessibleInputTest, SelectingARowChoosesItAsAClickDoes) {
    ASSERT_TRUE(table("List1")->selectRow(0));  // nothing chosen yet
    EXPECT_EQ(state.List1.selection, 0);
    ASSERT_TRUE(table("List2")->selectRow(0));
    EXPECT_EQ(state.Text2.text, "30");
    ASSERT_TRUE(table("List2")->selectRow(2));  // another entry chosen already
    EXPECT_EQ(state.List2.selection, 2);
    EXPECT_EQ(state.Text2.text, "25.5");
    settle();
    EXPECT_EQ(state.List2.selection, 2);
    EXPECT_EQ(selectedRow("List2"), 2);
    EXPECT_EQ(boxText("Text2"), "25.5");

    ASSERT_TRUE(table("List1")->selectRow(1));  // another type: its catalogue is loaded
    settle();
    EXPECT_EQ(state.List1.selection, 1);
    EXPECT_EQ(selectedRow("List1"), 1);
    EXPECT_EQ(list("List2")->model()->index(0, 0).data().toString(), "NU 204");
    EXPECT_TRUE(box("Text1(1)")->isHidden());
}

// A cell's own action, which a screen reader offers on the entry under its cursor.
TEST_F(AccessibleInputTest, TheEntrysToggleActionChoosesIt) {
    choose(0, 0);
    QAccessibleInterface* cell = table("List2")->cellAt(1, 0);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->actionInterface(), nullptr);
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    settle();
    EXPECT_EQ(state.List2.selection, 1);
    EXPECT_EQ(selectedRow("List2"), 1);
    EXPECT_EQ(boxText("Text2"), "19.5");
}

// As with the mouse, a list can't be left without a selection.
TEST_F(AccessibleInputTest, UnselectingTheChosenEntryLeavesItChosen) {
    choose(0, 1);
    table("List2")->unselectRow(1);
    settle();
    EXPECT_EQ(state.List2.selection, 1);
    EXPECT_EQ(selectedRow("List2"), 1);
    QAccessibleInterface* cell = table("List2")->cellAt(1, 0);
    ASSERT_NE(cell, nullptr);
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    settle();
    EXPECT_EQ(selectedRow("List2"), 1);
    EXPECT_EQ(state.List2.selection, 1);
}

}  // namespace
}  // namespace bearing::test
