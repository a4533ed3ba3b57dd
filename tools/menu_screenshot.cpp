// SPDX-License-Identifier: MIT
// Makes the documents' pictures of the menu bar and of «Свойства расчета…»: the real window on
// the catalogue in the working directory, the worked case calculated, then the «Файл» menu
// opened by a click on its title (the window and the menu as the screen shows them), and the
// properties dialog opened from it with its fields typed in. Run by scripts/screenshot.sh
// under Xvfb.
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <cstdio>

#include "state/form_state.h"
#include "window/application.h"
#include "window/form1.h"
#include "window/messenger.h"
#include "worked_case.h"

using bearing::tools::control;
using bearing::tools::typeInto;
using bearing::tools::typeWorkedCase;

namespace {

bool save(const QImage& shot, const char* path) {
    if (shot.save(QString::fromLocal8Bit(path), "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", path);
    return false;
}

// The window with its «Файл» menu open: the part of the screen that holds both, since the
// menu is a window of its own.
bool shootMenu(QWidget& window, const char* path) {
    auto* bar = control<QMenuBar>(window, "menuBar");
    auto* file = control<QMenu>(window, "fileMenu");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(file)) {
        std::fprintf(stderr, "the menu did not open\n");
        return false;
    }
    // Over «Сохранить отчёт в PDF…», as a user about to choose it.
    QAction* pdf = control<QAction>(window, "savePdfAction");
    QTest::mouseMove(file, file->actionGeometry(pdf).center());
    QTest::qWait(200);
    const QRect both = window.frameGeometry().united(file->frameGeometry());
    const QImage shot =
        window.screen()->grabWindow(0, both.x(), both.y(), both.width(), both.height()).toImage();
    file->close();
    return save(shot, path);
}

bool shootProperties(QWidget& window, const char* path) {
    control<QAction>(window, "propertiesAction")->trigger();
    auto* dialog = control<QDialog>(window, "propertiesDialog");
    if (!QTest::qWaitForWindowExposed(dialog)) {
        std::fprintf(stderr, "«Свойства расчета…» opened no dialog\n");
        return false;
    }
    typeInto(*dialog, "project", QString::fromUtf8("Редуктор Р-200"));
    typeInto(*dialog, "part", QString::fromUtf8("Вал тихоходный, опора A"));
    typeInto(*dialog, "engineer", QString::fromUtf8("Петров П. П."));
    typeInto(*dialog, "comment", QString::fromUtf8("Проверка перед заказом"));
    QTest::qWait(200);
    return save(dialog->grab().toImage(), path);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bearing::setUpApplication();
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s MENU.png PROPERTIES.png\n", argv[0]);
        return 2;
    }
    bearing::FormState state;
    bearing::MessageBoxMessenger messenger;
    bearing::Form1 window(state, messenger);
    if (!window.load()) return 1;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return 1;

    typeWorkedCase(window);
    QTest::mouseClick(control(window, "Command1"), Qt::LeftButton);
    if (state.Text6.text.empty()) return 1;  // no result: the menu's report items greyed out
    return shootMenu(window, argv[1]) && shootProperties(window, argv[2]) ? 0 : 1;
}
