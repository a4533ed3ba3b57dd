// SPDX-License-Identifier: MIT
#include "calc/fatigue_load_limit.h"

#include <cmath>

#include "state/characters.h"
#include "state/fatigue_limit_rules.h"
#include "state/numbers.h"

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

std::string typedCuWarning(double cu, double c0) {
    // A heuristic's edge, judged with room for the doubles: 2.24 is a fifth of 11.2 in the
    // figures typed, though not in their binary forms. Both figures as typed, in full.
    const double most = c0 / kC0OverMostTypedCu;
    if (!(c0 > 0 && cu > most * (1 + 1e-12))) return {};
    return "Cu = " + comparedFigure(cu, most, 15) + " кН больше C0/" +
           showNumber(kC0OverMostTypedCu) + " = " + showNumber(most) + " кН: " + kCuInNewtonsText;
}

std::string givenCuRefusal(double cu, double c0, bool typed) {
    if (typed) {
        const std::string above = fatigueLimitAboveC0(cu, c0, "кН");
        return above.empty() ? above : above + "; " + kCuInNewtonsText;
    }
    // The catalogue's figures as the file and its check write them.
    const double cuN = cu * 1000;
    const double c0N = c0 * 1000;
    const std::string above = fatigueLimitAboveC0(cuN, c0N, "Н");
    return above.empty() ? fatigueLimitInKilonewtons(cuN, c0N, "Н") : above;
}

}  // namespace bearing
