// SPDX-License-Identifier: MIT
#include "cli/commands/load_steps.h"

#include <CLI/CLI.hpp>
#include <cmath>

#include "calc/miner_rule.h"
#include "calc/result_text.h"
#include "catalogue/bearing_types.h"
#include "cli/input/options.h"
#include "cli/input/text_input.h"
#include "cli/limits.h"
#include "cli/output/modified_columns.h"
#include "state/bearing_type.h"
#include "state/characters.h"
#include "state/numbers.h"
#include "state/strict_number.h"

namespace bearing::cli {
namespace {

constexpr char kSpectrumFooter[] =
    "Таблица шагов (--steps): TSV или CSV, как таблица случаев life --cases; первая\n"
    "строка — заголовок со столбцами share (доля времени: любые числа больше 0, они\n"
    "нормируются), Fr, Fa, n. По строке на шаг в столбцах life (case — номер строки\n"
    "в таблице шагов), затем строка «итого»: долговечность по правилу Палмгрена —\n"
    "Майнера L = 1 / Σ(tᵢ/Lᵢ) в столбце L10h (и Lnh, Lnmh). Шаг без долговечности\n"
    "(НЕЛЬЗЯ!!!) или строка с ошибкой — итог пуст, код выхода 1. Шаги читаются по\n"
    "одному: память не растет с их числом.";

// The step's life for the sum: the unrounded hours behind the life box's text, or why there is
// none (the box's message, «НЕЛЬЗЯ!!!»).
SpectrumStep basicStep(double share, const Result& r) {
    SpectrumStep step{share, std::nullopt, {}};
    if (r.calc.forbidden) {
        step.noLife = kForbiddenText;
    } else if (r.L10h == kVeryMuchText || readWholeNumber(r.L10h)) {
        step.life = r.figures.hours;
    } else {
        step.noLife = r.L10h.empty() ? r.note : r.L10h;
    }
    return step;
}

// The step's Lnmh for the sum: unrounded, on the P that the modified life takes (for the ball
// type ISO 281's, whatever the method of the step's L10h).
SpectrumStep modifiedStep(double share, const Result& r, const ModifiedLife& m) {
    SpectrumStep step{share, std::nullopt, {}};
    if (m.refusal.empty() && std::isfinite(m.hours)) {
        step.life = m.exactHours;
    } else {
        step.noLife = m.refusal.empty() ? r.Lnmh : m.refusal;
    }
    return step;
}

// A combined life into its column: the text as the life box shows it, the whole hours behind
// «Очень много» for JSON; the refusal, when there is one, joins the note.
void combinedColumn(const CombinedLife& life, const char* name, std::string& text, double* hours,
                    std::string& note) {
    if (life.life) {
        text = combinedLifeText(*life.life);
        if (hours != nullptr) *hours = text == kVeryMuchText ? combinedLifeHours(*life.life) : NAN;
        return;
    }
    text.clear();
    if (hours != nullptr) *hours = NAN;
    note += note.empty() ? "" : "; ";
    note += std::string(name) + ": " + life.refusal;
}

// The steps as they are computed, each written and summed, then the combined row.
class SpectrumSteps {
  public:
    SpectrumSteps(Session& session, int at, const Common& c,
                  const std::optional<ModifiedLifeOptions>& lubrication, const TableInput& table,
                  ExtraColumns extra, Streams& io)
        : session_(session),
          at_(at),
          c_(c),
          lubrication_(lubrication),
          source_(table.source),
          io_(io),
          writer_(io.out, c.format, c.reliability.has_value(), true, kCasesTableBlock,
                  lubrication.has_value(), isType(c.type, BearingKind::Balls), extra) {}

    // Every step of the table; false when it can't be read on, which has been said. The
    // output then ends saying it was broken off, with no combined row: a sum of part of the
    // steps is no life of the spectrum.
    bool steps(TableInput& table) {
        if (eachRow(table, io_, [this](const CaseRow& row) { step(row); })) return true;
        writer_.breakOff(table.failure);
        return false;
    }

