// SPDX-License-Identifier: MIT
#include "state/numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>

namespace bearing {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();

TEST(ReadNumber, ReadsTheNumberAtTheStart) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"", 0},
        {"12", 12},
        {"   12", 12},
        {"\t7", 7},
        {"12abc", 12},
        {"3,25", 3},  // a comma ends the number
        {"3.25", 3.25},
        {"-1.5", -1.5},
        {"+2", 2},
        {".5", 0.5},
        {"5.", 5},
        {".", 0},
        {"-", 0},
        {"- 5", 0},
        {"1 2", 1},
        {"1.2.3", 1.2},
        {"00012", 12},
        {"1e3", 1000},
        {"1E-20", 1e-20},
        {"2.5E+3", 2500},
        {"1e", 1},
        {"1e+", 1},
        {"1ex", 1},
        {"inf", 0},
        {"nan", 0},
        {"0x10", 0},
        {"НЕЛЬЗЯ!!!", 0},
        {"Очень много", 0},
        {"Not found", 0},
        {"1E999", kMax},  // out of range: the largest finite double
        {"-1E999", -kMax},
        {"1e99999999999999999999999", kMax},
        {"1E-999", 0},
        {"0e999999", 0},
        {"0.000000000000000000000000000000000000000000000000000001e-300", 0},
        {"-0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const double got = readNumber(c.text);
        EXPECT_EQ(got, c.expected);
        EXPECT_FALSE(std::signbit(got) && got == 0) << "negative zero";
    }
}

