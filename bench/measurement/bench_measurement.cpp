/*
 * Times toSelectableDeviceType with the numbers 0 to 7 in turn and reports how many calls fit into
 * a second.
 */
#include <benchmark/benchmark.h>

#include "core/measurement/SelectableDevice.h"

static void BM_SelectableDeviceLookup(benchmark::State &state)
{
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(Tamvorin::toSelectableDeviceType(i++ % 8));
    state.counters["per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SelectableDeviceLookup);
