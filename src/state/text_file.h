// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "state/encoding.h"

namespace bearing {

struct TappedFile;

// A file that could not be opened, or not read to its end. The procedures don't handle it:
// the window shows the message and the program ends.
struct FileError : std::runtime_error {
    enum class Step { Open, Read };
    FileError(std::string fileName, std::string reason, Step step = Step::Open);
    std::string fileName;
    std::string reason;  // in Russian, e.g. "файл не найден"
};

// The reason of a failed system call (errno) in Russian, e.g. "файл не найден"; empty for a
// code it has no words for. No reason from the C library reaches the user: its texts are
// English or follow the locale.
std::string systemErrorReason(int error);

// The reason given when memory runs out while a file is read.
inline constexpr const char* kOutOfMemory = "недостаточно памяти";

// How much of a file is read. Far more than a real catalogue (32767 records of a few hundred
// bytes) or type list holds; little enough that any file, a sparse 1 GiB one or one endless
// line, loads in a fraction of a second and in bounded memory.
struct ReadLimits {
    // Bytes read from the start of the file; reading ends there as at the end of the file,
    // and a character cut there is left out.
    std::size_t fileBytes = std::size_t{64} << 20;
    // Bytes (of UTF-8) kept of one line or item; the rest of it up to its end is passed over.
    std::size_t lineBytes = std::size_t{16} << 20;
};

// Opens a regular file for reading, by its name relative to the working directory, without
// ever waiting: a pipe or device is refused ("это не обычный файл"). Throws FileError; the
// caller closes the descriptor.
int openRegularFile(const std::string& name);

// A small file's bytes as they are, for a reader of a whole document (a saved calculation):
// at most `limit` of them; beyondLimit when the file holds more. Only a regular file, never
// waiting, as openRegularFile; throws FileError.
struct FileBytes {
    std::string bytes;
    bool beyondLimit = false;
};
FileBytes readFileBytes(const std::string& name, std::size_t limit);

enum class TextEncoding { Utf8, Windows1251, Utf16LE, Utf16BE };

// Sequential reading of a text file, one file at a time, in the way the procedures use it.
// The encoding is decided once per file from what will be read: a UTF-16 byte-order mark
// (little or big endian) makes it UTF-16; otherwise valid UTF-8 (a byte-order mark is dropped)
// is taken as it is, anything else is Windows-1251. What the reads return is always UTF-8.
// A line ends at CR LF, LF or CR alone. A read that fails, or memory that runs out, throws
// FileError with reading as the step that failed.
class TextFile {
  public:
    // Opens a regular file by its name (relative to the working directory); throws FileError.
    // It never waits: a pipe or device put in the file's place is refused, not read.
    explicit TextFile(const std::string& name, ReadLimits limits = {});
    // Closes the file; while a ReadTap lives, first reads on to where reading would stop
    // (state/read_tap.h).
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // True when nothing is left to read.
    bool eof();

    // Whole-line input: the characters up to the next line end, which is consumed.
    std::string readLine();

    // At the start of a line: passes over the empty lines there (each line end in a row is
    // one); true when there were any.
    bool skipEmptyLines();

    // Delimited item input. Blanks (spaces, TABs) and line ends before an item are skipped,
    // and so are those after its delimiter, so the end-of-file test is true after the last
    // item. An item that starts with a double quote runs to the next double quote or, if the
    // quote is left open, to its line end; text after the closing quote up to the delimiter
    // is kept. Any other item runs to the next comma or line end, without trailing blanks;
    // a quote inside it is an ordinary character. Empty (nullopt) only when nothing but
    // blanks and line ends was left.
    std::optional<std::string> readItem();

    TextEncoding encoding() const { return encoding_; }

  private:
    struct Kept;
    class Descriptor {
      public:
        explicit Descriptor(int fd) : fd_(fd) {}
        ~Descriptor();
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        int get() const { return fd_; }

      private:
        int fd_;
    };

    void decideEncoding();
    std::size_t readSome(char* to, std::size_t n);
    void noteRead(const char* bytes, std::size_t n, std::size_t asked);
    bool fill();
    int peek();
    std::size_t lineEndFrom(std::size_t from);
    bool skipAny(const char* set);
    void takeUntil(char delimiter, Kept& item);
    void consumeLineEnd();
    [[noreturn]] void failReading(const char* reason) const;

    std::string name_;
    ReadLimits limits_;
    Descriptor fd_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::size_t left_ = 0;   // bytes of the file still to read within the limit
    std::vector<char> raw_;  // bytes as read, when they need decoding
    std::optional<Utf16Decoder> utf16_;
    std::string buffer_;  // decoded text, then a NUL; [pos_, len_) is still to be read
    std::size_t pos_ = 0;
    std::size_t len_ = 0;
    std::size_t nextLf_ = 0;   // where the next LF in the buffer is, once searched
    std::size_t nextEnd_ = 0;  // and the next CR or LF
    bool lfKnown_ = false;
    bool endKnown_ = false;
    bool atFileEnd_ = false;     // a read came back short: the file ends there
    TappedFile* tap_ = nullptr;  // the copy of what is read, while a ReadTap lives
};

}  // namespace bearing
