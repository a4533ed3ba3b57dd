// SPDX-License-Identifier: MIT
#include "form/modified_life_report.h"

#include "calc/fatigue_load_limit.h"
#include "calc/result_text.h"
#include "form/modified_life_texts.h"
#include "form/stale_results.h"
#include "state/characters.h"
#include "state/numbers.h"

namespace bearing {
namespace {

// A typed input as the user left it, cut to stay readable; the refusal says what is wrong.
std::string typed(std::string_view name, std::string_view text, std::string_view unit) {
    const std::string_view t = trim(text);
    return std::string(name) + " = " + (t.empty() ? "(пусто)" : withUnit(cutText(t), unit));
}

}  // namespace

std::optional<ReportSection> modifiedLifeReportSection(const FormState&, const GuardMemory& m,
                                                       const ModifiedLifeInputs& in) {
    if (!m.last) return std::nullopt;
    return modifiedLifeSection(*m.last, in);
}

ReportSection modifiedLifeSection(const Calculation& k, const ModifiedLifeInputs& in) {
    const ModifiedLifeView v = modifiedLifeFigures(k, in);
    ReportSection section{std::string(kModifiedLifeTitle), {}, true};
    const auto line = [&](std::string label, std::string separator, std::string value) {
        section.lines.push_back({std::move(label), std::move(separator), std::move(value), {}});
    };
    if (in.fromOilData) {
        line("Вязкость", ": ",
             typed("ν40", in.nu40, "мм²/с") + ", " + typed("ν100", in.nu100, "мм²/с") + ", " +
                 typed("t", in.temperature, "°C"));
    } else {
        line("Вязкость", ": ", typed("ν", in.nu, "мм²/с"));
    }
    if (const CleanlinessClass* chosen = chosenCleanliness(in)) {
        line("Чистота смазки", ": ", std::string(chosen->russianName) + ", eC = " + v.eCFill);
    } else {
        line({}, {}, typed("eC", in.eC, "") + " (введен)");
    }
    if (v.cuSource.empty()) {
        line({}, {}, typed("Cu", in.cu, "кН") + " (введен)");
    } else {
        const std::string how =
            v.cuEstimated ? std::string("; ") + kCuMakersLowerText + ", " + kCuGivenInReportText
                          : std::string();
        line("Cu", " = ", withUnit(v.cuFill, "кН") + " (" + v.cuSource + how + ")");
    }
    line("Надежность", ": ", showNumber(chosenReliability(in).percent) + " %");
    if (!v.refusal.empty()) {
        line("Не рассчитана", ": ", v.refusal);
        return section;
    }
    for (std::size_t i = 0; i < kModifiedLifeFigures.size(); ++i) {
        if (v.figures[i].empty()) continue;
        section.lines.push_back(textSection({}, figureLine(i, v.figures[i])).lines.front());
    }
    return section;
}

std::string modifiedLifeReportLines(const FormState& s, const GuardMemory& m,
                                    const ModifiedLifeInputs& in) {
    const std::optional<ReportSection> section = modifiedLifeReportSection(s, m, in);
    return section ? sectionText(*section) : std::string();
}

ReportContent reportContentWithModifiedLife(const FormState& s, const GuardMemory& m,
                                            const ModifiedLifeInputs* in) {
    ReportContent content = currentReportContent(s, m);
    if (in && !m.report.empty()) {
        if (std::optional<ReportSection> section = modifiedLifeReportSection(s, m, *in))
            content.sections.push_back(std::move(*section));
    }
    return content;
}

std::string reportWithModifiedLife(const FormState& s, const GuardMemory& m,
                                   const ModifiedLifeInputs* in) {
    if (m.report.empty()) return {};
    return reportText(reportContentWithModifiedLife(s, m, in));
}

}  // namespace bearing
