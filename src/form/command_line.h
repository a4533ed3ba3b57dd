// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bearing {

// The window program's name, as its messages and its help name it.
inline constexpr char kWindowProgram[] = "bearing-life";

// The exit status after a command-line error.
inline constexpr int kWindowUsageExit = 2;

// The window's command line, bearing-life [ПАПКА] [ФАЙЛ.bearing-life.json]: which folder it
// reads its catalogue from and which calculation file it opens, or a request for the help or
// the version, or what is wrong with the arguments.
struct WindowCommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    std::optional<std::string> folder;       // Run: the folder given, none for the working one
    std::optional<std::string> calculation;  // Run: the calculation file given, as given
    std::string error;                       // Error: the message, without the program's name
};

// An option that the window's toolkit takes out of the arguments itself ("-style fusion"):
// its name without the leading dashes, and whether the next argument is its value.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};

// Reads the arguments after the program's name, in order: -h or --help, --version, at most
// one folder and at most one calculation file (an argument ending in .bearing-life.json); "--" ends
// the options, so that a folder may begin with "-". The first problem decides: an unknown option, a
// second folder or a second file. Before "--", the toolkit's options (with one dash or two, "-style
// fusion" or "-style=fusion") are passed over with their values, so that the arguments can be read
// before the toolkit starts.
WindowCommandLine parseWindowCommandLine(const std::vector<std::string>& args,
                                         std::span<const ToolkitOption> toolkit = {});

// Makes the folder the working directory, so that the program reads its files there exactly
// as if it had been started there. The message when it can't, else nothing.
std::optional<std::string> enterFolder(const std::string& folder);

// What the program prints for --help and --version, and the lines that follow a command-line
// error (the program's name first, then the advice to read the help).
std::string windowHelpText();
std::string windowVersionText();
std::string windowUsageError(const std::string& error);

// The line that the file error's message adds: how to start the window on another folder.
inline constexpr char kOtherFolderHint[] =
    "Чтобы читать каталог из другой папки: bearing-life ПАПКА";

// What the window offers after that message when its type list couldn't be read at start:
// another folder, or the end of the program; and the title of the folder chooser.
inline constexpr char kChooseCatalogueQuestion[] =
    "Каталог не прочитан. Выберите папку, в которой лежат файлы каталога (tarvel.cfg, "
    "balls.dat, roll1.dat, roll2.dat, roll3.dat), или завершите программу.";
inline constexpr char kChooseCatalogueText[] = "Выбрать папку…";
inline constexpr char kExitText[] = "Выход";
inline constexpr char kCatalogueFolderTitle[] = "Папка каталога";

}  // namespace bearing
