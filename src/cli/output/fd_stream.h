// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

namespace bearing::cli {

// A stream buffer that writes to a file descriptor with write(2) itself, so that a failed
// write is known with its reason: after the first failure nothing more is written, and the
// stream goes bad. `byMessage`: each line goes out whole with one write as it ends, as
// standard error wants; otherwise the buffer goes out when full or flushed. `gather` (with
// `byMessage`): whole lines are gathered into writes of at most PIPE_BUF bytes, which a pipe
// keeps together, and go out when the next would not fit, at a flush, at the end, and before
// a buffer that drains this one first writes (a file or a pipe, where nobody waits on each
// line: a table of cases with many failing rows says so in a few writes, not one a row).
class FdOutBuf : public std::streambuf {
  public:
    FdOutBuf(int fd, bool byMessage, bool gather = false);
    FdOutBuf(const FdOutBuf&) = delete;
    FdOutBuf& operator=(const FdOutBuf&) = delete;
    ~FdOutBuf() override;

    bool failed() const { return error_ != 0; }
    // Why the write failed, in Russian.
    std::string reason() const;

    // Before this buffer writes, `first` writes the whole lines it has gathered, so that what
    // the two say keeps its order where both go to one file.
    void drainFirst(FdOutBuf* first) { first_ = first; }

  protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

  private:
    // Writes the first `size` bytes of the buffer (all of it by default) and drops them.
    bool drain(std::size_t size = std::string::npos);
    bool gatherLine(const char* s, std::size_t n);

    int fd_;
    bool byMessage_;
    bool gather_;
    std::string buffer_;
    std::size_t whole_ = 0;  // gathering: the bytes of whole lines at the buffer's front
    FdOutBuf* first_ = nullptr;
    int error_ = 0;
};

}  // namespace bearing::cli
