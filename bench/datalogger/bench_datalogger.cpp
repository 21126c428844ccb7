// The data-logger applet at its largest, each real path beside a reference
// that does only the unavoidable work:
//   processes: 2,000 log processes (4,000 logged files) grouped into the
//              applet's process list with titles and captions, and sorted
//              newest first by the list's proxy, against making the same
//              texts and sorting the start times with std::sort;
//   csv:       the CSV share of a loaded log of 500,000 rows x 8 channels as
//              the applet runs it (a LoggerExportCsvTask thread over a copy of
//              the table, written through a temporary file), against the same
//              numbers formatted with snprintf and written in one go;
//   import:    a logged file of 500,000 rows x 8 channels (XML) loaded as the
//              applet loads it (LoggedDataParserM6150::importFromLogfile, its
//              worker thread and hand-over included), against xmllint's
//              streaming parse of the same file (a process of its own, run
//              in alternating rounds): processor time of each, as MB/s of
//              the file; and the peak memory of the import against the
//              file's size.
#include <benchmark/benchmark.h>

#include "BenchMemory.h"
#include "BenchSmoke.h"
#include "BenchTable.h"

#include "logger/LoggerStorageFixture.h"

#include "libraries/TamvorinUi/logger/StorageContentViewInterface.h"

#include "core/device/memory/LoggedFileType.h"
#include "core/logger/LoggerExportCsvTask.h"
#include "core/logger/storage/LoggedDataParserM6150.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

using namespace Tamvorin;

namespace {

const int Processes = TamvorinBench::sized(2000, 20);
constexpr int FilesPerProcess = 2;
const int CsvRows = TamvorinBench::sized(500000, 1000);
constexpr int CsvChannels = 8;
// Goals: the list is rebuilt on every storage change while the user waits;
// the CSV share may cost some more than a bare write.
constexpr double ProcessesGoalMs = 500.0;
constexpr double CsvGoalRatio = 3.0;
const int ImportRows = TamvorinBench::sized(500000, 500);
constexpr int ImportChannels = 8;
const int ImportRounds = TamvorinBench::iterations(5);
// The import reads the file at least as fast as xmllint's streaming parse,
// and holds at most one and a half times the file's size at its peak.
constexpr double ImportGoalRatio = 1.0;
constexpr double ImportMemoryGoalRatio = 1.5;

void printLine(const char *what, double real, double reference, const char *unit, const QByteArray &goal)
{
    std::printf("%-10s real %.3f %s, reference %.3f %s, ratio %.2f, goal %s\n", what, real, unit, reference, unit,
                reference > 0 ? real / reference : 0.0, goal.constData());
}

// A card's content in link-file order: processes of two files each, their
// start times shuffled over three years so that the sort has work to do.
DataObjectModel *cardContent(QObject *parent)
{
    auto *content = new DataObjectModel(parent);
    const QDateTime base(QDate(2022, 1, 1), QTime(0, 0));
    for (int p = 0; p < Processes; ++p) {
        const QDateTime start = base.addSecs(qint64((p * 7919) % Processes) * 47 * 3600 + p % 60 * 60);
        for (int f = 0; f < FilesPerProcess; ++f) {
            auto *file = new LoggedFileType(content);
            file->setStartDateTime(start);
            file->setFileDateTime(start.addSecs(f * 3600));
            file->setEndDateTime(start.addSecs(f * 3600 + 3599));
            file->setInterval(10);
            file->setTitle(QStringLiteral("TV LOGGER 2"));
            file->setSensors(QStringLiteral("S%1").arg(p % 7));
            file->setFilePath(QStringLiteral("/LOGGER/%1.XML").arg(p * FilesPerProcess + f));
            content->append(file);
        }
    }
    return content;
}

void BM_BuildAndSortProcesses(benchmark::State &state)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QObject owner;
    DataObjectModel *content = cardContent(&owner);
    TamvorinUi::StorageContentViewInterface view;
    double realMs = 0;
    double referenceMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        view.setStorageContent(content);
        // The first look of the page at the sorted list.
        benchmark::DoNotOptimize(view.sortedLogProcessList()->index(0, 0).data(DataObjectModel::LogProcessTitleRole));
        realMs = double(timer.nsecsElapsed()) / 1e6;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        timer.restart();
        const QLocale locale;
        QList<QPair<QDateTime, QString>> processes;
        QStringList captions;
        for (int i = 0; i < content->count(); i += FilesPerProcess) {
            const auto *file = qobject_cast<LoggedFileType *>(content->get(i));
            for (int f = 0; f < FilesPerProcess; ++f) {
                const auto *part = qobject_cast<LoggedFileType *>(content->get(i + f));
                captions << locale.toString(part->fileDateTime(), QLocale::ShortFormat) + QLatin1Char('\n')
                        + locale.toString(part->endDateTime(), QLocale::ShortFormat);
            }
            processes.append({ file->startDateTime(), file->title() + QLatin1Char(' ') + file->sensors()
                                                          + QLatin1Char('\n')
                                                          + locale.toString(file->startDateTime(), QLocale::ShortFormat) });
        }
        std::sort(processes.begin(), processes.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
        benchmark::DoNotOptimize(processes.first());
        referenceMs = double(timer.nsecsElapsed()) / 1e6;
    }
    state.counters["processes"] = Processes;
    state.counters["real_ms"] = realMs;
    state.counters["reference_ms"] = referenceMs;
    state.counters["ratio"] = referenceMs > 0 ? realMs / referenceMs : 0;
    state.counters["goal_ms"] = ProcessesGoalMs;
    printLine("processes", realMs, referenceMs, "ms", "real <= " + QByteArray::number(ProcessesGoalMs) + " ms");
    QLocale::setDefault(QLocale::c());
}
BENCHMARK(BM_BuildAndSortProcesses)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