    // The combined row, written after the steps; the exit status.
    int finish() {
        Result total = combined();
        writer_.add(total);
        writer_.finish();
        return failed_ ? kExitPartly : kExitOk;
    }

  private:
    // The step's share, or empty when the row has problems, which are said.
    std::optional<double> share(const CaseRow& row) {
        std::vector<std::string> errors = row.errors;
        std::string why;
        const std::optional<double> share = readStrictNumber(row.designation, &why);
        if (!share) {
            errors.insert(errors.begin(), "share: " + why);
        } else if (!(*share > 0)) {
            errors.insert(errors.begin(), "share: " + inQuotes(trim(row.designation)) +
                                              " — доля времени должна быть больше 0");
        }
        if (errors.empty()) return share;
        for (const std::string& e : errors)
            io_.err << source_ << ':' << row.line << ": " << e << '\n';
        failed_ = true;
        const SpectrumStep unread{1, std::nullopt,
                                  "строка " + std::to_string(row.line) + " не прочитана"};
        basic_.add(unread);
        modified_.add(unread);
        return std::nullopt;
    }

    void step(const CaseRow& row) {
        ++count_;
        const std::optional<double> share = this->share(row);
        if (!share) return;
        const bool report = c_.format == Format::Text;
        Result& r = result_;
        session_.calculate(at_, {row.fr, row.fa, row.n}, c_.reliability, report, r);
        r.caseLine = std::to_string(row.line);
        // The report names its table itself: the writer's heading is the cases'.
        if (report) {
            r.report = "Строка таблицы шагов: " + r.caseLine + '\n' + r.report;
            r.caseLine.clear();
        }
        SpectrumStep step = basicStep(*share, r);
        basic_.add(step);
        bool noLife = !step.life;
        if (lubrication_ && r.refused) {
            modified_.add(step);  // no loads, no modified life: the same reason
        } else if (lubrication_) {
            const ModifiedLife m = addModifiedLife(r, *lubrication_, forPeople(c_.format));
            // Every step is of the one bearing: a typed Cu's warning is said once.
            if (!cuJudged_) {
                cuJudged_ = true;
                const std::string warning = typedCuWarning(*lubrication_, r.calc.c0);
                if (!warning.empty()) io_.err << kProgram << ": " << warning << '\n';
            }
            const SpectrumStep more = modifiedStep(*share, r, m);
            modified_.add(more);
            noLife = noLife || !more.life;
        }
        if (noLife) {
            io_.err << source_ << ':' << row.line << ": " << inQuotes(r.designation) << ": "
                    << (r.note.empty() ? step.noLife : r.note) << '\n';
            failed_ = true;
        }
        writer_.add(r);
    }

    // The combined row: the bearing's type, «итого», the lives, and why one is missing.
    Result combined() {
        Result total;
        total.type = bearingTypes()[static_cast<std::size_t>(c_.type)].name;
        total.designation = kSpectrumTotal;
        total.method = methodName(c_.method);
        const CombinedLife life = basic_.result();
        combinedColumn(life, "L10h", total.L10h, &total.L10hHours, total.note);
        if (c_.reliability) {
            CombinedLife reliable = life;
            if (reliable.life) *reliable.life *= c_.reliability->a1;
            combinedColumn(reliable, "Lnh", total.Lnh, &total.LnhHours, total.note);
            total.LnhRounded = total.Lnh;
        }
        if (lubrication_) {
            const CombinedLife m = modified_.result();
            // A step without L10h has no Lnmh either: its reason is said once, for L10h.
            if (!life.life) {
                total.Lnmh.clear();
                total.LnmhHours = NAN;
            } else {
                combinedColumn(m, "Lnmh", total.Lnmh, &total.LnmhHours, total.note);
            }
            total.LnmhRounded = total.Lnmh;
        }
        failed_ = failed_ || total.L10h.empty() || (lubrication_ && total.Lnmh.empty());
        if (c_.format == Format::Text) total.report = combinedReport(total);
        if (!life.life || (lubrication_ && !modified_.result().life))
            io_.err << kProgram << ": " << kSpectrumTotal << ": " << total.note << '\n';
        return total;
    }

