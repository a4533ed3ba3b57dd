// SPDX-License-Identifier: MIT
#include "form/modified_life_view.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>

#include "form/modified_life_report.h"
#include "form/stale_results.h"  // currentReport
#include "support/iso281_model.h"
#include "support/typos.h"

namespace bearing {
namespace {

// Bearing 205 of the ball type (C = 30 kN, C0 = 20 kN, d = 25, D = 52, so dm = 38.5 mm) at
// Fr = 5 kN, n = 1000 rev/min after «Расчет»: P = 5 kN, L10 = (30/5)^3 = 216 million
// revolutions, L10h = 10^6·216/(60·1000 + 0.1) = 3599.994 h.
// ν1 = 4500·1000^-0.5·38.5^-0.5 = 22.934 mm²/s. Without a Cu in the catalogue it is estimated
// as C0/22 = 0.90909 kN; normal cleanliness below dm 100 mm gives eC = 0.5, so
// x = 0.5·0.90909/5 = 0.090909.
struct Calculated {
    FormState s;
    GuardMemory m;
};

Calculated calculated(const char* fr = "5", const char* fa = "", double cuN = 0) {
    Calculated c;
    FormState& s = c.s;
    s.List1.items = {"Шариковые", "Роликовые", "Сферические", "Конические"};
    s.List1.selection = 0;
    s.List2.items = {"205"};
    s.List2.selection = 0;
    s.Text2.text = "30";
    s.Text3.text = "20";
    s.Label3 = {Label{"25"}, Label{"52"}, Label{"15"}};
    if (cuN > 0) s.selCu = cuN;
    s.Text1[0].text = fr;
    s.Text1[1].text = fa;
    s.Text1[2].text = "1000";
    noteState(c.m, s);
    raiseNoted(s, c.m, Control::Command1, Event::Click);
    return c;
}

ModifiedLifeInputs typedViscosity(const char* nu) {
    ModifiedLifeInputs in;
    in.nu = nu;
    return in;
}

// Beside the Cu box: whose estimate it is, that makers publish less as a rule, and where
// theirs goes.
constexpr char kEstimateNote[] =
    "Cu — оценка по ISO 281, приложение B;\nPu изготовителя часто ниже,\nвведите его здесь или "
    "в поле Cu каталога";

TEST(ModifiedLifeView, GivesEveryFigureRoundedForPeople) {
    struct Case {
        const char* name;
        ModifiedLifeInputs in;
        double cuN;  // the catalogue's Cu, N; 0: none
        std::array<std::string, 8> figures;
        const char* cuFill;
        const char* cuNote;
    };
    ModifiedLifeInputs oil;  // ASTM D341 through 68 and 8.5 mm²/s, at 70 °C: 19.808 mm²/s
    oil.fromOilData = true;
    oil.nu40 = "68";
    oil.nu100 = " 8.5 ";
    oil.temperature = "70";
    oil.reliability = 1;  // 95 %: a1 = 0.64
    ModifiedLifeInputs ownCu = typedViscosity("46");
    ownCu.cuTyped = true;
    ownCu.cu = "2";
    ModifiedLifeInputs emptiedCu = typedViscosity("46");
    emptiedCu.cuTyped = true;
    ModifiedLifeInputs ownEc = typedViscosity("46");
    ownEc.cleanliness = 7;
    ownEc.eC = "0.3";
    ownEc.reliability = 5;  // 99 %: a1 = 0.25
    const Case cases[] = {
        // κ = 46/22.934 = 2.0057, the branch 1..4: aISO = 0.1·[1 − (2.5671 −
        // 1.9987/κ^0.071739)^0.83·x^(1/3)]^−9.3 = 3.6504; Lnmh = 3.6504·3599.994 = 13141 h.
        {"typed ν",
         typedViscosity("46"),
         0,
         {"", "22.9", "2.01", "5", "0.0909", "3.65", "1", "13141"},
         "0.909",
         kEstimateNote},
        // κ = 19.808/22.934 = 0.86370, the branch 0.4..1 (κ^0.19087): aISO = 1.6010;
        // Lnmh = 0.64·1.6010·3599.994 = 3689 h.
        {"ν from the oil's data",
         oil,
         0,
         {"19.8", "22.9", "0.864", "5", "0.0909", "1.6", "0.64", "3689"},
         "0.909",
         kEstimateNote},
        // x = 0.5·1.5/5 = 0.15: aISO = 8.4072, Lnmh = 30266 h.
        {"Cu of the catalogue",
         typedViscosity("46"),
         1500,
         {"", "22.9", "2.01", "5", "0.15", "8.41", "1", "30266"},
         "1.5",
         "из каталога"},
        // x = 0.5·2/5 = 0.2: aISO = 15.162, Lnmh = 54583 h.
        {"Cu typed",
         ownCu,
         1500,
         {"", "22.9", "2.01", "5", "0.2", "15.2", "1", "54583"},
         "1.5",
         ""},
        {"Cu box emptied",
         emptiedCu,
         0,
         {"", "22.9", "2.01", "5", "0.0909", "3.65", "1", "13141"},
         "0.909",
         "Cu — оценка по ISO 281, приложение B: 0.909 кН;\nPu изготовителя часто ниже,\n"
         "введите его здесь или в поле Cu каталога"},
        // x = 0.3·0.90909/5 = 0.054545: aISO = 1.8802, Lnmh = 0.25·1.8802·3599.994 = 1692 h.
        {"eC typed",
         ownEc,
         0,
         {"", "22.9", "2.01", "5", "0.0545", "1.88", "0.25", "1692"},
         "0.909",
         kEstimateNote},
        // κ = 200/22.934 = 8.72 counts as 4: aISO = 6.0864, Lnmh = 21911 h.
        {"κ above 4",
         typedViscosity("200"),
         0,
         {"", "22.9", "4 (ν/ν1 больше 4, берется 4)", "5", "0.0909", "6.09", "1", "21911"},
         "0.909",
         kEstimateNote},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Calculated k = calculated("5", "", c.cuN);
        const ModifiedLifeView v = modifiedLifeView(k.s, k.m, c.in);
        EXPECT_EQ(v.refusal, "");
        EXPECT_EQ(v.figures, c.figures);
        EXPECT_EQ(v.cuFill, c.cuFill);
        EXPECT_EQ(v.cuNote, c.cuNote);
        EXPECT_EQ(v.calculation, "Для расчета: 205, P = 5 кН, n = 1000 об/мин, dm = 38.5 мм");
    }
}

// A Cu typed above a fifth of C0 (205: C0 = 20 kN, so above 4 kN) looks like newtons: the box
// is marked with the warning and the note gives it on two lines; above C0 (20 kN) the core
// refuses it as well. At a fifth exactly, below, or not a number: no mark.
TEST(ModifiedLifeView, ATypedCuThatLooksLikeNewtonsIsMarked) {
    struct Case {
        const char* cu;
        const char* warning;
        bool refused;
    };
    const Case cases[] = {
        {"2", "", false},
        {"4", "", false},
        {"4.5", "Cu = 4.5 кН больше C0/5 = 4 кН: похоже, Cu задан в Н, а задается он в кН", false},
        {" 4.0001 ", "Cu = 4.0001 кН больше C0/5 = 4 кН: похоже, Cu задан в Н, а задается он в кН",
         false},
        {"1500", "Cu = 1500 кН больше C0/5 = 4 кН: похоже, Cu задан в Н, а задается он в кН", true},
        {"пять", "", true},
        {"0", "", true},
    };
    const Calculated k = calculated();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cu);
        ModifiedLifeInputs in = typedViscosity("46");
        in.cuTyped = true;
        in.cu = c.cu;
        const ModifiedLifeView v = modifiedLifeView(k.s, k.m, in);
        EXPECT_EQ(v.cuWarning, c.warning);
        std::string note = c.warning;
        if (!note.empty()) note.replace(note.find(": "), 2, ":\n");
        EXPECT_EQ(v.cuNote, note);
        EXPECT_EQ(!v.refusal.empty(), c.refused) << v.refusal;
    }
    // The catalogue's Cu and the estimate are not the user's typing: never marked.
    for (const double cuN : {0.0, 1500.0}) {
        const ModifiedLifeView v = modifiedLifeView(
            calculated("5", "", cuN).s, calculated("5", "", cuN).m, typedViscosity("46"));
        EXPECT_EQ(v.cuWarning, "");
    }
}

