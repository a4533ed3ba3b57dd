// SPDX-License-Identifier: MIT
#include "state/numbers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace bearing {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Where the number that starts at `begin` ends, and the facts needed when it leaves the
// double range: how many decimal places its first significant digit stands left of the
// point (negative: right of it), without the exponent.
struct Scan {
    const char* end = nullptr;  // one past the last character of the number
    bool hasDigits = false;
    std::int64_t magnitude = 0;  // position of the first significant digit
    bool allZero = true;
};

constexpr std::int64_t kExponentCap = 1'000'000'000;

Scan scanNumber(const char* p, const char* last) {
    Scan s;
    std::int64_t intDigits = 0;  // significant integer digits
    std::int64_t leadingFractionZeros = 0;
    while (p != last && isDigit(*p)) {
        s.hasDigits = true;
        if (*p != '0') s.allZero = false;
        if (!s.allZero && intDigits < kExponentCap) ++intDigits;
        ++p;
    }
    if (p != last && *p == '.') {
        ++p;
        while (p != last && isDigit(*p)) {
            s.hasDigits = true;
            if (*p != '0') s.allZero = false;
            if (s.allZero && intDigits == 0 && leadingFractionZeros < kExponentCap)
                ++leadingFractionZeros;
            ++p;
        }
    }
    s.end = p;
    s.magnitude = intDigits > 0 ? intDigits : -leadingFractionZeros;
    if (!s.hasDigits) return s;
    if (p != last && (*p == 'E' || *p == 'e')) {
        const char* q = p + 1;
        bool negative = false;
        if (q != last && (*q == '+' || *q == '-')) negative = (*q++ == '-');
        if (q != last && isDigit(*q)) {
            std::int64_t exponent = 0;
            while (q != last && isDigit(*q)) {
                if (exponent < kExponentCap) exponent = exponent * 10 + (*q - '0');
                ++q;
            }
            s.end = q;
            s.magnitude += negative ? -exponent : exponent;
        }
    }
    return s;
}

// Up to 15 digits with at most one point and no exponent, the usual catalogue field: the
// digits form an integer below 2^53 and the point a power of ten up to 10^15, both exact
// doubles, so one division gives the correctly rounded value that from_chars gives. Where
// the number ends, or null when it is not of that form.
const char* readShortDecimal(const char* p, const char* last, double& out) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool point = false;
    for (; p != last; ++p) {
        if (isDigit(*p)) {
            if (++digits > 15) return nullptr;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
            if (point) ++fractionDigits;
        } else if (*p == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (p != last && (*p == 'E' || *p == 'e')) return nullptr;
    out = static_cast<double>(mantissa) / kPowersOfTen[fractionDigits];
    return p;
}

// The unsigned number at p: the fast readers for numbers in range, the scan for the rest.
double readMagnitude(const char* p, const char* last) {
    // A number that starts with a digit or ".digit" reads with from_chars alone, which stops
    // where readNumber stops; only a number out of range needs the scan below.
    const bool plainStart =
        p != last && (isDigit(*p) || (*p == '.' && p + 1 != last && isDigit(p[1])));
    double value = 0.0;
    if (plainStart &&
        (readShortDecimal(p, last, value) != nullptr ||
         std::from_chars(p, last, value, std::chars_format::general).ec == std::errc()))
        return value;
    const Scan s = scanNumber(p, last);
    if (!s.hasDigits) return 0.0;
    const auto ec = std::from_chars(p, s.end, value, std::chars_format::general).ec;
    if (ec == std::errc::result_out_of_range)
        return (s.allZero || s.magnitude <= 0) ? 0.0 : std::numeric_limits<double>::max();
    return ec == std::errc() ? value : 0.0;
}

}  // namespace

double readNumber(std::string_view text) {
    const char* p = text.data();
    const char* last = p + text.size();
    while (p != last && isBlank(*p))
        ++p;
    bool negative = false;
    if (p != last && (*p == '+' || *p == '-')) negative = (*p++ == '-');
    const double value = readMagnitude(p, last);
    if (value == 0.0) return 0.0;  // no negative zero: it would show as "-0"
    return negative ? -value : value;
}

