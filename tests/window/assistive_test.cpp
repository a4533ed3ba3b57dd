// SPDX-License-Identifier: MIT
// What assistive technology reads, through Qt's accessibility interfaces, and Qt's own texts
// in the window's language.
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QToolTip>
#include <memory>

#include "form_fixture.h"
#include "window/controls.h"
#include "window/fonts.h"

namespace bearing::test {
namespace {

class AssistiveTest : public FormTest {
  protected:
    void SetUp() override { open(); }

    QString accessibleName(const char* name) const {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget(name));
        return a ? a->text(QAccessible::Name) : QString();
    }
};

// The value labels over the sketch say which dimension a number is, as the sketch shows it.
TEST_F(AssistiveTest, ValueLabelsReadAsTheirDimensionAndValue) {
    EXPECT_EQ(accessibleName("Label3(0)"), "d");
    EXPECT_EQ(accessibleName("Label3(1)"), "D");
    EXPECT_EQ(accessibleName("Label3(2)"), "B");
    choose(0, 1);  // 206: d 30, D 62, B 16
    EXPECT_EQ(caption("Label3(0)"), "30");
    EXPECT_EQ(accessibleName("Label3(0)"), "d = 30");
    EXPECT_EQ(accessibleName("Label3(1)"), "D = 62");
    EXPECT_EQ(accessibleName("Label3(2)"), "B = 16");
    clickRow("List1", 3);  // tapered: B is the overall width, 15.25 for 7204
    clickRow("List2", 0);
    EXPECT_EQ(accessibleName("Label3(2)"), "B = 15.25");
    EXPECT_EQ(caption("Label3(2)"), "15.25");  // the shown caption stays the bare number
}

// Qt's own texts, such as a box's context menu, are in Russian like the rest of the window,
// whatever the user's locale (the tests run under LC_ALL=C).
TEST_F(AssistiveTest, TheBoxesContextMenuIsInRussian) {
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFile::exists(translations + "/qtbase_ru.qm"))
        GTEST_SKIP() << "qt6-translations-l10n missing";
    for (const char* name : {"Text1(0)", "Text6"}) {
        SCOPED_TRACE(name);
        const std::unique_ptr<QMenu> menu(box(name)->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
        }
        EXPECT_TRUE(texts.contains(QString::fromUtf8("&Копировать")))
            << texts.join('|').toStdString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8("Выделить всё")))
            << texts.join('|').toStdString();
        EXPECT_FALSE(texts.contains("&Copy"));
        EXPECT_FALSE(texts.contains("Select All"));
    }
}

// The window's font is the application's default; tooltips keep the desktop's font, as
// before it was set.
TEST(ApplicationFonts, TooltipsKeepTheDesktopsFont) {
    const QFont window = formFont(formSpec().fontPoints, false);
    EXPECT_EQ(QApplication::font(), window);
    EXPECT_NE(QToolTip::font(), window);
}

}  // namespace
}  // namespace bearing::test
