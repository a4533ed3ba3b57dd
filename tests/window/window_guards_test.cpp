// SPDX-License-Identifier: MIT
// The guards as the window shows them: a tint, a tooltip and an accessible description on the
// box, the box's text untouched. What they say is the core's to decide (tested with it); here:
// each shows for its case and not for the plain one, and reaches assistive technology.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include "form/guard_memory.h"
#include "form/guards.h"
#include "form/input_notes.h"
#include "form/texts.h"
#include "form_fixture.h"
#include "window/guards_view.h"

namespace bearing::test {
namespace {

class WindowGuardsTest : public FormTest {
  protected:
    void SetUp() override { open(); }

    // The guards of the same steps in the core.
    static Guards twinGuards(int type, int row, const char* fr, const char* fa, const char* n) {
        const Twin t = coreTwin(type, row, fr, fa, n);
        return guards(t.s, t.m);
    }

    QString description(const char* name) const {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget(name));
        return a ? a->text(QAccessible::Description) : QString("(no accessible interface)");
    }
    bool marked(const char* name) const {
        return box(name)->palette().color(QPalette::Base) == guardTint();
    }
    QString tip(const char* name) const { return box(name)->toolTip(); }
    // A box without a guard: no tint, tooltip or description.
    void expectPlain(const char* name) const {
        SCOPED_TRACE(name);
        EXPECT_FALSE(marked(name));
        EXPECT_EQ(tip(name), "");
        EXPECT_EQ(description(name), "");
    }
    void expectNote(const char* name, const BoxNote& note) const {
        SCOPED_TRACE(name);
        ASSERT_NE(note.text, "");
        EXPECT_EQ(marked(name), note.marked);
        EXPECT_EQ(tip(name), QString::fromStdString(note.text));
        EXPECT_EQ(description(name), QString::fromStdString(note.text));
    }
    void calculate(const char* fr, const char* fa, const char* n) {
        typeInto("Text1(0)", fr);
        if (*fa) typeInto("Text1(1)", fa);
        typeInto("Text1(2)", n);
        click("Command1");
    }
};

TEST_F(WindowGuardsTest, AnInputThatDoesNotReadWholeIsMarkedAsItIsTyped) {
    choose(0, 0);
    for (const char* name : {"Text1(0)", "Text1(1)", "Text1(2)"}) {
        for (const char* text : {"1,5", "12abc", "пять"}) {
            SCOPED_TRACE(text);
            box(name)->clear();
            typeInto(name, text);
            expectNote(name, BoxNote{true, readingNote(text)});
            EXPECT_EQ(boxText(name), QString::fromUtf8(text));
        }
        for (const char* text : {"1.5", "2e3", ""}) {
            SCOPED_TRACE(text);
            box(name)->clear();
            typeInto(name, text);
            expectPlain(name);
        }
    }
}

TEST_F(WindowGuardsTest, TheRefusedAxialLoadSaysWhatWasTypedAndWhy) {
    choose(0, 0);
    calculate("5", "12", "1000");
    ASSERT_EQ(boxText("Text1(1)"), QString::fromUtf8(kForbiddenText));
    expectNote("Text1(1)", twinGuards(0, 0, "5", "12", "1000").Text1[1]);
    EXPECT_NE(description("Text1(1)").indexOf("«12»"), -1);
    // Typed again, the box holds a load: nothing to say.
    box("Text1(1)")->clear();
    typeInto("Text1(1)", "1");
    expectPlain("Text1(1)");
    click("Command1");
    expectPlain("Text1(1)");
}

TEST_F(WindowGuardsTest, RatingsOfAnotherTypeAreMarked) {
    choose(0, 0);
    const QString own = description("Text2");
    EXPECT_NE(own.indexOf("205"), -1);
    EXPECT_NE(own.indexOf("Шариковые радиальные"), -1);
    EXPECT_EQ(description("Text3"), own);
    EXPECT_FALSE(marked("Text2"));

    clickRow("List1", 1);  // C and C0 keep the ball bearing's ratings
    ASSERT_EQ(boxText("Text2"), "30");
    for (const char* name : {"Text2", "Text3"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(marked(name));
        EXPECT_NE(description(name).indexOf("Роликовые цилиндрические"), -1);
    }
    clickRow("List2", 0);
    EXPECT_FALSE(marked("Text2"));
    EXPECT_NE(description("Text2").indexOf("NU 204"), -1);
}

TEST_F(WindowGuardsTest, TheLifeBoxGivesItsFiguresWhateverItShows) {
    expectPlain("Text6");  // no calculation yet
    choose(0, 0);
    for (const char* n : {"1000", "0"}) {  // 3600 hours; «Очень много»
        SCOPED_TRACE(n);
        box("Text1(0)")->clear();
        box("Text1(2)")->clear();
        calculate("5", "", n);
        const Twin twin = coreTwin(0, 0, "5", "", n);
        ASSERT_EQ(boxText("Text6"), QString::fromStdString(twin.s.Text6.text));
        expectNote("Text6", bearing::guards(twin.s, twin.m).Text6);
    }
}

// A load below the minimum and an s0 below its guideline mark the life box, and its note
// reaches assistive technology; a plain load leaves it unmarked.
TEST_F(WindowGuardsTest, TheLifeBoxIsMarkedBelowTheMinimumLoadAndTheGuidelineS0) {
    choose(0, 0);
    struct Case {
        const char* fr;
        const char* said;  // in the note; none: not marked
    };
    const Case cases[] = {
        {"0.1", "меньше минимальной нагрузки"},
        {"5", nullptr},
        {"200", "меньше рекомендуемого"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fr);
        box("Text1(0)")->clear();
        box("Text1(2)")->clear();
        calculate(c.fr, "", "1000");
        const Twin twin = coreTwin(0, 0, c.fr, "", "1000");
        expectNote("Text6", bearing::guards(twin.s, twin.m).Text6);
        EXPECT_EQ(marked("Text6"), c.said != nullptr);
        if (c.said) {
            EXPECT_NE(description("Text6").indexOf(QString::fromUtf8(c.said)), -1);
        }
    }
}

TEST_F(WindowGuardsTest, NotFoundSaysWhatWasSearchedFor) {
    choose(0, 0);
    typeInto("Text7", "999");
    click("Command2");
    ASSERT_EQ(boxText("Text7"), "Not found");
    EXPECT_TRUE(marked("Text7"));
    EXPECT_NE(description("Text7").indexOf("«999»"), -1);
    // As soon as the box holds the user's text again.
    click("Text7");
    key(Qt::Key_A, Qt::ControlModifier);
    type("206");
    expectPlain("Text7");
    click("Command2");
    EXPECT_EQ(selectedRow("List2"), 1);
    expectPlain("Text7");
}

TEST_F(WindowGuardsTest, AResultWiderThanItsBoxShowsWholeInItsTooltip) {
    choose(1, 0);  // roll1: P = P0 = Fr
    calculate("5", "", "1000");
    expectPlain("Text4");
    expectPlain("Text5");

    const char* wide = "-1.23456789012345E+100";
    box("Text1(0)")->clear();
    typeInto("Text1(0)", wide);
    click("Command1");
    for (const char* name : {"Text4", "Text5"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(boxText(name), wide);
        EXPECT_EQ(tip(name), wide);
        EXPECT_FALSE(marked(name));
    }
}

TEST_F(WindowGuardsTest, AnOverloadedBallBearingMarksPAndTheLifeButNotP0) {
    choose(0, 2);                    // 207: C0 = 13.7
    calculate("5", "11.6", "1000");  // Fa/C0 above 0.5
    const Guards twin = twinGuards(0, 2, "5", "11.6", "1000");
    ASSERT_TRUE(twin.Text4.marked);
    ASSERT_TRUE(twin.Text6.marked);
    expectNote("Text4", twin.Text4);
    expectNote("Text6", twin.Text6);
    EXPECT_NE(description("Text4").indexOf("Fa/C0 = 0.847"), -1);
    expectPlain("Text5");
}

TEST_F(WindowGuardsTest, ResultsOfOtherInputsAreMarkedUntilTheNextCalculation) {
    const char* results[] = {"Text4", "Text5", "Text6"};
    const auto expectStale = [&](const char* changed) {
        for (const char* name : results) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(marked(name));
            EXPECT_TRUE(description(name).startsWith(QString::fromUtf8(
                "Расчет для 206: Fr = 5, Fa = 1.5, n = 1500. После него изменено: ")));
            EXPECT_NE(description(name).indexOf(QString::fromUtf8(changed)), -1)
                << description(name).toStdString();
            EXPECT_EQ(tip(name), description(name));
        }
    };
    const auto expectFresh = [&] {
        for (const char* name : results) {
            SCOPED_TRACE(name);
            EXPECT_FALSE(marked(name));
        }
        expectPlain("Text4");
        expectPlain("Text5");
    };
    const auto again = [&] {
        choose(0, 1);
        click("Command1");
        expectFresh();
    };
    choose(0, 1);
    calculate("5", "1.5", "1500");
    expectFresh();
    typeInto("Text1(0)", ".0");
    ASSERT_EQ(boxText("Text1(0)"), "5.0");  // the same load
    expectFresh();
    clickRow("List2", 0);
    expectStale("подшипник (теперь 205)");
    again();
    clickRow("List1", 3);
    expectStale("тип (теперь «Роликовые конические»)");
    again();
    typeInto("Text7", "999");
    click("Command2");  // «Not found»: the first bearing, 205
    expectStale("подшипник (теперь 205)");
    again();
    box("Text1(2)")->clear();
    typeInto("Text1(2)", "1000");
    expectStale("n (теперь 1000)");
    click("Command1");
    for (const char* name : results)
        EXPECT_FALSE(marked(name)) << name;
}

TEST_F(WindowGuardsTest, NotFoundGoesWhenAnotherBearingOrTypeIsChosen) {
    choose(0, 0);
    for (const char* listName : {"List2", "List1"}) {
        SCOPED_TRACE(listName);
        box("Text7")->clear();
        typeInto("Text7", "999");
        click("Command2");
        ASSERT_TRUE(marked("Text7"));
        clickRow(listName, 1);
        expectPlain("Text7");
        EXPECT_EQ(boxText("Text7"), "Not found");
    }
}

TEST_F(WindowGuardsTest, LoadsBelowZeroAndSpeedsNotAboveItAreMarked) {
    choose(0, 0);
    calculate("-5", "-1", "0");
    const Twin twin = coreTwin(0, 0, "-5", "-1", "0");
    EXPECT_EQ(boxText("Text4"), QString::fromStdString(twin.s.Text4.text));  // computed as ever
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string name = "Text1(" + std::to_string(i) + ")";
        ASSERT_TRUE(bearing::guards(twin.s, twin.m).Text1.at(i).marked) << name;
        expectNote(name.c_str(), bearing::guards(twin.s, twin.m).Text1.at(i));
    }
    // After «Расчет» an empty speed box stands for 0 too.
    box("Text1(2)")->clear();
    EXPECT_TRUE(marked("Text1(2)"));
    EXPECT_TRUE(description("Text1(2)").startsWith(QString::fromUtf8("Пусто")));
}

TEST_F(WindowGuardsTest, TheLifeBoxIsMarkedWhenTheIso281LifeIsMuchShorter) {
    choose(0, 0);
    calculate("2", "0.7", "1500");  // within 10 % of the table's
    const Guards near = twinGuards(0, 0, "2", "0.7", "1500");
    ASSERT_FALSE(near.Text6.marked);
    expectNote("Text6", near.Text6);
    EXPECT_NE(description("Text6").indexOf("По ISO 281"), -1);

    box("Text1(1)")->clear();
    typeInto("Text1(1)", "2");  // 12 % shorter
    click("Command1");
    const Guards far = twinGuards(0, 0, "2", "2", "1500");
    ASSERT_TRUE(far.Text6.marked);
    expectNote("Text6", far.Text6);
    expectPlain("Text4");  // P stays the table's: only the life is compared
}

class ReportTest : public WindowGuardsTest {
  protected:
    static QAction* reportAction(QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->text() == QString::fromUtf8(kCopyReportText)) return a;
        }
        return nullptr;
    }
};

