// SPDX-License-Identifier: MIT
#pragma once

// The four bearing types and the fields of their catalogue lines, by name and meaning, for
// whatever reads or checks a catalogue beside the loader.

#include <span>
#include <string_view>

#include "state/bearing_type.h"

namespace bearing {

// What a field of a catalogue line holds.
enum class FieldKind {
    Designation,
    Rating,        // C, C0: in newtons
    Factor,        // e, Y1, Y2, Y, Y0: the load factors of the calculation
    Dimension,     // d, D, B: shown, not used in the calculation
    Geometry,      // f0 of a ball bearing: used by the ISO 281 factors only
    FatigueLimit,  // Cu, in newtons: used by the modified life only
};

// A field of a catalogue line as the window reads it.
struct CatalogueField {
    const char* name;
    FieldKind kind;
};

// A bearing type: its name (that of its catalogue file) and the fields of a line, from
// field 1, the designation. The window's loader reads the same fields into its columns
// (catalogue/list1_click.cpp; a test holds the two together). Fields that a line may add
// after them, and the procedures don't read, follow in `optional`.
struct BearingType {
    BearingKind kind;
    std::string_view name;
    std::string_view fileName;
    std::string_view russianName;
    std::span<const CatalogueField> fields;
    std::span<const CatalogueField> optional;
};

// Indexed by the place in the type list, from 0: bearingTypes()[positionOf(kind)].kind == kind.
std::span<const BearingType> bearingTypes();

// The type's file and fields.
const BearingType& bearingType(BearingKind kind);

}  // namespace bearing
