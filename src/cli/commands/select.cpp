// SPDX-License-Identifier: MIT
#include "cli/commands/select.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "calc/reliability.h"
#include "calc/result_text.h"
#include "cli/commands/session.h"
#include "cli/input/cases.h"
#include "cli/input/strict_number.h"
#include "cli/input/table_source.h"
#include "cli/input/terminal_text.h"
#include "cli/input/text_input.h"
#include "cli/input/text_stream.h"
#include "cli/input/type_name.h"
#include "cli/limits.h"
#include "cli/output/modified_columns.h"
#include "cli/output/result_writer.h"
#include "form/form_load.h"
#include "state/numbers.h"
#include "state/text_file.h"

namespace bearing::cli {

namespace {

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
        const auto x = number(text, option, p);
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
        const auto x = number(low, option, p);
        ok = ok && x;
        if (x) r.min = *x;
    }
    if (!trim(high).empty()) {
        const auto x = number(high, option, p);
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
    p.add("--sort: " + inQuotes(*text) + " — есть size, life, catalogue");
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
            io.err << ", но s0 = " << roundedFigure(*n.safety) << " меньше " << showNumber(*s0);
        } else {
            io.err << " — на " << roundedFigure((hours - n.life) / hours * 100) << " % меньше "
                   << showNumber(hours) << " ч";
        }
        io.err << '\n';
    }
}

}  // namespace

int runSelect(const SelectArgs& a, Streams& io) {
    Problems p;
    const Common c = common(a, false, io, p);
    if (!a.hours) p.add("не указана нужная долговечность --hours (ч)");
    const std::optional<double> hours = quantity(a.hours, "--hours", Quantity::Life, p);
    const std::optional<Range> d = range(a.d, "--d", p);
    const std::optional<Range> D = range(a.D, "--D", p);
    const std::optional<Range> B = range(a.B, "--B", p);
    const std::optional<double> s0 = number(a.s0, "--s0", p);
    const std::optional<Order> sort = order(a.sort, p);
    const std::optional<std::size_t> most = limit(a.limit, p);
    const std::optional<LubricationChoice> lubrication = checkedLubrication(a, c, false, p);
    if (p.any()) return p.report(io.err, "select");

    const InFolder folder(a.dir);
    std::optional<Session> session = openSession(folder, c, io);
    if (!session) return kExitError;

    // The header goes out with the first rows, after the sort.
    ResultWriter writer(io.out, c.format, c.reliability.has_value(), false, SIZE_MAX,
                        lubrication.has_value());
    const bool rowTexts = writer.writesRowsAlone();
    std::vector<Fit> fits;
    std::vector<Result> results;
    std::string rows;
    std::vector<std::size_t> rowStarts;
    std::vector<Near> near;
    Result r;
    for (int i = 0; i < session->count(); ++i) {
        session->calculate(i, c.loads, c.reliability, c.format == Format::Text, r);
        if (lubrication) addModifiedLife(r, *lubrication, forPeople(c.format));
        Fit f{0, 0, readNumber(r.D), readNumber(r.B), readNumber(r.d)};
        if (d && !d->holds(f.d)) continue;
        if (D && !D->holds(f.D)) continue;
        if (B && !B->holds(f.B)) continue;
        // A bearing that doesn't take the axial load has no life to compare.
        if (r.calc.forbidden) continue;
        const std::optional<double> life = comparedLife(r, c.reliability, lubrication.has_value());
        if (!life) continue;
        const double safety = lifeFigures(r.calc).safety;
        const bool lasts = *life >= *hours;
        const bool strong = !s0 || safety >= *s0;
        if (!lasts || !strong) {
            // Short of the hours: the number itself, also above 10^6 h.
            Near n{r.designation, std::string(), *life, i, std::nullopt};
            if (lasts) {
                n.lifeShown = lubrication ? r.Lnmh : c.reliability ? r.Lnh : r.L10h;
                n.safety = safety;
            }
            near.push_back(std::move(n));
            continue;
        }
        f.life = *life;
        if (rowTexts) {
            f.row = rowStarts.size();
            rowStarts.push_back(rows.size());
            writer.appendRowText(r, rows);
        } else {
            f.row = results.size();
            results.push_back(r);
        }
        fits.push_back(f);
    }
    rowStarts.push_back(rows.size());
    // The positions are sorted, not the results, whose many texts would move at every step.
    std::vector<std::size_t> ordered(fits.size());
    for (std::size_t i = 0; i < ordered.size(); ++i)
        ordered[i] = i;
    if (*sort == Order::Size) {
        std::stable_sort(ordered.begin(), ordered.end(),
                         [&](std::size_t x, std::size_t y) { return smaller(fits[x], fits[y]); });
    }
    if (*sort == Order::Life) {
        std::stable_sort(ordered.begin(), ordered.end(), [&](std::size_t x, std::size_t y) {
            const Fit& f = fits[x];
            const Fit& g = fits[y];
            return f.life != g.life ? f.life > g.life : smaller(f, g);
        });
    }

    for (std::size_t i = 0; i < ordered.size() && i < *most; ++i) {
        const std::size_t row = fits[ordered[i]].row;
        if (rowTexts) {
            writer.addRowText(
                std::string_view(rows).substr(rowStarts[row], rowStarts[row + 1] - rowStarts[row]));
        } else {
            writer.add(results[row]);
        }
    }
    writer.finish();
    if (writer.count() == 0) {
        io.err << kProgram << ": в " << bearingTypes()[static_cast<std::size_t>(c.type)].fileName
               << " нет подшипника, что подходит под эти условия\n";
        sayNearest(near, *hours, s0, d || D || B,
                   lubrication     ? "Lnmh"
                   : c.reliability ? "Lnh"
                                   : "L10h",
                   io);
        return kExitPartly;
    }
    return kExitOk;
}

}  // namespace bearing::cli
