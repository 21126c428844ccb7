/*
 * Checks how a FourPaTestDataProvider turns the samples of a simulated pressure module into
 * numbered result rows. The rows seen here are 0 for the time, 1 for the current pressure, 2 for
 * the barometer, 4 and 5 for minimum and maximum and 6 for their difference. Samples arrive in hPa
 * and are shown in Pa by default, so -0.05 becomes -5. The workflow step, set through the
 * controller, decides which rows exist and which samples count. Changing the step evaluates the
 * data at once, without a new sample.
 */
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/fourpatest/BeepSound.h"
#include "applets/measurement/fourpatest/FourPaTestAppletController.h"
#include "applets/measurement/fourpatest/FourPaTestDataProvider.h"

#include "core/applet/WorkflowState.h"
#include "core/measurement/Units.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;
using Tamvorin::WorkflowState;

namespace {

// Replaces the program's sound, so that no test of the provider depends on an audio output.
class SilentBeep : public BeepSound
{
public:
    void play() override {}
    bool isPlaying() const override { return false; }
};

// A pressure module in hPa, three decimals (310: pressure only; 410 also
// temperature and barometer).
struct FourPaRig : SensorModuleRig<FourPaTestAppletController>
{
    // The clock is set before the module is identified, so that the times of the samples follow
    // the scheduler from the start.
    explicit FourPaRig(const QString &type = QStringLiteral("310"))
    {
        controller->setBeepSound(std::make_unique<SilentBeep>());
        moduleDevice()->setClock(&clock);
        identifyAs(type);
    }

    FourPaTestDataProvider *fourPa() const { return controller->pressureDataProvider(); }

    // One sample one second after the last: the pressure in hPa.
    void sample(float hPa, quint8 statusByte = 1)
    {
        // The time moves before the module is read, so each sample is one second younger than the
        // last. Progress values in the tests follow from this, and a direct advance of the
        // scheduler adds to it.
        scheduler.advance(1000);
        // The first channel is the one that varies, together with its status. The other three stay
        // valid and constant; 1013.25 is the barometer value that a 410 shows in row 2.
        module.setValues(0, {hPa, 21.5f, 1013.25f, 1.0f}, {statusByte, 1, 1, 1});
        measure();
    }

    void step(Tamvorin::WorkflowState::WorkflowStateType state) { controller->setWorkflowState(state); }

    double number(int row) const { return fourPa()->currentData().value(row).value.toDouble(); }
};

} // namespace

class TestFourPaTestDataProvider : public QObject
{
    Q_OBJECT

private slots:
    // The controller in each rig stores its unit, so the settings are emptied before each test and
    // each table row.
    void init() { QSettings().clear(); }

    // Before conversion (module unit hPa, three decimals): ±0.001 is shown as 0.
    void currentPressureIsAlwaysANumber_data()
    {
        QTest::addColumn<float>("hPa");
        QTest::addColumn<int>("statusByte");
        QTest::addColumn<QString>("text");
        QTest::newRow("0.002") << 0.002f << 1 << "0.002";
        // One unit of the last decimal counts as zero, two units do not. The row with -0.001 also
        // expects the text without a minus sign.
        QTest::newRow("0.001") << 0.001f << 1 << "0.000";
        QTest::newRow("-0.001") << -0.001f << 1 << "0.000";
        QTest::newRow("-0.002") << -0.002f << 1 << "-0.002";
        QTest::newRow("no value") << 0.5f << 2 << "0.000";
    }

    void currentPressureIsAlwaysANumber()
    {
        QFETCH(float, hPa);
        QFETCH(int, statusByte);
        QFETCH(QString, text);
        FourPaRig rig;
        // With hPa as the display unit nothing is converted, so the three decimals can be compared
        // directly. In Pa the 0.001 would be 0.1.
        rig.fourPa()->setPressureUnit(Tamvorin::UNIT_PRESSURE_hPa);
        rig.sample(hPa, quint8(statusByte));
        const MeasurementEntity current = rig.fourPa()->currentData().value(1);
        QCOMPARE(current.value, text);
        // A valid sample keeps status 1. A sample without a value gets status 3, but its text is
        // still the number 0.000 and not the 0.5 the module sent.
        QCOMPARE(current.status, statusByte == 1 ? 1 : 3);
    }

