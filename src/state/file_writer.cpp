// SPDX-License-Identifier: MIT
#include "state/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "state/text_file.h"

namespace bearing {
namespace {

// Writes everything, through interrupted and short writes; false with errno set.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string writeErrorReason(int error) {
    switch (error) {
        case ENOENT:
            return "нет такой папки";
        case EACCES:
        case EPERM:
            return "нет прав на запись";
        case EROFS:
            return "файловая система только для чтения";
        case EISDIR:
            return "это папка";
        case EEXIST:
            return "файл с временным именем уже есть";
        default: {
            const std::string reason = systemErrorReason(error);
            return reason.empty() ? "системная ошибка " + std::to_string(error) : reason;
        }
    }
}

std::string writeWholeFile(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/') return writeErrorReason(EISDIR);
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return writeErrorReason(EISDIR);
    // A name of its own beside the file, so that the file appears whole or not at all.
    const std::string folder = folderOf(path);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = folder + "/.bearing-life-" + std::to_string(::getpid()) + "-" +
                    std::to_string(attempt) + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return writeErrorReason(errno);
    const bool written = writeAll(fd, bytes);
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return writeErrorReason(error);
    }
    return {};
}

}  // namespace bearing
