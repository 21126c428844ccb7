/*
 * Turns the water-quality module's values into the rows that are shown and reported.
 * processDeviceData picks the conductivity, pH and temperature, keeps copies in members and
 * signals status bytes and calibration values; addCalculatedValues builds the computed rows from
 * those copies, and convertUnits changes units in the map alone. Workflow state, measurement state
 * and calibration phase, fed in through the setters, decide which rows appear. The stored copies
 * carry a finished measurement into its report, so nothing may overwrite them in PostMeasurement.
 * Within a pass, compensation comes before the derived rows, which read the compensated
 * conductivity.
 */
#include "WaterQualityDataProvider.h"

#include "core/applet/WorkflowState.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>
#include <QLocale>

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::MeasurementValueDescription;
using Tamvorin::WorkflowState;

namespace {

// The lookup uses these constants, while QT_TRANSLATE_NOOP marks texts under a literal context.
// Both must be spelled alike, or a translated text is not found at run time.
constexpr char WaterQualityContext[] = "Applet::WaterQuality";
constexpr char WaterQualityDataTypeContext[] = "Tamvorin::DeviceDataType";

// Measurement states of the controller (WqMeasurementStates).
constexpr int EcPhMeasurementState = 1;
constexpr int EcMeasurementState = 2;
constexpr int PhMeasurementState = 4;
// Measured channels.
constexpr int EcMeasuringChannel = 2;
constexpr int PhMeasuringChannel = 4;
// Calibration phases the provider is told (WqCalibrationStates).
constexpr int PhaseEc12880 = 1;
constexpr int PhaseEc1413 = 2;
// The two ok phases are not calibration points: their rows appear in PreMeasurement, while those
// of the points appear in Settings and Measurement. The numbers must stay equal to
// WqCalibrationStates.
constexpr int PhaseEcOk = 6;
constexpr int PhasePh7 = 12;
constexpr int PhasePh4 = 13;
constexpr int PhasePh10 = 14;
constexpr int PhasePhOk = 18;
// Status bytes of the module.
constexpr int FirstHoldByte = 170;
constexpr int LastHoldByte = 183;
constexpr int PhCalibrationOkByte = 134;
constexpr int EcCalibrationOkByte = 146;

constexpr int InformationDecimals = 2;
constexpr int HardnessDecimals = 1;

QString translatedText(const char *text)
{
    return QCoreApplication::translate(WaterQualityContext, text);
}

bool parseNumber(const QString &text, double &number)
{
    bool ok = false;
    number = text.toDouble(&ok);
    return ok;
}

bool isEcPoint(int phase)
{
    return phase == PhaseEc12880 || phase == PhaseEc1413;
}

bool isPhPoint(int phase)
{
    return phase == PhasePh7 || phase == PhasePh4 || phase == PhasePh10;
}

} // namespace

WaterQualityDataProvider::WaterQualityDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
    , m_hardnessUnit(Tamvorin::UNIT_HARDNESS_dh)
    , m_manualHardness(Tamvorin::missingValueText())
{
}

WaterQualityDataProvider::~WaterQualityDataProvider() = default;

// Every time reading in this class goes through here, so the countdown and the row dates follow
// the same clock.
QDateTime WaterQualityDataProvider::currentTime() const
{
    return m_timeSource ? m_timeSource() : now();
}

// Sets the last remaining time together with the end. Starting it at 60 lets the gap check in
// updateMeasurementTime cover the stretch before the first pass of the phase too.
void WaterQualityDataProvider::restartPhaseClock()
{
    m_phaseEnd = currentTime().addMSecs(PhaseMs);
    m_lastRemainingSeconds = PhaseMs / 1000;
}

// Empties the rows only. The manual hardness text, the factors and the countdown keep their
// values.
void WaterQualityDataProvider::resetStoredEntities()
{
    for (MeasurementEntity *entity : {&m_time, &m_rawConductivity, &m_conductivity, &m_salinity, &m_tds, &m_hardness,
                                      &m_manualHardnessEntity, &m_ph, &m_temperature})
        *entity = MeasurementEntity();
}

// The stored hardness stays in °dH; convertUnits applies the chosen unit to the map's rows in a
// later pass.
void WaterQualityDataProvider::setHardnessUnit(int unit)
{
    m_hardnessUnit = unit;
    emit unitChanged();
}

