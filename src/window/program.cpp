// SPDX-License-Identifier: MIT
#include "window/program.h"

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "form/command_line.h"
#include "window/form1.h"
#include "window/messenger.h"

namespace bearing {
namespace {

int print(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

// The options that Qt 6's QGuiApplication, QApplication and X11 platform take out of the
// arguments themselves, with whether a value follows.
constexpr ToolkitOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"testability", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

}  // namespace

int runForm1(Messenger& messenger, const std::string& calculation) {
    for (;;) {
        FormState state;
        Form1 window(state, messenger);
        if (window.load()) {
            QObject::connect(&window, &Form1::fatalError, qApp, [] { QCoreApplication::exit(1); });
            window.show();
            if (!calculation.empty()) window.openCalculationFile(calculation);
            return QApplication::exec();
        }
        // The window is never shown. Memory that ran out ends the program; a type list that
        // couldn't be read offers another folder, until one is read or the user ends it.
        if (!window.typeListFailed()) return 1;
        const std::string folder = messenger.catalogueFolder();
        if (folder.empty()) return 1;
        if (const std::optional<std::string> error = enterFolder(folder))
            messenger.folderNotEntered(*error);
    }
}

std::optional<int> answerWithoutWindow(const std::vector<std::string>& args,
                                       std::string* calculation) {
    const WindowCommandLine line = parseWindowCommandLine(args, kQtOptions);
    if (line.action == WindowCommandLine::Action::Help) return print(windowHelpText());
    if (line.action == WindowCommandLine::Action::Version) return print(windowVersionText());
    std::optional<std::string> error;
    if (line.action == WindowCommandLine::Action::Error) error = line.error;
    if (!error && line.calculation && calculation) {
        std::error_code failed;
        const std::filesystem::path absolute = std::filesystem::absolute(*line.calculation, failed);
        *calculation = failed ? *line.calculation : absolute.string();
    }
    if (!error && line.folder) error = enterFolder(*line.folder);
    if (!error) return std::nullopt;
    reportCommandLineError(windowUsageError(*error));
    return kWindowUsageExit;
}

int runProgram(const std::vector<std::string>& args, Messenger& messenger) {
    std::string calculation;
    if (const std::optional<int> answered = answerWithoutWindow(args, &calculation))
        return *answered;
    return runForm1(messenger, calculation);
}

}  // namespace bearing
