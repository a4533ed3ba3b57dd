// SPDX-License-Identifier: MIT
#include "cli/output/result_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <string>

#include "cli/output/json_text.h"
#include "cli/program.h"
#include "form/display_text.h"
#include "state/characters.h"
#include "state/json.h"
#include "state/numbers.h"

namespace bearing::cli {
namespace {

struct Column {
    std::string_view key;
    std::string Result::*value;
    bool text;  // left-aligned in a table, a string in JSON; numbers are right-aligned
    // What the table and the text show instead: the figure rounded for people.
    std::string Result::*rounded = nullptr;
    // The number behind a message in the column, which JSON gives beside the message.
    double Result::*behind = nullptr;
};

constexpr std::array<Column, 31> kColumns = {{
    {"case", &Result::caseLine, false},
    {"type", &Result::type, true},
    {"designation", &Result::designation, true},
    {"d", &Result::d, false},
    {"D", &Result::D, false},
    {"B", &Result::B, false},
    {"C", &Result::C, false},
    {"C0", &Result::C0, false},
    {"Fr", &Result::Fr, false},
    {"Fa", &Result::Fa, false},
    {"n", &Result::n, false},
    // With a load factor other than 1: the loads above are as given, P is on them times fw.
    {"fw", &Result::fw, false},
    {"P", &Result::P, false, &Result::PRounded},
    // The minimum load of the type's rule.
    {"Pmin", &Result::Pmin, false, &Result::PminRounded},
    {"P0", &Result::P0, false},
    {"L10h", &Result::L10h, false, nullptr, &Result::L10hHours},
    {"L10", &Result::L10, false, &Result::L10Rounded},
    {"s0", &Result::s0, false, &Result::s0Rounded},
    // The guideline s0 of the application's class.
    {"s0min", &Result::s0min, false},
    {"Lnh", &Result::Lnh, false, &Result::LnhRounded, &Result::LnhHours},
    // With a required life: the dynamic load rating it needs.
    {"Creq", &Result::Creq, false, &Result::CreqRounded},
    {"note", &Result::note, true},
    {"method", &Result::method, true},
    // With a viscosity, the modified rating life.
    {"nu", &Result::nu, false, &Result::nuRounded},
    {"nu1", &Result::nu1, false, &Result::nu1Rounded},
    {"kappa", &Result::kappa, false, &Result::kappaRounded},
    // The ball type's: the P of ISO 281 that Lnmh is on, also where P is the table's.
    {"P_ISO", &Result::PISO, false, &Result::PISORounded},
    {"eC", &Result::eC, false},
    {"Cu", &Result::Cu, false, &Result::CuRounded},
    {"aISO", &Result::aISO, false, &Result::aISORounded},
    {"Lnmh", &Result::Lnmh, false, &Result::LnmhRounded, &Result::LnmhHours},
}};

// Where the modified life's columns begin.
constexpr std::size_t kModifiedColumns = 23;

// The columns written: Lnh with a reliability, case with a table of cases, the modified life's
// from nu on with a viscosity, of them P_ISO for the ball type.
struct Shown {
    bool lnh = false;
    bool cases = false;
    bool modified = false;
    bool isoLoad = false;
    ExtraColumns extra;
    bool operator()(const Column& c) const {
        return (lnh || c.key != "Lnh") && (cases || c.key != "case") &&
               (modified || &c < &kColumns[kModifiedColumns]) && (isoLoad || c.key != "P_ISO") &&
               (extra.verdicts || (c.key != "Pmin" && c.key != "s0min")) &&
               (extra.fw || c.key != "fw") && (extra.creq || c.key != "Creq");
    }
};
static_assert(kColumns[kModifiedColumns].key == "nu");

// A cell of the table: what can't be seen shown by its code, and cut at kTableCellWidth
// characters with "…", so that one long designation can't widen every row.
constexpr std::size_t kTableCellWidth = 40;

std::string tableCell(std::string_view value) {
    const std::string shown = displayText(value);
    if (charsPrefix(shown, kTableCellWidth) == shown.size()) return shown;
    // One character fewer, for the "…".
    return shown.substr(0, charsPrefix(shown, kTableCellWidth - 1)) + "…";
}

// The positions in kColumns of the columns shown, in their order.
std::vector<std::size_t> shownColumnIndices(Shown shown) {
    std::vector<std::size_t> cols;
    for (std::size_t c = 0; c < kColumns.size(); ++c)
        if (shown(kColumns[c])) cols.push_back(c);
    return cols;
}

// The columns shown, in their order.
std::vector<const Column*> shownColumns(Shown shown) {
    std::vector<const Column*> cols;
    for (const Column& c : kColumns)
        if (shown(c)) cols.push_back(&c);
    return cols;
}

TableCell tableCellOf(const Column& col, const Result* r) {
    TableCell cell;
    const std::string_view value =
        r == nullptr ? col.key : r->*(col.rounded ? col.rounded : col.value);
    cell.text = terminalText(tableCell(value), &cell.width);
    return cell;
}

// A text cell wider than its column, which was measured on the first rows: cut with "…". A
// number is never cut (a figure cut would read as another); it pushes the rest of its line.
void cutTo(TableCell& cell, std::size_t width, bool text) {
    if (cell.width <= width || !text) return;
    cell.text.resize(charsPrefix(cell.text, width > 0 ? width - 1 : 0));
    if (width > 0) cell.text += "…";
    cell.width = width;
}

// One line of the table, aligned to the widths; what would move the cursor shows as U+FFFD.
void appendTableLine(std::string& buffer, const std::vector<const Column*>& cols,
                     std::vector<TableCell>& cells, const std::vector<std::size_t>& widths) {
    const std::size_t start = buffer.size();
    for (std::size_t c = 0; c < cols.size(); ++c) {
        cutTo(cells[c], widths[c], cols[c]->text);
        const std::size_t pad = widths[c] - std::min(widths[c], cells[c].width);
        if (c > 0) buffer += "  ";
        if (cols[c]->text) {
            buffer += cells[c].text;
            buffer.append(pad, ' ');
        } else {
            buffer.append(pad, ' ');
            buffer += cells[c].text;
        }
    }
    while (buffer.size() > start && buffer.back() == ' ')
        buffer.pop_back();
    buffer += '\n';
}

// Values never hold TABs or line ends (designations are cut at TABs and line ends); should
// one, it becomes a space rather than a broken row.
bool isLineEndOrTab(char ch) { return ch == '\t' || ch == '\n' || ch == '\r'; }

void tsvCell(std::string& line, std::string_view value) {
    if (std::none_of(value.begin(), value.end(), isLineEndOrTab)) {
        line += value;
        return;
    }
    for (const char ch : value)
        line += isLineEndOrTab(ch) ? ' ' : ch;
}

// RFC 4180: a field with a comma, quote or line end is quoted, its quotes doubled.
void csvCell(std::string& line, std::string_view value) {
    if (std::none_of(value.begin(), value.end(),
                     [](char ch) { return ch == ',' || ch == '"' || ch == '\r' || ch == '\n'; })) {
        line += value;
        return;
    }
    line += '"';
    for (const char ch : value) {
        if (ch == '"') line += '"';
        line += ch;
    }
    line += '"';
}

// A text cell for a file: what can't be seen shown by its code, as the window's lists show
// it; and one that a spreadsheet would take for a formula (startsLikeFormula) gets a leading '
// that keeps it a text.
std::string fileText(std::string_view value) {
    std::string out;
    if (startsLikeFormula(value)) out.push_back('\'');
    out += displayText(value);
    return out;
}

// A text that fileText leaves as it is: printable ASCII, not starting like a formula.
bool plainText(std::string_view value) {
    if (startsLikeFormula(value)) return false;
    return std::all_of(value.begin(), value.end(), [](char ch) { return ch >= 0x20 && ch < 0x7F; });
}

// What a character of a cell asks of the writer: not printable ASCII (a text cell then goes
// through fileText), quoting in CSV, a space in its place in TSV.
enum CharClass : std::uint8_t { kNotPrintable = 1, kCsvQuoted = 2, kTsvReplaced = 4 };

constexpr std::array<std::uint8_t, 256> charClasses() {
    std::array<std::uint8_t, 256> classes{};
    for (int ch = 0; ch < 256; ++ch) {
        if (ch < 0x20 || ch >= 0x7F) classes[static_cast<std::size_t>(ch)] |= kNotPrintable;
        if (ch == ',' || ch == '"' || ch == '\r' || ch == '\n')
            classes[static_cast<std::size_t>(ch)] |= kCsvQuoted;
        if (ch == '\t' || ch == '\n' || ch == '\r')
            classes[static_cast<std::size_t>(ch)] |= kTsvReplaced;
    }
    return classes;
}
constexpr std::array<std::uint8_t, 256> kCharClasses = charClasses();

// Whether any of the eight bytes is not printable ASCII, or is a comma or a quote: the bytes
// that ask something of a writer (kCharClasses), and a few more.
bool anyUnusual(std::uint64_t w) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHigh = 0x8080808080808080;
    auto anyZero = [](std::uint64_t x) { return (x - kOnes) & ~x & kHigh; };
    const std::uint64_t below = (w - kOnes * 0x20) & ~w & kHigh;  // a byte below 0x20
    const std::uint64_t above = ((w + kOnes) | w) & kHigh;        // a byte from 0x7F up
    return (below | above | anyZero(w ^ (kOnes * ',')) | anyZero(w ^ (kOnes * '"'))) != 0;
}

// Copies the value to `out` and gives what its characters ask of the writer: a long value
// is looked at eight bytes at a time, and one by one only when something is there.
// Inlined where the row is copied, its hot loop.
[[gnu::always_inline]] inline std::uint8_t copyCell(std::string_view value, char* out) {
    const std::size_t n = value.size();
    if (n < 8) {
        std::uint8_t classes = 0;
        for (std::size_t i = 0; i < n; ++i) {
            out[i] = value[i];
            classes |= kCharClasses[static_cast<unsigned char>(value[i])];
        }
        return classes;
    }
    bool unusual = false;
    // The last word overlaps the one before it where n is not a multiple of eight.
    for (std::size_t i = 0;; i += 8) {
        const std::size_t at = std::min(i, n - 8);
        std::uint64_t w = 0;
        std::memcpy(&w, value.data() + at, 8);
        std::memcpy(out + at, &w, 8);
        unusual = unusual || anyUnusual(w);
        if (at == n - 8) break;
    }
    std::uint8_t classes = 0;
    if (unusual)
        for (const char ch : value)
            classes |= kCharClasses[static_cast<unsigned char>(ch)];
    return classes;
}

// From this length on a cell is compared with the column's last long one first.
constexpr std::size_t kLongCell = 64;

// copyCell, of which a long cell that is the column's last long one takes the last one's
// classes.
std::uint8_t copyLongCell(std::string_view value, char* out, JudgedText& last) {
    if (value == last.copied) {
        std::memcpy(out, value.data(), value.size());
        return last.copiedClasses;
    }
    last.copied = value;
    last.copiedClasses = copyCell(value, out);
    return last.copiedClasses;
}

// Whether displayText leaves the text as it is, its runs beyond ASCII judged once each. A
// character of UTF-8 is all bytes from 0x80 up and ASCII bytes stand alone, so each run of
// such bytes shows as it would alone; printable ASCII shows as it is and any other ASCII by
// its code.
bool shownAsItIs(std::string_view text, JudgedText& judged) {
    // Enough for the words of every note and message; beyond, a run is judged each time.
    constexpr std::size_t kKeptRuns = 4096;
    const auto high = [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; };
    for (std::size_t i = 0; i < text.size();) {
        const auto ch = static_cast<unsigned char>(text[i]);
        if (ch >= 0x20 && ch < 0x7F) {
            ++i;
            continue;
        }
        if (!high(text[i])) return false;
        const std::size_t end = static_cast<std::size_t>(
            std::find_if_not(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(), high) -
            text.begin());
        const std::string_view run = text.substr(i, end - i);
        // A word of Cyrillic letters alone shows as it is, and is known without looking it up.
        if (cyrillicRunEnd(run, 0) != run.size() && !judged.plainRuns.contains(run)) {
            if (displayText(run) != run) return false;
            if (judged.plainRuns.size() < kKeptRuns) judged.plainRuns.emplace(run);
        }
        i = end;
    }
    return true;
}

// Whether fileText leaves the text as it is, judged anew only when it isn't the last one:
// fileText only adds to a text, so it is unchanged when the text starts like no formula and
// shows as it is.
bool unchangedForFile(std::string_view text, JudgedText& last) {
    if (text != last.text) {
        last.text = text;
        last.unchanged = !startsLikeFormula(text) && shownAsItIs(text, last);
    }
    return last.unchanged;
}

// The usual row, whose cells all go out as they are (no text cell that fileText would change,
// nothing to quote or replace), copied in one pass; false, with nothing written, for any other
// row, which appendRow then writes cell by cell. `judged`: one for each column written.
bool appendPlainRow(std::string& buffer, Format format, std::span<const std::size_t> cols,
                    const Result& r, std::span<JudgedText> judged) {
    constexpr std::size_t kRowRoom = 1024;
    std::size_t total = cols.size();
    for (const std::size_t c : cols)
        total += (r.*kColumns[c].value).size();
    if (total > kRowRoom) return false;
    const std::uint8_t refused = format == Format::Csv ? kCsvQuoted : kTsvReplaced;
    char row[kRowRoom];
    char* p = row;
    for (std::size_t i = 0; i < cols.size(); ++i) {
        if (i > 0) *p++ = format == Format::Csv ? ',' : '\t';
        const Column& c = kColumns[cols[i]];
        const std::string& value = r.*c.value;
        const std::uint8_t classes =
            value.size() < kLongCell ? copyCell(value, p) : copyLongCell(value, p, judged[i]);
        p += value.size();
        if (classes & refused) return false;
        if (!c.text) continue;
        // plainText, of which the characters are judged already: how it starts alone is left.
        if (classes & kNotPrintable) {
            if (!unchangedForFile(value, judged[i])) return false;
        } else if (startsLikeFormula(value)) {
            return false;
        }
    }
    buffer.append(row, p);
    buffer += format == Format::Csv ? "\r\n" : "\n";
    return true;
}

// One row of TSV or CSV (each record ends with CR LF there), from the keys or a result;
// `judged` as for appendPlainRow.
void appendRow(std::string& buffer, Format format, std::span<const std::size_t> cols,
               const Result* r, std::span<JudgedText> judged = {}) {
    if (r != nullptr && appendPlainRow(buffer, format, cols, *r, judged)) return;
    bool first = true;
    for (const std::size_t col : cols) {
        const Column& c = kColumns[col];
        if (!first) buffer += format == Format::Csv ? ',' : '\t';
        first = false;
        std::string guarded;
        std::string_view value = r != nullptr ? std::string_view(r->*c.value) : c.key;
        if (r != nullptr && c.text && !plainText(value)) value = guarded = fileText(value);
        if (format == Format::Csv) {
            csvCell(buffer, value);
        } else {
            tsvCell(buffer, value);
        }
    }
    buffer += format == Format::Csv ? "\r\n" : "\n";
}

// One object of the JSON array. Numbers go out with the digits of the other formats' texts; a
// column without one is null, and a message in its place («Очень много», «Нет Co») goes into
// `messages` under the column's key while the column holds the number behind it, if any.
void appendJsonObject(std::string& buffer, Shown shown, const Result& r, bool first) {
    buffer += first ? "\n  {" : ",\n  {";
    std::string messages;
    const char* comma = "";
    for (const Column& c : kColumns) {
        if (!shown(c)) continue;
        buffer += comma;
        comma = ",";
        buffer += "\n    ";
        appendJsonString(buffer, c.key, JsonLineEnds::ByCode);
        buffer += ": ";
        const std::string& value = r.*c.value;
        if (c.text) {
            appendJsonString(buffer, value, JsonLineEnds::ByCode);
        } else if (isJsonNumber(value)) {
            buffer += value;
        } else if (value.empty()) {
            buffer += "null";
        } else {
            const double behind = c.behind ? r.*c.behind : NAN;
            buffer += std::isfinite(behind) ? showNumber(behind) : "null";
            messages += messages.empty() ? "" : ", ";
            appendJsonString(messages, c.key, JsonLineEnds::ByCode);
            messages += ": ";
            appendJsonString(messages, value, JsonLineEnds::ByCode);
        }
    }
    buffer += ",\n    \"messages\": {" + messages + "}\n  }";
}

}  // namespace

