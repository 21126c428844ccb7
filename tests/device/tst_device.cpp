/*
 * Checks what the Device base class does by itself: its reaction to connection reports and
 * actions, its caches and their signals, and the timer behind the automatic refreshes. Most tests
 * use a Rig, in which a FakeConnection sends the reports, a ManualScheduler fires the timers and a
 * ManualClock tells the device the time. RecordingDevice replaces the refresh methods and notes
 * the scheduler time of each call, so a test can compare whole lists of times. Nothing waits in
 * real time; a test sets up, advances the scheduler and then looks.
 */
#include "TestEnvironment.h"

#include "connection/ConnectionSignalLog.h"
#include "connection/FakeConnection.h"
#include "connection/ManualScheduler.h"
#include "device/ManualClock.h"

#include "core/device/Device.h"

#include <QSignalSpy>

using namespace Tamvorin;
using TamvorinTest::FakeConnection;
using TamvorinTest::ManualClock;
using TamvorinTest::ManualScheduler;

namespace {

// Records when the timer (or anyone) asked for a refresh, in scheduler time.
class RecordingDevice : public Device
{
public:
    RecordingDevice(const SearchResult &result, const ManualScheduler *scheduler)
        : Device(result)
        , m_scheduler(scheduler)
    {
    }

    // The refresh methods do not call the base class; a refresh leaves a time stamp and sends
    // nothing.
    void updateDeviceData() override { deviceDataAt.append(m_scheduler->now()); }
    void updateMeasurementData() override
    {
        measurementDataAt.append(m_scheduler->now());
        // Runs inside the refresh, after the time is noted, so a test can change the device while
        // its timer callback is still active.
        if (onMeasurementUpdate)
            onMeasurementUpdate();
    }
    void updateRemoteDisplayData() override { remoteDisplayAt.append(m_scheduler->now()); }

    QList<qint64> deviceDataAt;
    QList<qint64> measurementDataAt;
    QList<qint64> remoteDisplayAt;
    std::function<void()> onMeasurementUpdate;

private:
    // Not owned; it has to outlive the device.
    const ManualScheduler *m_scheduler;
};

SearchResult resultFor(Connection *connection, const QString &address,
                       int platform = SelectableDevice::DeviceType_QorbsModule)
{
    SearchResult result;
    result.connection = connection;
    result.address = address;
    result.devicePlatform = platform;
    return result;
}

MeasurementEntity entityAt(int id, int position, const QString &value)
{
    // The id is stored here as well as in the key the tests insert under, and both must agree. The
    // position is what the sorted maps use as key.
    MeasurementEntity entity;
    entity.description.id = id;
    entity.position = position;
    entity.value = value;
    return entity;
}

} // namespace

class TestDevice : public QObject
{
    Q_OBJECT

    // One connection, scheduler and clock per test, with a device on address "AA".
    struct Rig
    {
        // Members are initialised in the order of their declaration below, not of this list. Clock
        // and device take addresses of members declared before them.
        Rig(int platform = SelectableDevice::DeviceType_QorbsModule)
            : clock(&scheduler)
            , device(resultFor(&connection, QStringLiteral("AA"), platform), &scheduler)
        {
            connection.setScheduler(&scheduler);
            // The scheduler drives the timer, while the clock says what time it is when a tick
            // arrives. They are separate so that a test can let them drift apart.
            device.setScheduler(&scheduler);
            device.setClock(&clock);
        }
        ManualScheduler scheduler;
        FakeConnection connection;
        ManualClock clock;
        // Declared last, so it is destroyed first, while connection, scheduler and clock still
        // exist.
        RecordingDevice device;
    };

private slots:
    void constructionTakesTheSearchResult()
    {
        // A platform other than the default shows that the value comes from the search result.
        Rig rig(SelectableDevice::DeviceType_QorbsDevice_BT);
        QCOMPARE(rig.device.address(), QStringLiteral("AA"));
        QCOMPARE(rig.device.connection(), &rig.connection);
        QCOMPARE(rig.device.devicePlatform(), int(SelectableDevice::DeviceType_QorbsDevice_BT));
        // -1 stands for a battery level that is not known.
        QCOMPARE(rig.device.batteryLevel(), -1);
        QVERIFY(rig.device.serialNumber().isEmpty());
        QVERIFY(rig.device.deviceData().isEmpty());
        QVERIFY(rig.device.measurementData().isEmpty());
        QVERIFY(rig.device.deviceTypeCode().isEmpty());
        QVERIFY(!rig.device.hasSensorInformation());
        QVERIFY(!rig.device.isConnected());
        QVERIFY(!rig.device.isAutoUpdateTimerActive());
        QVERIFY(!rig.device.autoUpdateDeviceData());
        QVERIFY(!rig.device.autoUpdateMeasurementData());
        QVERIFY(!rig.device.autoUpdateRemoteDisplayData());
    }

