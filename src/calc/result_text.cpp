// SPDX-License-Identifier: MIT
#include "calc/result_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "state/numbers.h"

namespace bearing {

// Overflow gives an infinity and no real value gives NaN, which the texts below tell apart.
static_assert(std::numeric_limits<double>::is_iec559);

std::string loadText(double load) {
    if (std::isnan(load)) return kUndefinedText;
    if (std::isinf(load)) return kOutOfRangeText;
    return showNumber(load);
}

const char* lifeInsteadOfHours(double c, double load, double exponent, double perHour,
                               double hours) {
    if (load == 0) return kUndefinedText;
    // The sign comes from the operands, as an underflow to -0 would hide it in the quotient.
    const bool negativeQuotient = c != 0 && (c < 0) != (load < 0);
    if (negativeQuotient && std::trunc(exponent) != exponent) return kUndefinedText;
    if (perHour == 0) return kUndefinedText;  // zero only for a negative speed
    if (hours == std::numeric_limits<double>::infinity()) return kVeryMuchText;
    // A negative infinity, or NaN from an infinite life at an infinite speed: both overflowed.
    if (!std::isfinite(hours)) return kOutOfRangeText;
    return nullptr;
}

std::string lifeText(double c, double load, double exponent, double perHour) {
    // Where there is no real life this gives NaN or an infinity, which the message replaces.
    const double revolutions = 1e6 * std::pow(c / load, exponent);
    const double hours = std::floor(revolutions / perHour + 0.5);
    if (const char* instead = lifeInsteadOfHours(c, load, exponent, perHour, hours)) return instead;
    return showNumber(hours);
}

std::string figureText(double x) {
    if (std::isnan(x)) return kUndefinedText;
    if (std::isinf(x)) return kOutOfRangeText;
    return showNumber(x);
}

std::string roundedFigure(double x, int digits) {
    if (!std::isfinite(x)) return figureText(x);
    // The decimal rounding of to_chars, read back: the double nearest the decimal of `digits`,
    // which showNumber then writes with those digits alone.
    char buf[32];
    const auto written = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific,
                                       std::clamp(digits, 1, 15) - 1);
    double rounded = 0;
    // Next to the largest double, rounding up leaves the range: the figure is shown whole.
    if (std::from_chars(buf, written.ptr, rounded).ec != std::errc()) return showNumber(x);
    return showNumber(rounded);
}

std::string withUnit(std::string text, std::string_view unit) {
    const bool number = !text.empty() && (text[0] == '-' || (text[0] >= '0' && text[0] <= '9'));
    if (number && !unit.empty()) {
        text += ' ';
        text += unit;
    }
    return text;
}

}  // namespace bearing
