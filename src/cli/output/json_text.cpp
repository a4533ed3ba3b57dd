// SPDX-License-Identifier: MIT
#include "cli/output/json_text.h"

#include "form/display_text.h"

namespace bearing::cli {
namespace {

void appendEscape(std::string& out, char32_t unit) {
    constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(unit >> shift) & 0xF];
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(text, i, c);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (isShownByCode(c)) {
            if (c > 0xFFFF) {
                // Beyond the first plane, as a surrogate pair.
                appendEscape(out, 0xD800 + ((c - 0x10000) >> 10));
                appendEscape(out, 0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                appendEscape(out, c);
            }
        } else {
            out.append(text, i, length);
        }
        i += length;
    }
    out += '"';
}

bool isJsonNumber(std::string_view t) {
    std::size_t i = 0;
    if (i < t.size() && t[i] == '-') ++i;
    if (i >= t.size() || !isDigit(t[i])) return false;
    if (t[i] == '0') {
        ++i;
    } else {
        while (i < t.size() && isDigit(t[i]))
            ++i;
    }
    if (i < t.size() && t[i] == '.') {
        if (++i >= t.size() || !isDigit(t[i])) return false;
        while (i < t.size() && isDigit(t[i]))
            ++i;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        if (i >= t.size() || !isDigit(t[i])) return false;
        while (i < t.size() && isDigit(t[i]))
            ++i;
    }
    return i == t.size();
}

}  // namespace bearing::cli
