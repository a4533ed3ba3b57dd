// SPDX-License-Identifier: MIT
#include "cli/load_steps.h"

#include <cmath>

#include "calc/miner_rule.h"
#include "calc/result_text.h"
#include "cli/bearing_types.h"
#include "cli/cases.h"
#include "cli/limits.h"
#include "cli/modified_columns.h"
#include "cli/strict_number.h"
#include "cli/table_source.h"
#include "cli/terminal_text.h"
#include "cli/text_input.h"
#include "state/numbers.h"

namespace bearing::cli {
namespace {

void sayUnread(const std::string& source, const std::string& why, Streams& io) {
    io.err << kProgram << ": --steps: " << inQuotes(source) << ": " << why << '\n';
}

// The step's life for the sum: the unrounded hours behind the life box's text, or why there is
// none (the box's message, «НЕЛЬЗЯ!!!»).
SpectrumStep basicStep(double share, const Result& r) {
    SpectrumStep step{share, std::nullopt, {}};
    if (r.calc.forbidden) {
        step.noLife = kForbiddenText;
    } else if (r.L10h == kVeryMuchText || readWholeNumber(r.L10h)) {
        step.life = lifeFigures(r.calc).hours;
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

}  // namespace

int runSpectrum(const SpectrumArgs& a, Streams& io) {
    std::vector<std::string> problems;
    if (!a.bearing) problems.emplace_back("не указан подшипник: --bearing ОБОЗНАЧЕНИЕ");
    if (!a.steps) problems.emplace_back("не указана таблица шагов нагрузки: --steps ФАЙЛ|-");
    std::string delimiterProblem;
    const char delimiter = tableDelimiter(a.delimiter, a.steps.value_or(""), delimiterProblem);
    if (!delimiterProblem.empty()) problems.push_back(delimiterProblem);
    // The reliability is checked with the others; its a1 is set below.
    std::optional<LubricationChoice> lubrication =
        lubricationChoice(a.lubrication, 1, true, problems);
    const std::optional<CheckedCommon> c = checkCommon(a, "spectrum", problems, io);
    if (!c) return kExitError;
    const double a1 = c->reliability ? c->reliability->a1 : 1;
    if (lubrication) lubrication->a1 = a1;

    // Opened and its header read before the working directory changes, as --cases is.
    const std::string source = *a.steps == "-" ? "<stdin>" : *a.steps;
    TableSource input(*a.steps, io);
    if (!input.error().empty()) {
        sayUnread(*a.steps, input.error(), io);
        return kExitError;
    }
    std::optional<CaseReader> steps;
    try {
        steps.emplace(input.text(), delimiter, RowKey::Share);
    } catch (const CasesError& e) {
        io.err << source << ": " << e.what() << '\n';
        return kExitError;
    } catch (const ReadError& e) {
        sayUnread(*a.steps, e.what(), io);
        return kExitError;
    }

    return inCatalogue(a.dir, *c, io, [&](Session& session) {
        const std::string_view file = bearingTypes()[static_cast<std::size_t>(c->type)].fileName;
        const std::optional<int> at = session.find(*a.bearing);
        if (!at) {
            io.err << kProgram << ": --bearing: подшипника " << inQuotes(*a.bearing) << " нет в "
                   << file << '\n';
            return kExitError;
        }
        const bool report = c->format == Format::Text;
        ResultWriter writer(io.out, c->format, c->reliability.has_value(), true, kCasesTableBlock,
                            lubrication.has_value(), c->type == 0);
        MinerSum basic, modified;
        bool failed = false;
        std::size_t count = 0;
        Result r;
        try {
            while (const std::optional<CaseRow> row = steps->next()) {
                ++count;
                std::vector<std::string> errors = row->errors;
                std::string why;
                const std::optional<double> share = readStrictNumber(row->designation, &why);
                if (!share) {
                    errors.insert(errors.begin(), "share: " + why);
                } else if (!(*share > 0)) {
                    errors.insert(errors.begin(), "share: " + inQuotes(trim(row->designation)) +
                                                      " — доля времени должна быть больше 0");
                }
                if (!errors.empty()) {
                    for (const std::string& e : errors)
                        io.err << source << ':' << row->line << ": " << e << '\n';
                    failed = true;
                    const SpectrumStep unread{
                        1, std::nullopt, "строка " + std::to_string(row->line) + " не прочитана"};
                    basic.add(unread);
                    modified.add(unread);
                    continue;
                }
                session.calculate(*at, {row->fr, row->fa, row->n}, c->reliability, report, r);
                r.caseLine = std::to_string(row->line);
                // The report names its table itself: the writer's heading is the cases'.
                if (report) {
                    r.report = "Строка таблицы шагов: " + r.caseLine + '\n' + r.report;
                    r.caseLine.clear();
                }
                SpectrumStep step = basicStep(*share, r);
                basic.add(step);
                bool noLife = !step.life;
                if (lubrication) {
                    const ModifiedLife m = addModifiedLife(r, *lubrication, forPeople(c->format));
                    const SpectrumStep more = modifiedStep(*share, r, m);
                    modified.add(more);
                    noLife = noLife || !more.life;
                }
                if (noLife) {
                    io.err << source << ':' << row->line << ": " << inQuotes(r.designation) << ": "
                           << (r.note.empty() ? step.noLife : r.note) << '\n';
                    failed = true;
                }
                writer.add(r);
            }
        } catch (const ReadError& e) {
            sayUnread(*a.steps, e.what(), io);
            return kExitError;
        }

        // The combined row: the bearing's type, «итого», the lives, and why one is missing.
        Result total;
        total.type = bearingTypes()[static_cast<std::size_t>(c->type)].name;
        total.designation = kSpectrumTotal;
        total.method = methodName(c->method);
        const CombinedLife life = basic.result();
        combinedColumn(life, "L10h", total.L10h, &total.L10hHours, total.note);
        if (c->reliability) {
            CombinedLife reliable = life;
            if (reliable.life) *reliable.life *= a1;
            combinedColumn(reliable, "Lnh", total.Lnh, &total.LnhHours, total.note);
            total.LnhRounded = total.Lnh;
        }
        if (lubrication) {
            const CombinedLife m = modified.result();
            // A step without L10h has no Lnmh either: its reason is said once, for L10h.
            if (!life.life) {
                total.Lnmh.clear();
                total.LnmhHours = NAN;
            } else {
                combinedColumn(m, "Lnmh", total.Lnmh, &total.LnmhHours, total.note);
            }
            total.LnmhRounded = total.Lnmh;
        }
        failed = failed || total.L10h.empty() || (lubrication && total.Lnmh.empty());
        if (report) {
            total.report = "Итого по спектру нагрузок (правило Палмгрена — Майнера, шагов: " +
                           std::to_string(count) + ")\nДолговечность L10h = " +
                           withUnit(total.L10h.empty() ? "нет" : total.L10h, "ч") + '\n';
            if (c->reliability)
                total.report +=
                    "Долговечность Lnh = " + withUnit(total.Lnh.empty() ? "нет" : total.Lnh, "ч") +
                    '\n';
            if (lubrication)
                total.report += "Модифицированная долговечность Lnmh = " +
                                withUnit(total.Lnmh.empty() ? "нет" : total.Lnmh, "ч") + '\n';
            if (!total.note.empty()) total.report += "Примечание: " + total.note + '\n';
        }
        if (!life.life || (lubrication && !modified.result().life))
            io.err << kProgram << ": " << kSpectrumTotal << ": " << total.note << '\n';
        writer.add(total);
        writer.finish();
        return failed ? kExitPartly : kExitOk;
    });
}

}  // namespace bearing::cli