TEST(ModifiedLifeView, ALifeAboveAMillionHoursReadsAsTheLifeBoxReadsIt) {
    // Fr = 0.5 kN: x = 0.5·0.90909/0.5 = 0.909 empties the bracket, aISO is capped at 50.
    const Calculated k = calculated("0.5");
    const ModifiedLifeView v = modifiedLifeView(k.s, k.m, typedViscosity("46"));
    EXPECT_EQ(v.figures[5], "50");
    EXPECT_EQ(v.figures[kLifeFigure], "Очень много");
}

TEST(ModifiedLifeView, RefusesWithTheReasonAndNoFigure) {
    struct Case {
        const char* name;
        ModifiedLifeInputs in;
        const char* fa;
        const char* refusal;
    };
    ModifiedLifeInputs badCu = typedViscosity("46");
    badCu.cuTyped = true;
    badCu.cu = "-1";
    ModifiedLifeInputs badEc = typedViscosity("46");
    badEc.cleanliness = 7;
    badEc.eC = "1.2";
    ModifiedLifeInputs noEc = badEc;
    noEc.eC = "";
    ModifiedLifeInputs hot;
    hot.fromOilData = true;
    hot.nu40 = "68";
    hot.nu100 = "8.5";
    hot.temperature = "250";
    ModifiedLifeInputs oilComma = hot;
    oilComma.nu100 = "8,5";
    const Case cases[] = {
        {"ν empty", typedViscosity(""), "", "ν: пустое значение, нужно число"},
        {"ν with a comma", typedViscosity("1,5"), "",
         "ν: «1,5» не число: десятичная точка — «.», пишите «1.5»"},
        {"ν not a number", typedViscosity("46 мм"), "",
         "ν: «46 мм» не число: без единицы, пишите «46»"},
        // κ = 1/22.934 = 0.0436
        {"κ below 0.1", typedViscosity("1"), "",
         "κ = ν/ν1 = 0.0436 меньше 0.1: смазка слишком жидкая для метода, долговечности нет"},
        {"ν below 0", typedViscosity("-5"), "", "ν: «-5» — вязкость должна быть больше 0"},
        {"ν100 with a comma", oilComma, "",
         "ν100: «8,5» не число: десятичная точка — «.», пишите «8.5»"},
        {"t too hot", hot, "", "t: «250» — температура масла должна быть от -40 до 200 °C"},
        {"eC above 1", badEc, "", "eC: «1.2» — коэффициент загрязнения должен быть от 0 до 1"},
        {"eC empty", noEc, "", "eC: пустое значение, нужно число"},
        {"Cu below 0", badCu, "", "Cu: «-1» — предел усталостной нагрузки должен быть больше 0"},
        // Fa/C0 = 11/20 above 0.5: «НЕЛЬЗЯ!!!»
        {"overload", typedViscosity("46"), "11", "НЕЛЬЗЯ!!! Fa/C0 больше 0.5: долговечности нет"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Calculated k = calculated("5", c.fa);
        const ModifiedLifeView v = modifiedLifeView(k.s, k.m, c.in);
        EXPECT_EQ(v.refusal, c.refusal);
        EXPECT_EQ(v.figures, (std::array<std::string, 8>{}));
    }
}

// A typo in the ν box gets the words the command line says of it, after the box's name; so
// does one in the box of the oil's temperature and in eC's.
TEST(ModifiedLifeView, RefusesEachTypoWithTheWordsOfTheCommandLine) {
    const Calculated k = calculated();
    for (const test::Typo& typo : test::kTypos) {
        SCOPED_TRACE(typo.name);
        EXPECT_EQ(modifiedLifeView(k.s, k.m, typedViscosity(typo.typed)).refusal,
                  std::string("ν: ") + typo.words);
        ModifiedLifeInputs oil;
        oil.fromOilData = true;
        oil.nu40 = "68";
        oil.nu100 = "8.5";
        oil.temperature = typo.typed;
        EXPECT_EQ(modifiedLifeView(k.s, k.m, oil).refusal, std::string("t: ") + typo.words);
        ModifiedLifeInputs ownEc = typedViscosity("46");
        ownEc.cleanliness = 7;
        ownEc.eC = typo.typed;
        EXPECT_EQ(modifiedLifeView(k.s, k.m, ownEc).refusal, std::string("eC: ") + typo.words);
    }
}

// The chart takes the Lnmh curve only from inputs that give a lubrication, and at the
// operating load it is the dialog's Lnmh.
TEST(ModifiedLifeView, TheChartsCurvesFollowTheInputs) {
    const Calculated k = calculated();
    const Calculation& calc = *k.m.last;
    EXPECT_TRUE(lifeCurvesFor(calc, nullptr).modified.empty());  // the dialog never opened
    const ModifiedLifeInputs refused = typedViscosity("1,5");
    EXPECT_TRUE(lifeCurvesFor(calc, &refused).modified.empty());
    const ModifiedLifeInputs oil = typedViscosity("46");
    const LifeCurves curves = lifeCurvesFor(calc, &oil);
    ASSERT_EQ(curves.modified.size(), curves.basic.size());
    // The middle point is the operating load; Lnmh = 13141 h there (aISO = 3.65, L10h = 3600).
    EXPECT_NEAR(curves.modified[curves.modified.size() / 2].hours, 13141, 0.5);
    EXPECT_EQ(curves.basic.front().hours, lifeCurvesFor(calc, nullptr).basic.front().hours);
}

// The dialog's Lnmh of a ball bearing is on ISO 281's P and L10 whatever P the window's table
// shows: over Fa/C0 and Fa/Fr, without f0 and with two, against a1·aISO·L10h computed from
// Table 3 and the formulas of 9.3 (C = 15 kN, C0 = 10 kN, dm = 38.5 mm, Cu = 0.45 kN of the
// catalogue, 3000 rev/min, ν = 46 mm²/s, eC = 0.2 typed, 95 %).
TEST(ModifiedLifeView, ABallBearingsLifeIsOnIsosLoad) {
    ModifiedLifeInputs in = typedViscosity("46");
    in.cleanliness = 7;
    in.eC = "0.2";
    in.reliability = 1;
    const auto shortest = [](double x) {
        char buf[32];
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
    };
    int differ = 0;
    for (const double f0 : {0.0, 14.5, 9.0}) {
        for (const double ratio : {0.005, 0.014, 0.03, 0.06, 0.1, 0.15, 0.25, 0.35, 0.45}) {
            for (const double q : {0.1, 0.25, 0.45, 0.8, 2.0, HUGE_VAL}) {  // HUGE_VAL: Fr = 0
                const std::string fa = shortest(ratio * 10);
                const std::string fr = shortest(std::isinf(q) ? 0 : ratio * 10 / q);
                SCOPED_TRACE("f0 = " + shortest(f0) + ", Fr = " + fr + ", Fa = " + fa);
                Calculated k;
                FormState& s = k.s;
                s.List1.items = {"Шариковые"};
                s.List1.selection = 0;
                s.List2.items = {"B1"};
                s.List2.selection = 0;
                s.Text2.text = "15";
                s.Text3.text = "10";
                s.Label3 = {Label{"25"}, Label{"52"}, Label{"15"}};
                if (f0 > 0) s.selF0 = f0;
                s.selCu = 450;
                s.Text1[0].text = fr;
                s.Text1[1].text = fa;
                s.Text1[2].text = "3000";
                noteState(k.m, s);
                raiseNoted(s, k.m, Control::Command1, Event::Click);

                const double r = std::stod(fr), a = std::stod(fa);
                const double e = test::iso281::ballLoad(r, a, 10, f0).e;
                ASSERT_GT(std::fabs(a - e * r), 1e-6 * a) << "a tie with e, decided by rounding";
                const test::iso281::ModifiedBallLife want = test::iso281::modifiedBallLife(
                    r, a, 15, 10, f0, 3000, 38.5, 46, 0.2, 0.45, 0.64);
                // What the dialog computes its figures from, unrounded.
                const Calculation& calc = *k.m.last;
                const TypedLubrication typed = typedLubrication(calc, in);
                ASSERT_EQ(typed.refusal, "");
                const ModifiedLife life = modifiedLife(calc, typed.lubrication);
                ASSERT_EQ(life.refusal, "");
                EXPECT_NEAR(life.p, want.p, 1e-12 * want.p);
                EXPECT_NEAR(life.aIso, want.aIso, 1e-9 * want.aIso);
                EXPECT_NEAR(life.exactHours, want.hours, 1e-9 * want.hours);
                if (std::fabs(calc.p - want.p) > 1e-9 * want.p) ++differ;
                // And what it shows: ISO's P to three digits, Lnmh in whole hours.
                const ModifiedLifeView v = modifiedLifeView(s, k.m, in);
                ASSERT_EQ(v.refusal, "");
                EXPECT_NEAR(std::stod(v.figures[kIsoLoadFigure]), want.p, 0.005 * want.p);
                if (want.hours > 1e6 + 0.5) {
                    EXPECT_EQ(v.figures[kLifeFigure], "Очень много");
                } else {
                    EXPECT_LE(std::fabs(std::stod(v.figures[kLifeFigure]) - want.hours),
                              0.5 + 1e-9 * want.hours);
                }
            }
        }
    }
    // Most of the cases have another P by the window's table: the sweep tells them apart.
    EXPECT_GT(differ, 100);
}

TEST(ModifiedLifeView, BeforeAnyCalculationThereIsNothingToShow) {
    const FormState s;
    const GuardMemory m;
    const ModifiedLifeView v = modifiedLifeView(s, m, typedViscosity("46"));
    EXPECT_EQ(v.calculation, "Расчета еще не было");
    EXPECT_EQ(v.refusal, "Нет расчета: выберите подшипник, введите нагрузки и нажмите «Расчет»");
    EXPECT_EQ(v.cuFill, "");
    EXPECT_EQ(v.eCFill, "");
    EXPECT_EQ(modifiedLifeReportLines(s, m, typedViscosity("46")), "");
}

// A ball bearing without C0 under an axial load has no P, as the life box's «Нет Co» says: the
// line of what the figures belong to gives none either, only with C0 the 5 kN of Fr alone.
TEST(ModifiedLifeView, WithoutC0TheCalculationLineGivesNoP) {
    struct Case {
        const char *c0, *fa, *line;
    };
    const Case cases[] = {
        {"0", "1", "Для расчета: 205, нет C0: P не определена, n = 1000 об/мин, dm = 38.5 мм"},
        {"20", "", "Для расчета: 205, P = 5 кН, n = 1000 об/мин, dm = 38.5 мм"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Calculated k = calculated("5", c.fa);
        k.s.Text3.text = c.c0;
        noteState(k.m, k.s);
        raiseNoted(k.s, k.m, Control::Command1, Event::Click);
        EXPECT_EQ(modifiedLifeView(k.s, k.m, typedViscosity("46")).calculation, c.line);
    }
}

TEST(ModifiedLifeView, TheFiguresStayThoseOfTheLastCalculation) {
    Calculated k = calculated();
    k.s.Text1[0].text = "6";  // typed since; not calculated
    const ModifiedLifeView v = modifiedLifeView(k.s, k.m, typedViscosity("46"));
    EXPECT_EQ(v.figures[kLifeFigure], "13141");
    EXPECT_EQ(v.calculation,
              "Для расчета: 205, P = 5 кН, n = 1000 об/мин, dm = 38.5 мм\n"
              "После него изменено: Fr (теперь 6); цифры относятся к прежним данным, нажмите "
              "«Расчет»");
}

TEST(ModifiedLifeView, TheClassGivesEcByTheBearingsSize) {
    const Calculated k = calculated();  // dm = 38.5 mm: the values below 100 mm
    const char* expected[] = {"1", "0.6", "0.5", "0.3", "0.1", "0", "0"};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ModifiedLifeInputs in = typedViscosity("46");
        in.cleanliness = i;
        EXPECT_EQ(modifiedLifeView(k.s, k.m, in).eCFill, expected[i]);
    }
}

TEST(ModifiedLifeView, ListsTheClassesAndTheReliabilitiesForPeople) {
    const std::vector<std::string> classes = cleanlinessChoices();
    ASSERT_EQ(classes.size(), 8u);
    EXPECT_EQ(classes.front(), "предельная чистота");
    EXPECT_EQ(classes[6], "очень сильное загрязнение");
    EXPECT_EQ(classes.back(), "свой коэффициент eC");
    const std::vector<std::string> reliabilities = reliabilityChoices();
    ASSERT_EQ(reliabilities.size(), 14u);
    EXPECT_EQ(reliabilities.front(), "90 %");
    EXPECT_EQ(reliabilities.back(), "99.95 %");
    EXPECT_EQ(figureCaption(1), "ν1, мм²/с:");
    EXPECT_EQ(figureCaption(2), "κ = ν/ν1:");
    EXPECT_EQ(figureLine(kLifeFigure, "Очень много"), "Lnmh = Очень много");
    EXPECT_EQ(figureLine(kIsoLoadFigure, "3.21"), "P по ISO 281 = 3.21 кН");
}

TEST(ModifiedLifeReport, NamesTheInputsAndTheFiguresAfterTheReport) {
    const Calculated k = calculated();
    ModifiedLifeInputs in;
    in.fromOilData = true;
    in.nu40 = "68";
    in.nu100 = "8.5";
    in.temperature = "70";
    in.reliability = 1;
    const std::string block =
        "Модифицированная долговечность (ISO 281:2007)\n"
        "Вязкость: ν40 = 68 мм²/с, ν100 = 8.5 мм²/с, t = 70 °C\n"
        "Чистота смазки: нормальная чистота, eC = 0.5\n"
        "Cu = 0.909 кН (Cu — оценка по ISO 281, приложение B; Pu изготовителя часто ниже, его "
        "вводят в поле Cu окна модифицированной долговечности или каталога)\n"
        "Надежность: 95 %\n"
        "ν = 19.8 мм²/с\n"
        "ν1 = 22.9 мм²/с\n"
        "κ = ν/ν1 = 0.864\n"
        "P по ISO 281 = 5 кН\n"
        "eC·Cu/P = 0.0909\n"
        "aISO = 1.6\n"
        "a1 = 0.64\n"
        "Lnmh = 3689 ч\n";
    EXPECT_EQ(modifiedLifeReportLines(k.s, k.m, in), block);
    EXPECT_EQ(reportWithModifiedLife(k.s, k.m, &in), currentReport(k.s, k.m) + block);
    // The dialog never opened: the report as it was.
    EXPECT_EQ(reportWithModifiedLife(k.s, k.m, nullptr), currentReport(k.s, k.m));
}

TEST(ModifiedLifeReport, AnEmptyInputIsSaidToBeEmpty) {
    const Calculated k = calculated();
    EXPECT_EQ(
        modifiedLifeReportLines(k.s, k.m, typedViscosity(" ")),
        "Модифицированная долговечность (ISO 281:2007)\n"
        "Вязкость: ν = (пусто)\n"
        "Чистота смазки: нормальная чистота, eC = 0.5\n"
        "Cu = 0.909 кН (Cu — оценка по ISO 281, приложение B; Pu изготовителя часто ниже, его "
        "вводят в поле Cu окна модифицированной долговечности или каталога)\n"
        "Надежность: 90 %\n"
        "Не рассчитана: ν: пустое значение, нужно число\n");
}

TEST(ModifiedLifeReport, GivesTheReasonWhenThereIsNoFigure) {
    const Calculated k = calculated();
    ModifiedLifeInputs in = typedViscosity("1,5");
    in.cleanliness = 7;
    in.eC = "0.3";
    in.cuTyped = true;
    in.cu = "2";
    EXPECT_EQ(modifiedLifeReportLines(k.s, k.m, in),
              "Модифицированная долговечность (ISO 281:2007)\n"
              "Вязкость: ν = 1,5 мм²/с\n"
              "eC = 0.3 (введен)\n"
              "Cu = 2 кН (введен)\n"
              "Надежность: 90 %\n"
              "Не рассчитана: ν: «1,5» не число: десятичная точка — «.», пишите «1.5»\n");
}

}  // namespace
}  // namespace bearing
