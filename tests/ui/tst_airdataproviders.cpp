// The data providers of the humidity, air-quality and air-flow applets on a
// fake sensor module: rows by module type, units, sensor states, the humidity
// and velocity formulas at their limits, the means of a measurement, the
// result rows and the hidden rows a reset of the value series needs.
#include "TestEnvironment.h"

#include "SensorModuleRig.h"

#include "applets/measurement/airflow/AirFlowAppletController.h"
#include "applets/measurement/airflow/AirFlowDataProvider.h"
#include "applets/measurement/airquality/AirQualityAppletController.h"
#include "applets/measurement/airquality/AirQualityDataProvider.h"
#include "applets/measurement/humidity/HumidityAppletController.h"
#include "applets/measurement/humidity/HumidityDataProvider.h"

#include "core/measurement/Units.h"

#include <QSettings>
#include <QSignalSpy>

// The status bytes of a module's four values.
using StatusBytes = std::array<quint8, 4>;
// Makes the array known to Qt's meta-type system, through which addColumn() and QFETCH pass it.
// The macro has to stay at global scope.
Q_DECLARE_METATYPE(StatusBytes)

using namespace TamvorinUi;
using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::WorkflowState;
using State = AirQualitySensorState;

namespace {

using HumidityRig = SensorModuleRig<HumidityAppletController>;
using AirQualityRig = SensorModuleRig<AirQualityAppletController>;
using AirFlowRig = SensorModuleRig<AirFlowAppletController>;

// "key: value unit [status]" per row, in key order; hidden rows marked "(hidden)".
QStringList describe(const MeasurementEntityMultiMap &data)
{
    // The map iterates in key order, so the list can be compared as a whole. Name, id and info are
    // not part of a row; tests that need them compare them separately.
    QStringList rows;
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        const MeasurementEntity &entity = it.value();
        rows << QStringLiteral("%1: %2 %3 [%4]%5")
                        .arg(it.key())
                        .arg(entity.value)
                        .arg(entity.description.unit)
                        .arg(entity.status)
                        .arg(entity.description.visible ? QString() : QStringLiteral(" (hidden)"));
    }
    return rows;
}

// A measured value as a module sends it, with one decimal.
MeasurementEntity entity(const QString &value, int unit, int status = MeasurementEntity::EntityStatus_Valid,
                         int decimals = 1)
{
    MeasurementEntity e;
    e.description.measurementCategory = 1;
    e.description.unit = unit;
    e.description.title = QStringLiteral("Module");
    e.description.precision.setDecimals(decimals);
    e.value = value;
    e.status = status;
    return e;
}

// One request answered with these four values. The module has to be identified first, because its
// type code decides what each position means. Status byte 1 is published as a valid value.
template <class Rig>
void measure(Rig &rig, const std::array<float, 4> &values, const std::array<quint8, 4> &status = {1, 1, 1, 1})
{
    rig.module.setValues(0, values, status);
    rig.measure();
}

} // namespace

