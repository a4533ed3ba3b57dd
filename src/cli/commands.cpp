// SPDX-License-Identifier: MIT
#include "cli/commands.h"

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
#include "cli/bearing_types.h"
#include "cli/cases.h"
#include "cli/limits.h"
#include "cli/modified_columns.h"
#include "cli/output.h"
#include "cli/session.h"
#include "cli/strict_number.h"
#include "cli/table_source.h"
#include "cli/terminal_text.h"
#include "cli/text_input.h"
#include "cli/text_stream.h"
#include "form/form_load.h"
#include "state/numbers.h"
#include "state/text_file.h"

namespace bearing::cli {
namespace {

// Problems with the command line, gathered so that one run names them all.
class Problems {
  public:
    void add(std::string message) { list_.push_back(std::move(message)); }
    bool any() const { return !list_.empty(); }
    int report(std::ostream& err, const char* command) const {
        for (const std::string& m : list_)
            err << kProgram << ": " << m << '\n';
        err << "Справка: " << kProgram << ' ' << command << " --help\n";
        return kExitError;
    }

  private:
    std::vector<std::string> list_;
};

std::optional<double> number(const std::optional<std::string>& text, const char* option,
                             Problems& p) {
    if (!text) return std::nullopt;
    std::string why;
    const auto x = readStrictNumber(*text, &why);
    if (!x) p.add(std::string(option) + ": " + why);
    return x;
}

std::optional<double> quantity(const std::optional<std::string>& text, const char* option,
                               Quantity q, Problems& p) {
    if (!text) return std::nullopt;
    std::string why;
    const auto x = readStrictQuantity(*text, q, &why);
    if (!x) p.add(std::string(option) + ": " + why);
    return x;
}

std::string reliabilityValues() {
    std::string out;
    for (const ReliabilityFactor& f : reliabilityFactors())
        out += (out.empty() ? "" : ", ") + showNumber(f.percent);
    return out;
}

// What life and select share, checked.
struct Common {
    int type = 0;
    Loads loads;
    std::optional<Reliability> reliability;
    Format format = Format::Tsv;
    Method method = Method::Table;
};

// byDefault: the method without --method.
Common common(const CommonArgs& a, bool loadsFromTable, Streams& io, Problems& p,
              Method byDefault = Method::Table) {
    Common c;
    c.method = byDefault;
    if (!a.type) {
        p.add("не указан тип: --type balls, roll1, roll2, roll3 или 1–4");
    } else if (const auto t = parseType(*a.type)) {
        c.type = *t;
    } else {
        p.add("--type: " + inQuotes(*a.type) + " — нет такого типа; есть balls, roll1, roll2, " +
              "roll3 или номер 1–4");
    }
    if (!loadsFromTable) {
        if (!a.fr) p.add("не указана радиальная нагрузка --fr (кН)");
        if (!a.n) p.add("не указана частота вращения --n (об/мин)");
        quantity(a.fr, "--fr", Quantity::Load, p);
        quantity(a.fa, "--fa", Quantity::Load, p);
        quantity(a.n, "--n", Quantity::Speed, p);
        c.loads = {a.fr.value_or(""), a.fa.value_or(""), a.n.value_or("")};
    }
    if (const auto percent = number(a.reliability, "--reliability", p)) {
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
                  " — нет такого формата; есть table, tsv, csv, json, text");
        }
    }
    if (a.method) {
        if (const auto m = parseMethod(*a.method)) {
            c.method = *m;
        } else {
            p.add("--method: " + inQuotes(*a.method) + " — нет такого метода; есть table, iso281");
        }
    }
    return c;
}

// The lubrication options checked; their problems join the others.
std::optional<LubricationChoice> checkedLubrication(const CommonArgs& a, const Common& c,
                                                    bool oneBearing, Problems& p) {
    std::vector<std::string> problems;
    auto choice = lubricationChoice(a.lubrication, c.reliability ? c.reliability->a1 : 1,
                                    oneBearing, problems);
    for (std::string& m : problems)
        p.add(std::move(m));
    return choice;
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

char delimiterOf(const LifeArgs& a, Problems& p) {
    std::string problem;
    const char d = tableDelimiter(a.delimiter, *a.cases, problem);
    if (!problem.empty()) p.add(problem);
    return d;
}

// What is said when the table of cases can't be read on.
void sayUnread(const std::string& source, const std::string& why, Streams& io) {
    io.err << kProgram << ": --cases: " << inQuotes(source) << ": " << why << '\n';
}

}  // namespace