std::optional<Format> parseFormat(std::string_view text) {
    constexpr std::pair<std::string_view, Format> kNames[] = {
        {"table", Format::Table}, {"tsv", Format::Tsv},   {"csv", Format::Csv},
        {"json", Format::Json},   {"text", Format::Text},
    };
    for (const auto& [name, format] : kNames)
        if (text == name) return format;
    return std::nullopt;
}

ResultWriter::ResultWriter(std::ostream& out, Format format, bool withLnh, bool withCase,
                           std::size_t tableBlock, bool withModified, bool withIsoLoad,
                           ExtraColumns extra)
    : out_(out),
      format_(format),
      withLnh_(withLnh),
      withCase_(withCase),
      withModified_(withModified),
      withIsoLoad_(withModified && withIsoLoad),
      extra_(extra),
      tableBlock_(tableBlock),
      cols_(shownColumnIndices(Shown{withLnh, withCase, withModified, withIsoLoad, extra})),
      judged_(cols_.size()) {
    if (format_ == Format::Tsv || format_ == Format::Csv)
        appendRow(buffer_, format_, cols_, nullptr);
    if (format_ == Format::Json) buffer_ += '[';
}

void ResultWriter::add(const Result& r) {
    ++count_;
    switch (format_) {
        case Format::Tsv:
        case Format::Csv:
            appendRow(buffer_, format_, cols_, &r, judged_);
            break;
        case Format::Text:
            if (count_ > 1) buffer_ += '\n';
            if (count_ == 1 && !heading_.empty()) buffer_ += heading_ + "\n\n";
            if (withCase_ && !r.caseLine.empty())
                buffer_ += "Строка таблицы случаев: " + r.caseLine + '\n';
            buffer_ += r.report;
            break;
        case Format::Json:
            appendJsonObject(buffer_,
                             Shown{withLnh_, withCase_, withModified_, withIsoLoad_, extra_}, r,
                             count_ == 1);
            break;
        case Format::Table:
            if (widths_.empty()) {
                kept_.push_back(r);
                if (kept_.size() >= tableBlock_) writeKept();
            } else {
                appendTableRow(&r);
            }
            break;
    }
    flushIfFull();
}

