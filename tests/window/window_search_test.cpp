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

TEST_F(WindowSearchTest, FindsMakesCurrentOrReportsNotFound) {
    struct Case {
        const char* name;
        std::vector<std::string> entries;  // empty: no type chosen
        const char* typed;
        int row;  // selected afterwards, -1 none
        const char* text7;
        const char* text2;
    };
    const Case cases[] = {
        {"spaces around the text", {"204", "208", "209"}, "  208  ", 1, "  208  ", "2"},
        {"entry with a leading space", {"204", " 208"}, "208", 1, "208", "2"},
        {"a prefix doesn't match", {"208K", "209"}, "208", 0, "Not found", "1"},
        {"case differs", {"NU205", "nu206"}, "nu205", 0, "Not found", "1"},
        {"Latin and Cyrillic look-alikes differ", {"C6", "С6"}, "С6", 1, "С6", "2"},
        {"first of two equal entries", {"a", "b", "c", "x", "d", "e", "f", "x"}, "x", 3, "x", "4"},
        {"no match shows the first record", {"1", "2", "3", "4", "5"}, "6", 0, "Not found", "1"},
        {"no type chosen", {}, "208", -1, "Not found", ""},
        {"blank text does nothing", {"204", " "}, "   ", -1, "   ", ""},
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
        EXPECT_EQ(selectedRow("List2"), c.row);
        EXPECT_EQ(state.List2.selection, c.row);
        EXPECT_EQ(boxText("Text7"), QString::fromUtf8(c.text7));
        EXPECT_EQ(boxText("Text2"), c.text2);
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
