// SPDX-License-Identifier: MIT
#include "cli/commands/command.h"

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

}  // namespace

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

Common common(const CommonArgs& a, bool loadsFromTable, Streams& io, Problems& p) {
    Common c;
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