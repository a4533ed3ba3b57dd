// SPDX-License-Identifier: MIT
// The calculation's properties at the top of its report: only those set, and nothing at all
// when none is.
#include <gtest/gtest.h>

#include "form/properties_report.h"

namespace bearing {
namespace {

ReportContent sample() {
    ReportContent c;
    c.title = "Расчет долговечности подшипника";
    c.sections.push_back(ReportSection{"Подшипник", {ReportLine{"Тип", ": ", "Шариковые", ""}}});
    return c;
}

TEST(PropertiesReport, OnlyTheFieldsSetComeFirstAndNoneLeavesTheReportAsItWas) {
    struct Case {
        const char* name;
        CalculationProperties properties;
        std::string expected;  // the text report
    };
    const std::string plain = "Расчет долговечности подшипника\nТип: Шариковые\n";
    const Case cases[] = {
        {"none", {}, plain},
        {"blank", {" ", "\t", "", "  "}, plain},
        {"project and comment",
         {"Редуктор Р-200", "", "", " вал\nвторичный "},
         "Расчет долговечности подшипника\nПроект: Редуктор Р-200\nКомментарий: вал "
         "вторичный\nТип: Шариковые\n"},
        {"all",
         {"П", "Вал 3", "Иванов", "к"},
         "Расчет долговечности подшипника\nПроект: П\nДеталь: Вал 3\nИнженер: Иванов\n"
         "Комментарий: к\nТип: Шариковые\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportContent content = sample();
        addProperties(content, c.properties);
        EXPECT_EQ(reportText(content), c.expected);
    }
}

}  // namespace
}  // namespace bearing
