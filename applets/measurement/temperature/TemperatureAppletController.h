#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"
#include "libraries/TamvorinUi/controller/UnitChoice.h"

#include <QList>
#include <QStringList>

namespace TamvorinUi {

class TemperatureDataProvider;

// The temperature applet: the temperature of any module with a temperature
// channel (the probes, the two-channel probe with its difference, the
// humidity and pressure modules, the flow sensors) in °C or °F (kept in the
// settings as "TemperatureUnit"), with a chart scaled for the module.
class TemperatureAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(QStringList allowedTemperatureUnitDescriptionList READ allowedTemperatureUnitDescriptionList NOTIFY
                   allowedUnitListChanged)
    Q_PROPERTY(int currentUnitTemperatureIndex READ currentUnitTemperatureIndex NOTIFY currentUnitChanged)

public:
    static constexpr char ControllerName[] = "TemperatureAppletController";
    static constexpr char KeyTemperatureUnit[] = "TemperatureUnit";

    explicit TemperatureAppletController(QObject *parent = nullptr);
    ~TemperatureAppletController() override;

    // The modules of the applet, by sensor type code.
    static QStringList compatibleSensorTypes();
    // Chart range in °C by sensor type; the last row serves every other module.
    static const QList<SensorTypeRange> &chartRanges();

    QStringList allowedTemperatureUnitDescriptionList() const { return m_temperatureUnit.symbols(); }
    int currentUnitTemperatureIndex() const { return m_temperatureUnit.index(); }
    int currentTemperatureUnit() const { return m_temperatureUnit.unit(); }
    TemperatureDataProvider *temperatureDataProvider() const { return m_temperatureDataProvider; }

    // Chart 0: the temperature on Y1 in the range of the module, shown in the
    // chosen unit; the two-channel probe's T2 on Y2 with the same range and
    // the second axis on, otherwise Y2 empty and off.
    Q_INVOKABLE void configureGraph() override;
    // The unit at that position of allowedTemperatureUnitDescriptionList (°C
    // outside it); stored and announced at every call.
    Q_INVOKABLE void setCurrentUnitTemperatureIndex(int index);

private:
    ControllerSettingsGroup settingsGroup() const { return ControllerSettingsGroup(objectName()); }
    void applyTemperatureUnit(int unit);

    TemperatureDataProvider *m_temperatureDataProvider = nullptr;
    UnitChoice m_temperatureUnit;
};

} // namespace TamvorinUi
