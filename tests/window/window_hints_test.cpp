// Hover hints in the window: which movements run which hint procedure, and which run none.
#include <QAccessible>
#include <QScrollBar>
#include <QTest>

#include "form_fixture.h"

namespace bearing::test {
namespace {

class WindowHintsTest : public FormTest {
  protected:
    void SetUp() override { open(); }
    QString hint() const { return caption("Label4"); }
    // A point of the client area that no control covers: between List1 and Command1.
    static QPoint bare() { return {100, 137}; }
};

TEST_F(WindowHintsTest, EachControlWithAHintShowsIt) {
    struct Case {
        const char* name;
        const char* hint;
    };
    const Case cases[] = {
        {"Text1(0)", "Ввод радиального усилия"},
        {"Text1(1)", "Ввод аксиального усилия"},
        {"Text1(2)", "Ввод частоты вращения"},
        {"List1", "Выбор типа подшипников"},
        {"List2", "Список подшипников"},
        {"Command1", "Расчет долговечности"},
        {"Text7", "Место ввода номера подшипника"},
        {"Command2", "Поиск подшипника в списке"},
        {"Picture1", "Схема подшипника"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        moveTo(bare());
        ASSERT_EQ(hint(), "");
        moveOver(c.name);
        EXPECT_EQ(hint(), QString::fromUtf8(c.hint));
        EXPECT_EQ(state.Label4.caption, c.hint);
        // A control without a caption is named by its hint for screen readers.
        const QString accessible = widget(c.name)->accessibleName();
        if (!accessible.isEmpty()) {
            EXPECT_EQ(accessible, hint());
        }
    }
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
        EXPECT_EQ(hint(), QString::fromUtf8("Расчет долговечности"));
    }
}

TEST_F(WindowHintsTest, ThePathOfThePointerDecides) {
    // From the picture onto a value label inside it: the picture's hint stays.
    moveOver("Picture1", {50, 200});
    moveOver("Label3(1)");
    EXPECT_EQ(hint(), QString::fromUtf8("Схема подшипника"));
    // Crossing the bare client area on the way to Text4 clears the line, and it stays empty.
    moveTo(bare());
    EXPECT_EQ(hint(), "");
    moveOver("Text4");
    EXPECT_EQ(hint(), "");
    // Every part of a list is the list: its rows and its scroll bar.
    moveTo(bare());
    moveOver("List1", {5, 5});
    EXPECT_EQ(hint(), QString::fromUtf8("Выбор типа подшипников"));
    std::string many;
    for (int i = 0; i < 40; ++i)
        many += "B" + std::to_string(i) + "\t1000\t1000\t1\t2\t3\n";
    dir.write("balls.dat", many);
    clickRow("List1", 0);
    QScrollBar* bar = list("List2")->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    moveTo(bare());
    moveTo(bar->mapTo(form.get(), bar->rect().center()));
    EXPECT_EQ(hint(), QString::fromUtf8("Список подшипников"));
    moveTo(bare());
    moveOver("List2", {20, 20});
    EXPECT_EQ(hint(), QString::fromUtf8("Список подшипников"));
}

TEST_F(WindowHintsTest, AHiddenAxialLoadBoxIsBareClientArea) {
    moveOver("Text1(1)");
    EXPECT_EQ(hint(), QString::fromUtf8("Ввод аксиального усилия"));
    clickRow("List1", 1);  // roll1 hides Text1(1)
    moveOver("List1");
    const QPoint where = widget("Text1(1)")->geometry().center();
    moveTo(where);
    EXPECT_EQ(hint(), "");
    EXPECT_EQ(form->childAt(where), nullptr);
}

}  // namespace
}  // namespace bearing::test
