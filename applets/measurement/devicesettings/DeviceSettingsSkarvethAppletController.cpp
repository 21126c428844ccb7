/*
 * Holds the settings records of an M6150 analyser, sends them to it, exports them to files and
 * checks the service password. sendSerialData splits a text into packages and sendDataPackages
 * writes one at a time; an acknowledgement seen in onReceivedDataChanged releases the next, until
 * endTransmission empties the list after success or a timeout. These steps share the package list,
 * its index and the acknowledgement flag, while the ready state admits a new transmission and the
 * keep-alive. Showing the applet puts the connection into raw reply mode and stops the automatic
 * updates; hiding it hands the line back to live measuring.
 */
#include "DeviceSettingsSkarvethAppletController.h"

#include "libraries/TamvorinUi/controller/ControllerSettingsGroup.h"

#include "core/connection/Connection.h"
#include "core/connection/DeviceCodePages.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/device/m6150/settings/SettingsAcknowledgement.h"
#include "core/storage/StorageKind.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QSignalBlocker>
#include <QStandardPaths>
#include "core/settings/Settings.h"

namespace TamvorinUi {

using namespace Tamvorin;

namespace {
constexpr char UserIdKey[] = "serviceUserId";
// Older versions kept the password here in clear; it is removed at start.
constexpr char LegacyPasswordKey[] = "serviceUserPw";

// Every line break of the address becomes the analyser's line separator "$".
QString convertLineBreaks(QString text)
{
    // The pair has to go first: after the single characters, "A\r\nB" would end as "A$$B" instead
    // of "A$B".
    text.replace(QLatin1String("\r\n"), QLatin1String("$"));
    text.replace(QLatin1Char('\r'), QLatin1Char('$'));
    text.replace(QLatin1Char('\n'), QLatin1Char('$'));
    return text;
}

// Gives two spellings of one folder the same text, so that they can be compared. canonicalFilePath
// resolves links but returns an empty string for a path that does not exist; then the path is only
// tidied as text.
QString canonicalOrClean(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QDir::fromNativeSeparators(path)) : canonical;
}
} // namespace

DeviceSettingsSkarvethAppletController::DeviceSettingsSkarvethAppletController(QObject *parent)
    : AppletControllerM6150(false, parent)
    , m_checkTimer(this, [this]() { onCheckConnectionTimeout(); })
    , m_keepAliveTimer(this, [this]() { onKeepAliveTimerTimeout(); }, true)
    , m_passwordWaitTimer(this, [this]() { onPasswordWaitTick(); }, true)
{
    setObjectName(QLatin1String(ControllerName));
    m_storageDetection.setStorageKind(StorageKind_InstrumentMemory);
    connect(&m_storageDetection, &DeviceStorageDetection::storagePathChanged, this,
            &DeviceSettingsSkarvethAppletController::onStoragePathChanged);

    connect(this, &AppletControllerBase::isConnectedChanged, this,
            &DeviceSettingsSkarvethAppletController::onSkarvethDeviceConnected);
    connect(this, &AppletControllerBase::isVisibleChanged, this,
            &DeviceSettingsSkarvethAppletController::onIsVisibleChanged);
    // The records report their changes to the outside through this controller, under the same
    // names. The first load in loadedSettings blocks these signals; initDeviceSettings lets them
    // pass.
    connect(&m_deviceSettings, &DeviceSettings::deviceSettingsPrintAddressChanged, this,
            &DeviceSettingsSkarvethAppletController::deviceSettingsPrintAddressChanged);
    connect(&m_deviceSettings, &DeviceSettings::deviceSettingsUserFuelsChanged, this,
            &DeviceSettingsSkarvethAppletController::deviceSettingsUserFuelsChanged);
    connect(&m_deviceSettings, &DeviceSettings::deviceSettingsServiceAddressChanged, this,
            &DeviceSettingsSkarvethAppletController::deviceSettingsServiceAddressChanged);
    connect(&m_deviceSettings, &DeviceSettings::deviceSettingsServiceDateChanged, this,
            &DeviceSettingsSkarvethAppletController::deviceSettingsServiceDateChanged);
    connect(&m_deviceSettings, &DeviceSettings::deviceValidationValuesChanged, this,
            &DeviceSettingsSkarvethAppletController::deviceValidationValuesChanged);
    connect(&m_deviceSettings, &DeviceSettings::deviceSettingsCalibrationDataChanged, this,
            &DeviceSettingsSkarvethAppletController::deviceSettingsCalibrationDataChanged);
    connect(m_deviceSettings.serviceDongle(), &DeviceSettingsServiceDongle::currentDongleProcessStateChanged, this,
            &DeviceSettingsSkarvethAppletController::currentDongleProcessStateChanged);
    // Limits the wait for the reply to one package, not the whole transmission, as
    // sendDataPackages restarts this timer for each package.
    m_checkTimer.setInterval(AcknowledgeTimeoutMs);
    m_keepAliveTimer.setInterval(KeepAliveTickMs);
    m_passwordWaitTimer.setInterval(1000);

    const ControllerSettingsGroup group(settingsGroupName());
    const QString storedUserId = group.value(QLatin1String(UserIdKey), QString()).toString();
    if (storedUserId != m_userId)
        setUserId(storedUserId);
    // A password must never rest in the settings file.
    {
        Tamvorin::Settings settings;
        settings.beginGroup(settingsGroupName());
        if (settings.contains(QLatin1String(LegacyPasswordKey)))
            settings.remove(QLatin1String(LegacyPasswordKey));
    }

    // Without a valid configuration checkUserPassword refuses whatever is typed.
    m_passwordConfig = ServicePasswordConfig::fromFile(ServicePasswordConfig::defaultPath());
    // The settings files are read when the settings are first asked for: the
    // root view names this applet at start, and most starts never open it.
    if (isConnected())
        attachConnection();
}

