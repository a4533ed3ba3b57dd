// SPDX-License-Identifier: MIT
#pragma once

// The minimum load of a rolling bearing: under a lighter load the rolling elements skid and
// smear instead of rolling, so the rating life is not reached however long it reads.

#include <span>
#include <string>
#include <string_view>

#include "calc/calculation.h"

namespace bearing {

// The rating that a type's rule takes.
enum class MinimumLoadRating { C, C0 };

// The bearing makers' general rule from their catalogues: as a general rule a minimum load of
// 0.01·C for ball bearings and 0.02·C for roller bearings; for spherical roller bearings an
// equivalent minimum load of 0.01·C0. Beside ISO 281, which gives no minimum load.
struct MinimumLoadRule {
    int type;                   // Calculation::type: List1's place, 0 balls … 3 roll3
    std::string_view typeName;  // the catalogue's name: "balls", "roll1", …
    int percent;                // of the rating
    MinimumLoadRating rating;
    std::string_view formula;  // as the notes write it: "0.01·C"
};

// The four types in List1's order: balls 0.01·C, roll1 (cylindrical) 0.02·C, roll2
// (spherical) 0.01·C0, roll3 (tapered) 0.02·C.
std::span<const MinimumLoadRule> minimumLoadRules();

// The rule of a type 0..3; null for any other.
const MinimumLoadRule* minimumLoadRule(int type);

enum class MinimumLoadVerdict {
    Enough,    // P at least the minimum load
    Below,     // P below it
    NoRating,  // the rule's rating is 0 (or not a number above 0): no minimum load
    NoLoad,  // no type, or no P to compare (the ball type's missing C0 or «НЕЛЬЗЯ!!!», P < 0)
};

struct MinimumLoad {
    MinimumLoadVerdict verdict = MinimumLoadVerdict::NoLoad;
    const MinimumLoadRule* rule = nullptr;  // null without a type
    double rating = 0;                      // C or C0 as the rule takes it, kN
    double least = 0;                       // the minimum load, kN; 0 without a rating
    double p = 0;                           // the P compared, kN
    std::string note;                       // for a person; empty when Enough
};

// The calculation's P (as shown; for ISO 281's P, hand over withIsoFactors(k)) against the
// minimum load of its type, with the note that says why when it isn't Enough:
// «P = 0.1 кН меньше минимальной нагрузки 0.01·C = 0.148 кН: тела качения проскальзывают,
// расчетная долговечность не достигается».
//
// With Said, the note of NoLoad is left empty: a caller that tells a person only of a P below
// the minimum load or of no rating (the bearing's other notes say why there is no P) doesn't
// have it written for every overloaded row.
enum class MinimumLoadNotes { All, Said };
MinimumLoad minimumLoad(const Calculation& calc, MinimumLoadNotes notes = MinimumLoadNotes::All);

}  // namespace bearing
