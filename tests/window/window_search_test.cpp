// SPDX-License-Identifier: MIT
// The search by designation as the user makes it: text typed into Text7, a click on "Поиск".
#include <QTest>

#include "form_fixture.h"

namespace bearing::test {
namespace {

class WindowSearchTest : public FormTest {};

// A balls.dat whose record i has C = i kN, so Text2 tells which record is shown.
std::string catalogue(const std::vector<std::string>& designations) {
    std::string file;
    int record = 0;
    for (const std::string& d : designations) {
        ++record;
        file += d + "\t" + std::to_string(record * 1000) + "\t1000\t10\t30\t9\n";
    }
    return file;
}

// Which entry matches is the search procedure's to decide (tested with it); here: the window
// runs it on what was typed and shows its outcome, found or not, in the list and the boxes.
TEST_F(WindowSearchTest, ShowsWhatTheSearchDecided) {
    struct Case {
        const char* name;
        std::vector<std::string> entries;  // empty: no type chosen
        const char* typed;
        int row;  // selected afterwards, -1 none
    };
    const Case cases[] = {
        {"found", {"204", "208", "209"}, "  208  ", 1},
        {"not found: the first record", {"208K", "209"}, "208", 0},
        {"no type chosen", {}, "208", -1},
        {"blank text does nothing", {"204", " "}, "   ", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reopen();
        if (!c.entries.empty()) {
            dir.write("balls.dat", catalogue(c.entries));
            clickRow("List1", 0);
        }
        typeInto("Text7", QString::fromUtf8(c.typed));
        click("Command2");
        EXPECT_EQ(state.List2.selection, c.row);
        EXPECT_EQ(selectedRow("List2"), c.row);
        EXPECT_EQ(boxText("Text7"), QString::fromStdString(state.Text7.text));
        EXPECT_EQ(boxText("Text2"), QString::fromStdString(state.Text2.text));
        EXPECT_TRUE(list("List2")->isVisible());
    }
}

// The walk selects every entry of a long list, with only the end shown.
TEST_F(WindowSearchTest, LongListFindsTheLastEntryAndShowsIt) {
    std::vector<std::string> entries;
    for (int i = 0; i < 3000; ++i)
        entries.push_back("N" + std::to_string(i));
    open();
    dir.write("balls.dat", catalogue(entries));
    clickRow("List1", 0);
    typeInto("Text7", "N2999");
    click("Command2");
    EXPECT_EQ(selectedRow("List2"), 2999);
    EXPECT_EQ(boxText("Text2"), "3000");
    QListView* view = list("List2");
    EXPECT_TRUE(view->viewport()->rect().intersects(
        view->visualRect(view->model()->index(2999, 0))));  // scrolled into view
    // A search after the user's text was replaced by "Not found" looks for that text.
    typeInto("Text7", "x");
    key(Qt::Key_A, Qt::ControlModifier);
    type("none");
    click("Command2");
    EXPECT_EQ(boxText("Text7"), "Not found");
    click("Command2");
    EXPECT_EQ(state.searchKey, "Not found");
    EXPECT_EQ(selectedRow("List2"), 0);
}

}  // namespace
}  // namespace bearing::test
