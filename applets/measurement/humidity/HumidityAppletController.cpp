/*
 * Wires the humidity applet together: the constructor creates the provider, loads the stored
 * temperature unit into it and prepares a chart with a second value axis. A unit picked later
 * takes the same way through applyTemperatureUnit, so the provider follows the controller's
 * choice. Workflow steps go to the base class and then to the provider, and configureGraph reads
 * the current unit each time it is called.
 */
#include "HumidityAppletController.h"

#include "HumidityDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"
#include "libraries/TamvorinUi/controller/ControllerSettingsGroup.h"

#include "core/measurement/UnitConverterDefault.h"

namespace TamvorinUi {

namespace {
constexpr int PercentUnit = 1;
} // namespace

HumidityAppletController::HumidityAppletController(QObject *parent)
    : AppletControllerQorbs(parent)
    , m_temperatureUnit(QString::fromLatin1(KeyTemperatureUnit), {8, 9}, DefaultTemperatureUnit)
{
    setObjectName(QLatin1String(ControllerName));
    setCompatibleDeviceTypes({QStringLiteral("280"), QStringLiteral("136")});
    offerExportFormats({QStringLiteral("PDF"), QStringLiteral("CSV")});

    // Must exist before the unit is loaded: applyTemperatureUnit skips a null provider, so the
    // stored unit would not reach it.
    m_humidityDataProvider = adoptDataProvider(new HumidityDataProvider(deviceProvider(), nullptr));

    emit allowedUnitListChanged();
    m_temperatureUnit.load(ControllerSettingsGroup(settingsGroupName()),
                           [this](int unit) { applyTemperatureUnit(unit); });
    emit currentUnitChanged();

    // Takes the object name as its argument, so setObjectName has to come first.
    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));
    // The temperatures have an axis of their own.
    if (ChartSettingsType *settings = chartSettingsType())
        settings->setIsY2AxisActive(true);
}

HumidityAppletController::~HumidityAppletController() = default;

void HumidityAppletController::applyTemperatureUnit(int unit)
{
    if (m_humidityDataProvider)
        m_humidityDataProvider->setTemperatureUnit(unit);
}

void HumidityAppletController::setCurrentUnitTemperatureIndex(int index)
{
    m_temperatureUnit.select(index, ControllerSettingsGroup(settingsGroupName()),
                             [this](int unit) { applyTemperatureUnit(unit); });
    emit currentUnitChanged();
}

void HumidityAppletController::setWorkflowState(WorkflowStateType state)
{
    AppletControllerQorbs::setWorkflowState(state);
    if (m_humidityDataProvider)
        m_humidityDataProvider->setWorkflowState(state);
}

void HumidityAppletController::configureGraph()
{
    if (!dataProvider())
        return;
    // Humidity at the first position; the next two are the temperatures
    // (temperature and dew point of a "280" module), in the chosen unit.
    ModuleChartAxis humidity;
    humidity.selections = {0};
    humidity.minimum = HumidityMinimum;
    humidity.maximum = HumidityMaximum;
    humidity.fromUnit = PercentUnit;
    humidity.toUnit = PercentUnit;

    ModuleChartAxis temperatures;
    // These positions are the provider's Key_Temperature and Key_DewPoint. The limits of -40 to
    // 125 are written in the default unit, so fromUnit stays fixed while toUnit follows the
    // choice.
    temperatures.selections = {1, 2};
    temperatures.minimum = TemperatureMinimum;
    temperatures.maximum = TemperatureMaximum;
    temperatures.fromUnit = DefaultTemperatureUnit;
    temperatures.toUnit = m_temperatureUnit.unit();

    setModuleChart(humidity, temperatures, *dataProvider()->unitConverter());
}

} // namespace TamvorinUi
