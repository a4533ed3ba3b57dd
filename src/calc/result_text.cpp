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

namespace {

// "4.360e-310" as showNumber writes an exponent: "4.36E-310".
std::string subnormalText(std::string_view scientific) {
    const std::size_t e = scientific.find('e');
    std::string_view mantissa = scientific.substr(0, e);
    if (mantissa.find('.') != std::string_view::npos) {
        while (mantissa.back() == '0')
            mantissa.remove_suffix(1);
        if (mantissa.back() == '.') mantissa.remove_suffix(1);
    }
    std::string text(mantissa);
    text += 'E';
    text += scientific.substr(e + 1);
    return text;
}

}  // namespace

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
    // A subnormal double holds fewer digits than showNumber writes, which would then give the
    // digits of the nearest subnormal (4.35999999999998E-310 for 4.36E-310): the decimal is
    // written itself, in showNumber's form of an exponent (E-310).
    if (rounded != 0 && std::fabs(rounded) < std::numeric_limits<double>::min())
        return subnormalText(std::string_view(buf, static_cast<std::size_t>(written.ptr - buf)));
    return showNumber(rounded);
}

std::string figureAgainst(double x, double limit) {
    if (!std::isfinite(x)) return figureText(x);
    return comparedFigure(x, limit);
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
