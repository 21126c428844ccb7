/*
 * Carries GATT reads, writes and descriptor writes over Bluetooth Low Energy, one action at a
 * time. A connect builds a controller for the address, waits for the link and then for its
 * services. Each GATT action stores its request in members and goes through prepareService, which
 * finds or creates the service object and has its details discovered;
 * onLowEnergyServiceStateChanged then starts the transfer, and a signal from the service brings
 * the result. The controller has to exist before the service object, and the characteristic
 * checked last is remembered until that object goes. Time-outs end in finishCurrentAction, which
 * reports the stored request as failed.
 */
#include "ConnectionBluetoothQtBle.h"

#include "DeviceModels.h"
#include "core/measurement/QorbsGattProfile.h"
#include "core/measurement/SelectableDevice.h"

#include <QCoreApplication>

namespace Tamvorin {

namespace {
const char *const BleContext = "Tamvorin::ConnectionBluetoothQtBle";
const char *const ControllerErrorText = QT_TRANSLATE_NOOP("Tamvorin::ConnectionBluetoothQtBle", "BLE Controller Error %1 (%2)");
const char *const ServiceErrorText = QT_TRANSLATE_NOOP("Tamvorin::ConnectionBluetoothQtBle", "BLE Service Error %1");
const char *const BlePairingErrorText = QT_TRANSLATE_NOOP("Tamvorin::ConnectionBluetoothQtBle", "Bluetooth Pairing Error %1");
} // namespace

ConnectionBluetoothQtBle::ConnectionBluetoothQtBle(QObject *parent)
    : ConnectionBluetoothQtBle(nullptr, parent)
{
}

// The controller and the service object are not made here: a connect builds the controller for its
// address, and a service object follows with the first GATT action. Both can therefore be null in
// other methods.
ConnectionBluetoothQtBle::ConnectionBluetoothQtBle(std::shared_ptr<BluetoothBackend> backend, QObject *parent)
    : ConnectionBluetoothQt(std::move(backend), parent)
    , m_localDevice(this->backend()->createLocalDevice())
    , m_actionTimer(this, [this]() { onActionTimeout(); })
{
    setConnectionType(ConnectionType_BluetoothQtBle);
    m_actionTimer.setScheduler(scheduler());
    connect(m_localDevice.get(), &BluetoothLocalDeviceBackend::pairingFinished, this,
            &ConnectionBluetoothQtBle::onBluetoothLocalDevicePairingFinished);
    connect(m_localDevice.get(), &BluetoothLocalDeviceBackend::errorOccurred, this,
            &ConnectionBluetoothQtBle::onBluetoothLocalDeviceError);
}

// The disconnect comes first, while the controller and this class's overrides still work. Then the
// pending write, the timer and the signals are taken away, so that nothing calls back during the
// destruction.
ConnectionBluetoothQtBle::~ConnectionBluetoothQtBle()
{
    disconnectOnDestruction();
    cancelDelayedWrite();
    m_actionTimer.stop();
    dropServiceObject();
    if (m_controller)
        disconnect(m_controller.get(), nullptr, this, nullptr);
    m_controller.reset();
}

void ConnectionBluetoothQtBle::schedulerChanged()
{
    cancelDelayedWrite();
    m_actionTimer.setScheduler(scheduler());
}

// False without a controller. A controller outlives its link, so true means that it was made for
// this address, not that the link is up. The comparison is by text and needs the form that
// QBluetoothAddress::toString() gives.
bool ConnectionBluetoothQtBle::controllerIsFor(const QString &address) const
{
    return m_controller && m_controller->remoteAddress().toString() == address;
}

// --- search -------------------------------------------------------------------------------

SearchResultList ConnectionBluetoothQtBle::searchResultsFromDiscoveredDevices(const QList<QBluetoothDeviceInfo> &devices)
{
    SearchResultList results;
    for (const QBluetoothDeviceInfo &device : devices) {
        SearchResult result;
        result.address = device.address().toString();
        const QString advertised = device.name();
        const bool hasSerial = advertised.contains(QLatin1Char('_'));
        if (hasSerial) {
            // Empty parts are kept so that a name with an underscore has at least two parts and
            // at(1) exists: ABC_ gives ABC and an empty serial number. From ABC_12_34 the serial
            // number is 12; what follows the second underscore is not used.
            const QStringList parts = advertised.split(QLatin1Char('_'), Qt::KeepEmptyParts);
            result.name = parts.at(0);
            result.serialNumber = parts.at(1);
        } else {
            result.name = advertised;
            result.serialNumber = QStringLiteral("-----");
        }
        result.rssi = QString::number(device.rssi());
        const auto configurations = device.coreConfigurations();
        if (configurations != QBluetoothDeviceInfo::LowEnergyCoreConfiguration
            && configurations != QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration)
            continue;
        if (result.name.startsWith(QLatin1String("QORBs ")) || result.name == QLatin1String("QORBs")) {
            result.devicePlatform = SelectableDevice::DeviceType_QorbsModule;
            // 123456 becomes 123-456. Shorter numbers are left alone, since inserting past the end
            // would pad them with blanks, and the dashes that stand for a missing number stay as
            // they are.
            if (hasSerial && result.serialNumber.size() >= 3)
                result.serialNumber.insert(3, QLatin1Char('-'));
        } else {
            // The name is normalised in place before the check, so both the check and the listed
            // result use the normalised form.
            normalizeDeviceModelName(result.name);
            if (!isSupportedDeviceModel(result.name))
                continue;
            result.devicePlatform = SelectableDevice::DeviceType_QorbsDevice_BT;
        }
        results.append(result);
    }
    return results;
}

void ConnectionBluetoothQtBle::searchDevicesImplementation()
{
    deviceDiscovery()->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

// The delayed write is cancelled first, so that no data of the abandoned action is sent after the
// reset. A disconnected signal that the controller emits during the reset is ignored by
// onLowEnergyControllerDisconnected.
void ConnectionBluetoothQtBle::resetImplementation()
{
    cancelDelayedWrite();
    m_actionTimer.stop();
    if (m_controller)
        m_controller->disconnectFromDevice();
    ConnectionBluetoothQt::resetImplementation();
}

// --- connect and disconnect ------------------------------------------------------------------

void ConnectionBluetoothQtBle::connectToDeviceImplementation(const QString &address)
{
    m_address = address;
    m_actionTimer.start(ConnectTimeoutMs);
    // The system pairs LE devices itself when a link needs it.
    onBluetoothLocalDevicePairingFinished(QBluetoothAddress(address), QBluetoothLocalDevice::Paired);
}

void ConnectionBluetoothQtBle::onBluetoothLocalDevicePairingFinished(QBluetoothAddress address,
                                                                     QBluetoothLocalDevice::Pairing pairing)
{
    // The adapter also reports pairings that other programs make.
    if (currentAction() != ActionType_ConnectingDevice)
        return;
    m_actionTimer.start(ControllerConnectTimeoutMs);
    if (address.toString() != m_address || pairing == QBluetoothLocalDevice::Unpaired) {
        onBluetoothLocalDeviceError(QBluetoothLocalDevice::UnknownError);
        return;
    }
    // The service object came from the old controller and cannot serve the new link, so it goes
    // along with it. The old controller's signals are cut before it is destroyed; otherwise its
    // disconnect could be taken for the loss of the new link.
    dropServiceObject();
    if (m_controller) {
        disconnect(m_controller.get(), nullptr, this, nullptr);
        m_controller.reset();
    }
    m_controller = backend()->createLowEnergyController(QBluetoothAddress(m_address));
    connect(m_controller.get(), &LowEnergyControllerBackend::errorOccurred, this,
            &ConnectionBluetoothQtBle::onLowEnergyControllerError);
    // Queued, so the connect is reported from the event loop and not from inside the controller's
    // own signal. Whatever the report sets off then works on a controller that has finished
    // emitting.
    connect(m_controller.get(), &LowEnergyControllerBackend::discoveryFinished, this,
            &ConnectionBluetoothQtBle::onLowEnergyControllerDiscoveryFinished, Qt::QueuedConnection);
    connect(m_controller.get(), &LowEnergyControllerBackend::connected, this,
            &ConnectionBluetoothQtBle::onLowEnergyControllerConnected);
    connect(m_controller.get(), &LowEnergyControllerBackend::disconnected, this,
            &ConnectionBluetoothQtBle::onLowEnergyControllerDisconnected);
    m_controller->connectToDevice();
}

// A link alone does not finish the connect. Service objects can be created after the services of
// the device have been discovered, so success is reported from
// onLowEnergyControllerDiscoveryFinished.
void ConnectionBluetoothQtBle::onLowEnergyControllerConnected()
{
    if (currentAction() == ActionType_ConnectingDevice) {
        m_actionTimer.start(ServiceDiscoveryTimeoutMs);
        m_controller->discoverServices();
        return;
    }
    // The link came up after its connect had ended: close it again through the queue.
    setConnected(true, m_address);
    setConnectedAddress(m_address);
    queueDisconnectFromDevice(m_address);
}

void ConnectionBluetoothQtBle::onLowEnergyControllerDiscoveryFinished()
{
    m_actionTimer.stop();
    if (currentAction() == ActionType_ConnectingDevice)
        connectToDeviceFinished(ErrorType_NoError, m_address);
}

// A controller for another address, or none, is an error. An unconnected one gives success at
// once, as no disconnected signal would follow. A live link is closed, and its signal or the timer
// ends the action.
void ConnectionBluetoothQtBle::disconnectFromDeviceImplementation(const QString &address)
{
    m_address = address;
    if (!controllerIsFor(address)) {
        disconnectFromDeviceFinished(ErrorType_NotConnected, address);
    } else if (m_controller->state() == QLowEnergyController::UnconnectedState) {
        disconnectFromDeviceFinished(ErrorType_NoError, address);
    } else {
        m_actionTimer.start(DisconnectTimeoutMs);
        m_controller->disconnectFromDevice();
    }
}

void ConnectionBluetoothQtBle::onLowEnergyControllerDisconnected()
{
    // During a reset the link was closed on purpose, so nothing is reported here. Outside a reset
    // or a requested disconnect, the action in progress fails, and a disconnect is queued even if
    // the connection was idle.
    switch (currentAction()) {
    case ActionType_Resetting:
        break;
    case ActionType_DisconnectingDevice:
        m_actionTimer.stop();
        disconnectFromDeviceFinished(ErrorType_NoError, m_address);
        break;
    default:
        // The instrument dropped the link.
        m_actionTimer.stop();
        finishCurrentAction(ErrorType_DeviceAccess);
        queueDisconnectFromDevice(m_address);
        break;
    }
}

// --- GATT operations ----------------------------------------------------------------------------

void ConnectionBluetoothQtBle::readGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                                      const QBluetoothUuid &characteristicUuid)
{
    // The request is kept in members because its result is put together later, in the signal
    // handlers or in finishCurrentAction, where the arguments are gone.
    m_address = address;
    m_serviceUuid = serviceUuid;
    m_characteristicUuid = characteristicUuid;
    m_receivedData.clear();
    if (!controllerIsFor(address)) {
        readGattFinished(ErrorType_NotConnected, address, serviceUuid, characteristicUuid, QByteArray());
        return;
    }
    prepareService();
}

void ConnectionBluetoothQtBle::writeGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                                       const QBluetoothUuid &characteristicUuid,
                                                       const QByteArray &data)
{
    m_address = address;
    m_serviceUuid = serviceUuid;
    m_characteristicUuid = characteristicUuid;
    m_dataToWrite = data;
    m_receivedData.clear();
    if (!controllerIsFor(address)) {
        writeGattFinished(ErrorType_NotConnected, address, serviceUuid, characteristicUuid, data, QByteArray());
        return;
    }
    prepareService();
}

