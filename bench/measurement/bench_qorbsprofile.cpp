#include <benchmark/benchmark.h>

#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/QorbsGattProfile.h"
#include "core/measurement/QorbsValueRecord.h"

#include <vector>

using namespace Tamvorin;

namespace {

// Records as modules send them: a few value sets, both byte orders.
std::vector<QByteArray> sampleRecords(bool littleEndian)
{
    std::vector<QByteArray> records;
    for (int i = 0; i < 16; ++i) {
        QorbsValueRecord record;
        record.values = {1013.25f + float(i), 21.5f - float(i), 45.0f, -0.125f * float(i)};
        record.statusBytes = {1, quint8(i % 2 ? 1 : 0x83), 1, quint8(2 * i)};
        record.bcmStatus = BcmStatus(0x80, quint8(0x0C | (i & 1)));
        records.push_back(encodeQorbsValueRecord(record, littleEndian));
    }
    return records;
}

} // namespace

// Decoding one 22-byte record; the argument selects little (1) or big (0) endian.
static void BM_DecodeValueRecord(benchmark::State &state)
{
    const bool littleEndian = state.range(0) != 0;
    const std::vector<QByteArray> records = sampleRecords(littleEndian);
    std::size_t i = 0;
    for (auto _ : state) {
        const QorbsValueRecord record = decodeQorbsValueRecord(records[i++ % records.size()], littleEndian);
        benchmark::DoNotOptimize(record);
    }
    state.counters["records_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeValueRecord)->Arg(1)->Arg(0);

// What a device does per notification before it builds entities: find the
// value index of the characteristic, then decode the record.
static void BM_DispatchAndDecode(benchmark::State &state)
{
    const std::vector<QByteArray> records = sampleRecords(true);
    const QBluetoothUuid characteristic = QorbsGatt::valueCharacteristic(5);
    std::size_t i = 0;
    for (auto _ : state) {
        const int index = qorbsValueIndex(characteristic);
        const QorbsValueRecord record = decodeQorbsValueRecord(records[i++ % records.size()], true);
        benchmark::DoNotOptimize(index);
        benchmark::DoNotOptimize(record);
    }
    state.counters["records_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DispatchAndDecode);

// The status text of a condition byte, as every warning entity asks for it.
static void BM_StatusText(benchmark::State &state)
{
    const QorbsSensorTypeDescription type = qorbsSensorTypeDescription(QStringLiteral("510"));
    const quint8 codes[] = {1, 13, 131, 187, 200};
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(type.statusText(codes[i++ % 5]));
    state.counters["texts_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StatusText);

// Running the description script into SQLite and reading its tables: what the
// first user of the descriptions in a process waits for.
static void BM_FirstLoadOfDescriptionTables(benchmark::State &state)
{
    const QString script = QString::fromLatin1(QorbsDescriptionScriptPath);
    for (auto _ : state) {
        const QorbsSensorTypeDescriptionHash types = loadQorbsSensorTypeDescriptions(script);
        if (types.size() != 35)
            state.SkipWithError("description script did not load");
        benchmark::DoNotOptimize(types);
    }
}
BENCHMARK(BM_FirstLoadOfDescriptionTables)->Unit(benchmark::kMillisecond);

// Every later user (a device, a transport, a controller) only takes a shared copy.
static void BM_LaterUseOfDescriptionTables(benchmark::State &state)
{
    benchmark::DoNotOptimize(readQorbsSensorTypeDescriptions());
    for (auto _ : state) {
        const QorbsSensorTypeDescriptionHash types = readQorbsSensorTypeDescriptions();
        benchmark::DoNotOptimize(types);
    }
}
BENCHMARK(BM_LaterUseOfDescriptionTables);
