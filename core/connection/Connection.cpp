/*
 * Runs the operations on an instrument one at a time, with m_currentAction as the gate. A queue
 * call appends a command; processCommandQueue takes the next one while the gate is idle and calls
 * the matching operation, which closes the gate through setAction and hands over to a virtual
 * implementation. The end comes back through the completion handler of that operation, where
 * endAction opens the gate again and starts the next waiting command. GATT operations can also run
 * as sub-actions inside a main action; endSubAction closes those and leaves the queue alone.
 */
#include "Connection.h"

#include "BlueRadioSerialProtocol.h"
#include "Scheduler.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSettings>
#include "core/settings/Settings.h"

namespace Tamvorin {

void registerConnectionMetaTypes()
{
    // The initialiser of a function-local static runs once per process, even when several threads
    // arrive together, so later calls only pass a check.
    static const bool registered = [] {
        qRegisterMetaType<Tamvorin::SearchResult>();
        // Queued connections look argument types up by the name written in the signature, so the
        // unqualified spelling needs an entry of its own beside the qualified one.
        qRegisterMetaType<Tamvorin::SearchResult>("SearchResult");
        qRegisterMetaType<Tamvorin::SearchResultList>();
        qRegisterMetaType<Tamvorin::SearchResultList>("SearchResultList");
        qRegisterMetaType<Tamvorin::ActionType>();
        qRegisterMetaType<Tamvorin::ActionType>("ActionType");
        qRegisterMetaType<Tamvorin::ConnectionType>();
        qRegisterMetaType<Tamvorin::ConnectionType>("ConnectionType");
        qRegisterMetaType<Tamvorin::ErrorType>();
        qRegisterMetaType<Tamvorin::ErrorType>("ErrorType");
        qRegisterMetaType<QBluetoothUuid>();
        return true;
    }();
    Q_UNUSED(registered)
}

Connection::Connection(QObject *parent)
    : QObject(parent)
    , m_scheduler(Scheduler::system())
{
    registerConnectionMetaTypes();
    // The protocol receives this object while it is still being constructed; m_scheduler is
    // already set by then, so scheduler() gives a usable value.
    m_blueRadioSerialProtocol = std::make_unique<BlueRadioSerialProtocol>(this);
    // With a direct connection the handler runs inside the protocol's emit, so the end of a serial
    // write reaches the queue at once and not in a later turn of the event loop.
    connect(m_blueRadioSerialProtocol.get(), &BlueRadioSerialProtocol::writeFinished, this,
            &Connection::onBlueRadioSerialProtocolWriteFinished, Qt::DirectConnection);
}

// Defined here and not in the header because the unique_ptr needs the complete
// BlueRadioSerialProtocol type to delete it; the header only has a forward declaration.
Connection::~Connection() = default;

QString Connection::connectionName() const
{
    return m_connectionName.isEmpty() ? connectionTypeName(m_connectionType) : m_connectionName;
}

void Connection::setScheduler(Scheduler *scheduler)
{
    // Null means "back to the system scheduler". The protocol is switched before schedulerChanged
    // runs, so a transport overriding that hook finds both already on the new one.
    m_scheduler = scheduler ? scheduler : Scheduler::system();
    m_blueRadioSerialProtocol->setScheduler(m_scheduler);
    schedulerChanged();
}

void Connection::clearQueueAndDisconnectNow()
{
    // The queue is emptied first: a transport that reports the disconnect synchronously gets to
    // endAction within the call below, and that would start the next waiting command.
    m_commandQueue.clear();
    if (!m_connectedAddress.isEmpty())
        disconnectFromDeviceImplementation(m_connectedAddress);
}

// --- queue ------------------------------------------------------------------

void Connection::enqueue(ConnectionCommand command)
{
    // When nothing is running and nothing else waits, the command starts before this call returns,
    // and with a synchronous transport it also ends in here. Callers must therefore be ready for
    // signals during a queue call.
    m_commandQueue.append(std::move(command));
    processCommandQueue();
}

void Connection::queueReset()
{
    // The way out of any state: waiting commands are dropped unreported and the
    // reset starts even while an action is still running.
    m_commandQueue.clear();
    // Opens the gate by hand. With the old action still set, processCommandQueue would return at
    // once and the reset would wait for an end that may never come.
    m_currentAction = ActionType_Idle;
    enqueue({ActionType_Resetting, {}, {}, {}, {}, {}});
}

void Connection::queueSearchDevices()
{
    // The empty address stands for whatever device is connected at the time the command runs, not
    // at the time it is queued. With no connection the step passes without an error and the search
    // follows directly.
    enqueue({ActionType_DisconnectingDevice, {}, {}, {}, {}, {}});
    enqueue({ActionType_SearchingDevices, {}, {}, {}, {}, {}});
}

void Connection::queueConnectToDevice(const QString &address)
{
    enqueue({ActionType_ConnectingDevice, address, {}, {}, {}, {}});
}

void Connection::queueDisconnectFromDevice(const QString &address)
{
    enqueue({ActionType_DisconnectingDevice, address, {}, {}, {}, {}});
}

void Connection::queueWriteSerial(const QString &address, const QByteArray &data)
{
    enqueue({ActionType_WritingSerialData, address, {}, {}, {}, data});
}

void Connection::queueReadGatt(const QString &address, const QBluetoothUuid &serviceUuid,
                               const QBluetoothUuid &characteristicUuid)
{
    enqueue({ActionType_ReadingGattData, address, serviceUuid, characteristicUuid, {}, {}});
}

void Connection::queueWriteGatt(const QString &address, const QBluetoothUuid &serviceUuid,
                                const QBluetoothUuid &characteristicUuid, const QByteArray &data)
{
    enqueue({ActionType_WritingGattData, address, serviceUuid, characteristicUuid, {}, data});
}

void Connection::queueWriteGattDescriptor(const QString &address, const QBluetoothUuid &serviceUuid,
                                          const QBluetoothUuid &characteristicUuid,
                                          const QBluetoothUuid &descriptorUuid, const QByteArray &data)
{
    enqueue({ActionType_WritingGattDescriptor, address, serviceUuid, characteristicUuid, descriptorUuid, data});
}

void Connection::processCommandQueue()
{
    // This check is what keeps operations from overlapping. It is passed again on each endAction,
    // so the queue drains one command per completion; if a transport never reports an end, the
    // commands behind it stay waiting.
    if (m_currentAction != ActionType_Idle || m_commandQueue.isEmpty())
        return;
    // Copied out and removed before it runs, because the operation can come back here through
    // endAction, or a slot can queue or reset, and change the list meanwhile.
    const ConnectionCommand command = m_commandQueue.takeFirst();
    switch (command.action) {
    case ActionType_Resetting:
        reset();
        break;
    case ActionType_SearchingDevices:
        searchDevices();
        break;
    case ActionType_ConnectingDevice:
        connectToDevice(command.address);
        break;
    case ActionType_DisconnectingDevice:
        disconnectFromDevice(command.address);
        break;
    case ActionType_WritingSerialData:
        writeSerial(command.address, command.data);
        break;
    case ActionType_ReadingGattData:
        // The false makes it a main action, so its end goes through endAction and moves the queue
        // on.
        readGatt(command.address, command.serviceUuid, command.characteristicUuid, false);
        break;
    case ActionType_WritingGattData:
        writeGatt(command.address, command.serviceUuid, command.characteristicUuid, command.data, false);
        break;
    case ActionType_WritingGattDescriptor:
        writeGattDescriptor(command.address, command.serviceUuid, command.characteristicUuid,
                            command.descriptorUuid, command.data, false);
        break;
    case ActionType_Idle:
        // An idle command would start nothing and so never reach endAction; the queue has to be
        // moved on from here.
        processCommandQueue();
        break;
    }
}

// --- bookkeeping ----------------------------------------------------------------

void Connection::setAction(ActionType action, const QString &address)
{
    m_currentAction = action;
    emit currentActionChanged(action, this, address);
    // The action passed in is a busy one, so this normally returns at the gate; it matters only if
    // a slot on the signal above has made the connection idle again.
    processCommandQueue();
}

void Connection::setSubActionRunning(ActionType subAction, const QString &address)
{
    // m_currentAction stays as it is: the enclosing main action keeps the gate closed while the
    // sub-action runs.
    m_subAction = subAction;
    emit subActionChanged(subAction, this, address);
}

void Connection::endAction(ActionType action, ErrorType error, const QString &address)
{
    // The action is only reported, not compared with m_currentAction. A transport must therefore
    // report an end once, and only for the operation that is running, or it ends somebody else's
    // action.
    m_lastError = error;
    m_lastErrorAction = action;
    emit errorChanged(error, action, this, address);
    // Goes idle only after errorChanged, so a command queued by a slot on that signal still waits.
    // By the time of currentActionChanged the gate is open, and queueing from there starts the
    // next command inside the emit.
    m_currentAction = ActionType_Idle;
    emit currentActionChanged(ActionType_Idle, this, address);
    processCommandQueue();
}

bool Connection::endSubAction(ActionType subAction, ErrorType error, const QString &address)
{
    // Only m_subAction decides; the subAction argument is just what gets reported. While a
    // sub-action runs, the next GATT completion is taken as its end, so a transport must not mix
    // the two kinds.
    if (m_subAction == ActionType_Idle)
        return false;
    emit subErrorChanged(error, subAction, this, address);
    // Neither m_lastError nor the queue is touched: the enclosing main action decides what the
    // failure of one of its steps means and reports its own end.
    m_subAction = ActionType_Idle;
    emit subActionChanged(ActionType_Idle, this, address);
    return true;
}

// --- public operations ----------------------------------------------------------

void Connection::reset()
{
    // The recorded state is cleared and announced before the transport is involved, so
    // resetImplementation already finds connectedAddress() empty and isDeviceConnected() false.
    m_receivedData.clear();
    emit receivedSerialDataChanged(QByteArray(), this, QString(), QByteArray());
    m_deviceConnected = false;
    emit connectedStatusChanged(false, this, QString());
    m_connectedAddress.clear();
    m_requestedPackageCount = 0;
    m_receivedPackageCount = 0;
    // A sub-action cut off by the reset never reports its end; left marked as running,
    // it would swallow the end of the next main GATT operation and stall the queue.
    if (m_subAction != ActionType_Idle)
        setSubActionRunning(ActionType_Idle, QString());
    setAction(ActionType_Resetting, QString());
    resetImplementation();
}

void Connection::searchDevices()
{
    setAction(ActionType_SearchingDevices, QString());
    // The old list goes at the start, from the settings store too. A search that never reports its
    // end therefore leaves an empty list behind, not the previous devices.
    m_searchResultList.clear();
    saveSearchResults();
    emit searchResultListChanged(m_searchResultList, this);
    searchDevicesImplementation();
}

void Connection::connectToDevice(const QString &address)
{
    setAction(ActionType_ConnectingDevice, address);
    // Both counters start again with each attempt, even one that ends as already connected.
    m_requestedPackageCount = 0;
    m_receivedPackageCount = 0;
    if (address == m_connectedAddress)
        connectToDeviceFinished(ErrorType_AlreadyConnected, address);
    else
        connectToDeviceImplementation(address);
}

void Connection::disconnectFromDevice(const QString &address)
{
    if (address.isEmpty()) {
        // "The connected device": nothing to do when there is none.
        if (!m_connectedAddress.isEmpty()) {
            // Comes back in with the real address, which then matches m_connectedAddress and goes
            // to the transport.
            disconnectFromDevice(m_connectedAddress);
        } else {
            // No errorChanged here, as nothing failed. Since endAction is not used on this path,
            // idle has to be announced and the queue moved on by hand; otherwise the search behind
            // it in queueSearchDevices would not start.
            m_currentAction = ActionType_Idle;
            emit currentActionChanged(ActionType_Idle, this, QString());
            processCommandQueue();
        }
        return;
    }
    setAction(ActionType_DisconnectingDevice, address);
    if (address == m_connectedAddress)
        disconnectFromDeviceImplementation(address);
    else
        disconnectFromDeviceFinished(ErrorType_NotConnected, address);
}

void Connection::writeSerial(const QString &address, const QByteArray &data)
{
    // Counted before the address check, so a refused request counts too, while
    // m_receivedPackageCount grows only on success. Three serial writes of which one fails give 3
    // requested and 2 received.
    ++m_requestedPackageCount;
    setAction(ActionType_WritingSerialData, address);
    if (address == m_connectedAddress)
        writeSerialImplementation(address, data);
    else
        writeSerialFinished(ErrorType_NotConnected, address, data, QByteArray());
}

void Connection::readGatt(const QString &address, const QBluetoothUuid &serviceUuid,
                          const QBluetoothUuid &characteristicUuid, bool asSubAction)
{
    ++m_requestedPackageCount;
    // As a sub-action the read leaves m_currentAction alone, for example at
    // ActionType_WritingSerialData while the serial protocol works. Using setAction here would
    // overwrite the main action, and the end of the read would release the queue too early.
    if (asSubAction)
        setSubActionRunning(ActionType_ReadingGattData, address);
    else
        setAction(ActionType_ReadingGattData, address);
    if (address == m_connectedAddress)
        readGattImplementation(address, serviceUuid, characteristicUuid);
    else
        readGattFinished(ErrorType_NotConnected, address, serviceUuid, characteristicUuid, QByteArray());
}

void Connection::writeGatt(const QString &address, const QBluetoothUuid &serviceUuid,
                           const QBluetoothUuid &characteristicUuid, const QByteArray &data, bool asSubAction)
{
    ++m_requestedPackageCount;
    if (asSubAction)
        setSubActionRunning(ActionType_WritingGattData, address);
    else
        setAction(ActionType_WritingGattData, address);
    if (address == m_connectedAddress)
        writeGattImplementation(address, serviceUuid, characteristicUuid, data);
    else
        writeGattFinished(ErrorType_NotConnected, address, serviceUuid, characteristicUuid, data, QByteArray());
}

void Connection::writeGattDescriptor(const QString &address, const QBluetoothUuid &serviceUuid,
                                     const QBluetoothUuid &characteristicUuid,
                                     const QBluetoothUuid &descriptorUuid, const QByteArray &data,
                                     bool asSubAction)
{
    if (asSubAction)
        setSubActionRunning(ActionType_WritingGattDescriptor, address);
    else
        setAction(ActionType_WritingGattDescriptor, address);
    if (address == m_connectedAddress)
        writeGattDescriptorImplementation(address, serviceUuid, characteristicUuid, descriptorUuid, data);
    else
        writeGattDescriptorFinished(ErrorType_NotConnected, address, serviceUuid, characteristicUuid,
                                    descriptorUuid, data);
}

// --- base implementations ----------------------------------------------------------

void Connection::resetImplementation()
{
    // Reports the end within the same call. The state is already cleared by reset, so the error is
    // the only sign that no transport took part.
    resetFinished(ErrorType_NotImplemented);
}

void Connection::searchDevicesImplementation()
{
    searchDevicesFinished(ErrorType_NotImplemented, SearchResultList());
}

void Connection::connectToDeviceImplementation(const QString &address)
{
    connectToDeviceFinished(ErrorType_NotImplemented, address);
}

void Connection::disconnectFromDeviceImplementation(const QString &address)
{
    disconnectFromDeviceFinished(ErrorType_NotImplemented, address);
}

void Connection::writeSerialImplementation(const QString &address, const QByteArray &data)
{
    // The action stays at ActionType_WritingSerialData until the protocol emits writeFinished,
    // which comes back through onBlueRadioSerialProtocolWriteFinished to writeSerialFinished. GATT
    // operations issued in between must run as sub-actions.
    m_blueRadioSerialProtocol->writeData(address, data);
}

void Connection::readGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                        const QBluetoothUuid &characteristicUuid)
{
    // Serves both ways of starting the read, since readGattFinished itself finds out whether a
    // sub-action or the main action is to be ended.
    readGattFinished(ErrorType_NotImplemented, address, serviceUuid, characteristicUuid, QByteArray());
}

