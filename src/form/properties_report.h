// SPDX-License-Identifier: MIT
#pragma once

// The calculation's properties (project, part, engineer, comment) at the top of its report,
// and the texts of the dialog that edits them.

#include "form/calculation_file.h"
#include "form/report.h"

namespace bearing {

inline constexpr char kPropertiesCommandText[] = "Свойства расчета…";
inline constexpr char kPropertiesTitle[] = "Свойства расчета";
inline constexpr char kProjectLabel[] = "Проект";
inline constexpr char kPartLabel[] = "Деталь";
inline constexpr char kEngineerLabel[] = "Инженер";
inline constexpr char kCommentLabel[] = "Комментарий";

// Puts a section of the properties that are set (not blank) first among the content's
// sections, a line each («Проект: Редуктор Р-200»), line breaks and TABs in them as spaces;
// with none set the content stays as it is, so its report is the same to the byte.
void addProperties(ReportContent& content, const CalculationProperties& properties);

}  // namespace bearing
