#pragma once

#include "core/applet/DataProvider.h"
#include "core/applet/WorkflowState.h"

#include <QString>

namespace TamvorinUi {

// Data flow of the tightness and load test applets: the settings of the test
// as the controller hands them over (pressure unit, allowed pressure loss,
// maximum stabilization and measurement times, test object, test medium and
// line-volume class) and the applet's workflow step.
//
// Measuring the start and end pressure, timing the phases and building the
// result rows is not done here yet: the provider keeps what it is given and
// otherwise shows the module's values like the base provider.
class TightnessDataProvider : public Tamvorin::DataProvider
{
    Q_OBJECT
public:
    using WorkflowStateType = Tamvorin::WorkflowState::WorkflowStateType;

    static constexpr int DefaultPressureUnit = 11; // hPa

    explicit TightnessDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // The unit pressures are shown in; emits unitChanged (which restarts the loggers).
    void setPressureUnit(int unit);
    int pressureUnit() const { return m_pressureUnit; }

    // In the selected pressure unit; shown in the result.
    void setAllowedPressureLoss(double loss) { m_allowedPressureLoss = loss; }
    double allowedPressureLoss() const { return m_allowedPressureLoss; }
    // Seconds after which the stabilization (pre-measurement) and the
    // measurement end.
    void setMaximumStabilizationTime(int seconds) { m_maximumStabilizationTime = seconds; }
    int maximumStabilizationTime() const { return m_maximumStabilizationTime; }
    void setMaximumMeasurementTime(int seconds) { m_maximumMeasurementTime = seconds; }
    int maximumMeasurementTime() const { return m_maximumMeasurementTime; }

    // The texts of the result rows, as shown to the user.
    QString testObject() const { return m_testObject; }
    QString testMedium() const { return m_testMedium; }
    QString lineVolume() const { return m_lineVolume; }

    // The applet's workflow step; an unchanged step is ignored.
    virtual void setWorkflowState(WorkflowStateType state);
    WorkflowStateType workflowState() const { return m_workflowState; }

public slots:
    void setTestObject(const QString &text) { m_testObject = text; }
    void setTestMedium(const QString &text) { m_testMedium = text; }
    void setLineVolume(const QString &text) { m_lineVolume = text; }

private:
    int m_pressureUnit = DefaultPressureUnit;
    double m_allowedPressureLoss = 0.0;
    int m_maximumStabilizationTime = 0;
    int m_maximumMeasurementTime = 0;
    QString m_testObject;
    QString m_testMedium;
    QString m_lineVolume;
    WorkflowStateType m_workflowState = Tamvorin::WorkflowState::None;
};

} // namespace TamvorinUi
