// SPDX-License-Identifier: MIT
// A child process of the start-up benchmark. It starts as the program does and writes one
// line to its standard output when its first window has been painted, then ends (its
// baseline, a bare Qt Widgets window, is bench/bare_probe.cpp, a program of its own):
//   program    the calculator, started as its main() starts it;
//   catalogue  the calculator, which then chooses roll2 (32767 lines in the benchmark's
//              directory) and ends once List2 has been painted with it, for the peak memory.

#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <cstring>

#include "first_paint.h"
#include "window/application.h"
#include "window/messenger.h"
#include "window/program.h"

namespace {

using bearing::bench::FirstPaint;
using bearing::bench::say;
using bearing::bench::sayPeakAndQuit;

QListView* findList(const char* name) {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* view = top->findChild<QListView*>(QString::fromUtf8(name))) return view;
    }
    return nullptr;
}

// After the first paint: choose roll2 with a click, and end after List2's next paint.
void chooseRoll2() {
    QListView* list1 = findList("List1");
    QListView* list2 = findList("List2");
    if (list1 == nullptr || list2 == nullptr) std::_Exit(3);
    auto* painted = new FirstPaint([] {
        say("loaded\n");
        sayPeakAndQuit();
    });
    list2->viewport()->installEventFilter(painted);
    // A press and a release on roll2, as a click sends them; not through Qt Test, which the
    // program doesn't link and whose loading the start-up would count.
    const QPointF at = list1->visualRect(list1->model()->index(2, 0)).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
        QMouseEvent click(type, at, list1->viewport()->mapToGlobal(at), Qt::LeftButton, held, {});
        QApplication::sendEvent(list1->viewport(), &click);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    QApplication app(argc, argv);
    // As the program's main() starts.
    bearing::setUpApplication();
    const bool loadCatalogue = std::strcmp(mode, "catalogue") == 0;
    FirstPaint painted([loadCatalogue] {
        say("painted\n");
        if (loadCatalogue) {
            chooseRoll2();
        } else {
            sayPeakAndQuit();
        }
    });
    app.installEventFilter(&painted);
    bearing::MessageBoxMessenger messenger;
    return bearing::runForm1(messenger);
}
