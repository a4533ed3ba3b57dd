// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

namespace bearing::test {

// The growth of this process's peak resident memory over a stretch of work: the peak is
// reset at construction where the kernel allows it (/proc/self/clear_refs), so the figure
// belongs to the work and not to what ran before.
class PeakMemory {
  public:
    PeakMemory();
    std::size_t growthBytes() const;

  private:
    std::size_t baseline_;
};

// The growth of the peak of the bytes that the program holds on the heap over a stretch of
// work. Under AddressSanitizer its allocator tells them apart from its quarantine and the
// padding around every block, which make the resident peak say little there, so a bound in
// bytes holds as tightly as without the sanitizer; elsewhere it is the resident peak
// (PeakMemory), which also sees memory that doesn't come from the heap.
class HeldMemory {
  public:
    HeldMemory();
    std::size_t growthBytes() const;

  private:
#if defined(__SANITIZE_ADDRESS__)
    long long start_;
#else
    PeakMemory peak_;
#endif
};

// Headroom for the sanitizer build, whose allocator keeps freed blocks in quarantine (up to
// 256 MiB) and pads every block, so its peak says little about the program's own.
constexpr std::size_t sanitizerHeadroom() {
#if defined(__SANITIZE_ADDRESS__)
    return std::size_t{384} << 20;
#else
    return 0;
#endif
}

// How much slower the sanitizer build runs, for the generous time bounds of these tests.
constexpr double sanitizerSlowdown() {
#if defined(__SANITIZE_ADDRESS__)
    return 4;
#else
    return 1;
#endif
}

}  // namespace bearing::test
