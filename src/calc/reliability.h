// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>

#include "calc/calculation.h"

namespace bearing {

// ISO 281:2007's life modification factor for reliability a1 (Table 12), for a reliability
// other than 90 %: the life that this share of bearings reaches is Lnh = a1 · L10h.
struct ReliabilityFactor {
    double percent;
    double a1;
};

// The standard's table, 90 to 99.95 %, in rising order. Only these values are taken: the
// standard gives no rule between them.
std::span<const ReliabilityFactor> reliabilityFactors();

// The table's row at a list's position (a chosen reliability); 90 % for a position off it.
const ReliabilityFactor& reliabilityAt(int position);

// a1 for a reliability of the table, compared as the double it reads as; empty otherwise.
std::optional<double> reliabilityFactor(double percent);

// Lnh in whole hours: a1 times the unrounded L10h, rounded as the life box rounds. NaN or an
// infinity when L10h has none (see reliableLifeText).
double reliableLifeHours(const Calculation& calc, double a1);

// Lnh as the life box would show it: the whole hours, "Очень много" above 10^6 hours, or the
// message that the life box gets when L10h has no number.
std::string reliableLifeText(const Calculation& calc, double a1);
// The same from the calculation's lifeFigures, for a caller that has them already.
std::string reliableLifeText(const Calculation& calc, double a1, const LifeFigures& figures);

}  // namespace bearing
