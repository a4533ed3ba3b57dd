// SPDX-License-Identifier: MIT
#include "cli/commands/select.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "calc/reliability.h"
#include "calc/result_text.h"
#include "catalogue/bearing_types.h"
#include "cli/input/nearest.h"
#include "cli/input/number_options.h"
#include "cli/input/options.h"
#include "cli/output/modified_columns.h"
#include "state/bearing_type.h"
#include "state/characters.h"
#include "state/numbers.h"

namespace bearing::cli {
namespace {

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

// A closed range of a dimension; a side left empty is open.
struct Range {
    double min = -HUGE_VAL;
    double max = HUGE_VAL;
    bool holds(double x) const { return x >= min && x <= max; }
};

std::optional<Range> range(const std::optional<std::string>& text, const char* option,
                           Problems& p) {
    if (!text) return std::nullopt;
    const std::size_t colon = text->find(':');
    if (colon == std::string::npos) {
        // One number: that dimension exactly.
        const auto x = numberOption(text, option, p);
        if (!x) return std::nullopt;
        return Range{*x, *x};
    }
    Range r;
    const std::string low = text->substr(0, colon);
    const std::string high = text->substr(colon + 1);
    if (trim(low).empty() && trim(high).empty()) {
        p.add(std::string(option) + ": нужна хотя бы одна граница, МИН:МАКС, МИН: или :МАКС");
        return std::nullopt;
    }
    bool ok = true;
    if (!trim(low).empty()) {
        const auto x = numberOption(low, option, p);
        ok = ok && x;
        if (x) r.min = *x;
    }
    if (!trim(high).empty()) {
        const auto x = numberOption(high, option, p);
        ok = ok && x;
        if (x) r.max = *x;
    }
    if (!ok) return std::nullopt;
    if (r.min > r.max) {
        p.add(std::string(option) + ": " + inQuotes(*text) + " — начало больше конца");
        return std::nullopt;
    }
    return r;
}

// The life that select compares: L10h, or Lnh with a reliability, or Lnmh with a viscosity;
// none when the life box shows a message other than «Очень много».
std::optional<double> comparedLife(const Result& r, const std::optional<Reliability>& rel,
                                   bool modified) {
    if (modified) {
        if (r.Lnmh.empty() || !std::isfinite(r.LnmhHours)) return std::nullopt;
        return r.LnmhHours;
    }
    const std::string& shown = rel ? r.Lnh : r.L10h;
    if (shown != kVeryMuchText && !readWholeNumber(shown)) return std::nullopt;
    return reliableLifeHours(r.calc, rel ? rel->a1 : 1);
}

enum class Order { Size, Life, Catalogue };

std::optional<Order> order(const std::optional<std::string>& text, Problems& p) {
    if (!text || *text == "size") return Order::Size;
    if (*text == "life") return Order::Life;
    if (*text == "catalogue") return Order::Catalogue;
    std::string why = "--sort: " + inQuotes(*text) + " — есть size, life, catalogue";
    if (const auto near = nearestName(*text, {"size", "life", "catalogue"}))
        why += "; может быть, " + *near + "?";
    p.add(std::move(why));
    return std::nullopt;
}

// How many bearings to list at most; no --limit is no limit.
std::optional<std::size_t> limit(const std::optional<std::string>& text, Problems& p) {
    if (!text) return SIZE_MAX;
    std::string why;
    const std::optional<double> x = readStrictNumber(*text, &why);
    if (x && *x >= 1 && std::floor(*x) == *x) {
        // A catalogue holds at most 32767 records: anything above lists them all.
        return static_cast<std::size_t>(std::min(*x, 1e9));
    }
    if (x) why = inQuotes(trim(*text)) + " — нужно целое число не меньше 1";
    p.add("--limit: " + why);
    return std::nullopt;
}

// A bearing that fits, with what it is sorted by. `row`: its result, or its row's text where
// the format writes each row alone (a row's text takes a tenth of a result's room).
struct Fit {
    std::size_t row = 0;
    double life = 0;
    double D = 0, B = 0, d = 0;
};

// The smallest envelope first: outside diameter, width, then bore; ties keep catalogue order.
bool smaller(const Fit& a, const Fit& b) {
    if (a.D != b.D) return a.D < b.D;
    if (a.B != b.B) return a.B < b.B;
    return a.d < b.d;
}

// A bearing within the size ranges that falls short, for the message when none fits.
struct Near {
    // lifeShown: the life as shown when it is s0 that the bearing lacks; otherwise the life is
    // shown only if the bearing is named.
    std::string designation, lifeShown;
    double life = 0;
    int position = 0;
    std::optional<double> safety;  // s0, when it is s0 that it lacks
};

// What is said when no bearing fits: up to three of those within the size ranges with the
// longest lives, and what each lacks.
void sayNearest(std::vector<Near>& near, double hours, const std::optional<double>& s0, bool sized,
                const char* lifeName, Streams& io) {
    if (near.empty()) return;
    const std::size_t shown = std::min<std::size_t>(near.size(), 3);
    std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(shown), near.end(),
                      [](const Near& a, const Near& b) {
                          return a.life != b.life ? a.life > b.life : a.position < b.position;
                      });
    io.err << kProgram << ": ближе всех" << (sized ? " в заданных размерах" : "")
           << " (наибольшая долговечность):\n";
    for (std::size_t i = 0; i < shown; ++i) {
        const Near& n = near[i];
        io.err << "  " << inQuotes(n.designation) << ": " << lifeName << " = "
               << withUnit(n.safety ? n.lifeShown : showNumber(n.life), "ч");
        if (n.safety) {
            io.err << ", но s0 = " << figureAgainst(*n.safety, *s0) << " меньше "
                   << showNumber(*s0);
        } else {
            io.err << " — на " << roundedFigure((hours - n.life) / hours * 100) << " % меньше "
                   << showNumber(hours) << " ч";
        }
        io.err << '\n';
    }
}

// The line that says what select decided by: the life compared and the method of its P; Lnmh
// is on ISO 281's P whatever the method.
std::string selectHeading(const Common& c, bool modified, double hours) {
    const std::string by = modified ? "ISO 281:2007 (Lnmh — на P по ISO 281 при любом методе)"
                           : c.method == Method::Iso281
                               ? "методу iso281 (P шариковых по ISO 281:2007, таблица 3)"
                               : "методу table (P шариковых по таблице окна)";
    const char* life = modified ? "Lnmh" : c.reliability ? "Lnh" : "L10h";
    return "Подбор по " + by + ": " + life + " не меньше " + withUnit(showNumber(hours), "ч");
}

// What select asks for, checked.
struct Wanted {
    double hours = 0;
    std::optional<Range> d, D, B;
    std::optional<double> s0;
    Order sort = Order::Size;
    std::size_t most = SIZE_MAX;
};

// The bearings that fit, kept for the sort: their results, or their rows' texts where the
// format writes each row alone; and those within the sizes that fall short.
struct Found {
    std::vector<Fit> fits;
    std::vector<Result> results;
    std::string rows;
    std::vector<std::size_t> rowStarts;
    std::vector<Near> near;
};

// Whether the result lies within the sizes; `f` gets them.
bool sized(const Result& r, const Wanted& w, Fit& f) {
    f = Fit{0, 0, readNumber(r.D), readNumber(r.B), readNumber(r.d)};
    return (!w.d || w.d->holds(f.d)) && (!w.D || w.D->holds(f.D)) && (!w.B || w.B->holds(f.B));
}

// Every record of the catalogue calculated and judged.
void gather(Session& session, const Common& c,
            const std::optional<ModifiedLifeOptions>& lubrication, const Wanted& w,
            const ResultWriter& writer, Found& found) {
    const bool rowTexts = writer.writesRowsAlone();
    Result r;
    for (int i = 0; i < session.count(); ++i) {
        session.calculate(i, c.loads, c.reliability, c.format == Format::Text, r);
        if (lubrication) addModifiedLife(r, *lubrication, forPeople(c.format));
        Fit f;
        if (!sized(r, w, f)) continue;
        // A bearing that doesn't take the axial load has no life to compare.
        if (r.calc.forbidden) continue;
        const std::optional<double> life = comparedLife(r, c.reliability, lubrication.has_value());
        if (!life) continue;
        const double safety = lifeFigures(r.calc).safety;
        const bool lasts = *life >= w.hours;
        const bool strong = !w.s0 || safety >= *w.s0;
        if (!lasts || !strong) {
            // Short of the hours: the number itself, also above 10^6 h.
            Near n{r.designation, std::string(), *life, i, std::nullopt};
            if (lasts) {
                n.lifeShown = lubrication ? r.Lnmh : c.reliability ? r.Lnh : r.L10h;
                n.safety = safety;
            }
            found.near.push_back(std::move(n));
            continue;
        }
        f.life = *life;
        if (rowTexts) {
            f.row = found.rowStarts.size();
            found.rowStarts.push_back(found.rows.size());
            writer.appendRowText(r, found.rows);
        } else {
            f.row = found.results.size();
            found.results.push_back(r);
        }
        found.fits.push_back(f);
    }
    found.rowStarts.push_back(found.rows.size());
}

// The positions of the fits in the order asked for. The positions are sorted, not the
// results, whose many texts would move at every step.
std::vector<std::size_t> ordered(const std::vector<Fit>& fits, Order sort) {
    std::vector<std::size_t> order(fits.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    if (sort == Order::Size) {
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t x, std::size_t y) { return smaller(fits[x], fits[y]); });
    }
    if (sort == Order::Life) {
        std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
            const Fit& f = fits[x];
            const Fit& g = fits[y];
            return f.life != g.life ? f.life > g.life : smaller(f, g);
        });
    }
    return order;
}

