// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace bearing {

// The cleanliness of the lubricant, from the cleanest.
enum class Cleanliness { Extreme, High, Normal, Slight, Typical, Severe, VerySevere };

struct CleanlinessClass {
    Cleanliness cleanliness;
    std::string_view name;         // as typed on a command line
    std::string_view russianName;  // as a person reads it
    double smallBearing;           // eC for dm < 100 mm
    double largeBearing;           // eC for dm >= 100 mm
};

// ISO 281:2007, 9.3 (contamination factor eC, guide values): the lower end of each range, so
// that an estimate errs on the safe side. In the order of Cleanliness.
std::span<const CleanlinessClass> cleanlinessClasses();

// The class of a command-line name ("extreme" ... "very-severe"); empty for any other text.
std::optional<Cleanliness> cleanlinessNamed(std::string_view name);

// eC of the class for a bearing of mean diameter dm = (d + D)/2 in mm.
double contaminationFactor(Cleanliness cleanliness, double dm);

// Why an explicit eC can't be used (not a number from 0 to 1), quoting it as `shown` (as typed,
// or rounded), or empty when it can: the rule's one wording.
std::string contaminationFactorRefusal(double eC, std::string_view shown);
// Whether the rule takes the eC, for a caller that writes `shown` only for a refusal.
bool contaminationFactorHolds(double eC);

}  // namespace bearing
