/*
 * Adds the stop check and the report rows to the base provider's pass over the measured data.
 * During Measurement, addCalculatedValues tests the limit of the chosen mode and emits
 * stopMeasurementRequested when it is met; in PostMeasurement it adds rows with the mode, the line
 * type and the limit instead. Volume and duration are judged from the current pass alone, while
 * temperature constancy carries the previous reading and the start of the steady run from pass to
 * pass. setWorkflowState clears these two on None and Settings.
 */
#include "HygieneFlushingDataProvider.h"

#include "core/measurement/Units.h"

#include <QCoreApplication>

#include <cmath>

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::MeasurementValueDescription;
using Tamvorin::WorkflowState;

namespace {

QString trHygiene(const char *text)
{
    return QCoreApplication::translate("Applet::HygieneFlushing", text);
}

// A step of the temperature in kelvin: the shown unit's degrees, °F by 1.8.
double stepInKelvin(double step, int unit)
{
    // Only the scale matters for a difference, since the 32-degree offset cancels out: a step of
    // 0.36 °F is 0.2 K.
    return unit == Tamvorin::UNIT_TEMP_fahrenheit ? step / 1.8 : step;
}

} // namespace

HygieneFlushingDataProvider::HygieneFlushingDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : PyrovaneDataProvider(deviceProvider, parent)
{
    heatFlowEnabled = false;
}

QString HygieneFlushingDataProvider::minutesSeconds(qint64 seconds)
{
    const auto twoDigits = [](qint64 number) {
        QString text = QString::number(number);
        if (text.size() == 1)
            text.prepend(QLatin1Char('0'));
        return text;
    };
    // Minutes are not folded into hours: 90 gives "01:30" and 6000 gives "100:00".
    return twoDigits(seconds / 60) + QLatin1Char(':') + twoDigits(seconds % 60);
}

void HygieneFlushingDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    // The base goes first, so the stop check and the report rows follow its calculations for the
    // same pass.
    PyrovaneDataProvider::addCalculatedValues(data);
    if (workflowState() == WorkflowState::Measurement)
        checkStopCondition();
    else if (workflowState() == WorkflowState::PostMeasurement)
        addReportRows(data);
}

void HygieneFlushingDataProvider::checkStopCondition()
{
    switch (m_measurementMode) {
    case ModeVolume: {
        bool isNumber = false;
        const double litres = volumeEntity().value.toDouble(&isNumber);
        // Nothing records that a request was sent, so every further pass at or above the limit
        // emits again; the controller drops the requests that come after Measurement has ended. A
        // value that is no number never stops the run.
        if (isNumber && litres >= m_maxVolume)
            emit stopMeasurementRequested();
        break;
    }
    case ModeDuration:
        // In 64 bits: a limit of days does not wrap into a negative time.
        if (elapsedMilliseconds() >= qint64(m_maxDuration) * 1000)
            emit stopMeasurementRequested();
        break;
    case ModeTemperatureConstancy:
        checkConstancy();
        break;
    default:
        break;
    }
}

void HygieneFlushingDataProvider::checkConstancy()
{
    const MeasurementEntity current = temperatureEndEntity();
    // The first reading after a reset has nothing to be compared with and is only stored.
    if (!m_previousTemperature.value.isEmpty()) {
        bool previousIsNumber = false;
        bool currentIsNumber = false;
        const double previous = m_previousTemperature.value.toDouble(&previousIsNumber);
        const double now = current.value.toDouble(&currentIsNumber);
        if (previousIsNumber && currentIsNumber) {
            const double step = stepInKelvin(std::abs(now - previous), current.description.unit);
            // Each reading is compared with the one before it, not with the start of the run. A
            // step equal to the limit already breaks the run, and an open question does so on each
            // pass with two numeric readings, so a full span must pass after it closes.
            if (step >= m_maxTemperatureDifference || m_isMessageVisible) {
                m_constancyStart = QDateTime();
            } else if (m_constancyStart.isValid()) {
                // The run is timed by the readings' own time stamps, from the first reading that
                // followed a small step. A stop thus takes at least three readings: one to compare
                // with, one to start the run and one to complete it.
                if (m_constancyStart.msecsTo(current.dateTime) >= ConstancyMs) {
                    // The state is settled before the signal, and the return skips the assignment
                    // at the end: a directly connected slot that resets the provider through
                    // setWorkflowState would otherwise have its reset overwritten.
                    m_constancyStart = QDateTime();
                    m_previousTemperature = current;
                    emit stopMeasurementRequested();
                    return;
                }
            } else {
                m_constancyStart = current.dateTime;
            }
        }
    }
    m_previousTemperature = current;
}

