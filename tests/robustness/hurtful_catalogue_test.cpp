// SPDX-License-Identifier: MIT
// Catalogue files that try to hurt: far too big, one endless line, NUL bytes, bytes that are
// not UTF-8, a pipe in the file's place. Each is loaded as the catalogue rules say (an empty
// line makes no record, a short line loads with its missing numbers 0, at most 32767 records
// and 32767 fields a line, the first 64 MiB of a file and 16 MiB of a line), in seconds and
// in memory bounded by what is kept, not by the size of the file.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/list1_click.h"
#include "form/events.h"
#include "robustness/child_process.h"
#include "robustness/peak_memory.h"
#include "state/encoding.h"
#include "state/form_state.h"
#include "state/text_file.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

using Column = std::vector<Value> FormState::*;
using namespace std::string_literals;

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr std::size_t kGiB = std::size_t{1} << 30;
constexpr std::size_t kLineLimit = ReadLimits{}.lineBytes;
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
    if (unit.find('#') == std::string::npos) {
        // The same block over and over, made once.
        while (block.size() < kMiB)
            block += unit;
        for (; written < bytes; written += std::min(block.size(), bytes - written))
            out.write(block.data(),
                      static_cast<std::streamsize>(std::min(block.size(), bytes - written)));
        return;
    }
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

