/*
 * Times the stabilization and measurement phases of a pressure test and builds the rows shown for
 * them. On a step change setWorkflowState takes the start pressure from the rows last shown and
 * resets the phase clock. processDeviceData reduces the device data to one pressure, convertUnits
 * brings it into the selected unit, and addCalculatedValues adds the times, limits and differences
 * of the current step. The entities kept in members carry both phases into the result rows and
 * resultCsvContent. When a phase reaches its maximum time, the next step is requested, not made
 * here.
 */
#include "TightnessDataProvider.h"

#include "core/logger/LoggedDataCsv.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::MeasurementValueDescription;
using Tamvorin::WorkflowState;

namespace {

constexpr char TightnessContext[] = "Applet::Tightness";

// The text is no literal at this point, so callers mark theirs with QT_TRANSLATE_NOOP to get it
// into the translation files.
QString translated(const char *text)
{
    return QCoreApplication::translate(TightnessContext, text);
}

// The seconds an "mm:ss" text shows; 0 for any other text.
qint64 shownSeconds(const QString &text)
{
    // "02:05" gives 60 * 2 + 5 = 125. Minutes may exceed 59, so "75:00" gives 4500, while
    // "1:00:00" gives 0 because "00:00" after the first colon is no number.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return 0;
    bool minutesOk = false;
    bool secondsOk = false;
    const qint64 minutes = text.left(colon).toLongLong(&minutesOk);
    const qint64 seconds = text.mid(colon + 1).toLongLong(&secondsOk);
    return minutesOk && secondsOk ? 60 * minutes + seconds : 0;
}

} // namespace

TightnessDataProvider::TightnessDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void TightnessDataProvider::setPressureUnit(int unit)
{
    // Pressures already kept in members are not converted here; they stay in the unit they were
    // taken in.
    m_pressureUnit = unit;
    emit unitChanged();
}

MeasurementEntity TightnessDataProvider::shownPressure() const
{
    // Without a pressure row the result is a default entity with an empty value, so callers need
    // no check of their own.
    const MeasurementEntityMultiMap &shown = currentData();
    const auto it = shown.constFind(PressureRow);
    return it == shown.cend() ? MeasurementEntity() : it.value();
}

// --- workflow ---------------------------------------------------------------------

void TightnessDataProvider::setWorkflowState(WorkflowStateType state)
{
    // A repeated state must stop here, or it would take a new start pressure and restart the clock
    // in the middle of a phase.
    if (state == m_workflowState)
        return;
    m_workflowState = state;

    switch (state) {
    case WorkflowState::Settings:
        // Empty entities stand for phases that have not run: the Measurement case below tests the
        // stabilization time for this, and resultCsvContent tests the stabilization pressures.
        m_stabilizationTime = MeasurementEntity();
        m_stabilizationStartPressure = MeasurementEntity();
        m_stabilizationEndPressure = MeasurementEntity();
        m_stabilizationPressureDifference = MeasurementEntity();
        m_measurementTime = MeasurementEntity();
        m_measurementStartPressure = MeasurementEntity();
        m_measurementEndPressure = MeasurementEntity();
        m_measurementPressureDifference = MeasurementEntity();
        break;
    case WorkflowState::PreMeasurement:
        // Read before onMeasurementDataChanged at the end, so this is the last pressure shown
        // before the phase and not its first sample.
        m_stabilizationStartPressure =
                phasePressure(shownPressure(), QT_TRANSLATE_NOOP("Applet::Tightness", "Start pressure"));
        // An invalid time makes elapsedSeconds start the clock at the first timed pressure
        // evaluated in the phase, not at the moment of the switch.
        m_phaseStartTime = QDateTime();
        updateMaximumStabilizationTimeEntity();
        // Cannot request a step even when the maximum is 0, because the request is tied to the
        // Measurement state and the state is PreMeasurement here.
        updateMeasurementTimeEntity(0);
        updateMaximumMeasurementTimeEntity();
        updateAllowedPressureLossEntity();
        break;
    case WorkflowState::Measurement:
        m_measurementStartPressure =
                phasePressure(shownPressure(), QT_TRANSLATE_NOOP("Applet::Tightness", "Start pressure"));
        m_phaseStartTime = QDateTime();
        // Built again although PreMeasurement did so, because that step may have been left out and
        // the limits would then be missing or stale.
        updateMaximumMeasurementTimeEntity();
        updateAllowedPressureLossEntity();
        // Without a stabilization since the last settings the result shows 00:00 for it.
        if (m_stabilizationTime.value.isEmpty()) {
            updateStabilizationTimeEntity(0);
            updateMaximumStabilizationTimeEntity();
        }
        break;
    default:
        break;
    }

    // Comes last, so that the new state, start pressure and limits are in place when the rows are
    // worked out again.
    onMeasurementDataChanged();
}

