// SPDX-License-Identifier: MIT
// Makes the README's picture of the modified-life dialog: the real window on the catalogue in
// the working directory, a calculation done, the dialog opened by Ctrl+M and the oil's data
// typed in, saved as PNG. Fails when the dialog shows no figures. Run by scripts/screenshot.sh
// under Xvfb.
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QTest>
#include <cstdio>

#include "state/form_state.h"
#include "window/application.h"
#include "window/chart_loader.h"
#include "window/form1.h"
#include "window/messenger.h"
#include "worked_case.h"

using bearing::tools::control;
using bearing::tools::typeInto;
using bearing::tools::typeWorkedCase;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The chart's plugin from the build, as the program finds it beside itself.
    bearing::useChartPluginFile(QStringLiteral(BEARING_CHART_PLUGIN_FILE));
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
    QTest::mouseClick(control(window, "Command1"), Qt::LeftButton);

    QTest::keyClick(&window, Qt::Key_M, Qt::ControlModifier);
    auto* dialog = control(window, "ModifiedLifeDialog");
    if (!QTest::qWaitForWindowExposed(dialog)) {
        std::fprintf(stderr, "Ctrl+M opened no dialog\n");
        return 1;
    }
    QWidget* fromOil = control(*dialog, "viscosityFromOil");
    QTest::mouseClick(fromOil, Qt::LeftButton, {}, QPoint(8, fromOil->height() / 2));
    typeInto(*dialog, "nu40", "68");
    typeInto(*dialog, "nu100", "8.5");
    typeInto(*dialog, "temperature", "70");
    QTest::qWait(200);

    const QImage shot = dialog->grab().toImage();
    if (!shot.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    // No figures: the picture would show a refusal.
    return control<QLabel>(*dialog, "lifeValue")->text().isEmpty() ? 1 : 0;
}
