// Broadcasts of the WebSocket message server: 10,000 text messages of 1 KB to
// two clients on the loopback interface. The clients run in a thread of their
// own and note when each message arrived.
//   burst:  all messages sent at once; broadcasts per second until both
//           clients have every message. While more than a megabyte waits to
//           be written to a client, the sender lets the event loop write it
//           first, as a sender in the program's event loop would: the server
//           cuts off a client with 4 MB unwritten as one that does not read.
//   paced:  one message at a time, the next when both clients have it; the
//           99th percentile of the time from the broadcast to a client.
// Each path runs three times, alternating; the best round counts.
// The server's status lines go to a receiver, as they would to a status view.
// Reference: the same bytes sent straight on the server's client sockets
// (no status line, no client list).
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "core/reporting/messageserver/MessageServer.h"
#include "core/reporting/messageserver/WebSocketServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWebSocket>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Tamvorin::WebSocketServer;

const int Messages = TamvorinBench::sized(10000, 50);
constexpr int MessageBytes = 1024;
constexpr int ClientCount = 2;
constexpr double GoalBroadcastsPerSecond = 2000.0;
constexpr double GoalP99Ms = 5.0;
const QString Origin = QStringLiteral("http://localhost");

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// "<sequence>:<sent ns>:" padded to 1 KB.
QString message(int sequence)
{
    QString text = QStringLiteral("%1:%2:").arg(sequence).arg(nowNs());
    text.append(QString(MessageBytes - text.size(), QLatin1Char('x')));
    return text;
}

// The two clients, living in their own thread.
class Clients : public QObject
{
public:
    std::atomic<int> connected{ 0 };
    std::atomic<int> received[ClientCount] = {};
    std::vector<qint64> latencies[ClientCount];

    void open(quint16 port)
    {
        for (int i = 0; i < ClientCount; ++i) {
            auto *socket = new QWebSocket(Origin, QWebSocketProtocol::VersionLatest, this);
            connect(socket, &QWebSocket::connected, this, [this] { ++connected; });
            connect(socket, &QWebSocket::textMessageReceived, this, [this, i](const QString &text) {
                const qint64 arrived = nowNs();
                const int first = text.indexOf(QLatin1Char(':'));
                const int second = text.indexOf(QLatin1Char(':'), first + 1);
                latencies[i].push_back(arrived - text.mid(first + 1, second - first - 1).toLongLong());
                ++received[i];
            });
            socket->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/bench%2").arg(port).arg(i)));
        }
    }
    void reset()
    {
        for (int i = 0; i < ClientCount; ++i) {
            received[i] = 0;
            latencies[i].clear();
            latencies[i].reserve(Messages);
        }
    }
    bool allHave(int count) const
    {
        for (int i = 0; i < ClientCount; ++i)
            if (received[i].load() < count)
                return false;
        return true;
    }
};