// --- stages -----------------------------------------------------------------------

void TightnessDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    // The live pressure is dropped in the result step, so the result consists of the entities kept
    // from the phases.
    if (m_workflowState == WorkflowState::PostMeasurement || data.isEmpty()) {
        data.clear();
        return;
    }
    // Data already in the wanted form is left untouched.
    if (data.size() == 1 && data.cbegin().key() == PressureRow)
        return;
    // The first entry of the map is taken as the pressure, whatever its key. It is copied because
    // clear() removes the entry, and then goes back in under PressureRow.
    const MeasurementEntity pressure = data.cbegin().value();
    data.clear();
    data.insert(PressureRow, pressure);
}

void TightnessDataProvider::convertUnits(MeasurementEntityMultiMap &data)
{
    const Tamvorin::UnitConverterDefault *converter = unitConverter();
    // Entries with equal keys lie next to each other, so the loop starts at the first one and ends
    // at the first other key.
    for (auto it = data.find(PressureRow); it != data.end() && it.key() == PressureRow; ++it)
        converter->convert(it.value(), m_pressureUnit);
}

MeasurementEntity TightnessDataProvider::phasePressure(const MeasurementEntity &pressure, const char *name)
{
    // Works on a copy, so the live row keeps its own name and category.
    MeasurementEntity copy = pressure;
    copy.description.name = translated(name);
    copy.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    // Start and end pressure both pass through here, which brings them into the selected unit;
    // pressureDifferenceEntity gives no value for differing units.
    unitConverter()->convert(copy, m_pressureUnit);
    return copy;
}

qint64 TightnessDataProvider::elapsedSeconds(const MeasurementEntity &pressure)
{
    // The clock runs on the timestamps of the pressures, not on the system time. The first valid
    // one starts it and gives 0; if that was 12:00:05, a pressure of 12:10:05 gives 600. A
    // pressure without a valid time also gives 0.
    if (!m_phaseStartTime.isValid())
        m_phaseStartTime = pressure.dateTime;
    if (!m_phaseStartTime.isValid() || !pressure.dateTime.isValid())
        return 0;
    return m_phaseStartTime.secsTo(pressure.dateTime);
}

void TightnessDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    const auto found = data.constFind(PressureRow);
    const MeasurementEntity pressure = found == data.cend() ? MeasurementEntity() : found.value();

    switch (m_workflowState) {
    case WorkflowState::PreMeasurement:
        // Overwritten on every pass, so the value of the last pass in this phase remains as the
        // end pressure. It must be set before the difference below, which reads it.
        m_stabilizationEndPressure =
                phasePressure(pressure, QT_TRANSLATE_NOOP("Applet::Tightness", "End pressure"));
        updateStabilizationTimeEntity(elapsedSeconds(pressure));
        m_stabilizationPressureDifference =
                pressureDifferenceEntity(m_stabilizationStartPressure, m_stabilizationEndPressure);
        data.insert(StabilizationTimeRow, m_stabilizationTime);
        data.insert(MaximumStabilizationTimeRow, m_maximumStabilizationTimeEntity);
        data.insert(StabilizationStartPressureRow, m_stabilizationStartPressure);
        data.insert(StabilizationDifferenceRow, m_stabilizationPressureDifference);
        break;
    case WorkflowState::Measurement:
        m_measurementEndPressure = phasePressure(pressure, QT_TRANSLATE_NOOP("Applet::Tightness", "End pressure"));
        // This call also requests the result step once the maximum is reached; the rows of this
        // pass are still added below.
        updateMeasurementTimeEntity(elapsedSeconds(pressure));
        m_measurementPressureDifference =
                pressureDifferenceEntity(m_measurementStartPressure, m_measurementEndPressure);
        data.insert(MeasurementTimeRow, m_measurementTime);
        data.insert(MaximumMeasurementTimeRow, m_maximumMeasurementTimeEntity);
        data.insert(MeasurementStartPressureRow, m_measurementStartPressure);
        data.insert(MeasurementDifferenceRow, m_measurementPressureDifference);
        if (isAllowedPressureLossShown())
            data.insert(AllowedPressureLossRow, m_allowedPressureLossEntity);
        break;
    case WorkflowState::PostMeasurement:
        // Decided by the configured maximum, not by the time that passed: a maximum of 0 leaves
        // the stabilization time out of the result.
        if (m_maximumStabilizationTime > 0)
            data.insert(StabilizationTimeRow, m_stabilizationTime);
        data.insert(MeasurementTimeRow, m_measurementTime);
        data.insert(MeasurementStartPressureRow, m_measurementStartPressure);
        data.insert(MeasurementEndPressureRow, m_measurementEndPressure);
        data.insert(MeasurementDifferenceRow, m_measurementPressureDifference);
        if (isAllowedPressureLossShown())
            data.insert(AllowedPressureLossRow, m_allowedPressureLossEntity);
        // Object and medium are shown as a pair: when either is empty, neither row is added.
        if (!m_testObject.isEmpty() && !m_testMedium.isEmpty()) {
            data.insert(TestObjectRow, testObjectEntity());
            data.insert(TestMediumRow, testMediumEntity());
        }
        if (!m_lineVolume.isEmpty())
            data.insert(LineVolumeRow,
                        informationEntity(QT_TRANSLATE_NOOP("Applet::Tightness", "Line volume"), m_lineVolume));
        break;
    case WorkflowState::Error:
        // A time of 00:00, which Measurement sets when no stabilization ran, leaves both
        // stabilization rows out.
        if (shownSeconds(m_stabilizationTime.value) > 0) {
            data.insert(StabilizationTimeRow, m_stabilizationTime);
            data.insert(MaximumStabilizationTimeRow, m_maximumStabilizationTimeEntity);
        }
        data.insert(MeasurementTimeRow, m_measurementTime);
        data.insert(MaximumMeasurementTimeRow, m_maximumMeasurementTimeEntity);
        break;
    default:
        break;
    }
}

// --- rows -------------------------------------------------------------------------

