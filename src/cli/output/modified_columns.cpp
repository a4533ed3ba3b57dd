// SPDX-License-Identifier: MIT
#include "cli/output/modified_columns.h"

#include <cmath>

#include "calc/fatigue_load_limit.h"
#include "calc/result_text.h"
#include "form/modified_life_report.h"
#include "form/report.h"
#include "state/numbers.h"

namespace bearing::cli {
namespace {

void joinNote(std::string& note, const std::string& more) {
    note += note.empty() ? "" : "; ";
    note += more;
}

// The column's text: the number, or empty where there is none. The result's texts are reused
// from row to row, and so is their room.
void numberOrNothing(std::string& text, bool shown, double x) {
    if (shown) {
        assignNumber(text, x);
    } else {
        text.clear();
    }
}

// A figure beside the results for people, as the table and the text show L10 and s0.
std::string people(double x) { return roundedFigure(x, 4); }

// What note and the report say of an estimated Cu, and where the maker's value goes instead.
const std::string& cuEstimatedNote() {
    static const std::string note = std::string(kCuEstimatedText) + "; " + kCuMakersLowerText +
                                    ", его задают полем Cu каталога или --cu";
    return note;
}

}  // namespace

ModifiedLife addModifiedLife(Result& r, const ModifiedLifeOptions& options, bool rounded) {
    const LubricationChoice& choice = options.choice;
    const ModifiedLife m = modifiedLife(r.calc, lubricationFor(choice, r.calc));
    const bool holds = m.refusal.empty();
    r.nu = options.nuText;
    numberOrNothing(r.nu1, m.ratio.nu1 > 0, m.ratio.nu1);
    numberOrNothing(r.kappa, holds, m.ratio.kappa);
    numberOrNothing(r.PISO, holds && m.isoLoad, m.p);
    std::string other;
    r.eC = eCText(options, m.eC, other);
    numberOrNothing(r.Cu, holds, m.cu);
    numberOrNothing(r.aISO, holds, m.aIso);
    r.Lnmh = holds ? m.text : std::string();
    r.LnmhHours = holds ? m.hours : NAN;
    if (rounded || !r.report.empty()) {
        r.nuRounded = people(choice.nu);
        r.nu1Rounded = m.ratio.nu1 > 0 ? people(m.ratio.nu1) : std::string();
        r.kappaRounded = holds ? people(m.ratio.kappa) : std::string();
        r.PISORounded = holds && m.isoLoad ? people(m.p) : std::string();
        r.CuRounded = holds ? people(m.cu) : std::string();
        r.aISORounded = holds ? people(m.aIso) : std::string();
        r.LnmhRounded = holds && readWholeNumber(m.text) ? people(m.hours) : r.Lnmh;
    }
    if (holds && m.cuEstimated) joinNote(r.note, cuEstimatedNote());
    // An overloaded ball or one without C0 has its reason in the note already.
    if (!holds && !r.calc.forbidden && !r.calc.noC0) joinNote(r.note, m.refusal);
    // The window's block of the copied report, from the same inputs as typed.
    if (!r.report.empty()) r.report += sectionText(modifiedLifeSection(r.calc, options.inputs));
    return m;
}

bool modifiedLifeRefused(const Result& r) { return r.Lnmh.empty(); }

}  // namespace bearing::cli