void ConnectionBluetoothQtBle::writeGattDescriptorImplementation(const QString &address,
                                                                 const QBluetoothUuid &serviceUuid,
                                                                 const QBluetoothUuid &characteristicUuid,
                                                                 const QBluetoothUuid &descriptorUuid,
                                                                 const QByteArray &data)
{
    m_address = address;
    m_serviceUuid = serviceUuid;
    m_characteristicUuid = characteristicUuid;
    m_descriptorUuid = descriptorUuid;
    m_dataToWrite = data;
    m_receivedData.clear();
    if (!controllerIsFor(address)) {
        writeGattDescriptorFinished(ErrorType_NotConnected, address, serviceUuid, characteristicUuid, descriptorUuid,
                                    data);
        return;
    }
    prepareService();
}

void ConnectionBluetoothQtBle::createServiceObject()
{
    m_service.reset(m_controller->createServiceObject(m_serviceUuid));
    // A characteristic belongs to the service object it came from.
    m_cachedCharacteristicValid = false;
    if (!m_service)
        return;
    LowEnergyServiceBackend *service = m_service.get();
    connect(service, &LowEnergyServiceBackend::stateChanged, this,
            &ConnectionBluetoothQtBle::onLowEnergyServiceStateChanged);
    connect(service, &LowEnergyServiceBackend::characteristicRead, this,
            &ConnectionBluetoothQtBle::onLowEnergyServiceCharacteristicRead);
    connect(service, &LowEnergyServiceBackend::characteristicWritten, this,
            &ConnectionBluetoothQtBle::onLowEnergyServiceCharacteristicWritten);
    connect(service, &LowEnergyServiceBackend::descriptorWritten, this,
            &ConnectionBluetoothQtBle::onLowEnergyServiceDescriptorWritten);
    connect(service, &LowEnergyServiceBackend::characteristicChanged, this,
            &ConnectionBluetoothQtBle::onCharacteristicChanged);
    connect(service, &LowEnergyServiceBackend::errorOccurred, this,
            &ConnectionBluetoothQtBle::onLowEnergyServiceError);
}

