// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bearing {

class Messenger;

// The program: creates FormState and Form1, runs Form_Load, shows the window and runs the
// event loop until the window is closed. Gives the exit status: 0 after closing, 1 when a
// file couldn't be opened (then the messenger has reported it). Needs a QApplication.
int runForm1(Messenger& messenger);

// Answers --help and --version on the standard output before Qt starts, so that they need no
// display; the exit status then, else nothing (the arguments are read again with Qt's own
// options taken out).
std::optional<int> answerWithoutWindow(const std::vector<std::string>& args);

// bearing-life [ПАПКА]: reports a command-line error (exit 2), or enters the folder and runs
// Form1 there as if started in it. Needs a QApplication.
int runProgram(const std::vector<std::string>& args, Messenger& messenger);

}  // namespace bearing
