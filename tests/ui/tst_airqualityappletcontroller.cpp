// The air-quality applet's controller on a fake sensor module and a temporary
// settings store: unit choices, calibration permission and commands, the
// module's sensor state with its sounds, min/max flags and chart ranges.
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/airquality/AirQualityAppletController.h"
#include "applets/measurement/airquality/AirQualityDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationData.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"

#include <QSettings>
#include <QSignalSpy>

// The status bytes of the module's four values.
using StatusBytes = std::array<quint8, 4>;
// The alias keeps the comma of std::array<quint8, 4> out of the macro call, where the preprocessor
// would read it as a second argument. The declaration lets StatusBytes serve as a QTest column
// type and be read back with QFETCH.
Q_DECLARE_METATYPE(StatusBytes)

using namespace TamvorinUi;
using Tamvorin::WorkflowState;
using State = AirQualitySensorState;

namespace {

using Rig = SensorModuleRig<AirQualityAppletController>;

// The trailing slash makes this a QSettings group, so the key "GasUnit" is kept as
// "AirQualityAppletController/GasUnit". It has to match the group the controller uses, or the
// stored values checked here would be missing.
const QString Group = QStringLiteral("AirQualityAppletController/");

// A fresh QSettings on each call still sees what the controller has just written, because
// QSettings objects on the same store share their data within one process. A missing key gives an
// invalid QVariant, which converts to 0 or false.
QVariant stored(const QString &key)
{
    return QSettings().value(Group + key);
}

// Call this before building a Rig when the value should count as a setting from an earlier run:
// the tests expect stored settings to be applied by the time the rig exists.
void store(const QString &key, const QVariant &value)
{
    QSettings().setValue(Group + key, value);
}

// The module's four values once, with these status bytes.
void measureWith(Rig &rig, const StatusBytes &statusBytes)
{
    // The four readings are the same in every pass, so a difference between two passes can come
    // only from the status bytes.
    rig.module.setValues(0, {410.0f, 21.5f, 45.0f, 9.0f}, statusBytes);
    rig.measure();
}

// Packets that carried a sound (sound field 1).
int soundPackets(Rig &rig)
{
    int sounds = 0;
    // Taking the writes also empties the module's record, so each call counts only the packets
    // sent since the previous one. Tests that compare sounds pass by pass depend on this.
    for (const TamvorinTest::FakeSensorModule::ControlWrite &write : rig.module.takeControlWrites())
        sounds += write.status.sound() == 1 ? 1 : 0;
    return sounds;
}

} // namespace