// Leaves m_service null and forgets the remembered characteristic, so the next GATT action starts
// with a new object. The connections are cut at once, although the object itself lives until the
// event loop deletes it.
void ConnectionBluetoothQtBle::dropServiceObject()
{
    if (!m_service)
        return;
    disconnect(m_service.get(), nullptr, this, nullptr);
    // It may be the sender of the signal being handled.
    m_service.release()->deleteLater();
    m_cachedCharacteristicValid = false;
}

// Brings the service for m_serviceUuid to the discovered state. The object is kept between actions
// on the same service, so its details are discovered once: a first read goes through RemoteService
// and discoverDetails, a second finds RemoteServiceDiscovered and starts its transfer immediately.
// Another service, or an object that has become invalid, leads to a new one.
void ConnectionBluetoothQtBle::prepareService()
{
    if (!m_service) {
        createServiceObject();
    } else if (m_service->serviceUuid() != m_serviceUuid
               || m_service->state() == QLowEnergyService::InvalidService) {
        dropServiceObject();
        createServiceObject();
    }
    if (!m_service) {
        finishCurrentAction(ErrorType_Unknown);
        return;
    }
    switch (m_service->state()) {
    case QLowEnergyService::RemoteService:
        m_actionTimer.start(ServiceDetailsTimeoutMs);
        m_service->discoverDetails();
        break;
    case QLowEnergyService::RemoteServiceDiscovering:
        m_actionTimer.start(ServiceDetailsTimeoutMs);
        break;
    case QLowEnergyService::RemoteServiceDiscovered:
        // No state change will come for details that are already there, so the handler is called
        // directly.
        onLowEnergyServiceStateChanged(QLowEnergyService::RemoteServiceDiscovered);
        break;
    default:
        finishCurrentAction(ErrorType_Unknown);
        break;
    }
}

