// The CSV export of the live-data applet at the size of a long recording:
// 1,000,000 rows x 8 channels with their minimum, maximum and average lines,
// made and written as the applet's share does it (the table's text as UTF-8
// bytes with the byte order mark, written whole or not at all),
// beside a plain QFile::write of the very same bytes in the same run (the
// goal) and the same bytes through QSaveFile (what the synced, atomic
// replacement costs by itself).
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "BenchTable.h"

#include "core/database/FileHelper.h"
#include "core/logger/LoggedDataCsv.h"
#include "core/measurement/Units.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <limits>

using namespace Tamvorin;

namespace {

const int Rows = TamvorinBench::sized(1000000, 2000);
constexpr int Channels = 8;

MeasurementValueDescription channel(int c)
{
    MeasurementValueDescription description;
    description.id = 5 + c;
    description.name = QStringLiteral("Channel %1").arg(c + 1);
    description.title = QStringLiteral("Flue gas");
    description.unit = c % 2 ? UNIT_PRESSURE_mbar : UNIT_TEMP_celsius;
    description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    description.precision.setDecimals(c % 3 + 1);
    return description;
}

// A recording at one row per second; every tenth value of channel 3 missing.
LoggedDataType recording(int rows)
{
    LoggedDataType values;
    for (int c = 0; c < Channels; ++c)
        values.addDescription(channel(c));
    const QDateTime start(QDate(2024, 3, 1), QTime(8, 0));
    QList<double> row(Channels);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < Channels; ++c)
            row[c] = (c == 3 && r % 10 == 0) ? std::numeric_limits<double>::quiet_NaN()
                                              : (c - 2) * 37.5 + (r % 977) * 0.37 + c * 0.001;
        values.appendValues(start.addSecs(r), row);
    }
    return values;
}

LoggedDataType summary(double base)
{
    LoggedDataType table;
    QList<double> row;
    for (int c = 0; c < Channels; ++c) {
        table.addDescription(channel(c));
        row << base + c;
    }
    table.appendValues(QDateTime(QDate(2024, 3, 1), QTime(8, 0)), row);
    return table;
}

void BM_LiveDataCsvExport(benchmark::State &state)
{
    const int rows = int(state.range(0));
    const LoggedDataType values = recording(rows);
    const LoggedDataType minimum = summary(-1.5);
    const LoggedDataType maximum = summary(900.25);
    const LoggedDataType average = summary(42.125);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("logged_data.csv"));
    const QString plainPath = folder.filePath(QStringLiteral("plain.csv"));
    const QString savedPath = folder.filePath(QStringLiteral("saved.csv"));
    double realS = 0;
    double referenceS = 0;
    double savedS = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!writeLoggedDataCsvFile(path, QString(), values, minimum, maximum, average, true, QLatin1Char(';'))) {
            state.SkipWithError("the CSV file was not written");
            return;
        }
        realS += double(timer.nsecsElapsed()) / 1e9;

        QFile written(path);
        written.open(QIODevice::ReadOnly);
        const QByteArray content = written.readAll();
        bytes = content.size();
        timer.restart();
        QFile plain(plainPath);
        if (plain.open(QIODevice::WriteOnly | QIODevice::Truncate))
            plain.write(content);
        plain.close();
        referenceS += double(timer.nsecsElapsed()) / 1e9;

        // The same bytes through QSaveFile: what the atomic, synced
        // replacement costs on its own, without making the text.
        timer.restart();
        QSaveFile saved(savedPath);
        if (saved.open(QIODevice::WriteOnly)) {
            saved.write(content);
            saved.commit();
        }
        savedS += double(timer.nsecsElapsed()) / 1e9;
    }
    const double megabytes = double(bytes) / 1e6 * double(state.iterations());
    state.counters["file_MB"] = double(bytes) / 1e6;
    state.counters["real_MB_per_s"] = megabytes / realS;
    state.counters["plain_MB_per_s"] = megabytes / referenceS;
    state.counters["savefile_MB_per_s"] = megabytes / savedS;
    TamvorinBench::tableRow(state, "CSV export " + std::to_string(rows / 1000) + "k rows x 8", megabytes / realS,
                            megabytes / referenceS, "MB/s", TamvorinBench::Goal::RatioAtLeast, 0.5,
                            "same bytes through QSaveFile", megabytes / savedS);
}
BENCHMARK(BM_LiveDataCsvExport)->Arg(TamvorinBench::sized(28800, 1000))->Arg(Rows)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
