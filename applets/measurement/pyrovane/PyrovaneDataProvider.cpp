/*
 * Turns the samples of a flow module into the applet's rows: live flow and temperature, and
 * volume, time, average flow, temperature difference and heat flow for a measurement.
 * processDeviceData picks the two live values, updateSensorState judges the flow's status,
 * addCalculatedValues derives the other rows and convertUnits brings the rows in the map to the
 * display units. The steps share members that outlive a pass, above all m_volumeFlow, m_volume,
 * m_elapsedMs, m_holdCount and m_measurementValid. setWorkflowState resets them according to the
 * phase, so the result rows can still be shown after the measurement has ended.
 */
#include "PyrovaneDataProvider.h"

#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QTime>

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::MeasurementValueDescription;
using Tamvorin::WorkflowState;

namespace {

constexpr char Context[] = "Applet::Pyrovane";

// The text arrives as a variable, which Qt's text extraction cannot see; callers therefore wrap
// their literals in QT_TRANSLATE_NOOP with the same context string as Context.
QString trPyrovane(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

// Positions of the module's values.
constexpr int FlowPosition = 1;
constexpr int TemperaturePosition = 2;

// Specific heat of water in kJ/(kg K) and its density in kg/l.
constexpr double SpecificHeatOfWater = 4.1868;
constexpr double DensityOfWater = 0.999972;

bool isFlowModule(int type)
{
    return type == 420 || type == 421;
}

// A missing key gives a default entity, so callers can read its fields without a check.
MeasurementEntity firstOf(const MeasurementEntityMultiMap &data, int key)
{
    const auto it = data.constFind(key);
    return it != data.cend() ? it.value() : MeasurementEntity();
}

} // namespace

PyrovaneDataProvider::PyrovaneDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
    dataLogger()->setLoggingInterval(QTime(0, 0, 1));
}

// Litres per minute become litres per second, then kilograms, then kJ/s. Example: 6 l/min warmed
// by 25 K is 0.1 * 4.1868 * 0.999972 * 25, about 10.47 kW. A negative difference gives a negative
// heat flow.
double PyrovaneDataProvider::heatFlowKilowatt(double litresPerMinute, double kelvin)
{
    return litresPerMinute / 60.0 * SpecificHeatOfWater * DensityOfWater * kelvin;
}

// Only stores the unit and signals it; the rows are converted in convertUnits.
void PyrovaneDataProvider::setTemperatureUnit(int unit)
{
    m_temperatureUnit = unit;
    emit unitChanged();
}

void PyrovaneDataProvider::setVolumeFlowUnit(int unit)
{
    m_volumeFlowUnit = unit;
    emit unitChanged();
}

bool PyrovaneDataProvider::isMeasuring() const
{
    return m_workflowState == WorkflowState::PreMeasurement || m_workflowState == WorkflowState::Measurement;
}

// Two causes make a derived value invalid: a missing status once the held samples are used up, or
// m_measurementValid being false, which lasts until the workflow returns to None or Settings.
bool PyrovaneDataProvider::isInvalid(int status) const
{
    return (status == MeasurementEntity::EntityStatus_Missing && m_holdCount == MaximumHoldCount)
            || !m_measurementValid;
}

// With m_measurementValid still true the row's status is already missing, so value and info are
// enough. Otherwise the status is forced to missing, and the last tilt or overflow error, if there
// is one, replaces the general text.
void PyrovaneDataProvider::markInvalid(MeasurementEntity &row) const
{
    row.value = Tamvorin::missingValueText();
    row.info = trPyrovane(QT_TRANSLATE_NOOP("Applet::Pyrovane", "Value Missing"));
    if (m_measurementValid)
        return;
    row.status = MeasurementEntity::EntityStatus_Missing;
    if (m_lastErrorState == PyrovaneSensorState::SensorState_OutOfAngle)
        row.info = QCoreApplication::translate("Tamvorin::QorbsSensorStatusDescription",
                                               "Tilt Angle Error");
    else if (m_lastErrorState == PyrovaneSensorState::SensorState_Overflow)
        row.info = QCoreApplication::translate("Tamvorin::QorbsSensorStatusDescription",
                                               "Overflow");
}