// Seconds since `start`.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// What the read limits are for: files of any size load in a fraction of a second, and a
// machine with 1 GiB of address space loads them without running out.
TEST(HurtfulCatalogue, HugeFilesLoadWithinTheReadLimits) {
    struct Case {
        const char* name;
        int type;
        std::function<void(const std::string&)> write;
        std::size_t records;
        std::string first;  // designation
        std::string last;
        std::size_t memoryBound;  // growth of the peak over the load
        double seconds;           // a generous bound on the load
    };
    const std::string record = "\t49900\t44000\t0.35\t1.9\t2.9\t1.8\t25\t52\t18\n";
    // The Windows-1251 byte 0x85 as UTF-8, as many as 16 MiB hold.
    std::string ellipses = "…";
    while (ellipses.size() * 2 <= kLineLimit)
        ellipses += ellipses;
    ellipses.append(ellipses, 0, kLineLimit / 3 * 3 - ellipses.size());
    const Case cases[] = {
        {"a sparse 1 GiB file, one line of NUL bytes: its first 16 MiB", 0,
         [](const std::string& f) {
             std::ofstream{f};
             std::filesystem::resize_file(f, kGiB);
         },
         1, std::string(kLineLimit, '\0'), std::string(kLineLimit, '\0'), 96 * kMiB, 5},
        {"a 100 MiB line of byte 0x85, Windows-1251 «…»: its first 16 MiB of UTF-8", 1,
         [](const std::string& f) { writeRepeated(f, "\x85", 100 * kMiB); }, 1, ellipses, ellipses,
         96 * kMiB, 5},
        {"32767 lines, then a 10 GiB hole", 2,
         [&](const std::string& f) {
             {
                 std::ofstream out(f, std::ios::binary);
                 for (int i = 1; i <= 32767; ++i)
                     out << "R" << i << record;
             }
             std::filesystem::resize_file(f, std::filesystem::file_size(f) + 10 * kGiB);
         },
         32767, "R1", "R32767", 64 * kMiB, 1},
        {"200 MiB of empty lines between two records: the second is past 64 MiB", 3,
         [&](const std::string& f) {
             writeRepeated(f, "\r\n\n\r", 200 * kMiB);
             const std::string lines = std::filesystem::path(f).string() + ".lines";
             std::filesystem::rename(f, lines);
             std::ofstream out(f, std::ios::binary);
             out << "R1" << record << std::ifstream(lines, std::ios::binary).rdbuf() << "R2"
                 << record;
             std::filesystem::remove(lines);
         },
         1, "R1", "R1", 32 * kMiB, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        c.write(kFileOf[c.type]);
        const std::string problems = test::inChildProcess(kGiB, 60, [&] {
            std::string said;
            const test::PeakMemory memory;
            const auto start = std::chrono::steady_clock::now();
            const FormState s = loaded(c.type);
            const double seconds = secondsSince(start);
            if (seconds > c.seconds * test::sanitizerSlowdown())
                said += "took " + std::to_string(seconds) + " s; ";
            if (memory.growthBytes() > c.memoryBound + test::sanitizerHeadroom())
                said += "peak grew by " + std::to_string(memory.growthBytes() >> 20) + " MiB; ";
            if (s.List2.items.size() != c.records)
                return said + std::to_string(s.List2.items.size()) + " records";
            if (s.List2.items.front() != c.first) said += "first designation differs; ";
            if (s.List2.items.back() != c.last) said += "last designation differs; ";
            for (const Column col : columnsOf(c.type)) {
                if ((s.*col).size() != c.records + 1) said += "a column of another size; ";
            }
            if (s.fields.capacity() > 32768) said += "the fields keep too much room; ";
            return said;
        });
        EXPECT_EQ(problems, "");
    }
}

// A pipe put in the catalogue's place between a look at its name and the open used to block
// the open for good: a thread swaps a pipe and a regular file while the type is loaded again
// and again. Each load reads the file or refuses the pipe, at once.
TEST(HurtfulCatalogue, APipeSwappedInNeverBlocks) {
    test::TempDir dir;
    dir.write("regular", "6204\t13500\t6550\t20\t47\t14\n");
    dir.write("balls.dat", "6204\t13500\t6550\t20\t47\t14\n");
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    const std::string problems = test::inChildProcess(kGiB, 20, [] {
        std::atomic<bool> stop{false};
        std::thread swapper([&stop] {
            for (bool pipe = true; !stop; pipe = !pipe) {
                if (::link(pipe ? "pipe" : "regular", "next") == 0) ::rename("next", "balls.dat");
            }
        });
        int read = 0;
        int refused = 0;
        std::string said;
        const auto start = std::chrono::steady_clock::now();
        // The old fault blocked within a few thousand loads.
        while ((read < 5000 || refused < 5000) && secondsSince(start) < 5) {
            try {
                const FormState s = loaded(0);
                if (s.List2.items == std::vector<std::string>{"6204"}) {
                    ++read;
                } else {
                    said = "loaded " + std::to_string(s.List2.items.size()) + " records; ";
                }
            } catch (const FileError& e) {
                if (e.reason == "это не обычный файл") {
                    ++refused;
                } else {
                    said = std::string(e.what()) + "; ";
                }
            }
        }
        stop = true;
        swapper.join();
        if (read < 100 || refused < 100)
            said += "read " + std::to_string(read) + ", refused " + std::to_string(refused);
        return said;
    });
    EXPECT_EQ(problems, "");
}

// Without memory for what a file holds, the load ends with the file error the window shows,
// not with an abort: where memory runs out, in the reader or in the load around it, depends
// on how much there is.
TEST(HurtfulCatalogue, RunningOutOfMemoryIsAFileError) {
    if (!test::addressSpaceLimited()) GTEST_SKIP() << "AddressSanitizer ends the program instead";
    test::TempDir dir;
    writeRepeated("balls.dat", "x", 20 * kMiB);
    for (const std::size_t headroom : {4 * kMiB, 8 * kMiB, 40 * kMiB}) {
        SCOPED_TRACE(std::to_string(headroom >> 20) + " MiB free");
        const std::string problems =
            test::inChildProcess(test::addressSpaceInUse() + headroom, 60, [] {
                try {
                    loaded(0);
                    return std::string("loaded");
                } catch (const FileError& e) {
                    return e.fileName == "balls.dat" && e.reason == "недостаточно памяти"
                               ? std::string()
                               : std::string(e.what());
                }
            });
        EXPECT_EQ(problems, "");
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
