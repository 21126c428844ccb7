/*
 * Drives an AppletControllerBase through a test rig and checks how channels reported by the data
 * logger become the channels the charts offer, and how an axis selection becomes chart records.
 * Time comes from the rig's scheduler, so the one-second delay between a logger signal and the
 * chart configuration is stepped to the millisecond. Channels run from the logger through the
 * controller to the ChartConfigurationType; axis selections fill a
 * ChartConfigurationDataCollection, which the configuration then applies. The tests build their
 * own rigs, and QSettings, which would outlive them, is cleared before each test.
 */
#include "TestEnvironment.h"

#include "ChartTestHelpers.h"
#include "ControllerTestRig.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/controller/AppletControllerBase.h"

#include "core/applet/DataProvider.h"
#include "core/logger/DataLogger.h"

#include <QPointer>
#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Rig = ControllerTestRig<AppletControllerBase>;

namespace {

// A controller with a device that delivers data, visible, in Settings.
void bringToSettings(Rig &rig)
{
    rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_Unspecified);
    rig.connectDevice(true);
    rig.deliverHeader();
    // Becoming visible starts an announcement that stays pending for one second of scheduler time.
    // A test that counts deliveries has to let it run out before it sets its spy.
    rig.controller->setIsVisible(true);
    rig.deliverValues();
}

// Counts the calls of the virtual configureGraph, so a test can see the base class reach an
// applet's override.
class RecordingController : public AppletControllerBase
{
public:
    void configureGraph() override { ++configureGraphCalls; }
    int configureGraphCalls = 0;
};

} // namespace

// The chart side of the applet controller base: channels, records and the configuration.
class TestAppletControllerCharts : public QObject
{
    Q_OBJECT

private slots:
    // Chart settings are stored in QSettings under the controller's object name, so values written
    // by one test would still be there for the next.
    void init() { QSettings().clear(); }

    void channelsReachTheChartsOneSecondAfterTheLastChange()
    {
        Rig rig;
        bringToSettings(rig);
        AppletControllerBase &c = *rig.controller;
        ChartConfigurationType *charts = c.chartConfigurationType();
        rig.scheduler.advance(1000); // the announcement of becoming visible
        QSignalSpy delivered(charts, &ChartConfigurationType::availableConfigurationChanged);
        Tamvorin::DataLogger *logger = c.dataProvider()->dataLogger();

        // The changes come at 0, 100, 200, 300 and 400 ms with lists of one to five channels. Each
        // one must restart the delay: a delay counted from the first change would end 600 ms after
        // the last one, inside the step of 899 ms below.
        for (int i = 1; i <= 5; ++i) {
            QList<Tamvorin::MeasurementValueDescription> list;
            for (int k = 0; k < i; ++k)
                list << ChartTest::channel(11 + k, QStringLiteral("Channel %1").arg(k));
            emit logger->availableConfigurationsChanged(list);
            rig.scheduler.advance(100);
        }
        // The loop has already advanced 100 ms past the fifth change, so this makes 999 ms and the
        // single millisecond after it completes the second.
        rig.scheduler.advance(899);
        QVERIFY(delivered.isEmpty());
        rig.scheduler.advance(1);
        QCOMPARE(delivered.size(), 1);
        QCOMPARE(charts->availableConfiguration().size(), 5);
    }

    void becomingVisibleAnnouncesTheChannelsOfACompatibleDevice()
    {
        Rig rig;
        rig.selectDevice(Tamvorin::SelectableDevice::DeviceType_Skarveth);
        rig.deliverHeader();
        AppletControllerBase &c = *rig.controller;
        // The values arrive while the applet is still hidden. The delivery checked below is
        // therefore caused by setIsVisible alone and must carry both channels, 11 and 5.
        rig.deliverValues({rig.value(11, 0, QStringLiteral("1")), rig.value(5, 1, QStringLiteral("20"))});
        QSignalSpy delivered(c.chartConfigurationType(), &ChartConfigurationType::availableConfigurationChanged);
        c.setIsVisible(true);
        rig.scheduler.advance(999);
        QVERIFY(delivered.isEmpty());
        rig.scheduler.advance(1);
        QCOMPARE(delivered.size(), 1);
        QCOMPARE(c.chartConfigurationType()->availableConfiguration().size(), 2);
    }

    void showingTheAppletAgainKeepsOneRouteToTheCharts()
    {
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        // Showing connects the logger to the charts and hiding has to undo it. After five showings
        // and four hidings one route must be left.
        for (int i = 0; i < 4; ++i) {
            c.setIsVisible(true);
            c.setIsVisible(false);
        }
        c.setIsVisible(true);
        // Twice the delay, so that announcements still pending from the showings are not counted
        // by the spy.
        rig.scheduler.advance(2000);
        QSignalSpy delivered(c.chartConfigurationType(), &ChartConfigurationType::availableConfigurationChanged);
        emit c.dataProvider()->dataLogger()->availableConfigurationsChanged({ChartTest::channel(11, "P")});
        rig.scheduler.advance(1000);
        QCOMPARE(delivered.size(), 1);

        // Hidden, the logger no longer reaches the charts.
        c.setIsVisible(false);
        emit c.dataProvider()->dataLogger()->availableConfigurationsChanged({ChartTest::channel(12, "Q")});
        rig.scheduler.advance(2000);
        QCOMPARE(delivered.size(), 1);
    }

