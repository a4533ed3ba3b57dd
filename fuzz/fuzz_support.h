#pragma once

// What the fuzz targets share: a failed invariant aborts, so that libFuzzer keeps the input
// and the corpus replay test fails; and a private working directory, since the procedures
// read their files by bare name from the working directory.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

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

}  // namespace bearing::fuzz
