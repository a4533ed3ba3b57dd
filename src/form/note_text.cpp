#include "form/note_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "calc/result_text.h"
#include "state/numbers.h"

namespace bearing {
namespace {

constexpr std::size_t kCutChars = 40;
constexpr int kFigureDigits = 3;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string cutText(std::string_view text) {
    std::size_t chars = 0;
    std::size_t end = 0;
    while (end < text.size()) {
        if (!isContinuationByte(text[end]) && chars++ == kCutChars) break;
        ++end;
    }
    std::string out(text.substr(0, end));
    if (end < text.size()) out += "…";
    return out;
}

std::string quotedText(std::string_view text) { return "«" + cutText(text) + "»"; }

std::string roundedFigure(double x) {
    if (!std::isfinite(x)) return figureText(x);
    // The decimal rounding of to_chars, read back: the double nearest the 3-digit decimal,
    // which showNumber then writes with those digits alone.
    char buf[32];
    const auto written =
        std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, kFigureDigits - 1);
    double rounded = 0;
    // Next to the largest double, rounding up leaves the range: the figure is shown whole.
    if (std::from_chars(buf, written.ptr, rounded).ec != std::errc()) return showNumber(x);
    return showNumber(rounded);
}

}  // namespace bearing
