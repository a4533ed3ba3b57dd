#pragma once

#include <string>
#include <string_view>

namespace bearing {

// How an item of a list is shown. Control characters (C0, DEL, C1) and the invisible format
// characters would show as nothing or as an empty box, and the bidirectional controls (U+061C,
// U+200E, U+200F, U+202A..U+202E, U+2066..U+2069) reorder the text around them: U+202E before
// "1026" shows "6201", right above the real 6201. Each of them is shown as its code, e.g.
// "⟨U+202E⟩"; everything else as it is, and bytes that are not UTF-8 are left alone. The item
// itself is not changed: the procedures keep and compare it as it is.
std::string displayText(std::string_view item);

// The characters shown by their code: control characters (C0, DEL, C1), and the marks,
// embeddings, overrides and isolates of text direction. A terminal's text shows them as
// U+FFFD for the same reasons.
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

}  // namespace bearing
