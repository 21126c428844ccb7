/*
 * Turns the pressure readings of the module into the rows of the leakage measurement and
 * calculates leakage, leakage rate and line volume. On a pass, processDeviceData picks the line
 * and barometric pressures, addCalculatedValues adds the rows of the current workflow state, and
 * convertUnits brings the live pressure into the chosen unit; the calculation relies on the live
 * row still being unconverted. Setting a workflow state takes the start pressures, and each
 * Measurement pass renews the end values, which PostMeasurement then only shows. The volume
 * determination is a second sequence of states within Settings that works on the same live
 * pressure.
 */
#include "LeakageRateDataProvider.h"

#include "core/measurement/Units.h"

#include <QCoreApplication>

#include <cmath>

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::MeasurementValueDescription;
using Tamvorin::WorkflowState;

namespace TamvorinUi {

namespace {

constexpr char LeakageRateProviderContext[] = "Applet::LeakageRate";

QString leakageText(const char *text)
{
    return QCoreApplication::translate(LeakageRateProviderContext, text);
}

// Volume, leakage and leakage rate take their names from this other context, not from the applet's
// own texts.
QString deviceDataText(const char *text)
{
    return QCoreApplication::translate("Tamvorin::DeviceDataType", text);
}

} // namespace

LeakageRateDataProvider::LeakageRateDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
    emit volDetStartPressureChanged(m_volDetStartPressure);
    emit volDetEndPressureChanged(m_volDetEndPressure);
    emit lineVolumeChanged(m_lineVolume);
    emit lineVolumeValidChanged(false);
}

QString LeakageRateDataProvider::usabilityClass(double litresPerHour)
{
    // A rate equal to a limit falls into the worse class. The rate passed in is the rounded one of
    // the result row, so the class always agrees with the figure shown.
    if (litresPerHour < ReducedUsabilityRate)
        return leakageText(QT_TRANSLATE_NOOP("Applet::LeakageRate", "Unlimited usability"));
    if (litresPerHour < NoUsabilityRate)
        return leakageText(QT_TRANSLATE_NOOP("Applet::LeakageRate", "Reduced usability (check system within 4 weeks)"));
    return leakageText(
            QT_TRANSLATE_NOOP("Applet::LeakageRate", "No usability (system must be taken out of operation immediately)"));
}

void LeakageRateDataProvider::setLineVolume(double litres)
{
    // lineVolumeChanged is deliberately not emitted: the controller passes that signal back to
    // this method, so only the validity is reported.
    m_lineVolume = litres;
    emit lineVolumeValidChanged(true);
}

void LeakageRateDataProvider::setPressureUnit(int unit)
{
    m_pressureUnit = unit;
    emit unitChanged();
}

// --- workflow ---------------------------------------------------------------------

void LeakageRateDataProvider::setWorkflowState(WorkflowStateType state)
{
    // Without this check a state set twice would take the start pressure again and restart the
    // time of a running phase.
    if (state == m_workflowState)
        return;
    m_workflowState = state;

    switch (state) {
    // Emptying the entities also matters for later: Measurement recognises by the empty
    // stabilization time that no stabilization took place.
    case WorkflowState::Settings:
        m_stabilizationTimeEntity = MeasurementEntity();
        m_stabilizationStartPressure = MeasurementEntity();
        m_stabilizationEndPressure = MeasurementEntity();
        m_measurementTimeEntity = MeasurementEntity();
        m_measurementStartPressure = MeasurementEntity();
        m_measurementEndPressure = MeasurementEntity();
        m_measurementStartRaw = MeasurementEntity();
        m_measurementEndRaw = MeasurementEntity();
        // A measurement is set up again: the line volume has to be confirmed anew.
        emit lineVolumeValidChanged(false);
        break;
    case WorkflowState::PreMeasurement:
        m_stabilizationStartPressure =
                phasePressure(shownPressure(), QT_TRANSLATE_NOOP("Applet::LeakageRate", "Start pressure"));
        // An invalid start time makes the first pass of the phase set it from its own time stamp,
        // so the phase counts from its first reading and not from the change of state.
        m_phaseStartTime = QDateTime();
        updateMaximumStabilizationTimeEntity();
        // Prepares a measurement time of zero for the rows. It cannot request the next step, even
        // with a maximum of 0, because the state is not Measurement.
        updateMeasurementTimeEntity(0);
        updateMaximumMeasurementTimeEntity();
        break;
    case WorkflowState::Measurement:
        m_measurementStartPressure =
                phasePressure(shownPressure(), QT_TRANSLATE_NOOP("Applet::LeakageRate", "Start pressure"));
        // The same pressure as it came from the module, before conversion. The calculation uses
        // this one, the row above is for display.
        m_measurementStartRaw = m_liveRaw;
        m_phaseStartTime = QDateTime();
        updateMaximumMeasurementTimeEntity();
        // Without a stabilization since the last settings the result shows 00:00 for it.
        if (m_stabilizationTimeEntity.value.isEmpty()) {
            // The state is already Measurement here, so a maximum stabilization time of 0 does not
            // trigger a further step.
            updateStabilizationTimeEntity(0);
            updateMaximumStabilizationTimeEntity();
        }
        break;
    default:
        break;
    }

    // Comes last, because handling the data now already goes by the new state and needs the
    // entities prepared above.
    onMeasurementDataChanged();
}

