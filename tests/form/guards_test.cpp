// SPDX-License-Identifier: MIT
#include "form/guards.h"

#include <gtest/gtest.h>

#include <functional>

#include "form/guard_memory.h"
#include "form/input_notes.h"
#include "form/stale_results.h"
#include "form/texts.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

std::string joinedChanges(const std::vector<std::string>& changes) {
    std::string out;
    for (const std::string& c : changes)
        out += (out.empty() ? "" : ", ") + c;
    return out;
}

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
        dir.write("balls.dat",
                  "205\t30000\t20000\t25\t52\t15\n206\t19500\t10000\t30\t62\t16\n"
                  "207\t25500\t13700\t35\t72\t17\n");
        dir.write("roll1.dat", "NU 204\t14000\t9000\t20\t47\t14\n");
        dir.write("roll2.dat", "");
        dir.write("roll3.dat", "7204\t40000\t26000\t0.5\t1.6\t0.9\t20\t47\t15.25\n");
        raiseNoted(s, m, Control::Form1, Event::Load);
    }
    // As at start, over the same files.
    void restart() {
        s = FormState();
        m = GuardMemory();
        raiseNoted(s, m, Control::Form1, Event::Load);
    }
    void typeInto(std::size_t box, const char* text) {
        s.Text1.at(box).text = text;
        noteState(m, s);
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
    // Just above the limit the ratio takes the digits that set it apart: 10.008/20 = 0.5004.
    calculate("5", "10.008", "1000");
    EXPECT_EQ(now().Text1[1].text,
              "Введено «10.008»: Fa/C0 = 0.5004 больше 0.5, нагрузка не принята. Следующий "
              "расчет примет Fa = 0");
    EXPECT_NE(m.report.find("Fa/C0 = 0.5004 больше 0.5, такую осевую нагрузку"), std::string::npos)
        << m.report;
    calculate("5", "12", "1000");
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
    // By ISO 281 Fa/C0 = 0.05 gives e = 0.22 + 11/14·0.04 = 0.251, above Fa/Fr: P = Fr too.
    // 3599.99400001 h to a tenth of an hour.
    EXPECT_EQ(now().Text6, (BoxNote{false,
                                    "L10h до округления до часов = 3600 ч\nL10 = 216 млн об\n"
                                    "s0 = C0/P0 = 4, рекомендуемое 1 (требования к бесшумности "
                                    "работы — нормальные, режим работы — нормальный)\n"
                                    "По ISO 281: e = 0.251, X = 1, Y = 0, P = 5 "
                                    "кН, L10h = 3600 ч (столько же)"}));
    calculate("5", "1", "0");
    ASSERT_EQ(s.Text6.text, kVeryMuchText);
    EXPECT_EQ(now().Text6.text,
              "L10h до округления до часов = 2160000000 ч\nL10 = 216 млн об\ns0 = C0/P0 = 4, "
              "рекомендуемое 1 (требования к бесшумности работы — нормальные, режим работы — "
              "нормальный)\nПо ISO 281: e = 0.251, X = 1, Y = 0, P = 5 кН, L10h = Очень много "
              "(столько же)");

    // A click without a type changes no result, nor the figures beside them.
    FormState fresh;
    GuardMemory freshMemory;
    raiseNoted(fresh, freshMemory, Control::Command1, Event::Click);
    EXPECT_FALSE(freshMemory.last);
    EXPECT_EQ(freshMemory.report, "");
}

// The life box is marked where the life isn't reached for another reason: a load below the
// makers' minimum, a static safety below the guideline of normal quiet running and normal
// operation. 205: C = 30 kN, minimum 0.01·C = 0.3 kN; C0 = 20 kN, s0 of 1 at least.
TEST_F(GuardFlow, TheLifeBoxMarksTheMinimumLoadAndTheStaticSafety) {
    struct Case {
        const char *fr, *fa;
        const char* warning;  // the tooltip's first line; none: it begins with the figures
    };
    const std::string skid =
        ": тела качения проскальзывают, расчетная долговечность не достигается";
    const std::string dents =
        " для шариковых подшипников (требования к бесшумности работы — нормальные, режим работы "
        "— нормальный): возможны остаточные деформации тел и дорожек качения";
    const std::string belowLeast = "P = 0.2 кН меньше минимальной нагрузки 0.01·C = 0.3 кН" + skid;
    const std::string belowS0 = "s0 = 0.8 меньше рекомендуемого 1" + dents;
    const Case cases[] = {
        {"0.2", "0", belowLeast.c_str()},
        {"0.3", "0", nullptr},  // at the minimum: enough
        {"5", "0", nullptr},
        // Fr = 0 with Fa = 0.1 kN: Fa/C0 = 0.005, Y = 2, P = 0.2 kN; P0 = 0.5·0.1, s0 = 400.
        {"0", "0.1", belowLeast.c_str()},
        // P0 = Fr = 25 kN: s0 = 20/25.
        {"25", "0", belowS0.c_str()},
        // s0 = 20/20 = 1, the guideline itself.
        {"20", "0", nullptr},
    };
    select(ListId::List1, 0);
    select(ListId::List2, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.fr) + ", " + c.fa);
        calculate(c.fr, c.fa, "1000");
        const BoxNote life = now().Text6;
        EXPECT_EQ(life.marked, c.warning != nullptr);
        const std::string first = c.warning ? std::string(c.warning) : "L10h до округления";
        EXPECT_TRUE(life.text.starts_with(first)) << life.text;
        // The report says it too, in a line of its own.
        if (c.warning) {
            EXPECT_NE(m.report.find(std::string(": ") + c.warning + "\n"), std::string::npos)
                << m.report;
        }
    }
}

