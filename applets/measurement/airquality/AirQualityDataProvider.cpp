/*
 * Turns the raw values of an air-quality module into the published map in four steps that depend
 * on each other. processDeviceData puts the values at fixed keys and stores the temperature and
 * humidity of the "136" module; updateSensorState reads the status from that rearranged map.
 * addCalculatedValues works on the stored entities, so it has to follow processDeviceData, and
 * convertUnits has to come last because the humidity formulas expect °C. The workflow state
 * decides whether dew point and absolute humidity are computed anew, held or left out.
 */
#include "AirQualityDataProvider.h"

#include "core/measurement/Units.h"

#include <QCoreApplication>

#include <cmath>
#include <iterator>

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::WorkflowState;
using AirState = AirQualitySensorState;

namespace {

QString humidityValueMissingText()
{
    // Translated at each call, so a change of language shows in the next row that is computed.
    return QCoreApplication::translate("Applet::Humidity", "Value Missing");
}

QString humidityValueInvalidText()
{
    return QCoreApplication::translate("Applet::Humidity", "Value invalid");
}

// Marks the row as having no value for the reason given.
void markHumidityRowMissing(MeasurementEntity &row, const QString &info)
{
    row.status = MeasurementEntity::EntityStatus_Missing;
    row.value = Tamvorin::missingValueText();
    row.info = info;
}

// The inputs of the humidity routines as numbers, when both are usable.
bool humidityInputs(const MeasurementEntity &temperature, const MeasurementEntity &humidity, double &t, double &r)
{
    bool tIsNumber = false;
    bool rIsNumber = false;
    t = temperature.value.toDouble(&tIsNumber);
    r = humidity.value.toDouble(&rIsNumber);
    return tIsNumber && rIsNumber && std::isfinite(t) && std::isfinite(r) && r > 0.0 && r <= 100.0
            && t >= AirQualityDataProvider::HumidityRoutineMinimumTemperature
            && t <= AirQualityDataProvider::HumidityRoutineMaximumTemperature;
}

// Common steps of both routines: status, missing and invalid inputs. Returns
// whether a value is to be computed.
bool prepareHumidityRow(MeasurementEntity &row, const MeasurementEntity &temperature,
                        const MeasurementEntity &humidity, double &t, double &r)
{
    // The row starts as a copy of one input, so that input's id has to be replaced.
    row.description.id = -1;
    row.status = Tamvorin::combineEntityStatus(temperature.status, humidity.status);
    // Tested before the texts are parsed: a missing input whose text is no number would otherwise
    // be reported as invalid instead of missing.
    if (row.status == MeasurementEntity::EntityStatus_Missing) {
        markHumidityRowMissing(row, humidityValueMissingText());
        return false;
    }
    if (!humidityInputs(temperature, humidity, t, r)) {
        markHumidityRowMissing(row, humidityValueInvalidText());
        return false;
    }
    return true;
}

void writeHumidityValue(MeasurementEntity &row, const MeasurementEntity &temperature,
                        const MeasurementEntity &humidity, double value)
{
    // Inputs with 1 and 2 decimals give a result with 1. The description gets the same count as
    // the text, so both stay in step when the row is converted or formatted later.
    const int decimals =
            qMin(temperature.description.precision.decimals(), humidity.description.precision.decimals());
    row.description.precision.setDecimals(decimals);
    row.value = QString::number(value, 'f', decimals);
}

} // namespace

AirQualityDataProvider::AirQualityDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void AirQualityDataProvider::setTemperatureUnit(int unit)
{
    m_temperatureUnit = unit;
    // Emitted for an unchanged unit too. The stored unit takes effect in the next convertUnits;
    // nothing is converted here.
    emit unitChanged();
}

void AirQualityDataProvider::setGasUnit(int unit)
{
    m_gasUnit = unit;
    emit unitChanged();
}