DeviceSettingsSkarvethAppletController::~DeviceSettingsSkarvethAppletController()
{
    // The timer callbacks work on the connection and the package list, so they are stopped before
    // the links are cut.
    m_checkTimer.stop();
    m_keepAliveTimer.stop();
    m_passwordWaitTimer.stop();
    detachConnection();
    m_userPw.fill(QChar(u'\0'));
}

// The three timers and the dongle have to follow the base class to the new scheduler. A timer
// added to this class must be passed on here too, or it stays with its former scheduler.
void DeviceSettingsSkarvethAppletController::setScheduler(Scheduler *scheduler)
{
    AppletControllerM6150::setScheduler(scheduler);
    m_checkTimer.setScheduler(scheduler);
    m_keepAliveTimer.setScheduler(scheduler);
    m_passwordWaitTimer.setScheduler(scheduler);
    m_deviceSettings.serviceDongle()->setScheduler(scheduler);
}

void DeviceSettingsSkarvethAppletController::setServicePasswordConfig(const ServicePasswordConfig &config)
{
    const bool wasConfigured = m_passwordConfig.isValid();
    m_passwordConfig = config;
    // Only the change between configured and not configured is signalled; replacing one valid
    // configuration with another stays silent.
    if (wasConfigured != m_passwordConfig.isValid())
        emit servicePasswordConfiguredChanged();
}

// --- records -------------------------------------------------------------------------------

DeviceSettingAddressData *DeviceSettingsSkarvethAppletController::deviceSettingsPrintAddress() const
{
    // The record getters all go through loadedSettings, so whichever is called first reads the
    // settings files.
    return loadedSettings().deviceSettingsPrintAddress();
}
DeviceSettingUserFuels *DeviceSettingsSkarvethAppletController::deviceSettingsUserFuels() const
{
    return loadedSettings().deviceSettingsUserFuels();
}
DeviceSettingAddressData *DeviceSettingsSkarvethAppletController::deviceSettingsServiceAddress() const
{
    return loadedSettings().deviceSettingsServiceAddress();
}
DeviceSettingServiceDate *DeviceSettingsSkarvethAppletController::deviceSettingsServiceDate() const
{
    return loadedSettings().deviceSettingsServiceDate();
}
DeviceSettingsValidationValues *DeviceSettingsSkarvethAppletController::deviceValidationValues() const
{
    return loadedSettings().deviceValidationValues();
}
DeviceSettingCalibrationData *DeviceSettingsSkarvethAppletController::deviceSettingsCalibrationData() const
{
    return loadedSettings().deviceSettingsCalibrationData();
}