// Starts the transfer of the current action once the details are known. It is reached both by the
// service's signal and directly from prepareService; other states are ignored and leave the timer
// running.
void ConnectionBluetoothQtBle::onLowEnergyServiceStateChanged(QLowEnergyService::ServiceState newState)
{
    if (newState != QLowEnergyService::RemoteServiceDiscovered || !m_service)
        return;
    m_actionTimer.stop();
    // The look-up is repeated when another characteristic is asked for, or when the last one was
    // not found. A service without characteristics ends the action with ErrorType_Unknown, a
    // service that lacks the wanted one with ErrorType_InvalidData.
    if (!m_cachedCharacteristicValid || m_cachedCharacteristic != m_characteristicUuid) {
        if (!m_service->hasCharacteristics()) {
            finishCurrentAction(ErrorType_Unknown);
            return;
        }
        m_cachedCharacteristic = m_characteristicUuid;
        m_cachedCharacteristicValid = m_service->hasCharacteristic(m_characteristicUuid);
    }
    bool descriptorValid = false;
    if ((subAction() == ActionType_WritingGattDescriptor || currentAction() == ActionType_WritingGattDescriptor)
        && m_cachedCharacteristicValid)
        descriptorValid = m_service->hasDescriptor(m_cachedCharacteristic, m_descriptorUuid);
    if (!m_cachedCharacteristicValid) {
        finishCurrentAction(ErrorType_InvalidData);
        return;
    }

    // Started before the transfer, so that a result delivered within the call finds the timer
    // running and can stop it.
    m_actionTimer.start(GattTimeoutMs);
    switch (currentAction()) {
    case ActionType_WritingSerialData:
        // A serial write over GATT runs its GATT steps as sub-actions.
        if (subAction() == ActionType_WritingGattDescriptor) {
            if (descriptorValid)
                m_service->writeDescriptor(m_cachedCharacteristic, m_descriptorUuid, m_dataToWrite);
        } else if (subAction() == ActionType_WritingGattData) {
            cancelDelayedWrite();
            // The GATT time limit already runs during this delay. The data and the characteristic
            // are read when the delay ends, not when it is set, so they have to stay unchanged
            // until then. An earlier pending write was cancelled above, so at most one is waiting.
            m_delayedWrite = scheduler()->schedule(SerialPieceWriteDelayMs, this, [this]() {
                m_delayedWrite = 0;
                if (m_service)
                    m_service->writeCharacteristic(m_cachedCharacteristic, m_dataToWrite);
            });
        }
        break;
    case ActionType_ReadingGattData:
        m_service->readCharacteristic(m_cachedCharacteristic);
        break;
    case ActionType_WritingGattData:
        m_service->writeCharacteristic(m_cachedCharacteristic, m_dataToWrite);
        break;
    case ActionType_WritingGattDescriptor:
        if (descriptorValid)
            m_service->writeDescriptor(m_cachedCharacteristic, m_descriptorUuid, m_dataToWrite);
        break;
    default:
        // Also reached when the details arrive after their action has ended. Nothing is reported
        // then, but the timer started above is stopped again.
        finishCurrentAction(ErrorType_Unknown);
        break;
    }
}

