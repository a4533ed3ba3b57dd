// SPDX-License-Identifier: MIT
// The dispatcher: the program's own options, each command's declared by the command itself,
// the parse, what stands where it shouldn't, and the run of the command chosen.
#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>

#include "cli/commands/check.h"
#include "cli/commands/life.h"
#include "cli/commands/load_steps.h"
#include "cli/commands/pair.h"
#include "cli/commands/select.h"
#include "cli/input/nearest.h"
#include "cli/input/options.h"
#include "cli/input/text_input.h"
#include "cli/output/help_format.h"
#include "state/characters.h"

#ifndef BEARING_VERSION
#define BEARING_VERSION "?"
#endif

namespace bearing::cli {
namespace {

constexpr char kProgramFooter[] =
    "Каталог — файлы balls.dat, roll1.dat, roll2.dat, roll3.dat в рабочей папке\n"
    "или в папке -C, те же и по тем же правилам, что читает окно.\n"
    "Нагрузки в кН, частота вращения в об/мин; числа пишутся целиком,\n"
    "с десятичной точкой: 1.5, а не 1,5.\n"
    "Долговечность L10h — базовая расчетная долговечность в часах при\n"
    "надежности 90 %; L10 — в миллионах оборотов; s0 = C0/P0.\n"
    "Коды выхода: 0 — готово; 1 — строка таблицы случаев с ошибкой, осевая\n"
    "нагрузка больше 0.5·C0 (НЕЛЬЗЯ!!!), ни один подшипник не подходит или\n"
    "проверка нашла проблемы; 2 — ошибка в командной строке или файл не читается.\n"
    "Подробнее о команде: bearing-life-cli КОМАНДА --help";

// Said when no command is given.
constexpr char kCommandList[] = "life, select, spectrum, pair или check";

// CLI11's own errors, in Russian. Its messages begin with the option's name.
std::string russian(const CLI::ParseError& e) {
    const std::string what = e.what();
    const std::string name = what.substr(0, std::min(what.find(':'), what.size()));
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
        if (what.find("missing") != std::string::npos) return name + ": нет значения";
        if (what.find("At Most") != std::string::npos) return name + ": указан больше одного раза";
        return name + ": не то число значений";
    }
    // Any other error: CLI11's text is English and quotes the arguments as they are (line
    // ends, escapes), so it never reaches the user; an option it names is shown as the
    // terminal shows hidden characters.
    if (dynamic_cast<const CLI::ConversionError*>(&e) != nullptr) {
        const std::size_t from = what.find("--");
        const std::size_t to = what.find(" = ", from == std::string::npos ? 0 : from);
        if (from != std::string::npos && to != std::string::npos) {
            return terminalText(what.substr(from, to - from)) + ": значение не подходит";
        }
    }
    return "ошибка в командной строке: параметры не разобраны";
}

// Values written with "=" that the parser would take wrong: a flag takes none (--all=false
// would still set it), and an empty one (--bearing=) would take the next argument. The
// messages, one a line; empty when there are none.
std::string valueProblems(const std::vector<std::string>& args) {
    std::string out;
    for (const std::string& a : args) {
        if (a == "--") break;
        const std::size_t eq = a.find('=');
        if (!a.starts_with("--") || eq == std::string::npos) continue;
        const std::string name = a.substr(0, eq);
        if (name == "--all" || name == "--help" || name == "--version") {
            out += std::string(kProgram) + ": " + terminalText(name) +
                   ": флаг без значения, пишите просто " + terminalText(name) + "\n";
        } else if (eq + 1 == a.size()) {
            out += std::string(kProgram) + ": " + terminalText(name) + ": пустое значение\n";
        }
    }
    return out;
}

// The names of a command's options as typed: "--bearing", "-C".
std::vector<std::string> optionNames(const CLI::App& command) {
    std::vector<std::string> names;
    for (const CLI::Option* o : command.get_options()) {
        for (const std::string& n : o->get_lnames())
            names.push_back("--" + n);
        for (const std::string& n : o->get_snames())
            names.push_back("-" + n);
    }
    return names;
}

// Whether the argument comes only after a "--", which makes it a plain argument.
bool afterDashes(const std::vector<std::string>& args, const std::string& x) {
    const auto dashes = std::find(args.begin(), args.end(), "--");
    return std::find(args.begin(), dashes, x) == dashes;
}

// The program's parser: its help, its version and the options that may stand before a
// command.
void declareProgram(CLI::App& app, BeforeCommand& before) {
    app.formatter(std::make_shared<RussianFormatter>());
    app.set_help_flag("-h,--help", "Показать эту справку и выйти")->group(kOptionsGroup);
    app.set_version_flag("--version", std::string(kProgram) + " " + BEARING_VERSION,
                         "Показать версию и выйти")
        ->group(kOptionsGroup);
    app.footer(kProgramFooter);
    app.allow_extras();
    app.require_subcommand(0, 1);
    textOption(&app, "-C", before.dir, "ПАПКА",
               "Папка каталога (по умолчанию рабочая); как и --format,\n"
               "можно указать и перед командой");
    textOption(&app, "--format", before.format, "ФОРМАТ",
               "Формат вывода life и select (см. их --help)");
}

// Parses the arguments; a status when that is all the run does (help, version, an error).
std::optional<int> parse(CLI::App& app, const std::vector<std::string>& args, Streams& io) {
    if (const std::string wrong = valueProblems(args); !wrong.empty()) {
        io.err << wrong << "Справка: " << kProgram << " --help\n";
        return kExitError;
    }
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        io.out << app.help();
        return kExitOk;
    } catch (const CLI::CallForAllHelp&) {
        io.out << app.help("", CLI::AppFormatMode::All);
        return kExitOk;
    } catch (const CLI::CallForVersion& e) {
        io.out << e.what() << '\n';
        return kExitOk;
    } catch (const CLI::ParseError& e) {
        io.err << kProgram << ": " << russian(e) << '\n';
        return kExitError;
    }
    return std::nullopt;
}

