// SPDX-License-Identifier: MIT
#include "form/selection_view.h"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/fixtures.h"
#include "form/events.h"
#include "form/modified_life_texts.h"
#include "form/selection.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

// Two ball bearings, ratings in N: 205 (C = 30 kN, C0 = 20 kN, 25 × 52 × 15) and 206
// (C = 19.5 kN, C0 = 10 kN, 30 × 62 × 16), with the ball type chosen and Fr = 5 kN at
// n = 1000 rev/min typed in the boxes (no «Расчет» pressed: the dialog reads the boxes).
// 205: P = 5, L10 = 6^3 = 216 · 10^6 rev, L10h = 10^6·216/(60·1000 + 0.1) = 3600 h,
//      s0 = C0/P0 = 20/5 = 4, and for 2000 h C_req = 5·(60·1000·2000/10^6)^(1/3)
//      = 5·120^(1/3) = 24.66 kN.
// 206: L10 = 3.9^3 = 59.32 · 10^6 rev, L10h = 989 h: short of 2000 h.
class SelectionViewTest : public ::testing::Test {
  protected:
    SelectionViewTest() {
        dir.write("tarvel.cfg", "Шариковые\nРоликовые 1\nРоликовые 2\nРоликовые 3\n");
        dir.write("balls.dat", "205\t30000\t20000\t25\t52\t15\n206\t19500\t10000\t30\t62\t16\n");
        raise(s, Control::Form1, Event::Load);
        setSelection(s, ListId::List1, 0);
        s.Text1[0].text = "5";
        s.Text1[2].text = "1000";
        in.hours = "2000";
    }
    test::TempDir dir;
    FormState s;
    SelectionInputs in;
};

std::vector<std::string> captions(const SelectionView& v) {
    std::vector<std::string> out;
    for (const SelectionColumn& c : v.columns)
        out.emplace_back(c.name.caption);
    return out;
}

