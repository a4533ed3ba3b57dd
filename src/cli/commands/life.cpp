// SPDX-License-Identifier: MIT
#include "cli/commands/life.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "catalogue/bearing_types.h"
#include "cli/commands/calculation_input.h"
#include "cli/input/number_options.h"
#include "cli/input/options.h"
#include "cli/input/text_input.h"
#include "cli/limits.h"
#include "cli/output/modified_columns.h"
#include "state/bearing_type.h"
#include "state/characters.h"

namespace bearing::cli {
namespace {

constexpr char kLifeFooter[] =
    "Таблица случаев (--cases): TSV или CSV (по расширению .csv или --delimiter);\n"
    "первая строка — заголовок со столбцами designation, Fr, Fa, n в любом порядке\n"
    "(без Fa — осевой нагрузки нет). Строка с ошибкой сообщается с номером,\n"
    "остальные считаются; тогда код выхода 1. Так же и строка с Fa/C0 больше 0.5\n"
    "(НЕЛЬЗЯ!!!): она выводится без P, L10h, L10 и Lnh (в JSON — null).\n"
    "Столбцы вывода: case (с --cases — номер строки в таблице случаев), type,\n"
    "designation, d, D, B, C, C0, Fr, Fa, n, fw (с --fw, отличным от 1), P, Pmin, P0,\n"
    "L10h, L10, s0, s0min, Lnh (с --reliability), Creq (с --hours), note, method.\n"
    "Pmin — минимальная нагрузка (0.01·C шариковых, 0.02·C цилиндрических и\n"
    "конических, 0.01·C0 сферических), s0min — рекомендуемый s0 по --quiet-running и\n"
    "--operation; P меньше Pmin и s0 меньше s0min сказаны в note, код выхода прежний.\n"
    "P, P0 и L10h — те же тексты, что пишет окно (с --method iso281 у\n"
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

// The rows of life as they are computed: each written, and said when it has no life.
class LifeRows {
  public:
    // `source`: the table of cases in messages about its rows.
    LifeRows(Session& session, const Common& c,
             const std::optional<ModifiedLifeOptions>& lubrication, bool fromTable,
             std::string_view source, ExtraColumns extra, Streams& io)
        : session_(session),
          c_(c),
          lubrication_(lubrication),
          source_(source),
          io_(io),
          // A table of cases may be long: its columns are measured on the first rows.
          writer_(io.out, c.format, c.reliability.has_value(), fromTable,
                  fromTable ? kCasesTableBlock : SIZE_MAX, lubrication.has_value(),
                  isType(c.type, BearingKind::Balls), extra) {}

    // A record of the catalogue with the loads of the command line.
    void record(int position) {
        session_.calculate(position, c_.loads, c_.reliability, report(), result_);
        add(0);
    }

    // Every row of the table of cases; false when it can't be read on, which has been said,
    // and the output then ends saying it was broken off.
    bool table(TableInput& table) {
        if (eachRow(table, io_, [this](const CaseRow& row) { tableRow(row); })) return true;
        writer_.breakOff(table.failure);
        return false;
    }

    int finish() {
        writer_.finish();
        return failed_ ? kExitPartly : kExitOk;
    }

  private:
    bool report() const { return c_.format == Format::Text; }

    void tableRow(const CaseRow& row) {
        for (const std::string& e : row.errors)
            say(row.line, {": ", e});
        failed_ = failed_ || !row.errors.empty();
        if (!row.errors.empty()) return;
        const auto at = session_.find(row.designation);
        if (!at) {
            const std::string_view file =
                bearingTypes()[static_cast<std::size_t>(c_.type)].fileName;
            say(row.line, {": подшипника ", inQuotes(row.designation), " нет в ", file});
            failed_ = true;
            return;
        }
        session_.calculate(*at, {row.fr, row.fa, row.n}, c_.reliability, report(), result_);
        result_.caseLine = std::to_string(row.line);
        add(row.line);
    }

    // A row without a life (or a modified life, when asked for) is written, and said to have
    // failed.
    void add(std::size_t line) {
        if (lubrication_ && !result_.refused) {
            addModifiedLife(result_, *lubrication_, forPeople(c_.format));
            // --cu is for one bearing: its row is the only one.
            const std::string warning = typedCuWarning(*lubrication_, result_.calc.c0);
            if (!warning.empty()) say(0, {": ", warning});
        }
        writer_.add(result_);
        if (!result_.refused && !result_.calc.forbidden &&
            !(lubrication_ && modifiedLifeRefused(result_)))
            return;
        say(line, {": ", inQuotes(result_.designation), ": ", result_.note});
        failed_ = true;
    }

