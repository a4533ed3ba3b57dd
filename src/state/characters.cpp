// SPDX-License-Identifier: MIT
#include "state/characters.h"

#include <cstdint>

namespace bearing {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool isDirectionControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool isLineSeparator(char32_t c) { return c == 0x2028 || c == 0x2029; }

bool isShownByCode(char32_t c) {
    // Printable ASCII, nearly every character of a catalogue, is none of them.
    if (c >= 0x20 && c < 0x7F) return false;
    return isControl(c) || isDirectionControl(c) || isInvisible(c) || isLineSeparator(c);
}

bool isSpace(char32_t c) {
    return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

bool startsLikeFormula(std::string_view text) {
    // Printable ASCII other than the space, the first byte of nearly every text, is a
    // character that is neither a space nor invisible: it decides alone.
    if (!text.empty()) {
        const auto first = static_cast<unsigned char>(text[0]);
        if (first > 0x20 && first < 0x7F)
            return first == '=' || first == '+' || first == '-' || first == '@';
    }
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(text, i, c);
        if (length == 0) return false;  // a byte that is no character starts no formula
        if (!isSpace(c) && !isInvisible(c) && !isLineSeparator(c))
            return c == '=' || c == '+' || c == '-' || c == '@' || c == '\t' || c == '\r';
        i += length;
    }
    return false;
}

bool isInvisible(char32_t c) {
    // Unicode's format characters (category Cf, as of Unicode 15), the soft hyphen among them,
    // and the combining grapheme joiner, which shows as nothing too.
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kRanges[] = {
        {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x0600, 0x0605},   {0x061C, 0x061C},
        {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},
        {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},
        {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
        {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},
        {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    };
    for (const Range& r : kRanges)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& c) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    std::size_t length = 0;
    if (lead < 0x80) {
        c = lead;
        return 1;
    } else if (lead >= 0xC2 && lead < 0xE0) {
        length = 2;
        c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        c = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        c = lead & 0x07u;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0u) != 0x80u) return 0;
        c = (c << 6) | (byte(i + k) & 0x3Fu);
    }
    // Overlong forms, surrogates and what lies beyond U+10FFFF are not characters either.
    const char32_t least = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0x80;
    if (c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return 0;
    return length;
}

char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto b = static_cast<unsigned char>(text[i++]);
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (extra == 0) return b;
    char32_t u = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0xFFFD;
        u = u << 6 | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return u;
}

std::string terminalText(std::string_view text, std::size_t* width) {
    std::string out;
    out.reserve(text.size());
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) {
        const std::size_t start = i;
        const char32_t u = nextCodePoint(text, i);
        if (isShownByCode(u)) {
            out += "\xEF\xBF\xBD";
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    if (width != nullptr) *width = n;
    return out;
}

std::size_t charsPrefix(std::string_view text, std::size_t chars) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < chars && i < text.size(); ++n)
        nextCodePoint(text, i);
    return i;
}

std::string cutText(std::string_view text) {
    constexpr std::size_t kShown = 40;
    const std::size_t end = charsPrefix(text, kShown);
    std::string out(text.substr(0, end));
    if (end < text.size()) out += "…";
    return out;
}

std::string quotedText(std::string_view text) { return "«" + cutText(text) + "»"; }

// Made safe after the cut, which then costs no more than the 40 characters: terminalText()
// keeps each character one character, so the cut falls where it falls in the text itself.
std::string inQuotes(std::string_view text) { return "«" + terminalText(cutText(text)) + "»"; }

}  // namespace bearing