    void startsConnectedOnlyWhenTheConnectionHoldsItsAddress_data()
    {
        // Both conditions are needed: the connection is up, and it holds this device's address.
        QTest::addColumn<bool>("connectionConnected");
        QTest::addColumn<QString>("connectedAddress");
        QTest::addColumn<bool>("expected");
        QTest::newRow("same address") << true << "AA" << true;
        QTest::newRow("other instrument") << true << "BB" << false;
        QTest::newRow("not connected") << false << "AA" << false;
    }

    void startsConnectedOnlyWhenTheConnectionHoldsItsAddress()
    {
        QFETCH(bool, connectionConnected);
        QFETCH(QString, connectedAddress);
        QFETCH(bool, expected);
        FakeConnection connection;
        // The reports are sent before the device exists, so it cannot have heard them. What
        // isConnected() returns must come from asking the connection during construction.
        connection.reportConnectedAddress(connectedAddress);
        connection.reportConnected(connectionConnected, connectedAddress);
        Device device(resultFor(&connection, QStringLiteral("AA")));
        QCOMPARE(device.isConnected(), expected);
    }

    void deviceWithoutConnectionStaysQuiet()
    {
        Device device(resultFor(nullptr, QStringLiteral("AA")));
        QVERIFY(!device.isConnected());
        QCOMPARE(device.connection(), nullptr);
        device.connectDevice();
        device.disconnectDevice();
        device.setAutoUpdateMeasurementData(true);
        // Called directly instead of waiting for the timer.
        device.onAutoUpdateDataTimerTimeout(); // no connection: nothing asked, no crash
        // On the heap, because detachAndDelete() ends in deleting the object.
        QPointer<Device> detached = new Device(resultFor(nullptr, QStringLiteral("AA")));
        detached->detachAndDelete();
        // No event loop runs inside the test, so the pending deletion has to be delivered by hand.
        // The QPointer turns null once the object is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(detached.isNull());
    }

    void connectedReportsAreFilteredByAddress_data()
    {
        QTest::addColumn<QString>("reportedAddress");
        QTest::addColumn<bool>("taken");
        QTest::newRow("own address") << "AA" << true;
        // A report without an address is taken as meant for this device.
        QTest::newRow("empty address counts as own") << "" << true;
        QTest::newRow("other instrument") << "BB" << false;
    }

    void connectedReportsAreFilteredByAddress()
    {
        QFETCH(QString, reportedAddress);
        QFETCH(bool, taken);
        Rig rig;
        QSignalSpy spy(&rig.device, &Device::connectedStatusChanged);
        rig.connection.reportConnected(true, reportedAddress);
        QCOMPARE(rig.device.isConnected(), taken);
        // A report for another instrument must not even emit the signal.
        QCOMPARE(spy.count(), taken ? 1 : 0);
    }

    void connectReportReadsTheHeaderAfterThePlatformsDelay_data()
    {
        QTest::addColumn<int>("platform");
        QTest::addColumn<qint64>("delay");
        QTest::newRow("sensor module") << int(SelectableDevice::DeviceType_QorbsModule) << qint64(0);
        // Of the three platforms, just the instrument over Bluetooth is given time, 1000 ms,
        // before its header is read.
        QTest::newRow("instrument over Bluetooth") << int(SelectableDevice::DeviceType_QorbsDevice_BT) << qint64(1000);
        QTest::newRow("instrument over USB") << int(SelectableDevice::DeviceType_QorbsDevice_USB) << qint64(0);
    }

