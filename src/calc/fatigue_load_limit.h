// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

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

// Why a Cu can't be used (not above 0), quoting it as `shown` (as typed, or rounded), or empty
// when it can: the rule's one wording.
std::string fatigueLoadLimitRefusal(double cu, std::string_view shown);

// The given Cu when it is above 0; otherwise the estimate from C0 of ISO 281:2007, Annex B:
// balls C0/22, rollers C0/8.2, for a mean diameter dm <= 100 mm; above it times (100/dm)^0.5
// (balls) or (100/dm)^0.3 (rollers), since a large bearing's limit grows slower than C0.
// A given Cu that is not a number counts as not given.
FatigueLoadLimit fatigueLoadLimit(bool ball, double givenCu, double c0, double dm);

// A Cu typed in kN above C0 over this looks like newtons. No bearing's Cu comes near: ISO 281,
// Annex B, estimates C0/8.2 for rollers and C0/22 for balls (less for large bearings), and
// makers publish lower still; a Cu typed in N is a thousand times its figure in kN, far above
// C0. (A tenth of C0 would be below the rollers' own estimate.)
inline constexpr double kC0OverMostTypedCu = 5;
inline constexpr char kCuInNewtonsText[] = "похоже, Cu задан в Н, а задается он в кН";

// The warning for a Cu typed in kN that looks like newtons beside C0 in kN, for the front ends
// to show where it was typed: «Cu = 11.3 кН больше C0/5 = 2.24 кН: похоже, Cu задан в Н, а
// задается он в кН». Empty when it doesn't, and without a C0 above 0.
std::string typedCuWarning(double cu, double c0);

// Why a Cu that was given, not estimated, can't be used with the record's C0 (both in kN):
// above C0, as the catalogue's check says it, and with typedCuWarning's words when it was
// typed; a catalogue's (written in N there, and here) also below C0/1000, read as kN. Empty
// when it can.
std::string givenCuRefusal(double cu, double c0, bool typed);

}  // namespace bearing
