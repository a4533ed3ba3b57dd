// SPDX-License-Identifier: MIT
// bearing-life-cli: the window's calculation from the command line.

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status =
        bearing::cli::runCli(args, {std::cin, std::cout, std::cerr, ::isatty(STDOUT_FILENO) == 1});
    std::cout.flush();
    return std::cout.good() ? status : bearing::cli::kExitError;
}
