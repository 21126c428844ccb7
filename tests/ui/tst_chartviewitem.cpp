/*
 * Drives the painted chart item from set-up to PNG export, mostly through its public calls and
 * with controller, settings and logger objects behind it. Live rows enter through
 * onLoggedDataChanged or, via LiveChart, through the value logger; stored logs come from a parser
 * object and are drawn by setLoggedData. Channels are offered first and chosen second, which makes
 * a chart available and then ready, and rows count after start. Names chosen in the settings reach
 * the chart after a delay, so the tests advance the rig's scheduler by it. Line gaps are checked
 * twice, as NaN in the graph data and as absent colour in the painted image.
 */
#include "TestEnvironment.h"

#include "ChartTestHelpers.h"
#include "ControllerTestRig.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/charts/ChartQmlTypes.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"
#include "libraries/TamvorinUi/charts/ChartViewItem.h"
#include "libraries/TamvorinUi/charts/CustomPlotDerived.h"
#include "libraries/TamvorinUi/charts/VerticalQCPItemLine.h"
#include "libraries/TamvorinUi/controller/AppletControllerBase.h"

#include "core/applet/DataProvider.h"
#include "core/database/FileHelper.h"
#include "core/logger/DataLogger.h"
#include "core/measurement/LoggedDataType.h"
#include "core/measurement/Units.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSettings>
#include <QSignalSpy>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace TamvorinUi;
using Rig = ControllerTestRig<AppletControllerBase>;
using State = ChartState::ChartStateType;

namespace {

// Marks a sample without a value; QCustomPlot breaks a line at a NaN value.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

Tamvorin::MeasurementValueDescription pressure()
{
    return ChartTest::channel(11, QStringLiteral("Pressure"), Tamvorin::UNIT_PRESSURE_hPa);
}
// Name comes before id here, the reverse of ChartTest::channel. Equal names with different ids are
// used below to offer one graph name twice.
Tamvorin::MeasurementValueDescription temperature(const QString &name, int id)
{
    return ChartTest::channel(id, name, Tamvorin::UNIT_TEMP_celsius);
}

// One logged row of a single channel at `seconds` after a fixed start.
Tamvorin::LoggedDataType row(const Tamvorin::MeasurementValueDescription &channel, double seconds, double value)
{
    // A fixed UTC start keeps the rows free of the machine's time zone and daylight saving.
    const QDateTime start(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);
    Tamvorin::LoggedDataType table;
    table.addDescription(channel);
    // The start goes along with each row, so the chart can work out elapsed seconds: a row at 5
    // gets the key 5 on a live graph.
    table.appendValues(start.addMSecs(qint64(seconds * 1000)), {value}, start);
    return table;
}

QList<double> valuesOf(QCPGraph *graph)
{
    QList<double> values;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        values << it->value;
    return values;
}

// NaN is unequal to NaN, so comparing the lists directly would fail for each expected gap. Here
// two entries agree when both are NaN or when both are equal numbers.
bool sameValues(const QList<double> &a, const QList<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::isnan(a.at(i)) != std::isnan(b.at(i)) || (!std::isnan(a.at(i)) && a.at(i) != b.at(i)))
            return false;
    }
    return true;
}

// The chart item painted as the scene graph paints it, into an image of its size.
QImage paintedImage(ChartViewItem &item)
{
    QImage image(item.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it needs a fill before painting; white also differs
    // from the graph colours.
    image.fill(Qt::white);
    QPainter painter(&image);
    item.paint(&painter);
    painter.end();
    return image;
}

// Pixels of exactly `colour` in the columns [from, to] of an image.
int pixelsOfColour(const QImage &image, const QColor &colour, int from, int to)
{
    // Only the exact colour counts, so blended pixels at an antialiased edge are left out. Bounds
    // outside the image are clamped, and a from above to gives 0.
    int count = 0;
    for (int x = std::max(0, from); x <= std::min(to, image.width() - 1); ++x) {
        for (int y = 0; y < image.height(); ++y)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

// A chart item with its protected input handlers reachable.
class Item : public ChartViewItem
{
public:
    using ChartViewItem::hoverMoveEvent;
    using ChartViewItem::wheelEvent;
};

// Stands in for the data-logger applets' log parser: offers "loggedData".
class FakeLogParser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Tamvorin::LoggedDataType loggedData READ loggedData CONSTANT)
public:
    // Exposed as a constant property, so no change is signalled; the tests fill the table before
    // the controller gets the parser.
    Tamvorin::LoggedDataType loggedData() const { return table; }
    Tamvorin::LoggedDataType table;
};

// A chart item without a controller, running with one Y1 channel "Pressure".
void startBareChart(ChartViewItem &item, const QList<Tamvorin::MeasurementValueDescription> &channels,
                    const QStringList &namesY1)
{
    // Channels are offered before names choose among them, and start comes last, when the chart
    // has something to draw. Without a controller the names come from the item itself.
    item.setSize(QSizeF(800, 400));
    item.initChartView(false);
    item.setAvailableConfigurations(channels);
    item.setSelectedConfigurationNamesY1(namesY1);
    item.start();
}

// A visible controller with a live chart on it.
struct LiveChart
{
    LiveChart()
    {
        // The controller is made visible and handed over before initChartView, so the plot is set
        // up with the controller already known.
        rig.controller->setIsVisible(true);
        item.setSize(QSizeF(800, 400));
        item.setAppletController(QVariant::fromValue<QObject *>(rig.controller.get()), 0);
        item.initChartView(false);
    }
    ChartSettingsType *settings() const { return rig.controller->chartSettingsType(); }
    Tamvorin::DataLogger *logger() const { return rig.controller->dataProvider()->dataLogger(); }
    // Channels announced by the value logger, names selected in the chart settings.
    void offer(const QList<Tamvorin::MeasurementValueDescription> &channels, const QStringList &namesY1)
    {
        measure(channels, QStringLiteral("1"), -1); // not logging yet: only the channels are taken
        QCOMPARE(logger()->availableConfigurations(), channels);
        settings()->setSelectedConfigurationNamesY1(namesY1);
        // The settings announce a new selection only after their delay; without this advance the
        // chart would still have no chosen channel.
        rig.scheduler.advance(ChartSettingsType::AxisConfigurationSyncDelayMs);
    }
    // A snapshot of one channel's value through the real value logger.
    void measure(const QList<Tamvorin::MeasurementValueDescription> &channels, const QString &text, int second)
    {
        Tamvorin::MeasurementEntityMultiMap map;
        for (const Tamvorin::MeasurementValueDescription &channel : channels) {
            Tamvorin::MeasurementEntity entity;
            entity.description = channel;
            entity.value = text;
            entity.dateTime = QDateTime(QDate(2024, 3, 1), QTime(8, 0)).addSecs(second);
            map.insert(channel.id, entity);
        }
        logger()->updateData(map, true);
    }
    void measure(const Tamvorin::MeasurementValueDescription &channel, const QString &text, int second)
    {
        measure(QList<Tamvorin::MeasurementValueDescription>{channel}, text, second);
    }
    // Declared before item so that it is destroyed after it: members go in reverse order, and the
    // chart still refers to the controller.
    Rig rig;
    Item item;
};

} // namespace

