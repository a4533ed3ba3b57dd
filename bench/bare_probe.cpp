// SPDX-License-Identifier: MIT
// The baseline of the start-up benchmark: a bare Qt Widgets program, a window holding one
// label, linked with Qt Widgets alone. It writes "painted" when the window has been painted,
// then its peak memory, and ends.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    QLabel label(QStringLiteral("Расчет подшипников"), &window);
    bearing::bench::FirstPaint painted([] {
        bearing::bench::say("painted\n");
        bearing::bench::sayPeakAndQuit();
    });
    app.installEventFilter(&painted);
    window.show();
    return QApplication::exec();
}
