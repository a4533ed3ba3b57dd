// SPDX-License-Identifier: MIT
// The selection dialog as the user meets it: opened by Ctrl+B or from the menus, worked from
// the keyboard alone, read through the accessibility interfaces. What it lists is the core's
// view (tested with it); here: the wiring, what reaches assistive technology, and that a
// chosen row leaves the window as a click on List2 and «Расчет» leave it.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "catalogue/bearing_types.h"
#include "form/form_load.h"
#include "form/modified_life_texts.h"
#include "form/selection.h"
#include "form/selection_texts.h"
#include "form/selection_view.h"
#include "form_fixture.h"
#include "state/numbers.h"
#include "support/generated_catalogue.h"
#include "window/selection_dialog.h"

namespace bearing::test {
namespace {

class SelectionDialogTest : public FormTest {
  protected:
    void SetUp() override { open(); }

    QDialog* dialog() const { return form->findChild<QDialog*>("SelectionDialog"); }
    QAction* action() const { return form->findChild<QAction*>("selectionAction"); }
    QTableView* table() const { return dialog()->findChild<QTableView*>("fits"); }
    QWidget* inDialog(const char* name) const {
        auto* w = dialog()->findChild<QWidget*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void openByKey() {
        // An activation of the window still on its way would take the dialog's place.
        QApplication::processEvents();
        ASSERT_TRUE(form->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
        ASSERT_NE(dialog(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog()));
        QApplication::processEvents();
        ASSERT_TRUE(dialog()->isActiveWindow());
    }
    void closeByEscape() {
        QWidget* focus = dialog()->focusWidget();
        QTest::keyClick(focus ? focus : dialog(), Qt::Key_Escape);
        ASSERT_FALSE(dialog()->isVisible());
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void typeLoads(const char* fr, const char* fa, const char* n) {
        for (const char* name : {"Text1(0)", "Text1(1)", "Text1(2)"})
            box(name)->clear();
        typeInto("Text1(0)", fr);
        if (*fa) typeInto("Text1(1)", fa);
        typeInto("Text1(2)", n);
    }
    // Types into the dialog's focused box, replacing its text.
    void retype(const char* name, const QString& text) {
        QWidget* w = inDialog(name);
        w->setFocus();
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        type(text);
    }
    // The List2 positions and designations the dialog lists, top to bottom.
    std::vector<int> listedRecords() const {
        std::vector<int> out;
        const QAbstractItemModel* m = table()->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            const QString shown = m->index(r, 0).data().toString();
            const auto& items = state.List2.items;
            const auto at = std::find(items.begin(), items.end(), shown.toStdString());
            out.push_back(at == items.end() ? -1 : static_cast<int>(at - items.begin()));
        }
        return out;
    }
    static std::vector<int> positions(const Selection& sel) {
        std::vector<int> out;
        for (const SelectedBearing& b : sel.fits)
            out.push_back(b.position);
        return out;
    }
    // The boxes' texts, by object name.
    std::map<QString, QString> boxTexts() const {
        std::map<QString, QString> out;
        for (const QLineEdit* b : form->findChildren<QLineEdit*>()) {
            if (b->window() == form.get()) out[b->objectName()] = b->text();
        }
        return out;
    }
    const SelectionInputs& selectionInputs() const {
        return static_cast<SelectionDialog*>(dialog())->inputs();
    }
    static QString accessibleName(QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(QAccessible::Name) : QString("(no accessible interface)");
    }
};

TEST_F(SelectionDialogTest, GreyedOutUntilACatalogueIsLoaded) {
    ASSERT_NE(action(), nullptr);
    EXPECT_FALSE(action()->isEnabled());  // no type chosen: no designations
    auto* calculation = form->findChild<QMenu*>("calculationMenu");
    ASSERT_NE(calculation, nullptr);
    EXPECT_TRUE(calculation->actions().contains(action()));
    clickRow("List1", 0);
    EXPECT_TRUE(action()->isEnabled());
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog()));
    EXPECT_FALSE(dialog()->isModal());  // the window stays usable beside it
    EXPECT_EQ(dialog()->windowTitle(), QString::fromUtf8(kSelectionTitle));
}

// The dialog, list and all, opens whole on a screen of 1024 × 768, a laptop's or a projector's.
TEST_F(SelectionDialogTest, FitsASmallScreen) {
    clickRow("List1", 0);
    typeLoads("2", "0.5", "1000");
    openByKey();
    retype("hours", "100");
    EXPECT_LE(dialog()->frameGeometry().width(), 1024);
    EXPECT_LE(dialog()->frameGeometry().height(), 700);
    EXPECT_LE(dialog()->minimumSizeHint().width(), 1024);
}

// Beside the report's commands in the result boxes' menus, as a screen reader finds it there.
TEST_F(SelectionDialogTest, TheResultBoxesMenusOpenIt) {
    clickRow("List1", 0);
    for (const char* name : {"Text4", "Text5", "Text6"}) {
        SCOPED_TRACE(name);
        QMenu* menu = contextMenu(name);
        ASSERT_NE(menu, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(menu);
        QAccessibleInterface* entry = nullptr;
        for (int i = 0; i < a->childCount(); ++i) {
            if (a->child(i)
                    ->text(QAccessible::Name)
                    .startsWith(QString::fromUtf8(kSelectionCommandText)))
                entry = a->child(i);
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_FALSE(entry->state().disabled);
        closeMenu(menu);
    }
}

TEST_F(SelectionDialogTest, EveryInputIsNamedAndReachedByTabAndEscapeCloses) {
    clickRow("List1", 0);
    typeLoads("2", "0.5", "1000");
    openByKey();
    EXPECT_EQ(focusName(), "hours");  // the first time
    type("100");
    struct Case {
        const char* object;
        const char* name;
    };
    const std::string dFrom = std::string(kSizeNames[0].name) + kFromName;
    const std::string widthTo = std::string(kSizeNames[2].name) + kToName;
    const Case cases[] = {{"hours", kRequiredLifeName},
                          {"reliability", kReliabilityName},
                          {"quietRunning", kQuietRunningName},
                          {"operation", kOperationName},
                          {"fw", kLoadFactorName},
                          {"dFrom", dFrom.c_str()},
                          {"widthTo", widthTo.c_str()},
                          {"order", kOrderName},
                          {"fits", kFitsName},
                          {"choose", "Выбрать"},
                          {"close", kCloseText}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        QWidget* w = inDialog(c.object);
        // Qt's interface of a list of choices names it by the entry chosen, and gives the
        // widget's own name as its description.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (qobject_cast<QComboBox*>(w)) {
            EXPECT_EQ(w->accessibleName(), QString::fromUtf8(c.name));
            EXPECT_EQ(a->text(QAccessible::Value), qobject_cast<QComboBox*>(w)->currentText());
        } else {
            EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.name));
        }
    }
    inDialog("hours")->setFocus();
    QStringList order;
    for (int i = 0; i < 15; ++i) {
        order << focusName();
        key(Qt::Key_Tab);
    }
    EXPECT_EQ(order.join(' '),
              "hours reliability quietRunning operation fw dFrom dTo outerFrom outerTo "
              "widthFrom widthTo order fits choose close");
    EXPECT_EQ(focusName(), "hours");  // round again
    // Alt and a caption's underlined letter.
    key(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(focusName(), "dFrom");
    closeByEscape();
    EXPECT_TRUE(form->isVisible());
    // Opened again where the user left it.
    openByKey();
    EXPECT_EQ(focusName(), "dFrom");
}

// The dialog lists what the core's selection gives for the same inputs, in the same order:
// over generated catalogues of every type, by size and by life, with and without bounds.
TEST_F(SelectionDialogTest, ListsTheCoresSelectionInItsOrderForEveryType) {
    struct Case {
        const char* fr;
        const char* fa;
        const char* n;
        const char* hours;
        const char* dFrom;
        const char* outerTo;
        int order;
    };
    const Case cases[] = {{"3", "1", "1500", "8000", "", "", 0},
                          {"6", "2", "800", "20000", "25", "", 1},
                          {"2", "0", "3000", "5000", "", "90", 0},
                          {"40", "5", "1000", "30000", "", "", 0}};
    for (int type = 0; type < 4; ++type) {
        writeFiles = false;
        dir.write(kTypeListFile, kTypeList);
        for (int t = 0; t < 4; ++t)
            dir.write(std::string(bearingTypes()[std::size_t(t)].fileName),
                      generatedCatalogue(t, 60, 7u + std::uint32_t(t)));
        reopen();
        clickRow("List1", type);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(type) + " " + c.fr + "/" + c.fa + "/" + c.n + " " +
                         c.hours);
            typeLoads(c.fr, type == 1 ? "" : c.fa, c.n);
            openByKey();
            retype("hours", c.hours);
            retype("dFrom", c.dFrom);
            retype("outerTo", c.outerTo);
            qobject_cast<QComboBox*>(inDialog("order"))->setCurrentIndex(c.order);
            SelectionRequest r;
            r.loads = {readNumber(c.fr), type == 1 ? 0 : readNumber(c.fa), readNumber(c.n)};
            r.hours = readNumber(c.hours);
            if (*c.dFrom) r.d = SizeRange{readNumber(c.dFrom)};
            if (*c.outerTo) r.D = SizeRange{-HUGE_VAL, readNumber(c.outerTo)};
            r.order = c.order == 1 ? SelectionOrder::Life : SelectionOrder::Size;
            const Selection expected = selectBearings(state, r);
            EXPECT_EQ(listedRecords(), positions(expected));
            closeByEscape();
        }
    }
}