// The program's own options, which stand before a command.
const std::vector<std::string>& programOptions() {
    static const std::vector<std::string> names = {"-C", "--format", "--help", "--version"};
    return names;
}

// No command: what was typed instead, or that one is needed.
int sayNoCommand(const std::vector<std::string>& extras, const std::vector<std::string>& args,
                 Streams& io) {
    if (!extras.empty() && extras[0].starts_with("-") && !afterDashes(args, extras[0])) {
        const std::string name = extras[0].substr(0, extras[0].find('='));
        io.err << kProgram << ": нет параметра " << inQuotes(name)
               << nearestHint(name, programOptions()) << '\n';
    } else if (!extras.empty()) {
        io.err << kProgram << ": нет команды " << inQuotes(extras[0]);
        if (const auto near =
                nearestName(extras[0], {"life", "select", "spectrum", "pair", "check"})) {
            io.err << "; может быть, " << *near << "?\n";
        } else {
            io.err << "; есть life, select, spectrum, pair и check\n";
        }
    } else {
        io.err << kProgram << ": укажите команду: " << kCommandList << '\n';
    }
    io.err << "Справка: " << kProgram << " --help\n";
    return kExitError;
}

// What stands before the command, or after a "--" that the command left to its caller, and
// what the command finds wrong with what stood before it; whether there was any.
bool sayMisplaced(const CLI::App& app, const CLI::App& chosen, const Command& command,
                  const BeforeCommand& before, const std::vector<std::string>& args, Streams& io) {
    bool misplaced = false;
    for (const std::string& x : app.remaining()) {
        if (x == "--") continue;
        misplaced = true;
        io.err << kProgram << ": ";
        const std::string name = x.substr(0, x.find('='));
        const std::vector<std::string> own = optionNames(chosen);
        if (!x.starts_with("-") || afterDashes(args, x)) {
            io.err << chosen.get_name() << ": лишний аргумент " << inQuotes(x) << '\n';
        } else if (std::find(own.begin(), own.end(), name) != own.end()) {
            io.err << inQuotes(name) << " — параметр команды " << chosen.get_name()
                   << ", пишется после нее: " << kProgram << ' ' << chosen.get_name() << ' '
                   << terminalText(name) << " …\n";
        } else {
            io.err << "нет параметра " << inQuotes(name) << nearestHint(name, programOptions())
                   << '\n';
        }
    }
    for (const std::string& m : command.placementProblems(before)) {
        io.err << kProgram << ": " << chosen.get_name() << ": " << m << '\n';
        misplaced = true;
    }
    return misplaced;
}