std::size_t numberLength(std::string_view text) {
    const char* p = text.data();
    const char* last = p + text.size();
    while (p != last && isBlank(*p))
        ++p;
    if (p != last && (*p == '+' || *p == '-')) ++p;
    const Scan s = scanNumber(p, last);
    return s.hasDigits ? static_cast<std::size_t>(s.end - text.data()) : 0;
}

std::optional<double> readWholeNumber(std::string_view text) {
    const std::string_view t = trim(text);
    if (t.empty() || numberLength(t) != t.size()) return std::nullopt;
    return readNumber(t);
}

namespace {

// The decimal digits (without trailing zeros) and exponent of x rounded to 15 significant
// digits, or cut to 15 where rounding would leave the double range.
struct Decimal {
    char digits[20] = {};
    int count = 0;
    int exponent = 0;
};

Decimal toDecimal(double magnitude) {
    Decimal d;
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    double back = 0.0;
    const bool nearTop = magnitude > 1e308;
    if (nearTop && std::from_chars(buf, r.ptr, back).ec == std::errc::result_out_of_range) {
        // Next to the largest double, rounding up to 15 digits overflows: cut instead.
        r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 16);
        char* e = buf;
        while (*e != 'e')
            ++e;
        for (char* q = buf + 16; q < e; ++q)
            *q = '0';
    }
    const char* q = buf;
    d.digits[d.count++] = *q++;
    if (*q == '.') {
        ++q;
        while (*q != 'e' && d.count < 15)
            d.digits[d.count++] = *q++;
        while (*q != 'e')
            ++q;
    }
    ++q;  // 'e'
    std::from_chars(*q == '+' ? q + 1 : q, r.ptr, d.exponent);
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return d;
}

// The usual number, a catalogue rating in kN or a load, is a short decimal m / 10^f with a
// whole m of at most 15 digits and f at most 6: the f of the shortest such decimal that reads
// as exactly x (and m into `whole`), or -1 when there is none.
int shortDecimalPlaces(double magnitude, std::int64_t& whole) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
    if (!(magnitude >= 1e-5 && magnitude < 1e15)) return -1;
    for (int f = 0; f < 7; ++f) {
        const double scaled = magnitude * kPowersOfTen[f];
        if (scaled >= 1e15) return -1;
        // Below 10^15, so the signed conversions, single instructions, serve.
        whole = static_cast<std::int64_t>(scaled + 0.5);
        if (static_cast<double>(whole) / kPowersOfTen[f] == magnitude) return f;
    }
    return -1;
}

// When the short decimal reads as exactly x, it is x rounded to 15 digits (see fromShortest),
// and it is found quicker than the shortest digits.
bool fromShortDecimal(double magnitude, Decimal& d) {
    std::int64_t m = 0;
    const int f = shortDecimalPlaces(magnitude, m);
    if (f < 0) return false;
    const auto r = std::to_chars(d.digits, d.digits + sizeof d.digits, m);
    d.count = static_cast<int>(r.ptr - d.digits);
    d.exponent = d.count - 1 - f;
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return true;
}

// The 15 digits of m < 10^15, leading zeros included, two at a time.
void writeFifteenDigits(std::uint64_t m, char* out) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    auto high = static_cast<std::uint32_t>(m / 100'000'000);  // 7 digits
    auto low = static_cast<std::uint32_t>(m % 100'000'000);   // 8 digits
    for (int i = 13; i >= 7; i -= 2) {
        std::copy_n(kPairs + 2 * (low % 100), 2, out + i);
        low /= 100;
    }
    for (int i = 5; i >= 1; i -= 2) {
        std::copy_n(kPairs + 2 * (high % 100), 2, out + i);
        high /= 100;
    }
    out[0] = static_cast<char>('0' + high);
}