// False when `done` is still false after a minute: a message that never
// arrives ends the benchmark with an error instead of holding it up.
bool waitUntil(const std::function<bool()> &done)
{
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 60000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double percentileMs(std::vector<qint64> samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t index = std::min(samples.size() - 1, size_t(fraction * double(samples.size())));
    return samples[index] / 1e6;
}

struct Run
{
    double burstPerSecond = 0;
    double burstP99Ms = 0;
    double pacedP99Ms = 0;
    double pacedMedianMs = 0;
};

// The most bytes waiting to be written to one of the server's clients.
qint64 mostUnwritten(const WebSocketServer &server)
{
    qint64 most = 0;
    for (QWebSocket *socket : server.clients())
        most = std::max(most, socket->bytesToWrite());
    return most;
}

// send(text) broadcasts one message. Nothing when a client did not receive
// every message.
std::optional<Run> measure(Clients &clients, const WebSocketServer &server,
                           const std::function<void(const QString &)> &send)
{
    Run run;
    QMetaObject::invokeMethod(&clients, [&clients] { clients.reset(); }, Qt::BlockingQueuedConnection);
    const auto start = Clock::now();
    for (int i = 0; i < Messages; ++i) {
        send(message(i));
        if (!waitUntil([&] { return mostUnwritten(server) <= 1024 * 1024; }))
            return std::nullopt;
    }
    if (!waitUntil([&] { return clients.allHave(Messages); }))
        return std::nullopt;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.burstPerSecond = Messages / seconds;
    std::vector<qint64> all;
    QMetaObject::invokeMethod(&clients, [&] {
        for (const auto &list : clients.latencies)
            all.insert(all.end(), list.begin(), list.end());
        clients.reset();
    }, Qt::BlockingQueuedConnection);
    run.burstP99Ms = percentileMs(all, 0.99);

    for (int i = 0; i < Messages; ++i) {
        send(message(i));
        if (!waitUntil([&] { return clients.allHave(i + 1); }))
            return std::nullopt;
    }
    all.clear();
    QMetaObject::invokeMethod(&clients, [&] {
        for (const auto &list : clients.latencies)
            all.insert(all.end(), list.begin(), list.end());
    }, Qt::BlockingQueuedConnection);
    run.pacedP99Ms = percentileMs(all, 0.99);
    run.pacedMedianMs = percentileMs(all, 0.5);
    return run;
}

void BM_MessageServerBroadcast(benchmark::State &state)
{
    Tamvorin::MessageServer hub;
    WebSocketServer server(&hub);
    server.setAllowedOrigins({ Origin });
    QString lastStatusLine;
    QObject::connect(&server, &WebSocketServer::newStatusMessage,
                     [&lastStatusLine](const QString &line, int) { lastStatusLine = line; });
    if (!server.listen()) {
        state.SkipWithError("the server cannot listen");
        return;
    }
    QThread thread;
    Clients clients;
    clients.moveToThread(&thread);
    thread.start();
    const quint16 port = server.serverPort();
    QMetaObject::invokeMethod(&clients, [&clients, port] { clients.open(port); });
    bool failed = !waitUntil(
        [&] { return clients.connected.load() == ClientCount && server.clients().size() == ClientCount; });

    // Three alternating rounds; each path keeps its best round, so that a
    // cold first round or a busy machine does not decide the ratio.
    Run real;
    Run reference;
    auto best = [&failed](Run &kept, const std::optional<Run> &measured) {
        if (!measured) {
            failed = true;
            return;
        }
        const Run &round = *measured;
        if (round.burstPerSecond > kept.burstPerSecond) {
            kept.burstPerSecond = round.burstPerSecond;
            kept.burstP99Ms = round.burstP99Ms;
        }
        if (kept.pacedP99Ms == 0 || round.pacedP99Ms < kept.pacedP99Ms) {
            kept.pacedP99Ms = round.pacedP99Ms;
            kept.pacedMedianMs = round.pacedMedianMs;
        }
    };
    for (auto _ : state) {
        for (int round = 0; round < 3 && !failed; ++round) {
            best(real, measure(clients, server, [&server](const QString &text) { server.sendMessage(QString(), text); }));
            best(reference, measure(clients, server, [&server](const QString &text) {
                     for (QWebSocket *socket : server.clients())
                         socket->sendTextMessage(text);
                 }));
        }
        if (failed) {
            const std::string why = "a client did not connect or did not receive every message within a minute"
                                    " (the server's last status line: "
                + lastStatusLine.toStdString() + ")";
            state.SkipWithError(why.c_str());
            state.SetIterationTime(1);
        } else {
            state.SetIterationTime(Messages / real.burstPerSecond);
        }
    }
    state.counters["broadcasts_per_s"] = real.burstPerSecond;
    state.counters["plain_send_per_s"] = reference.burstPerSecond;
    state.counters["ratio"] = reference.burstPerSecond > 0 ? real.burstPerSecond / reference.burstPerSecond : 0;
    state.counters["goal_per_s"] = GoalBroadcastsPerSecond;
    state.counters["p99_ms"] = real.pacedP99Ms;
    state.counters["median_ms"] = real.pacedMedianMs;
    state.counters["plain_p99_ms"] = reference.pacedP99Ms;
    state.counters["goal_p99_ms"] = GoalP99Ms;
    state.counters["burst_p99_ms"] = real.burstP99Ms;

    QMetaObject::invokeMethod(&clients, [&clients] {
        const auto sockets = clients.findChildren<QWebSocket *>();
        qDeleteAll(sockets);
    }, Qt::BlockingQueuedConnection);
    thread.quit();
    thread.wait();
}
BENCHMARK(BM_MessageServerBroadcast)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