// Each test builds its own Rig, so no controller or module state passes from one test or data row
// to the next. What could carry over is the settings store, which init() empties.
class TestAirQualityAppletController : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before every test function and every data row, ahead of the Rig built in the
    // test body. Without it, a unit stored by one row would be the start value of the next.
    void init() { QSettings().clear(); }

    void firstStartWritesTheDefaults()
    {
        Rig rig;
        AirQualityAppletController *c = rig.controller.get();
        QCOMPARE(c->objectName(), QStringLiteral("AirQualityAppletController"));
        QCOMPARE(c->compatibleDeviceTypes(), (QStringList{"135", "136", "120", "130"}));
        QCOMPARE(c->exportFormatNames(), (QStringList{"PDF", "CSV"}));
        QCOMPARE(c->currentExportFormatName(), QStringLiteral("PDF"));
        QCOMPARE(c->allowedTemperatureUnitDescriptionList(), (QStringList{"°C", "°F"}));
        QCOMPARE(c->allowedGasUnitDescriptionList(), (QStringList{"ppm", "mg/m³"}));
        QCOMPARE(c->currentUnitTemperatureIndex(), 0);
        QCOMPARE(c->currentUnitGasIndex(), 0);
        QVERIFY(!c->calibrationMode());
        QCOMPARE(c->sensorState(), State::SensorState_None);
        QVERIFY(c->chartSettingsType()->isY2AxisActive());

        // The store holds the unit's number, not its place in the list: index 0 of the temperature
        // list is unit 8, and index 0 of the gas list is unit 2.
        QCOMPARE(stored("TemperatureUnit").toInt(), 8);
        QCOMPARE(stored("GasUnit").toInt(), 2);
        // A missing key would also read as false in the next check, so only contains() shows that
        // the default was really written.
        QVERIFY(QSettings().contains(Group + "CalibrationMode"));
        QCOMPARE(stored("CalibrationMode").toBool(), false);

        AirQualityDataProvider *provider = c->airQualityDataProvider();
        // Both accessors must give the same object, since other tests reach the provider through
        // either one.
        QCOMPARE(provider, c->dataProvider());
        QCOMPARE(provider->temperatureUnit(), 8);
        QCOMPARE(provider->gasUnit(), 2);
    }

    // Each row gives a stored value with the index and unit expected after the start. Values that
    // belong to the list are kept, as 9 gives index 1; others fall back to index 0, which is unit
    // 8 for temperature and 2 for gas.
    void storedSettingsAreTakenOrReplaced_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("storedValue");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("temperature °F") << "TemperatureUnit" << QVariant(9) << 1 << 9;
        QTest::newRow("temperature given as pressure") << "TemperatureUnit" << QVariant(11) << 0 << 8;
        QTest::newRow("temperature no unit at all") << "TemperatureUnit" << QVariant(-4) << 0 << 8;
        QTest::newRow("gas mg/m³") << "GasUnit" << QVariant(5) << 1 << 5;
        QTest::newRow("gas ppb") << "GasUnit" << QVariant(38) << 0 << 2;
        // This text does not convert to a number, so the row covers a stored value of the wrong
        // type as well as a wrong value.
        QTest::newRow("gas text") << "GasUnit" << QVariant("ppm") << 0 << 2;
    }

    void storedSettingsAreTakenOrReplaced()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, storedValue);
        QFETCH(int, index);
        QFETCH(int, unit);
        store(key, storedValue);
        // The opposite of the default, so the last check shows that the mode is loaded, and that
        // replacing a bad unit leaves the other settings alone.
        store("CalibrationMode", true);
        Rig rig;
        AirQualityAppletController *c = rig.controller.get();
        const bool temperature = key == QLatin1String("TemperatureUnit");
        QCOMPARE(temperature ? c->currentUnitTemperatureIndex() : c->currentUnitGasIndex(), index);
        // The replacement is written back and not just used in memory: a stored -4 reads as 8 once
        // the controller exists.
        QCOMPARE(stored(key).toInt(), unit);
        AirQualityDataProvider *provider = c->airQualityDataProvider();
        QCOMPARE(temperature ? provider->temperatureUnit() : provider->gasUnit(), unit);
        QVERIFY(c->calibrationMode());
    }

    // The rows include the index already in effect after a start (0 for °C) and one index outside
    // each list, 2 and -1, for which the list's first unit is expected.
    void unitIndexSettersEmitOnEveryCall_data()
    {
        QTest::addColumn<bool>("temperature");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("unit");
        QTest::newRow("°F") << true << 1 << 9;
        QTest::newRow("°C") << true << 0 << 8;
        QTest::newRow("temperature past the list") << true << 2 << 8;
        QTest::newRow("mg/m³") << false << 1 << 5;
        QTest::newRow("gas before the list") << false << -1 << 2;
    }

    void unitIndexSettersEmitOnEveryCall()
    {
        QFETCH(bool, temperature);
        QFETCH(int, index);
        QFETCH(int, unit);
        Rig rig;
        AirQualityAppletController *c = rig.controller.get();
        AirQualityDataProvider *provider = c->airQualityDataProvider();
        QSignalSpy changed(c, &AppletControllerBase::currentUnitChanged);
        QSignalSpy providerUnitChanged(provider, &Tamvorin::DataProvider::unitChanged);
        // The second call repeats the same index, so it changes nothing and must still emit. A
        // setter that returned early on an equal value would leave both counts at 1.
        for (int call = 1; call <= 2; ++call) {
            if (temperature)
                c->setCurrentUnitTemperatureIndex(index);
            else
                c->setCurrentUnitGasIndex(index);
            QCOMPARE(changed.size(), call);
            QCOMPARE(providerUnitChanged.size(), call);
        }
        // The index is read back exactly as it was set, even outside the list. For index 2 the
        // getter gives 2, while the stored unit and the provider's unit are both 8.
        QCOMPARE(temperature ? c->currentUnitTemperatureIndex() : c->currentUnitGasIndex(), index);
        QCOMPARE(stored(temperature ? "TemperatureUnit" : "GasUnit").toInt(), unit);
        QCOMPARE(temperature ? provider->temperatureUnit() : provider->gasUnit(), unit);
    }

    void calibrationModeIsStoredAndSignalledEveryTime()
    {
        Rig rig;
        AirQualityAppletController *c = rig.controller.get();
        QSignalSpy changed(c, &AirQualityAppletController::calibrationModeChanged);
        // False is already the mode after a first start, so this signal comes without any change
        // of value.
        c->setCalibrationMode(false);
        QCOMPARE(changed.size(), 1);
        c->setCalibrationMode(true);
        c->setCalibrationMode(true);
        QCOMPARE(changed.size(), 3);
        QCOMPARE(changed.last().first().toBool(), true);
        QCOMPARE(stored("CalibrationMode").toBool(), true);
        // With the key removed, the next call can restore it only by writing again, although the
        // mode is already true. Without the removal, the value stored earlier would satisfy the
        // last check even if nothing were written.
        QSettings().remove(Group + "CalibrationMode");
        c->setCalibrationMode(true);
        QCOMPARE(stored("CalibrationMode").toBool(), true);
    }

    void calibrationCommandByModuleType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("packet"); // empty: nothing is sent
        // The first byte is the length of the whole packet: 0x12 is 18, six leading bytes and
        // twelve characters. 0x0d is 13, the fd byte and the same twelve characters. The bytes 10
        // e3 between them are the status word.
        const QByteArray scale = QByteArray::fromHex("120110e30dfd") + "Z_SCAL_B_170";
        QTest::newRow("135") << "135" << scale;
        QTest::newRow("136") << "136" << scale;
        // The same layout with a shorter text: 0x0c is 12, six leading bytes and the six
        // characters of Z_ZERO, and 0x07 counts fd with those six. Changing a text means changing
        // both lengths.
        QTest::newRow("130") << "130" << QByteArray(QByteArray::fromHex("0c0110e307fd") + "Z_ZERO");
        QTest::newRow("120") << "120" << QByteArray();
        QTest::newRow("pressure module") << "310" << QByteArray();
    }

    void calibrationCommandByModuleType()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, packet);
        Rig rig;
        rig.identifyAs(type);
        // Discards whatever was sent while the module was being identified, so that the writes
        // read below come from startCalibration() alone.
        rig.module.takeControlWrites();
        rig.controller->startCalibration();
        const QList<TamvorinTest::FakeSensorModule::ControlWrite> writes = rig.module.takeControlWrites();
        if (packet.isEmpty()) {
            QVERIFY(writes.isEmpty());
            return;
        }
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.first().packet, packet);
        // The second constructor argument comes first in the packet: BcmStatus(0xE3, 0x10) is sent
        // as 10 e3.
        QCOMPARE(writes.first().status, Tamvorin::BcmStatus(0xE3, 0x10));
        // The module reports its calibration itself.
        QCOMPARE(rig.controller->sensorState(), State::SensorState_None);
    }

    // The watched value is the first one for types 135, 136 and 130 and the third for 120. The
    // "aside" rows put special codes only on values that are not watched, and these must leave the
    // state at Measurement.
    void sensorStateFollowsTheWatchedValue_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<StatusBytes>("statusBytes");
        QTest::addColumn<State::SensorStateType>("state");
        QTest::newRow("135 measuring") << "135" << StatusBytes{1, 1, 1, 1} << State::SensorState_Measurement;
        QTest::newRow("135 warm-up 14") << "135" << StatusBytes{14, 1, 1, 1} << State::SensorState_Warmup;
        QTest::newRow("135 warm-up 15") << "135" << StatusBytes{15, 1, 1, 1} << State::SensorState_Warmup;
        QTest::newRow("135 low power 22") << "135" << StatusBytes{22, 1, 1, 1} << State::SensorState_LowPower;
        QTest::newRow("135 low power 23") << "135" << StatusBytes{23, 1, 1, 1} << State::SensorState_LowPower;
        QTest::newRow("135 calibrating 132") << "135" << StatusBytes{132, 1, 1, 1} << State::SensorState_Calibration;
        // Calibration codes depend on the type: 132 means calibration for a 135, but 130 counts as
        // plain measuring there.
        QTest::newRow("135 code of the CO module") << "135" << StatusBytes{130, 1, 1, 1} << State::SensorState_Measurement;
        QTest::newRow("135 other values aside") << "135" << StatusBytes{1, 14, 22, 132} << State::SensorState_Measurement;
        QTest::newRow("136 calibrating 133") << "136" << StatusBytes{133, 1, 1, 1} << State::SensorState_Calibration;
        QTest::newRow("130 calibrating 131") << "130" << StatusBytes{131, 1, 1, 1} << State::SensorState_Calibration;
        QTest::newRow("130 code of the CO2 module") << "130" << StatusBytes{132, 1, 1, 1} << State::SensorState_Measurement;
        QTest::newRow("130 other values aside") << "130" << StatusBytes{1, 14, 22, 131} << State::SensorState_Measurement;
        QTest::newRow("120 warm-up") << "120" << StatusBytes{1, 1, 15, 1} << State::SensorState_Warmup;
        QTest::newRow("120 first value aside") << "120" << StatusBytes{15, 1, 1, 1} << State::SensorState_Measurement;
        // The code stands on the value a 120 does watch, so this row shows that the code itself is
        // not taken as calibration for that type.
        QTest::newRow("120 calibration codes") << "120" << StatusBytes{1, 1, 132, 1} << State::SensorState_Measurement;
        // Every value carries a warm-up code, so no choice of watched value could hide one; a type
        // outside the four still reports Measurement.
        QTest::newRow("other module") << "310" << StatusBytes{14, 14, 14, 14} << State::SensorState_Measurement;
    }

    void sensorStateFollowsTheWatchedValue()
    {
        QFETCH(QString, type);
        QFETCH(StatusBytes, statusBytes);
        QFETCH(State::SensorStateType, state);
        Rig rig;
        AirQualityAppletController *c = rig.controller.get();
        QSignalSpy reported(c->airQualityDataProvider(), &AirQualityDataProvider::deviceSensorStateChanged);
        rig.identifyAs(type);
        measureWith(rig, statusBytes);
        // Calling last() on an empty list is not allowed, so this check has to come first. How
        // many reports arrive is left open; only the latest one counts.
        QVERIFY(!reported.isEmpty());
        QCOMPARE(reported.last().first().value<State::SensorStateType>(), state);
        QCOMPARE(c->sensorState(), state);

        // A pass without data must bring the state back to None from whatever the row had set, in
        // the provider's report as well as in the controller.
        rig.deliverNothing();
        QCOMPARE(reported.last().first().value<State::SensorStateType>(), State::SensorState_None);
        QCOMPARE(c->sensorState(), State::SensorState_None);
    }

    void endOfWarmupOrCalibrationSounds_data()
    {
        // Status bytes of the watched value one pass after another; 0: no data.
        QTest::addColumn<QList<int>>("passes");
        // Entry i is the number of sound packets expected from pass i alone, not a running total,
        // so both lists need the same length.
        QTest::addColumn<QList<int>>("soundsAfterPass");
        QTest::newRow("warm-up, then measuring") << QList<int>{14, 14, 1, 1} << QList<int>{0, 0, 1, 0};
        QTest::newRow("warm-up, then low power") << QList<int>{15, 22} << QList<int>{0, 1};
        QTest::newRow("calibration, then measuring") << QList<int>{1, 132, 132, 1} << QList<int>{0, 0, 0, 1};
        // Leaving calibration sounds even when warm-up follows, and leaving that warm-up sounds
        // again: 132 to 14 gives one, 14 to 1 gives another.
        QTest::newRow("calibration, then warm-up") << QList<int>{132, 14, 1} << QList<int>{0, 1, 1};
        QTest::newRow("measuring, then calibration") << QList<int>{1, 133} << QList<int>{0, 0};
        QTest::newRow("low power, then measuring") << QList<int>{22, 1} << QList<int>{0, 0};
        // Losing the data is not an end of warm-up: 14 to no data is silent. The following 1 is
        // silent too, because the state before it is None and no longer Warmup.
        QTest::newRow("warm-up, then no data") << QList<int>{14, 0, 1} << QList<int>{0, 0, 0};
    }

    void endOfWarmupOrCalibrationSounds()
    {
        QFETCH(QList<int>, passes);
        QFETCH(QList<int>, soundsAfterPass);
        Rig rig;
        AirQualityAppletController *c = rig.controller.get();
        rig.identifyAs(QStringLiteral("136"));
        // Packets from identification would otherwise be counted in pass 0.
        rig.module.takeControlWrites();
        QSignalSpy changed(c, &AirQualityAppletController::sensorStateChanged);
        for (int i = 0; i < passes.size(); ++i) {
            if (passes.at(i) == 0)
                rig.deliverNothing();
            else
                measureWith(rig, {quint8(passes.at(i)), 1, 1, 1});
            // soundPackets() empties the record, which keeps the passes apart. The message names
            // the pass, since QTest itself reports only the row.
            QVERIFY2(soundPackets(rig) == soundsAfterPass.at(i), qPrintable(QStringLiteral("pass %1").arg(i)));
        }
        // Each change once, with the state it left.
        for (const QList<QVariant> &arguments : std::as_const(changed))
            QVERIFY(arguments.at(0).value<State::SensorStateType>() != arguments.at(1).value<State::SensorStateType>());
    }

    void soundIsTheModulesStatusWithSoundOne()
    {
        Rig rig;
        AirQualityAppletController *c = rig.controller.get();
        rig.identifyAs(QStringLiteral("135"));
        c->setWorkflowState(WorkflowState::Measurement);
        // Battery step 3 in the module's status word.
        rig.module.setValues(0, {400.0f, 0.0f, 0.0f, 0.0f}, {14, 1, 1, 1}, Tamvorin::BcmStatus(0x00, 0x06));
        // This pass puts the controller into warm-up. Its packets are dropped next, so the list
        // below holds only what the change from 14 to 1 sends.
        rig.measure();
        rig.module.takeControlWrites();
        // The same status word as before, so the sound packet can be checked against a known base.
        rig.module.setValues(0, {400.0f, 0.0f, 0.0f, 0.0f}, {1, 1, 1, 1}, Tamvorin::BcmStatus(0x00, 0x06));
        rig.measure();
        QStringList packets;
        for (const TamvorinTest::FakeSensorModule::ControlWrite &write : rig.module.takeControlWrites())
            packets << QString::fromLatin1(write.packet.toHex(' '));
        // The sound, then the indication of the measurement step.
        QCOMPARE(packets, (QStringList{"04 01 16 00", "04 01 00 e5"}));
    }

    // The number is how many leading indexes show their minimum and maximum: 2 means indexes 0 and
    // 1.
    void minimumAndMaximumByModuleType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("shown");
        QTest::newRow("120") << "120" << 2;
        QTest::newRow("130") << "130" << 1;
        QTest::newRow("135") << "135" << 1;
        QTest::newRow("136") << "136" << 5;
        QTest::newRow("other module") << "310" << 0;
    }

    void minimumAndMaximumByModuleType()
    {
        QFETCH(QString, type);
        QFETCH(int, shown);
        Rig rig;
        rig.identifyAs(type);
        Tamvorin::DataProvider *provider = rig.controller->dataProvider();
        // The loop goes one index past the largest count, so even type 136, with 5 shown, has a
        // hidden index to check: index 5.
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(provider->isMinimumVisible(i), i < shown);
            QCOMPARE(provider->isMaximumVisible(i), i < shown);
        }
    }

    // The expected ranges are in the chosen units, so the limits of one module differ between
    // rows. An axis without selections keeps the wide range from -100000 to 100000.
    void chartRangesByModuleTypeAndUnit_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("gasIndex");
        QTest::addColumn<int>("temperatureIndex");
        QTest::addColumn<QList<int>>("y1Selections");
        QTest::addColumn<double>("y1Minimum");
        QTest::addColumn<double>("y1Maximum");
        QTest::addColumn<QList<int>>("y2Selections");
        QTest::addColumn<double>("y2Minimum");
        QTest::addColumn<double>("y2Maximum");
        const QList<int> none;
        QTest::newRow("135 ppm") << "135" << 0 << 0 << QList<int>{0} << 0.0 << 10000.0 << none << -100000.0 << 100000.0;
        // 10000 ppm becomes 19600 mg/m³, a factor of 1.96; the lower limit stays 0.
        QTest::newRow("135 mg/m³") << "135" << 1 << 0 << QList<int>{0} << 0.0 << 19600.0 << none << -100000.0 << 100000.0;
        QTest::newRow("136 ppm °C") << "136" << 0 << 0 << QList<int>{0} << 0.0 << 10000.0 << QList<int>{1, 2, 3}
                                    << -40.0 << 125.0;
        // Only the upper temperature limit changes with the unit: 125 °C is 125 * 1.8 + 32 = 257
        // °F, while -40 is the same on both scales.
        QTest::newRow("136 mg/m³ °F") << "136" << 1 << 1 << QList<int>{0} << 0.0 << 19600.0 << QList<int>{1, 2, 3}
                                      << -40.0 << 257.0;
        QTest::newRow("130 ppm") << "130" << 0 << 1 << QList<int>{0} << 0.0 << 2000.0 << none << -100000.0 << 100000.0;
        // The 130 has its own gas factor: 2000 ppm becomes 2501, which is 1.2505 per ppm and not
        // the 1.96 of the other types.
        QTest::newRow("130 mg/m³") << "130" << 1 << 0 << QList<int>{0} << 0.0 << 2501.0 << none << -100000.0 << 100000.0;
        // On a 120 the value at index 1 goes on the first axis and the one at index 0 on the
        // second. The second axis stays at 0 to 600 in both rows, whatever the gas or temperature
        // unit.
        QTest::newRow("120 ppm") << "120" << 0 << 1 << QList<int>{1} << 0.0 << 2000.0 << QList<int>{0} << 0.0 << 600.0;
        QTest::newRow("120 mg/m³") << "120" << 1 << 0 << QList<int>{1} << 0.0 << 3920.0 << QList<int>{0} << 0.0 << 600.0;
        QTest::newRow("other module as 135") << "310" << 1 << 1 << QList<int>{0} << 0.0 << 19600.0 << none << -100000.0
                                             << 100000.0;
    }

    void chartRangesByModuleTypeAndUnit()
    {
        QFETCH(QString, type);
        QFETCH(int, gasIndex);
        QFETCH(int, temperatureIndex);
        QFETCH(QList<int>, y1Selections);
        QFETCH(double, y1Minimum);
        QFETCH(double, y1Maximum);
        QFETCH(QList<int>, y2Selections);
        QFETCH(double, y2Minimum);
        QFETCH(double, y2Maximum);
        Rig rig;
        AirQualityAppletController *c = rig.controller.get();
        rig.identifyAs(type);
        // The units are set after identification and before configureGraph(), which works out the
        // ranges from both.
        c->setCurrentUnitGasIndex(gasIndex);
        c->setCurrentUnitTemperatureIndex(temperatureIndex);
        ChartConfigurationDataCollection *collection = c->chartConfigurationDataCollection();
        // The spy is created after the unit setters, so the single announcement expected below
        // belongs to configureGraph().
        QSignalSpy announced(collection, &ChartConfigurationDataCollection::chartConfigurationDataCollectionChanged);
        c->configureGraph();
        QCOMPARE(announced.size(), 1);
        const ChartConfigurationData *chart = collection->at(0);
        QVERIFY(chart);
        QCOMPARE(chart->axisY1().selections(), y1Selections);
        QCOMPARE(chart->axisY1().minimum(), y1Minimum);
        // The upper limit may be the product of a unit conversion, so a small rounding difference
        // is accepted, and the actual value is printed on failure.
        QVERIFY2(qAbs(chart->axisY1().maximum() - y1Maximum) < 1e-6, qPrintable(QString::number(chart->axisY1().maximum())));
        QCOMPARE(chart->axisY2().selections(), y2Selections);
        QCOMPARE(chart->axisY2().minimum(), y2Minimum);
        QVERIFY2(qAbs(chart->axisY2().maximum() - y2Maximum) < 1e-6, qPrintable(QString::number(chart->axisY2().maximum())));
    }

    void workflowStateReachesTheProvider()
    {
        Rig rig;
        AirQualityAppletController *c = rig.controller.get();
        QSignalSpy changed(c, &AppletControllerBase::workflowStateChanged);
        // One call must do both: signal the change on the controller and hand the step on to its
        // provider. The second step shows that the provider follows later changes too.
        c->setWorkflowState(WorkflowState::Settings);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(c->airQualityDataProvider()->workflowState(), WorkflowState::Settings);
        c->setWorkflowState(WorkflowState::Measurement);
        QCOMPARE(c->airQualityDataProvider()->workflowState(), WorkflowState::Measurement);
    }

    void providerProcessesTheModulesDataAgainOnANewStepOnly()
    {
        Rig rig;
        AirQualityAppletController *c = rig.controller.get();
        rig.identifyAs(QStringLiteral("135"));
        // Leaves the provider with data whose watched status is warm-up. No further measurement
        // follows, so later reports can come only from processing this data again.
        measureWith(rig, {14, 1, 1, 1});
        AirQualityDataProvider *provider = c->airQualityDataProvider();
        // Created after the measurement, so the reports from that pass are not counted.
        QSignalSpy reported(provider, &AirQualityDataProvider::deviceSensorStateChanged);
        provider->setWorkflowState(WorkflowState::Settings);
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.first().first().value<State::SensorStateType>(), State::SensorState_Warmup);
        // Setting the step already in effect must not process the data again, so the count stays
        // at 1. This differs from the controller's unit setters, which act on every call.
        provider->setWorkflowState(WorkflowState::Settings);
        QCOMPARE(reported.size(), 1);
    }
};

// The test class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after
// it; without that include, the class's meta-object would be undefined when linking.
TAMVORIN_TEST_GUILESS_MAIN(TestAirQualityAppletController)
#include "tst_airqualityappletcontroller.moc"
