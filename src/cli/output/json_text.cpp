// SPDX-License-Identifier: MIT
#include "cli/output/json_text.h"

#include "form/display_text.h"
#include "state/json.h"

namespace bearing::cli {
namespace {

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
            appendJsonCodeEscape(out, c);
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
