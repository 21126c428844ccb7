/*
 * Turns the channels of a pressure module into the numbered rows of a timed test.
 * processDeviceData has to run before addCalculatedValues in a pass, because the extremes, the
 * clock and the difference are all worked out from the current pressure it stores. convertUnits
 * then works on the finished map. The row members carry results from one pass to the next:
 * Measurement updates them, PostMeasurement only shows them again, and setWorkflowState clears
 * them in Settings.
 */
#include "FourPaTestDataProvider.h"

#include <QCoreApplication>

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::MeasurementValueDescription;
using Tamvorin::WorkflowState;

namespace {
constexpr int BarometerModuleType = 410;
constexpr char FourPaContext[] = "Applet::FourPaTest";

// Translates at the time of the call. The literals passed in are marked with QT_TRANSLATE_NOOP at
// the call, since lupdate cannot find them through this helper; the context named there must equal
// FourPaContext or the lookup finds nothing.
QString fourPaText(const char *text)
{
    return QCoreApplication::translate(FourPaContext, text);
}
} // namespace

FourPaTestDataProvider::FourPaTestDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void FourPaTestDataProvider::setPressureUnit(int unit)
{
    m_pressureUnit = unit;
    emit unitChanged();
}

void FourPaTestDataProvider::setWorkflowState(WorkflowStateType state)
{
    // A repeated Measurement must end here, or it would restart the clock in the middle of a run.
    if (state == m_workflowState)
        return;
    m_workflowState = state;
    if (state == WorkflowState::Settings) {
        // Empty rows hold no number, which makes updateExtreme begin again from 0.
        m_measurementTimeRow = MeasurementEntity();
        m_minimumPressureRow = MeasurementEntity();
        m_maximumPressureRow = MeasurementEntity();
        m_pressureDifferenceRow = MeasurementEntity();
    } else if (state == WorkflowState::Measurement) {
        // An invalid start tells the next pass in Measurement to take its own sample's time as the
        // start.
        m_measurementStart = QDateTime();
        resetMinMax();
    }
    // Comes after the state and the rows are set, because addCalculatedValues picks its rows by
    // m_workflowState.
    onMeasurementDataChanged();
    // The views show the step's rows at once, whatever the throttle of the pass.
    if (device())
        emit dataChanged(currentData());
}

void FourPaTestDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    const int sensorType = deviceTypeCode().toInt();
    MeasurementEntityMultiMap shown;
    int index = 0;
    // Channels are taken by their position in the map, not by their key. Of three entries A, B and
    // C, a type 410 module shows A as row 1 and C as row 2, any other type only A; B and whatever
    // follows C are dropped. An empty map gives no rows and leaves m_currentPressureRow at the
    // former sample.
    for (auto it = data.cbegin(); it != data.cend() && index <= 2; ++it, ++index) {
        if (index == 0) {
            updateCurrentPressure(it.value());
            shown.insert(CurrentPressureRow, m_currentPressureRow);
        } else if (index == 2 && sensorType == BarometerModuleType) {
            shown.insert(BarometricPressureRow, it.value());
        }
    }
    data = shown;
}

void FourPaTestDataProvider::updateCurrentPressure(const MeasurementEntity &value)
{
    m_currentPressureRow = value;
    double x = value.value.toDouble();
    // The comparison allows for rounding error only: with three decimals "0.001" and "-0.001"
    // become "0.000", while "0.002" stays.
    if (qFuzzyCompare(x, 0.001) || qFuzzyCompare(x, -0.001))
        x = 0.0;
    m_currentPressureRow.value = QString::number(x, 'f', m_currentPressureRow.description.precision.decimals());
}

void FourPaTestDataProvider::updateExtreme(MeasurementEntity &row, bool minimum, const QString &name)
{
    // A row without a number gets 0 in its first pass, and the comparisons begin with the pass
    // after it. From 0, a current 2.5 lifts the maximum to 2.5 and leaves the minimum at 0; a
    // following 1.0 changes neither.
    bool previousIsNumber = false;
    double previous = row.value.toDouble(&previousIsNumber);
    if (!previousIsNumber)
        previous = 0.0;
    const double current = m_currentPressureRow.value.toDouble();
    // Replaces the whole row, so unit, status and time are those of the latest sample and only the
    // number is an extreme. The previous number therefore has to be read before this line.
    row = m_currentPressureRow;
    const bool takeCurrent = previousIsNumber && (minimum ? previous >= current : current >= previous);
    row.value = QString::number(takeCurrent ? current : previous, 'f', row.description.precision.decimals());
    row.description.name = name;
}

