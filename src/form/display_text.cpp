// SPDX-License-Identifier: MIT
#include "form/display_text.h"

#include <algorithm>
#include <cstdint>

namespace bearing {
namespace {

void appendCode(char32_t c, std::string& out) {
    constexpr char kHex[] = "0123456789ABCDEF";
    out += "⟨U+";
    const int top = c > 0xFFFFF ? 20 : c > 0xFFFF ? 16 : 12;
    for (int shift = top; shift >= 0; shift -= 4)
        out += kHex[(c >> shift) & 0xF];
    out += "⟩";
}

}  // namespace

std::string displayText(std::string_view item) {
    // Printable ASCII alone, as most items are, shows as it is.
    if (std::all_of(item.begin(), item.end(), [](char ch) { return ch >= 0x20 && ch < 0x7F; }))
        return std::string(item);
    std::string out;
    out.reserve(item.size());
    std::size_t i = 0;
    while (i < item.size()) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(item, i, c);
        // Bytes that are not UTF-8 are copied one by one.
        if (length == 0) {
            out += item[i++];
            continue;
        }
        if (isShownByCode(c)) {
            appendCode(c, out);
        } else {
            out.append(item, i, length);
        }
        i += length;
    }
    return out;
}

}  // namespace bearing
