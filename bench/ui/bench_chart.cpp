// How long one frame of a chart costs: the chart item paints its plot (with
// the library's adaptive sampling) into a 1280x720 image, as the scene graph
// asks it to once per frame. Measured for a running live graph (thin pen with
// sample dots), a stopped one (thick pen) and a stored log of two graphs.
// Also: the cost of one live sample arriving at a graph that holds its full
// 28,800 points (append, evict the oldest, window, automatic scaling).
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "BenchTable.h"

#include "libraries/TamvorinUi/charts/ChartViewItem.h"
#include "libraries/TamvorinUi/charts/CustomPlotDerived.h"

#include "core/measurement/LoggedDataType.h"
#include "core/measurement/MeasurementValueDescription.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using TamvorinUi::ChartViewItem;

namespace {

Tamvorin::MeasurementValueDescription channel(int id, const QString &name)
{
    Tamvorin::MeasurementValueDescription description;
    description.id = id;
    description.name = name;
    description.unit = 11; // hPa
    description.measurementCategory = Tamvorin::MeasurementValueDescription::MeasurementCategory_Measured;
    return description;
}

// A chart item of 1280x720 with `graphs` graphs of `points` points each (a
// noisy pressure curve, one point per second).
std::unique_ptr<ChartViewItem> makeChart(int points, int graphs, bool stopped)
{
    auto item = std::make_unique<ChartViewItem>();
    item->setSize(QSizeF(1280, 720));
    item->initChartView(false);
    item->setMaxVisibleValues(points);
    QList<Tamvorin::MeasurementValueDescription> channels;
    QStringList names;
    for (int g = 0; g < graphs; ++g) {
        channels << channel(11 + g, QStringLiteral("Pressure %1").arg(g + 1));
        names << channels.last().name;
    }
    item->setAvailableConfigurations(channels);
    item->setSelectedConfigurationNamesY1(names);
    item->start();
    QVector<double> keys(points);
    for (int g = 0; g < graphs; ++g) {
        QVector<double> values(points);
        for (int i = 0; i < points; ++i) {
            keys[i] = i;
            values[i] = 1000.0 + 5.0 * g + 3.0 * std::sin(i / 500.0) + 0.4 * std::sin(i * 1.7);
        }
        item->plot()->graph(g)->setData(keys, values, true);
    }
    item->plot()->xAxis->setRange(0, points);
    item->plot()->yAxis->rescale();
    if (stopped)
        item->stop();
    return item;
}

// The reference of a frame: a bare QCustomPlot widget of the same size with
// the same data, ranges and pens, replotted and its buffer drawn into an image.
double bareFrameSeconds(const ChartViewItem &item, int frames)
{
    QCustomPlot bare;
    bare.resize(1280, 720);
    for (int g = 0; g < item.plot()->graphCount(); ++g) {
        QCPGraph *graph = bare.addGraph();
        graph->setData(item.plot()->graph(g)->data());
        graph->setPen(item.plot()->graph(g)->pen());
        graph->setAntialiased(item.plot()->graph(g)->antialiased());
    }
    bare.setAntialiasedElements(item.plot()->antialiasedElements());
    bare.setNotAntialiasedElements(item.plot()->notAntialiasedElements());
    bare.xAxis->setRange(item.plot()->xAxis->range());
    bare.yAxis->setRange(item.plot()->yAxis->range());
    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    const double start = TamvorinBench::threadCpuSeconds();
    for (int i = 0; i < frames; ++i) {
        bare.replot(QCustomPlot::rpImmediateRefresh);
        QPainter painter(&frame);
        bare.render(&painter);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
    return (TamvorinBench::threadCpuSeconds() - start) / frames;
}

// A chart frame's reference: bare QCustomPlot drawing the item's data at the
// same size and ranges through its own toPainter into an image, with the
// library's default pens (`itemPens` false) or with the item's pens and
// antialiasing (`itemPens` true).
double bareToPainterSeconds(const ChartViewItem &item, int frames, bool itemPens)
{
    QCustomPlot bare;
    bare.resize(1280, 720);
    for (int g = 0; g < item.plot()->graphCount(); ++g) {
        QCPGraph *graph = bare.addGraph();
        graph->setData(item.plot()->graph(g)->data());
        if (itemPens) {
            graph->setPen(item.plot()->graph(g)->pen());
            graph->setAntialiased(item.plot()->graph(g)->antialiased());
        }
    }
    if (itemPens) {
        bare.setAntialiasedElements(item.plot()->antialiasedElements());
        bare.setNotAntialiasedElements(item.plot()->notAntialiasedElements());
    }
    bare.xAxis->setRange(item.plot()->xAxis->range());
    bare.yAxis->setRange(item.plot()->yAxis->range());
    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    const double start = TamvorinBench::threadCpuSeconds();
    for (int i = 0; i < frames; ++i) {
        QCPPainter painter(&frame);
        bare.toPainter(&painter, 1280, 720);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
    return (TamvorinBench::threadCpuSeconds() - start) / frames;
}

// CPU seconds of one item frame (paint into a 1280x720 image).
double itemFrameSeconds(ChartViewItem &item, QImage &frame, benchmark::State &state)
{
    const double start = TamvorinBench::threadCpuSeconds();
    for (auto _ : state) {
        QPainter painter(&frame);
        item.paint(&painter);
        painter.end();
        benchmark::DoNotOptimize(frame.constBits());
    }
    return (TamvorinBench::threadCpuSeconds() - start) / double(state.iterations());
}

void renderFrames(benchmark::State &state, int graphs, bool stopped, const char *tableName = nullptr)
{
    const int points = int(state.range(0));
    std::unique_ptr<ChartViewItem> item = makeChart(points, graphs, stopped);
    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    const double itemMs = itemFrameSeconds(*item, frame, state) * 1000.0;
    state.counters["points"] = double(points) * graphs;
    if (tableName) {
        const int frames = int(std::clamp<qint64>(state.iterations(), 3, 200));
        const double bareMs = bareFrameSeconds(*item, frames) * 1000.0;
        TamvorinBench::tableRow(state, std::string(tableName) + " " + std::to_string(points) + " points", itemMs,
                                bareMs, "ms/frame", TamvorinBench::Goal::RatioAtMost, 1.5);
    }
}

void BM_RenderRunningChart(benchmark::State &state) { renderFrames(state, 1, false, "chart, live"); }
void BM_RenderStoppedChart(benchmark::State &state) { renderFrames(state, 1, true); }

// One frame of a chart of two graphs drawn with the item's wide pens (a
// stopped chart: 3 px) against bare QCustomPlot's toPainter of the same data
// with the library's default pens; beside it the item's own pens drawn by
// bare QCustomPlot.
void BM_ChartFrameTwoGraphs(benchmark::State &state)
{
    const int points = int(state.range(0));
    std::unique_ptr<ChartViewItem> item = makeChart(points, 2, true);
    QImage frame(1280, 720, QImage::Format_ARGB32_Premultiplied);
    const double itemMs = itemFrameSeconds(*item, frame, state) * 1000.0;
    state.counters["points"] = double(points) * 2;
    const int frames = int(std::clamp<qint64>(state.iterations(), 3, 200));
    const double defaultPensMs = bareToPainterSeconds(*item, frames, false) * 1000.0;
    const double itemPensMs = bareToPainterSeconds(*item, frames, true) * 1000.0;
    TamvorinBench::tableRow(state, "chart frame, 2 graphs " + std::to_string(points) + " points", itemMs,
                            defaultPensMs, "ms/frame", TamvorinBench::Goal::RatioAtMost, 1.5,
                            "bare QCustomPlot with the item's pens", itemPensMs);
}

void BM_LiveSampleOnAFullGraph(benchmark::State &state)
{
    auto item = std::make_unique<ChartViewItem>();
    item->setSize(QSizeF(1280, 720));
    item->initChartView(false);
    const Tamvorin::MeasurementValueDescription pressure = channel(11, QStringLiteral("Pressure"));
    item->setAvailableConfigurations({pressure});
    item->setSelectedConfigurationNamesY1({pressure.name});
    item->start();
    const QDateTime start(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
    int second = 0;
    auto feed = [&] {
        Tamvorin::LoggedDataType row;
        row.addDescription(pressure);
        row.appendValues(start.addSecs(second), {1000.0 + std::sin(second / 30.0)}, start);
        ++second;
        item->onLoggedDataChanged(row);
    };
    while (second < TamvorinBench::sized(int(ChartViewItem::MaxLivePoints), 100))
        feed();
    for (auto _ : state)
        feed();
    state.counters["points"] = double(item->plot()->graph(0)->dataCount());
}

} // namespace

// Points per graph: 1,000, 100,000 and 1,000,000 (the smoke form: 100 and 1,000).
void pointCounts(benchmark::internal::Benchmark *benchmark)
{
    for (const int points : TamvorinBench::smoke() ? std::vector<int>{100, 1000} : std::vector<int>{1000, 100000, 1000000})
        benchmark->Arg(points);
}

// Points per graph of a chart frame: 1,000 and 100,000 (the smoke form: 100).
void framePointCounts(benchmark::internal::Benchmark *benchmark)
{
    for (const int points : TamvorinBench::smoke() ? std::vector<int>{100} : std::vector<int>{1000, 100000})
        benchmark->Arg(points);
}

BENCHMARK(BM_RenderRunningChart)->Apply(pointCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderStoppedChart)->Apply(pointCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartFrameTwoGraphs)->Apply(framePointCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveSampleOnAFullGraph)->Unit(benchmark::kMicrosecond);
