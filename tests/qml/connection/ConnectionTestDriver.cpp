/*
 * Lets QML tests play the transports beneath the real connection controllers. Setting up builds a
 * provider whose factory makes fake connections, puts the controllers on top and publishes them
 * with the driver to the engine. Test calls then pick a fake by its index in the provider and
 * publish results, finish waiting calls or emit its signals, while time moves through one manual
 * scheduler. Apart from teardown, the methods need a completed setup, because they use the
 * providers without a null test.
 */
#include "ConnectionTestDriver.h"

#include "core/device/Device.h"
#include "core/device/DeviceProviderSingleton.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>

using namespace Tamvorin;
using TamvorinTest::FakeConnection;

namespace {
// The transport choice is stored under the transport's class name: one fake
// class per transport kind keeps the four choices apart.
class FakeClassicTransport : public FakeConnection
{
    Q_OBJECT
public:
    using FakeConnection::FakeConnection;
};
// Q_OBJECT gives each of these empty subclasses its own meta-object class name. Without it,
// className() would report FakeConnection for all four and their stored choices would collide.
class FakeLowEnergyTransport : public FakeConnection
{
    Q_OBJECT
public:
    using FakeConnection::FakeConnection;
};
class FakeDongleTransport : public FakeConnection
{
    Q_OBJECT
public:
    using FakeConnection::FakeConnection;
};
class FakeDemoTransport : public FakeConnection
{
    Q_OBJECT
public:
    using FakeConnection::FakeConnection;
};

FakeConnection *makeFake(ConnectionType type)
{
    switch (type) {
    case ConnectionType_BluetoothQtBc:
        return new FakeClassicTransport(type);
    case ConnectionType_BluetoothQtBle:
        return new FakeLowEnergyTransport(type);
    case ConnectionType_DongleHid:
        return new FakeDongleTransport(type);
    case ConnectionType_Demo:
        return new FakeDemoTransport(type);
    default:
        // Other kinds share the plain base class, and so its class name too.
        return new FakeConnection(type);
    }
}

class FakeFactory : public ConnectionFactory
{
public:
    // The list belongs to the driver and is only borrowed here, so it must outlive the factory.
    explicit FakeFactory(QList<QPointer<Connection>> *made) : m_made(made) {}
    bool bluetoothTransportsAvailable() const override { return true; }
    Connection *create(ConnectionType type) const override
    {
        FakeConnection *connection = makeFake(type);
        // Recording each connection lets the driver delete it later. The QPointer entry turns null
        // if something else destroys the connection first.
        m_made->append(connection);
        return connection;
    }

private:
    QList<QPointer<Connection>> *m_made;
};
} // namespace

ConnectionTestDriver::ConnectionTestDriver() = default;

ConnectionTestDriver::~ConnectionTestDriver()
{
    tearDown();
}

void ConnectionTestDriver::tearDown()
{
    // Released in the reverse order of their creation: the controllers were built with raw
    // pointers to the providers, and the device control also with one to the connection control,
    // so users go before what they use.
    m_statusView.reset();
    m_deviceControl.reset();
    m_connectionControl.reset();
    m_deviceProvider.reset();
    m_connectionProvider.reset();
    // Deletes what is still alive once the provider is gone. Entries for connections already
    // destroyed are null, and deleting null does nothing, so no connection is deleted twice.
    for (const QPointer<Connection> &connection : std::as_const(m_made))
        delete connection.data();
    m_made.clear();
}

