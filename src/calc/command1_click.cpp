// SPDX-License-Identifier: MIT
#include "calc/command1_click.h"

#include "calc/calculation.h"
#include "calc/result_text.h"
#include "state/bearing_type.h"
#include "state/numbers.h"

namespace bearing {

void Command1_Click(FormState& s) { clickCalculation(s); }

Calculation clickCalculation(FormState& s) { return clickCalculation(s, readLoads(s)); }

Calculation clickCalculation(FormState& s, const BoxLoads& loads) {
    return clickCalculation(s, loads, readRatings(s));
}

Calculation clickCalculation(FormState& s, const BoxLoads& loads, const BoxRatings& ratings) {
    const Calculation k = calculate(s, loads, ratings);
    if (chosenType(k.type)) {
        if (k.forbidden) s.Text1[1].text = kForbiddenText;
        s.Text4.text = k.noC0 ? kNoC0Text : loadText(k.p);
        s.Text5.text = loadText(k.p0);
        s.Text6.text = k.noC0 ? kNoC0Text : lifeText(k.c, k.load, k.exponent, k.perHour);
    }
    // Also a life left by an earlier click, when no type is selected.
    if (readNumber(s.Text6.text) > 1e6) s.Text6.text = kVeryMuchText;
    return k;
}

}  // namespace bearing
