#include <benchmark/benchmark.h>

#include "BenchSmoke.h"
#include "BenchTable.h"

#include "applets/measurement/skarveth/SkarvethDataProvider.h"
#include "core/connection/DemoInstrumentSimulation.h"
#include "core/connection/DeviceReplyFraming.h"
#include "core/device/Clock.h"
#include "core/device/DeviceM6150Data1Parser.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/logger/DataLogger.h"
#include "libraries/TamvorinUi/controller/AppletControllerBase.h"

#include <QByteArrayList>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace {

using namespace Tamvorin;

const QString DemoAnalyser = QStringLiteral("33445566");
const QByteArray Data1 = QByteArrayLiteral("DATA1");

// Instrument time that moves by the refresh interval on every reply.
class StepClock : public Clock
{
public:
    QDateTime now() const override { return m_now; }
    void step() { m_now = m_now.addMSecs(500); }

private:
    QDateTime m_now = QDateTime(QDate(2024, 3, 1), QTime(9, 0));
};

// One cycle of the demo flue-gas analyser's "DATA1" replies (its counter runs
// from 10 to 40), so values move as they do on the instrument.
QByteArrayList demoReplies()
{
    QByteArrayList replies;
    const QDateTime start(QDate(2024, 3, 1), QTime(9, 0));
    for (int counter = DemoInstrumentSimulation::FirstRequestCounter;
         counter <= DemoInstrumentSimulation::LastRequestCounter; ++counter) {
        replies << DemoInstrumentSimulation::analyserReply(DemoAnalyser, counter, quint64(counter) * 2654435761u,
                                                           counter * 500, start.addMSecs(counter * 500));
    }
    return replies;
}

// The whole live road, set up as the live-data applet sets it up while a
// measurement runs: reply -> parse -> device -> the applet's provider, whose
// graph shows two measured channels; the value logger logs those two at the
// chart's interval (on the measurement clock), the minimum, maximum and
// average loggers take every channel.
class LiveRoad
{
public:
    LiveRoad()
        : m_replies(demoReplies())
        , m_device(demoInstrument())
        , m_provider(nullptr)
    {
        m_device.setClock(&m_clock);
        m_provider.onDeviceChanged(&m_device);
        // The applet made visible: statistics on; the instrument connected.
        m_provider.setStatisticsLogging(true);
        m_provider.onConnectedStatusChanged(true);
        m_provider.dataLogger()->setLoggingInterval(
                QTime(0, 0).addSecs(TamvorinUi::AppletControllerBase::DefaultGraphMeasurementTimeIntervalSeconds));
        pass();

        // The graph shows the first two measured quantities: their rows are
        // flagged (the statistics rows), and the chart adds their channels
        // to the value logger by name, from its available configurations.
        QList<bool> flags;
        int charted = 0;
        for (const MeasurementEntity &entity : m_provider.currentData()) {
            const bool measured = entity.description.measurementCategory
                    == MeasurementValueDescription::MeasurementCategory_Measured;
            flags.append(measured && charted < ChartedChannels);
            charted += flags.last() ? 1 : 0;
        }
        m_provider.setGraphRowFlags(flags);
        pass();
        DataLogger *values = m_provider.dataLogger();
        for (const MeasurementValueDescription &channel : m_provider.graphChannels()) {
            for (const MeasurementValueDescription &offered : values->availableConfigurations()) {
                if (offered.name == channel.name) {
                    values->addLoggedConfiguration(offered);
                    break;
                }
            }
        }
        // Start: the series starts, the statistics start with the measurement.
        values->startLogging();
        m_provider.resetMinMax();
        m_provider.resetAverage();
    }

    // What a measurement needs; empty when the road is as the applet's.
    QString fault()
    {
        const DataLogger &values = *m_provider.dataLogger();
        if (values.loggedData().channelCount() != ChartedChannels)
            return QStringLiteral("the value logger does not log two charted channels");
        if (m_provider.graphChannels().size() != ChartedChannels)
            return QStringLiteral("the graph does not show two channels");
        if (m_provider.currentData().isEmpty())
            return QStringLiteral("the reply reached no value");
        return QString();
    }

    // After the passes: the series has rows with numbers, the statistics theirs.
    QString faultAfterPasses()
    {
        const LoggedDataType &series = m_provider.dataLogger()->loggedData();
        if (series.rowCount() < 2 || std::isnan(series.value(0, series.rowCount() - 1))
            || std::isnan(series.value(1, series.rowCount() - 1)))
            return QStringLiteral("the value series has no rows of numbers");
        for (Tamvorin::DataLogger *logger : {m_provider.minimumDataLogger(), m_provider.maximumDataLogger(),
                                              m_provider.averageDataLogger()}) {
            if (logger->loggedData().rowCount() != 1 || logger->loggedData().channelCount() < ChartedChannels)
                return QStringLiteral("a statistics logger logged nothing");
        }
        return fault();
    }

    void pass()
    {
        m_clock.step();
        m_device.onReceivedSerialDataChanged(m_replies.at(m_next), nullptr, DemoAnalyser, Data1);
        m_next = (m_next + 1) % m_replies.size();
    }

    const QByteArrayList &replies() const { return m_replies; }
    QDateTime now() const { return m_clock.now(); }
    int rows() { return m_provider.dataLogger()->loggedData().rowCount(); }
    qsizetype values() const { return m_provider.currentData().size(); }

private:
    static constexpr int ChartedChannels = 2;
    static SearchResult demoInstrument()
    {
        SearchResult instrument;
        instrument.address = DemoAnalyser;
        return instrument;
    }