// x rounded to 15 digits from its exact product with the power of ten that makes it a whole
// number of 15 digits: 10^k for k up to 22 is an exact double, so x·10^k is exactly hi + lo
// (lo by fma), whose fraction, to within 1e-16, says which way to round. A fraction within
// 1e-6 of one half is left to the ways below, which see the exact halfway points (and the
// C library's choice at them); so is every x outside the plain range.
bool fromProduct(double magnitude, Decimal& d) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (!(magnitude >= 1e-5 && magnitude < 1e15)) return false;
    // floor(log10(2^b)) for the binary exponent b: the decimal exponent or one below it.
    const int binary =
        static_cast<int>((std::bit_cast<std::uint64_t>(magnitude) >> 52) & 0x7FF) - 1023;
    int k = 14 - ((binary * 78913) >> 18);
    double hi = magnitude * kPowersOfTen[k];
    if (hi >= 1e15) {
        --k;
        hi = magnitude * kPowersOfTen[k];
    }
    const double lo = std::fma(magnitude, kPowersOfTen[k], -hi);
    auto m = static_cast<std::uint64_t>(hi);
    const double fraction = (hi - static_cast<double>(m)) + lo;
    if (std::fabs(fraction - 0.5) < 1e-6) return false;
    if (fraction > 0.5) ++m;
    constexpr std::uint64_t kLeast = 100'000'000'000'000;  // 10^14
    if (m < kLeast || m > 10 * kLeast) return false;
    d.exponent = 14 - k;
    if (m == 10 * kLeast) {
        m = kLeast;
        ++d.exponent;
    }
    writeFifteenDigits(m, d.digits);
    d.count = 15;
    while (d.count > 1 && d.digits[d.count - 1] == '0')
        --d.count;
    return true;
}

// x rounded to 15 digits from the shortest digits that read back as x, which are quick to
// find. With at most 15 of them they are x rounded to 15 digits: for a normal double the
// 15-digit decimals lie more than four doubles apart, so no other one is as near. With 16 or
// 17, no point halfway between two 15-digit decimals lies between them and x (it would be a
// shorter or nearer choice), so they round as x does, unless they are that point themselves;
// then, as for subnormals and next to the largest double, false leaves it to toDecimal.
bool fromShortest(double magnitude, Decimal& d) {
    if (!(magnitude >= std::numeric_limits<double>::min() && magnitude <= 1e308)) return false;
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    char digits[20];
    int count = 0;
    const char* q = buf;
    digits[count++] = *q++;
    if (*q == '.') {
        ++q;
        while (*q != 'e')
            digits[count++] = *q++;
    }
    ++q;  // 'e'
    int exponent = 0;
    std::from_chars(*q == '+' ? q + 1 : q, r.ptr, exponent);
    if (count > 15) {
        if (count == 16 && digits[15] == '5') return false;
        const bool up = digits[15] >= '5';
        count = 15;
        if (up) {
            int i = 14;
            for (; i >= 0 && digits[i] == '9'; --i)
                digits[i] = '0';
            if (i >= 0) {
                ++digits[i];
            } else {
                digits[0] = '1';
                count = 1;
                ++exponent;
            }
        }
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;
    std::copy(digits, digits + count, d.digits);
    d.count = count;
    d.exponent = exponent;
    return true;
}

}  // namespace

static_assert(sizeof kNotANumberText <= kNumberTextRoom &&
              sizeof kOutOfRangeText <= kNumberTextRoom);

char* writeNumber(double x, char* out) {
    auto put = [out](std::string_view text) { return std::copy(text.begin(), text.end(), out); };
    if (std::isnan(x)) return put(kNotANumberText);
    if (std::isinf(x)) return put(kOutOfRangeText);
    if (x == 0.0) return put("0");
    const double magnitude = std::fabs(x);
    Decimal d;
    if (!fromShortDecimal(magnitude, d) && !fromProduct(magnitude, d) &&
        !fromShortest(magnitude, d))
        d = toDecimal(magnitude);
    char* p = out;
    if (x < 0) *p++ = '-';
    if (d.exponent >= -5 && d.exponent <= 14) {
        if (d.exponent < 0) {
            *p++ = '0';
            *p++ = '.';
            p = std::fill_n(p, -d.exponent - 1, '0');
            p = std::copy(d.digits, d.digits + d.count, p);
        } else {
            const int intDigits = d.exponent + 1;
            for (int i = 0; i < intDigits; ++i)
                *p++ = i < d.count ? d.digits[i] : '0';
            if (d.count > intDigits) {
                *p++ = '.';
                p = std::copy(d.digits + intDigits, d.digits + d.count, p);
            }
        }
        return p;
    }
    *p++ = d.digits[0];
    if (d.count > 1) {
        *p++ = '.';
        p = std::copy(d.digits + 1, d.digits + d.count, p);
    }
    *p++ = 'E';
    *p++ = d.exponent < 0 ? '-' : '+';
    const int e = d.exponent < 0 ? -d.exponent : d.exponent;
    if (e < 10) *p++ = '0';
    return std::to_chars(p, out + kNumberTextRoom, e).ptr;
}

