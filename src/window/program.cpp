// SPDX-License-Identifier: MIT
#include "window/program.h"

#include <QApplication>
#include <cstdio>

#include "form/command_line.h"
#include "window/form1.h"
#include "window/messenger.h"

namespace bearing {
namespace {

int print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace

int runForm1(Messenger& messenger) {
    FormState state;
    Form1 window(state, messenger);
    if (!window.load()) return 1;  // the window is never shown
    QObject::connect(&window, &Form1::fatalError, qApp, [] { QCoreApplication::exit(1); });
    window.show();
    return QApplication::exec();
}

std::optional<int> answerWithoutWindow(const std::vector<std::string>& args) {
    const WindowCommandLine line = parseWindowCommandLine(args);
    if (line.action == WindowCommandLine::Action::Help) return print(windowHelpText());
    if (line.action == WindowCommandLine::Action::Version) return print(windowVersionText());
    return std::nullopt;
}

int runProgram(const std::vector<std::string>& args, Messenger& messenger) {
    if (const std::optional<int> answered = answerWithoutWindow(args)) return *answered;
    const WindowCommandLine line = parseWindowCommandLine(args);
    std::optional<std::string> error;
    if (line.action == WindowCommandLine::Action::Error) error = line.error;
    if (!error && line.folder) error = enterFolder(*line.folder);
    if (error) {
        reportCommandLineError(windowUsageError(*error));
        return kWindowUsageExit;
    }
    return runForm1(messenger);
}

}  // namespace bearing
