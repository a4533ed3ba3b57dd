// SPDX-License-Identifier: MIT
#include "form/note_text.h"

#include "state/characters.h"

namespace bearing {
namespace {

constexpr std::size_t kCutChars = 40;

}  // namespace

std::string cutText(std::string_view text) {
    const std::size_t end = charsPrefix(text, kCutChars);
    std::string out(text.substr(0, end));
    if (end < text.size()) out += "…";
    return out;
}

std::string quotedText(std::string_view text) { return "«" + cutText(text) + "»"; }

}  // namespace bearing
