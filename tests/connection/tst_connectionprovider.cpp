/*
 * Checks how a ConnectionProvider builds, filters, sorts, resets, relays and disconnects its
 * connections. The provider tests go through ProviderRig, which hands the provider a factory of
 * fakes and a hand-driven scheduler, so the delayed reset runs when a test advances the clock.
 * Tests then pick fakes by their place in the provider's list, drive them through their command
 * queues, and read the outcome from recorded calls or signal spies. Two tests need no provider:
 * one compares names directly, the other uses the real ConnectionFactory and its registered
 * creators.
 */
#include "TestEnvironment.h"

#include "connection/FakeConnection.h"
#include "connection/ManualScheduler.h"

#include "core/connection/ConnectionProvider.h"

#include <QSignalSpy>

using namespace Tamvorin;
using TamvorinTest::FakeConnection;
using TamvorinTest::ManualScheduler;

namespace {
// Makes fakes of every type, and says whether Bluetooth is offered.
class FakeFactory : public ConnectionFactory
{
public:
    explicit FakeFactory(bool bluetooth) : m_bluetooth(bluetooth) {}
    bool bluetoothTransportsAvailable() const override { return m_bluetooth; }
    // Each fake is recorded before it is handed over, so the rig can still find and delete it
    // after the provider is gone.
    Connection *create(ConnectionType type) const override
    {
        auto *connection = new FakeConnection(type);
        made.append(connection);
        return connection;
    }
    // Mutable because create() is const yet has to add to the list. QPointer turns null when its
    // connection is deleted, which lets a test count survivors and lets the rig delete the rest
    // without deleting anything twice.
    mutable QList<QPointer<Connection>> made;

private:
    bool m_bluetooth;
};

QStringList names(const QList<Connection *> &connections)
{
    QStringList list;
    for (const Connection *connection : connections)
        list << connection->connectionName();
    return list;
}

// The order of the members matters: the provider receives the factory and a raw pointer to the
// scheduler, so both must be built before it. The destructor resets the provider first, and only
// then deletes the fakes that its list points to.
struct ProviderRig
{
    ManualScheduler scheduler;
    std::shared_ptr<FakeFactory> factory;
    std::unique_ptr<ConnectionProvider> provider;

    ProviderRig(bool bluetooth, const QList<ConnectionType> &excluded)
        : factory(std::make_shared<FakeFactory>(bluetooth))
        , provider(std::make_unique<ConnectionProvider>(excluded, factory, &scheduler))
    {
    }
    ~ProviderRig()
    {
        provider.reset();
        // The provider leaves its connections alive; the test cleans up.
        for (const QPointer<Connection> &connection : std::as_const(factory->made))
            delete connection.data();
    }
    // The index counts in the provider's sorted list, not in the order of creation: with Bluetooth
    // on and nothing excluded, 0 is "Bluetooth" and 1 is "Bluetooth LE". The static cast holds
    // because FakeFactory makes nothing but FakeConnection objects.
    FakeConnection *fake(int index) const { return static_cast<FakeConnection *>(provider->connections().at(index)); }
};
} // namespace

