// SPDX-License-Identifier: MIT
#include "cli/input/cases.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <optional>

#include "cli/input/number_options.h"
#include "cli/input/text_input.h"
#include "cli/input/text_stream.h"
#include "state/numbers.h"

namespace bearing::cli {
namespace {

struct Record {
    std::size_t line = 0;
    std::vector<std::string> cells;
    std::string error;  // a CSV row that breaks the format
};

}  // namespace

// Cuts the text into records of cells, one at a time, reading on as far as a record needs.
class RecordReader {
  public:
    RecordReader(TextStream* source, char delimiter) : source_(source), delimiter_(delimiter) {}
    RecordReader(std::string_view text, char delimiter) : buffer_(text), delimiter_(delimiter) {}

    std::optional<Record> next() {
        Record r;
        if (!next(r)) return std::nullopt;
        return r;
    }

    // The next record into one kept from call to call, whose cells keep their room; null at
    // the end of the text.
    Record* nextKept() { return next(kept_) ? &kept_ : nullptr; }

  private:
    bool next(Record& r) {
        haveRecord();
        // The records read whole before a failure are given first; a part of one is no record.
        if (failure_ && !wholeRecord()) std::rethrow_exception(failure_);
        rest_ = std::string_view(buffer_).substr(at_);
        if (rest_.empty()) return false;
        r.line = line_;
        r.error.clear();
        if (delimiter_ == '\t') {
            readTsv(r);
        } else {
            r.cells.clear();
            readCsv(r);
        }
        at_ = buffer_.size() - rest_.size();
        return true;
    }

  public:
    // Keeps the text read so far, for a look at the header with another delimiter.
    void keepAll(bool keep) { keepAll_ = keep; }
    const std::string& text() const { return buffer_; }

  private:
    // Reads on until the buffer holds the next record whole, or the text has ended; each
    // time at least twice as much as before, so a long record is scanned a few times only.
    void haveRecord() {
        if (!keepAll_ && at_ >= (std::size_t{1} << 16)) {
            buffer_.erase(0, at_);
            at_ = 0;
        }
        while (!ended_ && !wholeRecord()) {
            const std::size_t target = 2 * std::max<std::size_t>(buffer_.size() - at_, 1 << 16);
            while (buffer_.size() - at_ < target && !ended_)
                ended_ = source_ == nullptr || !readOn();
        }
    }

    // Reads more of the source into the buffer; false at its end. A failure ends it too, and
    // is kept for when the records read before it are taken.
    bool readOn() {
        try {
            return source_->more(buffer_);
        } catch (const ReadError&) {
            failure_ = std::current_exception();
            return false;
        }
    }

    // Whether the buffer from at_ holds a record up to its line end, as the readers cut it.
    bool wholeRecord() const {
        const std::string_view b = buffer_;
        std::size_t i = at_;
        bool fieldStart = true;
        while (i < b.size()) {
            const char ch = b[i];
            if (delimiter_ != '\t' && fieldStart && ch == '"') {
                for (++i;; ++i) {
                    if (i + 1 >= b.size()) return false;
                    if (b[i] != '"') continue;
                    if (b[i + 1] != '"') break;
                    ++i;
                }
                ++i;
                fieldStart = false;
                continue;
            }
            fieldStart = ch == delimiter_;
            if (ch == '\n') return true;
            if (ch == '\r') return i + 1 < b.size();
            ++i;
        }
        return false;
    }

  private:
    // Consumes one line end at the front; true when there was one.
    bool lineEnd() {
        if (rest_.empty()) return false;
        if (rest_[0] == '\n') {
            rest_.remove_prefix(1);
        } else if (rest_[0] == '\r') {
            rest_.remove_prefix(rest_.size() > 1 && rest_[1] == '\n' ? 2 : 1);
        } else {
            return false;
        }
        ++line_;
        return true;
    }

    void readTsv(Record& r) {
        // A loop of its own: find_first_of looks up each character in the set by memchr.
        std::size_t end = 0;
        while (end < rest_.size() && rest_[end] != '\r' && rest_[end] != '\n')
            ++end;
        std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end);
        lineEnd();
        std::size_t count = 0;
        while (true) {
            const std::size_t tab = line.find('\t');
            if (count == r.cells.size()) r.cells.emplace_back();
            r.cells[count++].assign(line.substr(0, tab));
            if (tab == std::string_view::npos) break;
            line.remove_prefix(tab + 1);
        }
        r.cells.resize(count);
    }

    void readCsv(Record& r) {
        std::string cell;
        while (true) {
            if (!rest_.empty() && rest_[0] == '"') {
                rest_.remove_prefix(1);
                bool closed = false;
                while (!rest_.empty()) {
                    const char ch = rest_[0];
                    if (ch == '"') {
                        if (rest_.size() > 1 && rest_[1] == '"') {
                            cell += '"';
                            rest_.remove_prefix(2);
                            continue;
                        }
                        rest_.remove_prefix(1);
                        closed = true;
                        break;
                    }
                    if (ch == '\r' || ch == '\n') {
                        // A line end inside quotes belongs to the cell.
                        const std::size_t before = rest_.size();
                        lineEnd();
                        cell.append(before - rest_.size() == 2 ? "\r\n" : std::string(1, ch));
                        continue;
                    }
                    cell += ch;
                    rest_.remove_prefix(1);
                }
                if (!closed) {
                    r.error = "кавычка не закрыта до конца файла";
                    r.cells.push_back(std::move(cell));
                    return;
                }
                if (!rest_.empty() && rest_[0] != delimiter_ && rest_[0] != '\r' &&
                    rest_[0] != '\n' && r.error.empty()) {
                    r.error = "после закрывающей кавычки — текст до разделителя";
                }
            }
            // The unquoted rest of the cell, up to the delimiter or the line end.
            const std::size_t stop =
                std::min(rest_.find_first_of(std::string{delimiter_, '\r', '\n'}), rest_.size());
            cell.append(rest_.substr(0, stop));
            rest_.remove_prefix(stop);
            r.cells.push_back(std::move(cell));
            cell.clear();
            if (!rest_.empty() && rest_[0] == delimiter_) {
                rest_.remove_prefix(1);
                continue;
            }
            lineEnd();
            return;
        }
    }

