// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/program.h"
#include "cli/commands/session.h"
#include "cli/input/lubrication_options.h"
#include "cli/output/result_writer.h"

namespace bearing::cli {

// What the command line gave for life and select; an option not given is empty.
struct CommonArgs {
    std::optional<std::string> dir, type, fr, fa, n, reliability, format, method;
    LubricationArgs lubrication;
};

struct LifeArgs : CommonArgs {
    std::optional<std::string> bearing, cases, delimiter;
    bool all = false;
};

struct SelectArgs : CommonArgs {
    std::optional<std::string> hours, d, D, B, s0, sort, limit;
};

int runLife(const LifeArgs& args, Streams& io);
int runSelect(const SelectArgs& args, Streams& io);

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
