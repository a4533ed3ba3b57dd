// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <functional>

class QAction;
class QMenuBar;
class QWidget;

namespace bearing {

// The window's commands that the menu bar shows. The actions are the window's own (the same
// objects as in the result boxes' context menus), so a command is greyed out in the menu
// exactly when it is there.
struct MenuCommands {
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* copyReport = nullptr;
    QAction* properties = nullptr;
    QAction* savePdf = nullptr;
    QAction* print = nullptr;
    QAction* modifiedLife = nullptr;
    QAction* selection = nullptr;
    // The calculation files opened or saved last, asked each time the submenu opens, and
    // what opens one (its path).
    std::function<QStringList()> recent;
    std::function<void(const QString&)> openRecent;
    std::function<void()> quit;
    std::function<void()> guide;
    std::function<void()> about;
};

// «Файл», «Правка», «Расчет», «Справка» over the window's controls. Every menu and item has an
// accessible name: its text without the mnemonic's "&" (a menu's without the ellipsis too).
QMenuBar* makeMenuBar(QWidget* window, const MenuCommands& commands);

}  // namespace bearing
