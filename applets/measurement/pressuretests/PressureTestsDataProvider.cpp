/*
 * Adds the catalogue's settings and the pass or fail decision to the rows of the tightness
 * measurement. The controller stores the chosen rows here as plain texts. During stabilization and
 * measurement the live pressure is compared with the phase's start pressure, and a change of the
 * loss state is signalled. The setting rows built on each measurement pass are kept in members and
 * shown again with the result, where the measured difference is held against the allowed loss. The
 * unit of the allowed loss also sets the unit in which differences are shown.
 */
#include "PressureTestsDataProvider.h"

#include "PressureTestModels.h"

#include "core/measurement/Units.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace TamvorinUi {

using Tamvorin::MeasurementEntity;
using Tamvorin::MeasurementEntityMultiMap;
using Tamvorin::MeasurementValueDescription;
using Tamvorin::WorkflowState;

namespace {

constexpr int ShownDecimals = 2;
constexpr int SettingDecimals = 1;

// The text itself is the lookup key, so it must match the catalogue's source text exactly. Qt
// returns it unchanged when there is no translation.
QString testsText(const QString &text)
{
    return QCoreApplication::translate(PressureTestsDataModel::TranslationContext, text.toUtf8().constData());
}

void assignSetting(PressureTestSettingsValue *setting, const QString &type, const QString &value, const QString &unit)
{
    setting->setType(type);
    setting->setValue(value);
    setting->setUnit(unit);
}

// The entity with the given decimals, its value text written with them when it is a number.
void setShownDecimals(MeasurementEntity &entity, int decimals)
{
    // The rounding goes into the value text, so code that parses it later gets the rounded number:
    // "1013.256" with 2 decimals becomes "1013.26". Text that is not a number stays as it is,
    // though the precision is still set.
    entity.description.precision.setDecimals(decimals);
    bool isNumber = false;
    const double number = entity.value.toDouble(&isNumber);
    if (isNumber)
        entity.value = QString::number(number, 'f', decimals);
}

// A catalogue row shown with the result: stamped now, measured, under the
// live pressure's module and title.
MeasurementEntity settingRow(const MeasurementEntity &reference, QDateTime now)
{
    MeasurementEntity entity;
    entity.status = MeasurementEntity::EntityStatus_Valid;
    entity.dateTime = now;
    entity.description.measurementCategory = MeasurementValueDescription::MeasurementCategory_Measured;
    entity.description.qorbsId = reference.description.qorbsId;
    entity.description.title = reference.description.title;
    return entity;
}

} // namespace

// The four settings are the provider's own objects, filled with copies of the texts. No pointer
// into the catalogue is held, so the controller can delete the catalogue while this object lives
// on.
PressureTestsDataProvider::PressureTestsDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : TightnessDataProvider(deviceProvider, parent)
    , m_testPressure(new PressureTestSettingsValue(this))
    , m_operatingPressure(new PressureTestSettingsValue(this))
    , m_measEnvironment(new PressureTestSettingsValue(this))
    , m_pressureLoss(new PressureTestSettingsValue(this))
{
}

// Parses like the controller's numberOf(), but reports through ok whether there was a number at
// all, since a returned 0 may be a real setting. ok may be null.
double PressureTestsDataProvider::settingNumber(const QString &text, bool *ok)
{
    QString number = text;
    if (number.count(QLatin1Char(',')) == 1)
        number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool isNumber = false;
    const double value = number.toDouble(&isNumber); // with a point, whatever the locale
    isNumber = isNumber && std::isfinite(value);
    if (ok)
        *ok = isNumber;
    return isNumber ? value : 0.0;
}

void PressureTestsDataProvider::setTestPressureSetting(const QString &type, const QString &value, const QString &unit)
{
    assignSetting(m_testPressure, type, value, unit);
}

void PressureTestsDataProvider::setOperatingPressureSetting(const QString &type, const QString &value,
                                                            const QString &unit)
{
    assignSetting(m_operatingPressure, type, value, unit);
}

void PressureTestsDataProvider::setMeasEnvironmentSetting(const QString &type, const QString &value,
                                                          const QString &unit)
{
    assignSetting(m_measEnvironment, type, value, unit);
}