    // Rows by workflow step and module: 1 (and 2 for a 410) always.
    void rowsOfEachStep_data()
    {
        // The steps are plain ints, and the test casts them back to the enum, so this table needs
        // no metatype for the enum.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<QList<int>>("rows");
        const int settings = WorkflowState::Settings;
        const int measurement = WorkflowState::Measurement;
        const int post = WorkflowState::PostMeasurement;
        QTest::newRow("310 none") << "310" << QList<int>{} << QList<int>{1};
        QTest::newRow("410 none") << "410" << QList<int>{} << QList<int>{1, 2};
        QTest::newRow("310 settings") << "310" << QList<int>{settings} << QList<int>{1};
        // Measurement adds the time and both extremes, and PostMeasurement adds the difference.
        // Error drops the extremes but keeps the time, and a return to Settings leaves the current
        // pressure alone.
        QTest::newRow("310 measurement") << "310" << QList<int>{settings, measurement} << QList<int>{0, 1, 4, 5};
        QTest::newRow("410 measurement") << "410" << QList<int>{settings, measurement} << QList<int>{0, 1, 2, 4, 5};
        QTest::newRow("310 after") << "310" << QList<int>{settings, measurement, post} << QList<int>{0, 1, 4, 5, 6};
        QTest::newRow("410 after") << "410" << QList<int>{settings, measurement, post}
                                   << QList<int>{0, 1, 2, 4, 5, 6};
        QTest::newRow("310 error") << "310" << QList<int>{settings, measurement, int(WorkflowState::Error)}
                                   << QList<int>{0, 1};
        QTest::newRow("310 new settings") << "310" << QList<int>{settings, measurement, post, settings}
                                          << QList<int>{1};
    }

    void rowsOfEachStep()
    {
        QFETCH(QString, type);
        QFETCH(QList<int>, steps);
        QFETCH(QList<int>, rows);
        FourPaRig rig(type);
        // This sample comes before any step and is -2 Pa; the one after each step is -3 Pa. The
        // value of row 1 thus shows that the current pressure is followed in whichever step comes
        // last.
        rig.sample(-0.02f);
        for (int step : steps) {
            rig.step(WorkflowState::WorkflowStateType(step));
            rig.sample(-0.03f);
        }
        // keys() come in ascending order, so the expected lists must be ascending too.
        QCOMPARE(rig.fourPa()->currentData().keys(), rows);
        const MeasurementEntity current = rig.fourPa()->currentData().value(1);
        QCOMPARE(current.description.unit, int(Tamvorin::UNIT_PRESSURE_Pa));
        QCOMPARE(current.value.toDouble(), steps.isEmpty() ? -2.0 : -3.0);
        if (rows.contains(2)) {
            const MeasurementEntity barometer = rig.fourPa()->currentData().value(2);
            QCOMPARE(barometer.description.unit, int(Tamvorin::UNIT_PRESSURE_hPa));
            // The barometer stays in hPa while row 1 is in Pa, and 1013.25 is rounded to one
            // decimal.
            QCOMPARE(barometer.value, QStringLiteral("1013.3"));
        }
        if (rows.contains(0)) {
            const MeasurementEntity time = rig.fourPa()->currentData().value(0);
            QCOMPARE(time.description.name, QStringLiteral("Measurement time"));
            QCOMPARE(time.description.id, 210);
        }
    }