// Reads the records again even when they are already loaded, and tells the bindings so, unlike the
// quiet first load in loadedSettings.
void DeviceSettingsSkarvethAppletController::initDeviceSettings()
{
    // Set before loading, so that a getter called while the records are being read does not start
    // a second load.
    m_deviceSettingsLoaded = true;
    m_deviceSettings.loadDeviceSettings();
    m_deviceSettings.loadDeviceValidationValues();
    emit deviceSettingsChanged();
}

// The getters are const, yet the first of them has to fill the records; hence the const_cast and a
// loaded flag that can change in a const method.
DeviceSettings &DeviceSettingsSkarvethAppletController::loadedSettings() const
{
    auto *self = const_cast<DeviceSettingsSkarvethAppletController *>(this);
    if (!m_deviceSettingsLoaded) {
        m_deviceSettingsLoaded = true;
        // Quietly, as when they were read in the constructor: the first reader
        // may be a binding that is being evaluated, and the records keep
        // their objects, so nothing read before has changed.
        const QSignalBlocker quiet(&self->m_deviceSettings);
        // Both loads must stay inside this block: the signals are released at its closing brace,
        // and later changes are reported as usual.
        self->m_deviceSettings.loadDeviceSettings();
        self->m_deviceSettings.loadDeviceValidationValues();
    }
    return self->m_deviceSettings;
}

// --- properties ----------------------------------------------------------------------------

void DeviceSettingsSkarvethAppletController::setUserId(const QString &userId)
{
    if (m_userId == userId)
        return;
    m_userId = userId;
    // Saved before the signal, so a receiver that reads the settings finds the new id there.
    ControllerSettingsGroup(settingsGroupName()).setValue(QLatin1String(UserIdKey), m_userId);
    emit userIdChanged();
}

void DeviceSettingsSkarvethAppletController::setUserPw(const QString &userPw)
{
    if (m_userPw == userPw)
        return;
    m_userPw.fill(QChar(u'\0'));
    m_userPw = userPw;
    emit userPwChanged();
}

void DeviceSettingsSkarvethAppletController::setReadyToSend(bool readyToSend)
{
    // Unlike setUserPw and setSendData, this setter signals even when the value stays the same.
    // Losing readiness also restarts the idle count of the keep-alive.
    m_readyToSend = readyToSend;
    if (!readyToSend)
        m_keepAliveCounter = 0;
    emit readyToSendChanged();
}

void DeviceSettingsSkarvethAppletController::setSendData(const QString &sendData)
{
    if (m_sendData == sendData)
        return;
    m_sendData = sendData;
    emit sendDataChanged();
}

DeviceSettingsServiceDongle::DongleProcessState DeviceSettingsSkarvethAppletController::currentDongleProcessState() const
{
    return m_deviceSettings.serviceDongle()->currentDongleProcessState();
}

void DeviceSettingsSkarvethAppletController::setCurrentDongleProcessState(
        DeviceSettingsServiceDongle::DongleProcessState state)
{
    // The state is kept in the dongle object alone. Nothing is emitted here, since its change
    // signal comes back through the connection made in the constructor.
    m_deviceSettings.serviceDongle()->setCurrentDongleProcessState(state);
}

void DeviceSettingsSkarvethAppletController::setDongleDetection(bool dongleDetection)
{
    if (m_dongleDetection == dongleDetection)
        return;
    m_dongleDetection = dongleDetection;
    updateDongleDetection();
    emit dongleDetectionChanged();
}

// Brings the detection in line with the request and the visibility. Comparing the wanted with the
// running state lets it be called after a change of either without restarting a detection under
// way. A requested detection stops when the applet is hidden and begins again at DongleUartDetect
// when it is shown.
void DeviceSettingsSkarvethAppletController::updateDongleDetection()
{
    DeviceSettingsServiceDongle *dongle = m_deviceSettings.serviceDongle();
    const bool wanted = m_dongleDetection && isVisible();
    const bool running = dongle->currentDongleProcessState() != DeviceSettingsServiceDongle::DongleNone;
    if (wanted && !running)
        dongle->setCurrentDongleProcessState(DeviceSettingsServiceDongle::DongleUartDetect);
    else if (!wanted && running)
        dongle->stopDetection();
}

