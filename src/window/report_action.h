// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <functional>
#include <string>

#include "window/controls.h"

class QLineEdit;

namespace bearing {

// «Копировать отчёт»: puts the report of the last calculation on the clipboard. Ctrl+Shift+C
// anywhere in the window; also at the end of the result boxes' context menus.
class ReportAction : public QAction {
    Q_OBJECT
  public:
    ReportAction(std::function<std::string()> report, QWidget* window);

    // Adds the action below the box's own context menu, then the actions beside it, then `also`
    // when given.
    void addToContextMenu(QLineEdit* box, QAction* also = nullptr);
    // Another action for the same menus, after this one.
    void addBeside(QAction* action);

  private:
    std::function<std::string()> report_;
    QList<QAction*> beside_;
};

// «Сохранить отчёт в PDF…»: saves the report of the last calculation as a PDF file.
// Ctrl+Shift+S anywhere in the window; also in the menus of «Копировать отчёт».
class SavePdfAction : public QAction {
    Q_OBJECT
  public:
    SavePdfAction(std::function<void()> save, QWidget* window);
};

// The boxes of the calculation's results: P, P0 and the life.
bool isResultBox(const ControlSpec& entry);

}  // namespace bearing
