// SPDX-License-Identifier: MIT
#pragma once

// JSON text (RFC 8259) read strictly and written: the one reader of the files that the window
// and the command line both read (a saved calculation), and the writer of their strings. The
// reader takes untrusted bytes: bounded in size, depth, string length and number of values,
// and every refusal names its line and column.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bearing {

// One value of a JSON text, with where it starts in the text (for messages about it).
struct JsonValue {
    enum class Type { Null, Boolean, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::string text;                // a string's text (UTF-8), or a number as written
    std::vector<JsonValue> items;    // an array's elements, or an object's members' values
    std::vector<std::string> names;  // an object's members' names, in order, each once
    std::size_t offset = 0;          // the byte where the value starts

    // The object's member of this name; null when there is none or this is no object.
    const JsonValue* member(std::string_view name) const;
};

// What the reader takes at most; anything beyond is refused, not cut.
struct JsonLimits {
    std::size_t bytes = std::size_t{1} << 20;
    std::size_t depth = 32;  // arrays and objects inside one another
    std::size_t stringBytes = std::size_t{64} << 10;
    std::size_t values = 100000;
};

// A place in a text: byte offset from 0; line and column (in characters) from 1.
struct JsonPosition {
    std::size_t offset = 0;
    std::size_t line = 1;
    std::size_t column = 1;
};

// Where the byte `offset` of the text stands. A line ends at LF, CR LF or CR; a byte that is
// not UTF-8 counts as one character.
JsonPosition jsonPosition(std::string_view text, std::size_t offset);

// A refusal: where, and what is wrong there, in Russian.
struct JsonError {
    JsonPosition at;
    std::string reason;
    bool overLimit = false;  // JSON, but beyond a bound of JsonLimits
};

// «строка 3, столбец 14: ожидается «,» или «}»».
std::string jsonErrorText(const JsonError& e);

struct JsonRead {
    std::optional<JsonValue> value;  // empty when refused
    JsonError error;
};

// Reads one JSON value that makes up the whole text, white space around it aside; a UTF-8
// byte-order mark at the start is passed over. Strict: valid UTF-8 only, no control character
// in a string, no comment, no trailing comma, no member name twice, a number as JSON writes it
// and within the range of doubles, \u escapes in whole surrogate pairs.
JsonRead readJson(std::string_view text, const JsonLimits& limits = {});

// How a JSON string writes LF, CR and TAB: as \n, \r and \t (the calculation file, for people
// who read it), or by their code like every other control character (the command line's
// output, as it has always been written).
enum class JsonLineEnds { Short, ByCode };

// Appends the UTF-8 text as a JSON string: quotes and backslashes escaped, line ends and TABs
// as `lineEnds` says, every other character shown by its code elsewhere (control, direction
// and invisible characters, state/characters.h) as \uXXXX, so that no editor or terminal acts
// on them; a byte that is not UTF-8 as U+FFFD.
void appendJsonString(std::string& out, std::string_view text,
                      JsonLineEnds lineEnds = JsonLineEnds::Short);

}  // namespace bearing