// The unit given here reaches further than the allowed-loss row: lossUnit() also uses it for the
// pressure differences in convertUnits().
void PressureTestsDataProvider::setPressureLossSetting(const QString &type, const QString &value, const QString &unit)
{
    assignSetting(m_pressureLoss, type, value, unit);
}

void PressureTestsDataProvider::setPressureLoss(bool on)
{
    // checkPressureLoss() calls this on each pass with both pressures at hand. Signalling only
    // changes keeps the controller from writing the alarm again for each reading.
    if (on == m_lossState)
        return;
    // Stored before the signal, because the receiver asks the provider for the state instead of
    // getting it as an argument.
    m_lossState = on;
    emit pressureLossDetected();
}

// --- workflow ---------------------------------------------------------------------

void PressureTestsDataProvider::setWorkflowState(WorkflowStateType state)
{
    // This looks at the state being left, so it must run before the base class changes it. Going
    // from settings into a phase clears the kept rows and the old verdict; going from
    // stabilization into measurement clears nothing.
    if (workflowState() == WorkflowState::Settings) {
        m_operatingPressureRow = MeasurementEntity();
        m_testPressureRow = MeasurementEntity();
        m_additionalInformationRow = MeasurementEntity();
        emit pressureTestSuccessful(false);
    }
    // No alarm of the last test carries into the next one.
    if (state == WorkflowState::Settings)
        setPressureLoss(false);
    TightnessDataProvider::setWorkflowState(state);
}

// --- stages -----------------------------------------------------------------------

void PressureTestsDataProvider::processDeviceData(MeasurementEntityMultiMap &data)
{
    // The base class works on the data first, so that the title set below is the one that stays.
    TightnessDataProvider::processDeviceData(data);
    if (m_testName.isEmpty())
        return;
    const QString title = testsText(m_testName);
    // The map can hold several entries under one key. They lie next to each other, so the loop
    // starts at the first and stops as soon as the key changes.
    for (auto it = data.find(PressureRow); it != data.end() && it.key() == PressureRow; ++it)
        it.value().description.title = title;
}

void PressureTestsDataProvider::addCalculatedValues(MeasurementEntityMultiMap &data)
{
    TightnessDataProvider::addCalculatedValues(data);
    // The row is replaced only where the base class supplied one. This has to happen before
    // decide(), which takes the limit and its unit from the row in the data.
    if (data.contains(AllowedPressureLossRow)) {
        data.remove(AllowedPressureLossRow);
        data.insert(AllowedPressureLossRow, m_allowedLossRow);
    }
    switch (workflowState()) {
    case WorkflowState::PreMeasurement:
        checkPressureLoss(data, StabilizationStartPressureRow);
        break;
    case WorkflowState::Measurement:
        checkPressureLoss(data, MeasurementStartPressureRow);
        // The rows are built anew on each pass, so the ones left at the end of the measurement,
        // with that pass's time, are those shown in the post-measurement state.
        m_operatingPressureRow = operatingPressureEntity();
        m_testPressureRow = testPressureEntity();
        m_additionalInformationRow = additionalInformationEntity();
        // The environment is held back during the measurement and appears only with the result.
        insertSettingsRows(data, false);
        break;
    case WorkflowState::PostMeasurement:
        insertSettingsRows(data, true);
        // A test without stabilization gets no row for it.
        if (maximumStabilizationTime() > 0)
            data.insert(MaximumStabilizationTimeRow, maximumStabilizationTimeEntity());
        data.insert(MaximumMeasurementTimeRow, maximumMeasurementTimeEntity());
        decide(data);
        break;
    default:
        break;
    }
}

void PressureTestsDataProvider::convertUnits(MeasurementEntityMultiMap &data)
{
    const Tamvorin::UnitConverterDefault *converter = unitConverter();
    const int differenceUnit = lossUnit();
    std::optional<double> pressure;
    for (auto it = data.begin(); it != data.end(); ++it) {
        const int key = it.key();
        MeasurementEntity &entity = it.value();
        // The pressures are recognised by key range, so a row whose key lies between these two is
        // converted as a pressure too.
        if (key >= PressureRow && key <= MeasurementEndPressureRow) {
            converter->convert(entity, pressureUnit());
            setShownDecimals(entity, ShownDecimals);
            if (key == PressureRow)
                pressure = entity.value.toDouble();
        } else if (key == StabilizationDifferenceRow || key == MeasurementDifferenceRow) {
            // A difference goes through convertDifference(), and into the unit of the allowed
            // loss, so that the two can be read side by side.
            converter->convertDifference(entity, differenceUnit);
            setShownDecimals(entity, ShownDecimals);
        }
    }
    // Sent once after the loop, and only if the data held a pressure. The number is read back from
    // the rounded text, so it equals what the row shows.
    if (pressure)
        emit currentPressureValueChanged(*pressure);
}

