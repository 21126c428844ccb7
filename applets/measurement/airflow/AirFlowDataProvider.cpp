/*
 * Turns the rows a differential-pressure module delivers by position into rows with fixed keys,
 * and derives air velocity, volume flow and their means from them. processDeviceData has to run
 * before addCalculatedValues, which looks its inputs up by those keys, and convertUnits comes last
 * because the formulas expect hPa, °C and m/s. The workflow state steers the path: Settings clears
 * the kept rows and sums, Measurement adds to them on each pass, and PostMeasurement drops the
 * device's rows and publishes the kept ones. The static compute functions hold the physics and
 * touch no members.
 */
#include "AirFlowDataProvider.h"

#include "core/measurement/TranslationGeneration.h"
#include "core/measurement/Units.h"

#include <QCoreApplication>

#include <cmath>

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::MeasurementValueDescription;
using Tamvorin::WorkflowState;

namespace {

// The mean sign before the names of the mean rows.
const QChar AirFlowMeanSign(0x00D8);

// The literal reaches translate() through a variable, where Qt's lupdate cannot see it. Callers
// therefore wrap their texts in QT_TRANSLATE_NOOP with this same context; a text without it would
// not be collected for translation.
QString airFlowText(const char *text)
{
    return QCoreApplication::translate("Applet::AirFlow", text);
}

// Status, value and reason change together, so a row marked missing never keeps an old number. The
// info text matters further on: the volume-flow and mean rows take it over as their own reason.
void markAirFlowRowMissing(MeasurementEntity &row, const QString &info)
{
    row.status = MeasurementEntity::EntityStatus_Missing;
    row.value = Tamvorin::missingValueText();
    row.info = info;
}

// A differential pressure the module reports as ±0.001 hPa is zero.
bool isResidualPressure(double value)
{
    // qFuzzyCompare is relative, which works here because the constants are not zero: 0.002 does
    // not match, and neither does a plain 0, which needs no rewriting.
    return qFuzzyCompare(value, 0.001) || qFuzzyCompare(value, -0.001);
}

} // namespace

AirFlowDataProvider::AirFlowDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : Tamvorin::DataProvider(deviceProvider, parent)
{
}

void AirFlowDataProvider::setPressureUnit(int unit)
{
    // Stored before the signal, so a directly connected slot already reads the new unit. The
    // signal goes out even if the unit is the same as before; the other unit setters work alike.
    m_pressureUnit = unit;
    emit unitChanged();
}

void AirFlowDataProvider::setTemperatureUnit(int unit)
{
    m_temperatureUnit = unit;
    emit unitChanged();
}

void AirFlowDataProvider::setVolumeFlowUnit(int unit)
{
    m_volumeFlowUnit = unit;
    emit unitChanged();
}

void AirFlowDataProvider::setAirFlowUnit(int unit)
{
    m_airFlowUnit = unit;
    emit unitChanged();
}

void AirFlowDataProvider::setCurrentTestObjectShape(int shape)
{
    const bool wasDefined = m_currentTestObjectShape > Shape_NotDefined;
    const bool isDefined = shape > Shape_NotDefined;
    // Only crossing the border of Shape_NotDefined counts: 0 to 1 or 2 to 0 clears the log, while
    // 1 to 2 keeps it, because volume flow exists on both sides of that change.
    if (wasDefined != isDefined)
        clearLoggedData();
    m_currentTestObjectShape = shape;
}

void AirFlowDataProvider::setWorkflowState(WorkflowState::WorkflowStateType state)
{
    // Without this check, setting Settings twice would wipe the values again, and a repeated
    // Measurement would restart the count in the middle of a run.
    if (state == m_workflowState)
        return;
    m_workflowState = state;
    // The sums and their counts are cleared together with the rows they belong to; a sum left
    // without its count would distort the next mean. The pitot factors, the shape and the
    // cross-section are settings or module data and stay.
    if (state == WorkflowState::Settings) {
        m_differentialPressureEntity = MeasurementEntity();
        m_absolutePressureEntity = MeasurementEntity();
        m_temperatureEntity = MeasurementEntity();
        m_airVelocityEntity = MeasurementEntity();
        m_volumeFlowEntity = MeasurementEntity();
        m_airVelocitySum = 0.0;
        m_airVelocityCount = 0;
        m_averageAirVelocityEntity = MeasurementEntity();
        m_volumeFlowSum = 0.0;
        m_volumeFlowCount = 0;
        m_averageVolumeFlowEntity = MeasurementEntity();
    } else if (state == WorkflowState::Measurement) {
        // addResultRows makes means only if this count is above 0, so it tells whether the run
        // that starts here had any pass at all.
        m_measurementCount = 0;
    }
    // Has to come last: the processing it sets off reads the state and the members changed above.
    onMeasurementDataChanged();
}