void ConnectionBluetoothQtBle::onLowEnergyServiceCharacteristicRead(QBluetoothUuid characteristic, QByteArray value)
{
    m_actionTimer.stop();
    if (characteristic != m_characteristicUuid) {
        readGattFinished(ErrorType_InvalidData, m_address, m_serviceUuid, characteristic, value);
        return;
    }
    readGattFinished(ErrorType_NoError, m_address, m_serviceUuid, characteristic, value);
    if (characteristic == QorbsGatt::SerialNumberCharacteristic)
        updateSearchResultsFromSerialNumber(value);
}

void ConnectionBluetoothQtBle::updateSearchResultsFromSerialNumber(const QByteArray &value)
{
    if (!isQorbsModuleSerialNumber(value))
        return;
    // The check above has to come first, since the positions are fixed: characters 0 to 8 are the
    // serial number, 9 is skipped and 10 to 12 are the type code. The code XXX is not looked up
    // and gives the plain name.
    const QString serialNumber = QString::fromLatin1(value.left(9));
    const QString typeCode = QString::fromLatin1(value.mid(10, 3));
    const QString name = typeCode == QLatin1String("XXX") ? QStringLiteral("QORBs")
                                                          : qorbsSensorTypeDescription(typeCode).description;
    // The list is a copy, so it has to be handed back for the change to take effect. All entries
    // with the connected address are updated; with no match the list is set again unchanged.
    SearchResultList results = searchResultList();
    for (SearchResult &result : results) {
        if (result.address != connectedAddress())
            continue;
        result.serialNumber = serialNumber;
        result.name = name;
    }
    setSearchResultList(results);
}

void ConnectionBluetoothQtBle::onLowEnergyServiceCharacteristicWritten(QBluetoothUuid characteristic,
                                                                        QByteArray value)
{
    m_actionTimer.stop();
    // The result names the characteristic that was asked for, even if another one answered; the
    // error code tells the two apart.
    writeGattFinished(characteristic == m_characteristicUuid ? ErrorType_NoError : ErrorType_InvalidData, m_address,
                      m_serviceUuid, m_characteristicUuid, m_dataToWrite, value);
}

void ConnectionBluetoothQtBle::onLowEnergyServiceDescriptorWritten(QBluetoothUuid descriptor, QByteArray value)
{
    m_actionTimer.stop();
    writeGattDescriptorFinished(descriptor == m_descriptorUuid ? ErrorType_NoError : ErrorType_InvalidData,
                                m_address, m_serviceUuid, m_characteristicUuid, m_descriptorUuid, value);
}

