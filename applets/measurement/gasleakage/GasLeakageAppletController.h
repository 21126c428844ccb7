#pragma once

#include "GasLeakageSensorState.h"

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"

#include <QMetaObject>

namespace TamvorinUi {

class GasLeakageDataProvider;

// Controller of the gas-leakage applet (gas-sensor module, type "110"): keeps
// the sensor state its data provider reads from the module, turns the gas
// concentration into the module's tone (a scale of 13 steps up to 2000 ppm,
// the alarm sound 2 from there on), lets the module's button mute that tone,
// and with the button acknowledges an overloaded or out-of-range sensor
// ("Z_HRV_ACK") or restarts a sensor in error ("Z_HRV_POWERON"). No unit
// choice; settings group "GasLeakageAppletController".
class GasLeakageAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(TamvorinUi::GasLeakageSensorState::SensorStateType sensorState READ sensorState NOTIFY
                   sensorStateChanged)

public:
    using SensorStateType = GasLeakageSensorState::SensorStateType;

    static constexpr char ControllerName[] = "GasLeakageAppletController";
    // The tone: ppm per step of the scale, the band around a step change,
    // and the concentration from which the alarm sound is used.
    static constexpr double SoundLimit = 2000.0;
    static constexpr double SoundStep = SoundLimit / 13.0;
    static constexpr double SoundHysteresis = 10.0;
    static constexpr int HighestToneSound = 15;
    static constexpr int AlarmSound = 2;
    static constexpr int SilentSound = 0;
    static constexpr int AcknowledgeSound = 1;
    static constexpr double ChartMaximumPpm = 2000.0;

    explicit GasLeakageAppletController(QObject *parent = nullptr);
    ~GasLeakageAppletController() override;

    SensorStateType sensorState() const { return m_sensorState; }
    bool isSoundMuted() const { return m_soundMuted; }
    GasLeakageDataProvider *gasLeakageDataProvider() const { return m_gasLeakageDataProvider; }

    Q_INVOKABLE void configureGraph() override;
    // The concentration shows its maximum only; the further values both.
    void updateMinMaxVisibility() override;

public slots:
    // Visible applet only: mutes the tone and acknowledges the press with
    // sound 1; an overloaded or out-of-range sensor is acknowledged
    // ("Z_HRV_ACK", the baseline restarts), a sensor in error is restarted
    // ("Z_HRV_POWERON"). The press never moves the workflow on.
    void onQorbsButtonPressed(Tamvorin::BcmStatus bcmStatus) override;

signals:
    void sensorStateChanged(TamvorinUi::GasLeakageSensorState::SensorStateType sensorState,
                            TamvorinUi::GasLeakageSensorState::SensorStateType oldSensorState);

protected slots:
    // Keeps the state; only an overload is the applet's error.
    void setSensorState(TamvorinUi::GasLeakageSensorState::SensorStateType sensorState);
    // The module's tone for a processed sample (the raw value is not used).
    virtual void setSound(double rawValue, double ppmValue);
    // The tone follows the samples only while the applet is shown.
    void onIsVisibleChanged(bool isVisible);

private:
    // Writes the status last written to the module again with sound s, unless
    // it has that sound already.
    void setModuleSound(int sound);
    void followAdminMode();

    GasLeakageDataProvider *m_gasLeakageDataProvider = nullptr;
    SensorStateType m_sensorState = GasLeakageSensorState::SensorState_None;
    bool m_soundMuted = false;
    QMetaObject::Connection m_soundLink;
    QMetaObject::Connection m_adminModeLink;
};

} // namespace TamvorinUi
