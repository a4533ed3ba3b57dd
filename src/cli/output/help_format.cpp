// SPDX-License-Identifier: MIT
#include "cli/output/help_format.h"

#include <algorithm>
#include <string_view>

#include "state/characters.h"

namespace bearing::cli {
namespace {

constexpr std::size_t kColumn = 26;

// The widest line of the help, in characters: a terminal's usual width.
constexpr std::size_t kHelpWidth = 80;

std::size_t widthOf(std::string_view text) {
    std::size_t width = 0;
    terminalText(text, &width);
    return width;
}

// Each line of the text that is wider than `room` characters broken at its last space that
// fits (a word wider than the room stays whole), the lines after the first of the text
// beginning with `indent`; so a description written a little too long still fits.
std::string wrapped(std::string_view text, std::size_t room, std::string_view indent) {
    std::string out;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        std::string_view line = text.substr(from, end - from);
        while (widthOf(line) > room) {
            const std::string_view fits = line.substr(0, charsPrefix(line, room + 1));
            std::size_t cut = fits.rfind(' ');
            if (cut == std::string_view::npos || cut == 0) cut = line.find(' ', fits.size());
            if (cut == std::string_view::npos) break;
            out.append(line.substr(0, cut)).append("\n").append(indent);
            line.remove_prefix(cut + 1);
        }
        out += line;
        if (end == text.size()) break;
        out.append("\n").append(indent);
        from = end + 1;
    }
    return out;
}

// Usage lines, by command ("" for the program itself).
std::string usageOf(const std::string& command) {
    const std::string common =
        "  общие для life, select, spectrum и pair: [--reliability ПРОЦЕНТ]\n"
        "    [--method МЕТОД] [--format ФОРМАТ]\n";
    // select and pair have no one bearing whose Cu --cu could give.
    const bool cu = command != "select" && command != "pair";
    const std::string lubrication =
        "  смазка (модифицированная долговечность Lnmh): [--nu ММ2/С | --nu40 ММ2/С\n"
        "    --nu100 ММ2/С --temp °C] [--cleanliness КЛАСС | --ec ЧИСЛО]" +
        std::string(cu ? " [--cu КН]\n" : "\n");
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
           "  bearing-life-cli life   [-C ПАПКА] --type ТИП --all --fr КН [--fa КН]\n"
           "                          --n ОБ/МИН\n"
           "  bearing-life-cli life   [-C ПАПКА] --type ТИП --cases ФАЙЛ|-\n"
           "  bearing-life-cli life   [-C ПАПКА] --from ФАЙЛ\n"
           "  bearing-life-cli select [-C ПАПКА] --type ТИП --fr КН [--fa КН] --n ОБ/МИН\n"
           "                          --hours Ч [--d МИН:МАКС] [--D МИН:МАКС] [--B МИН:МАКС]\n"
           "                          [--s0 МИН] [--sort ПОРЯДОК] [--limit N]\n"
           "  bearing-life-cli spectrum [-C ПАПКА] --type ТИП --bearing ОБОЗНАЧЕНИЕ\n"
           "                          --steps ФАЙЛ|-\n"
           "  bearing-life-cli pair   [-C ПАПКА] --type roll3 --a ОБОЗНАЧЕНИЕ\n"
           "                          --b ОБОЗНАЧЕНИЕ --fra КН --frb КН --ka КН --n ОБ/МИН\n"
           "                          --arrangement face-to-face|back-to-back\n"
           "  bearing-life-cli check  [ПАПКА]\n" +
           common + lubrication;
}

// Name and description in two columns; a description of several lines keeps its column.
std::string twoColumns(const std::string& name, const std::string& description) {
    const std::size_t width = widthOf(name);
    std::string out = "  " + name;
    if (width + 2 >= kColumn) {
        out += "\n" + std::string(kColumn, ' ');
    } else {
        out += std::string(kColumn - 2 - width, ' ');
    }
    return out + wrapped(description, kHelpWidth - kColumn, std::string(kColumn, ' ')) + "\n";
}

}  // namespace

RussianFormatter::RussianFormatter() { label("Positionals", "Аргументы"); }

std::string RussianFormatter::make_usage(const CLI::App* app, std::string) const {
    return usageOf(app->get_parent() == nullptr ? std::string() : app->get_name());
}

std::string RussianFormatter::make_description(const CLI::App* app) const {
    const std::string d = app->get_description();
    return d.empty() ? d : wrapped(d, kHelpWidth, "") + "\n\n";
}

std::string RussianFormatter::make_footer(const CLI::App* app) const {
    const std::string f = app->get_footer();
    return f.empty() ? f : wrapped(f, kHelpWidth, "") + "\n";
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
