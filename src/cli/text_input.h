#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace bearing::cli {

// A file or stream that can't be read, with the reason in Russian.
struct ReadError : std::runtime_error {
    explicit ReadError(const std::string& reason) : std::runtime_error(reason) {}
};

// At most `limit` bytes of a regular file; `beyond` tells whether it holds more. A directory,
// pipe or device is refused, not read, so nothing can block or run without end.
std::string readFileBytes(const std::filesystem::path& path, std::size_t limit, bool& beyond);

// The same for an open file descriptor (standard input): a read error at any point throws
// ReadError («ошибка чтения: <reason>»), never counts as the end.
std::string readFdBytes(int fd, std::size_t limit, bool& beyond);

// The same for a stream in memory.
std::string readStreamBytes(std::istream& in, std::size_t limit, bool& beyond);

// Why a folder can't be opened or searched, in Russian, from the error of a file-system call.
std::string folderReason(const std::error_code& ec);

enum class Encoding { Utf8, Utf8WithMark, Windows1251, Utf16LE, Utf16BE };

std::string_view encodingName(Encoding e);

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

// "LF", "CR LF", "CR", "нет" or the mix with the counts.
std::string describe(const LineEnds& ends);

// Cuts a text into lines as the window's reader does: a line ends at CR LF, LF or CR alone;
// the last needs no line end. Lines are counted from 1.
class LineCutter {
  public:
    explicit LineCutter(std::string_view text) : rest_(text) {}
    // The next line, or empty at the end of the text.
    std::optional<std::string_view> next();
    std::size_t lineNumber() const { return number_; }  // of the line next() gave last
    const LineEnds& ends() const { return ends_; }

  private:
    std::string_view rest_;
    std::size_t number_ = 0;
    LineEnds ends_;
    bool done_ = false;
};

}  // namespace bearing::cli
