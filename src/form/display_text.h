// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "state/characters.h"

namespace bearing {

// How an item of a list is shown. Control characters (C0, DEL, C1) and the invisible format
// characters would show as nothing or as an empty box, and the bidirectional controls (U+061C,
// U+200E, U+200F, U+202A..U+202E, U+2066..U+2069) reorder the text around them: U+202E before
// "1026" shows "6201", right above the real 6201; the line and paragraph separators (U+2028,
// U+2029) break the item into lines. Each of them is shown as its code, e.g.
// "⟨U+202E⟩"; everything else as it is, and bytes that are not UTF-8 are left alone. The item
// itself is not changed: the procedures keep and compare it as it is.
std::string displayText(std::string_view item);

}  // namespace bearing
