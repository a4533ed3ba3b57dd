// SPDX-License-Identifier: MIT
#pragma once

// The static safety s0 = C0/P0 against the value that the application asks for: below it the
// rolling elements and raceways take permanent dents, and the bearing runs rough.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/calculation.h"

namespace bearing {

// The requirement on quiet running.
enum class QuietRunning { Unimportant, Normal, High };

// The kind of operation: smooth and free of vibration, normal, or with pronounced shock loads.
enum class Operation { Smooth, Normal, Shock };

struct QuietRunningName {
    QuietRunning quietRunning;
    std::string_view name;         // as typed on a command line: "unimportant"
    std::string_view russianName;  // «несущественные», after «требования к бесшумности работы»
};

struct OperationName {
    Operation operation;
    std::string_view name;  // "smooth"
    std::string_view russianName;  // «плавный, без вибраций», after «режим работы»
};

// unimportant, normal, high.
std::span<const QuietRunningName> quietRunnings();
// The requirement of a command-line name; empty otherwise.
std::optional<QuietRunning> quietRunningNamed(std::string_view name);
const QuietRunningName& quietRunningName(QuietRunning q);

// smooth, normal, shock.
std::span<const OperationName> operations();
// The kind of operation of a command-line name; empty otherwise.
std::optional<Operation> operationNamed(std::string_view name);
const OperationName& operationName(Operation o);

// The application's class; normal and normal unless the user says otherwise.
struct StaticClass {
    QuietRunning quietRunning = QuietRunning::Normal;
    Operation operation = Operation::Normal;
};

// For a person: «требования к бесшумности работы — нормальные, режим работы — нормальный».
// Written once for each class.
const std::string& staticClassText(StaticClass c);

// The bearing makers' guideline values of s0 for rotating bearings, from their general
// catalogues (beside ISO 76, whose C0 and P0 make s0), ball bearings / roller bearings:
//
//   operation \ quiet running   unimportant   normal      high
//   smooth, free of vibration   0.5 / 1       1 / 1.5     2 / 3
//   normal                      0.5 / 1       1 / 1.5     2 / 3.5
//   pronounced shock loads      ≥1.5 / ≥2.5   ≥1.5 / ≥3   ≥2 / ≥4
//
// Under shock loads whose size is not known the values are at least these ("≥"): a larger s0
// is then advised. The ball type (0) takes the ball column, the three roller types (1..3) the
// roller one; empty for any other type.
std::optional<double> s0min(int type, StaticClass c);

enum class StaticSafetyVerdict {
    Enough,        // s0 at least the guideline value
    Below,         // s0 below it
    NoRating,      // C0 is 0 (or not a number above 0)
    NoStaticLoad,  // no type, or P0 is 0 (or not a number above 0): s0 is no figure
};

struct StaticSafety {
    StaticSafetyVerdict verdict = StaticSafetyVerdict::NoStaticLoad;
    double s0 = 0;         // C0/P0; 0 unless Enough or Below
    double s0min = 0;      // the guideline value for the class; 0 without a type
    bool atLeast = false;  // the class's value is "at least" (shock loads)
    std::string note;      // for a person; empty when Enough
};

// The calculation's s0 against the guideline value for its type and the class, with the note
// that says why when it isn't Enough: «s0 = 0.787 меньше рекомендуемого 1 для шариковых
// подшипников (…): возможны остаточные деформации тел и дорожек качения».
StaticSafety staticSafety(const Calculation& calc, StaticClass c);

}  // namespace bearing