QString TightnessDataProvider::resultCsvContent() const
{
    // The kept entities are final only in the result step; before it there is nothing to export.
    if (m_workflowState != WorkflowState::PostMeasurement)
        return QString();
    const QChar separator = QLatin1Char(';');
    QString text;
    const auto line = [&](const QString &phase, const MeasurementEntity &row) {
        // Numbers as they are (a negative difference is no formula); texts guarded and quoted.
        bool isNumber = false;
        // A difference such as -0.5 goes out bare, while a time such as 10:00 is no number and
        // passes through csvTextField. The columns are phase, name, value and unit.
        row.value.toDouble(&isNumber);
        text += Tamvorin::csvTextField(phase, separator) + separator
                + Tamvorin::csvTextField(row.description.name, separator) + separator
                + (isNumber ? row.value : Tamvorin::csvTextField(row.value, separator)) + separator
                + Tamvorin::csvTextField(Tamvorin::unitSymbol(row.description.unit), separator) + QLatin1Char('\n');
    };
    // Both are empty when no stabilization ran since the last Settings, and its three lines are
    // then left out.
    if (!m_stabilizationStartPressure.value.isEmpty() || !m_stabilizationEndPressure.value.isEmpty()) {
        const QString phase = translated(QT_TRANSLATE_NOOP("Applet::Tightness", "Stabilization"));
        line(phase, m_stabilizationStartPressure);
        line(phase, m_stabilizationEndPressure);
        line(phase, m_stabilizationPressureDifference);
    }
    const QString phase = translated(QT_TRANSLATE_NOOP("Applet::Tightness", "Measurement"));
    line(phase, m_measurementStartPressure);
    line(phase, m_measurementEndPressure);
    line(phase, m_measurementPressureDifference);
    // The remaining result rows follow with an empty phase column. The three measurement pressure
    // rows are skipped because they are already written above.
    const MeasurementEntityMultiMap &rows = currentData();
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
        const int key = it.key();
        if (key != MeasurementStartPressureRow && key != MeasurementEndPressureRow && key != MeasurementDifferenceRow)
            line(QString(), it.value());
    }
    // The additional line break leaves an empty line between the result rows and whatever is
    // appended.
    return text + QLatin1Char('\n');
}

MeasurementEntity TightnessDataProvider::pressureDifferenceEntity(const MeasurementEntity &start,
                                                                  const MeasurementEntity &end) const
{
    MeasurementEntity difference;
    difference.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    difference.description.title = end.description.title;
    difference.description.name = QCoreApplication::translate(
            "Tamvorin::DeviceDataType", "Pressure difference");
    // Numbers in different units cannot be subtracted, so the row keeps its name but gets no
    // value.
    if (start.description.unit != end.description.unit)
        return difference;

    difference.description.unit = end.description.unit;
    difference.description.id = -1;
    difference.status = Tamvorin::combineEntityStatus(start.status, end.status);
    difference.dateTime = now();
    // A missing pressure on either side is judged by the combined status, before any attempt to
    // read the numbers.
    if (difference.status == MeasurementEntity::EntityStatus_Missing) {
        difference.value = Tamvorin::missingValueText();
        difference.info = translated(QT_TRANSLATE_NOOP("Applet::Tightness", "Value Missing"));
        return difference;
    }
    bool startIsNumber = false;
    bool endIsNumber = false;
    const double startValue = start.value.toDouble(&startIsNumber);
    const double endValue = end.value.toDouble(&endIsNumber);
    // A text that is no number, such as an empty one, leaves the value empty instead of counting
    // as 0.
    if (!startIsNumber || !endIsNumber)
        return difference;
    // The coarser of the two precisions decides. The result is end minus start, so a loss is
    // negative: 1000.21 with two decimals and 998.5 with one give -1.7.
    const int decimals = qMin(start.description.precision.decimals(), end.description.precision.decimals());
    difference.description.precision.setDecimals(decimals);
    difference.value = QString::number(endValue - startValue, 'f', decimals);
    return difference;
}

MeasurementEntity TightnessDataProvider::timeEntity(qint64 seconds, const char *name, int id) const
{
    // The description of the shown pressure serves as the template. Name and id are set
    // afterwards, so they replace whatever came with it.
    MeasurementEntity entity = createDurationEntity(shownPressure().description, seconds);
    entity.description.name = translated(name);
    entity.description.id = id;
    return entity;
}

void TightnessDataProvider::updateStabilizationTimeEntity(qint64 elapsed)
{
    m_stabilizationTime =
            timeEntity(elapsed, QT_TRANSLATE_NOOP("Applet::Tightness", "Stabilization Time"), StabilizationTimeId);
    // The entity is built before this check, so it already holds the final time when the step is
    // requested. With a maximum of 600, 599 does nothing and 600 requests. The state check matters
    // because setWorkflowState also calls this with 0 on entering Measurement.
    if (elapsed >= m_maximumStabilizationTime && m_workflowState == WorkflowState::PreMeasurement)
        setIncrementWorkflowStateRequested(true);
}

