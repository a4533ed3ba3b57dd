// SPDX-License-Identifier: MIT
#include "catalogue/list1_click.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <new>
#include <span>

#include "catalogue/strdev.h"
#include "state/bearing_type.h"
#include "state/numbers.h"
#include "state/text_file.h"

namespace bearing {
namespace {

// A number field of a catalogue line and the column that receives it.
struct FieldColumn {
    std::size_t field;
    std::vector<Value> FormState::*column;
};

constexpr FieldColumn kBallsFields[] = {
    {2, &FormState::colC}, {3, &FormState::colC0}, {4, &FormState::cold},
    {5, &FormState::colD}, {6, &FormState::colB},
};

constexpr FieldColumn kRoll2Fields[] = {
    {2, &FormState::colC},  {3, &FormState::colC0}, {4, &FormState::colE},
    {5, &FormState::colY1}, {6, &FormState::colY2}, {7, &FormState::colY0},
    {8, &FormState::cold},  {9, &FormState::colD},  {10, &FormState::colB},
};

// roll3 has a single Y, kept in colY1, and no Y2.
constexpr FieldColumn kRoll3Fields[] = {
    {2, &FormState::colC},  {3, &FormState::colC0}, {4, &FormState::colE}, {5, &FormState::colY1},
    {6, &FormState::colY0}, {7, &FormState::cold},  {8, &FormState::colD}, {9, &FormState::colB},
};

// Fields read beside the window's own: a missing or blank field stays empty. The last of each
// type is Cu.
constexpr FieldColumn kBallsOptional[] = {{7, &FormState::colF0}, {8, &FormState::colCu}};
constexpr FieldColumn kRoll1Optional[] = {{7, &FormState::colCu}};
constexpr FieldColumn kRoll2Optional[] = {{11, &FormState::colCu}};
constexpr FieldColumn kRoll3Optional[] = {{10, &FormState::colCu}};

struct CatalogueType {
    const char* fileName;
    bool axialLoadShown;  // Text1(1)
    std::span<const FieldColumn> numbers;
    std::span<const FieldColumn> optional = {};
};

// Indexed by the position in List1.
constexpr std::array<CatalogueType, 4> kTypes = {{
    {"balls.dat", true, kBallsFields, kBallsOptional},
    {"roll1.dat", false, kBallsFields, kRoll1Optional},
    {"roll2.dat", true, kRoll2Fields, kRoll2Optional},
    {"roll3.dat", true, kRoll3Fields, kRoll3Optional},
}};

// The next record's line: empty lines are passed over; false at the end of the file.
bool nextRecordLine(TextFile& file, std::string& line) {
    // Read literally, an empty line would repeat the record split before it; it makes no
    // record, and a run of them is passed over at once.
    if (file.skipEmptyLines()) line.clear();
    if (file.eof()) return false;
    line = file.readLine();
    return true;
}

// What a number field of a line gives its column: a field that a short line lacks reads as an
// empty one.
double numberField(const std::vector<std::string>& fields, std::size_t field) {
    return field < fields.size() ? readNumber(fields[field]) : 0.0;
}

// What an optional field gives: a missing or blank field stays empty.
Value optionalField(const std::vector<std::string>& fields, std::size_t field) {
    const bool given = field < fields.size() && !trim(fields[field]).empty();
    return given ? Value{readNumber(fields[field])} : Value{};
}

void readRecords(FormState& s, const CatalogueType& type, TextFile& file) {
    // Room for a full catalogue at once: growing step by step would copy the columns again
    // and again and touch twice the memory. Room not filled is never touched, so it costs
    // nothing; assign keeps it for the next load.
    constexpr auto kFull = static_cast<std::size_t>(kMaxListItems);
    for (const auto columns : {type.numbers, type.optional}) {
        for (const FieldColumn& fc : columns) {
            (s.*fc.column).reserve(kFull + 1);
            (s.*fc.column).assign(1, Value{});
        }
    }
    s.List2.items.reserve(kFull);
    int records = 0;
    while (records < kMaxListItems && nextRecordLine(file, s.lineText)) {
        ++records;
        strdev(s.lineText, s.fields);
        append(s.List2, s.fields[1]);
        for (const FieldColumn& fc : type.numbers)
            (s.*fc.column).emplace_back(numberField(s.fields, fc.field));
        for (const FieldColumn& fc : type.optional)
            (s.*fc.column).push_back(optionalField(s.fields, fc.field));
    }
}

// Element r of a column; one the column doesn't have counts as empty.
Value at(const std::vector<Value>& column, std::size_t r) {
    return r < column.size() ? column[r] : Value{};
}

// The type selected in List1, if it is one of the four.
const CatalogueType* selectedType(const FormState& s) {
    const auto kind = chosenType(s.List1.selection);
    return kind ? &kTypes[static_cast<std::size_t>(positionOf(*kind))] : nullptr;
}

void load(FormState& s, const CatalogueType& type) {
    s.Text1[1].visible = type.axialLoadShown;
    TextFile file(type.fileName);
    try {
        readRecords(s, type, file);
    } catch (const std::bad_alloc&) {
        throw FileError(type.fileName, kOutOfMemory, FileError::Step::Read);
    }
}

}  // namespace

void List1_Click(FormState& s) {
    clear(s.List2);
    // One test per type, each on the position as it stands then.
    for (std::size_t type = 0; type < kTypes.size(); ++type) {
        if (s.List1.selection == static_cast<int>(type)) load(s, kTypes[type]);
    }
}

}  // namespace bearing

