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

// The line and paragraph separators (Unicode categories Zl and Zp: U+2028, U+2029): a text
// with one breaks into lines wherever it is shown as text.
bool isLineSeparator(char32_t c);

// Any of the characters above: what every text for people or files shows by its code.
bool isShownByCode(char32_t c);

// The end of the run from `i` of Cyrillic letters U+0400 to U+047F (a lead byte 0xD0 or 0xD1
// and a continuation byte each), none of which is shown by its code: a Russian text is runs of
// them, which a writer copies as they are without decoding each character. Inline: the
// writers' inner loops call it at every character beyond ASCII.
inline std::size_t cyrillicRunEnd(std::string_view text, std::size_t i) {
    while (i + 1 < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (!((lead == 0xD0 || lead == 0xD1) && (next & 0xC0) == 0x80)) break;
        i += 2;
    }
    return i;
}

// The spaces (Unicode category Zs: U+0020, the no-break space U+00A0, U+1680, U+2000..U+200A,
// U+202F, U+205F, U+3000): shown as blank, and passed over where a text is judged by how it
// begins.
bool isSpace(char32_t c);

// Whether a spreadsheet would take a text cell for a formula: the text's first character that
// is neither a space, a line separator nor invisible is =, +, -, @, TAB or CR (" =1+1" and
// "⟨U+00A0⟩=1+1" are formulas to some). A file's text cell that does gets a leading ' there.
bool startsLikeFormula(std::string_view text);

// The code point of the UTF-8 sequence at text[i] and its length; 0 when the bytes there are
// not a whole, valid sequence (no overlong forms, no surrogates, nothing beyond U+10FFFF).
std::size_t decodeUtf8(std::string_view text, std::size_t i, char32_t& c);

// The code point of the UTF-8 sequence at text[i], which moves i past it. Bytes that form no
// sequence count as one character each.
char32_t nextCodePoint(std::string_view text, std::size_t& i);

// The length in bytes of the text's first `chars` characters (as nextCodePoint counts
// them), or of the whole text when it is shorter: where a text cut for people ends.
std::size_t charsPrefix(std::string_view text, std::size_t chars);

// The text with each character shown by code (isShownByCode) as U+FFFD, so that it can't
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
