/*
 * Records the milestones of a cold-water and a hot-water phase in one array of sixteen rows and
 * publishes them above the flow applet's keys. Each data pass runs the base first, then
 * profilePass copies the base's current temperature, time and volume into rows not yet set, so the
 * first pass that meets a milestone fixes its value. State changes add the average flow of the
 * phase just ended, and None or Settings empties the array, which also lets the phase-end signals
 * fire again. PostMeasurement records no more milestones and publishes what is set.
 */
#include "TemperatureProfileDataProvider.h"

#include <QCoreApplication>

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::WorkflowState;

namespace {

constexpr char ProfileContext[] = "Applet::TemperatureProfile";

QString trProfile(const char *text)
{
    return QCoreApplication::translate(ProfileContext, text);
}

QString coldTitle()
{
    return trProfile(QT_TRANSLATE_NOOP("Applet::TemperatureProfile", "Cold water temperature"));
}

QString hotTitle()
{
    return trProfile(QT_TRANSLATE_NOOP("Applet::TemperatureProfile", "Hot water temperature"));
}

QString temperatureAt(int litres)
{
    return trProfile(QT_TRANSLATE_NOOP("Applet::TemperatureProfile", "Temperature at %1 l")).arg(litres);
}

QString durationFor(int litres)
{
    return trProfile(QT_TRANSLATE_NOOP("Applet::TemperatureProfile", "Duration for %1 l")).arg(litres);
}

} // namespace

TemperatureProfileDataProvider::TemperatureProfileDataProvider(Tamvorin::DeviceProvider *deviceProvider,
                                                               QObject *parent)
    : PyrovaneDataProvider(deviceProvider, parent)
{
    heatFlowEnabled = false;
    resultRowsEnabled = false;
}

bool TemperatureProfileDataProvider::isSet(const MeasurementEntity &row)
{
    // Only the description is compared, so a row noted while its value was missing still counts as
    // set and is not taken again.
    return row.description != Tamvorin::MeasurementValueDescription();
}

MeasurementEntity TemperatureProfileDataProvider::profileRow(int key) const
{
    // Key 21 gives index 8, the hot-water temperature at 1 l; key 12 gives -1 and key 29 gives 16,
    // both outside the array.
    const int index = key - FirstProfileKey;
    return index >= 0 && index < ProfileRowCount ? m_rows[size_t(index)] : MeasurementEntity();
}

bool TemperatureProfileDataProvider::isProfileRowSet(int key) const
{
    return isSet(profileRow(key));
}

int TemperatureProfileDataProvider::volumeBand(const QString &litres)
{
    bool isNumber = false;
    const double x = litres.toDouble(&isNumber);
    if (!isNumber)
        return 0;
    // The limits are tested from the top down, so the highest one reached wins: 2.9 gives 1, 3.0
    // gives 3 and 12 gives 5.
    if (x >= 5.0)
        return 5;
    if (x >= 3.0)
        return 3;
    if (x >= 1.0)
        return 1;
    return 0;
}

MeasurementEntity TemperatureProfileDataProvider::temperatureRow(const QString &title, const QString &name) const
{
    // A copy, so the row keeps the value, unit and status of this moment while the base's entity
    // goes on changing.
    MeasurementEntity row = temperatureEntity();
    row.description.title = title;
    row.description.name = name;
    return row;
}

MeasurementEntity TemperatureProfileDataProvider::durationRow(const QString &title, const QString &name)
{
    MeasurementEntity row = measurementTimeEntity();
    row.description.title = title;
    row.description.name = name;
    return row;
}

void TemperatureProfileDataProvider::insertRow(MeasurementEntityMultiMap &data, int phaseOffset,
                                               PhaseRow which) const
{
    // The array index and the key run in step: the hot-water temperature at 3 l is 8 + 2 = 10,
    // published under key 23.
    const int index = phaseOffset + which;
    data.insert(FirstProfileKey + index, m_rows[size_t(index)]);
}

