/*
 * Feeds records from a fake sensor module to the applet's controller and data provider, then
 * checks the published rows, signals, stored units, chart axes and warning flags. A sample moves
 * the rig's clock, loads one record and measures it; the provider turns that into rows by key,
 * which the tests read back as text, number, unit and status. Phases run through Settings,
 * Measurement and PostMeasurement, and what a phase shows depends on that order and on the last
 * sample before it began. Tests of the controller's flags emit the provider's state signal
 * themselves instead of sampling. The tests share just the QSettings store, which is emptied
 * before each of them.
 */
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/pyrovane/PyrovaneAppletController.h"
#include "applets/measurement/pyrovane/PyrovaneDataProvider.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"

#include "core/applet/WorkflowState.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;
using Tamvorin::WorkflowState;
using State = PyrovaneSensorState;

namespace {

// Prefix of the settings keys. Tests append "TemperatureUnit" or "VolumeFlowUnit" to it, so it
// must match the controller's own group, or the stored units would be neither found nor replaced.
const QString Group = QStringLiteral("PyrovaneAppletController/");

// The flow and temperature module "421" on the fake transport. Its values
// carry the rig's clock, which each sample moves on by a second (unless told
// otherwise), so the phase's time and volume follow the samples' time stamps.
struct PyrovaneRig : SensorModuleRig<PyrovaneAppletController>
{
    explicit PyrovaneRig(const QString &type = QStringLiteral("421"))
    {
        // The clock goes in before the module is identified, so from identification on the device
        // runs on the rig's time. With real time the exact seconds and litres expected below could
        // not be met.
        moduleDevice()->setClock(&clock);
        identifyAs(type);
    }

    PyrovaneDataProvider *provider() const { return controller->pyrovaneDataProvider(); }

    // One record: height of water, flow (l/min), water temperature (°C), internal temperature.
    void sample(float flow, float temperature, quint8 flowStatus = 1, qint64 afterMs = 1000)
    {
        // Time moves before the record is measured, so a sample's flow counts for the interval
        // that ends with it. A call with 12 l/min and 2000 ms therefore stands for two seconds at
        // 12 l/min, whatever the previous flow was.
        clock.holdUp(afterMs);
        // The second list holds one status byte for each value. Only the flow's byte can be
        // chosen; the others stay at 1, so any effect a test sees comes from the flow's status.
        module.setValues(0, {0.0f, flow, temperature, 25.0f}, {1, flowStatus, 1, 1});
        measure();
    }

    // Goes through the controller, so both it and the provider follow the change. Tests that want
    // the provider's own reaction call its setWorkflowState directly.
    void go(WorkflowState::WorkflowStateType state) { controller->setWorkflowState(state); }

    // A key without a row gives a default-constructed entity rather than a failure. A row that is
    // there but has no value reads "----", so comparing with that text also proves that the row
    // exists.
    MeasurementEntity row(int key) const { return provider()->currentData().value(key); }
    QString text(int key) const { return row(key).value; }

    ChartConfigurationData *chart() const
    {
        // Null when there is no collection or it is still empty; callers must check the result
        // before using it.
        ChartConfigurationDataCollection *collection = controller->chartConfigurationDataCollection();
        return collection && collection->count() > 0 ? collection->at(0) : nullptr;
    }
};

// "key name: value unit [status]" of each published entry, in key order.
QStringList describe(const Tamvorin::MeasurementEntityMultiMap &data)
{
    QStringList rows;
    // The map iterates in ascending key order, so the resulting list can be compared as a whole
    // with a written-out one, and a surplus, absent or reordered row fails the test.
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        const MeasurementEntity &entity = it.value();
        // Name and value are filled in by one arg call, so a percent sign followed by a digit in
        // the name cannot be mistaken for the value's place. The unit and the status appear as
        // plain numbers.
        rows << QStringLiteral("%1 %2: %3 %4 [%5]")
                        .arg(it.key())
                        .arg(entity.description.name, entity.value)
                        .arg(entity.description.unit)
                        .arg(entity.status);
    }
    return rows;
}

// A multimap's keys() repeats a key for each of its entries, so a row published twice makes the
// comparison with the expected list fail too.
QList<int> keysOf(const Tamvorin::MeasurementEntityMultiMap &data)
{
    return data.keys();
}

} // namespace

class TestPyrovaneAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row. The controller
    // takes its units from QSettings when it is built and writes them back, so without clearing,
    // one test's choice of unit would alter the rows of the next.
    void init() { QSettings().clear(); }

    // --- provider ---------------------------------------------------------------------

    // Live rows before a measurement: the water temperature (key 6), the
    // flow (key 10) and, while the chart's channels are being found, the
    // volume (key 11); nothing of another module.
    void liveRowsOfTheFlowModuleOnly_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<int>>("keys");
        // States are passed as int, here and in the other tables, so that the enum needs no
        // registration as a column type; the tests cast back where they need the enum.
        QTest::addColumn<int>("state");
        QTest::newRow("421") << "421" << QList<int>{6, 10, 11} << int(State::SensorState_Measurement);
        QTest::newRow("420") << "420" << QList<int>{6, 10, 11} << int(State::SensorState_Measurement);
        // A module type that the applet does not list as compatible: the sample still produces one
        // state report, but with None and without rows.
        QTest::newRow("another module") << "410" << QList<int>{} << int(State::SensorState_None);
    }

    void liveRowsOfTheFlowModuleOnly()
    {
        QFETCH(QString, type);
        QFETCH(QList<int>, keys);
        QFETCH(int, state);
        PyrovaneRig rig(type);
        // The spy is set up after the rig is built, so reports made during identification are not
        // counted and the single sample must give exactly one.
        QSignalSpy states(rig.provider(), &PyrovaneDataProvider::deviceSensorStateChanged);
        rig.sample(6.0f, 40.0f);
        QCOMPARE(keysOf(rig.provider()->currentData()), keys);
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.at(0).at(0).toInt(), state);
        QCOMPARE(states.at(0).at(1).toBool(), true);
        if (!keys.isEmpty()) {
            QCOMPARE(rig.row(10).value.toDouble(), 6.0);
            QCOMPARE(rig.row(6).value.toDouble(), 40.0);
        }
    }

    // Flow samples with status byte 130 keep the last good value ten times
    // (with their own state and time); the eleventh shows the module's value.
    // A sample with byte 1 starts the count again. While measuring, the
    // tenth makes the phase invalid: volume without value, tilt info.
    void heldFlowIsBridgedTenTimes()
    {
        PyrovaneRig rig;
        rig.go(WorkflowState::Settings);
        // A good value has to be there before the held samples start. The later samples carry 9.0,
        // so a row that still shows 6.0 proves that the old value was kept and not the new one
        // passed on.
        rig.sample(6.0f, 40.0f);
        rig.go(WorkflowState::Measurement);
        for (int n = 1; n <= PyrovaneDataProvider::MaximumHoldCount; ++n) {
            rig.sample(9.0f, 40.0f, 130);
            QCOMPARE(rig.provider()->holdCount(), n);
            QCOMPARE(rig.row(10).value.toDouble(), 6.0);
            QCOMPARE(rig.row(10).status, int(MeasurementEntity::EntityStatus_Missing));
            // Only the number is old: the held row carries the time of the current sample, not the
            // time at which 6.0 was measured.
            QCOMPARE(rig.row(10).dateTime, rig.clock.now());
            // With a maximum of ten, the phase is still valid after held sample 9 and invalid
            // after sample 10, although that tenth sample still shows 6.0. The phase thus ends one
            // sample before the flow row loses its value.
            QCOMPARE(rig.provider()->isMeasurementValid(), n < PyrovaneDataProvider::MaximumHoldCount);
        }
        QCOMPARE(rig.text(11), QStringLiteral("----"));
        QCOMPARE(rig.row(11).status, int(MeasurementEntity::EntityStatus_Missing));
        QCOMPARE(rig.row(11).info, QStringLiteral("Tilt Angle Error"));

        rig.sample(9.0f, 40.0f, 130); // the eleventh: the module's own (missing) value
        // The count stops at its maximum and does not go on to 11, so further held samples keep
        // showing the missing value until a good one arrives.
        QCOMPARE(rig.provider()->holdCount(), PyrovaneDataProvider::MaximumHoldCount);
        QCOMPARE(rig.text(10), QStringLiteral("----"));

        // A good sample does two things: it resets the count and becomes the new value to hold.
        // The held sample that follows must therefore show 7.0, neither the earlier 6.0 nor the
        // module's 9.0.
        rig.sample(7.0f, 40.0f, 1);
        QCOMPARE(rig.provider()->holdCount(), 0);
        QCOMPARE(rig.row(10).value.toDouble(), 7.0);
        rig.sample(9.0f, 40.0f, 130);
        QCOMPARE(rig.row(10).value.toDouble(), 7.0);
        QCOMPARE(rig.provider()->holdCount(), 1);
    }

    // The status byte of the flow value: the state reported, whether the
    // controller is to warn (pre-error) or fail, and the effect on the flow
    // row and on a running phase.
    void sensorStateTable_data()
    {
        QTest::addColumn<int>("statusByte");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("usePreError");
        QTest::addColumn<bool>("flowShown");
        // True where a single sample with this byte is enough to invalidate the running phase,
        // which also takes the value from the volume row.
        QTest::addColumn<bool>("phaseSpoilt");
        QTest::newRow("1 measuring") << 1 << int(State::SensorState_Measurement) << true << true << false;
        QTest::newRow("3 other warning") << 3 << int(State::SensorState_Measurement) << true << true << false;
        QTest::newRow("5 temperature sensor") << 5 << int(State::SensorState_TempSensorDefect) << true << true << false;
        // Bytes 9, 130 and 131 all report OutOfAngle but differ in effect: 9 spoils the phase at
        // once, 131 only warns, and 130 asks for an error while the flow is bridged.
        QTest::newRow("9 tilted") << 9 << int(State::SensorState_OutOfAngle) << true << true << true;
        QTest::newRow("16 overflow") << 16 << int(State::SensorState_Overflow) << false << false << true;
        // Reports the same state as byte 16 and hides the flow as well, but asks for a warning
        // instead of an error and leaves the phase valid.
        QTest::newRow("17 overflow with value") << 17 << int(State::SensorState_Overflow) << true << false << false;
        // The flow counts as shown because this is the first held sample after a good one, and the
        // phase survives because the hold count has only reached 1. Ten such samples in a row
        // would spoil it.
        QTest::newRow("130 tilted, held") << 130 << int(State::SensorState_OutOfAngle) << false << true << false;
        QTest::newRow("131 tilted with value") << 131 << int(State::SensorState_OutOfAngle) << true << true << false;
        QTest::newRow("132 water inside") << 132 << int(State::SensorState_WaterInDevice) << true << false << true;
        QTest::newRow("133 other warning") << 133 << int(State::SensorState_Measurement) << true << true << false;
        QTest::newRow("135 implausible") << 135 << int(State::SensorState_ValueImplausible) << true << true << false;
    }

    void sensorStateTable()
    {
        QFETCH(int, statusByte);
        QFETCH(int, state);
        QFETCH(bool, usePreError);
        QFETCH(bool, flowShown);
        QFETCH(bool, phaseSpoilt);
        PyrovaneRig rig;
        rig.go(WorkflowState::Settings);
        rig.sample(6.0f, 40.0f);
        rig.go(WorkflowState::Measurement);
        // Placed after the good sample and the state change, so that the counts below cover only
        // the samples with the status byte under test.
        QSignalSpy states(rig.provider(), &PyrovaneDataProvider::deviceSensorStateChanged);
        rig.sample(6.0f, 40.0f, quint8(statusByte));
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.at(0).at(0).toInt(), state);
        QCOMPARE(states.at(0).at(1).toBool(), usePreError);
        QCOMPARE(rig.text(10) != QStringLiteral("----"), flowShown);
        QCOMPARE(rig.provider()->isMeasurementValid(), !phaseSpoilt);
        // An invalid phase has to be visible to the user too: the volume row loses its value
        // exactly when the provider calls the measurement invalid.
        QCOMPARE(rig.text(11) == QStringLiteral("----"), phaseSpoilt);
        // Shows that the report reached the controller, which takes its sensor state from the
        // provider's signal.
        QCOMPARE(rig.controller->sensorState(), State::SensorStateType(state));

        // The same state again is reported again.
        rig.sample(6.0f, 40.0f, quint8(statusByte));
        QCOMPARE(states.size(), 2);
        // Settings makes the next phase valid again.
        rig.go(WorkflowState::Settings);
        // No new sample is needed for this: entering Settings alone lifts the invalidity, even
        // though the last status byte was a bad one.
        QVERIFY(rig.provider()->isMeasurementValid());
    }

    // An overflow spoils the whole phase, not just its own sample. The good sample after it does
    // not bring the volume back, the reason stays readable in the row's info, and in the results
    // the average flow and the heat flow have no value either.
    void overflowWhileMeasuringNamesTheReason()
    {
        PyrovaneRig rig;
        rig.go(WorkflowState::Settings);
        rig.sample(6.0f, 40.0f);
        rig.go(WorkflowState::Measurement);
        rig.sample(6.0f, 40.0f, 16);
        rig.sample(6.0f, 40.0f);
        QCOMPARE(rig.text(11), QStringLiteral("----"));
        QCOMPARE(rig.row(11).info, QStringLiteral("Overflow"));
        QCOMPARE(rig.row(11).status, int(MeasurementEntity::EntityStatus_Missing));
        rig.go(WorkflowState::PostMeasurement);
        QCOMPARE(rig.text(10), QStringLiteral("----")); // the average flow
        QCOMPARE(rig.text(12), QStringLiteral("----"));
    }

    // The volume is the flow times the time since the previous sample,
    // from 0 at the first pass of each phase; the time row counts the
    // phase's seconds.
    void volumeRestartsWithEachPhase()
    {
        PyrovaneRig rig;
        rig.go(WorkflowState::Settings);
        rig.sample(6.0f, 40.0f);
        // Two samples in Settings move the clock on and carry flow, yet the phase must still begin
        // at 0.00 l and 00:00, because time spent before Measurement does not count.
        rig.sample(6.0f, 40.0f);
        rig.go(WorkflowState::Measurement);
        QCOMPARE(rig.text(11), QStringLiteral("0.00"));
        QCOMPARE(rig.text(5), QStringLiteral("00:00"));
        rig.sample(6.0f, 40.0f);
        rig.sample(12.0f, 40.0f, 1, 2000);
        rig.sample(3.0f, 40.0f, 1, 2000);
        // 6 l/min for 1 s, 12 l/min for 2 s, 3 l/min for 2 s
        QCOMPARE(rig.text(11), QStringLiteral("0.60"));
        QCOMPARE(rig.text(5), QStringLiteral("00:05"));
        QCOMPARE(rig.row(5).description.name, QStringLiteral("Measurement Time"));
        QCOMPARE(rig.row(5).description.unit, 36);
        QCOMPARE(rig.row(11).description.unit, 24);
        QCOMPARE(rig.provider()->elapsedMilliseconds(), 5000);

        rig.go(WorkflowState::PostMeasurement);
        rig.go(WorkflowState::Settings);
        // A minute at 6 l/min would add 6 l if the second phase counted from an earlier sample.
        // The volume must be 0.00 on entry and only 0.10 after the one second that belongs to the
        // phase.
        rig.sample(6.0f, 40.0f, 1, 60000);
        rig.go(WorkflowState::Measurement);
        QCOMPARE(rig.text(11), QStringLiteral("0.00"));
        rig.sample(6.0f, 40.0f);
        QCOMPARE(rig.text(11), QStringLiteral("0.10"));
        QCOMPARE(rig.text(5), QStringLiteral("00:01"));
    }

    // Average flow and heat flow of a phase: 6 l/min for 3 s from 20 °C to
    // 30 °C is 10 K at 6 l/min, 4.19 kW, in every unit (a difference shown
    // in °F is 1.8 times the kelvin).
    void resultRowsInEachUnit_data()
    {
        QTest::addColumn<int>("temperatureIndex");
        QTest::addColumn<int>("flowIndex");
        QTest::addColumn<QStringList>("results");
        // The start is the reading that was current when the phase began, and the difference is 30
        // - 20 = 10. The volume is 3 s at 6 l/min, 6 x 3/60 = 0.30 l, and the heat flow of 4.18668
        // kW is rounded to 4.2.
        QTest::newRow("°C, l/min") << 0 << 1
                                   << QStringList{"5 Measurement Time: 00:03 36 [1]",
                                                  "7 Temperature start: 20.0 8 [1]",
                                                  "8 Temperature end: 30.0 8 [1]",
                                                  "9 Temperature difference: 10.0 8 [1]",
                                                  "10 Ø Volume flow: 6.00 31 [1]",
                                                  "11 Volume: 0.30 24 [1]",
                                                  "12 Q-flow: 4.2 29 [1]"};
        // Same phase, other units: 20 x 1.8 + 32 = 68, 30 x 1.8 + 32 = 86, 10 x 1.8 = 18 and 6 x
        // 60 = 360. Volume and heat flow do not change, so the heat flow must not be worked out
        // from the displayed numbers.
        QTest::newRow("°F, l/h") << 1 << 2
                                 << QStringList{"5 Measurement Time: 00:03 36 [1]",
                                                "7 Temperature start: 68.0 9 [1]",
                                                "8 Temperature end: 86.0 9 [1]",
                                                "9 Temperature difference: 18.0 9 [1]",
                                                "10 Ø Volume flow: 360 32 [1]",
                                                "11 Volume: 0.30 24 [1]",
                                                "12 Q-flow: 4.2 29 [1]"};
    }

    void resultRowsInEachUnit()
    {
        QFETCH(int, temperatureIndex);
        QFETCH(int, flowIndex);
        QFETCH(QStringList, results);
        PyrovaneRig rig;
        rig.controller->setCurrentUnitTemperatureIndex(temperatureIndex);
        rig.controller->setCurrentUnitVolumeFlowIndex(flowIndex);
        rig.go(WorkflowState::Settings);
        // The only sample at 20 °C comes before the phase and supplies its start temperature. The
        // three samples at 30 °C then make up the three seconds.
        rig.sample(6.0f, 20.0f);
        rig.go(WorkflowState::Measurement);
        rig.sample(6.0f, 30.0f);
        rig.sample(6.0f, 30.0f);
        rig.sample(6.0f, 30.0f);
        rig.go(WorkflowState::PostMeasurement);
        QCOMPARE(describe(rig.provider()->currentData()), results);
        // Results stay while the module goes on.
        rig.sample(12.0f, 50.0f);
        QCOMPARE(describe(rig.provider()->currentData()), results);
    }

    // Stopped at once: no time has passed, so there is no average flow and
    // no heat flow (not a division by zero).
    void noAverageBeforeTimePasses()
    {
        PyrovaneRig rig;
        rig.go(WorkflowState::Settings);
        rig.sample(6.0f, 20.0f);
        rig.go(WorkflowState::Measurement);
        // No sample lies between the two state changes, so the elapsed time is 0 ms. The averages
        // have no value then, while the volume is a real zero and reads 0.00.
        rig.go(WorkflowState::PostMeasurement);
        QCOMPARE(rig.text(10), QStringLiteral("----"));
        QCOMPARE(rig.row(10).info, QStringLiteral("Value Missing"));
        QCOMPARE(rig.text(12), QStringLiteral("----"));
        QCOMPARE(rig.text(11), QStringLiteral("0.00"));
    }

    void heatFlowTakesKelvin_data()
    {
        QTest::addColumn<double>("litresPerMinute");
        QTest::addColumn<double>("kelvin");
        QTest::addColumn<double>("kilowatt");
        QTest::newRow("10 K at 6 l/min") << 6.0 << 10.0 << 4.18668276;
        // Twice the flow and four times the difference of the row above, so eight times the power:
        // 8 x 4.18668276 = 33.49346208, given here with seven decimals.
        QTest::newRow("40 K at 12 l/min") << 12.0 << 40.0 << 33.4934621;
        QTest::newRow("no flow") << 0.0 << 40.0 << 0.0;
    }

    void heatFlowTakesKelvin()
    {
        QFETCH(double, litresPerMinute);
        QFETCH(double, kelvin);
        QFETCH(double, kilowatt);
        // An absolute tolerance, because the expected numbers are rounded: the 12 l/min row is off
        // by about 2e-8. QCOMPARE's much tighter relative comparison of doubles would reject that.
        QVERIFY(qAbs(PyrovaneDataProvider::heatFlowKilowatt(litresPerMinute, kelvin) - kilowatt) < 1e-6);
    }

    // The difference row of a phase in °F is converted by the gain alone
    // (a 10 K rise is 18 °F, not 50 °F).
    void differenceWhileMeasuringByGain()
    {
        PyrovaneRig rig;
        rig.controller->setCurrentUnitTemperatureIndex(1);
        rig.go(WorkflowState::Settings);
        rig.sample(6.0f, 20.0f);
        rig.go(WorkflowState::Measurement);
        rig.sample(6.0f, 30.0f);
        rig.sample(6.0f, 30.0f);
        QCOMPARE(rig.text(9), QStringLiteral("18.0"));
        QCOMPARE(rig.row(9).description.unit, 9);
        // The offset of 32 does apply to temperatures themselves: 20 °C gives 68 and 30 °C gives
        // 86. Only the difference between them goes without it.
        QCOMPARE(rig.text(7), QStringLiteral("68.0"));
        QCOMPARE(rig.text(6), QStringLiteral("86.0"));
    }

    // Project rows (keys 0 to 4) for the pairs with label and value, in every
    // state but None and Error. (The chart's channels are known by then, so
    // the live rows come without the volume.)
    void projectRows_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QList<int>>("keys");
        QTest::newRow("None") << int(WorkflowState::None) << QList<int>{6, 10};
        QTest::newRow("Settings") << int(WorkflowState::Settings) << QList<int>{0, 2, 6, 10};
        QTest::newRow("Measurement") << int(WorkflowState::Measurement) << QList<int>{0, 2, 5, 6, 7, 9, 10, 11};
        // On the way from Measurement to the results the live temperature (6) gives way to the end
        // temperature (8), and the heat flow (12) is added. Key 10 stays but now holds the average
        // flow.
        QTest::newRow("PostMeasurement") << int(WorkflowState::PostMeasurement)
                                         << QList<int>{0, 2, 5, 7, 8, 9, 10, 11, 12};
        QTest::newRow("Error") << int(WorkflowState::Error) << QList<int>{6, 10};
    }

    void projectRows()
    {
        QFETCH(int, state);
        QFETCH(QList<int>, keys);
        PyrovaneRig rig;
        // Five label and value pairs for keys 0 to 4. "Order" and "Room" are complete and give
        // rows 0 and 2; "Location" and "Point" lack a value and the fourth pair lacks a label, so
        // keys 1, 3 and 4 stay out. A skipped pair leaves a gap and does not move the later keys
        // up.
        rig.provider()->setProjectInformationTexts("Order", "4711", "Location", "", "Room", "Kitchen", "", "x",
                                                   "Point", "");
        // One full round and back to None first, so that each data row starts from the same
        // history, with the chart's channels already found.
        rig.go(WorkflowState::Settings);
        rig.go(WorkflowState::Measurement);
        rig.go(WorkflowState::PostMeasurement);
        rig.go(WorkflowState::Settings);
        rig.go(WorkflowState::None);
        rig.sample(6.0f, 20.0f);
        // Measurement is entered from Settings, and the results from Settings and Measurement, so
        // that a phase really began before its rows are checked. The other target states are
        // entered straight from None.
        if (state == int(WorkflowState::Measurement) || state == int(WorkflowState::PostMeasurement))
            rig.go(WorkflowState::Settings);
        if (state == int(WorkflowState::PostMeasurement))
            rig.go(WorkflowState::Measurement);
        rig.go(WorkflowState::WorkflowStateType(state));
        rig.sample(6.0f, 20.0f);
        QCOMPARE(keysOf(rig.provider()->currentData()), keys);
        // No expected list in the table is empty, so first() is valid here. A first key of 0 marks
        // the states in which project rows are shown.
        if (keys.first() == 0) {
            QCOMPARE(rig.row(0).description.name, QStringLiteral("Order"));
            QCOMPARE(rig.row(0).value, QStringLiteral("4711"));
            QCOMPARE(rig.row(2).value, QStringLiteral("Kitchen"));
        }
    }

    // The same state again neither resets the phase nor runs a pass.
    void unchangedStateIsIgnored()
    {
        PyrovaneRig rig;
        rig.go(WorkflowState::Settings);
        rig.sample(6.0f, 20.0f);
        rig.go(WorkflowState::Measurement);
        rig.sample(6.0f, 20.0f);
        rig.sample(6.0f, 20.0f);
        QSignalSpy passes(rig.provider(), &Tamvorin::DataProvider::currentDataChanged);
        // Sent to the provider directly, so that its own check for an unchanged state is what gets
        // tested. If the phase were reset, the elapsed time below would fall from 2000 ms to 0.
        rig.provider()->setWorkflowState(WorkflowState::Measurement);
        QCOMPARE(passes.size(), 0);
        QCOMPARE(rig.provider()->elapsedMilliseconds(), 2000);
        rig.sample(6.0f, 20.0f);
        QCOMPARE(rig.text(5), QStringLiteral("00:03"));
        QCOMPARE(rig.text(11), QStringLiteral("0.30"));
        // A new state runs a pass at once.
        rig.provider()->setWorkflowState(WorkflowState::PostMeasurement);
        // One pass for the last sample and one for the change of state, which has to publish the
        // results without waiting for another sample.
        QCOMPARE(passes.size(), 2);
        QVERIFY(rig.provider()->currentData().contains(12));
    }

    // The views see the rows of a new state at once, also when the last
    // sample came a moment ago (their throttle would hold the results back).
    void viewsTakeTheNewStatesRowsAtOnce()
    {
        PyrovaneRig rig;
        rig.go(WorkflowState::Settings);
        rig.sample(6.0f, 20.0f);
        rig.go(WorkflowState::Measurement);
        rig.sample(6.0f, 30.0f);
        // Only 100 ms after the previous sample, so the state change that follows falls into the
        // time in which the views' updates are held back.
        rig.sample(6.0f, 30.0f, 1, 100);
        // Watches the signal meant for the views; the test of passes above watches
        // currentDataChanged instead. Its first argument carries the rows.
        QSignalSpy shown(rig.provider(), &Tamvorin::DataProvider::dataChanged);
        rig.go(WorkflowState::PostMeasurement);
        QVERIFY(!shown.isEmpty());
        const auto rows = shown.last().at(0).value<Tamvorin::MeasurementEntityMultiMap>();
        QVERIFY(rows.contains(PyrovaneDataProvider::KeyHeatFlow));
        QVERIFY(rows.contains(PyrovaneDataProvider::KeyTemperatureEnd));
        QVERIFY(!rows.contains(PyrovaneDataProvider::KeyTemperature));
    }

    // --- controller -------------------------------------------------------------------

    void firstStart()
    {
        PyrovaneRig rig;
        PyrovaneAppletController &controller = *rig.controller;
        QCOMPARE(controller.objectName(), QStringLiteral("PyrovaneAppletController"));
        QCOMPARE(controller.allowedTemperatureUnitDescriptionList(), (QStringList{"°C", "°F"}));
        QCOMPARE(controller.allowedVolumeFlowUnitDescriptionList(), (QStringList{"l/s", "l/min", "l/h"}));
        QCOMPARE(controller.currentUnitTemperatureIndex(), 0);
        // On an empty store the flow starts at the list's second entry, l/min, and not at its
        // first. Both defaults are also written to the settings at once, as units 8 and 31, not as
        // list indexes.
        QCOMPARE(controller.currentUnitVolumeFlowIndex(), 1);
        QCOMPARE(controller.compatibleDeviceTypes(), (QStringList{"420", "421"}));
        QCOMPARE(controller.exportFormatNames(), (QStringList{"PDF", "CSV"}));
        QCOMPARE(controller.dataProvider(), rig.provider());
        QCOMPARE(rig.provider()->dataLogger()->loggingInterval(), QTime(0, 0, 1));
        QVERIFY(controller.chartSettingsType()->isY2AxisActive());
        QCOMPARE(QSettings().value(Group + "TemperatureUnit").toInt(), 8);
        QCOMPARE(QSettings().value(Group + "VolumeFlowUnit").toInt(), 31);
    }

    void storedUnitsAreTakenOrReplaced_data()
    {
        QTest::addColumn<QVariant>("storedTemperature");
        QTest::addColumn<QVariant>("storedFlow");
        QTest::addColumn<int>("temperatureIndex");
        QTest::addColumn<int>("temperatureUnit");
        QTest::addColumn<int>("flowIndex");
        QTest::addColumn<int>("flowUnit");
        QTest::newRow("°F, l/h") << QVariant(9) << QVariant(32) << 1 << 9 << 2 << 32;
        QTest::newRow("°C, l/s") << QVariant(8) << QVariant(30) << 0 << 8 << 0 << 30;
        // Both numbers are units the applet uses elsewhere, but not ones offered for the quantity
        // they are stored under. The flow then falls to l/s (30), the first entry, and not to the
        // l/min that an empty store gives.
        QTest::newRow("a volume and a temperature") << QVariant(24) << QVariant(8) << 0 << 8 << 0 << 30;
        QTest::newRow("beyond the unit table") << QVariant(99) << QVariant(-1) << 0 << 8 << 0 << 30;
    }

    // A stored unit that is not offered falls to the list's first entry and
    // is written back.
    void storedUnitsAreTakenOrReplaced()
    {
        QFETCH(QVariant, storedTemperature);
        QFETCH(QVariant, storedFlow);
        QFETCH(int, temperatureIndex);
        QFETCH(int, temperatureUnit);
        QFETCH(int, flowIndex);
        QFETCH(int, flowUnit);
        // Stored before the rig is built, because the controller picks up its units while it is
        // being set up; a later write would not be seen by this test.
        QSettings().setValue(Group + "TemperatureUnit", storedTemperature);
        QSettings().setValue(Group + "VolumeFlowUnit", storedFlow);
        PyrovaneRig rig;
        QCOMPARE(rig.controller->currentUnitTemperatureIndex(), temperatureIndex);
        QCOMPARE(rig.provider()->temperatureUnit(), temperatureUnit);
        QCOMPARE(rig.controller->currentUnitVolumeFlowIndex(), flowIndex);
        QCOMPARE(rig.provider()->volumeFlowUnit(), flowUnit);
        QCOMPARE(QSettings().value(Group + "TemperatureUnit").toInt(), temperatureUnit);
        QCOMPARE(QSettings().value(Group + "VolumeFlowUnit").toInt(), flowUnit);
    }

    // Every choice is stored, restarts the loggers and is announced, also a
    // repeated one; outside the list the index stays and the default is used.
    void unitChoices_data()
    {
        QTest::addColumn<bool>("temperature");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("°F") << true << 1 << 9;
        // Index and unit part here: the index is kept as 5, while the provider and the settings
        // get the default unit 8. Code that reads the index back must not assume that it lies
        // within the list.
        QTest::newRow("temperature beyond the list") << true << 5 << 8;
        QTest::newRow("l/h") << false << 2 << 32;
        // The default for the flow is l/min (31), whereas an unsuitable stored unit falls back to
        // l/s (30).
        QTest::newRow("flow before the list") << false << -1 << 31;
    }

    void unitChoices()
    {
        QFETCH(bool, temperature);
        QFETCH(int, index);
        QFETCH(int, unit);
        PyrovaneRig rig;
        QSignalSpy announced(rig.controller.get(), &AppletControllerBase::currentUnitChanged);
        QSignalSpy restarted(rig.provider(), &Tamvorin::DataProvider::unitChanged);
        // The second round repeats the same index. Both signals must fire again, so listeners
        // cannot take them as proof that the unit has changed.
        for (int call = 1; call <= 2; ++call) {
            if (temperature)
                rig.controller->setCurrentUnitTemperatureIndex(index);
            else
                rig.controller->setCurrentUnitVolumeFlowIndex(index);
            QCOMPARE(announced.size(), call);
            QCOMPARE(restarted.size(), call);
        }
        const QString key = temperature ? "TemperatureUnit" : "VolumeFlowUnit";
        QCOMPARE(QSettings().value(Group + key).toInt(), unit);
        QCOMPARE(temperature ? rig.controller->currentUnitTemperatureIndex()
                             : rig.controller->currentUnitVolumeFlowIndex(),
                 index);
        QCOMPARE(temperature ? rig.provider()->temperatureUnit() : rig.provider()->volumeFlowUnit(), unit);
    }

    void chartFollowsTheUnits_data()
    {
        QTest::addColumn<int>("temperatureIndex");
        QTest::addColumn<int>("flowIndex");
        QTest::addColumn<double>("flowMaximum");
        QTest::addColumn<double>("temperatureMinimum");
        QTest::addColumn<double>("temperatureMaximum");
        QTest::newRow("°C, l/min") << 0 << 1 << 18.0 << 0.0 << 80.0;
        // The axis limits are converted from those above: 18 x 60 = 1080 for the flow, 0 x 1.8 +
        // 32 = 32 and 80 x 1.8 + 32 = 176 for the temperature.
        QTest::newRow("°F, l/h") << 1 << 2 << 1080.0 << 32.0 << 176.0;
    }

    void chartFollowsTheUnits()
    {
        QFETCH(int, temperatureIndex);
        QFETCH(int, flowIndex);
        QFETCH(double, flowMaximum);
        QFETCH(double, temperatureMinimum);
        QFETCH(double, temperatureMaximum);
        PyrovaneRig rig;
        rig.controller->setCurrentUnitTemperatureIndex(temperatureIndex);
        rig.controller->setCurrentUnitVolumeFlowIndex(flowIndex);
        QSignalSpy announced(rig.controller->chartConfigurationDataCollection(),
                             &ChartConfigurationDataCollection::chartConfigurationDataCollectionChanged);
        rig.controller->configureGraph();
        // At least one, since the test does not fix how often the collection is announced while
        // the graph is set up.
        QVERIFY(announced.size() >= 1);
        ChartConfigurationData *chart = rig.chart();
        QVERIFY(chart);
        QCOMPARE(chart->index(), 0);
        QCOMPARE(chart->axisY1().selections(), (QList<int>{1, 2}));
        QCOMPARE(chart->axisY1().minimum(), 0.0);
        QVERIFY(qAbs(chart->axisY1().maximum() - flowMaximum) < 1e-6);
        QCOMPARE(chart->axisY2().selections(), QList<int>{0});
        QVERIFY(qAbs(chart->axisY2().minimum() - temperatureMinimum) < 1e-6);
        QVERIFY(qAbs(chart->axisY2().maximum() - temperatureMaximum) < 1e-6);
    }

    // Visible: tilt and overflow warn or fail as the provider asks, water in
    // the housing warns once and the warning stays until the applet is left;
    // hidden: every state clears both flags and the latch.
    void flagsFollowTheStates_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QList<int>>("states");     // a state, then its usePreError (0/1)
        QTest::addColumn<bool>("preError");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("latched");
        const int tilt = State::SensorState_OutOfAngle;
        const int overflow = State::SensorState_Overflow;
        const int water = State::SensorState_WaterInDevice;
        const int measuring = State::SensorState_Measurement;
        QTest::newRow("tilt warns") << true << QList<int>{tilt, 1} << true << false << false;
        QTest::newRow("tilt fails") << true << QList<int>{tilt, 0} << false << true << false;
        QTest::newRow("overflow fails") << true << QList<int>{overflow, 0} << false << true << false;
        QTest::newRow("failure, then measuring")
                << true << QList<int>{tilt, 0, measuring, 1} << false << false << false;
        QTest::newRow("warning, then measuring")
                << true << QList<int>{overflow, 1, measuring, 1} << false << false << false;
        QTest::newRow("water warns") << true << QList<int>{water, 1} << true << false << true;
        // Traced: water sets the warning and the latch, measuring leaves both, the tilt then asks
        // for an error, and the last measuring clears the error while the latched warning remains.
        QTest::newRow("water's warning stays")
                << true << QList<int>{water, 1, measuring, 1, tilt, 0, measuring, 1} << true << false << true;
        QTest::newRow("hidden: tilt") << false << QList<int>{tilt, 0} << false << false << false;
        QTest::newRow("hidden: water") << false << QList<int>{water, 1} << false << false << false;
    }

    void flagsFollowTheStates()
    {
        QFETCH(bool, visible);
        QFETCH(QList<int>, states);
        QFETCH(bool, preError);
        QFETCH(bool, error);
        QFETCH(bool, latched);
        PyrovaneRig rig;
        rig.controller->setIsVisible(visible);
        QSignalSpy changes(rig.controller.get(), &PyrovaneAppletController::sensorStateChanged);
        // The list is read in pairs, a state and then its flag; the i + 1 bound keeps a half pair
        // from being read. Emitting the provider's signal directly allows combinations that would
        // otherwise need particular status bytes.
        for (int i = 0; i + 1 < states.size(); i += 2)
            emit rig.provider()->deviceSensorStateChanged(State::SensorStateType(states[i]), states[i + 1] != 0);
        QCOMPARE(rig.controller->isPreError(), preError);
        QCOMPARE(rig.controller->isError(), error);
        QCOMPARE(rig.controller->isWaterInDeviceReported(), latched);
        // The second entry from the end is the state of the last pair. It is expected for a hidden
        // applet too: hiding suppresses the flags, not the state itself.
        QCOMPARE(rig.controller->sensorState(), State::SensorStateType(states[states.size() - 2]));
        QVERIFY(changes.size() >= 1);
        // The signal's second argument is the state before the change. No sample has been taken
        // yet, so the first change must start from None.
        QCOMPARE(changes.first().at(1).value<State::SensorStateType>(), State::SensorState_None);
    }

    void leavingClearsTheLatch()
    {
        PyrovaneRig rig;
        rig.controller->setIsVisible(true);
        emit rig.provider()->deviceSensorStateChanged(State::SensorState_WaterInDevice, true);
        QVERIFY(rig.controller->isPreError());
        rig.controller->setIsVisible(false);
        // The flags are checked only after a state has arrived while hidden, since it is the
        // handling of such a state that clears them. Measuring alone would not do it in a visible
        // applet, where the water warning stays.
        emit rig.provider()->deviceSensorStateChanged(State::SensorState_Measurement, true);
        QVERIFY(!rig.controller->isPreError());
        QVERIFY(!rig.controller->isWaterInDeviceReported());
        // Back again: water warns once more.
        rig.controller->setIsVisible(true);
        emit rig.provider()->deviceSensorStateChanged(State::SensorState_WaterInDevice, true);
        QVERIFY(rig.controller->isPreError());
    }

    // A module in a tilt or overflow state is told its error again after
    // each workflow change but the one to the results.
    void errorStatusKeptOnWorkflowChanges_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("errorWritten");
        QTest::newRow("tilt, to Measurement") << int(State::SensorState_OutOfAngle) << int(WorkflowState::Measurement)
                                              << true;
        QTest::newRow("overflow, to Settings") << int(State::SensorState_Overflow) << int(WorkflowState::Settings)
                                               << true;
        QTest::newRow("tilt, to the results") << int(State::SensorState_OutOfAngle)
                                              << int(WorkflowState::PostMeasurement) << false;
        QTest::newRow("measuring, to Measurement")
                << int(State::SensorState_Measurement) << int(WorkflowState::Measurement) << false;
        // Reported with usePreError false like the others, yet no error status is expected: only
        // the tilt and overflow states lead to the repeated write.
        QTest::newRow("water, to Measurement")
                << int(State::SensorState_WaterInDevice) << int(WorkflowState::Measurement) << false;
    }

    void errorStatusKeptOnWorkflowChanges()
    {
        QFETCH(int, state);
        QFETCH(int, target);
        QFETCH(bool, errorWritten);
        PyrovaneRig rig;
        rig.go(WorkflowState::Settings);
        // Puts the rig in a fitting state before the target. For the results this is the phase
        // they belong to; for the target Measurement the later call repeats the current state, and
        // the write is still expected, although the provider ignores a repeated state.
        if (target != int(WorkflowState::Settings))
            rig.go(WorkflowState::Measurement);
        else
            rig.go(WorkflowState::None);
        emit rig.provider()->deviceSensorStateChanged(State::SensorStateType(state), false);
        rig.scheduler.settle();
        // Lets pending writes finish and throws them away, so that the list read after the
        // workflow change holds only what that change caused.
        rig.module.takeControlWrites();
        rig.go(WorkflowState::WorkflowStateType(target));
        rig.scheduler.settle();
        const QList<TamvorinTest::FakeSensorModule::ControlWrite> writes = rig.module.takeControlWrites();
        bool written = false;
        // Other writes may come along with the change, so the test searches for one with the
        // controller's error status and an empty command instead of comparing the whole list.
        for (const auto &write : writes)
            written = written || (write.status == rig.controller->errorBcmStatus() && write.command.isEmpty());
        QCOMPARE(written, errorWritten);
        // Confirms that the change took effect, so that a missing write in the false rows cannot
        // simply come from a workflow change that was not carried out.
        QCOMPARE(int(rig.provider()->workflowState()), target);
    }
};

// The test class is declared in a source file, so the moc output has to be included here, after
// the class; without it the class's meta-object code would be missing when linking.
TAMVORIN_TEST_GUILESS_MAIN(TestPyrovaneAppletController)
#include "tst_pyrovaneappletcontroller.moc"
