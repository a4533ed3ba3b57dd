// SPDX-License-Identifier: MIT
// The benchmarks in one run, so that every ratio compares figures of the same moment, then
// the table of goals. With the window built, a QApplication on the offscreen platform serves
// the window figures, and start-up is measured on child processes.

#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "summary.h"

#ifdef BEARING_BENCH_WINDOW
#include <QApplication>
#include <QByteArray>

#include "window/application.h"
#endif

int main(int argc, char** argv) {
#ifdef BEARING_BENCH_WINDOW
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime directory, and says so in every child process without one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(bearing::bench::runtimeDir()));
    }
    QApplication app(argc, argv);
    bearing::setUpApplication();  // the window as the program sets it up
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bearing::bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printGoals();
    benchmark::Shutdown();
    return 0;
}
