// SPDX-License-Identifier: MIT
#pragma once

// What the start-up probes share (bench/startup_probe.cpp, the calculator, and
// bench/bare_probe.cpp, a bare Qt Widgets program): the line each writes to its standard
// output, and the moment of its first paint. Qt Widgets alone, so that the bare probe links
// nothing else.

#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace bearing::bench {

inline void say(const std::string& line) {
    if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        std::_Exit(2);
}

// Says the peak resident memory of this process (VmHWM, KiB) and ends the event loop. The
// parent can't take it from wait4: a spawned child's figure starts at the parent's own peak.
inline void sayPeakAndQuit() {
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

}  // namespace bearing::bench
