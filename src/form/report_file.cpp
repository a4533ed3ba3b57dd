// SPDX-License-Identifier: MIT
#include "form/report_file.h"

#include "state/characters.h"
#include "state/numbers.h"

namespace bearing {
namespace {

constexpr std::size_t kMostNameChars = 100;

bool unfit(unsigned char c) {
    constexpr std::string_view kUnfit = "/\\:*?\"<>|";
    return c < 0x20 || c == 0x7F || kUnfit.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string reportFileName(std::string_view designation, std::string_view date) {
    std::string_view name = trim(designation);
    name = name.substr(0, charsPrefix(name, kMostNameChars));
    std::string out;
    for (const char c : name)
        out += unfit(static_cast<unsigned char>(c)) ? '_' : c;
    if (out.empty()) out = "отчёт";
    return out + "-" + std::string(date) + ".pdf";
}

std::string reportNotWrittenMessage(std::string_view path, std::string_view reason) {
    return "Не удалось сохранить отчёт в файл «" + std::string(path) + "»: " + std::string(reason) +
           ".";
}

}  // namespace bearing
