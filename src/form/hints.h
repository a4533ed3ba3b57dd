// SPDX-License-Identifier: MIT
#pragma once

#include "state/form_state.h"

namespace bearing {

// Hover hints: each writes the caption of Label4. Mouse button, shift state and position
// are passed as every mouse-move event passes them, and are not used.
void Form_MouseMove(FormState& s, int button, int shift, float x, float y);
void Command1_MouseMove(FormState& s, int button, int shift, float x, float y);
void Command2_MouseMove(FormState& s, int button, int shift, float x, float y);
void List1_MouseMove(FormState& s, int button, int shift, float x, float y);
void List2_MouseMove(FormState& s, int button, int shift, float x, float y);
void Picture1_MouseMove(FormState& s, int button, int shift, float x, float y);
void Text1_MouseMove(FormState& s, int index, int button, int shift, float x, float y);
void Text7_MouseMove(FormState& s, int button, int shift, float x, float y);

}  // namespace bearing
