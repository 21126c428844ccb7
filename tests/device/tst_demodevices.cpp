/*
 * Runs the demo transport together with the real device classes and checks that the instruments
 * deliver plausible, changing data. DemoRig searches in its constructor; pick() then creates the
 * device through the provider, connects it and collects each measurement update. Time passes only
 * when a test advances the scheduler, so search, connection and refreshes happen in a fixed order
 * without waiting.
 */
#include "TestEnvironment.h"

#include "connection/ManualScheduler.h"
#include "device/ManualClock.h"

#include "core/connection/ConnectionDemo.h"
#include "core/device/Device.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/device/DeviceProvider.h"
#include "core/device/DeviceQorbs.h"

using namespace Tamvorin;
using namespace TamvorinTest;

namespace {

// The demo transport searched and one of its instruments picked, as the device
// control does it, with time in the test's hand.
struct DemoRig
{
    // The clock is built on the scheduler, and the connection, the provider and its device use
    // both. Declared first, these two are destroyed last.
    ManualScheduler scheduler;
    ManualClock clock{&scheduler};
    ConnectionDemo connection;
    DeviceProvider provider;
    QList<MeasurementEntityMultiHash> updates;

    DemoRig()
    {
        // The scheduler must be in place before the search is queued, because advancing it by the
        // search delay is what lets the results arrive.
        connection.setScheduler(&scheduler);
        connection.setClock([this]() { return clock.now(); });
        connection.queueSearchDevices();
        scheduler.advance(ConnectionDemo::SearchDelayMs);
    }

    bool pick(const QString &address)
    {
        for (const SearchResult &result : connection.searchResultList()) {
            if (result.address != address)
                continue;
            provider.createDevice(result);
            Device *device = provider.device();
            // Scheduler and clock are replaced before connecting, so that whatever the connection
            // starts already runs on test time.
            device->setScheduler(&scheduler);
            device->setClock(&clock);
            // Connected before connectDevice(), so that updates caused by connecting are collected
            // too.
            QObject::connect(device, &Device::measurementDataChanged, device,
                             [this](const MeasurementEntityMultiHash &data) { updates << data; });
            device->connectDevice();
            scheduler.advance(ConnectionDemo::ConnectDelayMs);
            return true;
        }
        // No search result has this address; no device was created.
        return false;
    }
};

QString valueOf(const MeasurementEntityMultiHash &data, int id)
{
    // A visible marker keeps a missing entity apart from one with an empty value in the failure
    // text.
    return data.contains(id) ? data.value(id).value : QStringLiteral("<none>");
}

} // namespace

class TestDemoDevices : public QObject
{
    Q_OBJECT
private slots:
    void demoAnalyserDeliversChangingValues();
    void demoAnalyserHeaderArrivesAfterConnect();
    void demoModuleDeliversChangingValues();
};

void TestDemoDevices::demoAnalyserDeliversChangingValues()
{
    DemoRig rig;
    QVERIFY(rig.pick(QStringLiteral("33445566")));
    auto *analyser = qobject_cast<DeviceM6150Extended *>(rig.provider.device());
    QVERIFY(analyser);
    QVERIFY(analyser->isConnected());
    analyser->setAutoUpdateMeasurementData(true);
    rig.scheduler.advance(5000);

    // 5 s of automatic refreshes must bring at least four updates, and these at least four
    // different temperatures, so a demo that repeats one reply fails.
    QVERIFY2(rig.updates.size() >= 4, qPrintable(QString::number(rig.updates.size())));
    QStringList temperatures;
    for (const MeasurementEntityMultiHash &update : std::as_const(rig.updates))
        temperatures << valueOf(update, 5);
    temperatures.removeDuplicates();
    QVERIFY2(temperatures.size() >= 4, qPrintable(temperatures.join(QLatin1Char(' '))));

    const MeasurementEntityMultiHash last = rig.updates.last();
    QCOMPARE(analyser->currentQorbsId(), 10);
    QVERIFY(!analyser->hasOnlyHeaderData());
    // CO2 of the oil firing, sent padded by the instrument.
    const double co2 = valueOf(last, 36).toDouble();
    QVERIFY2(co2 > 10.0 && co2 < 12.5, qPrintable(valueOf(last, 36)));
    QCOMPARE(last.value(36).description.precision.decimals(), 1);
    QCOMPARE(analyser->deviceType(), QStringLiteral("DORVANTIX R2x"));
    QCOMPARE(analyser->serialNumber(), QStringLiteral("06-46-00003"));
    QCOMPARE(analyser->fuelNames(), QStringList{"No. 2 Oil"});
}

void TestDemoDevices::demoAnalyserHeaderArrivesAfterConnect()
{
    DemoRig rig;
    QVERIFY(rig.pick(QStringLiteral("1122334455")));
    Device *device = rig.provider.device();
    // pick() advances by the connect delay alone, so the connection is up but the header has not
    // been requested yet.
    QVERIFY(device->deviceData().isEmpty());
    // Analysers behind a Bluetooth module get a moment before the first request.
    rig.scheduler.advance(Device::FirstDeviceDataDelayBluetoothMs + ConnectionDemo::WriteSerialDelayMs);
    const MeasurementEntityMultiHash header = device->deviceData();
    QCOMPARE(valueOf(header, 241), QStringLiteral("M4175 R2"));
    QCOMPARE(valueOf(header, 240), QStringLiteral("Quelvaris GmbH"));
    QCOMPARE(device->serialNumber(), QStringLiteral("01-44-00000"));
    QVERIFY(device->measurementData().value(12).value.toDouble() >= 150.0);
}

void TestDemoDevices::demoModuleDeliversChangingValues()
{
    DemoRig rig;
    QVERIFY(rig.pick(QStringLiteral("1")));
    auto *module = qobject_cast<DeviceQorbs *>(rig.provider.device());
    QVERIFY(module);
    QVERIFY(module->isConnected());
    module->setAutoUpdateMeasurementData(true);
    rig.scheduler.advance(5000);

    QVERIFY2(rig.updates.size() >= 4, qPrintable(QString::number(rig.updates.size())));
    QStringList snapshots;
    for (const MeasurementEntityMultiHash &update : std::as_const(rig.updates)) {
        QStringList values;
        // Each update becomes one line of "id=value" pairs. A hash has no fixed order, so without
        // sorting two equal updates could count as different.
        for (const MeasurementEntity &entity : update)
            values << QString::number(entity.description.id) + QLatin1Char('=') + entity.value;
        values.sort();
        snapshots << values.join(QLatin1Char(' '));
    }
    snapshots.removeDuplicates();
    // No single value is named here; it is enough that something differs between at least four
    // updates.
    QVERIFY2(snapshots.size() >= 4, qPrintable(snapshots.join(QLatin1Char('\n'))));
    QCOMPARE(module->batteryLevel(), 100);
}

TAMVORIN_TEST_GUILESS_MAIN(TestDemoDevices)
#include "tst_demodevices.moc"
