#pragma once

#include "libraries/TamvorinUi/controller/AppletControllerQorbs.h"
#include "libraries/TamvorinUi/controller/UnitChoice.h"

#include <QStringList>

#include <memory>

namespace TamvorinUi {

class BeepSound;
class FourPaTestDataProvider;

// The 4 Pa test: a timed differential-pressure measurement between the
// installation room and the outside, in Pa, on a DR13 or WD13 module. The
// technician opens and closes a window or door every 30 seconds; the program
// and the module beep at each 30 seconds of a running measurement. The page
// asks whether to stop once the progress reaches the maximum measurement
// time; the controller never stops a measurement itself.
class FourPaTestAppletController : public AppletControllerQorbs
{
    Q_OBJECT
    Q_PROPERTY(QStringList allowedPressureUnitDescriptionList READ allowedPressureUnitDescriptionList NOTIFY
                   allowedUnitListChanged)
    Q_PROPERTY(int currentUnitPressureIndex READ currentUnitPressureIndex NOTIFY currentUnitChanged)
    Q_PROPERTY(int maximumMeasurementTime READ maximumMeasurementTime WRITE setMaximumMeasurementTime NOTIFY
                   maximumMeasurementTimeChanged)
    Q_PROPERTY(int measurementProgressTime READ measurementProgressTime WRITE setMeasurementProgressTime NOTIFY
                   measurementProgressTimeChanged)

public:
    static constexpr char ControllerName[] = "FourPaTestAppletController";
    static constexpr char KeyPressureUnit[] = "PressureUnit";
    static constexpr char KeyMeasurementTime[] = "MeasurementTime";
    static constexpr int DefaultMaximumMeasurementTime = 300;
    // A beep at every multiple of this many seconds of a measurement.
    static constexpr int BeepIntervalSeconds = 30;
    // How long the module's buzzer sounds before its normal indication returns.
    static constexpr int BeepIndicationMs = 600;
    static constexpr char BeepSoundSource[] =
        "qrc:/libraries/TamvorinUi/components/data/m6150remote/resources/alarmbeep.wav";

    explicit FourPaTestAppletController(QObject *parent = nullptr);
    ~FourPaTestAppletController() override;

    static QStringList compatibleSensorTypes();

    QStringList allowedPressureUnitDescriptionList() const { return m_pressureUnit.symbols(); }
    int currentUnitPressureIndex() const { return m_pressureUnit.index(); }
    int currentPressureUnit() const { return m_pressureUnit.unit(); }
    int maximumMeasurementTime() const { return m_maximumMeasurementTime; }
    int measurementProgressTime() const { return m_measurementProgressTime; }
    FourPaTestDataProvider *pressureDataProvider() const { return m_pressureDataProvider; }

    // The program's beep (a sound effect on BeepSoundSource unless replaced).
    BeepSound *beepSound() const { return m_beepSound.get(); }
    void setBeepSound(std::unique_ptr<BeepSound> sound);

    // Chart 0: the pressure on Y1 from -10 to 10 Pa, whatever the module; Y2 empty.
    Q_INVOKABLE void configureGraph() override;
    Q_INVOKABLE void setCurrentUnitPressureIndex(int index);
    // As the pressure applet's zero point, but minimum and maximum stay.
    Q_INVOKABLE void setZeroPoint();

    // The 4 Pa test shows no minimum or maximum.
    void updateMinMaxVisibility() override;
    // The provider follows the step; a new measurement beeps again from its first 30 seconds.
    void setWorkflowState(WorkflowStateType state) override;

public slots:
    // Equal to the present value: nothing. Otherwise stored ("MeasurementTime"),
    // announced and handed to the provider.
    void setMaximumMeasurementTime(int maximumMeasurementTime);
    // The seconds of the running measurement, as the provider reports them.
    // A report of the second already shown does nothing, visible or not. At
    // each new multiple of BeepIntervalSeconds in Measurement the program
    // beeps and so does the module (sound 15 in its last status), whose
    // indication returns after BeepIndicationMs.
    void setMeasurementProgressTime(int measurementTimeProgress);

signals:
    void maximumMeasurementTimeChanged(int maximumMeasurementTime);
    void measurementProgressTimeChanged(int measurementProgressTime);

private:
    ControllerSettingsGroup settingsGroup() const { return ControllerSettingsGroup(settingsGroupName()); }
    void applyPressureUnit(int unit);
    void beep();

    FourPaTestDataProvider *m_pressureDataProvider = nullptr;
    UnitChoice m_pressureUnit;
    int m_maximumMeasurementTime = DefaultMaximumMeasurementTime;
    int m_measurementProgressTime = 0;
    // The multiple of BeepIntervalSeconds last beeped in this measurement.
    int m_lastBeepSecond = 0;
    // Last member: the sound goes first.
    std::unique_ptr<BeepSound> m_beepSound;
};

} // namespace TamvorinUi
