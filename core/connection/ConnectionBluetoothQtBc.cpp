/*
 * Drives the classic Bluetooth link to one analyser as a chain of asynchronous steps, where a
 * method starts a step and the slot for its signal carries on. A connect goes from pairing through
 * service discovery to the socket; a write sends one command and gathers bytes until a reply
 * matches it. The steps share m_address, m_service, m_writtenData and one action timer, and
 * several slots check currentAction() to tell an awaited signal from a late or foreign one.
 * Time-outs end in finishCurrentAction, which reports the action in progress as failed.
 */
#include "ConnectionBluetoothQtBc.h"

#include "DeviceReplyFraming.h"
#include "core/measurement/SelectableDevice.h"

#include <QCoreApplication>

namespace Tamvorin {

namespace {
// QT_TRANSLATE_NOOP marks a text for translation and leaves it as it is; the slots translate it
// when an error occurs. This context has to equal the one in the macros, or the lookup finds
// nothing.
const char *const Context = "Tamvorin::ConnectionBluetoothQtBc";
const char *const PairingErrorText = QT_TRANSLATE_NOOP("Tamvorin::ConnectionBluetoothQtBc", "Bluetooth Pairing Error %1");
const char *const DiscoveryErrorText =
    QT_TRANSLATE_NOOP("Tamvorin::ConnectionBluetoothQtBc", "Bluetooth Service Discovery Error %1 (%2)");
const char *const SocketErrorText = QT_TRANSLATE_NOOP("Tamvorin::ConnectionBluetoothQtBc", "Bluetooth Socket Error %1 (%2)");

struct ModelPrefix
{
    const char *prefix; // tested on the upper-cased advertised name, in this order
    const char *modelName;
    SelectableDevice::SelectableDeviceType platform;
};

// The first matching row wins, so DVRX has to stand before DVR: DVRX1234 gives the serial number
// 1234, while with DVR tested first it would be listed as the other model with the serial number
// X1234. Prefixes have to be in upper case, like the name they are compared with.
constexpr ModelPrefix ModelPrefixes[] = {
    {"DVRX", "DORVANTIX R2x", SelectableDevice::DeviceType_QorbsDevice_BT},
    {"PVRX", "PELVANTIX R2x", SelectableDevice::DeviceType_QorbsDevice_BT},
    {"KVR2", "KORVANTIX R2", SelectableDevice::DeviceType_QorbsDevice_BT},
    {"DVR", "DORVANTIX R2/R2e", SelectableDevice::DeviceType_QorbsDevice_USB},
    {"PELVIN5 ", "PELVANTIX N5", SelectableDevice::DeviceType_Skarveth},
    {"KORVN5 ", "KORVANTIX N5 (PLUS)", SelectableDevice::DeviceType_Skarveth},
};
} // namespace

ConnectionBluetoothQtBc::ConnectionBluetoothQtBc(QObject *parent)
    : ConnectionBluetoothQtBc(nullptr, parent)
{
}

ConnectionBluetoothQtBc::ConnectionBluetoothQtBc(std::shared_ptr<BluetoothBackend> backend, QObject *parent)
    : ConnectionBluetoothQt(std::move(backend), parent)
    , m_localDevice(this->backend()->createLocalDevice())
    , m_serviceDiscovery(this->backend()->createServiceDiscovery())
    , m_actionTimer(this, [this]() { onActionTimeout(); })
{
    setConnectionType(ConnectionType_BluetoothQtBc);
    m_actionTimer.setScheduler(scheduler());
    createSocket();
    connect(m_localDevice.get(), &BluetoothLocalDeviceBackend::pairingFinished, this,
            &ConnectionBluetoothQtBc::onBluetoothLocalDevicePairingFinished);
    connect(m_localDevice.get(), &BluetoothLocalDeviceBackend::errorOccurred, this,
            &ConnectionBluetoothQtBc::onBluetoothLocalDeviceError);
    connect(m_serviceDiscovery.get(), &BluetoothServiceDiscoveryBackend::finished, this,
            &ConnectionBluetoothQtBc::onBluetoothServiceDiscoveryFinished);
    connect(m_serviceDiscovery.get(), &BluetoothServiceDiscoveryBackend::errorOccurred, this,
            &ConnectionBluetoothQtBc::onBluetoothServiceDiscoveryError);
}

// The disconnect comes first, while the socket and this class's overrides still work. Then the
// signals are cut, so that nothing the backends emit during their destruction calls a slot of a
// half-destroyed object.
ConnectionBluetoothQtBc::~ConnectionBluetoothQtBc()
{
    disconnectOnDestruction();
    m_actionTimer.stop();
    disconnect(m_socket.get(), nullptr, this, nullptr);
    disconnect(m_serviceDiscovery.get(), nullptr, this, nullptr);
    disconnect(m_localDevice.get(), nullptr, this, nullptr);
}

void ConnectionBluetoothQtBc::schedulerChanged()
{
    m_actionTimer.setScheduler(scheduler());
}

// Address of the device whose service was taken last. It stays set after a disconnect, so a match
// does not mean that the link is up; the socket state tells that.
QString ConnectionBluetoothQtBc::serviceAddress() const
{
    return m_service.device().address().toString();
}

// Replaces the socket and wires the new one. The old one loses its connections first, so a late
// disconnect or error from it cannot be taken for one of the new link.
void ConnectionBluetoothQtBc::createSocket()
{
    if (m_socket) {
        disconnect(m_socket.get(), nullptr, this, nullptr);
        // Late signals of the old socket reach nothing; it may be their sender now.
        m_socket.release()->deleteLater();
    }
    m_socket = backend()->createSocket();
    connect(m_socket.get(), &BluetoothSocketBackend::connected, this, &ConnectionBluetoothQtBc::onBluetoothSocketConnected);
    connect(m_socket.get(), &BluetoothSocketBackend::disconnected, this,
            &ConnectionBluetoothQtBc::onBluetoothSocketDisconnected);
    connect(m_socket.get(), &BluetoothSocketBackend::readyRead, this, &ConnectionBluetoothQtBc::onBluetoothSocketReadyRead);
    connect(m_socket.get(), &BluetoothSocketBackend::errorOccurred, this, &ConnectionBluetoothQtBc::onBluetoothSocketError);
}

// --- search ----------------------------------------------------------------------------------

SearchResultList ConnectionBluetoothQtBc::searchResultsFromDiscoveredDevices(const QList<QBluetoothDeviceInfo> &devices)
{
    SearchResultList results;
    for (const QBluetoothDeviceInfo &device : devices) {
        const auto configurations = device.coreConfigurations();
        if (configurations != QBluetoothDeviceInfo::BaseRateCoreConfiguration
            && configurations != QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration)
            continue;
        const QString name = device.name().toUpper();
        for (const ModelPrefix &row : ModelPrefixes) {
            const QLatin1String prefix(row.prefix);
            if (!name.startsWith(prefix))
                continue;
            SearchResult result;
            result.name = QString::fromLatin1(row.modelName);
            result.serialNumber = name.mid(prefix.size());
            result.address = device.address().toString();
            result.rssi = QString::number(device.rssi());
            result.devicePlatform = row.platform;
            results.append(result);
            // One entry per device: without this, DVRX1234 would be listed a second time by the
            // DVR row.
            break;
        }
    }
    return results;
}

void ConnectionBluetoothQtBc::searchDevicesImplementation()
{
    deviceDiscovery()->start(QBluetoothDeviceDiscoveryAgent::ClassicMethod);
}

void ConnectionBluetoothQtBc::resetImplementation()
{
    m_actionTimer.stop();
    m_socket->abort();
    ConnectionBluetoothQt::resetImplementation();
}

// --- connect and disconnect ---------------------------------------------------------------------

void ConnectionBluetoothQtBc::connectToDeviceImplementation(const QString &address)
{
    // Set before the pairing starts, because the slots compare the device's address with it. The
    // comparison is by text, so the caller has to pass the form that QBluetoothAddress::toString()
    // gives, as the search results do.
    m_address = address;
    m_actionTimer.start(PairingTimeoutMs);
    const QBluetoothAddress bluetoothAddress(address);
    // A device that is paired already needs no request, so no signal would follow. The slot is
    // called directly instead, and both ways go on in the same place.
    if (m_localDevice->pairingStatus(bluetoothAddress) != QBluetoothLocalDevice::Unpaired)
        onBluetoothLocalDevicePairingFinished(bluetoothAddress, QBluetoothLocalDevice::Paired);
    else
        m_localDevice->requestPairing(bluetoothAddress, QBluetoothLocalDevice::Paired);
}

void ConnectionBluetoothQtBc::onBluetoothLocalDevicePairingFinished(QBluetoothAddress address,
                                                                    QBluetoothLocalDevice::Pairing pairing)
{
    // The adapter also reports pairings that other programs make.
    if (currentAction() != ActionType_ConnectingDevice)
        return;
    // Each stage of a connect sets the timer again with its own limit. The three stages together
    // can take up to 15 + 12 + 10 = 37 seconds before the connect is given up.
    m_actionTimer.start(ServiceDiscoveryTimeoutMs);
    if (address.toString() != m_address || pairing == QBluetoothLocalDevice::Unpaired) {
        onBluetoothLocalDeviceError(QBluetoothLocalDevice::UnknownError);
        return;
    }
    // onBluetoothServiceDiscoveryFinished takes the first service in the list, so the results of
    // an earlier search have to go, or a service of another device could be first.
    m_serviceDiscovery->clear();
    m_serviceDiscovery->setUuidFilter(serialPortServiceUuid);
    m_serviceDiscovery->setRemoteAddress(address);
    m_serviceDiscovery->startMinimalDiscovery();
}

void ConnectionBluetoothQtBc::onBluetoothServiceDiscoveryFinished()
{
    if (currentAction() != ActionType_ConnectingDevice)
        return;
    m_actionTimer.start(SocketConnectTimeoutMs);
    createSocket();
    const QList<QBluetoothServiceInfo> services = m_serviceDiscovery->discoveredServices();
    if (services.isEmpty()) {
        finishCurrentAction(ErrorType_Unknown);
        return;
    }
    m_service = services.first();
    m_socket->connectToService(m_service);
}

void ConnectionBluetoothQtBc::onBluetoothSocketConnected()
{
    if (currentAction() == ActionType_ConnectingDevice) {
        if (serviceAddress() != m_address) {
            finishCurrentAction(ErrorType_NotConnected);
            return;
        }
        m_actionTimer.stop();
        connectToDeviceFinished(ErrorType_NoError, m_address);
        return;
    }
    // The socket came up after its connect had ended: close it again through the queue.
    setConnected(true, m_address);
    setConnectedAddress(m_address);
    queueDisconnectFromDevice(m_address);
}

// An address other than that of the last service is refused. A socket that is already unconnected
// would emit no disconnected signal to wait for, so success is reported at once; otherwise
// onBluetoothSocketDisconnected or the timer ends the action.
void ConnectionBluetoothQtBc::disconnectFromDeviceImplementation(const QString &address)
{
    m_address = address;
    if (serviceAddress() != address) {
        disconnectFromDeviceFinished(ErrorType_NotConnected, address);
    } else if (m_socket->state() == QBluetoothSocket::SocketState::UnconnectedState) {
        disconnectFromDeviceFinished(ErrorType_NoError, address);
    } else {
        m_actionTimer.start(DisconnectTimeoutMs);
        m_socket->disconnectFromService();
    }
}

void ConnectionBluetoothQtBc::onBluetoothSocketDisconnected()
{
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

// --- commands ---------------------------------------------------------------------------------

void ConnectionBluetoothQtBc::writeSerialImplementation(const QString &address, const QByteArray &data)
{
    m_address = address;
    m_writtenData = data;
    m_reply.start(data);
    if (serviceAddress() != address) {
        writeSerialFinished(ErrorType_NotConnected, address, data, QByteArray());
        return;
    }
    // The whole reply has to arrive within this time; arriving bytes do not extend it.
    m_actionTimer.start(ReplyTimeoutMs);
    // A zero byte ends the command on the wire, so a command of 5 bytes goes out as 6.
    // m_writtenData keeps it without that byte, which is the form used to match the reply and to
    // report the result.
    m_socket->write(data + QByteArray(1, '\0'));
}

void ConnectionBluetoothQtBc::onBluetoothSocketReadyRead()
{
    // Read before the action is checked: bytes that come outside a write are thrown away here and
    // cannot end up in front of the next reply.
    const QByteArray bytes = m_socket->readAll();
    if (currentAction() != ActionType_WritingSerialData)
        return;
    DeviceReplyCollector::Status status = m_reply.append(bytes);
    // One packet can carry a late reply and the right one behind it, so replies are dropped until
    // one matches or no complete one is left. With bytes still missing the method returns, and the
    // next readyRead goes on under the same 500 ms limit.
    while (status == DeviceReplyCollector::Complete) {
        const QByteArray payload = m_reply.payload();
        if (isReplyOfCommand(payload, m_writtenData)) {
            m_actionTimer.stop();
            m_reply.clear();
            writeSerialFinished(ErrorType_NoError, m_address, m_writtenData, payload);
            return;
        }
        // Not this command's reply (a late one, or noise); its own may still come.
        status = m_reply.dropReply();
    }
    if (status == DeviceReplyCollector::Overflow) {
        m_actionTimer.stop();
        m_reply.clear();
        writeSerialFinished(ErrorType_InvalidData, m_address, m_writtenData, QByteArray());
    }
}

// --- errors and time-outs ------------------------------------------------------------------------

void ConnectionBluetoothQtBc::onBluetoothLocalDeviceError(QBluetoothLocalDevice::Error error)
{
    // The message is set before the action ends, so it is already there when the failure is
    // reported.
    setStatusMessage(QCoreApplication::translate(Context, PairingErrorText).arg(int(error)), m_address);
    finishCurrentAction(ErrorType_Unknown);
}

void ConnectionBluetoothQtBc::onBluetoothServiceDiscoveryError()
{
    setStatusMessage(QCoreApplication::translate(Context, DiscoveryErrorText)
                         .arg(m_serviceDiscovery->error())
                         .arg(m_serviceDiscovery->errorString()),
                     m_address);
    finishCurrentAction(ErrorType_Unknown);
}

void ConnectionBluetoothQtBc::onBluetoothSocketError()
{
    setStatusMessage(
        QCoreApplication::translate(Context, SocketErrorText).arg(m_socket->error()).arg(m_socket->errorString()),
        m_address);
    // The whole connection starts again; the interrupted operation is not reported on its own.
    queueReset();
    finishCurrentAction(ErrorType_Unknown);
}

// Ends the action but leaves the socket alone. If it still connects after a connect has timed out,
// onBluetoothSocketConnected queues a disconnect for it.
void ConnectionBluetoothQtBc::onActionTimeout()
{
    finishCurrentAction(ErrorType_Timeout);
}

// Ends the action in progress with a result taken from the stored address and data. The timer
// stops first, so that one started in response to the report is not stopped by mistake. When idle,
// or for an action without a case here, such as a search, nothing is reported.
void ConnectionBluetoothQtBc::finishCurrentAction(ErrorType error)
{
    m_actionTimer.stop();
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
    case ActionType_WritingSerialData: {
        // A reply that completed has been taken already; a partial one is not handed out.
        m_reply.clear();
        writeSerialFinished(error, m_address, m_writtenData, QByteArray());
        break;
    }
    default:
        break;
    }
}

} // namespace Tamvorin
