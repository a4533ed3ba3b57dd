#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace bearing::cli {

// A field of a catalogue line as the window reads it.
struct CatalogueField {
    const char* name;
    bool mustBePositive;  // a rating or a load factor: zero or less makes no sense
};

// A bearing type: its name (that of its catalogue file) and the fields of a line, from
// field 1, the designation. The window's loader reads the same fields into its columns
// (catalogue/list1_click.cpp; a test holds the two together).
struct BearingType {
    std::string_view name;
    std::string_view fileName;
    std::string_view russianName;
    std::span<const CatalogueField> fields;
};

// Indexed by the place in the type list, from 0.
std::span<const BearingType> bearingTypes();

// The type named by its file ("balls", "roll1", "roll2", "roll3") or by its place, 1 to 4.
std::optional<int> parseType(std::string_view text);

}  // namespace bearing::cli
