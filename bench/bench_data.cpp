// SPDX-License-Identifier: MIT
#include "bench_data.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace bearing::bench {
namespace {

class Scratch {
  public:
    static Scratch& get() {
        static Scratch scratch;
        return scratch;
    }
    const std::filesystem::path& root() const { return root_; }

  private:
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bearing-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        root_ = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
        std::filesystem::remove_all(root_, ec);
    }
    std::filesystem::path root_;
};

void appendInt(std::string& out, int x) {
    char buf[16];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, x).ptr);
}

// The other three types beside roll2, for what ranks a whole catalogue of each (the
// selection): the same spread of ratings and dimensions in their own fields.
void writeOtherTypes(const std::filesystem::path& dir, int lines) {
    std::string plain, tapered;
    for (int i = 1; i <= lines; ++i) {
        const int d = 20 + 5 * (i % 60);
        std::string common = designation(i) + '\t';
        appendInt(common, 40000 + 37 * (i % 977));
        common += '\t';
        appendInt(common, 35000 + 29 * (i % 911));
        std::string sizes = "\t";
        appendInt(sizes, d);
        sizes += '\t';
        appendInt(sizes, 2 * d + 12);
        sizes += '\t';
        appendInt(sizes, d / 2 + 8);
        sizes += ".5\n";
        plain += common + sizes;
        tapered += common + "\t0.";
        appendInt(tapered, 30 + i % 20);
        tapered += "\t1.";
        appendInt(tapered, i % 10);
        tapered += "\t0.";
        appendInt(tapered, 5 + i % 5);
        tapered += sizes;
    }
    std::ofstream(dir / "balls.dat", std::ios::binary) << plain;
    std::ofstream(dir / "roll1.dat", std::ios::binary) << plain;
    std::ofstream(dir / "roll3.dat", std::ios::binary) << tapered;
}

void writeCatalogue(const std::filesystem::path& dir, int lines) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "tarvel.cfg", std::ios::binary)
        << "Шариковые\nРоликовые цилиндрические\nРоликовые сферические\nРоликовые "
           "конические\nПрочие\n";
    std::string text;
    // Plausible spreads of ratings, factors and dimensions, with decimals where real
    // catalogues have them.
    for (int i = 1; i <= lines; ++i) {
        const int d = 20 + 5 * (i % 60);
        const int fields[] = {40000 + 37 * (i % 977),
                              35000 + 29 * (i % 911),
                              20 + i % 20,
                              i % 10,
                              i % 10,
                              i % 9,
                              d,
                              2 * d + 12,
                              d / 2 + 8};
        const char* const before[] = {"\t", "\t", "\t0.", "\t1.", "\t2.", "\t1.", "\t", "\t", "\t"};
        text += designation(i);
        for (int k = 0; k < 9; ++k) {
            text += before[k];
            appendInt(text, fields[k]);
        }
        text += ".5\n";
    }
    std::ofstream(dir / "roll2.dat", std::ios::binary) << text;
    writeOtherTypes(dir, lines);
}

}  // namespace

std::string designation(int line) {
    std::string out = "22";
    appendInt(out, 100000 + line);
    return out + " E";
}

std::filesystem::path catalogueDir(int lines) {
    static std::map<int, std::filesystem::path> written;
    auto it = written.find(lines);
    if (it == written.end()) {
        const auto dir = Scratch::get().root() / std::to_string(lines);
        writeCatalogue(dir, lines);
        it = written.emplace(lines, dir).first;
    }
    return it->second;
}

std::string runtimeDir() {
    const auto dir = Scratch::get().root() / "runtime";
    std::filesystem::create_directory(dir);
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    return dir.string();
}

void enterCatalogue(int lines) { std::filesystem::current_path(catalogueDir(lines)); }

}  // namespace bearing::bench