// Replaces the incoming map by the flow and temperature rows alone. For another module type, and
// in PostMeasurement, the map ends up empty, so no live row mixes with the results.
void PyrovaneDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    MeasurementEntityMultiMap selected;
    if (isFlowModule(deviceTypeCode().toInt()) && m_workflowState != WorkflowState::PostMeasurement) {
        // Values are recognised by their place in the map's key order, counted from 0, not by
        // their key; the entry at place 0 is skipped.
        int position = 0;
        for (auto it = data.cbegin(); it != data.cend(); ++it, ++position) {
            const MeasurementEntity &entity = it.value();
            if (position == FlowPosition) {
                const int status = entity.sensorStatus;
                if (status == 1) {
                    // Only a sample with status 1 clears the count, so held samples add up even
                    // when samples with other states lie between them.
                    m_holdCount = 0;
                    m_volumeFlow = entity;
                } else if (status == HoldStatus && m_holdCount < MaximumHoldCount) {
                    // The last good value stays, with the sample's state and time.
                    m_volumeFlow.sensorStatus = entity.sensorStatus;
                    m_volumeFlow.status = entity.status;
                    m_volumeFlow.info = entity.info;
                    m_volumeFlow.dateTime = entity.dateTime;
                    ++m_holdCount;
                } else {
                    // Any other status, or a hold status after MaximumHoldCount held samples,
                    // takes the sample as it came, value included.
                    m_volumeFlow = entity;
                }
                selected.insert(KeyVolumeFlow, m_volumeFlow);
                // "Volume" has to be among the chart's channels from the first data on.
                if (dataLogger()->availableConfigurations().isEmpty()) {
                    m_volume = volumeStep(m_volumeFlow);
                    selected.insert(KeyVolume, m_volume);
                }
            } else if (position == TemperaturePosition) {
                m_temperature = entity;
                selected.insert(KeyTemperature, entity);
            }
        }
    }
    data = selected;
}

// Reads the flow row that processDeviceData has just put into the map, and the hold count it has
// just updated, so it has to run after it in the same pass.
void PyrovaneDataProvider::updateSensorState(MeasurementEntityMultiMap &data)
{
    // Without rows there is no state to report. Clearing m_lastErrorState here also keeps an old
    // tilt or overflow text from explaining a later invalid row.
    if (data.isEmpty()) {
        m_lastErrorState = PyrovaneSensorState::SensorState_None;
        emit deviceSensorStateChanged(PyrovaneSensorState::SensorState_None, true);
        return;
    }
    const auto flow = data.find(KeyVolumeFlow);
    const int statusByte = flow != data.end() ? flow.value().sensorStatus : 0;
    const bool measuring = isMeasuring();
    SensorStateType state = PyrovaneSensorState::SensorState_Measurement;
    bool usePreError = true;
    switch (statusByte) {
    case 4:
    case 5:
        state = PyrovaneSensorState::SensorState_TempSensorDefect;
        m_lastErrorState = state;
        break;
    case 8:
    case 9:
        state = PyrovaneSensorState::SensorState_OutOfAngle;
        m_lastErrorState = state;
        // The measurement is spoiled only between start and stop; the same state outside that span
        // is merely signalled.
        if (measuring)
            m_measurementValid = false;
        break;
    case 16:
        state = PyrovaneSensorState::SensorState_Overflow;
        usePreError = false;
        m_lastErrorState = state;
        if (measuring)
            m_measurementValid = false;
        break;
    case HoldStatus:
        state = PyrovaneSensorState::SensorState_OutOfAngle;
        usePreError = false;
        m_lastErrorState = state;
        // Short disturbances are bridged by the held value; the measurement becomes invalid only
        // when the hold count has reached its maximum.
        if (measuring && m_holdCount == MaximumHoldCount)
            m_measurementValid = false;
        break;
    case 17:
        state = PyrovaneSensorState::SensorState_Overflow;
        m_lastErrorState = state;
        // Blanks the row in the map only. m_volumeFlow is a separate copy and keeps its value for
        // the volume computed afterwards.
        if (flow != data.end())
            flow.value().value = Tamvorin::missingValueText();
        break;
    case 131:
        state = PyrovaneSensorState::SensorState_OutOfAngle;
        m_lastErrorState = state;
        if (m_holdCount == MaximumHoldCount && flow != data.end())
            flow.value().value = Tamvorin::missingValueText();
        break;
    case 132:
        state = PyrovaneSensorState::SensorState_WaterInDevice;
        // m_lastErrorState is left alone here, so the invalid rows say "Value Missing" unless a
        // tilt or overflow came earlier.
        if (measuring)
            m_measurementValid = false;
        break;
    case 134:
    case 135:
        state = PyrovaneSensorState::SensorState_ValueImplausible;
        break;
    default:
        break;
    }
    emit deviceSensorStateChanged(state, usePreError);
}

MeasurementEntity PyrovaneDataProvider::shownTemperature() const
{
    return firstOf(displayData(), KeyTemperature);
}

