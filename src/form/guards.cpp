// SPDX-License-Identifier: MIT
#include "form/guards.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "calc/result_text.h"
#include "form/note_text.h"
#include "form/result_notes.h"
#include "form/stale_results.h"
#include "form/texts.h"
#include "state/numbers.h"

namespace bearing {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The lines that have something to say, one under the other.
std::string lines(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!out.empty()) out += '\n';
        out += part;
    }
    return out;
}

BoxNote marked(std::string text) { return {!text.empty(), std::move(text)}; }

// A load below zero or a speed not above it: the calculation runs on it, but its figures
// mean nothing. A text without a number already says that it reads as 0.
std::string rangeNote(std::size_t index, std::string_view t, bool calculated) {
    const bool blank = t.find_first_not_of(" \t") == std::string_view::npos;
    const double x = readNumber(t);
    const std::string value = showNumber(x);
    if (index == 2) {
        constexpr char kSpeed[] =
            " об/мин: частота вращения должна быть больше нуля, "
            "долговечность в часах при ней не имеет смысла";
        // An empty box says nothing until «Расчет» has been pressed: from then on it stands
        // for a speed of 0.
        if (blank) return calculated ? std::string("Пусто, читается как n = 0") + kSpeed : "";
        if (numberLength(t) == 0 || x > 0) return {};
        return "n = " + value + kSpeed;
    }
    if (numberLength(t) == 0 || !(x < 0)) return {};
    return std::string(index == 0 ? "Fr" : "Fa") + " = " + value +
           " кН меньше нуля: нагрузка не бывает отрицательной, результат расчета не имеет смысла";
}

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

BoxNote lifeNote(const GuardMemory& m, const std::string& stale) {
    const Calculation& k = *m.last;
    const LifeFigures f = lifeFigures(k);
    const std::string noC0 = kNoC0Text;
    std::string figures = "L10h до округления до часов = " + (k.noC0 ? noC0 : hoursFigure(f.hours));
    // L10 as the report gives it.
    figures += "\nL10 = " + (k.noC0 ? noC0 : withUnit(roundedFigure(f.revolutions, 4), "млн об"));
    figures += "\ns0 = C0/P0 = " + roundedFigure(f.safety);
    const std::string warnings = lines({stale, overload(m)});
    const bool mark = !warnings.empty() || isoLifeMuchShorter(k);
    return {mark, lines({warnings, figures, isoComparisonNote(k)})};
}

BoxNote searchNote(const FormState& s, const GuardMemory& m) {
    if (!m.searchedFor || s.Text7.text != kNotFoundText) return {};
    return {true, "Искали " + quotedText(*m.searchedFor) +
                      (m.searchedEmptyList
                           ? ": список подшипников пуст, сначала выберите тип"
                           : ": такого обозначения в списке нет, показан первый подшипник")};
}

}  // namespace

std::string readingNote(std::string_view text) {
    const std::string_view t = trim(text);
    if (t.empty() || readWholeNumber(t)) return {};
    const std::size_t length = numberLength(t);
    std::string_view rest = t.substr(length);
    while (!rest.empty() && isBlank(rest.back()))
        rest.remove_suffix(1);
    if (rest.empty()) return {};  // a TAB after the number: it still reads whole
    std::string note = "Читается как " + showNumber(readNumber(t)) + ": ";
    if (length == 0) {
        note += "текст не начинается с числа";
    } else if (rest[0] == ',') {
        note += "дробную часть отделяйте точкой";
    } else if (isBlank(rest[0])) {
        note += "число пишется без пробелов";
    } else {
        note += quotedText(rest) + " после числа не учитывается";
    }
    return note;
}

std::string inputBoxNote(std::size_t index, std::string_view text, bool calculated) {
    return lines({readingNote(text), rangeNote(index, text, calculated)});
}

Guards guards(const FormState& s, const GuardMemory& m) {
    Guards g;
    g.Text1[0] = inputNote(0, s.Text1[0], m);
    g.Text1[1] = faNote(s, m);
    g.Text1[2] = inputNote(2, s.Text1[2], m);
    g.Text2 = ratingsNote(s, m);
    g.Text3 = g.Text2;
    if (m.last) {
        const std::string stale = staleNote(s, m);
        g.Text4 = marked(lines({stale, overload(m)}));
        g.Text5 = marked(stale);  // P0 takes the axial load: valid when overloaded
        g.Text6 = lifeNote(m, stale);
    }
    g.Text7 = searchNote(s, m);
    return g;
}

}  // namespace bearing
