// SPDX-License-Identifier: MIT
#include "state/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

#include "state/read_tap.h"

namespace bearing {
namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr const char* kReadFailed = "ошибка чтения";
constexpr const char* kLineEnds = "\r\n";
constexpr const char* kBlanks = " \t";
constexpr const char* kBlanksAndLineEnds = " \t\r\n";

std::string reasonOf(int error) {
    std::string reason = systemErrorReason(error);
    return reason.empty() ? "ошибка открытия (код " + std::to_string(error) + ")" : reason;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isAscii(std::string_view bytes) {
    std::uint64_t high = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        high |= word;
    }
    for (; i < bytes.size(); ++i)
        high |= static_cast<unsigned char>(bytes[i]);
    return (high & 0x8080808080808080u) == 0;
}

}  // namespace

std::string systemErrorReason(int error) {
    switch (error) {
        case ENOENT:
            return "файл не найден";
        case EACCES:
        case EPERM:
            return "нет прав на чтение";
        case EISDIR:
        case ENXIO:
            return "это не обычный файл";
        case ELOOP:
            return "слишком много символических ссылок";
        case ENAMETOOLONG:
            return "слишком длинное имя";
        case EMFILE:
        case ENFILE:
            return "открыто слишком много файлов";
        case ENOMEM:
            return kOutOfMemory;
        case ENOTDIR:
            return "часть пути — не папка";
        case EIO:
            return "ошибка ввода-вывода";
        case EBADF:
            return "поток закрыт";
        case ENOSPC:
            return "на устройстве нет места";
        case EDQUOT:
            return "превышена квота";
        case EFBIG:
            return "файл слишком велик";
        case EPIPE:
            return "читающая сторона канала закрыта";
        default:
            return {};
    }
}

