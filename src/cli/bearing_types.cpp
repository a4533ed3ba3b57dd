#include "cli/bearing_types.h"

#include <array>

#include "state/numbers.h"

namespace bearing::cli {
namespace {

constexpr CatalogueField kBallsFields[] = {
    {"designation", false}, {"C", true}, {"C0", true}, {"d", false}, {"D", false}, {"B", false},
};
constexpr CatalogueField kRoll2Fields[] = {
    {"designation", false}, {"C", true},  {"C0", true}, {"e", true},  {"Y1", true},
    {"Y2", true},           {"Y0", true}, {"d", false}, {"D", false}, {"B", false},
};
constexpr CatalogueField kRoll3Fields[] = {
    {"designation", false}, {"C", true},  {"C0", true}, {"e", true},  {"Y", true},
    {"Y0", true},           {"d", false}, {"D", false}, {"B", false},
};

constexpr std::array<BearingType, 4> kTypes = {{
    {"balls", "balls.dat", "шариковые радиальные", kBallsFields},
    {"roll1", "roll1.dat", "роликовые цилиндрические", kBallsFields},
    {"roll2", "roll2.dat", "роликовые сферические", kRoll2Fields},
    {"roll3", "roll3.dat", "роликовые конические", kRoll3Fields},
}};

}  // namespace

std::span<const BearingType> bearingTypes() { return kTypes; }

std::optional<int> parseType(std::string_view text) {
    const std::string_view t = trim(text);
    for (std::size_t i = 0; i < kTypes.size(); ++i) {
        if (t == kTypes[i].name || (t.size() == 1 && t[0] == static_cast<char>('1' + i)))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace bearing::cli
