// SPDX-License-Identifier: MIT
#include "window/form1.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <new>
#include <string>

#include "calc/life_curve.h"
#include "catalogue/bearing_types.h"
#include "form/calculation_restore.h"
#include "form/command_line.h"
#include "form/events.h"
#include "form/form_load.h"
#include "form/guard_memory.h"
#include "form/guards.h"
#include "form/menu_texts.h"
#include "form/modified_life_report.h"
#include "form/properties_report.h"
#include "form/report_file.h"
#include "form/stale_results.h"
#include "state/file_writer.h"
#include "state/text_file.h"
#include "window/folders.h"
#include "window/fonts.h"
#include "window/guards_view.h"
#include "window/guide.h"
#include "window/icon.h"
#include "window/list_box.h"
#include "window/list_model.h"
#include "window/menu_bar.h"
#include "window/messenger.h"
#include "window/modified_life_dialog.h"
#include "window/picture_box.h"
#include "window/report_action.h"
#include "window/report_pdf.h"
#include "window/selection_dialog.h"
#include "window/sketch.h"

namespace bearing {
namespace {

QString fromUtf8(const char* text) { return QString::fromUtf8(text); }

// What a mouse-move event passes on, in the units of the event table: button and shift
// masks (1 left or Shift, 2 right or Ctrl, 4 middle or Alt) and the position in twips.
EventArgs moveArgs(int index, QPointF pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers keys) {
    EventArgs a;
    a.index = index;
    a.button = (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
               (buttons & Qt::MiddleButton ? 4 : 0);
    a.shift = (keys & Qt::ShiftModifier ? 1 : 0) | (keys & Qt::ControlModifier ? 2 : 0) |
              (keys & Qt::AltModifier ? 4 : 0);
    a.x = static_cast<float>(pos.x() * kTwipsPerPixel);
    a.y = static_cast<float>(pos.y() * kTwipsPerPixel);
    return a;
}

void setShown(QWidget* widget, bool visible) {
    if (widget->isHidden() == visible) widget->setVisible(visible);
}

QLabel* makeLabel(const ControlSpec& entry, QWidget* container) {
    auto* label = new QLabel(container);
    label->setTextFormat(Qt::PlainText);
    label->setText(fromUtf8(entry.caption));
    label->setIndent(0);
    label->setMargin(0);
    if (entry.settings & kBorder) label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    label->setAlignment((entry.settings & kCentred ? Qt::AlignHCenter : Qt::AlignLeft) |
                        Qt::AlignTop);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(entry.settings & kWindowColour ? QPalette::Base : QPalette::Button);
    label->setForegroundRole(QPalette::ButtonText);
    if (entry.settings & kRedText) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::ButtonText, QColor(255, 0, 0));
        label->setPalette(palette);
    }
    return label;
}

// A value label over the sketch reads "d = 30" to assistive technology rather than a bare
// number; before a bearing is chosen it shows and reads its letter alone.
void showCaption(QLabel* label, const ControlSpec& entry, const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    label->setText(text);
    if (entry.member != Member::Label3) return;
    const QString letter = fromUtf8(entry.caption);
    const QString name = text == letter ? letter : letter + QStringLiteral(" = ") + text;
    if (label->accessibleName() != name) label->setAccessibleName(name);
}

QLineEdit* makeTextBox(const ControlSpec& entry, QWidget* container) {
    auto* edit = new QLineEdit(container);
    edit->setMaxLength(kMaxBoxChars);
    edit->setReadOnly(entry.settings & kLocked);
    return edit;
}

QPushButton* makeButton(const ControlSpec& entry, QWidget* container) {
    auto* button = new QPushButton(fromUtf8(entry.caption), container);
    // Not the window's default button: Enter in a box presses nothing. A button with the
    // focus still takes Enter as well as Space.
    button->setDefault(false);
    button->setAutoDefault(true);
    return button;
}

}  // namespace