TEST_F(ReportTest, CtrlShiftCCopiesTheReportOfTheLastCalculation) {
    QApplication::clipboard()->setText("before");
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");  // no calculation yet

    choose(0, 0);
    calculate("5", "12", "1000");
    const Twin twin = coreTwin(0, 0, "5", "12", "1000");
    ASSERT_NE(twin.m.report, "");
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(twin.m.report));
    // Fa/C0 = 12/20 above 0.5: the P box keeps its figure, the report gives none.
    EXPECT_FALSE(QApplication::clipboard()->text().contains("P = " + boxText("Text4")));
    EXPECT_TRUE(QApplication::clipboard()->text().contains(
        QString::fromUtf8("\nP: не дается — Fa/C0 = 0.6 больше 0.5\n")));
    // Of the last calculation, whatever was chosen since; its first line says what changed.
    clickRow("List2", 2);
    click("Text4");
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.endsWith(QString::fromStdString(twin.m.report))) << copied.toStdString();
    EXPECT_TRUE(copied.startsWith(QString::fromUtf8("Отчет о прежнем расчете")))
        << copied.toStdString();
    EXPECT_NE(copied.section('\n', 0, 0).indexOf("207"), -1) << copied.toStdString();
}

TEST_F(ReportTest, TheResultBoxesContextMenusCopyIt) {
    for (const char* name : {"Text4", "Text5", "Text6"}) {
        SCOPED_TRACE(name);
        QMenu* menu = contextMenu(name);
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(reportAction(menu), nullptr);
        EXPECT_FALSE(reportAction(menu)->isEnabled());  // nothing calculated yet
        closeMenu(menu);
    }
    choose(3, 0);
    calculate("4", "2", "1000");
    const std::string report = coreTwin(3, 0, "4", "2", "1000").m.report;
    for (const char* name : {"Text4", "Text5", "Text6"}) {
        SCOPED_TRACE(name);
        QApplication::clipboard()->setText("before");
        QMenu* menu = contextMenu(name);
        ASSERT_NE(menu, nullptr);
        QAction* action = reportAction(menu);
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(report));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        closeMenu(nullptr);
    }
    // The input boxes keep their own menus.
    QMenu* menu = contextMenu("Text1(0)");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(reportAction(menu), nullptr);
    closeMenu(menu);
}

}  // namespace
}  // namespace bearing::test
