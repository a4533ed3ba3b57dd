// SPDX-License-Identifier: MIT
#include "form/note_text.h"

namespace bearing {
namespace {

constexpr std::size_t kCutChars = 40;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string cutText(std::string_view text) {
    std::size_t chars = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        if (!isContinuationByte(text[end]) && chars++ == kCutChars) break;
        ++end;
    }
    std::string out(text.substr(0, end));
    if (end < text.size()) out += "…";
    return out;
}

std::string quotedText(std::string_view text) { return "«" + cutText(text) + "»"; }

}  // namespace bearing
