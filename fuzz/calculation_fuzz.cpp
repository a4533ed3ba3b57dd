// SPDX-License-Identifier: MIT
// The calculation file's reader on any bytes, and the JSON reader under it. JSON that reads
// writes back (strings escaped by the writer) to a text that reads as the same values; a
// refusal names a place inside the text, at the position its offset has, and a reason of
// valid UTF-8 with nothing a terminal would act on. A file read as a calculation writes back
// to bytes that read as themselves; restored into a window of a small catalogue with the
// choice of record the first byte picks, it changes nothing unless it is restored, and then
// its bearing is the one selected.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "form/calculation_file.h"
#include "form/calculation_restore.h"
#include "form/events.h"
#include "fuzz_support.h"
#include "state/characters.h"
#include "state/encoding.h"
#include "state/json.h"
#include "state/numbers.h"

namespace {

using bearing::JsonValue;

// A plain text for people: valid UTF-8, one line, nothing shown by its code.
bool plainMessage(std::string_view text) {
    if (text.empty() || !bearing::isValidUtf8(text)) return false;
    return bearing::terminalText(text) == text && text.find('\n') == std::string_view::npos;
}

// The value as JSON text, in one canonical form.
void write(const JsonValue& v, std::string& out) {
    switch (v.type) {
        case JsonValue::Type::Null:
            out += "null";
            return;
        case JsonValue::Type::Boolean:
            out += v.boolean ? "true" : "false";
            return;
        case JsonValue::Type::Number:
            out += v.text;
            return;
        case JsonValue::Type::String:
            bearing::appendJsonString(out, v.text);
            return;
        case JsonValue::Type::Array:
        case JsonValue::Type::Object:
            break;
    }
    const bool object = v.type == JsonValue::Type::Object;
    out += object ? '{' : '[';
    for (std::size_t i = 0; i < v.items.size(); ++i) {
        if (i > 0) out += ',';
        if (object) {
            bearing::appendJsonString(out, v.names[i]);
            out += ':';
        }
        write(v.items[i], out);
    }
    out += object ? '}' : ']';
}

void checkJson(std::string_view text) {
    const bearing::JsonLimits limits{std::size_t{2} << 20, 32, std::size_t{1} << 20, 200000};
    const bearing::JsonRead r = bearing::readJson(text, limits);
    if (!r.value) {
        const bearing::JsonPosition& at = r.error.at;
        FUZZ_CHECK(at.offset <= text.size());
        const bearing::JsonPosition again = bearing::jsonPosition(text, at.offset);
        FUZZ_CHECK(again.line == at.line && again.column == at.column);
        FUZZ_CHECK(plainMessage(r.error.reason));
        return;
    }
    std::string once;
    write(*r.value, once);
    const bearing::JsonRead back = bearing::readJson(once, limits);
    FUZZ_CHECK(back.value);
    std::string twice;
    write(*back.value, twice);
    FUZZ_CHECK(once == twice);
}

// A window started in the scratch folder on a catalogue of a few bearings of each type.
bearing::FormState startedWindow() {
    bearing::fuzz::writeFile("tarvel.cfg", "Шариковые\nЦилиндрические\nСферические\nКонические\n");
    bearing::fuzz::writeFile(
        "balls.dat", "6205\t14000\t7800\t25\t52\t15\n6206\t19500\t11200\t30\t62\t16\t\t4750\n");
    bearing::fuzz::writeFile("roll1.dat", "NU 204 ECP\t25100\t22000\t20\t47\t14\n");
    bearing::fuzz::writeFile("roll2.dat",
                             "22206 E\t69000\t64000\t0.31\t2.2\t3.2\t2.2\t30\t62\t20\n");
    bearing::fuzz::writeFile("roll3.dat", "30206\t50000\t44000\t0.37\t1.6\t0.9\t30\t62\t17.25\n");
    bearing::FormState s;
    bearing::raise(s, bearing::Control::Form1, bearing::Event::Load);
    return s;
}

void checkRestore(const bearing::SavedCalculation& c, std::uint8_t pick) {
    const bearing::fuzz::InScratchDir here;
    bearing::FormState s = startedWindow();
    bearing::GuardMemory m;
    std::optional<bearing::ModifiedLifeInputs> in;
    const bearing::FormState before = s;
    const auto choice = static_cast<bearing::RecordChoice>(pick % 3);
    const bearing::RestoreResult r = bearing::restoreCalculation(c, choice, s, m, in);
    if (r.outcome != bearing::RestoreResult::Outcome::Restored) {
        FUZZ_CHECK(s == before);
        FUZZ_CHECK(!in);
        FUZZ_CHECK(!r.message.empty() && bearing::isValidUtf8(r.message));
        return;
    }
    FUZZ_CHECK(s.List1.selection == c.type);
    FUZZ_CHECK(bearing::trim(bearing::selectedText(s.List2)) == bearing::trim(c.designation));
    FUZZ_CHECK(m.last.has_value());
    FUZZ_CHECK(in.has_value() == c.modifiedLife.has_value());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    bearing::fuzz::allowInputsUpTo(argc, argv, (std::size_t{1} << 20) + 4096);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = bearing::fuzz::bytesOf(data, size);
    checkJson(bytes);
    auto read = bearing::readCalculation(bytes);
    if (const std::string* why = std::get_if<std::string>(&read)) {
        FUZZ_CHECK(plainMessage(*why));
        return 0;
    }
    const bearing::SavedCalculation& c = std::get<bearing::SavedCalculation>(read);
    std::string why;
    const std::string written = bearing::calculationFileBytes(c, &why);
    FUZZ_CHECK(!written.empty() && why.empty());
    auto again = bearing::readCalculation(written);
    FUZZ_CHECK(std::holds_alternative<bearing::SavedCalculation>(again));
    FUZZ_CHECK(bearing::calculationFileBytes(std::get<bearing::SavedCalculation>(again), &why) ==
               written);
    checkRestore(c, size > 0 ? data[0] : 0);
    return 0;
}
