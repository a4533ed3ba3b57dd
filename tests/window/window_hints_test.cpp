// SPDX-License-Identifier: MIT
// Hover hints in the window: which movements run which hint procedure, and which run none.
#include <QAccessible>
#include <QScrollBar>
#include <QTest>

#include "form/events.h"
#include "form/texts.h"
#include "form_fixture.h"
#include "window/controls.h"

namespace bearing::test {
namespace {

class WindowHintsTest : public FormTest {
  protected:
    void SetUp() override { open(); }
    QString hint() const { return caption("Label4"); }
    // A point of the client area that no control covers: between List1 and Command1.
    static QPoint bare() { return {100, 137}; }
};

// The texts themselves are the hint procedures' (tested with them); here: each control runs
// its own procedure, with its member index, and the line shows what it wrote.
TEST_F(WindowHintsTest, EachControlWithAHintShowsIt) {
    int hinted = 0;
    for (const ControlSpec& entry : controlSpecs()) {
        if (!hasProcedure(entry, Event::MouseMove)) continue;
        SCOPED_TRACE(entry.name);
        ++hinted;
        FormState twin;
        EventArgs args;
        args.index = entry.index;
        raise(twin, *eventControl(entry.member), Event::MouseMove, args);
        ASSERT_FALSE(twin.Label4.caption.empty());
        moveTo(bare());
        ASSERT_EQ(hint(), "");
        moveOver(entry.name);
        EXPECT_EQ(state.Label4.caption, twin.Label4.caption);
        EXPECT_EQ(hint(), QString::fromStdString(twin.Label4.caption));
        // A control without a caption is named by its hint for screen readers.
        const QString accessible = widget(entry.name)->accessibleName();
        if (!accessible.isEmpty()) {
            EXPECT_EQ(accessible, hint());
        }
    }
    EXPECT_EQ(hinted, 9) << "Text1(0..2), List1, List2, Command1, Command2, Text7, Picture1";
}

TEST_F(WindowHintsTest, ControlsWithoutAHintLeaveTheLineAsItWas) {
    const char* quiet[] = {"Text2",     "Text3",     "Text4",     "Text5",     "Text6",
                           "Label1(0)", "Label1(1)", "Label1(2)", "Label1(3)", "Label1(4)",
                           "Label1(5)", "Label2(0)", "Label2(1)", "Label3(0)", "Label3(1)",
                           "Label3(2)", "Label4"};
    for (const char* name : quiet) {
        SCOPED_TRACE(name);
        moveOver("Command1");
        moveOver(name);
        EXPECT_EQ(hint(), QString::fromUtf8(kHintCommand1));
    }
}

TEST_F(WindowHintsTest, ThePathOfThePointerDecides) {
    // From the picture onto a value label inside it: the picture's hint stays.
    moveOver("Picture1", {50, 200});
    moveOver("Label3(1)");
    EXPECT_EQ(hint(), QString::fromUtf8(kHintPicture1));
    // Crossing the bare client area on the way to Text4 clears the line, and it stays empty.
    moveTo(bare());
    EXPECT_EQ(hint(), "");
    moveOver("Text4");
    EXPECT_EQ(hint(), "");
    // Every part of a list is the list: its rows and its scroll bar.
    moveTo(bare());
    moveOver("List1", {5, 5});
    EXPECT_EQ(hint(), QString::fromUtf8(kHintList1));
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += "B" + std::to_string(i) + "\t1000\t1000\t1\t2\t3\n";
    dir.write("balls.dat", many);
    clickRow("List1", 0);
    QScrollBar* bar = list("List2")->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    moveTo(bare());
    moveTo(bar->mapTo(client(), bar->rect().center()));
    EXPECT_EQ(hint(), QString::fromUtf8(kHintList2));
    moveTo(bare());
    moveOver("List2", {20, 20});
    EXPECT_EQ(hint(), QString::fromUtf8(kHintList2));
}

TEST_F(WindowHintsTest, AHiddenAxialLoadBoxIsBareClientArea) {
    moveOver("Text1(1)");
    EXPECT_EQ(hint(), QString::fromUtf8(kHintFa));
    clickRow("List1", 1);  // roll1 hides Text1(1)
    moveOver("List1");
    const QPoint where = widget("Text1(1)")->geometry().center();
    moveTo(where);
    EXPECT_EQ(hint(), "");
    EXPECT_EQ(client()->childAt(where), nullptr);
}

}  // namespace
}  // namespace bearing::test
