#include "calc/command1_click.h"

namespace bearing {

void Command1_Click(FormState&) {}

}  // namespace bearing
