// The temperature profile's cold-water CSV text: four loggers holding 60,000
// rows of four channels (the value logger; minimum, maximum and average as
// the provider keeps them), built through the controller (on the thread
// pool, from copies of the tables) against createCsvContent called directly:
//   - process CPU time of the build, ratio, goal <= 1.2;
//   - peak resident memory while it is built against the text's size
//     (UTF-16), ratio, goal <= 3;
//   - the longest GUI event-loop stall while it is built against the same
//     loop idle, goal <= +50 ms.
#include <benchmark/benchmark.h>

#include "BenchMemory.h"
#include "BenchSmoke.h"
#include "BenchTable.h"

#include "applets/measurement/temperatureprofile/TemperatureProfileAppletController.h"
#include "applets/measurement/temperatureprofile/TemperatureProfileDataProvider.h"

#include "core/applet/WorkflowState.h"
#include "core/logger/LoggerExportCsvTask.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <memory>

#include <time.h>

namespace {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using TamvorinUi::TemperatureProfileAppletController;

const int Rows = TamvorinBench::sized(60000, 200);
constexpr int Channels = 4;

double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Longest gap between ticks of a 1-ms timer of the GUI thread.
struct StallWatch
{
    StallWatch()
    {
        ticker.setInterval(1);
        QObject::connect(&ticker, &QTimer::timeout, &ticker, [this] { longestMs = qMax(longestMs, tick.restart()); });
        tick.start();
        ticker.start();
    }
    QElapsedTimer tick;
    QTimer ticker;
    qint64 longestMs = 0;
};

// A controller in its cold-water phase whose four loggers hold the rows.
std::unique_ptr<TemperatureProfileAppletController> filledController()
{
    auto controller = std::make_unique<TemperatureProfileAppletController>();
    controller->setWorkflowState(Tamvorin::WorkflowState::PreMeasurement);
    Tamvorin::DataProvider *provider = controller->dataProvider();
    const QList<Tamvorin::DataLogger *> loggers{provider->dataLogger(), provider->minimumDataLogger(),
                                                provider->maximumDataLogger(), provider->averageDataLogger()};
    for (Tamvorin::DataLogger *logger : loggers) {
        logger->setAutoAddConfigurations(true);
        logger->reset();
        logger->startLogging();
    }
    MeasurementEntityMultiMap data;
    const char *names[Channels] = {"Water temperature", "Volume flow", "Volume", "Measurement Time"};
    const int units[Channels] = {Tamvorin::UNIT_TEMP_celsius, Tamvorin::UNIT_FLOW_litre_per_min,
                                 Tamvorin::UNIT_VOLUME_litre, Tamvorin::UNIT_TIME_s};
    for (int channel = 0; channel < Channels; ++channel) {
        MeasurementEntity entity;
        entity.description.id = 100 + channel;
        entity.description.qorbsId = 42;
        entity.description.name = QString::fromLatin1(names[channel]);
        entity.description.unit = units[channel];
        entity.description.precision.setDecimals(2);
        entity.status = MeasurementEntity::EntityStatus_Valid;
        data.insert(6 + channel, entity);
    }
    QDateTime time(QDate(2026, 12, 17), QTime(9, 0));
    for (int row = 0; row < Rows; ++row) {
        int channel = 0;
        for (auto it = data.begin(); it != data.end(); ++it, ++channel) {
            it->dateTime = time;
            it->value = QString::number(10.0 + channel * 3.7 + (row % 97) * 0.01, 'f', 2);
        }
        for (Tamvorin::DataLogger *logger : loggers)
            logger->updateData(data, true);
        time = time.addSecs(1);
    }
    return controller;
}

QString directCsv(Tamvorin::DataProvider *provider)
{
    return Tamvorin::LoggerExportCsvTask::createCsvContent(
            provider->dataLogger()->loggedData(), provider->minimumDataLogger()->loggedData(),
            provider->maximumDataLogger()->loggedData(), provider->averageDataLogger()->loggedData(), true,
            QLatin1Char(';'));
}

} // namespace

