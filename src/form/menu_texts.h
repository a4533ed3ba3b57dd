// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// The texts of the window's menu bar and of its «О программе» box. The commands that stood
// in the context menus before keep their own texts where they are (texts.h, report_file.h,
// modified_life_texts.h); the menus show those same commands.

namespace bearing {

// The menus; "&" marks the letter that Alt opens them with.
inline constexpr char kFileMenuText[] = "&Файл";
inline constexpr char kEditMenuText[] = "&Правка";
inline constexpr char kCalculationMenuText[] = "&Расчет";
inline constexpr char kHelpMenuText[] = "&Справка";

// «Выход» is kExitText (command_line.h), the same word as the start-up offer's button.
inline constexpr char kAboutText[] = "О программе";
inline constexpr char kGuideText[] = "Руководство";
inline constexpr char kPrintText[] = "Печать…";
// The printer chosen couldn't take the page.
inline constexpr char kReportNotPrintedMessage[] =
    "Отчет не напечатан: принтер не удалось открыть.";

// The guide as HTML, installed in the documentation folder of the program's prefix.
inline constexpr char kGuideFolder[] = "share/doc/bearing-life";
inline constexpr char kGuideFile[] = "guide-ru.html";

// When the guide's page isn't installed (a system that leaves out documentation): where it was
// looked for, and the manual page, which is installed in any case.
std::string guideMissingMessage(const std::string& path);

// The calculation file's commands and dialogs.
inline constexpr char kOpenCalculationText[] = "Открыть расчет…";
inline constexpr char kSaveCalculationText[] = "Сохранить расчет";
inline constexpr char kSaveCalculationAsText[] = "Сохранить расчет как…";
inline constexpr char kRecentCalculationsText[] = "Недавние расчеты";
inline constexpr char kCalculationFilesFilter[] = "Расчеты (*.bearing-life.json)";
// The buttons of the question when the catalogue's record differs from the file's copy.
inline constexpr char kSavedRecordText[] = "Взять сохраненную";
inline constexpr char kCatalogueRecordText[] = "Взять из каталога";

// The question when the window is closed with a calculation changed since it was saved, and
// its buttons.
inline constexpr char kSaveChangesText[] = "Сохранить";
inline constexpr char kDiscardChangesText[] = "Не сохранять";
inline constexpr char kCancelText[] = "Отмена";
// `fileName` empty: the calculation has never been saved.
std::string unsavedQuestion(const std::string& fileName);

// The window's title with the calculation file's name beside it, "*" when changed since it
// was opened or saved.
std::string titleWithFile(const std::string& title, const std::string& fileName, bool changed);

// The question when the catalogue's record is not the one saved: `differences` is
// restoreCalculation's message (a line a field).
std::string recordQuestion(const std::string& differences, bool gone);

// A calculation that couldn't be saved, and why.
std::string calculationNotSavedMessage(const std::string& path, const std::string& reason);

// What «О программе» says: the program and its version, its licence, the catalogue folder
// the window reads, and the version of Qt it runs on. `version` is the program's version
// line as --version writes it (its line break is dropped).
std::string aboutText(const std::string& version, const std::string& catalogueFolder,
                      const std::string& qtVersion);

}  // namespace bearing
