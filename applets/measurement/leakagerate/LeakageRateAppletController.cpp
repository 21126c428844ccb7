/*
 * Restores the stored settings of a leakage measurement, hands them to the data provider it
 * creates and relays values between that provider and the page. Many values travel by signals: a
 * setter here emits a change, the provider takes it over, and what the provider finds comes back
 * through setters here. Those setters compare with the held value, so a repeated report goes no
 * further. Pressure unit, maximum times and medium index are passed by direct calls instead, so
 * the provider has to exist before they are set. Changed settings are written to the settings
 * group at once.
 */
#include "LeakageRateAppletController.h"

#include "libraries/TamvorinUi/controller/TranslatedChoice.h"

#include "LeakageRateDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/controller/ControllerSettingsGroup.h"

#include "core/device/DeviceQorbs.h"
#include "core/measurement/BcmStatus.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtGlobal>

#include <cmath>

namespace TamvorinUi {

namespace {

// Becomes the object name and through it the name of the settings group; with another text here
// the stored settings would no longer be found.
constexpr char ControllerName[] = "LeakageRateAppletController";
// Has to equal the context literal in the QT_TRANSLATE_NOOP calls below, or the media would find
// no translation.
constexpr char LeakageRateContext[] = "Applet::LeakageRate";

// Chart ranges in hPa, by module type.
const QList<SensorTypeRange> &leakageRateChartRanges()
{
    // Static, so that the table is built once and the returned reference stays valid. The last row
    // names no module type.
    static const QList<SensorTypeRange> table{
            {{320, 322}, -180.0, 180.0, 11},
            {{333, 335}, -1000.0, 2000.0, 11},
            {{340, 341, 342}, -1000.0, 6000.0, 11},
            {{}, -20.0, 20.0, 11},
    };
    return table;
}

// A stored whole number of minutes, else the default (also for text that is
// no number and for a negative time).
int storedMinutes(const ControllerSettingsGroup &group, const char *key, int defaultMinutes)
{
    // A stored "abc" or "-3" gives the default, while 0 is kept: the provider then asks for the
    // next workflow step on the phase's first pass.
    bool isNumber = false;
    const int minutes = group.value(QLatin1String(key), defaultMinutes).toInt(&isNumber);
    return isNumber && minutes >= 0 ? minutes : defaultMinutes;
}

} // namespace

const std::array<LeakageRateAppletController::VolumeTimes, 5> &LeakageRateAppletController::volumeTimes()
{
    // The rows have to ascend by upperBound, because the search takes the first row whose bound
    // lies above the volume. A bound belongs to the next row: 99.9 l gets 10 and 5 minutes, 100.0
    // l gets 30 and 10.
    static const std::array<VolumeTimes, 5> table{{
            {100.0, 10, 5},
            {200.0, 30, 10},
            {300.0, 60, 15},
            {400.0, 120, 20},
            {500.0, 240, 25},
    }};
    return table;
}

QStringList LeakageRateAppletController::compatibleTypesForLocale(const QLocale &locale)
{
    // The territory decides, not the language: "it_IT" and "de_IT" get the six types, "it_CH" gets
    // the 333 only.
    if (locale.name().endsWith(QLatin1String("_IT")))
        return {QStringLiteral("320"), QStringLiteral("322"), QStringLiteral("333"),
                QStringLiteral("335"), QStringLiteral("340"), QStringLiteral("342")};
    return {QStringLiteral("333")};
}

// The order of the steps matters: first the provider, then the connections, then the stored
// values, whose setters and signals need both.
LeakageRateAppletController::LeakageRateAppletController(QObject *parent)
    : AppletControllerQorbs(parent)
    , m_pressureUnit(QLatin1String(KeyPressureUnit), pressureUnitChoices(), DefaultPressureUnit)
{
    setObjectName(QLatin1String(ControllerName));
    const ControllerSettingsGroup group(objectName());

    setCompatibleDeviceTypes(compatibleTypesForLocale(QLocale()));
    m_operatingPressureList = QStringList{QStringLiteral("23 hPa"), QStringLiteral("50 hPa"),
                                          QStringLiteral("100 hPa")};
    m_testingPressureList = QStringList{QStringLiteral("50"), QStringLiteral("55"), QStringLiteral("110")};

    offerExportFormats({QStringLiteral("PDF"), QStringLiteral("CSV")});

    // Has to come before the unit is loaded, since applyPressureUnit calls the provider without
    // checking the pointer.
    m_provider = adoptDataProvider(new LeakageRateDataProvider(deviceProvider()));

    emit allowedUnitListChanged();
    m_pressureUnit.load(group, [this](int unit) { applyPressureUnit(unit); });
    emit currentUnitChanged();

    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));

    // Kept and stored by their English texts, shown translated.
    m_testMediums = QStringList{QStringLiteral(QT_TRANSLATE_NOOP("Applet::LeakageRate", "Air")),
                                QStringLiteral(QT_TRANSLATE_NOOP("Applet::LeakageRate", "Natural gas"))};

    // These connections precede the restoring below, so that the signals emitted there already
    // reach the provider. Line volume and determination state are connected in both directions,
    // because the page as well as the provider can change them.
    connect(this, &LeakageRateAppletController::volDeterminationStateChanged, m_provider,
            &LeakageRateDataProvider::setVolDeterminationState);
    connect(this, &LeakageRateAppletController::referenceVolumeChanged, m_provider,
            &LeakageRateDataProvider::setReferenceVolume);
    connect(this, &LeakageRateAppletController::lineVolumeChanged, m_provider,
            &LeakageRateDataProvider::setLineVolume);
    connect(this, &LeakageRateAppletController::currentTestMediumChanged, m_provider,
            &LeakageRateDataProvider::setTestMedium);
    connect(this, &LeakageRateAppletController::operatingPressureChanged, m_provider,
            &LeakageRateDataProvider::setOperatingPressure);
    connect(m_provider, &LeakageRateDataProvider::changeVolDeterminationState, this,
            &LeakageRateAppletController::setVolDeterminationState);
    connect(m_provider, &LeakageRateDataProvider::volDetStartPressureChanged, this,
            &LeakageRateAppletController::setVolDetStartPressure);
    connect(m_provider, &LeakageRateDataProvider::volDetEndPressureChanged, this,
            &LeakageRateAppletController::setVolDetEndPressure);
    connect(m_provider, &LeakageRateDataProvider::lineVolumeChanged, this,
            &LeakageRateAppletController::setLineVolume);
    connect(m_provider, &LeakageRateDataProvider::lineVolumeValidChanged, this,
            &LeakageRateAppletController::setLineVolumeValid);
    connect(m_provider, &LeakageRateDataProvider::measurementResultChanged, this,
            &LeakageRateAppletController::setMeasurementResult);

    // The setter would return at once, None being the initial state already, so the state is
    // emitted directly to bring the provider into line.
    m_volDeterminationState = VolDeterminationState::None;
    emit volDeterminationStateChanged(m_volDeterminationState);

    setUsePreMeasurement(group.value(QLatin1String(KeyUseStabilization), true).toBool());
    setExpertMode(group.value(QLatin1String(KeyExpertMode), false).toBool());

    // The setter also writes the value back, which replaces an unusable stored text by the
    // default, and gives the provider its limit: 10 minutes become 600 s.
    setMaximumStabilizationTime(
            storedMinutes(group, KeyMaximumStabilizationTime, DefaultMaximumStabilizationMinutes));
    setMaximumMeasurementTime(storedMinutes(group, KeyMaximumMeasurementTime, DefaultMaximumMeasurementMinutes));

    m_referenceVolume = group.value(QLatin1String(KeyReferenceVolume), DefaultReferenceVolume).toDouble();
    // The provider gets the reference volume only through this signal, so it is emitted even if
    // the value equals the default.
    emit referenceVolumeChanged(m_referenceVolume);
    group.setValue(QLatin1String(KeyReferenceVolume), m_referenceVolume);

    // An index that names none of the three pressures (older or edited
    // settings) reads as the first one and is replaced.
    bool isNumber = false;
    const int storedIndex = group.value(QLatin1String(KeyOperatingPressureIndex), 0).toInt(&isNumber);
    if (isNumber && storedIndex >= 0 && storedIndex < m_operatingPressureList.size()) {
        // For a stored 0 the setter returns early, as the index is 0 from the start; there is
        // nothing to correct in the settings then.
        setOperatingPressureIndex(storedIndex);
    } else {
        // Written here and not by the setter, which would take index 0 as unchanged and leave the
        // unusable stored value in place.
        m_operatingPressureIndex = 0;
        group.setValue(QLatin1String(KeyOperatingPressureIndex), 0);
    }

    // Needs the list of media filled above, because the stored key is looked up in it.
    setCurrentTestMedium(group.value(QLatin1String(KeyCurrentTestMedium), QString()).toString());
}

