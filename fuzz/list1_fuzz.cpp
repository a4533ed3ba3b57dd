// SPDX-License-Identifier: MIT
// List1_Click on any bytes as the catalogue file of any type. The first byte picks the type
// (and the small read limits below); the rest is the file. Checked against a plain reading of
// the same bytes: one record per non-empty line (at most 32767), List2 holding the
// designations, every column that the type reads sized 0..count, a field that a short line
// lacks read as 0, nothing left over from what fields held before. The line input that the
// load uses is also checked with read limits small enough for the fuzzer to reach: a line
// keeps its first bytes in whole characters, and a file read up to a limit reads as the file
// cut there. (The real limits, 64 MiB of a file and 16 MiB of a line, are beyond inputs of
// 4 MiB, so the plain reading ignores them.)

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/strdev.h"
#include "form/events.h"
#include "fuzz_support.h"
#include "state/encoding.h"
#include "state/form_state.h"
#include "state/numbers.h"
#include "state/text_file.h"

namespace {

using bearing::FormState;
using bearing::Value;
using Column = std::vector<Value> FormState::*;

struct TypeSpec {
    const char* fileName;
    bool axialLoadShown;
    std::vector<std::pair<std::size_t, Column>> numbers;  // field, column
};

const TypeSpec& typeSpec(int type) {
    static const TypeSpec kinds[4] = {
        {"balls.dat",
         true,
         {{2, &FormState::colC},
          {3, &FormState::colC0},
          {4, &FormState::cold},
          {5, &FormState::colD},
          {6, &FormState::colB}}},
        {"roll1.dat",
         false,
         {{2, &FormState::colC},
          {3, &FormState::colC0},
          {4, &FormState::cold},
          {5, &FormState::colD},
          {6, &FormState::colB}}},
        {"roll2.dat",
         true,
         {{2, &FormState::colC},
          {3, &FormState::colC0},
          {4, &FormState::colE},
          {5, &FormState::colY1},
          {6, &FormState::colY2},
          {7, &FormState::colY0},
          {8, &FormState::cold},
          {9, &FormState::colD},
          {10, &FormState::colB}}},
        {"roll3.dat",
         true,
         {{2, &FormState::colC},
          {3, &FormState::colC0},
          {4, &FormState::colE},
          {5, &FormState::colY1},
          {6, &FormState::colY0},
          {7, &FormState::cold},
          {8, &FormState::colD},
          {9, &FormState::colB}}},
    };
    return kinds[type];
}

constexpr Column kAllColumns[] = {
    &FormState::colC,  &FormState::colC0, &FormState::colE, &FormState::colY1, &FormState::colY2,
    &FormState::colY0, &FormState::cold,  &FormState::colD, &FormState::colB,
};

// The lines of a file: each ends at CR LF, LF or CR; the last needs no line end.
std::vector<std::string_view> linesOf(std::string_view file) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < file.size()) {
        std::size_t end = file.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = file.size();
        lines.push_back(file.substr(start, end - start));
        if (end == file.size()) break;
        start = end + 1;
        if (file[end] == '\r' && start < file.size() && file[start] == '\n') ++start;
    }
    return lines;
}

std::vector<std::string> splitAtTabs(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < line.size() && out.size() < 32767) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string::npos) tab = line.size();
        out.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    return out;
}

bool holdsSentinel(const std::vector<Value>& column) {
    return column.size() == 2 && !column[0] && column[1] == -7.0;
}

// The file as UTF-8 text: UTF-16 after its byte-order mark, valid UTF-8 without its mark,
// anything else Windows-1251. Line ends stay as they are in every encoding.
std::string decoded(std::string_view file) {
    std::string text;
    const std::string_view mark = file.substr(0, 2);
    if (mark == "\xFF\xFE" || mark == "\xFE\xFF") {
        bearing::Utf16Decoder utf16(mark[0] == '\xFE');
        utf16.feed(file.substr(2), text);
        utf16.finish(text);
    } else if (bearing::isValidUtf8(file)) {
        text = file.substr(0, 3) == "\xEF\xBB\xBF" ? file.substr(3) : file;
    } else {
        bearing::appendCp1251AsUtf8(file, text);
    }
    return text;
}

