#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/thermaldisinfection/ThermalDisinfectionAppletController.h"
#include "applets/measurement/thermaldisinfection/ThermalDisinfectionDataProvider.h"

#include "core/applet/WorkflowState.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;
using Tamvorin::WorkflowState;

namespace {

const QString Group = QStringLiteral("ThermalDisinfectionAppletController/");
constexpr int Duration = ThermalDisinfectionDataProvider::KeyDuration;

// Thermal disinfection on the flow and temperature module "421": each
// sample moves the module's clock on by a second unless told otherwise.
struct ThermalRig : SensorModuleRig<ThermalDisinfectionAppletController>
{
    ThermalRig()
    {
        moduleDevice()->setClock(&clock);
        identifyAs(QStringLiteral("421"));
    }

    ThermalDisinfectionDataProvider *provider() const { return controller->thermalDisinfectionDataProvider(); }

    void sample(float temperature, qint64 afterMs = 1000)
    {
        clock.holdUp(afterMs);
        module.setValues(0, {0.0f, 6.0f, temperature, 25.0f}, {1, 1, 1, 1});
        measure();
    }
    // The water's temperature on the phase's first pass, then each sample a second apart.
    void start(float temperature)
    {
        controller->setWorkflowState(WorkflowState::Settings);
        sample(temperature, 0);
        controller->setWorkflowState(WorkflowState::Measurement);
    }
    void samples(float temperature, int count)
    {
        for (int i = 0; i < count; ++i)
            sample(temperature);
    }

    MeasurementEntity duration() const { return provider()->currentData().value(Duration); }
};

} // namespace