std::string showNumber(double x) {
    // Built in place and copied once: a selection shows five numbers, a calculation three.
    char text[kNumberTextRoom];
    return std::string(text, writeNumber(x, text));
}

double shownValue(double x) {
    std::int64_t whole = 0;
    // The text of a short decimal has at most 15 digits, which readNumber reads as their
    // whole number over a power of ten: the same quotient that gave x. 0 and -0 read as 0.
    if (x == 0) return 0.0;
    if (shortDecimalPlaces(std::fabs(x), whole) >= 0) return x;
    return readNumber(showNumber(x));
}

namespace {

// A number written by to_chars in scientific form ("-5.000e-01", "1.2340e+25") as showNumber
// writes one: trailing zeros dropped, plain from 1E-5 to below 1E+15, else with "E".
std::string scientificAsShown(std::string_view scientific) {
    std::string text;
    if (scientific.front() == '-') {
        text += '-';
        scientific.remove_prefix(1);
    }
    const std::size_t e = scientific.find('e');
    int exponent = 0;
    const std::string_view power = scientific.substr(e + 1);
    std::from_chars(power.data() + (power.front() == '+' ? 1 : 0), power.data() + power.size(),
                    exponent);
    std::string digits;
    for (const char c : scientific.substr(0, e))
        if (isDigit(c)) digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int count = static_cast<int>(digits.size());
    if (exponent >= -5 && exponent <= 14) {
        if (exponent < 0) {
            text += "0.";
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            text += digits.substr(0, static_cast<std::size_t>(std::min(count, exponent + 1)));
            if (count <= exponent) text.append(static_cast<std::size_t>(exponent + 1 - count), '0');
            if (count > exponent + 1)
                text += '.' + digits.substr(static_cast<std::size_t>(exponent + 1));
        }
        return text;
    }
    text += digits[0];
    if (count > 1) text += '.' + digits.substr(1);
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) text += '0';
    text += std::to_string(magnitude);
    return text;
}

}  // namespace

std::string comparedFigure(double x, double limit, int digits) {
    if (!std::isfinite(x) || !std::isfinite(limit) || x == 0) return showNumber(x);
    const auto side = [limit](double v) { return (v > limit) - (v < limit); };
    char text[64];
    for (int d = std::clamp(digits, 1, 17); d < 17; ++d) {
        const auto written =
            std::to_chars(text, text + sizeof text, x, std::chars_format::scientific, d - 1);
        double rounded = 0;
        // Next to the largest double, rounding up leaves the range: the figure is shown whole,
        // as roundedFigure shows it; no limit of a message stands there.
        if (std::from_chars(text, written.ptr, rounded).ec != std::errc()) return showNumber(x);
        if (side(rounded) == side(x)) return scientificAsShown({text, written.ptr});
    }
    // The shortest digits that read back as the figure itself.
    const auto written = std::to_chars(text, text + sizeof text, x, std::chars_format::scientific);
    return scientificAsShown({text, written.ptr});
}

void assignNumber(std::string& text, double x) {
    char room[kNumberTextRoom];
    text.assign(room, writeNumber(x, room));
}

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::optional<double> readPlainNumber(std::string_view text) {
    const char* p = text.data();
    const char* last = p + text.size();
    bool negative = false;
    if (p != last && (*p == '+' || *p == '-')) negative = (*p++ == '-');
    // A digit first, or a point and a digit: "." alone and "" are no number.
    if (p == last || !(isDigit(*p) || (*p == '.' && p + 1 != last && isDigit(p[1]))))
        return std::nullopt;
    double value = 0.0;
    if (readShortDecimal(p, last, value) != last) return std::nullopt;
    if (value == 0.0) return 0.0;
    return negative ? -value : value;
}

std::optional<std::string> withDecimalPoint(std::string_view text) {
    const std::string_view t = trim(text);
    if (std::count(t.begin(), t.end(), ',') != 1) return std::nullopt;
    std::string fixed(t);
    std::replace(fixed.begin(), fixed.end(), ',', '.');
    if (!readWholeNumber(fixed)) return std::nullopt;
    return fixed;
}

}  // namespace bearing
