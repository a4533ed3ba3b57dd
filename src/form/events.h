// SPDX-License-Identifier: MIT
#pragma once

// Dispatch: which control event runs which procedure. Above the catalogue and the
// calculation, which it calls, and below the window, which turns user actions into events.

#include <span>

#include "state/form_state.h"

namespace bearing {

// The controls that have event procedures, and the events that run them.
enum class Control { Form1, Command1, Command2, List1, List2, Picture1, Text1, Text7 };
enum class Event { Load, Click, MouseMove };

// What a mouse-move event passes on. `index` is the member of a control array (Text1).
struct EventArgs {
    int index = 0;
    int button = 0;
    int shift = 0;
    float x = 0;
    float y = 0;
};

using Procedure = void (*)(FormState&, const EventArgs&);

struct EventBinding {
    Control control;
    Event event;
    Procedure procedure;
    const char* name;  // the procedure's name, for tests and diagnostics
};

// The one table of which control event runs which procedure; nothing else runs one.
std::span<const EventBinding> eventTable();

// Runs the procedure of this control event, if it has one; false when it has none.
bool raise(FormState& s, Control control, Event event, const EventArgs& args = {});

// Selects the item at pos and runs the list's Click procedure before returning, as a click
// on the item does. pos -1 only clears the selection (there is no item to click); a position
// outside -1 .. count-1 changes nothing.
void setSelection(FormState& s, ListId id, int pos);

}  // namespace bearing
