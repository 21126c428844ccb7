/*
 * Links the page and the module to the provider of a timed pressure test. The chosen unit, the
 * maximum time and the workflow step go down to the provider, and its measurementProgress signal
 * brings the elapsed seconds back. setMeasurementProgressTime drops repeated reports, publishes
 * each new second and decides when the program and the module beep. The provider has to exist
 * before a unit or a maximum is set, as both are handed straight to it.
 */
#include "FourPaTestAppletController.h"

#include "BeepSound.h"
#include "FourPaTestDataProvider.h"

#include "applets/measurement/pressure/PressureAppletController.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"

#include "core/device/DeviceQorbs.h"
#include "core/measurement/Units.h"

namespace TamvorinUi {

using Tamvorin::WorkflowState;

namespace {
constexpr int FourPaTestPressureUnit = Tamvorin::UNIT_PRESSURE_Pa;
} // namespace

FourPaTestAppletController::FourPaTestAppletController(QObject *parent)
    : AppletControllerQorbs(parent)
    , m_pressureUnit(QLatin1String(KeyPressureUnit), {FourPaTestPressureUnit}, FourPaTestPressureUnit)
    , m_beepSound(std::make_unique<SoundEffectBeep>(this, QUrl(QLatin1String(BeepSoundSource))))
{
    setObjectName(QLatin1String(ControllerName));
    const ControllerSettingsGroup group = settingsGroup();
    setCompatibleDeviceTypes(compatibleSensorTypes());
    offerExportFormats({QStringLiteral("PDF"), QStringLiteral("CSV")});

    // Made before the unit is loaded, because the callback given to load passes the unit on to
    // this provider.
    m_pressureDataProvider = adoptDataProvider(new FourPaTestDataProvider(deviceProvider(), nullptr));
    connect(m_pressureDataProvider, &FourPaTestDataProvider::measurementProgress, this,
            &FourPaTestAppletController::setMeasurementProgressTime);

    emit allowedUnitListChanged();
    m_pressureUnit.load(group, [this](int unit) { applyPressureUnit(unit); });
    emit currentUnitChanged();

    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));
    if (ChartSettingsType *chart = chartSettingsType()) {
        // With autoscaling off, Y1 can keep the fixed range that configureGraph sets.
        chart->setAutoScaleY1(false);
        chart->setAutoScaleY2(false);
    }

    setExpertMode(group.value(QLatin1String(KeyExpertMode), false).toBool());

    // The maximum is the same at every start; the key only records it.
    m_maximumMeasurementTime = DefaultMaximumMeasurementTime;
    group.setValue(QLatin1String(KeyMeasurementTime), m_maximumMeasurementTime);
    emit maximumMeasurementTimeChanged(m_maximumMeasurementTime);
    // Handed over directly: setMaximumMeasurementTime would return at once, as the member already
    // holds 300, and the provider would stay at its own initial 0.
    m_pressureDataProvider->setMaximumMeasurementTime(m_maximumMeasurementTime);
}

FourPaTestAppletController::~FourPaTestAppletController() = default;

QStringList FourPaTestAppletController::compatibleSensorTypes()
{
    return {QStringLiteral("310"), QStringLiteral("410")};
}

void FourPaTestAppletController::setBeepSound(std::unique_ptr<BeepSound> sound)
{
    // The former sound is destroyed here. With null the program itself stays silent, while beep()
    // still sounds the module.
    m_beepSound = std::move(sound);
}

void FourPaTestAppletController::applyPressureUnit(int unit)
{
    m_pressureDataProvider->setPressureUnit(unit);
}

void FourPaTestAppletController::setCurrentUnitPressureIndex(int index)
{
    m_pressureUnit.select(index, settingsGroup(), [this](int unit) { applyPressureUnit(unit); });
    emit currentUnitChanged();
}

void FourPaTestAppletController::configureGraph()
{
    ModuleChartAxis pressure;
    pressure.selections = {0};
    pressure.minimum = -10;
    pressure.maximum = 10;
    pressure.fromUnit = FourPaTestPressureUnit;
    pressure.toUnit = currentPressureUnit();
    setModuleChart(pressure);
}

void FourPaTestAppletController::setZeroPoint()
{
    // Unlike the pressure applet, the minimum and maximum stay.
    sendZeroPoint();
}

void FourPaTestAppletController::updateMinMaxVisibility()
{
}

void FourPaTestAppletController::setWorkflowState(WorkflowStateType state)
{
    // Read before the base class takes the new state, since only the entry into Measurement may
    // reset the beep. Without that reset, a run that last beeped at 300 would keep the next one
    // silent until 330.
    const WorkflowStateType previous = workflowState();
    AppletControllerQorbs::setWorkflowState(state);
    if (state == WorkflowState::Measurement && previous != WorkflowState::Measurement)
        m_lastBeepSecond = 0;
    if (m_pressureDataProvider)
        m_pressureDataProvider->setWorkflowState(state);
}

void FourPaTestAppletController::setMaximumMeasurementTime(int maximumMeasurementTime)
{
    if (maximumMeasurementTime == m_maximumMeasurementTime)
        return;
    // Set before the signal, so a handler that reads the property gets the new value, and one that
    // writes the same value back ends at the check above.
    m_maximumMeasurementTime = maximumMeasurementTime;
    settingsGroup().setValue(QLatin1String(KeyMeasurementTime), m_maximumMeasurementTime);
    emit maximumMeasurementTimeChanged(m_maximumMeasurementTime);
    m_pressureDataProvider->setMaximumMeasurementTime(m_maximumMeasurementTime);
}

void FourPaTestAppletController::setMeasurementProgressTime(int measurementTimeProgress)
{
    // Also while hidden or without a suitable module: a repeated report would
    // otherwise beep and write to the module once per sample.
    if (measurementTimeProgress == m_measurementProgressTime)
        return;
    m_measurementProgressTime = measurementTimeProgress;
    // 0 is a multiple of 30 too, so it is ruled out first. Then 30 beeps and is kept, 31 to 59
    // leave a remainder, and 60 beeps again. If the reported time slips from 30 to 29 and returns,
    // the second 30 is not above the kept one and stays silent.
    if (measurementTimeProgress > 0 && measurementTimeProgress % BeepIntervalSeconds == 0
        && measurementTimeProgress > m_lastBeepSecond && workflowState() == WorkflowState::Measurement) {
        m_lastBeepSecond = measurementTimeProgress;
        beep();
    }
    emit measurementProgressTimeChanged(m_measurementProgressTime);
}

void FourPaTestAppletController::beep()
{
    if (m_beepSound && !m_beepSound->isPlaying())
        m_beepSound->play();
    if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs()) {
        Tamvorin::BcmStatus status = module->bcmStatus();
        // Only the sound changes; the rest of the module's last status is written back as it was.
        status.setSound(15);
        module->writeBcmStatus(status);
    }
    scheduleBcmUpdate(BeepIndicationMs);
}

} // namespace TamvorinUi
