// SPDX-License-Identifier: MIT
// A calculation as the user makes it in the window, by mouse and by keyboard.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "form_fixture.h"

namespace bearing::test {
namespace {

// Run under a locale of its own (BEARING_TEST_LOCALE, set by the ctest entry), the road must
// prove that the locale is in effect, so that its numbers' "." means something: QApplication
// took it on and the C library writes a decimal comma. A locale that is not installed skips.
void expectTestLocaleInEffect() {
    const char* wanted = std::getenv("BEARING_TEST_LOCALE");
    if (wanted == nullptr) return;
    locale_t probe = newlocale(LC_ALL_MASK, wanted, nullptr);
    if (probe == nullptr) GTEST_SKIP() << "locale " << wanted << " is not installed";
    freelocale(probe);
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_STREQ(numeric, wanted) << "QApplication did not take on the user's locale";
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", 3.25);
    ASSERT_STREQ(text, "3,25") << "the locale does not use a decimal comma";
}

class RoadTest : public FormTest {
  protected:
    void SetUp() override {
        expectTestLocaleInEffect();
        if (IsSkipped() || HasFatalFailure()) return;
        open();
    }

    // The worked results are the core's to prove; the window must show what the core alone
    // writes for the same choices and loads, in every box the calculation writes.
    void expectCoreResults(int type, int row, const char* fr, const char* fa, const char* n) {
        const FormState twin = coreCalculation(type, row, fr, fa, n);
        ASSERT_FALSE(twin.Text6.text.empty());
        for (const char* name : {"Text4", "Text5", "Text6", "Text1(1)"}) {
            SCOPED_TRACE(name);
            const std::string& expected = resultOf(twin, name);
            EXPECT_EQ(resultOf(state, name), expected);
            EXPECT_EQ(boxText(name), QString::fromStdString(expected));
        }
    }
    static const std::string& resultOf(const FormState& s, std::string_view name) {
        if (name == "Text4") return s.Text4.text;
        if (name == "Text5") return s.Text5.text;
        if (name == "Text6") return s.Text6.text;
        return s.Text1[1].text;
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
    expectCoreResults(1, 2, "2.5", "", "150");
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
    expectCoreResults(0, 0, "5", "1", "1000");
}

// Record 1 of each type's catalogue, with each type's factors reaching the calculation.
TEST_F(RoadTest, TheFourTypes) {
    struct Case {
        const char* name;
        int type;
        const char *fr, *fa, *n;  // fa nullptr: the box is hidden for this type
    };
    const Case cases[] = {
        {"balls", 0, "5", "1", "1000"},     {"balls above the ratio 0.5", 0, "5", "12", "1000"},
        {"roll1", 1, "2", nullptr, "1000"}, {"roll2", 2, "10", "3", "500"},
        {"roll3", 3, "4", "2", "1000"},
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
        expectCoreResults(c.type, 0, c.fr, c.fa ? c.fa : "", c.n);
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
    expectCoreResults(0, 0, "5", "", "1000");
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
    expectCoreResults(0, 0, "5", "", "1000");
}

// Typing runs no procedure, and what the procedures write replaces what is shown at once.
TEST_F(RoadTest, BoxesShowWhatTheProceduresWrite) {
    choose(0, 1);
    typeInto("Text1(1)", "12");
    EXPECT_EQ(state.Text1[1].text, "12");
    typeInto("Text1(0)", "5");
    click("Command1");  // C0 = 10: the ratio 1.2 is above 0.5, the box gets a message
    EXPECT_NE(state.Text1[1].text, "12");
    EXPECT_EQ(boxText("Text1(1)"), QString::fromStdString(state.Text1[1].text));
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
