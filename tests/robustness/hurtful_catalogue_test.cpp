// Catalogue files that try to hurt: far too big, one endless line, NUL bytes, bytes that are
// not UTF-8. Each is loaded as the catalogue rules say (an empty line makes no record, a
// short line loads with its missing numbers 0, at most 32767 records and 32767 fields a
// line), in seconds and in memory bounded by what is kept, not by the size of the file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/list1_click.h"
#include "form/events.h"
#include "robustness/peak_memory.h"
#include "state/encoding.h"
#include "state/form_state.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

using Column = std::vector<Value> FormState::*;
using namespace std::string_literals;

constexpr std::size_t kMiB = std::size_t{1} << 20;
const char* const kFileOf[] = {"balls.dat", "roll1.dat", "roll2.dat", "roll3.dat"};

// The columns each type reads.
std::vector<Column> columnsOf(int type) {
    if (type == 2)
        return {&FormState::colC,  &FormState::colC0, &FormState::colE,
                &FormState::colY1, &FormState::colY2, &FormState::colY0,
                &FormState::cold,  &FormState::colD,  &FormState::colB};
    if (type == 3)
        return {&FormState::colC,  &FormState::colC0, &FormState::colE, &FormState::colY1,
                &FormState::colY0, &FormState::cold,  &FormState::colD, &FormState::colB};
    return {&FormState::colC, &FormState::colC0, &FormState::cold, &FormState::colD,
            &FormState::colB};
}

// Writes `unit` again and again until the file holds `bytes` bytes, without building the
// whole file in memory; numbered units get their number in place of "#".
void writeRepeated(const std::string& name, const std::string& unit, std::size_t bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    std::string block;
    std::size_t written = 0;
    for (std::size_t i = 1; written < bytes; ++i) {
        std::string u = unit;
        if (const auto hash = u.find('#'); hash != std::string::npos)
            u.replace(hash, 1, std::to_string(i));
        block += u;
        if (block.size() >= kMiB || written + block.size() >= bytes) {
            const std::size_t take = std::min(block.size(), bytes - written);
            out.write(block.data(), static_cast<std::streamsize>(take));
            written += take;
            block.clear();
        }
    }
}

FormState loaded(int type) {
    FormState s;
    for (const char* name : {"balls", "roll1", "roll2", "roll3"})
        append(s.List1, name);
    setSelection(s, ListId::List1, type);
    return s;
}

TEST(HurtfulCatalogue, LoadsWithinTheLimits) {
    struct Case {
        const char* name;
        int type;
        std::function<void(const std::string&)> write;
        std::size_t records;
        std::function<bool(const std::string&)> firstDesignation;
        double firstC;
        double lastB;
        std::size_t memoryBound;  // growth of the peak over the load
    };
    const Case cases[] = {
        {"100 MB of lines: the first 32767 load", 2,
         [](const std::string& f) {
             writeRepeated(f, "R#\t49900\t44000\t0.35\t1.9\t2.9\t1.8\t25\t52\t18\r\n", 100 * kMiB);
         },
         32767, [](const std::string& d) { return d == "R1"; }, 49900, 18, 64 * kMiB},
        {"a 10 MB line of letters without a line end: one record, numbers 0", 0,
         [](const std::string& f) { writeRepeated(f, "A", 10 * kMiB); }, 1,
         [](const std::string& d) { return d == std::string(10 * kMiB, 'A'); }, 0, 0, 96 * kMiB},
        {"a 10 MB line of fields without a line end: the first 32767 fields kept", 2,
         [](const std::string& f) { writeRepeated(f, "1\t", 10 * kMiB); }, 1,
         [](const std::string& d) { return d == "1"; }, 1, 1, 32 * kMiB},
        {"1 MB of NUL bytes: one line, numbers 0", 1,
         [](const std::string& f) { writeRepeated(f, std::string(1, '\0'), kMiB); }, 1,
         [](const std::string& d) { return d == std::string(kMiB, '\0'); }, 0, 0, 32 * kMiB},
        {"NUL bytes inside fields end no field and no number early", 3,
         [](const std::string& f) {
             std::ofstream(f, std::ios::binary)
                 << "7\0"s + "204\t5\0"s + "9\t1\t1\t1\t1\t1\t1\t8\n";
         },
         1, [](const std::string& d) { return d == "7\0"s + "204"; }, 5, 8, 32 * kMiB},
        {"nothing but line ends: no record", 3,
         [](const std::string& f) { writeRepeated(f, "\r\n\n\r", kMiB); }, 0, nullptr, 0, 0,
         32 * kMiB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        c.write(kFileOf[c.type]);
        const test::PeakMemory memory;
        FormState s = loaded(c.type);
        EXPECT_LE(memory.growthBytes(), c.memoryBound + test::sanitizerHeadroom());
        ASSERT_EQ(s.List2.items.size(), c.records);
        EXPECT_EQ(s.List2.selection, -1);
        for (const Column col : columnsOf(c.type)) {
            const std::vector<Value>& column = s.*col;
            ASSERT_EQ(column.size(), c.records + 1);
            EXPECT_FALSE(column[0]);
            for (std::size_t r = 1; r <= c.records; ++r)
                ASSERT_TRUE(column[r] && std::isfinite(*column[r])) << "record " << r;
        }
        if (c.records == 0) continue;
        EXPECT_TRUE(c.firstDesignation(s.List2.items.front()));
        EXPECT_EQ(*s.colC[1], c.firstC);
        EXPECT_EQ(*s.colB[c.records], c.lastB);
        EXPECT_LE(s.fields.size(), std::size_t{32768});
    }
}

// Bytes that are no UTF-8 make the file Windows-1251 as a whole; every designation is then
// valid UTF-8 (the one undefined byte, 0x98, shows as U+FFFD) and the numbers are unharmed.
TEST(HurtfulCatalogue, InvalidUtf8ReadsAsWindows1251) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> designations;
        std::vector<double> c;
    };
    const std::string rest = "\t13500\t6550\t20\t47\t14\n";
    const Case cases[] = {
        {"one stray byte after valid Cyrillic",
         "6204-\xD0\xA9" + rest + "6205\xFF" + rest,
         {"6204-\xD0\xA0\xC2\xA9", "6205\xD1\x8F"},
         {13500, 13500}},
        {"overlong form and surrogate",
         "\xC0\xAF" + rest + "\xED\xA0\x80" + rest,
         {"\xD0\x90\xD0\x87", "\xD0\xBD\xC2\xA0\xD0\x82"},
         {13500, 13500}},
        {"a sequence cut off at the end of the file",
         "6204" + rest + "\xE2\x82",
         {"6204", "\xD0\xB2\xE2\x80\x9A"},
         {13500, 0}},
        {"the byte Windows-1251 leaves undefined", "\x98" + rest, {"\xEF\xBF\xBD"}, {13500}},
        {"a byte-order mark followed by an invalid byte",
         "\xEF\xBB\xBF"
         "A\x80" +
             rest,
         {"\xD0\xBF\xC2\xBB\xD1\x97"
          "A\xD0\x82"},
         {13500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write("balls.dat", c.bytes);
        const FormState s = loaded(0);
        EXPECT_EQ(s.List2.items, c.designations);
        for (const std::string& item : s.List2.items)
            EXPECT_TRUE(isValidUtf8(item));
        ASSERT_EQ(s.colC.size(), c.c.size() + 1);
        for (std::size_t r = 1; r <= c.c.size(); ++r)
            EXPECT_EQ(num(s.colC[r]), c.c[r - 1]) << "record " << r;
    }
}

}  // namespace
}  // namespace bearing
