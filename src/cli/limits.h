#pragma once

#include <cstddef>

namespace bearing::cli {

// How much of a catalogue file the window's reader takes, and how much of one line of it: far
// more than a real catalogue holds. The checker says where a file goes beyond them.
// TODO: the reader's own limit
inline constexpr std::size_t kFileByteLimit = std::size_t{64} << 20;
// TODO: the reader's own limit
inline constexpr std::size_t kLineByteLimit = std::size_t{16} << 20;

// A table of load cases is read whole before the first case is computed; this bounds the
// memory that a runaway input (a device, an endless pipe) can take.
inline constexpr std::size_t kCasesByteLimit = std::size_t{64} << 20;

}  // namespace bearing::cli
