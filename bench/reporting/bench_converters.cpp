// Exports of measured data at their largest: the CSV file of ten days of
// one-second logging of eight channels (864,000 rows), and 10,000 entities
// encoded and decoded as JSON text and as compressed CBOR. Each benchmark runs
// the program's path and a plain reference in the same run and reports both,
// their ratio and the goal.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "core/logger/LoggerExportCsvTask.h"
#include "core/reporting/converters/DataConverterCBOR.h"

#include <QCborValue>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QTemporaryDir>

#include <cstdio>
#include <string>

using namespace Tamvorin;

namespace {

constexpr int CsvChannels = 8;
// Ten days of 86400 seconds each make 864000 rows. The number also stands in the benchmark names.
const int CsvRows = TamvorinBench::sized(864000, 1000);
// Ten days of logging exported within five seconds.
const double CsvGoalRowsPerSecond = CsvRows / 5.0;
const int EntityCount = TamvorinBench::sized(10000, 20);
// Storing or restoring a measurement of 10,000 values within a quarter second.
constexpr double EntityGoalMs = 250.0;

// The table is built on the first call and then shared by both CSV benchmarks and their reference,
// which get it as a constant reference.
const LoggedDataType &csvTable()
{
    static const LoggedDataType table = [] {
        LoggedDataType values;
        for (int c = 0; c < CsvChannels; ++c) {
            MeasurementValueDescription description;
            description.id = 5 + c;
            description.name = QStringLiteral("Kanal %1").arg(c + 1);
            description.unit = c % 2 ? UNIT_TEMP_celsius : UNIT_PRESSURE_hPa;
            // Gives 1, 2, 3, 1, 2, 3, 1, 2 decimals over the eight channels. The plain reference
            // formats with the same expression, so the two must change together.
            description.precision.setDecimals(c % 3 + 1);
            values.addDescription(description);
        }
        const QDateTime start(QDate(2024, 3, 1), QTime(0, 0));
        QList<double> row(CsvChannels);
        for (int r = 0; r < CsvRows; ++r) {
            // Even channels are positive and odd ones negative, so signs are formatted too:
            // channel 0 runs from 1000 to 1361.12 and channel 1 from -490 to -128.88. The pattern
            // repeats after 977 rows.
            for (int c = 0; c < CsvChannels; ++c)
                row[c] = 1000.0 + c * 10.0 + (r % 977) * 0.37 - (c % 2) * 1500.0;
            // The product is taken in 64 bits, since milliseconds would leave the range of int
            // after about 24 days of rows.
            values.appendValues(start.addMSecs(qint64(r) * 1000), row);
        }
        return values;
    }();
    return table;
}

// The reference: the same numbers formatted with printf and written in one go.
qint64 plainCsvWriteMs(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    const LoggedDataType &table = csvTable();
    std::string text;
    text.reserve(size_t(CsvRows) * 80);
    char buffer[64];
    for (int r = 0; r < CsvRows; ++r) {
        // Row 90061 is one full day and 3661 seconds, so it is written as 2024-03-02;01:01:01.
        const int seconds = r % 86400;
        // snprintf fills the buffer before append reads it and returns the length without the
        // closing zero, which is the number of characters to append.
        text.append(buffer, size_t(std::snprintf(buffer, sizeof buffer, "2024-03-%02d;%02d:%02d:%02d;", 1 + r / 86400,
                                                  seconds / 3600, seconds / 60 % 60, seconds % 60)));
        for (int c = 0; c < CsvChannels; ++c)
            text.append(buffer, size_t(std::snprintf(buffer, sizeof buffer, "%.*f;", c % 3 + 1, table.value(c, r))));
        text += '\n';
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.data(), qint64(text.size()));
    return timer.elapsed();
}

// Exports the shared table once per round and times it, then writes the plain file outside the
// reported time. Both files lie in a temporary folder that goes away with the function.
void csvExport(benchmark::State &state, bool useLocale)
{
    // The default locale holds for the whole process, so it is set to C again at the end. German
    // formatting differs from C, for instance in the decimal comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("logged.csv"));
    // Fetched before the clock starts, so building the table does not count as export time.
    const LoggedDataType &table = csvTable();
    LoggerExportCsvTask task;
    double realMs = 0;
    double referenceMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!task.exportCsv(table, {}, {}, {}, path, useLocale, QLatin1Char(';')))
            state.SkipWithError("the CSV file could not be written");
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000.0);
        realMs += ms;
        referenceMs += double(plainCsvWriteMs(folder.filePath(QStringLiteral("plain.csv"))));
    }
    const double iterations = double(state.iterations());
    // Rows divided by the mean time in seconds: 4000 ms a round gives 216000 rows per second,
    // above the goal of 172800.
    const double rowsPerSecond = CsvRows / (realMs / iterations / 1000.0);
    const double referenceRowsPerSecond = CsvRows / (referenceMs / iterations / 1000.0);
    state.counters["rows_per_s"] = rowsPerSecond;
    state.counters["plain_rows_per_s"] = referenceRowsPerSecond;
    // A ratio of times, not of rates, so 2 means the export takes twice as long as the plain file.
    state.counters["ratio_to_plain"] = realMs / referenceMs;
    state.counters["goal_rows_per_s"] = CsvGoalRowsPerSecond;
    // Each round writes to the same path, so this is the file of the last one; it must be read
    // while the folder still exists.
    state.counters["file_MB"] = double(QFile(path).size()) / 1e6;
    QLocale::setDefault(QLocale::c());
}

