#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include <QElapsedTimer>

#include "core/connection/DeviceReplyFraming.h"

namespace {
// A "DATA1" reply of 60 lines as an analyser of the given generation sends it.
QByteArray sixtyLineReply(int generation)
{
    const QByteArray lineEnd = generation == 1 ? QByteArray("\n") : QByteArray("\r\n");
    QByteArray lines = (generation == 1   ? QByteArray("80;PELVANTIX N5")
                        : generation == 2 ? QByteArray("80;DORVANTIX R2")
                                          : QByteArray("241;M4150 R2"))
        + lineEnd;
    for (int i = 1; i < 60; ++i)
        lines += QByteArray::number(i) + ';' + QByteArray::number(20.0 + i * 0.37, 'f', 2) + lineEnd;
    if (generation == 1)
        return QByteArray("\x01\x02") + lines + QByteArray(1, '\0');
    QByteArray framed;
    framed.append(char((lines.size() >> 8) & 0xff));
    framed.append(char(lines.size() & 0xff));
    return framed + lines + QByteArray(8, '#');
}

void BM_IsDeviceReplyComplete(benchmark::State &state)
{
    const QByteArray reply = sixtyLineReply(int(state.range(0)));
    const QByteArray command("DATA1");
    for (auto _ : state) {
        quint16 length = 0;
        benchmark::DoNotOptimize(Tamvorin::isDeviceReplyComplete(reply, command, length));
        benchmark::DoNotOptimize(length);
    }
    state.counters["replies_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["reply_bytes"] = double(reply.size());
}
BENCHMARK(BM_IsDeviceReplyComplete)->ArgName("generation")->Arg(1)->Arg(2)->Arg(3);

// A transport tests the collected bytes after every 20-byte notification.
void BM_FramingWhileCollecting(benchmark::State &state)
{
    const QByteArray reply = sixtyLineReply(3);
    const QByteArray command("DATA1");
    for (auto _ : state) {
        QByteArray collected;
        bool complete = false;
        for (int i = 0; i < reply.size() && !complete; i += 20) {
            collected.append(reply.constData() + i, qMin(20, int(reply.size()) - i));
            quint16 length = 0;
            complete = Tamvorin::isDeviceReplyComplete(collected, command, length);
        }
        benchmark::DoNotOptimize(complete);
    }
    state.counters["replies_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FramingWhileCollecting);
} // namespace

namespace {
// An instrument that floods the line: 1 MB of a generation 1 reply that never
// ends, arriving in 512-byte reads. Real path: the collector, which reads each
// byte once and stops at the largest possible reply. Reference: the earlier
// way, appending every read and testing the whole buffer again (the time grows
// with the square of the bytes). Goal: the real path keeps at most 64 KiB and
// is at least 100 times faster on the megabyte.
// Reads of 512 bytes: one megabyte (the smoke form: 32 KB).
const int FloodReads = TamvorinBench::sized(2048, 64);

QByteArray floodRead()
{
    QByteArray read;
    while (read.size() < 512)
        read += "80;PELVANTIX N5 ";
    return read.left(512);
}

double referenceFloodMilliseconds()
{
    static const double ms = [] {
        const QByteArray read = floodRead();
        QElapsedTimer timer;
        timer.start();
        QByteArray collected;
        bool complete = false;
        for (int i = 0; i < FloodReads && !complete; ++i) {
            collected += read;
            quint16 length = 0;
            complete = Tamvorin::isDeviceReplyComplete(collected, "DATA1", length);
        }
        benchmark::DoNotOptimize(complete);
        return double(timer.nsecsElapsed()) / 1e6;
    }();
    return ms;
}

void BM_FloodOfOneMegabyte(benchmark::State &state)
{
    const QByteArray read = floodRead();
    qsizetype kept = 0;
    QElapsedTimer timer;
    qint64 elapsed = 0;
    for (auto _ : state) {
        timer.start();
        Tamvorin::DeviceReplyCollector collector;
        collector.start("DATA1");
        for (int i = 0; i < FloodReads; ++i) {
            if (collector.append(read) == Tamvorin::DeviceReplyCollector::Overflow)
                break;
            kept = qMax(kept, collector.collected().size());
        }
        benchmark::DoNotOptimize(collector.status());
        elapsed += timer.nsecsElapsed();
    }
    const double realMs = double(elapsed) / 1e6 / double(qMax<benchmark::IterationCount>(1, state.iterations()));
    const double referenceMs = referenceFloodMilliseconds();
    state.counters["kept_KiB"] = double(kept) / 1024.0;
    state.counters["real_ms"] = realMs;
    state.counters["reference_ms"] = referenceMs;
    state.counters["ratio"] = realMs > 0 ? referenceMs / realMs : 0;
    state.counters["goal_ratio"] = 100;
    state.counters["goal_kept_KiB"] = 64;
}
BENCHMARK(BM_FloodOfOneMegabyte)->Unit(benchmark::kMillisecond);
} // namespace
