// SPDX-License-Identifier: MIT
#include "state/strict_number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "state/characters.h"
#include "state/numbers.h"

namespace bearing {
namespace {

// What a typo that the hint mends is, in the order the hint names them.
enum Typo : unsigned {
    kComma = 1,       // a decimal comma
    kSpaces = 2,      // spaces inside the number
    kOtherSpace = 4,  // a space that isn't ASCII's (no-break, thin, …)
    kMinus = 8,       // a minus sign or a dash that isn't ASCII's hyphen-minus
    kWide = 16,       // full-width digits or signs, as Chinese and Japanese input gives them
    kUnit = 32,       // a unit after the number
};

// A text that the typos make no number, mended, and which typos it had.
struct Mended {
    std::string text;
    unsigned typos = 0;
    char32_t space = 0;  // the first space that isn't ASCII's
};

// Spaces other than ASCII's: no-break, the fixed-width ones, thin, narrow no-break, the
// mathematical and the ideographic space.
bool isOtherSpace(char32_t c) {
    return c == 0x00A0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool isMinusLike(char32_t c) {
    return c == 0x2212 || (c >= 0x2012 && c <= 0x2014) || c == 0xFE63 || c == 0xFF0D;
}

// The ASCII character that a full-width one stands for, or 0.
char fromWide(char32_t c) {
    if (c >= 0xFF10 && c <= 0xFF19) return static_cast<char>('0' + (c - 0xFF10));
    if (c == 0xFF0E) return '.';
    if (c == 0xFF0C) return ',';
    if (c == 0xFF0B) return '+';
    if (c == 0xFF45) return 'e';
    if (c == 0xFF25) return 'E';
    return 0;
}

// The text with the characters that only look like those of a number made those, and the
// spaces that aren't ASCII's left out.
Mended lookalikesMended(std::string_view t) {
    Mended m;
    for (std::size_t i = 0; i < t.size();) {
        const std::size_t at = i;
        const char32_t c = nextCodePoint(t, i);
        if (isOtherSpace(c)) {
            m.typos |= kOtherSpace;
            if (m.space == 0) m.space = c;
        } else if (isMinusLike(c)) {
            m.typos |= kMinus;
            m.text += '-';
        } else if (const char ascii = fromWide(c)) {
            m.typos |= kWide;
            m.text += ascii;
        } else {
            m.text.append(t.substr(at, i - at));
        }
    }
    return m;
}

// A unit after the last digit ("5kN", "5 кН", "99%") left out. Not an exponent begun and left
// unfinished ("5e", "5e-"), which is no unit.
void unitLeftOut(Mended& m) {
    const std::size_t last = m.text.find_last_of("0123456789.");
    if (last == std::string::npos || last + 1 == m.text.size()) return;
    const std::string_view rest = trim(std::string_view(m.text).substr(last + 1));
    if (rest.empty() || rest[0] == ',') return;
    const bool exponent =
        (rest[0] == 'e' || rest[0] == 'E') &&
        (rest.size() == 1 || (rest.size() == 2 && (rest[1] == '+' || rest[1] == '-')));
    if (exponent) return;
    m.text = std::string(trim(std::string_view(m.text).substr(0, last + 1)));
    m.typos |= kUnit;
}

// The spaces inside left out, and a single decimal comma made a point.
void spacesAndCommaMended(Mended& m) {
    const std::string_view t = trim(m.text);
    std::string joined;
    for (const char ch : t)
        if (ch != ' ') joined += ch;
    if (joined.size() != t.size()) m.typos |= kSpaces;
    if (std::count(joined.begin(), joined.end(), ',') == 1) {
        std::replace(joined.begin(), joined.end(), ',', '.');
        m.typos |= kComma;
    }
    m.text = std::move(joined);
}

// What the hint says of each typo, in the order of Typo.
std::string typoWords(const Mended& m) {
    char code[16];
    const auto end =
        std::to_chars(code, code + sizeof code, static_cast<std::uint32_t>(m.space), 16);
    std::string space = "без пробела U+";
    space.append(4 - std::min<std::size_t>(4, static_cast<std::size_t>(end.ptr - code)), '0');
    for (const char* p = code; p != end.ptr; ++p)
        space += static_cast<char>(*p >= 'a' ? *p - 'a' + 'A' : *p);
    const std::array<std::pair<Typo, std::string>, 6> kWords = {{
        {kComma, "десятичная точка — «.»"},
        {kSpaces, "без пробелов внутри"},
        {kOtherSpace, space},
        {kMinus, "минус — «-»"},
        {kWide, "цифры — обычные, не полноширинные"},
        {kUnit, "без единицы"},
    }};
    std::string words;
    for (const auto& [typo, text] : kWords)
        if ((m.typos & typo) != 0) words += (words.empty() ? "" : "; ") + text;
    return words;
}

// "0x10" and the like: the number in decimal, when it is one.
std::optional<std::string> fromHexadecimal(std::string_view t) {
    const bool negative = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) t.remove_prefix(1);
    if (t.size() < 3 || t[0] != '0' || (t[1] != 'x' && t[1] != 'X')) return std::nullopt;
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(t.data() + 2, t.data() + t.size(), value, 16);
    if (ec != std::errc() || end != t.data() + t.size()) return std::nullopt;
    return (negative && value != 0 ? "-" : "") + std::to_string(value);
}

// Why the text, not empty, is no number, with the text to write instead where it is plain.
std::string notANumber(std::string_view t) {
    std::string why = inQuotes(t) + " не число";
    if (const auto decimal = fromHexadecimal(t)) {
        return why + ": шестнадцатеричная запись не читается, пишите «" + *decimal + "»";
    }
    Mended m = lookalikesMended(t);
    unitLeftOut(m);
    spacesAndCommaMended(m);
    if (m.typos != 0 && readWholeNumber(m.text))
        why += ": " + typoWords(m) + ", пишите «" + m.text + "»";
    return why;
}

// Why a number written whole can't be taken: beyond the range of doubles, or so near 0 that
// it reads as 0; empty when it can.
std::string outOfRange(std::string_view t, double x) {
    constexpr double kMost = std::numeric_limits<double>::max();
    if (x == 0) {
        const std::string_view mantissa = t.substr(0, t.find_first_of("eE"));
        if (mantissa.find_first_of("123456789") == std::string_view::npos) return {};
        return inQuotes(t) + " — число вне диапазона: так близко к 0, что читается как 0";
    }
    if (x != kMost && x != -kMost) return {};
    // The largest double itself, or a number beyond it, which reads as it.
    const std::string_view magnitude = t[0] == '+' || t[0] == '-' ? t.substr(1) : t;
    double exact = 0;
    const auto ec =
        std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), exact).ec;
    if (ec != std::errc::result_out_of_range) return {};
    return inQuotes(t) + " — число вне диапазона: по модулю больше " + showNumber(kMost);
}

}  // namespace

std::optional<double> readStrictNumber(std::string_view text, std::string* why) {
    // The usual text, a plain decimal, read in one pass to the value readWholeNumber gives.
    const std::string_view t = trim(text);
    if (const auto x = readPlainNumber(t)) return x;
    if (const auto x = readWholeNumber(t)) {
        std::string refusal = outOfRange(t, *x);
        if (refusal.empty()) return x;
        if (why != nullptr) *why = std::move(refusal);
        return std::nullopt;
    }
    if (why == nullptr) return std::nullopt;
    *why = t.empty() ? std::string("пустое значение, нужно число") : notANumber(t);
    return std::nullopt;
}

}  // namespace bearing