    // A message about a row, made whole and written at once. `line`: the row's line in the
    // table of cases, 0 for a record of the catalogue.
    void say(std::size_t line, std::initializer_list<std::string_view> parts) {
        said_.assign(line == 0 ? std::string_view(kProgram) : source_);
        if (line != 0) {
            char digits[24];
            said_ += ':';
            said_.append(digits, std::to_chars(digits, digits + sizeof digits, line).ptr);
        }
        for (const std::string_view part : parts)
            said_ += part;
        said_ += '\n';
        io_.err.write(said_.data(), static_cast<std::streamsize>(said_.size()));
    }

    Session& session_;
    const Common& c_;
    const std::optional<ModifiedLifeOptions>& lubrication_;
    std::string_view source_;
    Streams& io_;
    ResultWriter writer_;
    Result result_;
    bool failed_ = false;
    std::string said_;
};

}  // namespace

CLI::App* LifeCommand::declare(CLI::App& program) {
    CLI::App* life = program.add_subcommand(
        "life", "Долговечность одного подшипника, всех подшипников типа или по таблице случаев");
    declareCommon(life, args_, true);
    textOption(life, "--bearing", args_.bearing, "ОБОЗНАЧЕНИЕ", kBearingHelp);
    flagOption(life, "--all", args_.all, "Все подшипники типа, в порядке каталога");
    textOption(life, "--cases", args_.cases, "ФАЙЛ|-",
               "Таблица случаев нагружения, по одному в строке;\n"
               "«-» — стандартный ввод");
    textOption(life, "--delimiter", args_.delimiter, "РАЗД",
               "Разделитель таблицы случаев: tab, comma или\n"
               "semicolon (иначе по расширению: .csv — запятая,\n"
               "прочие и стандартный ввод — TAB)");
    textOption(life, "--from", args_.from, "ФАЙЛ",
               "Расчет, сохраненный окном (.bearing-life.json):\n"
               "тип, подшипник, нагрузки и смазка — из него");
    textOption(life, "--hours", args_.hours, "Ч",
               "Требуемая долговечность, ч: с ней столбец Creq —\n"
               "требуемая динамическая грузоподъемность, кН (с\n"
               "--reliability — для Lnh)");
    declareOutput(life, args_);
    declareApplication(life, args_.application);
    declareLubrication(life, args_.lubrication, true);
    life->footer(kLifeFooter);
    return life;
}

int LifeCommand::compute(Streams& io) {
    if (args_.from) return runLifeFrom(*args_.from, args_, io);
    return runLife(args_, io);
}

int runLife(const LifeArgs& a, Streams& io) {
    Problems p;
    const int modes = (a.bearing ? 1 : 0) + (a.all ? 1 : 0) + (a.cases ? 1 : 0);
    if (modes != 1) p.add("укажите одно из: --bearing ОБОЗНАЧЕНИЕ, --all или --cases ФАЙЛ");
    const bool fromTable = a.cases.has_value();
    if (fromTable && (a.fr || a.fa || a.n))
        p.add("с --cases нагрузки и частота берутся из таблицы, --fr, --fa и --n не нужны");
    if (!fromTable && a.delimiter) p.add("--delimiter — только вместе с --cases");
    const Common c = common(a, fromTable, io, p);
    const char delimiter = fromTable ? tableDelimiter(a.delimiter, *a.cases, p) : '\t';
    const std::optional<ModifiedLifeOptions> lubrication =
        checkedLubrication(a, c, a.bearing.has_value(), p);
    const ApplicationOptions application = applicationChoice(a.application, p);
    const std::optional<double> hours = quantityOption(a.hours, "--hours", Quantity::Life, p);
    if (p.any()) return p.report(io.err, "life");

    std::optional<TableInput> table;
    if (fromTable) {
        table.emplace("--cases", *a.cases, io);
        if (!openTable(*table, delimiter, RowKey::Designation, io)) return kExitError;
    }
    return inCatalogue(a.dir, c, io, [&](Session& session) {
        const std::optional<int> bearing = a.bearing ? session.find(*a.bearing) : std::nullopt;
        if (a.bearing && !bearing) {
            sayNotInCatalogue("--bearing", *a.bearing, c.type, io);
            return withRecordsNotRead(session, c.type, io, kExitError);
        }
        // A table of cases names a designation many times: its selection is made once.
        session.keepSelections(fromTable);
        session.setLoadFactor(application.fw);
        session.setStaticClass(application.staticClass);
        session.setRequiredLife(hours);
        const std::string_view source =
            table ? std::string_view(table->source) : std::string_view();
        const ExtraColumns extra{true, application.fw != 1, hours.has_value()};
        LifeRows rows(session, c, lubrication, fromTable, source, extra, io);
        if (bearing) {
            rows.record(*bearing);
        } else if (a.all) {
            for (int i = 0; i < session.count(); ++i)
                rows.record(i);
        } else if (!rows.table(*table)) {
            return kExitError;
        }
        const int status = rows.finish();
        return bearing ? status : withRecordsNotRead(session, c.type, io, status);
    });
}

}  // namespace bearing::cli
