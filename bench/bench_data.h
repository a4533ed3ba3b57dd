// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace bearing::bench {

// Catalogue sizes: at capacity (List2 holds at most 32767 items) and a typical one.
inline constexpr int kCapacity = 32767;
inline constexpr int kTypical = 200;

// Positions in List1: roll2, the type with ten fields a line, and a fifth type without a
// catalogue, whose choice only empties List2.
inline constexpr int kRoll2 = 2;
inline constexpr int kNoCatalogue = 4;

// Makes the working directory one that holds tarvel.cfg and a roll2.dat of `lines` lines of
// ten fields with unique designations (and balls.dat, roll1.dat and roll3.dat as many), written at
// first use into a temporary directory that is removed at exit. The procedures read their files by
// bare name from there.
void enterCatalogue(int lines);

// The directory enterCatalogue(lines) uses, written if it isn't yet.
std::filesystem::path catalogueDir(int lines);

// A private directory (mode 0700) in the same temporary directory, for Qt's runtime files.
std::string runtimeDir();

// The designation of line i (from 1) of the generated catalogues.
std::string designation(int line);

}  // namespace bearing::bench
