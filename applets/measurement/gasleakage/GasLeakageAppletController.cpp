/*
 * Drives a gas sensor module's sound and button from the samples and sensor states its data
 * provider reports. While the applet is visible, each processed sample reaches setSound, which
 * picks a sound from the sensor state, the muting and the concentration; setModuleSound writes it
 * only when it differs from the last one written. A button press sets the muting, and a later
 * sample of exactly 0 ppm lifts it. The provider's raw value display follows the application's
 * admin mode through a connection that is made again whenever the application controller changes.
 */
#include "GasLeakageAppletController.h"

#include "GasLeakageDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/controller/ApplicationControllerInterface.h"

#include "core/device/DeviceQorbs.h"

#include <QMetaMethod>

#include <cmath>

namespace TamvorinUi {

using Tamvorin::BcmStatus;
using GasState = GasLeakageSensorState;

namespace {
constexpr int PpmUnit = 2;
const QByteArray AcknowledgeCommand = QByteArrayLiteral("Z_HRV_ACK");
const QByteArray PowerOnCommand = QByteArrayLiteral("Z_HRV_POWERON");

// The step of the tone scale for a concentration: 15 just above 0 ppm, one
// lower for every full step of the scale.
int toneStep(double ppm)
{
    // A step is 2000 / 13, about 153.8 ppm: 100 ppm gives 15, 200 gives 14 and 1999 gives 3, so
    // the scale stays above the alarm sound 2 below the limit. Truncation goes towards zero, so a
    // value slightly below 0 still gives 15.
    return GasLeakageAppletController::HighestToneSound
        - int(std::trunc(ppm / GasLeakageAppletController::SoundStep));
}
} // namespace

GasLeakageAppletController::GasLeakageAppletController(QObject *parent)
    : AppletControllerQorbs(parent)
{
    setObjectName(QLatin1String(ControllerName));
    setCompatibleDeviceTypes({QStringLiteral("110")});
    offerExportFormats({QStringLiteral("PDF"), QStringLiteral("CSV")});

    // Created before the connections below, which use it as sender or call it.
    m_gasLeakageDataProvider = adoptDataProvider(new GasLeakageDataProvider(deviceProvider(), nullptr));

    // The baseline starts again with every connect and disconnect.
    connect(this, &AppletControllerBase::isConnectedChanged, this,
            [this]() { m_gasLeakageDataProvider->resetBaseline(isConnected()); });
    connect(this, &AppletControllerBase::isVisibleChanged, this, &GasLeakageAppletController::onIsVisibleChanged);
    connect(m_gasLeakageDataProvider, &GasLeakageDataProvider::deviceSensorStateChanged, this,
            &GasLeakageAppletController::setSensorState);
    // The raw value is shown while the extended mode is on; the application
    // controller comes later.
    connect(this, &AppletControllerBase::applicationControllerChanged, this,
            &GasLeakageAppletController::followAdminMode);

    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));
}

GasLeakageAppletController::~GasLeakageAppletController() = default;

void GasLeakageAppletController::followAdminMode()
{
    // The former link goes first, so that a replaced application controller can no longer switch
    // the raw value. On an empty handle this does nothing.
    disconnect(m_adminModeLink);
    m_adminModeLink = {};
    QObject *application = applicationControllerObject();
    if (!application)
        return;
    const QMetaObject *meta = application->metaObject();
    // The signal is looked up by its text because the application is known here only as a QObject.
    // One without this signal is simply not followed.
    const int signal = meta->indexOfSignal("adminModeChanged(bool)");
    if (signal < 0)
        return;
    const QMetaObject *providerMeta = m_gasLeakageDataProvider->metaObject();
    const int slot = providerMeta->indexOfSlot("setShowRawValue(bool)");
    m_adminModeLink = connect(application, meta->method(signal), m_gasLeakageDataProvider, providerMeta->method(slot));
}

void GasLeakageAppletController::setSensorState(SensorStateType sensorState)
{
    if (sensorState == m_sensorState)
        return;
    const SensorStateType oldSensorState = m_sensorState;
    // Stored before the error flag and the signal, so whoever reacts to either already reads the
    // new state.
    m_sensorState = sensorState;
    setIsError(sensorState == GasState::SensorState_Overload);
    emit sensorStateChanged(m_sensorState, oldSensorState);
}

