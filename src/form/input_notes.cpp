// SPDX-License-Identifier: MIT
#include "form/input_notes.h"

#include "state/characters.h"
#include "state/numbers.h"

namespace bearing {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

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
    return noteLines({readingNote(text), rangeNote(index, text, calculated)});
}

std::string noteLines(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        if (!out.empty()) out += '\n';
        out += part;
    }
    return out;
}

}  // namespace bearing
