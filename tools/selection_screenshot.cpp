// SPDX-License-Identifier: MIT
// Makes the README's picture of the selection dialog: the real window on the catalogue in the
// working directory, the worked case's loads typed, the dialog opened by Ctrl+B and a required
// life typed in, saved as PNG. Fails when the dialog lists no bearing. Run by
// scripts/screenshot.sh under Xvfb.
#include <QAbstractItemModel>
#include <QApplication>
#include <QTableView>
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

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bearing::setUpApplication();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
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
    QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
    auto* dialog = control(window, "SelectionDialog");
    if (!QTest::qWaitForWindowExposed(dialog)) {
        std::fprintf(stderr, "Ctrl+B opened no dialog\n");
        return 1;
    }
    typeInto(*dialog, "hours", "5000");
    typeInto(*dialog, "dFrom", "25");
    QTest::qWait(200);

    const QImage shot = dialog->grab().toImage();
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    // No rows: the picture would show a refusal.
    return control<QTableView>(*dialog, "fits")->model()->rowCount() == 0 ? 1 : 0;
}