    std::string combinedReport(const Result& total) const {
        std::string report = "Итого по спектру нагрузок (правило Палмгрена — Майнера, шагов: " +
                             std::to_string(count_) + ")\nДолговечность L10h = " +
                             withUnit(total.L10h.empty() ? "нет" : total.L10h, "ч") + '\n';
        if (c_.reliability)
            report +=
                "Долговечность Lnh = " + withUnit(total.Lnh.empty() ? "нет" : total.Lnh, "ч") +
                '\n';
        if (lubrication_)
            report += "Модифицированная долговечность Lnmh = " +
                      withUnit(total.Lnmh.empty() ? "нет" : total.Lnmh, "ч") + '\n';
        if (!total.note.empty()) report += "Примечание: " + total.note + '\n';
        return report;
    }

    Session& session_;
    int at_;
    const Common& c_;
    const std::optional<ModifiedLifeOptions>& lubrication_;
    const std::string& source_;
    Streams& io_;
    ResultWriter writer_;
    MinerSum basic_, modified_;
    bool failed_ = false;
    bool cuJudged_ = false;  // whether a typed Cu has been looked at beside the bearing's C0
    std::size_t count_ = 0;
    Result result_;
};

}  // namespace

CLI::App* SpectrumCommand::declare(CLI::App& program) {
    CLI::App* spectrum = program.add_subcommand(
        "spectrum", "Долговечность подшипника при спектре нагрузок (правило Палмгрена — Майнера)");
    declareCommon(spectrum, args_, false);
    textOption(spectrum, "--bearing", args_.bearing, "ОБОЗНАЧЕНИЕ", kBearingHelp);
    textOption(spectrum, "--steps", args_.steps, "ФАЙЛ|-",
               "Таблица шагов нагрузки: share, Fr, Fa, n; «-» —\n"
               "стандартный ввод");
    textOption(spectrum, "--delimiter", args_.delimiter, "РАЗД",
               "Разделитель таблицы шагов: tab, comma или semicolon\n"
               "(иначе по расширению, как у life --cases)");
    declareOutput(spectrum, args_);
    declareApplication(spectrum, args_.application);
    declareLubrication(spectrum, args_.lubrication, true);
    spectrum->footer(kSpectrumFooter);
    return spectrum;
}

int SpectrumCommand::compute(Streams& io) {
    const SpectrumArgs& a = args_;
    Problems p;
    if (!a.bearing) p.add("не указан подшипник: --bearing ОБОЗНАЧЕНИЕ");
    if (!a.steps) p.add("не указана таблица шагов нагрузки: --steps ФАЙЛ|-");
    const char delimiter = tableDelimiter(a.delimiter, a.steps.value_or(""), p);
    // The reliability is checked with the others; its a1 is set below.
    std::optional<ModifiedLifeOptions> lubrication = lubricationChoice(a.lubrication, true, p);
    const ApplicationOptions application = applicationChoice(a.application, p);
    const std::optional<Common> c = checkCommon(a, "spectrum", p, io);
    if (!c) return kExitError;
    if (lubrication) useReliability(*lubrication, c->reliability);

    TableInput table("--steps", *a.steps, io);
    if (!openTable(table, delimiter, RowKey::Share, io)) return kExitError;
    return inCatalogue(a.dir, *c, io, [&](Session& session) {
        const std::optional<int> at = session.find(*a.bearing);
        if (!at) {
            sayNotInCatalogue("--bearing", *a.bearing, c->type, io);
            return withRecordsNotRead(session, c->type, io, kExitError);
        }
        session.setLoadFactor(application.fw);
        session.setStaticClass(application.staticClass);
        SpectrumSteps steps(session, *at, *c, lubrication, table,
                            ExtraColumns{true, application.fw != 1}, io);
        if (!steps.steps(table)) return kExitError;
        return steps.finish();
    });
}

}  // namespace bearing::cli
