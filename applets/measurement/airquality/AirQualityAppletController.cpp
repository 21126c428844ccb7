/*
 * Runs the applet for carbon dioxide and carbon monoxide modules by linking a data provider, the
 * stored settings and the chart. The constructor creates the provider first and then hands it the
 * stored units. After that the module's type number decides most things: the calibration command,
 * how many minimum and maximum values are shown, and the chart's axes and converters. Workflow
 * changes go to the base class and on to the provider, while sensor states come back from the
 * provider by signal.
 */
#include "AirQualityAppletController.h"

#include "AirQualityDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"

#include "core/device/DeviceQorbs.h"
#include "core/measurement/BcmStatus.h"
#include "core/measurement/UnitConverterDefault.h"

namespace TamvorinUi {

namespace {

// Unit codes as the unit selections and the converters take them.
constexpr int UnitCelsius = 8;
constexpr int UnitPpm = 2;
constexpr int UnitPpb = 38;

} // namespace

AirQualityAppletController::AirQualityAppletController(QObject *parent)
    : AppletControllerQorbs(parent)
    , m_temperature(QStringLiteral("TemperatureUnit"), {UnitCelsius, 9}, UnitCelsius)
    , m_gas(QStringLiteral("GasUnit"), {UnitPpm, 5}, UnitPpm)
{
    // Set before the chart configuration further down, which is given objectName().
    setObjectName(QLatin1String(ControllerName));
    const ControllerSettingsGroup group = settings();

    setCompatibleDeviceTypes({QStringLiteral("135"), QStringLiteral("136"), QStringLiteral("120"),
                              QStringLiteral("130")});
    offerExportFormats({QStringLiteral("PDF"), QStringLiteral("CSV")});

    // Has to exist before the units are loaded, as their callbacks pass the unit on to it.
    m_airQualityDataProvider = adoptDataProvider(new AirQualityDataProvider(deviceProvider(), nullptr));
    connect(m_airQualityDataProvider, &AirQualityDataProvider::deviceSensorStateChanged, this,
            &AirQualityAppletController::setSensorState);

    AirQualityDataProvider *provider = m_airQualityDataProvider;
    emit allowedUnitListChanged();
    // Each callback forwards the unit to the provider, so the rows and the controller's selection
    // agree from the start.
    m_temperature.load(group, [provider](int unit) { provider->setTemperatureUnit(unit); });
    emit currentUnitChanged();
    emit allowedUnitListChanged();
    m_gas.load(group, [provider](int unit) { provider->setGasUnit(unit); });
    emit currentUnitChanged();

    // Read with false as the default and written back at once, so the key exists in the settings
    // after the first start.
    m_calibrationMode = group.value(QLatin1String(KeyCalibrationMode), false).toBool();
    emit calibrationModeChanged(m_calibrationMode);
    group.setValue(QLatin1String(KeyCalibrationMode), m_calibrationMode);

    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));
    if (ChartSettingsType *chartSettings = chartSettingsType())
        chartSettings->setIsY2AxisActive(true);
}

AirQualityAppletController::~AirQualityAppletController() = default;

void AirQualityAppletController::setCurrentUnitTemperatureIndex(int index)
{
    m_temperature.select(index, settings(),
                         [this](int unit) { m_airQualityDataProvider->setTemperatureUnit(unit); });
    emit currentUnitChanged();
}

// The unit goes to the provider for the rows; the chart takes it from m_gas when configureGraph
// runs. The signal is sent even if the index stays the same.
void AirQualityAppletController::setCurrentUnitGasIndex(int index)
{
    m_gas.select(index, settings(), [this](int unit) { m_airQualityDataProvider->setGasUnit(unit); });
    emit currentUnitChanged();
}

void AirQualityAppletController::setCalibrationMode(bool calibrationMode)
{
    // The member changes before the signal, so a directly connected slot reads the new mode from
    // it; the stored setting follows afterwards.
    m_calibrationMode = calibrationMode;
    emit calibrationModeChanged(calibrationMode);
    settings().setValue(QLatin1String(KeyCalibrationMode), calibrationMode);
}

void AirQualityAppletController::setSensorState(SensorStateType sensorState)
{
    if (sensorState == m_sensorState)
        return;
    const SensorStateType oldSensorState = m_sensorState;
    // Stored before the signal for the same reason; the old state travels along as an argument
    // because the member no longer holds it.
    m_sensorState = sensorState;
    emit sensorStateChanged(sensorState, oldSensorState);

    // The sound marks the end of a warm-up or calibration. Going from warm-up to calibration also
    // plays it, while a fall back to SensorState_None stays silent, since the phase did not finish
    // then.
    const bool phaseWasRunning = oldSensorState == AirQualitySensorState::SensorState_Warmup
            || oldSensorState == AirQualitySensorState::SensorState_Calibration;
    if (phaseWasRunning && sensorState != AirQualitySensorState::SensorState_None)
        sendBcmSound();
}

