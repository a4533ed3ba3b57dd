// SPDX-License-Identifier: MIT
#pragma once

// The axial loads of two single-row tapered roller bearings adjusted against each other (in
// X or O arrangement), as the bearing makers' catalogues give them beside ISO 281: the radial
// load of each makes an induced axial force Fi = 0.5·Fr/Y, and the pair carries the
// external axial force Ka between them.

#include <string>

namespace bearing {

struct TaperedPair {
    double fiA = 0, fiB = 0;  // induced axial forces, kN
    double faA = 0, faB = 0;  // axial loads that each bearing carries, kN
    // Ka >= 0 acts towards B, whose axial load is then the larger: FaB = max(FiB, FiA + Ka).
    // A negative Ka acts towards A, with the names swapped.
    bool towardsB = true;
    // The loaded bearing (B when towardsB) carries its own induced force, which is at least the
    // other's plus |Ka|; otherwise it carries the other's induced force plus |Ka|.
    bool ownInducedForce = false;
    std::string refusal;  // empty when the figures above hold
};

// FaB = max(FiB, FiA + Ka), FaA = FaB − Ka for Ka >= 0; for Ka < 0
// FaA = max(FiA, FiB − Ka), FaB = FaA + Ka. Refused: a radial load below 0, a Y not above 0,
// anything not a finite number, forces that leave the range of doubles.
TaperedPair taperedPairLoads(double frA, double yA, double frB, double yB, double ka);

// Which case applied, for a person: «Ka = … кН к B; FiA + Ka = … ≥ FiB = …: FaB = …, FaA = FiA».
std::string taperedPairExplanation(const TaperedPair& pair, double ka);

}  // namespace bearing
