// SPDX-License-Identifier: MIT
#pragma once

// Where a table read row by row comes from: a file of its own, or standard input.

#include <optional>
#include <string>

#include "cli/input/text_stream.h"
#include "cli/program.h"

namespace bearing::cli {

// A table of load cases or load steps as it comes, opened as the window's reader opens a
// file; at most kCasesByteLimit bytes.
class TableSource {
  public:
    // Opens the file, or takes standard input for "-"; empty error() when it could be opened.
    TableSource(const std::string& source, Streams& io);
    ~TableSource();
    TableSource(const TableSource&) = delete;
    TableSource& operator=(const TableSource&) = delete;

    const std::string& error() const { return error_; }
    TextStream& text() { return *text_; }

  private:
    int fd_ = -1;
    std::optional<TextStream> text_;
    std::string error_;
};

}  // namespace bearing::cli