void BM_CsvExport8x864000LocaleOff(benchmark::State &state)
{
    csvExport(state, false);
}
BENCHMARK(BM_CsvExport8x864000LocaleOff)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(2));

void BM_CsvExport8x864000LocaleOn(benchmark::State &state)
{
    csvExport(state, true);
}
BENCHMARK(BM_CsvExport8x864000LocaleOn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(2));

// Built on the first call and shared by the JSON and CBOR benchmarks and their common reference.
const MeasurementEntityMultiMap &entities()
{
    static const MeasurementEntityMultiMap map = [] {
        MeasurementEntityMultiMap result;
        for (int i = 0; i < EntityCount; ++i) {
            MeasurementEntity entity;
            // Ids run from 5 to 204 and then repeat, as do the names, so the data is as repetitive
            // as the remaining fixed texts and compresses accordingly.
            entity.description.id = 5 + i % 200;
            entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
            entity.description.qorbsId = 10;
            entity.description.title = QStringLiteral("Abgas");
            entity.description.name = QStringLiteral("Temperatur %1").arg(i % 200);
            entity.description.unit = UNIT_TEMP_celsius;
            entity.description.precision.setDecimals(1);
            entity.description.deviceSerialNumber = QStringLiteral("06-46-00003");
            // With 10000 entities the values run from 100.0 to 1099.9, and the times below are one
            // second apart.
            entity.value = QString::number(100.0 + i * 0.1, 'f', 1);
            entity.status = MeasurementEntity::EntityStatus_Valid;
            entity.info = QStringLiteral("Wert in Ordnung");
            entity.dateTime = QDateTime(QDate(2024, 3, 1), QTime(9, 0)).addSecs(i);
            result.insert(i, entity);
        }
        return result;
    }();
    return map;
}

// Reads the array under "entities" and files each entity under the position found in its object.
// Text that is not valid JSON, or has no such array, gives an empty map.
MeasurementEntityMultiMap entitiesOfJsonText(const QString &text)
{
    MeasurementEntityMultiMap result;
    const QJsonArray list = QJsonDocument::fromJson(text.toUtf8()).object().value(QStringLiteral("entities")).toArray();
    for (const QJsonValue &element : list) {
        MeasurementEntity entity;
        entity.readJson(element.toObject());
        result.insert(entity.position, entity);
    }
    return result;
}

// Holds the times of a single round trip and also serves as a running sum, which is why both start
// at zero.
struct Timing
{
    double encodeMs = 0;
    double decodeMs = 0;
};

