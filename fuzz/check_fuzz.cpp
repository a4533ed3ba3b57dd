// SPDX-License-Identifier: MIT
// `check` on a folder made from the input: cut at NUL bytes into tarvel.cfg, balls.dat,
// roll1.dat, roll2.dat and roll3.dat (missing parts: empty files). The check ends with 0, 1 or
// 2, never a crash or the library's English; each line it writes names one of the files, and
// 0 means no problem was written.

#include <array>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "cli/cli.h"
#include "fuzz_support.h"

// Inputs of MiB: long designations and many records.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    bearing::fuzz::allowInputsUpTo(argc, argv, std::size_t{4} << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::array<const char*, 5> kFiles = {"tarvel.cfg", "balls.dat", "roll1.dat",
                                                   "roll2.dat", "roll3.dat"};
    const bearing::fuzz::InScratchDir here;
    std::array<std::string, 5> parts;
    std::size_t part = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && part + 1 < parts.size()) {
            ++part;
        } else {
            parts[part] += static_cast<char>(data[i]);
        }
    }
    for (std::size_t i = 0; i < kFiles.size(); ++i)
        bearing::fuzz::writeFile(kFiles[i], parts[i]);

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = bearing::cli::runCli({"check", "."}, {in, out, err, false});
    const std::string o = out.str();
    const std::string e = err.str();
    FUZZ_CHECK(status >= 0 && status <= 2);
    FUZZ_CHECK(("\n" + e).find("\nbearing-life-cli: непредвиденная ошибка") == std::string::npos);
    std::size_t summaries = 0;
    std::size_t lines = 0;
    std::string_view rest = o;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        FUZZ_CHECK(end != std::string_view::npos);
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        ++lines;
        bool named = false;
        for (const char* f : kFiles) {
            const std::string_view name(f);
            if (line.substr(0, name.size()) == name && line.size() > name.size() &&
                line[name.size()] == ':')
                named = true;
        }
        FUZZ_CHECK(named);
        summaries += line.find("; проблем: ") != std::string_view::npos;
    }
    // Nothing but the summaries when the check is clean.
    if (status == 0) FUZZ_CHECK(lines == summaries);
    return 0;
}
