// SPDX-License-Identifier: MIT
#pragma once

class QString;

namespace bearing {

// The desktop's name for the program: the desktop entry's file name, and the window class
// (WM_CLASS) that the entry's StartupWMClass names.
inline constexpr char kDesktopFileName[] = "org.example.BearingLife";
inline constexpr char kWindowClass[] = "bearing-life";

// Sets up the application as the program runs it, before any window exists: its names on
// the desktop and for its settings file, no history of Qt's dialogs, its icon, Qt's own texts
// in Russian, and the window's font as the default (tooltips keep the desktop's), so that no
// widget opens a font that nothing shows. Needs a QApplication.
void setUpApplication();

// Keeps Qt's own dialogs (the file dialogs) from writing their history into a settings file
// of theirs, ~/.config/QtProject.conf: the window writes no file but those the user saves and
// its own settings. Before any dialog; setUpApplication() calls it.
void keepNoQtDialogHistory();

// Loads Qt's Russian translation (the boxes' context menus, standard dialogs) whatever the
// user's locale, since the whole window is Russian. False when it isn't installed
// (Debian: qt6-translations-l10n); Qt's texts then stay English.
bool installQtTranslation();

}  // namespace bearing
