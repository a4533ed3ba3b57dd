// SPDX-License-Identifier: MIT
#include "cli/commands/life.h"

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
                        fromTable ? kCasesTableBlock : SIZE_MAX, lubrication.has_value());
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

}  // namespace bearing::cli