// The painted chart item: set-up, states, the live and stored data paths,
// scaling, value marker, input and the PNG export.
class TestChartViewItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerChartQmlTypes();
        Tamvorin::FileHelper::initApplicationData(nullptr, nullptr);
    }
    // Chart settings write through to QSettings, so values left by one test would be loaded by the
    // next.
    void init() { QSettings().clear(); }

    // --- set-up -----------------------------------------------------------------

    void chartWithoutControllerHasAnElapsedTimeAxis()
    {
        ChartViewItem item;
        QSignalSpy finished(&item, &ChartViewItem::initPlotFinished);
        item.initChartView(false);
        CustomPlotDerived *plot = item.plot();
        auto ticker = plot->xAxis->ticker().dynamicCast<QCPAxisTickerTime>();
        QVERIFY(ticker);
        QCOMPARE(ticker->timeFormat(), QStringLiteral("%h:%m:%s"));
        QCOMPARE(ticker->tickCount(), 3);
        QCOMPARE(plot->xAxis->range(), QCPRange(0, 5));
        QCOMPARE(plot->xAxis->label(), QStringLiteral("Time [hh:mm:ss]"));
        QCOMPARE(plot->rangeStartLabel->padding(), QMargins(16, 36, 0, 0));
        QCOMPARE(plot->rangeEndLabel->padding(), QMargins(-24, 36, 0, 0));
        QCOMPARE(plot->legend->font().pixelSize(), 11);
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_NONE);
        QCOMPARE(finished.size(), 1);
    }

    void loggerChartShowsDatesOverTheNextFiveSeconds()
    {
        Rig rig;
        rig.controller->setIsExternalLoggerUsed(true);
        ChartViewItem item;
        item.setAppletController(QVariant::fromValue<QObject *>(rig.controller.get()), 0);
        item.initChartView(true);
        auto ticker = item.plot()->xAxis->ticker().dynamicCast<QCPAxisTickerDateTime>();
        QVERIFY(ticker);
        QCOMPARE(ticker->dateTimeFormat(), QStringLiteral("dd.MM.yyyy\nhh:mm:ss"));
        QCOMPARE(ticker->tickCount(), 5);
        // The rig's clock is read instead of the system clock, so the bounds can be compared
        // exactly. The offset equals the left bound, which makes the elapsed-time labels begin at
        // 00:00:00.
        const double now = double(rig.clock.now().toSecsSinceEpoch());
        QCOMPARE(item.plot()->xAxis->range(), QCPRange(now, now + 5));
        QCOMPARE(item.currentMinRangeX(), now);
        QCOMPARE(item.plot()->timeOffset(), now);
    }

    void graphsGetTheListColoursAndTwoNamesOfOneGraphMakeOne()
    {
        ChartViewItem item;
        QList<Tamvorin::MeasurementValueDescription> channels;
        QStringList names;
        // Nine names against eight list colours: the ninth graph, index 8, falls back to black.
        for (int i = 0; i < 9; ++i) {
            channels << temperature(QStringLiteral("T%1").arg(i), 100 + i);
            names << QStringLiteral("T%1").arg(i);
        }
        // The id is new but name and unit match T0, and graphs are told apart by the text T0 [°C],
        // so ten chosen names give nine graphs.
        channels << temperature(QStringLiteral("T0"), 99); // the same graph name again
        names << QStringLiteral("T0");
        startBareChart(item, channels, names);
        CustomPlotDerived *plot = item.plot();
        QCOMPARE(plot->graphCount(), 9);
        QCOMPARE(plot->graph(0)->name(), QStringLiteral("T0 [°C]"));
        QCOMPARE(plot->graph(0)->pen().color(), QColor("#377eb8"));
        QCOMPARE(plot->graph(7)->pen().color(), QColor("#984ea3"));
        QCOMPARE(plot->graph(8)->pen().color(), QColor(Qt::black));
        QCOMPARE(plot->graph(0)->pen().width(), 1);
        QCOMPARE(plot->graph(0)->scatterStyle().shape(), QCPScatterStyle::ssDisc);
        QCOMPARE(item.axisLabelY1(), QStringLiteral("°C"));
    }

    // --- states -----------------------------------------------------------------

    void settingTheCurrentStateOnlySignalsAgain()
    {
        ChartViewItem item;
        item.initChartView(false);
        QSignalSpy states(&item, &ChartViewItem::chartStateChanged);
        // The state does not change, yet the signal is sent even though the value is the one
        // already held.
        item.setChartState(ChartState::CHART_STATE_NONE);
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.first().first().value<State>(), ChartState::CHART_STATE_NONE);
    }

    void fullResetEndsInNoneAndSignalsOnlyNone()
    {
        ChartViewItem item;
        startBareChart(item, {pressure()}, {QStringLiteral("Pressure")});
        QSignalSpy states(&item, &ChartViewItem::chartStateChanged);
        // RESET is passed through on the way to NONE. A signal for it would make the count two.
        item.setChartState(ChartState::CHART_STATE_RESET);
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.first().first().value<State>(), ChartState::CHART_STATE_NONE);
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_NONE);
        QVERIFY(item.availableConfigurations().isEmpty());
        QCOMPARE(item.plot()->graphCount(), 0);
    }

    void liveChartFollowsStartStopResetAndConnection()
    {
        LiveChart chart;
        ChartViewItem &item = chart.item;
        chart.offer({pressure()}, {QStringLiteral("Pressure")});
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_READY);

        // The logger is told the chosen channels before start turns logging on.
        item.configureMeasurementLogger(item.selectedConfigurationNamesY1());
        item.start();
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_START);
        QVERIFY(chart.logger()->isLogging());
        QCOMPARE(item.plot()->graphCount(), 1);

        // Start alone leaves the chart in START; the first row brings it to RUNNING.
        chart.measure(pressure(), QStringLiteral("12.5"), 0);
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_RUNNING);
        chart.measure(pressure(), QStringLiteral("13.5"), 1);
        QCOMPARE(item.plot()->graph(0)->dataCount(), 2);
        // The time is counted from the first sample in milliseconds: one second apart gives 1000.
        QCOMPARE(chart.rig.controller->currentMeasurementTime(), 1000ULL);

        item.stop();
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_STOP);
        QVERIFY(!chart.logger()->isLogging());
        QCOMPARE(item.plot()->graph(0)->pen().width(), 3);
        QCOMPARE(item.plot()->graph(0)->scatterStyle().shape(), QCPScatterStyle::ssNone);
        // Two points at 0 and 1 s fit completely, so stopping shows the whole measurement in place
        // of the running window.
        QCOMPARE(item.plot()->xAxis->range(), QCPRange(0, 1));
        QVERIFY(item.plot()->rangeEndLabel->visible());

        // Reset on a stopped live chart removes the graphs but ends in RESTART, from which start
        // works without offering the channels again.
        item.reset();
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_RESTART);
        QCOMPARE(chart.rig.controller->currentMeasurementTime(), 0ULL);
        QCOMPARE(item.plot()->graphCount(), 0);
        item.start();
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_START);

        item.onConnectedStatusChanged(false);
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_DEVICE_STOP);
        QSignalSpy states(&item, &ChartViewItem::chartStateChanged);
        item.onConnectedStatusChanged(false);
        QCOMPARE(states.size(), 1);
        // Reconnecting resets fully: the offered channels are forgotten as well, in contrast to
        // RESTART.
        item.onConnectedStatusChanged(true);
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_NONE);
        QVERIFY(item.availableConfigurations().isEmpty());
    }

    void startAndResetActOnlyInTheirStates()
    {
        LiveChart chart;
        ChartViewItem &item = chart.item;
        chart.offer({pressure()}, {QStringLiteral("Pressure")});
        item.reset(); // READY on a live chart
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_READY);
        item.clearChart(); // only in the transient reset states
        // Ready, the chart already names its chosen channel (legend and axis).
        QCOMPARE(item.plot()->graphCount(), 1);
        QCOMPARE(item.plot()->yAxis->label(), QStringLiteral("Pressure [hPa]"));
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_READY);
        item.stop();
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_READY);

        item.start();
        // The second start needs no sample to reach RUNNING; the third finds the chart running and
        // is ignored without a signal.
        item.start(); // START only switches on
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_RUNNING);
        QSignalSpy states(&item, &ChartViewItem::chartStateChanged);
        item.start();
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_RUNNING);
        QVERIFY(states.isEmpty());
    }

    void workflowSettingsResetsAndNoneResetsOnlyWhenDisconnected()
    {
        LiveChart chart;
        ChartViewItem &item = chart.item;
        // The controller's connection flag decides what None does: connected, the stopped chart
        // stays as it is; disconnected, as in the last step, the chart goes back to NONE.
        chart.rig.controller->setIsConnected(true);
        chart.offer({pressure()}, {QStringLiteral("Pressure")});
        item.start();
        item.stop();
        item.onWorkflowStateChanged(Tamvorin::WorkflowState::None);
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_STOP);
        item.onWorkflowStateChanged(Tamvorin::WorkflowState::Measurement);
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_STOP);
        // Entering the settings gives up the stopped measurement but leaves the chart able to
        // start again.
        item.onWorkflowStateChanged(Tamvorin::WorkflowState::Settings);
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_RESTART);

        item.start();
        item.onConnectedStatusChanged(false);
        chart.rig.controller->setIsConnected(false);
        item.onWorkflowStateChanged(Tamvorin::WorkflowState::None);
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_NONE);
    }

    void newChannelsWhileRunningStopAndResetTheChart()
    {
        LiveChart chart;
        ChartViewItem &item = chart.item;
        chart.offer({pressure()}, {QStringLiteral("Pressure")});
        item.start();
        chart.measure(pressure(), QStringLiteral("1"), 0);
        // With no name chosen, the new channel list can take the chart no further than AVAILABLE.
        // Names kept from before would make it ready again, as the next test shows.
        chart.settings()->setSelectedConfigurationNamesY1({});
        chart.rig.scheduler.advance(ChartSettingsType::AxisConfigurationSyncDelayMs);
        emit chart.logger()->availableConfigurationsChanged({pressure(), temperature(QStringLiteral("T1"), 5)});
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_AVAILABLE);
        QVERIFY(!chart.logger()->isLogging());
        QCOMPARE(item.plot()->graphCount(), 0);
    }

    void newChannelsKeepTheChosenAxesAndTheChartIsReadyAgain()
    {
        LiveChart chart;
        ChartViewItem &item = chart.item;
        chart.offer({pressure()}, {QStringLiteral("Pressure")});
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_READY);
        // The instrument names its channels anew while nobody has started.
        QSignalSpy states(&item, &ChartViewItem::chartStateChanged);
        // The added T1 makes the list differ, so the chart goes through its states again; Pressure
        // is still offered and stays chosen, which ends in READY.
        emit chart.logger()->availableConfigurationsChanged({pressure(), temperature(QStringLiteral("T1"), 5)});
        QVERIFY(!states.isEmpty());
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_READY);
        QCOMPARE(item.selectedConfigurationNamesY1(), QStringList{QStringLiteral("Pressure")});
        item.start();
        chart.measure(pressure(), QStringLiteral("1"), 0);
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_RUNNING);
        const int graphs = item.plot()->graphCount();
        // Announced again unchanged (a logger reset): the chart keeps drawing.
        emit chart.logger()->availableConfigurationsChanged({pressure(), temperature(QStringLiteral("T1"), 5)});
        // An equal list is no change: had it been treated like a new one, the running chart would
        // have been stopped and its graphs removed.
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_RUNNING);
        QCOMPARE(item.plot()->graphCount(), graphs);
    }

    void rowsBeforeTheStartAreIgnored()
    {
        LiveChart chart;
        chart.offer({pressure()}, {QStringLiteral("Pressure")});
        chart.item.onLoggedDataChanged(row(pressure(), 0, 5));
        QCOMPARE(chart.item.chartState(), ChartState::CHART_STATE_READY);
        // The early row was dropped, not kept for later, so the graph begins empty.
        chart.item.start();
        QCOMPARE(chart.item.plot()->graph(0)->dataCount(), 0);
    }

    void namesWrittenFromQmlKeepThoseOfTheChartSettings()
    {
        LiveChart chart;
        chart.offer({pressure()}, {QStringLiteral("Pressure")});
        // With a controller the settings own the selection: a name written to the item gives way
        // to theirs.
        chart.item.setSelectedConfigurationNamesY1({QStringLiteral("Other")});
        QCOMPARE(chart.item.selectedConfigurationNamesY1(), QStringList{QStringLiteral("Pressure")});
    }

    void hidingAChannelOfSeveralWordsHidesItsGraph()
    {
        LiveChart chart;
        const auto dp = ChartTest::channel(10, QStringLiteral("Differential pressure"), Tamvorin::UNIT_PRESSURE_Pa);
        chart.offer({dp, pressure()}, {dp.name, QStringLiteral("Pressure")});
        chart.item.start();
        QCOMPARE(chart.item.plot()->graphCount(), 2);
        // Names are matched to channels by position, and an empty entry means that channel is not
        // chosen. Entry 0 therefore hides the differential pressure, while entry 1 keeps Pressure.
        chart.settings()->setSelectedConfigurationNamesY1({QString(), QStringLiteral("Pressure")});
        chart.rig.scheduler.advance(ChartSettingsType::AxisConfigurationSyncDelayMs);
        // The graph is hidden and stays in the plot. Its name has a blank of its own, so the first
        // blank does not separate name and unit.
        QVERIFY(!chart.item.graphNamed(QStringLiteral("Differential pressure [Pa]"))->visible());
        QVERIFY(chart.item.graphNamed(QStringLiteral("Pressure [hPa]"))->visible());
        chart.settings()->setSelectedConfigurationNamesY1({QString(), QString()});
        chart.rig.scheduler.advance(ChartSettingsType::AxisConfigurationSyncDelayMs);
        // With no channel left on Y1, the legend and the tick labels go too.
        QVERIFY(!chart.item.plot()->legend->visible());
        QVERIFY(!chart.item.plot()->yAxis->tickLabels());
    }

    // --- live data ----------------------------------------------------------------

    void missingValuesOfALiveGraph_data()
    {
        QTest::addColumn<QList<double>>("samples");
        QTest::addColumn<QList<double>>("points");
        // A leading gap gets a number so that the line has a start: the first point waits as 0 and
        // takes the first measured value, here 5. The second NaN is already a gap and remains,
        // giving 5, NaN, 5.
        QTest::newRow("gap before the first value") << QList<double>{NaN, NaN, 5} << QList<double>{5, NaN, 5};
        QTest::newRow("first value missing") << QList<double>{NaN, 5} << QList<double>{5, 5};
        // The 0 is measured, so the later 7 must not overwrite it as it would a waiting first
        // point.
        QTest::newRow("a measured zero stays") << QList<double>{0, NaN, 7} << QList<double>{0, NaN, 7};
        QTest::newRow("gap in the middle") << QList<double>{3, NaN, 4} << QList<double>{3, NaN, 4};
        // No number ever comes, so the first point still holds its 0 and the next is a gap.
        QTest::newRow("only missing values") << QList<double>{NaN, NaN} << QList<double>{0, NaN};
    }
    void missingValuesOfALiveGraph()
    {
        QFETCH(QList<double>, samples);
        ChartViewItem item;
        startBareChart(item, {pressure()}, {QStringLiteral("Pressure")});
        for (int i = 0; i < samples.size(); ++i)
            item.onLoggedDataChanged(row(pressure(), i, samples.at(i)));
        const QList<double> got = valuesOf(item.plot()->graph(0));
        QFETCH(QList<double>, points);
        QVERIFY2(sameValues(got, points), qPrintable(QTest::toString(got)));
    }

    // The value logger marks a second without a snapshot with a row of NaN,
    // which arrives together with the next second's row: the graph holds the
    // NaN at that second, so the line breaks there.
    void aMissingSecondOfTheValueLoggerIsAGapInTheLiveGraph_data()
    {
        QTest::addColumn<QList<int>>("seconds");
        QTest::addColumn<QList<double>>("keys");
        QTest::addColumn<QList<double>>("points");
        // Each value is 10 plus its second. Snapshots at 1 and 3 leave out 2, so the key 2 holds
        // NaN between 11 and 13.
        QTest::newRow("one second missing")
            << QList<int>{0, 1, 3, 4} << QList<double>{0, 1, 2, 3, 4} << QList<double>{10, 11, NaN, 13, 14};
        QTest::newRow("three seconds missing")
            << QList<int>{0, 4, 5} << QList<double>{0, 1, 2, 3, 4, 5} << QList<double>{10, NaN, NaN, NaN, 14, 15};
        QTest::newRow("no second missing") << QList<int>{0, 1, 2} << QList<double>{0, 1, 2} << QList<double>{10, 11, 12};
    }
    void aMissingSecondOfTheValueLoggerIsAGapInTheLiveGraph()
    {
        QFETCH(QList<int>, seconds);
        LiveChart chart;
        ChartViewItem &item = chart.item;
        // One row per second: at this interval a jump from 1 to 3 is one row short.
        chart.logger()->setLoggingInterval(QTime(0, 0, 1));
        chart.offer({pressure()}, {QStringLiteral("Pressure")});
        item.configureMeasurementLogger(item.selectedConfigurationNamesY1());
        item.start();
        for (const int second : seconds)
            chart.measure(pressure(), QString::number(10 + second), second);

        QCPGraph *graph = item.plot()->graph(0);
        QList<double> gotKeys;
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
            gotKeys << it->key;
        QFETCH(QList<double>, keys);
        QCOMPARE(gotKeys, keys);
        QFETCH(QList<double>, points);
        const QList<double> got = valuesOf(graph);
        QVERIFY2(sameValues(got, points), qPrintable(QTest::toString(got)));

        // Drawn (stopped: the wide pen), no pixel of the line lies between
        // the neighbours of a missing second.
        item.stop();
        const QImage image = paintedImage(item);
        for (int i = 1; i + 1 < keys.size(); ++i) {
            if (!std::isnan(points.at(i)))
                continue;
            // Three pixels are taken off at each side, because the stopped line is 3 wide and its
            // ends reach a little past the neighbouring points.
            const int from = int(graph->keyAxis()->coordToPixel(keys.at(i - 1))) + 3;
            const int to = int(graph->keyAxis()->coordToPixel(keys.at(i + 1))) - 3;
            // A window without columns would count 0 pixels and prove nothing.
            QVERIFY(to > from);
            QCOMPARE(pixelsOfColour(image, graph->pen().color(), from, to), 0);
        }
    }

    void aLiveGraphKeepsTheNewest28800Points()
    {
        ChartViewItem item;
        startBareChart(item, {pressure()}, {QStringLiteral("Pressure")});
        item.onLoggedDataChanged(row(pressure(), 0, 500.0)); // the extreme that gets evicted
        // Odd seconds give 20, even ones 10, so that apart from the 500 at second 0 the extremes
        // are 10 and 20. The loop stops one short because that first row is already in, which
        // fills the graph to its limit.
        for (int i = 1; i < ChartViewItem::MaxLivePoints; ++i)
            item.onLoggedDataChanged(row(pressure(), i, 10.0 + (i % 2) * 10.0));
        QCPGraph *graph = item.plot()->graph(0);
        QCOMPARE(graph->dataCount(), 28800);
        QCOMPARE(item.currentMaxY1(), 500.0);

        // The row at 28800 is one too many and pushes out the point at 0. Keys 1 to 28800 remain,
        // again 28800 points.
        item.onLoggedDataChanged(row(pressure(), ChartViewItem::MaxLivePoints, 15.0));
        QCOMPARE(graph->dataCount(), 28800);
        QCOMPARE(graph->data()->constBegin()->key, 1.0);
        QCOMPARE((graph->data()->constEnd() - 1)->key, 28800.0);
        // The running extremes forget the evicted point.
        QCOMPARE(item.currentMinY1(), 10.0);
        QCOMPARE(item.currentMaxY1(), 20.0);
        // The span is 10 and the margin a tenth of it on each side: 10 - 1 and 20 + 1.
        QCOMPARE(item.plot()->yAxis->range(), QCPRange(9, 21));
    }

    void aSampleOlderThanTheGraphsNewestIsDropped()
    {
        ChartViewItem item;
        startBareChart(item, {pressure()}, {QStringLiteral("Pressure")});
        item.onLoggedDataChanged(row(pressure(), 5, 1));
        // Key 4 lies before the newest key 5 and is dropped. An equal key is accepted, which
        // leaves the values 1 and 3.
        item.onLoggedDataChanged(row(pressure(), 4, 2));
        item.onLoggedDataChanged(row(pressure(), 5, 3));
        QVERIFY(sameValues(valuesOf(item.plot()->graph(0)), {1, 3}));
    }

    void theTimeWindowFollowsTheNewestVisibleValues()
    {
        ChartViewItem item;
        item.setMaxVisibleValues(10);
        startBareChart(item, {pressure()}, {QStringLiteral("Pressure")});
        item.onLoggedDataChanged(row(pressure(), 0, 1));
        QCOMPARE(item.plot()->xAxis->range(), QCPRange(0, 5));
        // Keys run to 24; the newest ten are 15 to 24.
        for (int i = 1; i < 25; ++i)
            item.onLoggedDataChanged(row(pressure(), i, 1));
        QCOMPARE(item.plot()->xAxis->range(), QCPRange(15, 24));
        item.stop(); // more points than shown (and some slack): the window stays
        QCOMPARE(item.plot()->xAxis->range(), QCPRange(15, 24));
        QVERIFY(item.plot()->rangeStartLabel->visible());
    }

    void liveSamplesGoToTheChannelOfTheWholeNameAndUnit()
    {
        ChartViewItem item;
        const auto t1 = temperature(QStringLiteral("T1"), 5);
        const auto t10 = temperature(QStringLiteral("T10"), 6);
        const auto t1Pa = ChartTest::channel(7, QStringLiteral("T1"), Tamvorin::UNIT_PRESSURE_Pa);
        // Names go by position, so the third entry chooses T1 in °C. A search by prefix could end
        // at T10 and one by name alone at T1 in Pa, both listed earlier; their values 100 and 200
        // would show up in the graph.
        startBareChart(item, {t10, t1Pa, t1}, {QString(), QString(), QStringLiteral("T1")});
        QCOMPARE(item.plot()->graphCount(), 1);
        Tamvorin::LoggedDataType table;
        table.addDescription(t10);
        table.addDescription(t1Pa);
        table.addDescription(t1);
        const QDateTime start(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);
        table.appendValues(start, {100, 200, 21.5}, start);
        item.onLoggedDataChanged(table);
        QVERIFY(sameValues(valuesOf(item.plot()->graph(0)), {21.5}));
    }

    // --- scaling ----------------------------------------------------------------------

    void automaticScalingShowsTheDataWithAMargin_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("shownLow");
        QTest::addColumn<double>("shownHigh");
        // Above a span of 5 the margin is a tenth of the span: 10 to 20 gives 1 on each side.
        QTest::newRow("span above 5") << 10.0 << 20.0 << 9.0 << 21.0;
        // A small span gets a fixed margin of 1: a tenth of 2 would give 9.8 to 12.2.
        QTest::newRow("span of 5 or less") << 10.0 << 12.0 << 9.0 << 13.0;
        QTest::newRow("negative values") << -20.0 << -10.0 << -21.0 << -9.0;
    }
    void automaticScalingShowsTheDataWithAMargin()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, shownLow);
        QFETCH(double, shownHigh);
        ChartViewItem item;
        startBareChart(item, {pressure()}, {QStringLiteral("Pressure")});
        item.onLoggedDataChanged(row(pressure(), 0, low));
        item.onLoggedDataChanged(row(pressure(), 1, high));
        QCOMPARE(item.plot()->yAxis->range(), QCPRange(shownLow, shownHigh));
        QCOMPARE(item.currentMinY1(), low);
        QCOMPARE(item.currentMaxY1(), high);
    }

    void switchingAutomaticScalingOffShowsTheConfiguredRange()
    {
        ChartViewItem item;
        startBareChart(item, {pressure()}, {QStringLiteral("Pressure")});
        // With values drawn, these bounds come into use when automatic scaling is switched off.
        item.setRangeMinY1(-50);
        item.setRangeMaxY1(50);
        item.onLoggedDataChanged(row(pressure(), 0, 10));
        item.onLoggedDataChanged(row(pressure(), 1, 20));
        item.setAutoScaleY1(false);
        QCOMPARE(item.currentMinY1(), -50.0);
        QCOMPARE(item.currentMaxY1(), 50.0);
        QCOMPARE(item.plot()->yAxis->range(), QCPRange(-50, 50));
        item.onLoggedDataChanged(row(pressure(), 2, 30));
        QCOMPARE(item.plot()->yAxis->range(), QCPRange(-50, 50));
    }

    void chartRangeSettingsComeFromControllerAndSettings()
    {
        LiveChart chart;
        ChartSettingsType *settings = chart.settings();
        settings->setAutoScaleY1(false);
        settings->setrangeMinY1(-10);
        settings->setrangeMaxY1(90);
        // Limits and shown range are two pairs: -10 to 90 are the limits, 0 to 40 is what the axis
        // shows.
        settings->setCurrentMinY1(0);
        settings->setCurrentMaxY1(40);
        chart.rig.controller->setGraphMaxMeasurementValues(600);
        chart.rig.controller->setGraphMeasurementTimeInterval(10);
        chart.item.setChartRangeSettings();
        QCOMPARE(chart.item.maxVisibleValues(), 600);
        QCOMPARE(chart.item.valuesInterval(), 10);
        QVERIFY(!chart.item.autoScaleY1());
        QCOMPARE(chart.item.rangeMaxY1(), 90.0);
        QCOMPARE(chart.item.plot()->yAxis->range(), QCPRange(0, 40));
    }

    // Automatic scaling shows the configured range until the first values
    // and keeps its span for a steady value, whatever range the chart item
    // had taken before (the chart settings' defaults) or was set up with.
    void automaticScalingStartsFromTheConfiguredRange_data()
    {
        QTest::addColumn<bool>("defaultsTakenFirst");
        QTest::addColumn<bool>("resetInBetween");
        QTest::newRow("configured before the chart took any") << false << false;
        QTest::newRow("configured after the defaults") << true << false;
        QTest::newRow("configured after the defaults and a reset") << true << true;
    }
    void automaticScalingStartsFromTheConfiguredRange()
    {
        QFETCH(bool, defaultsTakenFirst);
        QFETCH(bool, resetInBetween);
        LiveChart chart;
        ChartSettingsType *settings = chart.settings();
        QVERIFY(settings->autoScaleY1());
        // Takes over the defaults first, -20000 to 20000. If they stuck, the axis would keep that
        // span when the narrower range is configured below.
        if (defaultsTakenFirst)
            chart.item.setChartRangeSettings();
        if (resetInBetween)
            chart.item.onConnectedStatusChanged(true);
        // Each list holds Y1 then Y2, and true also makes the limit the shown bound.
        settings->applyRangesFromChartAxisRangeMinimumList({-40.0, -100.0}, true);
        settings->applyRangesFromChartAxisRangeMaximumList({80.0, 100.0}, true);
        chart.item.setChartRangeSettings();
        QVERIFY(chart.item.autoScaleY1());
        QCOMPARE(chart.item.plot()->yAxis->range(), QCPRange(-40, 80));

        chart.offer({pressure()}, {QStringLiteral("Pressure")});
        chart.item.configureMeasurementLogger(chart.item.selectedConfigurationNamesY1());
        chart.item.start();
        // Three equal values have no span of their own, so the axis keeps the configured one of 80
        // - (-40) = 120.
        for (int second = 0; second < 3; ++second)
            chart.measure(pressure(), QStringLiteral("27.3"), second);
        QCOMPARE(chart.item.plot()->graph(0)->dataCount(), 3);
        const QCPRange shown = chart.item.plot()->yAxis->range();
        // 120 and a tenth on each side make 144, centred on the value: 27.3 - 72 = -44.7 up to
        // 27.3 + 72 = 99.3.
        QCOMPARE(shown.size(), 1.2 * 120.0);
        QCOMPARE(shown.center(), 27.3);
    }

    // --- stored data ------------------------------------------------------------------

    void storedLogIsDrawnOnceWithGapsOutsideTheRange()
    {
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        c.setIsVisible(true);
        c.setIsExternalLoggerUsed(true);
        auto *parser = new FakeLogParser;
        const auto t1 = temperature(QStringLiteral("T1"), 5);
        const auto t10 = temperature(QStringLiteral("T10"), 6);
        const QDateTime start(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);
        // T10 comes first with values from 1000 on, so a wrong column or a prefix match of T1
        // would be plain to see in the compared values.
        parser->table.addDescription(t10);
        parser->table.addDescription(t1);
        // T1 holds 20 + i except for 150 at row 3. Its expected values follow: 22 at row 2 and 49
        // at row 29.
        for (int i = 0; i < 30; ++i)
            parser->table.appendValues(start.addSecs(i * 60), {1000.0 + i, i == 3 ? 150.0 : 20.0 + i}, start);
        c.setLoggedDataParser(parser);
        // The X limits are row indexes, not times: 0 to 29 covers the 30 rows.
        c.setGraphMinX(0);
        c.setGraphMaxX(29);

        ChartViewItem item;
        item.setSize(QSizeF(800, 400));
        item.setAppletController(QVariant::fromValue<QObject *>(&c), 0);
        item.initChartView(true);
        item.setRangeMaxY1(100);
        c.chartConfigurationType()->setAvailableConfiguration({t10, t1});
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_AVAILABLE);
        // T1 is channel 1 in the offered list, so the entry for channel 0 is left empty.
        c.chartSettingsType()->setSelectedConfigurationNamesY1({QString(), QStringLiteral("T1")});
        rig.scheduler.advance(ChartSettingsType::AxisConfigurationSyncDelayMs);
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_READY);
        item.start();
        item.setLoggedData();
        QCOMPARE(item.chartState(), ChartState::CHART_STATE_RUNNING);

        QCPGraph *graph = item.plot()->graph(0);
        QCOMPARE(graph->name(), QStringLiteral("T1 [°C]"));
        QCOMPARE(graph->dataCount(), 30);
        const QList<double> values = valuesOf(graph);
        QCOMPARE(values.at(2), 22.0);
        QVERIFY(std::isnan(values.at(3))); // 150 lies above the Y1 range of 100
        // Stored logs use epoch seconds as keys; the same number as time offset lets the labels
        // still count from zero.
        QCOMPARE(graph->data()->constBegin()->key, double(start.toSecsSinceEpoch()));
        QCOMPARE(item.plot()->timeOffset(), double(start.toSecsSinceEpoch()));
        // The 150 was replaced by a gap and does not count as an extreme.
        QCOMPARE(item.currentMaxY1(), 49.0);

        item.stop();
        QCOMPARE(graph->pen().width(), 2);
        // These setters take point indexes. Index 50 is past the end and is clamped to point 29;
        // index 10 gives the key of the eleventh point.
        item.setCurrentMaxRangeX(50); // beyond the 30 points: the last one
        QCOMPARE(item.plot()->xAxis->range().upper, (graph->data()->constEnd() - 1)->key);
        item.setCurrentMinRangeX(10);
        QCOMPARE(item.plot()->xAxis->range().lower, graph->data()->at(10)->key);
        QVERIFY(item.plot()->rangeStartLabel->visible());
    }

    // A stored log's missing second (a row of NaN) stays a gap in the drawn line.
    void aMissingSecondOfAStoredLogIsAGap()
    {
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        c.setIsVisible(true);
        c.setIsExternalLoggerUsed(true);
        auto *parser = new FakeLogParser;
        const auto t1 = temperature(QStringLiteral("T1"), 5);
        const QDateTime start(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);
        parser->table.addDescription(t1);
        // The neighbours of the gap at 5 are 21 and 20. A row exists for that second, so the graph
        // has all ten points.
        for (int i = 0; i < 10; ++i)
            parser->table.appendValues(start.addSecs(i), {i == 5 ? NaN : 20.0 + i % 3}, start);
        c.setLoggedDataParser(parser);
        c.setGraphMinX(0);
        c.setGraphMaxX(9);

        ChartViewItem item;
        item.setSize(QSizeF(800, 400));
        item.setAppletController(QVariant::fromValue<QObject *>(&c), 0);
        item.initChartView(true);
        c.chartConfigurationType()->setAvailableConfiguration({t1});
        c.chartSettingsType()->setSelectedConfigurationNamesY1({QStringLiteral("T1")});
        rig.scheduler.advance(ChartSettingsType::AxisConfigurationSyncDelayMs);
        item.start();
        item.setLoggedData();
        item.stop();

        QCPGraph *graph = item.plot()->graph(0);
        QCOMPARE(graph->dataCount(), 10);
        QVERIFY(std::isnan(graph->data()->at(5)->value));
        const double gapKey = graph->data()->at(5)->key;
        const QImage image = paintedImage(item);
        const int from = int(graph->keyAxis()->coordToPixel(gapKey - 1)) + 3;
        const int to = int(graph->keyAxis()->coordToPixel(gapKey + 1)) - 3;
        QVERIFY(to > from);
        QCOMPARE(pixelsOfColour(image, graph->pen().color(), from, to), 0);
        // Elsewhere the line is drawn.
        QVERIFY(pixelsOfColour(image, graph->pen().color(), 0, from) > 0);
    }

    void valueMarkerFollowsThePointerUntilPinned()
    {
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        c.setIsVisible(true);
        c.setIsExternalLoggerUsed(true);
        auto *parser = new FakeLogParser;
        const auto t1 = temperature(QStringLiteral("T1"), 5);
        const QDateTime start(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);
        parser->table.addDescription(t1);
        // Each value equals its second, so the number in the marker table tells which point was
        // read.
        for (int i = 0; i <= 100; ++i)
            parser->table.appendValues(start.addSecs(i), {double(i)}, start);
        c.setLoggedDataParser(parser);
        c.setGraphMaxX(100);
        Item item;
        item.setSize(QSizeF(800, 400));
        item.setAppletController(QVariant::fromValue<QObject *>(&c), 0);
        item.initChartView(true);
        c.chartConfigurationType()->setAvailableConfiguration({t1});
        c.chartSettingsType()->setSelectedConfigurationNamesY1({QStringLiteral("T1")});
        rig.scheduler.advance(ChartSettingsType::AxisConfigurationSyncDelayMs);
        c.chartConfigurationType()->setIsItemLineValueDisplayInteractive(true);
        c.chartConfigurationType()->setIsItemLineValueDisplayVisible(true);
        item.start();
        item.setLoggedData();
        item.stop();
        const double first = double(start.toSecsSinceEpoch());
        VerticalQCPItemLine *marker = item.plot()->itemLineValueDisplay;
        QVERIFY(marker && marker->visible());
        QCOMPARE(marker->tracers().size(), 1);

        // The last argument marks 90 as seconds after the start of the log, giving first + 90 as
        // the key.
        item.setItemLineValueDisplayCurrentKey(90, false, true);
        QCOMPARE(item.itemLineValueDisplayCurrentKey(), first + 90);
        // The table reads the point found by QCustomPlot's expanded search, one before the first
        // key not below first + 90. That is second 89.
        QVERIFY(marker->valueText()->text().contains(QStringLiteral("89.00")));
        // Back to the start, so that a key beyond it after the hover must come from the pointer.
        item.setItemLineValueDisplayCurrentKey(0, false, true);

        // Pixels are converted to keys through the axis rect, so the layout has to be current
        // before the pointer position is used.
        item.plot()->layoutNow();
        QHoverEvent hover(QEvent::HoverMove, QPointF(400, 200), QPointF(400, 200), QPointF(400, 200));
        item.hoverMoveEvent(&hover);
        const double hovered = item.itemLineValueDisplayCurrentKey();
        QVERIFY(hovered > first && hovered < first + 100);

        // Here the key is absolute, as the last argument is false; the middle one pins the marker.
        c.chartConfigurationType()->setCurrentXAxisSelectionKey(hovered, true, false); // a click pins it
        QVERIFY(marker->isSelectedCustom());
        // Position 100 is far left of 400, so an unpinned marker would have moved.
        QHoverEvent elsewhere(QEvent::HoverMove, QPointF(100, 200), QPointF(100, 200), QPointF(400, 200));
        item.hoverMoveEvent(&elsewhere);
        QCOMPARE(item.itemLineValueDisplayCurrentKey(), hovered);

        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(0, 0), QPointF(0, 0), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        item.onItemClicked(marker, &release);
        QVERIFY(!marker->isSelectedCustom());
    }

    // A marker set as seconds after the start ("offset") before the log is
    // drawn, and shown only after it: it stands at that second of the log, and
    // neither it nor its tracers show while it is hidden or at a gap.
    void offsetMarkerStandsInTheDrawnLogAndHidesWithItsTracers_data()
    {
        QTest::addColumn<bool>("hiddenWhileDrawn");
        QTest::addColumn<double>("rangeMaxY1");
        QTest::addColumn<bool>("tracerShown");
        QTest::newRow("shown all the time") << false << 1000.0 << true;
        QTest::newRow("shown after the log is drawn") << true << 1000.0 << true;
        // All values are between 20 and 26, above 10, so each point becomes a gap. The line still
        // stands at its second, but a tracer has no value to sit on.
        QTest::newRow("every value outside the range") << false << 10.0 << false;
    }
    void offsetMarkerStandsInTheDrawnLogAndHidesWithItsTracers()
    {
        QFETCH(bool, hiddenWhileDrawn);
        QFETCH(double, rangeMaxY1);
        QFETCH(bool, tracerShown);
        // Painting at a NaN coordinate makes Qt print a warning; turning it into a failure catches
        // a tracer drawn at a gap.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QPainterPath|NaN")));
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        c.setIsVisible(true);
        c.setIsExternalLoggerUsed(true);
        auto *parser = new FakeLogParser;
        const auto t1 = temperature(QStringLiteral("T1"), 5);
        const QDateTime start(QDate(2024, 3, 1), QTime(8, 0), Qt::UTC);
        parser->table.addDescription(t1);
        for (int i = 0; i <= 300; ++i)
            parser->table.appendValues(start.addSecs(i), {20.0 + i % 7}, start);
        c.setLoggedDataParser(parser);
        c.setGraphMaxX(300);
        ChartViewItem item;
        item.setSize(QSizeF(800, 400));
        item.setAppletController(QVariant::fromValue<QObject *>(&c), 0);
        item.initChartView(false);
        item.setRangeMaxY1(rangeMaxY1);
        ChartConfigurationType *configuration = c.chartConfigurationType();
        configuration->setAvailableConfiguration({t1});
        c.chartSettingsType()->setSelectedConfigurationNamesY1({QStringLiteral("T1")});
        rig.scheduler.advance(ChartSettingsType::AxisConfigurationSyncDelayMs);
        configuration->setIsItemLineValueDisplayInteractive(false);
        configuration->setIsItemLineValueDisplayVisible(true);
        // Set before the log is drawn, so the 150 cannot be turned into an absolute key yet. It
        // has to be kept as an offset and resolved once the start of the log is known.
        configuration->setCurrentXAxisSelectionKey(150, false, true);
        if (hiddenWhileDrawn)
            item.setIsItemLineValueDisplayVisible(false);
        item.start();
        item.setLoggedData();
        item.stop();
        const VerticalQCPItemLine *marker = item.plot()->itemLineValueDisplay;
        QVERIFY(marker);
        QCOMPARE(marker->tracers().size(), 1);
        // While hidden, drawing the log must not bring the marker or its tracers back.
        if (hiddenWhileDrawn) {
            QVERIFY(!marker->visible());
            QVERIFY(!marker->tracers().first()->visible());
            item.setIsItemLineValueDisplayVisible(true);
        }

        const double first = double(start.toSecsSinceEpoch());
        QCOMPARE(item.itemLineValueDisplayCurrentKey(), first + 150);
        QVERIFY(marker->visible());
        // The line stands on the point the value table reads.
        const double shownKey = item.plot()->graph(0)->data()->findBegin(first + 150, true)->key;
        QVERIFY(std::abs(shownKey - (first + 150)) <= 1.0);
        QCOMPARE(marker->start->coords().x(), shownKey);
        QCOMPARE(marker->tracers().first()->visible(), tracerShown);
        if (tracerShown)
            QCOMPARE(marker->tracers().first()->graphKey(), shownKey);
        QVERIFY(!item.plot()->toPixmap(800, 400).isNull());
    }

    void theWheelScrollsThePageAndNeverTheAxes()
    {
        Item item;
        startBareChart(item, {pressure()}, {QStringLiteral("Pressure")});
        item.onLoggedDataChanged(row(pressure(), 0, 1));
        item.onLoggedDataChanged(row(pressure(), 1, 2));
        const QCPRange x = item.plot()->xAxis->range();
        const QCPRange y = item.plot()->yAxis->range();
        QSignalSpy angles(&item, &ChartViewItem::wheelAngleChanged);
        QWheelEvent wheel(QPointF(400, 200), QPointF(400, 200), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        item.wheelEvent(&wheel);
        QCoreApplication::processEvents();
        QCOMPARE(angles.size(), 1);
        QCOMPARE(angles.first().first().toInt(), 120);
        QCOMPARE(item.plot()->xAxis->range(), x);
        QCOMPARE(item.plot()->yAxis->range(), y);
    }

    // --- images -------------------------------------------------------------------------

    void savedChartIsAFullHdPngWithTheGraphColour()
    {
        ChartViewItem item;
        startBareChart(item, {pressure()}, {QStringLiteral("Pressure")});
        for (int i = 0; i < 20; ++i)
            item.onLoggedDataChanged(row(pressure(), i, std::sin(i / 3.0) * 10));
        item.stop();
        // Only the last part of the name is used; the folders before it must not lead out of the
        // images folder.
        const QString path = item.saveChartToPng(QStringLiteral("../elsewhere/Graph 1"));
        QCOMPARE(path, Tamvorin::FileHelper::imagesPath() + QStringLiteral("/Graph 1.png"));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(1280, 720));
        // PNG stores whole dots per metre: 300 dpi is 11811 of them, which times 0.0254 is
        // 299.9994, hence the rounding.
        QCOMPARE(qRound(image.dotsPerMeterX() * 0.0254), 300);
        bool coloured = false;
        const QColor blue("#377eb8");
        for (int y = 0; y < image.height() && !coloured; y += 2) {
            for (int x = 0; x < image.width() && !coloured; x += 2)
                coloured = image.pixelColor(x, y) == blue;
        }
        QVERIFY(coloured);
        QCOMPARE(item.plot()->legend->font().pixelSize(), 11);
    }

    // The report's chart of one value axis has no axis on the right to make
    // room: the time labels at its right end (the last tick, the end of the
    // range) must still lie inside the image, not be cut at its edge.
    void savedSingleAxisChartKeepsItsLastTimeLabel_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<bool>("rightAxisShown");
        QTest::newRow("two minutes") << 120 << false;
        QTest::newRow("ten hours") << 36000 << false;
        // A visible right axis without a chosen channel has no tick labels, so it makes no room
        // for the last time label either.
        QTest::newRow("right axis without values") << 120 << true;
    }

    void savedSingleAxisChartKeepsItsLastTimeLabel()
    {
        QFETCH(int, seconds);
        QFETCH(bool, rightAxisShown);
        ChartViewItem item;
        startBareChart(item, {pressure()}, {QStringLiteral("Pressure")});
        item.setY2AxisActive(rightAxisShown); // no value chosen for it either way
        // About 40 steps: 120 s gives one row every 3 s, 36000 s one every 900 s. The lower limit
        // of 1 keeps the loop moving for lengths below 40 s, where the division gives 0.
        for (int i = 0; i <= seconds; i += std::max(1, seconds / 40))
            item.onLoggedDataChanged(row(pressure(), i, std::sin(i / 3.0) * 10));
        // Puts a row exactly at the end, so the range closes at that second. The loop may already
        // have one there; an equal key is accepted.
        item.onLoggedDataChanged(row(pressure(), seconds, 1));
        item.stop();
        QCOMPARE(item.plot()->yAxis2->visible(), rightAxisShown);
        QVERIFY(!item.plot()->yAxis2->visible() || !item.plot()->yAxis2->tickLabels());
        const QMargins itemMargins = item.plot()->axisRect()->minimumMargins();
        const QString path = item.saveChartToPng(QStringLiteral("single axis"));
        const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(1280, 720));
        // Nothing is drawn in the image's last columns: a cut label would be.
        const QRgb background = image.pixel(image.width() - 1, 0);
        // The pixel in the top right corner is taken as the background, and the last 4 columns
        // have to match it from top to bottom.
        int inked = 0;
        for (int x = image.width() - 4; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y)
                inked += image.pixel(x, y) != background;
        }
        QCOMPARE(inked, 0);
        // The export's margins are the export's own: the item keeps its layout.
        QCOMPARE(item.plot()->axisRect()->minimumMargins(), itemMargins);
    }

    void imageNames_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("name");
        QTest::newRow("title") << "Graph 1" << "Graph 1.png";
        QTest::newRow("with suffix") << "graph1.png" << "graph1.png";
        // Leading folders are cut off, so a requested name cannot point outside the images folder.
        QTest::newRow("folders dropped") << "../../etc/Graph" << "Graph.png";
        // Backslashes count as folder separators too, and the suffix is recognised in capitals and
        // written in lower case.
        QTest::newRow("windows folders dropped") << "..\\x\\Graph.PNG" << "Graph.png";
        // This suffix is not png, so it stays in the name and .png is added.
        QTest::newRow("other suffix kept as name") << "report.txt" << "report.txt.png";
        // The slash is handled first: what is left is 2, and the colon is gone with the folder
        // part. Without a slash, as in the next row, the colon becomes an underscore.
        QTest::newRow("characters no file system takes") << "Graph: 1/2" << "2.png";
        QTest::newRow("colon") << "Graph: A" << "Graph_ A.png";
        // A name with nothing usable left falls back to graph, as do two dots alone.
        QTest::newRow("empty") << "" << "graph.png";
        QTest::newRow("hidden") << ".." << "graph.png";
    }
    void imageNames()
    {
        QFETCH(QString, requested);
        QFETCH(QString, name);
        QCOMPARE(ChartViewItem::imageFileName(requested), name);
    }

    void anUnwritableImageFolderGivesAnEmptyPathAndRestoresTheFonts()
    {
        ChartViewItem item;
        startBareChart(item, {pressure()}, {QStringLiteral("Pressure")});
        const QString folder = Tamvorin::FileHelper::imagesPath();
        // QFile::copy does not overwrite, so the folder has to be gone before a file can take its
        // name.
        QVERIFY(QDir(folder).removeRecursively());
        // The temporary QFile is closed at the end of the statement, leaving an empty file in the
        // working directory as the source of the copy.
        QVERIFY(QFile(QStringLiteral("placeholder")).open(QIODevice::WriteOnly));
        QVERIFY(QFile::copy(QStringLiteral("placeholder"), folder)); // a file where the folder was
        // With a file in the folder's place nothing can be written beneath it, so the export
        // returns an empty path and still has to restore the fonts.
        QCOMPARE(item.saveChartToPng(QStringLiteral("graph")), QString());
        QCOMPARE(item.plot()->legend->font().pixelSize(), 11);
        // Other exports use the same folder, so the file is removed and the folder put back.
        QFile::remove(folder);
        QDir().mkpath(folder);
    }
};

TAMVORIN_TEST_WIDGETS_MAIN(TestChartViewItem)
#include "tst_chartviewitem.moc"
