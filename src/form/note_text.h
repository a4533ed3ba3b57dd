#pragma once

// Pieces of the notes that the window's guards and the reports write: a text quoted from a
// box, a figure rounded for a person to read.

#include <string>
#include <string_view>

namespace bearing {

// The text cut after 40 characters, «…» standing for the rest, so that a note stays readable
// whatever is in the box or the catalogue.
std::string cutText(std::string_view text);

// The text in «», cut as cutText() cuts it.
std::string quotedText(std::string_view text);

// A figure for a person: rounded to 3 significant digits and shown as showNumber shows
// numbers («0.847», «12300», «1.5E+25»); a figure that is not a finite number gives the
// message that stands for it. Machine formats keep showNumber's full precision.
std::string roundedFigure(double x);

}  // namespace bearing
