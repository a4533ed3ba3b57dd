// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <istream>
#include <string>

#include "state/decoded_text.h"
#include "state/encoding.h"

namespace bearing::cli {

// A text read piece by piece, decoded as the window's reader decides for the whole file: a
// UTF-16 byte-order mark makes it UTF-16, valid UTF-8 (its mark dropped) is taken as it is,
// anything else is Windows-1251. So that memory doesn't grow with the text, a regular file
// is checked for UTF-8 in a first pass; from a pipe, text after the first byte beyond ASCII
// waits until the end shows whether the whole is UTF-8.
class TextStream {
  public:
    // Reads from the descriptor (not closed here), or from `in` when fd is -1. A read error,
    // and more than `limit` bytes, throw ReadError with the reason said to the user.
    TextStream(int fd, std::istream* in, std::size_t limit);

    // Appends the next decoded piece; false at the end.
    bool more(std::string& out);

  private:
    std::size_t read(char* buffer, std::size_t size);
    void start();
    void decode(std::string_view bytes, bool end, std::string& out);

    int fd_;
    std::istream* in_;
    std::size_t limit_;
    std::size_t total_ = 0;
    bool started_ = false;
    bool ended_ = false;
    Encoding encoding_ = Encoding::Utf8;
    bool decided_ = false;  // UTF-8 or Windows-1251 known
    bool atStart_ = true;   // a UTF-8 mark still to be dropped
    std::string first_;     // the bytes read to look at the start
    std::string carry_;     // an unfinished UTF-8 sequence, or text that waits for the verdict
    Utf16Decoder utf16_{false};
};

}  // namespace bearing::cli