    void availableChannelsRunTheAppletsChartBuilder()
    {
        ControllerTestRig<RecordingController> rig;
        // No scheduler step follows: the override runs within this call, without the delay that
        // logger signals go through.
        rig.controller->chartConfigurationType()->setAvailableConfiguration({ChartTest::channel(11, "P")});
        QCOMPARE(rig.controller->configureGraphCalls, 1);
    }

    void axisSelectionBuildsOneRecordPerChart()
    {
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        ChartSettingsType *settings = c.chartSettingsType();
        settings->setrangeMinY1(-10.0);
        settings->setrangeMaxY1(10.0);
        settings->setrangeMinY2(0.0);
        settings->setrangeMaxY2(100.0);
        ChartConfigurationDataCollection *collection = c.chartConfigurationDataCollection();
        QSignalSpy changed(collection, &ChartConfigurationDataCollection::chartConfigurationDataCollectionChanged);

        // Entries of the two lists are paired by position, giving record 0 with Y1 3 and Y2 -1,
        // and record 1 with Y1 5 and Y2 2. Both records take the axis ranges from the chart
        // settings, and the collection signals once for the whole selection.
        c.configureGraphFromAxisSelection({3, 5}, {-1, 2});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(collection->count(), 2);
        for (int i = 0; i < 2; ++i) {
            const ChartConfigurationData *record = collection->at(i);
            QCOMPARE(record->index(), i);
            QCOMPARE(record->axisY1().minimum(), -10.0);
            QCOMPARE(record->axisY1().maximum(), 10.0);
            QCOMPARE(record->axisY2().minimum(), 0.0);
            QCOMPARE(record->axisY2().maximum(), 100.0);
            QVERIFY(!record->axisY1().isQuantityGroupSelection());
        }
        QCOMPARE(collection->at(0)->axisY1().selections(), QList<int>{3});
        QCOMPARE(collection->at(0)->axisY2().selections(), QList<int>{-1});
        QCOMPARE(collection->at(1)->axisY1().selections(), QList<int>{5});
        QCOMPARE(collection->at(1)->axisY2().selections(), QList<int>{2});
        // The configuration took the collection.
        QCOMPARE(c.chartConfigurationType()->appliedCollection(), collection);

        // The Y1 list decides how many records are written. With none, the call changes nothing
        // and sends no signal, although a Y2 entry is given.
        c.configureGraphFromAxisSelection({}, {1});
        QCOMPARE(changed.size(), 1);
        c.configureGraphFromAxisSelection({4}, {}); // a missing Y2 entry is "none"
        QCOMPARE(collection->at(0)->axisY2().selections(), QList<int>{-1});
        QCOMPARE(collection->count(), 2); // the second record of the longer selection stays
    }

    void chartSettingsOutsideTheListAreNull()
    {
        Rig rig;
        QCOMPARE(rig.controller->getChartSettingsFromList(0).value<ChartSettingsType *>(),
                 rig.controller->chartSettingsType());
        const QVariant outside = rig.controller->getChartSettingsFromList(3);
        // value() returns a null pointer for an invalid variant too, so validity is checked
        // separately: the caller gets a typed null pointer, not an empty variant.
        QVERIFY(outside.isValid());
        QCOMPARE(outside.value<ChartSettingsType *>(), nullptr);
        QCOMPARE(rig.controller->getChartSettingsFromList(-1).value<ChartSettingsType *>(), nullptr);
    }

    void chartSettingsListChangesAreForwarded()
    {
        Rig rig;
        QSignalSpy forwarded(rig.controller.get(), &AppletControllerBase::chartSettingsListChanged);
        // Settings for index 0 exist from the start, so inserting at 1 makes a list of two, which
        // the forwarded signal carries as its first argument.
        rig.controller->chartConfigurationType()->insertChartSettingsInCollection(1);
        QCOMPARE(forwarded.size(), 1);
        QCOMPARE(forwarded.at(0).at(0).value<QList<ChartSettingsType *>>().size(), 2);
    }

    void appletsOwnConfigurationReplacesTheDefaultOne()
    {
        Rig rig;
        AppletControllerBase &c = *rig.controller;
        // A QPointer turns null when its object is destroyed. It is read right after the
        // replacement with no event loop in between, so the controller must delete the old
        // configuration directly.
        QPointer<ChartConfigurationType> old = c.chartConfigurationType();
        // The name has to be set before the new configuration is built, because it is passed to
        // the constructor and becomes the settings group.
        c.setObjectName(QStringLiteral("PressureAppletController"));
        QSignalSpy configurationChanged(&c, &AppletControllerBase::chartConfigurationChanged);
        c.setChartConfigurationType(new ChartConfigurationType(c.objectName(), nullptr));
        QVERIFY(old.isNull());
        QCOMPARE(configurationChanged.size(), 1);
        QCOMPARE(c.chartSettingsType(), c.chartConfigurationType()->chartSettingsAt(0));
        QCOMPARE(c.chartSettingsType()->settingsGroup(), QStringLiteral("PressureAppletController"));
        QVERIFY(QSettings().contains(QStringLiteral("PressureAppletController/Graph0/GraphAutoScaleY1")));

        // The collection now feeds the new configuration.
        c.configureGraphFromAxisSelection({0}, {-1});
        QCOMPARE(c.chartConfigurationType()->appliedCollection(), c.chartConfigurationDataCollection());
    }

};

// The test class with Q_OBJECT is declared in this source file, so the moc output has to be
// included here, after the class.
TAMVORIN_TEST_GUILESS_MAIN(TestAppletControllerCharts)
#include "tst_appletcontrollercharts.moc"
