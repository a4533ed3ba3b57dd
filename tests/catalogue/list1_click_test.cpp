// SPDX-License-Identifier: MIT
#include "catalogue/list1_click.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "catalogue/fixtures.h"
#include "state/text_file.h"
#include "support/temp_dir.h"
#include "support/utf16.h"

namespace bearing {
namespace {

using Column = std::vector<Value>;
using Items = std::vector<std::string>;
using test::show;
using test::withTypeList;

enum Type { kBalls = 0, kRoll1 = 1, kRoll2 = 2, kRoll3 = 3 };
const char* const kFileOf[] = {"balls.dat", "roll1.dat", "roll2.dat", "roll3.dat"};

// Element 0 empty, then one element per record.
Column col(std::initializer_list<double> values) {
    Column c{Value{}};
    for (double v : values)
        c.emplace_back(v);
    return c;
}

void choose(FormState& s, int position) { setSelection(s, ListId::List1, position); }

// The nine columns in their order of declaration.
constexpr std::array<Column FormState::*, 9> kColumns = {
    &FormState::colC,  &FormState::colC0, &FormState::colE, &FormState::colY1, &FormState::colY2,
    &FormState::colY0, &FormState::cold,  &FormState::colD, &FormState::colB,
};
const char* const kColumnNames[] = {"colC",  "colC0", "colE", "colY1", "colY2",
                                    "colY0", "cold",  "colD", "colB"};

// Everything a load must leave alone, as text.
std::vector<std::string> untouchedByLoad(const FormState& s) {
    return {s.Text1[0].text,
            s.Text1[1].text,
            s.Text1[2].text,
            s.Text2.text,
            s.Text3.text,
            s.Text4.text,
            s.Text5.text,
            s.Text6.text,
            s.Text7.text,
            s.Label3[0].caption,
            s.Label3[1].caption,
            s.Label3[2].caption,
            s.Label4.caption,
            s.searchKey,
            show(s.recordNo),
            show(s.selE),
            show(s.selY1),
            show(s.selY2),
            show(s.selY0),
            std::to_string(s.foundIndex),
            std::to_string(s.List1.items.size()),
            s.List2.visible ? "List2 shown" : "List2 hidden"};
}

// A state in which every box, caption and hidden value holds something to keep.
FormState busyState() {
    FormState s = withTypeList();
    for (std::size_t i = 0; i < s.Text1.size(); ++i)
        s.Text1[i].text = "in" + std::to_string(i);
    s.Text2.text = "C";
    s.Text3.text = "C0";
    s.Text4.text = "P";
    s.Text5.text = "P0";
    s.Text6.text = "life";
    s.Text7.text = "key";
    s.Label3 = {Label{"d0"}, Label{"D0"}, Label{"B0"}};
    s.Label4.caption = "hint";
    s.searchKey = "key";
    s.recordNo = 7.0;
    s.selE = 0.1;
    s.selY1 = 0.2;
    s.selY2 = 0.3;
    s.selY0 = 0.4;
    s.foundIndex = 5;
    for (auto column : kColumns)
        s.*column = col({-1, -2});
    append(s.List2, "old item");
    return s;
}

TEST(List1Click, LoadsThreeBallsLinesInFileOrder) {
    test::TempDir dir;
    dir.write("balls.dat",
              "6204\t13500\t6550\t20\t47\t14\n"
              "6205\t14800\t7800\t25\t52\t15\n"
              "6206\t20300\t11200\t30\t62\t16\n");
    FormState s = withTypeList();
    choose(s, kBalls);
    EXPECT_EQ(s.List2.items, (Items{"6204", "6205", "6206"}));
    EXPECT_EQ(s.List2.selection, -1);
    EXPECT_EQ(s.colC, col({13500, 14800, 20300}));  // field 2 of line 2 is colC[2]
    EXPECT_EQ(s.colC0, col({6550, 7800, 11200}));
    EXPECT_EQ(s.cold, col({20, 25, 30}));
    EXPECT_EQ(s.colD, col({47, 52, 62}));
    EXPECT_EQ(s.colB, col({14, 15, 16}));
    EXPECT_TRUE(s.colE.empty()) << "balls reads no factors";
    EXPECT_EQ(s.lineText, "6206\t20300\t11200\t30\t62\t16");
    EXPECT_EQ(s.fields, (Items{"", "6206", "20300", "11200", "30", "62", "16"}));
}

TEST(List1Click, EachTypeFillsItsOwnColumnsAndNothingElse) {
    // The field that fills each column of kColumns, 0 for a column the type leaves alone.
    struct Case {
        const char* name;
        int type;
        int fieldCount;
        std::array<int, 9> fieldOf;
        bool axialLoadShown;
    };
    const Case cases[] = {
        {"balls, 6 fields", kBalls, 6, {2, 3, 0, 0, 0, 0, 4, 5, 6}, true},
        {"balls, extra fields ignored", kBalls, 12, {2, 3, 0, 0, 0, 0, 4, 5, 6}, true},
        {"roll1, 6 fields", kRoll1, 6, {2, 3, 0, 0, 0, 0, 4, 5, 6}, false},
        {"roll1, extra fields ignored", kRoll1, 12, {2, 3, 0, 0, 0, 0, 4, 5, 6}, false},
        {"roll2, 10 fields fill all nine", kRoll2, 10, {2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
        {"roll2, extra fields ignored", kRoll2, 12, {2, 3, 4, 5, 6, 7, 8, 9, 10}, true},
        {"roll3, 9 fields fill all but colY2", kRoll3, 9, {2, 3, 4, 5, 0, 6, 7, 8, 9}, true},
        {"roll3, extra fields ignored", kRoll3, 12, {2, 3, 4, 5, 0, 6, 7, 8, 9}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Field k of the line holds k + 0.5, so each column shows where it came from.
        std::string line = "X 1";
        for (int k = 2; k <= c.fieldCount; ++k)
            line += "\t" + std::to_string(k) + ".5";
        test::TempDir dir;
        dir.write(kFileOf[c.type], line + "\n");
        FormState s = busyState();
        s.Text1[1].visible = !c.axialLoadShown;
        const auto before = untouchedByLoad(s);

        choose(s, c.type);
        EXPECT_EQ(s.List2.items, Items{"X 1"});
        EXPECT_EQ(s.Text1[1].visible, c.axialLoadShown);
        for (std::size_t i = 0; i < kColumns.size(); ++i) {
            SCOPED_TRACE(kColumnNames[i]);
            const int field = c.fieldOf[i];
            EXPECT_EQ(s.*kColumns[i], field > 0 ? col({field + 0.5}) : col({-1, -2}));
        }
        EXPECT_EQ(untouchedByLoad(s), before);
    }
}

TEST(List1Click, LineEndsAndTrailingTabsDontChangeTheRecords) {
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"LF", "A\t1\t2\t3\t4\t5\nB\t6\t7\t8\t9\t10\n"},
        {"CR LF", "A\t1\t2\t3\t4\t5\r\nB\t6\t7\t8\t9\t10\r\n"},
        {"CR", "A\t1\t2\t3\t4\t5\rB\t6\t7\t8\t9\t10\r"},
        {"no line end at the end", "A\t1\t2\t3\t4\t5\nB\t6\t7\t8\t9\t10"},
        {"trailing tabs", "A\t1\t2\t3\t4\t5\t\nB\t6\t7\t8\t9\t10\t\r\n"},
        {"UTF-8 byte-order mark",
         "\xEF\xBB\xBF"
         "A\t1\t2\t3\t4\t5\nB\t6\t7\t8\t9\t10\n"},
        {"UTF-16, little endian", test::utf16(u"A\t1\t2\t3\t4\t5\r\nB\t6\t7\t8\t9\t10\r\n", false)},
        {"UTF-16, big endian", test::utf16(u"A\t1\t2\t3\t4\t5\r\nB\t6\t7\t8\t9\t10\r\n", true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write("roll1.dat", c.file);
        FormState s = withTypeList();
        choose(s, kRoll1);
        EXPECT_EQ(s.List2.items, (Items{"A", "B"}));
        EXPECT_EQ(s.colC, col({1, 6}));
        EXPECT_EQ(s.colB, col({5, 10}));
        EXPECT_EQ(s.fields, (Items{"", "B", "6", "7", "8", "9", "10"}));
    }
}

TEST(List1Click, TakesDesignationsAsTheyStandAndNumbersAsTheyRead) {
    struct Case {
        const char* name;
        std::string line;
        std::string designation;
        double c;
    };
    const Case cases[] = {
        {"Cyrillic, UTF-8", "Подшипник №1\t1000", "Подшипник №1", 1000},
        {"Cyrillic, Windows-1251", "\xD8\xC0\xD0\xC8\xCA\t1000", "ШАРИК", 1000},
        {"spaces kept in the designation", " NU 204 \t1000", " NU 204 ", 1000},
        {"empty designation", "\t1000", "", 1000},
        {"blanks before a number", "A\t  1000", "A", 1000},
        {"exponent", "A\t1.5E3", "A", 1500},
        {"comma ends the number", "A\t12,5", "A", 12},
        {"not a number reads 0", "A\tкН", "A", 0},
        {"negative as it reads", "A\t-5", "A", -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write("balls.dat", c.line + "\t2\t3\t4\t5\n");
        FormState s = withTypeList();
        choose(s, kBalls);
        EXPECT_EQ(s.List2.items, Items{c.designation});
        EXPECT_EQ(s.colC, col({c.c}));
        EXPECT_EQ(s.colB, col({5}));
    }
}

TEST(List1Click, EmptyLinesMakeNoRecord) {
    struct Case {
        const char* name;
        std::string file;
        Items items;
        Column colC;
        std::string lineText;
        Items fields;
    };
    // Before each load, fields holds a line of another type's file.
    const Items previous = {"",    "22205 E", "49900", "44000", "0.35", "1.9",
                            "2.9", "1.8",     "25",    "52",    "18"};
    const Case cases[] = {
        {"between records", "A\t1\n\nB\t2\n", {"A", "B"}, col({1, 2}), "B\t2", {"", "B", "2"}},
        {"first line empty", "\nA\t1\n", {"A"}, col({1}), "A\t1", {"", "A", "1"}},
        {"several at the end", "A\t1\r\n\r\n\r\n", {"A"}, col({1}), "", {"", "A", "1"}},
        {"only empty lines", "\n\r\n\r", {}, col({}), "", previous},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write("roll1.dat", c.file);
        FormState s = withTypeList();
        s.fields = previous;
        choose(s, kRoll1);
        EXPECT_EQ(s.List2.items, c.items);
        EXPECT_EQ(s.colC, c.colC);
        EXPECT_EQ(s.colB.size(), c.colC.size());
        EXPECT_EQ(s.lineText, c.lineText) << "the last line read";
        EXPECT_EQ(s.fields, c.fields) << "the last non-empty line split";
    }
}

TEST(List1Click, ShortLinesLoadWithEmptyNumbers) {
    test::TempDir dir;
    dir.write("roll2.dat",
              "Full\t1\t2\t3\t4\t5\t6\t7\t8\t9\n"
              "Short\t11\n"  // must not take fields 3 to 10 of the line before
              "Alone\n"
              "Padded\t11\t\t\t\t\t\t\t\t\n");
    FormState s = withTypeList();
    choose(s, kRoll2);
    EXPECT_EQ(s.List2.items, (Items{"Full", "Short", "Alone", "Padded"}));
    EXPECT_EQ(s.colC, col({1, 11, 0, 11}));
    EXPECT_EQ(s.colC0, col({2, 0, 0, 0}));
    EXPECT_EQ(s.colE, col({3, 0, 0, 0}));
    EXPECT_EQ(s.colY2, col({5, 0, 0, 0}));
    EXPECT_EQ(s.colB, col({9, 0, 0, 0}));
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        SCOPED_TRACE(kColumnNames[i]);
        const Column& column = s.*kColumns[i];
        EXPECT_EQ(column.size(), 5u);
        EXPECT_EQ(column[2], column[4]) << "a short line loads as if padded with empty fields";
    }
}

// The ball type's optional 7th field, f0, goes into a column of its own; the six fields the
// window reads load as before, and a record without f0 has an empty one.
TEST(List1Click, BallsKeepTheOptionalGeometryFactor) {
    test::TempDir dir;
    dir.write("balls.dat",
              "6205\t14800\t7800\t25\t52\t15\t13.9\n"
              "6206\t20300\t11200\t30\t62\t16\n"
              "6207\t27000\t15300\t35\t72\t17\t \textra\n"
              "6208\t32500\t19000\t40\t80\t18\t0\n");
    dir.write("roll1.dat", "NU 205\t1\t2\t3\t4\t5\t6\n");
    FormState s = withTypeList();
    choose(s, kBalls);
    EXPECT_EQ(s.colB, col({15, 16, 17, 18}));
    EXPECT_EQ(s.colF0, (Column{Value{}, 13.9, Value{}, Value{}, 0.0}));
    setSelection(s, ListId::List2, 0);
    EXPECT_EQ(s.selF0, Value{13.9});
    // Another type leaves them, as it leaves the columns it doesn't read.
    choose(s, kRoll1);
    EXPECT_EQ(s.colF0.size(), 5u);
    setSelection(s, ListId::List2, 0);
    EXPECT_EQ(s.selF0, Value{13.9});
}

// Each type's optional last field, the fatigue load limit Cu in N, goes into colCu and, on
// selection, selCu; a line without it has an empty one, and the window's fields load as before.
TEST(List1Click, EveryTypeKeepsTheOptionalFatigueLoadLimit) {
    struct Case {
        Type type;
        std::string lines;  // a record with Cu, one without, one with a blank Cu
        const char* c0;     // of the first record, as Text3 shows it
    };
    const Case cases[] = {
        {kBalls,
         "6205\t14800\t7800\t25\t52\t15\t13.9\t335\n"
         "6206\t20300\t11200\t30\t62\t16\t13.8\n"
         "6207\t27000\t15300\t35\t72\t17\t\t \n",
         "7.8"},
        {kRoll1,
         "NU 205\t28600\t27000\t25\t52\t15\t335\n"
         "NU 206\t38000\t36500\t30\t62\t16\n"
         "NU 207\t48000\t48000\t35\t72\t17\t\n",
         "27"},
        {kRoll2,
         "22205\t49900\t44000\t0.35\t1.9\t2.9\t1.8\t25\t52\t18\t335\n"
         "22206\t64000\t60000\t0.33\t2\t3\t2\t30\t62\t20\n"
         "22207\t84000\t80000\t0.31\t2.2\t3.2\t2.1\t35\t72\t23\t\n",
         "44"},
        {kRoll3,
         "30205\t32500\t37000\t0.37\t1.6\t0.9\t25\t52\t16.25\t335\n"
         "30206\t43000\t50500\t0.37\t1.6\t0.9\t30\t62\t17.25\n"
         "30207\t54000\t63500\t0.37\t1.6\t0.9\t35\t72\t18.25\t\n",
         "37"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kFileOf[c.type]);
        test::TempDir dir;
        dir.write(kFileOf[c.type], c.lines);
        FormState s = withTypeList();
        choose(s, c.type);
        EXPECT_EQ(count(s.List2), 3);
        EXPECT_EQ(s.colCu, (Column{Value{}, 335.0, Value{}, Value{}}));
        setSelection(s, ListId::List2, 0);
        EXPECT_EQ(s.selCu, Value{335});
        EXPECT_EQ(s.Text3.text, c.c0);
        setSelection(s, ListId::List2, 1);
        EXPECT_EQ(s.selCu, Value{});
    }
}

TEST(List1Click, LoadsAtMost32767Records) {
    std::string file;
    for (int i = 1; i <= kMaxListItems + 3; ++i) {
        const std::string n = std::to_string(i);
        file += "D" + n + "\t" + n + "\t0\t0\t0\t0\n";
    }
    test::TempDir dir;
    dir.write("balls.dat", file);
    FormState s = withTypeList();
    choose(s, kBalls);
    ASSERT_EQ(count(s.List2), kMaxListItems);
    EXPECT_EQ(s.List2.items.back(), "D32767");
    ASSERT_EQ(s.colC.size(), 32768u);
    EXPECT_EQ(s.colC.back(), Value{32767});
    EXPECT_EQ(s.colB.size(), 32768u);
    EXPECT_EQ(s.lineText, "D32767\t32767\t0\t0\t0\t0") << "the rest is not read";

    setSelection(s, ListId::List2, kMaxListItems - 1);
    EXPECT_EQ(s.recordNo, Value{32767});
    EXPECT_EQ(s.Text2.text, "32.767");
}

TEST(List1Click, LineOfVeryManyFieldsLoadsItsFirstFields) {
    std::string line = "W\t1\t2\t3\t4\t5";
    for (int i = 0; i < 40000; ++i)
        line += "\t9";
    test::TempDir dir;
    dir.write("balls.dat", line + "\nV\t6\t7\t8\t9\t10\n");
    FormState s = withTypeList();
    choose(s, kBalls);
    EXPECT_EQ(s.List2.items, (Items{"W", "V"}));
    EXPECT_EQ(s.colC, col({1, 6}));
    EXPECT_EQ(s.colB, col({5, 10}));
}

TEST(List1Click, HidesTheAxialLoadBoxForRoll1Only) {
    test::TempDir dir;
    for (const char* name : kFileOf)
        dir.write(name, "A\t1\t2\t3\t4\t5\t6\t7\t8\t9\n");
    FormState s = withTypeList();
    s.Text1[1].text = "3";
    const struct {
        int type;
        bool shown;
    } steps[] = {{kRoll1, false}, {kBalls, true}, {kRoll1, false}, {kRoll2, true},
                 {kRoll1, false}, {kRoll3, true}, {kRoll3, true}};
    for (const auto& step : steps) {
        choose(s, step.type);
        EXPECT_EQ(s.Text1[1].visible, step.shown) << "type " << step.type;
        EXPECT_EQ(s.Text1[1].text, "3") << "the box keeps its text";
    }
}

TEST(List1Click, AnotherTypeKeepsThePreviousSelectionAndTheColumnsItDoesntRead) {
    test::TempDir dir;
    dir.write("roll2.dat",
              "22205 E\t49900\t44000\t0.35\t1.9\t2.9\t1.8\t25\t52\t18\n"
              "22206 E\t66100\t60000\t0.31\t2.2\t3.3\t2.2\t30\t62\t20\n");
    dir.write("roll3.dat", "30202\t18500\t14600\t0.35\t1.7\t0.9\t15\t35\t11.75\n");
    dir.write("balls.dat", "6204\t13500\t6550\t20\t47\t14\n");
    FormState s = withTypeList();
    choose(s, kRoll2);
    setSelection(s, ListId::List2, 1);
    ASSERT_EQ(s.Text2.text, "66.1");
    ASSERT_EQ(s.selY2, Value{3.3});
    const auto shown = untouchedByLoad(s);
    const Column roll2Y2 = s.colY2;

    choose(s, kBalls);
    EXPECT_EQ(s.List2.items, Items{"6204"});
    EXPECT_EQ(s.colC, col({13500}));
    EXPECT_EQ(s.colE, col({0.35, 0.31}));
    EXPECT_EQ(s.colY1, col({1.9, 2.2}));
    EXPECT_EQ(s.colY2, roll2Y2);
    EXPECT_EQ(s.colY0, col({1.8, 2.2}));
    EXPECT_EQ(untouchedByLoad(s), shown) << "Text2, Text3, Label3, recordNo and factors kept";

    choose(s, kRoll2);
    choose(s, kRoll3);
    EXPECT_EQ(s.colE, col({0.35}));
    EXPECT_EQ(s.colY2, roll2Y2) << "roll3 has no Y2";
    EXPECT_EQ(untouchedByLoad(s), shown);
}

TEST(List1Click, EmptyFileLeavesNoRecords) {
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {{"no bytes", ""}, {"only a byte-order mark", "\xEF\xBB\xBF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write("roll1.dat", "A\t1\t2\t3\t4\t5\n");
        dir.write("roll3.dat", c.file);
        FormState s = withTypeList();
        choose(s, kRoll1);
        ASSERT_EQ(count(s.List2), 1);
        choose(s, kRoll3);
        EXPECT_EQ(count(s.List2), 0);
        EXPECT_EQ(s.List2.selection, -1);
        for (auto column : {&FormState::colC, &FormState::colE, &FormState::colB})
            EXPECT_EQ(s.*column, col({}));
    }
}

TEST(List1Click, ReloadingResizesTheColumnsToTheNewFile) {
    test::TempDir dir;
    dir.write("balls.dat", "A\t1\t2\t3\t4\t5\nB\t6\t7\t8\t9\t10\nC\t1\t1\t1\t1\t1\n");
    FormState s = withTypeList();
    choose(s, kBalls);
    ASSERT_EQ(s.colC.size(), 4u);
    dir.write("balls.dat", "Z\t9\t9\t9\t9\t9\n");
    choose(s, kBalls);
    EXPECT_EQ(s.List2.items, Items{"Z"});
    EXPECT_EQ(s.colC, col({9}));
    EXPECT_EQ(s.colB, col({9}));
}

TEST(List1Click, PositionWithoutCatalogueOnlyEmptiesTheList) {
    for (const int position : {-1, 4}) {
        SCOPED_TRACE(position);
        test::TempDir dir;  // no files at all: nothing may be opened
        FormState s = busyState();
        s.Text1[1].visible = false;
        s.lineText = "last line";
        s.fields = {"", "last", "line"};
        const auto before = untouchedByLoad(s);
        s.List1.selection = static_cast<std::int16_t>(position);
        List1_Click(s);
        EXPECT_EQ(count(s.List2), 0);
        EXPECT_FALSE(s.Text1[1].visible);
        EXPECT_EQ(s.lineText, "last line");
        EXPECT_EQ(s.fields, (Items{"", "last", "line"}));
        for (auto column : kColumns)
            EXPECT_EQ(s.*column, col({-1, -2}));
        EXPECT_EQ(untouchedByLoad(s), before);
    }
}

TEST(List1Click, MissingFileIsReportedAfterTheListAndTheBoxAreSet) {
    struct Case {
        const char* name;
        int type;
        bool axialLoadShown;
    };
    const Case cases[] = {
        {"balls", kBalls, true},
        {"roll1", kRoll1, false},
        {"roll2", kRoll2, true},
        {"roll3", kRoll3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        FormState s = busyState();
        s.Text1[1].visible = !c.axialLoadShown;
        try {
            choose(s, c.type);
            ADD_FAILURE() << "no error for a missing catalogue";
        } catch (const FileError& e) {
            EXPECT_EQ(e.fileName, kFileOf[c.type]);
            EXPECT_EQ(e.reason, "файл не найден");
        }
        EXPECT_EQ(count(s.List2), 0);
        EXPECT_EQ(s.Text1[1].visible, c.axialLoadShown);
        EXPECT_EQ(s.colC, col({-1, -2})) << "the columns are reset only once the file is open";
    }
}

}  // namespace
}  // namespace bearing
