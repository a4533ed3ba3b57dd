// SPDX-License-Identifier: MIT
#include "form/selection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalogue/bearing_types.h"
#include "form/events.h"
#include "state/form_state.h"
#include "support/iso281_model.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

// The window's state with one type's catalogue loaded from these lines, as choosing the type
// in List1 leaves it.
FormState loaded(int type, const std::string& lines) {
    test::TempDir dir;
    dir.write("tarvel.cfg", "Шариковые\nРоликовые 1\nРоликовые 2\nРоликовые 3\n");
    dir.write(std::string(bearingTypes()[static_cast<std::size_t>(type)].fileName), lines);
    FormState s;
    raise(s, Control::Form1, Event::Load);
    setSelection(s, ListId::List1, type);
    return s;
}

SelectionRequest request(double fr, double fa, double n, double hours) {
    SelectionRequest r;
    r.loads = {fr, fa, n};
    r.hours = hours;
    return r;
}

std::vector<std::string> designations(const std::vector<SelectedBearing>& fits) {
    std::vector<std::string> out;
    for (const SelectedBearing& b : fits)
        out.push_back(b.designation);
    return out;
}

std::vector<std::string> designations(const std::vector<Miss>& misses) {
    std::vector<std::string> out;
    for (const Miss& m : misses)
        out.push_back(m.designation);
    return out;
}

// The published sample records, one line each as the catalogue files hold them.
constexpr char k6205[] = "6205\t14800\t7800\t25\t52\t15\n";
constexpr char kNu212[] = "NU 212 ECP\t108000\t102000\t60\t110\t22\n";
constexpr char k22205[] = "22205 E\t49900\t44000\t0.35\t1.9\t2.9\t1.8\t25\t52\t18\n";
constexpr char k22210[] = "22210 E\t107000\t108000\t0.24\t2.8\t4.2\t2.8\t50\t90\t23\n";
constexpr char k30207[] = "30207\t63200\t56000\t0.37\t1.6\t0.9\t35\t72\t18.25\n";

// C_req = P·(60·n·L/10^6)^(1/p), p = 3 for balls and 10/3 for rollers, L the required hours
// over a1; worked here with 60·n + 0.1 for 60·n, as the life takes it.
TEST(Selection, RequiredRatingOfEveryType) {
    struct Case {
        const char* name;
        int type;
        const char* line;
        double fr, fa, n, hours;
        RequiredLife life;
        double a1;
        double p, cReq;  // kN, by hand
    };
    const Case cases[] = {
        // 6205 at Fr 2: 60000.1·5000/10^6 = 300.0005, 2·300.0005^(1/3); L10h 6754 h.
        {"ball", 0, k6205, 2, 0, 1000, 5000, RequiredLife::L10h, 1, 2, 13.3886664},
        // 99 %, a1 = 0.25: L10h must reach 4000 h: 2·240.0004^(1/3); Lnh 1688 h.
        {"ball at 99 %", 0, k6205, 2, 0, 1000, 1000, RequiredLife::Lnh, 0.25, 2, 12.4289369},
        // NU 212 ECP at 10 kN, 1500 rev/min: 10·1800.002^0.3; L10h 30939 h.
        {"cylindrical", 1, kNu212, 10, 0, 1500, 20000, RequiredLife::L10h, 1, 10, 94.7505842},
        // 22210 E: Fa/Fr = 0.2 within e = 0.24, P = 10 + 2.8·2 = 15.6; 15.6·600.001^0.3.
        {"spherical", 2, k22210, 10, 2, 1000, 10000, RequiredLife::L10h, 1, 15.6, 106.309039},
        // 30207 at Fr 5, Fa 3, 500 rev/min: Fa/Fr above e, P = 0.4·5 + 1.6·3 = 6.8.
        {"tapered", 3, k30207, 5, 3, 500, 10000, RequiredLife::L10h, 1, 6.8, 37.6396627},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectionRequest r = request(c.fr, c.fa, c.n, c.hours);
        r.life = c.life;
        r.a1 = c.a1;
        const Selection sel = selectBearings(loaded(c.type, c.line), r);
        ASSERT_EQ(sel.fits.size(), 1u) << sel.refusal;
        const SelectedBearing& b = sel.fits[0];
        EXPECT_NEAR(b.p, c.p, 1e-12);
        EXPECT_NEAR(b.cReq, c.cReq, 1e-6 * c.cReq);
        EXPECT_EQ(b.cReqRefusal, "");
    }
}

