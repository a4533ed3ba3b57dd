// SPDX-License-Identifier: MIT
// A child process of the start-up benchmark. It starts as the program does and writes one
// line to its standard output when its first window has been painted, then ends:
//   bare       a bare Qt Widgets window holding one label;
//   program    the calculator, started as its main() starts it;
//   catalogue  the calculator, which then chooses roll2 (32767 lines in the benchmark's
//              directory) and ends once List2 has been painted with it, for the peak memory.

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "window/application.h"
#include "window/messenger.h"
#include "window/program.h"

namespace {

void say(const std::string& line) {
    if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        std::_Exit(2);
}

// Says the peak resident memory of this process (VmHWM, KiB) and ends the event loop. The
// parent can't take it from wait4: a spawned child's figure starts at the parent's own peak.
void sayPeakAndQuit() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) say("peak " + line.substr(6) + "\n");
    }
    QCoreApplication::quit();
}

// Calls `then` once, after the event loop has finished the first paint of any widget; the
// paint of one window is a pass over all of its widgets, so the call waits for its end.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(std::function<void()> then) : then_(std::move(then)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && watched->isWidgetType()) {
            seen_ = true;
            QTimer::singleShot(0, this, then_);
        }
        return false;
    }

  private:
    std::function<void()> then_;
    bool seen_ = false;
};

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
    const QModelIndex roll2 = list1->model()->index(2, 0);
    QTest::mouseClick(list1->viewport(), Qt::LeftButton, {}, list1->visualRect(roll2).center());
}

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "";
    QApplication app(argc, argv);
    if (std::strcmp(mode, "bare") == 0) {
        QWidget window;
        QLabel label(QStringLiteral("Расчет подшипников"), &window);
        FirstPaint painted([] {
            say("painted\n");
            sayPeakAndQuit();
        });
        app.installEventFilter(&painted);
        window.show();
        return QApplication::exec();
    }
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
