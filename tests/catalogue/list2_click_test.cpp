// SPDX-License-Identifier: MIT
#include "catalogue/list2_click.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "catalogue/fixtures.h"
#include "state/numbers.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

using test::withTypeList;

// Three records loaded as the catalogue load leaves them, with List1 at `type`.
FormState threeRecords(int type) {
    FormState s = withTypeList();
    s.List1.selection = static_cast<std::int16_t>(type);
    for (const char* d : {"first", "second", "last"})
        append(s.List2, d);
    s.colC = {Value{}, 950.0, 20000.0, 433000.0};
    s.colC0 = {Value{}, 0.0, 14600.0, 490000.0};
    s.cold = {Value{}, 10.0, 15.0, 100.0};
    s.colD = {Value{}, 30.0, 35.0, 180.0};
    s.colB = {Value{}, 9.0, 11.75, 46.0};
    s.colE = {Value{}, 0.35, 0.37, 0.24};
    s.colY1 = {Value{}, 1.9, 1.6, 2.8};
    s.colY2 = {Value{}, 2.9, 7.7, 4.2};
    s.colY0 = {Value{}, 1.8, 0.9, 2.8};
    return s;
}

TEST(List2Click, ShowsTheSelectedRecord) {
    struct Case {
        const char* name;
        int position;
        double recordNo;
        const char* c;
        const char* c0;
        const char* d;
        const char* D;
        const char* B;
    };
    const Case cases[] = {
        {"first item, 950 N and 0 N", 0, 1, "0.95", "0", "10", "30", "9"},
        {"middle item, fractional width", 1, 2, "20", "14.6", "15", "35", "11.75"},
        {"last item", 2, 3, "433", "490", "100", "180", "46"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int type = 0; type < 4; ++type) {
            SCOPED_TRACE(type);
            FormState s = threeRecords(type);
            setSelection(s, ListId::List2, c.position);
            EXPECT_EQ(s.recordNo, Value{c.recordNo});
            EXPECT_EQ(s.Text2.text, c.c);
            EXPECT_EQ(s.Text3.text, c.c0);
            EXPECT_EQ(s.Label3[0].caption, c.d);
            EXPECT_EQ(s.Label3[1].caption, c.D);
            EXPECT_EQ(s.Label3[2].caption, c.B);
        }
    }
}