void ConnectionTestDriver::setUp(QQmlEngine *engine)
{
    // Makes a repeated setup start from nothing, since the old controllers must go before the
    // providers they point to are replaced.
    tearDown();
    QSettings().clear();
    // Application settings fall back to the organization-wide ones, so clearing only the first set
    // would let old values show through. Both are emptied before the provider and controllers are
    // built.
    QSettings(QCoreApplication::organizationName(), QString()).clear();
    m_connectionProvider = std::make_unique<ConnectionProvider>(
            QList<ConnectionType>(), std::make_shared<FakeFactory>(&m_made), &m_scheduler);
    m_deviceProvider = std::make_unique<DeviceProvider>();
    // Code that asks the singleton gets the same device provider as the controllers.
    DeviceProviderSingleton::instance()->setDeviceProvider(m_deviceProvider.get());
    m_connectionControl = std::make_unique<TamvorinUi::ConnectionControlQml>(m_connectionProvider.get());
    m_deviceControl = std::make_unique<TamvorinUi::DeviceControlQml>(
            m_connectionProvider.get(), m_deviceProvider.get(), m_connectionControl.get(), QList<int>{4, 3, 2, 1, 5});
    // The provider was given this scheduler too, so one advance() call moves time for both.
    m_deviceControl->setScheduler(&m_scheduler);
    m_statusView = std::make_unique<TamvorinUi::StatusViewQml>(m_connectionProvider.get());

    QQmlContext *context = engine->rootContext();
    // Context properties do not pass ownership to the engine; the driver's unique_ptrs keep it.
    context->setContextProperty(QStringLiteral("ConnectionController"), m_connectionControl.get());
    context->setContextProperty(QStringLiteral("DeviceController"), m_deviceControl.get());
    context->setContextProperty(QStringLiteral("StatusViewController"), m_statusView.get());
    context->setContextProperty(QStringLiteral("TestDriver"), this);
}

FakeConnection *ConnectionTestDriver::fake(int transport) const
{
    const QList<Connection *> connections = m_connectionProvider->connections();
    // An index outside the list, or a connection that is not a fake, gives null, and the callers
    // then do nothing or return false or 0.
    return transport >= 0 && transport < connections.size() ? qobject_cast<FakeConnection *>(connections.at(transport))
                                                            : nullptr;
}

void ConnectionTestDriver::publish(int transport, const QVariantList &results)
{
    FakeConnection *connection = fake(transport);
    if (!connection)
        return;
    SearchResultList list;
    for (const QVariant &entry : results) {
        const QVariantMap map = entry.toMap();
        SearchResult result;
        // Ties the result to the fake it is published on, so a test's map needs no transport
        // entry.
        result.connection = connection;
        result.name = map.value(QStringLiteral("name")).toString();
        result.serialNumber = map.value(QStringLiteral("serial")).toString();
        result.address = map.value(QStringLiteral("address")).toString();
        result.rssi = map.value(QStringLiteral("rssi")).toString();
        // A map without "platform" counts as 4; other missing keys become empty strings.
        result.devicePlatform = map.value(QStringLiteral("platform"), 4).toInt();
        list.append(result);
    }
    // The found devices are set before the results are published, so whoever reacts to the
    // publishing meets a fake that already has the same list.
    connection->setFoundDevices(list);
    connection->publishSearchResults(list);
}

void ConnectionTestDriver::setDeferred(int transport, bool deferred)
{
    if (FakeConnection *connection = fake(transport))
        connection->setDeferredCompletion(deferred);
}

bool ConnectionTestDriver::finishPending(int transport, int error)
{
    FakeConnection *connection = fake(transport);
    if (!connection || !connection->hasPendingCall())
        return false;
    connection->finishPending({ErrorType(error), {}});
    return true;
}

int ConnectionTestDriver::pendingCount(int transport) const
{
    FakeConnection *connection = fake(transport);
    // 0 stands for an idle transport as well as for an unknown index.
    return connection ? int(connection->pendingCalls().size()) : 0;
}

int ConnectionTestDriver::callCount(int transport, int action) const
{
    FakeConnection *connection = fake(transport);
    return connection ? int(connection->calls(ActionType(action)).size()) : 0;
}

void ConnectionTestDriver::reportBegin(int transport, int action, const QString &address)
{
    if (FakeConnection *connection = fake(transport))
        emit connection->currentActionChanged(ActionType(action), connection, address);
}

void ConnectionTestDriver::reportEnd(int transport, int error, int action, const QString &address)
{
    if (FakeConnection *connection = fake(transport))
        emit connection->errorChanged(ErrorType(error), ActionType(action), connection, address);
}

void ConnectionTestDriver::setBatteryLevel(int level)
{
    m_deviceProvider->device()->setBatteryLevel(level);
}

bool ConnectionTestDriver::isDeviceConnected() const
{
    return m_deviceProvider->device()->isConnected();
}

QString ConnectionTestDriver::deviceAddress() const
{
    return m_deviceProvider->device()->address();
}

void ConnectionTestDriver::advance(int ms)
{
    m_scheduler.advance(ms);
}

#include "ConnectionTestDriver.moc"
