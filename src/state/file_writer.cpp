// SPDX-License-Identifier: MIT
#include "state/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "state/text_file.h"

namespace bearing {
namespace {

// As Linux counts them: beyond this many links a name is taken for a loop.
constexpr int kMostLinks = 40;
// The usual longest name, where the folder doesn't say its own.
constexpr long kUsualMostName = 255;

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

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What a symbolic link holds; false with errno set.
bool readLink(const std::string& path, std::string& target) {
    std::vector<char> room(256);
    for (;;) {
        const ssize_t n = ::readlink(path.c_str(), room.data(), room.size());
        if (n < 0) return false;
        if (static_cast<std::size_t>(n) < room.size()) {
            target.assign(room.data(), static_cast<std::size_t>(n));
            return true;
        }
        room.resize(room.size() * 2);
    }
}

// The file that the name stands for: the end of its chain of symbolic links, which may not
// exist yet (a link made for a file to come). 0, or errno when the chain can't be followed.
int followLinks(std::string& path) {
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        struct stat st {};
        // A name that can't be looked at is written as it is: the write then says why.
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        std::string target;
        if (!readLink(path, target)) return errno;
        if (target.empty()) return ENOENT;
        path = target[0] == '/' ? target : folderOf(path) + "/" + target;
    }
    return ELOOP;
}

// The new file takes the replaced one's permissions and group, and its owner where the writer
// may give it (root; anyone else owns the new file). A group that can't be kept (one the
// writer is not in) loses the group's permissions, which were meant for another. 0 or errno.
int takeOver(int fd, const struct stat& old) {
    mode_t mode = old.st_mode & 0777;
    const uid_t owner = ::geteuid() == 0 ? old.st_uid : static_cast<uid_t>(-1);
    if (::fchown(fd, owner, old.st_gid) != 0) {
        if (errno != EPERM) return errno;
        mode &= ~mode_t{070};
    }
    return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

// A new file of its own name in the folder, open for writing; -1 with errno set.
int createTemporary(const std::string& folder, std::string& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "/.bearing-life-" + std::to_string(::getpid()) + "-" +
                    std::to_string(attempt) + ".tmp";
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The folder's entries on the disk too, so that the new name outlives a power cut. A folder
// that can't be opened for it (one that may be written but not read) is left as it is.
int syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    // Some file systems keep no folder to flush and say EINVAL.
    const int error = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    ::close(fd);
    return error;
}

// The bytes into the new file, with the replaced file's permissions, on the disk; 0 or errno.
int fill(int fd, std::string_view bytes, const struct stat* old) {
    if (!writeAll(fd, bytes)) return errno;
    if (old != nullptr) {
        if (const int error = takeOver(fd, *old)) return error;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Why the file named can't take new bytes, judged before any is written; empty when it can.
std::string refusalOf(const std::string& target, const struct stat* old) {
    if (old != nullptr && S_ISDIR(old->st_mode)) return writeErrorReason(EISDIR);
    if (old != nullptr && S_ISREG(old->st_mode) && old->st_nlink > 1) return kHardLinkedReason;
    const long most = ::pathconf(folderOf(target).c_str(), _PC_NAME_MAX);
    const long room = most > 0 ? most : kUsualMostName;
    if (nameOf(target).size() > static_cast<std::size_t>(room)) return nameTooLongReason(room);
    return {};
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

std::string nameTooLongReason(long most) {
    return "имя файла длиннее " + std::to_string(most) + " байт (буква кириллицы занимает 2)";
}

std::string writeWholeFile(const std::string& path, std::string_view bytes) {
    if (path.empty() || path.back() == '/') return writeErrorReason(EISDIR);
    std::string target = path;
    if (const int error = followLinks(target)) return writeErrorReason(error);
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    const std::string refusal = refusalOf(target, exists ? &st : nullptr);
    if (!refusal.empty()) return refusal;
    // A name of its own beside the file, so that the file appears whole or not at all.
    const std::string folder = folderOf(target);
    std::string temporary;
    const int fd = createTemporary(folder, temporary);
    if (fd < 0) return writeErrorReason(errno);
    int error = fill(fd, bytes, exists && S_ISREG(st.st_mode) ? &st : nullptr);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return writeErrorReason(error);
    }
    if (const int synced = syncFolder(folder)) return writeErrorReason(synced);
    return {};
}

}  // namespace bearing
