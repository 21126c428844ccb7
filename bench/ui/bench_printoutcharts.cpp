// How long the chart images of a recorded printout take: a page of 8 channels
// with 10,000 samples each (a gap every 2,500 rows) read with charts, which
// draws one 1000x600 image per channel and builds the printable document.
// Reference: bare Qt Charts drawing the same points as one line series into a
// 1000x600 image, per chart.
#include <benchmark/benchmark.h>

#include "BenchSmoke.h"

#include "libraries/TamvorinUi/printout/M6150HtmlReader.h"

#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QPixmap>

#include <cmath>

namespace {

constexpr int Channels = 8;
const int Samples = TamvorinBench::sized(10000, 100);
constexpr double GoalMsPerChart = 150.0;

// Channels lie 10 apart and swing by at most 3.3 either way, so their curves never overlap. The
// first gap falls on row 1249, then 3749, 6249 and 8749; a run of fewer than 1,250 rows has none.
double sample(int channel, int row)
{
    if (row % 2500 == 1249)
        return 999999; // no value recorded
    return 1000.0 + 10.0 * channel + 3.0 * std::sin(row / 400.0) + 0.3 * std::sin(row * 1.3);
}

QString printout()
{
    QString values;
    // Nine characters a value also cover the brackets: a row of eight values like "1000.00" takes
    // 56 digits and points, 8 commas and 2 brackets, 66 of the 72 reserved.
    values.reserve(Samples * Channels * 9);
    values += QLatin1Char('[');
    for (int row = 0; row < Samples; ++row) {
        values += row ? QStringLiteral(",[") : QStringLiteral("[");
        for (int channel = 0; channel < Channels; ++channel) {
            if (channel)
                values += QLatin1Char(',');
            values += QString::number(sample(channel, row), 'f', 2);
        }
        values += QLatin1Char(']');
    }
    values += QLatin1Char(']');
    QString options;
    for (int channel = 1; channel <= Channels; ++channel)
        options += QStringLiteral("var options%1 = {title:{x: \"Time [s]\", y: \"hPa\"}, grid:true};\r\n").arg(channel);
    // DATALENGTH and the row count of Values both come from Samples and must stay equal. The last
    // arg() call fills %2 and %3 in one pass, so the inserted text is not searched for place
    // markers.
    return QStringLiteral("<html><body><big><big><big>Recorded measurement</big></big></big>\r\n"
                          "<!--80;DORVANTIX R2>\r\n<!--244;01-23-45678>\r\n<!-- -->\r\n"
                          "<script type=\"application/x-javascript\">\r\nvar OFFSET = 0;\r\nvar DATALENGTH = %1;\r\n"
                          "var Values = %2;\r\n%3</script>\r\n<p>End</p></body></html>")
        .arg(Samples)
        .arg(values, options);
}

// Series 0 gives the x values and series 1 the y values; each needs at least Samples entries.
// Reading and collecting the points happen before the timer starts, and every chart draws this
// same first channel.
double bareChartMs(const QString &html)
{
    // The same points, read once, drawn by Qt Charts without the reader.
    TamvorinUi::M6150HtmlReader reader;
    reader.setHtml(html, false);
    const QList<QList<double>> series = reader.chartSeries();
    QList<QPointF> points;
    // Gaps arrive as NaN and are left out, so the line runs straight across them.
    for (int row = 0; row < Samples; ++row)
        if (!std::isnan(series.at(1).at(row)))
            points.append(QPointF(series.at(0).at(row), series.at(1).at(row)));

    QElapsedTimer timer;
    timer.start();
    for (int channel = 0; channel < Channels; ++channel) {
        auto *chart = new QChart;
        // The view owns the chart and the chart owns its added series, so both go with the view at
        // the end of each round.
        QChartView view(chart);
        auto *line = new QLineSeries;
        line->append(points);
        chart->addSeries(line);
        // Must follow addSeries(), since the axes are made from the series already in the chart.
        chart->createDefaultAxes();
        view.setRenderHint(QPainter::Antialiasing);
        view.resize(1000, 600);
        const QPixmap image = view.grab(QRect(0, 0, 1000, 600));
        benchmark::DoNotOptimize(image.cacheKey());
    }
    return timer.nsecsElapsed() / 1e6 / Channels;
}

void BM_PrintoutCharts(benchmark::State &state)
{
    const QString html = printout();
    double readerMs = 0;
    double bareMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        TamvorinUi::M6150HtmlReader reader;
        reader.setHtml(html, true);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (reader.charts().size() != Channels) {
            state.SkipWithError("the page did not give one chart per channel");
            return;
        }
        // Manual time covers only the reader's construction and setHtml(), which keeps the bare
        // drawing below out of the reported time.
        state.SetIterationTime(ms / 1000.0);
        // Per chart: a page of 1,200 ms counts as 150.
        readerMs += ms / Channels;
        bareMs += bareChartMs(html);
    }
    const double iterations = double(state.iterations());
    state.counters["ms_per_chart"] = readerMs / iterations;
    state.counters["bare_qtcharts_ms"] = bareMs / iterations;
    state.counters["ratio"] = bareMs > 0 ? readerMs / bareMs : 0;
    state.counters["goal_ms"] = GoalMsPerChart;
    state.counters["channels"] = Channels;
    state.counters["samples"] = Samples;
}
BENCHMARK(BM_PrintoutCharts)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(TamvorinBench::iterations(3));

} // namespace