void TemperatureProfileDataProvider::profilePass(MeasurementEntityMultiMap &data, bool cold)
{
    const int offset = cold ? 0 : RowsPerPhase;
    const QString title = cold ? coldTitle() : hotTitle();
    // The band comes from the total volume at this pass, so a row holds the reading of the first
    // pass within its band, for example at 1.2 l, and not one interpolated to exactly 1 l.
    const int band = volumeBand(volumeEntity().value);
    bool phaseEnded = false;
    switch (band) {
    case 1:
        // Durations are stored here but not inserted into the map; while a phase runs only its
        // temperatures are published, and the durations follow in PostMeasurement.
        if (!isSet(row(offset, DurationFor1)))
            row(offset, DurationFor1) = durationRow(title, durationFor(1));
        if (!isSet(row(offset, TemperatureAt1)))
            row(offset, TemperatureAt1) = temperatureRow(title, temperatureAt(1));
        insertRow(data, offset, TemperatureAt1);
        break;
    case 3:
        insertRow(data, offset, TemperatureAt1);
        if (!isSet(row(offset, DurationFor3)))
            row(offset, DurationFor3) = durationRow(title, durationFor(3));
        if (!isSet(row(offset, TemperatureAt3)))
            row(offset, TemperatureAt3) = temperatureRow(title, temperatureAt(3));
        insertRow(data, offset, TemperatureAt3);
        break;
    case 5:
        insertRow(data, offset, TemperatureAt1);
        insertRow(data, offset, TemperatureAt3);
        if (!isSet(row(offset, DurationFor5)))
            row(offset, DurationFor5) = durationRow(title, durationFor(5));
        // The 5 l temperature row doubles as the marker that the phase has ended: later passes
        // find it set and raise no further signal.
        if (!isSet(row(offset, TemperatureAt5))) {
            row(offset, TemperatureAt5) = temperatureRow(title, temperatureAt(5));
            phaseEnded = true;
        }
        insertRow(data, offset, TemperatureAt5);
        break;
    default:
        break;
    }
    // Independent of the volume band, so a slow tap gets this row even below 1 l. With passes at
    // 29800 and 30300 ms the second one is taken.
    if (elapsedMilliseconds() >= ThirtySecondsMs) {
        if (!isSet(row(offset, TemperatureAfter30s)))
            row(offset, TemperatureAfter30s) = temperatureRow(
                    title, trProfile(QT_TRANSLATE_NOOP("Applet::TemperatureProfile", "Temperature after 30s")));
        insertRow(data, offset, TemperatureAfter30s);
    }
    // Signalled last, when the rows are stored and in the map, because a directly connected slot
    // runs at once and may already use them.
    if (phaseEnded) {
        if (cold)
            emit coldWaterPhaseEnd();
        else
            emit hotWaterPhaseEnd();
    }
}

void TemperatureProfileDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    PyrovaneDataProvider::addCalculatedValues(data);
    switch (workflowState()) {
    case WorkflowState::PreMeasurement:
        profilePass(data, true);
        break;
    case WorkflowState::Measurement:
        profilePass(data, false);
        break;
    case WorkflowState::PostMeasurement:
        for (int index = 0; index < ProfileRowCount; ++index) {
            // Milestones not reached are left out: a phase stopped at 3.4 l adds nothing for 5 l.
            if (isSet(m_rows[size_t(index)]))
                data.insert(FirstProfileKey + index, m_rows[size_t(index)]);
        }
        break;
    default:
        break;
    }
}

void TemperatureProfileDataProvider::setWorkflowState(WorkflowState::WorkflowStateType state)
{
    switch (state) {
    case WorkflowState::None:
    case WorkflowState::Settings:
        // Empty descriptions make every row count as unset, so the next profile starts afresh.
        m_rows.fill(MeasurementEntity());
        break;
    case WorkflowState::Measurement:
        // The cold-water phase's last average flow, before the hot-water phase restarts it.
        if (!isSet(row(0, AverageFlow))) {
            row(0, AverageFlow) = averageFlowEntity();
            row(0, AverageFlow).description.title = coldTitle();
        }
        break;
    case WorkflowState::PostMeasurement:
        // Has to be read before the base learns of the new state. The check keeps the first
        // average if the state is set again.
        if (!isSet(row(RowsPerPhase, AverageFlow))) {
            row(RowsPerPhase, AverageFlow) = averageFlowEntity();
            row(RowsPerPhase, AverageFlow).description.title = hotTitle();
        }
        break;
    default:
        break;
    }
    PyrovaneDataProvider::setWorkflowState(state);
}

} // namespace TamvorinUi
