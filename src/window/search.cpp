#include "window/search.h"

namespace bearing {

void Command2_Click(FormState&) {}

}  // namespace bearing
