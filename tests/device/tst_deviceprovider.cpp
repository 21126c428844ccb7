/*
 * Checks how DeviceProvider fills and replaces its three slots: the current device, the
 * DeviceQorbs and the DeviceM6150Extended. A search result goes into createDevice(), its platform
 * decides which of the two special slots becomes the current device, and the other one gets a
 * fresh object without an address. Replaced objects live until deferred deletes run, so the tests
 * trigger these by hand and watch the objects through QPointer. The last test covers the
 * singleton, which refers to a provider without keeping it alive.
 */
#include "TestEnvironment.h"

#include "connection/FakeConnection.h"

#include "core/device/Device.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"
#include "core/device/DeviceQorbs.h"
#include "core/measurement/SelectableDevice.h"

#include <QPointer>

using namespace Tamvorin;
using TamvorinTest::FakeConnection;

namespace {

SearchResult resultFor(Connection *connection, const QString &address, int platform)
{
    SearchResult result;
    result.connection = connection;
    result.address = address;
    result.devicePlatform = platform;
    return result;
}

// No event loop runs between the steps of a test, and processEvents() would not deliver these
// events either. The null receiver means the pending deletes of all objects in this thread.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestDeviceProvider : public QObject
{
    Q_OBJECT
private slots:
    void startsWithPlaceholders();
    void sensorModuleBecomesDeviceAndDeviceQorbs();
    void everyOtherPlatformBecomesAnalyser_data();
    void everyOtherPlatformBecomesAnalyser();
    void replacedDevicesAreDeletedOnTheNextTurn();
    void selectingTheCurrentAnalyserAgainKeepsIt();
    void ownAnalyserDeviceCanBeSelected();
    void singletonHandsOutTheApplicationsProvider();
};

void TestDeviceProvider::startsWithPlaceholders()
{
    DeviceProvider provider;
    QVERIFY(provider.device());
    QVERIFY(provider.deviceQorbs());
    QVERIFY(provider.deviceM6150());
    // Comparing meta objects demands exactly Device; qobject_cast would accept a subclass as well.
    QCOMPARE(provider.device()->metaObject(), &Device::staticMetaObject);
    QVERIFY(provider.device()->deviceTypeCode().isEmpty());
    QVERIFY(!provider.device()->isConnected());
    QVERIFY(provider.device()->deviceData().isEmpty());
    QVERIFY(provider.device() != provider.deviceQorbs());
    QVERIFY(provider.device() != provider.deviceM6150());
    QCOMPARE(provider.deviceM6150()->devicePlatform(), int(SelectableDevice::DeviceType_None));
}

void TestDeviceProvider::sensorModuleBecomesDeviceAndDeviceQorbs()
{
    // Declared before the provider so that it is destroyed after it; the devices hold a pointer to
    // this connection.
    FakeConnection connection;
    DeviceProvider provider;
    QStringList order;
    // The slot must already hold the new device when the signal arrives, because receivers may ask
    // the provider instead of using the argument.
    connect(&provider, &DeviceProvider::deviceChanged, this, [&](Device *d) {
        order << "device";
        QCOMPARE(d, provider.device());
    });
    connect(&provider, &DeviceProvider::deviceQorbsChanged, this, [&](DeviceQorbs *) { order << "qorbs"; });
    connect(&provider, &DeviceProvider::deviceM6150Changed, this, [&](DeviceM6150Extended *) { order << "m6150"; });
    // QPointer turns null when its object is destroyed, which makes the moment of deletion
    // visible.
    QPointer<DeviceM6150Extended> oldAnalyser = provider.deviceM6150();

    provider.createDevice(resultFor(&connection, QStringLiteral("AA"), SelectableDevice::DeviceType_QorbsModule));
    // The analyser signal comes too, although a sensor module was chosen, because that slot
    // receives a new placeholder.
    QCOMPARE(order, (QStringList{"device", "qorbs", "m6150"}));
    QCOMPARE(provider.device(), static_cast<Device *>(provider.deviceQorbs()));
    QCOMPARE(provider.device()->address(), QStringLiteral("AA"));
    QCOMPARE(provider.device()->connection(), &connection);
    // The old object is still alive here, so the new one cannot have been given the same address
    // by chance.
    QVERIFY(provider.deviceM6150() != oldAnalyser);
    QVERIFY(provider.deviceM6150()->address().isEmpty());
    QVERIFY(oldAnalyser); // still there until the event loop turns
    runDeferredDeletes();
    QVERIFY(!oldAnalyser);
}

void TestDeviceProvider::everyOtherPlatformBecomesAnalyser_data()
{
    QTest::addColumn<int>("platform");
    QTest::newRow("none") << int(SelectableDevice::DeviceType_None);
    QTest::newRow("Skarveth") << int(SelectableDevice::DeviceType_Skarveth);
    QTest::newRow("USB") << int(SelectableDevice::DeviceType_QorbsDevice_USB);
    QTest::newRow("Bluetooth") << int(SelectableDevice::DeviceType_QorbsDevice_BT);
    QTest::newRow("unspecified") << int(SelectableDevice::DeviceType_Unspecified);
    // Platforms outside the listed ones take the analyser path as well, and the number is stored
    // unchanged.
    QTest::newRow("unknown value") << 42;
}

void TestDeviceProvider::everyOtherPlatformBecomesAnalyser()
{
    QFETCH(int, platform);
    FakeConnection connection;
    DeviceProvider provider;
    // Used only for comparing addresses; it must not be dereferenced once deferred deletes have
    // run.
    DeviceQorbs *oldQorbs = provider.deviceQorbs();
    provider.createDevice(resultFor(&connection, QStringLiteral("BB"), platform));
    QCOMPARE(provider.device(), static_cast<Device *>(provider.deviceM6150()));
    QCOMPARE(provider.deviceM6150()->address(), QStringLiteral("BB"));
    QCOMPARE(provider.deviceM6150()->devicePlatform(), platform);
    QVERIFY(provider.deviceQorbs() != oldQorbs);
    QVERIFY(provider.deviceQorbs()->address().isEmpty());
}

void TestDeviceProvider::replacedDevicesAreDeletedOnTheNextTurn()
{
    FakeConnection connection;
    DeviceProvider provider;
    int changes = 0;
    // Connected after the provider was constructed, so creating the placeholders does not count
    // and two createDevice() calls give 2.
    connect(&provider, &DeviceProvider::deviceChanged, this, [&changes]() { ++changes; });
    QList<QPointer<Device>> firstSet = {provider.device(), provider.deviceQorbs(), provider.deviceM6150()};
    provider.createDevice(resultFor(&connection, QStringLiteral("AA"), SelectableDevice::DeviceType_Skarveth));
    // After a Skarveth result device() and deviceM6150() are the same object, so this list holds
    // two objects in three entries. With the three placeholders of the first set, five objects
    // must go, and the shared one must not be deleted twice.
    QList<QPointer<Device>> secondSet = {provider.device(), provider.deviceQorbs(), provider.deviceM6150()};
    provider.createDevice(resultFor(&connection, QStringLiteral("BB"), SelectableDevice::DeviceType_QorbsModule));
    QCOMPARE(changes, 2);
    runDeferredDeletes();
    for (const QPointer<Device> &device : firstSet + secondSet)
        QVERIFY(!device);
    // A replaced device no longer listens to its connection.
    QVERIFY(provider.device());
    QCOMPARE(provider.device()->address(), QStringLiteral("BB"));
}

void TestDeviceProvider::selectingTheCurrentAnalyserAgainKeepsIt()
{
    FakeConnection connection;
    DeviceProvider provider;
    provider.createDevice(resultFor(&connection, QStringLiteral("AA"), SelectableDevice::DeviceType_Skarveth));
    QPointer<DeviceM6150Extended> analyser = provider.deviceM6150();
    // The object passed in is also the one being replaced. Scheduling the old one for deletion
    // without comparing them would destroy the device just selected.
    provider.selectDeviceM6150(analyser);
    // Without this step a wrongly scheduled delete would still be pending and the check below
    // would pass.
    runDeferredDeletes();
    QVERIFY(analyser);
    QCOMPARE(provider.deviceM6150(), analyser.data());
    QCOMPARE(provider.device(), static_cast<Device *>(analyser.data()));
}

void TestDeviceProvider::ownAnalyserDeviceCanBeSelected()
{
    FakeConnection connection;
    DeviceProvider provider;
    // Created on the heap because it moves into slots whose replaced objects are destroyed by
    // deferred delete, which an object on the stack could not take.
    auto *own = new DeviceM6150Extended(resultFor(&connection, QStringLiteral("stored"),
                                                  SelectableDevice::DeviceType_Unspecified));
    int analyserChanges = 0;
    connect(&provider, &DeviceProvider::deviceM6150Changed, this,
            [&](DeviceM6150Extended *device) {
                ++analyserChanges;
                QCOMPARE(device, own);
            });
    provider.selectDeviceM6150(own);
    // The lambda checks which object was announced, but only this count proves that the signal
    // came at all, and just once.
    QCOMPARE(analyserChanges, 1);
    QCOMPARE(provider.device(), static_cast<Device *>(own));
    QVERIFY(provider.deviceQorbs());
}

void TestDeviceProvider::singletonHandsOutTheApplicationsProvider()
{
    DeviceProviderSingleton *singleton = DeviceProviderSingleton::instance();
    QCOMPARE(DeviceProviderSingleton::instance(), singleton);
    // The singleton lives as long as the process, so this holds only while no earlier test has
    // left a living provider registered.
    QVERIFY(!singleton->deviceProvider());
    {
        // The inner scope destroys the provider while the singleton still refers to it; nothing
        // calls setDeviceProvider() to clear it.
        DeviceProvider provider;
        singleton->setDeviceProvider(&provider);
        QCOMPARE(singleton->deviceProvider(), &provider);
    }
    // A provider that is gone is not handed out.
    QVERIFY(!singleton->deviceProvider());
}

TAMVORIN_TEST_GUILESS_MAIN(TestDeviceProvider)
#include "tst_deviceprovider.moc"