void WaterQualityDataProvider::setMeasuringChannel(int channel)
{
    // Going from 2 to 4 or back restarts the clock, and so does any call while the channel is 0.
    // Repeating the same channel or going from 2 to 0 lets it run on.
    if (m_measuringChannel == 0 || (channel == EcMeasuringChannel && m_measuringChannel == PhMeasuringChannel)
        || (channel == PhMeasuringChannel && m_measuringChannel == EcMeasuringChannel))
        restartPhaseClock();
    m_measuringChannel = channel;
}

void WaterQualityDataProvider::setMeasurementState(int state)
{
    m_measurementState = state;
    // Other states, such as 6 for finished, leave the last active one alone. After 2 and then 6,
    // addReportRows still knows that conductivity was measured.
    if (state == EcPhMeasurementState || state == EcMeasurementState || state == PhMeasurementState)
        m_lastActiveMeasurementState = state;
}

void WaterQualityDataProvider::setCalibrationPhase(int phase)
{
    m_calibrationPhase = phase;
}

void WaterQualityDataProvider::setWorkflowState(int state)
{
    if (state == m_workflowState)
        return;
    // Must be set before the pass below, which selects its rows by this member.
    m_workflowState = state;
    if (state == WorkflowState::Settings)
        resetStoredEntities();
    // A change made while this provider's own pass reports a status byte is
    // taken by that pass.
    if (!m_signalling)
        onMeasurementDataChanged();
}

// Drops the row built from the old text; addReportRows builds a new one from the text when it next
// needs it.
void WaterQualityDataProvider::setManualHardness(QString manualHardness)
{
    m_manualHardnessEntity = MeasurementEntity();
    m_manualHardness = manualHardness;
}

// --- stage 1: the module's values --------------------------------------------------------

void WaterQualityDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    MeasurementEntityMultiMap selected;
    // Module values that still arrive after the measurement are discarded before they reach the
    // stored copies, so the report keeps the measured values. The emptied map is filled again by
    // addReportRows.
    if (m_workflowState == WorkflowState::PostMeasurement) {
        data = selected;
        return;
    }
    // Read once, so that a receiver changing the phase during a report does not alter the
    // selection halfway through the loop. The measurement state is read afresh for each entry.
    const int phase = m_calibrationPhase;
    // Emits a signal with m_signalling set, so that setWorkflowState, called by a directly
    // connected receiver, does not start a second pass inside this loop.
    const auto report = [this](auto signal, auto... arguments) {
        m_signalling = true;
        emit(this->*signal)(arguments...);
        m_signalling = false;
    };
    // Values are recognised by their place in the iteration, not by their key. The counter also
    // advances over skipped entries; one more or one fewer entry ahead would shift the meaning of
    // all that follow.
    int entry = 0;
    for (auto it = data.cbegin(); it != data.cend(); ++it, ++entry) {
        const MeasurementEntity &entity = it.value();
        double number = 0.0;
        switch (entry) {
        case 0: {
            // Outside a calibration only the pure pH state drops conductivity. During one, only
            // phases 1, 2 and 6 let it through: phase 13, a pH buffer, skips it, and so does phase
            // 3. A skipped value is neither signalled nor stored.
            const bool skipped = (phase == 0 && m_measurementState == PhMeasurementState)
                    || (phase != 0 && !isEcPoint(phase) && phase != PhaseEcOk);
            if (skipped)
                break;
            // Reported before it is stored: a receiver that switches to Settings empties the
            // stored rows, and this value is then put in after the reset instead of being lost.
            report(&WaterQualityDataProvider::ecSensorStatusChanged, uchar(entity.sensorStatus));
            selected.insert(ConductivityPosition, entity);
            m_rawConductivity = entity;
            break;
        }
        case 1: {
            // Mirrors the conductivity rule: the pure conductivity state drops pH, and a
            // calibration admits it only in phases 12, 13, 14 and 18.
            const bool skipped = (phase == 0 && m_measurementState == EcMeasurementState)
                    || (phase != 0 && !isPhPoint(phase) && phase != PhasePhOk);
            if (skipped)
                break;
            report(&WaterQualityDataProvider::phSensorStatusChanged, uchar(entity.sensorStatus));
            selected.insert(PhPosition, entity);
            m_ph = entity;
            break;
        }
        case 2:
            // Taken in every phase and measurement state, because the conductivity compensation
            // needs it.
            selected.insert(TemperaturePosition, entity);
            m_temperature = entity;
            if (parseNumber(entity.value, number))
                report(&WaterQualityDataProvider::sensTempChanged, number);
            break;
        case 5:
            // Unlike the temperature, a text that is no number is still reported here, as 0. This
            // value and the two K factors leave only as signals and get no row.
            parseNumber(entity.value, number);
            report(&WaterQualityDataProvider::phPtsValueChanged, number);
            break;
        case 6:
            parseNumber(entity.value, number);
            report(&WaterQualityDataProvider::ecKFactorLowChanged, number);
            break;
        case 7:
            parseNumber(entity.value, number);
            report(&WaterQualityDataProvider::ecKFactorHighChanged, number);
            break;
        default:
            // The module's measuring mode, the pH offset and anything further.
            break;
        }
    }
    // From here on the map is keyed by row position instead of the module's own keys.
    data = selected;
}

