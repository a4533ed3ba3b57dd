// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bearing {

class Messenger;

// The program: creates FormState and Form1, runs Form_Load, shows the window and runs the
// event loop until the window is closed. Gives the exit status: 0 after closing, 1 when a
// file couldn't be opened (then the messenger has reported it). When the type list can't be
// read at start, the messenger offers another folder: the program enters it and starts again
// there, until the user chooses to end it (1). Needs a QApplication.
// `calculation`, when given, is opened once the window is shown (a path, UTF-8).
int runForm1(Messenger& messenger, const std::string& calculation = {});

// Reads the command line before Qt starts, so that nothing of it needs a display: answers
// --help and --version on the standard output (exit 0), reports a command-line error (exit 2,
// see reportCommandLineError), or enters the folder given and gives nothing, the window then
// to be run there; `calculation` gets the calculation file given, made absolute before the
// folder is entered. Qt's own options (-platform, -style, …) are passed over: Qt takes them.
std::optional<int> answerWithoutWindow(const std::vector<std::string>& args,
                                       std::string* calculation = nullptr);

// bearing-life [ПАПКА] [ФАЙЛ] in a process that has its QApplication: answers as above, or runs
// Form1 in the folder as if started in it.
int runProgram(const std::vector<std::string>& args, Messenger& messenger);

}  // namespace bearing
