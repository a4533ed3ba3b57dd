// SPDX-License-Identifier: MIT
#include "window/messenger.h"

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <cstdio>

#include "form/calculation_file.h"
#include "form/command_line.h"
#include "form/menu_texts.h"
#include "form/report_file.h"
#include "window/application.h"
#include "window/controls.h"

namespace bearing {
namespace {

// Where nobody can see or close a dialog.
bool withoutScreen() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

// The message on the error stream and, where a user can see and close it, in a message box
// that also names the working folder, where the files are read. A file's error also says how
// to read the catalogue from another folder.
void report(QWidget* parent, const char* message, bool aboutAFile) {
    std::fprintf(stderr, "%s\n", message);
    if (aboutAFile) std::fprintf(stderr, "%s\n", kOtherFolderHint);
    if (withoutScreen()) return;

    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(formSpec().title),
                    QString::fromUtf8(message), QMessageBox::Ok, parent);
    QString details =
        QString::fromUtf8("Рабочая папка: ") + QDir::toNativeSeparators(QDir::currentPath());
    if (aboutAFile) details += QLatin1Char('\n') + QString::fromUtf8(kOtherFolderHint);
    box.setInformativeText(details);
    box.exec();
}

}  // namespace

void MessageBoxMessenger::fileError(QWidget* parent, const FileError& error) {
    report(parent, error.what(), true);
}

void MessageBoxMessenger::outOfMemory(QWidget* parent) {
    report(parent, kOutOfMemoryMessage, false);
}

std::string Messenger::reportPath(QWidget*, const std::string&) { return {}; }

std::string Messenger::catalogueFolder() { return {}; }

void Messenger::folderNotEntered(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

void Messenger::reportNotWritten(QWidget*, const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

std::string MessageBoxMessenger::reportPath(QWidget* parent, const std::string& proposed) {
    QFileDialog dialog(parent, QString::fromUtf8(kSavePdfDialogTitle));
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // Qt's own, in Russian
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString::fromUtf8(kPdfFilesFilter));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));  // a name typed without it gets it
    dialog.selectFile(QString::fromStdString(proposed));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

void MessageBoxMessenger::reportNotWritten(QWidget* parent, const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    if (withoutScreen()) return;
    QMessageBox::warning(parent, QString::fromUtf8(formSpec().title),
                         QString::fromStdString(message));
}

bool Messenger::choosePrinter(QWidget*, QPrinter&) { return false; }

std::string Messenger::calculationPath(QWidget*, const std::string&, bool) { return {}; }

std::optional<bool> Messenger::takeSavedRecord(QWidget*, const std::string&) { return {}; }

Messenger::Unsaved Messenger::askUnsaved(QWidget*, const std::string&) { return Unsaved::Discard; }

Messenger::Unsaved MessageBoxMessenger::askUnsaved(QWidget* parent, const std::string& question) {
    if (withoutScreen()) return Unsaved::Discard;
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(formSpec().title),
                    QString::fromStdString(question), QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QString::fromUtf8(kSaveChangesText), QMessageBox::AcceptRole);
    QPushButton* discard =
        box.addButton(QString::fromUtf8(kDiscardChangesText), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QString::fromUtf8(kCancelText), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return Unsaved::Save;
    if (box.clickedButton() == discard) return Unsaved::Discard;
    return Unsaved::Cancel;
}

std::string MessageBoxMessenger::calculationPath(QWidget* parent, const std::string& proposed,
                                                 bool save) {
    QFileDialog dialog(parent,
                       QString::fromUtf8(save ? kSaveCalculationAsText : kOpenCalculationText));
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // Qt's own, in Russian
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (!save) dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QString::fromUtf8(kCalculationFilesFilter));
    const QFileInfo where(QString::fromStdString(proposed));
    if (where.isDir()) {
        dialog.setDirectory(where.absoluteFilePath());
    } else {
        dialog.selectFile(where.absoluteFilePath());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    QString path = dialog.selectedFiles().constFirst();
    if (save && !isCalculationFileName(path.toStdString()))
        path += QString::fromUtf8(kCalculationExtension);
    return path.toStdString();
}

