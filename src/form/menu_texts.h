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

// What «О программе» says: the program and its version, its licence, the catalogue folder
// the window reads, and the version of Qt it runs on. `version` is the program's version
// line as --version writes it (its line break is dropped).
std::string aboutText(const std::string& version, const std::string& catalogueFolder,
                      const std::string& qtVersion);

}  // namespace bearing
