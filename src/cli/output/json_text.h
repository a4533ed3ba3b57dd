// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace bearing::cli {

// A JSON string of the UTF-8 text: quotes, backslashes and every character shown by its code
// elsewhere (control, direction and invisible characters, form/display_text.h) as \uXXXX, so
// that no reader's terminal or editor acts on them; bytes that are not UTF-8 as U+FFFD.
void appendJsonString(std::string& out, std::string_view text);

// Whether the text is a JSON number as it stands (the shown numbers are: "1E-06", "-0.5"),
// so that it can be written with its own digits.
bool isJsonNumber(std::string_view text);

}  // namespace bearing::cli
