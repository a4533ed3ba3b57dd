#pragma once

namespace bearing {

class Messenger;

// The program: creates FormState and Form1, runs Form_Load, shows the window and runs the
// event loop until the window is closed. Gives the exit status: 0 after closing, 1 when a
// file couldn't be opened (then the messenger has reported it). Needs a QApplication.
int runForm1(Messenger& messenger);

}  // namespace bearing
