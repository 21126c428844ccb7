#pragma once

#include "Connection.h"
#include "ConnectionFactory.h"

#include <QList>
#include <QObject>

#include <memory>

namespace Tamvorin {

class Scheduler;

// Creates the transports the application offers for searching and connecting, keeps
// them in one list sorted by display name, re-emits their main signals so that views
// listen to one object, resets each 100 ms after creation, and cuts all links when
// the application closes. The connections have no parent and outlive the provider,
// since devices and views may still hold them.
class ConnectionProvider : public QObject
{
    Q_OBJECT
public:
    static constexpr int InitialResetDelayMs = 100;

    explicit ConnectionProvider(const QList<ConnectionType> &excludedConnectionTypes, QObject *parent = nullptr);
    // With another factory (tests, other platforms) and scheduler (null: the system's).
    ConnectionProvider(const QList<ConnectionType> &excludedConnectionTypes,
                       std::shared_ptr<const ConnectionFactory> factory, Scheduler *scheduler,
                       QObject *parent = nullptr);
    ~ConnectionProvider() override;

    QList<Connection *> connections() const { return m_connections; }
    // For every connection in list order: empty its queue and, when a device is
    // connected, disconnect it at once, past the queue and the running action.
    void disconnectAll();

signals:
    void searchResultListChanged(Tamvorin::SearchResultList searchResultList, Tamvorin::Connection *connection);
    void receivedSerialDataChanged(QByteArray receivedData, Tamvorin::Connection *connection, QString address,
                                   QByteArray writtenData);
    void receivedGattDataChanged(QByteArray receivedData, Tamvorin::Connection *connection, QString address,
                                 QBluetoothUuid serviceUuid, QBluetoothUuid characteristicUuid,
                                 QByteArray writtenData);
    void currentActionChanged(Tamvorin::ActionType currentAction, Tamvorin::Connection *connection,
                              QString address);
    void errorChanged(Tamvorin::ErrorType error, Tamvorin::ActionType errorAction,
                      Tamvorin::Connection *connection, QString address);
    void statusMessageChanged(QString statusMessage, Tamvorin::Connection *connection, QString address);

private:
    void resetAll();

    QList<Connection *> m_connections;
};

// The order of the provider's list: by display name, ignoring case.
bool connectionNameLessThan(const Connection *a, const Connection *b);

} // namespace Tamvorin
