/*
 * Turns the first two entries of a type 110 module into a concentration row, an optional raw row
 * and a sensor state. processDeviceData holds the first entry, lets processRawValue rewrite its
 * text from the second, and replaces the map with the rows to show. The baseline and its re-arm
 * flag carry over between samples, so each result depends on the samples before it.
 * updateSensorState expects the map keyed as processDeviceData leaves it.
 */
#include "GasLeakageDataProvider.h"

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using State = GasLeakageSensorState;

namespace {
constexpr int GasModuleType = 110;
} // namespace

GasLeakageDataProvider::GasLeakageDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void GasLeakageDataProvider::resetBaseline(bool connected)
{
    m_baseline = int(StartBaseline);
    m_baselineRearmed = false;
    if (!connected) {
        m_ppmEntity = MeasurementEntity();
        m_rawEntity = MeasurementEntity();
    }
    emit baselineReset(connected);
}

void GasLeakageDataProvider::setShowRawValue(bool show)
{
    m_showRawValue = show;
}

// Interpolates between the first point above the rise and the point before it. A rise of 90 stops
// at 100 (580 ppm) with 80 (435 ppm) below, giving 10 / 20 * 145 + 435 = 507.5. RawDeltaTable must
// stay strictly ascending, which also keeps the divisor above 0.
double GasLeakageDataProvider::concentrationOfRise(double rise)
{
    for (int i = 0; i < TableSize; ++i) {
        if (RawDeltaTable[std::size_t(i)] > rise) {
            if (i == 0)
                return 0.0;
            const double lowRise = RawDeltaTable[std::size_t(i - 1)];
            const double highRise = RawDeltaTable[std::size_t(i)];
            const double lowPpm = PpmTable[std::size_t(i - 1)];
            const double highPpm = PpmTable[std::size_t(i)];
            return (rise - lowRise) / (highRise - lowRise) * (highPpm - lowPpm) + lowPpm;
        }
    }
    return OverRangePpm;
}

State::SensorStateType GasLeakageDataProvider::sensorStateOfStatus(int sensorStatus)
{
    switch (sensorStatus) {
    case 1:
        return State::SensorState_Measurement;
    case 14:
    case 15:
        return State::SensorState_Warmup;
    case 20:
    case 21:
        return State::SensorState_OutOfRange;
    case 130:
    case 131:
        return State::SensorState_Overload;
    default:
        return State::SensorState_Error;
    }
}

void GasLeakageDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    MeasurementEntityMultiMap shown;
    if (deviceTypeCode().toInt() == GasModuleType) {
        int index = 0;
        for (auto it = data.cbegin(); it != data.cend() && index < 2; ++it, ++index) {
            if (index == 0) {
                m_ppmEntity = it.value();
                continue;
            }
            m_rawEntity = it.value();
            const MeasurementEntity raw = it.value();
            processRawValue(raw);
            // Inserted after processRawValue, which may have put the computed ppm into the held
            // entity. With a single entry this is not reached and no row is shown.
            shown.insert(ConcentrationPosition, m_ppmEntity);
            if (m_showRawValue)
                shown.insert(RawPosition, raw);
        }
    }
    data = shown;
}

void GasLeakageDataProvider::processRawValue(const MeasurementEntity &rawEntity)
{
    // A concentration without a usable value keeps the module's text.
    if (m_ppmEntity.status == MeasurementEntity::EntityStatus_None
        || m_ppmEntity.status == MeasurementEntity::EntityStatus_Missing)
        return;
    bool isNumber = false;
    const double raw = rawEntity.value.toDouble(&isNumber);
    if (!isNumber)
        return;

    // From 255, a raw value of 200 lowers the baseline to 200. A later 290 is a rise of 90 and
    // sets the flag; then 204 lifts the baseline to 204, since 206 > 204, and clears the flag.
    if (m_baseline > raw || (m_baselineRearmed && m_baseline + RearmedBaselineBand > raw)) {
        m_baseline = int(raw);
        m_baselineRearmed = false;
    }
    const double ppm = concentrationOfRise(raw - m_baseline);
    if (ppm > 0.0)
        m_baselineRearmed = true;
    m_ppmEntity.value = QString::number(ppm, 'f', m_ppmEntity.description.precision.decimals());
    emit inputDataProcessed(raw, ppm);
}

void GasLeakageDataProvider::updateSensorState(MeasurementEntityMultiMap &data)
{
    State::SensorStateType state = State::SensorState_None;
    if (!data.isEmpty()) {
        const auto concentration = data.constFind(ConcentrationPosition);
        // -1 matches no case, so rows without a concentration report an error.
        state = sensorStateOfStatus(concentration != data.cend() ? concentration.value().sensorStatus : -1);
    }
    emit deviceSensorStateChanged(state);
}

} // namespace TamvorinUi
