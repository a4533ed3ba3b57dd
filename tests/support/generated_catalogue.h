// SPDX-License-Identifier: MIT
#pragma once

// Catalogues of any of the four types, made from a seed: designations unique, ratings,
// factors and sizes spread as real catalogues spread them, with ties of D and B (so an order
// by size shows how it breaks them) and now and then a record without C0 or with a C of 0.

#include <cstdint>
#include <string>

namespace bearing::test {

// Line `i` of a catalogue of `type` (0 balls, 1 roll1, 2 roll2, 3 roll3), ratings in N.
inline std::string generatedLine(int type, int i, std::uint32_t seed) {
    // A small linear congruential generator: the same lines on every platform.
    std::uint32_t x = seed * 2654435761u + static_cast<std::uint32_t>(i) * 40503u + 1u;
    const auto next = [&x](int below) {
        x = x * 1664525u + 1013904223u;
        return static_cast<int>((x >> 8) % static_cast<std::uint32_t>(below));
    };
    const int d = 10 + 5 * next(12);
    const int D = 2 * d + 10 + 2 * next(6);
    const int B = d / 3 + 6 + next(4);
    const int c = next(40) == 0 ? 0 : 4000 + 500 * next(120);
    const int c0 = next(30) == 0 ? 0 : c / 2 + 200 * next(20);
    const std::string sizes =
        std::to_string(d) + "\t" + std::to_string(D) + "\t" + std::to_string(B);
    std::string line = "G" + std::to_string(type) + "-" + std::to_string(1000 + i) + "\t" +
                       std::to_string(c) + "\t" + std::to_string(c0) + "\t";
    const std::string e = "0." + std::to_string(20 + next(30));
    switch (type) {
        case 0:
        case 1:
            return line + sizes + "\n";
        case 2:
            return line + e + "\t" + std::to_string(1 + next(2)) + "." + std::to_string(next(10)) +
                   "\t" + std::to_string(2 + next(2)) + "." + std::to_string(next(10)) + "\t1." +
                   std::to_string(next(10)) + "\t" + sizes + "\n";
        default:
            return line + e + "\t1." + std::to_string(next(10)) + "\t0." +
                   std::to_string(5 + next(5)) + "\t" + sizes + "." + std::to_string(next(4) * 25) +
                   "\n";
    }
}

inline std::string generatedCatalogue(int type, int lines, std::uint32_t seed) {
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += generatedLine(type, i, seed);
    return text;
}

}  // namespace bearing::test
