/*
 * Holds the last known data of one instrument and keeps it fresh while its connection has time for
 * it. Signals of the connection enter through virtual slots; decoded values enter through the set
 * methods, which store first and then, except for the serial number, emit. One timer serves three
 * auto-updates, each with its own flag, interval and due time, and runs while at least one flag is
 * on. The maps sorted by position are built from the stored hashes on demand and dropped when a
 * hash changes.
 */
#include "Device.h"

#include "Clock.h"

#include "core/connection/Connection.h"

namespace Tamvorin {

Device::Device(const SearchResult &searchResult, QObject *parent)
    : QObject(parent)
    , m_connection(searchResult.connection)
    , m_address(searchResult.address)
    , m_devicePlatform(searchResult.devicePlatform)
    , m_scheduler(Scheduler::system())
    , m_clock(Clock::system())
    , m_autoUpdateTimer(this, [this]() { onAutoUpdateDataTimerTimeout(); }, true)
{
    // These intervals are indexed by UpdateKind, so the enum values must stay within the three
    // slots of the array.
    m_autoUpdates[DeviceDataUpdate].intervalMs = DeviceDataIntervalMs;
    m_autoUpdates[MeasurementDataUpdate].intervalMs = MeasurementDataIntervalMs;
    m_autoUpdates[RemoteDisplayDataUpdate].intervalMs = RemoteDisplayDataIntervalMs;

    if (m_connection) {
        // Linked to the virtual slots, so a subclass's override receives the traffic.
        m_connectionLinks = {
            connect(m_connection, &Connection::connectedStatusChanged, this, &Device::onConnectedStatusChanged),
            connect(m_connection, &Connection::currentActionChanged, this, &Device::onCurrentActionChanged),
            connect(m_connection, &Connection::receivedSerialDataChanged, this,
                    &Device::onReceivedSerialDataChanged),
            connect(m_connection, &Connection::receivedGattDataChanged, this, &Device::onReceivedGattDataChanged),
        };
        // The connection may already be up before the links above exist, and then no signal would
        // tell this device; the state is therefore read once. Both conditions are needed, as the
        // connection may be serving another address.
        m_connected = m_connection->isDeviceConnected() && m_connection->connectedAddress() == m_address;
    }
    m_autoUpdateTimer.setInterval(AutoUpdateTickMs);
}

Device::~Device() = default;

QString Device::address() const
{
    return m_address;
}

Connection *Device::connection() const
{
    return m_connection;
}

QString Device::deviceTypeCode() const
{
    return QString();
}

void Device::resetData()
{
    // Goes through the set methods instead of clearing the fields, so that views hear of the
    // emptied data and the sorted maps are dropped as well.
    setSerialNumber(QString());
    setDeviceData(MeasurementEntityMultiHash());
    setMeasurementData(MeasurementEntityMultiHash());
    setRemoteDisplayData(QByteArray());
    setRawData(QByteArray());
}

void Device::connectDevice()
{
    if (m_connection)
        m_connection->queueConnectToDevice(m_address);
}

void Device::disconnectDevice()
{
    // Switched off before the disconnect is queued, so that no later tick asks for data behind it.
    stopAutoUpdates();
    if (m_connection)
        m_connection->queueDisconnectFromDevice(m_address);
}

bool Device::isConnected() const
{
    return m_connected;
}

void Device::updateDeviceData()
{
}

void Device::updateExtendedDeviceData()
{
}

void Device::updateMeasurementData()
{
}

void Device::updateRemoteDisplayData()
{
}

QString Device::serialNumber() const
{
    return m_serialNumber;
}

int Device::batteryLevel() const
{
    return m_batteryLevel;
}

bool Device::hasSensorInformation() const
{
    return false;
}

MeasurementEntityMultiHash Device::deviceData() const
{
    return m_deviceData;
}

MeasurementEntityMultiMap Device::deviceDataSortedByPosition() const
{
    // The flag, not an empty map, tells whether the cache is current, since an empty hash has an
    // empty map too. Both start out empty and valid.
    if (!m_deviceDataByPositionValid) {
        m_deviceDataByPosition = entityMapByPosition(m_deviceData);
        m_deviceDataByPositionValid = true;
    }
    return m_deviceDataByPosition;
}

MeasurementEntityMultiHash Device::measurementData() const
{
    return m_measurementData;
}

const QList<const MeasurementEntity *> *Device::measurementEntitiesOf(const MeasurementEntityMultiHash &data) const
{
    Q_UNUSED(data)
    return nullptr;
}

MeasurementEntityMultiMap Device::measurementDataSortedByPosition() const
{
    if (!m_measurementDataByPositionValid) {
        m_measurementDataByPosition = entityMapByPosition(m_measurementData);
        m_measurementDataByPositionValid = true;
    }
    return m_measurementDataByPosition;
}

MeasurementEntityMultiMap Device::takeMeasurementDataSortedByPosition()
{
    // The map is fetched first and the cache cleared afterwards, so the caller is left with the
    // content while m_measurementData stays untouched.
    MeasurementEntityMultiMap map = measurementDataSortedByPosition();
    m_measurementDataByPosition.clear();
    m_measurementDataByPositionValid = false;
    return map;
}

QByteArray Device::remoteDisplayData() const
{
    return m_remoteDisplayData;
}

QByteArray Device::rawData() const
{
    return m_rawData;
}

void Device::stopAutoUpdates()
{
    setAutoUpdateDeviceData(false);
    setAutoUpdateMeasurementData(false);
    setAutoUpdateRemoteDisplayData(false);
}

bool Device::switchAutoUpdate(UpdateKind kind, bool on)
{
    AutoUpdate &update = m_autoUpdates[kind];
    // An unchanged flag leaves the due time alone, so switching on an update that is already on
    // does not bring its next refresh forward.
    if (update.enabled == on)
        return false;
    update.enabled = on;
    // Due now means that the next tick already finds it due, without waiting a full interval.
    update.due = currentDateTime();
    updateAutoUpdateTimerState();
    return true;
}

void Device::setAutoUpdateDeviceData(bool autoUpdateDeviceData)
{
    if (switchAutoUpdate(DeviceDataUpdate, autoUpdateDeviceData))
        emit autoUpdateDeviceDataChanged(autoUpdateDeviceData);
}

void Device::setAutoUpdateMeasurementData(bool autoUpdateMeasurementData)
{
    if (switchAutoUpdate(MeasurementDataUpdate, autoUpdateMeasurementData))
        emit autoUpdateMeasurementDataChanged(autoUpdateMeasurementData);
}

void Device::setAutoUpdateRemoteDisplayData(bool autoUpdateRemoteDisplayData)
{
    if (switchAutoUpdate(RemoteDisplayDataUpdate, autoUpdateRemoteDisplayData))
        emit autoUpdateRemoteDisplayDataChanged(autoUpdateRemoteDisplayData);
}

bool Device::autoUpdateDeviceData() const
{
    return m_autoUpdates[DeviceDataUpdate].enabled;
}

bool Device::autoUpdateMeasurementData() const
{
    return m_autoUpdates[MeasurementDataUpdate].enabled;
}

bool Device::autoUpdateRemoteDisplayData() const
{
    return m_autoUpdates[RemoteDisplayDataUpdate].enabled;
}

void Device::setSerialNumber(const QString &serialNumber)
{
    // Cuts off the padding of fixed-length fields: "SN12" followed by two U+0000 is stored as
    // "SN12". A text that starts with U+0000 becomes empty.
    const qsizetype end = serialNumber.indexOf(QChar(u'\0'));
    m_serialNumber = end < 0 ? serialNumber : serialNumber.left(end);
}

void Device::setBatteryLevel(int batteryLevel)
{
    m_batteryLevel = batteryLevel;
    emit batteryLevelChanged(m_batteryLevel);
}

void Device::setDeviceData(const MeasurementEntityMultiHash &deviceData)
{
    m_deviceData = deviceData;
    // The sorted map is invalidated before the signal, so a slot that asks for it while handling
    // the change gets one made from the new data.
    m_deviceDataByPosition.clear();
    m_deviceDataByPositionValid = false;
    emit deviceDataChanged(m_deviceData);
}

void Device::setMeasurementData(const MeasurementEntityMultiHash &measurementData)
{
    m_measurementData = measurementData;
    // As for the device data, the old map must be gone before the slots run.
    m_measurementDataByPosition.clear();
    m_measurementDataByPositionValid = false;
    emit measurementDataChanged(m_measurementData);
}

void Device::setRemoteDisplayData(const QByteArray &remoteDisplayData)
{
    m_remoteDisplayData = remoteDisplayData;
    emit remoteDisplayDataChanged(m_remoteDisplayData);
}

void Device::setRawData(const QByteArray &rawData)
{
    m_rawData = rawData;
    emit rawDataChanged(m_rawData);
}

void Device::detachAndDelete()
{
    // The links are cut at once because deleteLater only deletes when control returns to the event
    // loop; until then the connection could still call the slots. A second call finds an empty
    // list and a stopped timer.
    for (const QMetaObject::Connection &link : std::as_const(m_connectionLinks))
        disconnect(link);
    m_connectionLinks.clear();
    m_autoUpdateTimer.stop();
    deleteLater();
}

void Device::setScheduler(Scheduler *scheduler)
{
    // The timer has to follow the new scheduler, and its interval and running state are then set
    // again to match the flags. A first header read that was already scheduled is not moved by
    // this method.
    m_scheduler = scheduler ? scheduler : Scheduler::system();
    m_autoUpdateTimer.setScheduler(m_scheduler);
    m_autoUpdateTimer.setInterval(AutoUpdateTickMs);
    updateAutoUpdateTimerState();
}

void Device::setClock(const Clock *clock)
{
    // The clock is not owned and has to outlive its use here. Due times already set are not
    // converted, so a clock with a different time makes them due earlier or later.
    m_clock = clock ? clock : Clock::system();
}

QDateTime Device::currentDateTime() const
{
    return m_clock->now();
}

void Device::onConnectedStatusChanged(bool isDeviceConnected, Connection *connection, QString address)
{
    Q_UNUSED(connection)
    if (!address.isEmpty() && address != m_address)
        return;
    if (isDeviceConnected) {
        // The delay depends on the platform: 1000 ms for an instrument over Bluetooth, 0 ms for
        // the others. The call is virtual, so a subclass's refresh is what runs.
        const int delay = m_devicePlatform == SelectableDevice::DeviceType_QorbsDevice_BT
                ? FirstDeviceDataDelayBluetoothMs
                : FirstDeviceDataDelayMs;
        m_scheduler->schedule(delay, this, [this]() { updateDeviceData(); });
    } else {
        // A lost connection only stops the updates and marks the battery level as unknown. The
        // cached data stays until a reset or disconnect action calls resetData.
        stopAutoUpdates();
        setBatteryLevel(-1);
    }
    // Stored before the signal, so that isConnected already gives the new state to the slots.
    m_connected = isDeviceConnected;
    emit connectedStatusChanged(m_connected);
}

void Device::onCurrentActionChanged(ActionType currentAction, Connection *actionConnection, QString actionAddress)
{
    Q_UNUSED(actionConnection)
    const bool reset = currentAction == ActionType_Resetting
            && (actionAddress.isEmpty() || actionAddress == m_address);
    // An empty address is enough for a reset, which then concerns all devices, but a disconnect
    // has to name this device's address.
    const bool disconnecting = currentAction == ActionType_DisconnectingDevice && actionAddress == m_address;
    if (reset || disconnecting)
        resetData();
}

void Device::onReceivedSerialDataChanged(QByteArray receivedData, Connection *connection, QString address,
                                         QByteArray writtenData)
{
    Q_UNUSED(receivedData)
    Q_UNUSED(connection)
    Q_UNUSED(address)
    Q_UNUSED(writtenData)
}

void Device::onReceivedGattDataChanged(QByteArray receivedData, Connection *connection, QString address,
                                       QBluetoothUuid serviceUuid, QBluetoothUuid characteristicUuid,
                                       QByteArray writtenData)
{
    Q_UNUSED(receivedData)
    Q_UNUSED(connection)
    Q_UNUSED(address)
    Q_UNUSED(serviceUuid)
    Q_UNUSED(characteristicUuid)
    Q_UNUSED(writtenData)
}

void Device::onAutoUpdateDataTimerTimeout()
{
    // One time for the whole tick, so that all three kinds are judged by the same moment.
    const QDateTime now = currentDateTime();
    // Without a connection nothing can be asked for; the turn is postponed like on a busy line.
    const bool idle = m_connection && m_connection->currentAction() == ActionType_Idle;
    // The timer's interval, 100 ms, is also the amount by which a busy line postpones a turn.
    const int step = m_autoUpdateTimer.interval();
    for (const UpdateKind kind : {DeviceDataUpdate, MeasurementDataUpdate, RemoteDisplayDataUpdate}) {
        AutoUpdate &update = m_autoUpdates[kind];
        if (!update.enabled || now < update.due)
            continue;
        // Due times advance from their previous value, so late ticks catch up one
        // refresh per tick and a busy line moves the turn on tick by tick.
        if (idle) {
            // With a 500 ms interval, a refresh due at 0 but first seen at 1200 moves to 500, then
            // at the ticks 1300 and 1400 to 1000 and 1500, asking each time. The due time moves
            // before the request, so a due time set anew during the request is not overwritten.
            // The idle state was read once above, so several kinds due in one tick are all
            // requested.
            update.due = update.due.addMSecs(update.intervalMs);
            requestUpdate(kind);
        } else {
            // A turn due at 1000 that meets a busy line at 1000 becomes due at 1100 and is not
            // lost.
            update.due = update.due.addMSecs(step);
        }
    }
}

void Device::requestUpdate(UpdateKind kind)
{
    // Calls the virtual refresh methods, which do nothing unless a subclass overrides them.
    switch (kind) {
    case DeviceDataUpdate:
        updateDeviceData();
        break;
    case MeasurementDataUpdate:
        updateMeasurementData();
        break;
    case RemoteDisplayDataUpdate:
        updateRemoteDisplayData();
        break;
    }
}

void Device::updateAutoUpdateTimerState()
{
    const bool anyOn = m_autoUpdates[DeviceDataUpdate].enabled || m_autoUpdates[MeasurementDataUpdate].enabled
            || m_autoUpdates[RemoteDisplayDataUpdate].enabled;
    // A timer that is already running is left alone, so switching on a second update does not
    // restart the current tick.
    if (!anyOn)
        m_autoUpdateTimer.stop();
    else if (!m_autoUpdateTimer.isActive())
        m_autoUpdateTimer.start();
}

QList<SelectableDevice::SelectableDeviceType> defaultSelectableDeviceTypes()
{
    // Returned by value, so a caller can reorder or shorten its own list without affecting others.
    return {SelectableDevice::DeviceType_QorbsModule, SelectableDevice::DeviceType_QorbsDevice_BT,
            SelectableDevice::DeviceType_QorbsDevice_USB, SelectableDevice::DeviceType_Skarveth,
            SelectableDevice::DeviceType_Unspecified};
}

} // namespace Tamvorin
