// A calculation as the user makes it in the window, by mouse and by keyboard.
#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "form_fixture.h"

namespace bearing::test {
namespace {

class RoadTest : public FormTest {
  protected:
    void SetUp() override { open(); }

    void expectResults(const char* p, const char* p0, const char* hours) {
        EXPECT_EQ(boxText("Text4"), p);
        EXPECT_EQ(boxText("Text5"), p0);
        EXPECT_EQ(boxText("Text6"), QString::fromUtf8(hours));
        EXPECT_EQ(state.Text6.text, hours);
    }
};

TEST_F(RoadTest, OneCalculationByMouse) {
    clickRow("List1", 1);  // roll1
    EXPECT_TRUE(box("Text1(1)")->isHidden());
    EXPECT_TRUE(label("Label1(0)")->isVisible());
    ASSERT_EQ(list("List2")->model()->rowCount(), 3);
    EXPECT_EQ(list("List2")->model()->index(2, 0).data().toString(), "NU 206");
    EXPECT_EQ(selectedRow("List2"), -1);

    clickRow("List2", 2);
    EXPECT_EQ(state.recordNo, 3);
    EXPECT_EQ(boxText("Text2"), "20");
    EXPECT_EQ(boxText("Text3"), "12.5");
    EXPECT_EQ(caption("Label3(0)"), "30");
    EXPECT_EQ(caption("Label3(1)"), "62");
    EXPECT_EQ(caption("Label3(2)"), "16");

    typeInto("Text1(0)", "2.5");
    typeInto("Text1(2)", "150");
    EXPECT_EQ(state.Text1[0].text, "2.5");  // typing reaches FormState and runs nothing
    EXPECT_EQ(boxText("Text4"), "");
    click("Command1");
    // L = 10^6 * 8^k revolutions with k = 10/3 in single precision, over 60 * 150 + 0.1 rev/h.
    expectResults("2.5", "2.5", "113776");
}

TEST_F(RoadTest, OneCalculationByKeyboard) {
    ASSERT_EQ(focusName(), "Text1(0)");
    type("5");
    key(Qt::Key_Tab);
    type("1");
    key(Qt::Key_Tab);
    ASSERT_EQ(focusName(), "List1");
    key(Qt::Key_Down);  // the first type, balls: the arrow keys select as a click does
    EXPECT_EQ(selectedRow("List1"), 0);
    EXPECT_EQ(list("List2")->model()->rowCount(), 3);
    key(Qt::Key_Tab);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(selectedRow("List2"), 1);
    EXPECT_EQ(boxText("Text2"), "19.5");  // record 2
    key(Qt::Key_Up);
    EXPECT_EQ(selectedRow("List2"), 0);
    EXPECT_EQ(boxText("Text2"), "30");
    EXPECT_EQ(boxText("Text3"), "20");
    for (int i = 0; i < 5; ++i)
        key(Qt::Key_Tab);  // Text2, Text3, Command1, Text4, Text1(2)
    ASSERT_EQ(focusName(), "Text1(2)");
    type("1000");
    for (int i = 0; i < 2; ++i)
        key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focusName(), "Command1");
    key(Qt::Key_Space);
    // Fa/C0 = 0.05 gives e = 0.27; Fa/Fr = 0.2 is not above it, so P = Fr; P0 = 3.5 -> Fr.
    expectResults("5", "5", "3600");
}

// Record 1 of each type's catalogue with the examples of the calculation; roll1 with C = 14
// and Fr = 2 gives 10^6 * 7^k revolutions, 10936 hours at 1000 rev/min.
TEST_F(RoadTest, TheFourTypes) {
    struct Case {
        const char* name;
        int type;
        const char *fr, *fa, *n;  // fa nullptr: the box is hidden for this type
        const char *p, *p0, *hours, *faShown;
    };
    const Case cases[] = {
        {"balls", 0, "5", "1", "1000", "5", "5", "3600", "1"},
        {"balls above the ratio 0.5", 0, "5", "12", "1000", "2.8", "9", "20499", "НЕЛЬЗЯ!!!"},
        {"roll1", 1, "2", nullptr, "1000", "2", "2", "10936", nullptr},
        {"roll2", 2, "10", "3", "500", "15.7", "15.7", "1584", "3"},
        {"roll3", 3, "4", "2", "1000", "4.8", "4", "19554", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        choose(c.type, 0);
        EXPECT_EQ(box("Text1(1)")->isVisible(), c.fa != nullptr);
        typeInto("Text1(0)", c.fr);
        if (c.fa) typeInto("Text1(1)", c.fa);
        typeInto("Text1(2)", c.n);
        click("Command1");
        expectResults(c.p, c.p0, c.hours);
        if (c.faShown) {
            EXPECT_EQ(boxText("Text1(1)"), QString::fromUtf8(c.faShown));
        }
    }
}

TEST_F(RoadTest, EnterOrEscapeInABoxPressesNoButton) {
    choose(0, 0);
    typeInto("Text1(0)", "5");
    typeInto("Text1(2)", "1000");
    typeInto("Text7", "206");
    for (const char* name : {"Text1(0)", "Text1(2)", "Text7", "Text2"}) {
        SCOPED_TRACE(name);
        click(name);
        key(Qt::Key_Return);
        key(Qt::Key_Enter);
        key(Qt::Key_Escape);
        EXPECT_EQ(boxText("Text4"), "");
        EXPECT_EQ(selectedRow("List2"), 0);  // no search either
    }
    // A button with the focus takes the keyboard.
    widget("Command1")->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(boxText("Text6"), "3600");
    widget("Command2")->setFocus();
    key(Qt::Key_Space);
    EXPECT_EQ(selectedRow("List2"), 1);
}

TEST_F(RoadTest, LockedBoxesTakeTheFocusAndCopyButChangeNothing) {
    choose(0, 0);
    typeInto("Text1(0)", "5");
    typeInto("Text1(2)", "1000");
    click("Command1");
    QApplication::clipboard()->setText("777");
    for (const char* name : {"Text2", "Text3", "Text4", "Text5", "Text6"}) {
        SCOPED_TRACE(name);
        const QString before = boxText(name);
        ASSERT_FALSE(before.isEmpty());
        click(name);
        EXPECT_EQ(focusName(), name);
        type("9ы");
        key(Qt::Key_Backspace);
        key(Qt::Key_Delete);
        key(Qt::Key_V, Qt::ControlModifier);
        key(Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(boxText(name), before);
        key(Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box(name)->selectedText(), before);
        key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), before);
        QApplication::clipboard()->setText("777");
    }
    EXPECT_EQ(state.Text2.text, "30");
    EXPECT_EQ(state.Text6.text, "3600");
}

// Typing runs no procedure, and what the procedures write replaces what is shown at once.
TEST_F(RoadTest, BoxesShowWhatTheProceduresWrite) {
    choose(0, 1);
    typeInto("Text1(1)", "12");
    EXPECT_EQ(state.Text1[1].text, "12");
    typeInto("Text1(0)", "5");
    click("Command1");  // C0 = 10: the ratio 1.2 is above 0.5
    EXPECT_EQ(boxText("Text1(1)"), QString::fromUtf8("НЕЛЬЗЯ!!!"));
    // Another type keeps the record shown until a designation of the new list is chosen.
    clickRow("List1", 2);
    EXPECT_EQ(boxText("Text2"), "19.5");
    EXPECT_EQ(list("List2")->model()->rowCount(), 2);
    EXPECT_EQ(selectedRow("List2"), -1);
    // Clicking the selected entry again is no change of the selection: nothing runs.
    clickRow("List2", 1);
    state.Text2.text = "changed behind the window's back";
    clickRow("List2", 1);
    EXPECT_EQ(state.Text2.text, "changed behind the window's back");
    // The user can't leave a list without a selection.
    QTest::mouseClick(list("List2")->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      list("List2")->visualRect(list("List2")->model()->index(1, 0)).center());
    EXPECT_EQ(selectedRow("List2"), 1);
    EXPECT_EQ(state.List2.selection, 1);
}

}  // namespace
}  // namespace bearing::test
