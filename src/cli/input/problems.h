// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/program.h"

namespace bearing::cli {

// Problems with the command line, gathered so that one run names them all.
class Problems {
  public:
    void add(std::string message) { list_.push_back(std::move(message)); }
    bool any() const { return !list_.empty(); }
    std::size_t count() const { return list_.size(); }
    // Says each problem after the program's name, then where the command's help is; returns
    // kExitError.
    int report(std::ostream& err, const char* command) const {
        for (const std::string& m : list_)
            err << kProgram << ": " << m << '\n';
        err << "Справка: " << kProgram << ' ' << command << " --help\n";
        return kExitError;
    }

  private:
    std::vector<std::string> list_;
};

}  // namespace bearing::cli