MeasurementEntity HygieneFlushingDataProvider::reportRow(const QString &name, int unit, const QString &value) const
{
    MeasurementEntity row;
    row.description.id = -1;
    row.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    row.description.title = trHygiene(QT_TRANSLATE_NOOP("Applet::HygieneFlushing", "Additional information"));
    row.description.name = name;
    row.description.unit = unit;
    row.status = MeasurementEntity::EntityStatus_Valid;
    // The row carries the time at which it is built, not that of a reading.
    row.dateTime = now();
    row.value = value;
    return row;
}

void HygieneFlushingDataProvider::addReportRows(MeasurementEntityMultiMap &data) const
{
    data.insert(KeyMeasurementMode,
                reportRow(trHygiene(QT_TRANSLATE_NOOP("Applet::HygieneFlushing", "Measurement mode")),
                          Tamvorin::UNIT_NONE, m_measurementModeText));
    data.insert(KeyWaterLineType,
                reportRow(trHygiene(QT_TRANSLATE_NOOP("Applet::HygieneFlushing", "Water line type")),
                          Tamvorin::UNIT_NONE, m_waterLineTypeText));
    switch (m_measurementMode) {
    case ModeVolume: {
        // The row shows the limit that was set, not the volume reached. Rounding affects only this
        // text: a limit of 5.126 is shown as "5.13" but checked in full. The precision is set to
        // the same two decimals as the text.
        MeasurementEntity row = reportRow(trHygiene(QT_TRANSLATE_NOOP("Applet::HygieneFlushing", "Maximum volume")),
                                          Tamvorin::UNIT_VOLUME_litre, QString::number(m_maxVolume, 'f', 2));
        row.description.precision.setDecimals(2);
        data.insert(KeyMaximumVolume, row);
        break;
    }
    case ModeDuration:
        data.insert(KeyMaximumDuration,
                    reportRow(trHygiene(QT_TRANSLATE_NOOP("Applet::HygieneFlushing", "Maximum duration")),
                              Tamvorin::UNIT_TIME_mmss, minutesSeconds(m_maxDuration)));
        break;
    case ModeTemperatureConstancy: {
        MeasurementEntity row = reportRow(
                trHygiene(QT_TRANSLATE_NOOP("Applet::HygieneFlushing", "Maximum temperature difference")),
                Tamvorin::UNIT_TEMP_celsius, QString::number(m_maxTemperatureDifference, 'f', 1));
        row.description.precision.setDecimals(1);
        data.insert(KeyMaximumTemperatureDifference, row);
        break;
    }
    default:
        break;
    }
}

void HygieneFlushingDataProvider::setWorkflowState(WorkflowState::WorkflowStateType state)
{
    PyrovaneDataProvider::setWorkflowState(state);
    // Without this reset the first reading of a new measurement would be compared with the last
    // one of the previous measurement, and an old start time could complete the span at once.
    if (state == WorkflowState::None || state == WorkflowState::Settings) {
        m_previousTemperature = MeasurementEntity();
        // checkConstancy recognises "no previous reading" by an empty value, so the text is
        // cleared explicitly and does not depend on what a new entity holds.
        m_previousTemperature.value.clear();
        m_constancyStart = QDateTime();
    }
}

} // namespace TamvorinUi
