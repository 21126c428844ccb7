/*
 * Holds the settings of a pressure test of pipes and hands them to the data provider that runs its
 * phases. The setters for loss, times, test object and medium assign the member, emit its signal
 * and write the settings group. Loss and times go to the provider directly, while the object,
 * medium and line volume texts reach it through connections made in the constructor. Choices are
 * kept as untranslated keys and translated on the way out. The settings group follows the object
 * name, so the name has to be set before anything is restored.
 */
#include "TightnessAppletController.h"

#include "libraries/TamvorinUi/controller/TranslatedChoice.h"

#include "TightnessDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"

#include "core/device/DeviceQorbs.h"
#include "core/measurement/BcmStatus.h"

#include <QCoreApplication>

#include <cmath>

namespace TamvorinUi {

namespace {

constexpr char ObjectName[] = "TightnessAppletController";
constexpr int Pa = 10;
constexpr int HPa = 11;
constexpr int Bar = 13;

// The pressure range of the chart by the module's sensor type, in the unit
// of the sensor; the last row serves every other type.
const QList<SensorTypeRange> &tightnessChartRanges()
{
    // Static, so the returned reference stays valid after the call. A module of type 333, for
    // example, gets -1000 to 2000 hPa.
    static const QList<SensorTypeRange> table = {
        {{310}, -20.0, 20.0, Pa},
        {{320, 322}, -180.0, 180.0, HPa},
        {{333, 335}, -1000.0, 2000.0, HPa},
        {{340, 341, 342}, -1000.0, 6000.0, HPa},
        {{360, 361, 362}, -1000.0, 20000.0, HPa},
        {{370}, -1.0, 25.0, Bar},
        {{385}, -1.0, 7.0, Bar},
        {{386}, -1.0, 20.0, Bar},
        {{410}, -20.0, 20.0, HPa},
        {{}, -20.0, 20.0, HPa},
    };
    return table;
}

bool isAcceptedLoss(double loss)
{
    // Positive infinity would pass the comparison with 0, so isfinite has to keep it out. Zero is
    // accepted; the provider then leaves the allowed loss out of its rows.
    return std::isfinite(loss) && loss >= 0.0;
}

bool isAcceptedTime(int seconds)
{
    // Zero is a valid maximum: the provider compares elapsed >= maximum, so the phase asks for the
    // next step on its first pass.
    return seconds >= 0;
}

} // namespace

TightnessAppletController::TightnessAppletController(QObject *parent)
    : AppletControllerQorbs(parent)
    , m_pressureUnit(QString::fromLatin1(KeyPressureUnit), pressureUnitChoices(), DefaultPressureUnit)
{
    // Must come before the restore calls below, since settings() builds its group from
    // objectName().
    setObjectName(QString::fromLatin1(ObjectName));
    setCompatibleDeviceTypes(compatibleTypes());
    offerExportFormats({QStringLiteral("PDF"), QStringLiteral("CSV")});

    // Created before any restore: applyPressureUnit and the setters skip a null m_provider, so a
    // value restored earlier would not reach the provider.
    m_provider = adoptDataProvider(new TightnessDataProvider(deviceProvider(), nullptr));
    emit allowedUnitListChanged();
    restorePressureUnit();
    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));

    // The lists must be filled before the test settings are restored, because keyOf looks the
    // stored texts up in them.
    m_testObjects = defaultTestObjectKeys();
    m_testMediums = defaultTestMediumKeys();
    m_lineVolumes = defaultLineVolumeKeys();
    m_lineVolumeTimes = defaultLineVolumeTimes();

    // Through the member, so that a provider a derived controller puts in its place hears them too.
    connect(this, &TightnessAppletController::currentTestObjectChanged, this, [this](const QString &text) {
        if (m_provider)
            m_provider->setTestObject(text);
    });
    connect(this, &TightnessAppletController::currentTestMediumChanged, this, [this](const QString &text) {
        if (m_provider)
            m_provider->setTestMedium(text);
    });
    connect(this, &TightnessAppletController::currentLineVolumeChanged, this, [this](const QString &text) {
        if (m_provider)
            m_provider->setLineVolume(text);
    });

    // Runs after the connections, because the restored test object and medium reach the provider
    // through the signals their setters emit.
    restoreTestSettings(true);
}