std::vector<std::string> linesRead(const char* name, bearing::ReadLimits limits) {
    bearing::TextFile file(name, limits);
    std::vector<std::string> lines;
    while (!file.eof())
        lines.push_back(file.readLine());
    return lines;
}

void checkLimits(const char* name, std::string_view file, unsigned char control) {
    const std::vector<std::string> whole = linesRead(name, {});
    const std::size_t lineLimit = 1 + (control >> 2);  // 1 to 64 bytes
    const std::vector<std::string> cut = linesRead(name, {.lineBytes = lineLimit});
    FUZZ_CHECK(cut.size() == whole.size());
    for (std::size_t i = 0; i < cut.size(); ++i)
        FUZZ_CHECK(cut[i] == bearing::fuzz::keptPrefix(whole[i], lineLimit));

    const std::size_t fileLimit =
        file.empty() ? 0 : file.size() * static_cast<unsigned char>(file.back()) / 255;
    bearing::fuzz::writeFile("prefix.dat",
                             file.substr(0, bearing::fuzz::readablePrefix(file, fileLimit)));
    FUZZ_CHECK(linesRead(name, {.fileBytes = fileLimit}) == linesRead("prefix.dat", {}));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    bearing::fuzz::allowInputsUpTo(argc, argv, std::size_t{4} << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int type = data[0] & 3;
    const TypeSpec& kind = typeSpec(type);
    const std::string_view file = bearing::fuzz::bytesOf(data + 1, size - 1);
    const bearing::fuzz::InScratchDir here;
    bearing::fuzz::writeFile(kind.fileName, file);

    FormState s;
    s.List1.items = {"balls", "roll1", "roll2", "roll3"};
    s.Text1[1].visible = !kind.axialLoadShown;
    // What an earlier load may leave: a long split line and columns of another type.
    bearing::strdev("stale\t7\t7\t7\t7\t7\t7\t7\t7\t7\t7\t7", s.fields);
    for (const Column c : kAllColumns)
        s.*c = {Value{}, -7.0};
    bearing::setSelection(s, bearing::ListId::List1, type);

    FUZZ_CHECK(s.Text1[1].visible == kind.axialLoadShown);
    FUZZ_CHECK(s.List2.selection == -1);
    const std::string text = decoded(file);
    const std::vector<std::string_view> lines = linesOf(text);
    FUZZ_CHECK(linesRead(kind.fileName, {}) ==
               std::vector<std::string>(lines.begin(), lines.end()));
    std::vector<std::string> records;
    for (const std::string_view line : lines) {
        if (line.empty()) continue;
        if (records.size() == static_cast<std::size_t>(bearing::kMaxListItems)) break;
        records.emplace_back(line);
    }
    const std::size_t n = records.size();
    FUZZ_CHECK(s.List2.items.size() == n);
    FUZZ_CHECK(static_cast<std::size_t>(bearing::count(s.List2)) == n);
    for (const auto& [field, column] : kind.numbers) {
        const std::vector<Value>& col = s.*column;
        FUZZ_CHECK(col.size() == n + 1);
        FUZZ_CHECK(!col[0]);
    }
    for (const Column c : kAllColumns) {
        bool read = false;
        for (const auto& number : kind.numbers)
            read = read || number.second == c;
        if (!read) FUZZ_CHECK(holdsSentinel(s.*c));
    }
    for (std::size_t r = 1; r <= n; ++r) {
        const std::vector<std::string> fields = splitAtTabs(records[r - 1]);
        FUZZ_CHECK(s.List2.items[r - 1] == fields[0]);
        for (const auto& [field, column] : kind.numbers) {
            const Value& v = (s.*column)[r];
            const double expected =
                field <= fields.size() ? bearing::readNumber(fields[field - 1]) : 0.0;
            FUZZ_CHECK(v.has_value() && *v == expected);
        }
    }
    checkLimits(kind.fileName, file, data[0]);
    // The selection then reads only what the load wrote.
    if (n > 0) {
        for (const int pos : {0, static_cast<int>(n) - 1}) {
            bearing::setSelection(s, bearing::ListId::List2, pos);
            for (const std::string* shown : {&s.Text2.text, &s.Text3.text, &s.Label3[0].caption,
                                             &s.Label3[1].caption, &s.Label3[2].caption})
                FUZZ_CHECK(!bearing::fuzz::showsNonFinite(*shown));
        }
    }
    return 0;
}
