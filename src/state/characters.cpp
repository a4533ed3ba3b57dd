// SPDX-License-Identifier: MIT
#include "state/characters.h"

namespace bearing {

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool isDirectionControl(char32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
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
        if (isControl(u) || isDirectionControl(u)) {
            out += "\xEF\xBF\xBD";
        } else {
            out.append(text.substr(start, i - start));
        }
    }
    if (width != nullptr) *width = n;
    return out;
}

std::string inQuotes(std::string_view text) {
    constexpr std::size_t kShown = 40;
    std::size_t i = 0;
    for (std::size_t n = 0; n < kShown && i < text.size(); ++n)
        nextCodePoint(text, i);
    std::string out = "«" + terminalText(text.substr(0, i));
    if (i < text.size()) out += "…";
    return out + "»";
}

}  // namespace bearing