// The first `most` fits in that order.
void writeFits(const Found& found, const Wanted& w, ResultWriter& writer) {
    const std::vector<std::size_t> order = ordered(found.fits, w.sort);
    for (std::size_t i = 0; i < order.size() && i < w.most; ++i) {
        const std::size_t row = found.fits[order[i]].row;
        if (writer.writesRowsAlone()) {
            writer.addRowText(
                std::string_view(found.rows)
                    .substr(found.rowStarts[row], found.rowStarts[row + 1] - found.rowStarts[row]));
        } else {
            writer.add(found.results[row]);
        }
    }
    writer.finish();
}

}  // namespace

CLI::App* SelectCommand::declare(CLI::App& program) {
    CLI::App* select = program.add_subcommand(
        "select", "Подбор подшипников, которые выдерживают заданную долговечность");
    declareCommon(select, args_, true);
    textOption(select, "--hours", args_.hours, "Ч",
               "Наименьшая долговечность, ч (L10h, а с --reliability —\n"
               "Lnh)");
    textOption(select, "--d", args_.d, "МИН:МАКС", "Диаметр отверстия d");
    textOption(select, "--D", args_.D, "МИН:МАКС", "Наружный диаметр D");
    textOption(select, "--B", args_.B, "МИН:МАКС", "Ширина B (у конических — общая ширина T)");
    textOption(select, "--s0", args_.s0, "МИН",
               "Наименьший запас статической прочности s0 = C0/P0");
    textOption(select, "--sort", args_.sort, "ПОРЯДОК",
               "size — от меньшего по D, B, d (так по умолчанию),\n"
               "life — от большей долговечности, catalogue — как в\n"
               "каталоге");
    textOption(select, "--limit", args_.limit, "N", "Вывести не больше N подшипников (N от 1)");
    declareOutput(select, args_);
    declareLubrication(select, args_.lubrication, false);
    select->footer(kSelectFooter);
    return select;
}

