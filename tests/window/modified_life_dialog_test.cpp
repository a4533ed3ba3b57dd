// SPDX-License-Identifier: MIT
// The modified-life dialog as the user meets it: opened by Ctrl+M or from the life box's
// context menu, typed into, read back through the accessibility interfaces. What it says is the
// core's view (tested with it); here: the wiring, what reaches assistive technology, that the
// inputs last, and the report.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QXYSeries>

#include "calc/life_curve.h"
#include "form/guard_memory.h"
#include "form/modified_life_report.h"
#include "form/modified_life_texts.h"
#include "form/modified_life_view.h"
#include "form_fixture.h"
#include "support/typos.h"
#include "window/guards_view.h"
#include "window/life_chart.h"

namespace bearing::test {
namespace {

// The object names of the figures, in the order of kModifiedLifeFigures.
constexpr const char* kFigures[] = {"nuValue", "nu1Value",  "kappaValue", "isoLoadValue",
                                    "xValue",  "aIsoValue", "a1Value",    "lifeValue"};

class ModifiedLifeDialogTest : public FormTest {
  protected:
    void SetUp() override { open(); }

    void calculate(const char* fr, const char* fa, const char* n) {
        for (const char* name : {"Text1(0)", "Text1(1)", "Text1(2)"})
            box(name)->clear();
        typeInto("Text1(0)", fr);
        if (*fa) typeInto("Text1(1)", fa);
        typeInto("Text1(2)", n);
        click("Command1");
    }

    QDialog* dialog() const { return form->findChild<QDialog*>("ModifiedLifeDialog"); }
    void openByKey() {
        // An activation of the window still on its way would take the dialog's place.
        QApplication::processEvents();
        ASSERT_TRUE(form->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
        ASSERT_NE(dialog(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog()));
        QApplication::processEvents();
        ASSERT_TRUE(dialog()->isActiveWindow());
    }
    void closeByEscape() {
        QWidget* focus = dialog()->focusWidget();
        QTest::keyClick(focus ? focus : dialog(), Qt::Key_Escape);
        ASSERT_FALSE(dialog()->isVisible());
        // The window is active again, as the window manager makes it.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Replaces a dialog box's text as the user does: select all, type.
    void retype(const char* name, const QString& text) {
        click(name);
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        type(text);
    }
    QString accessibleName(QWidget* w) const {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(QAccessible::Name) : QString("(no accessible interface)");
    }
    // What the dialog shows for its figures, as screen readers get it: each figure's line, or
    // the refusal in their place.
    QStringList shown() const {
        QStringList lines;
        QWidget* refusal = widget("refusal");
        if (refusal->isVisible()) return {accessibleName(refusal)};
        for (const char* name : kFigures) {
            if (widget(name)->isVisible() && !label(name)->text().isEmpty())
                lines << accessibleName(widget(name));
        }
        return lines;
    }
    static QStringList expected(const Twin& t, const ModifiedLifeInputs& in) {
        const ModifiedLifeView v = modifiedLifeView(t.s, t.m, in);
        if (!v.refusal.empty()) return {QString::fromStdString(v.refusal)};
        QStringList lines;
        for (std::size_t i = 0; i < v.figures.size(); ++i) {
            if (!v.figures[i].empty()) lines << QString::fromStdString(figureLine(i, v.figures[i]));
        }
        return lines;
    }
};

TEST_F(ModifiedLifeDialogTest, CtrlMOpensItAndEscapeClosesIt) {
    EXPECT_EQ(dialog(), nullptr);  // made when first asked for
    openByKey();
    EXPECT_EQ(dialog(), form->findChild<QDialog*>());  // the window's only dialog
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_FALSE(dialog()->isModal());  // the window stays usable beside it
    EXPECT_EQ(dialog()->windowTitle(), QString::fromUtf8(kModifiedLifeTitle));
    EXPECT_EQ(shown(),
              QStringList{QString::fromUtf8(
                  "Нет расчета: выберите подшипник, введите нагрузки и нажмите «Расчет»")});
    closeByEscape();
    EXPECT_TRUE(form->isVisible());
}

TEST_F(ModifiedLifeDialogTest, TheLifeBoxsMenuOpensItThroughTheAccessibilityInterface) {
    QMenu* menu = contextMenu("Text6");
    ASSERT_NE(menu, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(menu);
    ASSERT_NE(a, nullptr);
    QAccessibleInterface* entry = nullptr;
    for (int i = 0; i < a->childCount(); ++i) {
        if (a->child(i)->text(QAccessible::Name) == QString::fromUtf8(kModifiedLifeCommandText))
            entry = a->child(i);
    }
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->actionInterface(), nullptr);
    entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog()));
    EXPECT_TRUE(dialog()->isVisible());
    if (QApplication::activePopupWidget()) QApplication::activePopupWidget()->close();