AirFlowDataProvider::Texts AirFlowDataProvider::translatedTexts()
{
    Texts texts;
    texts.airFlow = airFlowText(QT_TRANSLATE_NOOP("Applet::AirFlow", "Air Flow"));
    // This one text comes from another translation context than the rest, so it does not go
    // through airFlowText.
    texts.volumeFlow = QCoreApplication::translate("Tamvorin::DeviceDataType",
                                                   "Volume flow");
    // The mean names are built from the translated names, for example "Ø Air Flow", and need no
    // translation entries of their own.
    texts.meanAirFlow = QString(AirFlowMeanSign) + QLatin1Char(' ') + texts.airFlow;
    texts.meanVolumeFlow = QString(AirFlowMeanSign) + QLatin1Char(' ') + texts.volumeFlow;
    texts.valueMissing = airFlowText(QT_TRANSLATE_NOOP("Applet::AirFlow", "Value Missing"));
    texts.valueInvalid = airFlowText(QT_TRANSLATE_NOOP("Applet::AirFlow", "Value invalid"));
    return texts;
}

// Rows are rebuilt on each pass, so the texts are cached and renewed only when the translation
// generation changes. If no generation is known, the cache cannot be trusted to match the language
// and the texts are translated on each call. The reference points to the member, which a later
// call may overwrite in place.
const AirFlowDataProvider::Texts &AirFlowDataProvider::texts() const
{
    const std::optional<quint64> generation = Tamvorin::translationGeneration();
    if (!m_textsMade || !generation || generation != m_textsGeneration) {
        m_texts = translatedTexts();
        m_textsGeneration = generation;
        m_textsMade = true;
    }
    return m_texts;
}

bool AirFlowDataProvider::isInternalPitotFactorModule() const
{
    // A type code that is not a number converts to 0 and so counts as a module without its own
    // factor.
    return deviceTypeCode().toInt() == 410;
}

bool AirFlowDataProvider::hasCrossSection() const
{
    // Both parts are needed: a shape may be chosen before its dimensions are known, and a
    // cross-section may remain set after the shape is back to not defined.
    return m_currentTestObjectShape > Shape_NotDefined && m_shapeCrossSection > 0.0;
}

// Applies v = factor · sqrt(2 · Δp / ρ), with the density from the ideal gas law. The row starts
// as a description with the source's title, time and status, so each early return still gives a
// complete row, and valid stays false until a number has been written.
MeasurementEntity AirFlowDataProvider::computeAirVelocityEntity(const MeasurementEntity &differentialPressure,
                                                                double temperature, double absolutePressure,
                                                                double pitotFactor, bool *valid, const Texts *texts)
{
    if (valid)
        *valid = false;
    // With texts passed in, an empty Texts is made instead of translating again; the reference
    // then picks whichever of the two applies.
    const Texts translated = texts ? Texts() : translatedTexts();
    const Texts &t = texts ? *texts : translated;
    MeasurementEntity row;
    row.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    row.description.title = differentialPressure.description.title;
    row.description.name = t.airFlow;
    row.description.unit = Tamvorin::UNIT_VELOC_m_per_s;
    // One decimal also without a value: the mean row takes it over.
    row.description.precision.setDecimals(1);
    row.dateTime = differentialPressure.dateTime;
    row.status = differentialPressure.status;
    if (row.status == MeasurementEntity::EntityStatus_Missing) {
        markAirFlowRowMissing(row, t.valueMissing);
        return row;
    }
    bool isNumber = false;
    const double pressure = differentialPressure.value.toDouble(&isNumber);
    // Text that is no number leaves the row with the source's status and without a computed value;
    // it is not marked as invalid.
    if (!isNumber)
        return row;
    // The ranges are written as negated "inside" tests so that NaN, for which comparisons are
    // false, also ends up as invalid. The limits themselves are accepted: 200 hPa and -50 °C still
    // give a velocity.
    if (!(temperature >= MinimumTemperature && temperature <= MaximumTemperature)
        || !(std::abs(pressure) <= MaximumDifferentialPressure)) {
        markAirFlowRowMissing(row, t.valueInvalid);
        return row;
    }
    const double kelvin = temperature + 273.15;
    // The factor 100 turns hPa into Pa. At 1013 hPa and 20 °C this is 101300 / 287 / 293.15, about
    // 1.204 kg/m³. An absolute pressure of exactly 600 or 1500 hPa, or outside them, takes the
    // standard atmosphere instead of making the row invalid.
    const double density = absolutePressure > MinimumAbsolutePressure && absolutePressure < MaximumAbsolutePressure
            ? (absolutePressure * 100.0 / 287.0) / kelvin
            : StandardAtmosphereDensityFactor / kelvin;
    // The root is taken of the magnitude, as a negative pressure would give NaN, and the sign is
    // put back afterwards to keep the direction of flow. With factor 1.0, 1 hPa and a density of
    // 1.204, sqrt(200 / 1.204) gives "12.9", and -1 hPa gives "-12.9".
    double velocity = pitotFactor * std::sqrt(2.0 * std::abs(pressure * 100.0) / density);
    if (pressure < 0.0)
        velocity = -velocity;
    row.value = QString::number(velocity, 'f', 1);
    if (valid)
        *valid = true;
    return row;
}

