// SPDX-License-Identifier: MIT
#include "catalogue/strdev.h"

#include <cstddef>

namespace bearing {
namespace {

// Room kept from an earlier line (bytes of a field, or fields of the array) is given back when
// it is more than this and four times more than the new line needs: one huge line must not
// hold its memory for good.
constexpr std::size_t kKeepStorageUpTo = 4096;

template <typename Storage>
bool farTooBig(const Storage& storage, std::size_t needed) {
    return storage.capacity() > kKeepStorageUpTo && storage.capacity() / 4 > needed;
}

}  // namespace

void strdev(std::string_view line, std::vector<std::string>& fields) {
    if (line.empty()) return;
    // Element 0 is carried over, never written; a fresh one is empty.
    if (fields.empty()) fields.emplace_back();
    std::size_t n = 0;
    std::size_t start = 0;
    // The loop ends at the line's end, so a TAB at the very end closes a field and adds none.
    while (start < line.size() && n < kMaxFields) {
        const std::string_view field = nextField(line, start);
        ++n;
        // Assigning into the strings a previous line left reuses their storage.
        if (n < fields.size() && farTooBig(fields[n], field.size())) {
            std::string(field).swap(fields[n]);
        } else if (n < fields.size()) {
            fields[n].assign(field);
        } else {
            fields.emplace_back(field);
        }
    }
    fields.resize(n + 1);
    if (farTooBig(fields, fields.size())) fields.shrink_to_fit();
}

}  // namespace bearing
