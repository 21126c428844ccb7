/*
 * Connects the pages for setting up a logger with the LoggerConfig member, which holds the
 * configurations and does the work. Showing the applet starts the search for a logger's storage
 * and hiding it stops the search; each storage path found triggers an import and marks the logger
 * as connected. Selections and edits are passed on to LoggerConfig or to the current
 * configuration, and its change signals are emitted again from here. Writing and removing also
 * keep the last error text up to date.
 */
#include "DataLoggerConfigAppletController.h"

#include "core/logger/config/LoggerConfigEnums.h"

namespace TamvorinUi {

DataLoggerConfigAppletController::DataLoggerConfigAppletController(QObject *parent)
    : AppletControllerQorbs(parent)
    , m_loggerConfig(&sensorTypeDescriptions())
{
    setObjectName(QLatin1String(ControllerName));

    using Config = Tamvorin::LoggerConfig;
    using Self = DataLoggerConfigAppletController;
    // These connections join signal to signal, so each change in the configuration reaches the
    // pages without a slot in between.
    connect(&m_loggerConfig, &Config::loggerConfigDataChanged, this, &Self::loggerConfigDataChanged);
    connect(&m_loggerConfig, &Config::loggerConfigSortedLoggerConfigDataChanged, this,
            &Self::loggerConfigSortedLoggerConfigDataChanged);
    connect(&m_loggerConfig, &Config::currentLoggerConfigDataTypeChanged, this, &Self::currentLoggerConfigDataTypeChanged);
    connect(&m_loggerConfig, &Config::currentSelectedQorbsSensTypeChanged, this,
            &Self::currentSelectedQorbsSensTypeChanged);
    connect(&m_loggerConfig, &Config::loggerConfigAvailableQorbsSensChanged, this,
            &Self::loggerConfigAvailableQorbsSensChanged);
    connect(&m_loggerConfig, &Config::loggerConfigSortedAvailableQorbsSensChanged, this,
            &Self::loggerConfigSortedAvailableQorbsSensChanged);
    connect(&m_loggerConfig, &Config::loggerConfigAvailableQorbsSensorDataChanged, this,
            &Self::loggerConfigAvailableQorbsSensorDataChanged);
    connect(&m_loggerConfig, &Config::loggerConfigSortedAvailableQorbsSensorDataChanged, this,
            &Self::loggerConfigSortedAvailableQorbsSensorDataChanged);

    // The models are set up after the connections above, so a change signal raised during the
    // setup is already passed on.
    m_loggerConfig.initLoggerConfigDataModels();
    m_loggerConfig.initAvailableQorbsSensModels();

    // Connected after the model setup because this slot starts an import. The search itself does
    // not begin here but when the applet becomes visible.
    connect(&m_loggerConfig, &Config::storagePathChanged, this, &Self::onRemovableStoragePathChanged);
    connect(this, &AppletControllerBase::isVisibleChanged, this, &Self::onIsVisibleChanged);
}

DataLoggerConfigAppletController::~DataLoggerConfigAppletController()
{
    // Detection ends while the configuration member still exists; members are destroyed only after
    // this body has run.
    m_loggerConfig.stopStorageDetection();
}

QStringList DataLoggerConfigAppletController::loggerConfigStartTriggerList() const
{
    // The options are put together again on each call from the current trigger texts; nothing is
    // cached here. The stop and alert lists work the same way with their own option functions.
    return Tamvorin::startTriggerOptions(m_loggerConfig.startTriggerTexts());
}

QStringList DataLoggerConfigAppletController::loggerConfigStopTriggerList() const
{
    return Tamvorin::stopTriggerOptions(m_loggerConfig.stopTriggerTexts());
}

QStringList DataLoggerConfigAppletController::loggerConfigAlertTriggerList() const
{
    return Tamvorin::alertTriggerOptions(m_loggerConfig.alertTriggerTexts());
}

QStringList DataLoggerConfigAppletController::loggerConfigStorageModeList() const
{
    // Storage, power and notification modes share one option builder and differ only in the texts
    // passed in.
    return Tamvorin::modeOptions(m_loggerConfig.storageModeTexts());
}

QStringList DataLoggerConfigAppletController::loggerConfigPowerModeList() const
{
    return Tamvorin::modeOptions(m_loggerConfig.powerModeTexts());
}

QStringList DataLoggerConfigAppletController::loggerConfigNotificationList() const
{
    return Tamvorin::modeOptions(m_loggerConfig.notificationTexts());
}

void DataLoggerConfigAppletController::setLastErrorText(const QString &text)
{
    // An unchanged text is not signalled, so two failures in a row with the same message notify
    // once.
    if (m_lastErrorText == text)
        return;
    m_lastErrorText = text;
    emit lastErrorTextChanged(m_lastErrorText);
}

void DataLoggerConfigAppletController::onRemovableStoragePathChanged(const QString &storagePath)
{
    // Both branches notify even without a change: the pages reopen the
    // connection dialog on every poll that finds no logger.
    if (!storagePath.isEmpty()) {
        // The flag is set and the import called before the signal goes out, so a handler that
        // reads the connection state already sees the new value. A path reported again imports
        // again.
        m_qorbsInterfaceLoggerConnected = true;
        m_loggerConfig.importLoggerConfiguration();
        emit qorbsInterfaceLoggerConnectedChanged(true);
    } else {
        // Only the connection state changes here; configurations imported earlier are not touched.
        m_qorbsInterfaceLoggerConnected = false;
        emit qorbsInterfaceLoggerConnectedChanged(false);
    }
}

void DataLoggerConfigAppletController::onIsVisibleChanged(bool isVisible)
{
    // Ties the storage search to visibility, so a hidden applet does not keep looking for a
    // logger.
    if (isVisible)
        m_loggerConfig.startStorageDetection();
    else
        m_loggerConfig.stopStorageDetection();
}

// Gives a single number despite the plural name; addLoggerConfigData uses it as the profile number
// of a new configuration.
int DataLoggerConfigAppletController::getAvailableLoggerConfigProfileNumbers()
{
    return m_loggerConfig.getAvailableLoggerConfigProfileNumbers();
}

Tamvorin::LoggerConfigDataType *DataLoggerConfigAppletController::addLoggerConfigData()
{
    Tamvorin::LoggerConfigDataType *configuration = m_loggerConfig.addLoggerConfigData();
    // LoggerConfig may return null instead of a new configuration; null then goes to the caller
    // and no profile number is assigned. The number is asked for after the configuration has been
    // added.
    if (configuration)
        configuration->setCurrentLoggerConfigProfile(m_loggerConfig.getAvailableLoggerConfigProfileNumbers());
    return configuration;
}

void DataLoggerConfigAppletController::selectCurrentLoggerConfigData(int selectedIndex)
{
    m_loggerConfig.selectCurrentLoggerConfigData(selectedIndex);
}

void DataLoggerConfigAppletController::selectCurrentLoggerConfigDataFromProfileNumber(int profileNumber)
{
    m_loggerConfig.selectCurrentLoggerConfigDataFromProfileNumber(profileNumber);
}

void DataLoggerConfigAppletController::selectPluggedQorbsSens()
{
    m_loggerConfig.selectPluggedQorbsSens();
}

void DataLoggerConfigAppletController::importLoggerConfiguration()
{
    // Runs the same import as a newly found storage path, but leaves the connection flag alone and
    // emits no connection signal.
    m_loggerConfig.importLoggerConfiguration();
}

void DataLoggerConfigAppletController::restoreCurrentLoggerConfigurationData()
{
    m_loggerConfig.restoreCurrentLoggerConfigurationData();
}

bool DataLoggerConfigAppletController::writeCurrentLoggerConfiguration()
{
    const bool written = m_loggerConfig.writeCurrentLoggerConfiguration();
    // Success clears the text of an earlier failure; the configuration's own error is read only
    // when writing failed.
    setLastErrorText(written ? QString() : m_loggerConfig.lastError());
    return written;
}

bool DataLoggerConfigAppletController::removeLoggerConfigDataFromIndex(int selectedIndex)
{
    const bool removed = m_loggerConfig.removeLoggerConfigDataFromIndex(selectedIndex);
    // Shares the error text with writing, so a successful removal also clears a message left by a
    // failed write.
    setLastErrorText(removed ? QString() : m_loggerConfig.lastError());
    return removed;
}

bool DataLoggerConfigAppletController::isCurrentLoggerConfigurationStored() const
{
    return m_loggerConfig.isCurrentLoggerConfigurationStored();
}

void DataLoggerConfigAppletController::selectLoggerConfigQorbsSens(int selectedIndex)
{
    m_loggerConfig.selectLoggerConfigQorbsSens(selectedIndex);
}

void DataLoggerConfigAppletController::selectLoggerConfigStartTrigger(int selectedIndex)
{
    // The index is handed on unchanged and without a range check here, as in the other trigger and
    // sensor selections.
    m_loggerConfig.selectLoggerConfigStartTrigger(selectedIndex);
}

void DataLoggerConfigAppletController::selectLoggerConfigStopTrigger(int selectedIndex)
{
    m_loggerConfig.selectLoggerConfigStopTrigger(selectedIndex);
}

void DataLoggerConfigAppletController::selectLoggerConfigAlertTrigger(int selectedIndex)
{
    m_loggerConfig.selectLoggerConfigAlertTrigger(selectedIndex);
}

void DataLoggerConfigAppletController::selectLoggerConfigStartQorbsSensorData(int selectedIndex)
{
    // Start, stop and alert each have their own sensor value selection, separate from the choice
    // of the trigger.
    m_loggerConfig.selectLoggerConfigStartQorbsSensorData(selectedIndex);
}

void DataLoggerConfigAppletController::selectLoggerConfigStopQorbsSensorData(int selectedIndex)
{
    m_loggerConfig.selectLoggerConfigStopQorbsSensorData(selectedIndex);
}

void DataLoggerConfigAppletController::selectLoggerConfigAlertQorbsSensorData(int selectedIndex)
{
    m_loggerConfig.selectLoggerConfigAlertQorbsSensorData(selectedIndex);
}

void DataLoggerConfigAppletController::selectLoggerConfigStorageMode(int selectedIndex)
{
    // Unlike the trigger selections, this sets the mode directly on the current configuration,
    // with the list index as the mode value. Without a current configuration the call does
    // nothing.
    if (Tamvorin::LoggerConfigDataType *configuration = currentLoggerConfigDataType())
        configuration->setStorageMode(selectedIndex);
}

void DataLoggerConfigAppletController::selectLoggerConfigPowerMode(int selectedIndex)
{
    // The null check matters because a page can make this choice while no configuration is
    // selected.
    if (Tamvorin::LoggerConfigDataType *configuration = currentLoggerConfigDataType())
        configuration->setPowerMode(selectedIndex);
}

void DataLoggerConfigAppletController::selectLoggerConfigNotification(int selectedIndex)
{
    // The index is stored as the notification mode itself, with no mapping in between; with no
    // current configuration it is dropped.
    if (Tamvorin::LoggerConfigDataType *configuration = currentLoggerConfigDataType())
        configuration->setNotificationMode(selectedIndex);
}

} // namespace TamvorinUi
