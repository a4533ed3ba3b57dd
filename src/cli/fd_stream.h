// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

namespace bearing::cli {

// A stream buffer that writes to a file descriptor with write(2) itself, so that a failed
// write is known with its reason: after the first failure nothing more is written, and the
// stream goes bad. `byMessage`: each line goes out whole with one write as it ends, as
// standard error wants; otherwise the buffer goes out when full or flushed.
class FdOutBuf : public std::streambuf {
  public:
    FdOutBuf(int fd, bool byMessage);
    FdOutBuf(const FdOutBuf&) = delete;
    FdOutBuf& operator=(const FdOutBuf&) = delete;
    ~FdOutBuf() override;

    bool failed() const { return error_ != 0; }
    // Why the write failed, in Russian.
    std::string reason() const;

  protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

  private:
    bool drain();

    int fd_;
    bool byMessage_;
    std::string buffer_;
    int error_ = 0;
};

}  // namespace bearing::cli
