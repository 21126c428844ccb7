/*
 * Holds the choices for a flushing measurement and reacts when the stop condition is met. Each
 * setter of a choice or limit follows one path: member, change signal, settings group, data
 * provider, so page, stored values and running check agree. Typed limits come in through
 * setLimitText, which lets parseLimit check them before a setter runs. In the other direction, the
 * provider's stop request arrives through the event loop at onStopMeasurementRequested, which
 * tells the page and then either raises the notification or starts the sound.
 */
#include "HygieneFlushingAppletController.h"

#include "HygieneFlushingDataProvider.h"

#include "core/applet/WorkflowState.h"
#include "core/device/DeviceQorbs.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace TamvorinUi {

using Tamvorin::WorkflowState;

namespace {

// For an empty list the result is 0 as well, so callers read the text with QStringList::value,
// which gives an empty string instead of failing.
int indexInList(int index, const QStringList &list)
{
    return index >= 0 && index < list.size() ? index : 0;
}

} // namespace

HygieneFlushingAppletController::HygieneFlushingAppletController(QObject *parent)
    : PyrovaneAppletController(parent, QLatin1String(ControllerName), [](Tamvorin::DeviceProvider *devices) {
        // hygieneFlushingDataProvider casts the base's provider to this type, so this factory must
        // go on creating a HygieneFlushingDataProvider.
        return new HygieneFlushingDataProvider(devices, nullptr);
    })
{
    // Queued: the page may end the measurement, which must not run inside
    // the provider's pass (whose end would store its rows over the results).
    connect(hygieneFlushingDataProvider(), &HygieneFlushingDataProvider::stopMeasurementRequested, this,
            &HygieneFlushingAppletController::onStopMeasurementRequested, Qt::QueuedConnection);

    const auto text = [](const char *source) { return QCoreApplication::translate("Applet::HygieneFlushing", source); };
    // The lists must be filled before the stored indexes are read below: against an empty list
    // indexInList would turn each index into 0, and the setter would store that 0 over the user's
    // choice.
    m_waterLineTypeList = {text(QT_TRANSLATE_NOOP("Applet::HygieneFlushing", "PWC (potable water cold)")),
                           text(QT_TRANSLATE_NOOP("Applet::HygieneFlushing", "PWH (potable water warm)")),
                           text(QT_TRANSLATE_NOOP("Applet::HygieneFlushing", "NPW (non-potable water)"))};
    m_measurementModeList = {text(QT_TRANSLATE_NOOP("Applet::HygieneFlushing", "Volume")),
                             text(QT_TRANSLATE_NOOP("Applet::HygieneFlushing", "Duration")),
                             text(QT_TRANSLATE_NOOP("Applet::HygieneFlushing", "Temperature constancy"))};
    emit waterLineTypeListChanged(m_waterLineTypeList);
    emit measurementModeListChanged(m_measurementModeList);

    const ControllerSettingsGroup group = settingsGroup();
    // Loading through the setters also hands each value to the provider and writes it back, so a
    // stored index outside its list is replaced by 0 in the settings too.
    setExpertMode(group.value(QLatin1String(KeyExpertMode), false).toBool());
    setWaterLineTypeIndex(group.value(QLatin1String(KeyWaterLineTypeIndex), 0).toInt());
    setMeasurementModeIndex(group.value(QLatin1String(KeyMeasurementModeIndex), 0).toInt());
    setMaxMeasurementVolume(group.value(QLatin1String(KeyMeasurementVolume), 5.0).toDouble());
    setMaxMeasurementDuration(group.value(QLatin1String(KeyMeasurementDuration), 30).toInt());
    setMaxTemperatureDifference(
            group.value(QLatin1String(KeyMeasurementTemperatureDifference), QStringLiteral("0.1")).toDouble());
    // Set on the provider directly, since setIsMessageVisible(false) would return early: the
    // member is already false.
    hygieneFlushingDataProvider()->setIsMessageVisible(false);
}

HygieneFlushingAppletController::~HygieneFlushingAppletController() = default;

HygieneFlushingDataProvider *HygieneFlushingAppletController::hygieneFlushingDataProvider() const
{
    // A static cast without a check at run time; it relies on the factory given to the base in the
    // constructor.
    return static_cast<HygieneFlushingDataProvider *>(pyrovaneDataProvider());
}

void HygieneFlushingAppletController::setWaterLineTypeIndex(int index)
{
    m_waterLineTypeIndex = indexInList(index, m_waterLineTypeList);
    emit waterLineTypeIndexChanged(m_waterLineTypeIndex);
    settingsGroup().setValue(QLatin1String(KeyWaterLineTypeIndex), m_waterLineTypeIndex);
    hygieneFlushingDataProvider()->setWaterLineTypeText(m_waterLineTypeList.value(m_waterLineTypeIndex));
}

void HygieneFlushingAppletController::setMeasurementModeIndex(int index)
{
    m_measurementModeIndex = indexInList(index, m_measurementModeList);
    emit measurementModeIndexChanged(m_measurementModeIndex);
    settingsGroup().setValue(QLatin1String(KeyMeasurementModeIndex), m_measurementModeIndex);
    hygieneFlushingDataProvider()->setMeasurementMode(m_measurementModeIndex);
    // The provider gets the index to choose its stop check and the text for its report row; both
    // must change together or the report would name another mode.
    hygieneFlushingDataProvider()->setMeasurementModeText(m_measurementModeList.value(m_measurementModeIndex));
}

