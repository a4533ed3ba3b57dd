// SPDX-License-Identifier: MIT
#include "form/modified_life_report.h"

#include "calc/result_text.h"
#include "form/modified_life_texts.h"
#include "form/note_text.h"
#include "form/stale_results.h"
#include "state/numbers.h"

namespace bearing {
namespace {

// A typed input as the user left it, cut to stay readable; the refusal says what is wrong.
std::string typed(std::string_view name, std::string_view text, std::string_view unit) {
    const std::string_view t = trim(text);
    return std::string(name) + " = " + (t.empty() ? "(пусто)" : withUnit(cutText(t), unit));
}

}  // namespace

std::string modifiedLifeReportLines(const FormState& s, const GuardMemory& m,
                                    const ModifiedLifeInputs& in) {
    if (!m.last) return {};
    const ModifiedLifeView v = modifiedLifeView(s, m, in);
    std::string out = std::string(kModifiedLifeTitle) + '\n';
    if (in.fromOilData) {
        out += "Вязкость: " + typed("ν40", in.nu40, "мм²/с") + ", " +
               typed("ν100", in.nu100, "мм²/с") + ", " + typed("t", in.temperature, "°C") + '\n';
    } else {
        out += "Вязкость: " + typed("ν", in.nu, "мм²/с") + '\n';
    }
    if (const CleanlinessClass* chosen = chosenCleanliness(in)) {
        out += "Чистота смазки: " + std::string(chosen->russianName) + ", eC = " + v.eCFill + '\n';
    } else {
        out += typed("eC", in.eC, "") + " (введен)\n";
    }
    if (v.cuSource.empty()) {
        out += typed("Cu", in.cu, "кН") + " (введен)\n";
    } else {
        out += "Cu = " + withUnit(v.cuFill, "кН") + " (" + v.cuSource + ")\n";
    }
    out += "Надежность: " + showNumber(chosenReliability(in).percent) + " %\n";
    if (!v.refusal.empty()) return out + "Не рассчитана: " + v.refusal + '\n';
    for (std::size_t i = 0; i < kModifiedLifeFigures.size(); ++i) {
        if (v.figures[i].empty()) continue;
        out += figureLine(i, v.figures[i]) + '\n';
    }
    return out;
}

std::string reportWithModifiedLife(const FormState& s, const GuardMemory& m,
                                   const ModifiedLifeInputs* in) {
    std::string report = currentReport(s, m);
    if (in && !report.empty()) report += modifiedLifeReportLines(s, m, *in);
    return report;
}

}  // namespace bearing