    const QByteArrayList m_replies;
    StepClock m_clock;
    DeviceM6150Extended m_device;
    TamvorinUi::SkarvethDataProvider m_provider;
    qsizetype m_next = 0;
};

struct Cost
{
    double cpuSeconds = 0;
    double wallSeconds = 0;
    // Time the thread was ready but waited for a processor (the kernel's
    // run-queue delay): on a loaded machine the gap between wall and CPU time.
    double waitSeconds = 0;
};

// Seconds the calling thread has waited on a run queue; 0 where the kernel does not say.
double runQueueWaitSeconds()
{
    QFile file(QStringLiteral("/proc/thread-self/schedstat"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = file.readAll().simplified().split(' ');
    return fields.size() >= 2 ? fields.at(1).toDouble() / 1e9 : 0;
}

template<typename Step>
Cost measure(qint64 steps, Step step)
{
    const double waitStart = runQueueWaitSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = TamvorinBench::threadCpuSeconds();
    for (qint64 i = 0; i < steps; ++i)
        step(i);
    const double cpu = TamvorinBench::threadCpuSeconds() - cpuStart;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    return {cpu, wall.count(), runQueueWaitSeconds() - waitStart};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values.at(values.size() / 2);
}

// Rounds of the road and of the parse of as many replies alone, in turn, so
// that both see the same load of the machine; the medians of the rounds'
// rates (CPU time of the thread or wall time) make the table line.
void runLiveRoad(benchmark::State &state, bool wallTime)
{
    LiveRoad road;
    if (const QString fault = road.fault(); !fault.isEmpty()) {
        state.SkipWithError(fault.toStdString().c_str());
        return;
    }
    DeviceM6150Data1Parser parser;
    const QByteArrayList &replies = road.replies();
    const int format = deviceReplyFormat(replies.first(), Data1);
    const QDateTime timeStamp = road.now();
    const qint64 passes = TamvorinBench::sized<qint64>(100000, 40);

    std::vector<double> roadCpu, roadWall, parseCpu, parseWall, roadWaitShare;
    for (auto _ : state) {
        const Cost roadCost = measure(passes, [&road](qint64) { road.pass(); });
        const Cost parseCost = measure(passes, [&](qint64 i) {
            benchmark::DoNotOptimize(parser.parse(replies.at(qsizetype(i % replies.size())), format, timeStamp));
        });
        roadCpu.push_back(double(passes) / roadCost.cpuSeconds);
        roadWall.push_back(double(passes) / roadCost.wallSeconds);
        parseCpu.push_back(double(passes) / parseCost.cpuSeconds);
        parseWall.push_back(double(passes) / parseCost.wallSeconds);
        roadWaitShare.push_back(roadCost.waitSeconds / roadCost.wallSeconds);
    }
    if (const QString fault = road.faultAfterPasses(); !fault.isEmpty()) {
        state.SkipWithError(fault.toStdString().c_str());
        return;
    }
    state.counters["road_cpu_passes_per_s"] = median(roadCpu);
    state.counters["road_wall_passes_per_s"] = median(roadWall);
    state.counters["parse_cpu_passes_per_s"] = median(parseCpu);
    state.counters["parse_wall_passes_per_s"] = median(parseWall);
    // The share of the road's wall time spent waiting for a processor.
    state.counters["road_run_queue_wait_share"] = median(roadWaitShare);
    state.counters["passes_per_round"] = double(passes);
    state.counters["series_rows"] = double(road.rows());
    state.counters["values"] = double(road.values());
    state.counters["lines"] = double(replies.first().count('\n'));
    if (wallTime) {
        TamvorinBench::tableRow(state, "live road, wall time", median(roadWall), median(parseWall), "passes/s",
                                TamvorinBench::Goal::FigureAtLeast, 100000, "parse alone, CPU time",
                                median(parseCpu));
    } else {
        TamvorinBench::tableRow(state, "live road, CPU time", median(roadCpu), median(parseCpu), "passes/s",
                                TamvorinBench::Goal::FigureAtLeast, 100000, "road, wall time", median(roadWall));
    }
}

// The reference of both lines is the parse alone in the same clock.
void BM_LiveRoad(benchmark::State &state)
{
    runLiveRoad(state, false);
}
BENCHMARK(BM_LiveRoad)->Iterations(TamvorinBench::iterations(9))->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_LiveRoadWallTime(benchmark::State &state)
{
    runLiveRoad(state, true);
}
BENCHMARK(BM_LiveRoadWallTime)->Iterations(TamvorinBench::iterations(9))->UseRealTime()->Unit(benchmark::kMillisecond);

// The parse of the same replies alone (the road's reference, also in its table line).
void BM_LiveRoadParseOnly(benchmark::State &state)
{
    const QByteArrayList replies = demoReplies();
    const int format = deviceReplyFormat(replies.first(), Data1);
    DeviceM6150Data1Parser parser;
    const QDateTime timeStamp(QDate(2024, 3, 1), QTime(9, 0));
    qsizetype next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(parser.parse(replies.at(next), format, timeStamp));
        next = (next + 1) % replies.size();
    }
    state.counters["passes_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LiveRoadParseOnly);

} // namespace
