// SPDX-License-Identifier: MIT
// A user's save of the PDF report, in a process of its own so that its HOME, its user and its
// working folder (the catalogue) are the test's: the real window and the real file dialog on
// Qt's offscreen platform; the first bearing of the first type, Fr = 5, n = 1000, «Расчет»,
// Ctrl+Shift+S, and Enter in the dialog as it opens. Prints the file the dialog proposed, then
// whether it was written; exit 0 when it was.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "state/form_state.h"
#include "window/application.h"
#include "window/chart_loader.h"
#include "window/form1.h"
#include "window/messenger.h"

namespace {

QString proposed;

void clickRow(QWidget& window, const char* name, int row) {
    auto* list = window.findChild<QListView*>(QString::fromLatin1(name));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(row, 0)).center());
}

void typeInto(QWidget& window, const char* name, const char* text) {
    auto* box = window.findChild<QLineEdit*>(QString::fromLatin1(name));
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QString::fromLatin1(text));
}

// Presses Enter in the file dialog once it is open and has the focus, as the user accepts
// what it proposes.
void pressEnterInTheDialog() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isActiveWindow() || !dialog->focusWidget()) {
        QTimer::singleShot(10, pressEnterInTheDialog);
        return;
    }
    const QStringList files = dialog->selectedFiles();
    proposed = files.isEmpty() ? QString() : files.constFirst();
    QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The chart's plugin from the build, as the program finds it beside itself.
    bearing::useChartPluginFile(QStringLiteral(BEARING_CHART_PLUGIN_FILE));
    bearing::setUpApplication();
    bearing::FormState state;
    bearing::MessageBoxMessenger messenger;
    bearing::Form1 window(state, messenger);
    if (!window.load()) return 2;
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return 2;
    clickRow(window, "List1", 0);
    clickRow(window, "List2", 0);
    typeInto(window, "Text1(0)", "5");
    typeInto(window, "Text1(2)", "1000");
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QTimer::singleShot(0, pressEnterInTheDialog);
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    const bool written = !proposed.isEmpty() && QFileInfo(proposed).isFile();
    std::printf("%s\n%s\n", proposed.toUtf8().constData(), written ? "written" : "not written");
    return written ? 0 : 1;
}
