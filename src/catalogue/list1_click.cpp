// SPDX-License-Identifier: MIT
#include "catalogue/list1_click.h"

#include <array>
#include <cstddef>
#include <new>
#include <span>

#include "catalogue/strdev.h"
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
    while (records < kMaxListItems) {
        // Read literally, an empty line would repeat the record split before it; it makes no
        // record, and a run of them is passed over at once.
        if (file.skipEmptyLines()) s.lineText.clear();
        if (file.eof()) break;
        s.lineText = file.readLine();
        ++records;
        strdev(s.lineText, s.fields);
        append(s.List2, s.fields[1]);
        for (const FieldColumn& fc : type.numbers) {
            // A field that a short line lacks reads as an empty one.
            const double x = fc.field < s.fields.size() ? readNumber(s.fields[fc.field]) : 0.0;
            (s.*fc.column).emplace_back(x);
        }
        for (const FieldColumn& fc : type.optional) {
            const bool given = fc.field < s.fields.size() && !trim(s.fields[fc.field]).empty();
            (s.*fc.column).push_back(given ? Value{readNumber(s.fields[fc.field])} : Value{});
        }
    }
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
