// SPDX-License-Identifier: MIT
#include "cli/cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>

#include "cli/calculation_input.h"
#include "cli/check.h"
#include "cli/commands.h"
#include "cli/help_format.h"
#include "cli/load_steps.h"
#include "cli/lubrication_options.h"
#include "cli/nearest.h"
#include "cli/pair_command.h"
#include "cli/terminal_text.h"
#include "cli/text_input.h"

#ifndef BEARING_VERSION
#define BEARING_VERSION "?"
#endif

namespace bearing::cli {
namespace {

constexpr char kTypeHelp[] =
    "Тип подшипника: balls — шариковые радиальные, roll1 —\n"
    "роликовые цилиндрические, roll2 — роликовые сферические,\n"
    "roll3 — роликовые конические; или номер 1–4";
constexpr char kDirHelp[] = "Папка каталога (по умолчанию рабочая)";
constexpr char kFrHelp[] = "Радиальная нагрузка Fr, кН, не меньше 0";
constexpr char kFaHelp[] =
    "Осевая нагрузка Fa, кН (для конических — результирующая\n"
    "осевая нагрузка на подшипник; у цилиндрических не\n"
    "учитывается); не меньше 0, по умолчанию 0";
constexpr char kNHelp[] = "Частота вращения n, об/мин, больше 0";
constexpr char kReliabilityHelp[] =
    "Надежность, %, для Lnh = a1·L10h по ISO 281: 90, 95, 96,\n"
    "97, 98, 99, 99.2, 99.4, 99.6, 99.8, 99.9, 99.92, 99.94, 99.95";
constexpr char kMethodHelp[] =
    "Коэффициенты e и Y шариковых: table — таблица окна,\n"
    "шесть полос Fa/C0 (по умолчанию, кроме select; цифра в\n"
    "цифру с окном); iso281 — ISO 281:2007, таблица 3, с\n"
    "интерполяцией (по f0·Fa/C0, если в balls.dat есть f0;\n"
    "по умолчанию у select). У роликовых одно и то же;\n"
    "Lnmh шариковых — при P по ISO 281 при любом методе";
constexpr char kFormatHelp[] =
    "table — таблица для терминала (так по умолчанию на\n"
    "терминале), tsv (по умолчанию в файл или канал), csv,\n"
    "json, text — отчет, как «Копировать отчёт» в окне";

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

constexpr char kLifeFooter[] =
    "Таблица случаев (--cases): TSV или CSV (по расширению .csv или --delimiter);\n"
    "первая строка — заголовок со столбцами designation, Fr, Fa, n в любом порядке\n"
    "(без Fa — осевой нагрузки нет). Строка с ошибкой сообщается с номером,\n"
    "остальные считаются; тогда код выхода 1. Так же и строка с Fa/C0 больше 0.5\n"
    "(НЕЛЬЗЯ!!!): она выводится без P, L10h, L10 и Lnh (в JSON — null).\n"
    "Столбцы вывода: case (с --cases — номер строки в таблице случаев), type,\n"
    "designation, d, D, B, C, C0, Fr, Fa, n, P, P0, L10h, L10, s0, Lnh (с --reliability),\n"
    "note, method. P, P0 и L10h — те же тексты, что пишет окно (с --method iso281 у\n"
    "шариковых P и долговечности — по ISO 281); L10, s0 и Lnh в table и text округлены\n"
    "до 4 значащих цифр. В json числа — числа, а сообщение вроде «Очень много» — в\n"
    "объекте messages по имени столбца.\n"
    "С вязкостью (--nu или --nu40, --nu100 и --temp) и чистотой смазки (--cleanliness\n"
    "или --ec) за ними столбцы nu, nu1, kappa, P_ISO (у шариковых), eC, Cu, aISO и\n"
    "Lnmh — модифицированная долговечность Lnmh = a1·aISO·L10h по ISO 281:2007, у\n"
    "шариковых при P по ISO 281 (P_ISO) при любом --method; «Cu — оценка по ISO 281,\n"
    "приложение B» в note: Cu оценен по C0, а Pu изготовителя часто ниже — его задают\n"
    "полем Cu каталога или --cu. Где ее нет (κ меньше 0.1), ячейки пусты, причина —\n"
    "в note, код выхода 1.";

constexpr char kSelectFooter[] =
    "Выводятся все подшипники типа, которые выдерживают долговечность (L10h, а с\n"
    "--reliability — Lnh) и укладываются в заданные размеры и s0, по умолчанию\n"
    "от меньшего к большему: по D, затем B, затем d. Долговечность — по ISO 281\n"
    "(--method iso281), если не задан --method table; метод называет столбец\n"
    "method, а в table и text — строка перед списком. Размеры — как в каталоге;\n"
    "границы входят; одну можно опустить (20: или :40), одно число — ровно этот\n"
    "размер. Подшипник с Fa/C0 больше 0.5 (НЕЛЬЗЯ!!!) не подходит никогда.\n"
    "Если не подходит ни один, код выхода 1, а в стандартный поток ошибок\n"
    "выводятся до трех ближайших в заданных размерах (с наибольшей\n"
    "долговечностью) и на сколько процентов им ее не хватает.\n"
    "С вязкостью (--nu …) сравнивается модифицированная долговечность Lnmh.";

constexpr char kSpectrumFooter[] =
    "Таблица шагов (--steps): TSV или CSV, как таблица случаев life --cases; первая\n"
    "строка — заголовок со столбцами share (доля времени: любые числа больше 0, они\n"
    "нормируются), Fr, Fa, n. По строке на шаг в столбцах life (case — номер строки\n"
    "в таблице шагов), затем строка «итого»: долговечность по правилу Палмгрена —\n"
    "Майнера L = 1 / Σ(tᵢ/Lᵢ) в столбце L10h (и Lnh, Lnmh). Шаг без долговечности\n"
    "(НЕЛЬЗЯ!!!) или строка с ошибкой — итог пуст, код выхода 1. Шаги читаются по\n"
    "одному: память не растет с их числом.";

constexpr char kPairFooter[] =
    "Два однорядных конических роликовых подшипника, A и B, установленных враспор\n"
    "(X, face-to-face) или врастяжку (O, back-to-back); осевые силы от радиальных\n"
    "Fi = 0.5·Fr/Y (Y каждого — из каталога). Ka — внешняя осевая сила на валу,\n"
    "положительная — от A к B. Ее воспринимает подшипник, который держит вал в этом\n"
    "направлении: враспор — B, врастяжку — A (отрицательную Ka — другой). Для него\n"
    "Fa = max(его Fi, Fi другого + |Ka|), у другого Fa меньше на |Ka|. Две строки в\n"
    "столбцах life, A первой, в Fa — найденная осевая нагрузка, в note — A или B,\n"
    "схема и «воспринимает Ka»; формат text объясняет, какой случай правила вышел.\n"
    "Ненагруженный подшипник (Fr = 0, Fa = 0): P = 0, долговечность «Очень много».";

constexpr char kCheckFooter[] =
    "Каждая проблема — строка «файл:строка: сообщение» (или «файл: сообщение»),\n"
    "затем по строке итога на файл: кодировка, концы строк, записи и строки\n"
    "сверх 32767, которые окно не читает.\n"
    "Коды выхода: 0 — проблем нет, 1 — есть проблемы, 2 — файл не читается.";

// Said when no command is given.
constexpr char kCommandList[] = "life, select, spectrum, pair или check";

// The options as CLI11 fills them.
struct Parsed {
    std::string dir, type, fr, fa, n, reliability, format, method;
    std::string bearing, cases, delimiter, from, hours, d, D, B, s0, sort, limit, checkDir;
    std::string topDir, topFormat;  // before the command
    bool all = false;
};

CLI::Option* option(CLI::App* app, const char* name, std::string& into, const char* text,
                    const char* help) {
    return app->add_option(name, into, help)->option_text(text)->group(kOptionsGroup);
}

struct CommonOptions {
    CLI::Option *dir, *type, *fr, *fa, *n, *reliability, *format, *method;
};

CommonOptions addCommon(CLI::App* app, Parsed& v, bool loads) {
    CommonOptions o{};
    o.dir = option(app, "-C", v.dir, "ПАПКА", kDirHelp);
    o.type = option(app, "--type", v.type, "ТИП", kTypeHelp);
    if (loads) {
        o.fr = option(app, "--fr", v.fr, "КН", kFrHelp);
        o.fa = option(app, "--fa", v.fa, "КН", kFaHelp);
        o.n = option(app, "--n", v.n, "ОБ/МИН", kNHelp);
    }
    return o;
}

void addOutput(CLI::App* app, Parsed& v, CommonOptions& o) {
    o.reliability = option(app, "--reliability", v.reliability, "ПРОЦЕНТ", kReliabilityHelp);
    o.format = option(app, "--format", v.format, "ФОРМАТ", kFormatHelp);
    o.method = option(app, "--method", v.method, "МЕТОД", kMethodHelp);
}

std::optional<std::string> given(const CLI::Option* o, const std::string& value) {
    if (o == nullptr || o->count() == 0) return std::nullopt;
    return value;
}

void fill(CommonArgs& a, const CommonOptions& o, const Parsed& v) {
    a.dir = given(o.dir, v.dir);
    a.type = given(o.type, v.type);
    a.fr = given(o.fr, v.fr);
    a.fa = given(o.fa, v.fa);
    a.n = given(o.n, v.n);
    a.reliability = given(o.reliability, v.reliability);
    a.format = given(o.format, v.format);
    a.method = given(o.method, v.method);
}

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

int run(const std::vector<std::string>& args, Streams& io) {
    CLI::App app(
        "Долговечность подшипников качения по каталогу: тот же расчет, что в окне,\n"
        "для многих случаев нагружения сразу, подбор подшипника и проверка каталога.",
        "bearing-life-cli");
    app.formatter(std::make_shared<RussianFormatter>());
    app.set_help_flag("-h,--help", "Показать эту справку и выйти")->group(kOptionsGroup);
    app.set_version_flag("--version", std::string(kProgram) + " " + BEARING_VERSION,
                         "Показать версию и выйти")
        ->group(kOptionsGroup);
    app.footer(kProgramFooter);
    app.allow_extras();
    app.require_subcommand(0, 1);

    Parsed v;
    // The options every command has may come before it too.
    CLI::Option* topDir = option(&app, "-C", v.topDir, "ПАПКА",
                                 "Папка каталога (по умолчанию рабочая); как и --format,\n"
                                 "можно указать и перед командой");
    CLI::Option* topFormat = option(&app, "--format", v.topFormat, "ФОРМАТ",
                                    "Формат вывода life и select (см. их --help)");
    CLI::App* life = app.add_subcommand(
        "life", "Долговечность одного подшипника, всех подшипников типа или по таблице случаев");
    CLI::App* select =
        app.add_subcommand("select", "Подбор подшипников, что выдерживают заданную долговечность");
    CLI::App* spectrum = app.add_subcommand(
        "spectrum", "Долговечность подшипника при спектре нагрузок (правило Палмгрена — Майнера)");
    CLI::App* pair = app.add_subcommand(
        "pair",
        "Конические подшипники враспор или врастяжку: осевые нагрузки пары и долговечность");
    CLI::App* check = app.add_subcommand(
        "check", "Проверка файлов каталога: всё, из-за чего окно прочтет их не так");
    for (CLI::App* sub : {life, select, spectrum, pair, check}) {
        sub->group(kCommandsGroup);
        sub->allow_extras();
        sub->get_help_ptr()->group(kOptionsGroup);
    }

    CommonOptions lifeOptions = addCommon(life, v, true);
    CLI::Option* bearing = option(life, "--bearing", v.bearing, "ОБОЗНАЧЕНИЕ",
                                  "Обозначение подшипника (пробелы по краям не в счет)");
    CLI::Option* all = life->add_flag("--all", v.all, "Все подшипники типа, в порядке каталога")
                           ->group(kOptionsGroup);
    CLI::Option* cases = option(life, "--cases", v.cases, "ФАЙЛ|-",
                                "Таблица случаев нагружения, по одному в строке;\n"
                                "«-» — стандартный ввод");
    CLI::Option* delimiter = option(life, "--delimiter", v.delimiter, "РАЗД",
                                    "Разделитель таблицы случаев: tab, comma или\n"
                                    "semicolon (иначе по расширению: .csv — запятая,\n"
                                    "прочие и стандартный ввод — TAB)");
    CLI::Option* from = option(life, "--from", v.from, "ФАЙЛ",
                               "Расчет, сохраненный окном (.bearing-life.json):\n"
                               "тип, подшипник, нагрузки и смазка — из него");
    addOutput(life, v, lifeOptions);
    LubricationOptions lifeLubrication;
    lifeLubrication.addTo(life);
    life->footer(kLifeFooter);

    CommonOptions selectOptions = addCommon(select, v, true);
    CLI::Option* hours = option(select, "--hours", v.hours, "Ч",
                                "Наименьшая долговечность, ч (L10h, а с --reliability —\n"
                                "Lnh)");
    CLI::Option* d = option(select, "--d", v.d, "МИН:МАКС", "Диаметр отверстия d");
    CLI::Option* D = option(select, "--D", v.D, "МИН:МАКС", "Наружный диаметр D");
    CLI::Option* B =
        option(select, "--B", v.B, "МИН:МАКС", "Ширина B (у конических — общая ширина T)");
    CLI::Option* s0 =
        option(select, "--s0", v.s0, "МИН", "Наименьший запас статической прочности s0 = C0/P0");
    CLI::Option* sort = option(select, "--sort", v.sort, "ПОРЯДОК",
                               "size — от меньшего по D, B, d (так по умолчанию),\n"
                               "life — от большей долговечности, catalogue — как в\n"
                               "каталоге");
    CLI::Option* limit =
        option(select, "--limit", v.limit, "N", "Вывести не больше N подшипников (N от 1)");
    addOutput(select, v, selectOptions);
    LubricationOptions selectLubrication;
    selectLubrication.addTo(select);
    select->footer(kSelectFooter);

    SpectrumArgs spectrumArgs;
    CommonOptions spectrumOptions = addCommon(spectrum, v, false);
    option(spectrum, "--bearing", spectrumArgs.bearing.emplace(), "ОБОЗНАЧЕНИЕ",
           "Обозначение подшипника (пробелы по краям не в счет)");
    option(spectrum, "--steps", spectrumArgs.steps.emplace(), "ФАЙЛ|-",
           "Таблица шагов нагрузки: share, Fr, Fa, n; «-» —\n"
           "стандартный ввод");
    option(spectrum, "--delimiter", spectrumArgs.delimiter.emplace(), "РАЗД",
           "Разделитель таблицы шагов: tab, comma или semicolon\n"
           "(иначе по расширению, как у life --cases)");
    addOutput(spectrum, v, spectrumOptions);
    LubricationOptions spectrumLubrication;
    spectrumLubrication.addTo(spectrum);
    spectrum->footer(kSpectrumFooter);

    PairArgs pairArgs;
    CommonOptions pairOptions = addCommon(pair, v, false);
    option(pair, "--a", pairArgs.a.emplace(), "ОБОЗНАЧЕНИЕ", "Подшипник A");
    option(pair, "--b", pairArgs.b.emplace(), "ОБОЗНАЧЕНИЕ", "Подшипник B");
    option(pair, "--fra", pairArgs.fra.emplace(), "КН",
           "Радиальная нагрузка на A, кН, не меньше 0");
    option(pair, "--frb", pairArgs.frb.emplace(), "КН",
           "Радиальная нагрузка на B, кН, не меньше 0");
    option(pair, "--ka", pairArgs.ka.emplace(), "КН",
           "Внешняя осевая сила на валу Ka, кН: положительная — от A\n"
           "к B, отрицательная — от B к A");
    option(pair, "--arrangement", pairArgs.arrangement.emplace(), "СХЕМА",
           "Схема установки (обязательно): face-to-face — враспор\n"
           "(X), Ka ≥ 0 воспринимает B; back-to-back — врастяжку (O),\n"
           "Ka ≥ 0 воспринимает A");
    pairOptions.n = option(pair, "--n", v.n, "ОБ/МИН", kNHelp);
    addOutput(pair, v, pairOptions);
    LubricationOptions pairLubrication;
    pairLubrication.addTo(pair);
    pair->footer(kPairFooter);

    CLI::Option* checkDir =
        check->add_option("dir", v.checkDir, kDirHelp)->option_text("ПАПКА")->group(kOptionsGroup);
    check->footer(kCheckFooter);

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

    CLI::App* chosen = nullptr;
    for (CLI::App* sub : {life, select, spectrum, pair, check})
        if (sub->parsed()) chosen = sub;
    std::vector<std::string> extras = chosen != nullptr ? chosen->remaining() : app.remaining();
    std::erase(extras, "--");
    if (chosen == nullptr && (topDir->count() > 0 || topFormat->count() > 0) && extras.empty()) {
        io.err << kProgram << ": укажите команду: " << kCommandList << '\n';
        io.err << "Справка: " << kProgram << " --help\n";
        return kExitError;
    }
    if (chosen == nullptr) {
        if (!extras.empty()) {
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
    // What stands before the command, or after a "--" that the command left to its caller.
    bool misplaced = false;
    for (const std::string& x : app.remaining()) {
        if (x == "--") continue;
        misplaced = true;
        io.err << kProgram << ": ";
        const std::string name = x.substr(0, x.find('='));
        const std::vector<std::string> own = optionNames(*chosen);
        if (!x.starts_with("-") || afterDashes(args, x)) {
            io.err << chosen->get_name() << ": лишний аргумент " << inQuotes(x) << '\n';
        } else if (std::find(own.begin(), own.end(), name) != own.end()) {
            io.err << inQuotes(name) << " — параметр команды " << chosen->get_name()
                   << ", пишется после нее: " << kProgram << ' ' << chosen->get_name() << ' '
                   << terminalText(name) << " …\n";
        } else {
            io.err << "нет параметра " << inQuotes(name);
            if (const auto near = nearestName(name, {"-C", "--format", "--help", "--version"}))
                io.err << "; может быть, " << *near << '?';
            io.err << '\n';
        }
    }
    const bool twice =
        (topDir->count() > 0 && chosen->get_option_no_throw("-C") != nullptr &&
         chosen->get_option_no_throw("-C")->count() > 0) ||
        (topFormat->count() > 0 && chosen->get_option_no_throw("--format") != nullptr &&
         chosen->get_option_no_throw("--format")->count() > 0);
    if (twice) {
        io.err << kProgram << ": " << chosen->get_name()
               << ": -C или --format указан и перед командой, и после нее\n";
        misplaced = true;
    }
    if (chosen == check && topFormat->count() > 0) {
        io.err << kProgram << ": check: --format не нужен: check пишет только сообщения\n";
        misplaced = true;
    }
    if (chosen == check && topDir->count() > 0 && checkDir->count() > 0) {
        io.err << kProgram << ": check: папка указана дважды: -C и ПАПКА\n";
        misplaced = true;
    }
    if (misplaced && extras.empty()) {
        io.err << "Справка: " << kProgram << ' ' << chosen->get_name() << " --help\n";
        return kExitError;
    }
    if (!extras.empty()) {
        for (const std::string& x : extras) {
            io.err << kProgram << ": " << chosen->get_name() << ": ";
            if (x.starts_with("-") && !afterDashes(args, x)) {
                const std::string name = x.substr(0, x.find('='));
                io.err << "нет параметра " << inQuotes(name);
                if (const auto near = nearestName(name, optionNames(*chosen)))
                    io.err << "; может быть, " << *near << '?';
                io.err << '\n';
            } else {
                io.err << "лишний аргумент " << inQuotes(x) << '\n';
            }
        }
        io.err << "Справка: " << kProgram << ' ' << chosen->get_name() << " --help\n";
        return kExitError;
    }

    if (chosen == check) {
        const std::filesystem::path dir = checkDir->count() > 0 ? v.checkDir
                                          : topDir->count() > 0 ? v.topDir
                                                                : ".";
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) {
            io.err << kProgram << ": check: папка " << inQuotes(dir.string());
            if (ec && ec.value() != ENOENT) {
                io.err << " не открывается: " << folderReason(ec) << '\n';
            } else {
                io.err << " не найдена\n";
            }
            return kExitError;
        }
        return checkCatalogue(dir, io.out);
    }
    if (chosen == life) {
        LifeArgs a;
        fill(a, lifeOptions, v);
        if (topDir->count() > 0) a.dir = v.topDir;
        if (topFormat->count() > 0) a.format = v.topFormat;
        a.bearing = given(bearing, v.bearing);
        a.cases = given(cases, v.cases);
        a.delimiter = given(delimiter, v.delimiter);
        a.all = all->count() > 0;
        a.lubrication = lifeLubrication.given();
        if (from->count() > 0) return runLifeFrom(v.from, a, io);
        return runLife(a, io);
    }
    if (chosen == spectrum || chosen == pair) {
        // Only what was given: the strings emplaced for CLI11 stand for options not given too.
        auto keep = [](std::optional<std::string>& value, const CLI::App* command,
                       const char* name) {
            if (command->get_option(name)->count() == 0) value.reset();
        };
        CommonArgs* common = chosen == spectrum ? static_cast<CommonArgs*>(&spectrumArgs)
                                                : static_cast<CommonArgs*>(&pairArgs);
        fill(*common, chosen == spectrum ? spectrumOptions : pairOptions, v);
        if (topDir->count() > 0) common->dir = v.topDir;
        if (topFormat->count() > 0) common->format = v.topFormat;
        if (chosen == spectrum) {
            keep(spectrumArgs.bearing, spectrum, "--bearing");
            keep(spectrumArgs.steps, spectrum, "--steps");
            keep(spectrumArgs.delimiter, spectrum, "--delimiter");
            spectrumArgs.lubrication = spectrumLubrication.given();
            return runSpectrum(spectrumArgs, io);
        }
        for (const auto& [value, name] :
             {std::pair{&pairArgs.a, "--a"}, std::pair{&pairArgs.b, "--b"},
              std::pair{&pairArgs.fra, "--fra"}, std::pair{&pairArgs.frb, "--frb"},
              std::pair{&pairArgs.ka, "--ka"}, std::pair{&pairArgs.arrangement, "--arrangement"}})
            keep(*value, pair, name);
        pairArgs.lubrication = pairLubrication.given();
        return runPair(pairArgs, io);
    }
    SelectArgs a;
    fill(a, selectOptions, v);
    if (topDir->count() > 0) a.dir = v.topDir;
    if (topFormat->count() > 0) a.format = v.topFormat;
    a.hours = given(hours, v.hours);
    a.d = given(d, v.d);
    a.D = given(D, v.D);
    a.B = given(B, v.B);
    a.s0 = given(s0, v.s0);
    a.sort = given(sort, v.sort);
    a.limit = given(limit, v.limit);
    a.lubrication = selectLubrication.given();
    return runSelect(a, io);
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