std::optional<bool> MessageBoxMessenger::takeSavedRecord(QWidget* parent,
                                                         const std::string& question) {
    std::fprintf(stderr, "%s\n", question.c_str());
    if (withoutScreen()) return {};
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(formSpec().title),
                    QString::fromStdString(question), QMessageBox::NoButton, parent);
    QPushButton* saved = box.addButton(QString::fromUtf8(kSavedRecordText), QMessageBox::YesRole);
    QPushButton* catalogue =
        box.addButton(QString::fromUtf8(kCatalogueRecordText), QMessageBox::NoRole);
    box.setEscapeButton(box.addButton(QMessageBox::Cancel));
    box.setDefaultButton(catalogue);
    box.exec();
    if (box.clickedButton() == saved) return true;
    if (box.clickedButton() == catalogue) return false;
    return {};
}

bool MessageBoxMessenger::choosePrinter(QWidget* parent, QPrinter& printer) {
    if (withoutScreen()) return false;
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void Messenger::notice(QWidget*, const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

void MessageBoxMessenger::notice(QWidget* parent, const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    if (withoutScreen()) return;
    QMessageBox::information(parent, QString::fromUtf8(formSpec().title),
                             QString::fromStdString(message));
}

std::string MessageBoxMessenger::catalogueFolder() {
    if (withoutScreen()) return {};
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(formSpec().title),
                    QString::fromUtf8(kChooseCatalogueQuestion));
    QPushButton* choose =
        box.addButton(QString::fromUtf8(kChooseCatalogueText), QMessageBox::AcceptRole);
    box.setEscapeButton(box.addButton(QString::fromUtf8(kExitText), QMessageBox::RejectRole));
    box.setDefaultButton(choose);
    box.exec();
    if (box.clickedButton() != choose) return {};
    // Qt's own dialog, in Russian; it keeps no history (setUpApplication).
    const QString folder = QFileDialog::getExistingDirectory(
        nullptr, QString::fromUtf8(kCatalogueFolderTitle), QDir::currentPath(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    return folder.toStdString();
}

void MessageBoxMessenger::folderNotEntered(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    if (withoutScreen()) return;
    QMessageBox::warning(nullptr, QString::fromUtf8(formSpec().title),
                         QString::fromStdString(message));
}

namespace {

// The platforms to try for a message box before the window's Qt has started: those that the
// environment names, then the offscreen one, so that a display named but not there shows
// nothing instead of aborting. Empty when no display is named at all, or one nobody sees.
QByteArray boxPlatforms() {
    QByteArray platforms = qgetenv("QT_QPA_PLATFORM");
    if (platforms == "offscreen" || platforms == "minimal") return {};
    if (platforms.isEmpty()) {
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) platforms += "wayland;";
        if (!qEnvironmentVariableIsEmpty("DISPLAY")) platforms += "xcb;";
        if (platforms.isEmpty()) return {};
    } else {
        platforms += ';';
    }
    return platforms + "offscreen";
}

void showCommandLineError(const std::string& message) {
    if (withoutScreen()) return;
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(formSpec().title),
                    QString::fromStdString(message).trimmed(), QMessageBox::Ok);
    box.exec();
}

}  // namespace

void reportCommandLineError(const std::string& message) {
    std::fputs(message.c_str(), stderr);
    std::fflush(stderr);
    if (::isatty(STDERR_FILENO) == 1) return;
    if (QCoreApplication::instance()) {
        showCommandLineError(message);
        return;
    }
    const QByteArray platforms = boxPlatforms();
    if (platforms.isEmpty()) return;
    qputenv("QT_QPA_PLATFORM", platforms);
    int argc = 1;
    char name[] = "bearing-life";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    installQtTranslation();
    showCommandLineError(message);
}

}  // namespace bearing