class TestConnectionProvider : public QObject
{
    Q_OBJECT
private slots:
    void createsSortsAndExcludes_data()
    {
        QTest::addColumn<bool>("bluetooth");
        QTest::addColumn<QList<ConnectionType>>("excluded");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("all four, sorted by name")
            << true << QList<ConnectionType>{}
            << QStringList{"Bluetooth", "Bluetooth LE", "Bluetooth LE (Dongle)", "Demo"};
        QTest::newRow("without Bluetooth") << false << QList<ConnectionType>{}
                                           << QStringList{"Bluetooth LE (Dongle)", "Demo"};
        QTest::newRow("demo excluded") << true << QList<ConnectionType>{ConnectionType_Demo}
                                       << QStringList{"Bluetooth", "Bluetooth LE", "Bluetooth LE (Dongle)"};
        QTest::newRow("excluding a type never made changes nothing")
            << true << QList<ConnectionType>{ConnectionType_Serial}
            << QStringList{"Bluetooth", "Bluetooth LE", "Bluetooth LE (Dongle)", "Demo"};
        QTest::newRow("everything excluded")
            << true
            << QList<ConnectionType>{ConnectionType_BluetoothQtBc, ConnectionType_BluetoothQtBle, ConnectionType_Demo,
                                     ConnectionType_DongleHid}
            << QStringList{};
    }
    void createsSortsAndExcludes()
    {
        QFETCH(bool, bluetooth);
        QFETCH(QList<ConnectionType>, excluded);
        QFETCH(QStringList, expected);
        ProviderRig rig(bluetooth, excluded);
        QCOMPARE(names(rig.provider->connections()), expected);
        // Excluded connections are deleted, the others are kept without parent.
        int alive = 0;
        // Deleted fakes show up as null pointers here. With the demo excluded, for instance, three
        // entries must still be set, as many as there are expected names.
        for (const QPointer<Connection> &connection : std::as_const(rig.factory->made))
            alive += connection ? 1 : 0;
        QCOMPARE(alive, int(expected.size()));
        for (Connection *connection : rig.provider->connections())
            QVERIFY(!connection->parent());
        rig.scheduler.advance(ConnectionProvider::InitialResetDelayMs); // nothing to reset is fine
    }

    void namesSortIgnoringCase()
    {
        // A case-sensitive comparison would put "Beta" before "alpha", because capital letters
        // have the lower character codes. Both directions are checked, so a comparison that
        // returns true for every pair fails too.
        FakeConnection a;
        FakeConnection b;
        a.setConnectionName("alpha");
        b.setConnectionName("Beta");
        QVERIFY(connectionNameLessThan(&a, &b));
        QVERIFY(!connectionNameLessThan(&b, &a));
        // Names that differ only in case count as equal, and equal names must give false: sorting
        // algorithms need a strict ordering.
        b.setConnectionName("ALPHA");
        QVERIFY(!connectionNameLessThan(&a, &b));
    }

