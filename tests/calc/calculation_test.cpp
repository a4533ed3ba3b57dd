// SPDX-License-Identifier: MIT
#include "calc/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/boxes.h"
#include "calc/command1_click.h"
#include "calc/result_text.h"

namespace bearing {
namespace {

using test::boxes;

// The figures beside the results come from the numbers the boxes are written from.
TEST(LifeFigures, FromTheCalculationsOwnNumbers) {
    struct Case {
        const char* name;
        FormState s;
        double revolutions;  // L10, millions
        double hours;        // before rounding
        double safety;
        const char* shownLife;
    };
    FormState roll3 = boxes(3, "4", "2", "1000", "40", "30");
    roll3.selE = 0.5;
    roll3.selY1 = 1.6;
    roll3.selY0 = 0.9;
    const Case cases[] = {
        // (30/5)^3 = 216 million revolutions over 60000.1 rev/h; s0 = 20/5.
        {"balls", boxes(0, "5", "1", "1000", "30", "20"), 216, 216e6 / 60000.1, 4, "3600"},
        // 8^k with k = 10/3 in single precision; the rounded life is 113776.
        {"roll1", boxes(1, "2.5", "", "150", "20", "12.5"),
         std::pow(20 / (2.5 + 1e-30), kRollerExponent),
         1e6 * std::pow(20 / (2.5 + 1e-30), kRollerExponent) / 9000.1, 5, "113776"},
        // P = 4.8 with the guard 10^-10; P0 = 3.8 raised to Fr = 4.
        {"roll3", roll3, std::pow(40 / (4.8 + 1e-10), kRollerExponent),
         1e6 * std::pow(40 / (4.8 + 1e-10), kRollerExponent) / 60000.1, 7.5, "19554"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Calculation k = calculate(c.s);
        const LifeFigures f = lifeFigures(k);
        EXPECT_DOUBLE_EQ(f.revolutions, c.revolutions);
        EXPECT_DOUBLE_EQ(f.hours, c.hours);
        EXPECT_DOUBLE_EQ(f.safety, c.safety);
        FormState after = c.s;
        Command1_Click(after);
        EXPECT_EQ(after.Text6.text, c.shownLife);
        EXPECT_EQ(std::floor(f.hours + 0.5), std::stod(c.shownLife));
    }
}

TEST(Calculation, ChangesNothingAndKeepsTheFactorsUsed) {
    FormState s = boxes(0, "5", "12", "1000", "30", "20");  // Fa/C0 = 0.6
    const FormState before = s;
    const Calculation k = calculate(s);
    EXPECT_EQ(s.Text1[1].text, before.Text1[1].text);
    EXPECT_TRUE(k.forbidden);
    EXPECT_EQ(k.fa, 12);
    EXPECT_EQ(k.e, 0);
    EXPECT_DOUBLE_EQ(k.p, 2.8);

    s.Text1[1].text = "1";  // Fa/C0 = 0.05: band 3
    const Calculation band3 = calculate(s);
    EXPECT_FALSE(band3.forbidden);
    EXPECT_EQ(band3.e, 0.27);
    EXPECT_EQ(band3.y1, 1.6);

    s.Text3.text = "";  // no C0 with an axial load: no band
    EXPECT_TRUE(calculate(s).noC0);
}

TEST(FigureText, MessagesForWhatIsNoNumber) {
    EXPECT_EQ(figureText(2.5), "2.5");
    EXPECT_EQ(figureText(std::nan("")), kUndefinedText);
    EXPECT_EQ(figureText(HUGE_VAL), kOutOfRangeText);
    EXPECT_EQ(figureText(-HUGE_VAL), kOutOfRangeText);
    // s0 with no P0 at all: C0/0.
    const LifeFigures f = lifeFigures(calculate(boxes(1, "0", "", "1000", "20", "12.5")));
    EXPECT_EQ(figureText(f.safety), kOutOfRangeText);
}

TEST(RoundedFigure, RatiosAndPercentsOfTheNotes) {
    struct Case {
        double x;
        const char* text;
    };
    const Case cases[] = {
        {0.8470588235294118, "0.847"},  // 14.4 / 17
        {0.501176470588235, "0.501"},   // 1.704 / 3.4
        {0.6, "0.6"},                   // no trailing zeros
        {0.99951, "1"},                 // rounds up to the next power of ten
        {36.94, "36.9"},
        {-0.0012345, "-0.00123"},
        {1234567, "1230000"},
        {2.5e-20, "2.5E-20"},
        {0, "0"},
        {std::nan(""), kUndefinedText},
        {HUGE_VAL, kOutOfRangeText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(roundedFigure(c.x), c.text);
    }
}

TEST(RoundedFigure, GivesThreeSignificantDigitsAsShownNumbersAreWritten) {
    struct Case {
        const char* name;
        double x;
        const char* text;
    };
    const Case cases[] = {
        {"a ratio", 11.6 / 13.7, "0.847"},  // 0.846715...
        {"two thirds", 2.0 / 3.0, "0.667"},
        {"short figures stay as they are", 0.6, "0.6"},
        {"a whole number", 12345, "12300"},
        {"a tie on the binary value rounds to even", 999.5, "1000"},
        {"small", 0.000123456, "0.000123"},
        {"negative", -0.0049999, "-0.005"},
        {"beyond the plain range", 1.23456e25, "1.23E+25"},
        {"zero", 0, "0"},
        // A subnormal holds too few digits for showNumber's fifteen.
        {"subnormal", 4.35999999999998e-310, "4.36E-310"},
        {"negative subnormal", -5e-324, "-4.94E-324"},
        {"subnormal of one digit", 1e-310, "1E-310"},
        // Rounding up would leave the range of doubles: shown as showNumber shows it.
        {"the largest double", std::numeric_limits<double>::max(), "1.79769313486231E+308"},
        {"no real value", std::numeric_limits<double>::quiet_NaN(), kUndefinedText},
        {"overflow", std::numeric_limits<double>::infinity(), kOutOfRangeText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(roundedFigure(c.x), c.text);
    }
}

// The figures beside a result table keep one digit more than the ratios of notes.
TEST(RoundedFigure, TakesTheNumberOfDigits) {
    struct Case {
        double x;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {44.6169658421491, 4, "44.62"},
        {1890.43, 4, "1890"},
        {25.934336, 4, "25.93"},
        {2.34159779614325, 4, "2.342"},
        {99995, 4, "100000"},
        {1.23456e25, 4, "1.235E+25"},
        {1234.5, 1, "1000"},
        {1.0 / 3.0, 15, "0.333333333333333"},
        {std::numeric_limits<double>::max(), 4, "1.79769313486231E+308"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(roundedFigure(c.x, c.digits), c.text);
    }
}

// Against a limit it doesn't round to, the figure is the rounded one, messages and all.
TEST(FigureAgainst, AsRoundedFarFromTheLimitWithMoreDigitsNearIt) {
    const double figures[] = {0.536,
                              44.6169658421491,
                              -0.1,
                              1.23456e25,
                              4.36e-310,
                              0,
                              std::numeric_limits<double>::max(),
                              std::nan(""),
                              std::numeric_limits<double>::infinity()};
    for (const double x : figures) {
        SCOPED_TRACE(x);
        EXPECT_EQ(figureAgainst(x, 0), roundedFigure(x));
    }
    EXPECT_EQ(figureAgainst(0.50049, 0.5), "0.5005");
    EXPECT_EQ(figureAgainst(0.099999, 0.1), "0.099999");
}

}  // namespace
}  // namespace bearing