    // P and P0 keep the report alone.
    for (const char* name : {"Text4", "Text5"}) {
        SCOPED_TRACE(name);
        QLineEdit* b = box(name);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, b->rect().center(),
                                b->mapToGlobal(b->rect().center()));
        QApplication::sendEvent(b, &event);
        QMenu* other = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(other, nullptr);
        for (const QAction* action : other->actions())
            EXPECT_NE(action->text(), QString::fromUtf8(kModifiedLifeCommandText));
        other->close();
    }
}

TEST_F(ModifiedLifeDialogTest, ShowsTheCoresFiguresAsTheInputsAreTyped) {
    choose(0, 0);  // 205
    calculate("5", "", "1000");
    const Twin twin = coreTwin(0, 0, "5", "", "1000");
    openByKey();
    ModifiedLifeInputs in;
    EXPECT_EQ(boxText("cu"), "0.909");  // C0/22, no Cu in the catalogue
    EXPECT_EQ(caption("cuNote"),
              QString::fromUtf8("Cu — оценка по ISO 281, приложение B;\nPu изготовителя часто "
                                "ниже,\nвведите его здесь или в поле Cu каталога"));
    EXPECT_EQ(boxText("eC"), "0.5");  // normal cleanliness for dm below 100 mm
    EXPECT_EQ(shown(), expected(twin, in));
    EXPECT_EQ(shown().value(0), QString::fromUtf8("ν: пустое значение, нужно число"));

    retype("nu", "46");
    in.nu = "46";
    EXPECT_EQ(shown(), expected(twin, in));
    EXPECT_EQ(shown().value(6), QString::fromUtf8("Lnmh = 13141 ч"));

    // The oil's data instead: ν computed is shown too.
    QWidget* fromOil = widget("viscosityFromOil");
    click(fromOil, QPoint(8, fromOil->height() / 2));
    EXPECT_FALSE(widget("nu")->isEnabled());
    retype("nu40", "68");
    retype("nu100", "8.5");
    retype("temperature", "70");
    in.fromOilData = true;
    in.nu40 = "68";
    in.nu100 = "8.5";
    in.temperature = "70";
    EXPECT_EQ(shown(), expected(twin, in));
    EXPECT_EQ(shown().value(0), QString::fromUtf8("ν = 19.8 мм²/с"));

    // Another class and reliability, chosen by keyboard.
    widget("reliability")->setFocus();
    key(Qt::Key_Down);
    in.reliability = 1;
    EXPECT_EQ(qobject_cast<QComboBox*>(widget("reliability"))->currentIndex(), 1);
    EXPECT_EQ(shown(), expected(twin, in));
    widget("cleanliness")->setFocus();
    key(Qt::Key_End);
    in.cleanliness = 7;
    EXPECT_TRUE(widget("eC")->isEnabled());
    EXPECT_EQ(shown(), expected(twin, in));  // eC typed, and still empty
    retype("eC", "0.3");
    retype("cu", "2");
    in.eC = "0.3";
    in.cuTyped = true;
    in.cu = "2";
    EXPECT_EQ(caption("cuNote"), "");
    EXPECT_EQ(shown(), expected(twin, in));
}

// Typed into the real ν box, each typo gets the words the command line says of it.
TEST_F(ModifiedLifeDialogTest, TyposInTheNuBoxGetTheCommandLinesWords) {
    choose(0, 0);
    calculate("5", "", "1000");
    openByKey();
    for (const Typo& typo : kTypos) {
        SCOPED_TRACE(typo.name);
        retype("nu", QString::fromUtf8(typo.typed));
        EXPECT_EQ(shown(),
                  QStringList{QString::fromUtf8((std::string("ν: ") + typo.words).c_str())});
    }
    retype("nu", "46");
    EXPECT_EQ(shown().value(6), QString::fromUtf8("Lnmh = 13141 ч"));  // after P по ISO 281
}

// A ball bearing's modified life is on ISO 281's P, which the dialog names beside the window's
// P; a roller's is on the window's P, and the row is not there.
TEST_F(ModifiedLifeDialogTest, ABallBearingsLifeIsOnIsosLoadAndTheDialogSaysWhich) {
    choose(0, 1);  // 206: C0 = 10 kN
    calculate("2", "1", "1500");
    // The window's band for Fa/C0 = 0.1: e = 0.31, Y = 1.4, so P = 0.56·2 + 1.4·1 = 2.52 kN.
    EXPECT_EQ(box("Text4")->text(), "2.52");
    openByKey();
    retype("nu", "46");
    // ISO 281's Table 3 between Fa/C0 = 0.084 and 0.11: e = 0.2923 < Fa/Fr = 0.5, and
    // Y = 1.55 − 0.1·0.016/0.026 = 1.4885, so P = 1.12 + 1.4885 = 2.6085 kN.
    EXPECT_TRUE(widget("isoLoadValue")->isVisible());
    EXPECT_EQ(accessibleName(widget("isoLoadValue")), QString::fromUtf8("P по ISO 281 = 2.61 кН"));
    ModifiedLifeInputs in;
    in.nu = "46";
    EXPECT_EQ(shown(), expected(coreTwin(0, 1, "2", "1", "1500"), in));
    closeByEscape();

    choose(3, 0);  // 7204
    calculate("4", "2", "1000");
    openByKey();
    EXPECT_FALSE(widget("isoLoadValue")->isVisible());
    EXPECT_EQ(shown(), expected(coreTwin(3, 0, "4", "2", "1000"), in));
    EXPECT_TRUE(widget("lifeValue")->isVisible());
}

// Beside the figures, the chart of the life against the load: L10h always, Lnmh once the
// inputs give a lubrication, as the core's points for the last «Расчет».
TEST_F(ModifiedLifeDialogTest, ItsChartGainsTheLnmhCurveWhenTheInputsGiveOne) {
    choose(0, 0);
    calculate("5", "", "1000");
    openByKey();
    auto* chart = dialog()->findChild<LifeChart*>("lifeChart");
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    const auto names = [&] {
        QStringList list;
        for (QAbstractSeries* series : chart->chart()->series())
            list << series->name();
        return list;
    };
    EXPECT_TRUE(names().contains(QString::fromUtf8(kBasicCurveName)));
    EXPECT_FALSE(names().contains(QString::fromUtf8(kModifiedCurveName)));  // ν not typed

    retype("nu", "46");
    ASSERT_TRUE(names().contains(QString::fromUtf8(kModifiedCurveName)));
    const ModifiedLifeInputs in = [] {
        ModifiedLifeInputs i;
        i.nu = "46";
        return i;
    }();
    const Twin twin = coreTwin(0, 0, "5", "", "1000");
    const TypedLubrication typed = typedLubrication(*twin.m.last, in);
    ASSERT_EQ(typed.refusal, "");
    const LifeCurves curves = lifeCurves(*twin.m.last, &typed.lubrication);
    for (QAbstractSeries* series : chart->chart()->series()) {
        if (series->name() != QString::fromUtf8(kModifiedCurveName)) continue;
        const auto* xy = qobject_cast<QXYSeries*>(series);
        ASSERT_NE(xy, nullptr);
        ASSERT_EQ(static_cast<std::size_t>(xy->count()), curves.modified.size());
        EXPECT_EQ(xy->at(0).y(), curves.modified[0].hours);
    }
    EXPECT_EQ(accessibleName(chart), QString::fromUtf8(kLifeChartTitle));
}

// What the dialog shows, whatever its notes say: each label in the room its text needs (a
// wrapped one at its width), inside its group, and the chart's legend uncut. Through the notes
// that grow and shrink: the estimate of Cu (three lines), what has changed since «Расчет»
// (every input, long numbers), a long refusal, the figures of the oil's data.
TEST_F(ModifiedLifeDialogTest, EveryTextIsWholeWhateverItsNotesSay) {
    const auto expectWhole = [&](const char* when) {
        SCOPED_TRACE(when);
        QApplication::processEvents();
        for (QLabel* l : dialog()->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(dialog())) continue;
            SCOPED_TRACE(l->objectName().isEmpty() ? l->text().toStdString()
                                                   : l->objectName().toStdString());
            const QSize hint = l->sizeHint();
            if (l->wordWrap()) {
                EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
            } else {
                EXPECT_LE(hint.width(), l->width()) << l->text().toStdString();
                EXPECT_LE(hint.height(), l->height()) << l->text().toStdString();
            }
            const QWidget* group = l->parentWidget();
            EXPECT_TRUE(QRect(QPoint(), group->size()).contains(l->geometry()));
        }
        auto* chart = dialog()->findChild<LifeChart*>("lifeChart");
        QStringList texts;
        for (QGraphicsItem* item : chart->scene()->items()) {
            if (const auto* t = qgraphicsitem_cast<QGraphicsTextItem*>(item); t && t->isVisible())
                texts << t->toPlainText();
        }
        for (QLegendMarker* marker : chart->chart()->legend()->markers()) {
            if (marker->isVisible()) {
                EXPECT_TRUE(texts.contains(marker->label())) << texts.join(" | ").toStdString();
            }
        }
    };
    openByKey();
    expectWhole("no calculation yet");
    closeByEscape();
    choose(0, 0);
    calculate("5", "", "1000");
    openByKey();
    expectWhole("Cu estimated");
    EXPECT_EQ(caption("cuNote").count('\n'), 2);
    retype("nu", "46");
    expectWhole("the figures");
    const int height = dialog()->height();

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    clickRow("List1", 2);
    clickRow("List2", 1);
    box("Text1(0)")->clear();
    typeInto("Text1(0)", "4.12345678901234");
    typeInto("Text1(1)", "0.000123456789012");
    box("Text1(2)")->clear();
    typeInto("Text1(2)", "1500.98765432101");
    expectWhole("every input changed since");
    EXPECT_GT(dialog()->height(), height);  // it grew for the note
    ASSERT_NE(caption("calculation").indexOf(QString::fromUtf8("После него изменено")), -1);