Form1::Form1(FormState& state, Messenger& messenger, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      state_(state),
      messenger_(messenger) {
    const FormSpec& form = formSpec();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(fromUtf8(form.title));
    setWindowIcon(form1Icon());
    setFont(formFont(form.fontPoints, false));
    setAcceptDrops(true);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    restoreSelection_.setSingleShot(true);
    restoreSelection_.setInterval(0);
    connect(&restoreSelection_, &QTimer::timeout, this, [this] { showState(); });
    reportAction_ = new ReportAction(
        [this] { return memory_.report.empty() ? std::string() : reportText(reportContent()); },
        this);
    // The dialog is made when first asked for, and kept with its inputs.
    modifiedLifeAction_ = addModifiedLifeAction(this, [this] { modifiedLifeDialog()->present(); });
    selectionAction_ = addSelectionAction(this, [this] {
        if (!selection_) {
            selection_ = new SelectionDialog(
                state_, [this] { return modifiedLife_ ? modifiedLife_->inputs() : nullptr; },
                [this](int record) { chooseBearing(record); }, this);
        }
        selection_->present();
    });
    pdfAction_ = new SavePdfAction([this] { saveReportPdf(); }, this);
    reportAction_->addBeside(pdfAction_);
    reportAction_->addBeside(selectionAction_);
    makeFileActions();
    makeMenus();
    client_->resize(pixels(form.clientWidth), pixels(form.clientHeight));
    // The window grows by the menu bar; the client area keeps the specified size.
    resize(client_->width(), menuBar_->sizeHint().height() + client_->height());

    makeControls();
    showState();
    controls_.front().widget->setFocus();
}

// The controls of the table, created, placed, ordered for Tab, labelled and wired.
void Form1::makeControls() {
    const auto entries = controlSpecs();
    controls_.reserve(entries.size());  // mouseSources_ points into it
    QWidget* previousInTabOrder = nullptr;
    for (const ControlSpec& entry : entries) {
        controls_.push_back(Bound{&entry, create(entry)});
        Bound& bound = controls_.back();
        if (auto id = listIdOf(entry)) {
            auto* view = static_cast<QListView*>(bound.widget);
            bound.model = new ListModel(listOf(state_, *id), view);
            view->setModel(bound.model);
        }
        if (bound.widget->focusPolicy() != Qt::NoFocus) {
            if (previousInTabOrder) setTabOrder(previousInTabOrder, bound.widget);
            previousInTabOrder = bound.widget;
        }
    }
    for (const Bound& bound : controls_) {
        if (bound.entry->buddy) {
            static_cast<QLabel*>(bound.widget)
                ->setBuddy(findChild<QWidget*>(QString::fromUtf8(bound.entry->buddy)));
        }
        wire(bound);
        trackMouse(bound);
    }
}

void Form1::makeFileActions() {
    const auto fileAction = [this](const char* text, const char* name,
                                   QKeySequence::StandardKey key, std::function<void()> run) {
        auto* action = new QAction(fromUtf8(text), this);
        action->setObjectName(QString::fromUtf8(name));
        action->setShortcuts(key);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, std::move(run));
        return action;
    };
    openAction_ = fileAction(kOpenCalculationText, "openAction", QKeySequence::Open, [this] {
        const std::string path = messenger_.calculationPath(
            this, proposedFolder(QFileInfo(file_).absolutePath()).toStdString(), false);
        if (!path.empty()) openCalculationFile(path);
    });
    saveAction_ = fileAction(kSaveCalculationText, "saveAction", QKeySequence::Save,
                             [this] { saveCalculation(false); });
    saveAsAction_ = fileAction(kSaveCalculationAsText, "saveAsAction", QKeySequence::SaveAs,
                               [this] { saveCalculation(true); });
    propertiesAction_ = fileAction(kPropertiesCommandText, "propertiesAction",
                                   QKeySequence::UnknownKey, [this] { editProperties(); });
    printAction_ = new QAction(fromUtf8(kPrintText), this);
    printAction_->setObjectName(QStringLiteral("printAction"));
    printAction_->setShortcuts(QKeySequence::keyBindings(QKeySequence::Print).isEmpty()
                                   ? QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_P)}
                                   : QKeySequence::keyBindings(QKeySequence::Print));
    printAction_->setShortcutContext(Qt::WindowShortcut);
    addAction(printAction_);
    connect(printAction_, &QAction::triggered, this, [this] { printReport(); });
}