// Integrates the flow over time in m_volumeAccumulator. The caller assigns the result to m_volume
// only afterwards, so during the call m_volume still holds the previous row and its time. Rows
// returned early carry the sample's time too, so a gap without a valid number is not added to the
// next step.
MeasurementEntity PyrovaneDataProvider::volumeStep(const MeasurementEntity &flow)
{
    MeasurementEntity row;
    row.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    row.description.title = flow.description.title;
    row.description.name = trPyrovane(QT_TRANSLATE_NOOP("Applet::Pyrovane", "Volume"));
    row.description.unit = Tamvorin::UNIT_VOLUME_litre;
    row.description.id = -1;
    row.status = flow.status;
    row.info = flow.info;
    row.dateTime = flow.dateTime;
    if (isInvalid(row.status)) {
        markInvalid(row);
        return row;
    }
    bool isNumber = false;
    const double litresPerMinute = flow.value.toDouble(&isNumber);
    if (!isNumber)
        return row;
    // The time since the previous volume row.
    const qint64 stepMs = m_volume.dateTime.isValid() && flow.dateTime.isValid()
            ? m_volume.dateTime.msecsTo(flow.dateTime) : 0;
    // Zero elapsed time marks the first pass of a phase and restarts the sum. Later passes add
    // their step: 12 l/min over 1000 ms adds 1000 * 12 / 60000 = 0.2 l. A negative elapsed time
    // leaves the sum unchanged.
    if (m_elapsedMs == 0)
        m_volumeAccumulator = 0.0;
    else if (m_elapsedMs > 0)
        m_volumeAccumulator += double(stepMs) * litresPerMinute / 60000.0;
    row.description.precision.setDecimals(2);
    row.value = QString::number(m_volumeAccumulator, 'f', 2);
    return row;
}

// Divides the volume by the elapsed minutes: 3.00 l after 30000 ms is 3 / 0.5 = 6 l/min. It uses
// the volume's text, already rounded to two decimals, and needs m_elapsedMs set for this pass.
MeasurementEntity PyrovaneDataProvider::averageFlowStep(const MeasurementEntity &volume) const
{
    MeasurementEntity row;
    row.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    row.description.title = volume.description.title;
    row.description.name = QStringLiteral("Ø ") + m_volumeFlow.description.name;
    row.description.unit = Tamvorin::UNIT_FLOW_litre_per_min;
    row.description.id = -1;
    row.status = volume.status;
    row.dateTime = volume.dateTime;
    if (isInvalid(row.status)) {
        markInvalid(row);
        return row;
    }
    bool isNumber = false;
    const double litres = volume.value.toDouble(&isNumber);
    if (!isNumber)
        return row;
    if (m_elapsedMs <= 0) {
        // No time has passed in the phase yet: there is no average.
        row.value = Tamvorin::missingValueText();
        row.status = MeasurementEntity::EntityStatus_Missing;
        row.info = trPyrovane(QT_TRANSLATE_NOOP("Applet::Pyrovane", "Value Missing"));
        return row;
    }
    const int decimals = m_volumeFlow.description.precision.decimals();
    row.description.precision = m_volumeFlow.description.precision;
    row.value = QString::number(litres / (double(m_elapsedMs) / 60000.0), 'f', decimals);
    return row;
}

// End minus start, so warming is positive: 12.5 to 38.2 gives 25.7. The result has no more
// decimals than the less precise input.
MeasurementEntity PyrovaneDataProvider::differenceStep(const MeasurementEntity &start,
                                                       const MeasurementEntity &end) const
{
    MeasurementEntity row;
    row.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    row.description.title = end.description.title;
    row.description.name = QCoreApplication::translate(
            "Tamvorin::DeviceDataType", "Temperature difference");
    // Values in different units cannot be subtracted; the row then keeps its name but gets neither
    // value nor unit.
    if (start.description.unit != end.description.unit)
        return row;
    row.description.unit = end.description.unit;
    row.description.id = -1;
    row.status = Tamvorin::combineEntityStatus(start.status, end.status);
    row.dateTime = end.dateTime;
    if (row.status == MeasurementEntity::EntityStatus_Missing) {
        row.value = Tamvorin::missingValueText();
        row.info = trPyrovane(QT_TRANSLATE_NOOP("Applet::Pyrovane", "Value Missing"));
        return row;
    }
    bool startIsNumber = false;
    bool endIsNumber = false;
    const double startValue = start.value.toDouble(&startIsNumber);
    const double endValue = end.value.toDouble(&endIsNumber);
    if (startIsNumber && endIsNumber) {
        const int decimals = qMin(start.description.precision.decimals(), end.description.precision.decimals());
        row.description.precision.setDecimals(decimals);
        row.value = QString::number(endValue - startValue, 'f', decimals);
    }
    return row;
}

