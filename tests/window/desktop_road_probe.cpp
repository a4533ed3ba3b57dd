// SPDX-License-Identifier: MIT
// A user's road from the desktop menu, one start of the program a run: desktop_road.sh copies
// this program beside the installed bearing-life (so that it finds the installed guide as the
// program does), and starts it with the installed desktop entry's arguments, in its Path, as a
// user who is not root, with a fresh HOME, under Xvfb. It runs the program's own start
// (runProgram with the message boxes and Qt's dialogs) and drives the real widgets as a user:
//   BEARING_ROAD_STEP=save: the first bearing of the first type, Fr = 5, n = 1000, «Расчет»;
//     the PDF saved with Enter in the folder proposed, the calculation saved likewise, the page
//     printed to a PDF printer (the print dialog's «Print to File (PDF)» into BEARING_ROAD_PRINT),
//     F1, and the window closed through «Файл → Выход».
//   BEARING_ROAD_STEP=reopen: «Файл → Недавние расчеты» and its first entry, then «Выход».
// Prints a line for each thing done ("pdf PATH", "calculation PATH", "printed", "guide PATH",
// "boxes …" with every box's text and both lists' rows), and ends with the program's status;
// a step that can't be done is printed as "failed: …" with status 1.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "window/application.h"
#include "window/messenger.h"
#include "window/program.h"

namespace {

bool failed = false;

void say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void fail(const QString& why) {
    failed = true;
    say(QStringLiteral("failed: ") + why);
}

QWidget* mainWindow() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("Form1") && w->isVisible()) return w;
    }
    return nullptr;
}

template <class T>
T* child(QWidget* parent, const char* name) {
    return parent ? parent->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

// Waits, with the events running, until `ready` gives a widget (at most about 20 s).
QWidget* waitFor(const std::function<QWidget*()>& ready) {
    for (int i = 0; i < 2000; ++i) {
        if (QWidget* w = ready()) return w;
        QTest::qWait(10);
    }
    return nullptr;
}

// Runs `answer` on the modal dialog of type T once it is open and has the focus, while
// `open` (which opens it and returns when it is closed) runs.
template <class T>
void answerModal(const std::function<void()>& open, const std::function<void(T*)>& answer) {
    bool answered = false;
    std::function<void()> poll;
    poll = [&] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isActiveWindow() || !dialog->focusWidget()) {
            // Xvfb has no window manager to give a new window the focus: as one would.
            if (dialog && dialog->isVisible() && !dialog->isActiveWindow())
                dialog->activateWindow();
            QTimer::singleShot(10, poll);
            return;
        }
        answered = true;
        answer(dialog);
    };
    QTimer::singleShot(0, poll);
    open();
    if (!answered) fail(QStringLiteral("no dialog of its kind opened"));
}

// The window active again once a dialog of it has closed: Xvfb has no window manager to give it
// the focus back, so it is asked for as a window manager would.
bool activate(QWidget* window) {
    if (!window->isActiveWindow()) window->activateWindow();
    if (QTest::qWaitForWindowActive(window)) return true;
    fail(QStringLiteral("the window stays inactive"));
    return false;
}

void clickRow(QWidget* window, const char* name, int row) {
    auto* list = child<QListView>(window, name);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(row, 0)).center());
}

void typeInto(QWidget* window, const char* name, const char* text) {
    auto* box = child<QLineEdit>(window, name);
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClicks(box, QString::fromLatin1(text));
}

// Opens a menu of the bar with a click on its title and returns it once shown.
QMenu* openMenu(QWidget* window, const char* name) {
    auto* bar = child<QMenuBar>(window, "menuBar");
    auto* menu = child<QMenu>(window, name);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    return QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

// «Файл → Выход» by the mouse.
void quit(QWidget* window) {
    if (!activate(window)) return;
    QMenu* file = openMenu(window, "fileMenu");
    QAction* quitAction = child<QAction>(window, "quitAction");
    if (!file || !quitAction) return fail(QStringLiteral("no «Выход» in «Файл»"));
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(quitAction).center());
}

