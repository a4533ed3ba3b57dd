// SPDX-License-Identifier: MIT
#pragma once

// The window's guards: what it says beside a box so that what the program will use is plain
// to see, while the box's text stays as the procedures and the user left it. Decided from
// FormState and the guard memory alone; the window only shows them.

#include <array>
#include <string>
#include <string_view>

#include "form/guard_memory.h"
#include "state/form_state.h"

namespace bearing {

// The window shows the text as the box's tooltip and accessible description, and a marked
// box in a tint of its own.
struct BoxNote {
    bool marked = false;  // the box shows something other than what the program will use
    std::string text;     // empty: nothing to say

    bool operator==(const BoxNote&) const = default;
};

struct Guards {
    std::array<BoxNote, 3> Text1;  // Fr, Fa, n: how the text reads, a load below 0 or a
                                   // speed not above it; Fa: why it was refused
    BoxNote Text2;                 // C: whose rating it is
    BoxNote Text3;                 // C0: the same
    BoxNote Text4;                 // P: for which inputs, and whether it took the axial load
    BoxNote Text5;                 // P0: for which inputs
    BoxNote Text6;                 // life: the same as P, and the figures beside it
    BoxNote Text7;                 // search: what was searched for
};

Guards guards(const FormState& s, const GuardMemory& m);

}  // namespace bearing
