// SPDX-License-Identifier: MIT
#include "catalogue/strdev.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bearing {
namespace {

using Fields = std::vector<std::string>;

// The array as strdev leaves it: element 0 empty, then the fields.
Fields withSlot0(Fields fields) {
    fields.insert(fields.begin(), std::string());
    return fields;
}

const std::string kTenFields = "f1\tf2\tf3\tf4\tf5\tf6\tf7\tf8\tf9\tf10";

TEST(Strdev, SplitsAtEveryTabAndNowhereElse) {
    struct Case {
        const char* name;
        std::string line;
        Fields expected;  // from element 1
    };
    const Case cases[] = {
        {"three fields", "a\tb\tc", {"a", "b", "c"}},
        {"two tabs make an empty field", "a\t\tc", {"a", "", "c"}},
        {"leading tab", "\ta", {"", "a"}},
        {"trailing tab adds no field", "a\t", {"a"}},
        {"two trailing tabs", "a\t\t", {"a", ""}},
        {"a single tab", "\t", {""}},
        {"no tab", "abc", {"abc"}},
        {"spaces are kept", "ab \t cd", {"ab ", " cd"}},
        {"no other separator", "a,b;c d|e", {"a,b;c d|e"}},
        {"Cyrillic and a number", "Подшипник 6204\t13500", {"Подшипник 6204", "13500"}},
        {"long fields",
         std::string(100, 'x') + "\t" + std::string(50, 'y'),
         {std::string(100, 'x'), std::string(50, 'y')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fields fresh;
        strdev(c.line, fresh);
        EXPECT_EQ(fresh, withSlot0(c.expected));

        // Whatever a longer line left, the result is the same.
        Fields reused;
        strdev(kTenFields, reused);
        strdev(c.line, reused);
        EXPECT_EQ(reused, withSlot0(c.expected));
    }
}

TEST(Strdev, ShorterAndEmptyLinesAfterALongOne) {
    Fields fields;
    strdev(kTenFields, fields);
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_EQ(fields[10], "f10");

    // An empty line leaves all ten fields.
    strdev("", fields);
    EXPECT_EQ(fields, withSlot0({"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10"}));

    // Six fields: the bounds shrink to 0..6, elements 7 to 10 are gone.
    strdev("a\tb\tc\td\te\tf", fields);
    EXPECT_EQ(fields, withSlot0({"a", "b", "c", "d", "e", "f"}));

    strdev("", fields);
    EXPECT_EQ(fields.size(), 7u);
    EXPECT_TRUE(fields[0].empty());
}

TEST(Strdev, EmptyLineOnAFreshArrayAddsNothing) {
    Fields fields;
    strdev("", fields);
    EXPECT_TRUE(fields.empty());
}

// A huge line must not keep its memory once ordinary lines follow; ordinary lines keep
// reusing their storage.
TEST(Strdev, GivesBackTheRoomOfAHugeLine) {
    Fields fields;
    strdev(std::string(1 << 20, 'x') + "\t" + std::string(1 << 20, 'y'), fields);
    strdev("6204\t13500", fields);
    EXPECT_EQ(fields, withSlot0({"6204", "13500"}));
    EXPECT_LT(fields[1].capacity(), std::size_t{4096});
    EXPECT_LT(fields[2].capacity(), std::size_t{4096});

    strdev(std::string(40000, '\t') + "x", fields);
    strdev("a\tb", fields);
    EXPECT_EQ(fields, withSlot0({"a", "b"}));
    EXPECT_LT(fields.capacity(), std::size_t{4096});

    strdev(std::string(100, 'x'), fields);
    const char* storage = fields[1].data();
    strdev(std::string(90, 'y'), fields);
    EXPECT_EQ(fields[1].data(), storage) << "a field of about the same length reuses it";
}

// A line of fields "1", "2", ... joined by TABs.
std::string numberedFields(int count, bool trailingTab = false) {
    std::string line;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) line += '\t';
        line += std::to_string(i);
    }
    if (trailingTab) line += '\t';
    return line;
}

TEST(Strdev, KeepsAtMost32767Fields) {
    struct Case {
        const char* name;
        std::string line;
        std::string last;  // the text of element 32767
    };
    const Case cases[] = {
        {"exactly 32767 fields", numberedFields(32767), "32767"},
        {"32767 fields and a trailing tab", numberedFields(32767, true), "32767"},
        {"one field more is dropped", numberedFields(32768), "32767"},
        {"many more are dropped", numberedFields(40000), "32767"},
        {"32767 tabs, then text", std::string(32767, '\t') + "x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fields fields;
        strdev(c.line, fields);
        ASSERT_EQ(fields.size(), 32768u);
        EXPECT_TRUE(fields[0].empty());
        EXPECT_EQ(fields[32767], c.last);
    }
}

}  // namespace
}  // namespace bearing