void Form1::makeMenus() {
    reportAction_->setObjectName(QStringLiteral("copyReportAction"));
    pdfAction_->setObjectName(QStringLiteral("savePdfAction"));
    MenuCommands commands;
    commands.copyReport = reportAction_;
    commands.open = openAction_;
    commands.save = saveAction_;
    commands.saveAs = saveAsAction_;
    commands.properties = propertiesAction_;
    commands.savePdf = pdfAction_;
    commands.print = printAction_;
    commands.modifiedLife = modifiedLifeAction_;
    commands.selection = selectionAction_;
    commands.recent = [] { return recentCalculations(); };
    commands.openRecent = [this](const QString& path) { openCalculationFile(path.toStdString()); };
    commands.quit = [this] { close(); };
    commands.guide = [this] {
        const QString path = guidePath();
        if (QFileInfo::exists(path)) {
            showGuide(this, path);
        } else {
            messenger_.notice(this,
                              guideMissingMessage(QDir::toNativeSeparators(path).toStdString()));
        }
    };
    commands.about = [this] { showAbout(); };
    menuBar_ = makeMenuBar(this, commands);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(client_);
}

void Form1::chooseBearing(int record) {
    const auto find = [this](auto matches) -> const Bound* {
        for (const Bound& bound : controls_) {
            if (matches(*bound.entry)) return &bound;
        }
        return nullptr;
    };
    const Bound* list2 = find([](const ControlSpec& e) { return listIdOf(e) == ListId::List2; });
    const Bound* command1 = find([](const ControlSpec& e) { return e.member == Member::Command1; });
    if (failed_ || !list2 || !command1 || record < 0 || record >= list2->model->rowCount()) return;
    // The view's selection, as a click makes it: its signal runs List2_Click.
    const QModelIndex index = list2->model->index(record);
    auto* view = static_cast<QListView*>(list2->widget);
    view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    view->scrollTo(index);
    if (!failed_) static_cast<QPushButton*>(command1->widget)->click();
}

