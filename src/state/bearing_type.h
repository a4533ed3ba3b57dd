// SPDX-License-Identifier: MIT
#pragma once

// The four bearing types by name. FormState and Calculation keep List1's position as an int,
// as the window's design has it; every question about it goes through these names. Here on
// the state floor because the catalogue (the types' files) and the calculation (their
// formulas) both ask, and neither includes the other.

#include <optional>

namespace bearing {

// A type by its position in List1, from 0; the catalogue maps each to its file
// (catalogue/bearing_types.h).
enum class BearingKind { Balls = 0, Roll1 = 1, Roll2 = 2, Roll3 = 3 };

inline constexpr int kBearingKinds = 4;

// List1's position of a type.
constexpr int positionOf(BearingKind kind) { return static_cast<int>(kind); }

// The type at List1's position, or nothing when no type is chosen (-1, or out of the list).
constexpr std::optional<BearingKind> chosenType(int position) {
    if (position < 0 || position >= kBearingKinds) return std::nullopt;
    return static_cast<BearingKind>(position);
}

// Whether List1's position is that of the type.
constexpr bool isType(int position, BearingKind kind) { return chosenType(position) == kind; }

}  // namespace bearing
