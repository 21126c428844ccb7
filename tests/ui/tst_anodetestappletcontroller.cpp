// The anode test's controller on a fake anode tester module: the current's
// gauge value and verdict, the result row, what is announced and when.
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/anodetest/AnodeTestAppletController.h"
#include "applets/measurement/anodetest/AnodeTestDataProvider.h"
#include "core/logger/DataLogger.h"

#include <QSettings>
#include <QSignalSpy>

#include <cmath>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;

namespace {

using Rig = SensorModuleRig<AnodeTestAppletController>;

// The module's current once; status byte 1 carries a value, 0 none.
void measureCurrent(Rig &rig, float current, quint8 statusByte = 1)
{
    // Only the first channel takes the given status byte. The other three are valid and carry 7, 8
    // and 9, so a value of theirs that got through to the provider's data would be noticed.
    rig.module.setValues(0, {current, 7.0f, 8.0f, 9.0f}, {statusByte, 1, 1, 1});
    rig.measure();
}

// The tolerance is absolute. It absorbs the widening from float to double: 0.8f, for instance,
// lies about 1.2e-8 from the double 0.8.
bool near(double a, double b)
{
    return qAbs(a - b) < 1e-6;
}

} // namespace

class TestAnodeTestAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so an export format or other
    // setting stored by one run cannot reach the next.
    void init() { QSettings().clear(); }

    // The rig is neither identified nor measured here, so what is read is the state the controller
    // has after construction.
    void startsEmptyForTheAnodeTester()
    {
        Rig rig(QStringLiteral("610"));
        AnodeTestAppletController *c = rig.controller.get();
        QCOMPARE(c->objectName(), QStringLiteral("AnodeTestAppletController"));
        QCOMPARE(c->compatibleDeviceTypes(), QStringList{QStringLiteral("610")});
        QCOMPARE(c->exportFormatNames(), (QStringList{"PDF", "CSV"}));
        QCOMPARE(c->currentExportFormatName(), QStringLiteral("PDF"));
        QCOMPARE(c->anodeCurrent(), 0.0);
        QCOMPARE(c->anodeCurrentVisual(), 0.0);
        QVERIFY(!c->anodeCurrentValid());
        QVERIFY(!c->hasMeasurementData());
    }

    // The rows at 0.3 and 1 mA give a slope of 0.0502 per mA ((1.0397 - 1.00456) / 0.7). Continued
    // to 60 mA that line would reach 4.0015, so the 4.0 expected there is already the cap, as it
    // is at 80 mA. A negative current stops at the lower end, 0. The limit itself counts as valid,
    // and status 3 goes with the error, 1 with the good verdict.
    void currentGivesGaugeVerdictAndResultRow_data()
    {
        QTest::addColumn<float>("current");
        QTest::addColumn<double>("gauge");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("result");
        QTest::addColumn<int>("status");
        QTest::newRow("0.25 mA: below the limit") << 0.25f << 0.8305 << false << "Anode error" << 3;
        QTest::newRow("0.3 mA: the limit") << 0.3f << 1.00456 << true << "Anode OK" << 1;
        QTest::newRow("1 mA") << 1.0f << 1.0397 << true << "Anode OK" << 1;
        QTest::newRow("60 mA: full scale") << 60.0f << 4.0 << true << "Anode OK" << 1;
        QTest::newRow("80 mA: beyond the scale") << 80.0f << 4.0 << true << "Anode OK" << 1;
        QTest::newRow("negative") << -0.5f << 0.0 << false << "Anode error" << 3;
    }
    void currentGivesGaugeVerdictAndResultRow()
    {
        QFETCH(float, current);
        QFETCH(double, gauge);
        QFETCH(bool, valid);
        QFETCH(QString, result);
        QFETCH(int, status);

        Rig rig(QStringLiteral("610"));
        rig.identify();
        AnodeTestAppletController *c = rig.controller.get();
        // The rig's clock replaces the real one so that the time stamp of the result row can be
        // compared exactly.
        c->anodeTestDataProvider()->setClock(&rig.clock);
        QVERIFY(c->isCompatible());
        // A value first that moves every property, so that each row is a change.
        measureCurrent(rig, 30.0f);
        measureCurrent(rig, current);

        QVERIFY2(near(c->anodeCurrentVisual(), gauge), qPrintable(QString::number(c->anodeCurrentVisual())));
        // The current is not clamped as the gauge is: 80 mA stays 80 while the gauge stops at 4,
        // and -0.5 mA keeps its sign while the gauge shows 0.
        QVERIFY(near(c->anodeCurrent(), current));
        QCOMPARE(c->anodeCurrentValid(), valid);

        // The current as the module sent it, and the verdict; the other values are dropped.
        const Tamvorin::MeasurementEntityMultiMap data = c->anodeTestDataProvider()->currentData();
        // A multimap lists a key once for each of its entries, so this also rules out a second
        // current or a second verdict left over from the 30 mA measurement.
        QCOMPARE(data.keys(), (QList<int>{0, 1}));
        QVERIFY(near(data.value(0).value.toDouble(), current));
        const MeasurementEntity row = data.value(1);
        QCOMPARE(row.value, result);
        QCOMPARE(row.status, status);
        QCOMPARE(row.description.name, QStringLiteral("Result"));
        QCOMPARE(row.description.title, data.value(0).description.title);
        QCOMPARE(row.description.measurementCategory, 1);
        QCOMPARE(row.description.unit, 0);
        QCOMPARE(row.dateTime, rig.clock.now());
    }

    // The spies are created after the first measurement, so the change from the initial 0 is not
    // counted. The later step from 0.25 to 0.5 mA crosses the limit at 0.3 mA, which is why the
    // valid flag changes along with the two numbers.
    void sameCurrentTwiceAnnouncesNothing()
    {
        Rig rig(QStringLiteral("610"));
        rig.identify();
        AnodeTestAppletController *c = rig.controller.get();
        measureCurrent(rig, 0.25f);
        QSignalSpy visual(c, &AnodeTestAppletController::anodeCurrentVisualChanged);
        QSignalSpy current(c, &AnodeTestAppletController::anodeCurrentChanged);
        QSignalSpy valid(c, &AnodeTestAppletController::anodeCurrentValidChanged);
        measureCurrent(rig, 0.25f);
        QCOMPARE(visual.count(), 0);
        QCOMPARE(current.count(), 0);
        QCOMPARE(valid.count(), 0);

        // Crossing the limit announces all three once.
        measureCurrent(rig, 0.5f);
        QCOMPARE(visual.count(), 1);
        QCOMPARE(current.count(), 1);
        QCOMPARE(valid.count(), 1);
    }

    // The module still transmits 5.0 here, but its status byte marks it as no value, so gauge and
    // current must stay at 2 mA. The verdict's entry remains under key 1 with an empty text and
    // status 0, which is neither the good nor the error status.
    void missingCurrentLeavesTheGaugeAndAnEmptyVerdict()
    {
        Rig rig(QStringLiteral("610"));
        rig.identify();
        AnodeTestAppletController *c = rig.controller.get();
        measureCurrent(rig, 2.0f);
        const double gauge = c->anodeCurrentVisual();
        QSignalSpy announced(c->anodeTestDataProvider(), &AnodeTestDataProvider::anodeCurrentChanged);

        measureCurrent(rig, 5.0f, 0); // the module has no value: "----"
        QCOMPARE(announced.count(), 0);
        QCOMPARE(c->anodeCurrentVisual(), gauge);
        QVERIFY(near(c->anodeCurrent(), 2.0));
        const Tamvorin::MeasurementEntityMultiMap data = c->anodeTestDataProvider()->currentData();
        QCOMPARE(data.value(0).value, Tamvorin::missingValueText());
        QVERIFY(data.contains(1));
        QVERIFY(data.value(1).value.isEmpty());
        QCOMPARE(data.value(1).status, 0);
    }

    void noMinimumOrMaximumIsShown()
    {
        Rig rig(QStringLiteral("610"));
        rig.identify();
        measureCurrent(rig, 1.0f);
        Tamvorin::DataProvider *provider = rig.controller->anodeTestDataProvider();
        QVERIFY(!provider->isMinimumVisible(0));
        QVERIFY(!provider->isMaximumVisible(0));
    }

    // Accepting the status records it: one row with the accepted current,
    // which the CSV export and the report read; a new measurement starts empty.
    void acceptedStatusIsTheRecordedRow()
    {
        Rig rig(QStringLiteral("610"));
        rig.identify();
        AnodeTestAppletController *c = rig.controller.get();
        // A hidden controller ignores workflow steps, so it has to be shown before the acceptance
        // below.
        c->setIsVisible(true);
        measureCurrent(rig, 0.8f);
        measureCurrent(rig, 0.8f);
        QCOMPARE(c->workflowState(), Tamvorin::WorkflowState::Settings);
        // The argument names the state the step starts from, not its target. A successful step
        // from Measurement leads to PostMeasurement, although the controller is still in Settings.
        // The two earlier measurements leave no rows of their own.
        c->incrementWorkflowState(Tamvorin::WorkflowState::Measurement);
        QCOMPARE(c->workflowState(), Tamvorin::WorkflowState::PostMeasurement);

        const Tamvorin::LoggedDataType logged = c->anodeTestDataProvider()->dataLogger()->loggedData();
        QCOMPARE(logged.rowCount(), 1);
        QVERIFY(logged.channelCount() >= 1);
        QVERIFY(near(logged.value(0, 0), 0.8));
        // Values after the acceptance are not recorded.
        measureCurrent(rig, 5.0f);
        QCOMPARE(c->anodeTestDataProvider()->dataLogger()->loggedData().rowCount(), 1);

        c->incrementWorkflowState(Tamvorin::WorkflowState::PostMeasurement);
        QCOMPARE(c->workflowState(), Tamvorin::WorkflowState::Settings);
        QCOMPARE(c->anodeTestDataProvider()->dataLogger()->loggedData().rowCount(), 0);
    }

    // The parts do not join exactly. With the slope of the 0.25 mA row (0.8305 / 0.25 = 3.322),
    // 0.2999 gives about 0.9963 against 1.00456 at 0.3, a step of roughly 0.008. Hence the
    // tolerance of 0.01.
    void gaugeScaleIsLinearInTwoParts()
    {
        // The two parts meet near 1 (the gauge's first quarter) at 0.3 mA.
        QVERIFY(qAbs(AnodeTestAppletController::gaugeValue(0.2999) - AnodeTestAppletController::gaugeValue(0.3)) < 0.01);
        QCOMPARE(AnodeTestAppletController::gaugeValue(0.0), 0.0);
        // NaN has to come through as NaN and must not be clamped to an end of the scale.
        QVERIFY(std::isnan(AnodeTestAppletController::gaugeValue(std::nan(""))));
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp; without it the
// class has no meta-object code to link.
TAMVORIN_TEST_GUILESS_MAIN(TestAnodeTestAppletController)
#include "tst_anodetestappletcontroller.moc"
