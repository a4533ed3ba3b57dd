// SPDX-License-Identifier: MIT
#include "calc/command1_click.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "state/form_state.h"

namespace bearing {
namespace {

struct Factors {
    Value e, y1, y2, y0;
};

const Factors kNone{};
const Factors kRoll2{0.35, 1.9, 2.9, 1.9};
const Factors kRoll2NoE{{}, 1.9, 2.9, 1.9};
const Factors kRoll3{0.5, 1.6, {}, 0.9};

// Each case starts with "1" and "2" in the P and P0 boxes and lifeBefore in the life box, so
// a box that the click doesn't write keeps them. Hours are derived as
// floor(10^6·(C/P)^p / (60·n + 0.1) + 0.5), with the guard added to P for the roller types.
struct Case {
    const char* name;
    int type;  // selection of List1
    const char* fr;
    const char* fa;
    const char* n;
    const char* c;
    const char* c0;
    Factors f;
    const char* p;
    const char* p0;
    const char* life;
    const char* faAfter;
    int clicks = 1;
    const char* lifeBefore = "3";
};

// Fills the boxes and factors, clicks, and compares the four boxes the click may write.
void expectClick(const Case& c) {
    SCOPED_TRACE(c.name);
    FormState s;
    s.List1.selection = static_cast<std::int16_t>(c.type);
    s.Text1[0].text = c.fr;
    s.Text1[1].text = c.fa;
    s.Text1[2].text = c.n;
    s.Text2.text = c.c;
    s.Text3.text = c.c0;
    s.selE = c.f.e;
    s.selY1 = c.f.y1;
    s.selY2 = c.f.y2;
    s.selY0 = c.f.y0;
    s.Text4.text = "1";
    s.Text5.text = "2";
    s.Text6.text = c.lifeBefore;
    for (int i = 0; i < c.clicks; ++i)
        Command1_Click(s);
    EXPECT_EQ(s.Text4.text, c.p);
    EXPECT_EQ(s.Text5.text, c.p0);
    EXPECT_EQ(s.Text6.text, c.life);
    EXPECT_EQ(s.Text1[1].text, c.faAfter);
}

TEST(Command1Click, ComputesLoadsAndLife) {
    const Case cases[] = {
        // ratio 0.05: band 3, Fa/Fr = 0.2 not above e; P0 3.5 raised to Fr; L = 2.16e8.
        {"ball example", 0, "5", "1", "1000", "30", "20", kNone, "5", "5", "3600", "1"},
        // ratio 0.1: band 4; P = 0.56·2 + 1.4·2, P0 = 0.6·2 + 0.5·2.
        {"ball above e", 0, "2", "2", "1500", "30", "20", kNone, "3.92", "2.2", "4980", "2"},
        {"band 1 at ratio 0", 0, "1", "0", "1000", "30", "20", kNone, "1", "1", "449999", "0"},
        // Fr = 1 puts Fa/Fr above every e, so P = 0.56 + Y·Fa shows the band's Y.
        {"band 2 from 0.025", 0, "1", "0.5", "1000", "30", "20", kNone, "1.46", "1", "144595",
         "0.5"},
        {"band 3 from 0.04", 0, "1", "2", "1000", "30", "50", kNone, "3.76", "1.6", "8465", "2"},
        {"band 4 from 0.07", 0, "1", "7", "1000", "30", "100", kNone, "10.36", "4.1", "405", "7"},
        {"band 5 from 0.13", 0, "1", "13", "1000", "30", "100", kNone, "16.16", "7.1", "107", "13"},
        {"band 6 from 0.25", 0, "1", "5", "1000", "30", "20", kNone, "5.56", "3.1", "2618", "5"},
        {"band 6 up to 0.5", 0, "1", "10", "1000", "30", "20", kNone, "10.56", "5.6", "382", "10"},
        // 1.4/20 = 0.06999999999999999: band 3 (Y 1.6), not band 4 (P would be 2.52).
        {"1.4/20 just below 0.07", 0, "1", "1.4", "1000", "30", "20", kNone, "2.8", "1.3", "20499",
         "1.4"},
        // ratio 0.6: e = Y = 0, P = 0.56·5, P0 = 0.6·5 + 0.5·12.
        {"ratio above 0.5", 0, "5", "12", "1000", "30", "20", kNone, "2.8", "9", "20499",
         "НЕЛЬЗЯ!!!"},
        {"second click reads НЕЛЬЗЯ as 0", 0, "5", "12", "1000", "30", "20", kNone, "5", "5",
         "3600", "НЕЛЬЗЯ!!!", 2},
        {"negative Fa: no band, no message", 0, "5", "-1", "1000", "30", "20", kNone, "5", "5",
         "3600", "-1"},
        // Fa/Fr = 0.2 > e = 0, so P = 0.56·(-5); (30/-2.8)^3 is negative.
        {"negative loads: negative life", 0, "-5", "-1", "1000", "30", "20", kNone, "-2.8", "-3.5",
         "-20499", "-1"},
        // ratio 0.05: band 3, Fa/Fr = 0.27 = e; P0 73.5 raised to Fr.
        {"ball tie with e", 0, "100", "27", "1000", "300", "540", kNone, "100", "100", "450", "27"},
        // Fr = 1e-20: P = 0.56e-20 + 1.6·1, P0 = 0.6e-20 + 0.5·1.
        {"ball zero Fr", 0, "0", "1", "1000", "30", "20", kNone, "1.6", "0.5", "109863", "1"},
        {"ball zero loads", 0, "0", "0", "1000", "30", "20", kNone, "1E-20", "1E-20", "Очень много",
         "0"},
        // 2.16e8 / 0.1 hours.
        {"ball zero speed", 0, "5", "1", "0", "30", "20", kNone, "5", "5", "Очень много", "1"},
        {"ball empty speed", 0, "5", "1", "", "30", "20", kNone, "5", "5", "Очень много", "1"},
        // L = 10^6·0.06^3 = 216, divided by 0.1.
        {"zero speed divides by 0.1", 0, "5", "1", "0", "0.3", "20", kNone, "5", "5", "2160", "1"},
        // C = P: L = 10^6; 60·0.015 + 0.1 = 0.9999999999999999.
        {"life of exactly 10^6 hours", 0, "10", "0", "0.015", "10", "20", kNone, "10", "10",
         "1000000", "0"},
        // 10^6 / 0.9999994 = 1000000.6.
        {"life of 10^6 + 1 hours", 0, "10", "0", "0.01499999", "10", "20", kNone, "10", "10",
         "Очень много", "0"},
        // L = 10^6·8^k = 1.02399983e9; the double 10/3 would give 113777.
        {"roll1 single-precision exponent", 1, "2.5", "", "150", "20", "10", kNone, "2.5", "2.5",
         "113776", ""},
        {"roll1 zero Fr", 1, "0", "", "150", "20", "10", kNone, "0", "0", "Очень много", ""},
        // Fa/Fr = 0.3 < selE: P = 10 + 3·1.9, P0 = 10 + 3·1.9.
        {"roll2 below selE", 2, "10", "3", "500", "50", "20", kRoll2, "15.7", "15.7", "1584", "3"},
        // P = 0.67·10 + 4·2.9, P0 = 10 + 4·1.9.
        {"roll2 above selE", 2, "10", "4", "500", "50", "20", kRoll2, "18.3", "17.6", "950", "4"},
        // Fa/Fr = 0.35 = selE: second formula, 0.67·10 + 3.5·2.9.
        {"roll2 tie with selE", 2, "10", "3.5", "500", "50", "20", kRoll2, "16.85", "16.65", "1252",
         "3.5"},
        // 0.3 is not below 0: 0.67·10 + 3·2.9.
        {"roll2 empty selE", 2, "10", "3", "500", "50", "20", kRoll2NoE, "15.4", "15.7", "1689",
         "3"},
        // Fr = 1e-20: P = 0.67e-20 + 3·2.9, P0 = 1e-20 + 3·1.9.
        {"roll2 zero Fr", 2, "0", "3", "500", "50", "20", kRoll2, "8.7", "5.7", "11334", "3"},
        // Fa/Fr = 0 < selE: P = P0 = Fr = 1e-20; C/(P + 1e-10) = 0.01, divided by 0.1 hours.
        {"roll2 zero loads: P guarded by 10^-10", 2, "0", "0", "0", "1E-12", "20", kRoll2, "1E-20",
         "1E-20", "2", "0"},
        // P0 = 10 - 1.9 stays below Fr.
        {"roll2 P0 not raised to Fr", 2, "10", "-1", "500", "50", "20", kRoll2, "8.1", "8.1",
         "14382", "-1"},
        // Fa/Fr = 0.25 < selE: P = Fr; P0 = 0.5·4 + 0.9 raised to Fr.
        {"roll3 below selE", 3, "4", "1", "1000", "40", "20", kRoll3, "4", "4", "35907", "1"},
        // Fa/Fr = 0.5 = selE: P = 0.4·4 + 1.6·2; P0 = 0.5·4 + 0.9·2 raised to Fr.
        {"roll3 tie with selE", 3, "4", "2", "1000", "40", "20", kRoll3, "4.8", "4", "19554", "2"},
        // Fr = 1e-20: P = 0.4e-20 + 1.6·2, P0 = 0.5e-20 + 0.9·2.
        {"roll3 zero Fr", 3, "0", "2", "1000", "40", "20", kRoll3, "3.2", "1.8", "75547", "2"},
        // Fa/Fr = 0 < selE: P = 1e-20; P0 = 0.5e-20 raised to Fr.
        {"roll3 zero loads: P guarded by 10^-10", 3, "0", "0", "0", "1E-12", "20", kRoll3, "1E-20",
         "1E-20", "2", "0"},
        {"no type: results stay", -1, "5", "1", "1000", "30", "20", kNone, "1", "2", "3600", "1", 1,
         "3600"},
        {"no type: 10^6 stays", -1, "5", "1", "1000", "30", "20", kNone, "1", "2", "1000000", "1",
         1, "1000000"},
        {"no type: above 10^6", -1, "5", "1", "1000", "30", "20", kNone, "1", "2", "Очень много",
         "1", 1, "1000001"},
        {"no type: a message stays", -1, "5", "1", "1000", "30", "20", kNone, "1", "2", "Нет Co",
         "1", 1, "Нет Co"},
    };
    for (const Case& c : cases)
        expectClick(c);
}

// A zero C0 leaves the ball band of an axial load unknown; the other types don't use it.
TEST(Command1Click, ZeroC0) {
    const Case cases[] = {
        // No band and no "НЕЛЬЗЯ!!!"; P0 = 0.6·5 + 0.5·12 needs no band.
        {"ball with Fa", 0, "5", "12", "1000", "30", "", kNone, "Нет Co", "9", "Нет Co", "12"},
        {"ball with Fa 0", 0, "5", "0", "1000", "30", "", kNone, "5", "5", "3600", "0"},
        {"roll1", 1, "2.5", "7", "150", "20", "", kNone, "2.5", "2.5", "113776", "7"},
        {"roll2", 2, "10", "3", "500", "50", "", kRoll2, "15.7", "15.7", "1584", "3"},
    };
    for (const Case& c : cases)
        expectClick(c);
}

// Results that aren't real numbers or leave the range of doubles show a message.
TEST(Command1Click, ResultsBeyondTheNumbers) {
    const Case cases[] = {
        {"roll1 negative load: no real power", 1, "-2.5", "", "150", "20", "10", kNone, "-2.5",
         "-2.5", "Не определено", ""},
        {"roll1 load cancelling its guard", 1, "-1E-30", "", "150", "20", "10", kNone, "-1E-30",
         "-1E-30", "Не определено", ""},
        // Fa/Fr = -1 < selE: P = P0 = 10 - 10·1.9.
        {"roll2 negative load", 2, "10", "-10", "500", "50", "20", kRoll2, "-9", "-9",
         "Не определено", "-10"},
        // C/P = 0 for an infinite P.
        {"roll2 loads beyond the range", 2, "1E+308", "1E+308", "500", "50", "20", kRoll2,
         "Вне диапазона", "Вне диапазона", "0", "1E+308"},
        // The quotient underflows to -0 but is negative.
        {"roll2 negative loads beyond the range", 2, "-1E+308", "-1E+308", "500", "50", "20",
         kRoll2, "Вне диапазона", "Вне диапазона", "Не определено", "-1E+308"},
        // C/P = 1e600; P0 = 0.6e-300 raised to Fr.
        {"ball life beyond the range", 0, "1E-300", "0", "1000", "1E+300", "20", kNone, "1E-300",
         "1E-300", "Очень много", "0"},
        // P = Fr; P0 = 0.6·(-1e-300) is not below Fr.
        {"ball negative life beyond the range", 0, "-1E-300", "0", "1000", "1E+300", "20", kNone,
         "-1E-300", "-6E-301", "Вне диапазона", "0"},
        // 2.16e8 / -59999.9 = -3600.006.
        {"negative speed", 0, "5", "1", "-1000", "30", "20", kNone, "5", "5", "-3600", "1"},
        {"speed beyond the range", 0, "5", "1", "1E+308", "30", "20", kNone, "5", "5", "0", "1"},
        {"infinite life at infinite speed", 0, "1E-300", "0", "1E+308", "1E+300", "20", kNone,
         "1E-300", "1E-300", "Вне диапазона", "0"},
        // 60·n = -0.1 exactly.
        {"zero divisor nh + 0.1", 0, "5", "1", "-0.0016666666666666668", "30", "20", kNone, "5",
         "5", "Не определено", "1"},
        // L = 1e306 over nh + 0.1 = 4e-5.
        {"life step quotient beyond the range", 0, "1", "0", "-0.001666", "1E+100", "20", kNone,
         "1", "1", "Очень много", "0"},
    };
    for (const Case& c : cases)
        expectClick(c);
}

}  // namespace
}  // namespace bearing
