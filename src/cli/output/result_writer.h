// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "cli/commands/session.h"

namespace bearing::cli {

enum class Format { Table, Tsv, Csv, Json, Text };

// "table", "tsv", "csv", "json" or "text".
std::optional<Format> parseFormat(std::string_view text);

// A cell as a terminal shows it, with its width in characters.
struct TableCell {
    std::string text;
    std::size_t width = 0;
};

// A text cell of TSV or CSV beyond printable ASCII, as last judged: whether the file's guard
// (what can't be seen shown by its code, a formula kept a text) leaves it as it is.
struct JudgedText {
    std::string text;
    bool unchanged = false;
    // The runs of bytes beyond ASCII («НЕЛЬЗЯ», «кН») already found to show as they are: a
    // note whose figures change from row to row is the same words around them, and each word
    // is judged once.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_set<std::string, Hash, std::equal_to<>> plainRuns;
    // A long cell last copied and what its characters ask of the writer: a note the same on
    // many rows is compared, not looked at character by character.
    std::string copied;
    std::uint8_t copiedClasses = 0;
};

// The columns of the verdicts beside the life, for the commands that show them: Pmin and
// s0min; fw, when the load factor isn't 1; Creq, with a required life.
struct ExtraColumns {
    bool verdicts = false;
    bool fw = false;
    bool creq = false;
};

// Writes results in the format: a header row (table, TSV, CSV), an array of objects (JSON) or
// one report after another (text). Each value is the same text in every format, but for the
// figures that the table and the text round for people and JSON's numbers and messages. All
// go out as the results come but the table, which measures its columns on a first block of
// rows (all of them, unless told) and cuts wider cells of later rows with "…".
class ResultWriter {
  public:
    // withCase: the rows come from a table of cases, and each begins with its line there.
    // withModified: the modified life's columns follow the others; withIsoLoad (the ball
    // type), P_ISO among them.
    ResultWriter(std::ostream& out, Format format, bool withLnh, bool withCase = false,
                 std::size_t tableBlock = SIZE_MAX, bool withModified = false,
                 bool withIsoLoad = false, ExtraColumns extra = {});
    ResultWriter(const ResultWriter&) = delete;
    ResultWriter& operator=(const ResultWriter&) = delete;

    void add(const Result& r);

    // A line that the table and the text put before their first row (the others have the
    // `method` column for it); none when no row comes.
    void setHeading(std::string line) { heading_ = std::move(line); }

    std::size_t count() const { return count_; }
    // Writes what is kept and what is left in the buffer; nothing is written without it but
    // what a full buffer sent on. A failed write, here or on the way, throws OutputFailed.
    void finish();
    // Instead of finish, when the input broke off: what is kept and left, then a last line
    // «вывод прерван: <why>» (JSON: a last object {"failure": …}, the array closed), so that
    // a result cut short never reads as whole.
    void breakOff(std::string_view why);

  private:
    void flushIfFull();
    // The table: the kept rows with the widths they need, and a row with those widths.
    void writeKept();
    void appendTableRow(const Result* r);
    // Sends the buffer on; throws OutputFailed when the stream has gone bad.
    void write();

    std::ostream& out_;
    Format format_;
    bool withLnh_;
    bool withCase_;
    bool withModified_ = false;
    bool withIsoLoad_ = false;
    ExtraColumns extra_;
    std::string buffer_;
    std::size_t tableBlock_;
    std::vector<Result> kept_;
    // TSV and CSV: the positions of the columns written among output.cpp's columns, in order.
    std::vector<std::size_t> cols_;
    std::vector<std::size_t> widths_;  // the table's, once measured
    std::vector<TableCell> cells_;     // of the row in hand, reused
    // TSV and CSV: for each column written, its last text judged; a note the same on every
    // row is judged once.
    mutable std::vector<JudgedText> judged_;
    std::size_t count_ = 0;
    bool finished_ = false;
    std::string heading_;
};

}  // namespace bearing::cli