// --- texts for the analyser ----------------------------------------------------------------

bool DeviceSettingsSkarvethAppletController::hasForbiddenAddressCharacters(const QString &address)
{
    // A typed "$" could not be told from a converted line break. Line breaks themselves are
    // allowed in an address, because convertLineBreaks replaces them before sending.
    return address.contains(QLatin1Char(';')) || address.contains(QLatin1Char('$'));
}

// A fuel name may hold no line break either: the fuel list is split at line breaks into packages,
// so a name containing one would be torn into two.
bool DeviceSettingsSkarvethAppletController::hasForbiddenFuelNameCharacters(const QString &name)
{
    return hasForbiddenAddressCharacters(name) || name.contains(QLatin1Char('\n'))
        || name.contains(QLatin1Char('\r'));
}

bool DeviceSettingsSkarvethAppletController::isAddressTransmittable(const QString &address) const
{
    return !hasForbiddenAddressCharacters(address);
}

// One forbidden name holds back the whole list. Missing records count as transmittable, so callers
// have to check the record itself.
bool DeviceSettingsSkarvethAppletController::userFuelNamesTransmittable() const
{
    DeviceSettingUserFuels *fuels = deviceSettingsUserFuels();
    if (!fuels || !fuels->fuelNumbers())
        return true;
    for (int row = 0; row < fuels->fuelNumbers()->count(); ++row) {
        const DeviceSettingsDataValue *fuel = fuels->fuelNumbers()->valueAt(row);
        if (fuel && hasForbiddenFuelNameCharacters(fuel->inputValueName()))
            return false;
    }
    return true;
}

// Builds a single package from the command, the address and a closing "$": the address "A\nB"
// becomes the command followed by "A$B$". An empty or forbidden address gives an empty text, and
// sendSerialData does nothing with an empty text.
QString DeviceSettingsSkarvethAppletController::createPrintAddressForTransmission()
{
    DeviceSettingAddressData *record = deviceSettingsPrintAddress();
    if (!record || record->printAddress().isEmpty() || hasForbiddenAddressCharacters(record->printAddress()))
        return QString();
    const QString text = record->command() + convertLineBreaks(record->printAddress()) + QLatin1Char('$');
    loadedSettings().exportPrintAddress(QString());
    return text;
}

QString DeviceSettingsSkarvethAppletController::createServiceAddressForTransmission()
{
    DeviceSettingAddressData *record = deviceSettingsServiceAddress();
    if (!record || record->printAddress().isEmpty() || hasForbiddenAddressCharacters(record->printAddress()))
        return QString();
    const QString text = record->command() + convertLineBreaks(record->printAddress()) + QLatin1Char('$');
    loadedSettings().exportServiceAddress(QString());
    return text;
}

QString DeviceSettingsSkarvethAppletController::createServiceDateTransmission()
{
    DeviceSettingServiceDate *record = deviceSettingsServiceDate();
    if (!record)
        return QString();
    // The record gets the date of the controller's clock and answers with an empty text when there
    // is nothing to send.
    const QString source = record->transmissionText(now().date());
    if (source.isEmpty())
        return QString();
    loadedSettings().exportServiceDate(QString());
    // With its line breaks turned into "$" the text stays one package, so the prefix is needed
    // once: "A\r\nB" becomes "SETUPEXT_A$B". The fuel list differs, with a prefix for each line.
    return QStringLiteral("SETUPEXT_") + convertLineBreaks(source);
}

QString DeviceSettingsSkarvethAppletController::createCalibrationDataTransmission(const QString &selectedDevice)
{
    DeviceSettingCalibrationData *record = deviceSettingsCalibrationData();
    if (!record)
        return QString();
    // Two records feed this text: the calibration data for the selected device and the service
    // date.
    const QString source = record->transmissionText(deviceSettingsServiceDate(), selectedDevice);
    if (source.isEmpty())
        return QString();
    loadedSettings().exportCalibrationData(QString(), selectedDevice);
    return QStringLiteral("SETUPEXT_") + convertLineBreaks(source);
}