// Where the modified life is compared, C_req stays the basic rating life's for the hours
// over a1 (the lubrication's credit aISO is no part of it); the life compared is Lnmh =
// a1·aISO·L10h by the formulas of ISO 281:2007, 9.3. B1 at Fr 3, Fa 0.6 (Fa/Fr within e):
// P = 3 kN; C_req = 3·(180000.1·200/0.64/10^6)^(1/3).
TEST(Selection, RequiredRatingBesideTheModifiedLife) {
    const FormState s = loaded(0, "B1\t15000\t10000\t25\t52\t15\t\t450\n");
    SelectionRequest r = request(3, 0.6, 3000, 200);
    r.life = RequiredLife::Lnmh;
    LubricationChoice oil;
    oil.nu = 46;
    oil.eC = 0.2;
    oil.a1 = 0.64;
    r.lubrication = oil;
    const Selection sel = selectBearings(s, r);
    ASSERT_EQ(sel.fits.size(), 1u) << sel.refusal;
    const test::iso281::ModifiedBallLife m =
        test::iso281::modifiedBallLife(3, 0.6, 15, 10, 0, 3000, 38.5, 46, 0.2, 0.45, 0.64);
    EXPECT_NEAR(m.p, 3, 1e-12);
    EXPECT_NEAR(sel.fits[0].cReq, 3 * std::cbrt(180000.1 * 200 / 0.64 / 1e6), 1e-9);
    EXPECT_NEAR(sel.fits[0].life, std::floor(m.hours + 0.5), 0.5);
    EXPECT_NEAR(sel.fits[0].aIso, m.aIso, 1e-9 * m.aIso);
}

// A catalogue Cu (N) above C0 is refused as the check refuses it: that record has no Lnmh to
// compare, so it is neither among the fits nor first by life, however large its C; alone, it
// is why none fits. B1 is the record of the test above.
TEST(Selection, ACatalogueCuAboveC0GivesNoModifiedLife) {
    const char* b1 = "B1\t15000\t10000\t25\t52\t15\t\t450\n";
    const char* b2 = "B2\t30000\t10000\t25\t52\t15\t\t25000\n";
    SelectionRequest r = request(3, 0.6, 3000, 200);
    r.life = RequiredLife::Lnmh;
    r.order = SelectionOrder::Life;
    LubricationChoice oil;
    oil.nu = 46;
    oil.eC = 0.2;
    r.lubrication = oil;
    const Selection both = selectBearings(loaded(0, std::string(b1) + b2), r);
    EXPECT_EQ(designations(both.fits), std::vector<std::string>{"B1"});
    const Selection alone = selectBearings(loaded(0, b2), r);
    EXPECT_TRUE(alone.fits.empty());
    EXPECT_EQ(alone.noFit, NoFit::Overloaded);
    EXPECT_EQ(alone.noLife,
              "«B2»: Lnmh: Cu = 25000 Н больше C0 = 10000 Н: предел усталостной нагрузки меньше "
              "статической грузоподъемности");
}

