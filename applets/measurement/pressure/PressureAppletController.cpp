/*
 * Ties the user's pressure unit, the data provider and the chart of the applet together. A picked
 * unit goes through m_pressureUnit, whose callback passes it on to the provider, while the chart
 * setup reads the same choice back through currentPressureUnit(). In the constructor the provider
 * has to exist before the stored unit is loaded, because the callback given to load dereferences
 * it.
 */
#include "PressureAppletController.h"

#include "PressureDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"

#include "core/device/DeviceQorbs.h"
#include "core/measurement/Units.h"

namespace TamvorinUi {

PressureAppletController::PressureAppletController(QObject *parent)
    : AppletControllerQorbs(parent)
    , m_pressureUnit(QLatin1String(KeyPressureUnit), pressureUnitChoices(), DefaultPressureUnit)
{
    // Set first, because objectName() is handed to the chart configuration at the end of this
    // constructor.
    setObjectName(QLatin1String(ControllerName));
    setCompatibleDeviceTypes(compatibleSensorTypes());
    offerExportFormats({QStringLiteral("PDF"), QStringLiteral("CSV")});

    m_pressureDataProvider = adoptDataProvider(new PressureDataProvider(deviceProvider(), nullptr));
    emit allowedUnitListChanged();
    m_pressureUnit.load(settingsGroup(), [this](int unit) { applyPressureUnit(unit); });
    emit currentUnitChanged();

    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));
}

PressureAppletController::~PressureAppletController() = default;

QStringList PressureAppletController::compatibleSensorTypes()
{
    return {QStringLiteral("310"), QStringLiteral("320"), QStringLiteral("322"), QStringLiteral("333"),
            QStringLiteral("335"), QStringLiteral("340"), QStringLiteral("341"), QStringLiteral("342"),
            QStringLiteral("360"), QStringLiteral("361"), QStringLiteral("362"), QStringLiteral("370"),
            QStringLiteral("385"), QStringLiteral("386"), QStringLiteral("410")};
}

// Limits are in the unit of their own row, not the chosen one: type 340 spans -1000 to 6000 hPa,
// type 370 spans -1 to 25 bar. A type added to compatibleSensorTypes() without a row here falls to
// the last one, -20 to 20 hPa.
const QList<SensorTypeRange> &PressureAppletController::chartRanges()
{
    static const QList<SensorTypeRange> table = {
            {{310}, -20, 20, Tamvorin::UNIT_PRESSURE_Pa},
            {{320, 322}, -180, 180, Tamvorin::UNIT_PRESSURE_hPa},
            {{333, 335}, -1000, 2000, Tamvorin::UNIT_PRESSURE_hPa},
            {{340, 341, 342}, -1000, 6000, Tamvorin::UNIT_PRESSURE_hPa},
            {{360, 361, 362}, -1000, 20000, Tamvorin::UNIT_PRESSURE_hPa},
            {{370}, -1, 25, Tamvorin::UNIT_PRESSURE_bar},
            {{410}, -20, 20, Tamvorin::UNIT_PRESSURE_hPa},
            // Every other module (385, 386) and none.
            {{}, -20, 20, Tamvorin::UNIT_PRESSURE_hPa},
    };
    return table;
}

void PressureAppletController::applyPressureUnit(int unit)
{
    m_pressureDataProvider->setPressureUnit(unit);
}

void PressureAppletController::setCurrentUnitPressureIndex(int index)
{
    m_pressureUnit.select(index, settingsGroup(), [this](int unit) { applyPressureUnit(unit); });
    emit currentUnitChanged();
}

void PressureAppletController::configureGraph()
{
    setPressureChart(chartRanges(), currentPressureUnit());
}

void PressureAppletController::setZeroPoint()
{
    // Extremes gathered so far were measured against the old zero and would not compare with the
    // readings that follow.
    resetMinMax();
    sendZeroPoint();
}

void PressureAppletController::updateMinMaxVisibility()
{
    setMinimumVisibleList({true});
    setMaximumVisibleList({true});
}

} // namespace TamvorinUi
