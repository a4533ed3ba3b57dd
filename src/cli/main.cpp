// SPDX-License-Identifier: MIT
// bearing-life-cli: the window's calculation from the command line.

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/output/fd_stream.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Messages to a terminal go out as they are said; to a file or a pipe, gathered, and
    // always before the results written after them.
    bearing::cli::FdOutBuf errBuffer(STDERR_FILENO, true, ::isatty(STDERR_FILENO) != 1);
    bearing::cli::FdOutBuf outBuffer(STDOUT_FILENO, false);
    outBuffer.drainFirst(&errBuffer);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    bool told = false;
    bearing::cli::Streams io{std::cin, out, err, ::isatty(STDOUT_FILENO) == 1, STDIN_FILENO, [&] {
                                 told = true;
                                 return outBuffer.reason();
                             }};
    int status = bearing::cli::runCli(args, io);
    out.flush();
    if (outBuffer.failed() && !told) {
        err << bearing::cli::kProgram << ": не удалось записать результат: " << outBuffer.reason()
            << '\n';
        status = bearing::cli::kExitError;
    }
    err.flush();
    return status;
}
