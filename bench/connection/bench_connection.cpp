#include <benchmark/benchmark.h>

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
