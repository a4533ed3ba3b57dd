// SPDX-License-Identifier: MIT
#pragma once

// The texts of the modified-life dialog and of its block in the report, in one place: the
// window lays them out, the report writes the same names.

#include <array>
#include <cstddef>

namespace bearing {

// The command that opens the dialog (Ctrl+M, the life box's context menu) and its title.
inline constexpr char kModifiedLifeCommandText[] = "Модифицированная долговечность…";
inline constexpr char kModifiedLifeTitle[] = "Модифицированная долговечность (ISO 281:2007)";

// The two ways of giving the oil's viscosity, with their boxes' captions.
inline constexpr char kViscosityTypedText[] = "&Вязкость при рабочей температуре";
inline constexpr char kViscosityFromOilText[] = "Вязкость по &данным масла";
inline constexpr char kNuCaption[] = "ν, мм²/с:";
inline constexpr char kNu40Caption[] = "ν40, мм²/с:";
inline constexpr char kNu100Caption[] = "ν100, мм²/с:";
inline constexpr char kTemperatureCaption[] = "t, °C:";
inline constexpr char kNuName[] = "Рабочая вязкость масла ν, мм²/с";
inline constexpr char kNu40Name[] = "Вязкость масла при 40 °C ν40, мм²/с";
inline constexpr char kNu100Name[] = "Вязкость масла при 100 °C ν100, мм²/с";
inline constexpr char kTemperatureName[] = "Рабочая температура масла t, °C";

inline constexpr char kLubricationGroup[] = "Смазка";
inline constexpr char kContaminationGroup[] = "Загрязнение, предел усталости, надежность";
inline constexpr char kCleanlinessCaption[] = "&Чистота смазки:";
inline constexpr char kCleanlinessName[] = "Чистота смазки";
// The last entry of the cleanliness list, after the seven classes: eC typed in.
inline constexpr char kOwnContaminationText[] = "свой коэффициент eC";
inline constexpr char kContaminationCaption[] = "e&C:";
inline constexpr char kContaminationName[] = "Коэффициент загрязнения eC";
inline constexpr char kCuCaption[] = "C&u, кН:";
inline constexpr char kCuName[] = "Предел усталостной нагрузки Cu, кН";
inline constexpr char kCuFromCatalogueText[] = "из каталога";
// Where the maker's Cu goes in place of an estimate: beside the box, and in the report.
inline constexpr char kCuGivenInDialogText[] = "введите его здесь или в поле Cu каталога";
inline constexpr char kCuGivenInReportText[] =
    "его вводят в поле Cu окна модифицированной долговечности или каталога";
inline constexpr char kReliabilityCaption[] = "&Надежность:";
inline constexpr char kReliabilityName[] = "Надежность, %";
inline constexpr char kResultGroup[] = "Результат";
inline constexpr char kCloseText[] = "Закрыть";

// The figures the dialog shows, in this order: name and unit.
struct ModifiedLifeFigureName {
    const char* name;
    const char* unit;
};
inline constexpr std::array<ModifiedLifeFigureName, 8> kModifiedLifeFigures = {{
    {"ν", "мм²/с"},
    {"ν1", "мм²/с"},
    {"κ = ν/ν1", ""},
    {"P по ISO 281", "кН"},  // the ball type only: the load the life is computed on
    {"eC·Cu/P", ""},
    {"aISO", ""},
    {"a1", ""},
    {"Lnmh", "ч"},
}};
// The figures that are shown apart: ν (computed from the oil's data only), ISO 281's P (the
// ball type only) and the life.
inline constexpr std::size_t kNuFigure = 0;
inline constexpr std::size_t kIsoLoadFigure = 3;
inline constexpr std::size_t kLifeFigure = 7;

}  // namespace bearing
