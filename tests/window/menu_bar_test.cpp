// SPDX-License-Identifier: MIT
// The menu bar over the window's controls: its menus and items, their shortcuts and names for
// assistive technology, greyed out when they can't act, and run through the real widgets.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "form/command_line.h"
#include "form/menu_texts.h"
#include "form_fixture.h"

namespace bearing::test {
namespace {

class MenuBarTest : public FormTest {
  protected:
    void SetUp() override { open(); }

    QMenuBar* bar() const { return form->findChild<QMenuBar*>("menuBar"); }
    QMenu* menu(const char* name) const { return form->findChild<QMenu*>(name); }
    QAction* action(const char* name) const { return form->findChild<QAction*>(name); }

    // Opens the menu with a click on its title in the bar, then clicks the item.
    void pick(const char* menuName, const char* actionName) {
        QMenu* m = menu(menuName);
        QTest::mouseClick(bar(), Qt::LeftButton, {},
                          bar()->actionGeometry(m->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
        QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(action(actionName)).center());
    }

    void calculate() {
        choose(0, 0);
        typeInto("Text1(0)", "5");
        typeInto("Text1(2)", "1000");
        click("Command1");
    }
};

// What a screen reader is told of a menu's items, in order; separators are left out.
QStringList spokenItems(QMenu* menu) {
    QStringList names;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(menu);
    for (int i = 0; i < a->childCount(); ++i) {
        QAccessibleInterface* item = a->child(i);
        if (item->role() != QAccessible::Separator) names << item->text(QAccessible::Name);
    }
    return names;
}

TEST_F(MenuBarTest, MenusAndTheirItemsHaveNamesForScreenReaders) {
    struct Case {
        const char* menu;
        QString title;
        QStringList items;
    };
    const Case cases[] = {
        {"fileMenu",
         "Файл",
         {"Открыть расчет…", "Сохранить расчет", "Сохранить расчет как…", "Недавние расчеты",
          "Свойства расчета…", "Сохранить отчёт в PDF…", "Печать…", "Выход"}},
        {"editMenu", "Правка", {"Копировать отчёт"}},
        {"calculationMenu", "Расчет", {"Модифицированная долговечность…", "Подбор подшипника…"}},
        {"helpMenu", "Справка", {"Руководство", "О программе"}},
    };
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bar());
    ASSERT_EQ(a->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.menu);
        EXPECT_EQ(a->child(i)->text(QAccessible::Name), c.title);
        EXPECT_EQ(menu(c.menu)->accessibleName(), c.title);
        EXPECT_EQ(spokenItems(menu(c.menu)), c.items);
    }
}

// The overflow button, shown when the menus don't fit, draws the style's own icon at every
// size, though the icon is read only when first drawn.
TEST_F(MenuBarTest, TheOverflowButtonDrawsTheStylesIcon) {
    auto* overflow = bar()->findChild<QToolButton*>("qt_menubar_ext_button");
    ASSERT_NE(overflow, nullptr);
    auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    const QIcon expected =
        style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(expected.isNull());
    EXPECT_FALSE(overflow->icon().isNull());
    EXPECT_EQ(overflow->icon().availableSizes(), expected.availableSizes());
    for (const int size : {8, 16, 24, 32}) {
        SCOPED_TRACE(size);
        EXPECT_EQ(overflow->icon().pixmap(size).toImage(), expected.pixmap(size).toImage());
        EXPECT_EQ(overflow->icon().pixmap(size, QIcon::Disabled).toImage(),
                  expected.pixmap(size, QIcon::Disabled).toImage());
    }
}

TEST_F(MenuBarTest, ItemsHaveTheStandardShortcuts) {
    struct Case {
        const char* action;
        QKeySequence keys;
    };
    const Case cases[] = {
        {"quitAction", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"copyReportAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        {"savePdfAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"modifiedLifeAction", QKeySequence(Qt::CTRL | Qt::Key_M)},
        {"selectionAction", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {"guideAction", QKeySequence(Qt::Key_F1)},
        {"printAction", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"openAction", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"saveAction", QKeySequence(Qt::CTRL | Qt::Key_S)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        ASSERT_NE(action(c.action), nullptr);
        EXPECT_EQ(action(c.action)->shortcut(), c.keys);
    }
}

// The same actions as in the result boxes' context menus: greyed out until there is a report.
TEST_F(MenuBarTest, ReportCommandsAreGreyedOutUntilACalculation) {
    for (const char* name : {"copyReportAction", "savePdfAction", "printAction"})
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    EXPECT_TRUE(menu("editMenu")->actions().contains(action("copyReportAction")));
    calculate();
    for (const char* name : {"copyReportAction", "savePdfAction", "printAction"})
        EXPECT_TRUE(action(name)->isEnabled()) << name;
}

TEST_F(MenuBarTest, CopyingTheReportFromTheMenuPutsItOnTheClipboard) {
    calculate();
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString byShortcut = QApplication::clipboard()->text();
    ASSERT_TRUE(byShortcut.contains(boxText("Text6")));
    QApplication::clipboard()->setText("777");
    pick("editMenu", "copyReportAction");
    EXPECT_EQ(QApplication::clipboard()->text(), byShortcut);
}

TEST_F(MenuBarTest, AboutNamesVersionLicenceFolderAndQt) {
    pick("helpMenu", "aboutAction");
    auto* about = form->findChild<QDialog*>("aboutDialog");
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    const QString text = about->findChild<QLabel*>("aboutText")->text();
    EXPECT_TRUE(text.contains(QString::fromStdString(windowVersionText()).trimmed()));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Лицензия MIT")));
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(QDir::currentPath())));
    EXPECT_TRUE(text.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())));
    about->close();
}

