// SPDX-License-Identifier: MIT
#include "cli/output/fd_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "state/text_file.h"

namespace bearing::cli {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
// PIPE_BUF on Linux: a write of at most this many bytes to a pipe is never split.
constexpr std::size_t kLinesSize = 4096;

}  // namespace

FdOutBuf::FdOutBuf(int fd, bool byMessage, bool gather)
    : fd_(fd), byMessage_(byMessage), gather_(byMessage && gather) {
    buffer_.reserve(kBufferSize);
}

FdOutBuf::~FdOutBuf() { drain(); }

std::string FdOutBuf::reason() const {
    const std::string r = systemErrorReason(error_);
    return r.empty() ? "код ошибки " + std::to_string(error_) : r;
}

bool FdOutBuf::drain(std::size_t size) {
    if (first_ != nullptr && first_->whole_ > 0) first_->drain(first_->whole_);
    size = std::min(size, buffer_.size());
    std::size_t done = 0;
    while (error_ == 0 && done < size) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            error_ = errno;
        } else if (n == 0) {
            error_ = EIO;
        }
    }
    if (error_ != 0) size = buffer_.size();
    buffer_.erase(0, size);
    whole_ = whole_ > size ? whole_ - size : 0;
    return error_ == 0;
}

bool FdOutBuf::gatherLine(const char* s, std::size_t n) {
    buffer_.append(s, n);
    if (buffer_.empty() || buffer_.back() != '\n') return true;  // a line goes out whole
    // The lines before this one go first when this one would not fit beside them.
    if (buffer_.size() > kLinesSize && whole_ > 0 && !drain(whole_)) return false;
    whole_ = buffer_.size();
    return whole_ < kLinesSize || drain();
}

FdOutBuf::int_type FdOutBuf::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return sync() == 0 ? 0 : ch;
    const char c = traits_type::to_char_type(ch);
    return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
}

std::streamsize FdOutBuf::xsputn(const char* s, std::streamsize n) {
    if (error_ != 0) return 0;
    if (gather_) return gatherLine(s, static_cast<std::size_t>(n)) ? n : 0;
    buffer_.append(s, static_cast<std::size_t>(n));
    const bool lineDone = byMessage_ && !buffer_.empty() && buffer_.back() == '\n';
    if ((lineDone || buffer_.size() >= kBufferSize) && !drain()) return 0;
    return n;
}

int FdOutBuf::sync() { return drain() ? 0 : -1; }

}  // namespace bearing::cli
