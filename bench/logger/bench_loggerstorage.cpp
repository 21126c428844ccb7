// Logger storages at the size of a long logging run, each through the
// program's real path and beside a reference that does only the unavoidable
// reading and writing:
//   import:  a logged file of 500,000 rows x 8 channels into the parser's table
//            (worker thread, hand-over included) against a bare XML token pass;
//            peak memory of the import and how fast an abort ends it;
//   scan:    a link file of 5,000 entries, half without end data (their files'
//            head and tail are read), into the parser's content list, against
//            reading the link file and those heads and tails;
//   export:  a log process of 10 files of 20 MB joined into the local storage,
//            against a plain copy of the same bytes.
#include <benchmark/benchmark.h>

#include "BenchMemory.h"
#include "BenchSmoke.h"

#include "logger/LoggerStorageFixture.h"

#include "core/device/memory/LoggedFileData.h"
#include "core/logger/storage/LoggedDataParserM6150.h"
#include "core/logger/storage/LoggerExportLogProcess.h"
#include "core/measurement/DataObjectModel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <cstdio>
#include <memory>

using namespace Tamvorin;
using TamvorinTest::LoggerStorageFixture;

namespace {

const int ImportRows = TamvorinBench::sized(500000, 500);
constexpr int ImportChannels = 8;
const int ScanEntries = TamvorinBench::sized(5000, 20);
const int ExportFiles = TamvorinBench::sized(10, 2);
const qint64 ExportFileBytes = TamvorinBench::sized<qint64>(20 * 1000 * 1000, 20 * 1000);

// Goals: how much slower than its reference a path may be, or how long it may take.
constexpr double ImportGoalRatio = 3.0;
constexpr double ScanGoalSeconds = 1.0; // the reference reads only a few bytes per entry
constexpr double ExportGoalRatio = 3.0;
constexpr double AbortGoalMs = 100.0;

// Takes bytes to units of 1,048,576, whereas the export sizes above are counted in decimal
// megabytes: 10 files of 20,000,000 bytes show as about 190.7 MiB.
double mib(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

using TamvorinBench::residentBytes;
using TamvorinBench::resetPeakResident;

// Runs a local event loop until the signal arrives, which gives true, or until the timeout (ten
// minutes by default) exits the loop with 1, which gives false. Only a signal delivered while the
// loop runs is seen: one emitted before this call is missed, and the wait then lasts the whole
// timeout. The signal must be written with SIGNAL(), as the connection is made by string. The
// timer has the loop as its context, so it cannot fire into a loop that is gone.
bool waitFor(QObject *sender, const char *signal, int timeoutMs = 600000)
{
    QEventLoop loop;
    QObject::connect(sender, signal, &loop, SLOT(quit()));
    QTimer::singleShot(timeoutMs, &loop, [&loop] { loop.exit(1); });
    return loop.exec() == 0;
}

LoggerStorageFixture::LoggedFile largeFile(int rows)
{
    LoggerStorageFixture::LoggedFile file;
    // Eight channels of different data ids: pressure, two temperatures, humidity, dew point, O2, CO, CO2.
    static const char *const ids[ImportChannels] = { "12;51", "5", "7", "21", "24", "26", "27", "32" };
    file.channels.clear();
    for (int c = 0; c < ImportChannels; ++c)
        file.channels.append({ QString::fromLatin1(ids[c]), QStringLiteral("Channel %1").arg(c + 1) });
    file.rowCount = rows;
    file.valueDecimals = 1;
    file.valueWidth = 4;
    // Repeatable values from 0.0 to 99.9 with one decimal, none wider than four characters: row 2,
    // channel 3 gives (14 + 39) % 1000 = 53, so 5.3.
    file.value = [](int row, int channel) { return double((row * 7 + channel * 13) % 1000) / 10.0; };
    return file;
}

// Writes the import file on construction and keeps the fixture that wrote it together with the
// file's path.
struct ImportStorage
{
    ImportStorage()
        : storage(LoggerStorageFixture::LineEnd::CrLf)
    {
        path = storage.writeLoggedFile(largeFile(ImportRows));
    }
    LoggerStorageFixture storage;
    QString path;
};

// The file is made on the first call and shared from then on, so a benchmark must call this before
// it starts a timer.
const ImportStorage &importStorage()
{
    static const ImportStorage storage;
    return storage;
}

// A reference time of zero prints a ratio of 0.00 instead of dividing by it.
void printLine(const char *what, double real, double reference, const char *goal)
{
    std::printf("%-8s real %.3f s, reference %.3f s, ratio %.2f, goal %s\n", what, real, reference,
                reference > 0 ? real / reference : 0.0, goal);
}

// Gives "ratio <= 3.0" for 3.0. Callers pass constData() of the returned temporary, which stays
// valid until the call it is used in has ended.
QByteArray ratioGoal(double ratio)
{
    return "ratio <= " + QByteArray::number(ratio, 'f', 1);
}

} // namespace

// Each round has three parts: the token pass, a full import with its peak memory, and an import
// aborted on the way. The figures come from the timer in the loop. The benchmark's own time covers
// all three parts together and is not the import time.
static void BM_ImportLoggedFile(benchmark::State &state)
{
    const ImportStorage &input = importStorage();
    const qint64 bytes = QFileInfo(input.path).size();
    double realS = 0;
    double referenceS = 0;
    double peakMiB = 0;
    double abortMs = 0;
    for (auto _ : state) {
        // Reference: the XML tokens of the file, nothing converted or kept.
        QElapsedTimer timer;
        timer.start();
        {
            // Reading the file here first also tends to leave it in the page cache, so the import
            // that follows is measured mostly on a warm file.
            QFile file(input.path);
            file.open(QIODevice::ReadOnly);
            QXmlStreamReader xml(&file);
            qint64 tokens = 0;
            while (!xml.atEnd()) {
                xml.readNext();
                ++tokens;
            }
            benchmark::DoNotOptimize(tokens);
        }
        referenceS = timer.nsecsElapsed() / 1e9;

        LoggedDataParserM6150 parser;
        // The present size is taken before the peak is reset and before the import starts, so the
        // difference read at the end is what the import added, without the parser object itself.
        const qint64 before = residentBytes("VmRSS:");
        resetPeakResident();
        timer.start();
        parser.importFromLogfile(input.path);
        // The finished signal alone is not enough: an import that ended early would look fast, so
        // the row count has to match too. The table is looked at only once the signal has come.
        if (!waitFor(&parser, SIGNAL(importFromLogfileFinished(bool, QString)))
            || parser.loggedData().rowCount() != ImportRows) {
            state.SkipWithError("the import did not complete");
            return;
        }
        realS = timer.nsecsElapsed() / 1e9;
        peakMiB = mib(residentBytes("VmHWM:") - before);

        // Abort: once the rows are being read, how long until the import has ended.
        LoggedDataParserM6150 aborted;
        // The timer doubles as the "abort already asked for" flag. It is invalid until progress
        // first reaches 0.2. Starting it there makes later progress signals do nothing, so the
        // abort is requested once and the time counts from that request.
        QObject::connect(&aborted, &LoggedDataParserM6150::importFromLogfileProgressChanged, &aborted,
                         [&aborted, &timer](float value, const QString &) {
                             if (value >= 0.2f && !timer.isValid()) {
                                 timer.start();
                                 aborted.abortImport();
                             }
                         });
        // The timer still runs from the import above. Without this the handler would find it valid
        // and never abort.
        timer.invalidate();
        aborted.importFromLogfile(input.path);
        waitFor(&aborted, SIGNAL(importFromLogfileFinished(bool, QString)));
        abortMs = timer.nsecsElapsed() / 1e6;
    }
    state.counters["file_MiB"] = mib(bytes);
    state.counters["import_s"] = realS;
    state.counters["reference_s"] = referenceS;
    // Zero stands for "no ratio" when the reference took no measurable time.
    state.counters["ratio"] = referenceS > 0 ? realS / referenceS : 0;
    state.counters["goal_ratio"] = ImportGoalRatio;
    state.counters["peak_MiB"] = peakMiB;
    state.counters["abort_ms"] = abortMs;
    printLine("import", realS, referenceS, ratioGoal(ImportGoalRatio).constData());
    std::printf("import   %d rows x %d channels, %.1f MiB: peak %.1f MiB above the start, abort after %.1f ms "
                "(goal <= %.0f ms)\n",
                ImportRows, ImportChannels, mib(bytes), peakMiB, abortMs, AbortGoalMs);
}
// With a single iteration the variables set in the loop hold that one round, with nothing to sum
// or average. Real time is used because the import works in a thread of its own, whose CPU time
// the main thread's clock would leave out.
BENCHMARK(BM_ImportLoggedFile)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

static void BM_ScanStorage(benchmark::State &state)
{
    QTemporaryDir appData;
    LoggerStorageFixture storage(appData.path() + QStringLiteral("/LOGGER"));
    QStringList withoutEnd;
    for (int i = 0; i < ScanEntries; ++i) {
        LoggerStorageFixture::LoggedFile file;
        // 250 files go into each day, one minute apart, so no two share a path: entry 251 becomes
        // 02_03_2025 and 00_01_00.XML. The 5,000 entries fill 1 to 20 March; beyond 7,750 the day
        // would pass the 31st and the date would be invalid.
        file.dayFolder = QStringLiteral("%1_03_2025").arg(1 + i / 250, 2, 10, QLatin1Char('0'));
        const QTime time = QTime(0, 0).addSecs(i % 250 * 60);
        file.fileName = time.toString(QStringLiteral("HH_mm_ss")) + QStringLiteral(".XML");
        file.firstRow = QDateTime(QDate(2025, 3, 1 + i / 250), time);
        file.processStart = file.firstRow;
        file.rowCount = 60;
        LoggerStorageFixture::EntryOptions options;
        // Even entries carry end data, odd ones do not, and the odd ones' paths are kept so that
        // the reference reads exactly those files.
        options.withEndData = i % 2 == 0;
        const QString path = storage.addLoggedFile(file, options);
        if (!options.withEndData)
            withoutEnd.append(path);
    }
    // Written once, after the last entry is added and before any timing.
    storage.writeLinkFile();

    double realS = 0;
    double referenceS = 0;
    for (auto _ : state) {
        // Reference: the link file, and head and tail of each file without end data.
        QElapsedTimer timer;
        timer.start();
        qint64 read = 0;
        {
            QFile link(storage.linkFilePath());
            link.open(QIODevice::ReadOnly);
            read += link.readAll().size();
        }
        for (const QString &path : std::as_const(withoutEnd)) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            read += file.read(1024).size();
            // A file shorter than 256 bytes is read from its start, so its tail repeats the head:
            // a size of 200 would give -56, which becomes 0.
            file.seek(qMax<qint64>(0, file.size() - 256));
            read += file.readAll().size();
        }
        benchmark::DoNotOptimize(read);
        referenceS = timer.nsecsElapsed() / 1e9;

        LoggedDataParserM6150 parser;
        // The root has to be set before initStorage, which starts the scan that is timed.
        parser.setLocalStorageRoot(storage.root());
        timer.start();
        parser.initStorage(LoggedDataParserM6150::StorageLocalHarddrive);
        if (!waitFor(&parser, SIGNAL(importFromStorageContentFinished()))
            || parser.storageContent()->count() != ScanEntries) {
            state.SkipWithError("the scan did not list every entry");
            return;
        }
        realS = timer.nsecsElapsed() / 1e9;
    }
    state.counters["entries"] = ScanEntries;
    state.counters["scan_s"] = realS;
    state.counters["reference_s"] = referenceS;
    state.counters["ratio"] = referenceS > 0 ? realS / referenceS : 0;
    state.counters["goal_s"] = ScanGoalSeconds;
    // This goal is a time and not a ratio; the ratio is printed for information.
    printLine("scan", realS, referenceS, ("<= " + QByteArray::number(ScanGoalSeconds, 'f', 1) + " s").constData());
}
BENCHMARK(BM_ScanStorage)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

