// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "state/form_state.h"

namespace bearing::test {

// A form as «Расчет» finds it: the type chosen, the loads typed, the ratings shown (kN).
inline FormState boxes(int type, const char* fr, const char* fa, const char* n, const char* c,
                       const char* c0) {
    FormState s;
    s.List1.selection = static_cast<std::int16_t>(type);
    s.Text1[0].text = fr;
    s.Text1[1].text = fa;
    s.Text1[2].text = n;
    s.Text2.text = c;
    s.Text3.text = c0;
    return s;
}

}  // namespace bearing::test
