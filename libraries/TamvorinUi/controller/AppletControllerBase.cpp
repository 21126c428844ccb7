#include "AppletControllerBase.h"

#include "AppletControllerServices.h"
#include "ApplicationControllerInterface.h"
#include "ControllerSettingsGroup.h"
#include "SignalDebouncer.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationDataCollection.h"
#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"

#include "core/applet/DataProvider.h"
#include "core/device/Clock.h"
#include "core/device/Device.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"
#include "core/device/DeviceQorbs.h"
#include "core/logger/DataLogger.h"
#include "core/measurement/InspectionType.h"
#include "core/measurement/MeasLocationType.h"

#include <QCoreApplication>
#include <QDebug>

namespace TamvorinUi {

using Tamvorin::WorkflowState;

AppletControllerBase::AppletControllerBase(bool useLocalDeviceProvider, QObject *parent)
    : QObject(parent)
    , m_useLocalDeviceProvider(useLocalDeviceProvider)
    , m_clock(Tamvorin::Clock::system())
{
    if (m_useLocalDeviceProvider) {
        m_deviceProvider = new Tamvorin::DeviceProvider();
    } else {
        m_deviceProvider = Tamvorin::DeviceProviderSingleton::instance()->deviceProvider();
        if (!m_deviceProvider) {
            // The application sets its provider before any applet exists; without
            // one (a tool loading the QML alone) the applet works on placeholders.
            qWarning() << "AppletControllerBase: no application device provider; using placeholders";
            m_useLocalDeviceProvider = true;
            m_deviceProvider = new Tamvorin::DeviceProvider();
        }
    }

    setObjectName(QLatin1String(DefaultAppletControllerName));

    connect(m_deviceProvider, &Tamvorin::DeviceProvider::deviceChanged, this, &AppletControllerBase::onDeviceChanged);
    connect(this, &AppletControllerBase::currentUnitChanged, this, &AppletControllerBase::onCurrentUnitChanged);

    m_currentDevice = m_deviceProvider->device();
    m_currentDeviceQorbs = m_deviceProvider->deviceQorbs();
    m_currentDeviceM6150 = m_deviceProvider->deviceM6150();
    connectCurrentDevice();

    m_compatibleDeviceNames = QStringList{tr("No Restrictions")};
    emit compatibleDeviceNamesChanged(m_compatibleDeviceNames);

    setDataProvider(new Tamvorin::DataProvider(m_deviceProvider, nullptr));
    setGraphMeasurementTimeInterval(DefaultGraphMeasurementTimeIntervalSeconds);

    m_debouncer = new SignalDebouncer(AvailableConfigurationDebounceMs, this);
    // The one route from the debouncer to the charts; only its input follows visibility.
    connect(m_debouncer, &SignalDebouncer::triggered, this, &AppletControllerBase::onAvailableConfigurationDebounced);

    m_defaultChartConfigurationDataCollection = new ChartConfigurationDataCollection(this);
    m_chartConfigurationDataCollection = new ChartConfigurationDataCollection(this);

    setChartConfigurationType(new ChartConfigurationType(objectName(), nullptr));
}

AppletControllerBase::~AppletControllerBase()
{
    disconnectAvailableConfigurationRoute();
    delete m_chartConfiguration;
    m_chartConfiguration = nullptr;
    delete m_dataProvider;
    m_dataProvider = nullptr;
    if (m_useLocalDeviceProvider)
        delete m_deviceProvider.data();
}

// --- seams --------------------------------------------------------------------------

void AppletControllerBase::setApplicationController(QVariant applicationControllerVariant)
{
    QObject *object = applicationControllerVariant.value<QObject *>();
    m_applicationController = qobject_cast<ApplicationControllerInterface *>(object);
    m_applicationControllerObject = m_applicationController ? object : nullptr;
    // Whether a PDF report can be made is the application's to say.
    emit exportOfferChanged();
    emit applicationControllerChanged();
}

ApplicationControllerInterface *AppletControllerBase::applicationController() const
{
    return m_applicationControllerObject ? m_applicationController : nullptr;
}

QString AppletControllerBase::applicationDataPath() const
{
    ApplicationControllerInterface *application = applicationController();
    return application ? application->getApplicationDataPath() : QString();
}

void AppletControllerBase::setScheduler(Tamvorin::Scheduler *scheduler)
{
    m_scheduler = scheduler;
    m_debouncer->setScheduler(scheduler);
    if (m_chartConfiguration)
        m_chartConfiguration->setScheduler(scheduler);
}

void AppletControllerBase::setClock(const Tamvorin::Clock *clock)
{
    m_clock = clock ? clock : Tamvorin::Clock::system();
}

QDateTime AppletControllerBase::now() const
{
    return m_clock->now();
}

void AppletControllerBase::setLoggedDataParser(QObject *parser)
{
    if (parser == m_loggedDataParser)
        return;
    delete m_loggedDataParser.data();
    m_loggedDataParser = parser;
    if (parser)
        parser->setParent(this);
}

Tamvorin::DeviceData *AppletControllerBase::deviceData()
{
    // The header data object belongs to a device data provider of the
    // controller's own, which comes with the device-data views.
    return nullptr;
}

// --- device binding -----------------------------------------------------------------

Tamvorin::Device *AppletControllerBase::currentDevice() const
{
    return m_currentDevice;
}

Tamvorin::DeviceQorbs *AppletControllerBase::currentDeviceQorbs() const
{
    return m_currentDeviceQorbs;
}

Tamvorin::DeviceM6150Extended *AppletControllerBase::currentDeviceM6150() const
{
    return m_currentDeviceM6150;
}

QString AppletControllerBase::deviceTypeId() const
{
    return m_currentDevice ? m_currentDevice->deviceTypeCode() : QString();
}

void AppletControllerBase::connectCurrentDevice()
{
    Tamvorin::Device *device = m_currentDevice;
    if (!device)
        return;
    // Links to earlier devices end with them (the provider destroys replaced devices).
    connect(device, &Tamvorin::Device::connectedStatusChanged, this, &AppletControllerBase::onConnectedStatusChanged,
            Qt::UniqueConnection);
    connect(device, &Tamvorin::Device::deviceDataChanged, this, &AppletControllerBase::onDeviceDataChanged,
            Qt::UniqueConnection);
    connect(device, &Tamvorin::Device::measurementDataChanged, this, &AppletControllerBase::onMeasurementDataChanged,
            Qt::UniqueConnection);
}

void AppletControllerBase::onDeviceChanged()
{
    if (!m_deviceProvider)
        return;
    m_currentDevice = m_deviceProvider->device();
    m_currentDeviceQorbs = m_deviceProvider->deviceQorbs();
    m_currentDeviceM6150 = m_deviceProvider->deviceM6150();
    connectCurrentDevice();
}

void AppletControllerBase::onConnectedStatusChanged(bool isDeviceConnected)
{
    if (m_isConnected == isDeviceConnected)
        return;
    m_isConnected = isDeviceConnected;
    emit isConnectedChanged(m_isConnected);
    if (isDeviceConnected)
        return;

    setIsCompatible(false);
    if (m_hasMeasurementData) {
        m_hasMeasurementData = false;
        if (m_workflowState != WorkflowState::PostMeasurement)
            incrementCurrentWorkflowState(false);
        emit hasMeasurementDataChanged(false);
    }
}

void AppletControllerBase::onDeviceDataChanged(Tamvorin::MeasurementEntityMultiHash deviceData)
{
    if (!deviceData.isEmpty()) {
        setIsCompatible(isCompatibleDevice());
        setHasDeviceData(true);
    } else {
        setHasDeviceData(false);
        setIsCompatible(false);
    }
    updateMinMaxVisibility();
    updateAverageVisibility();
    emit deviceTypeIdChanged(deviceTypeId());
}

void AppletControllerBase::onMeasurementDataChanged(Tamvorin::MeasurementEntityMultiHash measurementData)
{
    if (m_isCompatible && !measurementData.isEmpty()) {
        m_emptyMeasurementUpdates = 0;
        if (!m_hasMeasurementData) {
            m_hasMeasurementData = true;
            if (m_workflowState != WorkflowState::PostMeasurement)
                incrementCurrentWorkflowState(true);
            emit hasMeasurementDataChanged(true);
        }
        return;
    }

    ++m_emptyMeasurementUpdates;
    if (m_emptyMeasurementUpdates > ToleratedEmptyMeasurementUpdates && m_hasMeasurementData) {
        m_hasMeasurementData = false;
        if (m_workflowState != WorkflowState::PostMeasurement)
            incrementCurrentWorkflowState(false);
        emit hasMeasurementDataChanged(false);
    }
}

void AppletControllerBase::onCurrentUnitChanged()
{
}

void AppletControllerBase::onRequestIncrementWorkflowState()
{
    incrementCurrentWorkflowState(true);
}

bool AppletControllerBase::isCompatibleDevice()
{
    return m_currentDevice && m_currentDevice->devicePlatform() != Tamvorin::SelectableDevice::DeviceType_None;
}

void AppletControllerBase::updateMinMaxVisibility()
{
}

void AppletControllerBase::updateAverageVisibility()
{
}

// --- workflow -----------------------------------------------------------------------

bool AppletControllerBase::isRawValueLogActive() const
{
    ApplicationControllerInterface *application = applicationController();
    return application && application->adminMode()
        && application->adminModeType() == ApplicationControllerInterface::RawValueLogAdminModeType;
}

void AppletControllerBase::incrementCurrentWorkflowState(bool success)
{
    incrementWorkflowState(m_workflowState, success);
}

void AppletControllerBase::incrementWorkflowState(WorkflowStateType oldWorkflowState, bool success)
{
    if (!m_isVisible)
        return;
    const bool rawValueLog = isRawValueLogActive();
    switch (oldWorkflowState) {
    case WorkflowState::None:
        if (rawValueLog)
            m_dataProvider->setRawValueTableEnabled(false);
        if (success)
            setWorkflowState(WorkflowState::Settings);
        break;
    case WorkflowState::Settings:
        if (success) {
            // Enabling empties the table: every measurement logs from its own start.
            if (rawValueLog)
                m_dataProvider->setRawValueTableEnabled(true);
            setWorkflowState(m_usePreMeasurement ? WorkflowState::PreMeasurement : WorkflowState::Measurement);
        } else {
            setWorkflowState(WorkflowState::None);
        }
        break;
    case WorkflowState::PreMeasurement:
        if (success) {
            m_dataProvider->logLastSample();
            m_dataProvider->dataLogger()->clearLoggedValues();
            setWorkflowState(WorkflowState::Measurement);
        } else {
            setWorkflowState(WorkflowState::Error);
        }
        break;
    case WorkflowState::Measurement:
        if (success) {
            m_dataProvider->logLastSample();
            if (rawValueLog) {
                startRawValueLogWriter();
                m_dataProvider->setRawValueTableEnabled(false);
            }
            setWorkflowState(WorkflowState::PostMeasurement);
            setIsHold(true);
        } else {
            setWorkflowState(WorkflowState::Error);
        }
        break;
    case WorkflowState::PostMeasurement:
        if (success) {
            setIsHold(false);
            setWorkflowState(m_hasMeasurementData ? WorkflowState::Settings : WorkflowState::None);
        }
        m_dataProvider->dataLogger()->reset();
        break;
    case WorkflowState::Error:
        if (success)
            setWorkflowState(m_hasMeasurementData ? WorkflowState::Settings : WorkflowState::None);
        else
            setWorkflowState(WorkflowState::None);
        m_dataProvider->dataLogger()->reset();
        break;
    default:
        break;
    }
}

void AppletControllerBase::setWorkflowState(WorkflowStateType state)
{
    if (state == m_workflowState)
        return;
    if (state == WorkflowState::None && !m_isExternalLoggerUsed && m_chartConfiguration
        && m_chartConfiguration->chartCount() > 1) {
        for (int n = m_chartConfiguration->chartCount() - 1; n >= 1; --n)
            m_chartConfiguration->removeChartSettingsFromCollection(n);
    }
    const WorkflowStateType oldState = m_workflowState;
    m_workflowState = state;
    emit workflowStateChanged(state, oldState);
}

// --- visibility, hold and editing ---------------------------------------------------

void AppletControllerBase::setIsVisible(bool visible)
{
    if (visible == m_isVisible)
        return;
    MeasurementDataControllerInterface *measurementData = AppletControllerServices::measurementDataController();
    if (visible) {
        m_isVisible = true;
        // An applet whose instrument already delivers data starts in Settings.
        incrementCurrentWorkflowState(m_hasMeasurementData);
        connectAvailableConfigurationRoute();
        m_dataProvider->setStatisticsLogging(true);
        if (m_isCompatible) {
            Tamvorin::DataLogger *logger = m_dataProvider->dataLogger();
            emit logger->availableConfigurationsChanged(logger->availableConfigurations());
            handOverDataProvider();
        }
        emit isVisibleChanged(true);
        return;
    }

    incrementCurrentWorkflowState(false);
    m_dataProvider->clearLoggedData();
    disconnectAvailableConfigurationRoute();
    m_dataProvider->setStatisticsLogging(false);
    // The applet shown instead may have handed over its provider already.
    if (measurementData && measurementData->dataProvider() == m_dataProvider)
        measurementData->setDataProvider(nullptr);
    m_isVisible = false;
    emit isVisibleChanged(false);
}

void AppletControllerBase::setIsHold(bool hold)
{
    if (hold == m_isHold)
        return;
    m_isHold = hold;
    m_dataProvider->setHold(hold);
    m_dataViewInterface.setHold(hold);
    if (m_useEditableDataMode) {
        m_editableDataViewInterface.setHold(hold);
        if (!hold)
            m_editableDataViewInterface.setIsEditable(false);
    }
    emit isHoldChanged(hold);
}

void AppletControllerBase::setUseEditableDataMode(bool on)
{
    if (on == m_useEditableDataMode)
        return;
    m_useEditableDataMode = on;
    setIsHold(on);
    m_editableDataViewInterface.setIsEditable(on);
    emit useEditableDataModeChanged(on);
}

void AppletControllerBase::setShowEditableDataView(bool on)
{
    if (on == m_showEditableDataView)
        return;
    m_showEditableDataView = on;
    m_editableDataViewInterface.setDataProvider(on ? m_dataProvider : nullptr);
    emit showEditableDataViewChanged();
}

QVariant AppletControllerBase::dataViewInterfaceVariant()
{
    return QVariant::fromValue(&m_dataViewInterface);
}

QVariant AppletControllerBase::editableDataViewInterfaceVariant()
{
    return QVariant::fromValue(&m_editableDataViewInterface);
}

// --- data provider ------------------------------------------------------------------

void AppletControllerBase::setDataProvider(Tamvorin::DataProvider *dataProvider)
{
    if (!dataProvider || dataProvider == m_dataProvider)
        return;
    Tamvorin::DataProvider *previous = m_dataProvider;
    const bool routed = bool(m_availableConfigurationRoute);
    disconnectAvailableConfigurationRoute();
    disconnect(m_requestIncrementLink);

    m_dataProvider = dataProvider;
    m_dataViewInterface.setDataProvider(dataProvider);
    m_requestIncrementLink = connect(dataProvider, &Tamvorin::DataProvider::requestIncrementWorkflowState, this,
                                     &AppletControllerBase::onRequestIncrementWorkflowState);
    // A visible applet keeps its chart channels and its editable view on the new provider.
    if (routed)
        connectAvailableConfigurationRoute();
    if (m_showEditableDataView)
        m_editableDataViewInterface.setDataProvider(dataProvider);
    MeasurementDataControllerInterface *measurementData = AppletControllerServices::measurementDataController();
    if (previous && measurementData && measurementData->dataProvider() == previous)
        measurementData->setDataProvider(m_isVisible && m_isCompatible ? dataProvider : nullptr);
    delete previous;
}

void AppletControllerBase::resetMinMax()
{
    m_dataProvider->resetMinMax();
}

void AppletControllerBase::resetAvg()
{
    m_dataProvider->resetAverage();
}

void AppletControllerBase::setMinimumVisibleList(const QList<bool> &list)
{
    m_dataProvider->setMinimumVisibleList(list);
}

void AppletControllerBase::setMaximumVisibleList(const QList<bool> &list)
{
    m_dataProvider->setMaximumVisibleList(list);
}

void AppletControllerBase::setAverageVisibleList(const QList<bool> &list)
{
    m_dataProvider->setAverageVisibleList(list);
}

void AppletControllerBase::setProjectManagementValues(bool show, Tamvorin::DataProvider *appletDataProvider)
{
    if (!appletDataProvider)
        return;
    // Five label/value pairs; all empty when not shown.
    QString texts[2 * Tamvorin::DataProvider::ProjectInformationPairs];
    if (show) {
        ProjectSelectionInterface *selection = AppletControllerServices::projectSelection();
        const Tamvorin::MeasLocationType *room = selection ? selection->currentRoom() : nullptr;
        const Tamvorin::InspectionType *inspection = selection ? selection->currentInspection() : nullptr;
        auto joined = [](const QString &first, const QString &second) {
            return first.isEmpty() ? second : first + QLatin1Char(' ') + second;
        };
        if (room) {
            texts[0] = joined(room->building(), room->floor());
            texts[1] = joined(room->apartment(), room->room());
            texts[3] = room->measComment1();
            texts[5] = room->measComment2();
        }
        texts[2] = QCoreApplication::translate("TamvorinUi::MeasurementInput", "Comment");
        texts[4] = QCoreApplication::translate("TamvorinUi::DbActionsPage", "Information");
        texts[6] = QCoreApplication::translate("TamvorinUi::ProjectManagement", "Measuring point");
        texts[8] = QCoreApplication::translate("Tamvorin::LocationLabels", "Description");
        if (inspection) {
            texts[7] = inspection->objectType();
            texts[9] = inspection->objectDescr();
        }
    }
    appletDataProvider->setProjectInformationTexts(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5],
                                                   texts[6], texts[7], texts[8], texts[9]);
}

