/*
 * Times command rounds strictly one after another: each iteration writes a command, then waits in
 * a local event loop until the connection's errorChanged signal or a timeout ends it, and the
 * loop's exit code decides between success and failure.
 */
#include <benchmark/benchmark.h>

#include "connection/PseudoTerminalPair.h"
#include "core/connection/ConnectionSerial.h"

#include <QEventLoop>
#include <QTimer>

namespace {
// Whole "DATA1" round trips through the serial transport to a simulated analyser on
// a pseudo-terminal pair: command out, framed reply collected, reply reported.
void BM_SerialRepliesThroughPty(benchmark::State &state)
{
    // Declared before the connection, so destroyed after it: the pair outlives the port's user.
    TamvorinTest::PseudoTerminalPair pty;
    if (!pty.start()
        || !pty.startResponder(QStringLiteral(TAMVORIN_SERIAL_RESPONDER),
                               {QStringLiteral("--generation"), QString::number(state.range(0))})) {
        state.SkipWithError("no pseudo-terminal pair (socat missing?)");
        return;
    }
    Tamvorin::ConnectionSerial connection;
    const QString port = pty.programEnd();
    connection.queueConnectToDevice(port);
    if (!connection.isDeviceConnected()) {
        state.SkipWithError("port did not open");
        return;
    }
    QEventLoop loop;
    // Success arrives here too, as the value 0.
    QObject::connect(&connection, &Tamvorin::Connection::errorChanged, &loop, [&loop](Tamvorin::ErrorType error) {
        loop.exit(int(error));
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, [&loop]() { loop.exit(-1); });
    qint64 bytes = 0;
    for (auto _ : state) {
        connection.queueWriteSerial(port, "DATA1");
        // Restarting the single timer gives each round its own 5 seconds.
        guard.start(5000);
        const int result = loop.exec();
        if (result != 0) {
            state.SkipWithError("reply missing");
            break;
        }
        bytes += connection.receivedData().size();
    }
    state.counters["replies_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(bytes);
}
// Wall time, because waiting for the responder uses little CPU time here and CPU-based rates would
// come out too high.
BENCHMARK(BM_SerialRepliesThroughPty)->ArgName("generation")->Arg(1)->Arg(3)->UseRealTime();
} // namespace
