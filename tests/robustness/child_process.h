// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace bearing::test {

// Runs `check` in a child process (fork) and gives what it returned: empty when all is well,
// else what went wrong; or how the child ended when it didn't end normally. In the child
// the address space is limited (RLIMIT_AS) to `addressSpace` bytes, so that a load wanting
// more fails there as it would on a small machine, and a watchdog ends it after `seconds`,
// so that a hang fails the test at once. Under AddressSanitizer, whose shadow memory takes
// terabytes of address space, no limit is set.
std::string inChildProcess(std::size_t addressSpace, unsigned seconds,
                           const std::function<std::string()>& check);

// The address space this process takes now (VmSize), 0 when it can't be read.
std::size_t addressSpaceInUse();

// Whether the address space limit is set (not under AddressSanitizer).
constexpr bool addressSpaceLimited() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

}  // namespace bearing::test
