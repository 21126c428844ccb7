#pragma once

#include "ConnectionCommand.h"
#include "ConnectionTypes.h"
#include "SearchResult.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace Tamvorin {

class BlueRadioSerialProtocol;
class Scheduler;

// The one interface through which devices, the user interface and the service
// tools reach an instrument, whatever the transport. Operations run one at a time
// through a first-in, first-out queue; every main action ends with errorChanged
// (error 0 on success) followed by currentActionChanged(0).
//
// A transport is a subclass that overrides the ...Implementation operations it
// supports and reports each end through the completion handler of the same
// operation, synchronously or later. A plain Connection has no transport: it never
// connects and ends every operation with error 4, 5 or 7.
class Connection : public QObject
{
    Q_OBJECT
public:
    explicit Connection(QObject *parent = nullptr);
    ~Connection() override;

    // Queue front ends: what devices and the user interface call.
    void queueReset();
    void queueSearchDevices();
    void queueConnectToDevice(const QString &address);
    void queueDisconnectFromDevice(const QString &address);
    void queueWriteSerial(const QString &address, const QByteArray &data);
    void queueReadGatt(const QString &address, const QBluetoothUuid &serviceUuid,
                       const QBluetoothUuid &characteristicUuid);
    void queueWriteGatt(const QString &address, const QBluetoothUuid &serviceUuid,
                        const QBluetoothUuid &characteristicUuid, const QByteArray &data);
    void queueWriteGattDescriptor(const QString &address, const QBluetoothUuid &serviceUuid,
                                  const QBluetoothUuid &characteristicUuid,
                                  const QBluetoothUuid &descriptorUuid, const QByteArray &data);

    // The operations the queue runs. The GATT operations may also run as a sub-action
    // inside a running main action (the serial-over-GATT protocol does so); a
    // sub-action reports through subActionChanged/subErrorChanged only.
    void reset();
    void searchDevices();
    void connectToDevice(const QString &address);
    void disconnectFromDevice(const QString &address);
    void writeSerial(const QString &address, const QByteArray &data);
    void readGatt(const QString &address, const QBluetoothUuid &serviceUuid,
                  const QBluetoothUuid &characteristicUuid, bool asSubAction = false);
    void writeGatt(const QString &address, const QBluetoothUuid &serviceUuid,
                   const QBluetoothUuid &characteristicUuid, const QByteArray &data,
                   bool asSubAction = false);
    void writeGattDescriptor(const QString &address, const QBluetoothUuid &serviceUuid,
                             const QBluetoothUuid &characteristicUuid, const QBluetoothUuid &descriptorUuid,
                             const QByteArray &data, bool asSubAction = false);

    ConnectionType connectionType() const { return m_connectionType; }
    // The name if one was set, else the display name of the connection type.
    QString connectionName() const;
    void setConnectionName(const QString &name) { m_connectionName = name; }
    ActionType currentAction() const { return m_currentAction; }
    ActionType subAction() const { return m_subAction; }
    ErrorType lastError() const { return m_lastError; }
    ActionType lastErrorAction() const { return m_lastErrorAction; }
    QString statusMessage() const { return m_statusMessage; }
    bool isDeviceConnected() const { return m_deviceConnected; }
    QString connectedAddress() const { return m_connectedAddress; }
    SearchResultList searchResultList() const { return m_searchResultList; }
    QByteArray receivedData() const { return m_receivedData; }
    qint32 requestedPackageCount() const { return m_requestedPackageCount; }
    qint32 receivedPackageCount() const { return m_receivedPackageCount; }
    // Commands waiting behind the running one.
    int queuedCommandCount() const { return int(m_commandQueue.size()); }

    // In raw reply mode the serial-over-GATT protocol hands out reply bytes that carry
    // no length; the service tools use it while they transfer data packages.
    bool rawReplyMode() const { return m_rawReplyMode; }
    void setRawReplyMode(bool rawReplyMode) { m_rawReplyMode = rawReplyMode; }

    // Search results of this transport class kept in the organisation's settings
    // store ("SearchResults/<class name>"), so the last search shows after a restart.
    void loadSearchResults();
    void saveSearchResults() const;
    QString searchResultsSettingsGroup() const;

    // Where delays and time-outs of this connection and its protocol are scheduled;
    // tests put a hand-driven scheduler here. Set it while the connection is idle.
    Scheduler *scheduler() const { return m_scheduler; }
    void setScheduler(Scheduler *scheduler);

    // For closing the application: drops the waiting commands and, when a device is
    // connected, asks the transport to disconnect it at once, past the queue and
    // whatever action is running.
    void clearQueueAndDisconnectNow();

