// The data provider of the tightness and load tests on a fake pressure module
// whose values carry the time of a manual clock: the rows of each workflow
// step, the timed phases and their end, differences and result rows.
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/tightness/TightnessAppletController.h"
#include "applets/measurement/tightness/TightnessDataProvider.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::WorkflowState;

namespace {

// Unit ids as the entities carry them in description.unit. A reading of 12.5 shows as "12.50"
// under HPa and as "1250" under Pa, so changing the unit changes both the factor and the decimals.
constexpr int HPa = 11;
constexpr int Pa = 10;

// A 333 pressure module made current on the application's device provider,
// with a tightness provider of its own that follows it, besides the
// controller's (which the walk through the controller uses).
struct ProviderRig
{
    ProviderRig()
        : provider(&rig.provider)
    {
        // Device and provider share one clock, so the time stamped on a reading and the time the
        // provider measures a phase with move together. With separate clocks the exact mm:ss texts
        // below could not be expected.
        rig.moduleDevice()->setClock(&rig.clock);
        provider.setClock(&rig.clock);
        rig.identifyAs(QStringLiteral("333"));
    }

    // One module reading: pressure first, then temperature, barometer and a
    // fourth value, all valid.
    void pressure(float hPa)
    {
        rig.module.setValues(0, {hPa, 21.0f, 1013.0f, 0.0f}, {1, 1, 1, 1});
        rig.measure();
    }
    // A second later, the next reading.
    void after(int seconds, float hPa)
    {
        // The time moves first and the reading follows, so the reading belongs to the new moment.
        // With 0 seconds it is simply another reading at the same instant. The scheduler counts in
        // milliseconds.
        rig.scheduler.advance(seconds * 1000);
        pressure(hPa);
    }
    // A value of its own making as the module's only value.
    void deliver(const QString &text, int unit = HPa, int decimals = 2, int status = 1)
    {
        // Text, unit, decimals and status are set independently of each other. That allows
        // combinations pressure() can't give, such as "n/a" with a valid status, or "10" with a
        // precision of two decimals.
        MeasurementEntity entity = rig.value(1, 0, text);
        entity.description.unit = unit;
        entity.description.precision.setDecimals(decimals);
        entity.status = status;
        rig.deliverValues({entity});
    }
    // Sets the step on the provider directly, past the controller. The rows are rebuilt within the
    // call, so a test can check them without a new reading, and a request to advance stays
    // unanswered unless the test takes the next step itself.
    void step(WorkflowState::WorkflowStateType state) { provider.setWorkflowState(state); }

    // uniqueKeys() gives the row positions in ascending order and folds several entries of one
    // position into one, so the expected lists must be sorted and a doubled row doesn't show here.
    QList<int> keys() const { return provider.currentData().uniqueKeys(); }
    // A position without a row yields a default entity, and text() is then empty. An empty text
    // therefore doesn't prove that the row exists; check keys() or contains() for that.
    MeasurementEntity row(int position) const { return provider.currentData().value(position); }
    QString text(int position) const { return row(position).value; }

    // Must stay declared before the provider: members are built in this order, the provider's
    // constructor takes the address of rig.provider, and in destruction the provider goes first
    // while the rig still exists.
    SensorModuleRig<TightnessAppletController> rig;
    TightnessDataProvider provider;
};

} // namespace

