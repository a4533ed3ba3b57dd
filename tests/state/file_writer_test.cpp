// SPDX-License-Identifier: MIT
#include "state/file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

namespace bearing {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Nothing but the files named: no temporary file is left.
std::size_t filesIn(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(WriteWholeFile, WritesAndReplacesWhole) {
    test::TempDir dir;
    EXPECT_EQ(writeWholeFile("report.pdf", std::string("%PDF\0x", 6)), "");
    EXPECT_EQ(contents(dir.path() / "report.pdf"), std::string("%PDF\0x", 6));
    EXPECT_EQ(writeWholeFile((dir.path() / "report.pdf").string(), "second"), "");
    EXPECT_EQ(contents(dir.path() / "report.pdf"), "second");
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

TEST(WriteWholeFile, SaysWhyAndLeavesNothing) {
    test::TempDir dir;
    dir.write("file", "x");
    fs::create_directory(dir.path() / "folder");
    struct Case {
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"missing/report.pdf", "нет такой папки"},
        {"file/report.pdf", "часть пути — не папка"},
        {"folder", "это папка"},
        {"folder/", "это папка"},
        {"", "это папка"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(writeWholeFile(c.path, "bytes"), c.reason);
    }
    EXPECT_EQ(filesIn(dir.path()), 2u);
    EXPECT_EQ(filesIn(dir.path() / "folder"), 0u);
    EXPECT_EQ(contents(dir.path() / "file"), "x");
}

}  // namespace
}  // namespace bearing
