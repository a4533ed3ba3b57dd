// SPDX-License-Identifier: MIT
#include "cli/commands/command.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "calc/reliability.h"
#include "catalogue/catalogue_check.h"
#include "cli/input/nearest.h"
#include "cli/input/number_options.h"
#include "cli/input/options.h"
#include "cli/input/text_input.h"
#include "cli/input/type_name.h"
#include "cli/limits.h"
#include "form/form_load.h"
#include "state/characters.h"
#include "state/numbers.h"
#include "state/text_file.h"

namespace bearing::cli {
namespace {

constexpr char kTypeHelp[] =
    "Тип подшипника: balls — шариковые радиальные,\n"
    "roll1 — роликовые цилиндрические, roll2 —\n"
    "роликовые сферические, roll3 — роликовые конические;\n"
    "или номер 1–4";
constexpr char kFrHelp[] = "Радиальная нагрузка Fr, кН, не меньше 0";
constexpr char kFaHelp[] =
    "Осевая нагрузка Fa, кН (для конических —\n"
    "результирующая осевая нагрузка на подшипник;\n"
    "у цилиндрических не учитывается); не меньше 0,\n"
    "по умолчанию 0";
constexpr char kNHelp[] = "Частота вращения n, об/мин, больше 0";
constexpr char kReliabilityHelp[] =
    "Надежность, %, для Lnh = a1·L10h по ISO 281: 90, 95,\n"
    "96, 97, 98, 99, 99.2, 99.4, 99.6, 99.8, 99.9, 99.92,\n"
    "99.94, 99.95";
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

std::string reliabilityValues() {
    std::string out;
    for (const ReliabilityFactor& f : reliabilityFactors())
        out += (out.empty() ? "" : ", ") + showNumber(f.percent);
    return out;
}

// The type's name in the report: the window's, from the type list when the folder has one.
std::string typeName(int type) {
    try {
        FormState s;
        Form_Load(s);
        if (type < count(s.List1)) return s.List1.items[static_cast<std::size_t>(type)];
    } catch (const FileError&) {
    }
    return std::string(bearingTypes()[static_cast<std::size_t>(type)].name);
}

// The catalogue folder is the working directory while the command runs.
class InFolder {
  public:
    explicit InFolder(const std::optional<std::string>& dir) {
        if (!dir) return;
        std::error_code ec;
        previous_ = std::filesystem::current_path(ec);
        if (ec) {
            error_ = "-C: рабочая папка не открывается: " + folderReason(ec);
            previous_.clear();
            return;
        }
        std::filesystem::current_path(*dir, ec);
        if (ec) {
            error_ = "-C: папка " + inQuotes(*dir) +
                     (ec.value() == ENOENT ? std::string(" не найдена")
                                           : " не открывается: " + folderReason(ec));
            previous_.clear();
        }
    }
    ~InFolder() {
        std::error_code ec;
        if (!previous_.empty()) std::filesystem::current_path(previous_, ec);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;
    const std::string& error() const { return error_; }

  private:
    std::filesystem::path previous_;
    std::string error_;
};

// The catalogue of the type, loaded from the folder the command runs in; empty when the folder
// or the file can't be opened, which has then been said.
std::optional<Session> openSession(const InFolder& folder, const Common& c, Streams& io) {
    if (!folder.error().empty()) {
        io.err << kProgram << ": " << folder.error() << '\n';
        return std::nullopt;
    }
    try {
        std::optional<Session> s(std::in_place, c.type,
                                 c.format == Format::Text ? typeName(c.type) : std::string(),
                                 c.method);
        s->roundForPeople(c.format == Format::Table || c.format == Format::Text);
        return s;
    } catch (const FileError& e) {
        std::error_code ec;
        io.err << kProgram << ": " << e.what()
               << " Папка каталога: " << std::filesystem::current_path(ec).string() << '\n';
        return std::nullopt;
    }
}

// What is said when a table can't be read on, after the program's name.
std::string unreadText(const char* option, const std::string& name, const std::string& why) {
    return std::string(option) + ": " + inQuotes(name) + ": " + why;
}

void sayUnread(const char* option, const std::string& name, const std::string& why, Streams& io) {
    io.err << kProgram << ": " << unreadText(option, name, why) << '\n';
}

}  // namespace

std::vector<std::string> ComputingCommand::placementProblems(const BeforeCommand& before) const {
    if ((before.dir && args_.dir) || (before.format && args_.format))
        return {"-C или --format указан и перед командой, и после нее"};
    return {};
}

int ComputingCommand::run(const BeforeCommand& before, Streams& io) {
    if (before.dir) args_.dir = before.dir;
    if (before.format) args_.format = before.format;
    return compute(io);
}

void declareCommon(CLI::App* command, CommonArgs& a, bool loads) {
    textOption(command, "-C", a.dir, "ПАПКА", kDirHelp);
    textOption(command, "--type", a.type, "ТИП", kTypeHelp);
    if (!loads) return;
    textOption(command, "--fr", a.fr, "КН", kFrHelp);
    textOption(command, "--fa", a.fa, "КН", kFaHelp);
    declareSpeed(command, a);
}

void declareSpeed(CLI::App* command, CommonArgs& a) {
    textOption(command, "--n", a.n, "ОБ/МИН", kNHelp);
}

void declareOutput(CLI::App* command, CommonArgs& a) {
    textOption(command, "--reliability", a.reliability, "ПРОЦЕНТ", kReliabilityHelp);
    textOption(command, "--format", a.format, "ФОРМАТ", kFormatHelp);
    textOption(command, "--method", a.method, "МЕТОД", kMethodHelp);
}

Common common(const CommonArgs& a, bool loadsFromTable, Streams& io, Problems& p,
              Method byDefault) {
    Common c;
    c.method = byDefault;
    if (!a.type) {
        p.add("не указан тип: --type balls, roll1, roll2, roll3 или 1–4");
    } else if (const auto t = parseType(*a.type)) {
        c.type = *t;
    } else {
        p.add("--type: " + inQuotes(*a.type) + " — нет такого типа; есть balls, roll1, roll2, " +
              "roll3 или номер 1–4" + nearestHint(*a.type, {"balls", "roll1", "roll2", "roll3"}));
    }
    if (!loadsFromTable) {
        if (!a.fr) p.add("не указана радиальная нагрузка --fr (кН)");
        if (!a.n) p.add("не указана частота вращения --n (об/мин)");
        quantityOption(a.fr, "--fr", Quantity::Load, p);
        quantityOption(a.fa, "--fa", Quantity::Load, p);
        quantityOption(a.n, "--n", Quantity::Speed, p);
        c.loads = {a.fr.value_or(""), a.fa.value_or(""), a.n.value_or("")};
    }
    if (const auto percent = numberOption(a.reliability, "--reliability", p)) {
        if (const auto a1 = reliabilityFactor(*percent)) {
            c.reliability = Reliability{showNumber(*percent), *a1};
        } else {
            p.add("--reliability: " + inQuotes(*a.reliability) + " нет в таблице ISO 281; можно " +
                  reliabilityValues());
        }
    }
    c.format = io.outIsTerminal ? Format::Table : Format::Tsv;
    if (a.format) {
        if (const auto f = parseFormat(*a.format)) {
            c.format = *f;
        } else {
            p.add("--format: " + inQuotes(*a.format) +
                  " — нет такого формата; есть table, tsv, csv, json, text" +
                  nearestHint(*a.format, {"table", "tsv", "csv", "json", "text"}));
        }
    }
    if (a.method) {
        if (const auto m = parseMethod(*a.method)) {
            c.method = *m;
        } else {
            p.add("--method: " + inQuotes(*a.method) + " — нет такого метода; есть table, iso281" +
                  nearestHint(*a.method, {"table", "iso281"}));
        }
    }
    return c;
}

std::optional<Common> checkCommon(const CommonArgs& a, const char* command, Problems& p,
                                  Streams& io) {
    const Common c = common(a, true, io, p);
    if (p.any()) {
        p.report(io.err, command);
        return std::nullopt;
    }
    return c;
}

std::optional<ModifiedLifeOptions> checkedLubrication(const CommonArgs& a, const Common& c,
                                                      bool oneBearing, Problems& p) {
    std::optional<ModifiedLifeOptions> o = lubricationChoice(a.lubrication, oneBearing, p);
    if (o) useReliability(*o, c.reliability);
    return o;
}

int inCatalogue(const std::optional<std::string>& dir, const Common& c, Streams& io,
                const std::function<int(Session&)>& body) {
    const InFolder folder(dir);
    std::optional<Session> session = openSession(folder, c, io);
    if (!session) return kExitError;
    return body(*session);
}

char tableDelimiter(const std::optional<std::string>& option, const std::string& source,
                    Problems& p) {
    if (option) {
        if (*option == "tab" || *option == "\t") return '\t';
        if (*option == "comma" || *option == ",") return ',';
        if (*option == "semicolon" || *option == ";") return ';';
        p.add("--delimiter: " + inQuotes(*option) + " — есть tab, comma, semicolon" +
              nearestHint(*option, {"tab", "comma", "semicolon"}));
        return '\t';
    }
    std::string ext = std::filesystem::path(source).extension().string();
    for (char& ch : ext)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
    return ext == ".csv" ? ',' : '\t';
}

TableInput::TableInput(const char* typedWith, const std::string& typed, Streams& io)
    : option(typedWith), name(typed), source(typed == "-" ? "<stdin>" : typed), input(typed, io) {}

bool openTable(TableInput& table, char delimiter, RowKey key, Streams& io) {
    if (!table.input.error().empty()) {
        sayUnread(table.option, table.name, table.input.error(), io);
        return false;
    }
    try {
        table.rows.emplace(table.input.text(), delimiter, key);
    } catch (const CasesError& e) {
        io.err << table.source << ": " << e.what() << '\n';
        return false;
    } catch (const ReadError& e) {
        sayUnread(table.option, table.name, e.what(), io);
        return false;
    }
    return true;
}

bool eachRow(TableInput& table, Streams& io, const std::function<void(const CaseRow&)>& take) {
    try {
        while (const std::optional<CaseRow> row = table.rows->next())
            take(*row);
    } catch (const ReadError& e) {
        table.failure = unreadText(table.option, table.name, e.what());
        io.err << kProgram << ": " << table.failure << '\n';
        return false;
    }
    return true;
}

int withRecordsNotRead(const Session& session, int type, Streams& io, int status) {
    if (session.count() < kMaxListItems) return status;
    const std::string file(bearingTypes()[static_cast<std::size_t>(type)].fileName);
    try {
        const RecordsNotRead r = recordsNotRead(readThrough(file));
        if (r.lines == 0) return status;
        io.err << kProgram << ": " << file << ':' << r.firstLine << ": " << recordsNotReadText(r)
               << '\n';
    } catch (const FileError& e) {
        io.err << kProgram << ": " << e.what() << '\n';
    }
    return std::max(status, kExitPartly);
}

void sayNotInCatalogue(const char* option, const std::string& designation, int type, Streams& io) {
    io.err << kProgram << ": " << option << ": подшипника " << inQuotes(designation) << " нет в "
           << bearingTypes()[static_cast<std::size_t>(type)].fileName << '\n';
}

bool forPeople(Format f) { return f == Format::Table || f == Format::Text; }

}  // namespace bearing::cli
