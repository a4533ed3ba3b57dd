// SPDX-License-Identifier: MIT
// A child process of the first-load benchmark: in the working directory the benchmark made
// (tarvel.cfg and a roll2.dat of 32767 lines), it starts as the program does, reads the type
// list, then chooses roll2 twice: the first load in a fresh process, and a reload. It writes
// "first <seconds> reload <seconds> records <n>" to its standard output.

#include <chrono>
#include <cstdio>

#include "catalogue/list1_click.h"
#include "form/form_load.h"
#include "state/form_state.h"

namespace {

// Seconds that one List1_Click with roll2 chosen takes.
double timedLoad(bearing::FormState& s) {
    const auto start = std::chrono::steady_clock::now();
    bearing::List1_Click(s);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    bearing::FormState s;
    bearing::Form_Load(s);
    s.List1.selection = 2;  // roll2
    const double first = timedLoad(s);
    const double reload = timedLoad(s);
    std::printf("first %.9f reload %.9f records %d\n", first, reload, bearing::count(s.List2));
    return 0;
}
