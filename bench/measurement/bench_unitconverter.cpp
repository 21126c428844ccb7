/*
 * Measures unit conversion at four levels: a bare number, an entity with its value as text, the
 * construction of the default converter, and the lookup of a unit from its symbol. The first two
 * walk the same list of source and target units in turn, so each rate is an average over its eight
 * pairs. They build their converter before the loop, which leaves that cost to a benchmark of its
 * own.
 */
#include <benchmark/benchmark.h>

#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/UnitConverterDefault.h"

#include <utility>
#include <vector>

using namespace Tamvorin;

namespace {

// Conversions a pressure, temperature and flow applet runs on every update.
const std::vector<std::pair<int, int>> conversions = {
    {UNIT_PRESSURE_hPa, UNIT_PRESSURE_mbar}, {UNIT_PRESSURE_hPa, UNIT_PRESSURE_bar},
    {UNIT_PRESSURE_hPa, UNIT_PRESSURE_PSI},  {UNIT_PRESSURE_bar, UNIT_PRESSURE_Pa},
    {UNIT_TEMP_celsius, UNIT_TEMP_fahrenheit}, {UNIT_FLOW_m3_per_h, UNIT_FLOW_litre_per_s},
    {UNIT_HARDNESS_dh, UNIT_REL_mmol_per_liter}, {UNIT_VELOC_m_per_s, UNIT_VELOC_km_per_h},
};

} // namespace

static void BM_ConvertValue(benchmark::State &state)
{
    const UnitConverterDefault converter;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto &[source, target] = conversions[i++ % conversions.size()];
        // Set anew each round, so a result written into it cannot become the next round's input.
        double value = 1013.25;
        benchmark::DoNotOptimize(converter.convertValue(value, source, target));
        benchmark::DoNotOptimize(value);
    }
    state.counters["per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConvertValue);

// Converting an entity: parse the text, scale the precision, format anew.
static void BM_ConvertEntity(benchmark::State &state)
{
    const UnitConverterDefault converter;
    std::vector<MeasurementEntity> entities;
    // One entity per pair in the order of the list, so index n below picks an entity and the
    // target that belongs to its source unit.
    for (const auto &[source, target] : conversions) {
        MeasurementEntity entity;
        entity.description.id = 11;
        entity.description.unit = source;
        entity.value = QStringLiteral("1013.25");
        entities.push_back(entity);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t n = i++ % conversions.size();
        // A copy, so the stored entity keeps its source unit for the next pass. The copying is
        // part of the measured time.
        MeasurementEntity entity = entities[n];
        benchmark::DoNotOptimize(converter.convert(entity, conversions[n].second));
        benchmark::DoNotOptimize(entity.value);
    }
    state.counters["per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConvertEntity);

// Every data provider builds its own converter.
static void BM_ConstructDefaultConverter(benchmark::State &state)
{
    for (auto _ : state) {
        UnitConverterDefault converter;
        benchmark::DoNotOptimize(converter.table().size());
    }
    state.counters["per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ConstructDefaultConverter);

static void BM_UnitFromSymbol(benchmark::State &state)
{
    // The slash after the two byte escapes is no hex digit and so ends the second one.
    const QStringList symbols = {QStringLiteral("hPa"), QString::fromUtf8("m\xC2\xB3/h"), QStringLiteral("mbar"),
                                 QStringLiteral("unknown")};
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(unitFromSymbol(symbols.at(i++ % symbols.size())));
    state.counters["per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UnitFromSymbol);