// Changes come at any time, so they touch neither the timer nor the action in progress. They reach
// this slot from the service object held now; once an action moves on to another service, those of
// the former one stop.
void ConnectionBluetoothQtBle::onCharacteristicChanged(QBluetoothUuid characteristic, QByteArray value)
{
    const QBluetoothUuid service = m_service ? m_service->serviceUuid() : QBluetoothUuid();
    emit receivedGattDataChanged(value, this, connectedAddress(), service, characteristic, QByteArray());
}

// --- errors and time-outs --------------------------------------------------------------------------

void ConnectionBluetoothQtBle::onLowEnergyControllerError()
{
    const int code = m_controller ? int(m_controller->error()) : 0;
    const QString text = m_controller ? m_controller->errorString() : QString();
    setStatusMessage(QCoreApplication::translate(BleContext, ControllerErrorText).arg(code).arg(text), m_address);
    finishCurrentAction(ErrorType_Unknown);
}

void ConnectionBluetoothQtBle::onLowEnergyServiceError()
{
    const QLowEnergyService::ServiceError error =
        m_service ? m_service->error() : QLowEnergyService::UnknownError;
    // The control characteristic of a sensor module answers a write that it carried
    // out with a write error; the module has taken the packet.
    if (m_serviceUuid == QorbsGatt::measurementService() && m_characteristicUuid == QorbsGatt::controlCharacteristic()
        && currentAction() == ActionType_WritingGattData && error == QLowEnergyService::CharacteristicWriteError) {
        // The condition names the action as well, so the same error in a read, a descriptor write
        // or a serial write is still reported as a failure.
        m_actionTimer.stop();
        writeGattFinished(ErrorType_NoError, m_address, m_serviceUuid, m_characteristicUuid, m_dataToWrite,
                          QByteArray());
        return;
    }
    setStatusMessage(QCoreApplication::translate(BleContext, ServiceErrorText).arg(int(error)), m_address);
    finishCurrentAction(ErrorType_Unknown);
}

void ConnectionBluetoothQtBle::onBluetoothLocalDeviceError(QBluetoothLocalDevice::Error error)
{
    setStatusMessage(QCoreApplication::translate(BleContext, BlePairingErrorText).arg(int(error)), m_address);
    finishCurrentAction(ErrorType_Unknown);
}

// The disconnect is queued before the action is ended, so it is already waiting when the failure
// is reported. A disconnect that times out must not queue another, or an unreachable device could
// keep the queue busy without end.
void ConnectionBluetoothQtBle::onActionTimeout()
{
    // The queue goes on with a clean disconnect.
    if (currentAction() != ActionType_Resetting && currentAction() != ActionType_DisconnectingDevice)
        queueDisconnectFromDevice(m_address);
    finishCurrentAction(ErrorType_Timeout);
}

void ConnectionBluetoothQtBle::cancelDelayedWrite()
{
    if (m_delayedWrite != 0)
        scheduler()->cancel(m_delayedWrite);
    m_delayedWrite = 0;
}

// Ends the action in progress with the stored request. The delayed write is cancelled first, so no
// data goes out after its action has been reported as failed. During a serial write
// currentAction() stays the serial write while a GATT step runs, so an error in one step ends the
// whole write. Without a matching action nothing is reported.
void ConnectionBluetoothQtBle::finishCurrentAction(ErrorType error)
{
    m_actionTimer.stop();
    cancelDelayedWrite();
    switch (currentAction()) {
    case ActionType_Resetting:
        resetFinished(error);
        break;
    case ActionType_ConnectingDevice:
        connectToDeviceFinished(error, m_address);
        break;
    case ActionType_DisconnectingDevice:
        disconnectFromDeviceFinished(error, m_address);
        break;
    case ActionType_WritingSerialData:
        writeSerialFinished(error, m_address, m_dataToWrite, m_receivedData);
        break;
    case ActionType_ReadingGattData:
        readGattFinished(error, m_address, m_serviceUuid, m_characteristicUuid, m_receivedData);
        break;
    case ActionType_WritingGattData:
        writeGattFinished(error, m_address, m_serviceUuid, m_characteristicUuid, m_dataToWrite, m_receivedData);
        break;
    case ActionType_WritingGattDescriptor:
        writeGattDescriptorFinished(error, m_address, m_serviceUuid, m_characteristicUuid, m_descriptorUuid,
                                    m_dataToWrite);
        break;
    default:
        break;
    }
}

} // namespace Tamvorin
