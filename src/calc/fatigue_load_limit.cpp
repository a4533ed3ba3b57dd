// SPDX-License-Identifier: MIT
#include "calc/fatigue_load_limit.h"

#include <cmath>

#include "state/characters.h"

namespace bearing {

std::string fatigueLoadLimitRefusal(double cu, std::string_view shown) {
    if (std::isfinite(cu) && cu > 0) return {};
    return inQuotes(shown) + " — предел усталостной нагрузки должен быть больше 0";
}

FatigueLoadLimit fatigueLoadLimit(bool ball, double givenCu, double c0, double dm) {
    if (std::isfinite(givenCu) && givenCu > 0) return {givenCu, false};
    double cu = ball ? c0 / 22 : c0 / 8.2;
    if (dm > 100) cu *= std::pow(100 / dm, ball ? 0.5 : 0.3);
    return {cu, true};
}

}  // namespace bearing
