#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"
#include "libraries/TamvorinUi/controller/UnitChoice.h"

#include <QList>
#include <QStringList>

namespace TamvorinUi {

class PressureDataProvider;

// The pressure applet: the live pressure of one pressure module, in the unit
// the user chose (kept in the settings as "PressureUnit"), the module's zero
// point and a chart scaled for the module's sensor.
class PressureAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(QStringList allowedPressureUnitDescriptionList READ allowedPressureUnitDescriptionList NOTIFY
                   allowedUnitListChanged)
    Q_PROPERTY(int currentUnitPressureIndex READ currentUnitPressureIndex NOTIFY currentUnitChanged)

public:
    static constexpr char ControllerName[] = "PressureAppletController";
    static constexpr char KeyPressureUnit[] = "PressureUnit";

    explicit PressureAppletController(QObject *parent = nullptr);
    ~PressureAppletController() override;

    // The modules of the applet, by sensor type code.
    static QStringList compatibleSensorTypes();
    // Chart range by sensor type; the last row serves every other module.
    static const QList<SensorTypeRange> &chartRanges();

    QStringList allowedPressureUnitDescriptionList() const { return m_pressureUnit.symbols(); }
    int currentUnitPressureIndex() const { return m_pressureUnit.index(); }
    int currentPressureUnit() const { return m_pressureUnit.unit(); }
    PressureDataProvider *pressureDataProvider() const { return m_pressureDataProvider; }

    // Chart 0: the pressure on Y1 in the range of the module's sensor, shown
    // in the chosen unit; Y2 empty.
    Q_INVOKABLE void configureGraph() override;
    // The unit at that position of allowedPressureUnitDescriptionList (hPa
    // outside it); stored and announced at every call.
    Q_INVOKABLE void setCurrentUnitPressureIndex(int index);
    // The module takes its present reading as zero: the provider shows zero
    // meanwhile, minimum and maximum start again, the module beeps and lights
    // up, and its normal indication returns after SoundIndicationMs.
    Q_INVOKABLE void setZeroPoint();

    // Minimum and maximum of the pressure only.
    void updateMinMaxVisibility() override;

private:
    ControllerSettingsGroup settingsGroup() const { return ControllerSettingsGroup(settingsGroupName()); }
    void applyPressureUnit(int unit);

    PressureDataProvider *m_pressureDataProvider = nullptr;
    UnitChoice m_pressureUnit;
};

} // namespace TamvorinUi
