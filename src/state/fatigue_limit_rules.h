// SPDX-License-Identifier: MIT
#pragma once

// The rules on a fatigue load limit Cu beside its bearing's static load rating C0 that the
// catalogue's check and the modified life both apply, in one wording. They stand on this
// floor, which knows nothing else of bearings, because neither of theirs includes the other.

#include <string>
#include <string_view>

#include "state/numbers.h"

namespace bearing {

// Below C0 over this a catalogue's Cu (in N) reads as kN: a fatigue load limit is about
// C0/22 (balls) to C0/8.2 (rollers) by ISO 281, Annex B, and about C0/70 for the largest
// bearings; written in kN it is a thousandth of that.
inline constexpr double kC0OverLeastCu = 1000;

namespace detail {
inline std::string figureIn(double x, double limit, std::string_view unit) {
    std::string text = comparedFigure(x, limit, 15);
    if (!unit.empty()) text += " " + std::string(unit);
    return text;
}
}  // namespace detail

// Why Cu can't stand beside C0 (both in one unit, written after each figure; the figures with
// the digits they are written with, and more where they would read as each other): above C0,
// which no bearing's is. Empty when it can, and where C0 is not above 0.
inline std::string fatigueLimitAboveC0(double cu, double c0, std::string_view unit = {}) {
    if (!(c0 > 0 && cu > c0)) return {};
    return "Cu = " + detail::figureIn(cu, c0, unit) +
           " больше C0 = " + detail::figureIn(c0, cu, unit) +
           ": предел усталостной нагрузки меньше статической грузоподъемности";
}

// Why a catalogue's Cu reads as kN beside its C0 in N, as fatigueLimitAboveC0 writes it: above
// 0 and below C0/1000. Empty when it doesn't.
inline std::string fatigueLimitInKilonewtons(double cu, double c0, std::string_view unit = {}) {
    const double least = c0 / kC0OverLeastCu;
    if (!(cu > 0 && cu < least)) return {};
    return "Cu = " + detail::figureIn(cu, least, unit) +
           " меньше C0/1000 = " + detail::figureIn(least, cu, unit) +
           ": похоже на кН: Cu пишется в Н";
}

}  // namespace bearing
