/*
 * Picks humidity and temperature out of a module's entries by position, adds dew point and
 * absolute humidity, and converts the temperature rows to the chosen unit. processDeviceData
 * refreshes the held entities, addCalculatedValues computes from them and convertUnits works on
 * the finished map, so the steps need that order. The workflow step decides whether the computed
 * values are renewed, kept or left out.
 */
#include "HumidityDataProvider.h"

#include "applets/measurement/airquality/AirQualityDataProvider.h"

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::WorkflowState;

HumidityDataProvider::HumidityDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void HumidityDataProvider::setTemperatureUnit(int unit)
{
    m_temperatureUnit = unit;
    emit unitChanged();
}

void HumidityDataProvider::setWorkflowState(WorkflowState::WorkflowStateType state)
{
    if (state == m_workflowState)
        return;
    m_workflowState = state;
    if (state == WorkflowState::None || state == WorkflowState::Settings) {
        m_temperatureEntity = MeasurementEntity();
        m_dewPointEntity = MeasurementEntity();
        m_humidityEntity = MeasurementEntity();
        m_absoluteHumidityEntity = MeasurementEntity();
    }
    // Comes after the clearing, so that current module data can fill the entities again under the
    // new step.
    onMeasurementDataChanged();
}

void HumidityDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    const int type = deviceTypeCode().toInt();
    MeasurementEntityMultiMap placed;
    int entry = 0;
    // Entries are counted in map order, not looked up by key, and ignored from the fifth on. Other
    // module types leave the map empty here.
    for (auto it = data.cbegin(); it != data.cend() && entry <= 3; ++it, ++entry) {
        if (type == 280) {
            // Humidity, temperature (and the module's own dew point, not used).
            if (entry == 0) {
                m_humidityEntity = it.value();
                m_humidityEntity.dateTime = m_temperatureEntity.dateTime;
                placed.insert(Key_Humidity, it.value());
            } else if (entry == 1) {
                m_temperatureEntity = it.value();
                placed.insert(Key_Temperature, it.value());
            }
        } else if (type == 136) {
            // Carbon dioxide first; temperature and humidity third and fourth.
            if (entry == 2) {
                m_temperatureEntity = it.value();
                placed.insert(Key_Temperature, m_temperatureEntity);
            } else if (entry == 3) {
                m_humidityEntity = it.value();
                m_humidityEntity.dateTime = m_temperatureEntity.dateTime;
                placed.insert(Key_Humidity, m_humidityEntity);
            }
        }
    }
    data = placed;
}

void HumidityDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    switch (m_workflowState) {
    case WorkflowState::None:
    case WorkflowState::Settings:
    case WorkflowState::Measurement:
        m_dewPointEntity = AirQualityDataProvider::computeDewPointEntity(m_temperatureEntity, m_humidityEntity);
        m_absoluteHumidityEntity =
                AirQualityDataProvider::computeAbsoluteHumidityEntity(m_temperatureEntity, m_humidityEntity);
        break;
    case WorkflowState::PostMeasurement:
        break;
    default:
        // In other steps neither computed row is published.
        return;
    }
    data.insert(Key_DewPoint, m_dewPointEntity);
    data.insert(Key_AbsoluteHumidity, m_absoluteHumidityEntity);
}

void HumidityDataProvider::convertUnits(MeasurementEntityMultiMap &data)
{
    const Tamvorin::UnitConverterDefault *converter = unitConverter();
    // Changes the rows of the map, not the held entities. The next dew point is thus computed from
    // unconverted values, and one kept after the measurement is converted afresh on each pass,
    // also after a change of unit.
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (it.key() == Key_Temperature || it.key() == Key_DewPoint)
            converter->convert(it.value(), m_temperatureUnit);
    }
}

} // namespace TamvorinUi