void HygieneFlushingAppletController::setMaxMeasurementDuration(int seconds)
{
    // Takes the number as given; the demand for a value above 0 is met in parseLimit, which
    // setLimitText runs first.
    m_maxMeasurementDuration = seconds;
    emit maxMeasurementDurationChanged(seconds);
    settingsGroup().setValue(QLatin1String(KeyMeasurementDuration), seconds);
    hygieneFlushingDataProvider()->setMaxDuration(seconds);
}

void HygieneFlushingAppletController::setMaxMeasurementVolume(double litres)
{
    m_maxMeasurementVolume = litres;
    emit maxMeasurementVolumeChanged(litres);
    settingsGroup().setValue(QLatin1String(KeyMeasurementVolume), litres);
    hygieneFlushingDataProvider()->setMaxVolume(litres);
}

void HygieneFlushingAppletController::setMaxTemperatureDifference(double kelvin)
{
    m_maxTemperatureDifference = kelvin;
    emit maxTemperatureDifferenceChanged(kelvin);
    settingsGroup().setValue(QLatin1String(KeyMeasurementTemperatureDifference), kelvin);
    hygieneFlushingDataProvider()->setMaxTemperatureDifference(kelvin);
}

void HygieneFlushingAppletController::setIsMessageVisible(bool isMessageVisible)
{
    if (isMessageVisible == m_isMessageVisible)
        return;
    m_isMessageVisible = isMessageVisible;
    emit isMessageVisibleChanged(isMessageVisible);
    // Any change of visibility clears the notification in this mode, when the question opens as
    // well as when it closes; onStopMeasurementRequested depends on this for its order of steps.
    if (m_measurementModeIndex == HygieneFlushingDataProvider::ModeTemperatureConstancy)
        setIsNotify(false);
    // The provider needs the flag because an open question keeps its constancy time from running.
    hygieneFlushingDataProvider()->setIsMessageVisible(isMessageVisible);
}

bool HygieneFlushingAppletController::parseLimit(const QString &text, const QLocale &locale, bool integer,
                                                 double *value)
{
    const QString trimmed = text.trimmed();
    bool isNumber = false;
    // The locale's reading goes first, so with a decimal comma "2,5" is 2.5. Only text the locale
    // rejects reaches the pattern below, which takes "2.5 l" as 2.5.
    double number = locale.toDouble(trimmed, &isNumber);
    if (!isNumber) {
        // The number at the start of the text, written with a decimal point.
        static const QRegularExpression leading(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
        const QRegularExpressionMatch match = leading.match(trimmed);
        if (!match.hasMatch())
            return false;
        number = match.captured(0).toDouble(&isNumber);
        if (!isNumber)
            return false;
    }
    if (!std::isfinite(number))
        return false;
    // Cutting comes before the test for a positive number: 30.9 becomes 30, but 0.9 becomes 0 and
    // is refused. The upper bound keeps the later conversion to int in setLimitText within range.
    if (integer) {
        number = std::trunc(number);
        if (number > double(std::numeric_limits<int>::max()))
            return false;
    }
    if (!(number > 0.0))
        return false;
    *value = number;
    return true;
}

bool HygieneFlushingAppletController::setLimitText(int mode, const QString &text)
{
    double value = 0.0;
    switch (mode) {
    case HygieneFlushingDataProvider::ModeVolume:
        if (!parseLimit(text, QLocale(), false, &value))
            return false;
        setMaxMeasurementVolume(value);
        return true;
    case HygieneFlushingDataProvider::ModeDuration:
        if (!parseLimit(text, QLocale(), true, &value))
            return false;
        setMaxMeasurementDuration(int(value));
        return true;
    case HygieneFlushingDataProvider::ModeTemperatureConstancy:
        if (!parseLimit(text, QLocale(), false, &value))
            return false;
        setMaxTemperatureDifference(value);
        return true;
    default:
        return false;
    }
}

void HygieneFlushingAppletController::onStopMeasurementRequested()
{
    // Requests of a pass before the end or behind the shown question change nothing.
    if (m_isMessageVisible || workflowState() != WorkflowState::Measurement)
        return;
    // The signal goes out before the notification is raised: a page that opens its question
    // directly in the handler calls setIsMessageVisible(true), which would clear a notification
    // set earlier.
    emit cancelCurrentMeasurement();
    if (m_measurementModeIndex == HygieneFlushingDataProvider::ModeTemperatureConstancy) {
        setIsNotify(true);
        return;
    }
    // Without a current module the sound is skipped. Otherwise the present status is read, only
    // its sound is changed, and the whole is written back, so the other settings in it survive.
    if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs()) {
        Tamvorin::BcmStatus status = module->bcmStatus();
        status.setSound(StopSound);
        module->writeBcmStatus(status);
    }
    scheduleBcmUpdate(StopSoundMs);
}

} // namespace TamvorinUi