    dialog()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog()));
    QWidget* fromOil = widget("viscosityFromOil");
    click(fromOil, QPoint(8, fromOil->height() / 2));
    retype("nu40", "68,000000000000000000000000000000000001");
    expectWhole("a long refusal");
    retype("nu40", "68");
    retype("nu100", "8.5");
    retype("temperature", "70");
    retype("cu", "2");
    expectWhole("the oil's data, Cu typed");
    EXPECT_EQ(caption("cuNote"), "");
    retype("cu", "4.5");
    expectWhole("a Cu that looks like newtons");
    EXPECT_EQ(caption("cuNote").count('\n'), 1);
}

// A Cu typed above a fifth of C0 is marked as the window marks a box: tinted, the warning as its
// tooltip and as its description through the accessibility interface, and under it in the note;
// a Cu below loses the mark. (When a Cu looks like newtons is the core's: tested with it.)
TEST_F(ModifiedLifeDialogTest, ACuThatLooksLikeNewtonsIsMarkedForEveryone) {
    choose(0, 0);  // 205, C0 = 20 kN
    calculate("5", "", "1000");
    const Twin twin = coreTwin(0, 0, "5", "", "1000");
    openByKey();
    retype("nu", "46");
    QLineEdit* cu = box("cu");
    const QColor plain = cu->palette().color(QPalette::Base);
    const auto description = [&] {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(cu);
        return a ? a->text(QAccessible::Description) : QString("(no accessible interface)");
    };
    EXPECT_EQ(description(), "");
    retype("cu", "4.5");
    ModifiedLifeInputs in;
    in.nu = "46";
    in.cuTyped = true;
    in.cu = "4.5";
    const ModifiedLifeView v = modifiedLifeView(twin.s, twin.m, in);
    ASSERT_FALSE(v.cuWarning.empty());
    EXPECT_EQ(description(), QString::fromStdString(v.cuWarning));
    EXPECT_EQ(cu->toolTip(), QString::fromStdString(v.cuWarning));
    EXPECT_EQ(cu->palette().color(QPalette::Base), guardTint());
    EXPECT_EQ(caption("cuNote"), QString::fromStdString(v.cuNote));
    EXPECT_EQ(shown(), expected(twin, in));  // the figures stand: a warning, not a refusal

    retype("cu", "2");
    EXPECT_EQ(description(), "");
    EXPECT_EQ(cu->toolTip(), "");
    EXPECT_EQ(cu->palette().color(QPalette::Base), plain);
    EXPECT_EQ(caption("cuNote"), "");
}