// Picks the command by module type and sends it together with a BCM status that switches the sound
// on. Types without a command, such as 120, return before anything is written, and without a
// connected module nothing is sent.
void AirQualityAppletController::startCalibration()
{
    QByteArray command;
    switch (currentSensorType()) {
    case 135:
    case 136:
        command = QByteArrayLiteral("Z_SCAL_B_170");
        break;
    case 130:
        command = QByteArrayLiteral("Z_ZERO");
        break;
    default:
        return;
    }
    Tamvorin::BcmStatus status = preMeasurementBcmStatus();
    status.setSound(1);
    if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs())
        module->writeBcmStatus(status, command);
}

void AirQualityAppletController::updateMinMaxVisibility()
{
    int shown = 0;
    switch (currentSensorType()) {
    case 120:
        shown = 2;
        break;
    case 130:
    case 135:
        shown = 1;
        break;
    case 136:
        shown = 5;
        break;
    default:
        break;
    }
    // One flag for each shown value, used for minimum and maximum alike: type 136 gets five, an
    // unknown type an empty list.
    const QList<bool> flags(shown, true);
    setMinimumVisibleList(flags);
    setMaximumVisibleList(flags);
}

void AirQualityAppletController::configureGraph()
{
    if (!m_airQualityDataProvider)
        return;
    // The converters are copied, so the chart setup works with their state at this moment.
    const Tamvorin::UnitConverterDefault defaultConverter = *m_airQualityDataProvider->unitConverter();
    const Tamvorin::UnitConverterGasCO2 co2Converter = m_airQualityDataProvider->co2Converter();
    const Tamvorin::UnitConverterGasCO coConverter = m_airQualityDataProvider->coConverter();
    const int gasUnit = m_gas.unit();

    // The parts common to all modules: the range starts at 0 and is given in ppm, with the chosen
    // gas unit as the target. Each case adds its channels and maximum.
    ModuleChartAxis gas;
    gas.minimum = 0.0;
    gas.fromUnit = UnitPpm;
    gas.toUnit = gasUnit;
    switch (currentSensorType()) {
    case 120: {
        // Carbon dioxide on Y1, the module's value in ppb on Y2.
        gas.selections = {1};
        gas.maximum = 2000.0;
        ModuleChartAxis ppb;
        ppb.selections = {0};
        ppb.minimum = 0.0;
        ppb.maximum = 600.0;
        // Source and target are the same, so this axis stays in ppb whichever gas unit is chosen.
        ppb.fromUnit = UnitPpb;
        ppb.toUnit = UnitPpb;
        setModuleChart(gas, co2Converter, ppb, defaultConverter);
        return;
    }
    case 130:
        // Carbon monoxide.
        gas.selections = {0};
        gas.maximum = 2000.0;
        // The default-made axis and converter fill the place of Y2, which this module does not
        // use.
        setModuleChart(gas, coConverter, ModuleChartAxis(), Tamvorin::UnitConverterGainOffset());
        return;
    case 136: {
        // Carbon dioxide on Y1, the module's climate values (-40 … 125 °C) on Y2.
        gas.selections = {0};
        gas.maximum = 10000.0;
        ModuleChartAxis climate;
        // Three channels share this axis. Its limits are given in °C and follow the chosen
        // temperature unit.
        climate.selections = {1, 2, 3};
        climate.minimum = -40.0;
        climate.maximum = 125.0;
        climate.fromUnit = UnitCelsius;
        climate.toUnit = m_temperature.unit();
        setModuleChart(gas, co2Converter, climate, defaultConverter);
        return;
    }
    default:
        // "135" and any other module: carbon dioxide only.
        gas.selections = {0};
        gas.maximum = 10000.0;
        setModuleChart(gas, co2Converter, ModuleChartAxis(), Tamvorin::UnitConverterGainOffset());
        return;
    }
}

// The base class takes the state first; the provider is told afterwards so that its processing
// follows the same workflow.
void AirQualityAppletController::setWorkflowState(WorkflowStateType state)
{
    AppletControllerQorbs::setWorkflowState(state);
    if (m_airQualityDataProvider)
        m_airQualityDataProvider->setWorkflowState(state);
}

} // namespace TamvorinUi
