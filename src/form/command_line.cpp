// SPDX-License-Identifier: MIT
#include "form/command_line.h"

#include <filesystem>
#include <system_error>

#ifndef BEARING_VERSION
#define BEARING_VERSION "?"
#endif

namespace bearing {
namespace {

std::string quoted(const std::string& text) { return "«" + text + "»"; }

WindowCommandLine failed(std::string error) {
    WindowCommandLine result;
    result.action = WindowCommandLine::Action::Error;
    result.error = std::move(error);
    return result;
}

}  // namespace

WindowCommandLine parseWindowCommandLine(const std::vector<std::string>& args) {
    WindowCommandLine result;
    bool options = true;
    for (const std::string& arg : args) {
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "-h" || arg == "--help")) {
            result.action = WindowCommandLine::Action::Help;
            return result;
        } else if (options && arg == "--version") {
            result.action = WindowCommandLine::Action::Version;
            return result;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            return failed("нет параметра " + quoted(arg));
        } else if (result.folder) {
            return failed("лишний аргумент " + quoted(arg) + ": папка каталога уже указана");
        } else if (arg.empty()) {
            return failed("пустое имя папки");
        } else {
            result.folder = arg;
        }
    }
    return result;
}

std::optional<std::string> enterFolder(const std::string& folder) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(folder, error);
    if (!std::filesystem::exists(status)) return "папка " + quoted(folder) + " не найдена";
    if (!std::filesystem::is_directory(status)) return quoted(folder) + " — не папка";
    std::filesystem::current_path(folder, error);
    if (error) return "не войти в папку " + quoted(folder) + ": " + error.message();
    return std::nullopt;
}

std::string windowHelpText() {
    return "Использование: bearing-life [ПАПКА]\n"
           "Окно расчета долговечности подшипников качения по каталогу.\n"
           "\n"
           "Каталог — файлы tarvel.cfg, balls.dat, roll1.dat, roll2.dat и roll3.dat —\n"
           "читается из ПАПКИ, как если бы окно было запущено в ней; без ПАПКИ — из\n"
           "рабочей папки.\n"
           "\n"
           "Параметры:\n"
           "  -h, --help  Показать эту справку и выйти\n"
           "  --version   Показать версию и выйти\n"
           "\n"
           "Коды выхода: 0 — окно закрыто; 1 — файл не открылся или не хватило памяти\n"
           "(сообщение называет причину); 2 — ошибка в командной строке.\n"
           "Тот же расчет из командной строки: bearing-life-cli --help\n";
}

std::string windowVersionText() {
    return std::string(kWindowProgram) + " " + BEARING_VERSION + "\n";
}

std::string windowUsageError(const std::string& error) {
    return std::string(kWindowProgram) + ": " + error + "\nСправка: " + kWindowProgram +
           " --help\n";
}

}  // namespace bearing
