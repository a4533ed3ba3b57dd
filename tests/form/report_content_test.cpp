// SPDX-License-Identifier: MIT
// What the report says as sections of lines, which the clipboard's text and the PDF share.
#include <gtest/gtest.h>

#include <algorithm>

#include "calc/boxes.h"
#include "calc/command1_click.h"
#include "form/report.h"

namespace bearing {
namespace {

using test::boxes;

struct Shown {
    std::string section;
    std::string label;
    std::string value;
    std::string note;
};

std::vector<Shown> shown(const ReportContent& r) {
    std::vector<Shown> out;
    for (const ReportSection& s : r.sections)
        for (const ReportLine& l : s.lines)
            out.push_back({s.title, l.label, l.value, l.note});
    return out;
}

ReportContent contentOf(FormState s, const char* designation) {
    s.Label3 = {Label{"30"}, Label{"62"}, Label{"16"}};
    const Calculation k = calculate(s);
    const std::array<std::string, 3> kept = {s.Text1[0].text, s.Text1[1].text, s.Text1[2].text};
    Command1_Click(s);
    const TypedInputs typed = {kept[0], kept[1], kept[2]};
    return calculationReportContent(s, k, "Шариковые", designation, &typed);
}

TEST(ReportContent, SectionsOfTheWorkedBallCase) {
    // 6206 at Fr = 5, Fa = 1.5, n = 1500: P = Fr (Fa/Fr = 0.3 not above e = 0.37), L10h = 744.
    const ReportContent r = contentOf(boxes(0, "5", "1.5", "1500", "20.3", "11.2"), "6206");
    EXPECT_EQ(r.title, "Расчет долговечности подшипника");
    EXPECT_EQ(r.notice, "");
    const std::vector<Shown> expected = {
        {"Подшипник", "Тип", "Шариковые", ""},
        {"Подшипник", "Подшипник", "6206", ""},
        {"Подшипник", "C", "20.3 кН", ""},
        {"Подшипник", "C0", "11.2 кН", ""},
        {"Подшипник", "d", "30 мм", ""},
        {"Подшипник", "D", "62 мм", ""},
        {"Подшипник", "B", "16 мм", ""},
        // Fa/Fr = 0.3 within e: the radial load alone, whatever Y the band gives.
        {"Подшипник", "Коэффициенты", "e = 0.37, X = 1, Y = 0", ""},
        {"Нагрузки и частота вращения", "Fr", "5 кН", ""},
        {"Нагрузки и частота вращения", "Fa", "1.5 кН", ""},
        {"Нагрузки и частота вращения", "n", "1500 об/мин", ""},
        {"Результаты", "P", "5 кН", ""},
        {"Результаты", "P0", "5 кН", ""},
        {"Результаты", "Долговечность L10h", "744 ч", ""},
        // (20.3/5)^3 = 66.923…; 11.2/5 = 2.24.
        {"Результаты", "L10", "66.92 млн об", ""},
        {"Результаты", "s0 = C0/P0", "2.24", ""},
        // Ball bearings, normal quiet running and normal operation: s0 of 1 at least.
        {"Результаты", "Рекомендуемое s0",
         "1 (требования к бесшумности работы — нормальные, режим работы — нормальный)", ""},
        // Fa/C0 = 0.134: e = 0.30 + 0.0239/0.06·0.04 = 0.316, Fa/Fr = 0.3 not above it.
        {"Сравнение с ISO 281", "По ISO 281",
         "e = 0.316, X = 1, Y = 0, P = 5 кН, L10h = 744 ч (столько же)", ""},
    };
    const std::vector<Shown> got = shown(r);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(expected[i].label);
        EXPECT_EQ(got[i].section, expected[i].section);
        EXPECT_EQ(got[i].label, expected[i].label);
        EXPECT_EQ(got[i].value, expected[i].value);
        EXPECT_EQ(got[i].note, expected[i].note);
    }
    // The text is the same lines, label and value joined, under the title.
    EXPECT_TRUE(reportText(r).starts_with("Расчет долговечности подшипника\nТип: Шариковые\n"));
    EXPECT_NE(reportText(r).find("\nC = 20.3 кН\n"), std::string::npos);
    // The sketch's figures as Label3 shows them, without the unit.
    EXPECT_EQ(r.dimensions, (std::array<std::string, 3>{"30", "62", "16"}));
}

// 6206 at Fr = 5, Fa = 6 (Fa/C0 = 6/11.2 = 0.5357): the boxes hold P = 0.56·5 = 2.8 kN and a
// life without the axial load, the report the reason in place of P, L10h and L10. P0 = 0.6·5 +
// 0.5·6 = 6 and s0 = 11.2/6 take the axial load and stay.
TEST(ReportContent, AnOverloadedBallBearingHasTheReasonInPlaceOfPAndTheLife) {
    const ReportContent r = contentOf(boxes(0, "5", "6", "1500", "20.3", "11.2"), "6206");
    const std::string why = "не дается — Fa/C0 = 0.536 больше 0.5";
    const std::vector<Shown> expected = {
        {"Подшипник", "Коэффициенты", "нет: Fa/C0 больше 0.5", ""},
        {"Нагрузки и частота вращения", "НЕЛЬЗЯ!!!",
         "Fa = 6 кН, Fa/C0 = 0.536 больше 0.5, такую осевую нагрузку подшипник не воспринимает",
         ""},
        {"Результаты", "P", why, ""},
        {"Результаты", "P0", "6 кН", ""},
        {"Результаты", "Долговечность L10h", why, ""},
        {"Результаты", "L10", why, ""},
        {"Результаты", "s0 = C0/P0", "1.87", ""},
    };
    const std::vector<Shown> got = shown(r);
    for (const Shown& e : expected) {
        SCOPED_TRACE(e.label);
        const auto at = std::find_if(got.begin(), got.end(),
                                     [&](const Shown& g) { return g.label == e.label; });
        ASSERT_NE(at, got.end());
        EXPECT_EQ(at->section, e.section);
        EXPECT_EQ(at->value, e.value);
        EXPECT_EQ(at->note, e.note);
    }
    const std::string text = reportText(r);
    EXPECT_NE(text.find("\nP: " + why + "\nP0 = 6 кН\nДолговечность L10h: " + why),
              std::string::npos)
        << text;
    for (const char* absent : {"2.8", "P = ", "L10h = ", "рассчитаны без"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << " in\n" << text;
}

TEST(ReportContent, EachTypeHasItsSectionsAndOnlyBallsTheIsoComparison) {
    struct Case {
        const char* name;
        FormState s;
        std::vector<std::string> sections;
        std::vector<std::string> inputs;  // the labels of «Нагрузки и частота вращения»
    };
    FormState roll2 = boxes(2, "10", "3", "500", "50", "40");
    roll2.selE = 0.35;
    roll2.selY1 = 1.9;
    roll2.selY2 = 2.9;
    roll2.selY0 = 1.9;
    const Case cases[] = {
        {"balls with an axial load",
         boxes(0, "5", "1.5", "1500", "20.3", "11.2"),
         {"Подшипник", "Нагрузки и частота вращения", "Результаты", "Сравнение с ISO 281"},
         {"Fr", "Fa", "n"}},
        {"balls, radial only",
         boxes(0, "5", "0", "1500", "20.3", "11.2"),
         {"Подшипник", "Нагрузки и частота вращения", "Результаты"},
         {"Fr", "Fa", "n"}},
        {"balls overloaded axially",
         boxes(0, "5", "12", "1500", "20.3", "11.2"),
         {"Подшипник", "Нагрузки и частота вращения", "Результаты"},
         {"Fr", "Fa", "НЕЛЬЗЯ!!!", "n"}},
        {"cylindrical rollers",
         boxes(1, "10", "3", "1000", "30", "20"),
         {"Подшипник", "Нагрузки и частота вращения", "Результаты"},
         {"Fr", "n"}},
        {"spherical rollers",
         roll2,
         {"Подшипник", "Нагрузки и частота вращения", "Результаты"},
         {"Fr", "Fa", "n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportContent r = contentOf(c.s, "X");
        std::vector<std::string> sections;
        for (const ReportSection& s : r.sections)
            sections.push_back(s.title);
        EXPECT_EQ(sections, c.sections);
        std::vector<std::string> inputs;
        for (const ReportLine& l : r.sections.at(1).lines)
            inputs.push_back(l.label);
        EXPECT_EQ(inputs, c.inputs);
        // P, P0, L10h, L10, s0 and the guideline s0 of the default class, which each holds.
        EXPECT_EQ(r.sections.at(2).lines.size(), 6u);
    }
}

TEST(ReportContent, TheGuardsNotesGoWithTheirInputsAndNotIntoTheText) {
    struct Case {
        const char* name;
        FormState s;
        const char* label;
        const char* value;
        const char* note;
    };
    const Case cases[] = {
        {"a decimal comma", boxes(0, "5", "1,5", "1500", "20.3", "11.2"), "Fa",
         "1 кН (введено «1,5»)", "Читается как 1: дробную часть отделяйте точкой"},
        {"a negative load", boxes(0, "-2", "0", "1500", "20.3", "11.2"), "Fr", "-2 кН",
         "Fr = -2 кН меньше нуля: нагрузка не бывает отрицательной, результат расчета не "
         "имеет смысла"},
        {"no speed", boxes(0, "5", "0", "", "20.3", "11.2"), "n", "0 об/мин",
         "Пусто, читается как n = 0 об/мин: частота вращения должна быть больше нуля, "
         "долговечность в часах при ней не имеет смысла"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportContent r = contentOf(c.s, "6206");
        bool found = false;
        for (const Shown& l : shown(r)) {
            if (l.label != c.label) continue;
            found = true;
            EXPECT_EQ(l.value, c.value);
            EXPECT_EQ(l.note, c.note);
        }
        EXPECT_TRUE(found);
        EXPECT_EQ(reportText(r).find(c.note), std::string::npos) << reportText(r);
    }
}

TEST(ReportContent, TextSectionSplitsEachLineAtItsFirstSeparator) {
    const ReportSection s =
        textSection("Блок", "Lnmh = 1200 ч\nκ = ν/ν1 = 2.04\nCu: оценка\nбез знака\n");
    EXPECT_EQ(s.title, "Блок");
    struct Case {
        const char* label;
        const char* separator;
        const char* value;
    };
    const Case expected[] = {
        {"Lnmh", " = ", "1200 ч"},
        {"κ", " = ", "ν/ν1 = 2.04"},
        {"Cu", ": ", "оценка"},
        {"", "", "без знака"},
    };
    ASSERT_EQ(s.lines.size(), std::size(expected));
    for (std::size_t i = 0; i < s.lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.lines[i].label, expected[i].label);
        EXPECT_EQ(s.lines[i].separator, expected[i].separator);
        EXPECT_EQ(s.lines[i].value, expected[i].value);
    }
    // Appended to a report, its text is the block as it was written.
    ReportContent r;
    r.title = "Т";
    r.sections.push_back(s);
    EXPECT_EQ(reportText(r), "Т\nLnmh = 1200 ч\nκ = ν/ν1 = 2.04\nCu: оценка\nбез знака\n");
}

// The guideline s0 the report gives, by class and by ball or roller bearing, and the line
// that says it falls short; 6206 (C0 11.2 kN) at Fr = 10 kN has P0 = 10 kN, s0 = 1.12.
TEST(ReportContent, TheGuidelineS0OfTheClass) {
    struct Case {
        int type;
        StaticClass c;
        const char* guideline;
        bool short_;
    };
    const char* const kNormal = "требования к бесшумности работы — нормальные, режим работы — ";
    const Case cases[] = {
        {0, {}, "1 (", false},
        {0, {QuietRunning::High, Operation::Smooth}, "2 (", true},
        {0, {QuietRunning::Normal, Operation::Shock}, "не менее 1.5 (", true},
        // The roller types take the roller column: 1.5 for normal and normal.
        {1, {}, "1.5 (", true},
        {1, {QuietRunning::Unimportant, Operation::Normal}, "1 (", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.guideline);
        FormState s = boxes(c.type, "10", "0", "1000", "20.3", "11.2");
        s.Label3 = {Label{"30"}, Label{"62"}, Label{"16"}};
        const Calculation k = calculate(s);
        Command1_Click(s);
        ReportApplication a;
        a.staticClass = c.c;
        const ReportContent r = calculationReportContent(s, k, "X", "6206", nullptr, a);
        const std::vector<ReportLine>& lines = r.sections.at(2).lines;
        const auto guideline = std::find_if(lines.begin(), lines.end(), [](const ReportLine& l) {
            return l.label == "Рекомендуемое s0";
        });
        ASSERT_NE(guideline, lines.end());
        EXPECT_TRUE(guideline->value.starts_with(c.guideline)) << guideline->value;
        if (c.c.quietRunning == QuietRunning::Normal && c.c.operation == Operation::Normal) {
            EXPECT_NE(guideline->value.find(std::string(kNormal) + "нормальный)"),
                      std::string::npos);
        }
        const bool said = std::any_of(lines.begin(), lines.end(), [](const ReportLine& l) {
            return l.label == "Запас статической грузоподъемности" &&
                   l.value.starts_with("s0 = 1.12 меньше рекомендуемого");
        });
        EXPECT_EQ(said, c.short_);
    }
}

}  // namespace
}  // namespace bearing
