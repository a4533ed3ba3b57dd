// SPDX-License-Identifier: MIT
// strdev on any bytes: two lines in a row (the input cut at its first LF), so that the
// second call meets what the first one left in fields.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/strdev.h"
#include "fuzz_support.h"

namespace {

constexpr std::size_t kMaxFields = 32767;

// The fields of a non-empty line, cut at TABs the plain way; a TAB at the end adds none.
std::vector<std::string_view> reference(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) tab = line.size();
        out.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    return out;
}

void checkSplit(std::string_view line, std::vector<std::string>& fields) {
    const std::vector<std::string> before = fields;
    bearing::strdev(line, fields);
    if (line.empty()) {
        FUZZ_CHECK(fields == before);
        return;
    }
    std::vector<std::string_view> expected = reference(line);
    if (expected.size() > kMaxFields) expected.resize(kMaxFields);
    FUZZ_CHECK(fields.size() == expected.size() + 1);
    FUZZ_CHECK(fields[0].empty());
    for (std::size_t i = 0; i < expected.size(); ++i)
        FUZZ_CHECK(fields[i + 1] == expected[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = bearing::fuzz::bytesOf(data, size);
    const std::size_t cut = input.find('\n');
    std::vector<std::string> fields;
    if (cut == std::string_view::npos) {
        checkSplit(input, fields);
        checkSplit({}, fields);
    } else {
        checkSplit(input.substr(0, cut), fields);
        checkSplit(input.substr(cut + 1), fields);
    }
    return 0;
}