TEST_F(SelectionViewTest, ARowOfFiguresForPeopleAndForScreenReaders) {
    const SelectionView v = selectionView(s, in, nullptr);
    ASSERT_EQ(v.fits.size(), 1u);
    EXPECT_TRUE(v.message.empty());
    EXPECT_EQ(v.fits[0].position, 0);
    EXPECT_EQ(captions(v),
              (std::vector<std::string>{"Обозначение", "d, мм", "D, мм", "B, мм", "C, кН", "P, кН",
                                        "L10h, ч", "s0", "Cтреб, кН", "Примечание"}));
    struct Case {
        std::size_t column;
        const char* text;
        const char* spoken;
    };
    const Case cases[] = {{0, "205", "Подшипник 205"},    {1, "25", "d = 25 мм"},
                          {2, "52", "D = 52 мм"},         {3, "15", "B = 15 мм"},
                          {4, "30", "C = 30 кН"},         {5, "5", "P = 5 кН"},
                          {6, "3600", "L10h = 3600 ч"},   {7, "4", "s0 = 4"},
                          {8, "24.7", "Cтреб = 24.7 кН"}, {9, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(selectionCell(v, 0, c.column).text, c.text);
        EXPECT_EQ(selectionCell(v, 0, c.column).spoken, c.spoken);
    }
    EXPECT_NE(v.basis.find("Fr = 5 кН, Fa = 0 кН, n = 1000 об/мин"), std::string::npos) << v.basis;
    EXPECT_NE(v.basis.find("L10h не менее 2000 ч"), std::string::npos) << v.basis;
}

TEST_F(SelectionViewTest, InputsThatCantBeTakenSayWhyInsteadOfAList) {
    struct Case {
        const char* what;
        void (*set)(SelectionInputs&);
        const char* message;  // the message's beginning
    };
    const Case cases[] = {
        {"no hours", [](SelectionInputs& i) { i.hours = " "; }, kNoHoursText},
        {"a comma", [](SelectionInputs& i) { i.hours = "1,5"; },
         "Требуемая долговечность, ч: «1,5»"},
        {"hours below 0", [](SelectionInputs& i) { i.hours = "-5"; },
         "Требуемая долговечность -5 ч: должна быть больше 0"},
        {"fw above 3", [](SelectionInputs& i) { i.fw = "3.5"; }, "fw = 3.5"},
        {"fw emptied", [](SelectionInputs& i) { i.fw = ""; },
         "Коэффициент нагрузки fw, от 1 до 3: "},
        {"d from above d to",
         [](SelectionInputs& i) {
             i.sizes[0] = "40";
             i.sizes[1] = "30";
         },
         "Диаметр отверстия d: от 40 больше, чем до 30"},
        {"B to not a number", [](SelectionInputs& i) { i.sizes[5] = "2o"; }, "Ширина B до: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SelectionInputs typed = in;
        c.set(typed);
        const SelectionView v = selectionView(s, typed, nullptr);
        EXPECT_TRUE(v.fits.empty());
        EXPECT_EQ(v.message.rfind(c.message, 0), 0u) << v.message;
    }
}

TEST_F(SelectionViewTest, WithoutATypeAsksForOne) {
    setSelection(s, ListId::List1, -1);
    s.List1.selection = -1;
    const SelectionView v = selectionView(s, in, nullptr);
    EXPECT_TRUE(v.fits.empty());
    EXPECT_EQ(v.message, kNoTypeText);
}

// fw = 1.5 makes Fr 7.5 kN: 205's L10h = 10^6·4^3/(60 000.1) = 1067 h, short of 2000 h, so
// none fits; the note says so in the core's words, capitalised, and names both.
TEST_F(SelectionViewTest, NoneFitsNamesTheNearest) {
    in.fw = "1.5";
    const SelectionView v = selectionView(s, in, nullptr);
    EXPECT_TRUE(v.fits.empty());
    EXPECT_EQ(v.message.rfind("В balls.dat нет подшипника, который подходит под эти условия\nБлиже "
                              "всех (наибольшая долговечность):\n  «205»: L10h = 1067 ч",
                              0),
              0u)
        << v.message;
    EXPECT_NE(v.message.find("«206»"), std::string::npos);
    EXPECT_NE(v.basis.find("с fw = 1.5: Fr = 7.5 кН"), std::string::npos) << v.basis;
}

// The modified-life dialog opened but without an oil asks for no modified life; with ν typed,
// Lnmh is compared and shown, and a Cu typed there (that bearing's) is not taken for all.
TEST_F(SelectionViewTest, TheModifiedLifeDialogsOilGivesLnmh) {
    ModifiedLifeInputs oil;
    EXPECT_EQ(captions(selectionView(s, in, &oil)), captions(selectionView(s, in, nullptr)));
    oil.nu = "46";
    in.hours = "100";
    const SelectionView v = selectionView(s, in, &oil);
    ASSERT_FALSE(v.fits.empty());
    EXPECT_EQ(v.columns.at(7).name.caption, std::string(kLnmhColumn.caption));
    SelectionRequest r;
    r.loads = {5, 0, 1000};
    r.hours = 100;
    r.life = RequiredLife::Lnmh;
    LubricationProblems p;
    r.lubrication = readLubrication(oil, p);
    ASSERT_TRUE(r.lubrication);
    const Selection core = selectBearings(s, r);
    ASSERT_EQ(core.fits.size(), v.fits.size());
    for (std::size_t i = 0; i < v.fits.size(); ++i)
        EXPECT_EQ(selectionCell(v, i, 7).text, core.fits[i].lifeText);

    oil.cuTyped = true;
    oil.cu = "0.01";
    const SelectionView typed = selectionView(s, in, &oil);
    ASSERT_EQ(typed.fits.size(), v.fits.size());
    EXPECT_EQ(selectionCell(typed, 0, 7).text, selectionCell(v, 0, 7).text);

    oil.nu = "abc";
    const SelectionView wrong = selectionView(s, in, &oil);
    EXPECT_TRUE(wrong.fits.empty());
    EXPECT_EQ(wrong.message.rfind(std::string(kModifiedLifeTitle) + ": ν: ", 0), 0u)
        << wrong.message;
}

// 99 % (a1 = 0.25, ISO 281 Table 12): Lnh = 0.25·3599.994 = 900 h, compared and shown
// beside L10h.
TEST_F(SelectionViewTest, AnotherReliabilityComparesLnh) {
    in.reliability = 5;
    in.hours = "850";
    const SelectionView v = selectionView(s, in, nullptr);
    ASSERT_EQ(v.fits.size(), 1u);
    EXPECT_EQ(v.columns.at(7).name.caption, std::string(kLnhColumn.caption));
    EXPECT_EQ(selectionCell(v, 0, 7).text, "900");
    EXPECT_NE(v.basis.find("Lnh не менее 850 ч"), std::string::npos) << v.basis;
}

// A designation of any length stays a cell: cut after 40 characters, as notes cut it.
TEST_F(SelectionViewTest, ALongDesignationIsCut) {
    const std::string name(60, 'x');
    dir.write("balls.dat", name + "\t30000\t20000\t25\t52\t15\n");
    setSelection(s, ListId::List1, 0);
    const SelectionView v = selectionView(s, in, nullptr);
    ASSERT_EQ(v.fits.size(), 1u);
    EXPECT_EQ(selectionCell(v, 0, 0).text, std::string(40, 'x') + "…");
}

}  // namespace
}  // namespace bearing