// Below the minimum load (0.01·C balls, 0.02·C cylindrical and tapered, 0.01·C0 spherical) a
// bearing is left out however long its life, and said so among the nearest.
TEST(Selection, BelowTheMinimumLoadIsLeftOut) {
    struct Case {
        const char* name;
        int type;
        const char* line;
        double fr, fa;
        bool fits;
    };
    const Case cases[] = {
        {"6205 at 0.1 kN, below 0.148", 0, k6205, 0.1, 0, false},
        {"6205 at 0.148 kN, the minimum itself", 0, k6205, 0.148, 0, true},
        // Fr = 0, Fa = 0.05: band 1, P = 2·0.05 = 0.1 kN by the window's table.
        {"6205 at Fr 0, Fa 0.05", 0, k6205, 0, 0.05, false},
        {"NU 212 ECP at 2 kN, below 2.16", 1, kNu212, 2, 0, false},
        {"NU 212 ECP at 2.2 kN", 1, kNu212, 2.2, 0, true},
        // No radial load on a type that takes no axial load: P = 0.
        {"NU 212 ECP at Fr 0 with an axial load", 1, kNu212, 0, 5, false},
        // 0.01·C0 = 0.44 kN, where 0.01·C would be 0.499.
        {"22205 E at 0.45 kN", 2, k22205, 0.45, 0, true},
        {"22205 E at 0.43 kN", 2, k22205, 0.43, 0, false},
        {"30207 at 1.2 kN, below 1.264", 3, k30207, 1.2, 0, false},
        {"30207 at 1.3 kN", 3, k30207, 1.3, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectionRequest r = request(c.fr, c.fa, 100, 1000);
        r.method = BallMethod::Table;
        const Selection sel = selectBearings(loaded(c.type, c.line), r);
        ASSERT_EQ(sel.fits.size(), c.fits ? 1u : 0u);
        if (c.fits) continue;
        EXPECT_EQ(sel.noFit, NoFit::Short);
        ASSERT_EQ(sel.nearest.size(), 1u);
        EXPECT_EQ(sel.nearest[0].why, Shortfall::MinimumLoad);
        EXPECT_NE(sel.nearest[0].note.find("меньше минимальной нагрузки"), std::string::npos);
    }
    // What the answer says of 6205.
    SelectionRequest r = request(0.1, 0, 1000, 1000);
    const Selection sel = selectBearings(loaded(0, k6205), r);
    ASSERT_EQ(sel.nearest.size(), 1u);
    EXPECT_EQ(missText(sel.nearest[0], r),
              "«6205»: L10h = Очень много, но P = 0.1 кН меньше минимальной нагрузки 0.01·C = "
              "0.148 кН: тела качения проскальзывают, расчетная долговечность не достигается");
}

// fw multiplies Fr and Fa before the ball type reads its band: 6205 at 1 and 0.5 kN has
// P = 0.56·1 + 1.6·0.5 = 1.36 kN; at fw = 3 the loads 3 and 1.5 kN fall in band 5,
// P = 0.56·3 + 1.2·1.5 = 3.48 kN, not 4.08. C_req for 1000 h: P·60.0001^(1/3).
TEST(Selection, LoadFactorBeforeTheBand) {
    struct Case {
        double fw, p, cReq;
    };
    for (const Case& c : {Case{1, 1.36, 5.32422295}, Case{3, 3.48, 13.6237470}}) {
        SCOPED_TRACE(c.fw);
        SelectionRequest r = request(1, 0.5, 1000, 1000);
        r.method = BallMethod::Table;
        r.fw = c.fw;
        const Selection sel = selectBearings(loaded(0, k6205), r);
        ASSERT_EQ(sel.fits.size(), 1u) << sel.refusal;
        EXPECT_NEAR(sel.fits[0].p, c.p, 1e-12);
        EXPECT_NEAR(sel.fits[0].cReq, c.cReq, 1e-6 * c.cReq);
    }
    // At fw = 3, 1.5 kN of axial load become 4.5: Fa/C0 = 0.577, «НЕЛЬЗЯ!!!», which never fits.
    SelectionRequest r = request(1, 1.5, 1000, 1000);
    r.fw = 3;
    const Selection overloaded = selectBearings(loaded(0, k6205), r);
    EXPECT_TRUE(overloaded.fits.empty());
    EXPECT_EQ(overloaded.noFit, NoFit::Overloaded);
    EXPECT_EQ(
        noFitText(overloaded, "balls.dat", r),
        "в balls.dat нет подшипника, который подходит под эти условия: ни у одного подшипника "
        "нет долговечности для сравнения (у «6205»: Fa = 4.5 кН, Fa/C0 = 0.577 больше 0.5, "
        "такую осевую нагрузку подшипник не воспринимает)");
    r.fw = 3.5;
    EXPECT_EQ(selectBearings(loaded(0, k6205), r).refusal,
              "fw = 3.5: коэффициент нагрузки должен быть от 1 до 3");
}

// The records whose figures are no usual ones: Fr = 0 under an axial load, no C0, C = 0.
TEST(Selection, RecordsWithoutTheUsualFigures) {
    // 6205 at Fr 0, Fa 1 (table): band 4, P = 1.4 kN, L10h = 10^6·(14.8/1.4)^3/60000.1 =
    // 19690 h, 1.55 % short of 20000 h; its C_req would be 1.4·1200.002^(1/3).
    SelectionRequest r = request(0, 1, 1000, 20000);
    r.method = BallMethod::Table;
    const Selection axial = selectBearings(loaded(0, k6205), r);
    ASSERT_EQ(axial.nearest.size(), 1u);
    EXPECT_EQ(missText(axial.nearest[0], r), "«6205»: L10h = 19690 ч — на 1.55 % меньше 20000 ч");
    r.hours = 19000;
    const Selection fits = selectBearings(loaded(0, k6205), r);
    ASSERT_EQ(fits.fits.size(), 1u);
    EXPECT_NEAR(fits.fits[0].cReq, 1.4 * std::cbrt(60000.1 * 19000 / 1e6), 1e-9);

    // No C0 under an axial load: «Нет Co», no life to compare; without one, no s0 to trust.
    const FormState noC0 = loaded(0, "X1\t14800\t\t25\t52\t15\n");
    const Selection withAxial = selectBearings(noC0, request(2, 1, 1000, 1000));
    EXPECT_TRUE(withAxial.fits.empty());
    EXPECT_EQ(withAxial.noFit, NoFit::Overloaded);
    EXPECT_EQ(withAxial.noLife, "«X1»: L10h: Нет Co");
    const Selection radial = selectBearings(noC0, request(2, 0, 1000, 1000));
    ASSERT_EQ(radial.nearest.size(), 1u);
    EXPECT_EQ(radial.nearest[0].why, Shortfall::StaticSafety);
    EXPECT_EQ(radial.nearest[0].note,
              "C0 = 0 кН: статическая грузоподъемность не задана, s0 не определяется");
    SelectionRequest noStatic = request(2, 0, 1000, 1000);
    noStatic.staticClass.reset();
    EXPECT_EQ(selectBearings(noC0, noStatic).fits.size(), 1u);

    // C = 0: a life of 0 h, short by all of it; C_req needs no C.
    const Selection zero =
        selectBearings(loaded(1, "Z1\t0\t50000\t40\t80\t18\n"), request(5, 0, 1000, 1000));
    ASSERT_EQ(zero.nearest.size(), 1u);
    EXPECT_EQ(missText(zero.nearest[0], request(5, 0, 1000, 1000)),
              "«Z1»: L10h = 0 ч — на 100 % меньше 1000 ч");
}

// A shortfall is shown with the digits it takes to differ from 100 %: 37 h of 100000 h is
// 99.963 % short, which three digits would round to «100 %», read as no life at all.
TEST(Selection, ShortfallNeverRoundsToTheWhole) {
    struct Case {
        double life, hours;
        const char* text;
    };
    const Case cases[] = {
        {37, 100000, "«X»: L10h = 37 ч — на 99.96 % меньше 100000 ч"},
        {1, 1000000, "«X»: L10h = 1 ч — на 99.9999 % меньше 1000000 ч"},
        {0, 1000, "«X»: L10h = 0 ч — на 100 % меньше 1000 ч"},
        {500, 1000, "«X»: L10h = 500 ч — на 50 % меньше 1000 ч"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Miss m;
        m.designation = "X";
        m.life = c.life;
        EXPECT_EQ(missText(m, request(5, 0, 1000, c.hours)), c.text);
    }
}

// The static safety: an explicit least s0 as C0/P0 reads, else the guideline of the class
// (balls normal/normal 1, high/normal 2; rollers 1.5 and 3.5), else none.
TEST(Selection, StaticSafetyExplicitOrByClass) {
    // 6205 at Fr 3: P0 = 3 kN, s0 = 7.8/3 = 2.6; 22205 E at Fr 30: P0 = 30, s0 = 1.4667.
    struct Case {
        const char* name;
        int type;
        const char* line;
        double fr;
        std::optional<double> s0;
        std::optional<StaticClass> cls;
        bool fits;
    };
    const StaticClass high{QuietRunning::High, Operation::Normal};
    const Case cases[] = {
        {"ball, default class", 0, k6205, 3, std::nullopt, StaticClass{}, true},
        {"ball, high requirement: 2", 0, k6205, 3, std::nullopt, high, true},
        {"ball, explicit 2.7", 0, k6205, 3, 2.7, std::nullopt, false},
        {"ball, explicit 2.5", 0, k6205, 3, 2.5, std::nullopt, true},
        {"roller, default class: 1.5", 2, k22205, 30, std::nullopt, StaticClass{}, false},
        {"roller, unimportant: 1", 2, k22205, 30, std::nullopt,
         StaticClass{QuietRunning::Unimportant, Operation::Normal}, true},
        {"roller, no requirement", 2, k22205, 30, std::nullopt, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SelectionRequest r = request(c.fr, 0, 10, 10);
        r.s0 = c.s0;
        r.staticClass = c.cls;
        const Selection sel = selectBearings(loaded(c.type, c.line), r);
        EXPECT_EQ(sel.fits.size(), c.fits ? 1u : 0u);
        if (!c.fits) {
            EXPECT_EQ(sel.nearest.at(0).why, Shortfall::StaticSafety);
        }
    }
    SelectionRequest r = request(3, 0, 1000, 10);
    r.s0 = 5;
    const Selection sel = selectBearings(loaded(0, k6205), r);
    ASSERT_EQ(sel.nearest.size(), 1u);
    EXPECT_EQ(missText(sel.nearest[0], r), "«6205»: L10h = 2001 ч, но s0 = 2.6 меньше 5");
}

// Four records: A 30×62×16, B 25×52×15, C 20×52×15, D 25×52×15 (B's twin, later); lives by
// their C at Fr 2, 1000 rev/min: (C/2)^3·10^6/60000.1.
constexpr char kFour[] =
    "A\t30000\t20000\t30\t62\t16\n"
    "B\t14800\t7800\t25\t52\t15\n"
    "C\t20000\t10000\t20\t52\t15\n"
    "D\t14800\t7800\t25\t52\t15\n";

TEST(Selection, TheOrderAsked) {
    struct Case {
        SelectionOrder order;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // D, then B, then d; B and D tie and keep the catalogue's order.
        {SelectionOrder::Size, {"C", "B", "D", "A"}},
        // A 56250 h, C 16667 h, B and D 6754 h, the smaller first between those.
        {SelectionOrder::Life, {"A", "C", "B", "D"}},
        {SelectionOrder::Catalogue, {"A", "B", "C", "D"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.order));
        SelectionRequest r = request(2, 0, 1000, 1000);
        r.order = c.order;
        EXPECT_EQ(designations(selectBearings(loaded(0, kFour), r).fits), c.expected);
    }
}

// None reaches 80000 h: the three with the longest lives, a tie in the catalogue's order;
// the size ranges hold for them too.
TEST(Selection, TheNearestThree) {
    const FormState s = loaded(0, kFour);
    SelectionRequest r = request(2, 0, 1000, 80000);
    const Selection sel = selectBearings(s, r);
    EXPECT_TRUE(sel.fits.empty());
    EXPECT_EQ(sel.noFit, NoFit::Short);
    EXPECT_EQ(designations(sel.nearest), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(nearestHeading(sel, r), "ближе всех (наибольшая долговечность):");
    EXPECT_EQ(missText(sel.nearest[0], r), "«A»: L10h = 56250 ч — на 29.7 % меньше 80000 ч");
    r.D = SizeRange{50, 55};
    const Selection sized = selectBearings(s, r);
    EXPECT_EQ(designations(sized.nearest), (std::vector<std::string>{"C", "B", "D"}));
    EXPECT_EQ(nearestHeading(sized, r),
              "ближе всех в заданных размерах (наибольшая долговечность):");
    r.D = SizeRange{100, HUGE_VAL};
    const Selection none = selectBearings(s, r);
    EXPECT_EQ(none.noFit, NoFit::NoneSized);
    EXPECT_TRUE(none.nearest.empty());
    EXPECT_EQ(noFitText(none, "balls.dat", r),
              "в balls.dat нет подшипника, который подходит под эти условия");
}

// An oil too thin for every bearing (κ < 0.1) is the reason, with the bearings nearest to
// κ = 0.1. ν1 = 4500·n^-0.5·dm^-0.5 at 1000 rev/min (ISO 281:2007, 9.3): 22.93 mm²/s for
// dm = 38.5 mm (B), 18.37 for dm = 60 mm (A).
TEST(Selection, ThinOilIsTheReason) {
    const FormState s = loaded(0, "B\t14800\t7800\t25\t52\t15\nA\t30000\t20000\t40\t80\t16\n");
    SelectionRequest r = request(2, 0, 1000, 1000);
    r.life = RequiredLife::Lnmh;
    LubricationChoice oil;
    oil.nu = 1;
    oil.eC = 0.5;
    r.lubrication = oil;
    const Selection sel = selectBearings(s, r);
    EXPECT_TRUE(sel.fits.empty());
    EXPECT_EQ(sel.noFit, NoFit::Oil);
    EXPECT_EQ(designations(sel.nearest), (std::vector<std::string>{"A", "B"}));
    EXPECT_NEAR(sel.nearest[0].kappa, 1 / 18.3711731, 1e-8);
    EXPECT_EQ(noFitText(sel, "balls.dat", r),
              "в balls.dat нет подшипника, который подходит под эти условия: при ν = 1 мм²/с у "
              "каждого подшипника κ = ν/ν1 меньше 0.1 — смазка слишком жидкая для этой частоты "
              "вращения, модифицированная долговечность не определяется; κ = 0.1 дает масло с ν "
              "не меньше 1.84 мм²/с (у «A»)");
    EXPECT_EQ(nearestHeading(sel, r), "ближе всех (наибольшее κ):");
    EXPECT_EQ(missText(sel.nearest[0], r), "«A»: κ = 0.0544 меньше 0.1 (ν1 = 18.4 мм²/с)");
    // An oil that serves: the modified life is compared again.
    r.lubrication->nu = 46;
    EXPECT_EQ(selectBearings(s, r).fits.size(), 2u);
}

// The selection works on a copy: the window's state is left as it was.
TEST(Selection, LeavesTheWindowAsItIs) {
    FormState s = loaded(0, kFour);
    setSelection(s, ListId::List2, 1);
    const FormState before = s;
    selectBearings(s, request(2, 0, 1000, 1000));
    EXPECT_EQ(s, before);
}

TEST(Selection, RefusedRequests) {
    const FormState s = loaded(0, kFour);
    SelectionRequest r = request(2, 0, 1000, 0);
    EXPECT_EQ(selectBearings(s, r).refusal, "требуемая долговечность 0 ч: должна быть больше 0");
    r.hours = 1000;
    r.life = RequiredLife::Lnmh;
    EXPECT_EQ(selectBearings(s, r).refusal, "для Lnmh нужны данные о смазке");
}

}  // namespace
}  // namespace bearing