// --- stage 3: computed rows ------------------------------------------------------------

void WaterQualityDataProvider::applyHoldStatus(MeasurementEntity &entity, int okByte)
{
    // Bytes 170 to 183 set the hold flag, and 170 and 171 also clear the info and make the row
    // valid. So 175 changes the flag alone. Byte 146 gives a notice for conductivity, but leaves a
    // pH row, whose okByte is 134, as it was. The flag is only ever set here, so it needs a fresh
    // entity to go away.
    const int byte = entity.sensorStatus;
    if (byte >= FirstHoldByte && byte <= LastHoldByte) {
        entity.description.hold = true;
        if (byte == FirstHoldByte || byte == FirstHoldByte + 1) {
            entity.info.clear();
            entity.status = MeasurementEntity::EntityStatus_Valid;
        }
    } else if (byte == okByte) {
        entity.status = MeasurementEntity::EntityStatus_Notice;
    }
}

MeasurementEntity WaterQualityDataProvider::compensatedConductivity(const MeasurementEntity &conductivity,
                                                                   const MeasurementEntity &temperature) const
{
    // Starts from an empty entity and copies field by field, so the row gets its own data type and
    // takes its hold flag from the status byte alone.
    MeasurementEntity entity;
    entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    entity.description.qorbsId = conductivity.description.qorbsId;
    entity.description.title = conductivity.description.title;
    entity.description.deviceSerialNumber = conductivity.description.deviceSerialNumber;
    entity.description.name = conductivity.description.name;
    entity.description.unit = conductivity.description.unit;
    entity.description.precision = conductivity.description.precision;
    entity.description.id = ConductivityDataType;
    entity.dateTime = conductivity.dateTime;
    entity.position = conductivity.position;
    entity.status = conductivity.status;
    entity.sensorStatus = conductivity.sensorStatus;
    entity.info = conductivity.info;
    // Needs the status byte, status and info copied above. The missing-value cases below come
    // later and override the status it sets.
    applyHoldStatus(entity, EcCalibrationOkByte);

    if (temperature.status == MeasurementEntity::EntityStatus_Missing) {
        entity.value = Tamvorin::missingValueText();
        entity.info = translatedText(QT_TRANSLATE_NOOP("Applet::WaterQuality", "Value Missing"));
        entity.status = MeasurementEntity::EntityStatus_Missing;
        return entity;
    }
    double t = 0.0;
    double ec = 0.0;
    // If either text is no number, the row goes out with the copied description and status but
    // without a computed value.
    if (!parseNumber(temperature.value, t) || !parseNumber(conductivity.value, ec))
        return entity;
    // Linear compensation, with the coefficient in percent per degree. With 1.88 and a reference
    // of 25, a reading of 1000 at 30 degrees gives 5 * 0.0188 + 1 = 1.094, hence about 914. At the
    // reference temperature the value is unchanged.
    const double denominator = (t - m_refTemp) * (m_tempCoeff / 100.0) + 1.0;
    // With the default settings the denominator reaches zero near -28.2 degrees. The negated
    // comparison also catches NaN, which a plain "<= 0.0" would let through.
    if (!(denominator > 0.0)) {
        // Far below the reference temperature the compensation has no meaning.
        entity.value = Tamvorin::missingValueText();
        entity.info = translatedText(QT_TRANSLATE_NOOP("Applet::WaterQuality", "Value invalid"));
        entity.status = MeasurementEntity::EntityStatus_Missing;
        return entity;
    }
    entity.value = QString::number(ec / denominator, 'f', entity.description.precision.decimals());
    return entity;
}

