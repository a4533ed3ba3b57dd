// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

#include "state/decoded_text.h"

namespace bearing::cli {

// A file or stream that can't be read, with the reason in Russian.
struct ReadError : std::runtime_error {
    explicit ReadError(const std::string& reason) : std::runtime_error(reason) {}
};

// "ошибка чтения: <reason>" for the error of a read(2); a closed standard input or one that
// is a folder says so.
std::string readFailure(int error);

// At most `limit` bytes of a regular file; `beyond` tells whether it holds more. A directory,
// pipe or device is refused, not read, so nothing can block or run without end.
std::string readFileBytes(const std::filesystem::path& path, std::size_t limit, bool& beyond);

// The same for an open file descriptor (standard input): a read error at any point throws
// ReadError («ошибка чтения: <reason>»), never counts as the end.
std::string readFdBytes(int fd, std::size_t limit, bool& beyond);

// The same for a stream in memory.
std::string readStreamBytes(std::istream& in, std::size_t limit, bool& beyond);

// Why a folder can't be opened or searched, in Russian, from the error of a file-system call.
std::string folderReason(const std::error_code& ec);

std::string_view encodingName(Encoding e);

// "LF", "CR LF", "CR", "нет" or the mix with the counts.
std::string describe(const LineEnds& ends);

}  // namespace bearing::cli
