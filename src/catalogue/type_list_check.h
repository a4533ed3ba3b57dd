// SPDX-License-Identifier: MIT
#pragma once

// The check of the type-list file as start-up reads it, in the catalogue check's terms.

#include <cstddef>
#include <string>
#include <vector>

#include "catalogue/catalogue_check.h"
#include "state/text_file.h"

namespace bearing {

struct TypeListCheck {
    Encoding encoding = Encoding::Utf8;
    LineEnds ends;
    std::size_t names = 0;  // the items that start-up puts into List1
    std::vector<CheckProblem> problems;
};

// Reads the type-list file at `path` once, as Form_Load does; throws FileError when it can't
// be opened or read.
TypeListCheck checkTypeList(const std::string& path, ReadLimits limits = {});

}  // namespace bearing