// Opens without waiting, then looks at what was opened: checking the name first and opening
// it after would leave a moment in which a pipe put in its place blocks the open for good.
// (Reads of a regular file never wait for more, so O_NONBLOCK changes nothing after that.)
int openRegularFile(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw FileError(name, reasonOf(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw FileError(name, reasonOf(EISDIR));
    }
    return fd;
}

FileBytes readFileBytes(const std::string& name, std::size_t limit) {
    const int fd = openRegularFile(name);
    FileBytes f;
    try {
        // One byte past the limit tells a file of exactly `limit` bytes from a longer one.
        f.bytes.resize(limit + 1);
        std::size_t got = 0;
        while (got < f.bytes.size()) {
            const ssize_t r = ::read(fd, f.bytes.data() + got, f.bytes.size() - got);
            if (r > 0) {
                got += static_cast<std::size_t>(r);
            } else if (r == 0) {
                break;
            } else if (errno != EINTR) {
                ::close(fd);
                throw FileError(name, kReadFailed, FileError::Step::Read);
            }
        }
        f.beyondLimit = got > limit;
        f.bytes.resize(std::min(got, limit));
    } catch (const std::bad_alloc&) {
        ::close(fd);
        throw FileError(name, kOutOfMemory, FileError::Step::Read);
    }
    ::close(fd);
    return f;
}

FileError::FileError(std::string name, std::string why, Step step)
    : std::runtime_error(
          (step == Step::Open ? "Не удалось открыть файл «" : "Не удалось прочитать файл «") +
          name + "»: " + why + "."),
      fileName(std::move(name)),
      reason(std::move(why)) {}

TextFile::Descriptor::~Descriptor() { ::close(fd_); }

// The first bytes of a line or item, as many as the length limit keeps.
struct TextFile::Kept {
    std::string text;
    bool cut = false;          // some of it was left out
    bool cutNonBlank = false;  // and not only blanks

    void add(const char* begin, const char* end, std::size_t limit) {
        const auto n = static_cast<std::size_t>(end - begin);
        const std::size_t room = limit - text.size();
        if (n <= room) {
            text.append(begin, n);
            return;
        }
        text.append(begin, room);
        cut = true;
        if (!cutNonBlank) cutNonBlank = !std::all_of(begin + room, end, isBlank);
    }

    // The text kept, without a character that the limit cut in two.
    std::string take() {
        if (cut) text.resize(wholeCharactersLength(text));
        return std::move(text);
    }
};

TextFile::TextFile(const std::string& name, ReadLimits limits)
    : name_(name), limits_(limits), fd_(openRegularFile(name)) {
    try {
        buffer_.resize(kChunk + 1);
        decideEncoding();
    } catch (const std::bad_alloc&) {
        failReading(kOutOfMemory);
    }
    if (ReadTap* tap = ReadTap::current()) {
        tap_ = &tap->add(name, limits);
        tap_->encoding = encoding_;
        struct stat st {};
        if (::fstat(fd_.get(), &st) == 0 && st.st_size > 0)
            tap_->bytes.reserve(std::min(limits.fileBytes, static_cast<std::size_t>(st.st_size)));
        // Reading starts after a UTF-16 mark; the copy starts with the file.
        if (encoding_ == TextEncoding::Utf16LE) tap_->bytes = "\xFF\xFE";
        if (encoding_ == TextEncoding::Utf16BE) tap_->bytes = "\xFE\xFF";
    }
    if (encoding_ == TextEncoding::Utf8 && peek() == 0xEF && len_ - pos_ >= 3 &&
        std::string_view(buffer_.data() + pos_, 3) == "\xEF\xBB\xBF")
        pos_ += 3;
}

TextFile::~TextFile() {
    if (tap_ == nullptr) return;
    try {
        std::vector<char> piece(kChunk);
        while (left_ > 0 && !atFileEnd_) {
            const std::size_t asked = std::min(kChunk, left_);
            const std::size_t n = readSome(piece.data(), asked);
            tap_->bytes.append(piece.data(), n);
            atFileEnd_ = n < asked;
            left_ -= n;
        }
        char next;
        tap_->beyondLimit = !atFileEnd_ && readSome(&next, 1) == 1;
    } catch (const FileError& e) {
        tap_->error = e.reason;
    } catch (const std::bad_alloc&) {
        tap_->error = kOutOfMemory;
    }
}

void TextFile::failReading(const char* reason) const {
    throw FileError(name_, reason, FileError::Step::Read);
}

// The encoding belongs to what will be read, so only the bytes within the limit count. Each
// piece is looked at once, then the file is read again from its start.
void TextFile::decideEncoding() {
    const std::size_t limit = limits_.fileBytes;
    std::size_t asked = std::min(kChunk, limit);
    std::size_t n = readSome(buffer_.data(), asked);
    std::size_t readable = limit;
    off_t start = 0;
    const std::string_view first(buffer_.data(), n);
    if (first.substr(0, 2) == "\xFF\xFE" || first.substr(0, 2) == "\xFE\xFF") {
        encoding_ = first[0] == '\xFE' ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
        utf16_.emplace(encoding_ == TextEncoding::Utf16BE);
        start = 2;
    } else {
        Utf8Validator validator;
        std::size_t scanned = 0;
        bool atEnd = false;
        while (true) {
            const std::string_view piece(buffer_.data(), n);
            // Between sequences, ASCII leaves the validator as it is: only other pieces need it.
            if (!validator.finish() || !isAscii(piece)) validator.feed(piece);
            scanned += n;
            atEnd = n < asked;
            if (!validator.ok() || atEnd || scanned == limit) break;
            asked = std::min(kChunk, limit - scanned);
            n = readSome(buffer_.data(), asked);
        }
        auto goesOn = [this] {
            char next;
            return readSome(&next, 1) == 1;
        };
        if (validator.finish()) {
            encoding_ = TextEncoding::Utf8;
        } else if (validator.ok() && !atEnd && goesOn()) {
            // The limit cut a character: reading ends before it, rather than the one cut
            // character making the whole file Windows-1251.
            encoding_ = TextEncoding::Utf8;
            readable = limit - validator.openBytes();
        } else {
            encoding_ = TextEncoding::Windows1251;
        }
    }
    if (encoding_ != TextEncoding::Utf8) raw_.resize(kChunk);
    if (::lseek(fd_.get(), start, SEEK_SET) != start) failReading(kReadFailed);
    left_ = readable - std::min(readable, static_cast<std::size_t>(start));
}

// Up to n bytes, fewer only at the end of the file.
std::size_t TextFile::readSome(char* to, std::size_t n) {
    std::size_t got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd_.get(), to + got, n - got);
        if (r > 0) {
            got += static_cast<std::size_t>(r);
        } else if (r == 0) {
            break;
        } else if (errno != EINTR) {
            failReading(kReadFailed);
        }
    }
    return got;
}

// After a read of n bytes where `asked` were due: what is left, and the tap's copy.
void TextFile::noteRead(const char* bytes, std::size_t n, std::size_t asked) {
    atFileEnd_ = atFileEnd_ || n < asked;
    left_ = n < asked ? 0 : left_ - n;
    if (tap_ != nullptr) tap_->bytes.append(bytes, n);
}

