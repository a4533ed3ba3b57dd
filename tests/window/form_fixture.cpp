// SPDX-License-Identifier: MIT
#include "form_fixture.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QPrinter>
#include <QSettings>
#include <QTest>

#include "form/events.h"
#include "form/form_load.h"

namespace bearing::test {

void RecordingMessenger::fileError(QWidget*, const FileError& error) { record(error.what()); }

void RecordingMessenger::outOfMemory(QWidget*) { record(kOutOfMemoryMessage); }

std::string RecordingMessenger::reportPath(QWidget*, const std::string& proposed) {
    proposedPaths.push_back(proposed);
    return savePath;
}

void RecordingMessenger::reportNotWritten(QWidget*, const std::string& message) { record(message); }

void RecordingMessenger::notice(QWidget*, const std::string& message) { record(message); }

std::string RecordingMessenger::calculationPath(QWidget*, const std::string& proposed, bool) {
    proposedCalculations.push_back(proposed);
    return calculationFile;
}

std::optional<bool> RecordingMessenger::takeSavedRecord(QWidget*, const std::string& question) {
    record("(record) " + question);
    return takeSaved;
}

Messenger::Unsaved RecordingMessenger::askUnsaved(QWidget*, const std::string& question) {
    record("(unsaved) " + question);
    return unsaved;
}

bool RecordingMessenger::choosePrinter(QWidget*, QPrinter& printer) {
    if (printTo.empty()) return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(printTo));
    return true;
}

std::string RecordingMessenger::catalogueFolder() {
    record("(offer)");
    if (folders.empty()) return {};
    const std::string folder = folders.front();
    folders.erase(folders.begin());
    return folder;
}

void RecordingMessenger::folderNotEntered(const std::string& message) { record(message); }

void RecordingMessenger::record(const std::string& message) {
    messages.push_back(message);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) windowShownAtMessage = true;
    }
}

// Each test starts with the settings of a first start: no folder saved in before.
FormTest::FormTest() {
    QSettings(QSettings::IniFormat, QSettings::UserScope, QCoreApplication::organizationName(),
              QCoreApplication::applicationName())
        .clear();
}
FormTest::~FormTest() = default;

void FormTest::open() {
    if (writeFiles) {
        dir.write(kTypeListFile, kTypeList);
        dir.write("balls.dat", kBalls);
        dir.write("roll1.dat", kRoll1);
        dir.write("roll2.dat", kRoll2);
        dir.write("roll3.dat", kRoll3);
    }
    form = std::make_unique<Form1>(state, messenger);
    ASSERT_TRUE(form->load());
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void FormTest::reopen() {
    form.reset();
    state = FormState();
    open();
}

QWidget* FormTest::widget(const char* name) const {
    auto* w = form->findChild<QWidget*>(QString::fromUtf8(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

QLineEdit* FormTest::box(const char* name) const { return qobject_cast<QLineEdit*>(widget(name)); }
QLabel* FormTest::label(const char* name) const { return qobject_cast<QLabel*>(widget(name)); }
QListView* FormTest::list(const char* name) const { return qobject_cast<QListView*>(widget(name)); }
QPushButton* FormTest::button(const char* name) const {
    return qobject_cast<QPushButton*>(widget(name));
}

int FormTest::selectedRow(const char* name) const {
    const QModelIndexList rows = list(name)->selectionModel()->selectedIndexes();
    return rows.size() == 1 ? rows.first().row() : -1;
}

QString FormTest::focusName() const {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

void FormTest::click(QWidget* w, QPoint pos) { QTest::mouseClick(w, Qt::LeftButton, {}, pos); }

void FormTest::clickRow(const char* listName, int row) {
    QListView* view = list(listName);
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    click(view->viewport(), view->visualRect(index).center());
}

void FormTest::typeInto(const char* name, const QString& text) {
    click(name);
    type(text);
}

void FormTest::type(const QString& text) {
    // One key event per character: keyClicks can't send Cyrillic letters.
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(ch),
                            Qt::NoModifier);
    }
}

void FormTest::key(Qt::Key k, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(QApplication::focusWidget(), k, modifiers);
}

QWidget* FormTest::client() const { return form->findChild<QWidget*>("ClientArea"); }

void FormTest::moveTo(QPoint clientPos) {
    QTest::mouseMove(form.get(), client()->mapTo(form.get(), clientPos));
}

void FormTest::moveOver(const char* name, QPoint pos) {
    QWidget* w = widget(name);
    if (pos.isNull()) pos = w->rect().center();
    moveTo(w->mapTo(client(), pos));
}

void FormTest::choose(int type, int row) {
    clickRow("List1", type);
    clickRow("List2", row);
}

FormState FormTest::coreCalculation(int type, int row, const char* fr, const char* fa,
                                    const char* n) {
    FormState twin;
    raise(twin, Control::Form1, Event::Load);
    setSelection(twin, ListId::List1, type);
    setSelection(twin, ListId::List2, row);
    twin.Text1[0].text = fr;
    twin.Text1[1].text = fa;
    twin.Text1[2].text = n;
    raise(twin, Control::Command1, Event::Click);
    return twin;
}

FormTest::Twin FormTest::coreTwin(int type, int row, const char* fr, const char* fa,
                                  const char* n) {
    Twin t;
    raiseNoted(t.s, t.m, Control::Form1, Event::Load);
    setSelectionNoted(t.s, t.m, ListId::List1, type);
    setSelectionNoted(t.s, t.m, ListId::List2, row);
    t.s.Text1 = {TextBox{fr}, TextBox{fa}, TextBox{n}};
    noteState(t.m, t.s);
    raiseNoted(t.s, t.m, Control::Command1, Event::Click);
    return t;
}

QMenu* FormTest::contextMenu(const char* name) {
    QLineEdit* b = box(name);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, b->rect().center(),
                            b->mapToGlobal(b->rect().center()));
    QApplication::sendEvent(b, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

void FormTest::closeMenu(QMenu* menu) {
    if (menu) menu->close();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

}  // namespace bearing::test
