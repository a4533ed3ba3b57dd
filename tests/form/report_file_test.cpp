// SPDX-License-Identifier: MIT
#include "form/report_file.h"

#include <gtest/gtest.h>

namespace bearing {
namespace {

TEST(ReportFileName, TheDesignationAndTheDateAsAFileName) {
    struct Case {
        const char* designation;
        const char* name;
    };
    const Case cases[] = {
        {"6206", "6206-2026-12-25.pdf"},
        {"  NU 205 ", "NU 205-2026-12-25.pdf"},
        {"6206/P6", "6206_P6-2026-12-25.pdf"},
        {"a\\b:c*d?e\"f<g>h|i\tj", "a_b_c_d_e_f_g_h_i_j-2026-12-25.pdf"},
        {"", "отчёт-2026-12-25.pdf"},
        {"Подшипник №7", "Подшипник №7-2026-12-25.pdf"},
        {"6206\x7F\x01", "6206__-2026-12-25.pdf"},
        // What the lists show by its code would hide or turn the name around: U+202E before
        // "5026" shows «fdp.52-21-6202-6205».
        {"\u202E5026", "_5026-2026-12-25.pdf"},
        {"62\u206605\u2069", "62_05_-2026-12-25.pdf"},
        {"6205\u200B", "6205_-2026-12-25.pdf"},
        {"\uFEFF6205", "_6205-2026-12-25.pdf"},
        {"62\u008505\u009B", "62_05_-2026-12-25.pdf"},
        {"62\u202805\u2029", "62_05_-2026-12-25.pdf"},
        {"62\u00AD05", "62_05-2026-12-25.pdf"},
        // A byte that is no character, and a sequence cut short.
        {"62\xFF"
         "05\xE2\x80",
         "62_05__-2026-12-25.pdf"},
        // Spaces that show stay.
        {"62\u00A005", "62\u00A005-2026-12-25.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.designation);
        EXPECT_EQ(reportFileName(c.designation, "2026-12-25"), c.name);
    }
    // A long one is cut at 100 characters, not inside a letter.
    std::string longName;
    for (int i = 0; i < 150; ++i)
        longName += "Ж";
    std::string cut;
    for (int i = 0; i < 100; ++i)
        cut += "Ж";
    EXPECT_EQ(reportFileName(longName, "2026-12-25"), cut + "-2026-12-25.pdf");
    // Letters of three bytes: the name stops at 255 bytes, 80 letters and the date's 15.
    std::string wide;
    for (int i = 0; i < 100; ++i)
        wide += "中";
    EXPECT_EQ(reportFileName(wide, "2026-12-25"), wide.substr(0, 240) + "-2026-12-25.pdf");
}

TEST(ReportFileName, TheMessageNamesThePathAndTheReason) {
    EXPECT_EQ(reportNotWrittenMessage("/нет/6206.pdf", "нет такой папки"),
              "Не удалось сохранить отчёт в файл «/нет/6206.pdf»: нет такой папки.");
}

}  // namespace
}  // namespace bearing