void TightnessDataProvider::updateMeasurementTimeEntity(qint64 elapsed)
{
    m_measurementTime =
            timeEntity(elapsed, QT_TRANSLATE_NOOP("Applet::Tightness", "Measurement Time"), MeasurementTimeId);
    // Holds on every further pass too, so the request is repeated for as long as the state stays
    // Measurement.
    if (elapsed >= m_maximumMeasurementTime && m_workflowState == WorkflowState::Measurement)
        setIncrementWorkflowStateRequested(true);
}

void TightnessDataProvider::updateMaximumStabilizationTimeEntity()
{
    // Takes the maximum as it is at this call; a later change shows after the entity is built
    // again.
    m_maximumStabilizationTimeEntity = timeEntity(
            m_maximumStabilizationTime, QT_TRANSLATE_NOOP("Applet::Tightness", "Maximum Stabilization Time"), 0);
}

void TightnessDataProvider::updateMaximumMeasurementTimeEntity()
{
    m_maximumMeasurementTimeEntity = timeEntity(
            m_maximumMeasurementTime, QT_TRANSLATE_NOOP("Applet::Tightness", "Maximum Measurement Time"), 0);
}

void TightnessDataProvider::updateAllowedPressureLossEntity()
{
    const MeasurementEntity pressure = shownPressure();
    MeasurementEntity entity;
    // Rounded to the decimals of the shown pressure, so that both rows read alike.
    entity.value = QString::number(m_allowedPressureLoss, 'f', pressure.description.precision.decimals());
    entity.status = MeasurementEntity::EntityStatus_Valid;
    entity.dateTime = now();
    entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    entity.description.qorbsId = pressure.description.qorbsId;
    entity.description.title = pressure.description.title;
    // The loss is a bare number without conversion: it counts as given in the unit the pressure is
    // shown in.
    entity.description.unit = pressure.description.unit;
    entity.description.name = translated(QT_TRANSLATE_NOOP("Applet::Tightness", "Allowed Pressure Loss"));
    entity.description.id = -1;
    m_allowedPressureLossEntity = entity;
}

bool TightnessDataProvider::isAllowedPressureLossShown() const
{
    bool isNumber = false;
    // Tests the rounded text, not the setting itself: 0.04 at one decimal reads 0.0 and is not
    // shown. An entity not built yet has no number and is not shown either.
    const double loss = m_allowedPressureLossEntity.value.toDouble(&isNumber);
    return isNumber && loss > 0.0;
}

MeasurementEntity TightnessDataProvider::informationEntity(const char *name, const QString &text) const
{
    MeasurementEntity entity;
    entity.value = text;
    entity.status = MeasurementEntity::EntityStatus_Valid;
    entity.dateTime = now();
    entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    // Taken from the measurement time, which got its description from the pressure during the
    // phase; the result step has no pressure row to take it from.
    entity.description.qorbsId = m_measurementTime.description.qorbsId;
    entity.description.title = translated(QT_TRANSLATE_NOOP("Applet::Tightness", "Additional information"));
    entity.description.name = translated(name);
    entity.description.id = 0;
    entity.description.unit = Tamvorin::UNIT_NONE;
    return entity;
}

MeasurementEntity TightnessDataProvider::testObjectEntity()
{
    // The controller signals the object in its shown form, so only the name is translated here.
    return informationEntity(QT_TRANSLATE_NOOP("Applet::Tightness", "Test object"), m_testObject);
}

MeasurementEntity TightnessDataProvider::testMediumEntity()
{
    return informationEntity(QT_TRANSLATE_NOOP("Applet::Tightness", "Test medium"), m_testMedium);
}

} // namespace TamvorinUi