// Expects the average flow in l/min and a difference in °C or °F; with other units the row has
// only title, name and category.
MeasurementEntity PyrovaneDataProvider::heatFlowStep(const MeasurementEntity &averageFlow,
                                                     const MeasurementEntity &difference)
{
    MeasurementEntity row;
    row.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    row.description.title = averageFlow.description.title;
    row.description.name = trPyrovane(QT_TRANSLATE_NOOP("Applet::Pyrovane", "Q-flow"));
    const int differenceUnit = difference.description.unit;
    if (averageFlow.description.unit != Tamvorin::UNIT_FLOW_litre_per_min
        || (differenceUnit != Tamvorin::UNIT_TEMP_celsius && differenceUnit != Tamvorin::UNIT_TEMP_fahrenheit))
        return row;
    row.description.unit = Tamvorin::UNIT_POWER_kW;
    row.description.id = -1;
    row.status = Tamvorin::combineEntityStatus(averageFlow.status, difference.status);
    row.dateTime = averageFlow.dateTime;
    if (isInvalid(row.status)) {
        markInvalid(row);
        return row;
    }
    if (row.status == MeasurementEntity::EntityStatus_Missing) {
        // An input without a value (no average before time has passed).
        row.value = Tamvorin::missingValueText();
        row.info = trPyrovane(QT_TRANSLATE_NOOP("Applet::Pyrovane", "Value Missing"));
        return row;
    }
    bool flowIsNumber = false;
    bool differenceIsNumber = false;
    const double litresPerMinute = averageFlow.value.toDouble(&flowIsNumber);
    double kelvin = difference.value.toDouble(&differenceIsNumber);
    if (!flowIsNumber || !differenceIsNumber)
        return row;
    if (differenceUnit == Tamvorin::UNIT_TEMP_fahrenheit) {
        // A difference takes the gain alone: the kelvin of a difference in °F.
        double one = 1.0;
        double zero = 0.0;
        // Converting 1 °C and 0 °C gives 33.8 and 32 °F, hence a gain of 1.8, and a difference of
        // 45 °F becomes 25 K. The offset cancels out, and the last condition keeps the divisor
        // from being zero.
        if (unitConverter()->convertValue(one, Tamvorin::UNIT_TEMP_celsius, Tamvorin::UNIT_TEMP_fahrenheit)
            && unitConverter()->convertValue(zero, Tamvorin::UNIT_TEMP_celsius, Tamvorin::UNIT_TEMP_fahrenheit)
            && one != zero)
            kelvin /= one - zero;
    }
    const int decimals = qMin(averageFlow.description.precision.decimals(), difference.description.precision.decimals());
    row.description.precision.setDecimals(decimals);
    row.value = QString::number(heatFlowKilowatt(litresPerMinute, kelvin), 'f', decimals);
    return row;
}

// While measuring, the derived rows are recomputed at each pass, and their order matters: elapsed
// time, volume, average flow, temperature difference, heat flow, each using earlier ones. After
// the measurement the members are no longer computed but only inserted as results.
void PyrovaneDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    if (isMeasuring()) {
        // The phase starts with the time of its first sample, not with the moment of the state
        // change, so the first pass has zero elapsed time.
        if (m_startTime.isNull())
            m_startTime = m_volumeFlow.dateTime;
        m_elapsedMs = m_startTime.isValid() && m_volumeFlow.dateTime.isValid()
                ? m_startTime.msecsTo(m_volumeFlow.dateTime) : 0;

        // The shown time drops the fraction of a second (2900 ms is shown as 2 s), while the
        // average flow is computed with the full milliseconds.
        m_measurementTime = createDurationEntity(firstOf(currentData(), KeyTemperature).description, m_elapsedMs / 1000);
        m_measurementTime.description.name = trPyrovane(QT_TRANSLATE_NOOP("Applet::Pyrovane", "Measurement Time"));
        m_measurementTime.description.id = 210;

        m_volume = volumeStep(m_volumeFlow);
        m_averageFlow = averageFlowStep(m_volume);
        m_temperatureEnd = shownTemperature();
        m_temperatureEnd.description.name = trPyrovane(QT_TRANSLATE_NOOP("Applet::Pyrovane", "Temperature end"));
        m_temperatureDifference = differenceStep(m_temperatureStart, m_temperatureEnd);
        if (heatFlowEnabled)
            m_heatFlow = heatFlowStep(m_averageFlow, m_temperatureDifference);

        data.insert(KeyVolume, m_volume);
        data.insert(KeyMeasurementTime, m_measurementTime);
        data.insert(KeyTemperatureStart, m_temperatureStart);
        data.insert(KeyTemperatureDifference, m_temperatureDifference);
    } else if (m_workflowState == WorkflowState::PostMeasurement) {
        if (resultRowsEnabled) {
            // The live flow's key carries the average flow in the results, so convertUnits brings
            // it to the chosen flow unit as well.
            data.insert(KeyVolumeFlow, m_averageFlow);
            data.insert(KeyVolume, m_volume);
            data.insert(KeyMeasurementTime, m_measurementTime);
            data.insert(KeyTemperatureStart, m_temperatureStart);
            data.insert(KeyTemperatureEnd, m_temperatureEnd);
            data.insert(KeyTemperatureDifference, m_temperatureDifference);
            if (heatFlowEnabled)
                data.insert(KeyHeatFlow, m_heatFlow);
        }
        m_startTime = QDateTime();
        m_elapsedMs = 0;
    }
    addProjectRows(data);
}