LeakageRateAppletController::~LeakageRateAppletController() = default;

void LeakageRateAppletController::applyPressureUnit(int unit)
{
    m_provider->setPressureUnit(unit);
}

void LeakageRateAppletController::incrementVolDeterminationState(VolDeterminationStateType currentState)
{
    // The argument is the step to advance from, not the one to reach. While the held state is
    // still None, a call without argument changes nothing; a call with Settings starts the
    // determination with PreMeasurement.
    if (currentState == VolDeterminationState::None)
        currentState = m_volDeterminationState;
    // The volume is determined only while the measurement is being set up.
    if (workflowState() != Tamvorin::WorkflowState::Settings)
        return;
    // The steps form a circle, with PostMeasurement leading back to Settings. Error is not left
    // from here unless the caller names another state as the starting point.
    switch (currentState) {
    case VolDeterminationState::Settings:
        setVolDeterminationState(VolDeterminationState::PreMeasurement);
        break;
    case VolDeterminationState::PreMeasurement:
        // The provider can refuse this step, and the next one too, by setting Error while the
        // setter is still running, so the new state need not be the one held afterwards.
        setVolDeterminationState(VolDeterminationState::Measurement);
        break;
    case VolDeterminationState::Measurement:
        setVolDeterminationState(VolDeterminationState::PostMeasurement);
        break;
    case VolDeterminationState::PostMeasurement:
        setVolDeterminationState(VolDeterminationState::Settings);
        break;
    case VolDeterminationState::Error:
    case VolDeterminationState::None:
        break;
    }
}

