// SPDX-License-Identifier: MIT
#pragma once

// The characters that a list or a terminal can't show as they are, and text made safe to
// quote in a message: the rules that the window's lists, the catalogue check and the
// command-line program share.

#include <cstddef>
#include <string>
#include <string_view>

namespace bearing {

// The characters shown by their code: control characters (C0, DEL, C1), and the marks,
// embeddings, overrides and isolates of text direction. Either would hide or reorder text.
bool isControl(char32_t c);
bool isDirectionControl(char32_t c);

// The code point of the UTF-8 sequence at text[i], which moves i past it. Bytes that form no
// sequence count as one character each.
char32_t nextCodePoint(std::string_view text, std::size_t& i);

// The text with each control or direction character as U+FFFD, so that it can't move a
// terminal's cursor or turn a line around. `width` gets its length in characters.
std::string terminalText(std::string_view text, std::size_t* width = nullptr);

// «text» for a message: made safe as above, and cut with "…" after 40 characters.
std::string inQuotes(std::string_view text);

}  // namespace bearing
