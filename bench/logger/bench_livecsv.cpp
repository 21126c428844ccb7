// The CSV export of the live-data applet (its share of "CSV") at the size of
// a working day at one row per second (28,800 rows) and of a long recording
// (1,000,000 rows), 8 channels, numbers in German: what the share does
// before it hands the file on, the minimum, maximum and average lines made
// from the rows in one pass and the file written as UTF-8 with its byte
// order mark, whole or not at all. The reference is the very same bytes
// written through QSaveFile (open, write, commit) into the same folder: the
// least any whole-or-nothing write of that file costs. The two take turns,
// each first in every other round, so both see the same page cache and the
// same disk. Wall time: the user waits for both the making and the disk.
//
// A second benchmark tells the export's peak memory: how far the process's
// resident memory rose above where it stood before the export, beside the
// file's size.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "BenchTable.h"

#include "core/logger/DataLogger.h"
#include "core/logger/LoggedDataCsv.h"
#include "core/measurement/Units.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <limits>

#include <malloc.h>

#include <time.h>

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

// A recording at one row per second; every tenth value of channel 3
// missing; channel 7 in the thousands (group separators).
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
        row[7] = 1013.25 + (r % 977) * 1.37;
        values.appendValues(start.addSecs(r), row);
    }
    return values;
}

// What the applet's share of "CSV" does with a recording before it hands
// the file on (AppletControllerBase::shareCsv): the file with the statistic
// lines of its rows.
bool exportCsv(const QString &path, const LoggedDataType &values)
{
    return writeLoggedDataCsvFileOfRows(path, QString(), values, true, QLatin1Char(';'));
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// A kibibyte figure of /proc/self/status ("VmRSS", "VmHWM"); -1 without it.
double statusKiB(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toDouble();
    }
    return -1;
}

struct German
{
    German() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~German() { QLocale::setDefault(QLocale::c()); }
};

void BM_LiveDataCsvExport(benchmark::State &state)
{
    const German german;
    const int rows = int(state.range(0));
    const LoggedDataType values = recording(rows);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("logged_data_tmp.csv"));
    const QString savedPath = folder.filePath(QStringLiteral("saved.csv"));
    if (!exportCsv(path, values)) {
        state.SkipWithError("the CSV file was not written");
        return;
    }
    QFile written(path);
    written.open(QIODevice::ReadOnly);
    const QByteArray content = written.readAll();
    written.close();

    double exportS = 0;
    double savedS = 0;
    double exportCpuS = 0;
    double savedCpuS = 0;
    qint64 round = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < 2; ++turn) {
            const bool exportTurn = (turn + round) % 2 == 0;
            const double cpu = processCpuSeconds();
            QElapsedTimer timer;
            timer.start();
            if (exportTurn) {
                if (!exportCsv(path, values)) {
                    state.SkipWithError("the CSV file was not written");
                    return;
                }
                exportS += double(timer.nsecsElapsed()) / 1e9;
                exportCpuS += processCpuSeconds() - cpu;
            } else {
                QSaveFile saved(savedPath);
                if (!saved.open(QIODevice::WriteOnly) || saved.write(content) != content.size() || !saved.commit()) {
                    state.SkipWithError("the reference file was not written");
                    return;
                }
                savedS += double(timer.nsecsElapsed()) / 1e9;
                savedCpuS += processCpuSeconds() - cpu;
            }
        }
        ++round;
    }
    const double megabytes = double(content.size()) / 1e6 * double(state.iterations());
    state.counters["file_MB"] = double(content.size()) / 1e6;
    state.counters["export_MB_per_s"] = megabytes / exportS;
    state.counters["savefile_MB_per_s"] = megabytes / savedS;
    state.counters["export_cpu_ms"] = exportCpuS * 1e3 / double(state.iterations());
    state.counters["savefile_cpu_ms"] = savedCpuS * 1e3 / double(state.iterations());
    TamvorinBench::tableRow(state, "CSV export " + std::to_string(rows / 1000) + "k rows x 8", megabytes / exportS,
                            megabytes / savedS, "MB/s", TamvorinBench::Goal::RatioAtLeast, 0.8);
}
BENCHMARK(BM_LiveDataCsvExport)
    ->Arg(TamvorinBench::sized(28800, 1000))
    ->Iterations(TamvorinBench::iterations(200))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Fixed, even counts of rounds: each of the two goes first as often as the other.
BENCHMARK(BM_LiveDataCsvExport)
    ->Arg(Rows)
    ->Iterations(TamvorinBench::iterations(6))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LiveDataCsvExportPeakMemory(benchmark::State &state)
{
    const German german;
    const LoggedDataType values = recording(int(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("logged_data_tmp.csv"));
    double peakMB = 0;
    double processPeakMB = 0;
    for (auto _ : state) {
        // Memory the heap holds free goes back first, so that what the export
        // takes shows; the kernel then starts the process's peak anew from
        // its present size.
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) {
            state.SkipWithError("the peak resident memory cannot be reset here");
            return;
        }
        clear.close();
        const double before = statusKiB("VmRSS");
        if (!exportCsv(path, values)) {
            state.SkipWithError("the CSV file was not written");
            return;
        }
        const double peak = statusKiB("VmHWM");
        peakMB = std::max(peakMB, (peak - before) * 1024 / 1e6);
        processPeakMB = std::max(processPeakMB, peak * 1024 / 1e6);
    }
    const double fileMB = double(QFileInfo(path).size()) / 1e6;
    state.counters["export_peak_MB"] = peakMB;
    state.counters["process_peak_MB"] = processPeakMB;
    state.counters["file_MB"] = fileMB;
    TamvorinBench::tableRow(state, "CSV export " + std::to_string(state.range(0) / 1000) + "k rows, peak memory",
                            peakMB, fileMB, "MB", TamvorinBench::Goal::RatioAtMost, 1.5,
                            "whole process, recording included", processPeakMB);
}
BENCHMARK(BM_LiveDataCsvExportPeakMemory)
    ->Arg(Rows)
    ->Iterations(TamvorinBench::iterations(3))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
