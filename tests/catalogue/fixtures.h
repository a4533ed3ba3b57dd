#pragma once

#include <string>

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

// A Value as text, telling empty from 0.
inline std::string show(const Value& v) { return v ? showNumber(*v) : "(empty)"; }

}  // namespace bearing::test
