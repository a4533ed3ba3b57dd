// SPDX-License-Identifier: MIT
// A record kept apart from its catalogue (a saved calculation's copy): read anew, compared with
// what the load read, and put back as the load would have read it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "catalogue/fixtures.h"
#include "catalogue/list1_click.h"
#include "catalogue/strdev.h"
#include "state/text_file.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

using Fields = std::vector<std::string>;
using test::withTypeList;

constexpr char kBalls[] =
    "6204\t12700\t6550\t20\t47\t14\r\n"
    "\r\n"
    "6205\t14000\t7800\t25\t52\t15\t13.9\t335\r\n"
    "\r\n"
    "\r\n"
    "6206\t19500\t11200\t30\t62\t16\n";

// The fields of a line as strdev cuts them.
Fields split(const std::string& line) {
    Fields f;
    strdev(line, f);
    return f;
}

TEST(CatalogueRecord, ReadsTheRecordAsTheLoadReadItPassingOverEmptyLines) {
    test::TempDir dir;
    dir.write("balls.dat", kBalls);
    FormState s = withTypeList();
    setSelection(s, ListId::List1, 0);
    EXPECT_EQ(catalogueRecord(s, 1), split("6204\t12700\t6550\t20\t47\t14"));
    EXPECT_EQ(catalogueRecord(s, 2), split("6205\t14000\t7800\t25\t52\t15\t13.9\t335"));
    EXPECT_EQ(catalogueRecord(s, 3), split("6206\t19500\t11200\t30\t62\t16"));
    EXPECT_TRUE(catalogueRecord(s, 4).empty());
    EXPECT_TRUE(catalogueRecord(s, 0).empty());
    for (int r = 1; r <= 3; ++r)
        EXPECT_TRUE(recordDifferences(s, r, catalogueRecord(s, r)).empty()) << r;
}

TEST(CatalogueRecord, ReadsAWindows1251FileAsUtf8AndKeepsNulBytes) {
    test::TempDir dir;
    // «Подш» in Windows-1251, and a NUL byte in the last field.
    dir.write("roll1.dat", std::string("\xCF\xEE\xE4\xF8\t1\t2\t3\t4\t5\0x\n", 17));
    FormState s = withTypeList();
    setSelection(s, ListId::List1, 1);
    const Fields f = catalogueRecord(s, 1);
    ASSERT_EQ(f.size(), 7u);
    EXPECT_EQ(f[1], "Подш");
    EXPECT_EQ(f[6], std::string("5\0x", 3));
    EXPECT_TRUE(recordDifferences(s, 1, f).empty());
}

TEST(CatalogueRecord, IsNoneWithoutAType) {
    FormState s = withTypeList();
    EXPECT_TRUE(catalogueRecord(s, 1).empty());
    s.List1.selection = 4;  // the fifth name has no catalogue
    EXPECT_TRUE(catalogueRecord(s, 1).empty());
}

TEST(CatalogueRecord, ThrowsTheFileErrorWhenTheCatalogueIsGone) {
    test::TempDir dir;
    dir.write("balls.dat", kBalls);
    FormState s = withTypeList();
    setSelection(s, ListId::List1, 0);
    std::filesystem::remove(dir.path() / "balls.dat");
    EXPECT_THROW(catalogueRecord(s, 1), FileError);
}

TEST(RecordDifferences, NamesTheFieldsThatReadOtherwise) {
    struct Case {
        const char* name;
        int record;
        const char* line;
        std::vector<FieldDifference> expected;
    };
    const Case cases[] = {
        {"the same", 3, "6206\t19500\t11200\t30\t62\t16", {}},
        {"written otherwise, read the same", 3, "6206\t19500.0\t1.12E4\t30\t62\t16\t", {}},
        {"another C", 3, "6206\t19600\t11200\t30\t62\t16", {{2, "19600", "19500"}}},
        {"C and B", 1, "6204\t12000\t6550\t20\t47\t15", {{2, "12000", "12700"}, {6, "15", "14"}}},
        {"a space in the designation",
         3,
         " 6206\t19500\t11200\t30\t62\t16",
         {{1, " 6206", "6206"}}},
        {"a field short", 3, "6206\t19500\t11200\t30\t62", {{6, "", "16"}}},
        {"f0 and Cu added",
         3,
         "6206\t19500\t11200\t30\t62\t16\t13.8\t475",
         {{7, "13.8", ""}, {8, "475", ""}}},
        {"Cu dropped, f0 blank",
         2,
         "6205\t14000\t7800\t25\t52\t15\t \t",
         {{7, " ", "13.9"}, {8, "", "335"}}},
    };
    test::TempDir dir;
    dir.write("balls.dat", kBalls);
    FormState s = withTypeList();
    setSelection(s, ListId::List1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<FieldDifference> d = recordDifferences(s, c.record, split(c.line));
        ASSERT_EQ(d.size(), c.expected.size());
        for (std::size_t i = 0; i < d.size(); ++i) {
            EXPECT_EQ(d[i].field, c.expected[i].field);
            EXPECT_EQ(d[i].given, c.expected[i].given);
            EXPECT_EQ(d[i].held, c.expected[i].held);
        }
    }
}