    void everyConnectionIsResetAfter100Ms()
    {
        ProviderRig rig(true, {});
        // Stopping one millisecond short shows that no fake is reset early; the next single step
        // must then bring exactly one reset to each of the four.
        rig.scheduler.advance(ConnectionProvider::InitialResetDelayMs - 1);
        for (int i = 0; i < 4; ++i)
            QVERIFY(rig.fake(i)->calls().isEmpty());
        rig.scheduler.advance(1);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(rig.fake(i)->calls().size(), 1);
            QCOMPARE(rig.fake(i)->calls().first().action, ActionType_Resetting);
        }
    }

    void mainSignalsAreForwardedWithTheirConnection()
    {
        ProviderRig rig(true, {});
        QSignalSpy status(rig.provider.get(), &ConnectionProvider::statusMessageChanged);
        QSignalSpy errors(rig.provider.get(), &ConnectionProvider::errorChanged);
        QSignalSpy actions(rig.provider.get(), &ConnectionProvider::currentActionChanged);
        QSignalSpy results(rig.provider.get(), &ConnectionProvider::searchResultListChanged);
        QSignalSpy serial(rig.provider.get(), &ConnectionProvider::receivedSerialDataChanged);
        QSignalSpy gatt(rig.provider.get(), &ConnectionProvider::receivedGattDataChanged);
        FakeConnection *second = rig.fake(1);
        second->reportStatus("hello", "AA");
        QCOMPARE(status.size(), 1);
        QCOMPARE(status.first().at(0).toString(), QStringLiteral("hello"));
        // The provider serves several connections through one signal, so the second argument is
        // what tells a receiver which of them spoke.
        QCOMPARE(status.first().at(1).value<Connection *>(), static_cast<Connection *>(second));
        QCOMPARE(status.first().at(2).toString(), QStringLiteral("AA"));

        // One search is enough for three of the spies, since it changes the action, publishes its
        // result list and ends with an error report, even on success.
        second->queueSearchDevices();
        QVERIFY(!errors.isEmpty());
        QVERIFY(!actions.isEmpty());
        QVERIFY(!results.isEmpty());
        // The write below names this address. A write for an address other than the connected one
        // is refused before it reaches the transport.
        second->reportConnectedAddress("AA");
        second->queueWriteSerial("AA", "X");
        QCOMPARE(serial.size(), 1);
        // Data that the device sends unasked must arrive as GATT data as well, with no read queued
        // before it.
        second->notify(QBluetoothUuid(quint16(0x1800)), QBluetoothUuid(quint16(0x2A00)), "v");
        QCOMPARE(gatt.size(), 1);
    }

    void disconnectAllGoesPastTheQueue()
    {
        ProviderRig rig(true, {});
        FakeConnection *connected = rig.fake(0);
        FakeConnection *idle = rig.fake(1);
        // With completion deferred, the first command of each fake stays running and later ones
        // wait. "ONE" therefore runs while "TWO" is the single waiting command, and the idle fake
        // has a reset running and a search waiting.
        connected->setDeferredCompletion(true);
        idle->setDeferredCompletion(true);
        connected->reportConnectedAddress("AA");
        connected->queueWriteSerial("AA", "ONE");
        connected->queueWriteSerial("AA", "TWO");
        idle->queueReset();
        idle->queueSearchDevices();
        QCOMPARE(connected->queuedCommandCount(), 1);
        // Forgetting the calls made so far leaves only those that disconnectAll() causes.
        connected->clearCalls();
        idle->clearCalls();

        rig.provider->disconnectAll();
        // "TWO" is dropped and the disconnect reaches the transport although "ONE" has never been
        // finished. The idle fake loses its waiting search too, but has no connected address and
        // so gets no disconnect call.
        QCOMPARE(connected->queuedCommandCount(), 0);
        QCOMPARE(connected->calls().size(), 1);
        QCOMPARE(connected->calls().first().action, ActionType_DisconnectingDevice);
        QCOMPARE(connected->calls().first().address, QStringLiteral("AA"));
        QCOMPARE(idle->queuedCommandCount(), 0);
        QVERIFY(idle->calls().isEmpty());
    }

    void defaultFactoryMakesTheTransportsOfThisProgram()
    {
        ConnectionFactory factory;
        QVERIFY(factory.bluetoothTransportsAvailable());
        const QList<ConnectionType> built = {ConnectionType_BluetoothQtBc, ConnectionType_BluetoothQtBle,
                                             ConnectionType_DongleHid,      ConnectionType_DongleSerial,
                                             ConnectionType_Serial,         ConnectionType_Demo,
                                             ConnectionType_File,           ConnectionType_StaticData};
        for (ConnectionType type : built) {
            std::unique_ptr<Connection> connection(factory.create(type));
            QVERIFY(connection);
            QCOMPARE(connection->connectionType(), type);
        }
        // A type without a transport gives a null pointer, so callers have to check the result.
        QVERIFY(!factory.create(ConnectionType_None));
        // A registered creator replaces the built-in transport until it is removed.
        ConnectionFactory::registerCreator(ConnectionType_Demo, []() { return new FakeConnection(ConnectionType_Demo); });
        std::unique_ptr<Connection> demo(factory.create(ConnectionType_Demo));
        QVERIFY(demo);
        QCOMPARE(demo->connectionType(), ConnectionType_Demo);
        QVERIFY(qobject_cast<FakeConnection *>(demo.get()));
        // Creators are registered on the class, not on one factory object, so this one would
        // outlast the test. Registering an empty function takes it out, and the failing cast below
        // shows that the built-in transport is back.
        ConnectionFactory::registerCreator(ConnectionType_Demo, {});
        std::unique_ptr<Connection> builtIn(factory.create(ConnectionType_Demo));
        QVERIFY(builtIn);
        QVERIFY(!qobject_cast<FakeConnection *>(builtIn.get()));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestConnectionProvider)
#include "tst_connectionprovider.moc"
