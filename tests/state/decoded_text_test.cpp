// SPDX-License-Identifier: MIT
#include "state/decoded_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bearing {
namespace {

// Lines as the reader cuts them, and the line ends counted on the way.
TEST(LineCutter, CutsAtEachKindOfLineEnd) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
        LineEnds ends;
    };
    const Case cases[] = {
        {"one of each", "a\r\nb\rc\n", {"a", "b", "c"}, {1, 1, 1}},
        {"no end at the end", "abc", {"abc"}, {0, 0, 0}},
        {"a CR at the end", "a\r", {"a"}, {0, 0, 1}},
        {"empty lines", "\n\n", {"", ""}, {2, 0, 0}},
        {"CR, then CR LF", "\r\r\n", {"", ""}, {0, 1, 1}},
        {"CRs alone", "a\rb\rc", {"a", "b", "c"}, {0, 0, 2}},
        {"nothing", "", {}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineCutter cutter(c.text);
        std::vector<std::string> lines;
        while (const auto line = cutter.next())
            lines.emplace_back(*line);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(cutter.lineNumber(), c.lines.size());
        EXPECT_EQ(cutter.ends().lf, c.ends.lf);
        EXPECT_EQ(cutter.ends().crlf, c.ends.crlf);
        EXPECT_EQ(cutter.ends().cr, c.ends.cr);
    }
}

}  // namespace
}  // namespace bearing