// Each pair's position is its key, and a pair with an empty half leaves its key unused instead of
// moving the later ones up.
void PyrovaneDataProvider::addProjectRows(MeasurementEntityMultiMap &data)
{
    if (m_workflowState == WorkflowState::None || m_workflowState == WorkflowState::Error)
        return;
    const QList<QPair<QString, QString>> pairs = projectInformationTexts();
    for (int i = 0; i < pairs.size() && i < ProjectInformationPairs; ++i) {
        if (!pairs[i].first.isEmpty() && !pairs[i].second.isEmpty())
            data.insert(i, createProjectInformationEntity(pairs[i].first, pairs[i].second));
    }
}

// Changes the map's copies only; m_averageFlow stays in l/min, the unit heatFlowStep insists on.
// Rows with other keys, such as volume and heat flow, keep their unit.
void PyrovaneDataProvider::convertUnits(MeasurementEntityMultiMap &data)
{
    const Tamvorin::UnitConverterDefault *converter = unitConverter();
    for (auto it = data.begin(); it != data.end(); ++it) {
        switch (it.key()) {
        case KeyVolumeFlow:
            converter->convertEntity(it.value(), m_volumeFlowUnit, false);
            break;
        case KeyTemperature:
        case KeyTemperatureStart:
        case KeyTemperatureEnd:
            converter->convertEntity(it.value(), m_temperatureUnit, false);
            break;
        case KeyTemperatureDifference:
            // The flag sets a difference apart from a temperature: 10 °C as a temperature is 50
            // °F, but a difference of 10 °C is 18 °F.
            converter->convertEntity(it.value(), m_temperatureUnit, true);
            break;
        default:
            break;
        }
    }
}

void PyrovaneDataProvider::setWorkflowState(WorkflowStateType state)
{
    if (state == m_workflowState)
        return;
    // Stored before anything else, because the processing steps choose their rows by
    // m_workflowState.
    m_workflowState = state;
    switch (state) {
    case WorkflowState::None:
    case WorkflowState::Settings:
        // Drops the last measurement completely. This is also the one place where an invalid
        // measurement becomes valid again and the hold count starts anew with the workflow.
        m_measurementTime = MeasurementEntity();
        m_temperatureStart = MeasurementEntity();
        m_temperatureEnd = MeasurementEntity();
        m_temperatureDifference = MeasurementEntity();
        m_volumeFlow = MeasurementEntity();
        m_averageFlow = MeasurementEntity();
        m_volume = MeasurementEntity();
        m_heatFlow = MeasurementEntity();
        m_measurementValid = true;
        m_holdCount = 0;
        break;
    case WorkflowState::PreMeasurement:
    case WorkflowState::Measurement:
        // PreMeasurement and Measurement each count from zero: the null start time makes the next
        // pass begin a new time span, which also restarts the volume. The start temperature is the
        // one displayed at the moment of the change.
        m_startTime = QDateTime();
        m_elapsedMs = 0;
        m_temperatureStart = shownTemperature();
        m_temperatureStart.description.name = trPyrovane(QT_TRANSLATE_NOOP("Applet::Pyrovane", "Temperature start"));
        break;
    default:
        break;
    }
    onMeasurementDataChanged();
    // The views take the new state's rows now: the result rows carry the
    // time of the phase's last pass, which the views' throttle would hold
    // back, and the results are held right after this.
    if (device())
        emit dataChanged(currentData());
}

} // namespace TamvorinUi
