/*
 * Times how long the end temperature stays at or above the disinfection threshold and publishes
 * that time as a row of its own. Each Measurement pass starts, extends, bridges or ends a run;
 * once a run is long enough, stopMeasurementRequested is raised at every further pass at or above
 * the threshold. endRun keeps the longest sufficient run before clearing the current one. The
 * counters last through PostMeasurement and are reset on a change to None or Settings.
 */
#include "ThermalDisinfectionDataProvider.h"

#include "core/measurement/Units.h"

#include <QCoreApplication>

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::MeasurementValueDescription;
using Tamvorin::WorkflowState;

ThermalDisinfectionDataProvider::ThermalDisinfectionDataProvider(Tamvorin::DeviceProvider *deviceProvider,
                                                                 QObject *parent)
    : PyrovaneDataProvider(deviceProvider, parent)
{
    heatFlowEnabled = false;
    resultRowsEnabled = false;
}

double ThermalDisinfectionDataProvider::threshold(int unit)
{
    double value = ThresholdCelsius;
    // The limit is moved into the unit of the reading, 158 for °F, so both sides of the comparison
    // share a scale. A unit that cannot be converted to leaves the Celsius figure.
    if (!unitConverter()->convertValue(value, Tamvorin::UNIT_TEMP_celsius, unit))
        return ThresholdCelsius;
    return value;
}

MeasurementEntity ThermalDisinfectionDataProvider::durationEntity(int status)
{
    const int unit = temperatureEndEntity().description.unit;
    const qint64 seconds = shownDuration();
    const auto twoDigits = [](qint64 number) {
        QString text = QString::number(number);
        if (text.size() == 1)
            text.prepend(QLatin1Char('0'));
        return text;
    };
    MeasurementEntity row;
    row.status = status;
    row.dateTime = now();
    row.description.id = -1;
    row.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    row.description.title = measurementTimeEntity().description.title;
    row.description.name = QCoreApplication::translate("Applet::ThermalDisinfection",
                                                       "Duration from")
            + QLatin1Char(' ') + QString::number(threshold(unit), 'f', 0) + QLatin1Char(' ')
            + Tamvorin::unitSymbol(unit);
    row.description.unit = Tamvorin::UNIT_TIME_mmss;
    // 185 seconds become 03:05. Minutes are not wrapped into hours, so 6005 seconds read 100:05.
    row.value = twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
    return row;
}

void ThermalDisinfectionDataProvider::endRun()
{
    // A run that falls short leaves no trace, and a later, shorter success cannot lower the time
    // already achieved.
    if (m_runDuration >= RequiredSeconds)
        m_achievedDuration = qMax(m_achievedDuration, m_runDuration);
    m_running = false;
    m_runStart = 0;
    m_runDuration = 0;
}

void ThermalDisinfectionDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    PyrovaneDataProvider::addCalculatedValues(data);
    if (workflowState() == WorkflowState::Measurement) {
        const MeasurementEntity &end = temperatureEndEntity();
        bool isNumber = false;
        const double temperature = end.value.toDouble(&isNumber);
        // Without a reading the pass neither extends nor breaks a run and adds no duration row.
        if (!isNumber)
            return;
        const qint64 elapsedSeconds = elapsedMilliseconds() / 1000;
        if (temperature >= threshold(end.description.unit)) {
            m_belowCount = 0;
            if (!m_running) {
                m_running = true;
                // The first warm pass only marks the start. A run begun at 40 s shows 60 s at the
                // pass taken at 100 s.
                m_runStart = elapsedSeconds;
            } else {
                m_runDuration = elapsedSeconds - m_runStart;
            }
            if (m_runDuration >= RequiredSeconds)
                emit stopMeasurementRequested();
        } else if (m_running) {
            // Short dips are bridged: up to BridgedSamples passes in a row below the limit keep
            // the run alive and their time counts, and a warm pass sets the count back to 0. A run
            // that has already reached the required time needs no bridging and ends at the first
            // cold pass.
            if (m_runDuration >= RequiredSeconds || m_belowCount >= BridgedSamples) {
                endRun();
            } else {
                m_runDuration = elapsedSeconds - m_runStart;
                ++m_belowCount;
            }
        }
        data.insert(KeyDuration, durationEntity(m_running ? MeasurementEntity::EntityStatus_Valid
                                                          : MeasurementEntity::EntityStatus_Warning));
    } else if (workflowState() == WorkflowState::PostMeasurement) {
        // Inserted after the base's pass, so the finished view has the end temperature, the
        // average flow under the flow key and the duration.
        data.insert(KeyTemperatureEnd, temperatureEndEntity());
        data.insert(KeyVolumeFlow, averageFlowEntity());
        data.insert(KeyDuration, durationEntity(MeasurementEntity::EntityStatus_Valid));
    }
}

void ThermalDisinfectionDataProvider::setWorkflowState(WorkflowState::WorkflowStateType state)
{
    // Setting the same state again does nothing here, and the base is not called either.
    if (state == workflowState())
        return;
    // Reset before the base's pass on the new state.
    if (state == WorkflowState::None || state == WorkflowState::Settings) {
        m_running = false;
        m_runStart = 0;
        m_runDuration = 0;
        m_achievedDuration = 0;
        m_belowCount = 0;
    }
    PyrovaneDataProvider::setWorkflowState(state);
}

} // namespace TamvorinUi
