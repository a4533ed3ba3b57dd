#include "form/guards.h"

#include <gtest/gtest.h>

#include "form/guard_memory.h"
#include "form/texts.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

TEST(ReadingNote, SaysHowATextThatIsNotWhollyANumberReadsAndWhy) {
    struct Case {
        const char* text;
        const char* note;
    };
    const Case cases[] = {
        {"1,5", "Читается как 1: дробную часть отделяйте точкой"},
        {" -2,75 ", "Читается как -2: дробную часть отделяйте точкой"},
        {"12abc", "Читается как 12: «abc» после числа не учитывается"},
        {"1.5.3", "Читается как 1.5: «.3» после числа не учитывается"},
        {"5кН", "Читается как 5: «кН» после числа не учитывается"},
        {"1 000", "Читается как 1: число пишется без пробелов"},
        {"пять", "Читается как 0: текст не начинается с числа"},
        {"НЕЛЬЗЯ!!!", "Читается как 0: текст не начинается с числа"},
        {",5", "Читается как 0: текст не начинается с числа"},
        // Whatever the box holds, the note quotes at most 40 characters of it.
        {"7ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ",
         "Читается как 7: «ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ…» после числа не "
         "учитывается"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readingNote(c.text), c.note);
    }
    // Texts that read whole: nothing to say.
    for (const char* text :
         {"1.5", "2e3", "+10", ".5", "5.", "-0.25E-3", " 7 ", "\t5\t", "", "   "}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(readingNote(text), "");
    }
}

// The memory notes what the events leave, over the catalogue files, as the window runs them.
class GuardFlow : public ::testing::Test {
  protected:
    void SetUp() override {
        dir.write("tarvel.cfg", "Шариковые\nРоликовые 1\nРоликовые 2\nРоликовые 3\n");
        dir.write("balls.dat", "205\t30000\t20000\t25\t52\t15\n206\t19500\t10000\t30\t62\t16\n");
        dir.write("roll1.dat", "NU 204\t14000\t9000\t20\t47\t14\n");
        dir.write("roll2.dat", "");
        dir.write("roll3.dat", "7204\t40000\t26000\t0.5\t1.6\t0.9\t20\t47\t15.25\n");
        raiseNoted(s, m, Control::Form1, Event::Load);
    }
    void select(ListId id, int pos) { setSelectionNoted(s, m, id, pos); }
    void calculate(const char* fr, const char* fa, const char* n) {
        s.Text1[0].text = fr;
        s.Text1[1].text = fa;
        s.Text1[2].text = n;
        noteState(m, s);  // as the window does after each change of a box
        raiseNoted(s, m, Control::Command1, Event::Click);
    }
    void search(const char* text) {
        s.Text7.text = text;
        noteState(m, s);
        raiseNoted(s, m, Control::Command2, Event::Click);
    }
    Guards now() const { return guards(s, m); }

    test::TempDir dir;
    FormState s;
    GuardMemory m;
};

TEST_F(GuardFlow, ThePlainCaseHasNoMarks) {
    const BoxNote none;
    EXPECT_EQ(now().Text2, none);  // no bearing yet
    EXPECT_EQ(now().Text6, none);  // no calculation yet
    select(ListId::List1, 0);
    select(ListId::List2, 0);
    calculate("5", "1", "1000");
    const Guards g = now();
    for (const BoxNote& n : g.Text1)
        EXPECT_EQ(n, none);
    EXPECT_EQ(g.Text7, none);
    for (const BoxNote* n : {&g.Text2, &g.Text3, &g.Text6}) {
        EXPECT_FALSE(n->marked);
        EXPECT_NE(n->text, "");  // whose ratings, the life's figures: said, not marked
    }
}

TEST_F(GuardFlow, InputBoxesSayHowTheyRead) {
    select(ListId::List1, 0);
    s.Text1 = {TextBox{"1,5"}, TextBox{"12abc"}, TextBox{"пять"}};
    const Guards g = now();
    EXPECT_EQ(g.Text1[0], (BoxNote{true, "Читается как 1: дробную часть отделяйте точкой"}));
    EXPECT_EQ(g.Text1[1], (BoxNote{true, "Читается как 12: «abc» после числа не учитывается"}));
    EXPECT_EQ(g.Text1[2], (BoxNote{true, "Читается как 0: текст не начинается с числа"}));
    // roll1 hides the axial-load box, and the calculation doesn't read it.
    select(ListId::List1, 1);
    EXPECT_EQ(now().Text1[1], BoxNote{});
}

