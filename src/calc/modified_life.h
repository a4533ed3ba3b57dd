// SPDX-License-Identifier: MIT
#pragma once

// The modified rating life of ISO 281:2007, 9.3: Lnm = a1·aISO·L10, with aISO from the
// lubrication (the viscosity ratio κ) and the contamination (eC·Cu/P).

#include <string>

#include "calc/calculation.h"

namespace bearing {

// The viscosity ratio κ = ν/ν1 is taken at most this: more oil film adds no life.
inline constexpr double kMostViscosityRatio = 4;
// Below this the method gives no figure.
inline constexpr double kLeastViscosityRatio = 0.1;
// aISO is taken at most this.
inline constexpr double kMostLifeModification = 50;

// ν1, the viscosity (mm²/s) that an adequate oil film needs, for a speed n (rev/min) and a mean
// diameter dm (mm), ISO 281:2007, 9.3: n < 1000: 45000·n^−0.83·dm^−0.5; else 4500·n^−0.5·dm^−0.5.
// Needs n > 0 and dm > 0.
double referenceViscosity(double n, double dm);

struct ViscosityRatio {
    double nu1 = 0;    // mm²/s
    double kappa = 0;  // ν/ν1, at most kMostViscosityRatio
    bool clamped = false;
    std::string refusal;  // empty when kappa holds the figure
};

// κ for an operating viscosity ν (mm²/s); refused for ν, n or dm not above 0 (or not finite)
// and for κ below kLeastViscosityRatio.
ViscosityRatio viscosityRatio(double nu, double n, double dm);

// aISO of ISO 281:2007, 9.3, for κ in [0.1, 4] and x = eC·Cu/P >= 0; balls or rollers, each
// with the standard's three branches of κ. At most kMostLifeModification, and that where the
// bracket reaches 0 or below.
double lifeModificationFactor(bool ball, double kappa, double x);

// Everything the modified life needs beside the calculation.
struct Lubrication {
    double nu = 0;  // operating viscosity, mm²/s
    double eC = 0;  // contamination factor, 0..1
    double cu = 0;  // fatigue load limit, kN, given by the user; 0: the catalogue's, else
                    // estimated from C0
    double dm = 0;  // mean diameter (d + D)/2, mm; 0: the record's
    double a1 = 1;  // the reliability's factor
};

struct ModifiedLife {
    ViscosityRatio ratio;
    double eC = 0;
    double cu = 0;  // kN, as used
    bool cuEstimated = false;
    // The equivalent load that aISO and L10 are taken at, kN: for the ball type ISO 281's
    // (isoLoad), whatever P the calculation shows; for the roller types the calculation's.
    double p = 0;
    bool isoLoad = false;
    double x = 0;            // eC·Cu/P
    double aIso = 0;         // life modification factor
    double a1 = 1;           // as given
    double revolutions = 0;  // Lnm, millions of revolutions
    double exactHours = 0;   // Lnmh = a1·aISO·L10h before rounding
    double hours = 0;        // Lnmh in whole hours, rounded as the life box rounds
    std::string text;        // Lnmh as the life box would show it
    std::string refusal;     // empty when the figures above hold
};

// The modified life of one calculation («Расчет» for a type 0..3). ISO 281:2007's Lnm takes
// P and L10 from the standard's factors: for the ball type Table 3 (withIsoFactors), also
// where the calculation's own P is the window's table. Refused: no type, P not above 0, the
// ball type's «НЕЛЬЗЯ!!!» or missing C0, eC outside 0..1, a refused κ, a given Cu above C0
// or a catalogue's that reads as kN (givenCuRefusal).
ModifiedLife modifiedLife(const Calculation& calc, const Lubrication& lubrication);

}  // namespace bearing