// Runs encode and decode, returns their times and the size of the encoded form.
template<typename Encode, typename Decode>
Timing timeRoundTrip(Encode encode, Decode decode, qint64 &bytes)
{
    Timing timing;
    QElapsedTimer timer;
    timer.start();
    const auto encoded = encode();
    timing.encodeMs = double(timer.nsecsElapsed()) / 1e6;
    bytes = qint64(encoded.size());
    timer.restart();
    // The decoded result is a temporary that is destroyed at the end of this statement, so its
    // release is part of the decode time.
    benchmark::DoNotOptimize(decode(encoded));
    timing.decodeMs = double(timer.nsecsElapsed()) / 1e6;
    return timing;
}

// The reference of both encodings: one compact JSON text of the entities as
// MeasurementEntity::writeJson writes them, read back the same way.
Timing compactJsonReference(qint64 &bytes)
{
    return timeRoundTrip(
        [] {
            QJsonArray list;
            for (const MeasurementEntity &entity : entities()) {
                QJsonObject object;
                entity.writeJson(object);
                list.append(object);
            }
            return QJsonDocument(QJsonObject{{QStringLiteral("entities"), list}}).toJson(QJsonDocument::Compact);
        },
        [](const QByteArray &text) { return entitiesOfJsonText(QString::fromUtf8(text)); }, bytes);
}

// Runs the given encoding and then the compact JSON reference in the same round, so both meet
// similar conditions. The two byte counts are overwritten each round and hold the last one.
template<typename Encode, typename Decode>
void entityRoundTrip(benchmark::State &state, Encode encode, Decode decode)
{
    Timing total;
    Timing reference;
    qint64 bytes = 0;
    qint64 referenceBytes = 0;
    for (auto _ : state) {
        const Timing timing = timeRoundTrip(encode, decode, bytes);
        total.encodeMs += timing.encodeMs;
        total.decodeMs += timing.decodeMs;
        // Manual time is in seconds; the reference that follows is not part of it.
        state.SetIterationTime((timing.encodeMs + timing.decodeMs) / 1000.0);
        const Timing plain = compactJsonReference(referenceBytes);
        reference.encodeMs += plain.encodeMs;
        reference.decodeMs += plain.decodeMs;
    }
    const double n = double(state.iterations());
    state.counters["encode_ms"] = total.encodeMs / n;
    state.counters["decode_ms"] = total.decodeMs / n;
    state.counters["bytes"] = double(bytes);
    state.counters["compact_json_ms"] = (reference.encodeMs + reference.decodeMs) / n;
    state.counters["compact_json_bytes"] = double(referenceBytes);
    // Above 1 the program's path is slower: 300 ms against 200 ms gives 1.5.
    state.counters["ratio_to_compact"] = (total.encodeMs + total.decodeMs) / (reference.encodeMs + reference.decodeMs);
    state.counters["goal_ms"] = EntityGoalMs;
}

void BM_Entities10000Json(benchmark::State &state)
{
    // Converted to UTF-8 so that the size counts bytes, as for the reference; the conversion is
    // part of the encode time. Decoding uses the same function as the reference, so a difference
    // there comes from the text itself.
    entityRoundTrip(
        state, [] { return DataConverterCBOR::jsonText(entities()).toUtf8(); },
        [](const QByteArray &text) { return entitiesOfJsonText(QString::fromUtf8(text)); });
}
BENCHMARK(BM_Entities10000Json)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(5));

void BM_Entities10000Cbor(benchmark::State &state)
{
    entityRoundTrip(
        state, [] { return DataConverterCBOR::compressedCbor(entities()); },
        [](const QByteArray &bytes) { return DataConverterCBOR::entitiesOfCompressedCbor(bytes); });
    // Worked out after the loop and therefore not timed. Set against the bytes counter it shows
    // what the compression saves.
    state.counters["uncompressed_bytes"] =
        double(QCborValue::fromJsonValue(DataConverterCBOR::documentOf(entities())).toCbor().size());
}
BENCHMARK(BM_Entities10000Cbor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(5));

} // namespace
