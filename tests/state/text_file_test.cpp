// SPDX-License-Identifier: MIT
#include "state/text_file.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <vector>

#include "state/encoding.h"
#include "support/temp_dir.h"
#include "support/utf16.h"

namespace bearing {
namespace {

// All that a file of these bytes gives, read with one kind of input until its end.
template <typename Read>
std::vector<std::string> readAll(std::string_view bytes, Read read, ReadLimits limits = {}) {
    test::TempDir dir;
    dir.write("f.txt", bytes);
    TextFile file("f.txt", limits);
    std::vector<std::string> pieces;
    while (!file.eof()) {
        std::optional<std::string> piece = read(file);
        if (!piece) break;
        pieces.push_back(*piece);
    }
    return pieces;
}

std::vector<std::string> linesOf(std::string_view bytes, ReadLimits limits = {}) {
    return readAll(
        bytes, [](TextFile& f) { return std::optional(f.readLine()); }, limits);
}

std::vector<std::string> itemsOf(std::string_view bytes, ReadLimits limits = {}) {
    return readAll(
        bytes, [](TextFile& f) { return f.readItem(); }, limits);
}

using test::utf16;

using Lines = std::vector<std::string>;

TEST(LineInput, AcceptsEveryLineEnd) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines expected;
    };
    const Case cases[] = {
        {"empty file", "", {}},
        {"one line without end", "abc", {"abc"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"empty lines stay", "a\n\nb\n", {"a", "", "b"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"only a line end", "\n", {""}},
        {"tabs and spaces kept", " a\tb \n", {" a\tb "}},
        {"NUL bytes kept", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(c.bytes), c.expected);
    }
}

TEST(LineInput, LongLineAcrossBuffers) {
    const std::string longLine(300000, 'x');
    EXPECT_EQ(linesOf(longLine + "\r\nend"), (Lines{longLine, "end"}));
    // A CR at the end of one buffer and its LF at the start of the next: one line end.
    const std::string edge(64 * 1024 - 1, 'y');
    EXPECT_EQ(linesOf(edge + "\r\nz"), (Lines{edge, "z"}));
}

TEST(LineInput, EmptyLinesArePassedOverAtOnce) {
    test::TempDir dir;
    dir.write("f.txt", "\n\r\n\r\rab\ncd");
    TextFile file("f.txt");
    EXPECT_TRUE(file.skipEmptyLines());
    EXPECT_FALSE(file.skipEmptyLines());
    EXPECT_EQ(file.readLine(), "ab");
    EXPECT_FALSE(file.skipEmptyLines());
    EXPECT_EQ(file.readLine(), "cd");
    EXPECT_FALSE(file.skipEmptyLines());
    EXPECT_TRUE(file.eof());
}

// The limits at a small scale: the same code keeps the first 16 MiB of a line and reads the
// first 64 MiB of a file.
TEST(ReadLimits, ALineKeepsItsFirstBytesInWholeCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines expected;
    };
    const Case cases[] = {
        {"the rest of the line is passed over", "abcdefgh\nxy", {"abcd", "xy"}},
        {"a line of exactly the limit", "abcd\r\nxy", {"abcd", "xy"}},
        {"the line end after a cut line", "abcdefgh\r\n\rz", {"abcd", "", "z"}},
        {"Cyrillic, cut between letters", "абв\n", {"аб"}},
        {"Cyrillic, a letter cut in two is left out", "xабв\n", {"xа"}},
        {"a four-byte character cut", "x\xF0\x9F\x98\x80", {"x"}},
        {"Windows-1251 counts as UTF-8", "\xE0\xE1\xE2\xFF\n", {"аб"}},
        {"NUL bytes are characters", std::string(10, '\0'), {std::string(4, '\0')}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(c.bytes, {.fileBytes = 1000, .lineBytes = 4}), c.expected);
    }
    // Across the buffers the file is read in.
    const std::string longLine(200000, 'x');
    EXPECT_EQ(linesOf(longLine + "\nend", {.lineBytes = 70000}),
              (Lines{std::string(70000, 'x'), "end"}));
}

TEST(ReadLimits, AFileIsReadUpToItsLimit) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines expected;
    };
    const Case cases[] = {
        {"a line cut at the limit ends there", "0123456789abc\nz", {"0123456789"}},
        {"empty lines count", "\n\n\n\n\n\n\n\n\n\nabc", Lines(10, "")},
        {"a file of exactly the limit", "012\n456\n89", {"012", "456", "89"}},
        {"a character cut by the limit is left out, the file stays UTF-8",
         "012345678\xD0\xB1",
         {"012345678"}},
        {"a sequence cut off where the file ends is no UTF-8",
         "012345678\xD0",
         {"012345678\xD0\xA0"}},
        {"bytes after the limit don't decide the encoding", "Шар\n\n\n\n\xFF", {"Шар", "", "", ""}},
        {"bytes within the limit do", "Шар\n\n\xFF", {"РЁР°СЂ", "", "я"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(c.bytes, {.fileBytes = 10, .lineBytes = 1000}), c.expected);
    }
}