// What is said of an option the command doesn't have: the nearest of its own, else the
// nearest of the program's (--version), which stands before the command.
void sayNoOption(const CLI::App& chosen, const std::string& name, Streams& io) {
    io.err << "нет параметра " << inQuotes(name);
    if (const auto near = nearestName(name, optionNames(chosen))) {
        io.err << "; может быть, " << *near << '?';
    } else if (const auto before = nearestName(name, programOptions())) {
        if (*before == name) {
            io.err << "; это параметр программы: " << kProgram << ' ' << name;
        } else {
            io.err << "; может быть, " << kProgram << ' ' << *before << '?';
        }
    }
    io.err << '\n';
}

// The arguments the command didn't take: an option it doesn't have, or one too many.
int sayExtras(const CLI::App& chosen, const std::vector<std::string>& extras,
              const std::vector<std::string>& args, Streams& io) {
    for (const std::string& x : extras) {
        io.err << kProgram << ": " << chosen.get_name() << ": ";
        if (x.starts_with("-") && !afterDashes(args, x)) {
            sayNoOption(chosen, x.substr(0, x.find('=')), io);
        } else {
            io.err << "лишний аргумент " << inQuotes(x) << '\n';
        }
    }
    io.err << "Справка: " << kProgram << ' ' << chosen.get_name() << " --help\n";
    return kExitError;
}

int run(const std::vector<std::string>& args, Streams& io) {
    CLI::App app(
        "Долговечность подшипников качения по каталогу: тот же расчет, что в окне,\n"
        "для многих случаев нагружения сразу, подбор подшипника и проверка каталога.",
        "bearing-life-cli");
    BeforeCommand before;
    declareProgram(app, before);
    LifeCommand life;
    SelectCommand select;
    SpectrumCommand spectrum;
    PairCommand pair;
    CheckCommand check;
    const std::array<Command*, 5> commands = {&life, &select, &spectrum, &pair, &check};
    std::array<CLI::App*, 5> subcommands{};
    for (std::size_t i = 0; i < commands.size(); ++i) {
        CLI::App* sub = subcommands[i] = commands[i]->declare(app);
        sub->group(kCommandsGroup);
        sub->allow_extras();
        sub->get_help_ptr()->group(kOptionsGroup);
    }
    if (const std::optional<int> done = parse(app, args, io)) return *done;

    const auto at = std::find_if(subcommands.begin(), subcommands.end(),
                                 [](const CLI::App* sub) { return sub->parsed(); });
    std::vector<std::string> extras =
        at != subcommands.end() ? (*at)->remaining() : app.remaining();
    std::erase(extras, "--");
    if (at == subcommands.end()) return sayNoCommand(extras, args, io);
    const CLI::App& chosen = **at;
    Command& command = *commands[static_cast<std::size_t>(at - subcommands.begin())];
    const bool misplaced = sayMisplaced(app, chosen, command, before, args, io);
    if (misplaced && extras.empty()) {
        io.err << "Справка: " << kProgram << ' ' << chosen.get_name() << " --help\n";
        return kExitError;
    }
    if (!extras.empty()) return sayExtras(chosen, extras, args, io);
    return command.run(before, io);
}

}  // namespace

int runCli(const std::vector<std::string>& args, Streams io) {
    try {
        return run(args, io);
    } catch (const OutputFailed&) {
        io.err << kProgram << ": не удалось записать результат: "
               << (io.outFailure ? io.outFailure() : std::string("поток вывода закрыт")) << '\n';
    } catch (const std::bad_alloc&) {
        io.err << kProgram << ": недостаточно памяти\n";
    } catch (const std::filesystem::filesystem_error& e) {
        // The library's text is English: the path and the reason in Russian instead.
        io.err << kProgram << ": " << inQuotes(e.path1().string()) << ": " << folderReason(e.code())
               << '\n';
    } catch (const std::exception& e) {
        io.err << kProgram << ": непредвиденная ошибка: " << e.what() << '\n';
    }
    return kExitError;
}

}  // namespace bearing::cli