QString DeviceSettingsSkarvethAppletController::createUserFuelsForTransmission()
{
    DeviceSettingUserFuels *record = deviceSettingsUserFuels();
    if (!record || !userFuelNamesTransmittable())
        return QString();
    const QString source = record->transmissionText();
    if (source.isEmpty())
        return QString();
    // The last two characters are cut without a look, so the record's text has to end with a line
    // break. "A\r\nB\r\n" becomes the lines "A" and "B" and leaves as "SETUP_A\r\nSETUP_B", which
    // sendSerialData sends as two packages; uncut, the split would add an empty third line.
    QStringList lines = source.chopped(2).split(QLatin1String("\r\n"));
    for (QString &line : lines) {
        if (!line.isEmpty())
            line.prepend(QLatin1String("SETUP_"));
    }
    loadedSettings().exportUserFuels(QString());
    return lines.join(QLatin1String("\r\n"));
}

// --- transmission --------------------------------------------------------------------------

Connection *DeviceSettingsSkarvethAppletController::currentConnection() const
{
    DeviceM6150Extended *instrument = currentDeviceM6150();
    return instrument ? instrument->connection() : nullptr;
}

void DeviceSettingsSkarvethAppletController::sendSerialData()
{
    if (m_sendData.isEmpty() || !m_readyToSend)
        return;
    loadedSettings().storeLocalDeviceSettings();
    if (!m_sendData.contains(QLatin1String("\r\n")))
        m_packageList.append(m_sendData);
    else
        m_packageList = m_sendData.split(QLatin1String("\r\n"));
    m_packageIndex = 0;
    // The first package has no predecessor to wait for, so the call passes true as if an
    // acknowledgement had come.
    sendDataPackages(true);
}

// The index names the next package to write, so it equals the list size while the last reply is
// awaited. With two packages, the start writes package 0 and moves the index to 1, the first
// acknowledgement writes package 1 and moves it to 2, and the second finds 2 equal to the size and
// reports "success".
void DeviceSettingsSkarvethAppletController::sendDataPackages(bool receivedAck)
{
    m_acknowledgementFlag = receivedAck;
    if (m_packageList.isEmpty())
        return;
    if (m_packageIndex < m_packageList.size()) {
        if (!receivedAck)
            return;
        // Restarted for every package, so a long list may take longer in total than
        // AcknowledgeTimeoutMs.
        m_checkTimer.stop();
        m_checkTimer.start();
        m_readyToSend = false;
        m_keepAliveCounter = 0;
        emit readyToSendChanged();
        m_acknowledgementFlag = false;
        const QByteArray bytes = encodeDeviceText(m_packageList.at(m_packageIndex), deviceCodecNameForSystemLocale());
        // The flag and the index are settled before sendCommand, so a reply handled during that
        // call already finds this package counted as sent. Without an instrument nothing is
        // written, and the check timer ends the transmission.
        ++m_packageIndex;
        if (DeviceM6150Extended *instrument = currentDeviceM6150())
            instrument->sendCommand(bytes);
        return;
    }
    if (m_packageIndex == m_packageList.size() && receivedAck) {
        // The list is emptied before anyone is told, and readiness returns last: a receiver of
        // readyToSendChanged can then start the next transmission on an empty list.
        endTransmission();
        emit deviceSettingsTransmitted(QStringLiteral("success"));
        m_readyToSend = true;
        emit readyToSendChanged();
    }
}

// Common end of success and timeout. The ready state is left to the callers, because it differs:
// true after success, dependent on the connection after a timeout.
void DeviceSettingsSkarvethAppletController::endTransmission()
{
    m_packageIndex = 0;
    m_packageList.clear();
    // The sent text is dropped, so another call of sendSerialData does nothing until a new text is
    // set.
    setSendData(QString());
    m_acknowledgementFlag = false;
    if (DeviceM6150Extended *instrument = currentDeviceM6150()) {
        instrument->setAutoUpdateMeasurementData(false);
        instrument->setAutoUpdateRemoteDisplayData(false);
        if (Connection *connection = instrument->connection())
            connection->setRawReplyMode(true);
    }
    m_checkTimer.stop();
}

bool DeviceSettingsSkarvethAppletController::containsAcknowledgement(const QByteArray &reply)
{
    return containsSettingsAcknowledgement(reply);
}

