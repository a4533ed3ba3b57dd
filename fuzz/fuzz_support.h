// SPDX-License-Identifier: MIT
#pragma once

// What the fuzz targets share: a failed invariant aborts, so that libFuzzer keeps the input
// and the corpus replay test fails; a private working directory, since the procedures read
// their files by bare name from the working directory; inputs of a few MiB; and what the read
// limits keep, for checks of the reader with limits small enough for the fuzzer to reach.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "state/encoding.h"
#include "state/numbers.h"
#include "state/value.h"

#define FUZZ_CHECK(cond)                                                                      \
    do {                                                                                      \
        if (!(cond)) {                                                                        \
            std::fprintf(stderr, "%s:%d: invariant failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                     \
        }                                                                                     \
    } while (false)

namespace bearing::fuzz {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The first `count` lines of the input, one box or field a line; those it lacks are empty.
inline std::vector<std::string_view> linesOf(std::string_view rest, std::size_t count) {
    std::vector<std::string_view> lines;
    while (lines.size() < count) {
        const std::size_t cut = rest.find('\n');
        lines.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    lines.resize(count);
    return lines;
}

// A factor field as the selection keeps it: an empty one stays empty.
inline Value factorOf(std::string_view text) {
    if (text.empty()) return {};
    return readNumber(text);
}

// While it lives, the working directory is a private one, made at first use and removed at
// a normal exit. Only while: libFuzzer reads and writes the corpus by the paths it was given,
// which may be relative.
class InScratchDir {
  public:
    InScratchDir() : previous_(std::filesystem::current_path()) {
        static const Dir dir;
        std::filesystem::current_path(dir.path);
    }
    ~InScratchDir() { std::filesystem::current_path(previous_); }
    InScratchDir(const InScratchDir&) = delete;
    InScratchDir& operator=(const InScratchDir&) = delete;

  private:
    struct Dir {
        Dir() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "bearing-fuzz-XXXXXX").string();
            if (::mkdtemp(pattern.data()) == nullptr) {
                std::perror("mkdtemp");
                std::abort();
            }
            path = pattern;
        }
        ~Dir() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
        std::filesystem::path path;
    };
    std::filesystem::path previous_;
};

// Writes the bytes exactly as given into a file of the working directory.
inline void writeFile(const char* name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    FUZZ_CHECK(out.good());
}

// True when the text holds "nan" or "inf" in any case: what a number must never show as.
inline bool showsNonFinite(std::string_view text) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    for (std::size_t i = 0; i + 3 <= text.size(); ++i) {
        const char a = lower(text[i]), b = lower(text[i + 1]), c = lower(text[i + 2]);
        if ((a == 'n' && b == 'a' && c == 'n') || (a == 'i' && b == 'n' && c == 'f')) return true;
    }
    return false;
}

// Gives libFuzzer -max_len=<bytes> unless its command line has one: its own guess stops at
// 1 MiB, and long lines and lines of 32767 fields need more.
inline void allowInputsUpTo(int* argc, char*** argv, std::size_t bytes) {
    for (int i = 1; i < *argc; ++i) {
        if (std::string_view((*argv)[i]).substr(0, 9) == "-max_len=") return;
    }
    static std::string flag;
    static std::vector<char*> args;
    flag = "-max_len=" + std::to_string(bytes);
    args.assign(*argv, *argv + *argc);
    args.push_back(flag.data());
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
}

// The read limits at a small scale. What the file holds when reading stops after `limit`
// bytes: all of it when it is shorter; else the first `limit` bytes, less a UTF-8 character
// cut at the limit when they are valid UTF-8 but for that (and no UTF-16 byte-order mark).
inline std::size_t readablePrefix(std::string_view file, std::size_t limit) {
    if (file.size() <= limit) return file.size();
    const std::string_view mark = file.substr(0, std::min<std::size_t>(limit, 2));
    if (mark == "\xFF\xFE" || mark == "\xFE\xFF") return limit;
    Utf8Validator prefix;
    prefix.feed(file.substr(0, limit));
    return prefix.ok() && !prefix.finish() ? limit - prefix.openBytes() : limit;
}

// What a line or item of valid UTF-8 keeps under a length limit: all of it when it is no
// longer, else its longest prefix of valid UTF-8 within the limit.
inline std::string keptPrefix(const std::string& text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t n = limit;
    while (n > 0 && !isValidUtf8(std::string_view(text).substr(0, n)))
        --n;
    return text.substr(0, n);
}

}  // namespace bearing::fuzz
