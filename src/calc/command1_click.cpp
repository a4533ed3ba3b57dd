#include "calc/command1_click.h"

#include "calc/result_text.h"
#include "state/numbers.h"

namespace bearing {
namespace {

// The roller life exponent is 10/3 rounded to single precision, as the established results
// use it; the double 10/3 moves some lives by an hour.
constexpr double kRollerExponent = static_cast<double>(10.0f / 3.0f);
static_assert(kRollerExponent == 3.3333332538604736);
constexpr double kBallExponent = 3;

// A zero radial load becomes this before it divides the axial load.
constexpr double kNoRadialLoad = 1e-20;

// The inputs of one click, read from the box texts.
struct Inputs {
    double fa = 0;
    double fr = 0;
    double c0 = 0;
    double c = 0;
    double ratio = 0;  // Fa/C0
    double nh = 0;     // revolutions per hour
};

struct BallFactors {
    double e = 0;
    double y = 0;
};

// The band of the ball table that holds the ratio Fa/C0; none (0, 0) below 0 and above 0.5.
BallFactors ballFactors(double ratio) {
    BallFactors f;
    if (ratio >= 0 && ratio < 0.025) f = {0.22, 2};
    if (ratio >= 0.025 && ratio < 0.04) f = {0.24, 1.8};
    if (ratio >= 0.04 && ratio < 0.07) f = {0.27, 1.6};
    if (ratio >= 0.07 && ratio < 0.13) f = {0.31, 1.4};
    if (ratio >= 0.13 && ratio < 0.25) f = {0.37, 1.2};
    if (ratio >= 0.25 && ratio <= 0.5) f = {0.44, 1};
    return f;
}

void balls(FormState& s, const Inputs& in) {
    // Without C0 an axial load has no band; without an axial load the band changes nothing.
    const bool noC0 = in.c0 == 0 && in.fa != 0;
    BallFactors f;
    if (!noC0) {
        f = ballFactors(in.ratio);
        if (in.ratio > 0.5) s.Text1[1].text = kForbiddenText;
    }
    const double fr = in.fr == 0 ? kNoRadialLoad : in.fr;
    const double p = in.fa / fr <= f.e ? fr : 0.56 * fr + f.y * in.fa;
    double p0 = 0.6 * fr + 0.5 * in.fa;
    if (p0 < fr) p0 = fr;
    s.Text4.text = noC0 ? kNoC0Text : loadText(p);
    s.Text5.text = loadText(p0);
    s.Text6.text = noC0 ? kNoC0Text : lifeText(in.c, p, kBallExponent, in.nh);
}

void roll1(FormState& s, const Inputs& in) {
    const double p = in.fr;
    const double p0 = in.fr;
    s.Text4.text = loadText(p);
    s.Text5.text = loadText(p0);
    s.Text6.text = lifeText(in.c, p + 1e-30, kRollerExponent, in.nh);
}

void roll2(FormState& s, const Inputs& in) {
    const double fr = in.fr == 0 ? kNoRadialLoad : in.fr;
    const double p =
        in.fa / fr < num(s.selE) ? fr + in.fa * num(s.selY1) : 0.67 * fr + in.fa * num(s.selY2);
    const double p0 = fr + in.fa * num(s.selY0);
    s.Text4.text = loadText(p);
    s.Text5.text = loadText(p0);
    s.Text6.text = lifeText(in.c, p + 1e-10, kRollerExponent, in.nh);
}

void roll3(FormState& s, const Inputs& in) {
    const double fr = in.fr == 0 ? kNoRadialLoad : in.fr;
    const double p = in.fa / fr < num(s.selE) ? fr : 0.4 * fr + in.fa * num(s.selY1);
    double p0 = 0.5 * fr + in.fa * num(s.selY0);
    if (p0 < fr) p0 = fr;
    s.Text4.text = loadText(p);
    s.Text5.text = loadText(p0);
    s.Text6.text = lifeText(in.c, p + 1e-10, kRollerExponent, in.nh);
}

}  // namespace

void Command1_Click(FormState& s) {
    Inputs in;
    in.fa = readNumber(s.Text1[1].text);
    in.fr = readNumber(s.Text1[0].text);
    in.c0 = readNumber(s.Text3.text);
    in.c = readNumber(s.Text2.text);
    // A zero C0 has no ratio; the ball type alone uses it and then looks at Fa and C0 itself.
    in.ratio = in.c0 != 0 ? in.fa / in.c0 : 0;
    in.nh = readNumber(s.Text1[2].text) * 60;

    if (s.List1.selection == 0) balls(s, in);
    if (s.List1.selection == 1) roll1(s, in);
    if (s.List1.selection == 2) roll2(s, in);
    if (s.List1.selection == 3) roll3(s, in);

    // Also a life left by an earlier click, when no type is selected.
    if (readNumber(s.Text6.text) > 1e6) s.Text6.text = kVeryMuchText;
}

}  // namespace bearing