void GasLeakageAppletController::setSound(double rawValue, double ppmValue)
{
    Q_UNUSED(rawValue)
    if (m_sensorState == GasState::SensorState_OutOfRange || m_sensorState == GasState::SensorState_Overload) {
        // While muted nothing is written, so the acknowledge sound from the button press stays on
        // the module. This branch does not lift the muting either, whatever the concentration.
        if (!m_soundMuted)
            setModuleSound(AlarmSound);
        return;
    }
    // No sensor state has been reported yet, so the module's sound is left as it is.
    if (m_sensorState == GasState::SensorState_None)
        return;

    // Measuring, warming up or in error.
    if (ppmValue == 0.0) {
        // The only place that ends the muting: once the concentration is back at exactly 0, the
        // next rise sounds again. It has to come before the muted check, which would otherwise
        // return first each time.
        setModuleSound(SilentSound);
        m_soundMuted = false;
        return;
    }
    if (m_soundMuted) {
        setModuleSound(SilentSound);
        return;
    }
    // The limit itself already belongs to the alarm: 2000 gives sound 2, a value just below it
    // still uses the scale.
    if (ppmValue >= SoundLimit) {
        setModuleSound(AlarmSound);
        return;
    }

    const Tamvorin::DeviceQorbs *module = currentDeviceQorbs();
    // The reference is the sound last written to the module, not one kept here, so writes from the
    // button handler count too.
    const int current = module ? module->lastWrittenBcmStatus().sound() : 0;
    const int target = toneStep(ppmValue);
    int sound = target;
    if (current > target) {
        // Risen into a lower step.
        const int candidate = toneStep(ppmValue - SoundHysteresis);
        if (current > candidate)
            sound = candidate;
    } else if (current < target) {
        // Fallen into a higher step.
        const int candidate = toneStep(ppmValue + SoundHysteresis);
        if (current < candidate)
            sound = candidate;
    }
    setModuleSound(sound);
}

void GasLeakageAppletController::setModuleSound(int sound)
{
    Tamvorin::DeviceQorbs *module = currentDeviceQorbs();
    if (!module)
        return;
    // Starting from the last written status keeps its other settings. The comparison below saves a
    // write for every sample that does not change the sound.
    BcmStatus status = module->lastWrittenBcmStatus();
    if (status.sound() == sound)
        return;
    status.setSound(sound);
    module->writeBcmStatus(status);
}

void GasLeakageAppletController::onQorbsButtonPressed(BcmStatus bcmStatus)
{
    if (!isVisible())
        return;
    // Set for every sensor state, also where the switch below writes nothing.
    m_soundMuted = true;
    // The status is a copy. Its pressed flag is cleared so that the press is not written back to
    // the module along with the answer.
    bcmStatus.setButtonPressed(false);
    bcmStatus.setSound(AcknowledgeSound);

    Tamvorin::DeviceQorbs *module = currentDeviceQorbs();
    switch (m_sensorState) {
    case GasState::SensorState_OutOfRange:
    case GasState::SensorState_Overload:
        if (module)
            module->writeBcmStatus(bcmStatus, AcknowledgeCommand);
        // Done without a module too; the provider is then told that there is no connection.
        m_gasLeakageDataProvider->resetBaseline(isConnected());
        break;
    case GasState::SensorState_Error:
        if (module)
            module->writeBcmStatus(bcmStatus, PowerOnCommand);
        break;
    // Nothing is written here. In a measuring state the next sample finds the muting set, and
    // setSound writes silence.
    default:
        // The press only mutes.
        break;
    }
}

void GasLeakageAppletController::onIsVisibleChanged(bool isVisible)
{
    if (!isVisible) {
        // The module keeps the last sound written.
        disconnect(m_soundLink);
        // An empty handle tests as false, which lets the next showing connect again.
        m_soundLink = {};
        return;
    }
    // A second report of being visible must not connect twice, or setSound would run twice for
    // each sample.
    if (!m_soundLink)
        m_soundLink = connect(m_gasLeakageDataProvider, &GasLeakageDataProvider::inputDataProcessed, this,
                              &GasLeakageAppletController::setSound);
    // The signal linked in followAdminMode tells only of changes, so a mode that was already on
    // has to be picked up here. Switching it off arrives through the signal.
    if (ApplicationControllerInterface *application = applicationController(); application && application->adminMode())
        m_gasLeakageDataProvider->setShowRawValue(true);
}

void GasLeakageAppletController::configureGraph()
{
    ModuleChartAxis concentration;
    concentration.selections = {0};
    concentration.minimum = 0.0;
    // The axis ends at the same 2000 ppm at which the tone turns into the alarm sound. Both units
    // are ppm, so the limits need no conversion.
    concentration.maximum = ChartMaximumPpm;
    concentration.fromUnit = PpmUnit;
    concentration.toUnit = PpmUnit;
    setModuleChart(concentration);
}

void GasLeakageAppletController::updateMinMaxVisibility()
{
    setMinimumVisibleList({false, true, true, true});
    setMaximumVisibleList({true, true, true, true});
}

} // namespace TamvorinUi