void DeviceSettingsSkarvethAppletController::onReceivedDataChanged(QByteArray receivedData, Connection *connection,
                                                                   QString address, QByteArray writtenData)
{
    Q_UNUSED(address)
    Q_UNUSED(writtenData)
    if (m_packageList.isEmpty() && !isVisible())
        return;
    if (!connection || !connection->rawReplyMode() || !containsAcknowledgement(receivedData))
        return;
    // The index may equal the list size here, because the acknowledgement of the last package is
    // what completes the transmission. When nothing is being sent, sendDataPackages returns at the
    // empty list.
    if (m_packageIndex <= m_packageList.size() && !m_acknowledgementFlag)
        sendDataPackages(true);
}

// Runs when a package got no acknowledgement in time. The remaining packages are dropped, not
// repeated; the result is "timeout" when the device is still connected, which also makes the
// applet ready again, and "conn_error" otherwise.
void DeviceSettingsSkarvethAppletController::onCheckConnectionTimeout()
{
    Connection *connection = currentConnection();
    const bool connected = connection && connection->isDeviceConnected();
    m_readyToSend = connected;
    if (!connected)
        m_keepAliveCounter = 0;
    emit readyToSendChanged();
    emit deviceSettingsTransmitted(connected ? QStringLiteral("timeout") : QStringLiteral("conn_error"));
    endTransmission();
}

void DeviceSettingsSkarvethAppletController::onKeepAliveTimerTimeout()
{
    Connection *connection = currentConnection();
    if (!connection || !connection->rawReplyMode() || !m_readyToSend)
        return;
    // Counts idle ticks and writes on the last one: with a limit of 3, two ticks return here and
    // the third sends the request. A package written in between sets the count back to 0, so the
    // request follows only a full idle period.
    if (++m_keepAliveCounter < KeepAliveTicks)
        return;
    m_keepAliveCounter = 0;
    if (DeviceM6150Extended *instrument = currentDeviceM6150())
        instrument->sendCommand(QByteArrayLiteral("DATA1"));
}

void DeviceSettingsSkarvethAppletController::onErrorChanged(ErrorType subError, ActionType subErrorAction,
                                                            Connection *connection, QString address)
{
    Q_UNUSED(connection)
    Q_UNUSED(address)
    if (!isVisible() || subError != ErrorType_NoError)
        return;
    // The signal reports successful actions too, and a write that ended without error restores
    // readiness here. The list must be empty: during a transmission readiness has to wait for the
    // acknowledgements, not for the end of a write.
    if (subErrorAction == ActionType_WritingSerialData && !m_readyToSend && m_packageList.isEmpty()) {
        m_readyToSend = true;
        emit readyToSendChanged();
    }
}

// --- shown, hidden, connected --------------------------------------------------------------

void DeviceSettingsSkarvethAppletController::attachConnection()
{
    // A connection already attached is left alone, since linking it twice would deliver each reply
    // twice. A different one first loses the links to its predecessor.
    Connection *connection = currentConnection();
    if (!connection || m_attachedConnection == connection)
        return;
    detachConnection();
    m_attachedConnection = connection;
    m_links << connect(connection, &Connection::receivedSerialDataChanged, this,
                       &DeviceSettingsSkarvethAppletController::onReceivedDataChanged);
    m_links << connect(connection, &Connection::errorChanged, this,
                       &DeviceSettingsSkarvethAppletController::onErrorChanged);
}

void DeviceSettingsSkarvethAppletController::detachConnection()
{
    // Cuts only the links collected by attachConnection; the connections made in the constructor
    // stay.
    for (const QMetaObject::Connection &link : std::as_const(m_links))
        disconnect(link);
    m_links.clear();
    // Cleared so that attachConnection links again even when the same connection object comes
    // back.
    m_attachedConnection = nullptr;
}