    // Minimum and maximum start from 0, the outside pressure.
    void extremesStartFromZero_data()
    {
        QTest::addColumn<QList<float>>("hPa");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("difference");
        // The lowest sample, -0.05 hPa, is -5 Pa. No sample lies above 0, so the maximum keeps its
        // start value 0 and the difference is 0 - (-5) = 5.
        QTest::newRow("all below outside") << QList<float>{-0.03f, -0.05f, -0.04f} << -5.0 << 0.0 << 5.0;
        QTest::newRow("all above outside") << QList<float>{0.01f, 0.02f, 0.015f} << 0.0 << 2.0 << 2.0;
        QTest::newRow("both sides") << QList<float>{0.01f, -0.04f, 0.03f} << -4.0 << 3.0 << 7.0;
        // An empty list stands for a single sample of 0.4 hPa with status 2. It must not appear as
        // a maximum of 40 Pa.
        QTest::newRow("sensor error counts as 0") << QList<float>{} << 0.0 << 0.0 << 0.0;
    }

    void extremesStartFromZero()
    {
        QFETCH(QList<float>, hPa);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(double, difference);
        FourPaRig rig;
        rig.sample(-0.08f); // before the measurement: not counted
        rig.step(WorkflowState::Settings);
        rig.step(WorkflowState::Measurement);
        if (hPa.isEmpty())
            rig.sample(0.4f, 2);
        for (float value : hPa)
            rig.sample(value);
        rig.step(WorkflowState::PostMeasurement);
        rig.sample(0.09f); // after the measurement: not counted
        QCOMPARE(rig.number(4), minimum);
        QCOMPARE(rig.number(5), maximum);
        QCOMPARE(rig.number(6), difference);
        QCOMPARE(rig.fourPa()->currentData().value(4).description.name, QStringLiteral("Minimum pressure"));
        QCOMPARE(rig.fourPa()->currentData().value(5).description.name, QStringLiteral("Maximum pressure"));
        QCOMPARE(rig.fourPa()->currentData().value(6).description.name, QStringLiteral("Pressure difference"));
        QCOMPARE(rig.fourPa()->currentData().value(6).description.unit, int(Tamvorin::UNIT_PRESSURE_Pa));
        // The current pressure goes on following the module.
        QCOMPARE(rig.number(1), 9.0);
    }

    // The seconds since the first sample, in every pass of the measurement.
    void progressAndTimeRow()
    {
        FourPaRig rig;
        rig.sample(0.0f);
        rig.step(WorkflowState::Settings);
        // Created before the step is set, because entering Measurement already reports second 0
        // from the earlier sample.
        QSignalSpy progress(rig.fourPa(), &FourPaTestDataProvider::measurementProgress);
        rig.step(WorkflowState::Measurement);
        for (int i = 0; i < 3; ++i)
            rig.sample(-0.01f);
        rig.scheduler.advance(62000);
        rig.sample(-0.01f);
        QList<int> seconds;
        for (const QList<QVariant> &arguments : progress)
            seconds << arguments.at(0).toInt();
        // Four samples give five reports, as the 0 comes from the step itself. The last value is 3
        // + 62 + 1 = 66: the three samples, the direct advance and the second that sample() adds.
        // In the time row that is 01:06.
        QCOMPARE(seconds, (QList<int>{0, 1, 2, 3, 66}));
        QCOMPARE(rig.fourPa()->currentData().value(0).value, QStringLiteral("01:06"));
        rig.step(WorkflowState::PostMeasurement);
        rig.sample(-0.01f);
        // The sample after the measurement neither reports progress nor moves the time row, though
        // another second has passed.
        QCOMPARE(progress.count(), 5);
        QCOMPARE(rig.fourPa()->currentData().value(0).value, QStringLiteral("01:06"));
    }

