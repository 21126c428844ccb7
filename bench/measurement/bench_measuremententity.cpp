/*
 * Measures how fast one measurement entity goes into JSON and back, and how fast a hash of
 * entities is ordered by position. The two JSON benchmarks work on the same fixed entity, one
 * through the QJsonObject alone and one through compact text too, so the gap between their rates
 * is the cost of writing and parsing the text. The ordering benchmark fills its hash before the
 * timed loop starts.
 */
#include <benchmark/benchmark.h>

#include "core/measurement/MeasurementEntity.h"

#include <QJsonDocument>

using namespace Tamvorin;

namespace {

MeasurementEntity sampleEntity()
{
    MeasurementEntity entity;
    entity.description.id = 11;
    entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    entity.description.qorbsId = 35;
    entity.description.title = QStringLiteral("QORBs 310");
    entity.description.name = QStringLiteral("Pressure");
    entity.description.unit = UNIT_PRESSURE_hPa;
    entity.description.precision.setDecimals(3);
    entity.description.boundaryMax = 200.0;
    entity.description.deviceSerialNumber = QStringLiteral("31012345");
    entity.value = QStringLiteral("1013.250");
    entity.status = MeasurementEntity::EntityStatus_Valid;
    entity.sensorStatus = 1;
    entity.info = QStringLiteral("Value ok");
    entity.dateTime = QDateTime(QDate(2024, 3, 9), QTime(14, 5, 59), Qt::UTC);
    entity.position = 110;
    return entity;
}

} // namespace

// Writing an entity into a JSON object and reading it back, as exports and
// stored measurements do for every value.
static void BM_EntityJsonWriteRead(benchmark::State &state)
{
    const MeasurementEntity entity = sampleEntity();
    for (auto _ : state) {
        QJsonObject json;
        entity.writeJson(json);
        // A fresh object each round, so no field can carry over from the round before.
        MeasurementEntity copy;
        copy.readJson(json);
        benchmark::DoNotOptimize(copy.position);
    }
    state.counters["per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EntityJsonWriteRead);

// The same through the JSON text, as a file or database column holds it.
static void BM_EntityJsonTextRoundTrip(benchmark::State &state)
{
    const MeasurementEntity entity = sampleEntity();
    for (auto _ : state) {
        QJsonObject json;
        entity.writeJson(json);
        const QByteArray text = QJsonDocument(json).toJson(QJsonDocument::Compact);
        MeasurementEntity copy;
        copy.readJson(QJsonDocument::fromJson(text).object());
        benchmark::DoNotOptimize(copy.position);
    }
    state.counters["per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EntityJsonTextRoundTrip);

// Ordering a device's data for display.
static void BM_EntityMapByPosition(benchmark::State &state)
{
    MeasurementEntityMultiHash hash;
    MeasurementEntity entity = sampleEntity();
    for (int i = 0; i < state.range(0); ++i) {
        entity.description.id = i;
        // With 40 entities 7919 % 40 is 39, so the positions run 0, 39, 38 and so on down to 1,
        // and each occurs once. A count that divides 7919 would put them all at 0.
        entity.position = (i * 7919) % int(state.range(0));
        hash.insert(i, entity);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(entityMapByPosition(hash));
    // Counts entities, not maps: 1000 rounds over 40 entities add 40000.
    state.counters["entities_per_second"] =
            benchmark::Counter(double(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EntityMapByPosition)->Arg(40);