void LeakageRateAppletController::configureGraph()
{
    setPressureChart(leakageRateChartRanges(), m_pressureUnit.unit());
}

void LeakageRateAppletController::setCurrentUnitPressureIndex(int index, bool)
{
    m_pressureUnit.select(index, ControllerSettingsGroup(objectName()),
                          [this](int unit) { applyPressureUnit(unit); });
    // Emitted whatever became of the index, so that the page reads back the unit actually in use.
    emit currentUnitChanged();
}

void LeakageRateAppletController::assignMeasurementMaximumTimingsFromVolume()
{
    const double volume = m_lineVolume;
    // Written as a negation so that NaN is turned away too, along with the initial -10000 that
    // stands for no volume yet.
    if (!(volume > 0.0))
        return;
    const auto &table = volumeTimes();
    const VolumeTimes *row = &table.back();
    // For 250 l the bounds 100 and 200 are passed and the 300 row gives 60 and 15 minutes. For 500
    // l or more no bound matches and the last row, set beforehand, stays.
    for (const VolumeTimes &candidate : table) {
        if (volume < candidate.upperBound) {
            row = &candidate;
            break;
        }
    }
    // Going through the setters stores both times, announces them and sends them to the provider
    // in seconds.
    setMaximumStabilizationTime(row->stabilizationMinutes);
    setMaximumMeasurementTime(row->measurementMinutes);
}

void LeakageRateAppletController::setMaximumStabilizationTime(int minutes)
{
    if (minutes < 0)
        return;
    // There is no comparison with the held time: the constructor relies on the call reaching the
    // provider even when the stored value equals the default.
    m_maximumStabilizationTime = minutes;
    emit maximumStabilizationTimeChanged(minutes);
    ControllerSettingsGroup(objectName()).setValue(QLatin1String(KeyMaximumStabilizationTime), minutes);
    m_provider->setMaximumStabilizationTime(qint64(minutes) * 60);
}

void LeakageRateAppletController::setMaximumMeasurementTime(int minutes)
{
    if (minutes < 0)
        return;
    m_maximumMeasurementTime = minutes;
    emit maximumMeasurementTimeChanged(minutes);
    ControllerSettingsGroup(objectName()).setValue(QLatin1String(KeyMaximumMeasurementTime), minutes);
    // Widened before the multiplication, so that a large number of minutes cannot overflow int.
    m_provider->setMaximumMeasurementTime(qint64(minutes) * 60);
}

void LeakageRateAppletController::setZeroPoint()
{
    sendZeroPoint();
}

QStringList LeakageRateAppletController::testMediums() const
{
    return shownChoices(LeakageRateContext, m_testMediums);
}

QString LeakageRateAppletController::currentTestMedium() const
{
    return shownChoice(LeakageRateContext, m_testMediums, m_currentTestMedium);
}

