// SPDX-License-Identifier: MIT
#include "form/form_load.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/text_file.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

using Items = std::vector<std::string>;

TEST(FormLoad, FillsTheTypeListFromTheFile) {
    struct Case {
        const char* name;
        std::string file;
        Items expected;
    };
    const Case cases[] = {
        {"empty file", "", {}},
        {"four names with final line end",
         "Шариковые\nРоликовые цилиндрические\nРоликовые сферические\nРоликовые конические\n",
         {"Шариковые", "Роликовые цилиндрические", "Роликовые сферические",
          "Роликовые конические"}},
        {"four names without final line end", "a\r\nb\r\nc\r\nd", {"a", "b", "c", "d"}},
        {"comma outside quotes splits", "Шарик, радиальный\nb\n", {"Шарик", "радиальный", "b"}},
        {"comma inside quotes kept", "\"Шарик, радиальный\"\nb\n", {"Шарик, радиальный", "b"}},
        {"five items", "a\nb\nc\nd\ne\n", {"a", "b", "c", "d", "e"}},
        {"Windows-1251 names", "\xD8\xE0\xF0\xE8\xEA\xEE\xE2\xFB\xE5\r\n", {"Шариковые"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write(kTypeListFile, c.file);
        FormState s;
        Form_Load(s);
        EXPECT_EQ(s.List1.items, c.expected);
        EXPECT_EQ(s.List1.selection, -1);
        if (!c.expected.empty()) {
            EXPECT_EQ(s.lineText, c.expected.back());
        }
    }
}

TEST(FormLoad, MissingFileIsReported) {
    test::TempDir dir;
    FormState s;
    try {
        Form_Load(s);
        FAIL() << "no error for a missing type list";
    } catch (const FileError& e) {
        EXPECT_EQ(e.fileName, "tarvel.cfg");
        EXPECT_EQ(e.reason, "файл не найден");
    }
    EXPECT_TRUE(s.List1.items.empty());
}

}  // namespace
}  // namespace bearing
