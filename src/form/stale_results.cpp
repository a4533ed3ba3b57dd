// SPDX-License-Identifier: MIT
#include "form/stale_results.h"

#include "calc/calculation.h"
#include "calc/result_text.h"
#include "state/bearing_type.h"
#include "state/characters.h"
#include "state/numbers.h"

namespace bearing {
namespace {

std::string joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& item : items) {
        if (!out.empty()) out += ", ";
        out += item;
    }
    return out;
}

// The record's own figures, which the boxes or the selection factors carry: a record read
// again from a changed file is another bearing under the same name.
bool sameRecordFigures(const Calculation& now, const Calculation& was) {
    if (now.c != was.c || now.c0 != was.c0) return false;
    if (now.type == was.type && isType(now.type, BearingKind::Balls) && now.f0 != was.f0)
        return false;  // ISO 281's f0
    const bool recordFactors = now.type == was.type && (isType(now.type, BearingKind::Roll2) ||
                                                        isType(now.type, BearingKind::Roll3));
    return !recordFactors ||
           (now.e == was.e && now.y1 == was.y1 && now.y2 == was.y2 && now.y0 == was.y0);
}

std::string calculatedFor(const GuardMemory& m) {
    const Calculation& k = *m.last;
    std::string text = m.lastBearing ? "Расчет для " + cutText(m.lastDesignation)
                                     : std::string("Расчет без выбранного подшипника");
    text += ": Fr = " + showNumber(k.fr);
    if (!isType(k.type, BearingKind::Roll1)) text += ", Fa = " + showNumber(k.fa);
    text += ", n = " + showNumber(k.n);
    return text;
}

}  // namespace

std::vector<std::string> changesSince(const FormState& s, const GuardMemory& m) {
    if (!m.last) return {};
    const Calculation& was = *m.last;
    Calculation now = calculate(s);
    // «НЕЛЬЗЯ!!!», written by the calculation over the typed Fa, is no change of the user's.
    if (m.refusedFa && s.Text1[1].text == kForbiddenText) now.fa = was.fa;

    std::vector<std::string> changes;
    if (now.type != was.type)
        changes.push_back("тип (теперь " + quotedText(selectedText(s.List1)) + ")");
    if (m.ratings != m.lastBearing || !sameRecordFigures(now, was)) {
        changes.push_back(m.ratings ? "подшипник (теперь " + cutText(m.ratings->designation) + ")"
                                    : std::string("подшипник"));
    }
    if (now.fr != was.fr) changes.push_back("Fr (теперь " + showNumber(now.fr) + ")");
    // roll1 doesn't read Fa, and hides its box.
    if (!isType(now.type, BearingKind::Roll1) && !isType(was.type, BearingKind::Roll1) &&
        now.fa != was.fa)
        changes.push_back("Fa (теперь " + showNumber(now.fa) + ")");
    if (now.n != was.n) changes.push_back("n (теперь " + showNumber(now.n) + ")");
    return changes;
}

std::string staleNote(const FormState& s, const GuardMemory& m) {
    const std::vector<std::string> changes = changesSince(s, m);
    if (changes.empty()) return {};
    return calculatedFor(m) + ". После него изменено: " + joined(changes) +
           "; результат относится к прежним данным, нажмите «Расчет»";
}

std::string currentReport(const FormState& s, const GuardMemory& m) {
    if (m.report.empty()) return {};
    return reportText(currentReportContent(s, m));
}

ReportContent currentReportContent(const FormState& s, const GuardMemory& m) {
    ReportContent r = m.reportContent;
    if (m.report.empty()) return r;
    const std::vector<std::string> changes = changesSince(s, m);
    if (!changes.empty())
        r.notice = "Отчет о прежнем расчете, после него изменено: " + joined(changes);
    return r;
}

}  // namespace bearing
