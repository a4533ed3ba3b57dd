// SPDX-License-Identifier: MIT
// What the list views show of the items: whole, or cut for items too long to paint, with
// control and bidirectional characters by their code.
#include <QAccessible>

#include "form/form_load.h"
#include "form_fixture.h"
#include "window/list_model.h"

namespace bearing::test {
namespace {

TEST(ListModel, ShowsItemsWholeUpToALimitAndCutsLongerOnes) {
    const QString ellipsis(QChar(0x2026));
    const std::string cyrillic300 = [] {
        std::string s;
        for (int i = 0; i < 300; ++i)
            s += "Ж";  // 600 bytes, 300 characters
        return s;
    }();
    const std::string astral = std::string(299, 'a') + "\xF0\x9F\x98\x80" + "b";
    struct Case {
        const char* name;
        std::string item;
        QString shown;
    };
    const Case cases[] = {
        {"short", "NU 205", "NU 205"},
        {"empty", "", ""},
        {"exactly the limit", std::string(300, 'x'), QString(300, 'x')},
        {"one above the limit", std::string(301, 'x'), QString(300, 'x') + ellipsis},
        {"Cyrillic at the limit", cyrillic300, QString::fromStdString(cyrillic300)},
        {"Cyrillic above", cyrillic300 + "Ж", QString::fromStdString(cyrillic300) + ellipsis},
        {"a pair of surrogates is not split", astral, QString(299, 'a') + ellipsis},
        {"ten megabytes", std::string(10'000'000, '7'), QString(300, '7') + ellipsis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shownText(c.item), c.shown);
    }
}

TEST(ListModel, FollowsTheItemsOnlyWhenReloaded) {
    ListBox list;
    append(list, "a");
    ListModel model(list);
    EXPECT_EQ(model.rowCount(), 1);
    append(list, "b");
    EXPECT_EQ(model.rowCount(), 1);
    model.reload();
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.index(1, 0).data().toString(), "b");
    clear(list);
    EXPECT_FALSE(model.index(1, 0).data().isValid());  // rows not yet reloaded show nothing
}

class ShownItemsTest : public FormTest {};

// A designation with a right-to-left override shows its code instead of turning into another
// designation ("6201"), on the screen and to assistive technology; FormState keeps it as it
// is, so a search for it still finds it.
TEST_F(ShownItemsTest, ControlCharactersShowByTheirCode) {
    writeFiles = false;
    dir.write(kTypeListFile, "Шариковые\x1B радиальные\n");
    dir.write("balls.dat", "6201\t1\t1\t1\t2\t3\n\u202E1026\t2\t2\t1\t2\t3\n");
    open();
    EXPECT_EQ(list("List1")->model()->index(0, 0).data().toString(),
              QString::fromUtf8("Шариковые⟨U+001B⟩ радиальные"));
    clickRow("List1", 0);
    QListView* view = list("List2");
    const QString shown = QString::fromUtf8("⟨U+202E⟩1026");
    EXPECT_EQ(view->model()->index(1, 0).data().toString(), shown);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->tableInterface(), nullptr);
    QAccessibleInterface* cell = a->tableInterface()->cellAt(1, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), shown);
    EXPECT_EQ(state.List2.items[1], "\u202E1026");

    typeInto("Text7", QString::fromUtf8("\u202E1026"));
    click("Command2");
    EXPECT_EQ(selectedRow("List2"), 1);
    EXPECT_EQ(boxText("Text2"), "0.002");
}

// Shown codes count towards the characters shown: a long run of controls is cut as well.
TEST(ListModel, CodesOfControlsAreCutLikeOtherText) {
    const QString shown = shownText(std::string(1'000'000, '\x01'));
    ASSERT_EQ(shown.size(), ListModel::kMaxShownChars + 1);
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("⟨U+0001⟩⟨U+0001⟩")));
    EXPECT_EQ(shown.back(), QChar(0x2026));
}

class LongItemsTest : public FormTest {};

// A full list and a designation of a megabyte: the view shows the cut text, the procedures
// work on the whole one.
TEST_F(LongItemsTest, FullListAndHugeDesignation) {
    open();
    const std::string huge(1'000'000, 'H');
    std::string file = huge + "\t5000\t1000\t1\t2\t3\n";
    for (int i = 1; i < kMaxListItems; ++i)
        file += "N" + std::to_string(i) + "\t1000\t1\t1\t2\t3\n";
    dir.write("balls.dat", file);
    clickRow("List1", 0);
    QListView* view = list("List2");
    ASSERT_EQ(view->model()->rowCount(), kMaxListItems);
    EXPECT_EQ(view->model()->index(0, 0).data().toString().size(), ListModel::kMaxShownChars + 1);
    view->grab();  // paints
    clickRow("List2", 5);
    typeInto("Text7", QString::fromStdString(" " + huge.substr(0, 10)));
    click("Command2");
    EXPECT_EQ(boxText("Text7"), "Not found");
    EXPECT_EQ(selectedRow("List2"), 0);
    EXPECT_EQ(boxText("Text2"), "5");
}

}  // namespace
}  // namespace bearing::test
