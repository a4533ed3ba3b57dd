// SPDX-License-Identifier: MIT
// The window as built from the table of controls: kinds, places, fonts, settings, names.
#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenuBar>
#include <QTest>

#include "form_fixture.h"
#include "window/controls.h"
#include "window/list_model.h"
#include "window/picture_box.h"

namespace bearing::test {
namespace {

class LayoutTest : public FormTest {
  protected:
    void SetUp() override { open(); }

    // Where the table puts a control, in pixels of its parent widget.
    QPoint tablePos(const ControlSpec& c) const {
        const QPoint origin = c.container == Container::Picture1
                                  ? widget("Picture1")->contentsRect().topLeft()
                                  : QPoint();
        return origin + QPoint(pixels(c.left), pixels(c.top));
    }

    void expectEveryControlInPlace() const {
        for (const ControlSpec& c : controlSpecs()) {
            SCOPED_TRACE(c.name);
            QWidget* w = widget(c.name);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->pos(), tablePos(c));
            if (c.kind == Kind::Label && (c.settings & kAutoSize)) {
                EXPECT_EQ(w->size(), w->sizeHint());
            } else {
                EXPECT_EQ(w->size(), QSize(pixels(c.width), pixels(c.height)));
            }
        }
    }
};

TEST_F(LayoutTest, WindowHasItsTitleSizeFrameAndIcon) {
    EXPECT_EQ(form->objectName(), "Form1");
    EXPECT_EQ(form->windowTitle(),
              QString::fromUtf8("Расчет подшипников (I версия, разработал Тевирон 11.03.01г.)"));
    // The specified client area is 9870 x 4650 twips; the window grows by the menu bar above it.
    EXPECT_EQ(client()->size(), QSize(658, 310));
    EXPECT_EQ(client()->pos(), QPoint(0, form->findChild<QMenuBar*>("menuBar")->height()));
    EXPECT_EQ(form->size(), QSize(658, 310 + client()->y()));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_LT(form->minimumSize().width(), 658);  // sizable
    EXPECT_GT(form->maximumSize().width(), 658);
    EXPECT_TRUE(form->windowIcon().availableSizes().contains(QSize(32, 32)));
    EXPECT_EQ(form->font().pixelSize(), 16);  // 12 points at 96 dots per inch
}

TEST_F(LayoutTest, EveryControlHasItsKindPlaceAndSize) {
    EXPECT_EQ(controlSpecs().size(), 26u);
    for (const ControlSpec& c : controlSpecs()) {
        SCOPED_TRACE(c.name);
        QWidget* w = widget(c.name);
        ASSERT_NE(w, nullptr);
        QWidget* parent = c.container == Container::Picture1 ? widget("Picture1") : client();
        EXPECT_EQ(w->parentWidget(), parent);
        switch (c.kind) {
            case Kind::TextBox:
                EXPECT_NE(qobject_cast<QLineEdit*>(w), nullptr);
                break;
            case Kind::Label:
                EXPECT_NE(qobject_cast<QLabel*>(w), nullptr);
                break;
            case Kind::ListBox:
                EXPECT_NE(qobject_cast<QListView*>(w), nullptr);
                break;
            case Kind::Button:
                EXPECT_NE(qobject_cast<QPushButton*>(w), nullptr);
                break;
            case Kind::Picture:
                EXPECT_NE(qobject_cast<PictureBox*>(w), nullptr);
                break;
        }
    }
    expectEveryControlInPlace();
    // The picture box takes the size of its picture and border: 219 x 305, as listed.
    EXPECT_EQ(widget("Picture1")->size(), QSize(219, 305));
}

TEST_F(LayoutTest, ResizingLeavesEveryControlInPlace) {
    for (const QSize size : {QSize(900, 600), QSize(300, 150), QSize(658, 310)}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        form->resize(size);
        QTest::qWait(1);
        expectEveryControlInPlace();
    }
}

TEST_F(LayoutTest, FontsAreTheTablesSizesInASansSerifWithCyrillic) {
    for (const ControlSpec& c : controlSpecs()) {
        SCOPED_TRACE(c.name);
        const QFont font = widget(c.name)->font();
        // Without a font of its own a control has its container's.
        const double points = c.fontPoints > 0                     ? c.fontPoints
                              : c.container == Container::Picture1 ? 8.25
                                                                   : 12;
        EXPECT_EQ(font.pixelSize(), fontPixels(points));
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_TRUE(QFontDatabase::writingSystems(QFontInfo(font).family())
                        .contains(QFontDatabase::Cyrillic));
    }
    if (!QFontDatabase::hasFamily("Liberation Sans")) GTEST_SKIP() << "fonts-liberation2 missing";
    EXPECT_EQ(QFontInfo(widget("Text1(0)")->font()).family(), "Liberation Sans");
}

// Auto-size labels take the size of their text in the font used; with the substituted font
// that is within a few pixels of the listed size, and no caption runs under its box.
TEST_F(LayoutTest, AutoSizeLabelsFitTheirTextAndStayClearOfTheirBoxes) {
    if (!QFontDatabase::hasFamily("Liberation Sans")) GTEST_SKIP() << "fonts-liberation2 missing";
    for (const ControlSpec& c : controlSpecs()) {
        if (c.kind != Kind::Label || !(c.settings & kAutoSize)) continue;
        SCOPED_TRACE(c.name);
        QLabel* l = label(c.name);
        const QFontMetrics metrics(l->font());
        EXPECT_GE(l->contentsRect().width(), metrics.horizontalAdvance(l->text()));
        EXPECT_GE(l->contentsRect().height(), metrics.height());
        EXPECT_NEAR(l->width(), pixels(c.width), 4);
        EXPECT_NEAR(l->height(), pixels(c.height), 3);
        const QRect boxRect = widget(c.buddy)->geometry();
        if (boxRect.left() > l->geometry().left() + 10) {
            EXPECT_LT(l->geometry().right(), boxRect.left());  // caption beside its box
        } else {
            EXPECT_LE(l->geometry().bottom(), boxRect.top());  // caption above its box
        }
    }
}

TEST_F(LayoutTest, ControlsHaveTheirSettings) {
    for (const ControlSpec& c : controlSpecs()) {
        SCOPED_TRACE(c.name);
        QWidget* w = widget(c.name);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(edit->isReadOnly(), (c.settings & kLocked) != 0);
            EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);
            EXPECT_EQ(edit->maxLength(), kMaxBoxChars);
            EXPECT_TRUE(edit->hasFrame());
            EXPECT_EQ(edit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        } else if (auto* view = qobject_cast<QListView*>(w)) {
            EXPECT_EQ(view->selectionMode(), QAbstractItemView::SingleSelection);
            EXPECT_TRUE(view->uniformItemSizes());
            EXPECT_NE(qobject_cast<ListModel*>(view->model()), nullptr);
            EXPECT_EQ(view->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
            EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            EXPECT_FALSE(b->isDefault());
            EXPECT_EQ(b->text(), QString::fromUtf8(c.caption));
        } else if (qobject_cast<PictureBox*>(w)) {
            EXPECT_NE(w->focusPolicy() & Qt::TabFocus, 0);
            EXPECT_EQ(static_cast<QFrame*>(w)->frameWidth(), 2);
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(l->focusPolicy(), Qt::NoFocus);
            EXPECT_EQ(l->textFormat(), Qt::PlainText);
            EXPECT_EQ(l->frameShape() != QFrame::NoFrame, (c.settings & kBorder) != 0);
            EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask,
                      c.settings & kCentred ? Qt::AlignHCenter : Qt::AlignLeft);
            EXPECT_TRUE(l->autoFillBackground());
            const QPalette& p = l->palette();
            const QColor background = p.color(l->backgroundRole());
            EXPECT_EQ(background,
                      p.color(c.settings & kWindowColour ? QPalette::Base : QPalette::Button));
            const QColor text = p.color(l->foregroundRole());
            if (c.settings & kRedText) {
                EXPECT_EQ(text, QColor(255, 0, 0));
            } else {
                EXPECT_EQ(text, p.color(QPalette::ButtonText));
            }
        }
    }
}