void Connection::writeGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                         const QBluetoothUuid &characteristicUuid, const QByteArray &data)
{
    writeGattFinished(ErrorType_NotImplemented, address, serviceUuid, characteristicUuid, data, QByteArray());
}

void Connection::writeGattDescriptorImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                                   const QBluetoothUuid &characteristicUuid,
                                                   const QBluetoothUuid &descriptorUuid, const QByteArray &data)
{
    writeGattDescriptorFinished(ErrorType_NotImplemented, address, serviceUuid, characteristicUuid,
                                descriptorUuid, data);
}

// --- completion handlers ----------------------------------------------------------

void Connection::resetFinished(ErrorType error)
{
    endAction(ActionType_Resetting, error, QString());
}

void Connection::searchDevicesFinished(ErrorType error, SearchResultList searchResultList)
{
    if (error == ErrorType_NoError) {
        // The count both replaces %n and selects the singular or plural form of the translation.
        const int count = int(searchResultList.size());
        setStatusMessage(QCoreApplication::translate("Tamvorin::Connection", "Found %n device(s)", nullptr, count),
                         QString());
    }
    sortSearchResults(searchResultList);
    for (SearchResult &result : searchResultList)
        result.connection = this;
    // Done on errors as well, so a failed search replaces the list by whatever the transport
    // passed. It comes before endAction, so the new list is in place when errorChanged and the
    // idle signal go out.
    setSearchResultList(searchResultList);
    endAction(ActionType_SearchingDevices, error, QString());
}