// The hours beside the box's whole hours, for a person: 4 significant digits, never coarser
// than a tenth of an hour; L10 to 4 digits, as the report gives it. 205: C = 30 kN.
TEST_F(GuardFlow, TheLifeBoxRoundsItsFiguresForAPerson) {
    struct Case {
        const char *fr, *n;
        const char* figures;  // the first two lines of the tooltip
    };
    const Case cases[] = {
        // 216·10^6/6000.1 = 35999.40001 h.
        {"5", "100", "L10h до округления до часов = 35999.4 ч\nL10 = 216 млн об"},
        // (30/7)^3 = 78.71720…, /60000.1 · 10^6 = 1311.951 h.
        {"7", "1000", "L10h до округления до часов = 1312 ч\nL10 = 78.72 млн об"},
        // (30/20)^3 = 3.375, 56.24990625 h.
        {"20", "1000", "L10h до округления до часов = 56.25 ч\nL10 = 3.375 млн об"},
        // (30/300)^3 = 0.001: 0.0166666389 h.
        {"300", "1000", "L10h до округления до часов = 0.01667 ч\nL10 = 0.001 млн об"},
    };
    select(ListId::List1, 0);
    select(ListId::List2, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figures);
        calculate(c.fr, "0", c.n);
        // At 300 kN s0 = 20/300 is below its guideline, which the warnings say first.
        const std::string& text = now().Text6.text;
        EXPECT_TRUE(text.starts_with(std::string(c.figures) + "\n") ||
                    text.find("\n" + std::string(c.figures) + "\n") != std::string::npos)
            << text;
    }
}

