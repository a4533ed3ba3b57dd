// SPDX-License-Identifier: MIT
#include "window/menu_bar.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "form/command_line.h"
#include "form/menu_texts.h"

namespace bearing {
namespace {

// A screen reader reads the command, not the mnemonic mark or the ellipsis.
QString spokenName(QString text) {
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QChar(0x2026))) text.chop(1);
    return text;
}

QMenu* addMenu(QMenuBar* bar, const char* title, const char* name) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(title));
    menu->setObjectName(QString::fromUtf8(name));
    menu->setAccessibleName(spokenName(menu->title()));
    return menu;
}

// Qt's accessibility names a menu item by its action's text, less the mnemonic mark.
void add(QMenu* menu, QAction* action) { menu->addAction(action); }

// The desktop's keys for a standard command; where the platform names none (the offscreen and
// minimal platforms, some desktops), the usual one, so the command has its key everywhere.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QKeySequence& usual) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty() && !usual.isEmpty()) keys.append(usual);
    return keys;
}

QAction* command(QWidget* window, const char* text, const char* name,
                 const QList<QKeySequence>& keys, std::function<void()> run) {
    auto* action = new QAction(QString::fromUtf8(text), window);
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    QObject::connect(action, &QAction::triggered, window, std::move(run));
    return action;
}

// «Недавние расчеты»: one item a file, by its name, its path as the tooltip; greyed out while
// there is none. Filled anew when opened and when the «Файл» menu opens, so a file saved or
// opened since is there.
void addRecent(QMenu* file, const MenuCommands& commands) {
    QMenu* recent = file->addMenu(QString::fromUtf8(kRecentCalculationsText));
    recent->setObjectName(QStringLiteral("recentMenu"));
    recent->setAccessibleName(recent->title());
    const auto fill = [recent, commands] {
        recent->clear();
        const QStringList files = commands.recent();
        for (int i = 0; i < files.size(); ++i) {
            const QString path = files[i];
            QAction* item = recent->addAction(
                QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
            item->setToolTip(QDir::toNativeSeparators(path));
            QObject::connect(item, &QAction::triggered, recent,
                             [commands, path] { commands.openRecent(path); });
        }
        recent->menuAction()->setEnabled(!files.isEmpty());
    };
    fill();
    QObject::connect(file, &QMenu::aboutToShow, recent, fill);
    QObject::connect(recent, &QMenu::aboutToShow, recent, fill);
}

}  // namespace

QMenuBar* makeMenuBar(QWidget* window, const MenuCommands& commands) {
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("menuBar"));
    bar->setAccessibleName(QStringLiteral("Меню"));
    // The window's own bar on every desktop: a global menu would move the specified layout.
    bar->setNativeMenuBar(false);

    QMenu* file = addMenu(bar, kFileMenuText, "fileMenu");
    add(file, commands.open);
    add(file, commands.save);
    add(file, commands.saveAs);
    addRecent(file, commands);
    add(file, commands.properties);
    file->addSeparator();
    add(file, commands.savePdf);
    add(file, commands.print);
    file->addSeparator();
    add(file, command(window, kExitText, "quitAction",
                      standardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)),
                      commands.quit));

    add(addMenu(bar, kEditMenuText, "editMenu"), commands.copyReport);
    QMenu* calculation = addMenu(bar, kCalculationMenuText, "calculationMenu");
    add(calculation, commands.modifiedLife);
    add(calculation, commands.selection);

    QMenu* help = addMenu(bar, kHelpMenuText, "helpMenu");
    add(help, command(window, kGuideText, "guideAction",
                      standardKeys(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)),
                      commands.guide));
    add(help, command(window, kAboutText, "aboutAction", {}, commands.about));

    return bar;
}

}  // namespace bearing