void Connection::connectToDeviceFinished(ErrorType error, const QString &address)
{
    // On an error the recorded connection stays untouched; ErrorType_AlreadyConnected in
    // particular must not drop the existing one.
    if (error == ErrorType_NoError) {
        m_deviceConnected = true;
        // Emitted before m_connectedAddress is set, so a slot has to take the address from the
        // signal. Commands it queues are not affected: they wait for endAction, when the address
        // is in place.
        emit connectedStatusChanged(true, this, address);
        m_connectedAddress = address;
    }
    endAction(ActionType_ConnectingDevice, error, address);
}

void Connection::disconnectFromDeviceFinished(ErrorType error, const QString &address)
{
    // A failed disconnect keeps the connection on record. With device A connected, a request to
    // disconnect B ends with ErrorType_NotConnected and A stays connected.
    if (error == ErrorType_NoError) {
        m_deviceConnected = false;
        emit connectedStatusChanged(false, this, address);
        m_connectedAddress.clear();
    }
    endAction(ActionType_DisconnectingDevice, error, address);
}

void Connection::writeSerialFinished(ErrorType error, const QString &address, const QByteArray &writtenData,
                                     const QByteArray &receivedData)
{
    if (error == ErrorType_NoError)
        ++m_receivedPackageCount;
    // Replaced on failure too, so bytes of an earlier reply are not taken for the answer to this
    // write. A refused write arrives here with an empty reply.
    m_receivedData = receivedData;
    emit receivedSerialDataChanged(receivedData, this, address, writtenData);
    endAction(ActionType_WritingSerialData, error, address);
}

