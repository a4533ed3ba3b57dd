// SPDX-License-Identifier: MIT
#include "window/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QToolTip>
#include <QTranslator>

#include "window/controls.h"
#include "window/deferred_icons.h"
#include "window/fonts.h"
#include "window/icon.h"

namespace bearing {

void setUpApplication() {
    // The window's settings file, ~/.config/bearing-life/bearing-life.ini, takes its name.
    QApplication::setOrganizationName(QString::fromLatin1(kWindowClass));
    QApplication::setApplicationName(QString::fromLatin1(kWindowClass));
    keepNoQtDialogHistory();
    deferMenuBarOverflowIcon();
    QApplication::setDesktopFileName(QString::fromLatin1(kDesktopFileName));
    QApplication::setWindowIcon(form1Icon());
    // A new text box lays its text out once in the default font before it takes its own: the
    // window's font as the default saves opening one more. Tooltips keep the desktop's font.
    const QFont tipFont = QToolTip::font();
    QApplication::setFont(formFont(formSpec().fontPoints, false));
    QToolTip::setFont(tipFont);
    installQtTranslation();
}

void keepNoQtDialogHistory() {
    // Qt's file dialog writes its history, last folder and column widths into
    // ~/.config/QtProject.conf each time one closes, with no option to stop it; the window's
    // own settings use the INI format, whose path stays. The native format's (the INI file on
    // this system, under another entry) then points below a file, where nothing can be made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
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