// --- plain state setters ------------------------------------------------------------

#define TAMVORIN_ASSIGN_WHEN_CHANGED(member, value, signal) \
    do {                                                     \
        if ((member) == (value))                             \
            return;                                          \
        (member) = (value);                                  \
        emit signal(member);                                 \
    } while (false)

void AppletControllerBase::setCompatibleSelectableDevice(SelectableDeviceType device)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_compatibleSelectableDevice, device, compatibleSelectableDeviceChanged);
}

void AppletControllerBase::setIsRunning(bool isRunning)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_isRunning, isRunning, isRunningChanged);
}

void AppletControllerBase::setWillLooseData(bool willLooseData)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_willLooseData, willLooseData, willLooseDataChanged);
}

void AppletControllerBase::setIsPreError(bool isPreError)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_isPreError, isPreError, isPreErrorChanged);
}

void AppletControllerBase::setIsError(bool isError)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_isError, isError, isErrorChanged);
}

void AppletControllerBase::setIsAlarm(bool isAlarm)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_isAlarm, isAlarm, isAlarmChanged);
}

void AppletControllerBase::setIsNotify(bool isNotify)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_isNotify, isNotify, isNotifyChanged);
}

void AppletControllerBase::assignExpertMode(bool expertMode)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_expertMode, expertMode, expertModeChanged);
}

