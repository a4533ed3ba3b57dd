// SPDX-License-Identifier: MIT
// The points and axes of the chart of life against load (lifeCurves) for any box texts, type,
// factors and lubrication. The first byte picks the selection of List1 (its low seven bits
// mod 5, less 1: -1 to 3) and, with its bit 0x80, a lubrication; the rest, cut at LF, gives
// Fr, Fa, n, C, C0 and selE, selY1, selY2, selY0 as «Расчет» reads them, then the record's
// f0, Cu and dm and the lubrication's ν, eC, Cu, dm and a1 (each read as a catalogue field is,
// an empty one 0). Either the chart is refused, with a reason that shows no "nan" or "inf" and
// no points, or every point is finite and positive and lies on both axes; each axis is finite,
// increasing, wider than 10^-12 (less, and Qt Charts draws no axis) and has two to seven ticks;
// the hours axis holds the limit of «Очень много» and the loads' runs from P/4 to 4·P.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/life_curve.h"
#include "fuzz_support.h"
#include "state/encoding.h"
#include "state/form_state.h"
#include "state/numbers.h"

namespace {

constexpr std::size_t kParts = 17;

// The powers of the axis's base on it, each a tick with its label; a power that the rounding
// of the logarithms puts a hair outside an end still counts.
int ticksOn(const bearing::LogAxis& axis) {
    const double low = std::log(axis.min) / std::log(axis.base);
    const double high = std::log(axis.max) / std::log(axis.base);
    int ticks = 0;
    for (double m = std::floor(low) - 1; m <= std::ceil(high) + 1; ++m)
        ticks += m >= low - 1e-9 && m <= high + 1e-9;
    return ticks;
}

void checkAxis(const bearing::LogAxis& axis) {
    FUZZ_CHECK(std::isfinite(axis.min) && std::isfinite(axis.max) && axis.min > 0);
    FUZZ_CHECK(axis.max - axis.min > 1e-12);
    const int ticks = ticksOn(axis);
    FUZZ_CHECK(ticks >= 2 && ticks <= 7);
}

void checkPoints(const std::vector<bearing::LifePoint>& points, const bearing::LifeCurves& c) {
    double load = 0;
    for (const bearing::LifePoint& p : points) {
        FUZZ_CHECK(p.load > load);  // from the lightest load to the heaviest
        load = p.load;
        FUZZ_CHECK(p.load >= c.loadAxis.min && p.load <= c.loadAxis.max);
        FUZZ_CHECK(std::isfinite(p.hours) && p.hours > 0);
        FUZZ_CHECK(p.hours >= c.hoursAxis.min && p.hours <= c.hoursAxis.max);
    }
}

void checkText(const std::string& text) {
    FUZZ_CHECK(bearing::isValidUtf8(text));
    FUZZ_CHECK(!bearing::fuzz::showsNonFinite(text));
}

void check(const bearing::Calculation& k, const bearing::LifeCurves& c) {
    checkText(c.refusal);
    if (!c.refusal.empty()) {
        FUZZ_CHECK(c.basic.empty() && c.iso.empty() && c.modified.empty());
        return;
    }
    checkText(c.operatingLabel);
    checkAxis(c.loadAxis);
    checkAxis(c.hoursAxis);
    FUZZ_CHECK(c.loadAxis.min == k.p / 4 && c.loadAxis.max == k.p * 4);
    FUZZ_CHECK(c.hoursAxis.min <= bearing::kVeryMuchHours);
    FUZZ_CHECK(c.hoursAxis.max >= bearing::kVeryMuchHours);
    FUZZ_CHECK(c.basic.size() == static_cast<std::size_t>(bearing::kLifeCurvePoints));
    checkPoints(c.basic, c);
    checkPoints(c.iso, c);
    checkPoints(c.modified, c);
    FUZZ_CHECK(c.operating.load == k.p);
    FUZZ_CHECK(c.operating.hours >= c.hoursAxis.min && c.operating.hours <= c.hoursAxis.max);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<std::string_view> part =
        bearing::fuzz::linesOf(bearing::fuzz::bytesOf(data + 1, size - 1), kParts);
    bearing::FormState s;
    s.List1.items = {"balls", "roll1", "roll2", "roll3"};
    s.List1.selection = static_cast<std::int16_t>((data[0] & 0x7F) % 5 - 1);
    s.Text1[0].text = part[0];
    s.Text1[1].text = part[1];
    s.Text1[2].text = part[2];
    s.Text2.text = part[3];
    s.Text3.text = part[4];
    s.selE = bearing::fuzz::factorOf(part[5]);
    s.selY1 = bearing::fuzz::factorOf(part[6]);
    s.selY2 = bearing::fuzz::factorOf(part[7]);
    s.selY0 = bearing::fuzz::factorOf(part[8]);
    bearing::Calculation k = bearing::calculate(s);
    // What List2_Click would have taken from the record.
    k.f0 = bearing::readNumber(part[9]);
    k.cu = bearing::readNumber(part[10]);
    k.dm = bearing::readNumber(part[11]);
    const bearing::Lubrication lubrication{
        bearing::readNumber(part[12]), bearing::readNumber(part[13]), bearing::readNumber(part[14]),
        bearing::readNumber(part[15]), part[16].empty() ? 1 : bearing::readNumber(part[16])};
    const bool lubricated = (data[0] & 0x80) != 0;
    const bearing::LifeCurves curves = bearing::lifeCurves(k, lubricated ? &lubrication : nullptr);
    check(k, curves);
    if (!lubricated) FUZZ_CHECK(curves.modified.empty());
    return 0;
}
