// SPDX-License-Identifier: MIT
#pragma once

// Where the window proposes to save a file, and what it remembers for that: the folder of the
// last file saved, in the window's settings file.

#include <QString>
#include <QStringList>

namespace bearing {

// What the proposed folder is chosen from.
struct FolderCandidates {
    QString last;                    // the folder of the last file saved; empty: none remembered
    QString own;                     // the folder of the file being saved again; empty: a new file
    QString catalogue;               // the catalogue's folder (the working folder)
    bool catalogueWritable = false;  // whether the user may create files there
    QString documents;               // the user's documents folder
    QString home;                    // the home folder, where there is no documents folder
};

// The first of them that is an existing folder: the last folder, the file's own folder, the
// catalogue's folder when writable, the documents folder, the home folder. An installed
// catalogue (/usr/share/bearing-life) is no place to save in.
QString chooseFolder(const FolderCandidates& candidates);

// The folder to propose for a save now, from the settings and the folders of this user;
// `own` is the folder of the file being saved again (a calculation), empty for a new one.
QString proposedFolder(const QString& own = {});

// Remembers the folder of a file just saved, for the next save, in the window's settings
// file: ~/.config/bearing-life/bearing-life.ini ($XDG_CONFIG_HOME in place of ~/.config),
// named by the application's names (setUpApplication).
void rememberFolder(const QString& savedFile);

// The calculation files opened or saved last, the latest first, at most kRecentCalculations,
// kept in the same settings file.
inline constexpr int kRecentCalculations = 8;
QStringList recentCalculations();
// Puts the file (made absolute) at the top of the list, once.
void rememberCalculation(const QString& file);

}  // namespace bearing
