// The data-logger applet at its largest, each real path beside a reference
// that does only the unavoidable work:
//   processes: 2,000 log processes (4,000 logged files) grouped into the
//              applet's process list with titles and captions, and sorted
//              newest first by the list's proxy, against making the same
//              texts and sorting the start times with std::sort;
//   csv:       the CSV share of a loaded log of 500,000 rows x 8 channels as
//              the applet runs it (a LoggerExportCsvTask thread over a copy of
//              the table, written through a temporary file), against the same
//              numbers formatted with snprintf and written in one go.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "libraries/TamvorinUi/logger/StorageContentViewInterface.h"

#include "core/device/memory/LoggedFileType.h"
#include "core/logger/LoggerExportCsvTask.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <string>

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

} // namespace