TEST_F(LayoutTest, StartsEmptyWithTheTypesListedAndTheFocusInTheRadialLoad) {
    for (const char* name : {"Text1(0)", "Text1(1)", "Text1(2)", "Text2", "Text3", "Text4", "Text5",
                             "Text6", "Text7"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(boxText(name), "");
        EXPECT_TRUE(box(name)->isVisible());
    }
    EXPECT_EQ(caption("Label3(0)"), "d");
    EXPECT_EQ(caption("Label3(1)"), "D");
    EXPECT_EQ(caption("Label3(2)"), "B");
    EXPECT_EQ(caption("Label4"), "");
    const QAbstractItemModel* types = list("List1")->model();
    ASSERT_EQ(types->rowCount(), 4);
    EXPECT_EQ(types->index(0, 0).data().toString(), QString::fromUtf8("Шариковые радиальные"));
    EXPECT_EQ(types->index(3, 0).data().toString(), QString::fromUtf8("Роликовые конические"));
    EXPECT_EQ(list("List2")->model()->rowCount(), 0);
    EXPECT_EQ(selectedRow("List1"), -1);
    EXPECT_EQ(selectedRow("List2"), -1);
    EXPECT_EQ(focusName(), "Text1(0)");
}

TEST_F(LayoutTest, ScreenReadersCanTellWhatEachControlIs) {
    struct Case {
        const char* name;
        QAccessible::Role role;
        const char* accessibleName;
    };
    const Case cases[] = {
        {"Text1(0)", QAccessible::EditableText, "Fr, кН"},
        {"Text1(1)", QAccessible::EditableText, "Fa, кН"},
        {"Text1(2)", QAccessible::EditableText, "n, об/мин"},
        {"Text2", QAccessible::EditableText, "C,кН"},
        {"Text3", QAccessible::EditableText, "Co, кН"},
        {"Text4", QAccessible::EditableText, "Эквивал. динамическая нагрузка,Н"},
        {"Text5", QAccessible::EditableText, "Эквивал статическая нагрузка,Н"},
        {"Text6", QAccessible::EditableText, "Долговечность, час"},
        {"Text7", QAccessible::EditableText, "Место ввода номера подшипника"},
        {"List1", QAccessible::List, "Выбор типа подшипников"},
        {"List2", QAccessible::List, "Список подшипников"},
        {"Picture1", QAccessible::Graphic, "Схема подшипника"},
        {"Command1", QAccessible::Button, "Расчет"},
        {"Command2", QAccessible::Button, "Поиск"},
        {"Label1(2)", QAccessible::StaticText, "Эквивал. динамическая нагрузка,Н"},
        {"Label3(1)", QAccessible::StaticText, "D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget(c.name));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), c.role);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.accessibleName));
    }
}

TEST_F(LayoutTest, TabFollowsTheTabIndexAndSkipsTheHiddenAxialLoad) {
    struct Case {
        const char* name;
        int type;  // chosen in List1 first, -1 for none
        std::vector<const char*> order;
    };
    const Case cases[] = {
        {"at start",
         -1,
         {"Text1(0)", "Text1(1)", "List1", "List2", "Text2", "Text3", "Command1", "Text4",
          "Text1(2)", "Text5", "Text6", "Picture1", "Command2", "Text7", "Text1(0)"}},
        {"roll1 chosen",
         1,
         {"Text1(0)", "List1", "List2", "Text2", "Text3", "Command1", "Text4", "Text1(2)", "Text5",
          "Text6", "Picture1", "Command2", "Text7", "Text1(0)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.type >= 0) clickRow("List1", c.type);
        widget("Text1(0)")->setFocus();
        QStringList forward{focusName()};
        for (std::size_t i = 1; i < c.order.size(); ++i) {
            key(Qt::Key_Tab);
            forward << focusName();
        }
        QStringList expected;
        for (const char* name : c.order)
            expected << name;
        EXPECT_EQ(forward, expected);
        QStringList backward{focusName()};
        for (std::size_t i = 1; i < c.order.size(); ++i) {
            key(Qt::Key_Backtab, Qt::ShiftModifier);
            backward.prepend(focusName());
        }
        EXPECT_EQ(backward, expected);
    }
}

}  // namespace
}  // namespace bearing::test
