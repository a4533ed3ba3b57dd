// SPDX-License-Identifier: MIT
#pragma once

// Writing one whole file: the one file the window writes is a report the user asked for.

#include <string>
#include <string_view>

namespace bearing {

// Writes `bytes` as the file `path`, whole or not at all: into a new file in the same folder,
// flushed to the disk, which then takes the name, and the folder flushed after it. Nothing is
// left behind when it fails. A file of that name is replaced as the user would expect to find
// it: its permissions kept (its owner and group too, where the writer may give them), and a
// symbolic link written through, to the file it points to, so that the link stays. A file that
// has more names (hard links) is not replaced: a new file would leave the other names on the
// old one, and a write in place could leave it half written through all of them. The reason
// in Russian when it can't (e.g. "нет такой папки"), else empty.
std::string writeWholeFile(const std::string& path, std::string_view bytes);

// The reason of a failed system call (errno) while a file is written, in Russian.
std::string writeErrorReason(int error);

// The reasons that writeWholeFile gives of its own.
inline constexpr char kHardLinkedReason[] =
    "у файла есть другие имена (жесткие ссылки), которые остались бы со старым содержимым: "
    "выберите другое имя";
// `most`: the longest name the folder takes, in bytes.
std::string nameTooLongReason(long most);

}  // namespace bearing
