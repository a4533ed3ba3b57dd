// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bearing::cli {

// One row of a table of load cases: the texts of its cells, to be typed into the boxes as
// they are, or what is wrong with it.
struct CaseRow {
    std::size_t line = 0;  // where the row starts, from 1
    std::string designation, fr, fa, n;
    std::vector<std::string> errors;  // in Russian; the row is computed only without any
};

// A table that can't serve at all: no header row, or one without the needed columns.
struct CasesError : std::runtime_error {
    explicit CasesError(const std::string& why) : std::runtime_error(why) {}
};

class RecordReader;
class TextStream;

// What the first needed column of a table holds: the designation of a load case's bearing,
// or the time share of a step of a load spectrum (read as `designation`, its text unchecked).
enum class RowKey { Designation, Share };

// Reads a table of load cases row by row as its text comes (UTF-8). A header row names the
// columns designation, Fr, Fa and n in any order (case aside; Fa may be left out: no axial
// load); other columns are passed over. TAB-separated rows are cut at each TAB; with a comma
// or semicolon the rows are CSV (RFC 4180: quoted fields may hold the delimiter, quotes and
// line ends). Rows with nothing but blanks are passed over. Loads and speed are read strictly
// and must make physical sense (readStrictQuantity).
class CaseReader {
  public:
    // Reads up to the header row; throws CasesError when it can't serve.
    CaseReader(TextStream& text, char delimiter, RowKey key = RowKey::Designation);
    ~CaseReader();
    CaseReader(const CaseReader&) = delete;
    CaseReader& operator=(const CaseReader&) = delete;

    // The next row; none at the end of the text.
    std::optional<CaseRow> next();

  private:
    std::unique_ptr<RecordReader> reader_;
    std::array<std::size_t, 4> where_{};
    std::array<std::string_view, 4> keys_{};
    std::string why_;
};

}  // namespace bearing::cli
