#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bearing {

// A file that could not be opened for reading. The procedures don't handle it: the window
// shows the message and the program ends.
struct FileError : std::runtime_error {
    FileError(std::string fileName, std::string reason);
    std::string fileName;
    std::string reason;  // in Russian, e.g. "файл не найден"
};

// Sequential reading of a text file, one file at a time, in the way the procedures use it.
// The encoding is decided once per file: valid UTF-8 (a byte-order mark is dropped) is taken
// as it is, anything else is Windows-1251; what the reads return is always UTF-8.
// A line ends at CR LF, LF or CR alone.
class TextFile {
  public:
    // Opens a regular file by its name (relative to the working directory); throws FileError.
    explicit TextFile(const std::string& name);

    // True when nothing is left to read.
    bool eof();

    // Whole-line input: the characters up to the next line end, which is consumed.
    std::string readLine();

    // Delimited item input. Blanks (spaces, TABs) and line ends before an item are skipped,
    // and so are those after its delimiter, so the end-of-file test is true after the last
    // item. An item that starts with a double quote runs to the next double quote or, if the
    // quote is left open, to its line end; text after the closing quote up to the delimiter
    // is kept. Any other item runs to the next comma or line end, without trailing blanks;
    // a quote inside it is an ordinary character. Empty (nullopt) only when nothing but
    // blanks and line ends was left.
    std::optional<std::string> readItem();

  private:
    int peek();
    void skipBlanksAndLineEnds();
    void consumeLineEnd();
    std::string decode(std::string&& raw) const;

    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Closer> file_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    bool utf8_ = true;
};

}  // namespace bearing