TEST_F(ModifiedLifeDialogTest, ARefusalStandsInPlaceOfTheFigures) {
    struct Case {
        const char* name;
        const char* fr;
        const char* fa;
        const char* nu;
    };
    const Case cases[] = {
        {"a decimal comma", "5", "", "1,5"},
        {"κ below 0.1", "5", "", "1"},
        {"overload", "5", "11", "46"},  // Fa/C0 = 11/20
    };
    choose(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calculate(c.fr, c.fa, "1000");
        openByKey();
        retype("nu", QString::fromUtf8(c.nu));
        ModifiedLifeInputs in;
        in.nu = c.nu;
        const QStringList want = expected(coreTwin(0, 0, c.fr, c.fa, "1000"), in);
        ASSERT_EQ(want.size(), 1);
        EXPECT_EQ(shown(), want);
        for (const char* name : kFigures)
            EXPECT_FALSE(widget(name)->isVisible()) << name;
        closeByEscape();
    }
}

TEST_F(ModifiedLifeDialogTest, ItsInputsLastAndItFollowsTheNextCalculation) {
    choose(0, 0);
    calculate("5", "", "1000");
    openByKey();
    retype("nu", "46");
    widget("reliability")->setFocus();
    key(Qt::Key_Down);
    closeByEscape();
    openByKey();
    EXPECT_EQ(boxText("nu"), "46");
    EXPECT_EQ(qobject_cast<QComboBox*>(widget("reliability"))->currentIndex(), 1);
    ModifiedLifeInputs in;
    in.nu = "46";
    in.reliability = 1;
    EXPECT_EQ(shown(), expected(coreTwin(0, 0, "5", "", "1000"), in));

    // With the dialog open: the loads typed since don't count until «Расчет».
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    box("Text1(0)")->clear();
    typeInto("Text1(0)", "4");
    EXPECT_EQ(shown(), expected(coreTwin(0, 0, "5", "", "1000"), in));
    EXPECT_NE(caption("calculation").indexOf(QString::fromUtf8("Fr (теперь 4)")), -1);
    click("Command1");
    EXPECT_EQ(shown(), expected(coreTwin(0, 0, "4", "", "1000"), in));
    EXPECT_EQ(caption("calculation"),
              QString::fromUtf8("Для расчета: 205, P = 4 кН, n = 1000 об/мин, dm = 38.5 мм"));
}