// Enter, a double-click and «Выбрать» leave the window as a click on that List2 row and
// «Расчет» leave it: the state field by field, and every box's text.
TEST_F(SelectionDialogTest, ChoosingARowIsAClickOnItAndOnCalculate) {
    enum class How { Enter, DoubleClick, Button };
    for (const How how : {How::Enter, How::DoubleClick, How::Button}) {
        SCOPED_TRACE(static_cast<int>(how));
        reopen();
        clickRow("List1", 0);
        typeLoads("2", "0.5", "1000");
        openByKey();
        retype("hours", "100");
        ASSERT_GE(table()->model()->rowCount(), 2);
        table()->setFocus();
        key(Qt::Key_Down);  // the second row
        const int record = listedRecords().at(1);
        const QModelIndex second = table()->model()->index(1, 2);
        switch (how) {
            case How::Enter:
                key(Qt::Key_Return);
                break;
            case How::DoubleClick: {
                const QPoint at = table()->visualRect(second).center();
                QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at);
                break;
            }
            case How::Button:
                QTest::mouseClick(inDialog("choose"), Qt::LeftButton);
                break;
        }
        const FormState chosen = state;
        const auto chosenTexts = boxTexts();
        EXPECT_EQ(chosen.List2.selection, record);
        EXPECT_FALSE(chosen.Text6.text.empty());

        reopen();
        clickRow("List1", 0);
        typeLoads("2", "0.5", "1000");
        clickRow("List2", record);
        click("Command1");
        // The hint line follows the pointer, which passed over List2 and «Расчет» here and
        // stayed over the dialog there: everything else is the same.
        FormState clicked = state;
        clicked.Label4 = chosen.Label4;
        EXPECT_TRUE(clicked == chosen);
        EXPECT_EQ(boxTexts(), chosenTexts);
    }
}