TightnessAppletController::~TightnessAppletController() = default;

QStringList TightnessAppletController::compatibleTypes()
{
    // Each type here also has a row in tightnessChartRanges. A type added only here would get the
    // last row of that table, -20 to 20 hPa.
    return {QStringLiteral("310"), QStringLiteral("320"), QStringLiteral("322"), QStringLiteral("333"),
            QStringLiteral("335"), QStringLiteral("340"), QStringLiteral("341"), QStringLiteral("342"),
            QStringLiteral("360"), QStringLiteral("361"), QStringLiteral("362"), QStringLiteral("370"),
            QStringLiteral("385"), QStringLiteral("386"), QStringLiteral("410")};
}

QStringList TightnessAppletController::defaultTestObjectKeys()
{
    // QT_TRANSLATE_NOOP marks a text for the translation files and yields it unchanged, so the
    // list holds the English keys.
    return {QString::fromLatin1(NoChoice),
            QStringLiteral(QT_TRANSLATE_NOOP("Applet::Tightness", "Drinking water pipe")),
            QStringLiteral(QT_TRANSLATE_NOOP("Applet::Tightness", "Heating pipe")),
            QStringLiteral(QT_TRANSLATE_NOOP("Applet::Tightness", "Underfloor heating")),
            QStringLiteral(QT_TRANSLATE_NOOP("Applet::Tightness", "Gas pipe")),
            QStringLiteral(QT_TRANSLATE_NOOP("Applet::Tightness", "Oil pipe")),
            QStringLiteral(QT_TRANSLATE_NOOP("Applet::Tightness", "Sewage pipe")),
            QStringLiteral(QT_TRANSLATE_NOOP("Applet::Tightness", "Solar pipe"))};
}

QStringList TightnessAppletController::defaultTestMediumKeys()
{
    return {QString::fromLatin1(NoChoice), QStringLiteral(QT_TRANSLATE_NOOP("Applet::Tightness", "Air")),
            QStringLiteral(QT_TRANSLATE_NOOP("Applet::Tightness", "Inert gas")),
            QStringLiteral(QT_TRANSLATE_NOOP("Applet::Tightness", "Water"))};
}

QStringList TightnessAppletController::defaultLineVolumeKeys()
{
    return {QStringLiteral(QT_TRANSLATE_NOOP("Applet::Tightness", "< 100l")),
            QStringLiteral(QT_TRANSLATE_NOOP("Applet::Tightness", ">= 100l < 200l")),
            QStringLiteral(QT_TRANSLATE_NOOP("Applet::Tightness", ">= 200l"))};
}

QList<TightnessAppletController::LineVolumeTimes> TightnessAppletController::defaultLineVolumeTimes()
{
    // Matched with defaultLineVolumeKeys by position: the second class, >= 100l < 200l, gets 1800
    // s of stabilization and 1200 s of measurement.
    return {{600, 600}, {1800, 1200}, {3600, 1800}};
}

QString TightnessAppletController::shown(const QString &key) const
{
    // The marker of no choice is in the lists but no text of its own.
    if (key == QLatin1String(NoChoice))
        return key;
    // The caller does not say which list the key belongs to, so all three are searched as one.
    const QStringList keys = m_testObjects + m_testMediums + m_lineVolumes;
    return shownChoice(m_listContext, keys, key);
}

QStringList TightnessAppletController::shownList(const QStringList &keys) const
{
    QStringList texts;
    texts.reserve(keys.size());
    for (const QString &key : keys)
        texts.append(shown(key));
    return texts;
}

QString TightnessAppletController::keyOf(const QStringList &keys, const QString &text) const
{
    return choiceKey(m_listContext, keys, text);
}

void TightnessAppletController::applyPressureUnit(int unit)
{
    if (m_provider)
        m_provider->setPressureUnit(unit);
}

void TightnessAppletController::restorePressureUnit()
{
    m_pressureUnit.load(settings(), [this](int unit) { applyPressureUnit(unit); });
    // Emitted even when the loaded unit equals the former one.
    emit currentUnitChanged();
}