LoggedDataType csvTable()
{
    LoggedDataType values;
    for (int c = 0; c < CsvChannels; ++c) {
        MeasurementValueDescription description;
        description.id = 5 + c;
        description.name = QStringLiteral("Kanal %1").arg(c + 1);
        description.unit = UNIT_PRESSURE_mbar;
        description.precision.setDecimals(c % 3 + 1);
        values.addDescription(description);
    }
    const QDateTime start(QDate(2024, 3, 1), QTime(0, 0));
    QList<double> row(CsvChannels);
    for (int r = 0; r < CsvRows; ++r) {
        for (int c = 0; c < CsvChannels; ++c)
            row[c] = 1000.0 + c * 10.0 + (r % 977) * 0.37;
        values.appendValues(start.addSecs(r), row);
    }
    return values;
}

double plainCsvWriteS(const LoggedDataType &table, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    std::string text;
    text.reserve(size_t(CsvRows) * 90);
    char buffer[64];
    for (int r = 0; r < CsvRows; ++r) {
        const int seconds = r % 86400;
        text.append(buffer, size_t(std::snprintf(buffer, sizeof buffer, "2024-03-%02d;%02d:%02d:%02d;", 1 + r / 86400,
                                                  seconds / 3600, seconds / 60 % 60, seconds % 60)));
        for (int c = 0; c < CsvChannels; ++c)
            text.append(buffer, size_t(std::snprintf(buffer, sizeof buffer, "%.*f;", c % 3 + 1, table.value(c, r))));
        text += '\n';
    }
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.data(), qint64(text.size()));
    return double(timer.nsecsElapsed()) / 1e9;
}