// The guide written from docs/guide-ru.md at build time, found beside the program's prefix.
TEST_F(MenuBarTest, F1OpensTheGuide) {
    key(Qt::Key_F1);
    EXPECT_TRUE(messenger.messages.empty());
    auto* guide = form->findChild<QDialog*>("guideDialog");
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    const QString text = guide->findChild<QTextBrowser*>("guideBrowser")->toPlainText();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Модифицированная долговечность")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Окно")));
    EXPECT_FALSE(text.contains(QStringLiteral("**")));  // rendered, not the Markdown source
    guide->close();
}

// The guide's links, followed by the keyboard as its reader does (Tab to a link, Enter): a
// section of the guide, and a section of the reference written beside it.
TEST_F(MenuBarTest, TheGuidesLinksLeadToItsSectionsAndToTheReference) {
    key(Qt::Key_F1);
    auto* guide = form->findChild<QDialog*>("guideDialog");
    ASSERT_NE(guide, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(guide));
    auto* browser = guide->findChild<QTextBrowser*>("guideBrowser");
    browser->setFocus();
    const auto follow = [&](const QString& href) {
        SCOPED_TRACE(href.toStdString());
        const QString before = browser->source().toString();
        browser->moveCursor(QTextCursor::Start);
        // Through the links in their order until the one wanted, then Enter on it.
        for (int i = 0; i < 200 && browser->textCursor().charFormat().anchorHref() != href; ++i)
            QTest::keyClick(browser, Qt::Key_Tab);
        ASSERT_EQ(browser->textCursor().charFormat().anchorHref(), href);
        QTest::keyClick(browser, Qt::Key_Return);
        EXPECT_NE(browser->source().toString(), before);
    };
    const QString section = QString::fromUtf8("#свой-каталог");
    follow(section);
    EXPECT_EQ(browser->source().fileName(), QStringLiteral("guide-ru.html"));
    EXPECT_EQ(browser->source().fragment(), section.mid(1));
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);  // scrolled down to the section

    follow(QStringLiteral("reference.html#the-command-line"));
    EXPECT_EQ(browser->source().fileName(), QStringLiteral("reference.html"));
    EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("The command line")));
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);
    guide->close();
}

TEST_F(MenuBarTest, QuitClosesTheWindow) {
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace bearing::test
