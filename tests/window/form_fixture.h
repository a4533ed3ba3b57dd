// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "form/guard_memory.h"
#include "state/form_state.h"
#include "support/temp_dir.h"
#include "window/form1.h"
#include "window/messenger.h"

// Readable failure messages for Qt's strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace bearing::test {

// Records what the window would have shown in a message box, and whether a window was on the
// screen at that moment.
class RecordingMessenger : public Messenger {
  public:
    void fileError(QWidget* parent, const FileError& error) override;
    void outOfMemory(QWidget* parent) override;
    // Answers the file dialog with `savePath` at once (empty: cancelled), noting what it
    // proposed; a report not written is a message like the others.
    std::string reportPath(QWidget* parent, const std::string& proposed) override;
    void reportNotWritten(QWidget* parent, const std::string& message) override;
    void notice(QWidget* parent, const std::string& message) override;
    // Prints to a PDF file at `printTo` as a PDF printer would; empty: cancelled.
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    std::string printTo;
    // Answers the calculation file dialogs with `calculationFile` (empty: cancelled), noting
    // what they proposed; the question on the record with `takeSaved`, noting it as a message
    // "(record) …".
    std::string calculationPath(QWidget* parent, const std::string& proposed, bool save) override;
    std::optional<bool> takeSavedRecord(QWidget* parent, const std::string& question) override;
    std::string calculationFile;
    std::vector<std::string> proposedCalculations;
    std::optional<bool> takeSaved;
    // Answers the question on closing with `unsaved`, noting it as a message "(unsaved) …".
    Unsaved askUnsaved(QWidget* parent, const std::string& question) override;
    Unsaved unsaved = Unsaved::Discard;
    // Answers the offer of another catalogue folder with the next of `folders` (none left:
    // «Выход»), noting the offer among the messages as "(offer)".
    std::string catalogueFolder() override;
    void folderNotEntered(const std::string& message) override;
    std::vector<std::string> folders;
    std::string savePath;
    std::vector<std::string> proposedPaths;
    std::vector<std::string> messages;
    bool windowShownAtMessage = false;

  private:
    void record(const std::string& message);
};

// The type list and a small catalogue of each type. Record 1 of each file carries the numbers
// of the calculation examples; C is in N, the window shows kN.
inline constexpr const char* kTypeList =
    "Шариковые радиальные\nРоликовые цилиндрические\nРоликовые сферические\n"
    "Роликовые конические\n";
inline constexpr const char* kBalls =
    "205\t30000\t20000\t25\t52\t15\n"
    "206\t19500\t10000\t30\t62\t16\n"
    "207\t25500\t13700\t35\t72\t17\n";
inline constexpr const char* kRoll1 =
    "NU 204\t14000\t9000\t20\t47\t14\n"
    "NU 205\t16000\t10000\t25\t52\t15\n"
    "NU 206\t20000\t12500\t30\t62\t16\n";
inline constexpr const char* kRoll2 =
    "22206\t50000\t40000\t0.35\t1.9\t2.9\t1.9\t30\t62\t20\n"
    "22207\t60000\t48000\t0.3\t2.2\t3.3\t2.2\t35\t72\t23\n";
inline constexpr const char* kRoll3 =
    "7204\t40000\t26000\t0.5\t1.6\t0.9\t20\t47\t15.25\n"
    "7205\t45000\t30000\t0.36\t1.67\t0.92\t25\t52\t16.25\n";

// A shown Form1 over its own FormState, in a fresh working directory with the files above.
class FormTest : public ::testing::Test {
  protected:
    FormTest();
    ~FormTest() override;

    // Creates the window, runs Form_Load and shows it; writes the files first unless told.
    void open();
    // A new window over a new FormState, as at start.
    void reopen();

    QWidget* widget(const char* name) const;
    QLineEdit* box(const char* name) const;
    QLabel* label(const char* name) const;
    QListView* list(const char* name) const;
    QPushButton* button(const char* name) const;
    QString boxText(const char* name) const { return box(name)->text(); }
    QString caption(const char* name) const { return label(name)->text(); }
    int selectedRow(const char* name) const;
    QString focusName() const;

    // The user's actions, sent through the window system as a user makes them.
    void click(QWidget* w, QPoint pos = {});
    void click(const char* name) { click(widget(name)); }
    void clickRow(const char* listName, int row);
    void typeInto(const char* name, const QString& text);  // clicks the box, then types
    void type(const QString& text);                        // into the focused widget
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The window's specified client area, below the menu bar: the controls' positions are
    // within it.
    QWidget* client() const;
    void moveTo(QPoint clientPos);
    void moveOver(const char* name, QPoint pos = {});

    // Chooses a type and a designation by mouse.
    void choose(int type, int row);

    // The same steps on a FormState of its own, without a window, in the same working
    // directory: start-up, the type and the record selected, the loads typed, «Расчет».
    static FormState coreCalculation(int type, int row, const char* fr, const char* fa,
                                     const char* n);
    // The same, with the memory that the window's guards keep beside the state.
    struct Twin {
        FormState s;
        GuardMemory m;
    };
    static Twin coreTwin(int type, int row, const char* fr, const char* fa, const char* n);

    // A box's context menu as the keyboard's menu key opens it.
    QMenu* contextMenu(const char* name);
    // A closed menu leaves the focus where it was, once the window is active again.
    void closeMenu(QMenu* menu);

    TempDir dir;
    bool writeFiles = true;
    FormState state;
    RecordingMessenger messenger;
    std::unique_ptr<Form1> form;
};

}  // namespace bearing::test
