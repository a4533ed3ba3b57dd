// SPDX-License-Identifier: MIT
#include "state/file_writer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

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

struct stat statOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::lstat(p.c_str(), &st), 0) << p;
    return st;
}

TEST(WriteWholeFile, AReplacedFileKeepsItsPermissions) {
    test::TempDir dir;
    const mode_t modes[] = {0444, 0640, 0600, 0755, 0604};
    for (const mode_t mode : modes) {
        SCOPED_TRACE(mode);
        dir.write("report.pdf", "old");
        ASSERT_EQ(::chmod("report.pdf", mode), 0);
        EXPECT_EQ(writeWholeFile("report.pdf", "new"), "");
        EXPECT_EQ(contents(dir.path() / "report.pdf"), "new");
        EXPECT_EQ(statOf(dir.path() / "report.pdf").st_mode & 07777, mode);
        ASSERT_EQ(::chmod("report.pdf", 0644), 0);
    }
    EXPECT_EQ(filesIn(dir.path()), 1u);
}

TEST(WriteWholeFile, AReplacedFileKeepsItsOwnerWhereTheWriterMayGiveIt) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
    test::TempDir dir;
    dir.write("report.pdf", "old");
    ASSERT_EQ(::chown("report.pdf", 4242, 4343), 0);
    ASSERT_EQ(::chmod("report.pdf", 0640), 0);
    EXPECT_EQ(writeWholeFile("report.pdf", "new"), "");
    const struct stat st = statOf(dir.path() / "report.pdf");
    EXPECT_EQ(st.st_uid, 4242u);
    EXPECT_EQ(st.st_gid, 4343u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(WriteWholeFile, WritesThroughSymbolicLinksToTheFileTheyPointTo) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> links;  // name, what it holds
        const char* written;                                     // the file that gets the bytes
    };
    const Case cases[] = {
        {"relative, into a folder", {{"report.pdf", "sub/target.pdf"}}, "sub/target.pdf"},
        {"relative, from a folder", {{"sub/report.pdf", "../target.pdf"}}, "target.pdf"},
        {"a chain", {{"report.pdf", "sub/link"}, {"sub/link", "target.pdf"}}, "sub/target.pdf"},
        {"to a file to come", {{"report.pdf", "sub/new.pdf"}}, "sub/new.pdf"},
        {"absolute", {{"report.pdf", ""}}, "sub/target.pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        fs::create_directory(dir.path() / "sub");
        dir.write("target.pdf", "old");
        dir.write("sub/target.pdf", "old");
        for (const auto& [name, holds] : c.links) {
            const std::string target =
                *holds != '\0' ? holds : (dir.path() / "sub/target.pdf").string();
            fs::create_symlink(target, dir.path() / name);
        }
        const fs::path first = dir.path() / c.links.front().first;
        EXPECT_EQ(writeWholeFile(first.string(), "new"), "");
        EXPECT_EQ(contents(dir.path() / c.written), "new");
        for (const auto& link : c.links) {
            SCOPED_TRACE(link.first);
            EXPECT_TRUE(fs::is_symlink(dir.path() / link.first));
        }
        // Each folder holds its files and links only.
        EXPECT_EQ(filesIn(dir.path()) + filesIn(dir.path() / "sub"),
                  3 + c.links.size() + (std::string(c.name) == "to a file to come"));
    }
}

TEST(WriteWholeFile, ALoopOfLinksIsSaidSo) {
    test::TempDir dir;
    fs::create_symlink("b.pdf", dir.path() / "a.pdf");
    fs::create_symlink("a.pdf", dir.path() / "b.pdf");
    EXPECT_EQ(writeWholeFile("a.pdf", "new"), "слишком много символических ссылок");
    EXPECT_EQ(filesIn(dir.path()), 2u);
}

// Replaced, the file would leave its other name on the old bytes; written in place, it could
// be left half written under both.
TEST(WriteWholeFile, AFileWithHardLinksIsLeftAsItIs) {
    test::TempDir dir;
    dir.write("report.pdf", "old");
    fs::create_hard_link(dir.path() / "report.pdf", dir.path() / "copy.pdf");
    EXPECT_EQ(writeWholeFile("report.pdf", "new"),
              "у файла есть другие имена (жесткие ссылки), которые остались бы со старым "
              "содержимым: выберите другое имя");
    EXPECT_EQ(contents(dir.path() / "report.pdf"), "old");
    EXPECT_EQ(fs::hard_link_count(dir.path() / "copy.pdf"), 2u);
    EXPECT_EQ(filesIn(dir.path()), 2u);
}

TEST(WriteWholeFile, ANameTheFolderCantHoldIsSaidSoBeforeAnyWrite) {
    test::TempDir dir;
    std::string cyrillic;
    for (int i = 0; i < 125; ++i)
        cyrillic += "ж";  // 250 bytes
    const std::string longest = std::string(251, 'a') + ".pdf";
    struct Case {
        std::string name;
        const char* reason;
    };
    const Case cases[] = {
        {longest, ""},
        {"a" + longest, "имя файла длиннее 255 байт (буква кириллицы занимает 2)"},
        {cyrillic + ".pdf", ""},
        {cyrillic + "ж.pdf", "имя файла длиннее 255 байт (буква кириллицы занимает 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        EXPECT_EQ(writeWholeFile(c.name, "bytes"), c.reason);
    }
    EXPECT_EQ(filesIn(dir.path()), 2u);
}

}  // namespace
}  // namespace bearing