// Works from the text of the velocity row, so it expects m/s and the value already rounded to one
// decimal. It has to be called before convertUnits changes that row.
MeasurementEntity AirFlowDataProvider::computeVolumeFlowEntity(const MeasurementEntity &airVelocity,
                                                               double crossSection, bool *valid, const Texts *texts)
{
    if (valid)
        *valid = false;
    const Texts translated = texts ? Texts() : translatedTexts();
    const Texts &t = texts ? *texts : translated;
    MeasurementEntity row;
    row.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    row.description.title = airVelocity.description.title;
    row.description.name = t.volumeFlow;
    row.description.unit = Tamvorin::UNIT_FLOW_m3_per_h;
    row.description.precision.setDecimals(1);
    row.dateTime = airVelocity.dateTime;
    row.status = airVelocity.status;
    if (row.status == MeasurementEntity::EntityStatus_Missing) {
        // Follows the velocity, with its reason.
        markAirFlowRowMissing(row, airVelocity.info.isEmpty() ? t.valueMissing : airVelocity.info);
        return row;
    }
    bool isNumber = false;
    const double velocity = airVelocity.value.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(velocity))
        return row;
    // The 3600 turns seconds into hours, and the sign is dropped. A velocity of 12.9 m/s through
    // 0.05 m² gives 12.9 · 3600 · 0.05 = "2322.0", the same as -12.9 m/s.
    row.value = QString::number(std::abs(velocity * 3600.0 * crossSection), 'f', 1);
    if (valid)
        *valid = true;
    return row;
}

// Takes unit, precision and time from the last source row, while the number comes from the sum
// alone. The sum must therefore be in the unit of source.
MeasurementEntity AirFlowDataProvider::averageEntity(const MeasurementEntity &source, double sum, qint64 count,
                                                     const QString &name, const QString &missing)
{
    MeasurementEntity row;
    row.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    row.description.title = source.description.title;
    row.description.name = name;
    row.description.unit = source.description.unit;
    row.description.precision = source.description.precision;
    row.dateTime = source.dateTime;
    row.status = source.status;
    // Also keeps the division below from dividing by zero.
    if (count <= 0) {
        // No valid value yet: the reason of the last one.
        markAirFlowRowMissing(row, source.info.isEmpty() ? missing : source.info);
        return row;
    }
    // The valid values are all that went into the sum: a last value without
    // one does not hide the mean.
    if (row.status == MeasurementEntity::EntityStatus_Missing)
        row.status = MeasurementEntity::EntityStatus_Valid;
    // The source's precision applies here too: 12.9, 13.1 and 13.2 add up to 39.2, and over 3
    // values that gives "13.1" with one decimal.
    const int decimals = source.description.precision.decimals();
    row.value = QString::number(sum / double(count), 'f', decimals);
    return row;
}

// Makes a row for a setting instead of a reading, so it is valid by definition and carries the
// current time. Negative decimals leave the precision at its default, as for a shape name.
MeasurementEntity AirFlowDataProvider::additionalInformationEntity(const QString &name, const QString &value,
                                                                   int decimals) const
{
    MeasurementEntity row;
    row.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    row.description.title = airFlowText(QT_TRANSLATE_NOOP("Applet::AirFlow", "Additional information"));
    row.description.name = name;
    row.description.unit = Tamvorin::UNIT_NONE;
    if (decimals >= 0)
        row.description.precision.setDecimals(decimals);
    row.value = value;
    row.status = MeasurementEntity::EntityStatus_Valid;
    row.dateTime = now();
    return row;
}

