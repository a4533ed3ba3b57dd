// SPDX-License-Identifier: MIT
// The selection of a bearing over a catalogue at capacity, for each type: every record selected
// and calculated as a click and «Расчет» do, judged, and those that fit ranked by size.

#include <benchmark/benchmark.h>

#include "bench_data.h"
#include "figures.h"
#include "form/events.h"
#include "form/form_load.h"
#include "form/selection.h"

namespace bearing::bench {
namespace {

// The ranking by L10h, or with an oil (ν = 46 mm²/s, eC = 0.5) by Lnmh.
void rank(benchmark::State& state, bool lubricated) {
    enterCatalogue(kCapacity);
    FormState s;
    Form_Load(s);
    setSelection(s, ListId::List1, static_cast<int>(state.range(0)));
    SelectionRequest request;
    // About half of each generated catalogue or more reaches the hours at these loads.
    request.loads = {5, 1, 1000};
    request.hours = 20000;
    if (lubricated) {
        LubricationChoice oil;
        oil.nu = 46;
        oil.eC = 0.5;
        request.life = RequiredLife::Lnmh;
        request.lubrication = oil;
    }
    std::size_t fits = 0;
    for (auto _ : state) {
        const Selection sel = selectBearings(s, request);
        fits = sel.fits.size();
        benchmark::DoNotOptimize(sel.fits.data());
    }
    if (count(s.List2) != kCapacity) state.SkipWithError("catalogue not loaded");
    state.counters["fits"] = static_cast<double>(fits);
}

void BM_Selection(benchmark::State& state) { rank(state, false); }
void BM_SelectionLubricated(benchmark::State& state) { rank(state, true); }

// 0 balls, 1 cylindrical, 2 spherical, 3 tapered rollers.
BENCHMARK(BM_Selection)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Apply(withMinimum);
BENCHMARK(BM_SelectionLubricated)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Apply(withMinimum);

}  // namespace
}  // namespace bearing::bench
