// SPDX-License-Identifier: MIT
#include "form/report.h"

#include <gtest/gtest.h>

#include "calc/command1_click.h"

namespace bearing {
namespace {

// A bearing chosen and the loads typed, as the selection and the user leave the boxes.
FormState chosen(int type, const char* fr, const char* fa, const char* n) {
    FormState s;
    s.List1.selection = static_cast<std::int16_t>(type);
    s.Text1[0].text = fr;
    s.Text1[1].text = fa;
    s.Text1[2].text = n;
    s.Text2.text = "30";
    s.Text3.text = "20";
    s.Label3 = {Label{"25"}, Label{"52"}, Label{"15"}};
    s.selE = 0.35;
    s.selY1 = 1.9;
    s.selY2 = 2.9;
    s.selY0 = 1.9;
    return s;
}

std::string reportOf(FormState s, const char* type) {
    const Calculation k = calculate(s);
    Command1_Click(s);
    return calculationReport(s, k, type, "6205");
}

TEST(Report, NamesTheBearingTheFactorsAndEveryResult) {
    EXPECT_EQ(reportOf(chosen(0, "5", "1", "1000"), "Шариковые"),
              "Расчет долговечности подшипника\n"
              "Тип: Шариковые\n"
              "Подшипник: 6205\n"
              "C = 30 кН\n"
              "C0 = 20 кН\n"
              "d = 25 мм\n"
              "D = 52 мм\n"
              "B = 15 мм\n"
              // Fa/Fr = 0.2 within e = 0.27: X = 1, Y = 0 were applied.
              "Коэффициенты: e = 0.27, X = 1, Y = 0\n"
              "Fr = 5 кН\n"
              "Fa = 1 кН\n"
              "n = 1000 об/мин\n"
              "P = 5 кН\n"
              "P0 = 5 кН\n"
              "Долговечность L10h = 3600 ч\n"
              "L10 = 216 млн об\n"
              "s0 = C0/P0 = 4\n"
              "Рекомендуемое s0 = 1 (требования к бесшумности работы — нормальные, режим работы — "
              "нормальный)\n"
              // Fa/C0 = 0.05 lies 11/14 of the way from 0.028 to 0.056: e = 0.22 + 11/14·0.04;
              // Fa/Fr = 0.2 is not above it, so P = Fr as in the table.
              "По ISO 281: e = 0.251, X = 1, Y = 0, P = 5 кН, L10h = 3600 ч (столько же)\n");
}

TEST(Report, FollowsTheTypeAndItsMessages) {
    struct Case {
        const char* name;
        FormState s;
        std::vector<std::string> lines;  // each must be in the report
        const char* absent;              // must not be
    };
    const Case cases[] = {
        {"the typed Fa and why it was refused",
         chosen(0, "5", "12", "1000"),
         {"Fa = 12 кН\n", "Fa = 12 кН\nНЕЛЬЗЯ!!!: Fa = 12 кН",
          "Коэффициенты: нет: Fa/C0 больше 0.5\n"},
         "Fa = 0"},
        // Fa/C0 = 0.15: e = 0.37, Y = 1.2; Fa/Fr = 0.6 beyond e.
        {"balls beyond e: the table's X and Y",
         chosen(0, "5", "3", "1000"),
         {"Коэффициенты: e = 0.37, X = 0.56, Y = 1.2\n", "P = 6.4 кН\n"},
         "X = 1"},
        {"balls without C0 have no band",
         [] {
             FormState s = chosen(0, "5", "3", "1000");
             s.Text3.text = "0";
             return s;
         }(),
         {"Коэффициенты: нет: без C0 полоса таблицы не выбирается\n", "P = Нет Co\n"},
         "X ="},
        // roll3 below e (Fa/Fr = 0.2 < 0.35): P = Fr; at or above it 0.4·Fr + Y·Fa.
        {"roll3 within e: the radial load alone",
         chosen(3, "10", "2", "500"),
         {"Коэффициенты: e = 0.35, X = 1, Y = 0 (Y = 1.9 при Fa/Fr ≥ e), Y0 = 1.9\n",
          "P = 10 кН\n"},
         "X = 0.4"},
        {"roll3 beyond e",
         chosen(3, "10", "5", "500"),
         {"Коэффициенты: e = 0.35, X = 0.4, Y = 1.9, Y0 = 1.9\n", "P = 13.5 кН\n"},
         "X = 1"},
        {"roll1 has no axial load",
         chosen(1, "2", "7", "1000"),
         {"Коэффициенты: нет: только радиальная нагрузка\n", "P = 2 кН\n"},
         "Fa ="},
        {"roll2 with all four factors",
         chosen(2, "10", "3", "500"),
         {"Коэффициенты: e = 0.35, Y1 = 1.9, Y2 = 2.9, Y0 = 1.9\n"},
         "НЕЛЬЗЯ"},
        {"the overload said in a line",
         chosen(0, "5", "12", "1000"),
         {"НЕЛЬЗЯ!!!: Fa = 12 кН, Fa/C0 = 0.6 больше 0.5, такую осевую нагрузку подшипник не "
          "воспринимает\n"},
         "(введено"},
        // The boxes: P = 0.56·5 = 2.8 kN and a life without the axial load; not in the report.
        {"no P and no life for the overloaded bearing",
         chosen(0, "5", "12", "1000"),
         {"P: не дается — Fa/C0 = 0.6 больше 0.5\nP0 = 9 кН\n"
          "Долговечность L10h: не дается — Fa/C0 = 0.6 больше 0.5\n"
          "L10: не дается — Fa/C0 = 0.6 больше 0.5\ns0 = C0/P0 = 2.22\n"},
         "2.8"},
        {"a text that doesn't read whole beside its number",
         chosen(0, "5", "1,5", "1e3x"),
         {"Fr = 5 кН\n", "Fa = 1 кН (введено «1,5»)\n", "n = 1000 об/мин (введено «1e3x»)\n"},
         "НЕЛЬЗЯ"},
        {"a message takes no unit",
         chosen(0, "0.001", "0", "1000"),
         {"Долговечность L10h = Очень много\n"},
         "много ч"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string report = reportOf(c.s, "тип");
        for (const std::string& l : c.lines)
            EXPECT_NE(report.find(l), std::string::npos) << l << " in\n" << report;
        EXPECT_EQ(report.find(c.absent), std::string::npos) << report;
    }
}

// The names come from files: a direction override or an invisible character in them is shown
// by its code, as the lists show it, and L10 is rounded for the person who reads it.
TEST(Report, ShowsWhatCantBeSeenByItsCode) {
    FormState s = chosen(0, "7", "0", "1000");
    const Calculation k = calculate(s);
    Command1_Click(s);
    const std::string report = calculationReport(s, k, "Шар\u200Bиковые", "\u202E5026\x1B");
    EXPECT_NE(report.find("Тип: Шар⟨U+200B⟩иковые\nПодшипник: ⟨U+202E⟩5026⟨U+001B⟩\n"),
              std::string::npos)
        << report;
    // (30/7)^3 = 78.7172011661808…
    EXPECT_NE(report.find("L10 = 78.72 млн об\n"), std::string::npos) << report;
}

}  // namespace
}  // namespace bearing