void DeviceSettingsSkarvethAppletController::onIsVisibleChanged(bool isVisible)
{
    updateDongleDetection();
    // Either can be null, as the applet may be shown with no instrument attached.
    DeviceM6150Extended *instrument = currentDeviceM6150();
    Connection *connection = currentConnection();
    if (isVisible) {
        attachConnection();
        if (connection)
            connection->setRawReplyMode(true);
        const bool connected = connection && connection->isDeviceConnected();
        setReadyToSend(connected);
        if (instrument) {
            instrument->setAutoUpdateMeasurementData(false);
            instrument->setAutoUpdateRemoteDisplayData(false);
        }
        // Without a connected device the keep-alive stays off; onSkarvethDeviceConnected runs this
        // branch again when one connects while the applet is shown.
        if (connected)
            m_keepAliveTimer.start();
        return;
    }
    // A transmission in progress runs on; its check timer ends it.
    detachConnection();
    if (connection)
        connection->setRawReplyMode(false);
    m_keepAliveTimer.stop();
    if (instrument) {
        // Raw reply mode is already off at this point, so the values requested by
        // updateMeasurementData are not received in it.
        instrument->setAutoUpdateRemoteDisplayData(false);
        instrument->setAutoUpdateMeasurementData(true);
        instrument->updateMeasurementData();
    }
}

// Handles connecting and disconnecting alike, as isConnectedChanged reports both.
void DeviceSettingsSkarvethAppletController::onSkarvethDeviceConnected()
{
    if (!isConnected()) {
        detachConnection();
        m_keepAliveTimer.stop();
        return;
    }
    // Linked even while the applet is hidden; onReceivedDataChanged then ignores incoming data as
    // long as no package is waiting.
    attachConnection();
    if (isVisible()) {
        // Connected while shown: take the line over as on being shown.
        onIsVisibleChanged(true);
    }
}

// --- exports -------------------------------------------------------------------------------

void DeviceSettingsSkarvethAppletController::checkSettingsExportPath()
{
    m_storageDetection.setStorageKind(StorageKind_InstrumentMemory);
    // The path is not returned here: it arrives in onStoragePathChanged, which passes it on as a
    // URL.
    m_storageDetection.pollStorage();
}

void DeviceSettingsSkarvethAppletController::onStoragePathChanged(const QString &path)
{
    // An empty path means no storage folder to offer, so the desktop is proposed instead.
    const QString folder =
            path.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) : path;
    emit deviceSettingsPathChanged(QUrl::fromLocalFile(folder));
}

bool DeviceSettingsSkarvethAppletController::isInsideProgramFolder(const QString &folder)
{
    const QString program = canonicalOrClean(QCoreApplication::applicationDirPath());
    const QString target = canonicalOrClean(folder);
    // The added slash keeps a neighbour with a longer name apart: for the program folder
    // "/opt/app", "/opt/app/data" is inside and "/opt/app2" is not.
    return target == program || target.startsWith(program + QLatin1Char('/'));
}

int DeviceSettingsSkarvethAppletController::exportRecord(const QString &purpose, const QUrl &folderUrl,
                                                        const QString &selectedDevice)
{
    // A URL that is not a local file gives an empty folder and ends as ExportFailed, like a folder
    // that does not exist.
    const QString folder = folderUrl.isLocalFile() ? folderUrl.toLocalFile() : QString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return ExportFailed;
    // "SERVICE.BIN" there would switch the program into service mode.
    if (isInsideProgramFolder(folder))
        return ExportRefusedFolder;
    const QDir dir(folder);
    // Gives the target path, or an empty string when the record is missing or its file name is not
    // plain. A "/" in the name could lead out of the folder that was checked above.
    auto fileOf = [&dir](const DeviceSettingsData *record) {
        return record && !record->file().isEmpty() && !record->file().contains(QLatin1Char('/'))
                ? dir.filePath(record->file())
                : QString();
    };
    // Stays false for an unknown purpose, which therefore returns ExportFailed.
    bool written = false;
    if (purpose == QLatin1String("printAddress")) {
        const QString path = fileOf(deviceSettingsPrintAddress());
        written = !path.isEmpty() && loadedSettings().exportPrintAddress(path);
    } else if (purpose == QLatin1String("userFuels")) {
        const QString path = fileOf(deviceSettingsUserFuels());
        // The names are checked as they are before a transmission, so one forbidden name stops the
        // whole file.
        written = !path.isEmpty() && userFuelNamesTransmittable() && loadedSettings().exportUserFuels(path);
    } else if (purpose == QLatin1String("serviceAddress")) {
        const QString path = fileOf(deviceSettingsServiceAddress());
        written = !path.isEmpty() && loadedSettings().exportServiceAddress(path);
    } else if (purpose == QLatin1String("serviceDate")) {
        const QString path = fileOf(deviceSettingsServiceDate());
        written = !path.isEmpty() && loadedSettings().exportServiceDate(path);
    } else if (purpose == QLatin1String("calibrationSettings") || purpose == QLatin1String("validationValues")) {
        // Both purposes take their file name from the calibration record, so in the same folder
        // they write to the same path.
        const QString path = fileOf(deviceSettingsCalibrationData());
        written = !path.isEmpty()
                && (purpose == QLatin1String("calibrationSettings")
                            ? loadedSettings().exportCalibrationData(path, selectedDevice)
                            : loadedSettings().exportDeviceValidationData(path));
    }
    return written ? ExportSucceeded : ExportFailed;
}

