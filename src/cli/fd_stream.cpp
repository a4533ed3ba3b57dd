// SPDX-License-Identifier: MIT
#include "cli/fd_stream.h"

#include <unistd.h>

#include <cerrno>

#include "state/text_file.h"

namespace bearing::cli {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;

}  // namespace

FdOutBuf::FdOutBuf(int fd, bool byMessage) : fd_(fd), byMessage_(byMessage) {
    buffer_.reserve(kBufferSize);
}

FdOutBuf::~FdOutBuf() { drain(); }

std::string FdOutBuf::reason() const {
    const std::string r = systemErrorReason(error_);
    return r.empty() ? "код ошибки " + std::to_string(error_) : r;
}

bool FdOutBuf::drain() {
    std::size_t done = 0;
    while (error_ == 0 && done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            error_ = errno;
        } else if (n == 0) {
            error_ = EIO;
        }
    }
    buffer_.clear();
    return error_ == 0;
}

FdOutBuf::int_type FdOutBuf::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return sync() == 0 ? 0 : ch;
    const char c = traits_type::to_char_type(ch);
    return xsputn(&c, 1) == 1 ? ch : traits_type::eof();
}

std::streamsize FdOutBuf::xsputn(const char* s, std::streamsize n) {
    if (error_ != 0) return 0;
    buffer_.append(s, static_cast<std::size_t>(n));
    const bool lineDone = byMessage_ && !buffer_.empty() && buffer_.back() == '\n';
    if ((lineDone || buffer_.size() >= kBufferSize) && !drain()) return 0;
    return n;
}

int FdOutBuf::sync() { return drain() ? 0 : -1; }

}  // namespace bearing::cli
