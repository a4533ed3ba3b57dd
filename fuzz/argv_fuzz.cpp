// SPDX-License-Identifier: MIT
// The command line itself: the input cut at NUL bytes into arguments (at most 64), run over a
// small catalogue with nothing on standard input. Whatever the arguments, the run ends with a
// status of its own, never a crash or the library's English; 2 writes nothing on standard
// output and says why; a failure says why; no number shows as "nan" or "inf".

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "fuzz_support.h"

// Inputs of MiB: long designations and many records.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    bearing::fuzz::allowInputsUpTo(argc, argv, std::size_t{1} << 20);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bearing::fuzz::InScratchDir here;
    static const bool written = [] {
        bearing::fuzz::writeFile("tarvel.cfg", "Ш\nР1\nР2\nР3\n");
        bearing::fuzz::writeFile("balls.dat",
                                 "B1\t30000\t20000\t25\t52\t15\n6205\t14800\t7800\t25\t52\t15\n");
        bearing::fuzz::writeFile("roll1.dat", "R1\t20000\t15000\t20\t47\t14\n");
        bearing::fuzz::writeFile("roll2.dat",
                                 "S1\t50000\t40000\t0.35\t1.9\t2.9\t1.9\t25\t52\t18\n");
        bearing::fuzz::writeFile("roll3.dat",
                                 "T1\t40000\t30000\t0.5\t1.6\t0.9\t20\t47\t15.25\n"
                                 "T2\t52000\t41000\t0.4\t1.5\t0.8\t25\t52\t16.25\t3400\n");
        bearing::fuzz::writeFile("cases.tsv", "designation\tFr\tFa\tn\nB1\t5\t1\t1000\n");
        // For spectrum: two steps, and a combined life.
        bearing::fuzz::writeFile("steps.tsv", "share\tFr\tFa\tn\n1\t5\t1\t1000\n3\t2\t0\t50\n");
        return true;
    }();
    (void)written;
    std::vector<std::string> args;
    std::string current;
    for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == 0) {
            args.push_back(std::move(current));
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    if (args.size() < 64 && !current.empty()) args.push_back(std::move(current));

    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    const int status = bearing::cli::runCli(args, {in, out, err, size % 2 == 1});
    const std::string o = out.str();
    const std::string e = err.str();
    FUZZ_CHECK(status >= 0 && status <= 2);
    // The fallback for what was not foreseen; the input itself may hold its words.
    FUZZ_CHECK(("\n" + e).find("\nbearing-life-cli: непредвиденная ошибка") == std::string::npos);
    if (status == 2) FUZZ_CHECK(o.empty());
    if (status != 0) FUZZ_CHECK(!e.empty());
    FUZZ_CHECK(!bearing::fuzz::showsNonFinite(o));
    return 0;
}
