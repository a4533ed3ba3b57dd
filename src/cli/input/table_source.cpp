// SPDX-License-Identifier: MIT
#include "cli/input/table_source.h"

#include <unistd.h>

#include "cli/limits.h"
#include "state/text_file.h"

namespace bearing::cli {

TableSource::TableSource(const std::string& source, Streams& io) {
    if (source == "-") {
        text_.emplace(io.inFd, io.inFd >= 0 ? nullptr : &io.in, kCasesByteLimit);
        return;
    }
    try {
        fd_ = openRegularFile(source);  // as the window's reader opens it
        text_.emplace(fd_, nullptr, kCasesByteLimit);
    } catch (const FileError& e) {
        error_ = e.reason;
    }
}

TableSource::~TableSource() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace bearing::cli
