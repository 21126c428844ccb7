/*
 * Builds the offered transports once, in the constructor, and then only passes calls and signals
 * on. The order there matters: create, drop the excluded ones, sort, wire the signals, and
 * schedule the first reset. Afterwards the list stays fixed, and the reset and disconnect calls
 * walk it in sorted order.
 */
#include "ConnectionProvider.h"

#include "Scheduler.h"

#include <algorithm>

namespace Tamvorin {

bool connectionNameLessThan(const Connection *a, const Connection *b)
{
    return a->connectionName().toLower() < b->connectionName().toLower();
}

ConnectionProvider::ConnectionProvider(const QList<ConnectionType> &excludedConnectionTypes, QObject *parent)
    : ConnectionProvider(excludedConnectionTypes, std::make_shared<ConnectionFactory>(), nullptr, parent)
{
}

ConnectionProvider::ConnectionProvider(const QList<ConnectionType> &excludedConnectionTypes,
                                       std::shared_ptr<const ConnectionFactory> factory, Scheduler *scheduler,
                                       QObject *parent)
    : QObject(parent)
{
    if (!factory)
        factory = std::make_shared<ConnectionFactory>();
    // Only these types are asked for, so a creator registered for another type, such as the serial
    // port, has no effect here. A type for which the factory gives null is left out of the list.
    const QList<ConnectionType> offered = factory->bluetoothTransportsAvailable()
        ? QList<ConnectionType>{ConnectionType_BluetoothQtBc, ConnectionType_BluetoothQtBle, ConnectionType_Demo,
                                ConnectionType_DongleHid}
        : QList<ConnectionType>{ConnectionType_Demo, ConnectionType_DongleHid};
    for (ConnectionType type : offered) {
        if (Connection *connection = factory->create(type))
            m_connections.append(connection);
    }
    for (auto it = m_connections.begin(); it != m_connections.end();) {
        // Exclusion goes by the type the finished object reports, not the one requested, so a
        // registered creator's product is judged by its own type. Excluded objects are deleted
        // before anything is connected to them.
        if (excludedConnectionTypes.contains((*it)->connectionType())) {
            delete *it;
            it = m_connections.erase(it);
        } else {
            ++it;
        }
    }
    // Stable, so transports whose names differ only in case keep the order in which they were
    // offered.
    std::stable_sort(m_connections.begin(), m_connections.end(), connectionNameLessThan);

    for (Connection *connection : std::as_const(m_connections)) {
        connect(connection, &Connection::searchResultListChanged, this, &ConnectionProvider::searchResultListChanged);
        connect(connection, &Connection::receivedSerialDataChanged, this,
                &ConnectionProvider::receivedSerialDataChanged);
        connect(connection, &Connection::receivedGattDataChanged, this, &ConnectionProvider::receivedGattDataChanged);
        connect(connection, &Connection::currentActionChanged, this, &ConnectionProvider::currentActionChanged);
        connect(connection, &Connection::statusMessageChanged, this, &ConnectionProvider::statusMessageChanged);
        connect(connection, &Connection::errorChanged, this, &ConnectionProvider::errorChanged);
    }

    if (!scheduler)
        scheduler = Scheduler::system();
    // The delay leaves the creator of the provider time to connect to its signals before the
    // resets are queued.
    scheduler->schedule(InitialResetDelayMs, this, [this]() { resetAll(); });
}

ConnectionProvider::~ConnectionProvider() = default;

void ConnectionProvider::resetAll()
{
    for (Connection *connection : std::as_const(m_connections))
        connection->queueReset();
}

void ConnectionProvider::disconnectAll()
{
    for (Connection *connection : std::as_const(m_connections))
        connection->clearQueueAndDisconnectNow();
}

} // namespace Tamvorin
