#pragma once

#include "applets/measurement/tightness/TightnessDataProvider.h"

#include <QString>

namespace TamvorinUi {

class PressureTestSettingsValue;

// Data flow of the normative pressure tests: the tightness provider's
// settings, and the settings of the chosen catalogue test (test pressure,
// operating pressure, measuring environment and allowed pressure loss as
// their catalogue rows, the test's name and the test pressure as a number).
//
// What it keeps and signals is in place; measuring the pressure against the
// test's start pressure and the verdict come with its measuring chain, which
// reports through setPressureLoss and the signals below.
class PressureTestsDataProvider : public TightnessDataProvider
{
    Q_OBJECT
public:
    explicit PressureTestsDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    QString testName() const { return m_testName; }
    void setTestName(const QString &name) { m_testName = name; }
    // In the unit of the test pressure row.
    double testPressureValue() const { return m_testPressureValue; }
    void setTestPressureValue(double value) { m_testPressureValue = value; }

    // Copies of the rows' texts (type, value, unit); no signal.
    void setTestPressureSetting(const QString &type, const QString &value, const QString &unit);
    void setOperatingPressureSetting(const QString &type, const QString &value, const QString &unit);
    void setMeasEnvironmentSetting(const QString &type, const QString &value, const QString &unit);
    void setPressureLossSetting(const QString &type, const QString &value, const QString &unit);
    const PressureTestSettingsValue &testPressureSetting() const { return *m_testPressure; }
    const PressureTestSettingsValue &operatingPressureSetting() const { return *m_operatingPressure; }
    const PressureTestSettingsValue &measEnvironmentSetting() const { return *m_measEnvironment; }
    const PressureTestSettingsValue &pressureLossSetting() const { return *m_pressureLoss; }

    // On while the pressure lies below 0.9 times the pressure at the start of
    // the measurement; off at first.
    bool isPressureLoss() const { return m_lossState; }
    // The measuring chain's report of the loss state; a change is signalled.
    void setPressureLoss(bool on);

    // Leaving Settings starts a measurement: its verdict is false until the
    // chain gives one.
    void setWorkflowState(WorkflowStateType state) override;

signals:
    void currentPressureValueChanged(double pressureValue);
    void pressureLossDetected();
    void pressureTestSuccessful(bool pressureTestSuccessful);

private:
    PressureTestSettingsValue *m_testPressure;
    PressureTestSettingsValue *m_operatingPressure;
    PressureTestSettingsValue *m_measEnvironment;
    PressureTestSettingsValue *m_pressureLoss;
    QString m_testName;
    double m_testPressureValue = 0.0;
    bool m_lossState = false;
};

} // namespace TamvorinUi
