// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/commands/command.h"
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

// bearing-life-cli check [ПАПКА]: the check of the folder given, or of -C's before the
// command, or of the working directory.
class CheckCommand final : public Command {
  public:
    CLI::App* declare(CLI::App& program) override;
    std::vector<std::string> placementProblems(const BeforeCommand& before) const override;
    int run(const BeforeCommand& before, Streams& io) override;

  private:
    std::optional<std::string> dir_;
};

}  // namespace bearing::cli
