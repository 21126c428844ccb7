/*
 * Feeds raw sensor values and status bytes through the fake module into the provider and reads
 * what becomes of them: baseline, concentration text, sensor state and signals. The baseline
 * starts at 255 and falls with lower raw values; the rise of a value above it is turned into ppm
 * through a table. Because the baseline outlives a sample, tests begin with a value that fixes it,
 * and the order of samples decides the result. The controller in the rig takes over the provider's
 * states and answers a button press in Overload with a baseline reset.
 */
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/gasleakage/GasLeakageAppletController.h"
#include "applets/measurement/gasleakage/GasLeakageDataProvider.h"

#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;
using State = GasLeakageSensorState;

// Lets the sensor state be the type of a data column, which QTest handles through the meta-type
// system.
Q_DECLARE_METATYPE(TamvorinUi::GasLeakageSensorState::SensorStateType)

namespace {

// The methane module on the fake transport: its first value is the
// concentration, its second the raw sensor signal.
struct GasRig : SensorModuleRig<GasLeakageAppletController>
{
    // Gives the module its type before the first sample; a test may identify another type later,
    // as onlyTheGasModuleGivesRows does.
    GasRig() { identifyAs(QStringLiteral("110")); }

    GasLeakageDataProvider *gas() const { return controller->gasLeakageDataProvider(); }

    // One sample: the module's concentration (its own, before the table) and raw signal.
    void sample(float raw, quint8 statusByte = 1, float moduleConcentration = 0.0f)
    {
        // Concentration and raw signal share the status byte, while the two remaining values stay
        // 0 with status 1. The values have to be in the module before measure() runs.
        module.setValues(0, {moduleConcentration, raw, 0, 0}, {statusByte, statusByte, 1, 1});
        measure();
    }

    // Row 1 holds the concentration. If the row is missing, value() yields a default entity
    // instead of failing.
    QString concentrationText() const { return gas()->currentData().value(1).value; }
};

} // namespace