// The figures it names are the ones it shows, and its texts read as shownValue finds them
// without the texts: a caller may take the numbers of the boxes from the figures.
TEST(List2Click, ItsTextsReadAsTheFiguresItShows) {
    FormState s = threeRecords(0);
    append(s.List2, "long");
    // 1234.5678901234567 N: 1.2345678901234567 kN, shown to 15 digits.
    s.colC.push_back(1234.5678901234567);
    s.colC0.push_back(2360.0);
    s.cold.push_back(12.5);
    s.colD.push_back(0.1 + 0.2);  // 0.30000000000000004, shown as 0.3
    s.colB.push_back(9.0);
    struct Case {
        int position;
        std::array<double, 5> figures;
        std::array<double, 5> read;  // what the texts read as, by hand
    };
    const Case cases[] = {
        {0, {0.95, 0, 10, 30, 9}, {0.95, 0, 10, 30, 9}},
        {3, {1.2345678901234567, 2.36, 12.5, 0.1 + 0.2, 9}, {1.23456789012346, 2.36, 12.5, 0.3, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        setSelection(s, ListId::List2, c.position);
        const std::array<double, 5> figures = list2ClickFigures(s);
        const auto texts = list2ClickTexts(s);
        for (std::size_t i = 0; i < figures.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(figures[i], c.figures[i]);
            EXPECT_EQ(readNumber(*texts[i]), c.read[i]);
            EXPECT_EQ(shownValue(figures[i]), c.read[i]);
        }
    }
}

// The fields that list2ClickTexts and list2ClickValues name are all that the selection
// changes: a state before it, given those fields afterwards, is the state after it. A caller
// that keeps and restores them restores the whole selection.
TEST(List2Click, WritesNothingButTheFieldsItNames) {
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        FormState s = threeRecords(type);
        s.colF0 = {Value{}, 1.5, 13.0, 14.7};
        s.colCu = {Value{}, 40.0, 700.0, 21000.0};
        s.selY2 = 5.0;  // a roll3 selection leaves an earlier roll2's Y2
        for (int position : {2, 0, 1}) {
            SCOPED_TRACE(position);
            s.List2.selection = static_cast<std::int16_t>(position);
            FormState before = s;
            List2_Click(s);
            const auto texts = list2ClickTexts(s);
            const auto values = list2ClickValues(s);
            const auto beforeTexts = list2ClickTexts(before);
            const auto beforeValues = list2ClickValues(before);
            for (std::size_t i = 0; i < texts.size(); ++i)
                *beforeTexts[i] = *texts[i];
            for (std::size_t i = 0; i < values.size(); ++i)
                *beforeValues[i] = *values[i];
            EXPECT_TRUE(before == s);
        }
    }
}

TEST(List2Click, CopiesTheFactorsOfRoll2AndRoll3Only) {
    struct Case {
        const char* name;
        int type;
        Value e, y1, y2, y0;
    };
    const Value kept = 99.0;
    const Case cases[] = {
        {"balls changes none", 0, kept, kept, kept, kept},
        {"roll1 changes none", 1, kept, kept, kept, kept},
        {"roll2 replaces all four", 2, 0.37, 1.6, 7.7, 0.9},
        {"roll3 keeps selY2", 3, 0.37, 1.6, kept, 0.9},
        {"no type selected changes none", -1, kept, kept, kept, kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormState s = threeRecords(c.type);
        s.selE = s.selY1 = s.selY2 = s.selY0 = kept;
        setSelection(s, ListId::List2, 1);
        EXPECT_EQ(s.selE, c.e);
        EXPECT_EQ(s.selY1, c.y1);
        EXPECT_EQ(s.selY2, c.y2);
        EXPECT_EQ(s.selY0, c.y0);
    }
}

TEST(List2Click, AnEmptyFactorIsCopiedAsEmpty) {
    FormState s = threeRecords(2);
    s.colE[1].reset();
    s.selE = 5.0;
    setSelection(s, ListId::List2, 0);
    EXPECT_FALSE(s.selE.has_value());
}

TEST(List2Click, Roll3AfterRoll2KeepsY2OfTheRoll2Record) {
    test::TempDir dir;
    dir.write("roll2.dat", "22205 E\t49900\t44000\t0.35\t1.9\t2.9\t1.8\t25\t52\t18\n");
    dir.write("roll3.dat", "30202\t18500\t14600\t0.35\t1.7\t0.9\t15\t35\t11.75\n");
    dir.write("balls.dat", "6204\t13500\t6550\t20\t47\t14\n");
    FormState s = withTypeList();
    setSelection(s, ListId::List1, 2);
    setSelection(s, ListId::List2, 0);
    EXPECT_EQ(s.selY2, Value{2.9});

    setSelection(s, ListId::List1, 3);
    setSelection(s, ListId::List2, 0);
    EXPECT_EQ(s.Text2.text, "18.5");
    EXPECT_EQ(s.Label3[2].caption, "11.75");
    EXPECT_EQ(s.selE, Value{0.35});
    EXPECT_EQ(s.selY1, Value{1.7});
    EXPECT_EQ(s.selY2, Value{2.9});
    EXPECT_EQ(s.selY0, Value{0.9});

    setSelection(s, ListId::List1, 0);
    setSelection(s, ListId::List2, 0);
    EXPECT_EQ(s.Text2.text, "13.5");
    EXPECT_EQ(s.selY1, Value{1.7}) << "balls keeps the factors of the roll3 record";
}

TEST(List2Click, SelectionOutsideTheRecordsShowsAnEmptyRecord) {
    // Every caller selects an existing item first; a position set past that must still not
    // read outside the columns.
    for (const int position : {-1, -5, 3, 32767}) {
        SCOPED_TRACE(position);
        FormState s = threeRecords(2);
        s.List2.selection = static_cast<std::int16_t>(position);
        List2_Click(s);
        EXPECT_EQ(s.Text2.text, "0");
        EXPECT_EQ(s.Label3[2].caption, "0");
        EXPECT_FALSE(s.selE.has_value());
    }
}

}  // namespace
}  // namespace bearing
