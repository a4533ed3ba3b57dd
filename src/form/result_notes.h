// SPDX-License-Identifier: MIT
#pragma once

// What the window's guards say beside the results of a calculation and its report says in a
// line: one text for both.

#include <string>

#include "calc/calculation.h"
#include "calc/minimum_load.h"
#include "calc/static_safety.h"

namespace bearing {

// Why a ball bearing loaded above half of C0 axially has no life: the axial load and the
// ratio. Only for a calculation with k.forbidden.
std::string overloadReason(const Calculation& k);

// What a report gives in place of P and each life of a ball bearing loaded above half of C0
// axially: «не дается — Fa/C0 = 0.536 больше 0.5». Only for a calculation with k.forbidden.
std::string overloadedFigureText(const Calculation& k);

// The window's note: «НЕЛЬЗЯ!!!» stands in the Fa box and P and the life were computed
// without the axial load.
std::string overloadNote(const Calculation& k);

// The ball type with an axial load: e, X, Y, P and L10h by ISO 281 beside the shown figures,
// and how far that life is from the shown one in per cent; empty where hasIsoComparison()
// says the comparison doesn't apply or the bearing is overloaded.
std::string isoComparisonNote(const Calculation& k);

// The life by ISO 281 is more than 10 % shorter than the one shown: the table flatters it.
bool isoLifeMuchShorter(const Calculation& k);

// What a person is told of the minimum load: the core's note when P is below it or the rating
// it is a share of is 0; empty when P is enough or there is no P to hold against it (the
// bearing's other notes say why).
std::string minimumLoadWarning(const Calculation& k);
// The same of a minimum load already found for the calculation.
std::string minimumLoadWarning(MinimumLoad m);

// What a person is told of the static safety: the core's note when s0 is below the guideline
// of the class, C0 is 0 or there is no static load; empty when s0 is enough.
std::string staticSafetyWarning(const Calculation& k, StaticClass c);

// The guideline of the class for a person: «1 (требования к бесшумности работы — нормальные,
// режим работы — нормальный)», «не менее 1.5 (…)» under shock loads; empty without a type.
std::string s0GuidelineText(int type, StaticClass c);

}  // namespace bearing
