// SPDX-License-Identifier: MIT
#include "form/guards.h"

#include <algorithm>
#include <cmath>

#include "calc/result_text.h"
#include "form/input_notes.h"
#include "form/result_notes.h"
#include "form/stale_results.h"
#include "form/texts.h"
#include "state/characters.h"
#include "state/numbers.h"

namespace bearing {
namespace {

BoxNote marked(std::string text) { return {!text.empty(), std::move(text)}; }

BoxNote inputNote(std::size_t index, const TextBox& box, const GuardMemory& m) {
    return marked(inputBoxNote(index, box.text, m.last.has_value()));
}

BoxNote faNote(const FormState& s, const GuardMemory& m) {
    if (!s.Text1[1].visible) return {};  // roll1: the calculation doesn't read it
    if (m.refusedFa && s.Text1[1].text == kForbiddenText) {
        return {true, "Введено " + quotedText(*m.refusedFa) +
                          ": Fa/C0 = " + figureAgainst(m.refusedRatio, 0.5) +
                          " больше 0.5, нагрузка не принята. Следующий расчет примет Fa = 0"};
    }
    return inputNote(1, s.Text1[1], m);
}

BoxNote ratingsNote(const FormState& s, const GuardMemory& m) {
    if (!m.ratings) return {};
    std::string text = "Подшипник " + quotedText(m.ratings->designation) + ", тип " +
                       quotedText(m.ratings->typeName);
    // After another type is chosen the boxes keep the old bearing's ratings until a
    // designation of the new list is selected; «Расчет» would use them.
    const bool stale = s.List2.selection < 0 && m.ratings->type != s.List1.selection;
    if (!stale) return {false, std::move(text)};
    const std::string_view chosen = selectedText(s.List1);
    text += chosen.empty() ? ", а выбран другой тип" : ", а выбран тип " + quotedText(chosen);
    text += ": выберите подшипник в списке";
    return {true, std::move(text)};
}

// The results of a ball bearing overloaded axially were computed without the axial load.
std::string overload(const GuardMemory& m) {
    return m.last->forbidden ? overloadNote(*m.last) : "";
}

// The hours before the box rounds them whole, for a person: 4 significant digits, and never
// coarser than a tenth of an hour, so that they show how the box's hours came (743.6 for 744,
// 66159.3 for 66159).
std::string hoursFigure(double hours) {
    int digits = 4;
    if (std::isfinite(hours) && std::fabs(hours) >= 1)
        digits = std::max(digits, static_cast<int>(std::floor(std::log10(std::fabs(hours)))) + 2);
    return withUnit(roundedFigure(hours, digits), "ч");
}

// The window holds s0 against the guideline of the default class.
bool belowGuideline(const Calculation& k) {
    return staticSafety(k, {}).verdict == StaticSafetyVerdict::Below;
}

// s0 with the guideline it is held against; where it is no figure (no C0, no static load),
// why instead. Below the guideline the warnings say so.
std::string staticSafetyLine(const Calculation& k, const LifeFigures& f) {
    const StaticSafety v = staticSafety(k, {});
    const bool figure =
        v.verdict == StaticSafetyVerdict::Enough || v.verdict == StaticSafetyVerdict::Below;
    if (!figure) return v.note;
    return "s0 = C0/P0 = " + roundedFigure(f.safety) + ", рекомендуемое " +
           s0GuidelineText(k.type, {});
}

BoxNote lifeNote(const GuardMemory& m, const std::string& stale) {
    const Calculation& k = *m.last;
    const LifeFigures f = lifeFigures(k);
    const std::string noC0 = kNoC0Text;
    std::string figures = "L10h до округления до часов = " + (k.noC0 ? noC0 : hoursFigure(f.hours));
    // L10 as the report gives it.
    figures += "\nL10 = " + (k.noC0 ? noC0 : withUnit(roundedFigure(f.revolutions, 4), "млн об"));
    figures += "\n" + staticSafetyLine(k, f);
    const std::string warnings = noteLines({stale, overload(m), minimumLoadWarning(k),
                                            belowGuideline(k) ? staticSafetyWarning(k, {}) : ""});
    const bool mark = !warnings.empty() || isoLifeMuchShorter(k);
    return {mark, noteLines({warnings, figures, isoComparisonNote(k)})};
}

BoxNote searchNote(const FormState& s, const GuardMemory& m) {
    if (!m.searchedFor || s.Text7.text != kNotFoundText) return {};
    return {true, "Искали " + quotedText(*m.searchedFor) +
                      (m.searchedEmptyList
                           ? ": список подшипников пуст, сначала выберите тип"
                           : ": такого обозначения в списке нет, показан первый подшипник")};
}

}  // namespace

Guards guards(const FormState& s, const GuardMemory& m) {
    Guards g;
    g.Text1[0] = inputNote(0, s.Text1[0], m);
    g.Text1[1] = faNote(s, m);
    g.Text1[2] = inputNote(2, s.Text1[2], m);
    g.Text2 = ratingsNote(s, m);
    g.Text3 = g.Text2;
    if (m.last) {
        const std::string stale = staleNote(s, m);
        g.Text4 = marked(noteLines({stale, overload(m)}));
        g.Text5 = marked(stale);  // P0 takes the axial load: valid when overloaded
        g.Text6 = lifeNote(m, stale);
    }
    g.Text7 = searchNote(s, m);
    return g;
}

}  // namespace bearing