    // Setting the same step twice does nothing the second time; Settings
    // empties the results, a new measurement starts from 0 again.
    void sameStepTwiceAndNewMeasurement()
    {
        FourPaRig rig;
        rig.step(WorkflowState::Settings);
        rig.step(WorkflowState::Measurement);
        rig.sample(-0.05f);
        rig.sample(0.02f);
        // Both spies start after the two samples, so they record only what the following step
        // changes cause.
        QSignalSpy passes(rig.fourPa(), &Tamvorin::DataProvider::currentDataChanged);
        QSignalSpy shown(rig.fourPa(), &Tamvorin::DataProvider::dataChanged);
        rig.step(WorkflowState::Measurement);
        QCOMPARE(passes.count(), 0);
        QCOMPARE(rig.number(4), -5.0);
        rig.step(WorkflowState::PostMeasurement);
        QCOMPARE(passes.count(), 1);
        // The views get the result rows at once, though no new sample came.
        QVERIFY(!shown.isEmpty());
        QVERIFY(shown.last().at(0).value<Tamvorin::MeasurementEntityMultiMap>().contains(6));
        rig.step(WorkflowState::Settings);
        // The result rows are gone as soon as Settings is entered, before another sample arrives.
        QCOMPARE(rig.fourPa()->currentData().keys(), QList<int>{1});
        rig.step(WorkflowState::Measurement);
        rig.sample(-0.01f);
        // The earlier extremes were -5 and 2. A minimum of -1 and a maximum of 0 show that neither
        // was carried over.
        QCOMPARE(rig.number(4), -1.0);
        QCOMPARE(rig.number(5), 0.0);
    }

    void differenceOfMinimumAndMaximum_data()
    {
        QTest::addColumn<int>("minimumUnit");
        QTest::addColumn<int>("minimumStatus");
        QTest::addColumn<QString>("minimumValue");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("info");
        // The maximum is 1.4 in each row, so a minimum of -3.2 gives 1.4 - (-3.2) = 4.6. The
        // minimum's worse status is passed on: 3 replaces the value by dashes and adds an info
        // text, while 2 leaves the number in place.
        QTest::newRow("valid") << 10 << 1 << "-3.2" << "4.6" << 10 << 1 << "";
        QTest::newRow("missing") << 10 << 3 << "-3.2" << "----" << 10 << 3 << "Value Missing";
        QTest::newRow("warning") << 10 << 2 << "-3.2" << "4.6" << 10 << 2 << "";
        // Text that is no number gives an empty value but keeps unit and status. Different units,
        // 11 against 10, also lose the unit and get status 0.
        QTest::newRow("no number") << 10 << 1 << "abc" << "" << 10 << 1 << "";
        QTest::newRow("other units") << 11 << 1 << "-3.2" << "" << int(Tamvorin::UNIT_UNKNOWN) << 0 << "";
    }

    void differenceOfMinimumAndMaximum()
    {
        QFETCH(int, minimumUnit);
        QFETCH(int, minimumStatus);
        QFETCH(QString, minimumValue);
        QFETCH(QString, value);
        QFETCH(int, unit);
        QFETCH(int, status);
        QFETCH(QString, info);
        // No rig is needed, since the difference is worked out from the two entities passed in.
        FourPaTestDataProvider provider(nullptr);
        MeasurementEntity minimum;
        minimum.description.unit = minimumUnit;
        minimum.description.precision.setDecimals(1);
        minimum.status = minimumStatus;
        minimum.value = minimumValue;
        MeasurementEntity maximum;
        maximum.description.unit = 10;
        // The two entities differ in their decimals on purpose. The expected 4.6 shows that the
        // result takes one decimal, as the minimum has, and not the maximum's three.
        maximum.description.precision.setDecimals(3);
        // Only the maximum has a title, so finding it in the difference proves where it was copied
        // from. This holds in the rows without a usable value as well.
        maximum.description.title = QStringLiteral("DR13 1234");
        maximum.status = 1;
        maximum.value = QStringLiteral("1.4");
        const MeasurementEntity difference = provider.pressureDifferenceEntity(minimum, maximum);
        QCOMPARE(difference.value, value);
        QCOMPARE(difference.description.unit, unit);
        QCOMPARE(difference.status, status);
        QCOMPARE(difference.info, info);
        QCOMPARE(difference.description.title, QStringLiteral("DR13 1234"));
        QCOMPARE(difference.description.measurementCategory, 1);
        QCOMPARE(difference.description.id, -1);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestFourPaTestDataProvider)
#include "tst_fourpatestdataprovider.moc"
