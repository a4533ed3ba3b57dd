// SPDX-License-Identifier: MIT
#pragma once

// The report saved as a file: the name the window proposes and what it says when the file
// can't be written.

#include <string>
#include <string_view>

namespace bearing {

// The window's command that saves the report of the last calculation as a PDF.
inline constexpr char kSavePdfReportText[] = "Сохранить отчёт в PDF…";

// The title of the file dialog that asks where.
inline constexpr char kSavePdfDialogTitle[] = "Сохранить отчёт в PDF";
// Its filter of file types.
inline constexpr char kPdfFilesFilter[] = "Документы PDF (*.pdf)";

// The PDF's lines above the report: when, by which program, from which catalogue.
inline constexpr char kReportWhenLabel[] = "Дата и время";
inline constexpr char kReportProgramLabel[] = "Программа";
inline constexpr char kReportFolderLabel[] = "Папка каталога";
inline constexpr char kReportFileLabel[] = "Файл каталога";

// `<designation>-<date>.pdf`: the designation with what a file name can't hold or a file
// manager would misread (/, \, :, *, ?, ", <, >, |) and every character that the lists show
// by its code (control, direction, invisible characters, line separators; a byte that is no
// character) as "_", so that the name shows as it is; spaces around it dropped, at most 100
// characters and a name of at most 255 bytes; "отчёт" without one. `date` as yyyy-mm-dd.
std::string reportFileName(std::string_view designation, std::string_view date);

// The name proposed for a calculation file: the designation cut and cleaned as above, then
// ".bearing-life.json"; "расчет" without one.
std::string calculationFileName(std::string_view designation);

// The reason when Qt's PDF writer gives nothing to write.
inline constexpr char kPdfNotMadeReason[] = "не удалось составить PDF";

// The message when the report can't be written: the path and the reason.
std::string reportNotWrittenMessage(std::string_view path, std::string_view reason);

}  // namespace bearing
