// The data provider of the leakage-rate test on a fake 333 pressure module
// whose values carry the time of a manual clock: the rows of each workflow
// step, leakage and leakage rate with their edge cases, the usability class,
// and the steps of the line-volume determination with their signals.
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/leakagerate/LeakageRateAppletController.h"
#include "applets/measurement/leakagerate/LeakageRateDataProvider.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;
using Tamvorin::WorkflowState;
using Vol = TamvorinUi::VolDeterminationState;

namespace {

// Unit numbers as they stand in description.unit of a row and as setPressureUnit() takes them; the
// checks compare rows against them directly.
constexpr int HPa = 11;
constexpr int Pa = 10;
constexpr int Litre = 24;
constexpr int LitrePerHour = 32;
// Medium numbers for setTestMediumIndex(). The index picks the factor in the leakage: Air gives
// 1.68 times the leakage of NaturalGas, and an index outside the list, such as -1, counts like
// NaturalGas.
constexpr int Air = 0;
constexpr int NaturalGas = 1;

// A 333 module made current, with a leakage-rate provider of its own that
// follows it, besides the controller's.
struct LeakageRig
{
    LeakageRig()
        : provider(&rig.provider)
    {
        // The module device and the provider get the same clock. Phase times come out as exact
        // seconds only because the readings and the provider's own sense of time move together
        // when the scheduler is advanced.
        rig.moduleDevice()->setClock(&rig.clock);
        provider.setClock(&rig.clock);
        rig.identifyAs(QStringLiteral("333"));
        // Every signal of the provider's own, in the order it comes.
        QObject::connect(&provider, &LeakageRateDataProvider::changeVolDeterminationState, &provider,
                         [this](Vol::VolDeterminationStateType s) { log << QStringLiteral("step %1").arg(int(s)); });
        // QString::arg() writes a double in its short form, so 50.0 is logged as "50" and 49.75 as
        // "49.75". The expected lists in the tests are spelled that way.
        QObject::connect(&provider, &LeakageRateDataProvider::volDetStartPressureChanged, &provider,
                         [this](double p) { log << QStringLiteral("start %1").arg(p); });
        QObject::connect(&provider, &LeakageRateDataProvider::volDetEndPressureChanged, &provider,
                         [this](double p) { log << QStringLiteral("end %1").arg(p); });
        QObject::connect(&provider, &LeakageRateDataProvider::lineVolumeChanged, &provider,
                         [this](double v) { log << QStringLiteral("volume %1").arg(v); });
        // The bool is logged as a digit: "valid 1" or "valid 0".
        QObject::connect(&provider, &LeakageRateDataProvider::lineVolumeValidChanged, &provider,
                         [this](bool v) { log << QStringLiteral("valid %1").arg(v); });
        // The result text stays out of the log, so the ordered lists of determination signals are
        // not mixed with it. Only the last text is kept; a test that wants to know whether a step
        // gave one has to empty it first.
        QObject::connect(&provider, &LeakageRateDataProvider::measurementResultChanged, &provider,
                         [this](const QString &r) { result = r; });
    }

    // One module reading: gauge pressure, temperature, barometric pressure, a fourth value.
    void pressure(float hPa, float barometric = 1000.0f)
    {
        // The four statuses of 1 mark the values as present, the same status deliver() uses by
        // default.
        rig.module.setValues(0, {hPa, 21.0f, barometric, 0.0f}, {1, 1, 1, 1});
        rig.measure();
    }
    // The clock moves first and the reading follows, so the reading carries the later time. With 0
    // seconds it is a new reading at the same instant, which the "no second yet" row depends on.
    void after(int seconds, float hPa, float barometric = 1000.0f)
    {
        rig.scheduler.advance(seconds * 1000);
        pressure(hPa, barometric);
    }
    // Values of its own making: the gauge pressure and, when given, the barometric pressure.
    void deliver(const QString &gauge, int unit = HPa, int status = 1, const QString &barometric = QString())
    {
        MeasurementEntity first = rig.value(1, 0, gauge);
        first.description.unit = unit;
        first.description.precision.setDecimals(2);
        first.status = status;
        QList<MeasurementEntity> values{first};
        // A null string, not merely an empty one, means that no barometric pressure comes at all:
        // then a single value is delivered. The text "----" is not null and still sends three
        // values, the third being no number.
        if (!barometric.isNull()) {
            values << rig.value(2, 1, QStringLiteral("21.0"));
            MeasurementEntity third = rig.value(3, 2, barometric);
            third.description.unit = HPa;
            values << third;
        }
        rig.deliverValues(values);
    }
    // The test plays the part of the workflow here: the provider asks for the next step by a
    // signal, and nothing moves on until this is called.
    void step(WorkflowState::WorkflowStateType state) { provider.setWorkflowState(state); }
    void volStep(Vol::VolDeterminationStateType state)
    {
        provider.setVolDeterminationState(state);
    }