int SelectCommand::compute(Streams& io) {
    const SelectArgs& a = args_;
    Problems p;
    // A choice is made by the standard unless the window's figures are asked for.
    const Common c = common(a, false, io, p, Method::Iso281);
    if (!a.hours) p.add("не указана нужная долговечность --hours (ч)");
    const std::optional<double> hours = quantityOption(a.hours, "--hours", Quantity::Life, p);
    Wanted w;
    w.d = range(a.d, "--d", p);
    w.D = range(a.D, "--D", p);
    w.B = range(a.B, "--B", p);
    w.s0 = numberOption(a.s0, "--s0", p);
    const std::optional<Order> sort = order(a.sort, p);
    const std::optional<std::size_t> most = limit(a.limit, p);
    const std::optional<ModifiedLifeOptions> lubrication = checkedLubrication(a, c, false, p);
    if (p.any()) return p.report(io.err, "select");
    w.hours = *hours;
    w.sort = *sort;
    w.most = *most;

    return inCatalogue(a.dir, c, io, [&](Session& session) {
        // The header goes out with the first rows, after the sort.
        ResultWriter writer(io.out, c.format, c.reliability.has_value(), false, SIZE_MAX,
                            lubrication.has_value(), isType(c.type, BearingKind::Balls));
        writer.setHeading(selectHeading(c, lubrication.has_value(), w.hours));
        Found found;
        gather(session, c, lubrication, w, writer, found);
        writeFits(found, w, writer);
        if (writer.count() != 0) return withRecordsNotRead(session, c.type, io, kExitOk);
        io.err << kProgram << ": в " << bearingTypes()[static_cast<std::size_t>(c.type)].fileName
               << " нет подшипника, что подходит под эти условия\n";
        sayNearest(found.near, w.hours, w.s0, w.d || w.D || w.B,
                   lubrication     ? "Lnmh"
                   : c.reliability ? "Lnh"
                                   : "L10h",
                   io);
        return withRecordsNotRead(session, c.type, io, kExitPartly);
    });
}

}  // namespace bearing::cli
