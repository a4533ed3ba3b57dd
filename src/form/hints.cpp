// SPDX-License-Identifier: MIT
#include "form/hints.h"

#include "form/texts.h"

namespace bearing {

void Form_MouseMove(FormState& s, int, int, float, float) { s.Label4.caption.clear(); }

void Command1_MouseMove(FormState& s, int, int, float, float) { s.Label4.caption = kHintCommand1; }

void Command2_MouseMove(FormState& s, int, int, float, float) { s.Label4.caption = kHintCommand2; }

void List1_MouseMove(FormState& s, int, int, float, float) { s.Label4.caption = kHintList1; }

void List2_MouseMove(FormState& s, int, int, float, float) { s.Label4.caption = kHintList2; }

void Picture1_MouseMove(FormState& s, int, int, float, float) { s.Label4.caption = kHintPicture1; }

void Text1_MouseMove(FormState& s, int index, int, int, float, float) {
    if (index == 0) s.Label4.caption = kHintFr;
    if (index == 1) s.Label4.caption = kHintFa;
    if (index == 2) s.Label4.caption = kHintN;
}

void Text7_MouseMove(FormState& s, int, int, float, float) { s.Label4.caption = kHintText7; }

}  // namespace bearing
