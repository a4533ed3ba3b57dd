// SPDX-License-Identifier: MIT
#include "form/command_line.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "form/calculation_file.h"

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

// The toolkit's option that `arg` is ("-name", "--name" or "-name=value"), if any.
const ToolkitOption* toolkitOption(std::string_view arg, std::span<const ToolkitOption> toolkit,
                                   bool* valueAttached) {
    if (arg.size() < 2 || arg[0] != '-') return nullptr;
    arg.remove_prefix(arg[1] == '-' ? 2 : 1);
    const std::size_t equals = arg.find('=');
    *valueAttached = equals != std::string_view::npos;
    const std::string_view name = arg.substr(0, equals);
    for (const ToolkitOption& option : toolkit) {
        if (name == option.name && (option.takesValue || !*valueAttached)) return &option;
    }
    return nullptr;
}

}  // namespace

WindowCommandLine parseWindowCommandLine(const std::vector<std::string>& args,
                                         std::span<const ToolkitOption> toolkit) {
    WindowCommandLine result;
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        bool valueAttached = false;
        if (const ToolkitOption* option =
                options ? toolkitOption(arg, toolkit, &valueAttached) : nullptr) {
            if (option->takesValue && !valueAttached) ++i;  // its value, whatever it reads
        } else if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "-h" || arg == "--help")) {
            result.action = WindowCommandLine::Action::Help;
            return result;
        } else if (options && arg == "--version") {
            result.action = WindowCommandLine::Action::Version;
            return result;
        } else if (options && arg.size() > 1 && arg[0] == '-') {
            return failed("нет параметра " + quoted(arg));
        } else if (isCalculationFileName(arg)) {
            if (result.calculation)
                return failed("лишний аргумент " + quoted(arg) + ": файл расчета уже указан");
            result.calculation = arg;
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
    return "Использование: bearing-life [ПАПКА] [ФАЙЛ.bearing-life.json]\n"
           "Окно расчета долговечности подшипников качения по каталогу.\n"
           "\n"
           "Каталог — файлы tarvel.cfg, balls.dat, roll1.dat, roll2.dat и roll3.dat —\n"
           "читается из ПАПКИ, как если бы окно было запущено в ней; без ПАПКИ — из\n"
           "рабочей папки. ФАЙЛ — сохраненный расчет: окно открывает его.\n"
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
