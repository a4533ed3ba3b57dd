#include "catalogue/strdev.h"

namespace bearing {

void strdev(std::string_view, std::vector<std::string>&) {}

}  // namespace bearing
