// SPDX-License-Identifier: MIT
#include "cli/input/text_stream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "cli/input/text_input.h"

namespace bearing::cli {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// The length of the prefix that holds no unfinished UTF-8 sequence at its end.
std::size_t wholeSequences(std::string_view s) {
    for (std::size_t back = 1; back <= 4 && back <= s.size(); ++back) {
        const auto ch = static_cast<unsigned char>(s[s.size() - back]);
        if ((ch & 0xC0) == 0x80) continue;
        const std::size_t need = ch >= 0xF0 ? 4 : ch >= 0xE0 ? 3 : ch >= 0xC0 ? 2 : 1;
        return need > back ? s.size() - back : s.size();
    }
    return s.size();
}

bool ascii(std::string_view s) {
    for (const char ch : s)
        if (static_cast<unsigned char>(ch) >= 0x80) return false;
    return true;
}

}  // namespace

TextStream::TextStream(int fd, std::istream* in, std::size_t limit)
    : fd_(fd), in_(in), limit_(limit) {}

std::size_t TextStream::read(char* buffer, std::size_t size) {
    std::size_t n = 0;
    if (fd_ >= 0) {
        while (true) {
            const ssize_t got = ::read(fd_, buffer, size);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) throw ReadError(readFailure(errno));
            n = static_cast<std::size_t>(got);
            break;
        }
    } else {
        in_->read(buffer, static_cast<std::streamsize>(size));
        n = static_cast<std::size_t>(in_->gcount());
        // What came before the failure is read; the failure is told at the next read.
        if (in_->bad() && n == 0) throw ReadError("ошибка чтения");
    }
    total_ += n;
    if (total_ > limit_) throw ReadError("больше " + std::to_string(limit_) + " байт");
    return n;
}

void TextStream::start() {
    started_ = true;
    char buffer[kChunk];
    // Enough bytes to see a byte-order mark.
    while (first_.size() < 3) {
        const std::size_t n = read(buffer, sizeof buffer);
        if (n == 0) break;
        first_.append(buffer, n);
    }
    if (first_.starts_with("\xFF\xFE") || first_.starts_with("\xFE\xFF")) {
        encoding_ = first_[0] == '\xFF' ? Encoding::Utf16LE : Encoding::Utf16BE;
        utf16_ = Utf16Decoder(encoding_ == Encoding::Utf16BE);
        first_.erase(0, 2);
        decided_ = true;
        return;
    }
    // A regular file is read through once for its verdict, then again from where it began.
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return;
    const off_t begin = ::lseek(fd_, 0, SEEK_CUR);
    if (begin < 0) return;
    const off_t from = begin - static_cast<off_t>(first_.size());
    std::string part = first_;
    bool valid = true;
    while (true) {
        const std::size_t cut = wholeSequences(part);
        valid = valid && isValidUtf8(std::string_view(part).substr(0, cut));
        part.erase(0, cut);
        const std::size_t n = read(buffer, sizeof buffer);
        if (n == 0) break;
        part.append(buffer, n);
    }
    valid = valid && part.empty();
    if (::lseek(fd_, from, SEEK_SET) < 0) throw ReadError(readFailure(errno));
    total_ = 0;
    first_.clear();
    encoding_ = valid ? Encoding::Utf8 : Encoding::Windows1251;
    decided_ = true;
}

void TextStream::decode(std::string_view bytes, bool end, std::string& out) {
    if (encoding_ == Encoding::Utf16LE || encoding_ == Encoding::Utf16BE) {
        utf16_.feed(bytes, out);
        if (end) utf16_.finish(out);
        return;
    }
    if (encoding_ == Encoding::Windows1251) {
        appendCp1251AsUtf8(bytes, out);
        return;
    }
    carry_.append(bytes);
    if (decided_) {
        // UTF-8 known: all but an unfinished sequence at the end goes on.
        const std::size_t cut = end ? carry_.size() : wholeSequences(carry_);
        std::string_view whole = std::string_view(carry_).substr(0, cut);
        if (atStart_ && whole.size() >= 3) {
            if (whole.starts_with("\xEF\xBB\xBF")) whole.remove_prefix(3);
            atStart_ = false;
        }
        if (!atStart_ || end) out.append(whole);
        if (!atStart_ || end) carry_.erase(0, cut);
        return;
    }
    // Still open: text of ASCII alone reads the same either way and goes on at once; from the
    // first other byte it waits for the verdict.
    const std::size_t cut = end ? carry_.size() : wholeSequences(carry_);
    const std::string_view whole = std::string_view(carry_).substr(0, cut);
    if (!isValidUtf8(whole) || (end && cut != carry_.size())) {
        encoding_ = Encoding::Windows1251;
        std::string all = std::move(carry_);
        carry_.clear();
        appendCp1251AsUtf8(all, out);
        return;
    }
    if (end) {
        decided_ = true;
        decode({}, true, out);
        return;
    }
    if (ascii(whole)) {
        out.append(whole);
        carry_.erase(0, cut);
        atStart_ = false;
    }
}

bool TextStream::more(std::string& out) {
    if (ended_) return false;
    if (!started_) {
        start();
        if (!first_.empty()) {
            const std::string first = std::move(first_);
            first_.clear();
            decode(first, false, out);
            return true;
        }
    }
    char buffer[kChunk];
    const std::size_t n = read(buffer, sizeof buffer);
    if (n == 0) {
        ended_ = true;
        decode({}, true, out);
        return !out.empty();
    }
    decode(std::string_view(buffer, n), false, out);
    return true;
}

}  // namespace bearing::cli
