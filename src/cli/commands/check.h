// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <ostream>

#include "cli/limits.h"
#include "state/form_state.h"

namespace bearing::cli {

struct CheckLimits {
    std::size_t fileBytes = kFileByteLimit;
    std::size_t lineBytes = kLineByteLimit;
    int records = kMaxListItems;
};

// Exit statuses of the check.
inline constexpr int kCheckClean = 0;
inline constexpr int kCheckProblems = 1;
inline constexpr int kCheckUnreadable = 2;

// Checks the type list and the four catalogue files of the folder with the core's checks
// (catalogue/catalogue_check.h). Writes every problem as "file:line: ошибка: message" or
// "… предупреждение: …" ("file: …" for the whole file), then one summary line per file.
// Returns kCheckClean, kCheckProblems, or kCheckUnreadable when a file is there but can't be
// read.
int checkCatalogue(const std::filesystem::path& dir, std::ostream& out,
                   const CheckLimits& limits = {});

}  // namespace bearing::cli
