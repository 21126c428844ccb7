/*
 * Drives the applet controller with a simulated demo analyser and checks the rows, charts and
 * workflow states a user would meet, including the loss and return of the instrument. DemoRig
 * finds the instrument at construction, moves its timers onto the rig's scheduler and then
 * connects it. The tests advance that scheduler by fixed spans and read the result back through
 * the controller and its data provider. Settings are shared by the tests through QSettings, so
 * they are emptied before each one.
 */
#include "TestEnvironment.h"

#include "ControllerTestRig.h"

#include "applets/measurement/skarveth/SkarvethAppletController.h"
#include "applets/measurement/skarveth/SkarvethDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"

#include "core/connection/ConnectionDemo.h"
#include "core/device/DeviceM6150Extended.h"

#include <QSettings>

using namespace TamvorinUi;
using Tamvorin::WorkflowState;
using Rig = ControllerTestRig<SkarvethAppletController>;

namespace {

const QString DemoAnalyser = QStringLiteral("33445566");
constexpr int FlueGas = 10; // the application the demo analyser runs
// Suffix of a charted row's title. The leading space belongs to it, because the tests match it
// with endsWith as well as contains.
const QString GraphData = QStringLiteral(" graph data");

// The applet on the application's device provider, with the demo transport
// searched as the device control does it; time moves by hand.
struct DemoRig : Rig
{
    Tamvorin::ConnectionDemo demo;

    // The scheduler and clock go in before the search is queued, so that the search delay runs on
    // test time. Advancing by exactly that delay means the result list can be read as soon as the
    // rig exists.
    DemoRig()
    {
        demo.setScheduler(&scheduler);
        demo.setClock([this]() { return clock.now(); });
        demo.queueSearchDevices();
        scheduler.advance(Tamvorin::ConnectionDemo::SearchDelayMs);
    }

    // Polling switched on before the test's clock was set took its next turn
    // from the system clock: start it again on the test's time.
    void restartPolling()
    {
        // Polling that is off stays off, so a test can still tell whether the applet switched it
        // on.
        if (device()->autoUpdateMeasurementData()) {
            device()->setAutoUpdateMeasurementData(false);
            device()->setAutoUpdateMeasurementData(true);
        }
    }

    // Picks the instrument as the device buttons do.
    bool pickInstrument(const QString &address)
    {
        const Tamvorin::SearchResultList results = demo.searchResultList();
        for (const Tamvorin::SearchResult &result : results) {
            if (result.address != address)
                continue;
            provider.createDevice(result);
            return true;
        }
        // No search result has this address: no device was created, and the callers stop here.
        return false;
    }

    // Picks and connects the instrument; the start page then opens the applet.
    bool connectAndShow(const QString &address)
    {
        // The instrument is connected before the applet becomes visible. A test that needs the
        // opposite order calls setIsVisible and pickInstrument itself.
        if (!connectInstrument(address))
            return false;
        controller->setIsVisible(true);
        return true;
    }

    // Picks the instrument, moves it onto test time, and only then connects, so that the single
    // advance by ConnectDelayMs completes the connection. It leaves the applet's visibility alone,
    // which lets a test use it again for a reconnect.
    bool connectInstrument(const QString &address)
    {
        if (pickInstrument(address)) {
            // The instrument's timers run on the test's time from here on.
            device()->setScheduler(&scheduler);
            device()->setClock(&clock);
            restartPolling();
            device()->connectDevice();
            scheduler.advance(Tamvorin::ConnectionDemo::ConnectDelayMs);
            return device()->isConnected();
        }
        return false;
    }

    // Values in the order of currentData, so two snapshots differ when a value changes and also
    // when rows move.
    QStringList shownValues() const
    {
        QStringList values;
        for (const Tamvorin::MeasurementEntity &entity : controller->dataProvider()->currentData())
            values << entity.value;
        return values;
    }

    QStringList shownTitles() const
    {
        QStringList titles;
        for (const Tamvorin::MeasurementEntity &entity : controller->dataProvider()->currentData())
            titles << entity.description.title;
        return titles;
    }
};

} // namespace

