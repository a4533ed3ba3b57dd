// SPDX-License-Identifier: MIT
#include "state/read_tap.h"

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"
#include "support/utf16.h"

namespace bearing {
namespace {

// The copy of a read: the file's bytes as they stand, within the reader's limit, whatever
// the procedure needed of them.
TEST(ReadTap, CopiesWhatTheReaderTakes) {
    test::TempDir dir;
    const std::string utf16 = test::utf16(u"x\ty\n", false);
    dir.write("a.txt", utf16);
    dir.write("b.txt", "\xEF\xBB\xBFone\ntwo\n");
    ReadLimits small;
    small.fileBytes = 5;
    {
        const ReadTap tap;
        TextFile a("a.txt");
        EXPECT_EQ(a.readLine(), "x\ty");
        TextFile b("b.txt", small);  // nothing read of it
        const ReadTap inner;
        { const TextFile c("b.txt"); }
        EXPECT_EQ(inner.files().size(), 1u);
        EXPECT_EQ(tap.files().size(), 2u);
    }
    const TappedFile a = readThrough("a.txt");
    EXPECT_EQ(a.bytes, utf16);
    EXPECT_EQ(a.encoding, TextEncoding::Utf16LE);
    EXPECT_FALSE(a.beyondLimit);
    const TappedFile b = readThrough("b.txt", small);
    EXPECT_EQ(b.bytes, "\xEF\xBB\xBFon");
    EXPECT_TRUE(b.beyondLimit);
    EXPECT_EQ(b.error, "");
}

}  // namespace
}  // namespace bearing
