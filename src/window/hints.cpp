#include "window/hints.h"

namespace bearing {

void Form_MouseMove(FormState&, int, int, float, float) {}
void Command1_MouseMove(FormState&, int, int, float, float) {}
void Command2_MouseMove(FormState&, int, int, float, float) {}
void List1_MouseMove(FormState&, int, int, float, float) {}
void List2_MouseMove(FormState&, int, int, float, float) {}
void Picture1_MouseMove(FormState&, int, int, float, float) {}
void Text1_MouseMove(FormState&, int, int, int, float, float) {}
void Text7_MouseMove(FormState&, int, int, float, float) {}

}  // namespace bearing
