#include "PressureTestsDataProvider.h"

#include "PressureTestModels.h"

namespace TamvorinUi {

namespace {

void assignSetting(PressureTestSettingsValue *setting, const QString &type, const QString &value, const QString &unit)
{
    setting->setType(type);
    setting->setValue(value);
    setting->setUnit(unit);
}

} // namespace

PressureTestsDataProvider::PressureTestsDataProvider(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : TightnessDataProvider(deviceProvider, parent)
    , m_testPressure(new PressureTestSettingsValue(this))
    , m_operatingPressure(new PressureTestSettingsValue(this))
    , m_measEnvironment(new PressureTestSettingsValue(this))
    , m_pressureLoss(new PressureTestSettingsValue(this))
{
}

void PressureTestsDataProvider::setTestPressureSetting(const QString &type, const QString &value, const QString &unit)
{
    assignSetting(m_testPressure, type, value, unit);
}

void PressureTestsDataProvider::setOperatingPressureSetting(const QString &type, const QString &value,
                                                            const QString &unit)
{
    assignSetting(m_operatingPressure, type, value, unit);
}

void PressureTestsDataProvider::setMeasEnvironmentSetting(const QString &type, const QString &value,
                                                          const QString &unit)
{
    assignSetting(m_measEnvironment, type, value, unit);
}

void PressureTestsDataProvider::setPressureLossSetting(const QString &type, const QString &value, const QString &unit)
{
    assignSetting(m_pressureLoss, type, value, unit);
}

void PressureTestsDataProvider::setPressureLoss(bool on)
{
    if (on == m_lossState)
        return;
    m_lossState = on;
    emit pressureLossDetected();
}

void PressureTestsDataProvider::setWorkflowState(WorkflowStateType state)
{
    if (state != workflowState() && workflowState() == Tamvorin::WorkflowState::Settings)
        emit pressureTestSuccessful(false);
    TightnessDataProvider::setWorkflowState(state);
}

} // namespace TamvorinUi
