// SPDX-License-Identifier: MIT
#pragma once

// A text file's bytes in memory, decoded and cut into lines as the window's reader
// (state/text_file.h) reads them, for whatever looks at a whole file at once.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bearing {

enum class Encoding { Utf8, Utf8WithMark, Windows1251, Utf16LE, Utf16BE };

struct DecodedText {
    Encoding encoding = Encoding::Utf8;
    std::string text;             // UTF-8, without a byte-order mark
    std::size_t brokenUtf16 = 0;  // U+FFFD in decoded UTF-16: units that form no character
};

// As the window's reader decides, once for the whole file: a UTF-16 byte-order mark makes it
// UTF-16; otherwise valid UTF-8 (a mark dropped) is taken as it is, anything else is
// Windows-1251.
DecodedText decodeText(std::string_view bytes);

// The line ends met while cutting a text into lines.
struct LineEnds {
    std::size_t lf = 0;
    std::size_t crlf = 0;
    std::size_t cr = 0;
};

// Cuts a text into lines as the window's reader does: a line ends at CR LF, LF or CR alone;
// the last needs no line end. Lines are counted from 1.
class LineCutter {
  public:
    explicit LineCutter(std::string_view text) : text_(text) {}
    // The next line, or empty at the end of the text.
    std::optional<std::string_view> next();
    std::size_t lineNumber() const { return number_; }  // of the line next() gave last
    const LineEnds& ends() const { return ends_; }

  private:
    std::string_view text_;
    std::size_t at_ = 0;  // where the next line starts
    std::size_t number_ = 0;
    LineEnds ends_;
    std::size_t nextLf_ = 0;  // the next LF from at_, once searched
    bool lfKnown_ = false;
};

}  // namespace bearing
