// SPDX-License-Identifier: MIT
#pragma once

// What the Fr, Fa and n boxes' texts read as, said for a person: the window's guards put it
// beside the box, the report beside the figure it read.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace bearing {

// How a box's text reads as a number when it doesn't read whole ("1,5", "12abc", "пять"),
// with the reason; empty for a text that does ("1.5", "2e3", "", spaces alone).
std::string readingNote(std::string_view text);

// The note of the Fr (0), Fa (1) or n (2) box on its text: how it reads and a load below 0 or
// a speed not above it, one under the other; `calculated`: after a «Расчет», when an empty n
// stands for 0. Empty when the text is what the program will use.
std::string inputBoxNote(std::size_t index, std::string_view text, bool calculated);

// The parts that have something to say, one under the other: a note of several findings.
std::string noteLines(std::initializer_list<std::string> parts);

}  // namespace bearing