void sayBoxes(QWidget* window) {
    QStringList all;
    for (const char* name :
         {"Text1(0)", "Text1(1)", "Text1(2)", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"})
        all << child<QLineEdit>(window, name)->text();
    for (const char* name : {"List1", "List2"}) {
        const QModelIndexList rows =
            child<QListView>(window, name)->selectionModel()->selectedIndexes();
        all << QString::number(rows.size() == 1 ? rows.first().row() : -1);
    }
    say(QStringLiteral("boxes ") + all.join(QLatin1Char('|')));
}

// Enter in a file dialog as it opens: what it proposed is printed under `what` once written.
void saveWithEnter(QWidget* window, const char* what, QKeyCombination keys) {
    if (!activate(window)) return;
    QString proposed;
    answerModal<QFileDialog>([&] { QTest::keyClick(window, keys.key(), keys.keyboardModifiers()); },
                             [&](QFileDialog* dialog) {
                                 proposed = dialog->selectedFiles().value(0);
                                 QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                             });
    if (proposed.isEmpty() || !QFileInfo(proposed).isFile())
        return fail(QString::fromLatin1(what) + QStringLiteral(" not written: ") + proposed);
    say(QString::fromLatin1(what) + QLatin1Char(' ') + proposed);
}

// Ctrl+P, then in Qt's print dialog the PDF printer, the file typed, and «Печать».
void printToPdf(QWidget* window, const QString& file) {
    if (!activate(window)) return;
    answerModal<QPrintDialog>(
        [&] { QTest::keyClick(window, Qt::Key_P, Qt::ControlModifier); },
        [&](QPrintDialog* dialog) {
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (!printers || !name) {
                dialog->reject();
                return fail(QStringLiteral("the print dialog has no printer list or file box"));
            }
            // «Print to File (PDF)» is the last entry, after the system's printers.
            printers->setFocus();
            QTest::keyClick(printers, Qt::Key_End);
            QTest::mouseClick(name, Qt::LeftButton);
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, file);
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QAbstractButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
            if (!ok) {
                dialog->reject();
                return fail(QStringLiteral("the print dialog has no button to print"));
            }
            QTest::mouseClick(ok, Qt::LeftButton);
        });
    if (!QFileInfo(file).isFile()) return fail(QStringLiteral("nothing printed into ") + file);
    say(QStringLiteral("printed ") + file);
}

void openGuide(QWidget* window) {
    if (!activate(window)) return;
    QTest::keyClick(window, Qt::Key_F1);
    auto* browser = qobject_cast<QTextBrowser*>(waitFor([] {
        return QApplication::activeWindow()
                   ? QApplication::activeWindow()->findChild<QTextBrowser*>(
                         QStringLiteral("guideBrowser"))
                   : nullptr;
    }));
    if (!browser || browser->toPlainText().isEmpty())
        return fail(QStringLiteral("F1 showed no guide"));
    say(QStringLiteral("guide ") + browser->source().toLocalFile());
    browser->window()->close();
}

void saveRoad(QWidget* window) {
    clickRow(window, "List1", 0);
    clickRow(window, "List2", 0);
    typeInto(window, "Text1(0)", "5");
    typeInto(window, "Text1(2)", "1000");
    QTest::mouseClick(child<QPushButton>(window, "Command1"), Qt::LeftButton);
    saveWithEnter(window, "pdf", Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    saveWithEnter(window, "calculation", Qt::CTRL | Qt::Key_S);
    printToPdf(window, qEnvironmentVariable("BEARING_ROAD_PRINT"));
    openGuide(window);
    if (activate(window)) sayBoxes(window);
}

void reopenRoad(QWidget* window) {
    QMenu* file = openMenu(window, "fileMenu");
    auto* recent = child<QMenu>(window, "recentMenu");
    if (!file || !recent || !recent->menuAction()->isEnabled())
        return fail(QStringLiteral("no recent calculation in «Файл»"));
    QTest::mouseClick(file, Qt::LeftButton, {},
                      file->actionGeometry(recent->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(recent) || recent->actions().isEmpty())
        return fail(QStringLiteral("«Недавние расчеты» did not open"));
    say(QStringLiteral("recent ") + recent->actions().first()->text());
    QTest::mouseClick(recent, Qt::LeftButton, {},
                      recent->actionGeometry(recent->actions().first()).center());
    sayBoxes(window);
}

void drive() {
    // Xvfb has no window manager to give the new window the focus: as one would.
    QWidget* window = waitFor([] {
        QWidget* w = mainWindow();
        if (w && !w->isActiveWindow()) w->activateWindow();
        return w && w->isActiveWindow() ? w : nullptr;
    });
    if (!window) {
        fail(QStringLiteral("the window did not come up"));
        QCoreApplication::exit(1);
        return;
    }
    if (qEnvironmentVariable("BEARING_ROAD_STEP") == QLatin1String("save")) {
        saveRoad(window);
    } else {
        reopenRoad(window);
    }
    quit(window);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    QApplication app(argc, argv);
    bearing::setUpApplication();
    bearing::MessageBoxMessenger messenger;
    QTimer::singleShot(0, drive);
    const int status = bearing::runProgram(args, messenger);
    say(QStringLiteral("status ") + QString::number(status));
    return failed ? 1 : status;
}
