// SPDX-License-Identifier: MIT
// A child process of the first-load benchmark: in the working directory the benchmark made
// (tarvel.cfg and a roll2.dat of 32767 lines), it starts as the program does, reads the type
// list, then chooses roll2 twice: the first load in a fresh process, and a reload. It writes
// "first <seconds> reload <seconds> records <n>" to its standard output, then the minor page
// faults of each ("faults <first> <reload>"): the two loads run the same instructions, and
// what the first costs beyond the reload is memory that the process touches for the first time.

#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "catalogue/list1_click.h"
#include "form/form_load.h"
#include "state/form_state.h"

namespace {

long minorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Seconds that one List1_Click with roll2 chosen takes, and the minor page faults it makes.
double timedLoad(bearing::FormState& s, long& faults) {
    const long before = minorFaults();
    const auto start = std::chrono::steady_clock::now();
    bearing::List1_Click(s);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    faults = minorFaults() - before;
    return seconds;
}

}  // namespace

int main() {
    bearing::FormState s;
    bearing::Form_Load(s);
    s.List1.selection = 2;  // roll2
    long firstFaults = 0;
    long reloadFaults = 0;
    const double first = timedLoad(s, firstFaults);
    const double reload = timedLoad(s, reloadFaults);
    std::printf("first %.9f reload %.9f records %d\n", first, reload, bearing::count(s.List2));
    std::printf("faults %ld %ld\n", firstFaults, reloadFaults);
    return 0;
}