bool DeviceSettingsSkarvethAppletController::storeServiceSetup()
{
    // A data path set on the controller takes precedence over the platform's standard location.
    const QString folder = applicationDataPath().isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
            : applicationDataPath();
    DeviceSettingServiceDate *record = deviceSettingsServiceDate();
    if (folder.isEmpty() || !record || record->file().isEmpty() || record->file().contains(QLatin1Char('/')))
        return false;
    // mkpath also succeeds when the folder already exists. Its result is not looked at; the export
    // decides what is returned.
    QDir().mkpath(folder);
    return loadedSettings().exportServiceDate(QDir(folder).filePath(record->file()));
}

// --- service password ----------------------------------------------------------------------

bool DeviceSettingsSkarvethAppletController::checkUserPassword(const QString &userId, const QString &servicePlace,
                                                              const QString &userPassword)
{
    // No password typed is no attempt: it neither counts nor waits.
    if (!m_passwordConfig.isValid() || userPassword.isEmpty())
        return false;
    // Read once, so that the waiting check, the verification and the next allowed time all use the
    // same moment.
    const QDateTime time = now();
    // A try during the wait is refused unverified and uncounted, so it does not lengthen the wait.
    if (m_nextCheckAllowed.isValid() && time < m_nextCheckAllowed)
        return false;
    QByteArray password = userPassword.toUtf8();
    const bool accepted =
            verifyServicePassword(password, userId.toUtf8(), servicePlace.toUtf8(), m_passwordConfig, time);
    // Overwrites the UTF-8 copy made for the check; the caller's string is not touched.
    password.fill('\0');
    if (accepted) {
        m_refusedChecks = 0;
        m_nextCheckAllowed = QDateTime();
        setPasswordWaitSeconds(0);
        return true;
    }
    ++m_refusedChecks;
    // The wait doubles with each refusal in a row. With a first wait of 5 and a maximum of 60
    // seconds, the refusals would give 5, 10, 20, 40 and then 80, cut to 60. The loop stops at the
    // maximum, so many refusals cannot overflow the number.
    int wait = FirstPasswordWaitSeconds;
    for (int n = 1; n < m_refusedChecks && wait < MaxPasswordWaitSeconds; ++n)
        wait *= 2;
    wait = qMin(wait, MaxPasswordWaitSeconds);
    m_nextCheckAllowed = time.addSecs(wait);
    setPasswordWaitSeconds(wait);
    // The timer only counts the shown seconds down; whether a check is allowed depends on
    // m_nextCheckAllowed alone.
    m_passwordWaitTimer.start();
    return false;
}

void DeviceSettingsSkarvethAppletController::setPasswordWaitSeconds(int seconds)
{
    if (m_passwordWaitSeconds == seconds)
        return;
    m_passwordWaitSeconds = seconds;
    emit passwordWaitSecondsChanged();
}

void DeviceSettingsSkarvethAppletController::onPasswordWaitTick()
{
    // Worked out from the clock at each tick instead of counted down, so a late tick does not
    // falsify the display. After an accepted password the time is invalid, which gives 0 and stops
    // the timer.
    const qint64 left = m_nextCheckAllowed.isValid() ? now().secsTo(m_nextCheckAllowed) : 0;
    if (left <= 0) {
        m_passwordWaitTimer.stop();
        setPasswordWaitSeconds(0);
        return;
    }
    setPasswordWaitSeconds(int(left));
}

} // namespace TamvorinUi