void BM_CsvShareOfALoadedLog(benchmark::State &state)
{
    const LoggedDataType table = csvTable();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("logged_data_tmp.csv"));
    double realS = 0;
    double referenceS = 0;
    bool written = false;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto *task = new LoggerExportCsvTask;
        const LoggedDataType empty;
        task->setExport(table, empty, empty, empty, path, true, QLatin1Char(';'));
        QEventLoop loop;
        QObject::connect(task, &LoggerExportCsvTask::loggerExportCsvFinished, &loop,
                         [&](const QString &) { written = true; loop.quit(); }, Qt::QueuedConnection);
        QObject::connect(task, &LoggerExportCsvTask::loggerExportCsvFailed, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        task->start();
        loop.exec();
        task->wait();
        delete task;
        realS = double(timer.nsecsElapsed()) / 1e9;
        referenceS = plainCsvWriteS(table, folder.filePath(QStringLiteral("plain.csv")));
    }
    state.counters["rows"] = CsvRows;
    state.counters["file_MiB"] = double(QFile(path).size()) / (1024.0 * 1024.0);
    state.counters["real_s"] = realS;
    state.counters["reference_s"] = referenceS;
    state.counters["ratio"] = referenceS > 0 ? realS / referenceS : 0;
    state.counters["goal_ratio"] = CsvGoalRatio;
    if (!written)
        state.SkipWithError("the CSV file was not written");
    printLine("csv", realS, referenceS, "s", "ratio <= " + QByteArray::number(CsvGoalRatio, 'f', 1));
}
BENCHMARK(BM_CsvShareOfALoadedLog)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// --- import of a logged file ------------------------------------------------------------

// A logger's file of ImportRows rows: eight channels of different data ids
// (pressure, two temperatures, humidity, dew point, O2, CO, CO2).
struct ImportFile
{
    ImportFile()
        : storage(TamvorinTest::LoggerStorageFixture::LineEnd::CrLf)
    {
        TamvorinTest::LoggerStorageFixture::LoggedFile file;
        static const char *const ids[ImportChannels] = { "12;51", "5", "7", "21", "24", "26", "27", "32" };
        file.channels.clear();
        for (int c = 0; c < ImportChannels; ++c)
            file.channels.append({ QString::fromLatin1(ids[c]), QStringLiteral("Channel %1").arg(c + 1) });
        file.rowCount = ImportRows;
        file.valueDecimals = 1;
        file.valueWidth = 4;
        file.value = [](int row, int channel) { return double((row * 7 + channel * 13) % 1000) / 10.0; };
        path = storage.writeLoggedFile(file);
        bytes = QFileInfo(path).size();
    }
    TamvorinTest::LoggerStorageFixture storage;
    QString path;
    qint64 bytes = 0;
};

const ImportFile &importFile()
{
    static const ImportFile file;
    return file;
}

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double wallSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

using TamvorinBench::residentBytes;
using TamvorinBench::resetPeakResident;

struct Timing
{
    double cpuS = 0;
    double wallS = 0;
    QString error; // empty when the run worked
};

// xmllint --stream --noout <path> as a process: its own processor time
// (user + system, from the kernel's account of the child) and wall time.
Timing runXmllint(const QString &xmllint, const QString &path)
{
    Timing timing;
    const QByteArray program = QFile::encodeName(xmllint);
    const QByteArray file = QFile::encodeName(path);
    char *argv[] = { const_cast<char *>(program.constData()), const_cast<char *>("--stream"),
                     const_cast<char *>("--noout"), const_cast<char *>(file.constData()), nullptr };
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const double start = wallSeconds();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.constData(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        timing.error = QStringLiteral("xmllint could not be started");
        return timing;
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        timing.error = QStringLiteral("xmllint was lost");
        return timing;
    }
    timing.wallS = wallSeconds() - start;
    timing.cpuS = double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6
                  + double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        timing.error = QStringLiteral("xmllint did not parse the file");
    return timing;
}

// The applet's import of the file: processor time of the whole program (the
// worker thread does the work, the GUI thread waits in its event loop), wall
// time and the peak resident memory above the start.
Timing runImport(const QString &path, qint64 *peakBytes)
{
    Timing timing;
    LoggedDataParserM6150 parser;
    bool finished = false;
    bool success = false;
    QEventLoop loop;
    QObject::connect(&parser, &LoggedDataParserM6150::importFromLogfileFinished, &loop,
                     [&](bool ok, const QString &) {
                         finished = true;
                         success = ok;
                         loop.quit();
                     });
    const qint64 before = residentBytes("VmRSS:");
    resetPeakResident();
    const double cpu = processCpuSeconds();
    const double start = wallSeconds();
    parser.importFromLogfile(path);
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    if (!finished)
        loop.exec();
    timing.wallS = wallSeconds() - start;
    timing.cpuS = processCpuSeconds() - cpu;
    if (peakBytes)
        *peakBytes = residentBytes("VmHWM:") - before;
    if (!finished || !success || parser.loggedData().rowCount() != ImportRows
        || parser.loggedData().channelCount() != ImportChannels)
        timing.error = QStringLiteral("the import did not complete");
    return timing;
}