void LeakageRateAppletController::setCurrentTestMedium(const QString &testMedium)
{
    // A shown text or a key; the key is stored, so that the medium (and with
    // it the medium's factor of the leakage rate) is found again after a
    // change of language.
    m_currentTestMedium = choiceKey(LeakageRateContext, m_testMediums, testMedium);
    // The signal carries the translated text, which the provider shows in the result rows; the key
    // stays inside the controller.
    emit currentTestMediumChanged(currentTestMedium());
    // The provider applies its air factor for index 0, so "Air" has to remain the first entry of
    // the list. A key that is not in the list gives -1 and no factor.
    m_provider->setTestMediumIndex(int(m_testMediums.indexOf(m_currentTestMedium)));
    ControllerSettingsGroup(objectName()).setValue(QLatin1String(KeyCurrentTestMedium), m_currentTestMedium);
}

void LeakageRateAppletController::setUsePreMeasurement(bool usePreMeasurement)
{
    AppletControllerQorbs::setUsePreMeasurement(usePreMeasurement);
    ControllerSettingsGroup(objectName()).setValue(QLatin1String(KeyUseStabilization), usePreMeasurement);
}

void LeakageRateAppletController::updateMinMaxVisibility()
{
}

void LeakageRateAppletController::setWorkflowState(WorkflowStateType state)
{
    AppletControllerQorbs::setWorkflowState(state);
    // The provider handles its data again on a change of state, and its signals then meet a base
    // that has already dealt with the new state.
    m_provider->setWorkflowState(state);
}

void LeakageRateAppletController::setVolDeterminationState(VolDeterminationStateType state)
{
    // Entering a state has effects in the provider, such as taking a start pressure, so a state
    // set twice must not be passed on twice.
    if (state == m_volDeterminationState)
        return;
    m_volDeterminationState = state;
    emit volDeterminationStateChanged(state);
}

void LeakageRateAppletController::setReferenceVolume(double millilitres)
{
    m_referenceVolume = millilitres;
    emit referenceVolumeChanged(millilitres);
    ControllerSettingsGroup(objectName()).setValue(QLatin1String(KeyReferenceVolume), millilitres);
}

void LeakageRateAppletController::setVolDetStartPressure(double pressure)
{
    // qFuzzyCompare is relative: beside an exact 0 even 1e-15 counts as a change, while two exact
    // zeros compare as equal.
    if (qFuzzyCompare(pressure, m_volDetStartPressure))
        return;
    m_volDetStartPressure = pressure;
    emit volDetStartPressureChanged(pressure);
}

void LeakageRateAppletController::setVolDetEndPressure(double pressure)
{
    if (qFuzzyCompare(pressure, m_volDetEndPressure))
        return;
    m_volDetEndPressure = pressure;
    emit volDetEndPressureChanged(pressure);
}

void LeakageRateAppletController::setLineVolume(double litres)
{
    if (qFuzzyCompare(litres, m_lineVolume))
        return;
    m_lineVolume = litres;
    // The provider answers this signal with lineVolumeValidChanged(true), so a changed volume,
    // typed in or determined, ends up marked as valid.
    emit lineVolumeChanged(litres);
}

void LeakageRateAppletController::setLineVolumeValid(bool valid)
{
    if (valid == m_lineVolumeValid)
        return;
    m_lineVolumeValid = valid;
    emit lineVolumeValidChanged(valid);
}

void LeakageRateAppletController::setOperatingPressureIndex(int index)
{
    if (index < 0 || index >= m_operatingPressureList.size() || index == m_operatingPressureIndex)
        return;
    // Only the choice in the list is kept here. The pressure the provider calculates with comes
    // separately, in hPa, through setOperatingPressure.
    m_operatingPressureIndex = index;
    emit operatingPressureIndexChanged(index);
    ControllerSettingsGroup(objectName()).setValue(QLatin1String(KeyOperatingPressureIndex), index);
}

void LeakageRateAppletController::setOperatingPressure(double hPa)
{
    if (qFuzzyCompare(hPa, m_operatingPressure))
        return;
    m_operatingPressure = hPa;
    emit operatingPressureChanged(hPa);
}

void LeakageRateAppletController::setMeasurementResult(const QString &result)
{
    // In Settings the provider reports its result text on every pass; the comparison keeps the
    // page from being notified each time.
    if (result == m_measurementResult)
        return;
    m_measurementResult = result;
    emit measurementResultChanged(result);
}

} // namespace TamvorinUi
