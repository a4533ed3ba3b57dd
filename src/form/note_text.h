// SPDX-License-Identifier: MIT
#pragma once

// Pieces of the notes that the window's guards and the reports write: a text quoted from a
// box or the catalogue, cut to stay readable.

#include <string>
#include <string_view>

namespace bearing {

// The text cut after 40 characters, «…» standing for the rest, so that a note stays readable
// whatever is in the box or the catalogue.
std::string cutText(std::string_view text);

// The text in «», cut as cutText() cuts it.
std::string quotedText(std::string_view text);

}  // namespace bearing
