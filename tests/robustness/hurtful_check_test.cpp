// SPDX-License-Identifier: MIT
// The catalogue check on files far beyond what the window reads: it stops where the reader
// stops, in seconds and in memory bounded by the reader's limit, not by the file.

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands/check.h"
#include "cli/limits.h"
#include "robustness/peak_memory.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

void writeRepeated(const std::string& name, const std::string& unit, std::size_t bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    std::string block;
    while (block.size() < kMiB)
        block += unit;
    for (std::size_t written = 0; written < bytes; written += block.size())
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

TEST(HurtfulCheck, AFileOfAHundredMegabytes) {
    struct Case {
        const char* name;
        std::string line;
    };
    const Case cases[] = {
        {"UTF-8 lines", "22205 E\t49900\t44000\t0.35\t1.9\t2.9\t1.8\t25\t52\t18\n"},
        // Windows-1251 letters, each two bytes of UTF-8 once read.
        {"Windows-1251 letters", std::string(60, '\xcf') + "\t1\t1\t1\t1\t1\t1\t1\t1\t1\n"},
        {"one endless line", std::string(1000, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        writeRepeated("roll2.dat", c.line, 100 * kMiB);
        const auto start = std::chrono::steady_clock::now();
        const test::PeakMemory memory;
        std::ostringstream out;
        EXPECT_EQ(cli::checkCatalogue(".", out), cli::kCheckProblems);
        EXPECT_LE(memory.growthBytes(), 4 * cli::kFileByteLimit + test::sanitizerHeadroom());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
        EXPECT_NE(out.str().find(
                      "roll2.dat: предупреждение: файл больше 67108864 байт: дальше окно его не "
                      "читает\n"),
                  std::string::npos);
    }
}

// A sparse 1 GiB file of NUL bytes: what the reader takes of it, and what its one line holds.
TEST(HurtfulCheck, AGibibyteOfNulBytes) {
    test::TempDir dir;
    {
        std::ofstream out("balls.dat", std::ios::binary | std::ios::trunc);
        out.seekp(static_cast<std::streamoff>(1024 * kMiB - 1));
        out.put('\0');
    }
    const test::PeakMemory memory;
    std::ostringstream out;
    EXPECT_EQ(cli::checkCatalogue(".", out), cli::kCheckProblems);
    EXPECT_LE(memory.growthBytes(), 4 * cli::kFileByteLimit + test::sanitizerHeadroom());
    std::vector<std::string> balls;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("balls.dat")) balls.push_back(line);
    std::string nuls;  // as a message quotes the designation: its first 40 characters
    for (int i = 0; i < 40; ++i)
        nuls += "\xEF\xBF\xBD";
    EXPECT_EQ(balls,
              (std::vector<std::string>{
                  "balls.dat: предупреждение: файл больше 67108864 байт: дальше окно его не "
                  "читает",
                  "balls.dat: ошибка: байтов NUL 67108864 из 67108864: это не текст; окно читает "
                  "строки как они есть, из одних NUL",
                  "balls.dat:1: предупреждение: строка длиннее 16777216 байт: окно читает только "
                  "ее начало",
                  "balls.dat:1: предупреждение: в обозначении «" + nuls +
                      "…» символ NUL (U+0000): его не видно, и поиск его не найдет",
                  "balls.dat:1: ошибка: 1 поле вместо 6: недостающие (C, C0, d, D, B) читаются "
                  "как 0",
                  "balls.dat: UTF-8; концы строк нет; записей: 1; сверх 32767 не прочитано "
                  "строк: 0; проблем: 5",
              }));
}

}  // namespace
}  // namespace bearing
