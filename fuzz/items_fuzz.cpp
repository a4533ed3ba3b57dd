// The delimited item input on any bytes, directly and as the type list read at start-up.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "form/form_load.h"
#include "fuzz_support.h"
#include "state/encoding.h"
#include "state/form_state.h"
#include "state/text_file.h"

namespace {

bool holdsLineEnd(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = bearing::fuzz::bytesOf(data, size);
    const bearing::fuzz::InScratchDir here;
    bearing::fuzz::writeFile(bearing::kTypeListFile, bytes);

    // Every item takes at least one byte (its delimiter or its text), so the loop ends.
    bearing::TextFile file(bearing::kTypeListFile);
    std::size_t items = 0;
    while (!file.eof()) {
        const auto item = file.readItem();
        if (!item) break;
        ++items;
        FUZZ_CHECK(items <= size);
        FUZZ_CHECK(bearing::isValidUtf8(*item));
        FUZZ_CHECK(!holdsLineEnd(*item));
    }
    FUZZ_CHECK(file.eof());

    bearing::FormState s;
    bearing::Form_Load(s);
    FUZZ_CHECK(s.List1.items.size() <= static_cast<std::size_t>(bearing::kMaxListItems));
    FUZZ_CHECK(s.List1.items.size() == std::min<std::size_t>(items, bearing::kMaxListItems));
    FUZZ_CHECK(s.List1.selection == -1);
    return 0;
}
