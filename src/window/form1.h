// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "form/calculation_file.h"
#include "form/guard_memory.h"
#include "state/form_state.h"
#include "state/text_file.h"
#include "window/catalogue_mark.h"
#include "window/controls.h"
#include "window/report_pdf.h"

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QMimeData;
class QDateTime;
class QMenuBar;

namespace bearing {

class ListModel;
class Messenger;
class ModifiedLifeDialog;
class ReportAction;
class SavePdfAction;
class SelectionDialog;

// The one window. It holds no logic: each user action becomes an event of the event table
// (or a list selection, which runs the list's Click), run on FormState; afterwards showState()
// shows FormState once. Text typed or set in a box is copied into FormState as it changes, and runs
// nothing.
class Form1 : public QWidget {
    Q_OBJECT
  public:
    Form1(FormState& state, Messenger& messenger, QWidget* parent = nullptr);

    // Runs Form_Load and shows what it read. False when the type list can't be opened or
    // read for lack of memory: the messenger has reported it, and the window must not be
    // shown.
    bool load();
    // After a load that failed: whether it was the type list that couldn't be read (not
    // memory that ran out), so that another folder may help.
    bool typeListFailed() const { return typeListFailed_; }

    // Opens the calculation file at `path` (UTF-8) as «Открыть расчет…» does once a file is
    // chosen: the window as saved, or a message and nothing changed.
    void openCalculationFile(const std::string& path);

  signals:
    // A catalogue file couldn't be opened: reported, the window hidden; the program must end.
    void fatalError();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // With a calculation changed since it was saved, asks first; «Отмена» keeps the window.
    void closeEvent(QCloseEvent* event) override;
    // A calculation file dropped onto the window opens, as «Открыть расчет…» does.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    struct Bound {
        const ControlSpec* entry;
        QWidget* widget;
        ListModel* model = nullptr;  // list boxes only
    };

    // The calculation file's commands, its properties and printing: the window's actions,
    // with their keys, which the menus show.
    void makeControls();
    void makeFileActions();
    void makeMenus();
    // A bearing chosen in the selection dialog: its List2 row selected as a click selects it,
    // then «Расчет» pressed.
    void chooseBearing(int record);
    // «О программе»: a box of its own, not modal, kept once made.
    void showAbout();
    QWidget* create(const ControlSpec& entry);
    void wire(const Bound& bound);
    void trackMouse(const Bound& bound);
    void onListSelection(const Bound& bound);

    // Runs one event's procedure and shows the result; a file that can't be opened, or
    // memory that runs out, ends the program.
    void dispatch(const std::function<void()>& action, std::optional<ListId> itemsChanged = {});
    void showState(std::optional<ListId> itemsChanged = {});
    // The guards beside the boxes' texts, from the state and the memory; the boxes' texts stay.
    void showGuards();
    // «Сохранить отчёт в PDF…»: asks where, writes the report of the last calculation there;
    // a file that can't be written is reported and nothing else changes.
    void saveReportPdf();
    // «Сохранить расчет» (`as` false: into the file opened or saved last, when there is one)
    // and «Сохранить расчет как…». False when nothing was saved.
    bool saveCalculation(bool as);
    // The specified title, with the calculation file's name and whether it has changed.
    void showTitle();
    // What the user did changes the calculation the file holds.
    void markChanged();
    // The modified-life dialog, made when first asked for and then kept.
    ModifiedLifeDialog* modifiedLifeDialog();
    // «Свойства расчета…»: a small dialog of the project, part, engineer and comment; OK
    // keeps them for the file and the report.
    void editProperties();
    // The report's content as copied and printed: the last calculation's, the properties first.
    ReportContent reportContent() const;
    // «Печать…»: the same page through the printer the user chooses.
    void printReport();
    // The page of the last calculation, dated `now`.
    PdfReport reportPage(const QDateTime& now) const;
    // Reports through `report`, then hides the window and ends the program; nothing runs
    // any more.
    void fail(const std::function<void()>& report);

    FormState& state_;
    GuardMemory memory_;  // what the guards need that FormState doesn't keep
    CatalogueMark catalogueMark_;
    ReportAction* reportAction_ = nullptr;
    ModifiedLifeDialog* modifiedLife_ = nullptr;  // made when first asked for, then kept
    QAction* modifiedLifeAction_ = nullptr;
    SelectionDialog* selection_ = nullptr;  // made when first asked for, then kept
    QAction* selectionAction_ = nullptr;
    SavePdfAction* pdfAction_ = nullptr;
    QAction* printAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* propertiesAction_ = nullptr;
    QString file_;  // the calculation file opened or saved last
    bool changed_ = false;
    CalculationProperties properties_;
    Messenger& messenger_;
    QMenuBar* menuBar_ = nullptr;
    // The specified client area, below the menu bar: the controls' positions are within it,
    // and movement over its bare parts runs Form_MouseMove.
    QWidget* client_ = nullptr;
    QWidget* about_ = nullptr;
    std::vector<Bound> controls_;
    QHash<QObject*, const Bound*> mouseSources_;  // widget under the pointer -> its control
    QTimer restoreSelection_;  // shows the state after a list was left without a selection
    bool showingState_ = false;
    bool failed_ = false;
    bool typeListFailed_ = false;
};

}  // namespace bearing
