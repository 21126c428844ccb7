// A benchmark program whose one benchmark reports an error: the program
// must end with 1 (Google Benchmark alone ends with 0), so that bench/run.sh
// and the smoke tests see the failure.
#include <benchmark/benchmark.h>

namespace {

void BM_ReportsAnError(benchmark::State &state)
{
    for (auto _ : state) {
    }
    state.SkipWithError("broken on purpose");
}
BENCHMARK(BM_ReportsAnError);

void BM_Works(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(BM_Works);

} // namespace
