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
}

TEST(ReportFileName, TheMessageNamesThePathAndTheReason) {
    EXPECT_EQ(reportNotWrittenMessage("/нет/6206.pdf", "нет такой папки"),
              "Не удалось сохранить отчёт в файл «/нет/6206.pdf»: нет такой папки.");
}

}  // namespace
}  // namespace bearing
