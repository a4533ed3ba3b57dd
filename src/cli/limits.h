// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "state/text_file.h"

namespace bearing::cli {

// How much of a catalogue file the window's reader takes, and how much of one line of it: the
// reader's own limits. The checker says where a file goes beyond them.
inline constexpr std::size_t kFileByteLimit = ReadLimits{}.fileBytes;
inline constexpr std::size_t kLineByteLimit = ReadLimits{}.lineBytes;

// A table of load cases is read whole before the first case is computed; this bounds the
// memory that a runaway input (a device, an endless pipe) can take.
inline constexpr std::size_t kCasesByteLimit = std::size_t{64} << 20;

}  // namespace bearing::cli