TEST_F(GuardFlow, TheLifeFiguresOfACalculationWithoutC0) {
    select(ListId::List1, 0);  // no bearing: C0 reads 0
    calculate("5", "1", "1000");
    ASSERT_EQ(s.Text6.text, kNoC0Text);
    EXPECT_EQ(now().Text6.text,
              "L10h до округления до часов = Нет Co\nL10 = Нет Co\nC0 = 0 кН: статическая "
              "грузоподъемность не задана, s0 не определяется");
    EXPECT_FALSE(now().Text6.marked);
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

// An axial load above half of C0: P and the life left it out, P0 and s0 took it.
TEST_F(GuardFlow, AnOverloadedBallBearingMarksPAndTheLifeButNotP0) {
    select(ListId::List1, 0);
    select(ListId::List2, 2);        // 207: C0 = 13.7
    calculate("5", "11.6", "1000");  // Fa/C0 = 0.846715...
    ASSERT_EQ(s.Text1[1].text, kForbiddenText);
    const std::string overload =
        "P и долговечность рассчитаны без осевой нагрузки: Fa = 11.6 кН, Fa/C0 = 0.847 больше "
        "0.5, такую осевую нагрузку подшипник не воспринимает";
    const Guards g = now();
    EXPECT_EQ(g.Text4, (BoxNote{true, overload}));
    EXPECT_EQ(g.Text5, BoxNote{});
    EXPECT_TRUE(g.Text6.marked);
    EXPECT_EQ(g.Text6.text.substr(0, overload.size() + 1), overload + "\n");
    // The figures follow; s0 = 13.7/8.8 = 1.5568... for a person to read.
    EXPECT_NE(g.Text6.text.find("\ns0 = C0/P0 = 1.56"), std::string::npos) << g.Text6.text;
    EXPECT_EQ(g.Text1[1].text,
              "Введено «11.6»: Fa/C0 = 0.847 больше 0.5, нагрузка не принята. Следующий расчет "
              "примет Fa = 0");
    // The report gives the reason, and no P or life in place of the boxes' (P = 2.8 kN).
    for (const std::string& line :
         {std::string("Fa = 11.6 кН\n"),
          std::string("НЕЛЬЗЯ!!!: Fa = 11.6 кН, Fa/C0 = 0.847 больше 0.5, такую осевую нагрузку "
                      "подшипник не воспринимает\n"),
          std::string("P: не дается — Fa/C0 = 0.847 больше 0.5\n"),
          std::string("s0 = C0/P0 = 1.56\n")}) {
        EXPECT_NE(m.report.find(line), std::string::npos) << line << " in\n" << m.report;
    }
    EXPECT_EQ(m.report.find("2.8 кН"), std::string::npos) << m.report;
    EXPECT_EQ(s.Text4.text, "2.8");  // the box keeps what the window computes

    // The next «Расчет» reads Fa as 0 and takes it: nothing left out.
    raiseNoted(s, m, Control::Command1, Event::Click);
    EXPECT_EQ(now().Text4, BoxNote{});
    EXPECT_FALSE(now().Text6.marked);
    EXPECT_EQ(m.report.find("осевой нагрузки"), std::string::npos) << m.report;
}

TEST_F(GuardFlow, ResultsOfOtherInputsSayWhatTheyWereComputedForAndWhatChanged) {
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* changed;  // empty: nothing has
    };
    const Case cases[] = {
        {"Fr as read is the same", [&] { typeInto(0, "5.0"); }, ""},
        {"Fa typed again", [&] { typeInto(1, "1.50"); }, ""},
        {"Fr", [&] { typeInto(0, "6"); }, "Fr (теперь 6)"},
        {"Fa", [&] { typeInto(1, "2"); }, "Fa (теперь 2)"},
        {"n", [&] { typeInto(2, ""); }, "n (теперь 0)"},
        {"Fr and n", [&] { typeInto(0, "6"), typeInto(2, "1000"); },
         "Fr (теперь 6), n (теперь 1000)"},
        {"a loaded box changed and back", [&] { typeInto(0, "7"), typeInto(0, "5"); }, ""},
        {"the bearing by a click", [&] { select(ListId::List2, 0); }, "подшипник (теперь 205)"},
        {"the bearing by a search", [&] { search("205"); }, "подшипник (теперь 205)"},
        {"the first bearing after «Not found»", [&] { search("999"); }, "подшипник (теперь 205)"},
        {"the same bearing found", [&] { search("206"); }, ""},
        {"the type", [&] { select(ListId::List1, 3); }, "тип (теперь «Роликовые 3»)"},
        {"roll1, which reads no Fa", [&] { select(ListId::List1, 1), typeInto(1, "9"); },
         "тип (теперь «Роликовые 1»)"},
        {"the type and its bearing", [&] { select(ListId::List1, 3), select(ListId::List2, 0); },
         "тип (теперь «Роликовые 3»), подшипник (теперь 7204)"},
        // The list is read again, and C and C0 still hold 206's ratings.
        {"the same type chosen again", [&] { select(ListId::List1, 0); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        select(ListId::List1, 0);
        select(ListId::List2, 1);
        calculate("5", "1.5", "1500");
        ASSERT_EQ(now().Text4, BoxNote{});
        c.change();
        const std::string changed = c.changed;
        EXPECT_EQ(joinedChanges(changesSince(s, m)), changed);
        const Guards g = now();
        if (changed.empty()) {
            EXPECT_EQ(g.Text4, BoxNote{});
            EXPECT_EQ(g.Text5, BoxNote{});
            EXPECT_FALSE(g.Text6.marked);
            EXPECT_EQ(currentReport(s, m), m.report);
            continue;
        }
        const std::string note =
            "Расчет для 206: Fr = 5, Fa = 1.5, n = 1500. После него изменено: " + changed +
            "; результат относится к прежним данным, нажмите «Расчет»";
        EXPECT_EQ(g.Text4, (BoxNote{true, note}));
        EXPECT_EQ(g.Text5, (BoxNote{true, note}));
        EXPECT_TRUE(g.Text6.marked);
        EXPECT_EQ(g.Text6.text.substr(0, note.size() + 1), note + "\n");
        EXPECT_EQ(currentReport(s, m),
                  "Отчет о прежнем расчете, после него изменено: " + changed + "\n" + m.report);
        // The next «Расчет» is made for what the boxes hold now.
        raiseNoted(s, m, Control::Command1, Event::Click);
        EXPECT_EQ(now().Text4, BoxNote{});
        EXPECT_EQ(now().Text5, BoxNote{});
        EXPECT_EQ(currentReport(s, m), m.report);
    }
}

TEST_F(GuardFlow, TheResultsAreUnmarkedBeforeAnyCalculationAndNotStaleAfterTheMessage) {
    select(ListId::List1, 0);
    select(ListId::List2, 0);
    typeInto(0, "5");
    const Guards g = now();
    EXPECT_EQ(g.Text4, BoxNote{});
    EXPECT_EQ(g.Text5, BoxNote{});
    EXPECT_EQ(g.Text6, BoxNote{});
    EXPECT_EQ(currentReport(s, m), "");

    // «НЕЛЬЗЯ!!!» is the calculation's own text, not a change; a load typed over it is one.
    calculate("5", "12", "1000");
    ASSERT_EQ(s.Text1[1].text, kForbiddenText);
    EXPECT_TRUE(changesSince(s, m).empty());
    EXPECT_FALSE(now().Text5.marked);
    typeInto(1, "3");
    EXPECT_EQ(joinedChanges(changesSince(s, m)), "Fa (теперь 3)");
    EXPECT_NE(now().Text5.text.find("Расчет для 205: Fr = 5, Fa = 12, n = 1000. "),
              std::string::npos);

    // roll1 names no Fa; no bearing chosen yet is said so.
    restart();
    select(ListId::List1, 1);
    calculate("2", "", "100");
    typeInto(0, "3");
    EXPECT_EQ(now().Text4.text.substr(0, now().Text4.text.find('.')),
              "Расчет без выбранного подшипника: Fr = 2, n = 100");
}

TEST_F(GuardFlow, NotFoundGoesWhenAnotherBearingOrTypeIsChosen) {
    select(ListId::List1, 0);
    for (const auto& choose : std::vector<std::function<void()>>{
             [&] { select(ListId::List2, 1); }, [&] { select(ListId::List1, 2); },
             [&] { select(ListId::List1, 0); },  // the same type: its list read again
         }) {
        select(ListId::List1, 0);
        search("999");
        ASSERT_TRUE(now().Text7.marked);
        select(ListId::List2, 0);  // the bearing the search showed: still its «Not found»
        ASSERT_TRUE(now().Text7.marked);
        choose();
        EXPECT_EQ(now().Text7, BoxNote{});
        EXPECT_EQ(s.Text7.text, kNotFoundText);  // the box's text stays
    }
}

TEST_F(GuardFlow, LoadsBelowZeroAndSpeedsNotAboveItAreMarked) {
    const std::string load =
        " кН меньше нуля: нагрузка не бывает отрицательной, результат "
        "расчета не имеет смысла";
    const std::string speed =
        " об/мин: частота вращения должна быть больше нуля, долговечность "
        "в часах при ней не имеет смысла";
    struct Case {
        std::size_t box;
        const char* text;
        std::string note;  // empty: none
    };
    const Case cases[] = {
        {0, "-5", "Fr = -5" + load},
        {1, "-0.5", "Fa = -0.5" + load},
        {0, "0", ""},
        {1, "0", ""},
        {1, "-0", ""},
        {0, "-2,5", "Читается как -2: дробную часть отделяйте точкой\nFr = -2" + load},
        {2, "0", "n = 0" + speed},
        {2, "-100", "n = -100" + speed},
        {2, "0,5", "Читается как 0: дробную часть отделяйте точкой\nn = 0" + speed},
        {2, "1e-400", "n = 0" + speed},  // reads as 0
        {2, "0.001", ""},
        // Not a number at all: it says that it reads as 0, and no more.
        {2, "пять", "Читается как 0: текст не начинается с числа"},
        // Before any «Расчет» an empty box is only empty.
        {2, "", ""},
        {2, "  ", ""},
    };
    select(ListId::List1, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        typeInto(c.box, c.text);
        EXPECT_EQ(now().Text1.at(c.box), (BoxNote{!c.note.empty(), c.note}));
        typeInto(c.box, "1");
    }
    // Once «Расчет» has been pressed, an empty speed box stands for 0.
    select(ListId::List2, 0);
    calculate("5", "1", "1000");
    typeInto(2, "");
    EXPECT_EQ(now().Text1[2], (BoxNote{true, "Пусто, читается как n = 0" + speed}));
    // The calculation runs as ever.
    calculate("-5", "1", "1000");
    EXPECT_EQ(s.Text4.text, "-5");
    EXPECT_TRUE(now().Text1[0].marked);
    // roll1 hides Fa and doesn't read it.
    select(ListId::List1, 1);
    typeInto(1, "-1");
    EXPECT_EQ(now().Text1[1], BoxNote{});
}

TEST_F(GuardFlow, TheReportGivesATextThatDoesNotReadWholeBesideItsNumber) {
    select(ListId::List1, 0);
    select(ListId::List2, 0);
    calculate("5кН", "1,5", " 1000 ");
    for (const char* line :
         {"Fr = 5 кН (введено «5кН»)\n", "Fa = 1 кН (введено «1,5»)\n", "n = 1000 об/мин\n"}) {
        EXPECT_NE(m.report.find(line), std::string::npos) << line << " in\n" << m.report;
    }
    // What was typed before «НЕЛЬЗЯ!!!» replaced it.
    calculate("5", "12abc", "пять");
    for (const char* line : {"Fa = 12 кН (введено «12abc»)\n", "n = 0 об/мин (введено «пять»)\n"}) {
        EXPECT_NE(m.report.find(line), std::string::npos) << line << " in\n" << m.report;
    }
}

// The life box's tooltip gives the ISO 281 figures beside the table's, and is marked when the
// ISO life is more than 10 % shorter. 205: C = 30, C0 = 20; 207: C = 25.5, C0 = 13.7.
TEST_F(GuardFlow, TheLifeBoxComparesItsLifeWithIso281) {
    struct Case {
        const char* name;
        int type, row;
        const char *fr, *fa, *n;
        const char* iso;  // the tooltip's last line; empty: none
        bool marked;
    };
    const Case cases[] = {
        // Fa/C0 = 0.1, 16/26 of the way from 0.084 to 0.11: e = 0.2923, Y = 1.4885, so
        // P = 0.56·2 + 1.4885·2 = 4.0969 against the table's 3.92; (3.92/4.0969)^3 = 0.876.
        {"the table's life 12 % long", 0, 0, "2", "2", "1500",
         "По ISO 281: e = 0.292, X = 0.56, Y = 1.49, P = 4.1 кН, L10h = 4363 ч (на 12.4 % меньше): "
         "долговечность в окне завышена",
         true},
        // Fa/C0 = 0.035, a quarter of the way from 0.028 to 0.056: e = 0.23, Y = 1.92;
        // P = 1.12 + 1.344 = 2.464 against 2.38.
        {"within 10 %", 0, 0, "2", "0.7", "1500",
         "По ISO 281: e = 0.23, X = 0.56, Y = 1.92, P = 2.46 кН, L10h = 20054 ч (на 9.88 % меньше)",
         false},
        // Above half of C0 the bearing takes no axial load at all: no life to compare; the box
        // is marked for the overload.
        {"overloaded: no comparison", 0, 2, "5", "11.6", "1000", "", true},
        {"no axial load", 0, 0, "2", "0", "1500", "", false},
        {"a negative axial load", 0, 0, "2", "-1", "1500", "", false},
        {"a roller type", 3, 0, "4", "2", "1000", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        select(ListId::List1, c.type);
        select(ListId::List2, c.row);
        calculate(c.fr, c.fa, c.n);
        const BoxNote life = now().Text6;
        const std::string iso = c.iso;
        const std::size_t at = life.text.find("По ISO 281");
        if (iso.empty()) {
            EXPECT_EQ(at, std::string::npos) << life.text;
            EXPECT_EQ(m.report.find("По ISO 281"), std::string::npos) << m.report;
        } else {
            ASSERT_NE(at, std::string::npos) << life.text;
            EXPECT_EQ(life.text.substr(at), iso);
            EXPECT_NE(m.report.find("\n" + iso + "\n"), std::string::npos) << m.report;
        }
        EXPECT_EQ(life.marked, c.marked);
        EXPECT_FALSE(now().Text5.marked);
    }
}

// The record's own f0 (the 7th field of balls.dat) reaches the comparison: Table 3 is read on
// f0·Fa/C0 = 13·2/20 = 1.3, 27/35 of the way from 1.03 to 1.38: e = 0.2954, Y = 1.4729.
TEST_F(GuardFlow, TheIso281ComparisonTakesTheRecordsF0) {
    dir.write("balls.dat", "205\t30000\t20000\t25\t52\t15\t13\n");
    select(ListId::List1, 0);
    select(ListId::List2, 0);
    calculate("2", "2", "1500");
    const std::string& life = now().Text6.text;
    EXPECT_EQ(life.substr(life.find("По ISO 281")),
              "По ISO 281: e = 0.295, X = 0.56, Y = 1.47, P = 4.07 кН, L10h = 4464 ч (на 10.4 % "
              "меньше): долговечность в окне завышена");
}

}  // namespace
}  // namespace bearing
