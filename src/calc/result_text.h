// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "state/numbers.h"

namespace bearing {

// Messages that stand in a result box instead of a number. readNumber reads each as 0, so
// none of them trips the check for a life above 10^6 hours.
// kOutOfRangeText (state/numbers.h) is one of them too: a load or life beyond the doubles.
inline constexpr char kVeryMuchText[] = "Очень много";     // life above 10^6 hours
inline constexpr char kUndefinedText[] = "Не определено";  // no real value
inline constexpr char kNoC0Text[] = "Нет Co";              // a ball band needs C0

// Written into the axial-load box instead of an axial load above half of C0.
inline constexpr char kForbiddenText[] = "НЕЛЬЗЯ!!!";

// The text of a load box: the number, or a message when it left the range of doubles.
std::string loadText(double load);

// The text of the life box for a bearing rated c under load (P, with the guard of its type
// already added), with perHour = 60·n + 0.1: floor(10^6·(c/load)^exponent / perHour + 0.5)
// hours, or the message for a life that has no real value or leaves the range of doubles.
std::string lifeText(double c, double load, double exponent, double perHour);

// The message that lifeText gives instead of its whole hours (computed as lifeText computes
// them), or null where it shows them as a number: for a caller that has the hours already.
const char* lifeInsteadOfHours(double c, double load, double exponent, double perHour,
                               double hours);

// The text of a figure beside the results (L10, unrounded hours, s0): the number, or the
// message for one that has no real value or leaves the range of doubles.
std::string figureText(double x);

// A figure for a person to read in a note or message (a ratio, a per cent, s0): rounded to
// `digits` significant digits (three for ratios, four for the figures beside a result table)
// and written as showNumber writes numbers ("0.847", "36.9", "1230000", "1.23E+25"); not a
// finite number: the message of figureText. Machine formats keep showNumber's full precision.
std::string roundedFigure(double x, int digits = 3);

// A figure for people that a message compares with a limit («κ = 0.0996 меньше 0.1»): as
// roundedFigure rounds it, with the digits more that comparedFigure takes to keep it apart from
// the limit; not a finite number: the message of figureText.
std::string figureAgainst(double x, double limit);

// A shown number followed by its unit; a message in place of the number ("Очень много",
// "Нет Co") takes none, and neither does anything with an empty unit.
std::string withUnit(std::string text, std::string_view unit);

}  // namespace bearing
