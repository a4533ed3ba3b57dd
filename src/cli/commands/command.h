// SPDX-License-Identifier: MIT
#pragma once

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "cli/commands/session.h"
#include "cli/input/lubrication_options.h"
#include "cli/input/strict_number.h"
#include "cli/input/terminal_text.h"
#include "cli/input/text_input.h"
#include "cli/output/result_writer.h"
#include "cli/program.h"

namespace bearing::cli {

// What the command line gave for life and select; an option not given is empty.
struct CommonArgs {
    std::optional<std::string> dir, type, fr, fa, n, reliability, format, method;
    LubricationArgs lubrication;
};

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

// A number given with an option, read strictly; a problem when it isn't one.
std::optional<double> number(const std::optional<std::string>& text, const char* option,
                             Problems& p);
// The same for a load, a speed or a life, which must also make physical sense.
std::optional<double> quantity(const std::optional<std::string>& text, const char* option,
                               Quantity q, Problems& p);

// What life and select share, checked.
struct Common {
    int type = 0;
    Loads loads;
    std::optional<Reliability> reliability;
    Format format = Format::Tsv;
    Method method = Method::Table;
};

Common common(const CommonArgs& a, bool loadsFromTable, Streams& io, Problems& p);

// The lubrication options checked; their problems join the others.
std::optional<LubricationChoice> checkedLubrication(const CommonArgs& a, const Common& c,
                                                    bool oneBearing, Problems& p);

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
std::optional<Session> openSession(const InFolder& folder, const Common& c, Streams& io);

// What the commands that compute check beside their own options, for those in files of their
// own (spectrum, pair).
struct CheckedCommon {
    int type = 0;
    std::optional<Reliability> reliability;
    Format format = Format::Tsv;
    Method method = Method::Table;
};

// Checks the type, the reliability, the format and the method (not the loads). The problems
// with them and the `others` are said, with the command's help line, and then it is empty.
std::optional<CheckedCommon> checkCommon(const CommonArgs& a, const char* command,
                                         const std::vector<std::string>& others, Streams& io);

// Runs `body` in the catalogue folder with the type's catalogue loaded: its exit status, or
// kExitError when the folder or the file can't be opened (which is said).
int inCatalogue(const std::optional<std::string>& dir, const CheckedCommon& c, Streams& io,
                const std::function<int(Session&)>& body);

// The delimiter of a table of cases or steps: --delimiter's (tab, comma, semicolon; else
// `problem` says so), else by the file's extension: .csv a comma, anything else a TAB.
char tableDelimiter(const std::optional<std::string>& option, const std::string& source,
                    std::string& problem);

// Whether the format shows the figures rounded for people (the table, the text report).
bool forPeople(Format f);

}  // namespace bearing::cli
