// SPDX-License-Identifier: MIT
// The delimited item input on any bytes, directly and as the type list read at start-up; and
// with read limits small enough for the fuzzer to reach (the real ones, 64 MiB of a file and
// 16 MiB of an item, are beyond inputs of 4 MiB): an item keeps its first bytes in whole
// characters, and a file read up to a limit reads as the file cut there.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/form_load.h"
#include "fuzz_support.h"
#include "state/encoding.h"
#include "state/form_state.h"
#include "state/text_file.h"

namespace {

bool holdsLineEnd(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

std::vector<std::string> itemsRead(const char* name, bearing::ReadLimits limits) {
    bearing::TextFile file(name, limits);
    std::vector<std::string> items;
    while (!file.eof()) {
        std::optional<std::string> item = file.readItem();
        if (!item) break;
        items.push_back(std::move(*item));
    }
    FUZZ_CHECK(file.eof());
    return items;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    bearing::fuzz::allowInputsUpTo(argc, argv, std::size_t{4} << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = bearing::fuzz::bytesOf(data, size);
    const bearing::fuzz::InScratchDir here;
    bearing::fuzz::writeFile(bearing::kTypeListFile, bytes);

    // Every item takes at least one byte (its delimiter or its text), so the loop ends.
    const std::vector<std::string> items = itemsRead(bearing::kTypeListFile, {});
    FUZZ_CHECK(items.size() <= size);
    for (const std::string& item : items) {
        FUZZ_CHECK(bearing::isValidUtf8(item));
        FUZZ_CHECK(!holdsLineEnd(item));
    }

    bearing::FormState s;
    bearing::Form_Load(s);
    FUZZ_CHECK(s.List1.items.size() <= static_cast<std::size_t>(bearing::kMaxListItems));
    FUZZ_CHECK(s.List1.items.size() == std::min<std::size_t>(items.size(), bearing::kMaxListItems));
    FUZZ_CHECK(s.List1.selection == -1);

    const std::size_t itemLimit = size == 0 ? 1 : 1 + data[0] % 64;
    const std::vector<std::string> cut =
        itemsRead(bearing::kTypeListFile, {.lineBytes = itemLimit});
    FUZZ_CHECK(cut.size() == items.size());
    for (std::size_t i = 0; i < cut.size(); ++i)
        FUZZ_CHECK(cut[i] == bearing::fuzz::keptPrefix(items[i], itemLimit));

    const std::size_t fileLimit = size == 0 ? 0 : size * data[size - 1] / 255;
    bearing::fuzz::writeFile("prefix.cfg",
                             bytes.substr(0, bearing::fuzz::readablePrefix(bytes, fileLimit)));
    FUZZ_CHECK(itemsRead(bearing::kTypeListFile, {.fileBytes = fileLimit}) ==
               itemsRead("prefix.cfg", {}));
    return 0;
}
