#pragma once

#include "core/connection/Connection.h"

#include <QList>
#include <QMap>

#include <functional>

namespace TamvorinTest {

// A scripted transport for tests of the connection and of whatever sits on it.
// Every per-transport operation is recorded. By default each one completes at once
// with the outcome set for its action (error 0, empty data unless set); with
// deferred completion the test ends the waiting call with finishPending().
// Serial writes go to the serial-over-GATT protocol of the base class when
// serialOverGatt is on, else they are answered by the responder or the outcome.
class FakeConnection : public Tamvorin::Connection
{
    Q_OBJECT
public:
    struct Call
    {
        Tamvorin::ActionType action = Tamvorin::ActionType_Idle;
        QString address;
        QBluetoothUuid serviceUuid;
        QBluetoothUuid characteristicUuid;
        QBluetoothUuid descriptorUuid;
        QByteArray data;
    };
    struct Outcome
    {
        Tamvorin::ErrorType error = Tamvorin::ErrorType_NoError;
        QByteArray data; // received data of serial writes and GATT reads/writes
    };
    using Responder = std::function<Outcome(const Call &)>;

    explicit FakeConnection(Tamvorin::ConnectionType type = Tamvorin::ConnectionType_BluetoothQtBle,
                            QObject *parent = nullptr);

    // Scripting.
    void setOutcome(Tamvorin::ActionType action, Outcome outcome) { m_outcomes[action] = std::move(outcome); }
    void setFoundDevices(const Tamvorin::SearchResultList &results) { m_foundDevices = results; }
    // Consulted before the outcome table for serial and GATT operations.
    void setResponder(Responder responder) { m_responder = std::move(responder); }
    void setDeferredCompletion(bool deferred) { m_deferred = deferred; }
    void setSerialOverGatt(bool enabled) { m_serialOverGatt = enabled; }

    // What the connection asked of the transport.
    const QList<Call> &calls() const { return m_calls; }
    QList<Call> calls(Tamvorin::ActionType action) const;
    void clearCalls() { m_calls.clear(); }
    // Calls waiting for finishPending (deferred completion), oldest first.
    const QList<Call> &pendingCalls() const { return m_pending; }
    bool hasPendingCall() const { return !m_pending.isEmpty(); }
    // Ends the newest waiting call through its completion handler (a sub-action
    // started inside a running action ends before it).
    void finishPending(Outcome outcome);
    void finishPending() { finishPending(Outcome()); }

    // What a real transport reports on its own.
    void notify(const QBluetoothUuid &serviceUuid, const QBluetoothUuid &characteristicUuid,
                const QByteArray &value);
    void reportConnected(bool connected, const QString &address);
    void reportConnectedAddress(const QString &address) { setConnectedAddress(address); }
    void reportStatus(const QString &text, const QString &address) { setStatusMessage(text, address); }
    void publishSearchResults(const Tamvorin::SearchResultList &list) { setSearchResultList(list); }

    // Completion handlers, for tests that play the transport by hand.
    using Connection::connectToDeviceFinished;
    using Connection::disconnectFromDeviceFinished;
    using Connection::readGattFinished;
    using Connection::resetFinished;
    using Connection::searchDevicesFinished;
    using Connection::writeGattDescriptorFinished;
    using Connection::writeGattFinished;
    using Connection::writeSerialFinished;

protected:
    void resetImplementation() override;
    void searchDevicesImplementation() override;
    void connectToDeviceImplementation(const QString &address) override;
    void disconnectFromDeviceImplementation(const QString &address) override;
    void writeSerialImplementation(const QString &address, const QByteArray &data) override;
    void readGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                const QBluetoothUuid &characteristicUuid) override;
    void writeGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                 const QBluetoothUuid &characteristicUuid, const QByteArray &data) override;
    void writeGattDescriptorImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                           const QBluetoothUuid &characteristicUuid,
                                           const QBluetoothUuid &descriptorUuid, const QByteArray &data) override;

private:
    void handle(const Call &call);
    Outcome outcomeFor(const Call &call) const;
    void complete(const Call &call, const Outcome &outcome);

    QList<Call> m_calls;
    QMap<int, Outcome> m_outcomes;
    Tamvorin::SearchResultList m_foundDevices;
    Responder m_responder;
    bool m_deferred = false;
    bool m_serialOverGatt = false;
    QList<Call> m_pending;
};

} // namespace TamvorinTest
