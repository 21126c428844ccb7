/*
 * Plays the transport below a connection: operations the base class asks for are recorded and
 * answered from a script instead of by a device. The overridden operations pack their arguments
 * into a Call and pass it to handle(), which either completes it at once or leaves it waiting for
 * finishPending(). Both ways end in complete(), which calls the base class's completion handler
 * for that action. Serial writes sent over GATT are the exception: they are recorded and then left
 * to the base class.
 */
#include "FakeConnection.h"

using namespace Tamvorin;

namespace TamvorinTest {

FakeConnection::FakeConnection(ConnectionType type, QObject *parent)
    : Connection(parent)
{
    setConnectionType(type);
}

QList<FakeConnection::Call> FakeConnection::calls(ActionType action) const
{
    QList<Call> matching;
    for (const Call &call : m_calls) {
        if (call.action == action)
            matching.append(call);
    }
    return matching;
}

// Records the call before completing it, because completion runs synchronously and may start the
// next operation; the recorded order stays that of the requests. Switching deferral off later does
// not complete calls already waiting.
void FakeConnection::handle(const Call &call)
{
    m_calls.append(call);
    if (m_deferred) {
        m_pending.append(call);
        return;
    }
    complete(call, outcomeFor(call));
}

// Relies on the order of the action values: those from ActionType_WritingSerialData on count as
// data operations and go to the responder when one is set. For the others, or without a responder,
// an action with no entry in the table gets a default Outcome: no error and empty data.
FakeConnection::Outcome FakeConnection::outcomeFor(const Call &call) const
{
    const bool dataOperation = call.action >= ActionType_WritingSerialData;
    if (dataOperation && m_responder)
        return m_responder(call);
    return m_outcomes.value(call.action);
}

void FakeConnection::finishPending(Outcome outcome)
{
    if (m_pending.isEmpty())
        return;
    // Taken from the end and removed before completing, since the handler may queue new calls.
    // With a connect waiting and a GATT read started inside it, the first finishPending() ends the
    // read and the second the connect.
    const Call call = m_pending.takeLast();
    complete(call, outcome);
}

// Data in the outcome reaches the handler only for serial writes and GATT reads and writes; for
// the other actions just the error counts. Writes also pass back the bytes of the call.
void FakeConnection::complete(const Call &call, const Outcome &outcome)
{
    switch (call.action) {
    case ActionType_Resetting:
        resetFinished(outcome.error);
        break;
    case ActionType_SearchingDevices:
        searchDevicesFinished(outcome.error, m_foundDevices);
        break;
    case ActionType_ConnectingDevice:
        connectToDeviceFinished(outcome.error, call.address);
        break;
    case ActionType_DisconnectingDevice:
        disconnectFromDeviceFinished(outcome.error, call.address);
        break;
    case ActionType_WritingSerialData:
        writeSerialFinished(outcome.error, call.address, call.data, outcome.data);
        break;
    case ActionType_ReadingGattData:
        readGattFinished(outcome.error, call.address, call.serviceUuid, call.characteristicUuid, outcome.data);
        break;
    case ActionType_WritingGattData:
        writeGattFinished(outcome.error, call.address, call.serviceUuid, call.characteristicUuid, call.data,
                          outcome.data);
        break;
    case ActionType_WritingGattDescriptor:
        writeGattDescriptorFinished(outcome.error, call.address, call.serviceUuid, call.characteristicUuid,
                                    call.descriptorUuid, call.data);
        break;
    case ActionType_Idle:
        break;
    }
}

// Emits the signal directly, with no call recorded and no completion handler run. The empty last
// argument means that no write led to this value.
void FakeConnection::notify(const QBluetoothUuid &serviceUuid, const QBluetoothUuid &characteristicUuid,
                            const QByteArray &value)
{
    emit receivedGattDataChanged(value, this, connectedAddress(), serviceUuid, characteristicUuid, QByteArray());
}

void FakeConnection::reportConnected(bool connected, const QString &address)
{
    setConnected(connected, address);
}

void FakeConnection::resetImplementation()
{
    handle({ActionType_Resetting, {}, {}, {}, {}, {}});
}

void FakeConnection::searchDevicesImplementation()
{
    handle({ActionType_SearchingDevices, {}, {}, {}, {}, {}});
}

void FakeConnection::connectToDeviceImplementation(const QString &address)
{
    handle({ActionType_ConnectingDevice, address, {}, {}, {}, {}});
}

void FakeConnection::disconnectFromDeviceImplementation(const QString &address)
{
    handle({ActionType_DisconnectingDevice, address, {}, {}, {}, {}});
}

void FakeConnection::writeSerialImplementation(const QString &address, const QByteArray &data)
{
    // Recorded here and not through handle(), which would also complete or queue the serial write
    // itself. The base class carries it out, and GATT operations it starts on this object are
    // recorded and answered as calls of their own.
    if (m_serialOverGatt) {
        m_calls.append({ActionType_WritingSerialData, address, {}, {}, {}, data});
        Connection::writeSerialImplementation(address, data);
        return;
    }
    handle({ActionType_WritingSerialData, address, {}, {}, {}, data});
}

void FakeConnection::readGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                            const QBluetoothUuid &characteristicUuid)
{
    handle({ActionType_ReadingGattData, address, serviceUuid, characteristicUuid, {}, {}});
}

void FakeConnection::writeGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                             const QBluetoothUuid &characteristicUuid, const QByteArray &data)
{
    handle({ActionType_WritingGattData, address, serviceUuid, characteristicUuid, {}, data});
}

void FakeConnection::writeGattDescriptorImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                                       const QBluetoothUuid &characteristicUuid,
                                                       const QBluetoothUuid &descriptorUuid,
                                                       const QByteArray &data)
{
    handle({ActionType_WritingGattDescriptor, address, serviceUuid, characteristicUuid, descriptorUuid, data});
}

} // namespace TamvorinTest
