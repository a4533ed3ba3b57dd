// SPDX-License-Identifier: MIT
// A paste of megabytes into a box: cut to the box's limit, the same text in FormState, and
// the window idle afterwards while the box has the focus (an uncut text is re-laid out at
// every blink of the cursor).
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <ctime>

#include "form_fixture.h"
#include "window/controls.h"

namespace bearing::test {
namespace {

class LongPasteTest : public FormTest {
  protected:
    void SetUp() override { open(); }
};

double processorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

TEST_F(LongPasteTest, TenMegabytesAreCutToTheLimitAndLeaveTheWindowIdle) {
    QApplication::clipboard()->setText(QString(10'000'000, QChar('7')));
    const std::string kept(kMaxBoxChars, '7');
    struct Case {
        const char* name;
        const std::string& text;
    };
    const Case cases[] = {{"Text1(0)", state.Text1[0].text},
                          {"Text1(1)", state.Text1[1].text},
                          {"Text1(2)", state.Text1[2].text},
                          {"Text7", state.Text7.text}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(c.name);
        key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(boxText(c.name).size(), kMaxBoxChars);
        EXPECT_EQ(c.text, kept);
    }
    // A locked box takes no paste at all.
    click("Text6");
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(boxText("Text6"), "");
    EXPECT_EQ(state.Text6.text, "");

    click("Text7");
    ASSERT_EQ(focusName(), "Text7");
    const double before = processorSeconds();
    QTest::qWait(1500);  // the cursor blinks a few times
    EXPECT_LT(processorSeconds() - before, 0.5) << "the window is busy with the pasted text";
}

}  // namespace
}  // namespace bearing::test