void FourPaTestDataProvider::updateMeasurementTime(const MeasurementEntityMultiMap &data, qint64 seconds)
{
    const MeasurementEntity channel = data.value(CurrentPressureRow);
    // The duration borrows the description of the pressure channel, so its name and id are
    // replaced afterwards.
    m_measurementTimeRow = createDurationEntity(channel.description, seconds);
    m_measurementTimeRow.description.name = fourPaText(QT_TRANSLATE_NOOP("Applet::FourPaTest", "Measurement time"));
    m_measurementTimeRow.description.id = MeasurementTimeDataType;
}

void FourPaTestDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    switch (m_workflowState) {
    case WorkflowState::Measurement: {
        updateExtreme(m_minimumPressureRow, true,
                      fourPaText(QT_TRANSLATE_NOOP("Applet::FourPaTest", "Minimum pressure")));
        updateExtreme(m_maximumPressureRow, false,
                      fourPaText(QT_TRANSLATE_NOOP("Applet::FourPaTest", "Maximum pressure")));
        // If the sample has no valid time, the start stays invalid, the seconds count as 0 and the
        // next pass tries again.
        if (!m_measurementStart.isValid())
            m_measurementStart = m_currentPressureRow.dateTime;
        const qint64 seconds = m_measurementStart.isValid() && m_currentPressureRow.dateTime.isValid()
                ? m_measurementStart.secsTo(m_currentPressureRow.dateTime)
                : 0;
        updateMeasurementTime(data, seconds);
        // Sent in every pass, so one second can be reported several times; the controller ignores
        // the repeats.
        emit measurementProgress(int(seconds));
        // Worked out in every pass but not shown yet: PostMeasurement needs the result of the last
        // one.
        m_pressureDifferenceRow = pressureDifferenceEntity(m_minimumPressureRow, m_maximumPressureRow);
        data.insert(MeasurementTimeRow, m_measurementTimeRow);
        data.insert(MinimumPressureRow, m_minimumPressureRow);
        data.insert(MaximumPressureRow, m_maximumPressureRow);
        break;
    }
    case WorkflowState::PostMeasurement:
        // Nothing is recalculated here, so these rows stay as the measurement left them while the
        // current pressure goes on changing.
        data.insert(MeasurementTimeRow, m_measurementTimeRow);
        data.insert(MinimumPressureRow, m_minimumPressureRow);
        data.insert(MaximumPressureRow, m_maximumPressureRow);
        data.insert(PressureDifferenceRow, m_pressureDifferenceRow);
        break;
    case WorkflowState::Error:
        data.insert(MeasurementTimeRow, m_measurementTimeRow);
        break;
    default:
        break;
    }
}

MeasurementEntity FourPaTestDataProvider::pressureDifferenceEntity(const MeasurementEntity &minimum,
                                                                   const MeasurementEntity &maximum) const
{
    MeasurementEntity difference;
    difference.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    difference.description.title = maximum.description.title;
    difference.description.name = QCoreApplication::translate(
            "Tamvorin::DeviceDataType", "Pressure difference");
    // Numbers in different units cannot be subtracted, so the row goes back with its names only.
    if (minimum.description.unit != maximum.description.unit)
        return difference;
    difference.description.unit = maximum.description.unit;
    difference.description.id = -1;
    difference.status = Tamvorin::combineEntityStatus(minimum.status, maximum.status);
    difference.dateTime = now();
    if (difference.status == MeasurementEntity::EntityStatus_Missing) {
        difference.value = Tamvorin::missingValueText();
        difference.info = fourPaText(QT_TRANSLATE_NOOP("Applet::FourPaTest", "Value Missing"));
        return difference;
    }
    bool minimumIsNumber = false;
    bool maximumIsNumber = false;
    const double low = minimum.value.toDouble(&minimumIsNumber);
    const double high = maximum.value.toDouble(&maximumIsNumber);
    if (minimumIsNumber && maximumIsNumber) {
        // The result is no finer than the coarser input: a minimum of "-1.2" and a maximum of
        // "2.53" give 3.73, written with one decimal as "3.7".
        const int decimals = qMin(minimum.description.precision.decimals(), maximum.description.precision.decimals());
        difference.description.precision.setDecimals(decimals);
        difference.value = QString::number(high - low, 'f', decimals);
    }
    return difference;
}

void FourPaTestDataProvider::convertUnits(MeasurementEntityMultiMap &data)
{
    const Tamvorin::UnitConverterDefault *converter = unitConverter();
    // Converts the entries of the map in place. The row members were copied into it and stay in
    // the module's unit, so the next pass compares its extremes with an unconverted reading. The
    // measurement time falls to the default case and is left alone.
    for (auto it = data.begin(); it != data.end(); ++it) {
        switch (it.key()) {
        case CurrentPressureRow:
        case MinimumPressureRow:
        case MaximumPressureRow:
        case PressureDifferenceRow:
            converter->convertEntity(it.value(), m_pressureUnit, false);
            break;
        case BarometricPressureRow:
            converter->convertEntity(it.value(), m_barometerUnit, false);
            break;
        default:
            break;
        }
    }
}

} // namespace TamvorinUi