// The next piece of text into the buffer; false at the end of what is read.
bool TextFile::fill() {
    pos_ = 0;
    len_ = 0;
    lfKnown_ = false;
    endKnown_ = false;
    while (true) {
        const std::size_t asked = std::min(kChunk, left_);
        if (encoding_ == TextEncoding::Utf8) {
            const std::size_t n = readSome(buffer_.data(), asked);
            noteRead(buffer_.data(), n, asked);
            len_ = n;
            buffer_[len_] = '\0';
            return n > 0;
        }
        const std::size_t n = readSome(raw_.data(), asked);
        noteRead(raw_.data(), n, asked);
        const std::string_view raw(raw_.data(), n);
        buffer_.clear();
        try {
            if (encoding_ == TextEncoding::Windows1251) {
                appendCp1251AsUtf8(raw, buffer_);
            } else if (n > 0) {
                utf16_->feed(raw, buffer_);
            } else {
                utf16_->finish(buffer_);
            }
        } catch (const std::bad_alloc&) {
            failReading(kOutOfMemory);
        }
        len_ = buffer_.size();  // the string's own NUL follows
        // A piece of UTF-16 may hold only half a code unit.
        if (len_ > 0 || n == 0) return len_ > 0;
    }
}

int TextFile::peek() {
    if (pos_ == len_ && !fill()) return EOF;
    return static_cast<unsigned char>(buffer_[pos_]);
}

bool TextFile::eof() { return peek() == EOF; }

// The first CR or LF in the buffer from `from`, or its end. What was found stays known until
// it is passed, so that each byte is searched once: a file of CRs alone, or a line of many
// items, would otherwise be searched to the next LF, or to its end, again and again.
std::size_t TextFile::lineEndFrom(std::size_t from) {
    if (endKnown_ && from <= nextEnd_) return nextEnd_;
    const char* data = buffer_.data();
    if (!lfKnown_ || nextLf_ < from) {
        const void* lf = std::memchr(data + from, '\n', len_ - from);
        nextLf_ =
            lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - data) : len_;
        lfKnown_ = true;
    }
    const void* cr = std::memchr(data + from, '\r', nextLf_ - from);
    nextEnd_ =
        cr != nullptr ? static_cast<std::size_t>(static_cast<const char*>(cr) - data) : nextLf_;
    endKnown_ = true;
    return nextEnd_;
}

// Passes over the characters in `set`; true when there were any. The text in the buffer is
// followed by a NUL, so strspn stops at its end at the latest (a NUL in the text stops it too,
// and is no character to pass over).
bool TextFile::skipAny(const char* set) {
    bool skipped = false;
    while (peek() != EOF) {
        const std::size_t n = std::strspn(buffer_.data() + pos_, set);
        skipped = skipped || n > 0;
        pos_ += n;
        if (pos_ < len_) break;
    }
    return skipped;
}

void TextFile::consumeLineEnd() {
    const int c = peek();
    if (c == '\n') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (peek() == '\n') ++pos_;
    }
}

std::string TextFile::readLine() {
    try {
        Kept line;
        while (peek() != EOF) {
            const std::size_t stop = lineEndFrom(pos_);
            line.add(buffer_.data() + pos_, buffer_.data() + stop, limits_.lineBytes);
            pos_ = stop;
            if (stop != len_) break;
        }
        consumeLineEnd();
        return line.take();
    } catch (const std::bad_alloc&) {
        failReading(kOutOfMemory);
    }
}

bool TextFile::skipEmptyLines() { return skipAny(kLineEnds); }

// Adds the text up to the delimiter or the line end, which stays unread.
void TextFile::takeUntil(char delimiter, Kept& item) {
    while (peek() != EOF) {
        const char* begin = buffer_.data() + pos_;
        const std::size_t lineEnd = lineEndFrom(pos_);
        const void* found = std::memchr(begin, delimiter, lineEnd - pos_);
        const std::size_t stop =
            found != nullptr
                ? pos_ + static_cast<std::size_t>(static_cast<const char*>(found) - begin)
                : lineEnd;
        item.add(begin, buffer_.data() + stop, limits_.lineBytes);
        pos_ = stop;
        if (stop != len_) return;
    }
}

std::optional<std::string> TextFile::readItem() {
    try {
        skipAny(kBlanksAndLineEnds);
        if (peek() == EOF) return std::nullopt;
        Kept item;
        std::size_t quoted = 0;  // blanks inside the quotes are part of the item
        if (peek() == '"') {
            ++pos_;
            takeUntil('"', item);
            if (peek() == '"') ++pos_;
            quoted = item.text.size();
        }
        takeUntil(',', item);
        const bool trailingBlanksKept = item.cutNonBlank;  // they end only what was kept
        std::string text = item.take();
        if (!trailingBlanksKept) {
            while (text.size() > quoted && isBlank(text.back()))
                text.pop_back();
        }
        if (peek() == ',') {
            ++pos_;
            // Blanks after a comma belong to the next item's leading blanks; an empty item
            // stays.
            skipAny(kBlanks);
            if (peek() == ',') return text;
        }
        skipAny(kBlanksAndLineEnds);
        return text;
    } catch (const std::bad_alloc&) {
        failReading(kOutOfMemory);
    }
}

}  // namespace bearing
