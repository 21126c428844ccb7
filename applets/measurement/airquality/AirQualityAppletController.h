#pragma once

#include "AirQualitySensorState.h"

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"
#include "libraries/TamvorinUi/controller/UnitChoice.h"

#include <QStringList>

namespace TamvorinUi {

class AirQualityDataProvider;

// Controller of the indoor-air-quality applet (modules "135", "136", "120",
// "130"). Keeps the temperature and gas units and the user's permission to
// calibrate, follows the module's sensor state as the provider derives it
// (with a sound when warm-up or calibration is over), starts the module's
// calibration, and chooses the minimum/maximum texts and the chart per type.
//
// Settings group "AirQualityAppletController": "TemperatureUnit", "GasUnit",
// "CalibrationMode", besides the base's keys.
class AirQualityAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(QStringList allowedTemperatureUnitDescriptionList READ allowedTemperatureUnitDescriptionList
                       NOTIFY allowedUnitListChanged)
    Q_PROPERTY(int currentUnitTemperatureIndex READ currentUnitTemperatureIndex NOTIFY currentUnitChanged)
    Q_PROPERTY(QStringList allowedGasUnitDescriptionList READ allowedGasUnitDescriptionList
                       NOTIFY allowedUnitListChanged)
    Q_PROPERTY(int currentUnitGasIndex READ currentUnitGasIndex NOTIFY currentUnitChanged)
    Q_PROPERTY(bool calibrationMode READ calibrationMode NOTIFY calibrationModeChanged)
    Q_PROPERTY(TamvorinUi::AirQualitySensorState::SensorStateType sensorState READ sensorState
                       NOTIFY sensorStateChanged)
public:
    using SensorStateType = AirQualitySensorState::SensorStateType;

    static constexpr char ControllerName[] = "AirQualityAppletController";
    static constexpr char KeyCalibrationMode[] = "CalibrationMode";

    explicit AirQualityAppletController(QObject *parent = nullptr);
    ~AirQualityAppletController() override;

    QStringList allowedTemperatureUnitDescriptionList() const { return m_temperature.symbols(); }
    int currentUnitTemperatureIndex() const { return m_temperature.index(); }
    QStringList allowedGasUnitDescriptionList() const { return m_gas.symbols(); }
    int currentUnitGasIndex() const { return m_gas.index(); }
    int currentTemperatureUnit() const { return m_temperature.unit(); }
    int currentGasUnit() const { return m_gas.unit(); }
    bool calibrationMode() const { return m_calibrationMode; }
    SensorStateType sensorState() const { return m_sensorState; }

    AirQualityDataProvider *airQualityDataProvider() const { return m_airQualityDataProvider; }

    // Chart 0 by module type: the gas on Y1 (with its converter), ozone or
    // temperature and humidity on Y2 where the module has them.
    Q_INVOKABLE void configureGraph() override;
    Q_INVOKABLE void setCurrentUnitTemperatureIndex(int index);
    Q_INVOKABLE void setCurrentUnitGasIndex(int index);
    // Stores and signals also an unchanged value.
    Q_INVOKABLE void setCalibrationMode(bool calibrationMode);
    // Sends the module its calibration command: "Z_SCAL_B_170" to "135" and
    // "136", "Z_ZERO" to "130"; other modules get nothing.
    Q_INVOKABLE void startCalibration();

    // Minimum and maximum for the positions of the module's gas values.
    void updateMinMaxVisibility() override;
    // The base's step, then the provider's.
    void setWorkflowState(WorkflowStateType state) override;

signals:
    void calibrationModeChanged(bool calibrationMode);
    void sensorStateChanged(TamvorinUi::AirQualitySensorState::SensorStateType sensorState,
                            TamvorinUi::AirQualitySensorState::SensorStateType oldSensorState);

protected slots:
    // Takes a changed state; the module sounds once when its warm-up or
    // calibration is over (not when it stops sending data).
    void setSensorState(TamvorinUi::AirQualitySensorState::SensorStateType sensorState);

private:
    ControllerSettingsGroup settings() const { return ControllerSettingsGroup(objectName()); }

    AirQualityDataProvider *m_airQualityDataProvider = nullptr;
    UnitChoice m_temperature;
    UnitChoice m_gas;
    bool m_calibrationMode = false;
    SensorStateType m_sensorState = AirQualitySensorState::SensorState_None;
};

} // namespace TamvorinUi