    void connectReportReadsTheHeaderAfterThePlatformsDelay()
    {
        QFETCH(int, platform);
        QFETCH(qint64, delay);
        Rig rig(platform);
        rig.connection.reportConnected(true, QStringLiteral("AA"));
        QVERIFY(rig.device.deviceDataAt.isEmpty()); // never inside the report itself
        // Well beyond the longest delay, and the list must hold exactly one time, so a second
        // header read would fail the test as well.
        rig.scheduler.advance(5000);
        QCOMPARE(rig.device.deviceDataAt, QList<qint64>({delay}));
    }

    // Every report for this address is passed on, even when the state stays the same. The
    // automatic refresh flags behave differently and emit on a change.
    void connectedStatusIsEmittedAlsoWhenUnchanged()
    {
        Rig rig;
        QSignalSpy spy(&rig.device, &Device::connectedStatusChanged);
        rig.connection.reportConnected(true, QStringLiteral("AA"));
        rig.connection.reportConnected(true, QStringLiteral("AA"));
        QCOMPARE(spy.count(), 2);
    }

    void disconnectReportStopsAutoUpdatesAndForgetsTheBattery()
    {
        Rig rig;
        // Everything is switched on before the spies are created below, so that they count the
        // effects of the disconnect report alone.
        rig.connection.reportConnected(true, QStringLiteral("AA"));
        rig.device.setAutoUpdateMeasurementData(true);
        rig.device.setAutoUpdateRemoteDisplayData(true);
        rig.device.setBatteryLevel(83);
        MeasurementEntityMultiHash data;
        data.insert(12, entityAt(12, 110, QStringLiteral("1.5")));
        rig.device.setMeasurementData(data);

        QSignalSpy deviceFlag(&rig.device, &Device::autoUpdateDeviceDataChanged);
        QSignalSpy measurementFlag(&rig.device, &Device::autoUpdateMeasurementDataChanged);
        QSignalSpy displayFlag(&rig.device, &Device::autoUpdateRemoteDisplayDataChanged);
        QSignalSpy battery(&rig.device, &Device::batteryLevelChanged);
        QSignalSpy connected(&rig.device, &Device::connectedStatusChanged);
        rig.connection.reportConnected(false, QStringLiteral("AA"));

        QCOMPARE(deviceFlag.count(), 0); // was off
        QCOMPARE(measurementFlag.count(), 1);
        QCOMPARE(measurementFlag.at(0).at(0).toBool(), false);
        QCOMPARE(displayFlag.count(), 1);
        QCOMPARE(battery.count(), 1);
        // The battery level returns to its unknown value, and listeners are told so.
        QCOMPARE(battery.at(0).at(0).toInt(), -1);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(connected.at(0).at(0).toBool(), false);
        QVERIFY(!rig.device.isAutoUpdateTimerActive());
        QCOMPARE(rig.device.measurementData().size(), 1); // caches stay until reset/disconnect action
    }

