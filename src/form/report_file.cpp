// SPDX-License-Identifier: MIT
#include "form/report_file.h"

#include <algorithm>

#include "form/calculation_file.h"
#include "state/characters.h"
#include "state/numbers.h"

namespace bearing {
namespace {

constexpr std::size_t kMostNameChars = 100;
// The longest file name of most file systems, in bytes.
constexpr std::size_t kMostNameBytes = 255;

// The characters that a file name can't hold or that a file manager would misread; those
// that it would hide, reorder or break (isShownByCode) are judged apart.
bool unfit(char32_t c) {
    constexpr std::string_view kUnfit = "/\\:*?\"<>|";
    return c < 0x80 && kUnfit.find(static_cast<char>(c)) != std::string_view::npos;
}

// The designation as a file name's stem, followed by `suffix`; `fallback` when nothing of it
// is left.
std::string fileNameOf(std::string_view designation, const std::string& suffix,
                       const char* fallback) {
    std::string_view name = trim(designation);
    name = name.substr(0, charsPrefix(name, kMostNameChars));
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        char32_t c = 0;
        const std::size_t length = decodeUtf8(name, i, c);
        // A byte that is no character is one unfit character.
        const bool fit = length > 0 && !isShownByCode(c) && !unfit(c);
        const std::string_view piece = fit ? name.substr(i, length) : std::string_view("_");
        if (out.size() + piece.size() + suffix.size() > kMostNameBytes) break;
        out += piece;
        i += std::max<std::size_t>(length, 1);
    }
    if (out.empty()) out = fallback;
    return out + suffix;
}

}  // namespace

std::string reportFileName(std::string_view designation, std::string_view date) {
    return fileNameOf(designation, "-" + std::string(date) + ".pdf", "отчёт");
}

std::string calculationFileName(std::string_view designation) {
    return fileNameOf(designation, kCalculationExtension, "расчет");
}

std::string reportNotWrittenMessage(std::string_view path, std::string_view reason) {
    return "Не удалось сохранить отчёт в файл «" + std::string(path) + "»: " + std::string(reason) +
           ".";
}

}  // namespace bearing
