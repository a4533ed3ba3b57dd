// SPDX-License-Identifier: MIT
#include "robustness/peak_memory.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator interface, whose header GCC doesn't install.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#endif

namespace bearing::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The bytes of the blocks allocated since the hooks came in less those freed since (which
// may be older, so the count can fall below zero), and their peak.
long long held = 0;
long long heldPeak = 0;

void noteAllocation(const volatile void*, std::size_t size) {
    held += static_cast<long long>(size);
    heldPeak = std::max(heldPeak, held);
}

void noteRelease(const volatile void* block) {
    if (block != nullptr) held -= static_cast<long long>(__sanitizer_get_allocated_size(block));
}
#endif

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

#if defined(__SANITIZE_ADDRESS__)
HeldMemory::HeldMemory() {
    // Once a process: the hooks stay for its life. Without them nothing would be counted
    // and every bound would hold.
    static const bool hooked =
        __sanitizer_install_malloc_and_free_hooks(noteAllocation, noteRelease) != 0;
    if (!hooked) throw std::runtime_error("the allocator's hooks could not be installed");
    heldPeak = held;
    start_ = held;
}

std::size_t HeldMemory::growthBytes() const {
    return heldPeak > start_ ? static_cast<std::size_t>(heldPeak - start_) : 0;
}
#else
HeldMemory::HeldMemory() = default;

std::size_t HeldMemory::growthBytes() const { return peak_.growthBytes(); }
#endif

}  // namespace bearing::test