int runLife(const LifeArgs& a, Streams& io) {
    Problems p;
    const int modes = (a.bearing ? 1 : 0) + (a.all ? 1 : 0) + (a.cases ? 1 : 0);
    if (modes != 1) p.add("укажите одно из: --bearing ОБОЗНАЧЕНИЕ, --all или --cases ФАЙЛ");
    const bool fromTable = a.cases.has_value();
    if (fromTable && (a.fr || a.fa || a.n))
        p.add("с --cases нагрузки и частота берутся из таблицы, --fr, --fa и --n не нужны");
    if (!fromTable && a.delimiter) p.add("--delimiter — только вместе с --cases");
    const Common c = common(a, fromTable, io, p);
    const char delimiter = fromTable ? delimiterOf(a, p) : '\t';
    const std::optional<LubricationChoice> lubrication =
        checkedLubrication(a, c, a.bearing.has_value(), p);
    if (p.any()) return p.report(io.err, "life");

    // The table is opened and its header read before the working directory changes, so its
    // name is as typed; its rows are read as they are computed.
    const std::string source = fromTable && *a.cases == "-" ? "<stdin>" : a.cases.value_or("");
    std::optional<TableSource> input;
    std::optional<CaseReader> cases;
    if (fromTable) {
        input.emplace(*a.cases, io);
        if (!input->error().empty()) {
            sayUnread(*a.cases, input->error(), io);
            return kExitError;
        }
        try {
            cases.emplace(input->text(), delimiter);
        } catch (const CasesError& e) {
            io.err << source << ": " << e.what() << '\n';
            return kExitError;
        } catch (const ReadError& e) {
            sayUnread(*a.cases, e.what(), io);
            return kExitError;
        }
    }

    const InFolder folder(a.dir);
    std::optional<Session> session = openSession(folder, c, io);
    if (!session) return kExitError;
    const bool report = c.format == Format::Text;
    const std::string_view file = bearingTypes()[static_cast<std::size_t>(c.type)].fileName;

    const std::optional<int> bearing = a.bearing ? session->find(*a.bearing) : std::nullopt;
    if (a.bearing && !bearing) {
        io.err << kProgram << ": --bearing: подшипника " << inQuotes(*a.bearing) << " нет в "
               << file << '\n';
        return kExitError;
    }
    // A table of cases names a designation many times: its selection is made once.
    session->keepSelections(fromTable);
    // A table of cases may be long: its columns are measured on the first rows.
    ResultWriter writer(io.out, c.format, c.reliability.has_value(), fromTable,
                        fromTable ? kCasesTableBlock : SIZE_MAX, lubrication.has_value(),
                        c.type == 0);
    Result result;
    bool failed = false;
    // A message about a row, made whole and written at once. `line`: the row's line in the
    // table of cases, 0 for a record of the catalogue.
    std::string said;
    auto sayAbout = [&](std::size_t line, std::initializer_list<std::string_view> parts) {
        said.assign(line == 0 ? std::string_view(kProgram) : std::string_view(source));
        if (line != 0) {
            char digits[24];
            said += ':';
            said.append(digits, std::to_chars(digits, digits + sizeof digits, line).ptr);
        }
        for (const std::string_view part : parts)
            said += part;
        said += '\n';
        io.err.write(said.data(), static_cast<std::streamsize>(said.size()));
    };
    // A row without a life (or a modified life, when asked for) is written, and said to have
    // failed.
    auto add = [&](std::size_t line) {
        if (lubrication) addModifiedLife(result, *lubrication, forPeople(c.format));
        writer.add(result);
        if (!result.calc.forbidden && !(lubrication && modifiedLifeRefused(result))) return;
        sayAbout(line, {": ", inQuotes(result.designation), ": ", result.note});
        failed = true;
    };
    if (bearing) {
        session->calculate(*bearing, c.loads, c.reliability, report, result);
        add(0);
    } else if (a.all) {
        for (int i = 0; i < session->count(); ++i) {
            session->calculate(i, c.loads, c.reliability, report, result);
            add(0);
        }
    } else {
        try {
            while (const std::optional<CaseRow> row = cases->next()) {
                for (const std::string& e : row->errors)
                    sayAbout(row->line, {": ", e});
                failed = failed || !row->errors.empty();
                if (!row->errors.empty()) continue;
                const auto at = session->find(row->designation);
                if (!at) {
                    sayAbout(row->line,
                             {": подшипника ", inQuotes(row->designation), " нет в ", file});
                    failed = true;
                    continue;
                }
                session->calculate(*at, {row->fr, row->fa, row->n}, c.reliability, report, result);
                result.caseLine = std::to_string(row->line);
                add(row->line);
            }
        } catch (const ReadError& e) {
            sayUnread(*a.cases, e.what(), io);
            return kExitError;
        }
    }
    writer.finish();
    return failed ? kExitPartly : kExitOk;
}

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

}  // namespace

int runSelect(const SelectArgs& a, Streams& io) {
    Problems p;
    // A choice is made by the standard unless the window's figures are asked for.
    const Common c = common(a, false, io, p, Method::Iso281);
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
                        lubrication.has_value(), c.type == 0);
    writer.setHeading(selectHeading(c, lubrication.has_value(), *hours));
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

bool forPeople(Format f) { return f == Format::Table || f == Format::Text; }

std::optional<CheckedCommon> checkCommon(const CommonArgs& a, const char* command,
                                         const std::vector<std::string>& others, Streams& io) {
    Problems p;
    for (const std::string& m : others)
        p.add(m);
    const Common c = common(a, true, io, p);
    if (p.any()) {
        p.report(io.err, command);
        return std::nullopt;
    }
    return CheckedCommon{c.type, c.reliability, c.format, c.method};
}

int inCatalogue(const std::optional<std::string>& dir, const CheckedCommon& checked, Streams& io,
                const std::function<int(Session&)>& body) {
    const InFolder folder(dir);
    Common c;
    c.type = checked.type;
    c.reliability = checked.reliability;
    c.format = checked.format;
    c.method = checked.method;
    std::optional<Session> session = openSession(folder, c, io);
    if (!session) return kExitError;
    return body(*session);
}

char tableDelimiter(const std::optional<std::string>& option, const std::string& source,
                    std::string& problem) {
    if (option) {
        if (*option == "tab" || *option == "\t") return '\t';
        if (*option == "comma" || *option == ",") return ',';
        if (*option == "semicolon" || *option == ";") return ';';
        problem = "--delimiter: " + inQuotes(*option) + " — есть tab, comma, semicolon";
        return '\t';
    }
    std::string ext = std::filesystem::path(source).extension().string();
    for (char& ch : ext)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch + 32);
    return ext == ".csv" ? ',' : '\t';
}

}  // namespace bearing::cli
