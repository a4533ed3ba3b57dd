// SPDX-License-Identifier: MIT
// Type lists that try to hurt: a quote never closed, one endless line, NUL bytes, bytes that
// are not UTF-8, far too many names, far too big. Each loads as the item rules say (at most
// the first 64 MiB of the file and 16 MiB of a name), in seconds and in memory bounded by
// what is kept.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "form/form_load.h"
#include "robustness/child_process.h"
#include "robustness/peak_memory.h"
#include "state/encoding.h"
#include "state/form_state.h"
#include "state/text_file.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr std::size_t kGiB = std::size_t{1} << 30;
constexpr std::size_t kNameLimit = ReadLimits{}.lineBytes;

std::string repeated(const std::string& unit, std::size_t times) {
    std::string out;
    out.reserve(unit.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += unit;
    return out;
}

TEST(HurtfulTypeList, LoadsAsTheItemRulesSay) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> items;
    };
    const std::string tenMiB(10 * kMiB, 'x');
    const Case cases[] = {
        {"a quote never closed ends at its line end",
         "\"Шариковые,\nРоликовые 1\nРоликовые 2\nРоликовые 3\n",
         {"Шариковые,", "Роликовые 1", "Роликовые 2", "Роликовые 3"}},
        {"a quote still open at the end of the file", "a\n\"b,c", {"a", "b,c"}},
        {"a lone quote", "\"", {""}},
        {"a quote never closed over 10 MB without a line end", "\"" + tenMiB, {tenMiB}},
        {"a 10 MB line without a line end", tenMiB, {tenMiB}},
        {"1 MB of NUL bytes", std::string(kMiB, '\0'), {std::string(kMiB, '\0')}},
        {"a stray byte makes the whole file Windows-1251",
         "Шар\n\xFF",
         {"\xD0\xA0\xD0\x81\xD0\xA0\xC2\xB0\xD0\xA1\xD0\x82", "\xD1\x8F"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write(kTypeListFile, c.bytes);
        const test::PeakMemory memory;
        FormState s;
        Form_Load(s);
        EXPECT_LE(memory.growthBytes(), 8 * c.bytes.size() + 16 * kMiB + test::sanitizerHeadroom());
        EXPECT_EQ(s.List1.items, c.items);
        for (const std::string& item : s.List1.items)
            EXPECT_TRUE(isValidUtf8(item));
    }
}

TEST(HurtfulTypeList, TakesAtMost32767Names) {
    test::TempDir dir;
    dir.write(kTypeListFile, repeated("\"name, quoted\"\n", 40000));
    FormState s;
    Form_Load(s);
    ASSERT_EQ(s.List1.items.size(), std::size_t{32767});
    EXPECT_EQ(s.List1.items.back(), "name, quoted");
    EXPECT_EQ(s.List1.selection, -1);
}

// Writes `head`, then `unit` again and again up to `bytes` bytes in all, then `tail`.
void writeFile(const std::string& head, const std::string& unit, std::size_t bytes,
               const std::string& tail) {
    std::ofstream out(kTypeListFile, std::ios::binary | std::ios::trunc);
    out << head;
    const std::string block = repeated(unit, kMiB / unit.size());
    for (std::size_t written = head.size(); written < bytes; written += block.size())
        out.write(block.data(),
                  static_cast<std::streamsize>(std::min(block.size(), bytes - written)));
    out << tail;
}

// Files of any size load in well under a second, and a machine with 1 GiB of address space
// loads them without running out.
TEST(HurtfulTypeList, HugeFilesLoadWithinTheReadLimits) {
    struct Case {
        const char* name;
        std::function<void()> write;
        std::vector<std::string> items;
        std::size_t memoryBound;  // growth of the peak over the load
        double seconds;           // a generous bound on the load
    };
    const std::string names = "Шариковые\nРоликовые 1\nРоликовые 2\nРоликовые 3\n";
    const std::vector<std::string> four = {"Шариковые", "Роликовые 1", "Роликовые 2",
                                           "Роликовые 3"};
    std::vector<std::string> fourAndHole = four;
    fourAndHole.push_back(std::string(kNameLimit, '\0'));
    const Case cases[] = {
        {"four names, then a 1 GiB hole: one more name, its first 16 MiB",
         [&] {
             std::ofstream(kTypeListFile, std::ios::binary) << names;
             std::filesystem::resize_file(kTypeListFile, kGiB);
         },
         fourAndHole, 96 * kMiB, 5},
        {"a 100 MiB name of byte 0x85, Windows-1251 «…»: its first 16 MiB of UTF-8",
         [] { writeFile("", "\x85", 100 * kMiB, ""); },
         {repeated("…", kNameLimit / 3)},
         96 * kMiB,
         5},
        {"four names, then 200 MiB of blank lines: a name after them is past 64 MiB",
         [&] { writeFile(names, "\r\n \t\n\r", 200 * kMiB, "Лишний\n"); }, four, 32 * kMiB, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        c.write();
        const std::string problems = test::inChildProcess(kGiB, 60, [&] {
            std::string said;
            const test::PeakMemory memory;
            const auto start = std::chrono::steady_clock::now();
            FormState s;
            Form_Load(s);
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (took.count() > c.seconds * test::sanitizerSlowdown())
                said += "took " + std::to_string(took.count()) + " s; ";
            if (memory.growthBytes() > c.memoryBound + test::sanitizerHeadroom())
                said += "peak grew by " + std::to_string(memory.growthBytes() >> 20) + " MiB; ";
            if (s.List1.items != c.items)
                said += "other names (" + std::to_string(s.List1.items.size()) + ")";
            return said;
        });
        EXPECT_EQ(problems, "");
    }
}

// Without memory for a name, start-up ends with the file error the window shows.
TEST(HurtfulTypeList, RunningOutOfMemoryIsAFileError) {
    if (!test::addressSpaceLimited()) GTEST_SKIP() << "AddressSanitizer ends the program instead";
    test::TempDir dir;
    writeFile("", "x", 20 * kMiB, "");
    const std::string problems = test::inChildProcess(test::addressSpaceInUse() + 8 * kMiB, 60, [] {
        try {
            FormState s;
            Form_Load(s);
            return std::string("loaded");
        } catch (const FileError& e) {
            return e.fileName == kTypeListFile && e.reason == "недостаточно памяти"
                       ? std::string()
                       : std::string(e.what());
        }
    });
    EXPECT_EQ(problems, "");
}

}  // namespace
}  // namespace bearing