TEST_F(GuardFlow, TheRefusedAxialLoadIsRememberedWhileTheMessageStands) {
    select(ListId::List1, 0);
    select(ListId::List2, 0);  // C0 = 20
    calculate("5", "12", "1000");
    ASSERT_EQ(s.Text1[1].text, kForbiddenText);
    const BoxNote refused{true,
                          "Введено «12»: Fa/C0 = 0.6 больше 0.5, нагрузка не принята. Следующий "
                          "расчет примет Fa = 0"};
    EXPECT_EQ(now().Text1[1], refused);
    raiseNoted(s, m, Control::Command1, Event::Click);  // reads Fa as 0: still what was typed
    EXPECT_EQ(now().Text1[1], refused);
    s.Text1[1].text = "3";
    noteState(m, s);
    EXPECT_EQ(now().Text1[1], BoxNote{});
    // Typed by hand, the message is only a text that reads as 0.
    s.Text1[1].text = kForbiddenText;
    noteState(m, s);
    EXPECT_EQ(now().Text1[1].text, "Читается как 0: текст не начинается с числа");
}

TEST_F(GuardFlow, RatingsSayWhoseTheyAreAndWhenTheyAreAnotherTypes) {
    select(ListId::List1, 0);
    select(ListId::List2, 1);
    const BoxNote own{false, "Подшипник «206», тип «Шариковые»"};
    EXPECT_EQ(now().Text2, own);
    EXPECT_EQ(now().Text3, own);

    select(ListId::List1, 3);  // the boxes keep 206's ratings
    ASSERT_EQ(s.Text2.text, "19.5");
    const BoxNote stale{true,
                        "Подшипник «206», тип «Шариковые», а выбран тип «Роликовые 3»: выберите "
                        "подшипник в списке"};
    EXPECT_EQ(now().Text2, stale);
    EXPECT_EQ(now().Text3, stale);
    calculate("4", "2", "1000");
    EXPECT_NE(m.report.find("Тип: Роликовые 3\nПодшипник: 206 (тип «Шариковые»)\n"),
              std::string::npos)
        << m.report;

    select(ListId::List1, 0);  // back to the ratings' own type: theirs again, no entry chosen
    EXPECT_EQ(now().Text2, own);
    select(ListId::List1, 3);
    select(ListId::List2, 0);
    EXPECT_EQ(now().Text2, (BoxNote{false, "Подшипник «7204», тип «Роликовые 3»"}));
    // The search selects too.
    select(ListId::List1, 0);
    search("205");
    EXPECT_EQ(now().Text2, (BoxNote{false, "Подшипник «205», тип «Шариковые»"}));
}

TEST_F(GuardFlow, TheLifeBoxGivesTheFiguresBesideTheLife) {
    select(ListId::List1, 0);
    select(ListId::List2, 0);
    calculate("5", "1", "1000");  // L10 = (30/5)^3, 216·10^6 revolutions at 60000.1 an hour
    ASSERT_EQ(s.Text6.text, "3600");
    EXPECT_EQ(now().Text6, (BoxNote{false,
                                    "L10h без округления = 3599.99400001 ч\nL10 = 216 млн об\n"
                                    "s0 = C0/P0 = 4"}));
    calculate("5", "1", "0");
    ASSERT_EQ(s.Text6.text, kVeryMuchText);
    EXPECT_EQ(now().Text6.text,
              "L10h без округления = 2160000000 ч\nL10 = 216 млн об\ns0 = C0/P0 = 4");

    // A click without a type changes no result, nor the figures beside them.
    FormState fresh;
    GuardMemory freshMemory;
    raiseNoted(fresh, freshMemory, Control::Command1, Event::Click);
    EXPECT_FALSE(freshMemory.last);
    EXPECT_EQ(freshMemory.report, "");
}

TEST_F(GuardFlow, TheLifeFiguresOfACalculationWithoutC0) {
    select(ListId::List1, 0);  // no bearing: C0 reads 0
    calculate("5", "1", "1000");
    ASSERT_EQ(s.Text6.text, kNoC0Text);
    EXPECT_EQ(now().Text6.text, "L10h без округления = Нет Co\nL10 = Нет Co\ns0 = C0/P0 = 0");
    EXPECT_NE(m.report.find("Подшипник: не выбран\n"), std::string::npos) << m.report;
}

TEST_F(GuardFlow, NotFoundSaysWhatWasSearchedFor) {
    search("  205 ");  // no type chosen: nothing to search
    EXPECT_EQ(now().Text7,
              (BoxNote{true, "Искали «205»: список подшипников пуст, сначала выберите тип"}));
    select(ListId::List1, 0);
    search("208K");
    ASSERT_EQ(s.Text7.text, kNotFoundText);
    const BoxNote notFound{
        true, "Искали «208K»: такого обозначения в списке нет, показан первый подшипник"};
    EXPECT_EQ(now().Text7, notFound);
    raiseNoted(s, m, Control::Command2, Event::Click);  // searches for "Not found" itself
    EXPECT_EQ(now().Text7.text,
              "Искали «Not found»: такого обозначения в списке нет, показан первый подшипник");
    search("206");
    EXPECT_EQ(now().Text7, BoxNote{});
    // The user's own "Not found" is not a search's.
    search("Not found");
    s.Text7.text = "Not foun";
    noteState(m, s);
    s.Text7.text = kNotFoundText;
    noteState(m, s);
    EXPECT_EQ(now().Text7, BoxNote{});
}

}  // namespace
}  // namespace bearing
