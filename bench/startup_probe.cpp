// SPDX-License-Identifier: MIT
// A child process of the start-up benchmark. It starts as the program does and writes one
// line to its standard output when its first window has been painted, then ends (its
// baseline, a bare Qt Widgets window, is bench/bare_probe.cpp, a program of its own):
//   program    the calculator, started as its main() starts it;
//   catalogue  the calculator, which then chooses roll2 (32767 lines in the benchmark's
//              directory) and ends once List2 has been painted with it, for the peak memory;
//   reload     the calculator, which then chooses roll2, roll1 and roll2 again, each with a
//              click, and writes "first <seconds> reload <seconds>": from the first click on
//              roll2 to List2 painted with it, and the same for the second click on roll2.

#include <QApplication>
#include <QListView>
#include <QMouseEvent>
#include <chrono>
#include <cstdio>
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

// Clicks List1's row, then calls `then` after List2's next paint.
void chooseType(int row, std::function<void()> then) {
    QListView* list1 = findList("List1");
    QListView* list2 = findList("List2");
    if (list1 == nullptr || list2 == nullptr) std::_Exit(3);
    auto* painted = new FirstPaint(std::move(then));
    list2->viewport()->installEventFilter(painted);
    // A press and a release on the row, as a click sends them; not through Qt Test, which the
    // program doesn't link and whose loading the start-up would count.
    const QPointF at = list1->visualRect(list1->model()->index(row, 0)).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton;
        QMouseEvent click(type, at, list1->viewport()->mapToGlobal(at), Qt::LeftButton, held, {});
        QApplication::sendEvent(list1->viewport(), &click);
    }
}

// After the first paint: choose roll2, and end after List2's next paint.
void chooseRoll2() {
    chooseType(2, [] {
        say("loaded\n");
        sayPeakAndQuit();
    });
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// After the first paint: roll2, roll1, then roll2 again, the two loads of roll2 timed from
// the click to List2 painted.
void loadAndReloadRoll2() {
    const auto first = std::chrono::steady_clock::now();
    chooseType(2, [first] {
        const double firstSeconds = secondsSince(first);
        chooseType(1, [firstSeconds] {
            const auto again = std::chrono::steady_clock::now();
            chooseType(2, [firstSeconds, again] {
                char line[96];
                std::snprintf(line, sizeof line, "first %.9f reload %.9f\n", firstSeconds,
                              secondsSince(again));
                say(line);
                sayPeakAndQuit();
            });
        });
    });
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    QApplication app(argc, argv);
    // As the program's main() starts.
    bearing::setUpApplication();
    const bool loadCatalogue = std::strcmp(mode, "catalogue") == 0;
    const bool reload = std::strcmp(mode, "reload") == 0;
    FirstPaint painted([loadCatalogue, reload] {
        say("painted\n");
        if (loadCatalogue) {
            chooseRoll2();
        } else if (reload) {
            loadAndReloadRoll2();
        } else {
            sayPeakAndQuit();
        }
    });
    app.installEventFilter(&painted);
    bearing::MessageBoxMessenger messenger;
    return bearing::runForm1(messenger);
}
