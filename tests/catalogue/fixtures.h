// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "form/events.h"
#include "state/form_state.h"
#include "state/numbers.h"

namespace bearing::test {

// A FormState whose List1 holds the four types, in their order, and a fifth item without a
// catalogue, as start-up leaves it for a type list of five lines.
inline FormState withTypeList() {
    FormState s;
    for (const char* name : {"Шариковые", "Роликовые 1", "Роликовые 2", "Роликовые 3", "Лишний"})
        append(s.List1, name);
    return s;
}

// Types Fr, Fa and n into their boxes and presses «Расчет».
inline void calculate(FormState& s, const char* fr, const char* fa, const char* n) {
    s.Text1[0].text = fr;
    s.Text1[1].text = fa;
    s.Text1[2].text = n;
    raise(s, Control::Command1, Event::Click);
}

// A Value as text, telling empty from 0.
inline std::string show(const Value& v) { return v ? showNumber(*v) : "(empty)"; }

}  // namespace bearing::test
