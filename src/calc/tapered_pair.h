// SPDX-License-Identifier: MIT
#pragma once

// The axial loads of two single-row tapered roller bearings adjusted against each other (in
// X or O arrangement), as the bearing makers' catalogues give them beside ISO 281: the radial
// load of each makes an induced axial force Fi = 0.5·Fr/Y, and the pair carries the
// external axial force Ka between them.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bearing {

// How the two bearings face each other. Face to face (X, «враспор»): the load lines meet
// between the bearings, and each bearing stops the shaft from moving out towards its own
// side. Back to back (O, «врастяжку»): the load lines meet outside them, and each bearing
// holds the shaft from moving away from it, towards the other.
enum class Arrangement { FaceToFace, BackToBack };

struct ArrangementName {
    Arrangement arrangement;
    std::string_view name;         // as typed on a command line: "face-to-face"
    std::string_view letter;       // "X" or "O"
    std::string_view russianName;  // «враспор» or «врастяжку»
};

// Face to face, then back to back.
std::span<const ArrangementName> arrangements();

// The arrangement of a command-line name ("face-to-face", "back-to-back"); empty otherwise.
std::optional<Arrangement> arrangementNamed(std::string_view name);

const ArrangementName& arrangementName(Arrangement a);

// For a person: «враспор (X, face-to-face)».
std::string arrangementText(Arrangement a);

struct TaperedPair {
    double fiA = 0, fiB = 0;  // induced axial forces, kN
    double faA = 0, faB = 0;  // axial loads that each bearing carries, kN
    // Ka is the external axial force on the shaft, positive from A towards B. A face-to-face
    // pair takes a positive Ka on B, a back-to-back pair on A; a negative Ka the other way.
    // The bearing that takes it carries the larger axial load, by |Ka|.
    bool bTakesKa = true;
    // The bearing that takes Ka carries its own induced force, which is at least the other's
    // plus |Ka|; otherwise it carries the other's induced force plus |Ka|.
    bool ownInducedForce = false;
    std::string refusal;  // empty when the figures above hold
    // The bearing, 'A' or 'B', whose input the refusal is about («Y = 0: …», which a caller
    // says beside the bearing's name); 0 when it is about the pair.
    char refusedBearing = 0;
};

// The makers' rule with T the bearing that takes Ka and U the other:
// FaT = max(FiT, FiU + |Ka|), FaU = FaT − |Ka| (FiU itself, exactly, where FaT = FiU + |Ka|).
// For a face-to-face pair and Ka >= 0, T is B: FaB = max(FiB, FiA + Ka), FaA = FaB − Ka. Refused: a
// radial load below 0, a Y not above 0, anything not a finite number, forces that leave the range
// of doubles.
TaperedPair taperedPairLoads(Arrangement arrangement, double frA, double yA, double frB, double yB,
                             double ka);

// Which case applied, for a person: «Ka = 1 кН (от A к B) воспринимает B; FiA + Ka = … больше
// FiB = …: FaB = FiA + Ka = …, FaA = FiA = …».
std::string taperedPairExplanation(const TaperedPair& pair, double ka);

}  // namespace bearing