// Goes by the position of the entries, not by their incoming keys: pressure first, then, for a
// module with its own factor, temperature, absolute pressure and that factor. The result is built
// in a separate map and replaces data, so entries without a place here are dropped.
void AirFlowDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    MeasurementEntityMultiMap placed;
    // Readings that arrive after the measurement are discarded before they can overwrite
    // m_differentialPressureEntity, which the result rows still show.
    if (m_workflowState == WorkflowState::PostMeasurement) {
        data = placed;
        return;
    }
    const bool internal = isInternalPitotFactorModule();
    int entry = 0;
    for (auto it = data.cbegin(); it != data.cend() && entry <= 3; ++it, ++entry) {
        if (entry == 0) {
            m_differentialPressureEntity = it.value();
            // The module's text carries its decimals already: only a
            // residual ±0.001 hPa is written anew, as 0.
            bool isNumber = false;
            const double pressure = m_differentialPressureEntity.value.toDouble(&isNumber);
            if (isNumber && isResidualPressure(pressure))
                m_differentialPressureEntity.value =
                        QString::number(0.0, 'f', m_differentialPressureEntity.description.precision.decimals());
            placed.insert(Key_DifferentialPressure, m_differentialPressureEntity);

            // The chart's channels come from the snapshot that follows a
            // reset: the velocity and volume-flow channels must be in it,
            // measured or not.
            if (dataLogger()->isRebuildingConfigurations()) {
                // These rows only announce the channels, so standard conditions, a factor of 1.0
                // and a cross-section of 0 are enough. They are hidden and never go into the sums.
                MeasurementEntity velocity = computeAirVelocityEntity(
                        m_differentialPressureEntity, StandardTemperature, StandardAbsolutePressure, 1.0, nullptr,
                        &texts());
                velocity.description.visible = false;
                MeasurementEntity volumeFlow = computeVolumeFlowEntity(velocity, 0.0, nullptr, &texts());
                volumeFlow.description.visible = false;
                placed.insert(Key_AirVelocity, velocity);
                placed.insert(Key_VolumeFlow, volumeFlow);
            }
        } else if (internal) {
            if (entry == 1) {
                placed.insert(Key_Temperature, it.value());
            } else if (entry == 2) {
                placed.insert(Key_AbsolutePressure, it.value());
            } else if (entry == 3) {
                // The factor is kept for the calculation and gets no row here; addResultRows shows
                // it later. A text that is no number leaves the last good factor in use.
                bool isNumber = false;
                const double factor = it.value().value.toDouble(&isNumber);
                if (isNumber)
                    m_internalPitotFactor = factor;
            }
        }
    }
    data = placed;
}

void AirFlowDataProvider::updateSensorState(MeasurementEntityMultiMap &)
{
    if (m_workflowState == WorkflowState::Settings)
        emit useInternalPitotFactorChanged(isInternalPitotFactorModule());
}

// Only these two states add rows; in the others the map stays as processDeviceData left it.
void AirFlowDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    if (m_workflowState == WorkflowState::Measurement)
        evaluateMeasurementPass(data);
    else if (m_workflowState == WorkflowState::PostMeasurement)
        addResultRows(data);
}

// Runs once for each processed set of data: computes the velocity, then the volume flow from it,
// and adds valid results to the sums. The rows are kept in members because addResultRows needs the
// last ones when the device's data are no longer used.
void AirFlowDataProvider::evaluateMeasurementPass(MeasurementEntityMultiMap &data)
{
    // Counts passes, not valid values; the means divide by their own counts instead.
    ++m_measurementCount;
    const MeasurementEntity pressure = data.value(Key_DifferentialPressure);
    bool velocityValid = false;
    if (isInternalPitotFactorModule()) {
        // Kept for the result rows too, which show the last temperature and absolute pressure
        // instead of a mean.
        m_absolutePressureEntity = data.value(Key_AbsolutePressure);
        m_temperatureEntity = data.value(Key_Temperature);
        bool temperatureIsNumber = false;
        bool absoluteIsNumber = false;
        const double temperature = m_temperatureEntity.value.toDouble(&temperatureIsNumber);
        const double absolute = m_absolutePressureEntity.value.toDouble(&absoluteIsNumber);
        if (temperatureIsNumber && absoluteIsNumber)
            m_airVelocityEntity = computeAirVelocityEntity(pressure, temperature, absolute, m_internalPitotFactor,
                                                           &velocityValid, &texts());
    } else {
        m_airVelocityEntity = computeAirVelocityEntity(pressure, StandardTemperature, StandardAbsolutePressure,
                                                       m_pitotFactor, &velocityValid, &texts());
    }
    if (velocityValid) {
        // The sum takes the rounded value as it is shown, still in m/s. Sum and count must change
        // together, or the mean would be off.
        m_airVelocitySum += m_airVelocityEntity.value.toDouble();
        ++m_airVelocityCount;
    }
    data.insert(Key_AirVelocity, m_airVelocityEntity);

    // Without a usable cross-section there is no volume-flow row and its sum stays as it is.
    if (hasCrossSection()) {
        bool volumeFlowValid = false;
        m_volumeFlowEntity =
                computeVolumeFlowEntity(m_airVelocityEntity, m_shapeCrossSection, &volumeFlowValid, &texts());
        if (volumeFlowValid) {
            m_volumeFlowSum += m_volumeFlowEntity.value.toDouble();
            ++m_volumeFlowCount;
        }
        data.insert(Key_VolumeFlow, m_volumeFlowEntity);
    }
}