    // An empty address means every device when resetting, but no device when disconnecting.
    // Actions other than these two leave the caches alone, even with the device's own address.
    void resetOrDisconnectActionEmptiesTheCaches_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("actionAddress");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("reset of this address") << int(ActionType_Resetting) << "AA" << true;
        QTest::newRow("reset of all") << int(ActionType_Resetting) << "" << true;
        QTest::newRow("reset of another") << int(ActionType_Resetting) << "BB" << false;
        QTest::newRow("disconnecting this address") << int(ActionType_DisconnectingDevice) << "AA" << true;
        QTest::newRow("disconnecting without address") << int(ActionType_DisconnectingDevice) << "" << false;
        QTest::newRow("disconnecting another") << int(ActionType_DisconnectingDevice) << "BB" << false;
        QTest::newRow("reading") << int(ActionType_ReadingGattData) << "AA" << false;
        QTest::newRow("idle") << int(ActionType_Idle) << "AA" << false;
    }

    void resetOrDisconnectActionEmptiesTheCaches()
    {
        QFETCH(int, action);
        QFETCH(QString, actionAddress);
        QFETCH(bool, emptied);
        Rig rig;
        MeasurementEntityMultiHash data;
        data.insert(12, entityAt(12, 110, QStringLiteral("1.5")));
        rig.device.setSerialNumber(QStringLiteral("A10-00002_385-00000"));
        rig.device.setDeviceData(data);
        rig.device.setMeasurementData(data);
        rig.device.setRemoteDisplayData("frame");
        rig.device.setRawData("raw");
        rig.device.setBatteryLevel(50);
        rig.device.setAutoUpdateMeasurementData(true);

        // Created after the caches are filled, because the setters emit these same signals.
        QSignalSpy deviceData(&rig.device, &Device::deviceDataChanged);
        QSignalSpy measurementData(&rig.device, &Device::measurementDataChanged);
        QSignalSpy display(&rig.device, &Device::remoteDisplayDataChanged);
        QSignalSpy raw(&rig.device, &Device::rawDataChanged);
        // The slot is called directly, so the fake connection's own behaviour plays no part in the
        // result.
        rig.device.onCurrentActionChanged(ActionType(action), &rig.connection, actionAddress);

        QCOMPARE(rig.device.serialNumber().isEmpty(), emptied);
        QCOMPARE(rig.device.deviceData().isEmpty(), emptied);
        QCOMPARE(rig.device.measurementDataSortedByPosition().isEmpty(), emptied);
        QCOMPARE(rig.device.remoteDisplayData().isEmpty(), emptied);
        QCOMPARE(rig.device.rawData().isEmpty(), emptied);
        // Emptying a cache is announced once; a cache that is kept stays silent.
        const int signalCount = emptied ? 1 : 0;
        QCOMPARE(deviceData.count(), signalCount);
        QCOMPARE(measurementData.count(), signalCount);
        QCOMPARE(display.count(), signalCount);
        QCOMPARE(raw.count(), signalCount);
        // Battery and auto-update stay in every case.
        QCOMPARE(rig.device.batteryLevel(), 50);
        QVERIFY(rig.device.autoUpdateMeasurementData());
    }

    void setOperationsEmitAlsoWhenTheValueIsUnchanged()
    {
        Rig rig;
        QSignalSpy battery(&rig.device, &Device::batteryLevelChanged);
        QSignalSpy deviceData(&rig.device, &Device::deviceDataChanged);
        QSignalSpy measurementData(&rig.device, &Device::measurementDataChanged);
        QSignalSpy display(&rig.device, &Device::remoteDisplayDataChanged);
        QSignalSpy raw(&rig.device, &Device::rawDataChanged);
        // The second round sets the same values again, and the four data caches are already empty
        // in the first. Each call must emit nevertheless, so two rounds give two signals.
        for (int i = 0; i < 2; ++i) {
            rig.device.setBatteryLevel(33);
            rig.device.setDeviceData({});
            rig.device.setMeasurementData({});
            rig.device.setRemoteDisplayData({});
            rig.device.setRawData({});
        }
        QCOMPARE(battery.count(), 2);
        QCOMPARE(deviceData.count(), 2);
        QCOMPARE(measurementData.count(), 2);
        QCOMPARE(display.count(), 2);
        QCOMPARE(raw.count(), 2);
    }

    // The flags start as off. Setting off again gives no signal, on and on gives one, on and off
    // gives two.
    void autoUpdateSettersEmitOnlyOnAChange()
    {
        Rig rig;
        QSignalSpy deviceFlag(&rig.device, &Device::autoUpdateDeviceDataChanged);
        QSignalSpy measurementFlag(&rig.device, &Device::autoUpdateMeasurementDataChanged);
        QSignalSpy displayFlag(&rig.device, &Device::autoUpdateRemoteDisplayDataChanged);
        rig.device.setAutoUpdateDeviceData(false);
        rig.device.setAutoUpdateMeasurementData(true);
        rig.device.setAutoUpdateMeasurementData(true);
        rig.device.setAutoUpdateRemoteDisplayData(true);
        rig.device.setAutoUpdateRemoteDisplayData(false);
        QCOMPARE(deviceFlag.count(), 0);
        QCOMPARE(measurementFlag.count(), 1);
        QCOMPARE(displayFlag.count(), 2);
    }

    void serialNumberIsCutAtTheFirstNulAndNeverAnnounced_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::newRow("plain") << "A10-00002_385-00000" << "A10-00002_385-00000";
        // The length is passed because the literal would otherwise end at its NUL. Seven bytes are
        // "A1", the NUL and "rest"; two characters remain.
        QTest::newRow("nul after two characters") << QString::fromUtf8("A1\0rest", 7) << "A1";
        // A NUL in front leaves an empty serial number.
        QTest::newRow("leading nul") << QString::fromUtf8("\0A10", 4) << "";
    }

    void serialNumberIsCutAtTheFirstNulAndNeverAnnounced()
    {
        QFETCH(QString, text);
        QFETCH(QString, stored);
        Rig rig;
        QSignalSpy anySignal(&rig.device, &Device::deviceDataChanged);
        rig.device.setSerialNumber(text);
        QCOMPARE(rig.device.serialNumber(), stored);
        QCOMPARE(anySignal.count(), 0);
    }

    void dataByPositionFollowsEverySet()
    {
        Rig rig;
        MeasurementEntityMultiHash data;
        // Neither the order of insertion nor that of the ids matches the positions. By id the
        // values would read a, c, b; by position they read a, b, c.
        data.insert(12, entityAt(12, 112, QStringLiteral("c")));
        data.insert(5, entityAt(5, 110, QStringLiteral("a")));
        data.insert(24, entityAt(24, 111, QStringLiteral("b")));
        rig.device.setDeviceData(data);
        rig.device.setMeasurementData(data);
        QCOMPARE(rig.device.deviceDataSortedByPosition().keys(), QList<int>({110, 111, 112}));
        const MeasurementEntityMultiMap byPosition = rig.device.measurementDataSortedByPosition();
        QStringList values;
        for (const MeasurementEntity &entity : byPosition)
            values.append(entity.value);
        QCOMPARE(values, QStringList({"a", "b", "c"}));
        // Setting an empty hash must also empty the sorted map, or the old entities would still be
        // shown by position.
        rig.device.setMeasurementData({});
        QVERIFY(rig.device.measurementDataSortedByPosition().isEmpty());

        // A map taken to be changed is nobody else's: changing it leaves the
        // device's data and the map the next caller gets as they were.
        rig.device.setMeasurementData(data);
        MeasurementEntityMultiMap taken = rig.device.takeMeasurementDataSortedByPosition();
        // A detached map shares its data with no other copy, so the write below cannot reach the
        // device.
        QVERIFY(taken.isDetached());
        QCOMPARE(taken.keys(), QList<int>({110, 111, 112}));
        taken.first().value = QStringLiteral("changed");
        // Both views are checked, since the sorted map and the hash hold the entity separately.
        QCOMPARE(rig.device.measurementDataSortedByPosition().first().value, QStringLiteral("a"));
        QCOMPARE(rig.device.measurementData().value(5).value, QStringLiteral("a"));
    }

    // The timer ticks every 100 ms. The first refresh comes with the first tick, and later ones at
    // multiples of 500, not 500 ms after the first: 100, then 500 and not 600.
    void idleConnectionGetsARefreshAtTheFirstTickThenAtEachInterval()
    {
        Rig rig;
        rig.device.setAutoUpdateMeasurementData(true);
        QVERIFY(rig.device.isAutoUpdateTimerActive());
        // Ends between two ticks, so the refresh at 2000 is surely in and the tick at 2100 is not.
        rig.scheduler.advance(2050);
        QCOMPARE(rig.device.measurementDataAt, QList<qint64>({100, 500, 1000, 1500, 2000}));
        QVERIFY(rig.device.deviceDataAt.isEmpty());
        QVERIFY(rig.device.remoteDisplayAt.isEmpty());
    }

    void eachKindRefreshesAtItsOwnInterval()
    {
        Rig rig;
        rig.device.setAutoUpdateDeviceData(true);
        rig.device.setAutoUpdateRemoteDisplayData(true);
        rig.scheduler.advance(120000);
        // Device data has an interval of 60 s: once at the first tick, then at 60000 and 120000.
        QCOMPARE(rig.device.deviceDataAt, QList<qint64>({100, 60000, 120000}));
        // The remote display is refreshed at each tick: 120000 / 100 = 1200 times, the tick at the
        // very end included.
        QCOMPARE(rig.device.remoteDisplayAt.size(), 1200);
        QCOMPARE(rig.device.remoteDisplayAt.first(), qint64(100));
        QCOMPARE(rig.device.remoteDisplayAt.last(), qint64(120000));
    }

    void busyConnectionPostponesTheRefreshUntilItIsIdle()
    {
        Rig rig;
        rig.connection.reportConnectedAddress(QStringLiteral("AA"));
        rig.connection.reportConnected(true, QStringLiteral("AA"));
        // From here an action stays current until finishPending(), which keeps the connection busy
        // for as long as the test wants.
        rig.connection.setDeferredCompletion(true);
        rig.connection.queueReadGatt(QStringLiteral("AA"), QBluetoothUuid(quint16(0x180A)),
                                     QBluetoothUuid(quint16(0x2A25)));
        QCOMPARE(rig.connection.currentAction(), ActionType_ReadingGattData);
        rig.device.setAutoUpdateMeasurementData(true);
        // Four due times, 500 to 2000, pass while the read is running, and none may lead to a
        // refresh.
        rig.scheduler.advance(2000);
        QVERIFY(rig.device.measurementDataAt.isEmpty());

        rig.connection.finishPending(); // idle from 2000 on
        QCOMPARE(rig.connection.currentAction(), ActionType_Idle);
        // The missed due times are not made up for: one refresh at 2100, then the 500 ms grid goes
        // on. This differs from a delayed event loop, see lateTicksCatchUpOneRefreshPerTick().
        rig.scheduler.advance(1050);
        // The first tick after the line became idle, then every 500 ms.
        QCOMPARE(rig.device.measurementDataAt, QList<qint64>({2100, 2500, 3000}));
    }

    void lateTicksCatchUpOneRefreshPerTick()
    {
        Rig rig;
        rig.device.setAutoUpdateMeasurementData(true);
        rig.scheduler.advance(100);
        QCOMPARE(rig.device.measurementDataAt, QList<qint64>({100}));
        // Moves the clock alone. The scheduler stays at 100, and the recorded times are the
        // scheduler's, 2000 behind the clock from now on.
        rig.clock.holdUp(2000); // the event loop stood still for 2 s
        rig.scheduler.advance(1000);
        // The due times 500, 1000, ... 2500 lie behind the clock (2200 at the tick of
        // 200): one refresh per tick until the due time (3000) is ahead again, then
        // back to every 500 ms.
        QCOMPARE(rig.device.measurementDataAt, QList<qint64>({100, 200, 300, 400, 500, 600, 1000}));
    }

    void switchingAllFlagsOffStopsTheTimer()
    {
        Rig rig;
        rig.device.setAutoUpdateDeviceData(true);
        rig.device.setAutoUpdateMeasurementData(true);
        rig.device.setAutoUpdateMeasurementData(false);
        // One flag is still on, so the timer has to keep running.
        QVERIFY(rig.device.isAutoUpdateTimerActive());
        rig.device.stopAutoUpdates();
        QVERIFY(!rig.device.isAutoUpdateTimerActive());
        rig.scheduler.advance(1000);
        // The timer was stopped before its first tick, so no refresh ever came due.
        QVERIFY(rig.device.deviceDataAt.isEmpty());
        rig.device.setAutoUpdateMeasurementData(true);
        rig.scheduler.advance(100);
        // Switching on again starts afresh: the first tick after 1000 refreshes at once, without
        // regard to earlier due times.
        QCOMPARE(rig.device.measurementDataAt, QList<qint64>({1100}));
    }

    void refreshMaySwitchItsOwnAutoUpdateOff()
    {
        Rig rig;
        // The flag is cleared from within the timer's own callback, which must neither continue
        // with this kind nor start the timer again afterwards.
        rig.device.onMeasurementUpdate = [&]() { rig.device.setAutoUpdateMeasurementData(false); };
        rig.device.setAutoUpdateMeasurementData(true);
        rig.scheduler.advance(1000);
        QCOMPARE(rig.device.measurementDataAt, QList<qint64>({100}));
        QVERIFY(!rig.device.isAutoUpdateTimerActive());
    }

    void connectAndDisconnectGoThroughTheQueue()
    {
        Rig rig;
        rig.device.setAutoUpdateMeasurementData(true);
        rig.device.connectDevice();
        rig.device.disconnectDevice();
        // disconnectDevice() turns the automatic refreshes off by itself, before any report of the
        // lost connection.
        QVERIFY(!rig.device.autoUpdateMeasurementData());
        const auto calls = rig.connection.calls();
        // Exactly two calls, in the order they were made and both with the device's address. The
        // refresh flag that was on added none.
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).action, ActionType_ConnectingDevice);
        QCOMPARE(calls.at(0).address, QStringLiteral("AA"));
        QCOMPARE(calls.at(1).action, ActionType_DisconnectingDevice);
        QCOMPARE(calls.at(1).address, QStringLiteral("AA"));
    }

    void plainDeviceNeverAsksTheInstrument()
    {
        ManualScheduler scheduler;
        FakeConnection connection;
        ManualClock clock(&scheduler);
        // A plain Device instead of a RecordingDevice, because the base class's own refresh
        // methods are the subject here.
        Device device(resultFor(&connection, QStringLiteral("AA")));
        device.setScheduler(&scheduler);
        device.setClock(&clock);
        device.setAutoUpdateDeviceData(true);
        device.setAutoUpdateMeasurementData(true);
        device.setAutoUpdateRemoteDisplayData(true);
        connection.reportConnected(true, QStringLiteral("AA"));
        device.updateExtendedDeviceData();
        // Longer than the longest interval, 60 s, so each kind comes due more than once, and the
        // header read after connecting has had its turn too.
        scheduler.advance(61000);
        QVERIFY(connection.calls().isEmpty());
    }

    void detachedDeviceIgnoresItsConnectionAndIsDeleted()
    {
        ManualScheduler scheduler;
        FakeConnection connection;
        QPointer<Device> device = new Device(resultFor(&connection, QStringLiteral("AA")));
        device->setScheduler(&scheduler);
        QSignalSpy connected(device.data(), &Device::connectedStatusChanged);
        device->detachAndDelete();
        device->detachAndDelete(); // the provider may hand the same device twice
        // Sent while the object still exists but is already detached; it must not react in this
        // gap.
        connection.reportConnected(true, QStringLiteral("AA"));
        QCOMPARE(connected.count(), 0);
        QVERIFY(!device.isNull()); // deleted on the next turn of the event loop
        // Stands in for the next turn of the event loop, which does not run inside the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(device.isNull());
    }

    void defaultDeviceKindsStartWithTheSensorModule()
    {
        // Lists compare element by element, so this fixes the order as well as the content.
        QCOMPARE(defaultSelectableDeviceTypes(),
                 QList<SelectableDevice::SelectableDeviceType>(
                         {SelectableDevice::DeviceType_QorbsModule, SelectableDevice::DeviceType_QorbsDevice_BT,
                          SelectableDevice::DeviceType_QorbsDevice_USB, SelectableDevice::DeviceType_Skarveth,
                          SelectableDevice::DeviceType_Unspecified}));
    }
};

// The class is defined in this .cpp, so the moc output included below must come after it.
TAMVORIN_TEST_GUILESS_MAIN(TestDevice)
#include "tst_device.moc"
