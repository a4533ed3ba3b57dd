// SPDX-License-Identifier: MIT
// readNumber on any text, and showNumber on any finite double: what is shown reads back as
// exactly the number shown, and never as "nan" or "inf".

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz_support.h"
#include "state/numbers.h"

namespace {

using bearing::readNumber;
using bearing::showNumber;

void checkShown(double x) {
    const std::string text = showNumber(x);
    FUZZ_CHECK(!text.empty());
    FUZZ_CHECK(!bearing::fuzz::showsNonFinite(text));
    for (const char c : text)
        FUZZ_CHECK((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'E');
    // The number shown is the decimal value of the text, nearest double.
    double shown = 0.0;
    const char* first = text.data();
    const char* last = first + text.size();
    const bool negative = *first == '-';
    const auto [end, ec] = std::from_chars(negative ? first + 1 : first, last, shown);
    FUZZ_CHECK(ec == std::errc() && end == last);
    if (negative) shown = -shown;
    FUZZ_CHECK(readNumber(text) == shown);
    FUZZ_CHECK(showNumber(shown) == text);
    // 15 significant digits: off by at most half a unit of the 15th.
    FUZZ_CHECK(std::fabs(shown - x) <= std::fabs(x) * 1e-14);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = bearing::fuzz::bytesOf(data, size);
    const double read = readNumber(text);
    FUZZ_CHECK(std::isfinite(read));
    FUZZ_CHECK(!(read == 0.0 && std::signbit(read)));
    checkShown(read);
    if (size >= sizeof(double)) {
        double x = 0.0;
        std::memcpy(&x, data, sizeof x);
        if (std::isfinite(x)) checkShown(x);
    }
    return 0;
}