namespace bearing {

std::vector<std::string> catalogueRecord(const FormState& s, int record) {
    const CatalogueType* type = selectedType(s);
    if (type == nullptr || record < 1 || record > kMaxListItems) return {};
    TextFile file(type->fileName);
    std::string line;
    std::vector<std::string> fields;
    try {
        for (int r = 1; nextRecordLine(file, line); ++r) {
            if (r < record) continue;
            strdev(line, fields);
            return fields;
        }
    } catch (const std::bad_alloc&) {
        throw FileError(type->fileName, kOutOfMemory, FileError::Step::Read);
    }
    return {};
}

std::vector<FieldDifference> recordDifferences(const FormState& s, int record,
                                               const std::vector<std::string>& fields) {
    const CatalogueType* type = selectedType(s);
    if (type == nullptr || record < 1 || record > count(s.List2)) return {};
    const auto r = static_cast<std::size_t>(record);
    std::vector<FieldDifference> out;
    const std::string& designation = s.List2.items[r - 1];
    const std::string given = fields.size() > 1 ? fields[1] : std::string();
    if (designation != given) out.push_back({1, given, designation});
    auto text = [&](std::size_t field) { return field < fields.size() ? fields[field] : ""; };
    auto shown = [](const Value& v) { return v ? showNumber(*v) : std::string(); };
    for (const FieldColumn& fc : type->numbers) {
        const Value held = at(s.*fc.column, r);
        if (held != Value{numberField(fields, fc.field)})
            out.push_back({fc.field, text(fc.field), shown(held)});
    }
    for (const FieldColumn& fc : type->optional) {
        const Value held = at(s.*fc.column, r);
        if (held != optionalField(fields, fc.field))
            out.push_back({fc.field, text(fc.field), shown(held)});
    }
    std::sort(out.begin(), out.end(),
              [](const FieldDifference& x, const FieldDifference& y) { return x.field < y.field; });
    return out;
}

bool putRecord(FormState& s, int record, const std::vector<std::string>& fields) {
    const CatalogueType* type = selectedType(s);
    const int records = count(s.List2);
    if (type == nullptr || fields.size() < 2 || record < 1 || record > records + 1) return false;
    if (record == records + 1 && !append(s.List2, fields[1])) return false;
    const auto r = static_cast<std::size_t>(record);
    s.List2.items[r - 1] = fields[1];
    for (const auto columns : {type->numbers, type->optional}) {
        for (const FieldColumn& fc : columns) {
            std::vector<Value>& column = s.*fc.column;
            // Element 0 stands for no record; a new last record lengthens each column.
            column.resize(std::max(column.size(), r + 1));
        }
    }
    for (const FieldColumn& fc : type->numbers)
        (s.*fc.column)[r] = numberField(fields, fc.field);
    for (const FieldColumn& fc : type->optional)
        (s.*fc.column)[r] = optionalField(fields, fc.field);
    return true;
}

}  // namespace bearing