    TextStream* source_ = nullptr;
    std::string buffer_;
    std::size_t at_ = 0;
    bool ended_ = false;
    std::exception_ptr failure_;  // what ended the source, when it failed
    bool keepAll_ = false;
    std::string_view rest_;
    char delimiter_;
    std::size_t line_ = 1;
    Record kept_;
};

namespace {

bool blank(const Record& r) {
    for (const std::string& c : r.cells)
        if (!trim(c).empty()) return false;
    return true;
}

bool sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

using Keys = std::array<std::string_view, 4>;
constexpr Keys kKeys = {"designation", "Fr", "Fa", "n"};
constexpr Keys kStepKeys = {"share", "Fr", "Fa", "n"};
constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

// Where each key stands in the header row; `missing` names the needed keys not there.
std::array<std::size_t, 4> headerColumns(const Record& header, std::string& missing,
                                         const Keys& keys) {
    std::array<std::size_t, 4> where;
    where.fill(kNoColumn);
    for (std::size_t c = 0; c < header.cells.size(); ++c) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            if (!sameKey(trim(header.cells[c]), keys[k])) continue;
            if (where[k] != kNoColumn)
                throw CasesError("в строке заголовка (строка " + std::to_string(header.line) +
                                 ") столбец " + std::string(keys[k]) + " дважды");
            where[k] = c;
        }
    }
    missing.clear();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (where[k] != kNoColumn || keys[k] == "Fa") continue;
        missing += missing.empty() ? "" : ", ";
        missing += keys[k];
    }
    return where;
}

// The first row that isn't blank.
std::optional<Record> headerRow(RecordReader& reader) {
    std::optional<Record> header;
    while ((header = reader.next()) && blank(*header)) {
    }
    return header;
}

struct Delimiter {
    char ch;
    const char* shown;  // in a message
    const char* option;
};
constexpr Delimiter kDelimiters[] = {
    {'\t', "TAB", "tab"}, {',', "«,»", "comma"}, {';', "«;»", "semicolon"}};

// The other delimiter with which the header would hold every needed column, if one would.
const Delimiter* betterDelimiter(std::string_view text, char chosen, const Keys& keys) {
    for (const Delimiter& d : kDelimiters) {
        if (d.ch == chosen) continue;
        RecordReader reader(text, d.ch);
        const std::optional<Record> header = headerRow(reader);
        std::string missing;
        try {
            if (header && (headerColumns(*header, missing, keys), missing.empty())) return &d;
        } catch (const CasesError&) {
            // A column twice that way: no better.
        }
    }
    return nullptr;
}

}  // namespace

CaseReader::CaseReader(TextStream& text, char delimiter, RowKey key)
    : reader_(std::make_unique<RecordReader>(&text, delimiter)),
      keys_(key == RowKey::Share ? kStepKeys : kKeys) {
    reader_->keepAll(true);
    const std::optional<Record> header = headerRow(*reader_);
    if (!header) throw CasesError("нет строки заголовка: таблица пуста");
    std::string missing;
    where_ = headerColumns(*header, missing, keys_);
    if (!missing.empty()) {
        std::string why = "в строке заголовка (строка " + std::to_string(header->line) +
                          ") нет столбцов: " + missing + " (нужны " + std::string(keys_[0]) +
                          ", Fr, n и, кроме роликовых цилиндрических, Fa)";
        if (const Delimiter* d = betterDelimiter(reader_->text(), delimiter, keys_))
            why += "; похоже, столбцы разделены " + std::string(d->shown) + ": --delimiter " +
                   d->option;
        throw CasesError(why);
    }
    reader_->keepAll(false);
}

CaseReader::~CaseReader() = default;

std::optional<CaseRow> CaseReader::next() {
    Record* r = nullptr;
    while ((r = reader_->nextKept()) != nullptr && blank(*r) && r->error.empty()) {
    }
    if (!r) return std::nullopt;
    CaseRow row;
    row.line = r->line;
    if (!r->error.empty()) row.errors.push_back(r->error);
    auto cell = [&](std::size_t k) -> std::string {
        return where_[k] < r->cells.size() ? std::move(r->cells[where_[k]]) : std::string();
    };
    row.designation = cell(0);
    if (keys_ == kKeys && trim(row.designation).empty()) row.errors.push_back("нет обозначения");
    const std::pair<std::string*, Quantity> numbers[] = {
        {&row.fr, Quantity::Load}, {&row.fa, Quantity::Load}, {&row.n, Quantity::Speed}};
    for (std::size_t k = 1; k < keys_.size(); ++k) {
        if (where_[k] == kNoColumn) continue;  // no Fa column: no axial load
        const auto [value, kind] = numbers[k - 1];
        *value = cell(k);
        // The reason's room is kept from row to row; the message is made in its own.
        if (!readStrictQuantity(*value, kind, &why_)) {
            std::string& e = row.errors.emplace_back(keys_[k]);
            e += ": ";
            e += why_;
        }
    }
    return row;
}

}  // namespace bearing::cli
