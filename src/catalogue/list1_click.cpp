#include "catalogue/list1_click.h"

namespace bearing {

void List1_Click(FormState&) {}

}  // namespace bearing
