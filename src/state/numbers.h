// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bearing {

// What showNumber writes for a number that has no digits to show.
inline constexpr char kNotANumberText[] = "Не число";
inline constexpr char kOutOfRangeText[] = "Вне диапазона";  // beyond the range of doubles

// The number at the start of the text: blanks skipped, then sign, digits, one "." and an
// exponent (E or e, sign, digits). Stops at the first character that can't continue the
// number; a text without a number gives 0. Independent of the C locale.
// Out of the double range: an overflow gives the largest finite double of that sign, an
// underflow gives 0, so a read number is always finite.
double readNumber(std::string_view text);

// How many characters of the text, from its start, readNumber reads as its number (leading
// blanks and sign included); 0 when the text doesn't start with a number.
std::size_t numberLength(std::string_view text);

// The number of a text that is a number and nothing else, spaces around it aside: "+10",
// ".5", "5.", "2e3"; empty for "1,5", "12abc", "1 000" or a text without digits.
std::optional<double> readWholeNumber(std::string_view text);

// Plain decimal with at most 15 significant digits, no trailing zeros, "." as the point.
// Beyond the plain range (decimal exponent below -5 or above 14) the form is
// mantissa "E" sign two or more exponent digits, e.g. "1E-20", "1.5E+25".
// A non-finite number, which the procedures never hand over, shows as kNotANumberText or
// kOutOfRangeText rather than as "nan" or "inf".
std::string showNumber(double x);

// The number that the text of showNumber(x) reads as, readNumber(showNumber(x)), found without
// the text where x is a short decimal (a rating in kN, a load, whole hours), which reads back
// as x itself.
double shownValue(double x);

// A figure that a message compares with a limit («Fa/C0 = 0.5004 больше 0.5», «κ = 0.0996
// меньше 0.1»): rounded to `digits` significant digits (3 for people, 15 where a file's figure
// is quoted), with as many more as it takes for the shown figure to stand on the same side of
// the limit as the figure itself, up to the shortest digits that give the figure back (17 at
// most). Written as showNumber writes numbers; against 0 rounding takes no more digits. Not a
// finite figure or limit, or one that rounding would take out of the range of doubles: the
// figure as showNumber writes it.
std::string comparedFigure(double x, double limit, int digits = 3);

// Room for any text of showNumber: "-1.79769313486231E+308", «Вне диапазона».
inline constexpr std::size_t kNumberTextRoom = 32;
// Writes the text of showNumber(x) at `out`, which has kNumberTextRoom characters of room;
// returns its end.
char* writeNumber(double x, char* out);
// Makes `text` the text of showNumber(x) in the room it has: a text reused from one row to
// the next takes no new memory for a 16-digit figure.
void assignNumber(std::string& text, double x);

// The text without its leading and trailing spaces.
std::string_view trim(std::string_view text);

// The number of a text of digits with at most one point and 15 digits, a sign before them, and
// nothing else (no blanks, no exponent): the usual catalogue field, read in one pass to the
// value that readNumber gives; empty for any other text.
std::optional<double> readPlainNumber(std::string_view text);

// The text with its decimal comma made a point, when that makes the whole text a number
// ("15,5" gives "15.5"); empty otherwise.
std::optional<std::string> withDecimalPoint(std::string_view text);

}  // namespace bearing
