// SPDX-License-Identifier: MIT
#pragma once

// Writing one whole file: the one file the window writes is a report the user asked for.

#include <string>
#include <string_view>

namespace bearing {

// Writes `bytes` as the file `path`, whole or not at all: into a new file in the same folder,
// which then takes the name (replacing a file of that name). Nothing is left behind when it
// fails. The reason in Russian when it can't (e.g. "нет такой папки"), else empty.
std::string writeWholeFile(const std::string& path, std::string_view bytes);

// The reason of a failed system call (errno) while a file is written, in Russian.
std::string writeErrorReason(int error);

}  // namespace bearing