// "500k rows x 8" (the smoke form's few rows as they are).
std::string importName()
{
    const std::string rows = ImportRows >= 1000 ? std::to_string(ImportRows / 1000) + "k" : std::to_string(ImportRows);
    return "Import " + rows + " rows x " + std::to_string(ImportChannels);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_ImportAgainstXmllint(benchmark::State &state)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) {
        state.SkipWithError("xmllint not found (Debian package libxml2-utils; scripts/setup.sh installs it)");
        return;
    }
    const ImportFile &input = importFile();
    const double megabytes = double(input.bytes) / 1e6;
    std::vector<double> importCpu, importWall, xmllintCpu, xmllintWall;
    for (auto _ : state) {
        for (int round = 0; round < ImportRounds; ++round) {
            // Alternating order, so that neither side always meets a warm or a cold machine.
            for (int side = 0; side < 2; ++side) {
                const bool importNow = (round + side) % 2 == 0;
                const Timing timing = importNow ? runImport(input.path, nullptr) : runXmllint(xmllint, input.path);
                if (!timing.error.isEmpty()) {
                    state.SkipWithError(timing.error.toUtf8().constData());
                    return;
                }
                (importNow ? importCpu : xmllintCpu).push_back(timing.cpuS);
                (importNow ? importWall : xmllintWall).push_back(timing.wallS);
            }
        }
    }
    const double importS = median(importCpu);
    const double xmllintS = median(xmllintCpu);
    const double figure = importS > 0 ? megabytes / importS : 0;
    const double reference = xmllintS > 0 ? megabytes / xmllintS : 0;
    state.counters["file_MB"] = megabytes;
    state.counters["import_cpu_s"] = importS;
    state.counters["xmllint_cpu_s"] = xmllintS;
    state.counters["import_wall_s"] = median(importWall);
    state.counters["xmllint_wall_s"] = median(xmllintWall);
    TamvorinBench::tableRow(state, importName() + " (processor)", figure,
                            reference, "MB/s", TamvorinBench::Goal::RatioAtLeast, ImportGoalRatio);
    std::printf("import     %d rows x %d, %.1f MB: import %.3f s, xmllint --stream %.3f s (processor, median of %d "
                "alternating rounds); wall %.3f s against %.3f s; ratio %.2f, goal >= %.1f\n",
                ImportRows, ImportChannels, megabytes, importS, xmllintS, ImportRounds, median(importWall),
                median(xmllintWall), importS > 0 ? xmllintS / importS : 0.0, ImportGoalRatio);
}
BENCHMARK(BM_ImportAgainstXmllint)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_ImportPeakMemory(benchmark::State &state)
{
    const ImportFile &input = importFile();
    qint64 peak = 0;
    for (auto _ : state) {
        qint64 roundPeak = 0;
        const Timing timing = runImport(input.path, &roundPeak);
        if (!timing.error.isEmpty()) {
            state.SkipWithError(timing.error.toUtf8().constData());
            return;
        }
        peak = qMax(peak, roundPeak);
    }
    const double fileMiB = double(input.bytes) / (1024.0 * 1024.0);
    const double peakMiB = double(peak) / (1024.0 * 1024.0);
    state.counters["file_MiB"] = fileMiB;
    state.counters["peak_MiB"] = peakMiB;
    TamvorinBench::tableRow(state, importName() + ": peak memory",
                            peakMiB, fileMiB, "MiB", TamvorinBench::Goal::RatioAtMost, ImportMemoryGoalRatio);
    std::printf("import     peak memory %.1f MiB above the start for a file of %.1f MiB: %.2f x its size, goal <= %.1f\n",
                peakMiB, fileMiB, fileMiB > 0 ? peakMiB / fileMiB : 0.0, ImportMemoryGoalRatio);
}
BENCHMARK(BM_ImportPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