TEST(ReadLimits, AnItemKeepsItsFirstBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines expected;
    };
    const Case cases[] = {
        {"the rest up to the comma is passed over", "abcdefg,hi", {"abcd", "hi"}},
        {"and up to the line end", "abcdefg\nhi", {"abcd", "hi"}},
        {"a quoted item", "\"ab,cdef\"gh,x", {"ab,c", "x"}},
        {"blanks followed by text are inside the item", "abc  x,y", {"abc ", "y"}},
        {"blanks that end the item are dropped", "ab      ,y", {"ab", "y"}},
        {"blanks after the limit only", "abcd    \ny", {"abcd", "y"}},
        {"a letter cut in two is left out", "xабв,y", {"xа", "y"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(itemsOf(c.bytes, {.fileBytes = 1000, .lineBytes = 4}), c.expected);
    }
}

TEST(ItemInput, SplitsAtCommasAndLineEnds) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines expected;
    };
    const Case cases[] = {
        {"empty file", "", {}},
        {"blanks only", "  \n\t\r\n", {}},
        {"four lines with final end", "a\nb\nc\nd\n", {"a", "b", "c", "d"}},
        {"four lines without final end", "a\nb\nc\nd", {"a", "b", "c", "d"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"comma splits", "Шарик, вальцы\n", {"Шарик", "вальцы"}},
        {"quotes keep a comma", "\"Шарик, радиальный\"\nb\n", {"Шарик, радиальный", "b"}},
        {"blanks before an item skipped", "   a\n\t b", {"a", "b"}},
        {"blanks after an unquoted item dropped", "a   \nb\t", {"a", "b"}},
        {"blanks inside kept", "a b  c\n", {"a b  c"}},
        {"blanks inside quotes kept", "\"  a  \"\n", {"  a  "}},
        {"blank lines make no item", "a\n\n   \nb\n\n", {"a", "b"}},
        {"two commas make an empty item", "a,,b", {"a", "", "b"}},
        {"empty quoted item", "\"\",b", {"", "b"}},
        {"comma at line end makes no item", "a,\nb,", {"a", "b"}},
        {"quote inside an item is a character", "ab\"c,d", {"ab\"c", "d"}},
        {"text after the closing quote is kept", "\"a,b\"c d ,e", {"a,bc d", "e"}},
        {"open quote ends at its line end", "\"abc\nd\n", {"abc", "d"}},
        {"open quote at the end of the file", "a\n\"bc", {"a", "bc"}},
        {"five items", "1\n2\n3\n4\n5\n", {"1", "2", "3", "4", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(itemsOf(c.bytes), c.expected);
    }
}

TEST(Encoding, Utf8WithOrWithoutMarkAndWindows1251) {
    const std::string utf8 = "Шариковые 6204\n";
    EXPECT_EQ(linesOf(utf8), (Lines{"Шариковые 6204"}));
    EXPECT_EQ(linesOf("\xEF\xBB\xBF" + utf8), (Lines{"Шариковые 6204"}));
    // The same words in Windows-1251.
    EXPECT_EQ(linesOf("\xD8\xE0\xF0\xE8\xEA\xEE\xE2\xFB\xE5 6204\n"), (Lines{"Шариковые 6204"}));
    // Decided per file: one byte that isn't UTF-8 makes the whole file Windows-1251,
    // including lines that alone would be valid UTF-8.
    EXPECT_EQ(linesOf("\xD0\xA8\n\xFF"), (Lines{"РЁ", "я"}));
    // Truncated, overlong and surrogate sequences are not UTF-8.
    EXPECT_FALSE(isValidUtf8("\xD0"));
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));
    EXPECT_FALSE(isValidUtf8("\xF4\x90\x80\x80"));
    EXPECT_TRUE(isValidUtf8("\xF0\x9F\x98\x80 ok"));
}

// What a Windows editor saves as "Unicode": UTF-16 after a byte-order mark.
TEST(Encoding, Utf16WithAByteOrderMark) {
    struct Case {
        const char* name;
        std::u16string text;
        Lines expected;
    };
    const Case cases[] = {
        {"lines", u"Шариковые 6204\t13500\r\nb\rc\n", {"Шариковые 6204\t13500", "b", "c"}},
        {"only the mark", u"", {}},
        {"a character beyond the first plane", u"x\U0001F600y", {"x\xF0\x9F\x98\x80y"}},
        {"a high surrogate alone", u"x\xD83Dy", {"x\xEF\xBF\xBDy"}},
        {"a low surrogate alone", u"x\xDE00y", {"x\xEF\xBF\xBDy"}},
        {"two high surrogates, then a pair",
         u"\xD83D\xD83D\xDE00",
         {"\xEF\xBF\xBD\xF0\x9F\x98\x80"}},
        {"a high surrogate at the end", u"x\xD83D", {"x\xEF\xBF\xBD"}},
        {"NUL is a character", std::u16string(u"a\0b", 3), {std::string("a\0b", 3)}},
    };
    for (const Case& c : cases) {
        for (const bool bigEndian : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (bigEndian ? ", big endian" : ", little endian"));
            EXPECT_EQ(linesOf(utf16(c.text, bigEndian)), c.expected);
        }
    }
    // An odd byte at the end is half a character.
    EXPECT_EQ(linesOf(utf16(u"ab", false) + "c"), (Lines{"ab\xEF\xBF\xBD"}));
    EXPECT_EQ(itemsOf(utf16(u"\"a, b\", в\r\nг", true)), (Lines{"a, b", "в", "г"}));

    test::TempDir dir;
    dir.write("le.txt", utf16(u"a", false));
    dir.write("be.txt", utf16(u"a", true));
    EXPECT_EQ(TextFile("le.txt").encoding(), TextEncoding::Utf16LE);
    EXPECT_EQ(TextFile("be.txt").encoding(), TextEncoding::Utf16BE);
}

