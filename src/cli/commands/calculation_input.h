// SPDX-License-Identifier: MIT
#pragma once

// life --from: a calculation saved by the window, computed as life --bearing computes one.

#include <string>

#include "cli/commands/life.h"

namespace bearing::cli {

// Computes the saved calculation at `path` with the options that `given` may add (-C instead
// of the saved folder, --format, --method); any option the file gives itself is refused.
int runLifeFrom(const std::string& path, const LifeArgs& given, Streams& io);

}  // namespace bearing::cli