void Connection::readGattFinished(ErrorType error, const QString &address, const QBluetoothUuid &serviceUuid,
                                  const QBluetoothUuid &characteristicUuid, const QByteArray &receivedData)
{
    if (error == ErrorType_NoError)
        ++m_receivedPackageCount;
    m_receivedData = receivedData;
    emit receivedGattDataChanged(receivedData, this, address, serviceUuid, characteristicUuid, QByteArray());
    // The data has gone out before the end is reported, in both cases. When a sub-action was
    // ended, the main action around it goes on and endAction must not run.
    if (!endSubAction(ActionType_ReadingGattData, error, address))
        endAction(ActionType_ReadingGattData, error, address);
}

void Connection::writeGattFinished(ErrorType error, const QString &address, const QBluetoothUuid &serviceUuid,
                                   const QBluetoothUuid &characteristicUuid, const QByteArray &writtenData,
                                   const QByteArray &receivedData)
{
    if (error == ErrorType_NoError)
        ++m_receivedPackageCount;
    m_receivedData = receivedData;
    emit receivedGattDataChanged(receivedData, this, address, serviceUuid, characteristicUuid, writtenData);
    if (!endSubAction(ActionType_WritingGattData, error, address))
        endAction(ActionType_WritingGattData, error, address);
}

