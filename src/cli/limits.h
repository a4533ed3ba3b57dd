// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "state/text_file.h"

namespace bearing::cli {

// How much of a catalogue file the window's reader takes, and how much of one line of it: the
// reader's own limits. The checker says where a file goes beyond them.
inline constexpr std::size_t kFileByteLimit = ReadLimits{}.fileBytes;
inline constexpr std::size_t kLineByteLimit = ReadLimits{}.lineBytes;

// A table of load cases is read as its rows are computed; this bounds how long a runaway input
// (a device, an endless pipe) can keep the program going.
inline constexpr std::size_t kCasesByteLimit = std::size_t{64} << 20;

// The most characters of a designation that a row of any format shows: a longer one (a
// catalogue line of NUL bytes, 16 MiB long) is cut with "…" and a note, so a row stays
// within a few times a sane record's size. The window shows it whole.
inline constexpr std::size_t kDesignationChars = 4096;

// The rows of a table of cases on which the table format measures its columns; cells of later
// rows that are wider are cut with "…".
inline constexpr std::size_t kCasesTableBlock = 1000;

}  // namespace bearing::cli