// --- stages -----------------------------------------------------------------------

void LeakageRateDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    // Stays empty in PostMeasurement: the live row disappears, and the barometric pressure keeps
    // its last value from the measurement.
    MeasurementEntityMultiMap shown;
    if (m_workflowState != WorkflowState::PostMeasurement) {
        int visited = 0;
        // The entries are told apart by their place in key order, not by their type: the first is
        // the line pressure, the third the barometric one, and the others are dropped. A change in
        // the order or number of entries before the third would mix up the pressures.
        for (auto it = data.cbegin(); it != data.cend(); ++it, ++visited) {
            if (visited == 0) {
                // The gauge pressure of the line.
                shown.insert(LivePressurePosition, it.value());
            } else if (visited == 2) {
                // The barometric pressure, for the volume determination and the leakage.
                m_ambientPressureEntity = it.value();
                // The volume determination reads the barometric pressure from this row, which is
                // why it depends on the workflow being in Settings.
                if (m_workflowState == WorkflowState::Settings)
                    shown.insert(BarometricPressurePosition, it.value());
            }
        }
    }
    data = shown;
}

void LeakageRateDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    // Depends on processDeviceData having placed the row. In PostMeasurement there is none, and a
    // default entity takes its place.
    const auto found = data.constFind(LivePressurePosition);
    const MeasurementEntity live = found == data.cend() ? MeasurementEntity() : found.value();
    // Has to be set before the switch: a step of the volume determination triggered below reads
    // the pressure of this same pass from it.
    m_liveRaw = live;

    switch (m_workflowState) {
    case WorkflowState::Settings:
        emit measurementResultChanged(leakageText(QT_TRANSLATE_NOOP("Applet::LeakageRate", "No result")));
        if (m_volDeterminationState == VolDeterminationState::Measurement) {
            // Counts the passes since the determination was last reset. The minimum number keeps a
            // first dip right after the start from ending the waiting.
            ++m_volDetPassCount;
            // The pressure fell below the threshold: the line has settled, the waiting may end.
            if (m_volDetPassCount > VolDetMinimumPasses && m_volDetThresholdPressure > livePressureHpa())
                emit changeVolDeterminationState(VolDeterminationState::PostMeasurement);
        }
        break;
    case WorkflowState::PreMeasurement:
        // Overwritten on every pass, so the last one before the change of state leaves the final
        // end pressure.
        m_stabilizationEndPressure = phasePressure(live, QT_TRANSLATE_NOOP("Applet::LeakageRate", "End pressure"));
        // Before the rows are inserted, since they are copies and would otherwise show the time of
        // the previous pass.
        updateStabilizationTimeEntity(elapsedSeconds(live));
        data.insert(StabilizationTimePosition, m_stabilizationTimeEntity);
        data.insert(MaximumStabilizationTimePosition, m_maximumStabilizationTimeEntity);
        break;
    case WorkflowState::Measurement:
        m_measurementEndPressure = phasePressure(live, QT_TRANSLATE_NOOP("Applet::LeakageRate", "End pressure"));
        // computeLeakageEntity reads this member and not its arguments for the pressures of the
        // formula, so it has to be renewed first.
        m_measurementEndRaw = live;
        // On the first pass elapsedSeconds sets the start time of the phase here, which the
        // leakage rate below needs.
        updateMeasurementTimeEntity(elapsedSeconds(live));
        m_leakage = computeLeakageEntity(m_measurementStartPressure, m_measurementEndPressure);
        m_leakageRate = computeLeakageRateEntity(m_leakage);
        // Leakage and rate are shown with the result only.
        data.insert(MeasurementTimePosition, m_measurementTimeEntity);
        data.insert(MaximumMeasurementTimePosition, m_maximumMeasurementTimeEntity);
        break;
    case WorkflowState::PostMeasurement:
        addResultRows(data, live);
        break;
    case WorkflowState::Error:
        data.insert(StabilizationTimePosition, m_stabilizationTimeEntity);
        data.insert(MaximumStabilizationTimePosition, m_maximumStabilizationTimeEntity);
        data.insert(MeasurementTimePosition, m_measurementTimeEntity);
        data.insert(MaximumMeasurementTimePosition, m_maximumMeasurementTimeEntity);
        break;
    default:
        break;
    }
}