// --- rows -------------------------------------------------------------------------

int PressureTestsDataProvider::lossUnit() const
{
    // Without a unit of its own the loss is one of the shown pressure.
    return m_pressureLoss->unit().isEmpty() ? pressureUnit() : Tamvorin::unitFromSymbol(m_pressureLoss->unit());
}

void PressureTestsDataProvider::updateAllowedPressureLossEntity()
{
    // The base class builds its row first and a copy is altered. Only the precision and the unit
    // label change; the value text is not converted here.
    TightnessDataProvider::updateAllowedPressureLossEntity();
    MeasurementEntity entity = allowedPressureLossEntity();
    entity.description.precision.setDecimals(SettingDecimals);
    entity.description.unit = lossUnit();
    // The base keeps its own row: this one replaces it in the data.
    m_allowedLossRow = entity;
}

MeasurementEntity PressureTestsDataProvider::testObjectEntity()
{
    MeasurementEntity entity = TightnessDataProvider::testObjectEntity();
    entity.value = testsText(entity.value);
    entity.description.name =
            testsText(QStringLiteral(QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Field of usage")));
    return entity;
}

MeasurementEntity PressureTestsDataProvider::testMediumEntity()
{
    MeasurementEntity entity = TightnessDataProvider::testMediumEntity();
    entity.value = testsText(entity.value);
    return entity;
}

MeasurementEntity PressureTestsDataProvider::operatingPressureEntity() const
{
    MeasurementEntity entity = settingRow(shownPressure(), now());
    // settingNumber() would handle the comma by itself. It is replaced here for the texts that are
    // not numbers, which are looked up for translation with a point. "0,5" becomes the number text
    // "0.5" and "5" becomes "5.0", while an empty text stays empty and keeps the row out of the
    // data.
    QString text = m_operatingPressure->value();
    if (text.count(QLatin1Char(',')) == 1)
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool isNumber = false;
    const double number = settingNumber(text, &isNumber);
    if (isNumber) {
        entity.description.precision.setDecimals(SettingDecimals);
        entity.value = QString::number(number, 'f', SettingDecimals);
    } else {
        entity.value = text.isEmpty() ? QString() : testsText(text);
    }
    entity.description.name =
            testsText(QStringLiteral(QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Operating pressure")));
    entity.description.unit = Tamvorin::unitFromSymbol(m_operatingPressure->unit());
    return entity;
}

MeasurementEntity PressureTestsDataProvider::testPressureEntity() const
{
    MeasurementEntity entity = settingRow(shownPressure(), now());
    bool isNumber = false;
    const double number = settingNumber(m_testPressure->value(), &isNumber);
    entity.description.precision.setDecimals(SettingDecimals);
    // A number in the catalogue wins; the typed value serves only rows whose text is not a number.
    // The text is never empty, so once built in a measurement this row is always inserted.
    entity.value = QString::number(isNumber ? number : m_testPressureValue, 'f', SettingDecimals);
    entity.description.name =
            testsText(QStringLiteral(QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Test pressure")));
    entity.description.unit = Tamvorin::unitFromSymbol(m_testPressure->unit());
    return entity;
}

MeasurementEntity PressureTestsDataProvider::additionalInformationEntity() const
{
    MeasurementEntity entity = settingRow(shownPressure(), now());
    const QString value = m_measEnvironment->value();
    entity.value = value.isEmpty() ? QString() : testsText(value);
    entity.description.id = 0;
    entity.description.unit = Tamvorin::UNIT_NONE;
    entity.description.title = QCoreApplication::translate("Applet::Tightness", "Additional information");
    entity.description.name.clear();
    // Three types give the row a name. Any other type leaves the name empty and shows the value
    // alone under the title.
    if (!value.isEmpty()) {
        const QString type = m_measEnvironment->type();
        if (type == QLatin1String("nominal_size"))
            entity.description.name = testsText(
                    QStringLiteral(QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "nominal size")));
        else if (type == QLatin1String("line_material"))
            entity.description.name = testsText(
                    QStringLiteral(QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "line material")));
        else if (type == QLatin1String("pipelines"))
            entity.description.name =
                    testsText(QStringLiteral(QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "pipelines")));
    }
    return entity;
}

// A row with an empty value is left out, so a test without an operating pressure or environment
// shows no blank line.
void PressureTestsDataProvider::insertSettingsRows(MeasurementEntityMultiMap &data, bool withEnvironment) const
{
    if (!m_operatingPressureRow.value.isEmpty())
        data.insert(OperatingPressureRow, m_operatingPressureRow);
    if (!m_testPressureRow.value.isEmpty())
        data.insert(TestPressureRow, m_testPressureRow);
    if (withEnvironment && !m_additionalInformationRow.value.isEmpty())
        data.insert(AdditionalInformationRow, m_additionalInformationRow);
}

// --- checks -----------------------------------------------------------------------

void PressureTestsDataProvider::checkPressureLoss(MeasurementEntityMultiMap &data, int startRow)
{
    const auto start = data.constFind(startRow);
    const auto live = data.constFind(PressureRow);
    // Without both pressures nothing is decided, and the loss state stays as it was.
    if (start == data.cend() || live == data.cend())
        return;
    const double startPressure = start.value().value.toDouble();
    // A copy is needed: it is changed below and put back after the original entry is removed,
    // which also ends the use of the iterators.
    MeasurementEntity current = live.value();
    // The live value is brought to the shown unit and rounded before the comparison.
    unitConverter()->convertEntity(current, pressureUnit(), false);
    setShownDecimals(current, ShownDecimals);
    const double pressure = current.value.toDouble();
    // A text that is not a number also parses as 0, so such a reading neither raises nor ends a
    // loss and its row stays unchanged.
    if (startPressure == 0.0 || pressure == 0.0)
        return;

    // The limit is a fraction of the start pressure and therefore scales with the test. A pressure
    // exactly at the limit is not a loss, and one that climbs back to it ends the loss.
    if (pressure < PressureLossFraction * startPressure) {
        // Marked, yet still a pressure: the phase's end pressure and the
        // chart go on with it.
        current.status = MeasurementEntity::EntityStatus_Warning;
        current.info = testsText(QStringLiteral(QT_TRANSLATE_NOOP("Applet::NormativePressureTests", "Pressure loss")));
        setPressureLoss(true);
    } else {
        setPressureLoss(false);
    }
    // Removing by key drops each entry under it, so exactly one pressure row is left after the
    // insert.
    data.remove(PressureRow);
    data.insert(PressureRow, current);
}

void PressureTestsDataProvider::decide(const MeasurementEntityMultiMap &data)
{
    const auto differenceRow = data.constFind(MeasurementDifferenceRow);
    bool isNumber = false;
    const double difference =
            differenceRow == data.cend() ? 0.0 : differenceRow.value().value.toDouble(&isNumber);
    // A measurement without a difference proves nothing.
    if (!isNumber || !std::isfinite(difference)) {
        emit pressureTestSuccessful(false);
        return;
    }
    // A pressure that held or rose passes whatever the allowed loss is.
    if (difference >= 0.0) {
        emit pressureTestSuccessful(true);
        return;
    }
    const auto lossRow = data.constFind(AllowedPressureLossRow);
    // Without a limit row the allowed loss is 0, so any drop fails the test.
    const double allowed = lossRow == data.cend() ? 0.0 : lossRow.value().value.toDouble();
    double drop = std::abs(difference);
    // The drop is converted into the limit's unit before they are compared: 0.05 bar against a
    // limit in mbar becomes 50.
    if (lossRow != data.cend())
        unitConverter()->convertValue(drop, differenceRow.value().description.unit,
                                      lossRow.value().description.unit);
    // The comparison is strict: with 100 allowed, a drop of 50 passes and a drop of exactly 100
    // fails.
    emit pressureTestSuccessful(allowed > drop);
}

} // namespace TamvorinUi