void Connection::writeGattDescriptorFinished(ErrorType error, const QString &address,
                                             const QBluetoothUuid &serviceUuid,
                                             const QBluetoothUuid &characteristicUuid,
                                             const QBluetoothUuid &descriptorUuid, const QByteArray &writtenData)
{
    // receivedGattDataChanged has no argument for a descriptor, so listeners learn only the
    // service and the characteristic.
    Q_UNUSED(descriptorUuid)
    if (error == ErrorType_NoError)
        ++m_receivedPackageCount;
    // Unlike the read and write handlers, a descriptor write run as a sub-action returns before
    // the received data is touched or announced, so the reply of an earlier step is kept.
    if (endSubAction(ActionType_WritingGattDescriptor, error, address))
        return;
    m_receivedData.clear();
    emit receivedGattDataChanged(QByteArray(), this, address, serviceUuid, characteristicUuid, writtenData);
    endAction(ActionType_WritingGattDescriptor, error, address);
}

void Connection::onBlueRadioSerialProtocolWriteFinished(ErrorType errorStatus, QString address,
                                                        QByteArray dataToWrite, QByteArray dataReceived)
{
    // This can start the next waiting serial write before it returns, so the protocol must be
    // finished with its own state for the old write when it emits writeFinished.
    writeSerialFinished(errorStatus, address, dataToWrite, dataReceived);
}

