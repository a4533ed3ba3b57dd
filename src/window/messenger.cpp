#include "window/messenger.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

#include "window/controls.h"

namespace bearing {
namespace {

// The message on the error stream and, where a user can see and close it, in a message box
// that also names the working folder, where the files are read.
void report(QWidget* parent, const char* message) {
    std::fprintf(stderr, "%s\n", message);
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return;

    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(formSpec().title),
                    QString::fromUtf8(message), QMessageBox::Ok, parent);
    box.setInformativeText(QString::fromUtf8("Рабочая папка: ") +
                           QDir::toNativeSeparators(QDir::currentPath()));
    box.exec();
}

}  // namespace

void MessageBoxMessenger::fileError(QWidget* parent, const FileError& error) {
    report(parent, error.what());
}

void MessageBoxMessenger::outOfMemory(QWidget* parent) { report(parent, kOutOfMemoryMessage); }

}  // namespace bearing
