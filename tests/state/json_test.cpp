// SPDX-License-Identifier: MIT
#include "state/json.h"

#include <gtest/gtest.h>

#include <string>

namespace bearing {
namespace {

using Type = JsonValue::Type;

TEST(JsonReader, ReadsEveryKindOfValueInOrder) {
    const JsonRead r = readJson(
        " {\"a\": [1, -2.5e3, 0, true, false, null], \"b\": {\"c\": \"x\"}, \"\": \"\"} \n");
    ASSERT_TRUE(r.value) << jsonErrorText(r.error);
    const JsonValue& v = *r.value;
    ASSERT_EQ(v.type, Type::Object);
    EXPECT_EQ(v.names, (std::vector<std::string>{"a", "b", ""}));
    const JsonValue& a = *v.member("a");
    ASSERT_EQ(a.items.size(), 6u);
    EXPECT_EQ(a.items[0].number, 1);
    EXPECT_EQ(a.items[1].number, -2500);
    EXPECT_EQ(a.items[1].text, "-2.5e3");
    EXPECT_EQ(a.items[2].number, 0);
    EXPECT_TRUE(a.items[3].boolean);
    EXPECT_EQ(a.items[4].type, Type::Boolean);
    EXPECT_FALSE(a.items[4].boolean);
    EXPECT_EQ(a.items[5].type, Type::Null);
    EXPECT_EQ(v.member("b")->member("c")->text, "x");
    EXPECT_EQ(v.member("b")->member("c")->offset, 53u);  // its opening quote
    EXPECT_EQ(v.member("nothing"), nullptr);
    EXPECT_EQ(a.member("a"), nullptr);  // not an object
}

TEST(JsonReader, DecodesEveryEscape) {
    struct Case {
        const char* name;
        std::string json;
        std::string text;
    };
    const Case cases[] = {
        {"short escapes", R"("\" \\ \/ \b \f \n \r \t")", "\" \\ / \b \f \n \r \t"},
        {"a letter", R"("\u0041")", "A"},
        {"Cyrillic, either case of hex digits", R"("\u0436\u042F\u044f")", "жЯя"},
        {"NUL is a character like any", R"("a\u0000b")", std::string("a\0b", 3)},
        {"a surrogate pair", R"("\uD83D\uDE00")", "\xF0\x9F\x98\x80"},
        {"the last code point", R"("\uDBFF\uDFFF")", "\xF4\x8F\xBF\xBF"},
        {"UTF-8 as it stands", "\"Подшипник 6206 — ☺\"", "Подшипник 6206 — ☺"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JsonRead r = readJson(c.json);
        ASSERT_TRUE(r.value) << jsonErrorText(r.error);
        EXPECT_EQ(r.value->type, Type::String);
        EXPECT_EQ(r.value->text, c.text);
    }
}

TEST(JsonReader, PassesOverAByteOrderMarkAtTheStartOnly) {
    ASSERT_TRUE(readJson("\xEF\xBB\xBF{}").value);
    EXPECT_FALSE(readJson("{}\xEF\xBB\xBF").value);
}

TEST(JsonReader, RefusesWithTheLineAndColumnOfTheFault) {
    struct Case {
        const char* name;
        std::string json;
        std::size_t line, column;
        std::string reason;
        JsonLimits limits = {};
    };
    const Case cases[] = {
        {"empty", "", 1, 1, "текст обрывается: ожидается значение"},
        {"only white space", " \n ", 2, 2, "текст обрывается: ожидается значение"},
        {"cut after the brace", "{", 1, 2, "текст обрывается: ожидается имя поля в кавычках"},
        {"cut after a member", "{\"a\": 1", 1, 8, "текст обрывается: ожидается «,» или «}»"},
        {"cut inside a string", "{\"a\": \"xy", 1, 10, "текст обрывается внутри строки"},
        {"cut after a backslash", "\"\\", 1, 3, "текст обрывается: ожидается знак после «\\»"},
        {"comma before a brace", "{\"a\": 1,}", 1, 9, "лишняя запятая перед «}»"},
        {"comma before a bracket", "[1,]", 1, 4, "лишняя запятая перед «]»"},
        {"no comma", "[1 2]", 1, 4, "ожидается «,» или «]», а стоит «2»"},
        {"no colon", "{\"a\" 1}", 1, 6, "ожидается «:» после имени поля «a», а стоит «1»"},
        {"a name without quotes", "{a: 1}", 1, 2, "ожидается имя поля в кавычках, а стоит «a»"},
        {"single quotes", "['a']", 1, 2, "ожидается значение, а стоит «'»"},
        {"a comment", "// note\n{}", 1, 1, "ожидается значение, а стоит «/»"},
        {"a TAB in a string", "\"a\tb\"", 1, 3,
         "знак U+0009 внутри строки (в JSON он пишется как \\u0009)"},
        {"a line end in a string", "[\"a\nb\"]", 1, 4, "знак U+000A внутри строки"},
        {"an unknown escape", "\"\\x\"", 1, 2,
         "неизвестная экранирующая последовательность: «\\» и «x»"},
        {"\\u with three digits", "\"\\u12\"", 1, 2,
         "после «\\u» нужны четыре шестнадцатеричные цифры"},
        {"a high surrogate alone", "\"\\uD800\"", 1, 2,
         "\\uD800 — первая половина суррогатной пары без второй"},
        {"a high surrogate before a letter", "\"\\uD83D\\u0041\"", 1, 2,
         "первая половина суррогатной пары"},
        {"a low surrogate alone", "\"\\uDC00\"", 1, 2,
         "\\uDC00 — вторая половина суррогатной пары без первой"},
        {"a leading zero", "[01]", 1, 2, "число пишется без нулей впереди"},
        {"a minus alone", "-", 1, 2, "в числе после «-» нужна цифра"},
        {"a point without digits", "1.", 1, 3, "в числе после точки нужна цифра"},
        {"an exponent without digits", "1e+", 1, 4, "в числе после «e» нужна цифра"},
        {"a plus sign", "+1", 1, 1, "число пишется без «+» впереди"},
        {"a point first", ".5", 1, 1, "«0.5», а не «.5»"},
        {"beyond the doubles", "[1e999]", 1, 2, "число «1e999» вне диапазона чисел"},
        {"a misspelt word", "tru", 1, 1, "«tru» — не значение JSON"},
        {"NaN", "[NaN]", 1, 2, "«NaN» — не значение JSON"},
        {"text after the value", "{} x", 1, 4, "после конца значения лишний текст: «x»"},
        {"a second value", "1 2", 1, 3, "после конца значения лишний текст: «2»"},
        {"a name twice", "{\"a\": 1,\n \"a\": 2}", 2, 2, "поле «a» уже было (строка 1, столбец 2)"},
        {"a NUL byte", std::string("[\0]", 3), 1, 2, "ожидается значение, а стоит нулевой байт"},
        {"a NUL byte in a string", std::string("\"a\0\"", 4), 1, 3, "нулевой байт внутри строки"},
        {"a byte that is not UTF-8", "[\"\xFF\"]", 1, 3, "байт 0xFF (не UTF-8) внутри строки"},
        {"half a character", "[\"\xD0\"]", 1, 3, "байт 0xD0 (не UTF-8) внутри строки"},
        {"Windows-1251 outside a string", "\xCF", 1, 1,
         "ожидается значение, а стоит байт 0xCF (не UTF-8)"},
        {"columns count characters", "[\"жж\", @]", 1, 8, "ожидается значение, а стоит «@»"},
        {"CR LF, LF and CR end lines", "[\r\n1,\n2,\r3,\r\n]", 5, 1, "лишняя запятая перед «]»"},
        {"deeper than the bound",
         "[[[[]]]]",
         1,
         4,
         "вложенность глубже 3 уровней",
         {1 << 20, 3, 100, 100}},
        {"a string over the bound",
         "[\"abcde\"]",
         1,
         2,
         "строка длиннее 4 байт",
         {1 << 20, 8, 4, 100}},
        {"more values than the bound",
         "[1, 2, 3]",
         1,
         8,
         "больше 3 значений",
         {1 << 20, 8, 100, 3}},
        {"longer than the bound",
         "[1, 2]",
         1,
         5,
         "текст длиннее 4 байт (6 байт)",
         {4, 8, 100, 100}},
        {"a mebibyte bound", std::string((1 << 20) + 1, ' '), 1, (1 << 20) + 1,
         "текст длиннее 1 МиБ (1048577 байт)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const JsonRead r = readJson(c.json, c.limits);
        ASSERT_FALSE(r.value);
        EXPECT_EQ(r.error.at.line, c.line);
        EXPECT_EQ(r.error.at.column, c.column);
        EXPECT_NE(r.error.reason.find(c.reason), std::string::npos) << r.error.reason;
        EXPECT_EQ(r.error.overLimit, c.limits.depth != JsonLimits{}.depth ||
                                         c.limits.stringBytes != JsonLimits{}.stringBytes ||
                                         c.limits.values != JsonLimits{}.values ||
                                         c.limits.bytes != JsonLimits{}.bytes ||
                                         c.json.size() > JsonLimits{}.bytes);
        EXPECT_EQ(jsonErrorText(r.error).rfind("строка " + std::to_string(c.line) + ", столбец " +
                                                   std::to_string(c.column) + ": ",
                                               0),
                  0u);
    }
}

TEST(JsonReader, StopsADeepNestingAtItsBoundWithoutRecursingFurther) {
    // A million brackets would exhaust the stack of a reader that recursed for each.
    const std::string deep(1'000'000, '[');
    const JsonRead r = readJson(deep, {std::size_t{2} << 20, 32, 100, 2'000'000});
    ASSERT_FALSE(r.value);
    EXPECT_EQ(r.error.at.column, 33u);
    EXPECT_EQ(r.error.reason, "вложенность глубже 32 уровней");
}

TEST(JsonWriter, EscapesWhatAnEditorWouldActOnAndReadsBackAsWritten) {
    struct Case {
        const char* name;
        std::string text;
        std::string json;
    };
    const Case cases[] = {
        {"plain", "6206", "\"6206\""},
        {"Cyrillic stays", "Подшипник", "\"Подшипник\""},
        {"quotes and backslashes", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"line ends and TABs", "a\nb\r\tc", "\"a\\nb\\r\\tc\""},
        {"other control characters", std::string("\0\x01\x7F", 3), "\"\\u0000\\u0001\\u007f\""},
        {"C1 control", "\xC2\x85", "\"\\u0085\""},
        {"a direction override",
         "\xE2\x80\xAE"
         "1026",
         "\"\\u202e1026\""},
        {"a zero-width space", "6205\xE2\x80\x8B", "\"6205\\u200b\""},
        {"beyond the first plane, invisible", "\xF3\xA0\x80\x81", "\"\\udb40\\udc01\""},
        {"beyond the first plane, visible", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
        {"a byte that is not UTF-8",
         "a\xFF"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},
        // Runs of Cyrillic and ASCII end where a character asks for more.
        {"Cyrillic, a quote and a C1 control", "Ш\"Ж\xC2\x85я", "\"Ш\\\"Ж\\u0085я\""},
        {"a Cyrillic lead byte without its continuation",
         "Ж\xD0"
         "A",
         "\"Ж\xEF\xBF\xBD"
         "A\""},
        {"a Cyrillic lead byte at the end", "Ж\xD1", "\"Ж\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        appendJsonString(out, c.text);
        EXPECT_EQ(out, c.json);
        const JsonRead back = readJson(out);
        ASSERT_TRUE(back.value) << jsonErrorText(back.error);
        if (c.json.find("\xEF\xBF\xBD") == std::string::npos) {
            EXPECT_EQ(back.value->text, c.text);
        }
    }
}

TEST(JsonPosition, CountsLinesAndCharactersUpToTheOffset) {
    const std::string text = "ab\nжж\r\nx\ry";
    EXPECT_EQ(jsonPosition(text, 0).column, 1u);
    EXPECT_EQ(jsonPosition(text, 2).column, 3u);
    const JsonPosition x = jsonPosition(text, 9);  // after CR LF
    EXPECT_EQ(x.line, 3u);
    EXPECT_EQ(x.column, 1u);
    const JsonPosition y = jsonPosition(text, 11);  // after a lone CR
    EXPECT_EQ(y.line, 4u);
    EXPECT_EQ(y.column, 1u);
    EXPECT_EQ(jsonPosition(text, 7).column, 3u);  // two Cyrillic letters of two bytes each
}

}  // namespace
}  // namespace bearing
