#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"
#include "libraries/TamvorinUi/controller/UnitChoice.h"

#include <QStringList>

namespace TamvorinUi {

class HumidityDataProvider;

// Controller of the humidity applet: relative humidity and temperatures of a
// humidity module (types "280" and "136"), the temperature unit kept in the
// settings ("TemperatureUnit" in the group "HumidityAppletController"), and a
// chart with the humidity on the first and the temperatures on the second
// value axis.
class HumidityAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(QStringList allowedTemperatureUnitDescriptionList READ allowedTemperatureUnitDescriptionList NOTIFY
                   allowedUnitListChanged)
    Q_PROPERTY(int currentUnitTemperatureIndex READ currentUnitTemperatureIndex NOTIFY currentUnitChanged)

public:
    static constexpr char ControllerName[] = "HumidityAppletController";
    static constexpr char KeyTemperatureUnit[] = "TemperatureUnit";
    static constexpr int DefaultTemperatureUnit = 8; // °C

    // Chart ranges: humidity in percent, temperatures given in °C.
    static constexpr double HumidityMinimum = 0.0;
    static constexpr double HumidityMaximum = 100.0;
    static constexpr double TemperatureMinimum = -40.0;
    static constexpr double TemperatureMaximum = 125.0;

    explicit HumidityAppletController(QObject *parent = nullptr);
    ~HumidityAppletController() override;

    QStringList allowedTemperatureUnitDescriptionList() const { return m_temperatureUnit.symbols(); }
    int currentUnitTemperatureIndex() const { return m_temperatureUnit.index(); }
    int currentTemperatureUnit() const { return m_temperatureUnit.unit(); }
    HumidityDataProvider *humidityDataProvider() const { return m_humidityDataProvider; }

    Q_INVOKABLE void configureGraph() override;
    // The unit at that position (°C outside the list) is written, handed to the
    // provider and announced, also when it is the one in use.
    Q_INVOKABLE void setCurrentUnitTemperatureIndex(int index);

    // The base's step first, then the provider's.
    void setWorkflowState(WorkflowStateType state) override;

private:
    void applyTemperatureUnit(int unit);

    HumidityDataProvider *m_humidityDataProvider = nullptr;
    UnitChoice m_temperatureUnit;
};

} // namespace TamvorinUi