void AirQualityDataProvider::setWorkflowState(WorkflowState::WorkflowStateType state)
{
    if (state == m_workflowState)
        return;
    m_workflowState = state;
    // Clearing the results as well as the inputs keeps values of an earlier measurement from
    // showing up in a new one. Other states leave the entities alone, which lets PostMeasurement
    // hold the last results.
    if (state == WorkflowState::None || state == WorkflowState::Settings) {
        m_temperatureEntity = MeasurementEntity();
        m_dewPointEntity = MeasurementEntity();
        m_humidityEntity = MeasurementEntity();
        m_absoluteHumidityEntity = MeasurementEntity();
    }
    // Has to come last, as the processing reads the state and the entities set above.
    onMeasurementDataChanged();
}

AirQualitySensorState::SensorStateType AirQualityDataProvider::sensorStateOf(const MeasurementEntityMultiMap &data,
                                                                             const QString &typeCode)
{
    bool ok = false;
    const int type = typeCode.toInt(&ok, 10);
    int watchedKey = -1;
    // A type code that is no number becomes 0 and so takes the default branch.
    switch (ok ? type : 0) {
    case 120:
        watchedKey = Key_VolatileOrganicCompounds;
        break;
    case 130:
        watchedKey = Key_CarbonMonoxide;
        break;
    case 135:
    case 136:
        watchedKey = Key_CarbonDioxide;
        break;
    default:
        return AirState::SensorState_Measurement;
    }
    // Checked after the type, so an unknown type gives Measurement even with an empty map.
    if (data.isEmpty())
        return AirState::SensorState_None;

    const auto watched = data.constFind(watchedKey);
    const int sensorStatus = watched != data.cend() ? watched->sensorStatus : 0;

    switch (sensorStatus) {
    case 14:
    case 15:
        return AirState::SensorState_Warmup;
    case 22:
    case 23:
        return AirState::SensorState_LowPower;
    case 130:
    case 131:
        // The case labels 130 and 131 are status values, while the 130 compared here is the module
        // type. Status 132 likewise means calibration for "135" and "136" but plain measurement
        // for "130"; type "120" gets no calibration state at all.
        return type == 130 ? AirState::SensorState_Calibration : AirState::SensorState_Measurement;
    case 132:
    case 133:
        return type == 135 || type == 136 ? AirState::SensorState_Calibration : AirState::SensorState_Measurement;
    default:
        return AirState::SensorState_Measurement;
    }
}

void AirQualityDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    // Noted before the map is replaced: a module of another type can send data and still end up
    // with an empty map.
    m_hasDeviceData = !data.isEmpty();
    const int type = deviceTypeCode().toInt();
    MeasurementEntityMultiMap placed;
    int entry = 0;
    // Entries are picked by their position in the map's order, not by their key. For "136",
    // positions 0, 2 and 3 go to keys 0, 4 and 3, and position 1 is dropped.
    for (auto it = data.cbegin(); it != data.cend() && entry <= 3; ++it, ++entry) {
        switch (type) {
        case 120:
            if (entry == 0)
                placed.insert(Key_CarbonDioxide, it.value());
            else if (entry == 2)
                placed.insert(Key_VolatileOrganicCompounds, it.value());
            break;
        case 130:
            if (entry == 0)
                placed.insert(Key_CarbonMonoxide, it.value());
            break;
        case 135:
            if (entry == 0)
                placed.insert(Key_CarbonDioxide, it.value());
            break;
        case 136:
            if (entry == 0) {
                placed.insert(Key_CarbonDioxide, it.value());
            } else if (entry == 2) {
                m_temperatureEntity = it.value();
                placed.insert(Key_Temperature, m_temperatureEntity);
            } else if (entry == 3) {
                m_humidityEntity = it.value();
                // Both inputs of the calculated rows get the same time. This relies on the
                // temperature at position 2 having been stored before the humidity at position 3.
                m_humidityEntity.dateTime = m_temperatureEntity.dateTime;
                placed.insert(Key_Humidity, m_humidityEntity);
            }
            break;
        default:
            break;
        }
    }
    data = placed;
}

void AirQualityDataProvider::updateSensorState(MeasurementEntityMultiMap &data)
{
    // The flag is needed because sensorStateOf alone would report Measurement for an unknown type
    // without data. The signal goes out on every call, changed or not, so receivers have to
    // compare.
    emit deviceSensorStateChanged(m_hasDeviceData ? sensorStateOf(data, deviceTypeCode())
                                                  : AirState::SensorState_None);
}

void AirQualityDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    if (deviceTypeCode().toInt() != 136)
        return;
    switch (m_workflowState) {
    case WorkflowState::None:
    case WorkflowState::Settings:
    case WorkflowState::Measurement:
        m_dewPointEntity = computeDewPointEntity(m_temperatureEntity, m_humidityEntity);
        m_absoluteHumidityEntity = computeAbsoluteHumidityEntity(m_temperatureEntity, m_humidityEntity);
        break;
    // Nothing is recomputed here: the rows from the last computing pass are inserted again, while
    // temperature and humidity in the map go on following the module.
    case WorkflowState::PostMeasurement:
        break;
    default:
        return;
    }
    data.insert(Key_DewPoint, m_dewPointEntity);
    data.insert(Key_AbsoluteHumidity, m_absoluteHumidityEntity);
}

void AirQualityDataProvider::convertUnits(MeasurementEntityMultiMap &data)
{
    const Tamvorin::UnitConverterDefault *converter = unitConverter();
    // Only the entries in the map are converted. The stored entities keep the module's units, so
    // the held dew point is converted afresh from °C in each pass and never twice.
    for (auto it = data.begin(); it != data.end(); ++it) {
        switch (it.key()) {
        case Key_Temperature:
        case Key_DewPoint:
            converter->convert(it.value(), m_temperatureUnit);
            break;
        case Key_CarbonDioxide:
            m_co2Converter.convert(it.value(), m_gasUnit);
            break;
        case Key_CarbonMonoxide:
            m_coConverter.convert(it.value(), m_gasUnit);
            break;
        default:
            break;
        }
    }
}

MeasurementEntity AirQualityDataProvider::computeDewPointEntity(const MeasurementEntity &temperature,
                                                                const MeasurementEntity &humidity)
{
    // Copying the temperature gives the row its time and its °C unit, which convertUnits relies on
    // for the dew point.
    MeasurementEntity row = temperature;
    row.description.name = QCoreApplication::translate("Tamvorin::DeviceDataType",
                                                       "Dew point");
    double t = 0.0;
    double r = 0.0;
    if (!prepareHumidityRow(row, temperature, humidity, t, r))
        return row;
    // log10(r) - 2 is the logarithm of the humidity as a fraction. For 20 °C and 50 %, c is about
    // 0.942 and the dew point about 9.25 °C, written as "9.3" with one decimal.
    const double c = std::log10(r) - 2.0 + 7.5 * t / (t + 237.5) + 0.66077;
    const double dewPoint = 237.3 / (8.16077 - c) * (c - 0.66077);
    writeHumidityValue(row, temperature, humidity, dewPoint);
    return row;
}

MeasurementEntity AirQualityDataProvider::computeAbsoluteHumidityEntity(const MeasurementEntity &temperature,
                                                                        const MeasurementEntity &humidity)
{
    MeasurementEntity row = humidity;
    row.description.name = QCoreApplication::translate(
            "Tamvorin::DeviceDataType", "Absolute humidity");
    // The row is a copy of the humidity, so its percent unit has to be replaced. This happens
    // before the inputs are checked, so a row without a value carries the right unit too.
    row.description.unit = Tamvorin::UNIT_REL_g_per_m3;
    double t = 0.0;
    double r = 0.0;
    if (!prepareHumidityRow(row, temperature, humidity, t, r))
        return row;
    // Both exponents are 0 at 0 °C, so the two branches meet at a factor of 1 without a jump.
    const double saturation =
            t > 0.0 ? std::pow(10.0, 7.5 * t / (t + 237.3)) : std::pow(10.0, 7.6 * t / (t + 240.7));
    // r enters in percent and t + 273.15 is the temperature in kelvin. For 20 °C and 50 % the
    // factor is about 3.83 and the result about 8.64 g/m³.
    const double absolute = saturation * 6.107 * r / ((t + 273.15) * 0.461519);
    writeHumidityValue(row, temperature, humidity, absolute);
    return row;
}

} // namespace TamvorinUi