void AppletControllerBase::setIsConnected(bool isConnected)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_isConnected, isConnected, isConnectedChanged);
}

void AppletControllerBase::setHasDeviceData(bool hasDeviceData)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_hasDeviceData, hasDeviceData, hasDeviceDataChanged);
}

void AppletControllerBase::setIsCompatible(bool isCompatible)
{
    if (isCompatible == m_isCompatible)
        return;
    m_isCompatible = isCompatible;
    emit isCompatibleChanged(isCompatible);
    // An applet opened before its instrument's first values: the stored
    // measurement takes them once they have come. (Its chart learns the
    // channels from the logger itself; announcing them again here would
    // replace a chart of stored data with the live channels.)
    if (isCompatible && m_isVisible)
        handOverDataProvider();
}

void AppletControllerBase::handOverDataProvider()
{
    MeasurementDataControllerInterface *measurementData = AppletControllerServices::measurementDataController();
    if (measurementData && measurementData->dataProvider() != m_dataProvider)
        measurementData->setDataProvider(m_dataProvider);
}

void AppletControllerBase::setHasMeasurementData(bool hasMeasurementData)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_hasMeasurementData, hasMeasurementData, hasMeasurementDataChanged);
}

void AppletControllerBase::setCompatibleDeviceNames(const QStringList &names)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_compatibleDeviceNames, names, compatibleDeviceNamesChanged);
}

