#include "cli/output.h"

#include <algorithm>
#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/terminal_text.h"

namespace bearing::cli {
namespace {

struct Column {
    std::string_view key;
    std::string Result::*value;
    bool text;  // left-aligned in a table; numbers are right-aligned
};

constexpr std::array<Column, 17> kColumns = {{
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
    {"P", &Result::P, false},
    {"P0", &Result::P0, false},
    {"L10h", &Result::L10h, false},
    {"L10", &Result::L10, false},
    {"s0", &Result::s0, false},
    {"Lnh", &Result::Lnh, false},
    {"note", &Result::note, true},
}};

std::vector<const Column*> columns(bool withLnh) {
    std::vector<const Column*> out;
    for (const Column& c : kColumns)
        if (withLnh || c.key != "Lnh") out.push_back(&c);
    return out;
}

// Aligned for a terminal, by characters; what would move its cursor shows as U+FFFD.
void writeTable(std::ostream& out, std::span<const Result> results, bool withLnh) {
    const auto cols = columns(withLnh);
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
                if (c + 1 < cols.size()) line += pad;
            } else {
                line += pad + cells[r][c];
            }
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << '\n';
    }
}

// Values never hold TABs or line ends (designations are cut at TABs and line ends); should
// one, it becomes a space rather than a broken row.
void tsvCell(std::string& line, std::string_view value) {
    for (const char ch : value)
        line += (ch == '\t' || ch == '\n' || ch == '\r') ? ' ' : ch;
}

void writeTsv(std::ostream& out, std::span<const Result> results, bool withLnh) {
    const auto cols = columns(withLnh);
    std::string line;
    for (std::size_t c = 0; c < cols.size(); ++c) {
        if (c > 0) line += '\t';
        line += cols[c]->key;
    }
    line += '\n';
    for (const Result& r : results) {
        for (std::size_t c = 0; c < cols.size(); ++c) {
            if (c > 0) line += '\t';
            tsvCell(line, r.*(cols[c]->value));
        }
        line += '\n';
        if (line.size() > 1 << 16) {
            out << line;
            line.clear();
        }
    }
    out << line;
}

// RFC 4180: a field with a comma, quote or line end is quoted, its quotes doubled; each
// record ends with CR LF.
void csvCell(std::string& line, std::string_view value) {
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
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

void writeCsv(std::ostream& out, std::span<const Result> results, bool withLnh) {
    const auto cols = columns(withLnh);
    std::string line;
    for (std::size_t c = 0; c < cols.size(); ++c) {
        if (c > 0) line += ',';
        csvCell(line, cols[c]->key);
    }
    line += "\r\n";
    for (const Result& r : results) {
        for (std::size_t c = 0; c < cols.size(); ++c) {
            if (c > 0) line += ',';
            csvCell(line, r.*(cols[c]->value));
        }
        line += "\r\n";
        if (line.size() > 1 << 16) {
            out << line;
            line.clear();
        }
    }
    out << line;
}

void writeJson(std::ostream& out, std::span<const Result> results, bool withLnh) {
    const auto cols = columns(withLnh);
    // Strings throughout: each value is the text of the other formats, "Очень много" and the
    // digits as shown included.
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const Result& r : results) {
        nlohmann::ordered_json object;
        for (const Column* c : cols)
            object[std::string(c->key)] = r.*(c->value);
        array.push_back(std::move(object));
    }
    out << array.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

void writeText(std::ostream& out, std::span<const Result> results) {
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (i > 0) out << '\n';
        out << results[i].report;
    }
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

std::vector<std::string_view> columnKeys(bool withLnh) {
    std::vector<std::string_view> keys;
    for (const Column* c : columns(withLnh))
        keys.push_back(c->key);
    return keys;
}

void writeResults(std::ostream& out, Format format, std::span<const Result> results, bool withLnh) {
    switch (format) {
        case Format::Table:
            return writeTable(out, results, withLnh);
        case Format::Tsv:
            return writeTsv(out, results, withLnh);
        case Format::Csv:
            return writeCsv(out, results, withLnh);
        case Format::Json:
            return writeJson(out, results, withLnh);
        case Format::Text:
            return writeText(out, results);
    }
}

}  // namespace bearing::cli