// Multiplies the compensated conductivity by a factor, reading it from the row's text and so
// already rounded to its decimals. A value of 1000 gives a salinity of 500, a TDS of 650 at the
// default factor and a hardness of 28.0. Status, info and hold flag are taken over, so a held
// conductivity holds its derived rows too.
MeasurementEntity WaterQualityDataProvider::derivedRow(int dataType, const QString &name, int unit, double factor,
                                                       int decimals) const
{
    const MeasurementEntity &source = m_conductivity;
    MeasurementEntity entity;
    entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    entity.description.qorbsId = source.description.qorbsId;
    entity.description.title = source.description.title;
    entity.description.deviceSerialNumber = source.description.deviceSerialNumber;
    entity.description.id = dataType;
    entity.description.name = name;
    entity.description.unit = unit;
    entity.description.precision.setDecimals(decimals);
    entity.description.hold = source.description.hold;
    entity.dateTime = source.dateTime;
    entity.status = source.status;
    entity.sensorStatus = source.sensorStatus;
    entity.info = source.info;
    entity.position = source.position;
    double ec = 0.0;
    // A missing source is checked first, so that its placeholder text is carried on and never goes
    // through the calculation.
    if (source.status == MeasurementEntity::EntityStatus_Missing)
        entity.value = Tamvorin::missingValueText();
    else if (parseNumber(source.value, ec))
        entity.value = QString::number(ec * factor, 'f', decimals);
    return entity;
}

// Combines the entered text, unparsed, with the date, device and status of the computed hardness,
// which must therefore have been calculated before.
MeasurementEntity WaterQualityDataProvider::manualHardnessRow() const
{
    const QString locale = m_systemLocaleName.isEmpty() ? QLocale::system().name() : m_systemLocaleName;
    MeasurementEntity entity;
    entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    entity.description.qorbsId = m_hardness.description.qorbsId;
    entity.description.title = m_hardness.description.title;
    entity.description.deviceSerialNumber = m_hardness.description.deviceSerialNumber;
    entity.description.hold = m_hardness.description.hold;
    entity.description.name = translatedText(QT_TRANSLATE_NOOP("Applet::WaterQuality", "Water hardness (manual)"));
    // The locale decides the unit in which the entered number is understood; convertUnits converts
    // it to the chosen one afterwards. Only the country part counts, so "de_IT" gives °fH as well.
    entity.description.unit = locale.endsWith(QLatin1String("_IT")) ? Tamvorin::UNIT_HARDNESS_fh
                                                                     : Tamvorin::UNIT_HARDNESS_dh;
    entity.description.precision.setDecimals(HardnessDecimals);
    entity.description.id = TdsDataType;
    entity.dateTime = m_hardness.dateTime;
    entity.status = m_hardness.status;
    entity.sensorStatus = m_hardness.sensorStatus;
    entity.info = m_hardness.info;
    entity.value = m_manualHardness;
    return entity;
}

MeasurementEntity WaterQualityDataProvider::informationRow(const QString &name, const QString &value, int unit) const
{
    MeasurementEntity entity;
    entity.description.id = 0;
    entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    entity.description.qorbsId = Tamvorin::QorbsIdType(WaterQualityApplicationId);
    entity.description.title = translatedText(QT_TRANSLATE_NOOP("Applet::WaterQuality", "Water Quality additional information"));
    entity.description.name = name;
    entity.description.unit = unit;
    entity.status = MeasurementEntity::EntityStatus_Valid;
    // Dated with the time the row is built, not that of the measurement.
    entity.dateTime = currentTime();
    entity.value = value;
    return entity;
}