void LeakageRateDataProvider::addResultRows(MeasurementEntityMultiMap &data, const MeasurementEntity &live)
{
    // Times, pressures, leakage and rate are those of the last Measurement pass; nothing is
    // calculated again here.
    data.insert(StabilizationTimePosition, m_stabilizationTimeEntity);
    data.insert(BarometricPressurePosition, m_ambientPressureEntity);
    data.insert(MeasurementTimePosition, m_measurementTimeEntity);
    data.insert(StartPressurePosition, m_measurementStartPressure);
    data.insert(EndPressurePosition, m_measurementEndPressure);
    data.insert(LeakagePosition, m_leakage);
    data.insert(LeakageRatePosition, m_leakageRate);

    const QString information = leakageText(QT_TRANSLATE_NOOP("Applet::LeakageRate", "Additional information"));
    // Without a medium the row is left out altogether, not shown empty.
    if (!m_testMedium.isEmpty()) {
        MeasurementEntity medium;
        medium.description.id = -1;
        medium.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
        medium.description.title = information;
        medium.description.name = leakageText(QT_TRANSLATE_NOOP("Applet::LeakageRate", "Test medium"));
        medium.description.unit = Tamvorin::UNIT_NONE;
        medium.value = m_testMedium;
        medium.status = MeasurementEntity::EntityStatus_Valid;
        medium.dateTime = now();
        data.insert(TestMediumPosition, medium);
    }

    // The live entry's description (none in this state: a default one) with the operating pressure.
    MeasurementEntity operating = live;
    operating.description.title = information;
    operating.description.name = leakageText(QT_TRANSLATE_NOOP("Applet::LeakageRate", "Reference operating pressure"));
    // Fixed to hPa: convertUnits touches only the live pressure's position, so this row does not
    // follow the chosen unit.
    operating.description.unit = Tamvorin::UNIT_PRESSURE_hPa;
    operating.value = QString::number(m_operatingPressure, 'f', live.description.precision.decimals());
    data.insert(OperatingPressurePosition, operating);

    MeasurementEntity volume;
    volume.status = MeasurementEntity::EntityStatus_Valid;
    volume.dateTime = now();
    volume.description.id = -1;
    volume.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    volume.description.title = information;
    volume.description.name = deviceDataText(QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Volume"));
    volume.description.unit = Tamvorin::UNIT_VOLUME_litre;
    volume.description.precision.setDecimals(2);
    // Two decimals match the volume determination, which rounds its result to 0.01 l.
    volume.value = QString::number(m_lineVolume, 'f', 2);
    data.insert(LineVolumePosition, volume);

    // A rate that is no number reports nothing, so the text reported last stays on the page.
    bool isNumber = false;
    const double rate = m_leakageRate.value.toDouble(&isNumber);
    if (isNumber)
        emit measurementResultChanged(usabilityClass(rate));
}

void LeakageRateDataProvider::convertUnits(MeasurementEntityMultiMap &data)
{
    // A multimap can hold several entries under one key, so the loop runs until the key changes.
    // The start and end pressures were already converted by phasePressure.
    for (auto it = data.find(LivePressurePosition); it != data.end() && it.key() == LivePressurePosition; ++it)
        unitConverter()->convert(it.value(), m_pressureUnit);
}

// --- pressures and times ----------------------------------------------------------

MeasurementEntity LeakageRateDataProvider::shownPressure() const
{
    // The row of the last finished pass; while a state is being set this is the pressure on the
    // screen at that moment.
    const MeasurementEntityMultiMap &shown = currentData();
    const auto it = shown.constFind(LivePressurePosition);
    return it == shown.cend() ? MeasurementEntity() : it.value();
}

MeasurementEntity LeakageRateDataProvider::phasePressure(const MeasurementEntity &pressure, const char *name)
{
    // Works on a copy, so that the caller's entity keeps the module's unit for the calculation.
    MeasurementEntity copy = pressure;
    copy.description.name = leakageText(name);
    unitConverter()->convert(copy, m_pressureUnit);
    return copy;
}

bool LeakageRateDataProvider::valueInHpa(const MeasurementEntity &entity, double &hPa) const
{
    bool isNumber = false;
    double value = entity.value.toDouble(&isNumber);
    if (!isNumber)
        return false;
    // convertValue changes the local value in place, so 1.5 kPa becomes 15 hPa. The output
    // argument is written only on success, and callers keep their own initial value otherwise.
    if (entity.description.unit != Tamvorin::UNIT_PRESSURE_hPa
        && !const_cast<LeakageRateDataProvider *>(this)->unitConverter()->convertValue(
                value, entity.description.unit, Tamvorin::UNIT_PRESSURE_hPa))
        return false;
    hPa = value;
    return true;
}

double LeakageRateDataProvider::livePressureHpa() const
{
    // A reading that is no number counts as 0 hPa.
    double hPa = 0.0;
    return valueInHpa(m_liveRaw, hPa) ? hPa : 0.0;
}

qint64 LeakageRateDataProvider::elapsedSeconds(const MeasurementEntity &pressure)
{
    // The first reading with a valid time stamp opens the phase and gives 0 s. If it is stamped
    // 10:00:00, one stamped 10:00:07 gives 7 s.
    if (!m_phaseStartTime.isValid())
        m_phaseStartTime = pressure.dateTime;
    // Without a valid time stamp no time passes, so such a reading cannot end the phase.
    if (!m_phaseStartTime.isValid() || !pressure.dateTime.isValid())
        return 0;
    return m_phaseStartTime.secsTo(pressure.dateTime);
}

MeasurementEntity LeakageRateDataProvider::timeEntity(qint64 seconds, const char *name, int id) const
{
    // The pressure row on show lends its description, so name and id have to be replaced
    // afterwards.
    MeasurementEntity entity = createDurationEntity(shownPressure().description, seconds);
    entity.description.name = leakageText(name);
    entity.description.id = id;
    return entity;
}

void LeakageRateDataProvider::updateStabilizationTimeEntity(qint64 seconds)
{
    m_stabilizationTimeEntity =
            timeEntity(seconds, QT_TRANSLATE_NOOP("Applet::LeakageRate", "Stabilization Time"), StabilizationTimeId);
    // Reached or passed, since passes need not fall on the exact second: with 600 s, a pass at 599
    // s does nothing and one at 601 s requests the next step. The state is checked because the
    // method also runs on entering Measurement.
    if (seconds >= m_maximumStabilizationTime && m_workflowState == WorkflowState::PreMeasurement)
        setIncrementWorkflowStateRequested(true);
}

void LeakageRateDataProvider::updateMeasurementTimeEntity(qint64 seconds)
{
    m_measurementTimeEntity =
            timeEntity(seconds, QT_TRANSLATE_NOOP("Applet::LeakageRate", "Measurement Time"), MeasurementTimeId);
    // The state is checked because the time is also set to zero on entering PreMeasurement, where
    // a maximum of 0 would otherwise skip the stabilization.
    if (seconds >= m_maximumMeasurementTime && m_workflowState == WorkflowState::Measurement)
        setIncrementWorkflowStateRequested(true);
}

void LeakageRateDataProvider::updateMaximumStabilizationTimeEntity()
{
    m_maximumStabilizationTimeEntity = timeEntity(
            m_maximumStabilizationTime, QT_TRANSLATE_NOOP("Applet::LeakageRate", "Maximum Stabilization Time"), 2);
}

void LeakageRateDataProvider::updateMaximumMeasurementTimeEntity()
{
    m_maximumMeasurementTimeEntity = timeEntity(
            m_maximumMeasurementTime, QT_TRANSLATE_NOOP("Applet::LeakageRate", "Maximum Measurement Time"), 2);
}

// --- leakage ----------------------------------------------------------------------

MeasurementEntity LeakageRateDataProvider::computeLeakageEntity(const MeasurementEntity &start,
                                                                const MeasurementEntity &end)
{
    MeasurementEntity leakage;
    leakage.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    leakage.description.title = start.description.title;
    leakage.description.name = deviceDataText(QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Leakage"));
    // Start and end shown in different units give a row without a value, which
    // computeLeakageRateEntity turns into a missing rate.
    if (start.description.unit != end.description.unit)
        return leakage;

    leakage.description.unit = Tamvorin::UNIT_VOLUME_litre;
    leakage.description.id = -1;
    leakage.description.precision.setDecimals(3);
    // The row's status comes from both pressures, and the rate takes it over from here.
    leakage.status = Tamvorin::combineEntityStatus(start.status, end.status);
    leakage.dateTime = now();
    if (leakage.status == MeasurementEntity::EntityStatus_Missing) {
        leakage.value = Tamvorin::missingValueText();
        leakage.info = leakageText(QT_TRANSLATE_NOOP("Applet::LeakageRate", "Value Missing"));
        return leakage;
    }
    // The formula holds for pressures in hPa, whatever unit the rows show.
    double p1 = 0.0;
    double p2 = 0.0;
    double pa = 0.0;
    // Start pressure and operating pressure both act as divisors in the formula, so each has to be
    // above 0; the negated comparisons also turn NaN away. Until an operating pressure is set, the
    // leakage is therefore shown as missing.
    if (!valueInHpa(m_measurementStartRaw, p1) || !valueInHpa(m_measurementEndRaw, p2)
        || !valueInHpa(m_ambientPressureEntity, pa) || !(p1 > 0.0) || !(m_operatingPressure > 0.0)) {
        leakage.value = Tamvorin::missingValueText();
        return leakage;
    }
    double litres = 0.0;
    // A pressure that rose counts as no leakage and gives 0.000 l, not a negative volume.
    if (p1 - p2 >= 0.0) {
        // The barometric pressure turns the gauge pressures into absolute ones; the last divisor
        // scales the loss from the test pressure to the operating pressure. With pa 1000, p1 50,
        // p2 48 and 23 hPa operating pressure, a line of 100 l gives (1050 / 1048 - 1) * 100 / (50
        // / 23) = 0.088 l before the air factor.
        litres = ((pa + p1) / (pa + p2) - 1.0) * m_lineVolume / (p1 / m_operatingPressure);
        if (m_testMediumIndex == 0)
            litres *= AirFactor;
    }
    leakage.value = QString::number(litres, 'f', 3);
    return leakage;
}

MeasurementEntity LeakageRateDataProvider::computeLeakageRateEntity(const MeasurementEntity &leakage) const
{
    MeasurementEntity rate;
    rate.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    rate.description.title = leakage.description.title;
    rate.description.name = deviceDataText(QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Leakage rate"));
    rate.description.unit = Tamvorin::UNIT_FLOW_litre_per_h;
    rate.description.id = -1;
    rate.description.precision.setDecimals(1);
    rate.status = leakage.status;
    rate.dateTime = now();
    if (leakage.status == MeasurementEntity::EntityStatus_Missing) {
        rate.value = Tamvorin::missingValueText();
        rate.info = leakageText(QT_TRANSLATE_NOOP("Applet::LeakageRate", "Value Missing"));
        return rate;
    }
    bool isNumber = false;
    // Read back from the text, so the rate is based on the leakage rounded to three decimals, the
    // figure shown to the user.
    const double litres = leakage.value.toDouble(&isNumber);
    if (!isNumber) {
        rate.value = Tamvorin::missingValueText();
        return rate;
    }
    // Counted up to the present time and not to the time stamp of the last reading, so it can
    // differ slightly from the measurement time shown.
    const qint64 seconds = m_phaseStartTime.isValid() ? m_phaseStartTime.secsTo(now()) : 0;
    // This also keeps zero and negative times out of the division below.
    if (seconds < 1) {
        // Less than a whole second measured: no rate yet.
        rate.value = Tamvorin::missingValueText();
        rate.status = MeasurementEntity::EntityStatus_Missing;
        rate.info = leakageText(QT_TRANSLATE_NOOP("Applet::LeakageRate", "Value invalid"));
        return rate;
    }
    // 0.088 l in 300 s is 0.088 / 300 * 3600 = 1.056, shown as 1.1 l/h.
    rate.value = QString::number(litres / double(seconds) * 3600.0, 'f', 1);
    return rate;
}

// --- volume determination ---------------------------------------------------------

void LeakageRateDataProvider::resetVolumeDetermination()
{
    // NoValue is emitted as well, so that the page drops the pressures of the previous attempt.
    // The line volume is left alone.
    m_volDetStartPressure = NoValue;
    emit volDetStartPressureChanged(m_volDetStartPressure);
    m_volDetEndPressure = NoValue;
    emit volDetEndPressureChanged(m_volDetEndPressure);
    m_volDetThresholdPressure = NoValue;
    m_volDetPassCount = 0;
}

void LeakageRateDataProvider::setVolDeterminationState(VolDeterminationState::VolDeterminationStateType state)
{
    // Stored before the switch, because a step that fails emits Error, which comes back through
    // the controller into this method; the nested call's state must be the one that remains.
    m_volDeterminationState = state;
    // Every pressure of the determination is in hPa.
    const double pressure = livePressureHpa();
    switch (state) {
    case VolDeterminationState::Settings:
        resetVolumeDetermination();
        break;
    case VolDeterminationState::PreMeasurement:
        resetVolumeDetermination();
        // After the reset, which would otherwise wipe the start pressure again.
        m_volDetStartPressure = pressure;
        emit volDetStartPressureChanged(m_volDetStartPressure);
        // The old volume stays in place but no longer counts as confirmed while a new one is being
        // determined.
        emit lineVolumeValidChanged(false);
        break;
    case VolDeterminationState::Measurement:
        // Too small a change in either direction ends in Error. Otherwise the threshold follows:
        // from a start of 50 hPa and a reading of 40, waiting ends below 40; if the pressure rose
        // instead, it has to fall below the reading by more than the margin.
        if (std::abs(m_volDetStartPressure - pressure) < MinimumVolDetPressureDifference) {
            emit changeVolDeterminationState(VolDeterminationState::Error);
            break;
        }
        m_phaseStartTime = QDateTime();
        // The waiting ends early once the pressure falls below this.
        m_volDetThresholdPressure =
                m_volDetStartPressure > pressure ? pressure : pressure - VolDetRiseMargin;
        break;
    case VolDeterminationState::PostMeasurement: {
        // Kept and reported even if the check below fails, so the page can show the pressures that
        // led to the error.
        m_volDetEndPressure = pressure;
        emit volDetEndPressureChanged(m_volDetEndPressure);
        const double start = m_volDetStartPressure;
        const double end = m_volDetEndPressure;
        // Only a drop gives a volume: a rise or a change too small to measure is an error.
        if (!(start - end >= MinimumVolDetPressureDifference)) {
            emit changeVolDeterminationState(VolDeterminationState::Error);
            break;
        }
        // Boyle's law needs absolute pressures, so the barometric pressure is added to the gauge
        // pressure at the end.
        double ambient = 0.0;
        const auto barometric = currentData().constFind(BarometricPressurePosition);
        if (barometric != currentData().cend() && !valueInHpa(barometric.value(), ambient))
            ambient = 0.0;
        // Boyle's law: the reference volume (ml) taken from the line makes
        // the pressure drop from start to end; the line volume is in litres.
        const double volume = m_referenceVolume * (ambient + end) / (start - end) / 1000.0;
        // Rounds to 0.01 l. With 108 ml, 1000 hPa ambient and a drop from 50 to 40 hPa, the volume
        // is 108 * 1040 / 10 / 1000 = 11.232, kept as 11.23 l.
        m_lineVolume = std::trunc(volume * 100.0 + 0.5) / 100.0;
        // The controller takes this value over and sends it back to setLineVolume, which then
        // reports the volume as valid.
        emit lineVolumeChanged(m_lineVolume);
        break;
    }
    // The pressures of the failed attempt stay as they are until Settings or PreMeasurement resets
    // them.
    case VolDeterminationState::Error:
    case VolDeterminationState::None:
        break;
    }
}

} // namespace TamvorinUi
