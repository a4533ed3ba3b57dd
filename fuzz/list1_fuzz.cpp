// List1_Click on any bytes as the catalogue file of any type. The first byte picks the type;
// the rest is the file. Checked against a plain reading of the same bytes: one record per
// non-empty line (at most 32767), List2 holding the designations, every column that the
// type reads sized 0..count, a field that a short line lacks read as 0, nothing left over
// from what fields held before.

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int type = data[0] & 3;
    const TypeSpec& kind = typeSpec(type);
    std::string_view file = bearing::fuzz::bytesOf(data + 1, size - 1);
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
    const bool utf8 = bearing::isValidUtf8(file);
    if (utf8 && file.substr(0, 3) == "\xEF\xBB\xBF") file.remove_prefix(3);
    std::vector<std::string> records;
    for (const std::string_view line : linesOf(file)) {
        if (line.empty()) continue;
        if (records.size() == static_cast<std::size_t>(bearing::kMaxListItems)) break;
        std::string decoded;
        if (utf8) {
            decoded = line;
        } else {
            bearing::appendCp1251AsUtf8(line, decoded);
        }
        records.push_back(std::move(decoded));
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