// Process CPU: the controller's build (copies, pool task, result) against the direct call,
// alternating rounds, the medians' sums.
static void BM_ColdWaterCsvTime(benchmark::State &state)
{
    auto controller = filledController();
    Tamvorin::DataProvider *provider = controller->dataProvider();
    if (provider->dataLogger()->loggedData().rowCount() < Rows) {
        state.SkipWithError("the value logger did not keep the rows");
        return;
    }
    double real = 0;
    double reference = 0;
    const int rounds = TamvorinBench::iterations(5);
    qsizetype size = 0;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            double start = processCpuSeconds();
            controller->generatePreMeasurementCsvContent();
            const QString text = controller->preMeasurementCsvContent();
            real += processCpuSeconds() - start;
            start = processCpuSeconds();
            const QString direct = directCsv(provider);
            reference += processCpuSeconds() - start;
            if (text != direct) {
                state.SkipWithError("the controller's text differs from the direct one");
                return;
            }
            size = text.size();
        }
    }
    state.counters["rows"] = provider->dataLogger()->loggedData().rowCount();
    state.counters["text_chars"] = double(size);
    TamvorinBench::tableRow(state, "temperature profile PWC CSV, 4 loggers x 60,000 rows", real * 1000 / rounds,
                            reference * 1000 / rounds, "ms CPU", TamvorinBench::Goal::RatioAtMost, 1.2);
}
BENCHMARK(BM_ColdWaterCsvTime)->Iterations(1)->Unit(benchmark::kMillisecond);

// Peak resident memory above the start while the controller builds the text, against the text's size.
static void BM_ColdWaterCsvPeakMemory(benchmark::State &state)
{
    auto controller = filledController();
    double peak = 0;
    double textBytes = 0;
    for (auto _ : state) {
        if (!TamvorinBench::resetPeakResident()) {
            state.SkipWithError("the peak memory cannot be reset");
            return;
        }
        const qint64 before = TamvorinBench::residentBytes("VmRSS:");
        controller->generatePreMeasurementCsvContent();
        const QString text = controller->preMeasurementCsvContent();
        peak = double(TamvorinBench::residentBytes("VmHWM:") - before);
        textBytes = double(text.size()) * 2;
    }
    TamvorinBench::tableRow(state, "temperature profile PWC CSV, peak memory", peak / 1e6, textBytes / 1e6,
                            "MB", TamvorinBench::Goal::RatioAtMost, 3.0);
}
BENCHMARK(BM_ColdWaterCsvPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The longest stall of the GUI loop while the text is built, against the loop idle as long.
static void BM_ColdWaterCsvGuiStall(benchmark::State &state)
{
    auto controller = filledController();
    qint64 busy = 0;
    qint64 idle = 0;
    for (auto _ : state) {
        qint64 ms = 0;
        {
            StallWatch watch;
            QElapsedTimer timer;
            timer.start();
            controller->generatePreMeasurementCsvContent();
            QEventLoop loop;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                if (!controller->isPreMeasurementCsvContentPending())
                    loop.quit();
            });
            poll.start(2);
            loop.exec();
            ms = timer.elapsed();
            busy = watch.longestMs;
        }
        {
            StallWatch watch;
            QEventLoop loop;
            QTimer::singleShot(qMax<qint64>(ms, 20), &loop, &QEventLoop::quit);
            loop.exec();
            idle = watch.longestMs;
        }
    }
    TamvorinBench::tableRow(state, "temperature profile PWC CSV, longest GUI stall", double(busy), double(idle),
                            "ms", TamvorinBench::Goal::DifferenceAtMost, 50);
}
BENCHMARK(BM_ColdWaterCsvGuiStall)->Iterations(1)->Unit(benchmark::kMillisecond);
