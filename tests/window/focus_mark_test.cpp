// SPDX-License-Identifier: MIT
// Where the focus is: every control that takes it looks different while it has it.
#include <QApplication>
#include <QTest>

#include "form_fixture.h"
#include "window/controls.h"

namespace bearing::test {
namespace {

class FocusMarkTest : public FormTest {
  protected:
    void SetUp() override { open(); }

    // Each control that takes the focus, reached by Tab as a keyboard user reaches it,
    // against how it looks while the focus is in the control before it.
    void expectEveryControlMarksTheFocus() {
        widget("Text1(0)")->setFocus();
        QStringList order{focusName()};
        for (key(Qt::Key_Tab); focusName() != order.front() && order.size() < 30;
             key(Qt::Key_Tab)) {
            order << focusName();
        }
        ASSERT_GE(order.size(), 12);
        for (qsizetype i = 0; i < order.size(); ++i) {
            const QByteArray name = order[i].toUtf8();
            SCOPED_TRACE(name.constData());
            widget(order[(i + order.size() - 1) % order.size()].toUtf8().constData())->setFocus();
            QWidget* w = widget(name.constData());
            const QImage unfocused = w->grab().toImage();
            key(Qt::Key_Tab);
            ASSERT_EQ(focusName(), order[i]);
            EXPECT_TRUE(w->grab().toImage() != unfocused) << "no mark of the focus";
        }
    }
};

TEST_F(FocusMarkTest, AtStartAnEmptyListAndAListWithoutASelectionShowTheFocus) {
    ASSERT_EQ(selectedRow("List1"), -1);
    ASSERT_EQ(list("List2")->model()->rowCount(), 0);
    expectEveryControlMarksTheFocus();
}

TEST_F(FocusMarkTest, WithATypeChosenAndNoDesignationYet) {
    clickRow("List1", 0);
    ASSERT_EQ(selectedRow("List2"), -1);
    ASSERT_GT(list("List2")->model()->rowCount(), 0);
    expectEveryControlMarksTheFocus();
}

TEST_F(FocusMarkTest, WithBothListsChosen) {
    choose(0, 1);
    expectEveryControlMarksTheFocus();
}

}  // namespace
}  // namespace bearing::test
