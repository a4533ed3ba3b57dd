// SPDX-License-Identifier: MIT
#include "window/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace bearing {
namespace {

constexpr char kLastFolderKey[] = "folders/last";
constexpr char kRecentKey[] = "calculations/recent";

bool isFolder(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }

// The window's own settings: always the INI format, whose path the program's set-up leaves
// alone (Qt's own dialogs keep theirs in the native format's, which it turns off).
QSettings windowSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope,
                     QCoreApplication::organizationName(), QCoreApplication::applicationName());
}

}  // namespace

QString chooseFolder(const FolderCandidates& c) {
    for (const QString& folder : {c.last, c.own}) {
        if (isFolder(folder)) return folder;
    }
    if (c.catalogueWritable && isFolder(c.catalogue)) return c.catalogue;
    if (isFolder(c.documents)) return c.documents;
    return c.home;
}

QString proposedFolder(const QString& own) {
    FolderCandidates c;
    c.last = windowSettings().value(QString::fromLatin1(kLastFolderKey)).toString();
    c.own = own;
    c.catalogue = QDir::currentPath();
    // As the file system answers for this user: not only the folder's mode bits, also a
    // read-only mount.
    c.catalogueWritable = QFileInfo(c.catalogue).isWritable();
    c.documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    c.home = QDir::homePath();
    return chooseFolder(c);
}

void rememberFolder(const QString& savedFile) {
    QSettings settings = windowSettings();
    settings.setValue(QString::fromLatin1(kLastFolderKey), QFileInfo(savedFile).absolutePath());
}

QStringList recentCalculations() {
    QStringList files = windowSettings().value(QString::fromLatin1(kRecentKey)).toStringList();
    files.removeAll(QString());
    while (files.size() > kRecentCalculations)
        files.removeLast();
    return files;
}

void rememberCalculation(const QString& file) {
    QStringList files = recentCalculations();
    const QString path = QFileInfo(file).absoluteFilePath();
    files.removeAll(path);
    files.prepend(path);
    while (files.size() > kRecentCalculations)
        files.removeLast();
    QSettings settings = windowSettings();
    settings.setValue(QString::fromLatin1(kRecentKey), files);
}

}  // namespace bearing
