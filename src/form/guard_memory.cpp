// SPDX-License-Identifier: MIT
#include "form/guard_memory.h"

#include <array>

#include "calc/result_text.h"
#include "form/report.h"
#include "form/texts.h"
#include "state/bearing_type.h"
#include "state/numbers.h"

namespace bearing {
namespace {

// The bearing of the C and C0 boxes as the report names it; its type too when that is not
// the type calculated, since the boxes then still hold another type's ratings.
std::string reportedDesignation(const GuardMemory& m, int type) {
    if (!m.ratings) return "не выбран";
    if (m.ratings->type == type) return m.ratings->designation;
    return m.ratings->designation + " (тип «" + m.ratings->typeName + "»)";
}

void noteCalculation(GuardMemory& m, const FormState& after, const Calculation& k,
                     const std::array<std::string, 3>& typed) {
    if (!chosenType(k.type)) return;  // no branch ran: the results are the earlier ones
    m.last = k;
    m.lastBearing = m.ratings;
    m.lastDesignation = reportedDesignation(m, k.type);
    const TypedInputs typedInputs = {typed[0], typed[1], typed[2]};
    m.reportContent = calculationReportContent(after, k, selectedText(after.List1),
                                               m.lastDesignation, &typedInputs);
    m.report = reportText(m.reportContent);
    if (k.forbidden) {
        m.refusedFa = typed[1];
        m.refusedRatio = k.fa / k.c0;
    }
}

void noteSearch(GuardMemory& m, const FormState& after, bool searched) {
    // A search without a match stops the walk at the count.
    if (!searched || after.foundIndex != count(after.List2)) return;
    m.searchedFor = after.searchKey;
    m.searchedEmptyList = count(after.List2) == 0;
    m.searchedType = after.List1.selection;
    m.searchedRow = after.List2.selection;
}

}  // namespace

bool raiseNoted(FormState& s, GuardMemory& m, Control control, Event event, const EventArgs& args) {
    const bool click = event == Event::Click;
    std::optional<Calculation> calc;
    std::array<std::string, 3> typed;
    if (click && control == Control::Command1) {
        calc = calculate(s);  // what the click will compute from the boxes as they stand
        typed = {s.Text1[0].text, s.Text1[1].text, s.Text1[2].text};
    }
    const bool search = click && control == Control::Command2 && !trim(s.Text7.text).empty();
    const bool ran = raise(s, control, event, args);
    noteState(m, s);
    if (calc) noteCalculation(m, s, *calc, typed);
    if (click && control == Control::Command2) noteSearch(m, s, search);
    return ran;
}

void setSelectionNoted(FormState& s, GuardMemory& m, ListId id, int pos) {
    setSelection(s, id, pos);
    noteState(m, s);
}

void noteState(GuardMemory& m, const FormState& s) {
    // An entry of List2 is selected only after the selection wrote its ratings.
    if (s.List2.selection >= 0) {
        const std::string_view designation = selectedText(s.List2);
        if (!m.ratings || m.ratings->type != s.List1.selection ||
            m.ratings->designation != designation || m.ratings->row != s.List2.selection) {
            m.ratings = GuardMemory::Ratings{s.List1.selection, std::string(selectedText(s.List1)),
                                             std::string(designation), s.List2.selection};
        }
    }
    if (s.Text1[1].text != kForbiddenText) m.refusedFa.reset();
    // «Not found» stands for the search only until the box or the choice changes.
    if (s.Text7.text != kNotFoundText || s.List1.selection != m.searchedType ||
        s.List2.selection != m.searchedRow)
        m.searchedFor.reset();
}

}  // namespace bearing
