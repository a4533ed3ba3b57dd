// SPDX-License-Identifier: MIT
#include "window/guide.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "form/menu_texts.h"

namespace bearing {

QString guidePath() {
    // The prefix of the installed program (bin/bearing-life) and of the build tree, where the
    // test programs stand one folder below it, as bin/ does.
    const QDir prefix(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));
    return QDir::cleanPath(prefix.filePath(QString::fromUtf8(kGuideFolder) + QLatin1Char('/') +
                                           QString::fromUtf8(kGuideFile)));
}

void showGuide(QWidget* window, const QString& path) {
    auto* dialog = window->findChild<QDialog*>(QStringLiteral("guideDialog"));
    if (!dialog) {
        dialog = new QDialog(window);
        dialog->setObjectName(QStringLiteral("guideDialog"));
        dialog->setWindowTitle(QString::fromUtf8(kGuideText));
        auto* browser = new QTextBrowser(dialog);
        browser->setObjectName(QStringLiteral("guideBrowser"));
        browser->setAccessibleName(QString::fromUtf8(kGuideText));
        browser->setOpenExternalLinks(true);
        browser->setSource(QUrl::fromLocalFile(path));
        auto* layout = new QVBoxLayout(dialog);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser);
        dialog->resize(720, 600);
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

}  // namespace bearing
