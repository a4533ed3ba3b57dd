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
constexpr CatalogueField kBallsOptional[] = {{"f0", FieldKind::Geometry}};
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
    {"balls", "balls.dat", "шариковые радиальные", kBallsFields, kBallsOptional},
    {"roll1", "roll1.dat", "роликовые цилиндрические", kBallsFields, {}},
    {"roll2", "roll2.dat", "роликовые сферические", kRoll2Fields, {}},
    {"roll3", "roll3.dat", "роликовые конические", kRoll3Fields, {}},
}};

}  // namespace

std::span<const BearingType> bearingTypes() { return kTypes; }

}  // namespace bearing
