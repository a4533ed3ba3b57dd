// SPDX-License-Identifier: MIT
#include "catalogue/bearing_types.h"

#include <array>

namespace bearing {
namespace {

constexpr FieldKind kRating = FieldKind::Rating;
constexpr FieldKind kFactor = FieldKind::Factor;
constexpr FieldKind kDimension = FieldKind::Dimension;

constexpr CatalogueField kBallsFields[] = {
    {"designation", FieldKind::Designation},
    {"C", kRating},
    {"C0", kRating},
    {"d", kDimension},
    {"D", kDimension},
    {"B", kDimension},
};
constexpr CatalogueField kCu = {"Cu", FieldKind::FatigueLimit};
constexpr CatalogueField kBallsOptional[] = {{"f0", FieldKind::Geometry}, kCu};
constexpr CatalogueField kRollerOptional[] = {kCu};
constexpr CatalogueField kRoll2Fields[] = {
    {"designation", FieldKind::Designation},
    {"C", kRating},
    {"C0", kRating},
    {"e", kFactor},
    {"Y1", kFactor},
    {"Y2", kFactor},
    {"Y0", kFactor},
    {"d", kDimension},
    {"D", kDimension},
    {"B", kDimension},
};
constexpr CatalogueField kRoll3Fields[] = {
    {"designation", FieldKind::Designation},
    {"C", kRating},
    {"C0", kRating},
    {"e", kFactor},
    {"Y", kFactor},
    {"Y0", kFactor},
    {"d", kDimension},
    {"D", kDimension},
    {"B", kDimension},
};

constexpr std::array<BearingType, 4> kTypes = {{
    {BearingKind::Balls, "balls", "balls.dat", "шариковые радиальные", kBallsFields,
     kBallsOptional},
    {BearingKind::Roll1, "roll1", "roll1.dat", "роликовые цилиндрические", kBallsFields,
     kRollerOptional},
    {BearingKind::Roll2, "roll2", "roll2.dat", "роликовые сферические", kRoll2Fields,
     kRollerOptional},
    {BearingKind::Roll3, "roll3", "roll3.dat", "роликовые конические", kRoll3Fields,
     kRollerOptional},
}};

// The enum is the table's key: each row sits at its type's position.
constexpr bool keyedByKind() {
    for (std::size_t i = 0; i < kTypes.size(); ++i)
        if (positionOf(kTypes[i].kind) != static_cast<int>(i)) return false;
    return kTypes.size() == kBearingKinds;
}
static_assert(keyedByKind());

}  // namespace

std::span<const BearingType> bearingTypes() { return kTypes; }

const BearingType& bearingType(BearingKind kind) {
    return kTypes[static_cast<std::size_t>(positionOf(kind))];
}

}  // namespace bearing