class TestThermalDisinfectionAppletController : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    void firstStart()
    {
        QSettings().setValue(Group + "ExpertMode", true);
        QSettings().setValue(Group + "TemperatureUnit", 9);
        ThermalRig rig;
        QCOMPARE(rig.controller->objectName(), QStringLiteral("ThermalDisinfectionAppletController"));
        QVERIFY(rig.controller->expertMode());
        QCOMPARE(rig.controller->currentUnitTemperatureIndex(), 1);
        QCOMPARE(rig.provider()->temperatureUnit(), 9);
        QCOMPARE(rig.controller->dataProvider(), rig.provider());
        QCOMPARE(rig.controller->compatibleDeviceTypes(), (QStringList{"420", "421"}));
        QVERIFY(!rig.controller->isMessageVisible());
        // The flow applet's group stays untouched.
        QVERIFY(!QSettings().contains(QStringLiteral("PyrovaneAppletController/TemperatureUnit")));
    }

    // The threshold of 70 °C in the unit shown, reached exactly counts; the
    // row's name says it.
    void thresholdInTheUnitShown_data()
    {
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<float>("temperature");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QString>("name");
        QTest::newRow("70.0 °C") << 0 << 70.0f << true << QStringLiteral("Duration from 70 °C");
        QTest::newRow("69.9 °C") << 0 << 69.9f << false << QStringLiteral("Duration from 70 °C");
        QTest::newRow("70.0 °C in °F") << 1 << 70.0f << true << QStringLiteral("Duration from 158 °F");
        QTest::newRow("69.9 °C in °F") << 1 << 69.9f << false << QStringLiteral("Duration from 158 °F");
    }

    void thresholdInTheUnitShown()
    {
        QFETCH(int, unitIndex);
        QFETCH(float, temperature);
        QFETCH(bool, running);
        QFETCH(QString, name);
        ThermalRig rig;
        rig.controller->setCurrentUnitTemperatureIndex(unitIndex);
        rig.start(temperature);
        rig.samples(temperature, 3);
        QCOMPARE(rig.provider()->isRunning(), running);
        QCOMPARE(rig.duration().description.name, name);
        QCOMPARE(rig.duration().description.unit, 36);
        QCOMPARE(rig.duration().value, running ? QStringLiteral("00:03") : QStringLiteral("00:00"));
        QCOMPARE(rig.duration().status, running ? 1 : 2);
    }

    // Runs of the water at or above the threshold: a sequence of samples
    // (°C, one a second after the phase's first pass) and the duration shown.
    // The provider judges the temperature the data view shows, that of the
    // sample before: the phase's first pass judges the start (72 °C), each
    // sample's pass the sample before it.
    void runsAndBridging_data()
    {
        QTest::addColumn<QList<float>>("temperatures");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("running");
        const QList<float> hot5(5, 72.0f);
        QTest::newRow("the first pass only starts the run") << QList<float>{} << "00:00" << true;
        QTest::newRow("five seconds hot") << hot5 << "00:05" << true;
        QTest::newRow("eight cold samples bridged")
                << hot5 + QList<float>(9, 60.0f) << "00:14" << true;
        QTest::newRow("bridged, then hot again")
                << hot5 + QList<float>(8, 60.0f) + QList<float>{72.0f, 72.0f} << "00:15" << true;
        QTest::newRow("the ninth cold sample ends the run")
                << hot5 + QList<float>(10, 60.0f) << "00:00" << false;
        QTest::newRow("a new run after the end")
                << hot5 + QList<float>(10, 60.0f) + QList<float>(4, 72.0f) << "00:02" << true;
    }

    void runsAndBridging()
    {
        QFETCH(QList<float>, temperatures);
        QFETCH(QString, shown);
        QFETCH(bool, running);
        ThermalRig rig;
        rig.start(72.0f);
        for (float temperature : temperatures)
            rig.sample(temperature);
        QCOMPARE(rig.duration().value, shown);
        QCOMPARE(rig.provider()->isRunning(), running);
        QCOMPARE(rig.duration().status, running ? 1 : 2);
    }

    // A run that starts on the phase's first pass counts from there (not
    // again from the next pass).
    void runFromTheFirstSecondCounts()
    {
        ThermalRig rig;
        rig.start(72.0f);
        rig.sample(72.0f, 400);
        rig.sample(72.0f, 400);
        rig.sample(72.0f, 400);
        rig.samples(72.0f, 2);
        QCOMPARE(rig.duration().value, QStringLiteral("00:03"));
    }

    // From 180 s on each pass asks to finish; the controller shows it on the
    // module (notify) and to the page, on every request.
    void stopRequestedOnEveryPassFromThreeMinutes()
    {
        ThermalRig rig;
        QSignalSpy requests(rig.provider(), &ThermalDisinfectionDataProvider::stopMeasurementRequested);
        QSignalSpy questions(rig.controller.get(), &ThermalDisinfectionAppletController::cancelCurrentMeasurement);
        rig.start(72.0f);
        rig.samples(72.0f, 179);
        QCOMPARE(rig.duration().value, QStringLiteral("02:59"));
        QCOMPARE(requests.size(), 0);
        QVERIFY(!rig.controller->isNotify());
        rig.sample(72.0f);
        QCOMPARE(rig.duration().value, QStringLiteral("03:00"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(questions.size(), 1);
        QVERIFY(rig.controller->isNotify());
        rig.samples(72.0f, 2);
        QCOMPARE(requests.size(), 3);
        QCOMPARE(questions.size(), 3);
        QVERIFY(rig.controller->isNotify());
    }

    // Once three minutes are reached the time is kept: water that cools down
    // ends the run at once (no bridging after the goal), but the row and the
    // result keep the achieved time; a shorter new run does not replace it.
    void achievedTimeIsKept()
    {
        ThermalRig rig;
        QSignalSpy requests(rig.provider(), &ThermalDisinfectionDataProvider::stopMeasurementRequested);
        rig.start(72.0f);
        rig.samples(72.0f, 185);
        rig.sample(60.0f);
        rig.sample(60.0f); // the pass that judges the first cold sample
        QVERIFY(!rig.provider()->isRunning());
        QCOMPARE(rig.duration().value, QStringLiteral("03:06"));
        QCOMPARE(rig.duration().status, 2);
        const int asked = int(requests.size());
        rig.samples(72.0f, 10);
        QVERIFY(rig.provider()->isRunning());
        QCOMPARE(rig.duration().value, QStringLiteral("03:06"));
        QCOMPARE(int(requests.size()), asked);

        rig.controller->setWorkflowState(WorkflowState::PostMeasurement);
        const Tamvorin::MeasurementEntityMultiMap results = rig.provider()->currentData();
        QCOMPARE(results.value(Duration).value, QStringLiteral("03:06"));
        QCOMPARE(results.value(Duration).status, 1);
        QCOMPARE(results.value(8).description.name, QStringLiteral("Temperature end"));
        QCOMPARE(results.value(8).value.toDouble(), 72.0);
        QCOMPARE(results.value(10).value.toDouble(), 6.0);
        QVERIFY(!results.contains(12));
        QVERIFY(!results.contains(11));

        // A new measurement starts from nothing.
        rig.controller->setWorkflowState(WorkflowState::Settings);
        QCOMPARE(rig.provider()->achievedDuration(), 0);
        rig.controller->setWorkflowState(WorkflowState::Measurement);
        QCOMPARE(rig.duration().value, QStringLiteral("00:00"));
    }

    // No heat flow, and none of the flow applet's rows but time, start
    // temperature, difference and volume while measuring.
    void rowsWhileMeasuring()
    {
        ThermalRig rig;
        rig.start(72.0f);
        rig.samples(72.0f, 2);
        QCOMPARE(rig.provider()->currentData().keys(), (QList<int>{5, 6, 7, 9, 10, 11, Duration}));
    }

    // The notify flag follows the question: closing it clears the flag, and
    // so does the end of the measurement; opening it leaves the flag.
    void notifyFlagThroughTheQuestion()
    {
        ThermalRig rig;
        QSignalSpy visibility(rig.controller.get(), &ThermalDisinfectionAppletController::isMessageVisibleChanged);
        rig.start(72.0f);
        rig.samples(72.0f, 180);
        QVERIFY(rig.controller->isNotify());
        rig.controller->setIsMessageVisible(true);
        rig.controller->setIsMessageVisible(true);
        QCOMPARE(visibility.size(), 1);
        QVERIFY(rig.controller->isNotify());
        rig.controller->setIsMessageVisible(false);
        QCOMPARE(visibility.size(), 2);
        QVERIFY(!rig.controller->isNotify());

        // Cancelled while the run goes on: the next pass asks again.
        rig.sample(72.0f);
        QVERIFY(rig.controller->isNotify());
        rig.controller->setWorkflowState(WorkflowState::PostMeasurement);
        QVERIFY(!rig.controller->isNotify());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestThermalDisinfectionAppletController)
#include "tst_thermaldisinfectionappletcontroller.moc"
