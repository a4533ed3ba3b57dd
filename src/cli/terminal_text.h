#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bearing::cli {

// The code point of the UTF-8 sequence at text[i], which moves i past it. Bytes that form no
// sequence count as one character each.
char32_t nextCodePoint(std::string_view text, std::size_t& i);

// The text for a terminal: each control or direction character (form/display_text.h), which
// would move a terminal's cursor or turn a line around, as U+FFFD. `width` gets its length in
// characters.
std::string terminalText(std::string_view text, std::size_t* width = nullptr);

// «text» for a message: made safe as above, and cut with "…" after 40 characters.
std::string inQuotes(std::string_view text);

}  // namespace bearing::cli
