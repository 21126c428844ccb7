/*
 * Times how long one "DATA1" reply takes to parse, separately for three reply generations. The
 * reply text is built once and its format checked, then one parser works through the same bytes in
 * each timed iteration, so building the text and detecting the format stay out of the figure. The
 * registered functions differ only in the generation they pass on.
 */
#include <benchmark/benchmark.h>

#include "core/connection/DeviceReplyFraming.h"
#include "core/device/DeviceM6150Data1Parser.h"

#include <QByteArrayList>
#include <QDateTime>

using namespace Tamvorin;

namespace {

constexpr int ReplyLineCount = 60;

// A full "DATA1" reply of 60 lines as an instrument of the generation sends it:
// header lines, the status value, the application, then measured values.
QByteArray reply(int generation)
{
    QByteArrayList lines;
    QByteArray lineEnd = "\r\n";
    switch (generation) {
    case 1:
        lines = {"80;PELVANTIX N5", "3;12345", "242;V1.12", "1;5.03.24", "2;10:15:30", "115;31", "4;0"};
        lineEnd = "\n";
        break;
    case 2:
        lines = {"80;DORVANTIX R2", "244;01-23-45678", "242;2.01", "1;05.03.2024", "2;10:15:30",
                 "4;0000000000000000", "115;1", "29;150"};
        break;
    default:
        lines = {"241;PELVANTIX R2E", "248;06-46-00003", "242;3.04.1", "4;0000000000000008", "1;05.03.24",
                 "2;10:15:30", "115;7", "250;DR36-00015", "10020;150.12;2", "10040;0.32;2"};
        break;
    }
    // Measured values with their decimals, cycling through typical flue-gas ids.
    const int ids[] = {5, 7, 9, 12, 24, 26, 27, 36, 42, 54, 58, 62, 63, 64, 65, 81, 132, 205};
    // The header lines count towards the 60, so generation 1 gets 53 values, generation 2 gets 52
    // and generation 3 gets 50. The 18 ids start over at i = 18: id 5 comes first as 5;10.00 and
    // again as 5;34.66.
    for (int i = 0; lines.size() < ReplyLineCount; ++i) {
        const int id = ids[i % int(std::size(ids))];
        lines << QByteArray::number(id) + ';' + QByteArray::number(10.0 + i * 1.37, 'f', 2);
    }
    // join puts line ends only between lines, so the last line gets its own here.
    QByteArray bytes = lines.join(lineEnd) + lineEnd;
    if (generation == 1)
        bytes += '\0';
    return bytes;
}

void parseReplies(benchmark::State &state, int generation)
{
    const QByteArray payload = reply(generation);
    const int format = deviceReplyFormat(payload, "DATA1");
    // A reply detected as another generation would be parsed with that format and timed under the
    // wrong name, so the run ends before the loop.
    if (format != generation) {
        state.SkipWithError("reply has the wrong generation");
        return;
    }
    DeviceM6150Data1Parser parser;
    const QDateTime timeStamp = QDateTime::currentDateTime();
    int entities = 0;
    for (auto _ : state) {
        const MeasurementEntityMultiHash result = parser.parse(payload, format, timeStamp);
        entities = int(result.size());
        benchmark::DoNotOptimize(result);
    }
    state.counters["replies_per_second"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["lines"] = ReplyLineCount;
    state.counters["entities"] = entities;
}

} // namespace

static void BM_Data1ParseGeneration1(benchmark::State &state)
{
    parseReplies(state, 1);
}
BENCHMARK(BM_Data1ParseGeneration1);

static void BM_Data1ParseGeneration2(benchmark::State &state)
{
    parseReplies(state, 2);
}
BENCHMARK(BM_Data1ParseGeneration2);

static void BM_Data1ParseGeneration3(benchmark::State &state)
{
    parseReplies(state, 3);
}
BENCHMARK(BM_Data1ParseGeneration3);
