#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "core/connection/Connection.h"
#include "core/device/QorbsFirmwareUpdater.h"
#include "core/measurement/QorbsGattProfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

using namespace Tamvorin;

const QString Address = QStringLiteral("AA");

// A module on a transport that holds each write until the benchmark ends it
// (optionally after a simulated confirmation latency), then answers start,
// size and verify with 00, as a module does.
class ModuleTransport : public Connection
{
public:
    ModuleTransport()
    {
        setConnectionType(ConnectionType_BluetoothQtBle);
        setConnectedAddress(Address);
        setConnected(true, Address);
    }

    // Ends the waiting write; false when none waits.
    bool completeOne()
    {
        if (!m_waiting)
            return false;
        m_waiting = false;
        ++m_writes;
        if (m_latencyNs > 0)
            waitLatency();
        m_waitedNs += m_heldSince.nsecsElapsed();
        if (m_descriptor) {
            writeGattDescriptorFinished(ErrorType_NoError, Address, m_service, m_characteristic,
                                        QorbsGatt::ClientCharacteristicConfiguration, m_data);
            return true;
        }
        const QByteArray written = m_data;
        const bool control = m_characteristic == QorbsGatt::firmwareUpdateControlPoint();
        writeGattFinished(ErrorType_NoError, Address, m_service, m_characteristic, written, written);
        if (control && !written.isEmpty() && quint8(written.at(0)) <= 0x03)
            emit receivedGattDataChanged(QByteArray(1, '\0'), this, Address, QorbsGatt::firmwareUpdateService(),
                                         QorbsGatt::firmwareUpdateControlPoint(), QByteArray());
        return true;
    }
    int run()
    {
        while (completeOne()) {
        }
        return m_writes;
    }
    void setLatencyNs(qint64 ns) { m_latencyNs = ns; }
    int writes() const { return m_writes; }
    void resetCount()
    {
        m_writes = 0;
        m_waitedNs = 0;
    }
    // Time the writes spent at the module (from hand-over to confirmation).
    qint64 waitedNs() const { return m_waitedNs; }

protected:
    void writeGattImplementation(const QString &, const QBluetoothUuid &serviceUuid,
                                 const QBluetoothUuid &characteristicUuid, const QByteArray &data) override
    {
        hold(false, serviceUuid, characteristicUuid, data);
    }
    void writeGattDescriptorImplementation(const QString &, const QBluetoothUuid &serviceUuid,
                                           const QBluetoothUuid &characteristicUuid, const QBluetoothUuid &,
                                           const QByteArray &data) override
    {
        hold(true, serviceUuid, characteristicUuid, data);
    }

private:
    void hold(bool descriptor, const QBluetoothUuid &service, const QBluetoothUuid &characteristic,
              const QByteArray &data)
    {
        m_waiting = true;
        m_descriptor = descriptor;
        m_service = service;
        m_characteristic = characteristic;
        m_data = data;
        m_heldSince.start();
    }
    // Sleeps most of the latency and spins the rest, for an exact wait.
    void waitLatency()
    {
        const qint64 remaining = m_latencyNs - m_heldSince.nsecsElapsed();
        if (remaining > 1500000)
            QThread::usleep(quint64((remaining - 1000000) / 1000));
        while (m_heldSince.nsecsElapsed() < m_latencyNs) {
        }
    }

    bool m_waiting = false;
    bool m_descriptor = false;
    QBluetoothUuid m_service;
    QBluetoothUuid m_characteristic;
    QByteArray m_data;
    int m_writes = 0;
    qint64 m_latencyNs = 0;
    qint64 m_waitedNs = 0;
    QElapsedTimer m_heldSince;
};