    BlueRadioSerialProtocol *blueRadioSerialProtocol() const { return m_blueRadioSerialProtocol.get(); }

public slots:
    void processCommandQueue();
    void onBlueRadioSerialProtocolWriteFinished(Tamvorin::ErrorType errorStatus, QString address,
                                                QByteArray dataToWrite, QByteArray dataReceived);

signals:
    void searchResultListChanged(Tamvorin::SearchResultList searchResultList, Tamvorin::Connection *connection);
    void receivedSerialDataChanged(QByteArray receivedData, Tamvorin::Connection *connection, QString address,
                                   QByteArray writtenData);
    void receivedGattDataChanged(QByteArray receivedData, Tamvorin::Connection *connection, QString address,
                                 QBluetoothUuid serviceUuid, QBluetoothUuid characteristicUuid,
                                 QByteArray writtenData);
    void currentActionChanged(Tamvorin::ActionType currentAction, Tamvorin::Connection *connection,
                              QString address);
    void subActionChanged(Tamvorin::ActionType subAction, Tamvorin::Connection *connection, QString address);
    void errorChanged(Tamvorin::ErrorType error, Tamvorin::ActionType errorAction,
                      Tamvorin::Connection *connection, QString address);
    void subErrorChanged(Tamvorin::ErrorType subError, Tamvorin::ActionType subErrorAction,
                         Tamvorin::Connection *connection, QString address);
    void statusMessageChanged(QString statusMessage, Tamvorin::Connection *connection, QString address);
    void connectedStatusChanged(bool isDeviceConnected, Tamvorin::Connection *connection, QString address);

protected:
    // Per-transport operations. The base ends each with error 7 (Not implemented),
    // except writeSerialImplementation, which hands the command to the
    // serial-over-GATT protocol (the Bluetooth LE transport relies on that).
    virtual void resetImplementation();
    virtual void searchDevicesImplementation();
    virtual void connectToDeviceImplementation(const QString &address);
    virtual void disconnectFromDeviceImplementation(const QString &address);
    virtual void writeSerialImplementation(const QString &address, const QByteArray &data);
    virtual void readGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                        const QBluetoothUuid &characteristicUuid);
    virtual void writeGattImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                         const QBluetoothUuid &characteristicUuid, const QByteArray &data);
    virtual void writeGattDescriptorImplementation(const QString &address, const QBluetoothUuid &serviceUuid,
                                                   const QBluetoothUuid &characteristicUuid,
                                                   const QBluetoothUuid &descriptorUuid,
                                                   const QByteArray &data);

    // Completion handlers: the transport reports the end of each operation here.
    void resetFinished(Tamvorin::ErrorType error);
    void searchDevicesFinished(Tamvorin::ErrorType error, Tamvorin::SearchResultList searchResultList);
    void connectToDeviceFinished(Tamvorin::ErrorType error, const QString &address);
    void disconnectFromDeviceFinished(Tamvorin::ErrorType error, const QString &address);
    void writeSerialFinished(Tamvorin::ErrorType error, const QString &address, const QByteArray &writtenData,
                             const QByteArray &receivedData);
    void readGattFinished(Tamvorin::ErrorType error, const QString &address, const QBluetoothUuid &serviceUuid,
                          const QBluetoothUuid &characteristicUuid, const QByteArray &receivedData);
    void writeGattFinished(Tamvorin::ErrorType error, const QString &address, const QBluetoothUuid &serviceUuid,
                           const QBluetoothUuid &characteristicUuid, const QByteArray &writtenData,
                           const QByteArray &receivedData);
    void writeGattDescriptorFinished(Tamvorin::ErrorType error, const QString &address,
                                     const QBluetoothUuid &serviceUuid, const QBluetoothUuid &characteristicUuid,
                                     const QBluetoothUuid &descriptorUuid, const QByteArray &writtenData);

    // Helpers for reporting state between completions.
    void setConnectionType(ConnectionType connectionType) { m_connectionType = connectionType; }
    void setStatusMessage(const QString &statusMessage, const QString &address);
    // Sets the flag and emits connectedStatusChanged; the connected address stays.
    void setConnected(bool connected, const QString &address);
    void setConnectedAddress(const QString &address) { m_connectedAddress = address; }
    // Replaces the list, saves it and emits searchResultListChanged.
    void setSearchResultList(const SearchResultList &searchResultList);
    // Called after setScheduler, so that a transport moves its own timers along.
    virtual void schedulerChanged() {}

private:
    void enqueue(ConnectionCommand command);
    void setAction(ActionType action, const QString &address);
    void setSubActionRunning(ActionType subAction, const QString &address);
    void endAction(ActionType action, ErrorType error, const QString &address);
    // Ends a sub-action if one runs; false when a main action is to be ended instead.
    bool endSubAction(ActionType subAction, ErrorType error, const QString &address);

    SearchResultList m_searchResultList;
    QByteArray m_receivedData;
    ConnectionType m_connectionType = ConnectionType_None;
    QString m_connectionName;
    ActionType m_currentAction = ActionType_Idle;
    ActionType m_subAction = ActionType_Idle;
    ErrorType m_lastError = ErrorType_NoError;
    ActionType m_lastErrorAction = ActionType_Idle;
    QString m_statusMessage;
    bool m_deviceConnected = false;
    QString m_connectedAddress;
    qint32 m_requestedPackageCount = 0;
    qint32 m_receivedPackageCount = 0;
    bool m_rawReplyMode = false;
    QList<ConnectionCommand> m_commandQueue;
    Scheduler *m_scheduler;
    std::unique_ptr<BlueRadioSerialProtocol> m_blueRadioSerialProtocol;
};

// Makes the connection types known to queued signals and QML, also under the
// short names "SearchResult", "SearchResultList", "ActionType", "ConnectionType"
// and "ErrorType". Called by every Connection constructor; safe to call again.
void registerConnectionMetaTypes();

} // namespace Tamvorin
