// SPDX-License-Identifier: MIT
// A table of load cases is computed as it is read: a million rows take no more memory than a
// thousand, in every format, failing rows among them. The sanitizer build and the build
// without the window, which run the same code once more, may take fewer rows
// (BEARING_STREAMED_ROWS); every bound is a number of bytes a row, so that a few bytes kept
// for each row fail there as surely as in a million.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "robustness/child_process.h"
#include "robustness/peak_memory.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

#ifndef BEARING_STREAMED_ROWS
#define BEARING_STREAMED_ROWS 1000000
#endif

constexpr std::size_t kMiB = std::size_t{1} << 20;
constexpr std::size_t kSmallRows = 1000;
constexpr std::size_t kLargeRows = BEARING_STREAMED_ROWS;
static_assert(kLargeRows >= 100 * kSmallRows, "too few rows to tell streaming from keeping");
// A million rows may take 10 MiB more than a thousand (about 10 bytes a row), and have far
// less room than the table and its results would take kept whole (about 270 bytes a row).
constexpr std::size_t kGrowthBound = kLargeRows * 10 * kMiB / 1000000;
constexpr std::size_t kRoom = kLargeRows * 256 * kMiB / 1000000;

// Output that is counted and dropped, so the memory measured is the program's own.
class Counted : public std::streambuf {
  public:
    std::size_t bytes = 0;

  protected:
    std::streamsize xsputn(const char*, std::streamsize n) override {
        bytes += static_cast<std::size_t>(n);
        return n;
    }
    int_type overflow(int_type ch) override {
        ++bytes;
        return traits_type::not_eof(ch);
    }
};

// Rows of every kind: valid ones, an overloaded ball, an unknown bearing, a load that isn't
// one; each eighth a long designation that the table cuts.
void writeCases(const std::string& name, std::size_t rows) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << "designation\tFr\tFa\tn\n";
    const char* kinds[] = {"B1\t5\t1\t1000\n",  "B2\t2.5\t0\t300\n", "B1\t1\t15\t1000\n",
                           "NONE\t1\t0\t100\n", "B2\tx\t0\t100\n",   "B1\t3\t0.5\t1500\n",
                           "B2\t7\t2\t20\n"};
    for (std::size_t i = 0; i < rows; ++i)
        out << (i % 8 == 7 ? std::string(60, 'L') + "\t1\t0\t100\n" : kinds[i % 7]);
}

struct CasesRun {
    std::size_t growth = 0;
    std::size_t written = 0;
    int status = -1;
};

CasesRun computed(const std::string& table, const char* format) {
    Counted out;
    Counted err;
    std::ostream outStream(&out);
    std::ostream errStream(&err);
    std::istringstream in;
    const test::HeldMemory memory;
    CasesRun r;
    r.status = cli::runCli({"life", "--type", "balls", "--cases", table, "--format", format},
                           {in, outStream, errStream, false});
    r.growth = memory.growthBytes();
    r.written = out.bytes;
    return r;
}

class StreamedCases : public ::testing::TestWithParam<const char*> {};

TEST_P(StreamedCases, ManyRowsTakeTheMemoryOfAThousand) {
    const char* format = GetParam();
    test::TempDir dir;
    std::ofstream("tarvel.cfg") << "Шариковые\n";
    std::ofstream("balls.dat") << "B1\t30000\t20000\t25\t52\t15\nB2\t14000\t6950\t25\t52\t15\n"
                               << std::string(60, 'L') << "\t9000\t5000\t10\t30\t9\n";
    writeCases("small.tsv", kSmallRows);
    writeCases("large.tsv", kLargeRows);
    const std::string problems =
        test::inChildProcess(test::addressSpaceInUse() + kRoom, 280, [format] {
            // A first run pays for what any run needs once, so that the two compared differ
            // only in their rows.
            computed("small.tsv", format);
            const CasesRun small = computed("small.tsv", format);
            const CasesRun large = computed("large.tsv", format);
            std::string said;
            if (small.status != cli::kExitPartly || large.status != cli::kExitPartly)
                said += "status " + std::to_string(small.status) + ", " +
                        std::to_string(large.status) + "; ";
            if (large.written < kLargeRows / kSmallRows / 2 * small.written)
                said += "not every row written; ";
            if (large.growth > small.growth + kGrowthBound)
                said += std::to_string(kLargeRows) + " rows took " +
                        std::to_string(large.growth >> 10) + " KiB, " + std::to_string(kSmallRows) +
                        " rows " + std::to_string(small.growth >> 10) + " KiB";
            return said;
        });
    EXPECT_EQ(problems, "");
}

INSTANTIATE_TEST_SUITE_P(Formats, StreamedCases,
                         ::testing::Values("table", "tsv", "csv", "json", "text"),
                         [](const ::testing::TestParamInfo<const char*>& format) {
                             return std::string(format.param);
                         });

}  // namespace
}  // namespace bearing
