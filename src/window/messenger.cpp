#include "window/messenger.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

#include "window/controls.h"

namespace bearing {

void MessageBoxMessenger::fileError(QWidget* parent, const FileError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return;

    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(formSpec().title),
                    QString::fromUtf8(error.what()), QMessageBox::Ok, parent);
    // The files are read from the working directory: say which one that is.
    box.setInformativeText(QString::fromUtf8("Рабочая папка: ") +
                           QDir::toNativeSeparators(QDir::currentPath()));
    box.exec();
}

}  // namespace bearing
