// SPDX-License-Identifier: MIT
#pragma once

// The points of a chart of life against load for one «Расчет»: how much margin the bearing
// has at loads below and above its own. Computed here from the calculation's own formulas, so
// that the window and any later front end draw the same curves; the window only draws them.

#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/modified_life.h"

namespace bearing {

struct LifePoint {
    double load = 0;   // the equivalent dynamic load P, kN
    double hours = 0;  // the life in hours, before rounding
};

// A logarithmic axis: its ends, and the base whose powers are its ticks.
struct LogAxis {
    double min = 1;
    double max = 10;
    double base = 10;
};

// Above this life the life box shows «Очень много».
inline constexpr double kVeryMuchHours = 1e6;

// The points of each curve, from P/4 to 4·P of the calculation, evenly spaced on a log scale.
inline constexpr int kLifeCurvePoints = 41;

struct LifeCurves {
    // L10h against P by the formula of «Расчет»: 10^6·(C/P)^p / (60·n + 0.1).
    std::vector<LifePoint> basic;
    // The ball type with an axial load: the ISO 281 life against ISO 281's P, for the
    // calculation's loads scaled as P is (the same Fr/Fa, so Fa/C0 grows with them), up to
    // Fa/C0 = 0.5 and within the load axis; else empty. The life formula being the same, it
    // lies on the L10h curve: what differs is where the loads put the bearing on it.
    std::vector<LifePoint> iso;
    // Lnmh = a1·aISO·L10h against the P it is computed on (for the ball type ISO 281's, of
    // the scaled loads), when a lubrication was given and the method gives a figure.
    std::vector<LifePoint> modified;
    LifePoint operating;  // P and L10h of the calculation
    // Its label, the figures as the boxes show them: «P = 5 кН, L10h = 744 ч».
    std::string operatingLabel;
    // The calculation on the ISO curve and on the Lnmh curve, where those are drawn:
    // «P по ISO 281 = 5.64 кН, L10h = 518 ч», «P по ISO 281 = 5.64 кН, Lnmh = 2000 ч».
    LifePoint isoOperating, modifiedOperating;
    std::string isoOperatingLabel, modifiedOperatingLabel;
    LogAxis loadAxis;  // kN: P/4 to 4·P, ticks at powers of 2
    // h: whole decades around the curves and kVeryMuchHours, with a decade more where one of
    // them lies on a whole decade; ticks every decade, or every 2, 5, 10, 20, 50 or 100
    // decades where that keeps them to at most 7. Beyond the doubles' decades, 10^-323 to
    // 10^308, it ends at the least or the largest double.
    LogAxis hoursAxis;
    std::string refusal;  // why there is no chart; empty when the points above hold
};

// The chart's texts, for whatever front end draws it.
inline constexpr char kLifeChartTitle[] = "Долговечность в зависимости от нагрузки";
inline constexpr char kLifeChartRefusedText[] = "График не построен: ";  // then the reason
inline constexpr char kLoadAxisTitle[] = "Эквивалентная динамическая нагрузка P, кН";
inline constexpr char kHoursAxisTitle[] = "Долговечность, ч";
inline constexpr char kBasicCurveName[] = "L10h";
inline constexpr char kIsoCurveName[] = "L10h по ISO 281";
inline constexpr char kModifiedCurveName[] = "Lnmh";
inline constexpr char kVeryMuchLineName[] = "10^6 ч: выше — «Очень много»";
inline constexpr char kOperatingPointName[] = "Расчет";

// The curves of one calculation («Расчет» for a type 0..3). Refused, with the reason: no
// type, no C0 for an axial load, «НЕЛЬЗЯ!!!», P, C, n or the life not above 0 or beyond the
// doubles anywhere on the curve, P below 10^-12 kN (too small for the chart to draw) and 4·P
// beyond the doubles.
LifeCurves lifeCurves(const Calculation& calc, const Lubrication* lubrication = nullptr);

}  // namespace bearing