// The tests of the formulas call the providers' static functions directly; the others build a rig,
// identify a module by its type code, send four values per request and check what the provider
// makes of them. Qt Test fills a test's table from the slot of the same name ending in _data and
// runs the test once per row.
class TestAirDataProviders : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and each data row, so settings stored by an earlier one
    // do not reach the next rig.
    void init() { QSettings().clear(); }

    // --- dew point and absolute humidity ------------------------------------

    void humidityRoutinesAtTheirLimits_data()
    {
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("humidity");
        QTest::addColumn<int>("temperatureStatus");
        QTest::addColumn<QString>("dewPoint");
        QTest::addColumn<QString>("absoluteHumidity");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("info");
        const int valid = MeasurementEntity::EntityStatus_Valid;
        const int missing = MeasurementEntity::EntityStatus_Missing;
        QTest::newRow("20 °C, 50 %") << "20.0" << "50.0" << valid << "9.3" << "8.6" << valid << "";
        // At 100 % the dew point equals the air temperature. 100.0 is still accepted, 100.1 is
        // not.
        QTest::newRow("saturated air") << "20.0" << "100.0" << valid << "20.0" << "17.3" << valid << "";
        // The dew point needs the logarithm of the humidity, which does not exist at 0.
        QTest::newRow("dry air is no value") << "20.0" << "0.0" << valid << "----" << "----" << missing
                                             << "Value invalid";
        QTest::newRow("above saturation") << "20.0" << "100.1" << valid << "----" << "----" << missing
                                          << "Value invalid";
        // The temperature limits are inclusive: -40.0 and 125.0 give values, and a tenth of a
        // degree beyond them gives the same invalid result as a bad humidity.
        QTest::newRow("coldest") << "-40.0" << "50.0" << valid << "-46.3" << "0.1" << valid << "";
        QTest::newRow("too cold") << "-40.1" << "50.0" << valid << "----" << "----" << missing << "Value invalid";
        QTest::newRow("hottest") << "125.0" << "50.0" << valid << "104.0" << "643.0" << valid << "";
        QTest::newRow("too hot") << "125.1" << "50.0" << valid << "----" << "----" << missing << "Value invalid";
        QTest::newRow("freezing point, cold-side constants") << "0.0" << "50.0" << valid << "-9.2" << "2.4"
                                                             << valid << "";
        // A missing input has its own info text, Value Missing, which sets it apart from an input
        // out of range; both come out as ---- with the missing status.
        QTest::newRow("temperature missing") << "----" << "50.0" << missing << "----" << "----" << missing
                                             << "Value Missing";
        // A warning on the temperature does not stop the calculation but is handed on to both
        // results.
        QTest::newRow("temperature with a warning") << "20.0" << "50.0" << int(MeasurementEntity::EntityStatus_Warning)
                                                    << "9.3" << "8.6" << int(MeasurementEntity::EntityStatus_Warning)
                                                    << "";
        QTest::newRow("no number") << "abc" << "50.0" << valid << "----" << "----" << missing << "Value invalid";
    }

    void humidityRoutinesAtTheirLimits()
    {
        QFETCH(QString, temperature);
        QFETCH(QString, humidity);
        QFETCH(int, temperatureStatus);
        QFETCH(QString, dewPoint);
        QFETCH(QString, absoluteHumidity);
        QFETCH(int, status);
        QFETCH(QString, info);
        // Unit 8 is °C and unit 1 percent. The humidity goes in with a valid status in every row;
        // the status column for the input belongs to the temperature.
        const MeasurementEntity t = entity(temperature, 8, temperatureStatus);
        const MeasurementEntity r = entity(humidity, 1);

        const MeasurementEntity dew = AirQualityDataProvider::computeDewPointEntity(t, r);
        QCOMPARE(dew.value, dewPoint);
        QCOMPARE(dew.status, status);
        QCOMPARE(dew.info, info);
        QCOMPARE(dew.description.unit, 8);
        QCOMPARE(dew.description.name, QStringLiteral("Dew point"));
        QCOMPARE(dew.description.id, -1);

        const MeasurementEntity absolute = AirQualityDataProvider::computeAbsoluteHumidityEntity(t, r);
        QCOMPARE(absolute.value, absoluteHumidity);
        QCOMPARE(absolute.status, status);
        QCOMPARE(absolute.info, info);
        QCOMPARE(absolute.description.unit, 6);
        QCOMPARE(absolute.description.name, QStringLiteral("Absolute humidity"));
    }

    // The result has as many decimals as the less precise input: 2 and 1 decimals give 9.3, 2 and
    // 2 give 9.25. More digits would claim a precision that one of the inputs does not have.
    void humidityRoutinesTakeTheSmallerDecimals()
    {
        const MeasurementEntity t = entity("20.00", 8, 1, 2);
        const MeasurementEntity r = entity("50.0", 1, 1, 1);
        QCOMPARE(AirQualityDataProvider::computeDewPointEntity(t, r).value, QStringLiteral("9.3"));
        QCOMPARE(AirQualityDataProvider::computeAbsoluteHumidityEntity(t, r).description.precision.decimals(), 1);
        const MeasurementEntity t2 = entity("20.00", 8, 1, 2);
        const MeasurementEntity r2 = entity("50.00", 1, 1, 2);
        QCOMPARE(AirQualityDataProvider::computeDewPointEntity(t2, r2).value, QStringLiteral("9.25"));
        QCOMPARE(AirQualityDataProvider::computeAbsoluteHumidityEntity(t2, r2).value, QStringLiteral("8.64"));
    }

    // --- humidity provider ---------------------------------------------------

    void humidityRowsByModule_data()
    {
        // The values stand in the order the module sends them, which differs by type: the 280
        // sends humidity, temperature and its dew point, the 136 has temperature third and
        // humidity fourth. The published keys are the same for both: 0 humidity, 1 temperature, 2
        // dew point, 3 absolute humidity.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<QStringList>("published");
        // The third value sent is 1.0, while row 2 shows 9.3 from 20 °C and 50 %, so the published
        // dew point is the computed one.
        QTest::newRow("humidity module, its own dew point unused")
                << "280" << QList<float>{50.0f, 20.0f, 1.0f, 0} << 0
                << QStringList{"0: 50.0 1 [1]", "1: 20.0 8 [1]", "2: 9.3 8 [1]", "3: 8.6 6 [1]"};
        // Unit 9 is °F: 20 °C x 1.8 + 32 = 68.0, and 9.3 °C becomes 48.7.
        QTest::newRow("humidity module in °F: absolute humidity stays in g/m³")
                << "280" << QList<float>{50.0f, 20.0f, 1.0f, 0} << 1
                << QStringList{"0: 50.0 1 [1]", "1: 68.0 9 [1]", "2: 48.7 9 [1]", "3: 8.6 6 [1]"};
        QTest::newRow("room-air module: no carbon dioxide")
                << "136" << QList<float>{640.0f, 0, 20.0f, 50.0f} << 0
                << QStringList{"0: 50.0 1 [1]", "1: 20.0 8 [1]", "2: 9.3 8 [1]", "3: 8.6 6 [1]"};
        // The 310 gives this provider neither humidity nor temperature, so rows 0 and 1 are
        // absent. The dew point has no temperature to take its unit from, while absolute humidity
        // keeps unit 6.
        QTest::newRow("other module: the computed rows without values")
                << "310" << QList<float>{50.0f, 20.0f, 1.0f, 0} << 0
                << QStringList{QStringLiteral("2: ---- %1 [3]").arg(Tamvorin::UNIT_UNKNOWN), "3: ---- 6 [3]"};
    }

    void humidityRowsByModule()
    {
        QFETCH(QString, type);
        QFETCH(QList<float>, values);
        QFETCH(int, unitIndex);
        QFETCH(QStringList, published);
        HumidityRig rig;
        rig.identifyAs(type);
        rig.controller->setCurrentUnitTemperatureIndex(unitIndex);
        measure(rig, {values[0], values[1], values[2], values[3]});
        const QStringList rows = describe(rig.controller->humidityDataProvider()->currentData());
        QCOMPARE(rows, published);
    }

    // Computed rows stand still once the measurement is over, while the measured rows go on. After
    // the second request rows 0 and 1 show 80.0 and 25.0, and rows 2 and 3 still belong to 50 %
    // and 20 °C.
    void humidityFreezesTheComputedRowsAfterTheMeasurement()
    {
        HumidityRig rig;
        rig.identifyAs("280");
        HumidityDataProvider *provider = rig.controller->humidityDataProvider();
        provider->setWorkflowState(WorkflowState::Settings);
        provider->setWorkflowState(WorkflowState::Measurement);
        measure(rig, {50.0f, 20.0f, 0, 0});
        provider->setWorkflowState(WorkflowState::PostMeasurement);
        measure(rig, {80.0f, 25.0f, 0, 0});
        QCOMPARE(describe(provider->currentData()),
                 (QStringList{"0: 80.0 1 [1]", "1: 25.0 8 [1]", "2: 9.3 8 [1]", "3: 8.6 6 [1]"}));

        // Settings forgets them.
        provider->setWorkflowState(WorkflowState::Settings);
        // No new request is sent here: the step alone recomputes rows 2 and 3 from the values last
        // received, 25 °C and 80 %.
        QCOMPARE(describe(provider->currentData()),
                 (QStringList{"0: 80.0 1 [1]", "1: 25.0 8 [1]", "2: 21.3 8 [1]", "3: 18.4 6 [1]"}));
    }

    void humidityRerunsTheChainOnANewStepOnly()
    {
        HumidityRig rig;
        rig.identifyAs("280");
        measure(rig, {50.0f, 20.0f, 0, 0});
        HumidityDataProvider *provider = rig.controller->humidityDataProvider();
        // Created after the request, so the spy counts the passes that the workflow steps cause
        // and not the measurement's own.
        QSignalSpy passes(provider, &Tamvorin::DataProvider::currentDataChanged);
        provider->setWorkflowState(WorkflowState::Measurement);
        QCOMPARE(passes.size(), 1);
        // The step is already Measurement, so nothing is published again and the count stays at 1.
        provider->setWorkflowState(WorkflowState::Measurement);
        QCOMPARE(passes.size(), 1);
        // Before the measurement the computed rows are left out altogether, not published as ----.
        provider->setWorkflowState(WorkflowState::PreMeasurement);
        QCOMPARE(describe(provider->currentData()), (QStringList{"0: 50.0 1 [1]", "1: 20.0 8 [1]"}));
    }

    // --- air-quality provider -------------------------------------------------

    void airQualityRowsByModule_data()
    {
        // Keys here: 0 carbon dioxide, 1 organic compounds, 2 carbon monoxide, 3 humidity, 4
        // temperature, 5 dew point, 6 absolute humidity. Unit 2 is ppm and unit 5 mg/m³; the gas
        // unit index 0 or 1 chooses between them.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("gasUnitIndex");
        QTest::addColumn<int>("temperatureUnitIndex");
        QTest::addColumn<QStringList>("published");
        // Values sent: 1000, 10, 20, 50.
        QTest::newRow("120: carbon dioxide and organic compounds") << "120" << 0 << 0
                << QStringList{"0: 1000 2 [1]", "1: 20 38 [1]"};
        // 1000 ppm of carbon dioxide are 1960 mg/m³, a factor of 1.96. The compounds come from the
        // third value sent, 20, and keep unit 38 under either index.
        QTest::newRow("120 in mg/m³: the compounds keep their unit") << "120" << 1 << 0
                << QStringList{"0: 1960 5 [1]", "1: 20 38 [1]"};
        // The 130 sends its gas in the first position as the 120 does, but the type makes it
        // carbon monoxide, with its own key and its own factor: 1000 ppm are 1250.5 mg/m³.
        QTest::newRow("130: carbon monoxide") << "130" << 0 << 0 << QStringList{"2: 1000 2 [1]"};
        QTest::newRow("130 in mg/m³") << "130" << 1 << 0 << QStringList{"2: 1250.5 5 [1]"};
        QTest::newRow("135: carbon dioxide") << "135" << 0 << 0 << QStringList{"0: 1000 2 [1]"};
        QTest::newRow("136: room air") << "136" << 0 << 0
                << QStringList{"0: 1000 2 [1]", "3: 50.0 1 [1]", "4: 20.0 8 [1]", "5: 9.3 8 [1]", "6: 8.6 6 [1]"};
        QTest::newRow("136 in °F and mg/m³") << "136" << 1 << 1
                << QStringList{"0: 1960 5 [1]", "3: 50.0 1 [1]", "4: 68.0 9 [1]", "5: 48.7 9 [1]", "6: 8.6 6 [1]"};
        QTest::newRow("another module: nothing") << "280" << 0 << 0 << QStringList{};
    }

    void airQualityRowsByModule()
    {
        QFETCH(QString, type);
        QFETCH(int, gasUnitIndex);
        QFETCH(int, temperatureUnitIndex);
        QFETCH(QStringList, published);
        AirQualityRig rig;
        rig.identifyAs(type);
        rig.controller->setCurrentUnitGasIndex(gasUnitIndex);
        rig.controller->setCurrentUnitTemperatureIndex(temperatureUnitIndex);
        measure(rig, {1000.0f, 10.0f, 20.0f, 50.0f});
        QStringList rows = describe(rig.controller->airQualityDataProvider()->currentData());
        // The gas values are compared as numbers: the module sends whole ppm,
        // so its mg/m³ are rounded to the whole number too.
        QCOMPARE(rows.size(), published.size());
        for (int i = 0; i < rows.size(); ++i) {
            const QStringList got = rows[i].split(' ');
            const QStringList want = published[i].split(' ');
            QCOMPARE(got[0], want[0]);
            // Half a unit covers the rounding to whole numbers: 1250.5 is met by 1250 as well as
            // by 1251. The tolerance holds for the humidity and temperature rows too.
            QVERIFY2(qAbs(got[1].toDouble() - want[1].toDouble()) <= 0.5, qPrintable(rows[i]));
            QCOMPARE(got.mid(2), want.mid(2));
        }
    }

    void airQualitySensorStateByType_data()
    {
        // The four status bytes belong to the four values by position. Which position speaks for
        // the sensor, and which code means calibration, depends on the module type.
        QTest::addColumn<QString>("type");
        QTest::addColumn<StatusBytes>("statusBytes");
        QTest::addColumn<State::SensorStateType>("state");
        // Code 15 means warm-up when it arrives with the third value, the organic compounds; the
        // next row has it on the first value, where the 120 does not heed it.
        QTest::newRow("120 warm-up on its organic compounds") << "120" << StatusBytes{1, 1, 15, 1}
                                                              << State::SensorState_Warmup;
        QTest::newRow("120 not on its carbon dioxide") << "120" << StatusBytes{15, 1, 1, 1}
                                                       << State::SensorState_Measurement;
        // 131 and 132 are told apart by type: 131 is calibration for the 130 and plain measuring
        // for the 136, and 132 the other way round.
        QTest::newRow("130 calibrating 131 on its carbon monoxide") << "130" << StatusBytes{131, 1, 1, 1}
                                                                    << State::SensorState_Calibration;
        QTest::newRow("130 not on 132") << "130" << StatusBytes{132, 1, 1, 1}
                                        << State::SensorState_Measurement;
        QTest::newRow("136 calibrating 132") << "136" << StatusBytes{132, 1, 1, 1}
                                             << State::SensorState_Calibration;
        QTest::newRow("136 not on 131") << "136" << StatusBytes{131, 1, 1, 1}
                                        << State::SensorState_Measurement;
        QTest::newRow("135 low power") << "135" << StatusBytes{23, 1, 1, 1} << State::SensorState_LowPower;
        QTest::newRow("136 humidity's status aside") << "136" << StatusBytes{1, 1, 14, 14}
                                                     << State::SensorState_Measurement;
    }

    void airQualitySensorStateByType()
    {
        QFETCH(QString, type);
        QFETCH(StatusBytes, statusBytes);
        QFETCH(State::SensorStateType, state);
        AirQualityRig rig;
        rig.identifyAs(type);
        QSignalSpy reported(rig.controller->airQualityDataProvider(),
                            &AirQualityDataProvider::deviceSensorStateChanged);
        measure(rig, {600.0f, 1.0f, 20.0f, 50.0f}, statusBytes);
        QVERIFY(!reported.isEmpty());
        QCOMPARE(reported.last().first().value<State::SensorStateType>(), state);
    }

    // The same freeze as in the humidity provider, here for keys 5 and 6: the second request
    // changes gas, humidity and temperature, and the computed rows keep the values of 20 °C and 50
    // %.
    void airQualityFreezesDewPointAfterTheMeasurement()
    {
        AirQualityRig rig;
        rig.identifyAs("136");
        AirQualityDataProvider *provider = rig.controller->airQualityDataProvider();
        provider->setWorkflowState(WorkflowState::Settings);
        provider->setWorkflowState(WorkflowState::Measurement);
        measure(rig, {600.0f, 0, 20.0f, 50.0f});
        provider->setWorkflowState(WorkflowState::PostMeasurement);
        measure(rig, {700.0f, 0, 25.0f, 80.0f});
        const MeasurementEntityMultiMap data = provider->currentData();
        QCOMPARE(data.value(0).value.toDouble(), 700.0);
        QCOMPARE(data.value(3).value, QStringLiteral("80.0"));
        QCOMPARE(data.value(4).value, QStringLiteral("25.0"));
        QCOMPARE(data.value(5).value, QStringLiteral("9.3"));
        QCOMPARE(data.value(6).value, QStringLiteral("8.6"));
        // An error ends the freeze by removing the dew point row, not by computing it anew.
        provider->setWorkflowState(WorkflowState::Error);
        QVERIFY(!provider->currentData().contains(5));
    }

    // --- air-flow provider ----------------------------------------------------

    void airVelocityAndItsRange_data()
    {
        // The differential pressure is in hPa. The expected velocities agree with factor x sqrt(2
        // x pressure / density), the density being that of dry air at the given temperature and
        // absolute pressure: 1 hPa is 100 Pa, air of 20 °C and 1013 hPa has about 1.204 kg/m³, and
        // sqrt(200 / 1.204) is 12.9 m/s.
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<int>("pressureStatus");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("absolutePressure");
        QTest::addColumn<double>("pitotFactor");
        QTest::addColumn<QString>("velocity");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("volumeFlow"); // through 0.031416 m²
        const int valid = 1;
        const int missing = 3;
        // The volume flow is worked out from the rounded velocity: 12.9 m/s x 0.031416 m² x 3600 s
        // = 1459.0 m³/h. The unrounded 12.889 would give 1457.7.
        QTest::newRow("1 hPa, standard air") << "1.00" << valid << 20.0 << 1013.0 << 1.0 << "12.9" << valid << ""
                                             << "1459.0";
        // The sign of the pressure carries over to the velocity as a direction; the flow takes the
        // amount alone.
        QTest::newRow("against the flow: volume flow stays positive")
                << "-1.00" << valid << 20.0 << 1013.0 << 1.0 << "-12.9" << valid << "" << "1459.0";
        QTest::newRow("1000 hPa air is thinner") << "1.00" << valid << 20.0 << 1000.0 << 1.0 << "13.0" << valid << ""
                                                 << "1470.3";
        // An absolute pressure this far off is replaced by the standard atmosphere. Used as it
        // stands, 600 hPa would give about 16.7 m/s and 1500 hPa about 10.6 m/s instead of 12.9.
        QTest::newRow("600 hPa: standard atmosphere") << "1.00" << valid << 20.0 << 600.0 << 1.0 << "12.9" << valid
                                                      << "" << "1459.0";
        QTest::newRow("1500 hPa: standard atmosphere") << "1.00" << valid << 20.0 << 1500.0 << 1.0 << "12.9" << valid
                                                       << "" << "1459.0";
        // The factor multiplies the velocity outside the root: 0.5 x 12.89 = 6.4; under the root
        // it would give 9.1.
        QTest::newRow("pitot factor") << "1.00" << valid << 20.0 << 1013.0 << 0.5 << "6.4" << valid << ""
                                      << "723.8";
        // Both ends of the temperature range, -50.0 and 1100.0, still give a value. Hot air is
        // thinner, so the same 1 hPa means a higher velocity there.
        QTest::newRow("coldest") << "1.00" << valid << -50.0 << 1013.0 << 1.0 << "11.2" << valid << "" << "1266.7";
        QTest::newRow("too cold") << "1.00" << valid << -50.1 << 1013.0 << 1.0 << "----" << missing
                                  << "Value invalid" << "----";
        QTest::newRow("hottest") << "1.00" << valid << 1100.0 << 1013.0 << 1.0 << "27.9" << valid << "" << "3155.4";
        QTest::newRow("too hot") << "1.00" << valid << 1100.1 << 1013.0 << 1.0 << "----" << missing
                                 << "Value invalid" << "----";
        // 200.00 itself is still in range; 200.01 and -200.01 are not.
        QTest::newRow("200 hPa") << "200.00" << valid << 20.0 << 1013.0 << 1.0 << "182.3" << valid << ""
                                 << "20617.7";
        QTest::newRow("beyond 200 hPa") << "200.01" << valid << 20.0 << 1013.0 << 1.0 << "----" << missing
                                        << "Value invalid" << "----";
        QTest::newRow("beyond -200 hPa") << "-200.01" << valid << 20.0 << 1013.0 << 1.0 << "----" << missing
                                         << "Value invalid" << "----";
        QTest::newRow("pressure missing") << "----" << missing << 20.0 << 1013.0 << 1.0 << "----" << missing
                                          << "Value Missing" << "----";
        // A text that is no number differs here from a value out of range: both results are empty
        // with a valid status and no info, and the validity flag alone tells of it.
        QTest::newRow("pressure no number") << "x" << valid << 20.0 << 1013.0 << 1.0 << "" << valid << "" << "";
    }

    void airVelocityAndItsRange()
    {
        QFETCH(QString, pressure);
        QFETCH(int, pressureStatus);
        QFETCH(double, temperature);
        QFETCH(double, absolutePressure);
        QFETCH(double, pitotFactor);
        QFETCH(QString, velocity);
        QFETCH(int, status);
        QFETCH(QString, info);
        QFETCH(QString, volumeFlow);
        // Starts as true, so rows without a velocity pass only if the function itself sets the
        // flag to false.
        bool velocityValid = true;
        const MeasurementEntity v = AirFlowDataProvider::computeAirVelocityEntity(
                entity(pressure, 11, pressureStatus, 2), temperature, absolutePressure, pitotFactor, &velocityValid);
        QCOMPARE(v.value, velocity);
        QCOMPARE(v.status, status);
        QCOMPARE(v.info, info);
        QCOMPARE(v.description.unit, 28);
        QCOMPARE(velocityValid, !velocity.isEmpty() && velocity != QLatin1String("----"));

        bool flowValid = true;
        const MeasurementEntity q = AirFlowDataProvider::computeVolumeFlowEntity(v, 0.031416, &flowValid);
        QCOMPARE(q.value, volumeFlow);
        QCOMPARE(q.status, status);
        QCOMPARE(q.info, info);
        QCOMPARE(q.description.unit, 35);
        QCOMPARE(flowValid, velocityValid);
    }

    void volumeFlowOfAGivenVelocity()
    {
        const MeasurementEntity v = entity("5.0", 28);
        QCOMPARE(AirFlowDataProvider::computeVolumeFlowEntity(v, 0.031416).value, QStringLiteral("565.5"));
    }

    void meansCountValidValuesOnly_data()
    {
        // Keys of the result: 0 mean velocity, 1 mean volume flow, 2 differential pressure, 5
        // pitot factor, 6 shape name, 7 cross section. The area is that of a round duct 0.2 m
        // wide: pi x 0.1² = 0.031416 m².
        QTest::addColumn<int>("shape");
        QTest::addColumn<QList<float>>("pressures");
        QTest::addColumn<QStringList>("result");
        // 0.5 hPa: 9.1 m/s; 1 hPa: 12.9 m/s; 250 hPa: out of range.
        QTest::newRow("circular duct")
                << 1 << QList<float>{0.5f, 1.0f}
                << QStringList{"0: 11.0 28 [1]", "1: 1244.1 35 [1]", "2: 1.00 11 [1]", "5: 1.0 0 [1]",
                               "6: circular 0 [1]", "7: 0.031416 m² 0 [1]"};
        // Means over the two valid values: (9.1 + 12.9) / 2 = 11.0 and (1029.2 + 1459.0) / 2 =
        // 1244.1. Had the two 250 hPa readings counted as zero, the velocity would read 5.5.
        QTest::newRow("a value out of range does not lower the means")
                << 1 << QList<float>{0.5f, 250.0f, 1.0f, 250.0f}
                << QStringList{"0: 11.0 28 [1]", "1: 1244.1 35 [1]", "2: 250.00 11 [1]", "5: 1.0 0 [1]",
                               "6: circular 0 [1]", "7: 0.031416 m² 0 [1]"};
        // Without a shape there is no area to multiply by, so rows 1, 6 and 7 are absent
        // altogether.
        QTest::newRow("no shape: no volume flow") << 0 << QList<float>{0.5f, 1.0f}
                                                  << QStringList{"0: 11.0 28 [1]", "2: 1.00 11 [1]", "5: 1.0 0 [1]"};
        QTest::newRow("nothing valid") << 1 << QList<float>{250.0f}
                                       << QStringList{"0: ---- 28 [3]", "1: ---- 35 [3]", "2: 250.00 11 [1]",
                                                      "5: 1.0 0 [1]", "6: circular 0 [1]", "7: 0.031416 m² 0 [1]"};
    }

    void meansCountValidValuesOnly()
    {
        QFETCH(int, shape);
        QFETCH(QList<float>, pressures);
        QFETCH(QStringList, result);
        AirFlowRig rig;
        rig.identifyAs("310");
        AirFlowDataProvider *provider = rig.controller->airFlowDataProvider();
        provider->setCurrentTestObjectShape(shape);
        provider->setTestObjectShapeName(QStringLiteral("circular"));
        provider->setShapeCrossSection(0.031416);
        provider->setWorkflowState(WorkflowState::Settings);
        provider->setWorkflowState(WorkflowState::Measurement);
        for (float pressure : pressures)
            measure(rig, {pressure, 0, 0, 0});
        QVERIFY(provider->measurementCount() >= pressures.size());
        provider->setWorkflowState(WorkflowState::PostMeasurement);
        QStringList rows = describe(provider->currentData());
        // The differential pressure carries the module's decimals.
        for (QString &row : rows) {
            if (row.startsWith(QLatin1String("2: ")))
                row = QStringLiteral("2: %1 11 [1]").arg(row.section(' ', 1, 1).toDouble(), 0, 'f', 2);
        }
        QCOMPARE(rows, result);
        const MeasurementEntity mean = provider->currentData().value(0);
        QCOMPARE(mean.description.name, QString(QChar(0x00D8)) + QStringLiteral(" Air Flow"));
    }

    // 300 hPa lies beyond the limit of 200, so velocity and volume flow both have to be published
    // as missing with a reason, rather than as nan or an old number.
    void velocityOutOfRangeIsNeverNotANumber()
    {
        AirFlowRig rig;
        rig.identifyAs("310");
        AirFlowDataProvider *provider = rig.controller->airFlowDataProvider();
        provider->setCurrentTestObjectShape(AirFlowDataProvider::Shape_Circular);
        provider->setShapeCrossSection(0.1);
        provider->setWorkflowState(WorkflowState::Settings);
        provider->setWorkflowState(WorkflowState::Measurement);
        measure(rig, {300.0f, 0, 0, 0});
        const MeasurementEntityMultiMap data = provider->currentData();
        for (int key : {0, 1}) {
            // A key can hold several rows, because hidden ones are published beside the visible
            // one after the series has been reset; values() returns them all.
            const QList<MeasurementEntity> rows = data.values(key);
            QVERIFY(!rows.isEmpty());
            for (const MeasurementEntity &row : rows) {
                if (!row.description.visible)
                    continue;
                QCOMPARE(row.value, QStringLiteral("----"));
                QCOMPARE(row.status, 3);
                QCOMPARE(row.info, QStringLiteral("Value invalid"));
            }
        }
    }

    // The 410 sends temperature, absolute pressure and pitot factor along with the differential
    // pressure, and its own factor takes the place of the one set. With the 0.5 set here, 1 hPa at
    // 1000 hPa would read 6.5 m/s; the module's factor of 1.0 gives 13.0.
    void moduleWithItsOwnPitotFactor()
    {
        AirFlowRig rig;
        rig.identifyAs("410");
        AirFlowDataProvider *provider = rig.controller->airFlowDataProvider();
        provider->setPitotFactor(0.5);
        provider->setWorkflowState(WorkflowState::Settings);
        provider->setWorkflowState(WorkflowState::Measurement);
        // Differential pressure, temperature, absolute pressure, pitot factor.
        measure(rig, {1.0f, 20.0f, 1000.0f, 1.0f});
        QCOMPARE(provider->internalPitotFactor(), 1.0);
        MeasurementEntityMultiMap data = provider->currentData();
        QVERIFY(data.contains(3));
        QVERIFY(data.contains(4));
        QCOMPARE(data.value(0).value, QStringLiteral("13.0"));

        // Temperature out of range.
        measure(rig, {1.0f, 1200.0f, 1000.0f, 1.0f});
        // 1200 °C is above the limit of 1100, so the velocity is missing for this request and does
        // not enter the mean, which stays at 13.0 below.
        QCOMPARE(provider->currentData().value(0).value, QStringLiteral("----"));
        provider->setWorkflowState(WorkflowState::PostMeasurement);
        data = provider->currentData();
        QCOMPARE(data.value(0).value, QStringLiteral("13.0"));
        QCOMPARE(data.value(5).value, QStringLiteral("1.0"));
        QVERIFY(data.contains(3));
        QVERIFY(data.contains(4));
        QVERIFY(!data.contains(1));
    }

    void residualPressureReadsZero_data()
    {
        // The root magnifies tiny pressures: by the formula 0.001 hPa would already give 0.4 m/s.
        // It is therefore read as zero in both directions, while 0.002 hPa gives its 0.6 m/s.
        QTest::addColumn<float>("pressure");
        QTest::addColumn<double>("velocity");
        QTest::newRow("0.001") << 0.001f << 0.0;
        QTest::newRow("-0.001") << -0.001f << 0.0;
        QTest::newRow("0.002") << 0.002f << 0.6;
    }

    void residualPressureReadsZero()
    {
        QFETCH(float, pressure);
        QFETCH(double, velocity);
        AirFlowRig rig;
        rig.identifyAs("310");
        AirFlowDataProvider *provider = rig.controller->airFlowDataProvider();
        provider->setWorkflowState(WorkflowState::Settings);
        provider->setWorkflowState(WorkflowState::Measurement);
        measure(rig, {pressure, 0, 0, 0});
        const QList<MeasurementEntity> rows = provider->currentData().values(0);
        bool found = false;
        for (const MeasurementEntity &row : rows) {
            if (row.description.visible) {
                QCOMPARE(row.value.toDouble(), velocity);
                found = true;
            }
        }
        QVERIFY(found);
    }

    // After a reset of the series the next pass publishes a hidden row beside the velocity and one
    // beside the volume flow, so keys 0 and 1 hold two rows each.
    void hiddenRowsAfterAResetOfTheSeries()
    {
        AirFlowRig rig;
        rig.identifyAs("310");
        AirFlowDataProvider *provider = rig.controller->airFlowDataProvider();
        provider->setCurrentTestObjectShape(AirFlowDataProvider::Shape_Circular);
        provider->setShapeCrossSection(0.031416);
        provider->setWorkflowState(WorkflowState::Settings);
        provider->setWorkflowState(WorkflowState::Measurement);
        measure(rig, {1.0f, 0, 0, 0});
        measure(rig, {1.0f, 0, 0, 0});
        // Built: no hidden rows.
        QCOMPARE(provider->currentData().values(0).size(), 1);

        // Empties the value series alone; the values gathered for the means stay.
        provider->clearLoggedData();
        measure(rig, {1.0f, 0, 0, 0});
        const MeasurementEntityMultiMap data = provider->currentData();
        QCOMPARE(data.values(0).size(), 2);
        QCOMPARE(data.values(1).size(), 2);
        int hidden = 0;
        for (auto it = data.cbegin(); it != data.cend(); ++it) {
            if (!it->description.visible) {
                ++hidden;
                QVERIFY(it.key() == 0 || it.key() == 1);
            }
        }
        QCOMPARE(hidden, 2);
        // The hidden rows are no measured values: the means hold three 12.9 m/s.
        provider->setWorkflowState(WorkflowState::PostMeasurement);
        QCOMPARE(provider->currentData().value(0).value, QStringLiteral("12.9"));
        QCOMPARE(provider->currentData().value(1).value, QStringLiteral("1459.0"));
    }

    // A defined shape adds the volume flow to the published rows, and no shape takes it away, so
    // these changes start the series afresh. Going from circular to rectangular keeps the same
    // rows and leaves the series standing.
    void shapeChangesClearTheSeriesOnlyBetweenDefinedAndNot()
    {
        AirFlowRig rig;
        rig.identifyAs("310");
        AirFlowDataProvider *provider = rig.controller->airFlowDataProvider();
        measure(rig, {1.0f, 0, 0, 0});
        QVERIFY(!provider->dataLogger()->isRebuildingConfigurations());
        provider->setCurrentTestObjectShape(AirFlowDataProvider::Shape_Circular);
        QVERIFY(provider->dataLogger()->isRebuildingConfigurations());
        // Ends the rebuild that the circular shape started; without it the flag would still be
        // true after the change to rectangular.
        measure(rig, {1.0f, 0, 0, 0});
        provider->setCurrentTestObjectShape(AirFlowDataProvider::Shape_Rectangular);
        QVERIFY(!provider->dataLogger()->isRebuildingConfigurations());
        provider->setCurrentTestObjectShape(AirFlowDataProvider::Shape_NotDefined);
        QVERIFY(provider->dataLogger()->isRebuildingConfigurations());
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestAirDataProviders)
#include "tst_airdataproviders.moc"
