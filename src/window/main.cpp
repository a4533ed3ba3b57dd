// SPDX-License-Identifier: MIT
#include <QApplication>
#include <string>
#include <vector>

#include "window/application.h"
#include "window/messenger.h"
#include "window/program.h"

namespace {

std::vector<std::string> arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace

int main(int argc, char** argv) {
    // Before Qt starts, which aborts without a display: help, version and command-line errors
    // need none. Enters the folder given.
    std::string calculation;
    if (const auto answered = bearing::answerWithoutWindow(arguments(argc, argv), &calculation))
        return *answered;
    QApplication app(argc, argv);  // takes Qt's own options (-platform, -style, …) out of argv
    bearing::setUpApplication();
    bearing::MessageBoxMessenger messenger;
    return bearing::runForm1(messenger, calculation);
}