class TestGasLeakageDataProvider : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    // The rise above a baseline of 200, through the table.
    void concentrationOfTheRawRise_data()
    {
        // The rows read best with the baseline of 200 taken off: 206 is a rise of 6, the first
        // point with 0 ppm; 230 is 30 and 100 ppm; 440 is 240, the last point with 3000 ppm.
        // Outside the table the end values hold, so 700 still gives 3000.
        QTest::addColumn<float>("raw");
        QTest::addColumn<QString>("ppm");
        QTest::addColumn<double>("ppmValue");
        QTest::newRow("below the first point") << 205.0f << "0" << 0.0;
        QTest::newRow("exactly the first point") << 206.0f << "0" << 0.0;
        QTest::newRow("second point") << 230.0f << "100" << 100.0;
        QTest::newRow("between points") << 252.5f << "250" << 250.0;
        QTest::newRow("between the last points") << 438.0f << "2450" << 2450.0;
        QTest::newRow("exactly the last point") << 440.0f << "3000" << 3000.0;
        QTest::newRow("far beyond") << 700.0f << "3000" << 3000.0;
    }

    void concentrationOfTheRawRise()
    {
        QFETCH(float, raw);
        QFETCH(QString, ppm);
        QFETCH(double, ppmValue);
        GasRig rig;
        rig.sample(200.0f);
        QCOMPARE(rig.gas()->baseline(), 200.0);
        QCOMPARE(rig.concentrationText(), QStringLiteral("0"));

        QSignalSpy processed(rig.gas(), &GasLeakageDataProvider::inputDataProcessed);
        // The module claims 9999 ppm of its own here, which must not show up: the result comes
        // from the raw signal alone.
        rig.sample(raw, 1, 9999.0f);
        QCOMPARE(rig.concentrationText(), ppm);
        QCOMPARE(processed.count(), 1);
        // The signal hands on the raw value as measured, for example 230 and not the rise of 30.
        QCOMPARE(processed.at(0).at(0).toDouble(), double(raw));
        QCOMPARE(processed.at(0).at(1).toDouble(), ppmValue);
        // Only a found concentration lets the baseline rise again within 6.
        QCOMPARE(rig.gas()->isBaselineRearmed(), ppmValue > 0.0);
        QCOMPARE(rig.gas()->baseline(), 200.0);
    }

    void baselineFollowsTheCleanAir_data()
    {
        // A lower value pulls the baseline down at once, cut to a whole number: 150.7 gives 150.
        // Upwards it moves after a finding and by less than 6: after 180 and 210, a value of 184
        // lifts it to 184 and uses up the rearming, while 186, exactly 6 above, leaves it at 180
        // and still rearmed. A first value of 260 does not lift the start of 255.
        QTest::addColumn<QList<float>>("raws");
        QTest::addColumn<double>("baseline");
        QTest::addColumn<bool>("rearmed");
        QTest::addColumn<QString>("ppm");
        QTest::newRow("first value below the start") << QList<float>{180.0f} << 180.0 << false << "0";
        QTest::newRow("first value above the start") << QList<float>{260.0f} << 255.0 << false << "0";
        QTest::newRow("truncated") << QList<float>{180.0f, 150.7f} << 150.0 << false << "0";
        QTest::newRow("not up without a finding") << QList<float>{180.0f, 184.0f} << 180.0 << false << "0";
        QTest::newRow("up within 6 after a finding") << QList<float>{180.0f, 210.0f, 184.0f} << 184.0 << false << "0";
        QTest::newRow("not up by 6 after a finding") << QList<float>{180.0f, 210.0f, 186.0f} << 180.0 << true << "0";
        QTest::newRow("the finding itself") << QList<float>{180.0f, 210.0f} << 180.0 << true << "100";
    }

    void baselineFollowsTheCleanAir()
    {
        QFETCH(QList<float>, raws);
        QFETCH(double, baseline);
        QFETCH(bool, rearmed);
        QFETCH(QString, ppm);
        GasRig rig;
        for (float raw : raws)
            rig.sample(raw);
        QCOMPARE(rig.gas()->baseline(), baseline);
        QCOMPARE(rig.gas()->isBaselineRearmed(), rearmed);
        QCOMPARE(rig.concentrationText(), ppm);
    }

    // The status byte of the concentration decides the state; a value the
    // module marks as missing keeps its own text and is not announced.
    void sensorStateOfTheStatusByte_data()
    {
        // Bit 0 tells whether a value is there, the other bits select the state: 14 and 15 both
        // mean warm-up, but just 15 gives 100 ppm and a processed signal. The pairs 20 and 21, 130
        // and 131, 2 and 3 follow the same pattern.
        QTest::addColumn<int>("statusByte");
        QTest::addColumn<State::SensorStateType>("state");
        QTest::addColumn<QString>("ppm");
        QTest::addColumn<int>("processed");
        QTest::newRow("measuring") << 1 << State::SensorState_Measurement << "100" << 1;
        QTest::newRow("warming up, no value") << 14 << State::SensorState_Warmup << "----" << 0;
        QTest::newRow("warming up, value") << 15 << State::SensorState_Warmup << "100" << 1;
        QTest::newRow("out of range") << 20 << State::SensorState_OutOfRange << "----" << 0;
        QTest::newRow("out of range, value") << 21 << State::SensorState_OutOfRange << "100" << 1;
        QTest::newRow("overload") << 130 << State::SensorState_Overload << "----" << 0;
        QTest::newRow("overload, value") << 131 << State::SensorState_Overload << "100" << 1;
        QTest::newRow("other") << 2 << State::SensorState_Error << "----" << 0;
        QTest::newRow("other with value") << 3 << State::SensorState_Error << "100" << 1;
    }

    void sensorStateOfTheStatusByte()
    {
        QFETCH(int, statusByte);
        QFETCH(State::SensorStateType, state);
        QFETCH(QString, ppm);
        QFETCH(int, processed);
        GasRig rig;
        // Fixes the baseline at 200 with a good status before the spy exists, so 230 means 100 ppm
        // and the count covers the second sample alone.
        rig.sample(200.0f);
        QSignalSpy spy(rig.gas(), &GasLeakageDataProvider::inputDataProcessed);
        rig.sample(230.0f, quint8(statusByte));
        QCOMPARE(rig.controller->sensorState(), state);
        QCOMPARE(rig.concentrationText(), ppm);
        QCOMPARE(spy.count(), processed);
        QCOMPARE(rig.controller->isError(), state == State::SensorState_Overload);
    }

    void onlyTheGasModuleGivesRows_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("showRaw");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<State::SensorStateType>("state");
        QTest::newRow("110") << "110" << false << QList<int>{1} << State::SensorState_Measurement;
        QTest::newRow("110 with raw value") << "110" << true << QList<int>{0, 1} << State::SensorState_Measurement;
        QTest::newRow("310") << "310" << true << QList<int>{} << State::SensorState_None;
        QTest::newRow("136") << "136" << false << QList<int>{} << State::SensorState_None;
    }

    void onlyTheGasModuleGivesRows()
    {
        QFETCH(QString, type);
        QFETCH(bool, showRaw);
        QFETCH(QList<int>, rows);
        QFETCH(State::SensorStateType, state);
        GasRig rig;
        // Runs as type 110 and fills the rows, so the types without rows have to clear what is
        // already there and report None.
        rig.sample(200.0f);
        rig.identifyAs(type);
        rig.gas()->setShowRawValue(showRaw);
        QSignalSpy states(rig.gas(), &GasLeakageDataProvider::deviceSensorStateChanged);
        rig.sample(230.0f);
        QCOMPARE(rig.gas()->currentData().keys(), rows);
        // One sample brings one state signal, also for a type that gives no rows.
        QCOMPARE(states.count(), 1);
        QCOMPARE(rig.controller->sensorState(), state);
        // Type 310 asks for the raw value too but has no rows to look at. The raw text keeps one
        // decimal, the concentration none.
        if (showRaw && !rows.isEmpty()) {
            const MeasurementEntity raw = rig.gas()->currentData().value(0);
            QCOMPARE(raw.value, QStringLiteral("230.0"));
            QCOMPARE(rig.concentrationText(), QStringLiteral("100"));
        }
    }

    // Connected: the held values stay; disconnected: they go too.
    void resetOfTheBaseline_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("connected") << true;
        QTest::newRow("disconnected") << false;
    }

    void resetOfTheBaseline()
    {
        QFETCH(bool, connected);
        GasRig rig;
        // 180 sets the baseline, and 210, a rise of 30, is the finding that rearms it, so the
        // reset has both a baseline and a flag to undo.
        rig.sample(180.0f);
        rig.sample(210.0f);
        QVERIFY(rig.gas()->isBaselineRearmed());
        rig.gas()->resetBaseline(connected);
        // The start value and the cleared flag do not depend on the argument; that decides over
        // the held entities alone.
        QCOMPARE(rig.gas()->baseline(), 255.0);
        QVERIFY(!rig.gas()->isBaselineRearmed());
        QCOMPARE(rig.gas()->ppmEntity().value, connected ? QStringLiteral("100") : QString());
        QCOMPARE(rig.gas()->rawEntity().value, connected ? QStringLiteral("210.0") : QString());
        // The next clean air sets the baseline again.
        rig.sample(190.0f);
        // 190 lies below 255 and so becomes the baseline itself, which makes the rise 0.
        QCOMPARE(rig.gas()->baseline(), 190.0);
        QCOMPARE(rig.concentrationText(), QStringLiteral("0"));
    }

    // An acknowledged overload starts the baseline again: the gas that is
    // left no longer counts as clean air.
    void acknowledgedOverloadRestartsTheBaseline()
    {
        GasRig rig;
        // A hidden applet ignores the button, and the press below would then neither write nor
        // reset.
        rig.controller->setIsVisible(true);
        rig.sample(180.0f);
        // Status 131 is Overload with a value present; 500 is far above 180 and leaves the
        // baseline where it is.
        rig.sample(500.0f, 131);
        QCOMPARE(rig.controller->sensorState(), State::SensorState_Overload);
        // Clears the packets written so far, so the single write counted below belongs to the
        // press.
        rig.module.takeControlWrites();
        emit rig.moduleDevice()->qorbsButtonPressed(Tamvorin::BcmStatus(0xC5, 0x0B));
        const QList<TamvorinTest::FakeSensorModule::ControlWrite> writes = rig.module.takeControlWrites();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.at(0).command, QByteArrayLiteral("Z_HRV_ACK"));
        QCOMPARE(rig.gas()->baseline(), 255.0);
        // 230 lies below the restarted 255, becomes the baseline and shows 0 ppm. Against the
        // former 180 it would be a rise of 50 and show a concentration.
        rig.sample(230.0f);
        QCOMPARE(rig.gas()->baseline(), 230.0);
        QCOMPARE(rig.concentrationText(), QStringLiteral("0"));
        QCOMPARE(rig.controller->sensorState(), State::SensorState_Measurement);
    }
};

// The .moc include below supplies the meta-object code of the test class, through which QTest
// finds its slots by name.
TAMVORIN_TEST_GUILESS_MAIN(TestGasLeakageDataProvider)
#include "tst_gasleakagedataprovider.moc"
