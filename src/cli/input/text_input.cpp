// SPDX-License-Identifier: MIT
#include "cli/input/text_input.h"

#include <unistd.h>

#include <cerrno>

#include "state/text_file.h"

namespace bearing::cli {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

}  // namespace

std::string readFailure(int error) {
    if (error == EBADF) return "ошибка чтения: поток закрыт";
    if (error == EISDIR) return "ошибка чтения: это папка, а не файл";
    const std::string reason = systemErrorReason(error);
    return "ошибка чтения: " + (reason.empty() ? "код ошибки " + std::to_string(error) : reason);
}

std::string readFdBytes(int fd, std::size_t limit, bool& beyond) {
    std::string bytes;
    beyond = false;
    char buffer[kChunk];
    while (bytes.size() <= limit) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw ReadError(readFailure(errno));
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    if (bytes.size() > limit) {
        beyond = true;
        bytes.resize(limit);
    }
    return bytes;
}

std::string folderReason(const std::error_code& ec) {
    if (ec.value() == EACCES || ec.value() == EPERM) return "нет прав";
    if (ec.value() == ENOTDIR) return "это не папка";
    const std::string reason = systemErrorReason(ec.value());
    return reason.empty() ? "код ошибки " + std::to_string(ec.value()) : reason;
}

std::string readFileBytes(const std::filesystem::path& path, std::size_t limit, bool& beyond) {
    int fd = -1;
    try {
        fd = openRegularFile(path.string());  // as the window's reader opens it
    } catch (const FileError& e) {
        throw ReadError(e.reason);
    }
    const struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    return readFdBytes(fd, limit, beyond);
}

std::string readStreamBytes(std::istream& in, std::size_t limit, bool& beyond) {
    std::string bytes;
    beyond = false;
    char buffer[kChunk];
    while (bytes.size() <= limit && in) {
        in.read(buffer, sizeof buffer);
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) throw ReadError("ошибка чтения");  // a stream in memory has no errno
    if (bytes.size() > limit) {
        beyond = true;
        bytes.resize(limit);
    }
    return bytes;
}

std::string_view encodingName(Encoding e) {
    switch (e) {
        case Encoding::Utf8:
            return "UTF-8";
        case Encoding::Utf8WithMark:
            return "UTF-8 с меткой BOM";
        case Encoding::Windows1251:
            return "Windows-1251";
        case Encoding::Utf16LE:
            return "UTF-16LE с меткой BOM";
        case Encoding::Utf16BE:
            return "UTF-16BE с меткой BOM";
    }
    return "?";
}

std::string describe(const LineEnds& ends) {
    const int kinds = (ends.lf > 0) + (ends.crlf > 0) + (ends.cr > 0);
    if (kinds == 0) return "нет";
    if (kinds == 1) return ends.lf > 0 ? "LF" : ends.crlf > 0 ? "CR LF" : "CR";
    std::string out = "смешанные (";
    const char* sep = "";
    for (const auto& [name, n] :
         {std::pair{"LF", ends.lf}, {"CR LF", ends.crlf}, {"CR", ends.cr}}) {
        if (n == 0) continue;
        out += sep;
        out += name;
        out += ": " + std::to_string(n);
        sep = ", ";
    }
    return out + ")";
}

}  // namespace bearing::cli
