// SPDX-License-Identifier: MIT
#include "window/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QToolTip>
#include <QTranslator>

#include "window/controls.h"
#include "window/fonts.h"
#include "window/icon.h"

namespace bearing {

void setUpApplication() {
    QApplication::setApplicationName(QString::fromLatin1(kWindowClass));
    QApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    QApplication::setWindowIcon(form1Icon());
    // A new text box lays its text out once in the default font before it takes its own: the
    // window's font as the default saves opening one more. Tooltips keep the desktop's font.
    const QFont tipFont = QToolTip::font();
    QApplication::setFont(formFont(formSpec().fontPoints, false));
    QToolTip::setFont(tipFont);
    installQtTranslation();
}

bool installQtTranslation() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace bearing