void ResultWriter::appendTableRow(const Result* r) {
    const std::vector<const Column*> cols =
        shownColumns(Shown{withLnh_, withCase_, withModified_, withIsoLoad_, extra_});
    cells_.clear();
    for (const Column* c : cols)
        cells_.push_back(tableCellOf(*c, r));
    appendTableLine(buffer_, cols, cells_, widths_);
}

void ResultWriter::writeKept() {
    const std::vector<const Column*> cols =
        shownColumns(Shown{withLnh_, withCase_, withModified_, withIsoLoad_, extra_});
    widths_.assign(cols.size(), 0);
    if (!heading_.empty()) buffer_ += heading_ + '\n';
    for (std::size_t c = 0; c < cols.size(); ++c) {
        widths_[c] = tableCellOf(*cols[c], nullptr).width;
        for (const Result& r : kept_)
            widths_[c] = std::max(widths_[c], tableCellOf(*cols[c], &r).width);
    }
    appendTableRow(nullptr);
    for (const Result& r : kept_) {
        appendTableRow(&r);
        flushIfFull();
    }
    kept_.clear();
    kept_.shrink_to_fit();
}

void ResultWriter::flushIfFull() {
    if (buffer_.size() < (std::size_t{1} << 16)) return;
    write();
}

void ResultWriter::write() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
    if (!out_.good()) throw OutputFailed();
}

