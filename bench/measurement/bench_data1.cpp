/*
 * Compares parsing the description resource anew in each round with fetching the shared table,
 * then times what is done with the result: lookups by id, building the converter, looking up
 * through it and rewriting whole descriptions. The converter lookups and rewrites walk through one
 * small set of sample values made before the timed loop. Each benchmark also reports its rounds
 * per second.
 */
#include <benchmark/benchmark.h>

#include "core/measurement/Data1Description.h"
#include "core/measurement/ExtendedData1DescriptionConverter.h"
#include "core/measurement/MeasurementValueDescription.h"

#include <vector>

using namespace Tamvorin;

namespace {

const QString resourcePath = QString::fromLatin1(Data1DescriptionResource);

// Extended values of a leakage rate, a legionella and an ambient CO2 reply,
// plus ids of applications that have no entry.
std::vector<MeasurementValueDescription> extendedValues()
{
    // The columns are id, qorbsId and extendedData1UnitId. Some ids appear under several qorbsId
    // values, such as 10040 under 7, 218 and 12, so the id alone does not identify a sample.
    const int values[][3] = {
        {10010, 7, 2},  {10020, 7, 2},  {10040, 7, 2},  {10090, 7, 4},  {10100, 24, 1}, {10140, 24, 1},
        {10170, 24, 2}, {10140, 42, 1}, {10202, 43, 0}, {10211, 43, 1}, {10040, 218, 2}, {10040, 12, 2},
    };
    std::vector<MeasurementValueDescription> descriptions;
    for (const auto &value : values) {
        MeasurementValueDescription description;
        description.id = value[0];
        description.qorbsId = value[1];
        description.extendedData1UnitId = value[2];
        descriptions.push_back(description);
    }
    return descriptions;
}

} // namespace

// What every device construction would pay if it parsed the file itself.
static void BM_Data1TableParseFile(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readData1DescriptionFile(resourcePath));
    // kIsRate divides the count by the measured time: 1,000 rounds in 0.5 s show as 2,000.
    state.counters["per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Data1TableParseFile);

// What it pays with the shared table.
static void BM_Data1TableShared(benchmark::State &state)
{
    // Called once before the loop, so that any work done only on the first call stays out of the
    // timing.
    readData1Descriptions();
    for (auto _ : state)
        benchmark::DoNotOptimize(readData1Descriptions());
    state.counters["per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Data1TableShared);

// One lookup per value of a "DATA1" reply, unknown ids included.
static void BM_Data1Lookup(benchmark::State &state)
{
    const Data1DescriptionTable table = readData1Descriptions();
    int id = 0;
    for (auto _ : state) {
        const Data1Description record = table.value(id);
        benchmark::DoNotOptimize(record.alarmMax);
        // Runs through 0 to 320 and starts again, 321 ids in all.
        id = id < 320 ? id + 1 : 0;
    }
    state.counters["per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Data1Lookup);

// The converter is destroyed at the end of each round, so the time covers both building and
// destroying it.
static void BM_ExtendedConverterConstruct(benchmark::State &state)
{
    for (auto _ : state) {
        ExtendedData1DescriptionConverter converter;
        benchmark::DoNotOptimize(converter);
    }
    state.counters["per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExtendedConverterConstruct);

static void BM_ExtendedConverterLookup(benchmark::State &state)
{
    const ExtendedData1DescriptionConverter converter;
    const std::vector<MeasurementValueDescription> values = extendedValues();
    std::size_t i = 0;
    for (auto _ : state) {
        // Cycles through the twelve samples: round 13 (counted from 0) takes 13 % 12 = 1, the
        // second one. The sample list must not be empty, or the remainder would divide by zero.
        const MeasurementValueDescription &value = values[i++ % values.size()];
        benchmark::DoNotOptimize(converter.description(value.qorbsId, value.id));
    }
    state.counters["per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExtendedConverterLookup);

// The rewrite, name translation included, on a fresh copy of each description.
static void BM_UpdateDescription(benchmark::State &state)
{
    const ExtendedData1DescriptionConverter converter;
    const std::vector<MeasurementValueDescription> values = extendedValues();
    std::size_t i = 0;
    for (auto _ : state) {
        // A copy is needed because updateDescription changes its argument. The cost of copying is
        // part of the measured time.
        MeasurementValueDescription description = values[i++ % values.size()];
        benchmark::DoNotOptimize(converter.updateDescription(description));
        benchmark::DoNotOptimize(description.unit);
    }
    state.counters["per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UpdateDescription);
