#pragma once

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"

#include <QString>

namespace TamvorinUi {

// Data flow of the air-flow applet: a differential-pressure module at a pitot
// tube. Holds what the controller chooses (units, pitot factor, test-object
// shape, its name and cross-section) and reports whether the module applies
// a pitot factor of its own. The velocity and volume-flow computation is not
// part of it yet: it shows the module's values as the base selects them.
class AirFlowDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    // Test-object shapes by index.
    enum TestObjectShape { Shape_NotDefined = 0, Shape_Circular = 1, Shape_Rectangular = 2 };
    // The module type that brings its own pitot factor (and temperature and
    // absolute pressure).
    static constexpr char InternalPitotFactorModuleType[] = "410";

    explicit AirFlowDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // Each stores the unit that quantity is converted to and emits unitChanged.
    void setPressureUnit(int unit);
    void setTemperatureUnit(int unit);
    void setVolumeFlowUnit(int unit);
    void setAirFlowUnit(int unit);
    int pressureUnit() const { return m_pressureUnit; }
    int temperatureUnit() const { return m_temperatureUnit; }
    int volumeFlowUnit() const { return m_volumeFlowUnit; }
    int airFlowUnit() const { return m_airFlowUnit; }

    // The factor for modules without one of their own.
    void setPitotFactor(double factor) { m_pitotFactor = factor; }
    double pitotFactor() const { return m_pitotFactor; }
    // In m²; a volume flow needs a defined shape and a cross-section above 0.
    void setShapeCrossSection(double crossSection) { m_shapeCrossSection = crossSection; }
    double shapeCrossSection() const { return m_shapeCrossSection; }
    // Changing between "not defined" and a defined shape starts the logged
    // series again (the charted quantity changes with it).
    void setCurrentTestObjectShape(int shape);
    int currentTestObjectShape() const { return m_currentTestObjectShape; }
    // The shape's name as the result rows show it.
    void setTestObjectShapeName(const QString &name) { m_testObjectShapeName = name; }
    QString testObjectShapeName() const { return m_testObjectShapeName; }

    // An unchanged state is ignored; otherwise the state is taken and the
    // device's current data are processed again.
    void setWorkflowState(Tamvorin::WorkflowState::WorkflowStateType state);
    Tamvorin::WorkflowState::WorkflowStateType workflowState() const { return m_workflowState; }

    // In Settings, each pass tells whether the module applies its own pitot factor.
    void updateSensorState(Tamvorin::MeasurementEntityMultiMap &data) override;

signals:
    void useInternalPitotFactorChanged(bool useInternal);

private:
    int m_pressureUnit = 11;     // hPa
    int m_temperatureUnit = 8;   // °C
    int m_volumeFlowUnit = 35;   // m³/h
    int m_airFlowUnit = 28;      // m/s
    double m_pitotFactor = 1.0;
    double m_shapeCrossSection = 0.0;
    int m_currentTestObjectShape = Shape_NotDefined;
    QString m_testObjectShapeName;
    Tamvorin::WorkflowState::WorkflowStateType m_workflowState = Tamvorin::WorkflowState::None;
};

} // namespace TamvorinUi