void WaterQualityDataProvider::updateMeasurementTime()
{
    const QDateTime now = currentTime();
    // Whole seconds, cut towards zero: 59999 ms gives 59. It goes negative once the phase is more
    // than a second over, and is 0 if no phase was ever started.
    const qint64 remaining = m_phaseEnd.isValid() ? now.msecsTo(m_phaseEnd) / 1000 : 0;
    // Compares with the previous pass: going from 50 to 15 seconds is a gap of 35 and stops the
    // measurement, while a gap of exactly 30 does not.
    if (m_lastRemainingSeconds - remaining > MaximumGapSeconds && m_workflowState == WorkflowState::Measurement)
        emit stopCurrentProgress();
    // The time row borrows the description of the row being measured. Without a channel, -1 leaves
    // the previous duration in place.
    const int referencePosition = m_measuringChannel == PhMeasuringChannel ? int(PhPosition)
            : m_measuringChannel == EcMeasuringChannel                     ? int(ConductivityPosition)
                                                                  : -1;
    if (referencePosition >= 0) {
        const MeasurementEntity reference = currentData().value(referencePosition);
        // Past the end of a phase the row stays at 00:00.
        m_time = createDurationEntity(reference.description, qMax<qint64>(0, remaining));
        m_time.dateTime = now;
    }
    // Set after the block above, because the assignment there replaces the whole entity.
    m_time.description.name = translatedText(QT_TRANSLATE_NOOP("Applet::WaterQuality", "Measurement Time"));
    m_time.description.id = MeasurementTimeDataType;
    m_lastRemainingSeconds = remaining;
}

void WaterQualityDataProvider::addReportRows(MeasurementEntityMultiMap &data)
{
    // Decided by the last active state, since the current one may already be the finished state.
    const int last = m_lastActiveMeasurementState;
    if (last == EcPhMeasurementState || last == EcMeasurementState) {
        data.replace(ConductivityPosition, m_conductivity);
        data.replace(SalinityPosition, m_salinity);
        data.replace(TdsPosition, m_tds);
        if (m_showHardness) {
            data.replace(HardnessPosition, m_hardness);
        } else {
            // The manual row replaces the computed hardness in the report; the two are never added
            // together.
            m_manualHardnessEntity = manualHardnessRow();
            data.replace(ManualHardnessPosition, m_manualHardnessEntity);
        }
    }
    if (last == EcPhMeasurementState || last == PhMeasurementState)
        data.replace(PhPosition, m_ph);
    data.replace(TemperaturePosition, m_temperature);
    data.replace(WaterTreatmentPosition,
                 informationRow(translatedText(QT_TRANSLATE_NOOP("Applet::WaterQuality", "Water treatment")), m_waterTreatment,
                                Tamvorin::UNIT_NONE));
    data.replace(TdsFactorPosition,
                 informationRow(translatedText(QT_TRANSLATE_NOOP("Applet::WaterQuality", "TDS factor")),
                                QString::number(m_tdsFactor, 'f', InformationDecimals), Tamvorin::UNIT_NONE));
    data.replace(TemperatureCoefficientPosition,
                 informationRow(translatedText(QT_TRANSLATE_NOOP("Applet::WaterQuality", "Temperature coefficient")),
                                QString::number(m_tempCoeff, 'f', InformationDecimals), Tamvorin::UNIT_NONE));
    data.replace(ReferenceTemperaturePosition,
                 informationRow(translatedText(QT_TRANSLATE_NOOP("Applet::WaterQuality", "Reference temperature")),
                                QString::number(m_refTemp, 'f', InformationDecimals), Tamvorin::UNIT_TEMP_celsius));
}

void WaterQualityDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    const int phase = m_calibrationPhase;
    const int state = m_measurementState;
    switch (m_workflowState) {
    case WorkflowState::Settings:
    case WorkflowState::Measurement:
        if (((phase == 0 && state != PhMeasurementState) || isEcPoint(phase)) && hasEntity(m_rawConductivity)) {
            // Recalculated from the raw value in each pass, so a changed reference temperature or
            // coefficient takes effect and an already compensated value is never compensated
            // again.
            m_conductivity = compensatedConductivity(m_rawConductivity, m_temperature);
            data.replace(ConductivityPosition, m_conductivity);
        }
        if (((phase == 0 && state != EcMeasurementState) || isPhPoint(phase)) && hasEntity(m_ph)) {
            applyHoldStatus(m_ph, PhCalibrationOkByte);
            data.replace(PhPosition, m_ph);
        }
        // Derived rows are left out during a calibration. The condition implies the one for
        // conductivity above, so m_conductivity is up to date here.
        if (phase == 0 && state != PhMeasurementState && hasEntity(m_rawConductivity)) {
            m_salinity = derivedRow(SalinityDataType,
                                    QCoreApplication::translate(WaterQualityDataTypeContext, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Salinity")),
                                    Tamvorin::UNIT_REL_ppm, SalinityFactor,
                                    m_conductivity.description.precision.decimals());
            m_tds = derivedRow(TdsDataType, QCoreApplication::translate(WaterQualityDataTypeContext, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "TDS")),
                               Tamvorin::UNIT_REL_mg_per_liter, m_tdsFactor,
                               m_conductivity.description.precision.decimals());
            // Shares its data type with TDS, so only the position tells the two rows apart. It is
            // computed even when hidden, because manualHardnessRow takes its date and status from
            // it.
            m_hardness = derivedRow(TdsDataType,
                                    QCoreApplication::translate(WaterQualityDataTypeContext, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Water hardness")),
                                    Tamvorin::UNIT_HARDNESS_dh, HardnessFactor, HardnessDecimals);
            data.replace(SalinityPosition, m_salinity);
            data.replace(TdsPosition, m_tds);
            if (m_showHardness)
                data.replace(HardnessPosition, m_hardness);
        }
        // The row and the gap check depend on this condition together: where no countdown is
        // shown, stopCurrentProgress is not emitted either.
        if ((state == EcPhMeasurementState && !m_holdMode) || m_singleAutoMeasurement) {
            updateMeasurementTime();
            data.replace(TimePosition, m_time);
        }
        break;
    case WorkflowState::PreMeasurement:
        // After a successful calibration the raw conductivity is shown, without temperature
        // compensation.
        if (phase == PhaseEcOk && hasEntity(m_rawConductivity)) {
            if (m_rawConductivity.sensorStatus == EcCalibrationOkByte)
                m_rawConductivity.status = MeasurementEntity::EntityStatus_Notice;
            data.replace(ConductivityPosition, m_rawConductivity);
        }
        if (phase == PhasePhOk && hasEntity(m_ph)) {
            applyHoldStatus(m_ph, PhCalibrationOkByte);
            data.replace(PhPosition, m_ph);
        }
        break;
    case WorkflowState::PostMeasurement:
        addReportRows(data);
        break;
    default:
        break;
    }
}

// --- stage 4: ranges and the hardness unit -----------------------------------------------

void WaterQualityDataProvider::convertUnits(MeasurementEntityMultiMap &data)
{
    // Works on the map's copies. The stored rows keep their base units, so the limits below
    // compare like with like in every pass.
    for (auto it = data.begin(); it != data.end(); ++it) {
        double number = 0.0;
        const bool numeric = parseNumber(it->value, number);
        switch (it.key()) {
        // The conductivity limit is inclusive, the two concentration limits are not: 2000 µS/cm is
        // converted, 1000 mg/l stays. A missing value is not numeric and keeps its unit.
        case ConductivityPosition:
            if (numeric && number >= ConductivityRangeLimit)
                unitConverter()->convertEntity(it.value(), Tamvorin::UNIT_EC_mS_per_cm, false);
            break;
        case SalinityPosition:
            if (numeric && number > ConcentrationRangeLimit)
                unitConverter()->convertEntity(it.value(), Tamvorin::UNIT_REL_ppt, false);
            break;
        case TdsPosition:
            if (numeric && number > ConcentrationRangeLimit)
                unitConverter()->convertEntity(it.value(), Tamvorin::UNIT_REL_g_per_liter, false);
            break;
        // Converted whatever the value, so that a hardness row without a number also carries the
        // chosen unit.
        case HardnessPosition:
        case ManualHardnessPosition:
            unitConverter()->convertEntity(it.value(), m_hardnessUnit, false);
            break;
        default:
            break;
        }
    }
}

} // namespace TamvorinUi
