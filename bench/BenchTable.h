#pragma once

// One line of the summary table that bench/run.sh prints after all programs:
// the real path's figure, the reference measured in the same run, their ratio
// and the goal. The figures travel as counters of the benchmark (into the
// JSON output), the unit and goal as its label; bench/table.py reads them.
#include <benchmark/benchmark.h>

#include <string>

#include <time.h>

namespace TamvorinBench {

enum class Goal {
    RatioAtLeast,   // figure / reference >= goal
    RatioAtMost,    // figure / reference <= goal
    FigureAtLeast,  // figure >= goal
    DifferenceAtMost, // figure - reference <= goal
};

// CPU seconds of the calling thread: on a shared machine the figures of one
// thread's work, real path and reference alike, are steadier than wall time.
inline double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

inline void tableRow(benchmark::State &state, const std::string &figureName, double figure, double reference,
                     const std::string &unit, Goal goal, double goalValue)
{
    state.counters["table_figure"] = figure;
    state.counters["table_reference"] = reference;
    state.counters["table_ratio"] = reference != 0 ? figure / reference : 0;
    state.counters["table_goal"] = goalValue;
    state.counters["table_goal_kind"] = double(int(goal));
    state.SetLabel("table|" + figureName + "|" + unit);
}

// As above, with a second reference of the same run that the table prints on
// a line of its own under the row, for reading only: the goal stays against
// the first reference.
inline void tableRow(benchmark::State &state, const std::string &figureName, double figure, double reference,
                     const std::string &unit, Goal goal, double goalValue, const std::string &secondReferenceName,
                     double secondReference)
{
    tableRow(state, figureName, figure, reference, unit, goal, goalValue);
    state.counters["table_reference2"] = secondReference;
    state.SetLabel("table|" + figureName + "|" + unit + "|" + secondReferenceName);
}

} // namespace TamvorinBench
