// SPDX-License-Identifier: MIT
// Command1_Click on any box texts, type and factors. The first byte picks the selection of
// List1 (-1 to 3); the rest, cut at LF, gives Fr, Fa, n, C, C0, the earlier text of the life
// box, and selE, selY1, selY2, selY0 (an empty part leaves the factor empty, any other is read
// as a catalogue field is). A box the click writes shows a number that reads back as itself,
// or one of the calculation's messages, never "nan" or "inf".

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "calc/command1_click.h"
#include "calc/result_text.h"
#include "fuzz_support.h"
#include "state/form_state.h"
#include "state/numbers.h"

namespace {

// A box the click wrote holds a number that reads back as itself, or one of its messages.
void checkWritten(const std::string& before, const std::string& after,
                  std::initializer_list<std::string_view> messages) {
    if (after == before) return;
    FUZZ_CHECK(!bearing::fuzz::showsNonFinite(after));
    for (const std::string_view message : messages)
        if (after == message) return;
    FUZZ_CHECK(bearing::showNumber(bearing::readNumber(after)) == after);
}

void click(bearing::FormState& s) {
    const bearing::FormState before = s;
    bearing::Command1_Click(s);
    using namespace bearing;
    checkWritten(before.Text1[1].text, s.Text1[1].text, {"НЕЛЬЗЯ!!!"});
    checkWritten(before.Text4.text, s.Text4.text, {kOutOfRangeText, kUndefinedText, kNoC0Text});
    checkWritten(before.Text5.text, s.Text5.text, {kOutOfRangeText, kUndefinedText, kNoC0Text});
    checkWritten(before.Text6.text, s.Text6.text,
                 {kVeryMuchText, kOutOfRangeText, kUndefinedText, kNoC0Text});
    // The calculation reads the inputs and writes only results.
    FUZZ_CHECK(s.Text1[0].text == before.Text1[0].text);
    FUZZ_CHECK(s.Text1[2].text == before.Text1[2].text);
    FUZZ_CHECK(s.Text2.text == before.Text2.text && s.Text3.text == before.Text3.text);
    FUZZ_CHECK(s.List1.selection == before.List1.selection);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::vector<std::string_view> part =
        bearing::fuzz::linesOf(bearing::fuzz::bytesOf(data + 1, size - 1), 10);
    bearing::FormState s;
    s.List1.items = {"balls", "roll1", "roll2", "roll3"};
    s.List1.selection = static_cast<std::int16_t>(data[0] % 5 - 1);
    s.Text1[0].text = part[0];
    s.Text1[1].text = part[1];
    s.Text1[2].text = part[2];
    s.Text2.text = part[3];
    s.Text3.text = part[4];
    s.Text6.text = part[5];
    s.selE = bearing::fuzz::factorOf(part[6]);
    s.selY1 = bearing::fuzz::factorOf(part[7]);
    s.selY2 = bearing::fuzz::factorOf(part[8]);
    s.selY0 = bearing::fuzz::factorOf(part[9]);
    // Twice: the second click reads what the first wrote ("НЕЛЬЗЯ!!!" reads as 0).
    click(s);
    click(s);
    return 0;
}