// The list follows the window: a heavier load typed there leaves out what no longer lasts.
TEST_F(SelectionDialogTest, FollowsTheWindowsInputs) {
    clickRow("List1", 0);
    typeLoads("1", "0", "1000");
    openByKey();
    retype("hours", "6000");
    const std::vector<int> light = listedRecords();
    ASSERT_FALSE(light.empty());
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    box("Text1(0)")->clear();
    typeInto("Text1(0)", "3");
    const std::vector<int> heavy = listedRecords();
    EXPECT_LT(heavy.size(), light.size());
    SelectionRequest r;
    r.loads = {3, 0, 1000};
    r.hours = 6000;
    EXPECT_EQ(heavy, positions(selectBearings(state, r)));
}

// An oil typed into the modified-life dialog while the list is open: Lnmh is compared at once.
TEST_F(SelectionDialogTest, FollowsTheModifiedLifeDialogsOil) {
    clickRow("List1", 0);
    typeLoads("2", "0.5", "1000");
    openByKey();
    retype("hours", "500");
    const auto header = [this] {
        QStringList captions;
        for (int c = 0; c < table()->model()->columnCount(); ++c)
            captions << table()->model()->headerData(c, Qt::Horizontal).toString();
        return captions;
    };
    EXPECT_FALSE(header().contains(QString::fromUtf8(kLnmhColumn.caption)));
    form->findChild<QAction*>("modifiedLifeAction")->trigger();
    auto* modified = form->findChild<QDialog*>("ModifiedLifeDialog");
    ASSERT_NE(modified, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(modified));
    QTest::keyClicks(modified->findChild<QLineEdit*>("nu"), "46");
    EXPECT_TRUE(header().contains(QString::fromUtf8(kLnmhColumn.caption)));
}

