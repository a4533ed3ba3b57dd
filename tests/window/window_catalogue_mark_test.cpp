// SPDX-License-Identifier: MIT
// The designation list's mark for a catalogue with problems, as the window shows it: the
// guards' tint, the note as tooltip and accessible description, the list as it was. What the
// note says is the core's (tested there); here: it shows for a broken file, goes for a clean
// one, and reaches assistive technology.
#include <QAccessible>
#include <QTest>

#include "form/catalogue_note.h"
#include "form/events.h"
#include "form_fixture.h"
#include "window/guards_view.h"

namespace bearing::test {
namespace {

class WindowCatalogueMarkTest : public FormTest {
  protected:
    QString description() const {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list("List2"));
        return a ? a->text(QAccessible::Description) : QString("(no accessible interface)");
    }
    bool marked() const { return list("List2")->palette().color(QPalette::Base) == guardTint(); }

    // The same choice in the core.
    static BoxNote coreNote(int type) {
        FormState twin;
        raise(twin, Control::Form1, Event::Load);
        const ReadTap tap;
        setSelection(twin, ListId::List1, type);
        return catalogueNote(twin, tap);
    }
};

TEST_F(WindowCatalogueMarkTest, ABrokenCatalogueMarksTheListAndACleanOneDoesNot) {
    open();
    // roll1.dat with ratings in kN and a header row; the list still holds its three records.
    dir.write("roll1.dat",
              "designation\tC\tC0\td\tD\tB\n"
              "NU 204\t14\t9\t20\t47\t14\n"
              "NU 205\t16000\t10000\t25\t52\t15\n");
    EXPECT_FALSE(marked());
    EXPECT_EQ(description(), "");

    clickRow("List1", 1);
    const BoxNote note = coreNote(1);
    ASSERT_TRUE(note.marked);
    EXPECT_TRUE(marked());
    EXPECT_EQ(list("List2")->toolTip(), QString::fromStdString(note.text));
    EXPECT_EQ(description(), QString::fromStdString(note.text));
    EXPECT_TRUE(description().contains("roll1.dat:1: ошибка: строка заголовка"))
        << description().toStdString();
    EXPECT_TRUE(description().contains("bearing-life-cli check"));
    // The list and its selection are the load's.
    EXPECT_EQ(list("List2")->model()->rowCount(), 3);
    EXPECT_EQ(selectedRow("List2"), -1);
    clickRow("List2", 2);
    EXPECT_EQ(selectedRow("List2"), 2);
    EXPECT_EQ(boxText("Text2"), "16");
    EXPECT_TRUE(marked());

    clickRow("List1", 0);
    EXPECT_FALSE(marked());
    EXPECT_EQ(list("List2")->toolTip(), "");
    EXPECT_EQ(description(), "");
}

}  // namespace
}  // namespace bearing::test
