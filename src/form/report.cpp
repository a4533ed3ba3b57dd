// SPDX-License-Identifier: MIT
#include "form/report.h"

#include <algorithm>
#include <optional>

#include "calc/result_text.h"
#include "form/display_text.h"
#include "form/input_notes.h"
#include "form/result_notes.h"
#include "state/bearing_type.h"
#include "state/characters.h"
#include "state/numbers.h"

namespace bearing {
namespace {

// The unit of d, D and B, which the report writes after the figure.
constexpr std::string_view kDimensionUnit = "мм";

ReportLine line(std::string name, std::string_view value, std::string_view unit = {}) {
    return {std::move(name), " = ", withUnit(std::string(value), unit), {}};
}

// A load or speed as read, and as typed when the text doesn't read whole: «1,5» reads as 1.
// The box's guard note goes with it.
ReportLine inputLine(std::size_t index, std::string name, double value, std::string_view unit,
                     std::optional<std::string_view> typed) {
    ReportLine l = line(std::move(name), showNumber(value), unit);
    if (typed) {
        if (!readingNote(*typed).empty()) l.value += " (введено " + quotedText(trim(*typed)) + ")";
        l.note = inputBoxNote(index, *typed, true);
    }
    return l;
}

// The factors as applied: X = 1 and Y = 0 where Fa/Fr is within e, whatever Y the band or
// the record gives beyond it.
std::string factors(const Calculation& k) {
    const auto n = [](double x) { return showNumber(x); };
    switch (k.type) {
        case 0:
            if (k.forbidden) return "нет: Fa/C0 больше 0.5";
            if (k.noC0) return "нет: без C0 полоса таблицы не выбирается";
            // The table's own values read as they are; interpolated ones (by ISO) are cut
            // to 4 digits for a person.
            return "e = " + roundedFigure(k.e, 4) + ", X = " + n(k.x) +
                   ", Y = " + roundedFigure(k.y, 4);
        case 1:
            return "нет: только радиальная нагрузка";
        case 2:
            // Y1 within e, Y2 beyond: each applies on its side.
            return "e = " + n(k.e) + ", Y1 = " + n(k.y1) + ", Y2 = " + n(k.y2) +
                   ", Y0 = " + n(k.y0);
        default:
            if (k.x == 1) {
                return "e = " + n(k.e) + ", X = 1, Y = 0 (Y = " + n(k.y1) +
                       " при Fa/Fr ≥ e), Y0 = " + n(k.y0);
            }
            return "e = " + n(k.e) + ", X = " + n(k.x) + ", Y = " + n(k.y) + ", Y0 = " + n(k.y0);
    }
}

// P, P0 and the life as the boxes show them, L10 and s0. An overloaded ball bearing has no P
// and no life: the window's boxes hold those computed without the axial load, which a report
// doesn't give; the reason stands in their place.
ReportSection resultsSection(const FormState& after, const Calculation& k, StaticClass c) {
    ReportSection results{"Результаты", {}};
    const std::string none = k.forbidden ? overloadedFigureText(k) : std::string();
    const auto given = [&](std::string name, std::string_view value, std::string_view unit) {
        if (k.forbidden) return ReportLine{std::move(name), ": ", none, {}};
        return line(std::move(name), value, unit);
    };
    results.lines.push_back(given("P", after.Text4.text, "кН"));
    results.lines.push_back(line("P0", after.Text5.text, "кН"));
    results.lines.push_back(given("Долговечность L10h", after.Text6.text, "ч"));
    const LifeFigures f = lifeFigures(k);
    // A person reads the report: L10 to 4 significant digits beside the whole hours.
    results.lines.push_back(
        given("L10", k.noC0 ? std::string(kNoC0Text) : roundedFigure(f.revolutions, 4), "млн об"));
    results.lines.push_back(line("s0 = C0/P0", roundedFigure(f.safety)));
    if (const std::string guideline = s0GuidelineText(k.type, c); !guideline.empty())
        results.lines.push_back(line("Рекомендуемое s0", guideline));
    if (const std::string warning = staticSafetyWarning(k, c); !warning.empty())
        results.lines.push_back({"Запас статической грузоподъемности", ": ", warning, {}});
    if (const std::string warning = minimumLoadWarning(k); !warning.empty())
        results.lines.push_back({"Минимальная нагрузка", ": ", warning, {}});
    return results;
}

// The loads and the speed as typed; with a load factor, the loads as given, fw and the loads
// times fw that the calculation took.
ReportSection inputsSection(const Calculation& k,
                            const std::array<std::optional<std::string_view>, 3>& typedText,
                            const ReportApplication& a) {
    const bool factored = a.fw != 1;
    const bool axial = !isType(k.type, BearingKind::Roll1);
    ReportSection inputs{"Нагрузки и частота вращения", {}};
    inputs.lines.push_back(inputLine(0, "Fr", factored ? a.given.fr : k.fr, "кН", typedText[0]));
    if (axial) {
        inputs.lines.push_back(
            inputLine(1, "Fa", factored ? a.given.fa : k.fa, "кН", typedText[1]));
        if (k.forbidden && !factored)
            inputs.lines.push_back({kForbiddenText, ": ", overloadReason(k), {}});
    }
    inputs.lines.push_back(inputLine(2, "n", k.n, "об/мин", typedText[2]));
    if (!factored) return inputs;
    inputs.lines.push_back(line("Коэффициент нагрузки fw", showNumber(a.fw)));
    inputs.lines.push_back(line("Расчетная радиальная нагрузка fw·Fr", showNumber(k.fr), "кН"));
    if (axial) {
        inputs.lines.push_back(line("Расчетная осевая нагрузка fw·Fa", showNumber(k.fa), "кН"));
        if (k.forbidden) inputs.lines.push_back({kForbiddenText, ": ", overloadReason(k), {}});
    }
    return inputs;
}

}  // namespace

ReportContent calculationReportContent(const FormState& after, const Calculation& k,
                                       std::string_view typeName, std::string_view designation,
                                       const TypedInputs* typed,
                                       const ReportApplication& application) {
    // Without the typed texts, the boxes as «Расчет» left them; its message is not what was
    // typed.
    std::array<std::optional<std::string_view>, 3> typedText;
    for (std::size_t i = 0; i < typedText.size(); ++i) {
        if (typed) {
            typedText[i] = (*typed)[i];
        } else if (i != 1 || !k.forbidden) {
            typedText[i] = after.Text1[i].text;
        }
    }
    ReportContent r;
    r.title = "Расчет долговечности подшипника";

    ReportSection bearing{"Подшипник", {}};
    // The names come from the files: what can't be seen is shown by its code, as in the lists.
    bearing.lines.push_back({"Тип", ": ", displayText(typeName), {}});
    bearing.lines.push_back({"Подшипник", ": ", displayText(designation), {}});
    bearing.lines.push_back(line("C", after.Text2.text, "кН"));
    bearing.lines.push_back(line("C0", after.Text3.text, "кН"));
    bearing.lines.push_back(line("d", after.Label3[0].caption, kDimensionUnit));
    bearing.lines.push_back(line("D", after.Label3[1].caption, kDimensionUnit));
    bearing.lines.push_back(line("B", after.Label3[2].caption, kDimensionUnit));
    bearing.lines.push_back({"Коэффициенты", ": ", factors(k), {}});
    r.sections.push_back(std::move(bearing));
    r.dimensions = {after.Label3[0].caption, after.Label3[1].caption, after.Label3[2].caption};

    r.sections.push_back(inputsSection(k, typedText, application));
    r.sections.push_back(resultsSection(after, k, application.staticClass));

    if (const std::string iso = isoComparisonNote(k); !iso.empty())
        r.sections.push_back(textSection("Сравнение с ISO 281", iso));
    return r;
}

std::string sectionText(const ReportSection& section) {
    std::string out;
    if (section.titleInText) out += section.title + '\n';
    for (const ReportLine& l : section.lines)
        out += l.label + l.separator + l.value + '\n';
    return out;
}

std::string reportText(const ReportContent& r) {
    std::string out;
    if (!r.notice.empty()) out += r.notice + '\n';
    out += r.title + '\n';
    for (const ReportSection& section : r.sections)
        out += sectionText(section);
    return out;
}

std::string calculationReport(const FormState& after, const Calculation& calc,
                              std::string_view typeName, std::string_view designation,
                              const TypedInputs* typed, const ReportApplication& application) {
    return reportText(
        calculationReportContent(after, calc, typeName, designation, typed, application));
}

ReportSection textSection(std::string title, std::string_view text) {
    ReportSection section{std::move(title), {}};
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view row = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::size_t equals = row.find(" = ");
        const std::size_t colon = row.find(": ");
        const std::size_t at = std::min(equals, colon);
        if (at == std::string_view::npos) {
            section.lines.push_back({{}, {}, std::string(row), {}});
        } else {
            const std::size_t width = at == equals ? 3 : 2;
            section.lines.push_back({std::string(row.substr(0, at)),
                                     std::string(row.substr(at, width)),
                                     std::string(row.substr(at + width)),
                                     {}});
        }
    }
    return section;
}

}  // namespace bearing
