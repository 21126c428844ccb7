#include "LeakageRateDataProvider.h"

#include <cmath>

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;

namespace TamvorinUi {

LeakageRateDataProvider::LeakageRateDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
    emit volDetStartPressureChanged(m_volDetStartPressure);
    emit volDetEndPressureChanged(m_volDetEndPressure);
    emit lineVolumeChanged(m_lineVolume);
    emit lineVolumeValidChanged(false);
}

void LeakageRateDataProvider::setLineVolume(double litres)
{
    m_lineVolume = litres;
    emit lineVolumeValidChanged(true);
}

void LeakageRateDataProvider::setPressureUnit(int unit)
{
    m_pressureUnit = unit;
    emit unitChanged();
}

void LeakageRateDataProvider::setWorkflowState(WorkflowStateType state)
{
    if (state == m_workflowState)
        return;
    m_workflowState = state;
    // A measurement is set up again: the line volume has to be confirmed anew.
    if (state == Tamvorin::WorkflowState::Settings)
        emit lineVolumeValidChanged(false);
}

void LeakageRateDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    MeasurementEntityMultiMap shown;
    if (m_workflowState != Tamvorin::WorkflowState::PostMeasurement) {
        int visited = 0;
        for (auto it = data.cbegin(); it != data.cend(); ++it, ++visited) {
            if (visited == 0) {
                // The gauge pressure of the line.
                shown.insert(LivePressurePosition, it.value());
            } else if (visited == 2) {
                // The barometric pressure, for the volume determination.
                m_ambientPressureEntity = it.value();
                if (m_workflowState == Tamvorin::WorkflowState::Settings)
                    shown.insert(BarometricPressurePosition, it.value());
            }
        }
    }
    data = shown;
}

void LeakageRateDataProvider::convertUnits(MeasurementEntityMultiMap &data)
{
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (it.key() == LivePressurePosition)
            unitConverter()->convertEntity(it.value(), m_pressureUnit, false);
    }
}

double LeakageRateDataProvider::currentValueAt(int position) const
{
    const MeasurementEntityMultiMap &data = currentData();
    const auto it = data.constFind(position);
    if (it == data.cend())
        return 0.0;
    bool isNumber = false;
    const double value = it.value().value.toDouble(&isNumber);
    return isNumber ? value : 0.0;
}

void LeakageRateDataProvider::resetVolumeDetermination()
{
    m_volDetStartPressure = NoValue;
    emit volDetStartPressureChanged(m_volDetStartPressure);
    m_volDetEndPressure = NoValue;
    emit volDetEndPressureChanged(m_volDetEndPressure);
    m_volDetThresholdPressure = NoValue;
    m_volDetPassCount = 0;
}

void LeakageRateDataProvider::setVolDeterminationState(VolDeterminationState::VolDeterminationStateType state)
{
    m_volDeterminationState = state;
    const double pressure = currentValueAt(LivePressurePosition);
    switch (state) {
    case VolDeterminationState::Settings:
        resetVolumeDetermination();
        break;
    case VolDeterminationState::PreMeasurement:
        resetVolumeDetermination();
        m_volDetStartPressure = pressure;
        emit volDetStartPressureChanged(m_volDetStartPressure);
        emit lineVolumeValidChanged(false);
        break;
    case VolDeterminationState::Measurement:
        if (std::abs(m_volDetStartPressure - pressure) < MinimumVolDetPressureDifference) {
            emit changeVolDeterminationState(VolDeterminationState::Error);
            break;
        }
        // The drop ends early once the pressure falls below this.
        m_volDetThresholdPressure = m_volDetStartPressure > pressure ? pressure : pressure - 0.3;
        break;
    case VolDeterminationState::PostMeasurement: {
        m_volDetEndPressure = pressure;
        emit volDetEndPressureChanged(m_volDetEndPressure);
        const double ambient = currentValueAt(BarometricPressurePosition);
        const double start = m_volDetStartPressure;
        const double end = m_volDetEndPressure;
        // Boyle's law: the reference volume (ml) taken from the line makes
        // the pressure drop from start to end; the line volume is in litres.
        const double volume = std::abs(((ambient + start) / ((ambient + start) - (end + ambient)) - 1.0)
                                       * m_referenceVolume / 1000.0);
        if (!std::isfinite(volume)) {
            // No pressure drop at all: there is nothing to compute the volume from.
            emit changeVolDeterminationState(VolDeterminationState::Error);
            break;
        }
        m_lineVolume = std::trunc(volume * 100.0 + 0.5) / 100.0;
        emit lineVolumeChanged(m_lineVolume);
        break;
    }
    case VolDeterminationState::Error:
    case VolDeterminationState::None:
        break;
    }
}

} // namespace TamvorinUi