// Where the number of a text ends, and the strict reading of a text that must be one.
TEST(ReadWholeNumber, OnlyATextThatIsOneNumber) {
    struct Case {
        const char* text;
        std::size_t length;           // characters readNumber reads
        std::optional<double> whole;  // the strict reading
    };
    const Case cases[] = {
        {"+10", 3, 10},
        {".5", 2, 0.5},
        {"5.", 2, 5},
        {"2e3", 3, 2000},
        {"-5", 2, -5},
        {"  7  ", 3, 7},
        {"1e", 1, std::nullopt},
        {"1,5", 1, std::nullopt},
        {"12abc", 2, std::nullopt},
        {"1 000", 1, std::nullopt},
        {"", 0, std::nullopt},
        {"   ", 0, std::nullopt},
        {"пять", 0, std::nullopt},
        {".", 0, std::nullopt},
        {"-", 0, std::nullopt},
        {"inf", 0, std::nullopt},
        {"\t3", 2, 3},             // readNumber skips a leading TAB ...
        {"3\t", 1, std::nullopt},  // ... but nothing may follow the number
        {"1e999", 5, std::numeric_limits<double>::max()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(numberLength(c.text), c.length);
        EXPECT_EQ(readWholeNumber(c.text), c.whole);
    }
}

TEST(ShowNumber, PlainAndExponentForms) {
    struct Case {
        double x;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {5, "5"},
        {-2.8, "-2.8"},
        {3.5, "3.5"},
        {0.95, "0.95"},
        {15.7, "15.7"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {12345.6789, "12345.6789"},
        {113776, "113776"},
        {2160000000, "2160000000"},
        {1e14, "100000000000000"},
        {999999999999999, "999999999999999"},
        {99999999999999.99, "100000000000000"},  // rounding carries into a new digit
        {1e15, "1E+15"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {0.00001, "0.00001"},
        {0.0000123, "0.0000123"},
        {0.000001, "1E-06"},
        {1e-20, "1E-20"},
        {-1.5e-7, "-1.5E-07"},
        {1e100, "1E+100"},
        {kMax, "1.79769313486231E+308"},  // cut, not rounded: rounding would overflow
        {-kMax, "-1.79769313486231E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "Не число"},
        {std::numeric_limits<double>::infinity(), "Вне диапазона"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(showNumber(c.x), c.expected);
    }
}

// What the shown text means, read by the C library in the "C" locale.
double meaning(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

void expectRoundTrip(double x) {
    const std::string shown = showNumber(x);
    const double back = readNumber(shown);
    ASSERT_EQ(back, meaning(shown)) << shown;
    ASSERT_TRUE(std::isfinite(back)) << shown;
    if (std::fabs(x) < std::numeric_limits<double>::min()) {
        // Subnormal: the shown decimal may lie between two doubles; it reads as the nearer.
        ASSERT_LE(std::fabs(back - x),
                  std::max(5e-15 * std::fabs(x), std::numeric_limits<double>::denorm_min()))
            << shown;
        return;
    }
    ASSERT_EQ(showNumber(back), shown) << shown;
    // Within half a unit of the 15th significant digit (one unit next to the largest double,
    // where the digits are cut), plus the rounding of the read-back double.
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 14);
    const double ulp = std::nextafter(std::fabs(x), 0.0);
    const double bound =
        (std::fabs(x) > 1.79769313486231e308 ? 1.0 : 0.5000001) * unit + 2 * (std::fabs(x) - ulp);
    ASSERT_LE(std::fabs(back - x), bound) << shown;
}

TEST(ShowNumber, ReadsBackAsTheNumberShown) {
    const double special[] = {
        1,
        -1,
        0.1,
        1e-5,
        9.99999999999999e-6,
        1e15,
        9.999999999999994e14,
        kMax,
        -kMax,
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(),
        1e308,
        1e-308,
        4.9e-324,
        123456789012345.67,
        0.5,
        1e300 * 1e8,
    };
    for (const double x : special)
        expectRoundTrip(x);

    std::mt19937_64 rng(20261222);
    for (int i = 0; i < 200000; ++i) {
        double x = std::bit_cast<double>(rng());
        if (!std::isfinite(x)) continue;
        expectRoundTrip(x);
    }
    std::uniform_real_distribution<double> everyday(-1e6, 1e6);
    for (int i = 0; i < 100000; ++i)
        expectRoundTrip(everyday(rng));
    for (std::int64_t whole = -2000; whole <= 2000; ++whole)
        expectRoundTrip(double(whole));
}

// The C library's 15 significant digits ("%.14e" in the "C" locale) in the layout of
// showNumber: plain from 0.00001 up to 999999999999999, else mantissa "E" sign exponent.
std::string cLibrary15(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    const std::string text(buf);
    const std::size_t e = text.find('e');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = x < 0 ? "-" : "";
    if (exponent >= -5 && exponent < 0)
        return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    if (exponent >= 0 && exponent <= 14) {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
        return out + digits.substr(0, whole) + "." + digits.substr(whole);
    }
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "." + digits.substr(1);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    return out + "E" + (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
}

// The digits are those the C library rounds to, for short decimals (the usual catalogue
// figures, which take a quicker way), for doubles of every bit pattern, and for those next to
// a point halfway between two 15-digit decimals, which the quicker ways must leave alone.
TEST(ShowNumber, FifteenDigitsAsTheCLibraryRoundsThem) {
    std::mt19937_64 rng(20261223);
    std::uniform_int_distribution<std::int64_t> mantissa(1, 999999999999999);
    std::uniform_int_distribution<int> places(0, 15);
    std::uniform_int_distribution<int> length(1, 15);
    std::uniform_int_distribution<int> exponent(-300, 300);
    int compared = 0;
    for (int i = 0; i < 100000; ++i) {
        // A decimal of up to 15 digits, m / 10^f; a double of any bits; a halfway point.
        std::int64_t m = mantissa(rng);
        for (int cut = 15 - length(rng); cut > 0; --cut)
            m /= 10;
        const double shortDecimal =
            (i % 2 ? -1.0 : 1.0) * static_cast<double>(m) / std::pow(10.0, places(rng));
        const double anyBits = std::bit_cast<double>(rng());
        const double halfway = std::strtod(
            (std::to_string(mantissa(rng)) + "5e" + std::to_string(exponent(rng))).c_str(),
            nullptr);
        for (const double x : {shortDecimal, anyBits, std::nextafter(shortDecimal, 0.0), halfway,
                               std::nextafter(halfway, 0.0), std::nextafter(halfway, 1e300)}) {
            // Normal doubles, and not where rounding to 15 digits would change the form.
            const double a = std::fabs(x);
            if (!(a >= std::numeric_limits<double>::min() && a <= 1e308)) continue;
            if ((a >= 9.99999999999999e-6 && a < 1e-5) || (a >= 9.99999999999999e14 && a < 1e15))
                continue;
            ASSERT_EQ(showNumber(x), cLibrary15(x));
            ++compared;
        }
    }
    EXPECT_GT(compared, 450000);
}

// In the plain range, where the 15 digits come from the exact product with a power of ten:
// the points halfway between two 15-digit decimals and the doubles next to them, the carry
// into a new digit, and figures of the modified life's columns.
TEST(ShowNumber, HalfwayPointsOfThePlainRangeAsTheCLibraryRoundsThem) {
    std::mt19937_64 rng(20261225);
    std::uniform_int_distribution<std::int64_t> mantissa(100000000000000, 999999999999999);
    std::uniform_int_distribution<int> exponent(-19, 0);
    for (int i = 0; i < 40000; ++i) {
        const double halfway = std::strtod(
            (std::to_string(mantissa(rng)) + "5e" + std::to_string(exponent(rng))).c_str(),
            nullptr);
        double below = halfway;
        double above = halfway;
        for (int step = 0; step < 3; ++step) {
            for (const double x : {below, above}) {
                if (!(x >= 1e-5 && x < 9.99999999999999e14)) continue;
                ASSERT_EQ(showNumber(x), cLibrary15(x));
                ASSERT_EQ(showNumber(-x), cLibrary15(-x));
            }
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, 1e300);
        }
    }
    struct Case {
        double x;
        const char* expected;
    };
    const Case cases[] = {
        {9.9999999999999995, "10"},
        {0.000099999999999999995, "0.0001"},
        {31.819805153394636, "31.8198051533946"},
        {0.090909090909090912, "0.0909090909090909"},
        {123456789012345.5, "123456789012346"},  // an exact halfway point: to even, as C does
        {123456789012344.5, "123456789012344"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(showNumber(c.x), c.expected);
        EXPECT_EQ(showNumber(c.x), cLibrary15(c.x));
    }
}

// writeNumber and assignNumber write what showNumber gives, the longest texts included.
TEST(ShowNumber, WrittenInPlaceAsShown) {
    const double numbers[] = {0,
                              -1.79769313486231e308,
                              -0.0000123456789012345,
                              31.819805153394636,
                              5,
                              std::numeric_limits<double>::infinity(),
                              std::numeric_limits<double>::quiet_NaN()};
    std::string reused(40, 'x');
    for (const double x : numbers) {
        char room[kNumberTextRoom];
        const std::string shown = showNumber(x);
        SCOPED_TRACE(shown);
        EXPECT_EQ(std::string(room, writeNumber(x, room)), shown);
        assignNumber(reused, x);
        EXPECT_EQ(reused, shown);
    }
}

TEST(ShownValue, TheNumberTheShownTextReadsAs) {
    struct Case {
        double x;
        double shown;  // the decimal of showNumber's text, by hand
    };
    const Case cases[] = {
        {5.4, 5.4},
        {14.8 / 100, 0.148},
        {0.1 + 0.2, 0.3},  // 0.30000000000000004: 15 digits round it to 0.3
        {1.0 / 3, 0.333333333333333},
        {-2.0 / 3, -0.666666666666667},
        {1e-5, 1e-5},
        {0.0000123456789, 0.0000123456789},  // more places than a short decimal has
        {999999999999999, 999999999999999},
        {1e15 / 3, 333333333333333},      // plain range ends: 3.33333333333333E+14
        {2e20 / 3, 6.66666666666667e19},  // beyond it, with an exponent
        {-0.0, 0},
        {kMax, 1.79769313486231e308},  // cut to 15 digits, as rounding up would overflow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(showNumber(c.x));
        EXPECT_EQ(shownValue(c.x), c.shown);
        EXPECT_EQ(shownValue(c.x), readNumber(showNumber(c.x)));
        EXPECT_FALSE(std::signbit(shownValue(c.x)) && c.shown == 0);
    }
}

TEST(ComparedFigure, TakesTheDigitsThatSetItApartFromTheLimit) {
    struct Case {
        double x;
        double limit;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        // Three digits are enough: the figure for people.
        {0.536, 0.5, 3, "0.536"},
        {0.0871, 0.1, 3, "0.0871"},
        {1234567, 0.5, 3, "1230000"},
        // Rounded to three digits the figure would read as its limit.
        {0.5004, 0.5, 3, "0.5004"},
        {0.09996, 0.1, 3, "0.09996"},
        {0.0999951, 0.1, 3, "0.099995"},  // four digits round it up to 0.1000 still
        {200.0004, 200, 3, "200.0004"},
        {-40.01, -40, 3, "-40.01"},
        {9.996, 10, 3, "9.996"},
        {0.50000001, 0.5, 3, "0.50000001"},
        // Rounded the other way than the figure stands: 2.00013 > 2.000123, but 2.0001 < it.
        {2.00013, 2.000123, 3, "2.00013"},
        {2.0001, 2.000123, 3, "2"},
        // One step of the doubles above the limit: all the digits of the figure.
        {0.5000000000000001, 0.5, 3, "0.5000000000000001"},
        {0.5000000000000001, 0.5, 15, "0.5000000000000001"},
        {5.000000000000001, 5, 15, "5.000000000000001"},
        {5.00000000000001, 5, 15, "5.00000000000001"},
        {17.25, 17, 15, "17.25"},
        // Equal to the limit: as rounded, which is the limit too.
        {0.5, 0.5, 3, "0.5"},
        {100.0002, 100.0002, 3, "100.0002"},
        // Against 0 rounding never takes more digits, as it keeps the sign.
        {-0.000012345, 0, 3, "-0.0000123"},
        {1.5e-20, 0, 3, "1.5E-20"},
        {4.36e-310, 0, 3, "4.36E-310"},
        {1.5e25, 1e25, 3, "1.5E+25"},
        {1e15, 0, 3, "1E+15"},
        {0, 0.5, 3, "0"},
        // Rounding up leaves the range of doubles: the figure whole, as showNumber writes it.
        {kMax, 0, 3, "1.79769313486231E+308"},
        {kMax, 0, 15, "1.79769313486231E+308"},
        {std::numeric_limits<double>::quiet_NaN(), 0.5, 3, "Не число"},
        {std::numeric_limits<double>::infinity(), 0.5, 3, "Вне диапазона"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(comparedFigure(c.x, c.limit, c.digits), c.text);
    }
}

TEST(ComparedFigure, FarFromTheLimitWritesAsShowNumberWritesTheRoundedFigure) {
    std::mt19937_64 random(24);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> power(-30, 30);
    for (int i = 0; i < 2000; ++i) {
        const double x = mantissa(random) * std::pow(10.0, power(random)) * (i % 2 ? -1 : 1);
        SCOPED_TRACE(x);
        EXPECT_EQ(comparedFigure(x, 0, 15), showNumber(x));
        char text[40];
        const auto end = std::snprintf(text, sizeof text, "%.2e", x);
        ASSERT_GT(end, 0);
        EXPECT_EQ(comparedFigure(x, 0), showNumber(std::strtod(text, nullptr)));
    }
}

TEST(ShowNumber, IndependentOfTheUserLocale) {
    // A Russian locale writes "3,25" with the C library; the services must not care.
    const char* names[] = {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : names)
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << chosen;
    EXPECT_EQ(showNumber(3.25), "3.25");
    EXPECT_EQ(showNumber(1.5e-20), "1.5E-20");
    EXPECT_EQ(readNumber("3.25"), 3.25);
    EXPECT_EQ(readNumber("3,25"), 3);
    EXPECT_EQ(readNumber("1.5E-20"), 1.5e-20);
    std::setlocale(LC_ALL, "C");
}

TEST(Trim, RemovesOnlyOuterSpaces) {
    EXPECT_EQ(trim(""), "");
    EXPECT_EQ(trim("   "), "");
    EXPECT_EQ(trim("  208  "), "208");
    EXPECT_EQ(trim("NU 205"), "NU 205");
    EXPECT_EQ(trim("\t208\t"), "\t208\t");  // only spaces count
}

}  // namespace
}  // namespace bearing

namespace bearing {
namespace {

// The one-pass reading of a plain decimal gives readNumber's value, and nothing for a text
// of any other form.
TEST(ReadPlainNumber, PlainDecimalsOnly) {
    for (const char* text : {"5400", "0.35", ".5", "5.", "+3", "-2360", "-0", "0", "11.75",
                             "123456789012345", "0.00000000000001"}) {
        SCOPED_TRACE(text);
        const std::optional<double> x = readPlainNumber(text);
        ASSERT_TRUE(x.has_value());
        EXPECT_EQ(*x, readNumber(text));
        EXPECT_FALSE(std::signbit(*x) && *x == 0) << "no negative zero";
    }
    for (const char* text : {"", ".", "-", "+.", "1,5", "1e3", " 5", "5 ", "5.5.5", "12abc",
                             "1234567890123456", "0.000000000000001", "--5"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(readPlainNumber(text), std::nullopt);
    }
}

}  // namespace
}  // namespace bearing