class TestSkarvethLiveData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function. Without it, a chart selection stored by one
    // test would still be there for the next and could hide a missing default.
    void init() { QSettings().clear(); }

    void connectedDemoAnalyserReachesTheDataView()
    {
        DemoRig rig;
        QVERIFY(rig.connectAndShow(DemoAnalyser));
        QVERIFY(rig.controller->isConnected());
        QVERIFY(rig.controller->currentDeviceM6150()->autoUpdateMeasurementData());

        // Three seconds of test time let the first replies arrive; compatibility, application id
        // and workflow state are read only after that.
        rig.scheduler.advance(3000);
        QVERIFY(rig.controller->isCompatible());
        QVERIFY(rig.controller->hasMeasurementData());
        QCOMPARE(rig.controller->currentQorbsId(), FlueGas);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Settings);

        // Values move from one reply to the next.
        const QStringList first = rig.shownValues();
        QVERIFY(first.size() > 5);
        rig.scheduler.advance(2000);
        // The lists are compared whole, so one moved value is enough to pass. On failure the
        // message prints the first snapshot.
        QVERIFY2(rig.shownValues() != first, qPrintable(first.join(QLatin1Char(' '))));
        // Outside a measurement no row is a graph row.
        QVERIFY(!rig.shownTitles().join(QLatin1Char('|')).contains(GraphData));
    }

    // The reverse order of connectAndShow: the applet is visible first and the instrument is only
    // picked, not connected. Picking alone must switch measurement polling on and leave remote
    // display polling off.
    void instrumentPickedWhileTheAppletIsShownIsPolled()
    {
        DemoRig rig;
        rig.controller->setIsVisible(true);
        QVERIFY(rig.pickInstrument(DemoAnalyser));
        QVERIFY(rig.controller->currentDeviceM6150()->autoUpdateMeasurementData());
        QVERIFY(!rig.controller->currentDeviceM6150()->autoUpdateRemoteDisplayData());
    }

    void channelsOfTheApplicationGetItsDefaultCharts()
    {
        DemoRig rig;
        QVERIFY(rig.connectAndShow(DemoAnalyser));
        // The available channels are debounced, so the wait is the time for the first replies plus
        // the debounce span. With a shorter wait the charts could still be unconfigured.
        rig.scheduler.advance(3000 + AppletControllerBase::AvailableConfigurationDebounceMs);
        ChartConfigurationType *charts = rig.controller->chartConfigurationType();
        QVERIFY(!charts->availableConfiguration().isEmpty());
        QCOMPARE(charts->graphConfigQorbId(), FlueGas);
        // The list comparison includes the order: 29, 47, 9 passes, while the same ids in another
        // order would fail.
        QCOMPARE(charts->readStoredGraphY1Selections(), (QList<int>{29, 47, 9}));
        QSettings settings;
        // Reads the id back through a separate QSettings object, so it must have been stored and
        // not just held by the charts. A missing key would give 0, not 10.
        QCOMPARE(settings.value(QStringLiteral("SkarvethAppletController/GraphConfigQorbId")).toInt(), FlueGas);
    }

    void measurementListsChartedRowsFirstUntilTheInstrumentIsGone()
    {
        DemoRig rig;
        QVERIFY(rig.connectAndShow(DemoAnalyser));
        rig.scheduler.advance(3000 + AppletControllerBase::AvailableConfigurationDebounceMs);
        const QStringList before = rig.shownTitles();

        // The user starts the graph recording.
        rig.controller->incrementCurrentWorkflowState(true);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Measurement);
        QVERIFY(rig.controller->isMeasurementMetaDataVisible());
        rig.scheduler.advance(2000);
        const QStringList during = rig.shownTitles();
        // Charting moves and renames rows but adds none, so the count must match the one taken in
        // Settings.
        QCOMPARE(during.size(), before.size());
        QVERIFY2(during.first().endsWith(GraphData), qPrintable(during.join(QLatin1Char('|'))));
        QVERIFY(!during.last().endsWith(GraphData));
        QVERIFY(rig.controller->dataProvider()->isMinimumVisible(0));
        // Row arguments are zero-based: with 12 rows the last one is 11. The first row is charted
        // and shows its minimum, the last is not and shows no average.
        QVERIFY(!rig.controller->dataProvider()->isAverageVisible(int(during.size()) - 1));
        // Charted rows are O2, CO, temperatures, CO2 and efficiency.
        const Tamvorin::MeasurementEntity top = rig.controller->dataProvider()->currentData().first();
        // These are the ids of the rows' descriptions, a different numbering from the chart
        // selections 29, 47 and 9.
        QVERIFY2(QList<int>({26, 27, 5, 7, 32, 63}).contains(top.description.id),
                 qPrintable(QString::number(top.description.id)));

        // The instrument goes away during the measurement.
        rig.device()->disconnectDevice();
        // Both delays are waited out before the state is read, because the disconnect completes on
        // the scheduler and not inside disconnectDevice.
        rig.scheduler.advance(Tamvorin::ConnectionDemo::DisconnectDelayMs + Tamvorin::ConnectionDemo::WriteSerialDelayMs);
        QVERIFY(!rig.controller->isConnected());
        QVERIFY(!rig.controller->hasMeasurementData());
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Error);

        // Back again: a new start in Settings, without graph rows.
        QVERIFY(rig.connectInstrument(DemoAnalyser));
        // The applet has stayed visible since the first connection, so reconnecting was enough and
        // the same waiting time applies again.
        rig.scheduler.advance(3000 + AppletControllerBase::AvailableConfigurationDebounceMs);
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Settings);
        QVERIFY(!rig.controller->isMeasurementMetaDataVisible());
        QVERIFY(!rig.shownTitles().join(QLatin1Char('|')).contains(GraphData));
    }

    // Walks the workflow once round: Settings, Measurement, PostMeasurement and back to Settings.
    // The state is compared after the second and third step, so a skipped or repeated state shows
    // up where it happens.
    void finishedMeasurementBringsBackTheRowsOrder()
    {
        DemoRig rig;
        QVERIFY(rig.connectAndShow(DemoAnalyser));
        rig.scheduler.advance(3000 + AppletControllerBase::AvailableConfigurationDebounceMs);
        rig.controller->incrementCurrentWorkflowState(true); // Measurement
        rig.scheduler.advance(2000);
        rig.controller->incrementCurrentWorkflowState(true); // PostMeasurement: held
        QCOMPARE(rig.controller->workflowState(), WorkflowState::PostMeasurement);
        rig.controller->incrementCurrentWorkflowState(true); // Settings
        QCOMPARE(rig.controller->workflowState(), WorkflowState::Settings);
        rig.scheduler.advance(2000);
        QVERIFY(!rig.shownTitles().join(QLatin1Char('|')).contains(GraphData));
        // Checks the provider's own channel list as well as the titles, so charting has ended at
        // its source and not only in the text shown.
        QVERIFY(rig.controller->skarvethDataProvider()->graphChannels().isEmpty());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestSkarvethLiveData)
#include "tst_skarvethlivedata.moc"
