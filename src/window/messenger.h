// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "state/text_file.h"

class QPrinter;
class QWidget;

namespace bearing {

// When memory runs out with no file involved (a file's reading says so as a file error).
inline constexpr char kOutOfMemoryMessage[] = "Недостаточно памяти.";

// How the window reports a file that can't be opened, or memory that ran out. The program shows a
// message box; tests give their own, so that no modal dialog waits for a click.
class Messenger {
  public:
    enum class Unsaved { Save, Discard, Cancel };
    virtual ~Messenger() = default;
    // Returns when the user has seen the message; the program then ends.
    virtual void fileError(QWidget* parent, const FileError& error) = 0;
    // Memory ran out during an event; the program then ends as after a file error.
    virtual void outOfMemory(QWidget* parent) = 0;
    // Where to save the report: the path the user chose, starting from `proposed` (UTF-8);
    // empty when the user cancelled. Without a dialog of its own: cancelled.
    virtual std::string reportPath(QWidget* parent, const std::string& proposed);
    // The report couldn't be written; the window goes on as before. Without a dialog of its
    // own: on the error stream.
    virtual void reportNotWritten(QWidget* parent, const std::string& message);
    // Where to print the report: true when the user chose a printer and its settings in
    // `printer`, false when cancelled. Without a dialog of its own: cancelled.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer);
    // Which calculation file to open, or where to save one (`save`), from `proposed` (a
    // folder or a path, UTF-8); empty when the user cancelled. Without a dialog: cancelled.
    virtual std::string calculationPath(QWidget* parent, const std::string& proposed, bool save);
    // The catalogue's record differs from the file's copy, or is gone: true for the saved
    // copy, false for the catalogue's, nothing when the user cancelled the opening. Without a
    // dialog of its own: cancelled.
    virtual std::optional<bool> takeSavedRecord(QWidget* parent, const std::string& question);
    // The window is closed with a calculation not saved since it changed: whether to save it,
    // to close without saving or not to close. Without a dialog of its own: Discard.
    virtual Unsaved askUnsaved(QWidget* parent, const std::string& question);
    // A note that asks nothing and changes nothing (the guide isn't installed). Without a
    // dialog of its own: on the error stream.
    virtual void notice(QWidget* parent, const std::string& message);
    // After fileError() at start: the folder to read the catalogue from instead, as the user
    // chose it (UTF-8), or empty when the user chose to end the program. Without a dialog of
    // its own: empty.
    virtual std::string catalogueFolder();
    // The folder chosen couldn't be entered (the message says why); the user is asked again.
    // Without a dialog of its own: on the error stream.
    virtual void folderNotEntered(const std::string& message);
};

// A modal message box that names the file and the reason. The message also goes to the
// standard error stream; where nobody can see or close a dialog (the offscreen and minimal
// platforms) it goes there alone.
class MessageBoxMessenger : public Messenger {
  public:
    void fileError(QWidget* parent, const FileError& error) override;
    void outOfMemory(QWidget* parent) override;
    // Qt's own file dialog (in Russian with the window's translation), asking before it
    // replaces a file; a name without ".pdf" gets it.
    std::string reportPath(QWidget* parent, const std::string& proposed) override;
    // A warning box; on the error stream too.
    void reportNotWritten(QWidget* parent, const std::string& message) override;
    // Qt's own file dialog, filtered to calculation files; a saved name gets the extension.
    std::string calculationPath(QWidget* parent, const std::string& proposed, bool save) override;
    std::optional<bool> takeSavedRecord(QWidget* parent, const std::string& question) override;
    Unsaved askUnsaved(QWidget* parent, const std::string& question) override;
    // Qt's print dialog.
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    // An information box; on the error stream too.
    void notice(QWidget* parent, const std::string& message) override;
    // «Выбрать папку…» or «Выход», then Qt's own folder chooser from the working folder;
    // nothing where nobody could answer (offscreen).
    std::string catalogueFolder() override;
    void folderNotEntered(const std::string& message) override;
};

// A command-line error (its lines end in a line break) on the standard error stream and, when
// that is no terminal (started from the desktop) and a user can see a dialog, in a message box.
// Before the window's QApplication exists, a box only where the environment names a display,
// in a QApplication of its own.
void reportCommandLineError(const std::string& message);

}  // namespace bearing
