#pragma once

#include "PyrovaneSensorState.h"

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"
#include "libraries/TamvorinUi/controller/UnitChoice.h"

#include <QStringList>

#include <functional>

namespace TamvorinUi {

class PyrovaneDataProvider;

// The flow and temperature applet: live volume flow and water temperature of
// a module "420" or "421" and, between Start and Stop, time, volume,
// temperatures, average flow and heat flow. Keeps the display units
// ("TemperatureUnit": °C, °F; "VolumeFlowUnit": l/s, l/min, l/h), the chart
// (flow and volume on Y1, temperature on Y2) and turns the module's states
// into error and warning flags while the applet is visible; water in the
// housing raises the warning once and keeps it until the applet is left.
//
// The base of the applets built on the same module, which bring their own
// provider and settings group through the protected constructor.
class PyrovaneAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(QStringList allowedTemperatureUnitDescriptionList READ allowedTemperatureUnitDescriptionList NOTIFY
                   allowedUnitListChanged)
    Q_PROPERTY(int currentUnitTemperatureIndex READ currentUnitTemperatureIndex NOTIFY currentUnitChanged)
    Q_PROPERTY(QStringList allowedVolumeFlowUnitDescriptionList READ allowedVolumeFlowUnitDescriptionList NOTIFY
                   allowedUnitListChanged)
    Q_PROPERTY(int currentUnitVolumeFlowIndex READ currentUnitVolumeFlowIndex NOTIFY currentUnitChanged)
    Q_PROPERTY(TamvorinUi::PyrovaneSensorState::SensorStateType sensorState READ sensorState NOTIFY sensorStateChanged)

public:
    using SensorStateType = PyrovaneSensorState::SensorStateType;
    using ProviderFactory = std::function<PyrovaneDataProvider *(Tamvorin::DeviceProvider *)>;

    static constexpr char ControllerName[] = "PyrovaneAppletController";
    static constexpr char KeyTemperatureUnit[] = "TemperatureUnit";
    static constexpr char KeyVolumeFlowUnit[] = "VolumeFlowUnit";

    explicit PyrovaneAppletController(QObject *parent = nullptr);
    ~PyrovaneAppletController() override;

    QStringList allowedTemperatureUnitDescriptionList() const { return m_temperatureUnit.symbols(); }
    int currentUnitTemperatureIndex() const { return m_temperatureUnit.index(); }
    QStringList allowedVolumeFlowUnitDescriptionList() const { return m_volumeFlowUnit.symbols(); }
    int currentUnitVolumeFlowIndex() const { return m_volumeFlowUnit.index(); }
    int currentTemperatureUnit() const { return m_temperatureUnit.unit(); }
    int currentVolumeFlowUnit() const { return m_volumeFlowUnit.unit(); }
    SensorStateType sensorState() const { return m_sensorState; }
    bool isWaterInDeviceReported() const { return m_waterInDeviceReported; }

    PyrovaneDataProvider *pyrovaneDataProvider() const { return m_pyrovaneDataProvider; }
    const Tamvorin::AllowedUnitList &allowedTemperatureUnits() const { return m_temperatureUnit.allowedUnits(); }
    const Tamvorin::AllowedUnitList &allowedVolumeFlowUnits() const { return m_volumeFlowUnit.allowedUnits(); }
    static int defaultTemperatureUnit() { return 8; }
    static int defaultVolumeFlowUnit() { return 31; }

    // Chart 0: volume flow and volume on Y1 (0 to 18 l/min), the water
    // temperature on Y2 (0 to 80 °C), each shown in the chosen unit.
    Q_INVOKABLE void configureGraph() override;
    // The unit at that position (the default outside the list); stored,
    // handed to the provider (which restarts its loggers) and announced at every call.
    Q_INVOKABLE void setCurrentUnitTemperatureIndex(int index);
    Q_INVOKABLE void setCurrentUnitVolumeFlowIndex(int index);

    // The data view of these applets shows no minimum and maximum.
    void updateMinMaxVisibility() override {}
    // Passes the state on to the provider after the framework took it; a
    // module in a tilt or overflow state keeps showing its error.
    void setWorkflowState(WorkflowStateType state) override;

public slots:
    // Fills (or clears) the project rows of the provider.
    void setProjectManagementValues(bool show);

signals:
    void sensorStateChanged(TamvorinUi::PyrovaneSensorState::SensorStateType sensorState,
                            TamvorinUi::PyrovaneSensorState::SensorStateType oldSensorState);

protected:
    // An applet on the same module: its settings group and its provider.
    PyrovaneAppletController(QObject *parent, const QString &name, const ProviderFactory &makeProvider);

    ControllerSettingsGroup settingsGroup() const { return ControllerSettingsGroup(objectName()); }

protected slots:
    void setSensorState(TamvorinUi::PyrovaneSensorState::SensorStateType sensorState, bool usePreError = true);

private:
    void applyTemperatureUnit(int unit);
    void applyVolumeFlowUnit(int unit);

    PyrovaneDataProvider *m_pyrovaneDataProvider = nullptr;
    UnitChoice m_temperatureUnit;
    UnitChoice m_volumeFlowUnit;
    SensorStateType m_sensorState = PyrovaneSensorState::SensorState_None;
    bool m_waterInDeviceReported = false;
};

} // namespace TamvorinUi