    // Row positions in ascending order, the order in which the tests write their expected lists.
    QList<int> keys() const { return provider.currentData().uniqueKeys(); }
    // A position that is not in the data yields a default-made entity, so text() is empty for it.
    // Check keys() where a missing row must be told from a row with empty text.
    MeasurementEntity row(int position) const { return provider.currentData().value(position); }
    QString text(int position) const { return row(position).value; }

    // Has to stay declared before the provider: members are built in this order, and the provider
    // is constructed with the address of rig.provider. On destruction the provider goes first,
    // while what it follows still exists.
    SensorModuleRig<LeakageRateAppletController> rig;
    LeakageRateDataProvider provider;
    QStringList log;
    QString result;
};

} // namespace

// Qt Test runs the private slots; a slot ending in _data supplies the rows for the slot of the
// same name without that ending. The test functions that need a provider build a LeakageRig of
// their own, so no phase, start pressure or log passes from one row to the next.
class TestLeakageRateDataProvider : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so settings stored by one
    // cannot change the defaults the next one starts with.
    void init() { QSettings().clear(); }

    // A whole test: the rows of each step, the phases ending at their
    // maximum time, the result rows and the usability class.
    void wholeWalk()
    {
        LeakageRig t;
        t.provider.setMaximumStabilizationTime(60);
        t.provider.setMaximumMeasurementTime(120);
        t.provider.setLineVolume(10.0);
        t.provider.setOperatingPressure(23.0);
        t.provider.setTestMedium(QStringLiteral("Natural gas"));
        // Text and index are set separately: the text is what row 10 shows later, the index alone
        // decides the factor in the calculation.
        t.provider.setTestMediumIndex(NaturalGas);
        // Counts the provider's requests to move on, which come when a phase reaches its maximum
        // time.
        QSignalSpy requests(&t.provider, &Tamvorin::DataProvider::requestIncrementWorkflowState);

        t.pressure(50.0f, 1000.0f);
        QCOMPARE(t.keys(), QList<int>{4});
        t.step(WorkflowState::Settings);
        t.after(1, 50.0f, 1000.0f);
        QCOMPARE(t.keys(), (QList<int>{4, 5}));
        QCOMPARE(t.text(5), QStringLiteral("1000.0"));
        QCOMPARE(t.result, QStringLiteral("No result"));

        // The rows change with the step itself, without a new reading. The start pressure of the
        // stabilization is the last reading, 50 hPa, so a reading must have come before this step.
        t.step(WorkflowState::PreMeasurement);
        QCOMPARE(t.keys(), (QList<int>{2, 3, 4}));
        QCOMPARE(t.text(2), QStringLiteral("00:00"));
        QCOMPARE(t.row(2).description.id, LeakageRateDataProvider::StabilizationTimeId);
        QCOMPARE(t.text(3), QStringLiteral("01:00"));
        QCOMPARE(t.row(3).description.name, QStringLiteral("Maximum Stabilization Time"));
        QCOMPARE(t.provider.stabilizationStartPressure().value, QStringLiteral("50.00"));
        // One second short of the maximum of 60: the time row moves on, but no request may come
        // yet.
        t.after(59, 50.0f);
        QCOMPARE(t.text(2), QStringLiteral("00:59"));
        QVERIFY(requests.isEmpty());
        // Reaching the maximum is enough, it need not be passed: at 60 of 60 seconds the request
        // comes, once.
        t.after(1, 50.0f);
        QCOMPARE(t.text(2), QStringLiteral("01:00"));
        QCOMPARE(requests.size(), 1);

        // The measurement time starts from zero here, and the last reading becomes its start
        // pressure.
        t.step(WorkflowState::Measurement);
        QCOMPARE(t.keys(), (QList<int>{0, 1, 4}));
        QCOMPARE(t.text(0), QStringLiteral("00:00"));
        QCOMPARE(t.row(0).description.id, LeakageRateDataProvider::MeasurementTimeId);
        QCOMPARE(t.text(1), QStringLiteral("02:00"));
        // 60 of at most 120 seconds, so the count of requests stays at the one from the
        // stabilization. The next step is taken by the test before the phase has run out.
        t.after(60, 40.0f);
        QCOMPARE(t.text(0), QStringLiteral("01:00"));
        QCOMPARE(requests.size(), 1);

        t.step(WorkflowState::PostMeasurement);
        // Rows 0 and 2 keep the times of both phases, while the maximum times and the live
        // pressure row 4 make way for the result rows 6 to 12.
        QCOMPARE(t.keys(), (QList<int>{0, 2, 5, 6, 7, 8, 9, 10, 11, 12}));
        QCOMPARE(t.text(6), QStringLiteral("50.00"));
        QCOMPARE(t.row(6).description.name, QStringLiteral("Start pressure"));
        QCOMPARE(t.text(7), QStringLiteral("40.00"));
        QCOMPARE(t.row(7).description.name, QStringLiteral("End pressure"));
        // (1050 / 1040 - 1) x 10 l / (50 / 23) = 0.0442 l in 60 s: 0.044 x 60 = 2.6 l/h.
        QCOMPARE(t.text(8), QStringLiteral("0.044"));
        QCOMPARE(t.row(8).description.unit, Litre);
        // Shows that the rate is built from the rounded leakage: 0.044 x 60 = 2.64 gives 2.6,
        // whereas the unrounded 0.04423 x 60 = 2.65 would be shown as 2.7.
        QCOMPARE(t.text(9), QStringLiteral("2.6"));
        QCOMPARE(t.row(9).description.unit, LitrePerHour);
        QCOMPARE(t.text(10), QStringLiteral("Natural gas"));
        QCOMPARE(t.row(10).description.title, QStringLiteral("Additional information"));
        QCOMPARE(t.text(11), QStringLiteral("23.00"));
        QCOMPARE(t.row(11).description.unit, HPa);
        QCOMPARE(t.text(12), QStringLiteral("10.00"));
        QCOMPARE(t.row(12).description.name, QStringLiteral("Volume"));
        // 2.6 l/h lies in the middle class, from 1.0 up to but not including 5.0.
        QCOMPARE(t.result, QStringLiteral("Reduced usability (check system within 4 weeks)"));

        // Back to the settings: the phase rows are gone, the line volume has to be confirmed again.
        t.log.clear();
        t.step(WorkflowState::Settings);
        QCOMPARE(t.log, QStringList{QStringLiteral("valid 0")});
        // The start pressure is emptied too, so a second test cannot be computed from the first
        // one's start.
        QVERIFY(t.provider.measurementStartPressure().value.isEmpty());
        QCOMPARE(t.result, QStringLiteral("No result"));
    }

    void leakageAndRate_data()
    {
        QTest::addColumn<float>("start");
        QTest::addColumn<float>("end");
        QTest::addColumn<int>("medium");
        QTest::addColumn<double>("operating");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("leakage");
        QTest::addColumn<QString>("rate");
        // (1050 / 1049 - 1) x 10 / (50 / 23) = 0.004385; air 1.68 times: 0.007367.
        QTest::newRow("natural gas") << 50.0f << 49.0f << NaturalGas << 23.0 << 36 << "0.004" << "0.4";
        QTest::newRow("air") << 50.0f << 49.0f << Air << 23.0 << 36 << "0.007" << "0.7";
        QTest::newRow("medium not in the list") << 50.0f << 49.0f << -1 << 23.0 << 36 << "0.004" << "0.4";
        // The formula would turn negative, as 1050 / 1051 is less than 1. A rise counts as no
        // leakage, not as a negative one.
        QTest::newRow("pressure rose") << 50.0f << 51.0f << Air << 23.0 << 60 << "0.000" << "0.0";
        QTest::newRow("no drop") << 50.0f << 50.0f << Air << 23.0 << 60 << "0.000" << "0.0";
        // An operating pressure of zero would make the leakage zero whatever the drop, so it gives
        // "----" instead of a figure that looks like a tight line.
        QTest::newRow("no operating pressure") << 50.0f << 49.0f << Air << 0.0 << 60 << "----" << "----";
        // The start pressure is a divisor in the formula. Zero and negative values are both turned
        // away, although the pressure drops by 1 hPa in these two rows.
        QTest::newRow("start pressure zero") << 0.0f << -1.0f << Air << 23.0 << 60 << "----" << "----";
        QTest::newRow("negative start pressure") << -5.0f << -6.0f << Air << 23.0 << 60 << "----" << "----";
        // Not one whole second since the phase start: no rate (instead of a division by zero).
        QTest::newRow("no second yet") << 50.0f << 49.0f << Air << 23.0 << 0 << "0.007" << "----";
        // The rounded leakage again: 0.007 x 3600 = 25.2, while the unrounded 0.007367 x 3600
        // would give 26.5.
        QTest::newRow("one second") << 50.0f << 49.0f << Air << 23.0 << 1 << "0.007" << "25.2";
    }

    void leakageAndRate()
    {
        QFETCH(float, start);
        QFETCH(float, end);
        QFETCH(int, medium);
        QFETCH(double, operating);
        QFETCH(int, seconds);
        QFETCH(QString, leakage);
        QFETCH(QString, rate);
        LeakageRig t;
        // Well above the longest row of 60 seconds, so the maximum time plays no part in these
        // results.
        t.provider.setMaximumMeasurementTime(600);
        t.provider.setLineVolume(10.0);
        t.provider.setOperatingPressure(operating);
        t.provider.setTestMediumIndex(medium);
        // This reading has to come before the step below, which takes the latest reading as the
        // start pressure.
        t.pressure(start);
        t.step(WorkflowState::Measurement);
        t.after(seconds, end);
        QCOMPARE(t.provider.leakage().value, leakage);
        QCOMPARE(t.provider.leakageRate().value, rate);
        // Shown with the result only.
        QVERIFY(!t.keys().contains(LeakageRateDataProvider::LeakageRatePosition));
        // Emptied so that a text found afterwards can only have come with the PostMeasurement
        // step.
        t.result.clear();
        t.step(WorkflowState::PostMeasurement);
        QCOMPARE(t.text(LeakageRateDataProvider::LeakagePosition), leakage);
        QCOMPARE(t.text(LeakageRateDataProvider::LeakageRatePosition), rate);
        // A rate that is no number gives no class.
        QCOMPARE(t.result.isEmpty(), rate == QLatin1String("----"));
    }

    void usabilityClasses_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<QString>("text");
        const QString unlimited = QStringLiteral("Unlimited usability");
        const QString reduced = QStringLiteral("Reduced usability (check system within 4 weeks)");
        const QString none = QStringLiteral("No usability (system must be taken out of operation immediately)");
        QTest::newRow("0.0") << 0.0 << unlimited;
        QTest::newRow("0.99") << 0.99 << unlimited;
        // The bounds 1.0 and 5.0 belong to the worse class: 0.99 is still unlimited, 1.0 is
        // reduced, 4.99 is reduced, 5.0 is none.
        QTest::newRow("1.0") << 1.0 << reduced;
        QTest::newRow("4.99") << 4.99 << reduced;
        QTest::newRow("5.0") << 5.0 << none;
        QTest::newRow("80.0") << 80.0 << none;
    }

    void usabilityClasses()
    {
        QFETCH(double, rate);
        QFETCH(QString, text);
        QCOMPARE(LeakageRateDataProvider::usabilityClass(rate), text);
    }

    // The rows keep the chosen unit; the leakage comes from hPa all the same,
    // also when the unit changed during the measurement.
    void leakageIsComputedInHpa_data()
    {
        QTest::addColumn<int>("startUnit");
        QTest::addColumn<int>("endUnit");
        QTest::addColumn<QString>("startText");
        QTest::addColumn<QString>("endText");
        QTest::addColumn<QString>("leakage");
        QTest::addColumn<QString>("rate");
        QTest::newRow("hPa") << HPa << HPa << "50.00" << "40.00" << "0.044" << "2.6";
        QTest::newRow("Pa") << Pa << Pa << "5000" << "4000" << "0.044" << "2.6";
        // The decimals follow the unit so that the resolution stays the same: 0.01 hPa is 1 Pa is
        // 0.00001 bar.
        QTest::newRow("bar") << 13 << 13 << "0.05000" << "0.04000" << "0.044" << "2.6";
        // The unit changed during the measurement: rows of two units give no leakage.
        QTest::newRow("hPa, then Pa") << HPa << Pa << "50.00" << "4000" << "" << "----";
    }

    void leakageIsComputedInHpa()
    {
        QFETCH(int, startUnit);
        QFETCH(int, endUnit);
        QFETCH(QString, startText);
        QFETCH(QString, endText);
        QFETCH(QString, leakage);
        QFETCH(QString, rate);
        LeakageRig t;
        t.provider.setMaximumMeasurementTime(600);
        t.provider.setLineVolume(10.0);
        t.provider.setOperatingPressure(23.0);
        t.provider.setTestMediumIndex(NaturalGas);
        t.provider.setPressureUnit(startUnit);
        t.pressure(50.0f);
        t.step(WorkflowState::Measurement);
        // The start pressure has been taken by now, in startUnit; the new unit applies to the
        // readings from here on.
        t.provider.setPressureUnit(endUnit);
        t.after(60, 40.0f);
        t.step(WorkflowState::PostMeasurement);
        // The start row is not converted afterwards: it keeps the unit it was taken in.
        QCOMPARE(t.row(6).description.unit, startUnit);
        QCOMPARE(t.text(6), startText);
        QCOMPARE(t.text(7), endText);
        QCOMPARE(t.text(8), leakage);
        QCOMPARE(t.text(9), rate);
    }

    // A start or end value the module reports missing, a barometric pressure
    // that never came, a pressure in no pressure unit: no leakage.
    void leakageNeedsEveryInput_data()
    {
        QTest::addColumn<QString>("endText");
        QTest::addColumn<int>("endStatus");
        QTest::addColumn<int>("endUnit");
        QTest::addColumn<QString>("barometric");
        QTest::addColumn<QString>("leakage");
        QTest::addColumn<QString>("info");
        QTest::newRow("all there") << "49.00" << 1 << HPa << "1000.0" << "0.004" << "";
        // The status of the missing end value is handed on: the leakage carries its info text
        // "Value Missing". The rows below, whose status is 1, leave the info empty.
        QTest::newRow("end missing") << "----" << 3 << HPa << "1000.0" << "----" << "Value Missing";
        // The null string makes deliver() send the gauge pressure alone.
        QTest::newRow("no barometric pressure") << "49.00" << 1 << HPa << QString() << "----" << "";
        QTest::newRow("barometric no number") << "49.00" << 1 << HPa << "----" << "----" << "";
        QTest::newRow("end in a unit of no pressure") << "49.00" << 1 << 0 << "1000.0" << "" << "";
        // The rows cannot show it in hPa: start and end in different units.
        QTest::newRow("end from the module in Pa") << "4900" << 1 << Pa << "1000.0" << "" << "";
    }

    void leakageNeedsEveryInput()
    {
        QFETCH(QString, endText);
        QFETCH(int, endStatus);
        QFETCH(int, endUnit);
        QFETCH(QString, barometric);
        QFETCH(QString, leakage);
        QFETCH(QString, info);
        LeakageRig t;
        t.provider.setMaximumMeasurementTime(600);
        t.provider.setLineVolume(10.0);
        t.provider.setOperatingPressure(23.0);
        t.provider.setTestMediumIndex(NaturalGas);
        t.deliver(QStringLiteral("50.00"), HPa, 1, barometric);
        t.step(WorkflowState::Measurement);
        // Milliseconds: 36 seconds, so that 0.004 x 100 gives the rate 0.4 checked below.
        t.rig.scheduler.advance(36000);
        t.deliver(endText, endUnit, endStatus, barometric);
        QCOMPARE(t.provider.leakage().value, leakage);
        QCOMPARE(t.provider.leakage().info, info);
        const QString rate = t.provider.leakageRate().value;
        // Both forms of a failed leakage, the empty text and "----", end in the rate "----".
        QCOMPARE(rate, leakage == QLatin1String("0.004") ? QStringLiteral("0.4") : QStringLiteral("----"));
    }

    // Every step of the line-volume determination with the signals it gives, in their order.
    void volumeDeterminationSteps()
    {
        LeakageRig t;
        t.provider.setReferenceVolume(108.0);
        t.step(WorkflowState::Settings);
        t.pressure(50.0f, 1000.0f);

        t.log.clear();
        t.volStep(Vol::Settings);
        // -10000 stands for "no pressure yet"; this step resets both ends of the determination.
        QCOMPARE(t.log, (QStringList{"start -10000", "end -10000"}));

        t.log.clear();
        t.volStep(Vol::PreMeasurement);
        // The reset comes again before the start pressure is taken from the last reading, and the
        // line volume then loses its validity. The order matters to a listener: the start value
        // must come after the reset, or it would be wiped out.
        QCOMPARE(t.log, (QStringList{"start -10000", "end -10000", "start 50", "valid 0"}));

        t.log.clear();
        t.after(5, 45.0f, 1000.0f);
        t.volStep(Vol::Measurement);
        QVERIFY(t.log.isEmpty());
        // After a drop the threshold is the confirmed pressure itself; after a rise it lies lower,
        // as the rows of waitingEndsBelowTheThreshold show.
        QCOMPARE(t.provider.volDetThresholdPressure(), 45.0);

        t.volStep(Vol::PostMeasurement);
        // 108 ml x 1045 / 5 = 22.572 l.
        QCOMPARE(t.log, (QStringList{"end 45", "volume 22.57"}));
        // The provider holds the rounded figure, not 22.572, so the volume given back below equals
        // it and no further "volume" signal appears.
        QCOMPARE(t.provider.lineVolume(), 22.57);

        t.log.clear();
        t.volStep(Vol::Error);
        t.volStep(Vol::None);
        QVERIFY(t.log.isEmpty());

        // The controller gives the volume back: valid from then on.
        t.provider.setLineVolume(22.57);
        QCOMPARE(t.log, QStringList{"valid 1"});
    }

    // The determination ends in Error unless the pressure dropped far enough:
    // at confirmation it must have moved by 0.5 at least, at the end it must
    // lie 0.5 or more below the start pressure.
    void volumeDeterminationErrors_data()
    {
        QTest::addColumn<float>("confirmed");
        QTest::addColumn<float>("ended");
        QTest::addColumn<QStringList>("atConfirmation");
        QTest::addColumn<QStringList>("atEnd");
        const QStringList nothing;
        // Moved by 0.4 only, so confirmation already gives "step 4", the Error step. The test goes
        // on to the end regardless, where the drop of 0.4 fails a second time.
        QTest::newRow("confirmed within 0.5") << 49.6f << 49.6f << QStringList{"step 4"} << QStringList{"end 49.6", "step 4"};
        // Exactly 0.5 passes both checks: 10 ml x 1049.5 / 0.5 = 20990 ml, that is 20.99 l.
        QTest::newRow("a drop of exactly 0.5") << 49.5f << 49.5f << nothing << QStringList{"end 49.5", "volume 20.99"};
        // Confirmation looks at the size of the change, not its direction, so a rise of 1 passes.
        // The end check does look at the direction, and a drop of 0 fails it.
        QTest::newRow("rose on confirmation, back at the start") << 51.0f << 50.0f << nothing
                                                                 << QStringList{"end 50", "step 4"};
        QTest::newRow("rose and stayed up") << 51.0f << 51.0f << nothing << QStringList{"end 51", "step 4"};
        // Passing at confirmation does not carry over: the drop was 2 then, but is 0.25 at the
        // end.
        QTest::newRow("dropped, then came back within 0.5") << 48.0f << 49.75f << nothing
                                                            << QStringList{"end 49.75", "step 4"};
    }

    void volumeDeterminationErrors()
    {
        QFETCH(float, confirmed);
        QFETCH(float, ended);
        QFETCH(QStringList, atConfirmation);
        QFETCH(QStringList, atEnd);
        LeakageRig t;
        t.provider.setReferenceVolume(10.0);
        t.step(WorkflowState::Settings);
        t.pressure(50.0f, 1000.0f);
        t.volStep(Vol::PreMeasurement);
        t.after(1, confirmed);
        // Drops the reset and start signals of PreMeasurement, leaving just what the confirmation
        // gives.
        t.log.clear();
        t.volStep(Vol::Measurement);
        QCOMPARE(t.log, atConfirmation);
        t.after(1, ended);
        t.log.clear();
        t.volStep(Vol::PostMeasurement);
        QCOMPARE(t.log, atEnd);
    }

    // The waiting step ends by the provider's request from the eleventh pass
    // on while the pressure lies below the threshold, which is in hPa
    // whatever unit the rows show.
    void waitingEndsBelowTheThreshold_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<float>("confirmed");
        QTest::addColumn<float>("waiting");
        QTest::addColumn<bool>("ends");
        QTest::newRow("hPa, below") << HPa << 45.0f << 44.9f << true;
        // The comparison is strict: a pressure equal to the threshold keeps the step waiting.
        QTest::newRow("hPa, at the threshold") << HPa << 45.0f << 45.0f << false;
        // The row shows 4490 Pa here. Compared as it stands with a threshold of 45 it would not be
        // below, so the step would not end; the pressure has to be taken in hPa.
        QTest::newRow("Pa, below") << Pa << 45.0f << 44.9f << true;
        QTest::newRow("Pa, above") << Pa << 45.0f << 45.2f << false;
        // Rose on confirmation: the threshold lies 0.3 below the confirmed pressure.
        QTest::newRow("rose, 0.2 below it") << HPa << 52.0f << 51.8f << false;
        QTest::newRow("rose, 0.4 below it") << HPa << 52.0f << 51.6f << true;
    }

    void waitingEndsBelowTheThreshold()
    {
        QFETCH(int, unit);
        QFETCH(float, confirmed);
        QFETCH(float, waiting);
        QFETCH(bool, ends);
        LeakageRig t;
        t.provider.setPressureUnit(unit);
        t.step(WorkflowState::Settings);
        t.pressure(50.0f);
        t.volStep(Vol::PreMeasurement);
        t.after(1, confirmed);
        t.volStep(Vol::Measurement);
        t.log.clear();
        // Ten readings pass without a signal even when the pressure is below the threshold from
        // the first one on; a single low reading does not end the step.
        for (int pass = 1; pass <= 10; ++pass)
            t.after(1, waiting);
        QVERIFY(t.log.isEmpty());
        t.after(1, waiting);
        // "step 3" is the provider's request to leave the waiting step, on the eleventh reading.
        QCOMPARE(t.log, ends ? QStringList{"step 3"} : QStringList());
    }

    void unchangedWorkflowStateDoesNothing()
    {
        LeakageRig t;
        t.step(WorkflowState::Settings);
        t.pressure(50.0f);
        // Set up after the reading, so that the reading's own signals are not counted and anything
        // seen comes from the repeated step.
        QSignalSpy passes(&t.provider, &Tamvorin::DataProvider::currentDataChanged);
        t.log.clear();
        // Setting the state it already has must not run the entry actions again: in Settings these
        // would publish the rows anew and take the line volume's validity away.
        t.step(WorkflowState::Settings);
        QVERIFY(passes.isEmpty());
        QVERIFY(t.log.isEmpty());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestLeakageRateDataProvider)
#include "tst_leakageratedataprovider.moc"
