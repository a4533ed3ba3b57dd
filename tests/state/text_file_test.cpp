#include "state/text_file.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>
#include <string>
#include <vector>

#include "state/encoding.h"
#include "support/temp_dir.h"

namespace bearing {
namespace {

// All that a file of these bytes gives, read with one kind of input until its end.
template <typename Read>
std::vector<std::string> readAll(std::string_view bytes, Read read) {
    test::TempDir dir;
    dir.write("f.txt", bytes);
    TextFile file("f.txt");
    std::vector<std::string> pieces;
    while (!file.eof()) {
        std::optional<std::string> piece = read(file);
        if (!piece) break;
        pieces.push_back(*piece);
    }
    return pieces;
}

std::vector<std::string> linesOf(std::string_view bytes) {
    return readAll(bytes, [](TextFile& f) { return std::optional(f.readLine()); });
}

std::vector<std::string> itemsOf(std::string_view bytes) {
    return readAll(bytes, [](TextFile& f) { return f.readItem(); });
}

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

}  // namespace
}  // namespace bearing
