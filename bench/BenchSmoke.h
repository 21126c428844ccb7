#pragma once

// The smoke form of the benchmark programs (TAMVORIN_BENCH_SMOKE=1 in the
// environment): every benchmark runs once, on tiny inputs, so that a program
// runs in seconds and shows that its benchmarks still work. Its figures mean
// nothing. The test suite runs every program so (label bench_smoke).
//
// The environment is read when the benchmarks are registered, before main:
// sizes and fixed iteration counts of a registration may depend on it.
#include <QtGlobal>

namespace TamvorinBench {

inline bool smoke()
{
    static const bool on = qEnvironmentVariableIntValue("TAMVORIN_BENCH_SMOKE") != 0;
    return on;
}

// `full` in a measuring run, `tiny` in the smoke form.
template<typename T>
T sized(T full, T tiny)
{
    return smoke() ? tiny : full;
}

// A fixed number of iterations (rounds of a median, say): one in the smoke form.
inline int iterations(int full)
{
    return smoke() ? 1 : full;
}

} // namespace TamvorinBench