// Row positions used throughout: 0 measurement time, 1 stabilization time, 2 current pressure, 3
// and 4 start pressure of stabilization and measurement, 6 end pressure of the measurement, 9 and
// 10 pressure difference of the two phases, 11 allowed loss, 12 and 13 maximum time of measurement
// and stabilization, 14 test object, 15 test medium, 17 line volume.
class TestTightnessDataProvider : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so nothing kept in the persistent
    // settings by one run reaches the next.
    void init() { QSettings().clear(); }

    // The whole road of one test, each step with the rows it shows.
    void wholeWalk()
    {
        ProviderRig t;
        // Both maxima lie above the times spent below (30 s of 60, 75 s of 120), so each phase
        // ends only by the steps taken here.
        t.provider.setMaximumStabilizationTime(60);
        t.provider.setMaximumMeasurementTime(120);
        t.provider.setAllowedPressureLoss(2.5);
        t.provider.setTestObject(QStringLiteral("Gas pipe"));
        t.provider.setTestMedium(QStringLiteral("Air"));
        t.provider.setLineVolume(QStringLiteral("< 100l"));

        t.pressure(50.0f);
        QCOMPARE(t.keys(), QList<int>{2});
        QCOMPARE(t.text(2), QStringLiteral("50.00"));
        QCOMPARE(t.row(2).description.unit, HPa);

        // Settings starts no phase clock: the second that passes here is not counted, and
        // stabilization still begins at 00:00. Its reading of 50.50 is the one the next step
        // starts from.
        t.step(WorkflowState::Settings);
        t.after(1, 50.5f);
        QCOMPARE(t.keys(), QList<int>{2});

        // No new reading is needed to enter the phase. The last one, 50.50, becomes the start
        // pressure, and the difference row 9 is there from the first moment.
        t.step(WorkflowState::PreMeasurement);
        QCOMPARE(t.keys(), (QList<int>{1, 2, 3, 9, 13}));
        QCOMPARE(t.text(3), QStringLiteral("50.50"));
        QCOMPARE(t.row(3).description.name, QStringLiteral("Start pressure"));
        QCOMPARE(t.text(1), QStringLiteral("00:00"));
        QCOMPARE(t.row(1).description.id, TightnessDataProvider::StabilizationTimeId);
        QCOMPARE(t.row(1).description.name, QStringLiteral("Stabilization Time"));
        QCOMPARE(t.text(13), QStringLiteral("01:00"));
        QCOMPARE(t.row(13).description.name, QStringLiteral("Maximum Stabilization Time"));

        // The difference is end minus start, so a loss is negative: 50.25 - 50.50 = -0.25. The end
        // pressure is already available while the phase is still running.
        t.after(30, 50.25f);
        QCOMPARE(t.text(1), QStringLiteral("00:30"));
        QCOMPARE(t.text(9), QStringLiteral("-0.25"));
        QCOMPARE(t.row(9).description.name, QStringLiteral("Pressure difference"));
        QCOMPARE(t.provider.stabilizationEndPressure().value, QStringLiteral("50.25"));
        QCOMPARE(t.provider.stabilizationEndPressure().description.name, QStringLiteral("End pressure"));

        // The rows of the stabilization (1, 3, 9, 13) give way to those of the measurement. Its
        // last pressure, 50.25, becomes the new start, and the time counts from 00:00 again.
        t.step(WorkflowState::Measurement);
        QCOMPARE(t.keys(), (QList<int>{0, 2, 4, 10, 11, 12}));
        QCOMPARE(t.text(4), QStringLiteral("50.25"));
        QCOMPARE(t.text(0), QStringLiteral("00:00"));
        QCOMPARE(t.row(0).description.id, TightnessDataProvider::MeasurementTimeId);
        QCOMPARE(t.text(11), QStringLiteral("2.50"));
        QCOMPARE(t.row(11).description.name, QStringLiteral("Allowed Pressure Loss"));
        QCOMPARE(t.text(12), QStringLiteral("02:00"));

        // The difference refers to the start of this phase: 49.50 - 50.25 = -0.75. Taken from the
        // start of the stabilization, 50.50, it would be -1.00.
        t.after(75, 49.5f);
        QCOMPARE(t.text(0), QStringLiteral("01:15"));
        QCOMPARE(t.text(10), QStringLiteral("-0.75"));

        // The result drops the current pressure (2) and the maximum time (12), adds the end
        // pressure (6) and brings back the stabilization time (1). The pressures of the
        // stabilization have no rows here and appear only in the CSV block.
        t.step(WorkflowState::PostMeasurement);
        const QList<int> result{0, 1, 4, 6, 10, 11, 14, 15, 17};
        QCOMPARE(t.keys(), result);
        QCOMPARE(t.text(1), QStringLiteral("00:30"));
        QCOMPARE(t.text(0), QStringLiteral("01:15"));
        QCOMPARE(t.text(6), QStringLiteral("49.50"));
        QCOMPARE(t.row(6).description.name, QStringLiteral("End pressure"));
        QCOMPARE(t.text(10), QStringLiteral("-0.75"));
        QCOMPARE(t.text(14), QStringLiteral("Gas pipe"));
        QCOMPARE(t.row(14).description.title, QStringLiteral("Additional information"));
        QCOMPARE(t.text(15), QStringLiteral("Air"));
        QCOMPARE(t.text(17), QStringLiteral("< 100l"));
        QCOMPARE(t.row(17).description.name, QStringLiteral("Line volume"));

        // The CSV block: both phases, then the other result rows in display order.
        QCOMPARE(t.provider.resultCsvContent().split(QLatin1Char('\n')),
                 (QStringList{"Stabilization;Start pressure;50.50;hPa", "Stabilization;End pressure;50.25;hPa",
                              "Stabilization;Pressure difference;-0.25;hPa", "Measurement;Start pressure;50.25;hPa",
                              "Measurement;End pressure;49.50;hPa", "Measurement;Pressure difference;-0.75;hPa",
                              ";Measurement Time;01:15;mm:ss", ";Stabilization Time;00:30;mm:ss",
                              ";Allowed Pressure Loss;2.50;hPa", ";Test object;Gas pipe;", ";Test medium;Air;",
                              ";Line volume;< 100l;", "", ""}));

        // Frozen: later readings neither show nor change the result.
        t.after(10, 30.0f);
        QCOMPARE(t.keys(), result);
        QCOMPARE(t.text(6), QStringLiteral("49.50"));
        QCOMPARE(t.text(0), QStringLiteral("01:15"));

        // A new test forgets both phases; without stabilization it shows 00:00 for it.
        t.step(WorkflowState::Settings);
        QCOMPARE(t.keys(), QList<int>{2});
        QVERIFY(t.provider.measurementStartPressure().value.isEmpty());
        // The reading of 30.00 that the frozen result ignored is still the module's latest value,
        // so this measurement starts from it, straight from Settings.
        t.step(WorkflowState::Measurement);
        QCOMPARE(t.text(4), QStringLiteral("30.00"));
        t.after(5, 29.0f);
        t.step(WorkflowState::PostMeasurement);
        // Row 1 comes although no stabilization ran, because its maximum time is still 60 s. With
        // a maximum of 0 the row is left out, as the "bare" case of resultRowsUnderTheirConditions
        // shows.
        QCOMPARE(t.text(1), QStringLiteral("00:00"));
        QCOMPARE(t.text(0), QStringLiteral("00:05"));
        QCOMPARE(t.text(10), QStringLiteral("-1.00"));
        // Without stabilization the CSV block begins with the measurement.
        QVERIFY(t.provider.resultCsvContent().startsWith(QStringLiteral("Measurement;Start pressure;30.00;hPa\n")));
    }

    // None and Settings show the module's first value only, in the chosen unit.
    void beforeTheTestOnlyThePressure_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        QTest::newRow("none, hPa") << int(WorkflowState::None) << HPa << "12.50";
        QTest::newRow("settings, Pa") << int(WorkflowState::Settings) << Pa << "1250";
    }
    void beforeTheTestOnlyThePressure()
    {
        QFETCH(int, state);
        QFETCH(int, unit);
        QFETCH(QString, text);
        ProviderRig t;
        t.provider.setPressureUnit(unit);
        t.step(WorkflowState::WorkflowStateType(state));
        t.pressure(12.5f);
        QCOMPARE(t.keys(), QList<int>{2});
        // Counts entries, where keys() counts positions: temperature, barometer or the fourth
        // value stored under position 2 as well would be noticed only here.
        QCOMPARE(t.provider.currentData().size(), 1);
        QCOMPARE(t.text(2), text);
        QCOMPARE(t.row(2).description.unit, unit);
    }

    // Rows 0, 2 and 12 come in every case, even if the measurement never began. Rows 1 and 13 need
    // a stabilization that lasted longer than 0 s; a maximum stabilization time alone, set to 600
    // s in all cases, is not enough.
    void errorShowsTheTimesOfThePhases_data()
    {
        QTest::addColumn<bool>("stabilize");
        QTest::addColumn<int>("stabilizedSeconds");
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("during stabilization") << true << 5 << QList<int>{0, 1, 2, 12, 13};
        QTest::newRow("stabilization without time") << true << 0 << QList<int>{0, 2, 12};
        QTest::newRow("during measurement, no stabilization") << false << 0 << QList<int>{0, 2, 12};
    }
    void errorShowsTheTimesOfThePhases()
    {
        QFETCH(bool, stabilize);
        QFETCH(int, stabilizedSeconds);
        QFETCH(QList<int>, keys);
        ProviderRig t;
        t.provider.setMaximumStabilizationTime(600);
        t.provider.setMaximumMeasurementTime(600);
        t.pressure(100.0f);
        t.step(WorkflowState::Settings);
        t.step(stabilize ? WorkflowState::PreMeasurement : WorkflowState::Measurement);
        // With 0 seconds the second reading still arrives, so the pressure is 99.00 in each case
        // while the phase has no elapsed time.
        t.after(stabilizedSeconds, 99.0f);
        t.step(WorkflowState::Error);
        QCOMPARE(t.keys(), keys);
        QCOMPARE(t.text(2), QStringLiteral("99.00"));
        QCOMPARE(t.text(12), QStringLiteral("10:00"));
        if (keys.contains(1))
            QCOMPARE(t.text(1), QStringLiteral("00:05"));
    }

    // Values one second apart: the request comes with the pass whose elapsed
    // time reaches the phase's own maximum (>=), the other phase's maximum
    // (1 s here) does not count.
    void phaseEndIsRequestedAtItsMaximum_data()
    {
        QTest::addColumn<int>("phase");
        QTest::newRow("stabilization") << int(WorkflowState::PreMeasurement);
        QTest::newRow("measurement") << int(WorkflowState::Measurement);
    }
    void phaseEndIsRequestedAtItsMaximum()
    {
        QFETCH(int, phase);
        ProviderRig t;
        const bool stabilization = phase == WorkflowState::PreMeasurement;
        // The other phase gets 1 s, so a provider comparing with the wrong maximum would ask at
        // the first second of the loop instead of the sixtieth.
        t.provider.setMaximumStabilizationTime(stabilization ? 60 : 1);
        t.provider.setMaximumMeasurementTime(stabilization ? 1 : 60);
        t.pressure(160.0f);
        t.step(WorkflowState::Settings);
        // Attached before the phase is entered, so that a request made by the entering pass
        // itself, at 0 s, would be counted too.
        QSignalSpy requests(&t.provider, &Tamvorin::DataProvider::requestIncrementWorkflowState);
        t.step(WorkflowState::WorkflowStateType(phase));
        QCOMPARE(requests.size(), 0);
        // The phase's clock starts with the value shown when it began.
        t.after(0, 160.0f);
        QCOMPARE(requests.size(), 0);
        // Covers 1 to 59 s, all below the maximum. The reading after the loop is the sixtieth and
        // makes elapsed time and maximum equal.
        for (int second = 1; second < 60; ++second) {
            t.after(1, 160.0f);
            QVERIFY2(requests.isEmpty(), qPrintable(QStringLiteral("at %1 s").arg(second)));
        }
        t.after(1, 160.0f);
        QCOMPARE(t.text(stabilization ? 1 : 0), QStringLiteral("01:00"));
        QCOMPARE(requests.size(), 1);
        QVERIFY(t.provider.isIncrementWorkflowStateRequested());
        // Nobody advanced: every later pass asks again.
        t.after(1, 160.0f);
        QCOMPARE(requests.size(), 2);
    }

    // Through the controller: each request advances the workflow after the
    // pass, so the next phase starts from the pressure that pass showed.
    void requestsEndThePhasesThroughTheController()
    {
        ProviderRig t;
        TightnessAppletController &controller = *t.rig.controller;
        TightnessDataProvider *provider = controller.tightnessDataProvider();
        // ProviderRig sets the clock only on its own provider. The controller's provider needs the
        // same manual clock, or its phase times would not follow the scheduler.
        provider->setClock(&t.rig.clock);
        controller.setIsVisible(true);
        // Makes the workflow go from Settings to PreMeasurement, which the check after the
        // increment confirms.
        controller.setUsePreMeasurement(true);
        controller.setMaximumStabilizationTime(3);
        controller.setMaximumMeasurementTime(4);
        t.pressure(160.0f);
        controller.setWorkflowState(WorkflowState::Settings);
        controller.incrementWorkflowState(WorkflowState::Settings);
        QCOMPARE(controller.workflowState(), WorkflowState::PreMeasurement);
        t.after(0, 160.0f);
        t.after(1, 159.9f);
        t.after(1, 159.8f);
        QCOMPARE(controller.workflowState(), WorkflowState::PreMeasurement);
        // The third second reaches the maximum of 3 s. This one reading, 159.70, closes the
        // stabilization and opens the measurement, so it must appear both as end and as start
        // pressure.
        t.after(1, 159.7f);
        QCOMPARE(controller.workflowState(), WorkflowState::Measurement);
        QCOMPARE(provider->stabilizationEndPressure().value, QStringLiteral("159.70"));
        QCOMPARE(provider->measurementStartPressure().value, QStringLiteral("159.70"));

        // Gives 159.6, 159.5 and 159.4 at 1, 2 and 3 s, each below the maximum of 4 s. The reading
        // of 159.3 after the loop ends the phase, with a difference of 159.30 - 159.70 = -0.40.
        for (int second = 1; second < 4; ++second)
            t.after(1, 159.7f - 0.1f * second);
        QCOMPARE(controller.workflowState(), WorkflowState::Measurement);
        t.after(1, 159.3f);
        QCOMPARE(controller.workflowState(), WorkflowState::PostMeasurement);
        QCOMPARE(provider->currentData().value(6).value, QStringLiteral("159.30"));
        QCOMPARE(provider->currentData().value(0).value, QStringLiteral("00:04"));
        QCOMPARE(provider->currentData().value(10).value, QStringLiteral("-0.40"));
        QCOMPARE(provider->currentData().value(1).value, QStringLiteral("00:03"));
        QVERIFY(!provider->currentData().contains(2));
    }

    // The difference of the measurement phase between a start and an end
    // value of the module's own making.
    void differences_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("endUnit");
        QTest::addColumn<int>("endDecimals");
        QTest::addColumn<int>("endStatus");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("info");
        // The unit of a default entity, expected where no difference can be formed because the
        // units disagree. The status is then 0 as well, unlike the cases with unreadable numbers,
        // which keep hPa and status 1.
        const int unknown = MeasurementEntity().description.unit;
        QTest::newRow("falling") << "50.00" << "49.75" << HPa << 2 << 1 << "-0.25" << HPa << 1 << "";
        // The start has two decimals and the end one, so the result is rounded to one: 49.7 -
        // 50.00 gives "-0.3", not "-0.30".
        QTest::newRow("fewer decimals win") << "50.00" << "49.7" << HPa << 1 << 1 << "-0.3" << HPa << 1 << "";
        // The module switched to Pa meanwhile: no conversion to hPa is known, the units differ.
        QTest::newRow("mixed units") << "50.00" << "4975" << Pa << 0 << 1 << "" << unknown << 0 << "";
        QTest::newRow("end no number") << "50.00" << "n/a" << HPa << 2 << 1 << "" << HPa << 1 << "";
        QTest::newRow("start no number") << "abc" << "49.75" << HPa << 2 << 1 << "" << HPa << 1 << "";
        // A missing end value (status 3) hands its "----" and its status on to the difference,
        // with an info text. The warned value below (status 2) is still subtracted, and only its
        // status is passed on.
        QTest::newRow("end missing") << "50.00" << "----" << HPa << 2 << 3 << "----" << HPa << 3 << "Value Missing";
        QTest::newRow("end warned") << "50.00" << "49.00" << HPa << 2 << 2 << "-1.00" << HPa << 2 << "";
    }
    void differences()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, endUnit);
        QFETCH(int, endDecimals);
        QFETCH(int, endStatus);
        QFETCH(QString, value);
        QFETCH(int, unit);
        QFETCH(int, status);
        QFETCH(QString, info);
        ProviderRig t;
        t.provider.setMaximumMeasurementTime(600);
        t.deliver(start);
        t.step(WorkflowState::Settings);
        // Entering the step fixes the delivered start value. The end value must come after this,
        // or it would become the start itself.
        t.step(WorkflowState::Measurement);
        t.rig.scheduler.advance(1000);
        t.deliver(end, endUnit, endDecimals, endStatus);
        const MeasurementEntity difference = t.row(10);
        QCOMPARE(difference.value, value);
        QCOMPARE(difference.description.unit, unit);
        QCOMPARE(difference.status, status);
        QCOMPARE(difference.info, info);
        QCOMPARE(difference.description.name, QStringLiteral("Pressure difference"));
    }

    // Without any value the phase rows still come, with empty pressures.
    void missingLiveDataLeavesTheDifferenceEmpty()
    {
        ProviderRig t;
        t.provider.setMaximumMeasurementTime(600);
        t.step(WorkflowState::Settings);
        t.step(WorkflowState::Measurement);
        t.rig.deliverNothing();
        // Row 2 is absent while 4 and 10 are present. This list is what proves that row 10 exists,
        // since text(10) would be empty for an absent row as well.
        QCOMPARE(t.keys(), (QList<int>{0, 4, 10, 12}));
        QVERIFY(t.text(10).isEmpty());
        QCOMPARE(t.text(0), QStringLiteral("00:00"));
    }

    // Rows 0, 4, 6 and 10 come in every case. Row 1 needs a maximum stabilization time above 0,
    // row 11 an allowed loss above 0. Rows 14 and 15 come only together, when both object and
    // medium are given, while row 17 depends on the line volume alone.
    void resultRowsUnderTheirConditions_data()
    {
        QTest::addColumn<int>("stabilization");
        QTest::addColumn<double>("loss");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("medium");
        QTest::addColumn<QString>("lineVolume");
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("bare") << 0 << 0.0 << "" << "" << "" << QList<int>{0, 4, 6, 10};
        QTest::newRow("stabilization time") << 60 << 0.0 << "" << "" << "" << QList<int>{0, 1, 4, 6, 10};
        QTest::newRow("allowed loss") << 0 << 0.5 << "" << "" << "" << QList<int>{0, 4, 6, 10, 11};
        QTest::newRow("object without medium") << 0 << 0.0 << "Oil pipe" << "" << "" << QList<int>{0, 4, 6, 10};
        QTest::newRow("medium without object") << 0 << 0.0 << "" << "Water" << "" << QList<int>{0, 4, 6, 10};
        QTest::newRow("object and medium") << 0 << 0.0 << "Oil pipe" << "Water" << ""
                                           << QList<int>{0, 4, 6, 10, 14, 15};
        QTest::newRow("line volume alone") << 0 << 0.0 << "" << "" << ">= 200l" << QList<int>{0, 4, 6, 10, 17};
    }
    void resultRowsUnderTheirConditions()
    {
        QFETCH(int, stabilization);
        QFETCH(double, loss);
        QFETCH(QString, object);
        QFETCH(QString, medium);
        QFETCH(QString, lineVolume);
        QFETCH(QList<int>, keys);
        ProviderRig t;
        t.provider.setMaximumStabilizationTime(stabilization);
        t.provider.setMaximumMeasurementTime(600);
        t.provider.setAllowedPressureLoss(loss);
        t.provider.setTestObject(object);
        t.provider.setTestMedium(medium);
        t.provider.setLineVolume(lineVolume);
        t.pressure(20.0f);
        t.step(WorkflowState::Settings);
        t.step(WorkflowState::Measurement);
        t.after(2, 19.0f);
        t.step(WorkflowState::PostMeasurement);
        QCOMPARE(t.keys(), keys);
        for (int key : keys)
            QCOMPARE(t.row(key).description.measurementCategory, 1);
    }

    // The loss is given in the shown unit and takes the shown pressure's decimals.
    void allowedLossRow_data()
    {
        QTest::addColumn<double>("loss");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0.0 << 2 << "";
        QTest::newRow("one decimal") << 2.5 << 1 << "2.5";
        QTest::newRow("two decimals") << 2.5 << 2 << "2.50";
    }
    void allowedLossRow()
    {
        QFETCH(double, loss);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        ProviderRig t;
        t.provider.setMaximumMeasurementTime(600);
        t.provider.setAllowedPressureLoss(loss);
        // The text "10" has no decimals of its own; the entity's precision decides. A loss of 2.5
        // becomes "2.5" with one decimal and "2.50" with two.
        t.deliver(QStringLiteral("10"), HPa, decimals);
        t.step(WorkflowState::Settings);
        t.step(WorkflowState::Measurement);
        // A loss of 0 means that no limit is set, and the row is left out altogether. Asked with
        // contains(), because text() can't tell an absent row from an empty one.
        QCOMPARE(t.provider.currentData().contains(11), !text.isEmpty());
        if (!text.isEmpty()) {
            QCOMPARE(t.text(11), text);
            QCOMPARE(t.row(11).description.unit, HPa);
        }
    }

    // Minutes are not carried over into hours: 3600 s gives "60:00", and 6000 s gives "100:00"
    // with three digits for the minutes.
    void durationTexts_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("75 s") << 75 << "01:15";
        QTest::newRow("an hour") << 3600 << "60:00";
        QTest::newRow("100 minutes") << 6000 << "100:00";
    }
    void durationTexts()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        ProviderRig t;
        t.provider.setMaximumMeasurementTime(seconds);
        t.pressure(1.0f);
        t.step(WorkflowState::Settings);
        t.step(WorkflowState::Measurement);
        QCOMPARE(t.text(12), text);
        QCOMPARE(t.row(12).description.unit, 36);
    }

    // An unchanged step changes nothing and runs no pass.
    void unchangedStepIsIgnored()
    {
        ProviderRig t;
        t.provider.setMaximumMeasurementTime(600);
        t.pressure(40.0f);
        t.step(WorkflowState::Settings);
        t.step(WorkflowState::Measurement);
        t.after(3, 39.0f);
        // Created after the reading at 3 s, so it counts only passes caused by setting the same
        // step again.
        QSignalSpy passes(&t.provider, &Tamvorin::DataProvider::currentDataChanged);
        t.step(WorkflowState::Measurement);
        QCOMPARE(passes.size(), 0);
        // Had the phase begun anew, the start would be the latest reading, 39.00, and the time
        // 00:00. The next second must likewise give 00:04, not 00:01.
        QCOMPARE(t.provider.measurementStartPressure().value, QStringLiteral("40.00"));
        QCOMPARE(t.text(0), QStringLiteral("00:03"));
        t.after(1, 38.0f);
        QCOMPARE(t.text(0), QStringLiteral("00:04"));
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
TAMVORIN_TEST_GUILESS_MAIN(TestTightnessDataProvider)
#include "tst_tightnessdataprovider.moc"