// --- state helpers for the transports -------------------------------------------------

void Connection::setStatusMessage(const QString &statusMessage, const QString &address)
{
    m_statusMessage = statusMessage;
    emit statusMessageChanged(statusMessage, this, address);
}

void Connection::setConnected(bool connected, const QString &address)
{
    // The flag is for display and queries; the operations compare against m_connectedAddress.
    // Clearing the flag alone does not make later writes end with ErrorType_NotConnected.
    m_deviceConnected = connected;
    emit connectedStatusChanged(connected, this, address);
}

void Connection::setSearchResultList(const SearchResultList &searchResultList)
{
    // Assigned first because saveSearchResults writes the member, not the argument.
    m_searchResultList = searchResultList;
    saveSearchResults();
    emit searchResultListChanged(m_searchResultList, this);
}

// --- search results in the settings -------------------------------------------------------

QString Connection::searchResultsSettingsGroup() const
{
    // The meta object gives the most derived class that has Q_OBJECT; a subclass without the macro
    // shares the group of its base. For a plain Connection, "Tamvorin::Connection" loses its
    // 10-character prefix and gives "SearchResults/Connection".
    QString className = QString::fromLatin1(metaObject()->className());
    const QLatin1String prefix("Tamvorin::");
    if (className.startsWith(prefix))
        className.remove(0, prefix.size());
    return QStringLiteral("SearchResults/") + className;
}

void Connection::saveSearchResults() const
{
    // The organisation's store with an empty application name: every program of the
    // organisation sees the same instruments.
    Tamvorin::Settings settings(QCoreApplication::organizationName(), QString());
    writeSearchResults(settings, searchResultsSettingsGroup(), m_searchResultList);
}

void Connection::loadSearchResults()
{
    Tamvorin::Settings settings(QCoreApplication::organizationName(), QString());
    // Goes through the common setter, so loading also emits searchResultListChanged and writes the
    // list just read back to the store.
    setSearchResultList(readSearchResults(settings, searchResultsSettingsGroup(), this));
}

} // namespace Tamvorin