// Publishes what the measurement left in the members. The sums do not change here, so running it
// again, for instance after a unit change, gives the same means.
void AirFlowDataProvider::addResultRows(MeasurementEntityMultiMap &data)
{
    // The means of the measurement, made once it is over (they are shown
    // only then): from the sums and the last rows.
    if (m_measurementCount > 0) {
        m_averageAirVelocityEntity = averageEntity(m_airVelocityEntity, m_airVelocitySum, m_airVelocityCount,
                                                   texts().meanAirFlow, texts().valueMissing);
        if (hasCrossSection())
            m_averageVolumeFlowEntity = averageEntity(m_volumeFlowEntity, m_volumeFlowSum, m_volumeFlowCount,
                                                      texts().meanVolumeFlow, texts().valueMissing);
    }
    const bool internal = isInternalPitotFactorModule();
    // The pressure shown is the last reading of the measurement; only velocity and volume flow are
    // averaged.
    data.insert(Key_DifferentialPressure, m_differentialPressureEntity);
    if (internal) {
        data.insert(Key_AbsolutePressure, m_absolutePressureEntity);
        data.insert(Key_Temperature, m_temperatureEntity);
    }
    // The mean takes the key of the live value, so convertUnits applies the same chosen unit to
    // it.
    data.insert(Key_AirVelocity, m_averageAirVelocityEntity);
    if (hasCrossSection()) {
        data.insert(Key_VolumeFlow, m_averageVolumeFlowEntity);
        data.insert(Key_TestShape, additionalInformationEntity(
                                           airFlowText(QT_TRANSLATE_NOOP("Applet::AirFlow", "Test shape")),
                                           m_testObjectShapeName, -1));
        // The unit is part of the text, as these rows have UNIT_NONE and are not converted: 0.05
        // becomes "0.050000 m²".
        data.insert(Key_CrossSection,
                    additionalInformationEntity(airFlowText(QT_TRANSLATE_NOOP("Applet::AirFlow", "Cross section")),
                                                QString::number(m_shapeCrossSection, 'f', 6) + QStringLiteral(" m²"),
                                                6));
    }
    // Shows the factor the velocity was computed with, rounded for display only: 0.84 reads "0.8"
    // although the calculation used 0.84.
    const double factor = internal ? m_internalPitotFactor : m_pitotFactor;
    data.insert(Key_PitotFactor,
                additionalInformationEntity(airFlowText(QT_TRANSLATE_NOOP("Applet::AirFlow", "Pitot factor")),
                                            QString::number(factor, 'f', 1), 1));
}

// Changes the rows in the map by key. Absolute pressure and the additional information have no
// case and keep the unit they came with.
void AirFlowDataProvider::convertUnits(MeasurementEntityMultiMap &data)
{
    const Tamvorin::UnitConverterDefault *converter = unitConverter();
    for (auto it = data.begin(); it != data.end(); ++it) {
        switch (it.key()) {
        case Key_DifferentialPressure:
            converter->convert(it.value(), m_pressureUnit);
            break;
        case Key_Temperature:
            converter->convert(it.value(), m_temperatureUnit);
            break;
        case Key_AirVelocity:
            converter->convert(it.value(), m_airFlowUnit);
            break;
        case Key_VolumeFlow:
            converter->convert(it.value(), m_volumeFlowUnit);
            break;
        default:
            break;
        }
    }
}

} // namespace TamvorinUi