TEST(Encoding, Windows1251TableMatchesTheCLibrary) {
    iconv_t cd = iconv_open("UTF-8", "CP1251");
    if (cd == reinterpret_cast<iconv_t>(-1)) GTEST_SKIP() << "iconv has no CP1251";
    for (int b = 0x80; b <= 0xFF; ++b) {
        if (b == 0x98) continue;  // undefined in this code page
        char in[1] = {static_cast<char>(b)};
        char out[8] = {};
        char* inp = in;
        char* outp = out;
        std::size_t inLeft = 1, outLeft = sizeof out;
        ASSERT_NE(iconv(cd, &inp, &inLeft, &outp, &outLeft), static_cast<std::size_t>(-1)) << b;
        std::string mine;
        appendCp1251AsUtf8(std::string_view(in, 1), mine);
        EXPECT_EQ(mine, std::string(out, outp)) << "byte " << b;
    }
    iconv_close(cd);
    std::string undefinedByte;
    appendCp1251AsUtf8("\x98", undefinedByte);
    EXPECT_EQ(undefinedByte, "\xEF\xBF\xBD");
}

TEST(OpenFailure, NamesTheFileAndTheReason) {
    test::TempDir dir;
    try {
        TextFile file("missing.dat");
        FAIL() << "opened a missing file";
    } catch (const FileError& e) {
        EXPECT_EQ(e.fileName, "missing.dat");
        EXPECT_EQ(e.reason, "файл не найден");
        EXPECT_STREQ(e.what(), "Не удалось открыть файл «missing.dat»: файл не найден.");
    }
    std::filesystem::create_directory("folder.dat");
    EXPECT_THROW(TextFile("folder.dat"), FileError);
}

// Only regular files, refused at once: reading a pipe or a device could wait for good or
// never end.
TEST(OpenFailure, NoPipeOrDevice) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo("pipe.dat", 0600), 0);
    for (const char* name : {"pipe.dat", "/dev/zero", "/dev/null"}) {
        SCOPED_TRACE(name);
        try {
            TextFile file(name);
            FAIL() << "opened " << name;
        } catch (const FileError& e) {
            EXPECT_EQ(e.reason, "это не обычный файл");
        }
    }
}

TEST(ReadFailure, IsAFileErrorNotAnEarlyEnd) {
    // This process's memory at address 0, never mapped: a regular file whose reading fails.
    try {
        TextFile file("/proc/self/mem");
        while (!file.eof())
            file.readLine();
        FAIL() << "read to its end";
    } catch (const FileError& e) {
        EXPECT_EQ(e.fileName, "/proc/self/mem");
        EXPECT_EQ(e.reason, "ошибка чтения");
        EXPECT_STREQ(e.what(), "Не удалось прочитать файл «/proc/self/mem»: ошибка чтения.");
    }
}

TEST(FileBytes, ReadsTheBytesAsTheyAreUpToTheLimit) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t limit;
        std::string read;
        bool beyond;
    };
    const Case cases[] = {
        {"empty", "", 4, "", false},
        {"shorter", std::string("a\0\r\n\xFF", 5), 8, std::string("a\0\r\n\xFF", 5), false},
        {"exactly the limit", "abcd", 4, "abcd", false},
        {"one byte more", "abcde", 4, "abcd", true},
        {"far more", std::string(200000, 'x'), 70000, std::string(70000, 'x'), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.write("f.bin", c.bytes);
        const FileBytes f = readFileBytes("f.bin", c.limit);
        EXPECT_EQ(f.bytes, c.read);
        EXPECT_EQ(f.beyondLimit, c.beyond);
    }
}

TEST(FileBytes, RefusesWhatIsNoRegularFileOrCantBeRead) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo("pipe.json", 0600), 0);
    std::filesystem::create_directory("folder.json");
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& c :
         {Case{"missing.json", "файл не найден"}, Case{"pipe.json", "это не обычный файл"},
          Case{"folder.json", "это не обычный файл"}, Case{"/dev/zero", "это не обычный файл"},
          Case{"/proc/self/mem", "ошибка чтения"}}) {
        SCOPED_TRACE(c.name);
        try {
            readFileBytes(c.name, 1024);
            FAIL() << "read " << c.name;
        } catch (const FileError& e) {
            EXPECT_EQ(e.reason, c.reason);
        }
    }
}

}  // namespace
}  // namespace bearing
