// SPDX-License-Identifier: MIT
#pragma once

namespace bearing {

// Said beside every Cu that was estimated and not taken from the catalogue or the user, and
// with it that the estimate is mostly above what makers publish for their bearings (their Pu):
// each front end adds where the published value is given.
inline constexpr char kCuEstimatedText[] = "Cu — оценка по ISO 281, приложение B";
inline constexpr char kCuMakersLowerText[] = "Pu изготовителя часто ниже";

// The fatigue load limit used for the modified life.
struct FatigueLoadLimit {
    double cu = 0;  // in the unit of C0
    bool estimated = false;
};

// The given Cu when it is above 0; otherwise the estimate from C0 of ISO 281:2007, Annex B:
// balls C0/22, rollers C0/8.2, for a mean diameter dm <= 100 mm; above it times (100/dm)^0.5
// (balls) or (100/dm)^0.3 (rollers), since a large bearing's limit grows slower than C0.
// A given Cu that is not a number counts as not given.
FatigueLoadLimit fatigueLoadLimit(bool ball, double givenCu, double c0, double dm);

}  // namespace bearing