void ResultWriter::breakOff(std::string_view why) {
    if (finished_) return;
    finished_ = true;
    if (format_ == Format::Table && widths_.empty()) writeKept();
    const std::string line = "вывод прерван: " + std::string(why);
    switch (format_) {
        case Format::Json:
            buffer_ += count_ == 0 ? "\n  {" : ",\n  {";
            appendJsonString(buffer_, "failure", JsonLineEnds::ByCode);
            buffer_ += ": ";
            appendJsonString(buffer_, line, JsonLineEnds::ByCode);
            buffer_ += "}\n]\n";
            break;
        case Format::Csv:
            csvCell(buffer_, fileText(line));
            buffer_ += "\r\n";
            break;
        case Format::Tsv:
            tsvCell(buffer_, fileText(line));
            buffer_ += '\n';
            break;
        case Format::Table:
            buffer_ += terminalText(line) + '\n';
            break;
        case Format::Text:
            if (count_ > 0) buffer_ += '\n';
            buffer_ += terminalText(line) + '\n';
            break;
    }
    write();
    out_.flush();
    if (!out_.good()) throw OutputFailed();
}

void ResultWriter::finish() {
    if (finished_) return;
    finished_ = true;
    if (format_ == Format::Table && widths_.empty()) writeKept();
    if (format_ == Format::Json) buffer_ += count_ == 0 ? "]\n" : "\n]\n";
    write();
    out_.flush();
    if (!out_.good()) throw OutputFailed();
}

}  // namespace bearing::cli
