// SPDX-License-Identifier: MIT
#include "cli/output/help_format.h"

#include <sstream>

#include "state/characters.h"

namespace bearing::cli {
namespace {

constexpr std::size_t kColumn = 26;

// Usage lines, by command ("" for the program itself).
std::string usageOf(const std::string& command) {
    const std::string common =
        "  общие для life, select, spectrum и pair: [--reliability ПРОЦЕНТ]\n"
        "    [--method МЕТОД] [--format ФОРМАТ]\n";
    const std::string lubrication =
        "  смазка (модифицированная долговечность Lnmh): [--nu ММ2/С | --nu40 ММ2/С\n"
        "    --nu100 ММ2/С --temp °C] [--cleanliness КЛАСС | --ec ЧИСЛО] [--cu КН]\n";
    if (command == "life") {
        return "Использование:\n"
               "  bearing-life-cli life [-C ПАПКА] --type ТИП --bearing ОБОЗНАЧЕНИЕ --fr КН\n"
               "                        [--fa КН] --n ОБ/МИН\n"
               "  bearing-life-cli life [-C ПАПКА] --type ТИП --all --fr КН [--fa КН] --n ОБ/МИН\n"
               "  bearing-life-cli life [-C ПАПКА] --type ТИП --cases ФАЙЛ|- [--delimiter РАЗД]\n"
               "  bearing-life-cli life [-C ПАПКА] --from ФАЙЛ\n" +
               common + lubrication;
    }
    if (command == "select") {
        return "Использование:\n"
               "  bearing-life-cli select [-C ПАПКА] --type ТИП --fr КН [--fa КН] --n ОБ/МИН\n"
               "                          --hours Ч [--d МИН:МАКС] [--D МИН:МАКС] [--B МИН:МАКС]\n"
               "                          [--s0 МИН] [--sort ПОРЯДОК] [--limit N]\n" +
               common + lubrication;
    }
    if (command == "spectrum") {
        return "Использование:\n"
               "  bearing-life-cli spectrum [-C ПАПКА] --type ТИП --bearing ОБОЗНАЧЕНИЕ\n"
               "                            --steps ФАЙЛ|- [--delimiter РАЗД]\n" +
               common + lubrication;
    }
    if (command == "pair") {
        return "Использование:\n"
               "  bearing-life-cli pair [-C ПАПКА] --type roll3 --a ОБОЗНАЧЕНИЕ --b ОБОЗНАЧЕНИЕ\n"
               "                        --fra КН --frb КН --ka КН --n ОБ/МИН\n"
               "                        --arrangement face-to-face|back-to-back\n" +
               common + lubrication;
    }
    if (command == "check") return "Использование:\n  bearing-life-cli check [ПАПКА]\n";
    return "Использование:\n"
           "  bearing-life-cli life   [-C ПАПКА] --type ТИП --bearing ОБОЗНАЧЕНИЕ --fr КН\n"
           "                          [--fa КН] --n ОБ/МИН\n"
           "  bearing-life-cli life   [-C ПАПКА] --type ТИП --all --fr КН [--fa КН] --n ОБ/МИН\n"
           "  bearing-life-cli life   [-C ПАПКА] --type ТИП --cases ФАЙЛ|-\n"
           "  bearing-life-cli life   [-C ПАПКА] --from ФАЙЛ\n"
           "  bearing-life-cli select [-C ПАПКА] --type ТИП --fr КН [--fa КН] --n ОБ/МИН\n"
           "                          --hours Ч [--d МИН:МАКС] [--D МИН:МАКС] [--B МИН:МАКС]\n"
           "                          [--s0 МИН] [--sort ПОРЯДОК] [--limit N]\n"
           "  bearing-life-cli spectrum [-C ПАПКА] --type ТИП --bearing ОБОЗНАЧЕНИЕ\n"
           "                          --steps ФАЙЛ|-\n"
           "  bearing-life-cli pair   [-C ПАПКА] --type roll3 --a ОБОЗНАЧЕНИЕ --b ОБОЗНАЧЕНИЕ\n"
           "                          --fra КН --frb КН --ka КН --n ОБ/МИН\n"
           "                          --arrangement face-to-face|back-to-back\n"
           "  bearing-life-cli check  [ПАПКА]\n" +
           common + lubrication;
}

// Name and description in two columns; a description of several lines keeps its column.
std::string twoColumns(const std::string& name, const std::string& description) {
    std::size_t width = 0;
    terminalText(name, &width);
    std::string out = "  " + name;
    if (width + 2 >= kColumn) {
        out += "\n" + std::string(kColumn, ' ');
    } else {
        out += std::string(kColumn - 2 - width, ' ');
    }
    for (const char ch : description) {
        out += ch;
        if (ch == '\n') out += std::string(kColumn, ' ');
    }
    return out + "\n";
}

}  // namespace

RussianFormatter::RussianFormatter() { label("Positionals", "Аргументы"); }

std::string RussianFormatter::make_usage(const CLI::App* app, std::string) const {
    return usageOf(app->get_parent() == nullptr ? std::string() : app->get_name());
}

std::string RussianFormatter::make_description(const CLI::App* app) const {
    const std::string d = app->get_description();
    return d.empty() ? d : d + "\n\n";
}

std::string RussianFormatter::make_option(const CLI::Option* opt, bool isPositional) const {
    std::string name;
    if (isPositional) {
        name = opt->get_option_text().empty() ? opt->get_name(true, false) : opt->get_option_text();
    } else {
        name = opt->get_name(false, true);
        if (!opt->get_option_text().empty()) name += " " + opt->get_option_text();
    }
    return twoColumns(name, opt->get_description());
}

std::string RussianFormatter::make_subcommand(const CLI::App* sub) const {
    return twoColumns(sub->get_name(), sub->get_description());
}

}  // namespace bearing::cli
