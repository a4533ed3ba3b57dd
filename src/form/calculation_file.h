// SPDX-License-Identifier: MIT
#pragma once

// A calculation saved as a file: what the user chose and typed, so that opening it gives the
// window as it was (form/calculation_restore.h) and the command line computes it again. JSON
// of a versioned format, read strictly: a file that is damaged, another program's, of a later
// format or over its bounds is refused with a message, never half read.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "form/modified_life_view.h"

namespace bearing {

// The format this program writes and reads; a file of a later one is refused.
inline constexpr int kCalculationFormat = 1;

// What the file's "kind" says, to tell it from another program's JSON.
inline constexpr char kCalculationKind[] = "bearing-life-calculation";

// The file name's ending, and the MIME type that the package gives it.
inline constexpr char kCalculationExtension[] = ".bearing-life.json";
inline constexpr char kCalculationMimeType[] = "application/x-bearing-life-calculation";

// A calculation is a few KiB; a larger file is not one.
inline constexpr std::size_t kCalculationFileBytes = std::size_t{1} << 20;

// A typed text holds at most as many characters as the window's input boxes keep.
inline constexpr std::size_t kTypedTextChars = 1024;

// What the engineer adds about the calculation, shown at the top of its report.
struct CalculationProperties {
    std::string project, part, engineer, comment;
    friend bool operator==(const CalculationProperties&, const CalculationProperties&) = default;
};

struct SavedCalculation {
    // The catalogue folder as saved (the window saves it absolute; a relative one counts from
    // the file's folder) and the file of the type, as the type list names it.
    std::string folder;
    std::string file;
    int type = 0;  // the place in the type list: balls, roll1, roll2, roll3
    std::string designation;
    // The record's fields as the catalogue held them, from the designation on.
    std::vector<std::string> record;
    std::array<std::string, 3> loads;  // Fr, Fa and n, as typed
    // The modified-life dialog's inputs, once it has been opened.
    std::optional<ModifiedLifeInputs> modifiedLife;
    CalculationProperties properties;
};

// The bytes of the file: UTF-8 JSON, members in a fixed order, two spaces of indent, a line
// end at the end. Empty, with `why` set, when it would hold more than the reader takes back
// (kCalculationFileBytes, 64 KiB a text, kTypedTextChars a typed one): what is written always
// reads back as itself.
std::string calculationFileBytes(const SavedCalculation& c, std::string* why);

// The calculation the bytes hold, or why they hold none (in Russian, with the line and column
// where it is wrong, e.g. «строка 9, столбец 11: поле «loads.Fr»: ожидается строка, а стоит
// число»).
std::variant<SavedCalculation, std::string> readCalculation(std::string_view bytes);

// The same from a file, by its path: also a file that can't be read or is over the bound.
std::variant<SavedCalculation, std::string> readCalculationFile(const std::string& path);

// Whether the name ends in kCalculationExtension (in any case).
bool isCalculationFileName(std::string_view name);

// The catalogue folder of a calculation read from `path`: the saved one, a relative one
// taken from the file's folder.
std::string calculationFolder(const SavedCalculation& c, const std::string& path);

}  // namespace bearing
