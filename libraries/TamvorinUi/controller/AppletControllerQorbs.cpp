#include "AppletControllerQorbs.h"

#include "core/applet/DataProvider.h"
#include "core/connection/Scheduler.h"
#include "core/device/DeviceQorbs.h"

#include <QPointer>

namespace TamvorinUi {

using Tamvorin::BcmStatus;
using Tamvorin::WorkflowState;

AppletControllerQorbs::AppletControllerQorbs(QObject *parent)
    : AppletControllerBase(false, parent)
    , m_sensorTypeDescriptions(Tamvorin::readQorbsSensorTypeDescriptions())
    // Indicator (upper field, lower field) and sound of each indication.
    , m_errorBcmStatus(4, 5, 10)
    , m_preErrorBcmStatus(4, 5, 0)
    , m_alarmBcmStatus(4, 5, 15)
    , m_notifyBcmStatus(5, 5, 15)
    , m_runningBcmStatus(5, 5, 0)
    , m_holdBcmStatus(2, 3, 0)
    , m_preMeasurementBcmStatus(6, 3, 0)
    , m_measurementBcmStatus(6, 5, 0)
    , m_postMeasurementBcmStatus(7, 5, 0)
    , m_errorStateBcmStatus(4, 2, 0)
{
    setCompatibleDeviceTypes({});
    setCompatibleSelectableDevice(Tamvorin::SelectableDevice::DeviceType_QorbsModule);

    connect(this, &AppletControllerBase::isErrorChanged, this, &AppletControllerQorbs::updateBcm);
    connect(this, &AppletControllerBase::isPreErrorChanged, this, &AppletControllerQorbs::updateBcm);
    connect(this, &AppletControllerBase::isAlarmChanged, this, &AppletControllerQorbs::updateBcm);
    connect(this, &AppletControllerBase::isNotifyChanged, this, &AppletControllerQorbs::updateBcm);
    connect(this, &AppletControllerBase::isRunningChanged, this, &AppletControllerQorbs::updateBcm);
    connect(this, &AppletControllerBase::isHoldChanged, this, &AppletControllerQorbs::updateBcm);
    connect(this, &AppletControllerBase::workflowStateChanged, this, &AppletControllerQorbs::updateBcm);
    // A module that is current already answers with its button as well.
    connectModuleButton();
}

void AppletControllerQorbs::setCompatibleDeviceTypes(const QStringList &typeIds)
{
    m_compatibleDeviceTypes = typeIds;
    if (typeIds.isEmpty()) {
        setCompatibleDeviceNames({tr("QORBs measurement devices")});
        return;
    }

    const Tamvorin::QorbsSensorTypeDescription unknown;
    QStringList names;
    QString prefix;
    QString text;
    for (const QString &id : typeIds) {
        const QString family = id.left(2);
        if (family == prefix) {
            text += QStringLiteral(", ");
        } else {
            if (!text.isEmpty())
                names.append(text);
            prefix = family;
            text.clear();
        }
        const auto it = m_sensorTypeDescriptions.constFind(id);
        text += it != m_sensorTypeDescriptions.cend() ? it->description : unknown.description;
    }
    names.append(text);
    setCompatibleDeviceNames(names);
}

bool AppletControllerQorbs::isCompatibleDevice()
{
    Tamvorin::DeviceQorbs *module = currentDeviceQorbs();
    if (!module || module->devicePlatform() != Tamvorin::SelectableDevice::DeviceType_QorbsModule)
        return false;
    return m_compatibleDeviceTypes.isEmpty() || m_compatibleDeviceTypes.contains(module->deviceTypeCode());
}

void AppletControllerQorbs::updateMinMaxVisibility()
{
    const QList<bool> fourValues(4, true);
    setMinimumVisibleList(fourValues);
    setMaximumVisibleList(fourValues);
}

void AppletControllerQorbs::updateAverageVisibility()
{
    setAverageVisibleList({});
}

void AppletControllerQorbs::writeBcmStatus(const BcmStatus &status)
{
    // A placeholder module (none connected) drops what it is given.
    if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs())
        module->writeBcmStatus(status, QByteArray());
}

void AppletControllerQorbs::updateBcm()
{
    const WorkflowStateType state = workflowState();
    if (isError())
        writeBcmStatus(m_errorBcmStatus);
    else if (isPreError())
        writeBcmStatus(m_preErrorBcmStatus);
    else if (isNotify())
        writeBcmStatus(m_notifyBcmStatus);
    else if (state == WorkflowState::PreMeasurement)
        writeBcmStatus(m_preMeasurementBcmStatus);
    else if (state == WorkflowState::Measurement)
        writeBcmStatus(m_measurementBcmStatus);
    else if (state == WorkflowState::PostMeasurement)
        writeBcmStatus(m_postMeasurementBcmStatus);
    else if (state == WorkflowState::Error)
        writeBcmStatus(m_errorStateBcmStatus);
    else if (isRunning())
        writeBcmStatus(m_runningBcmStatus);
    else if (isHold())
        writeBcmStatus(m_holdBcmStatus);
    else if (state == WorkflowState::Settings) {
        if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs())
            module->resetBcmStatus();
    }
}

void AppletControllerQorbs::onConnectedStatusChanged(bool isDeviceConnected)
{
    AppletControllerBase::onConnectedStatusChanged(isDeviceConnected);
    if (isDeviceConnected)
        updateBcm();
}

void AppletControllerQorbs::onDeviceChanged()
{
    AppletControllerBase::onDeviceChanged();
    connectModuleButton();
}

void AppletControllerQorbs::connectModuleButton()
{
    if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs()) {
        connect(module, &Tamvorin::DeviceQorbs::qorbsButtonPressed, this, &AppletControllerQorbs::onQorbsButtonPressed,
                Qt::UniqueConnection);
        connect(module, &Tamvorin::DeviceQorbs::qorbsButtonPressedRepeated, this,
                &AppletControllerQorbs::onQorbsButtonPressedRepeated, Qt::UniqueConnection);
    }
}

void AppletControllerQorbs::onQorbsButtonPressed(BcmStatus bcmStatus)
{
    if (!isVisible())
        return;
    bcmStatus.setButtonPressed(false);
    bcmStatus.setSound(1);
    writeBcmStatus(bcmStatus);
    emit incrementSubWorkflowStateRequested();
}

void AppletControllerQorbs::onQorbsButtonPressedRepeated(BcmStatus bcmStatus)
{
    if (!isVisible())
        return;
    bcmStatus.setButtonPressed(false);
    writeBcmStatus(bcmStatus);
}

void AppletControllerQorbs::sendBcmSound()
{
    if (Tamvorin::DeviceQorbs *module = currentDeviceQorbs()) {
        BcmStatus status = module->bcmStatus();
        status.setSound(1);
        module->writeBcmStatus(status, QByteArray());
    }
    updateBcm();
}

void AppletControllerQorbs::scheduleBcmUpdate(int msec)
{
    Tamvorin::Scheduler *timers = scheduler() ? scheduler() : Tamvorin::Scheduler::system();
    QPointer<AppletControllerQorbs> self(this);
    timers->schedule(msec, this, [self]() {
        if (self)
            self->updateBcm();
    });
}

} // namespace TamvorinUi
