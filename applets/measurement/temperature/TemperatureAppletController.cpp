/*
 * Shows the temperature of sensor modules in Celsius or Fahrenheit, with a chart range chosen by
 * sensor type. A unit choice goes through m_temperatureUnit to the data provider, and
 * configureGraph takes the current unit from there on to scale the chart. A module with two probes
 * gets a second axis.
 */
#include "TemperatureAppletController.h"

#include "TemperatureDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"

#include "core/measurement/Units.h"

namespace TamvorinUi {

TemperatureAppletController::TemperatureAppletController(QObject *parent)
    : AppletControllerQorbs(parent)
    , m_temperatureUnit(QLatin1String(KeyTemperatureUnit), {Tamvorin::UNIT_TEMP_celsius, Tamvorin::UNIT_TEMP_fahrenheit},
                        Tamvorin::UNIT_TEMP_celsius)
{
    setObjectName(QLatin1String(ControllerName));
    setCompatibleDeviceTypes(compatibleSensorTypes());
    offerExportFormats({QStringLiteral("PDF"), QStringLiteral("CSV")});

    // Must precede loading the unit, because the load callback reaches the provider through this
    // pointer.
    m_temperatureDataProvider = adoptDataProvider(new TemperatureDataProvider(deviceProvider(), nullptr));
    emit allowedUnitListChanged();
    m_temperatureUnit.load(settingsGroup(), [this](int unit) { applyTemperatureUnit(unit); });
    emit currentUnitChanged();

    // The Y2 axis starts active; configureGraph later sets it according to the module.
    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));
    if (ChartSettingsType *chartSettings = chartSettingsType())
        chartSettings->setIsY2AxisActive(true);
}

TemperatureAppletController::~TemperatureAppletController() = default;

QStringList TemperatureAppletController::compatibleSensorTypes()
{
    return {QStringLiteral("210"), QStringLiteral("211"), QStringLiteral("220"), QStringLiteral("230"),
            QStringLiteral("235"), QStringLiteral("240"), QStringLiteral("250"), QStringLiteral("280"),
            QStringLiteral("410"), QStringLiteral("420"), QStringLiteral("421")};
}

const QList<SensorTypeRange> &TemperatureAppletController::chartRanges()
{
    // Being static, the table outlives the call, so configureGraph can hold a reference into it.
    // Type 280 has the range -40 to 80, while 230 has no entry of its own and belongs to the last
    // one, -50 to 400.
    static const QList<SensorTypeRange> table = {
            {{210, 211}, -50, 1150, Tamvorin::UNIT_TEMP_celsius},
            {{280}, -40, 80, Tamvorin::UNIT_TEMP_celsius},
            {{420, 421}, 0, 80, Tamvorin::UNIT_TEMP_celsius},
            // Every other module and none.
            {{}, -50, 400, Tamvorin::UNIT_TEMP_celsius},
    };
    return table;
}

void TemperatureAppletController::applyTemperatureUnit(int unit)
{
    m_temperatureDataProvider->setTemperatureUnit(unit);
}

void TemperatureAppletController::setCurrentUnitTemperatureIndex(int index)
{
    // The index counts in the constructor's unit list: 0 is Celsius, 1 is Fahrenheit.
    m_temperatureUnit.select(index, settingsGroup(), [this](int unit) { applyTemperatureUnit(unit); });
    emit currentUnitChanged();
}

void TemperatureAppletController::configureGraph()
{
    const int sensorType = currentSensorType();
    const SensorTypeRange &range = rangeForSensorType(sensorType, chartRanges());
    ModuleChartAxis temperature;
    temperature.selections = {0};
    // The limits stay in the table's unit and travel with both units: 0 to 80 Celsius corresponds
    // to 32 to 176 Fahrenheit.
    temperature.minimum = range.minimum;
    temperature.maximum = range.maximum;
    temperature.fromUnit = range.unit;
    temperature.toUnit = currentTemperatureUnit();

    const bool twoProbes = sensorType == TemperatureDataProvider::TwoChannelProbeType;
    if (ChartSettingsType *chartSettings = chartSettingsType())
        chartSettings->setIsY2AxisActive(twoProbes);
    if (twoProbes) {
        // A copy, so both probes share limits and units and differ only in the selected channel.
        ModuleChartAxis secondProbe = temperature;
        secondProbe.selections = {1};
        setModuleChart(temperature, secondProbe, *m_temperatureDataProvider->unitConverter());
    } else {
        setModuleChart(temperature);
    }
}

} // namespace TamvorinUi