void Form1::showAbout() {
    if (!about_) {
        about_ = new QDialog(this);
        about_->setObjectName(QStringLiteral("aboutDialog"));
        about_->setWindowTitle(fromUtf8(kAboutText));
        auto* text = new QLabel(about_);
        text->setObjectName(QStringLiteral("aboutText"));
        text->setTextFormat(Qt::PlainText);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->setText(QString::fromStdString(
            aboutText(windowVersionText(),
                      QDir::toNativeSeparators(QDir::currentPath()).toStdString(), qVersion())));
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, about_);
        connect(buttons, &QDialogButtonBox::rejected, about_, &QDialog::close);
        auto* layout = new QVBoxLayout(about_);
        layout->addWidget(text);
        layout->addWidget(buttons);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

QWidget* Form1::create(const ControlSpec& entry) {
    QWidget* container = client_;
    if (entry.container == Container::Picture1) container = findChild<PictureBox*>("Picture1");
    QWidget* widget = nullptr;
    switch (entry.kind) {
        case Kind::Label:
            widget = makeLabel(entry, container);
            break;
        case Kind::TextBox:
            widget = makeTextBox(entry, container);
            break;
        case Kind::ListBox:
            widget = new ListBoxView(container);
            break;
        case Kind::Button:
            widget = makeButton(entry, container);
            break;
        case Kind::Picture:
            widget = new PictureBox(&drawSketch, container);
            break;
    }
    widget->setObjectName(QString::fromUtf8(entry.name));
    if (entry.accessible) widget->setAccessibleName(fromUtf8(entry.accessible));
    if (entry.fontPoints > 0) widget->setFont(formFont(entry.fontPoints, entry.bold));

    // Positions are within the container's inner area (inside Picture1's border).
    const QPoint origin = container == client_ ? QPoint() : container->contentsRect().topLeft();
    widget->move(origin + QPoint(pixels(entry.left), pixels(entry.top)));
    if (entry.settings & kAutoSize) {
        widget->resize(widget->sizeHint());
    } else {
        widget->resize(pixels(entry.width), pixels(entry.height));
    }
    // Labels on the window lie under the boxes, as windowless controls do.
    if (entry.kind == Kind::Label && container == client_) widget->lower();
    return widget;
}

void Form1::wire(const Bound& bound) {
    const ControlSpec& entry = *bound.entry;
    // Every change of a box's text that is not the window's own showing of the state: typing,
    // pasting, undo, and text set through the accessibility interface (dictation, on-screen
    // keyboards), which emits textChanged alone.
    if (TextBox* box = textBoxOf(state_, entry)) {
        auto* edit = static_cast<QLineEdit*>(bound.widget);
        if (entry.settings & kLocked) {
            // Read-only stops typing, not the accessibility interface: show the state again.
            connect(edit, &QLineEdit::textChanged, this, [this] {
                if (!showingState_) showState();
            });
        } else {
            connect(edit, &QLineEdit::textChanged, this, [this, box](const QString& text) {
                if (showingState_) return;
                box->text = text.toStdString();
                noteState(memory_, state_);
                markChanged();
                showGuards();
            });
        }
        if (isResultBox(entry)) {
            reportAction_->addToContextMenu(
                edit, entry.member == Member::Text6 ? modifiedLifeAction_ : nullptr);
        }
    }
    if (entry.kind == Kind::Button && hasProcedure(entry, Event::Click)) {
        const Control control = *eventControl(entry.member);
        connect(static_cast<QPushButton*>(bound.widget), &QPushButton::clicked, this,
                [this, control] {
                    markChanged();
                    dispatch([&] { raiseNoted(state_, memory_, control, Event::Click); });
                });
    }
    if (bound.model) {
        connect(static_cast<QListView*>(bound.widget)->selectionModel(),
                &QItemSelectionModel::selectionChanged, this,
                [this, &bound] { onListSelection(bound); });
    }
}

// Movement over a control with a hint procedure runs it, wherever in the control the pointer
// is (a list's rows, its scroll bar). No movement over a control reaches the window: there it
// would run Form_MouseMove, which belongs to the bare client area only.
void Form1::trackMouse(const Bound& bound) {
    const bool hinted = hasProcedure(*bound.entry, Event::MouseMove);
    QList<QWidget*> parts = bound.widget->findChildren<QWidget*>();
    parts.prepend(bound.widget);
    for (QWidget* part : parts) {
        const bool ownControl = part != bound.widget &&
                                std::any_of(controls_.begin(), controls_.end(),
                                            [part](const Bound& b) { return b.widget == part; });
        if (ownControl) continue;  // a control inside this one (Label3 in Picture1)
        part->setAttribute(Qt::WA_NoMousePropagation);
        if (hinted) {
            part->setMouseTracking(true);
            part->installEventFilter(this);
            mouseSources_.insert(part, &bound);
        }
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const EventArgs args = moveArgs(0, move->position(), move->buttons(), move->modifiers());
        dispatch([&] { bearing::raise(state_, Control::Form1, Event::MouseMove, args); });
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        if (const Bound* bound = mouseSources_.value(watched)) {
            const auto* move = static_cast<QMouseEvent*>(event);
            const QPointF pos =
                static_cast<QWidget*>(watched)->mapTo(bound->widget, move->position());
            const EventArgs args =
                moveArgs(bound->entry->index, pos, move->buttons(), move->modifiers());
            const Control control = *eventControl(bound->entry->member);
            dispatch([&] { bearing::raise(state_, control, Event::MouseMove, args); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Form1::onListSelection(const Bound& bound) {
    if (showingState_ || failed_) return;
    const ListId id = *listIdOf(*bound.entry);
    const QModelIndexList selected =
        static_cast<QListView*>(bound.widget)->selectionModel()->selectedIndexes();
    const int row = selected.isEmpty() ? -1 : selected.first().row();
    // A list box can't be left without a selection by the user: show the old one again. Not at
    // once: the accessibility interface chooses an entry by clearing the selection first, and
    // the entry it then selects must not find the old one restored.
    if (row < 0) {
        restoreSelection_.start();
        return;
    }
    if (row == listOf(state_, id).selection) {
        showState();
        return;
    }
    markChanged();
    // Choosing a type loads its catalogue: the designations are new.
    const auto itemsChanged = id == ListId::List1 ? std::optional(ListId::List2) : std::nullopt;
    auto select = [&] { setSelectionNoted(state_, memory_, id, row); };
    if (id == ListId::List1) {
        dispatch([&] { catalogueMark_.watchLoad(state_, select); }, itemsChanged);
    } else {
        dispatch(select, itemsChanged);
    }
}

bool Form1::load() {
    try {
        bearing::raise(state_, Control::Form1, Event::Load);
        showState(ListId::List1);
    } catch (const FileError& e) {
        failed_ = true;
        typeListFailed_ = true;
        messenger_.fileError(nullptr, e);
        return false;
    } catch (const std::bad_alloc&) {
        // Form_Load reads the type list and nothing else.
        failed_ = true;
        messenger_.fileError(nullptr,
                             FileError(kTypeListFile, kOutOfMemory, FileError::Step::Read));
        return false;
    }
    return true;
}

void Form1::dispatch(const std::function<void()>& action, std::optional<ListId> itemsChanged) {
    if (failed_) return;
    std::optional<FileError> error;
    bool outOfMemory = false;
    try {
        try {
            action();
        } catch (const FileError& e) {
            error = e;
        }
        showState(itemsChanged);  // what the procedure changed before it failed shows too
    } catch (const std::bad_alloc&) {
        // Whatever the procedure left half done is not shown: the program ends.
        outOfMemory = true;
    }
    if (error) {
        fail([&] { messenger_.fileError(this, *error); });
    } else if (outOfMemory) {
        fail([&] { messenger_.outOfMemory(this); });
    }
}

void Form1::fail(const std::function<void()>& report) {
    failed_ = true;
    report();  // while the window is still shown: the message box belongs to it
    hide();
    emit fatalError();
}

PdfReport Form1::reportPage(const QDateTime& now) const {
    const Calculation& k = *memory_.last;
    PdfReport report;
    const ModifiedLifeInputs* inputs = modifiedLife_ ? modifiedLife_->inputs() : nullptr;
    report.content = reportContent();
    report.curves = lifeCurvesFor(k, inputs);
    report.when = now.toString(QStringLiteral("dd.MM.yyyy HH:mm")).toStdString();
    report.version = QString::fromStdString(windowVersionText()).trimmed().toStdString();
    // The catalogue's folder, which is the working one.
    report.folder = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
    report.file = std::string(bearingTypes()[static_cast<std::size_t>(k.type)].fileName);
    return report;
}

void Form1::saveReportPdf() {
    if (failed_ || memory_.report.empty() || !memory_.last) return;
    const QDateTime now = QDateTime::currentDateTime();
    const std::string designation = memory_.lastBearing ? memory_.lastBearing->designation : "";
    const std::string proposed =
        QDir(proposedFolder())
            .filePath(QString::fromStdString(reportFileName(
                designation, now.toString(QStringLiteral("yyyy-MM-dd")).toStdString())))
            .toStdString();
    const std::string path = messenger_.reportPath(this, proposed);
    if (path.empty()) return;
    std::string reason;
    try {
        const QByteArray pdf = reportPdf(reportPage(now));
        reason =
            pdf.isEmpty()
                ? kPdfNotMadeReason
                : writeWholeFile(path, std::string_view(pdf.constData(), std::size_t(pdf.size())));
    } catch (const std::bad_alloc&) {
        reason = kOutOfMemory;
    }
    if (!reason.empty()) {
        messenger_.reportNotWritten(this, reportNotWrittenMessage(path, reason));
        return;
    }
    rememberFolder(QString::fromStdString(path));
}

namespace {

// The one local calculation file that a drag carries, else empty.
QString droppedCalculation(const QMimeData* data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return isCalculationFileName(path.toStdString()) ? path : QString();
}

}  // namespace

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    if (!failed_ && !droppedCalculation(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event) {
    const QString path = droppedCalculation(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    openCalculationFile(path.toStdString());
}

void Form1::closeEvent(QCloseEvent* event) {
    const bool saveable = listOf(state_, ListId::List2).selection >= 0;
    if (failed_ || !changed_ || !saveable) {
        QWidget::closeEvent(event);
        return;
    }
    switch (
        messenger_.askUnsaved(this, unsavedQuestion(QFileInfo(file_).fileName().toStdString()))) {
        case Messenger::Unsaved::Save:
            if (saveCalculation(false)) {
                event->accept();
            } else {
                event->ignore();  // not saved (cancelled or refused): the window stays
            }
            return;
        case Messenger::Unsaved::Discard:
            event->accept();
            return;
        case Messenger::Unsaved::Cancel:
            event->ignore();
            return;
    }
}

ReportContent Form1::reportContent() const {
    ReportContent content = reportContentWithModifiedLife(
        state_, memory_, modifiedLife_ ? modifiedLife_->inputs() : nullptr);
    addProperties(content, properties_);
    return content;
}

void Form1::editProperties() {
    auto* dialog = new QDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("propertiesDialog"));
    dialog->setWindowTitle(fromUtf8(kPropertiesTitle));
    auto* form = new QFormLayout(dialog);
    struct Field {
        const char* label;
        const char* name;
        std::string CalculationProperties::*value;
    };
    const Field fields[] = {{kProjectLabel, "project", &CalculationProperties::project},
                            {kPartLabel, "part", &CalculationProperties::part},
                            {kEngineerLabel, "engineer", &CalculationProperties::engineer},
                            {kCommentLabel, "comment", &CalculationProperties::comment}};
    QList<QLineEdit*> boxes;
    for (const Field& f : fields) {
        auto* box = new QLineEdit(QString::fromStdString(properties_.*f.value), dialog);
        box->setObjectName(QString::fromLatin1(f.name));
        box->setAccessibleName(fromUtf8(f.label));
        box->setMaxLength(kMaxBoxChars);
        box->setMinimumWidth(320);
        auto* label = new QLabel(fromUtf8(f.label), dialog);
        label->setBuddy(box);
        form->addRow(label, box);
        boxes.append(box);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, dialog, [this, dialog, boxes, fields] {
        CalculationProperties edited;
        for (int i = 0; i < boxes.size(); ++i)
            edited.*fields[i].value = boxes[i]->text().toStdString();
        if (!(edited == properties_)) {
            properties_ = edited;
            markChanged();
        }
        dialog->accept();
    });
    dialog->open();
}

ModifiedLifeDialog* Form1::modifiedLifeDialog() {
    if (!modifiedLife_) {
        modifiedLife_ = new ModifiedLifeDialog(state_, memory_, this);
        // Its inputs are saved with the calculation, as the boxes' texts are.
        // The selection compares the modified life with its oil.
        connect(modifiedLife_, &ModifiedLifeDialog::inputsEdited, this, [this] {
            markChanged();
            if (selection_) selection_->refresh();
        });
    }
    return modifiedLife_;
}

void Form1::markChanged() {
    if (changed_) return;
    changed_ = true;
    showTitle();
}

void Form1::showTitle() {
    setWindowTitle(QString::fromStdString(
        titleWithFile(formSpec().title, QFileInfo(file_).fileName().toStdString(), changed_)));
}

void Form1::openCalculationFile(const std::string& path) {
    if (failed_) return;
    std::optional<ModifiedLifeInputs> inputs;
    if (modifiedLife_ && modifiedLife_->inputs()) inputs = *modifiedLife_->inputs();
    CalculationProperties properties = properties_;
    RestoreResult result;
    try {
        result =
            openCalculation(path, RecordChoice::Ask, true, state_, memory_, inputs, properties);
        if (result.outcome == RestoreResult::Outcome::RecordDiffers) {
            const std::optional<bool> saved =
                messenger_.takeSavedRecord(this, recordQuestion(result.message, result.recordGone));
            if (!saved) return;
            result = openCalculation(path, *saved ? RecordChoice::Saved : RecordChoice::Catalogue,
                                     true, state_, memory_, inputs, properties);
        }
    } catch (const std::bad_alloc&) {
        fail([&] { messenger_.outOfMemory(this); });
        return;
    }
    if (result.outcome != RestoreResult::Outcome::Restored) {
        messenger_.notice(this, result.message);
        return;
    }
    if (inputs || modifiedLife_) modifiedLifeDialog()->setInputs(inputs);
    properties_ = properties;
    // The catalogue may be another folder's: both lists are read anew.
    showState(ListId::List1);
    showState(ListId::List2);
    file_ = QString::fromStdString(path);
    changed_ = false;
    showTitle();
    rememberFolder(file_);
    rememberCalculation(file_);
    if (!result.message.empty()) messenger_.notice(this, result.message);
}

bool Form1::saveCalculation(bool as) {
    if (failed_) return false;
    std::string why;
    const ModifiedLifeInputs* inputs = modifiedLife_ ? modifiedLife_->inputs() : nullptr;
    const std::optional<SavedCalculation> c =
        calculationToSave(state_, memory_, inputs, properties_, &why);
    if (!c) {
        messenger_.reportNotWritten(this, why);
        return false;
    }
    std::string path = file_.toStdString();
    if (as || path.empty()) {
        const QString folder =
            proposedFolder(file_.isEmpty() ? QString() : QFileInfo(file_).absolutePath());
        path = messenger_.calculationPath(
            this,
            QDir(folder)
                .filePath(QString::fromStdString(calculationFileName(c->designation)))
                .toStdString(),
            true);
        if (path.empty()) return false;
    }
    const std::string bytes = calculationFileBytes(*c, &why);
    const std::string reason = bytes.empty() ? why : writeWholeFile(path, bytes);
    if (!reason.empty()) {
        messenger_.reportNotWritten(this, calculationNotSavedMessage(path, reason));
        return false;
    }
    file_ = QString::fromStdString(path);
    changed_ = false;
    showTitle();
    rememberFolder(file_);
    rememberCalculation(file_);
    return true;
}

void Form1::printReport() {
    if (failed_ || memory_.report.empty() || !memory_.last) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(reportPageLayout());
    printer.setDocName(QString::fromStdString(memory_.lastBearing ? memory_.lastBearing->designation
                                                                  : std::string()));
    if (!messenger_.choosePrinter(this, printer)) return;
    bool printed = false;
    try {
        printed = paintReport(printer, reportPage(QDateTime::currentDateTime()));
    } catch (const std::bad_alloc&) {
        printed = false;
    }
    if (!printed) messenger_.reportNotWritten(this, kReportNotPrintedMessage);
}

void Form1::showState(std::optional<ListId> itemsChanged) {
    restoreSelection_.stop();  // this shows every selection
    const QScopedValueRollback guard(showingState_, true);
    for (const Bound& bound : controls_) {
        const ControlSpec& entry = *bound.entry;
        if (const TextBox* box = textBoxOf(state_, entry)) {
            auto* edit = static_cast<QLineEdit*>(bound.widget);
            const QString text = QString::fromStdString(box->text);
            if (edit->text() != text) {
                edit->setText(text);
                edit->setCursorPosition(0);
            }
            setShown(edit, box->visible);
        } else if (const Label* label = labelOf(state_, entry)) {
            showCaption(static_cast<QLabel*>(bound.widget), entry, label->caption);
        } else if (const ListBox* list = listBoxOf(state_, entry)) {
            auto* view = static_cast<QListView*>(bound.widget);
            if (itemsChanged == listIdOf(entry) || bound.model->rowCount() != count(*list))
                bound.model->reload();
            QItemSelectionModel* selection = view->selectionModel();
            if (list->selection < 0) {
                if (selection->hasSelection()) selection->clear();
            } else {
                const QModelIndex index = bound.model->index(list->selection);
                if (!selection->isSelected(index) || selection->selectedIndexes().size() != 1) {
                    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
                    view->scrollTo(index);
                }
            }
            setShown(view, list->visible);
        }
    }
    showGuards();
}

void Form1::showGuards() {
    const Guards notes = guards(state_, memory_);
    for (const Bound& bound : controls_) {
        if (bound.entry->kind == Kind::TextBox)
            showGuard(static_cast<QLineEdit*>(bound.widget), noteOf(notes, *bound.entry));
    }
    reportAction_->setEnabled(!memory_.report.empty());
    pdfAction_->setEnabled(!memory_.report.empty());
    printAction_->setEnabled(pdfAction_->isEnabled());  // the same page
    // A calculation is saved once a bearing is chosen; the save says why it can't be.
    const bool chosen = listOf(state_, ListId::List2).selection >= 0;
    saveAction_->setEnabled(chosen);
    saveAsAction_->setEnabled(chosen);
    // The selection chooses among the designations loaded.
    selectionAction_->setEnabled(count(listOf(state_, ListId::List2)) > 0);
    if (modifiedLife_) modifiedLife_->refresh();
    if (selection_) selection_->refresh();
    catalogueMark_.show(findChild<QListView*>(QStringLiteral("List2")));
}

}  // namespace bearing