// The record put in by putRecord is the one the load of a file with that line reads: the
// same List2 and columns, and the same figures when List2_Click selects it.
TEST(PutRecord, GivesWhatTheLoadOfThatLineGives) {
    struct Case {
        const char* name;
        int type;
        const char* file;
        int record;
        const char* line;
        const char* expectedFile;
    };
    const Case cases[] = {
        {"a ball record replaced", 0, "6204\t1\t2\t3\t4\t5\n6205\t1\t2\t3\t4\t5\t13\t300\n", 2,
         "6205\t14000\t7800\t25\t52\t15", "6204\t1\t2\t3\t4\t5\n6205\t14000\t7800\t25\t52\t15\n"},
        {"a ball record added", 0, "6204\t1\t2\t3\t4\t5\n", 2,
         "6206\t19500\t11200\t30\t62\t16\t13.8\t475",
         "6204\t1\t2\t3\t4\t5\n6206\t19500\t11200\t30\t62\t16\t13.8\t475\n"},
        {"a spherical record with Cu", 2, "22205 E\t1\t2\t3\t4\t5\t6\t7\t8\t9\n", 1,
         "22205 E\t49000\t44000\t0.35\t1.9\t2.9\t1.8\t25\t52\t18\t4750",
         "22205 E\t49000\t44000\t0.35\t1.9\t2.9\t1.8\t25\t52\t18\t4750\n"},
        {"a tapered record, short", 3, "30204\t1\t2\t3\t4\t5\t6\t7\t8\n", 1, "30204\t27000\t28000",
         "30204\t27000\t28000\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const char* name = c.type == 0 ? "balls.dat" : c.type == 2 ? "roll2.dat" : "roll3.dat";
        dir.write(name, c.expectedFile);
        FormState expected = withTypeList();
        setSelection(expected, ListId::List1, c.type);
        dir.write(name, c.file);
        FormState s = withTypeList();
        setSelection(s, ListId::List1, c.type);
        ASSERT_TRUE(putRecord(s, c.record, split(c.line)));
        EXPECT_TRUE(recordDifferences(s, c.record, split(c.line)).empty());
        // The load's own variables (the last line read) are its own.
        s.fields = expected.fields;
        s.lineText = expected.lineText;
        EXPECT_TRUE(s == expected);
        setSelection(s, ListId::List2, c.record - 1);
        setSelection(expected, ListId::List2, c.record - 1);
        EXPECT_TRUE(s == expected);
    }
}

TEST(PutRecord, ChangesNothingWhereItCantPutTheRecord) {
    test::TempDir dir;
    dir.write("balls.dat", kBalls);
    FormState s = withTypeList();
    setSelection(s, ListId::List1, 0);
    const FormState before = s;
    EXPECT_FALSE(putRecord(s, 5, split("6207\t1\t2\t3\t4\t5")));  // past one after the last
    EXPECT_FALSE(putRecord(s, 0, split("6207\t1\t2\t3\t4\t5")));
    EXPECT_FALSE(putRecord(s, 1, {}));  // no designation field
    EXPECT_TRUE(s == before);
    FormState none = withTypeList();
    EXPECT_FALSE(putRecord(none, 1, split("6207\t1")));
    // A full list takes no more.
    std::string full;
    for (int i = 0; i < kMaxListItems; ++i)
        full += "x\t1\n";
    dir.write("balls.dat", full);
    setSelection(s, ListId::List1, 0);
    const FormState fullState = s;
    EXPECT_FALSE(putRecord(s, kMaxListItems + 1, split("6207\t1\t2\t3\t4\t5")));
    EXPECT_TRUE(s == fullState);
}

}  // namespace
}  // namespace bearing
