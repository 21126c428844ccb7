#include <benchmark/benchmark.h>

#include "BenchTable.h"

#include "applets/measurement/skarveth/SkarvethDataProvider.h"
#include "core/connection/DemoInstrumentSimulation.h"
#include "core/connection/DeviceReplyFraming.h"
#include "core/device/Clock.h"
#include "core/device/DeviceM6150Data1Parser.h"
#include "core/device/DeviceM6150Extended.h"

#include <QByteArrayList>

#include <algorithm>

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

// The whole live road: reply -> parse -> device -> the live-data applet's
// provider with two charted channels, minimum, maximum and average logged.
// Its table line sets it beside the parse alone, measured in the same run
// (CPU time of the thread, as the machine may be shared).
void BM_LiveRoad(benchmark::State &state)
{
    const QByteArrayList replies = demoReplies();
    StepClock clock;
    SearchResult instrument;
    instrument.address = DemoAnalyser;
    DeviceM6150Extended device(instrument);
    device.setClock(&clock);
    TamvorinUi::SkarvethDataProvider provider(nullptr);
    provider.onDeviceChanged(&device);
    provider.onConnectedStatusChanged(true);
    provider.setGraphRowFlags({true, true});
    provider.dataLogger()->startLogging();
    provider.setStatisticsLogging(true);

    const double roadStart = TamvorinBench::threadCpuSeconds();
    qsizetype next = 0;
    for (auto _ : state) {
        clock.step();
        device.onReceivedSerialDataChanged(replies.at(next), nullptr, DemoAnalyser, Data1);
        next = (next + 1) % replies.size();
    }
    const double roadPerSecond = double(state.iterations()) / (TamvorinBench::threadCpuSeconds() - roadStart);
    if (provider.currentData().isEmpty())
        state.SkipWithError("the reply reached no value");

    // The reference in the same run: the parse of as many replies alone.
    DeviceM6150Data1Parser parser;
    const int format = deviceReplyFormat(replies.first(), Data1);
    const QDateTime timeStamp = clock.now();
    const qint64 parses = std::max<qint64>(state.iterations(), 1000);
    const double parseStart = TamvorinBench::threadCpuSeconds();
    for (qint64 i = 0; i < parses; ++i)
        benchmark::DoNotOptimize(parser.parse(replies.at(qsizetype(i % replies.size())), format, timeStamp));
    const double parsesPerSecond = double(parses) / (TamvorinBench::threadCpuSeconds() - parseStart);
    TamvorinBench::tableRow(state, "live road", roadPerSecond, parsesPerSecond, "passes/s",
                            TamvorinBench::Goal::FigureAtLeast, 100000);

    state.counters["passes_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["values"] = double(provider.currentData().size());
    state.counters["lines"] = double(replies.first().count('\n'));
}
BENCHMARK(BM_LiveRoad)->MeasureProcessCPUTime();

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