void TightnessAppletController::restoreTestSettings(bool useStabilizationByDefault)
{
    // The values go through the public setters, so one restore also emits the signals, writes the
    // group again and fills the provider. When this runs in a constructor, virtual setters resolve
    // to the class under construction; an override in a class derived from it is not reached.
    const ControllerSettingsGroup group = settings();
    setUsePreMeasurement(group.value(QLatin1String(KeyUseStabilization), useStabilizationByDefault).toBool());
    setExpertMode(group.value(QLatin1String(KeyExpertMode), false).toBool());
    // A value the setters refuse (stored by an older version) gives way to the default.
    const double loss = group.value(QLatin1String(KeyAllowedPressureLoss), 0.0).toDouble();
    // Checked before the call, because the setter answers a refused value by repeating the current
    // one, which would leave the refused value in the store.
    setAllowedPressureLoss(isAcceptedLoss(loss) ? loss : 0.0);
    const int stabilization = group.value(QLatin1String(KeyMaximumStabilizationTime), DefaultTime).toInt();
    setMaximumStabilizationTime(isAcceptedTime(stabilization) ? stabilization : DefaultTime);
    const int measurement = group.value(QLatin1String(KeyMaximumMeasurementTime), DefaultTime).toInt();
    setMaximumMeasurementTime(isAcceptedTime(measurement) ? measurement : DefaultTime);
    setCurrentTestObject(group.value(QLatin1String(KeyCurrentTestObject), QString()).toString());
    setCurrentTestMedium(group.value(QLatin1String(KeyCurrentTestMedium), QString()).toString());
}

void TightnessAppletController::setCurrentUnitPressureIndex(int index, bool reset)
{
    // The provider gets the new unit first; the loss is reset after that.
    m_pressureUnit.select(index, settings(), [this](int unit) { applyPressureUnit(unit); });
    emit currentUnitChanged();
    if (reset) {
        // Passing through 1.0 lets listeners see a change to 0.0 even when the loss was 0.0
        // before. The second call leaves 0.0 in the member, the store and the provider.
        setAllowedPressureLoss(1.0);
        setAllowedPressureLoss(0.0);
    }
}

void TightnessAppletController::setAllowedPressureLoss(double allowedPressureLoss)
{
    if (!isAcceptedLoss(allowedPressureLoss)) {
        emit allowedPressureLossChanged(m_allowedPressureLoss);
        return;
    }
    // Assigned before the signal, so a slot that reads allowedPressureLoss() gets the new value.
    m_allowedPressureLoss = allowedPressureLoss;
    emit allowedPressureLossChanged(allowedPressureLoss);
    settings().setValue(QLatin1String(KeyAllowedPressureLoss), allowedPressureLoss);
    if (m_provider)
        m_provider->setAllowedPressureLoss(allowedPressureLoss);
}

void TightnessAppletController::setMaximumStabilizationTime(int seconds)
{
    if (!isAcceptedTime(seconds)) {
        // Nothing has been assigned or stored at this point, so the signal carries the value still
        // in force.
        emit maximumStabilizationTimeChanged(m_maximumStabilizationTime);
        return;
    }
    m_maximumStabilizationTime = seconds;
    emit maximumStabilizationTimeChanged(seconds);
    settings().setValue(QLatin1String(KeyMaximumStabilizationTime), seconds);
    if (m_provider)
        m_provider->setMaximumStabilizationTime(seconds);
}

void TightnessAppletController::setMaximumMeasurementTime(int seconds)
{
    if (!isAcceptedTime(seconds)) {
        emit maximumMeasurementTimeChanged(m_maximumMeasurementTime);
        return;
    }
    m_maximumMeasurementTime = seconds;
    emit maximumMeasurementTimeChanged(seconds);
    settings().setValue(QLatin1String(KeyMaximumMeasurementTime), seconds);
    if (m_provider)
        m_provider->setMaximumMeasurementTime(seconds);
}

