// The data console after an hour of automatic sends every 50 ms (72,000
// replies of a 60-line "DATA1" in the detailed log): the cost of appending
// one more reply to the log (entry, bounded tail, change signals).
// Reference: the same entry made and appended to a plain string. The console must
// keep up with a reply every 50 ms with room to spare; goal: 100 µs.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "applets/settings/dataconsole/DataConsoleAppletController.h"

#include "core/connection/Connection.h"
#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"

#include <QElapsedTimer>

#include <memory>

using TamvorinUi::DataConsoleAppletController;

namespace {

const int RepliesInAnHour = TamvorinBench::sized(3600 * 1000 / 50, 100);

QByteArray data1Reply()
{
    QByteArray reply = "240;Quelvaris GmbH\r\n241;DORVANTIX R2X\r\n248;06-46-00003\r\n115;10\r\n";
    for (int i = 0; i < 56; ++i)
        reply += QByteArray::number(5 + i) + ';' + QByteArray::number(10.0 + i * 1.37, 'f', 2) + "\r\n";
    return reply;
}

} // namespace

static void BM_ConsoleAppendAfterAnHour(benchmark::State &state)
{
    Tamvorin::DeviceProvider devices;
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&devices);
    {
        auto console = std::make_unique<DataConsoleAppletController>();
        Tamvorin::Connection connection;
        connection.setRawReplyMode(true);
        const QByteArray reply = data1Reply();
        const QString address = QStringLiteral("AA");
        for (int i = 0; i < RepliesInAnHour; ++i)
            console->onReceivedDataChanged(reply, &connection, address, "DATA1");
        for (auto _ : state)
            console->onReceivedDataChanged(reply, &connection, address, "DATA1");

        QElapsedTimer timer;
        timer.start();
        const int runs = TamvorinBench::sized(2000, 10);
        for (int i = 0; i < runs; ++i)
            console->onReceivedDataChanged(reply, &connection, address, "DATA1");
        const double realUs = double(timer.nsecsElapsed()) / 1e3 / runs;
        QString plain;
        timer.restart();
        for (int i = 0; i < runs; ++i)
            plain.append(DataConsoleAppletController::receivedEntry(reply, QDateTime::currentDateTime(), 50, true));
        const double referenceUs = double(timer.nsecsElapsed()) / 1e3 / runs;
        benchmark::DoNotOptimize(plain.size());
        state.counters["us_per_reply"] = realUs;
        state.counters["reference_us"] = referenceUs;
        state.counters["ratio"] = referenceUs > 0 ? realUs / referenceUs : 0.0;
        state.counters["goal_us"] = 100;
        state.counters["log_chars"] = double(console->serialRxData().size());
    }
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(nullptr);
}
BENCHMARK(BM_ConsoleAppendAfterAnHour)->Unit(benchmark::kMicrosecond);
