// SPDX-License-Identifier: MIT
#pragma once

// The floors of src/ as CONTRIBUTING.md lists them, and the includes that break them: a file
// includes only its own floor and the floors its floor's line names.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::floors {

struct Floor {
    std::string name;                // its folder under src/
    std::vector<std::string> below;  // the floors its files may include besides their own
};

// The floors of the block fenced as ```floors in a Markdown text, lowest first: one a line,
// "form <- state catalogue calc". A floor names only floors on lines before its own, so no
// two floors can include each other. Throws std::runtime_error saying what is wrong: no such
// block, an empty one, a floor named twice, a floor below that isn't listed before.
std::vector<Floor> readFloors(std::string_view markdown);

// Every include in the C++ files under `src` that the floors don't allow, one message a
// breach ("src/state/a.h:4: #include "form/b.h": ..."), in the order of the files' paths;
// also a folder of `src` that is no floor and a C++ file outside the floors' folders.
// Includes that name no folder of `src` (<vector>, <QWidget>, <CLI/CLI.hpp>) are not ours.
std::vector<std::string> breaches(const std::filesystem::path& src,
                                  const std::vector<Floor>& floors);

}  // namespace bearing::floors