QString writeImage(const QTemporaryDir &dir, int size)
{
    const QString path = dir.filePath(QStringLiteral("image.ota_bin_signed"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(size, '\x5a'));
    return path;
}

int chunksOf(int size)
{
    return (size - 4 + 19) / 20;
}

// CPU time of the updater per 20-byte chunk with confirmations at once: a
// whole update per iteration (start, size, every chunk, verification); the
// reference queues and confirms the same number of 20-byte writes on the
// same connection without the updater.
void BM_UpdatePerChunk(benchmark::State &state)
{
    const int size = int(state.range(0));
    QTemporaryDir dir;
    const QString path = writeImage(dir, size);
    ModuleTransport module;
    QorbsFirmwareUpdater updater(&module);
    QObject::connect(&module, &Connection::receivedGattDataChanged, &updater,
                     &QorbsFirmwareUpdater::onReceivedGattDataChanged);
    int successes = 0;
    QObject::connect(&updater, &QorbsFirmwareUpdater::dataTransferProgressChanged,
                     [&successes](float, const QString &word) { successes += word == QLatin1String("SUCCESFUL"); });
    const int chunks = chunksOf(size);

    for (auto _ : state) {
        updater.startUpdate(path, Address);
        module.run();
        // The watchdog's finished timers, as the event loop would delete them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (successes != state.iterations())
        state.SkipWithError("an update did not end in success");
    state.counters["chunks_per_update"] = chunks;
    state.counters["ns_per_chunk"] = benchmark::Counter(double(state.iterations()) * chunks,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdatePerChunk)->ArgName("bytes")->Arg(23024)->Arg(65535)->Unit(benchmark::kMicrosecond);

void BM_ReferencePlainWrites(benchmark::State &state)
{
    const int chunks = chunksOf(int(state.range(0)));
    ModuleTransport module;
    const QByteArray chunk(20, '\x5a');
    for (auto _ : state) {
        for (int i = 0; i < chunks; ++i) {
            module.queueWriteGatt(Address, QorbsGatt::firmwareUpdateService(), QorbsGatt::firmwareUpdateImageData(),
                                  chunk);
            module.completeOne();
        }
    }
    state.counters["ns_per_chunk"] = benchmark::Counter(double(state.iterations()) * chunks,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReferencePlainWrites)->ArgName("bytes")->Arg(23024)->Arg(65535)->Unit(benchmark::kMicrosecond);

// The whole update with every write confirmed 7.5 ms after it was handed to
// the transport: the total must be the writes times the latency, the updater
// adding no pause of its own. What the module waited beyond 7.5 ms (the
// machine's sleep and scheduling) is the transport's, printed apart; the
// updater's share is the total minus the time the writes spent at the
// module. Prints the total, writes x latency, their ratio without the
// module's overshoot and the goal (at most 1.01).
void BM_UpdateAtConfirmationLatency(benchmark::State &state)
{
    const int size = int(state.range(0));
    const qint64 latencyNs = 7500000;
    QTemporaryDir dir;
    const QString path = writeImage(dir, size);
    ModuleTransport module;
    module.setLatencyNs(latencyNs);
    QorbsFirmwareUpdater updater(&module);
    QObject::connect(&module, &Connection::receivedGattDataChanged, &updater,
                     &QorbsFirmwareUpdater::onReceivedGattDataChanged);
    double totalMs = 0;
    double waitedMs = 0;
    int writes = 0;
    for (auto _ : state) {
        module.resetCount();
        QElapsedTimer clock;
        clock.start();
        updater.startUpdate(path, Address);
        writes = module.run();
        totalMs = double(clock.nsecsElapsed()) / 1e6;
        waitedMs = double(module.waitedNs()) / 1e6;
        state.SetIterationTime(totalMs / 1000.0);
    }
    const double expectedMs = double(writes) * double(latencyNs) / 1e6;
    const double addedMs = totalMs - waitedMs;
    state.counters["writes"] = writes;
    state.counters["total_ms"] = totalMs;
    state.counters["writes_x_latency_ms"] = expectedMs;
    state.counters["module_overshoot_ms"] = waitedMs - expectedMs;
    state.counters["updater_added_ms"] = addedMs;
    state.counters["ratio"] = (expectedMs + addedMs) / expectedMs;
    state.counters["goal_ratio_max"] = 1.01;
}
BENCHMARK(BM_UpdateAtConfirmationLatency)
        ->ArgName("bytes")
        ->Arg(TamvorinBench::sized(4004, 104))
        ->Arg(TamvorinBench::sized(23024, 204))
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);

} // namespace
