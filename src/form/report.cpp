// SPDX-License-Identifier: MIT
#include "form/report.h"

#include <optional>

#include "calc/result_text.h"
#include "form/display_text.h"
#include "form/guards.h"
#include "form/note_text.h"
#include "form/result_notes.h"
#include "state/numbers.h"

namespace bearing {
namespace {

std::string line(std::string_view name, std::string_view value, std::string_view unit = {}) {
    return std::string(name) + " = " + withUnit(std::string(value), unit) + '\n';
}

// A load or speed as read, and as typed when the text doesn't read whole: «1,5» reads as 1.
std::string inputLine(std::string_view name, double value, std::string_view unit,
                      std::optional<std::string_view> typed) {
    std::string text = withUnit(showNumber(value), unit);
    if (typed && !readingNote(*typed).empty())
        text += " (введено " + quotedText(trim(*typed)) + ")";
    return std::string(name) + " = " + text + '\n';
}

std::string factors(const Calculation& k) {
    const auto n = [](double x) { return showNumber(x); };
    switch (k.type) {
        case 0:
            // The table's own values read as they are; interpolated ones (by ISO) are cut
            // to 4 digits for a person.
            return "e = " + roundedFigure(k.e, 4) + ", Y = " + roundedFigure(k.y1, 4) + "\n";
        case 1:
            return "нет: только радиальная нагрузка\n";
        case 2:
            return "e = " + n(k.e) + ", Y1 = " + n(k.y1) + ", Y2 = " + n(k.y2) +
                   ", Y0 = " + n(k.y0) + "\n";
        default:
            return "e = " + n(k.e) + ", Y = " + n(k.y1) + ", Y0 = " + n(k.y0) + "\n";
    }
}

}  // namespace

std::string calculationReport(const FormState& after, const Calculation& k,
                              std::string_view typeName, std::string_view designation,
                              const TypedInputs* typed) {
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
    std::string out = "Расчет долговечности подшипника\n";
    // The names come from the files: what can't be seen is shown by its code, as in the lists.
    out += "Тип: " + displayText(typeName) + "\n";
    out += "Подшипник: " + displayText(designation) + "\n";
    out += line("C", after.Text2.text, "кН");
    out += line("C0", after.Text3.text, "кН");
    out += line("d", after.Label3[0].caption);
    out += line("D", after.Label3[1].caption);
    out += line("B", after.Label3[2].caption);
    out += "Коэффициенты: " + factors(k);
    out += inputLine("Fr", k.fr, "кН", typedText[0]);
    if (k.type != 1) {
        out += inputLine("Fa", k.fa, "кН", typedText[1]);
        if (k.forbidden) out += std::string(kForbiddenText) + ": " + overloadNote(k) + "\n";
    }
    out += inputLine("n", k.n, "об/мин", typedText[2]);
    out += line("P", after.Text4.text, "кН");
    out += line("P0", after.Text5.text, "кН");
    out += line("Долговечность L10h", after.Text6.text, "ч");
    const LifeFigures f = lifeFigures(k);
    // A person reads the report: L10 to 4 significant digits beside the whole hours.
    out += line("L10", k.noC0 ? std::string(kNoC0Text) : roundedFigure(f.revolutions, 4), "млн об");
    out += line("s0 = C0/P0", roundedFigure(f.safety));
    if (const std::string iso = isoComparisonNote(k); !iso.empty()) out += iso + '\n';
    return out;
}

}  // namespace bearing