void TightnessAppletController::setCurrentTestObject(const QString &text)
{
    // The store gets the key, but the signal carries the text as shown, so the provider works with
    // the translated text.
    m_currentTestObject = keyOf(m_testObjects, text);
    emit currentTestObjectChanged(currentTestObject());
    settings().setValue(QLatin1String(KeyCurrentTestObject), m_currentTestObject);
}

void TightnessAppletController::setCurrentTestMedium(const QString &text)
{
    // A stored key handed in by the restore takes the same lookup as a text picked on the page.
    m_currentTestMedium = keyOf(m_testMediums, text);
    emit currentTestMediumChanged(currentTestMedium());
    settings().setValue(QLatin1String(KeyCurrentTestMedium), m_currentTestMedium);
}

void TightnessAppletController::setCurrentLineVolume(const QString &text)
{
    m_currentLineVolume = keyOf(m_lineVolumes, text);
    // indexOf gives -1 for a text outside the list, and the second bound covers a times list
    // shorter than the classes; both leave the times alone. With the defaults, >= 200l is row 2
    // and sets 3600 s and 1800 s. The time setters also store these values, although the class
    // itself is not stored.
    const qsizetype row = m_lineVolumes.indexOf(m_currentLineVolume);
    if (row >= 0 && row < m_lineVolumeTimes.size()) {
        setMaximumStabilizationTime(m_lineVolumeTimes.at(row).stabilization);
        setMaximumMeasurementTime(m_lineVolumeTimes.at(row).measurement);
    }
    // Emitted after the times are set, so a listener already finds the times of the chosen class.
    emit currentLineVolumeChanged(currentLineVolume());
}

void TightnessAppletController::setTestObjects(const QStringList &keys)
{
    if (keys == m_testObjects)
        return;
    // Replaces the list alone: the current choice stays, even when its key is not in the new list.
    m_testObjects = keys;
    emit testObjectsChanged();
}

void TightnessAppletController::setTestMediums(const QStringList &keys)
{
    if (keys == m_testMediums)
        return;
    m_testMediums = keys;
    emit testMediumsChanged();
}

void TightnessAppletController::setLineVolumes(const QStringList &keys)
{
    if (keys == m_lineVolumes)
        return;
    // The times are matched by position, so a list with another order or length needs
    // setLineVolumeTimes with rows to suit.
    m_lineVolumes = keys;
    emit lineVolumesChanged();
}

void TightnessAppletController::configureGraph()
{
    // Uses the unit selected at the time of the call; setCurrentUnitPressureIndex does not rebuild
    // the chart itself.
    setPressureChart(tightnessChartRanges(), currentPressureUnit());
}

void TightnessAppletController::setZeroPoint()
{
    sendZeroPoint();
}

int TightnessAppletController::shareMeasurement(QString exportFormatName, QString measurementName,
                                                QString pdfFileName, bool standardReportTitle,
                                                QString currentCsvContent, bool extendedReport)
{
    // Content passed by the caller takes precedence. The provider returns text in the
    // PostMeasurement step alone, so an export made earlier stays without result rows.
    if (exportFormatName == QLatin1String("CSV") && currentCsvContent.isEmpty() && m_provider)
        currentCsvContent = m_provider->resultCsvContent();
    return AppletControllerQorbs::shareMeasurement(exportFormatName, measurementName, pdfFileName,
                                                   standardReportTitle, currentCsvContent, extendedReport);
}

void TightnessAppletController::setUsePreMeasurement(bool usePreMeasurement)
{
    // Runs on every restore too, so a group without this entry gets the default written into it.
    AppletControllerQorbs::setUsePreMeasurement(usePreMeasurement);
    settings().setValue(QLatin1String(KeyUseStabilization), usePreMeasurement);
}

// The empty body keeps any handling of the base class from running.
void TightnessAppletController::updateMinMaxVisibility()
{
}

void TightnessAppletController::setWorkflowState(WorkflowStateType state)
{
    // The base class changes its state first, then the provider, which takes its start pressures
    // on the change and ignores a state it is already in.
    AppletControllerQorbs::setWorkflowState(state);
    if (m_provider)
        m_provider->setWorkflowState(state);
}

} // namespace TamvorinUi
