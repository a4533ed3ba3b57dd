// SPDX-License-Identifier: MIT
#pragma once

// The system's own texts that the form writes, in one place: the hint procedures write them
// into the hint line, and the window's control table gives the same texts as the accessible
// names of the controls that have no caption. The calculation's messages live with the
// calculation (calc/result_text.h) and the number service's with it (state/numbers.h); this
// header brings them in, so the window reads every text from here.

#include "calc/result_text.h"

namespace bearing {

inline constexpr char kHintCommand1[] = "Расчет долговечности";
inline constexpr char kHintCommand2[] = "Поиск подшипника в списке";
inline constexpr char kHintList1[] = "Выбор типа подшипников";
inline constexpr char kHintList2[] = "Список подшипников";
inline constexpr char kHintPicture1[] = "Схема подшипника";
inline constexpr char kHintFr[] = "Ввод радиального усилия";  // Text1(0)
inline constexpr char kHintFa[] = "Ввод аксиального усилия";  // Text1(1)
inline constexpr char kHintN[] = "Ввод частоты вращения";     // Text1(2)
inline constexpr char kHintText7[] = "Место ввода номера подшипника";

// Written into the search box when no designation matches.
inline constexpr char kNotFoundText[] = "Not found";

// The window's command that copies the report of the last calculation.
inline constexpr char kCopyReportText[] = "Копировать отчёт";

}  // namespace bearing
