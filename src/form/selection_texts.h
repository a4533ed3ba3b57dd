// SPDX-License-Identifier: MIT
#pragma once

// The texts of the selection dialog, in one place: the window lays them out, the view and the
// tests take the same names.

#include <array>

namespace bearing {

// The command that opens the dialog (Ctrl+B, the «Расчет» menu, the result boxes' context
// menus) and its title.
inline constexpr char kSelectionCommandText[] = "Подбор подшипника…";
inline constexpr char kSelectionTitle[] = "Подбор подшипника";

// The requirements. The reliability's caption and name are the modified-life dialog's
// (kReliabilityCaption, kReliabilityName).
inline constexpr char kRequirementsGroup[] = "Требования";
inline constexpr char kRequiredLifeCaption[] = "&Долговечность не менее, ч:";
inline constexpr char kRequiredLifeName[] = "Требуемая долговечность, ч";
inline constexpr char kQuietRunningCaption[] = "Требования к &бесшумности:";
inline constexpr char kQuietRunningName[] = "Требования к бесшумности работы";
inline constexpr char kOperationCaption[] = "Ре&жим работы:";
inline constexpr char kOperationName[] = "Режим работы";
inline constexpr char kLoadFactorCaption[] = "Коэффициент на&грузки fw:";
inline constexpr char kLoadFactorName[] = "Коэффициент нагрузки fw, от 1 до 3";

// The size ranges: a row a dimension, a box for each bound, which may stay empty.
inline constexpr char kSizesGroup[] = "Размеры, мм";
inline constexpr char kSizesNote[] = "Границы входят; пустое поле — без границы.";
inline constexpr char kFromCaption[] = "от";
inline constexpr char kToCaption[] = "до";
struct SizeName {
    const char* caption;  // "&d:"; D has no letter of its own, d takes it
    const char* name;     // "Диаметр отверстия d"
};
inline constexpr std::array<SizeName, 3> kSizeNames = {{
    {"&d:", "Диаметр отверстия d"},
    {"D:", "Наружный диаметр D"},
    {"&B:", "Ширина B"},
}};
// A bound's box, for screen readers: «Диаметр отверстия d от, мм».
inline constexpr char kFromName[] = " не менее, мм";
inline constexpr char kToName[] = " не более, мм";

inline constexpr char kOrderCaption[] = "&Порядок:";
inline constexpr char kOrderName[] = "Порядок списка";
// The entries of the order list: by size (the smallest envelope first), by life.
inline constexpr std::array<const char*, 2> kOrderChoices = {"по размеру: D, затем B, затем d",
                                                             "по долговечности: от большей"};

// Instead of the list: no type chosen in the window, no hours typed.
inline constexpr char kNoTypeText[] = "Выберите тип подшипника в окне: подбор идет по его каталогу";
inline constexpr char kNoHoursText[] = "Введите требуемую долговечность, ч";
inline constexpr char kSelectionOutOfMemoryText[] =
    "Недостаточно памяти для подбора по этому каталогу";

inline constexpr char kFitsName[] = "Подходящие подшипники";
inline constexpr char kChooseText[] = "В&ыбрать";

// The columns of the list: caption, and for screen readers the figure's name and unit around
// its value («L10h = 5230 ч»).
struct SelectionColumnName {
    const char* caption;
    const char* spoken;
    const char* unit;
};
inline constexpr SelectionColumnName kDesignationColumn = {"Обозначение", "Подшипник", ""};
inline constexpr SelectionColumnName kBoreColumn = {"d, мм", "d", "мм"};
inline constexpr SelectionColumnName kOuterColumn = {"D, мм", "D", "мм"};
inline constexpr SelectionColumnName kWidthColumn = {"B, мм", "B", "мм"};
inline constexpr SelectionColumnName kCColumn = {"C, кН", "C", "кН"};
inline constexpr SelectionColumnName kPColumn = {"P, кН", "P", "кН"};
inline constexpr SelectionColumnName kL10hColumn = {"L10h, ч", "L10h", "ч"};
inline constexpr SelectionColumnName kLnhColumn = {"Lnh, ч", "Lnh", "ч"};
inline constexpr SelectionColumnName kLnmhColumn = {"Lnmh, ч", "Lnmh", "ч"};
inline constexpr SelectionColumnName kS0Column = {"s0", "s0", ""};
inline constexpr SelectionColumnName kCReqColumn = {"Cтреб, кН", "Cтреб", "кН"};
inline constexpr SelectionColumnName kNoteColumn = {"Примечание", "Примечание", ""};

}  // namespace bearing
