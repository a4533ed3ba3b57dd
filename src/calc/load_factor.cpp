// SPDX-License-Identifier: MIT
#include "calc/load_factor.h"

#include <cmath>

#include "calc/result_text.h"
#include "state/numbers.h"

namespace bearing {

std::string loadFactorRefusal(double fw) {
    if (fw >= kLeastLoadFactor && fw <= kMostLoadFactor) return {};
    const double limit = fw < kLeastLoadFactor ? kLeastLoadFactor : kMostLoadFactor;
    return "fw = " + figureAgainst(fw, limit) + ": коэффициент нагрузки должен быть от " +
           showNumber(kLeastLoadFactor) + " до " + showNumber(kMostLoadFactor);
}

FactoredLoads factoredLoads(const BoxLoads& given, double fw) {
    FactoredLoads f;
    f.refusal = loadFactorRefusal(fw);
    if (!f.refusal.empty()) return f;
    const BoxLoads factored{fw * given.fr, fw * given.fa, given.n};
    if (!std::isfinite(factored.fr) || !std::isfinite(factored.fa)) {
        f.refusal = "fw = " + roundedFigure(fw) + ": нагрузка fw·" +
                    (std::isfinite(factored.fr) ? "Fa" : "Fr") + " вне диапазона чисел";
        return f;
    }
    f.loads = factored;
    return f;
}

}  // namespace bearing
