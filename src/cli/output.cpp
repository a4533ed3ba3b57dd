// SPDX-License-Identifier: MIT
#include "cli/output.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/terminal_text.h"

namespace bearing::cli {
namespace {

struct Column {
    std::string_view key;
    std::string Result::*value;
    bool text;                  // left-aligned in a table; numbers are right-aligned
    bool mayBeMissing = false;  // a result left empty where there is none: null in JSON
};

constexpr std::array<Column, 18> kColumns = {{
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
    {"P", &Result::P, false, true},
    {"P0", &Result::P0, false},
    {"L10h", &Result::L10h, false, true},
    {"L10", &Result::L10, false, true},
    {"s0", &Result::s0, false},
    {"Lnh", &Result::Lnh, false, true},
    {"note", &Result::note, true},
    {"method", &Result::method, true},
}};

bool shown(const Column& c, bool withLnh) { return withLnh || c.key != "Lnh"; }

// Aligned for a terminal, by characters; what would move its cursor shows as U+FFFD.
void writeTable(std::ostream& out, std::span<const Result> results, bool withLnh) {
    std::vector<const Column*> cols;
    for (const Column& c : kColumns)
        if (shown(c, withLnh)) cols.push_back(&c);
    std::vector<std::vector<std::string>> cells(results.size() + 1);
    std::vector<std::vector<std::size_t>> widths(results.size() + 1);
    std::vector<std::size_t> colWidth(cols.size(), 0);
    for (std::size_t r = 0; r <= results.size(); ++r) {
        for (std::size_t c = 0; c < cols.size(); ++c) {
            std::size_t w = 0;
            cells[r].push_back(terminalText(
                r == 0 ? cols[c]->key : std::string_view(results[r - 1].*(cols[c]->value)), &w));
            widths[r].push_back(w);
            colWidth[c] = std::max(colWidth[c], w);
        }
    }
    for (std::size_t r = 0; r < cells.size(); ++r) {
        std::string line;
        for (std::size_t c = 0; c < cols.size(); ++c) {
            const std::string pad(colWidth[c] - widths[r][c], ' ');
            if (c > 0) line += "  ";
            if (cols[c]->text) {
                line += cells[r][c];
                line += pad;
            } else {
                line += pad;
                line += cells[r][c];
            }
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << '\n';
    }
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

// One row of TSV or CSV (each record ends with CR LF there), from the keys or a result.
void appendRow(std::string& buffer, Format format, bool withLnh, const Result* r) {
    bool first = true;
    for (const Column& c : kColumns) {
        if (!shown(c, withLnh)) continue;
        if (!first) buffer += format == Format::Csv ? ',' : '\t';
        first = false;
        const std::string_view value = r != nullptr ? std::string_view(r->*c.value) : c.key;
        if (format == Format::Csv) {
            csvCell(buffer, value);
        } else {
            tsvCell(buffer, value);
        }
    }
    buffer += format == Format::Csv ? "\r\n" : "\n";
}

void writeJson(std::ostream& out, std::span<const Result> results, bool withLnh) {
    // Strings throughout: each value is the text of the other formats, "Очень много" and the
    // digits as shown included; a result that isn't there is null, not an empty text.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const Result& r : results) {
        nlohmann::ordered_json object;
        for (const Column& c : kColumns)
            if (shown(c, withLnh)) {
                const std::string& value = r.*c.value;
                nlohmann::ordered_json& field = object[std::string(c.key)];
                if (!(c.mayBeMissing && value.empty())) field = value;
            }
        array.push_back(std::move(object));
    }
    out << array.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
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

ResultWriter::ResultWriter(std::ostream& out, Format format, bool withLnh)
    : out_(out), format_(format), withLnh_(withLnh) {
    if (format_ == Format::Tsv || format_ == Format::Csv)
        appendRow(buffer_, format_, withLnh_, nullptr);
}

void ResultWriter::add(const Result& r) {
    ++count_;
    switch (format_) {
        case Format::Tsv:
        case Format::Csv:
            appendRow(buffer_, format_, withLnh_, &r);
            break;
        case Format::Text:
            if (count_ > 1) buffer_ += '\n';
            buffer_ += r.report;
            break;
        case Format::Table:
        case Format::Json:
            kept_.push_back(r);
            break;
    }
    flushIfFull();
}

void ResultWriter::flushIfFull() {
    if (buffer_.size() < (std::size_t{1} << 16)) return;
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

void ResultWriter::finish() {
    if (finished_) return;
    finished_ = true;
    if (format_ == Format::Table) writeTable(out_, kept_, withLnh_);
    if (format_ == Format::Json) writeJson(out_, kept_, withLnh_);
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

}  // namespace bearing::cli