// A screen reader reads each cell as its figure with its name and unit, and the columns'
// captions; the view's texts are what it gets.
TEST_F(SelectionDialogTest, EveryCellHasAnAccessibleName) {
    clickRow("List1", 0);
    typeLoads("2", "0.5", "1000");
    openByKey();
    retype("hours", "500");
    const SelectionView view = selectionView(state, selectionInputs(), nullptr);
    ASSERT_FALSE(view.fits.empty());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(table());
    ASSERT_NE(a, nullptr);
    QAccessibleTableInterface* t = a->tableInterface();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rowCount(), static_cast<int>(view.fits.size()));
    ASSERT_EQ(t->columnCount(), static_cast<int>(view.columns.size()));
    for (int r = 0; r < t->rowCount(); ++r) {
        for (int c = 0; c < t->columnCount(); ++c) {
            SCOPED_TRACE(std::to_string(r) + "," + std::to_string(c));
            QAccessibleInterface* cellItem = t->cellAt(r, c);
            ASSERT_NE(cellItem, nullptr);
            const SelectionCell expected = selectionCell(view, std::size_t(r), std::size_t(c));
            EXPECT_EQ(cellItem->text(QAccessible::Name), QString::fromStdString(expected.spoken));
            // Only a note may be empty.
            if (c != t->columnCount() - 1) {
                EXPECT_FALSE(cellItem->text(QAccessible::Name).isEmpty());
            }
        }
    }
    EXPECT_EQ(t->columnDescription(6), QString::fromUtf8(kL10hColumn.caption));
    const QString l10h = t->cellAt(0, 6)->text(QAccessible::Name);
    EXPECT_TRUE(l10h.startsWith("L10h = ")) << l10h.toStdString();
}

// None fits: the list is empty and the note under it says why and names the nearest three,
// in the core's words.
TEST_F(SelectionDialogTest, SaysWhyNoneFitsAndNamesTheNearest) {
    clickRow("List1", 0);
    typeLoads("5", "0", "1500");
    openByKey();
    retype("hours", "1000000");
    EXPECT_EQ(table()->model()->rowCount(), 0);
    const QString message = qobject_cast<QLabel*>(inDialog("message"))->text();
    SelectionRequest r;
    r.loads = {5, 0, 1500};
    r.hours = 1e6;
    const Selection sel = selectBearings(state, r);
    ASSERT_EQ(sel.nearest.size(), 3u);
    EXPECT_TRUE(message.startsWith(QString::fromUtf8("В balls.dat нет подшипника")))
        << message.toStdString();
    for (const Miss& m : sel.nearest)
        EXPECT_TRUE(message.contains(QString::fromStdString(missText(m, r)))) << missText(m, r);
    EXPECT_FALSE(qobject_cast<QPushButton*>(inDialog("choose"))->isEnabled());
    // Read on the empty list too.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(table())->text(QAccessible::Description),
              message);
}

}  // namespace
}  // namespace bearing::test
