// SPDX-License-Identifier: MIT
#include "form/display_text.h"

#include <cstdint>

namespace bearing {
namespace {

void appendCode(char32_t c, std::string& out) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += "⟨U+";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(c >> shift) & 0xF];
    out += "⟩";
}

// The code point of the UTF-8 sequence at text[i] and its length; length 0 when the bytes
// there are not a whole, valid sequence (they are then copied one by one).
std::size_t decode(std::string_view text, std::size_t i, char32_t& c) {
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

}  // namespace

std::string displayText(std::string_view item) {
    std::string out;
    out.reserve(item.size());
    std::size_t i = 0;
    while (i < item.size()) {
        char32_t c = 0;
        const std::size_t length = decode(item, i, c);
        if (length == 0) {
            out += item[i++];
            continue;
        }
        if (isControl(c) || isDirectionControl(c)) {
            appendCode(c, out);
        } else {
            out.append(item, i, length);
        }
        i += length;
    }
    return out;
}

}  // namespace bearing