TEST_F(ModifiedLifeDialogTest, TheCopiedReportCarriesItsBlockOnceOpened) {
    choose(0, 0);
    calculate("5", "", "1000");
    const Twin twin = coreTwin(0, 0, "5", "", "1000");
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(twin.m.report));

    openByKey();
    retype("nu", "46");
    closeByEscape();
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    ModifiedLifeInputs in;
    in.nu = "46";
    const std::string block = modifiedLifeReportLines(twin.s, twin.m, in);
    ASSERT_NE(block.find("Lnmh = 13141 ч"), std::string::npos);
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(twin.m.report + block));
}

TEST_F(ModifiedLifeDialogTest, EveryInputIsNamedAndReachedByTab) {
    openByKey();
    const char* inputs[] = {"viscosityTyped", "nu",    "viscosityFromOil",
                            "nu40",           "nu100", "temperature",
                            "cleanliness",    "eC",    "cu",
                            "reliability",    "close"};
    for (const char* name : inputs) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(accessibleName(widget(name)).isEmpty());
    }
    // The ways of giving ν40, ν100 and t, and eC, are off until chosen: Tab skips them.
    widget("viscosityTyped")->setFocus();
    QStringList order;
    for (int i = 0; i < 6; ++i) {
        order << focusName();
        key(Qt::Key_Tab);
    }
    EXPECT_EQ(order.join(' '), "viscosityTyped nu cleanliness cu reliability close");
    // Alt and the caption's underlined letter.
    key(Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(focusName(), "cu");
}

}  // namespace
}  // namespace bearing::test