void AppletControllerBase::setExportFormatNames(const QStringList &names)
{
    if (names == m_exportFormatNames)
        return;
    m_exportFormatNames = names;
    emit exportFormatNamesChanged(m_exportFormatNames);
    emit exportOfferChanged();
}

void AppletControllerBase::setIsExternalLoggerUsed(bool isExternalLoggerUsed)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_isExternalLoggerUsed, isExternalLoggerUsed, isExternalLoggerUsedChanged);
}

void AppletControllerBase::setUsePreMeasurement(bool usePreMeasurement)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_usePreMeasurement, usePreMeasurement, usePreMeasurementChanged);
}

void AppletControllerBase::setExportErrorText(QString exportErrorText)
{
    TAMVORIN_ASSIGN_WHEN_CHANGED(m_exportErrorText, exportErrorText, exportErrorTextChanged);
}

#undef TAMVORIN_ASSIGN_WHEN_CHANGED

void AppletControllerBase::setCurrentMeasurementTime(qulonglong time)
{
    if (time == m_currentMeasurementTime)
        return;
    m_currentMeasurementTime = time;
    emit currentMeasurementTimeChanged();
}

void AppletControllerBase::setExpertMode(bool expertMode)
{
    m_expertMode = expertMode;
    emit expertModeChanged(expertMode);
    ControllerSettingsGroup(objectName()).setValue(QLatin1String(KeyExpertMode), expertMode);
}

void AppletControllerBase::setEnableReportTableLayout(bool enable)
{
    m_enableReportTableLayout = enable;
    emit enableReportTableLayoutChanged(enable);
}

} // namespace TamvorinUi
