// SPDX-License-Identifier: MIT
#pragma once

// What the commands share: the interface the dispatcher runs them through, the options every
// command that computes has, their check, and the catalogue folder a command runs in.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands/session.h"
#include "cli/input/application_options.h"
#include "cli/input/cases.h"
#include "cli/input/lubrication_options.h"
#include "cli/input/problems.h"
#include "cli/input/table_source.h"
#include "cli/output/result_writer.h"
#include "cli/program.h"

namespace CLI {
class App;
}  // namespace CLI

namespace bearing::cli {

// -C and --format, which may stand before the command's name too.
struct BeforeCommand {
    std::optional<std::string> dir, format;
};

// One command of the program: it declares its options on its own CLI11 subcommand, and runs
// with what they were given.
class Command {
  public:
    Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;
    virtual ~Command() = default;

    // Adds the command and its options to the program's parser; their values land here.
    virtual CLI::App* declare(CLI::App& program) = 0;
    // What is wrong with what stood before the command, given its own options (without the
    // program's and the command's name); said before the command's help line.
    virtual std::vector<std::string> placementProblems(const BeforeCommand& before) const = 0;
    virtual int run(const BeforeCommand& before, Streams& io) = 0;
};

// What the command line gave for the options that every command that computes has; an option
// not given is empty.
struct CommonArgs {
    std::optional<std::string> dir, type, fr, fa, n, reliability, format, method;
    LubricationArgs lubrication;
    ApplicationArgs application;
};

// A command that computes (life, select, spectrum, pair): -C and --format given before it
// count as given to it, but not both ways.
class ComputingCommand : public Command {
  public:
    std::vector<std::string> placementProblems(const BeforeCommand& before) const override;
    int run(const BeforeCommand& before, Streams& io) override;

  protected:
    // `args`: the command's own, which hold the common ones.
    explicit ComputingCommand(CommonArgs& args) : args_(args) {}
    virtual int compute(Streams& io) = 0;

  private:
    CommonArgs& args_;
};

// The help of -C, which check's folder shares.
inline constexpr char kDirHelp[] = "Папка каталога (по умолчанию рабочая)";

// Declares -C, --type and, with `loads`, --fr, --fa and --n.
void declareCommon(CLI::App* command, CommonArgs& a, bool loads);
// Declares --n alone.
void declareSpeed(CLI::App* command, CommonArgs& a);
// Declares --reliability, --format and --method.
void declareOutput(CLI::App* command, CommonArgs& a);

// The common options checked.
struct Common {
    int type = 0;
    Loads loads;
    std::optional<Reliability> reliability;
    Format format = Format::Tsv;
    Method method = Method::Table;
};

// Checks the type, the reliability, the format, the method (byDefault without --method) and,
// unless they come from a table, the loads; the problems join `p`.
Common common(const CommonArgs& a, bool loadsFromTable, Streams& io, Problems& p,
              Method byDefault = Method::Table);

// The same without the loads, for a command with loads of its own: the problems in `p` and
// those found here are said, with the command's help line, and then it is empty.
std::optional<Common> checkCommon(const CommonArgs& a, const char* command, Problems& p,
                                  Streams& io);

// The lubrication options checked; their problems join the others.
std::optional<ModifiedLifeOptions> checkedLubrication(const CommonArgs& a, const Common& c,
                                                      bool oneBearing, Problems& p);

// Runs `body` in the catalogue folder with the type's catalogue loaded: its exit status, or
// kExitError when the folder or the file can't be opened (which is said).
int inCatalogue(const std::optional<std::string>& dir, const Common& c, Streams& io,
                const std::function<int(Session&)>& body);

// The delimiter of a table of cases or steps: --delimiter's (tab, comma, semicolon; else
// the problem joins `p`), else by the file's extension: .csv a comma, anything else a TAB.
char tableDelimiter(const std::optional<std::string>& option, const std::string& source,
                    Problems& p);

// A table of cases or steps, as its option (--cases, --steps) names it ("-": standard input).
struct TableInput {
    TableInput(const char* option, const std::string& name, Streams& io);
    const char* option;
    std::string name;    // as typed
    std::string source;  // in messages about its rows: the name, or <stdin>
    // What stopped the reading of its rows, as said after the program's name; empty while
    // they read.
    std::string failure;
    TableSource input;
    std::optional<CaseReader> rows;
};

// Opens the table and reads its header, before the working directory changes so that its
// name is taken as typed; its rows are read as they are computed. False when it can't serve,
// which has been said.
bool openTable(TableInput& table, char delimiter, RowKey key, Streams& io);

// Hands every row of the open table to `take` as it is read; false when the table can't be
// read on, which has been said and is kept in table.failure.
bool eachRow(TableInput& table, Streams& io, const std::function<void(const CaseRow&)>& take);

// The help of --bearing, which life and spectrum share.
inline constexpr char kBearingHelp[] = "Обозначение подшипника (пробелы по краям не в счет)";

// When the type's catalogue fills the list and its file holds more records, which the window
// leaves out too: says where they begin as `check` does («balls.dat:32768: отсюда не
// читаются строки с записями: 3 (в списке не больше 32767 записей)»), and gives kExitPartly;
// else `status` (kExitError stays). For a command that goes through every record, or didn't
// find one; run in the catalogue folder.
int withRecordsNotRead(const Session& session, int type, Streams& io, int status);

// What is said when the designation given with an option isn't in the type's catalogue.
void sayNotInCatalogue(const char* option, const std::string& designation, int type, Streams& io);

// Whether the format shows the figures rounded for people (the table, the text report).
bool forPeople(Format f);

}  // namespace bearing::cli
