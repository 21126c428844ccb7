/*
 * Ties the flow and temperature applet to its data provider: restores both display units, sets up
 * the two-axis chart and turns sensor states into warning and error flags. Sensor states come up
 * from the provider through deviceSensorStateChanged and end in setSensorState, while workflow
 * states go down from setWorkflowState to the provider. The two paths meet in m_sensorState,
 * because a workflow change looks at the last sensor state received. The constructor depends on
 * its order: the object name first, then the provider, then the units.
 */
#include "PyrovaneAppletController.h"

#include "PyrovaneDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"

#include "core/device/DeviceQorbs.h"
#include "core/measurement/Units.h"

namespace TamvorinUi {

// The factory runs inside the protected constructor, when the base is already built and
// deviceProvider() can be called; applets on the same module pass their own name and factory
// there.
PyrovaneAppletController::PyrovaneAppletController(QObject *parent)
    : PyrovaneAppletController(parent, QLatin1String(ControllerName), [](Tamvorin::DeviceProvider *devices) {
        return new PyrovaneDataProvider(devices, nullptr);
    })
{
}

PyrovaneAppletController::PyrovaneAppletController(QObject *parent, const QString &name,
                                                   const ProviderFactory &makeProvider)
    : AppletControllerQorbs(parent)
    , m_temperatureUnit(QLatin1String(KeyTemperatureUnit),
                        {Tamvorin::UNIT_TEMP_celsius, Tamvorin::UNIT_TEMP_fahrenheit}, defaultTemperatureUnit())
    , m_volumeFlowUnit(QLatin1String(KeyVolumeFlowUnit),
                       {Tamvorin::UNIT_FLOW_litre_per_s, Tamvorin::UNIT_FLOW_litre_per_min,
                        Tamvorin::UNIT_FLOW_litre_per_h},
                       defaultVolumeFlowUnit())
{
    // Must precede the unit loading and the chart configuration, since settingsGroup() and
    // ChartConfigurationType both take objectName().
    setObjectName(name);
    setCompatibleDeviceTypes({QStringLiteral("420"), QStringLiteral("421")});
    offerExportFormats({QStringLiteral("PDF"), QStringLiteral("CSV")});

    // The unit callbacks below dereference this pointer, so the provider has to exist before the
    // first load().
    m_pyrovaneDataProvider = adoptDataProvider(makeProvider(deviceProvider()));
    connect(m_pyrovaneDataProvider, &PyrovaneDataProvider::deviceSensorStateChanged, this,
            &PyrovaneAppletController::setSensorState);

    emit allowedUnitListChanged();
    m_temperatureUnit.load(settingsGroup(), [this](int unit) { applyTemperatureUnit(unit); });
    m_volumeFlowUnit.load(settingsGroup(), [this](int unit) { applyVolumeFlowUnit(unit); });
    emit currentUnitChanged();

    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));
    if (ChartSettingsType *chartSettings = chartSettingsType())
        chartSettings->setIsY2AxisActive(true);
}

PyrovaneAppletController::~PyrovaneAppletController() = default;

void PyrovaneAppletController::applyTemperatureUnit(int unit)
{
    m_pyrovaneDataProvider->setTemperatureUnit(unit);
}

void PyrovaneAppletController::applyVolumeFlowUnit(int unit)
{
    m_pyrovaneDataProvider->setVolumeFlowUnit(unit);
}

void PyrovaneAppletController::setCurrentUnitTemperatureIndex(int index)
{
    m_temperatureUnit.select(index, settingsGroup(), [this](int unit) { applyTemperatureUnit(unit); });
    emit currentUnitChanged();
}

void PyrovaneAppletController::setCurrentUnitVolumeFlowIndex(int index)
{
    m_volumeFlowUnit.select(index, settingsGroup(), [this](int unit) { applyVolumeFlowUnit(unit); });
    emit currentUnitChanged();
}

void PyrovaneAppletController::configureGraph()
{
    ModuleChartAxis flow;
    flow.selections = {1, 2};
    flow.minimum = 0.0;
    flow.maximum = 18.0;
    // The limits above are in l/min: 18 l/min corresponds to 0.3 l/s or 1080 l/h.
    flow.fromUnit = Tamvorin::UNIT_FLOW_litre_per_min;
    flow.toUnit = currentVolumeFlowUnit();

    ModuleChartAxis temperature;
    temperature.selections = {0};
    temperature.minimum = 0.0;
    temperature.maximum = 80.0;
    temperature.fromUnit = Tamvorin::UNIT_TEMP_celsius;
    temperature.toUnit = currentTemperatureUnit();

    setModuleChart(flow, temperature, *m_pyrovaneDataProvider->unitConverter());
}

void PyrovaneAppletController::setProjectManagementValues(bool show)
{
    AppletControllerBase::setProjectManagementValues(show, m_pyrovaneDataProvider);
}

void PyrovaneAppletController::setSensorState(SensorStateType sensorState, bool usePreError)
{
    // The state is kept and signalled even while the applet is hidden; only the flags below depend
    // on visibility.
    if (sensorState != m_sensorState) {
        const SensorStateType old = m_sensorState;
        m_sensorState = sensorState;
        emit sensorStateChanged(sensorState, old);
    }

    // Forgetting the water report here lets the warning be raised anew once the applet is visible
    // again.
    if (!isVisible()) {
        setIsPreError(false);
        setIsError(false);
        m_waterInDeviceReported = false;
        return;
    }
    // For tilt and overflow, usePreError picks the flag: true gives a warning without an error,
    // false gives an error, with the warning beside it only if water was reported before.
    switch (sensorState) {
    case PyrovaneSensorState::SensorState_OutOfAngle:
    case PyrovaneSensorState::SensorState_Overflow:
        // Water in the housing stays announced whatever comes after it.
        setIsPreError(usePreError || m_waterInDeviceReported);
        setIsError(!usePreError);
        break;
    case PyrovaneSensorState::SensorState_WaterInDevice:
        // A repeated report raises nothing again, and the error flag stays as the previous state
        // left it.
        if (!m_waterInDeviceReported) {
            setIsPreError(true);
            m_waterInDeviceReported = true;
        }
        break;
    default:
        setIsError(false);
        if (!m_waterInDeviceReported)
            setIsPreError(false);
        break;
    }
}

void PyrovaneAppletController::setWorkflowState(WorkflowStateType state)
{
    // The base goes first because the check below asks workflowState() for the state that holds
    // after the change.
    AppletControllerQorbs::setWorkflowState(state);
    if ((m_sensorState == PyrovaneSensorState::SensorState_OutOfAngle
         || m_sensorState == PyrovaneSensorState::SensorState_Overflow)
        && workflowState() != Tamvorin::WorkflowState::PostMeasurement) {
        if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs())
            module->writeBcmStatus(errorBcmStatus());
    }
    m_pyrovaneDataProvider->setWorkflowState(state);
}

} // namespace TamvorinUi
