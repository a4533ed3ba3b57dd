// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace bearing::test {

// Text as UTF-16 bytes after their byte-order mark, as a Windows editor saves "Unicode".
inline std::string utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t u : text) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

}  // namespace bearing::test
