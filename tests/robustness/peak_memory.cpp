// SPDX-License-Identifier: MIT
#include "robustness/peak_memory.h"

#include <fstream>
#include <string>

namespace bearing::test {
namespace {

// A field of /proc/self/status in bytes, 0 when it can't be read.
std::size_t statusKiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
        if (name == key + ":") {
            std::size_t kib = 0;
            status >> kib;
            return kib * 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

}  // namespace

PeakMemory::PeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
    baseline_ = statusKiB("VmHWM");
}

std::size_t PeakMemory::growthBytes() const {
    const std::size_t peak = statusKiB("VmHWM");
    return peak > baseline_ ? peak - baseline_ : 0;
}

}  // namespace bearing::test