static void BM_ExportLogProcess(benchmark::State &state)
{
    LoggerStorageFixture logger;
    LoggerStorageFixture::LoggedFile probe = largeFile(1);
    // The difference between a two-row and a one-row file is the size of one row, as head and tail
    // cancel out. If a row took 400 bytes, 20,000,000 / 400 would give 50,000 rows. Head and tail
    // come on top of that.
    const qint64 rowBytes = LoggerStorageFixture::loggedFileContent(largeFile(2)).size()
                            - LoggerStorageFixture::loggedFileContent(probe).size();
    const int rows = int(ExportFileBytes / rowBytes);
    DataObjectModel list;
    QStringList paths;
    for (int i = 0; i < ExportFiles; ++i) {
        LoggerStorageFixture::LoggedFile file = largeFile(rows);
        // Each file starts as many seconds after the previous one as it has rows, while all share
        // one process start. With 50,000 rows the second file begins at 13:53:20 and the third at
        // 03:46:40 on the next day, hence a day folder taken from the file's own start.
        file.firstRow = QDateTime(QDate(2025, 3, 5), QTime(0, 0)).addSecs(qint64(i) * rows);
        file.processStart = QDateTime(QDate(2025, 3, 5), QTime(0, 0));
        file.fileName = file.firstRow.toString(QStringLiteral("HH_mm_ss")) + QStringLiteral(".XML");
        file.dayFolder = file.firstRow.toString(QStringLiteral("dd_MM_yyyy"));
        auto *data = new LoggedFileData(&list);
        data->setFilePath(logger.addLoggedFile(file));
        paths.append(data->filePath());
        list.append(data);
    }
    logger.writeLinkFile();
    qint64 bytes = 0;
    for (const QString &path : std::as_const(paths))
        bytes += QFileInfo(path).size();

    double realS = 0;
    double referenceS = 0;
    for (auto _ : state) {
        // A new folder for each round, so the export never finds the result of an earlier one.
        QTemporaryDir local;
        // Reference: the same bytes copied into one file.
        QElapsedTimer timer;
        timer.start();
        {
            // The block closes the output before the time is read, so writing out QFile's buffer
            // counts towards the reference.
            QFile out(local.path() + QStringLiteral("/copy.XML"));
            out.open(QIODevice::WriteOnly);
            for (const QString &path : std::as_const(paths)) {
                QFile in(path);
                in.open(QIODevice::ReadOnly);
                // Copies in pieces of 1 MiB, so a file is never held whole in memory.
                while (!in.atEnd())
                    out.write(in.read(1 << 20));
            }
        }
        referenceS = timer.nsecsElapsed() / 1e9;
        // Removed outside both timings, so the export starts without the copy beside it.
        QFile::remove(local.path() + QStringLiteral("/copy.XML"));

        LoggerExportLogProcess exporter;
        exporter.setLocalStorageRoot(local.path() + QStringLiteral("/LOGGER"));
        QString status;
        // Connected before waitFor makes its own connection. Qt calls slots in the order they were
        // connected, so the status is filled in by the time the loop ends.
        QObject::connect(&exporter, &LoggerExportLogProcess::exportLogProcessContentDataFinished, &exporter,
                         [&status](const QString &s) { status = s; });
        timer.start();
        exporter.exportLogProcess(&list, logger.root(), logger.linkFilePath());
        // The signal also reports failures, so its text must be "success" for the time to count.
        if (!waitFor(&exporter, SIGNAL(exportLogProcessContentDataFinished(QString)))
            || status != QLatin1String("success")) {
            state.SkipWithError("the export did not succeed");
            return;
        }
        realS = timer.nsecsElapsed() / 1e9;
    }
    state.counters["process_MiB"] = mib(bytes);
    state.counters["export_s"] = realS;
    state.counters["reference_s"] = referenceS;
    state.counters["ratio"] = referenceS > 0 ? realS / referenceS : 0;
    state.counters["goal_ratio"] = ExportGoalRatio;
    printLine("export", realS, referenceS, ratioGoal(ExportGoalRatio).constData());
}
BENCHMARK(BM_ExportLogProcess)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
