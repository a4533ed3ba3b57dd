// SPDX-License-Identifier: MIT
#pragma once

// ISO 281:2007 for a radial ball bearing written out again from the standard's Table 3 and its
// formulas of 9.3, apart from the program's own code: what the tests expect of P, L10 and Lnm.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace bearing::test::iso281 {

// Table 3 (single-row radial ball bearings, normal clearance): f0·Fa/C0, and the same rows on
// Fa/C0 in the catalogue form for f0 = 12.3.
inline constexpr std::array<double, 9> kRelativeLoad = {0.172, 0.345, 0.689, 1.03, 1.38,
                                                        2.07,  3.45,  5.17,  6.89};
inline constexpr std::array<double, 9> kCatalogueRatio = {0.014, 0.028, 0.056, 0.084, 0.11,
                                                          0.17,  0.28,  0.42,  0.56};
inline constexpr std::array<double, 9> kE = {0.19, 0.22, 0.26, 0.28, 0.30, 0.34, 0.38, 0.42, 0.44};
inline constexpr std::array<double, 9> kY = {2.30, 1.99, 1.71, 1.55, 1.45, 1.31, 1.15, 1.04, 1.00};

// Linear between the rows, the first and last row beyond them.
inline double interpolate(const std::array<double, 9>& at, const std::array<double, 9>& value,
                          double x) {
    if (x <= at.front()) return value.front();
    if (x >= at.back()) return value.back();
    std::size_t i = 1;
    while (x > at[i])
        ++i;
    return value[i - 1] + (x - at[i - 1]) / (at[i] - at[i - 1]) * (value[i] - value[i - 1]);
}

// e and P = X·Fr + Y·Fa: X = 0.56 and Y of the table when Fa/Fr > e, else X = 1, Y = 0. f0 not
// above 0: the catalogue form.
struct BallLoad {
    double e = 0;
    double p = 0;
};
inline BallLoad ballLoad(double fr, double fa, double c0, double f0) {
    const double x = f0 > 0 ? f0 * fa / c0 : fa / c0;
    const auto& rows = f0 > 0 ? kRelativeLoad : kCatalogueRatio;
    BallLoad b;
    b.e = interpolate(rows, kE, x);
    b.p = fa > b.e * fr ? 0.56 * fr + interpolate(rows, kY, x) * fa : fr;
    return b;
}

// ν1 of 9.3: 45000·n^−0.83·dm^−0.5 below 1000 rev/min, 4500·n^−0.5·dm^−0.5 from there.
inline double referenceViscosity(double n, double dm) {
    return n < 1000 ? 45000 * std::pow(n, -0.83) / std::sqrt(dm) : 4500 / std::sqrt(n * dm);
}

// aISO of 9.3 for ball bearings, κ from 0.1 to 4 and x = eC·Cu/P, at most 50.
inline double ballLifeModification(double kappa, double x) {
    const double term = kappa < 0.4 ? 2.5671 - 2.2649 / std::pow(kappa, 0.054381)
                        : kappa < 1 ? 2.5671 - 1.9987 / std::pow(kappa, 0.19087)
                                    : 2.5671 - 1.9987 / std::pow(kappa, 0.071739);
    const double bracket = 1 - std::pow(term, 0.83) * std::cbrt(x);
    if (!(bracket > 0)) return 50;
    return std::min(0.1 * std::pow(bracket, -9.3), 50.0);
}

// Lnmh = a1·aISO·L10h with L10h = 10^6·(C/P)^3 / (60·n + 0.1) (the program's hours, whose 0.1
// keeps n = 0 finite), every figure on ISO's P; κ = ν/ν1 at most 4.
struct ModifiedBallLife {
    double p = 0;
    double aIso = 0;
    double hours = 0;
};
inline ModifiedBallLife modifiedBallLife(double fr, double fa, double c, double c0, double f0,
                                         double n, double dm, double nu, double eC, double cu,
                                         double a1) {
    ModifiedBallLife m;
    m.p = ballLoad(fr, fa, c0, f0).p;
    const double kappa = std::min(nu / referenceViscosity(n, dm), 4.0);
    m.aIso = ballLifeModification(kappa, eC * cu / m.p);
    m.hours = a1 * m.aIso * 1e6 * std::pow(c / m.p, 3) / (60 * n + 0.1);
    return m;
}

}  // namespace bearing::test::iso281
