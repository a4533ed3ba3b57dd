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
// The invisible format characters (Unicode category Cf: zero-width spaces and joiners, U+2060,
// U+FEFF, the soft hyphen U+00AD, …) and U+034F: "6205⟨U+200B⟩" looks like "6205".
bool isInvisible(char32_t c);

// Any of the characters above: what every text for people or files shows by its code.
bool isShownByCode(char32_t c);

// The code point of the UTF-8 sequence at text[i] and its length; 0 when the bytes there are
// not a whole, valid sequence (no overlong forms, no surrogates, nothing beyond U+10FFFF).
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& c);

// The code point of the UTF-8 sequence at text[i], which moves i past it. Bytes that form no
// sequence count as one character each.
char32_t nextCodePoint(std::string_view text, std::size_t& i);

// The length in bytes of the text's first `chars` characters (as nextCodePoint counts
// them), or of the whole text when it is shorter: where a text cut for people ends.
std::size_t charsPrefix(std::string_view text, std::size_t chars);

// The text with each control, direction or invisible character as U+FFFD, so that it can't
// move a terminal's cursor, turn a line around or hide. `width` gets its length in characters.
std::string terminalText(std::string_view text, std::size_t* width = nullptr);

// The text cut after 40 characters, «…» standing for the rest, so that a note stays readable
// whatever is in the box or the catalogue.
std::string cutText(std::string_view text);

// The text in «», cut as cutText() cuts it: a user's text or a file's quoted in a note.
std::string quotedText(std::string_view text);

// The same, made safe as terminalText() makes it: for a message that a terminal shows.
std::string inQuotes(std::string_view text);

}  // namespace bearing
