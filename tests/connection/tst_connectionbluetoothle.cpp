/*
 * Drives ConnectionBluetoothQtBle through a fake backend and checks search, connect, GATT reads
 * and writes, notifications, serial commands carried over GATT, timeouts and lost links. BleRig
 * lays out three services, and a test queues a command, lets the fake controller or service
 * answer, stay silent or fail, then compares the log. An "error" line gives the result code, 0 for
 * success, the number of the action and the address if there is one. Time moves only through the
 * manual scheduler, which also delivers queued results. The controller's lastService can be used
 * only after a command has made a service object.
 */
#include "TestEnvironment.h"

#include "FakeBluetoothBackend.h"
#include "connection/ConnectionSignalLog.h"
#include "connection/ManualScheduler.h"

#include "core/connection/BlueRadioSerialProfile.h"
#include "core/connection/ConnectionBluetoothQtBle.h"
#include "core/measurement/QorbsDescriptionDatabase.h"
#include "core/measurement/QorbsGattProfile.h"

#include <QSignalSpy>

using namespace Tamvorin;
using namespace TamvorinTest;

namespace {
const QString Address = QStringLiteral("00:81:F9:A1:B2:C3");
const QBluetoothUuid Service = QorbsGatt::measurementService();
const QBluetoothUuid Value0 = QorbsGatt::valueCharacteristic(0);
const QBluetoothUuid Control = QorbsGatt::controlCharacteristic();
const QBluetoothUuid Cccd = QorbsGatt::ClientCharacteristicConfiguration;
const QBluetoothUuid Info = QorbsGatt::DeviceInformationService;
const QBluetoothUuid Serial = QorbsGatt::SerialNumberCharacteristic;

// As in any C++ struct, members go in reverse order: the log before the connection, the connection
// before the scheduler it points to. Keep the order of declaration.
struct BleRig
{
    std::shared_ptr<FakeBluetoothBackend> backend = std::make_shared<FakeBluetoothBackend>();
    ManualScheduler scheduler;
    std::unique_ptr<ConnectionBluetoothQtBle> connection;
    std::unique_ptr<ConnectionSignalLog> log;

    BleRig()
    {
        FakeServiceLayout measurement;
        // Only Value0 gets the Cccd descriptor here, and Serial is left out of this service on
        // purpose: missingCharacteristicOrServiceFails asks for it here and expects a failure.
        measurement.characteristics = {Value0, Control};
        measurement.descriptors = {{Value0, Cccd}};
        FakeServiceLayout info;
        info.characteristics = {Serial};
        FakeServiceLayout serial;
        serial.characteristics = {BlueRadioSerialProfile::firstNotificationCharacteristicUuid(),
                                  BlueRadioSerialProfile::replyCharacteristicUuid(),
                                  BlueRadioSerialProfile::modeCharacteristicUuid(),
                                  BlueRadioSerialProfile::commandCharacteristicUuid()};
        // Both characteristics that notify during a serial command carry a Cccd descriptor, so
        // that the set-up finds something to write to.
        serial.descriptors = {{BlueRadioSerialProfile::firstNotificationCharacteristicUuid(), Cccd},
                              {BlueRadioSerialProfile::replyCharacteristicUuid(), Cccd}};
        backend->services = {{Service, measurement}, {Info, info}, {BlueRadioSerialProfile::serviceUuid(), serial}};
        connection = std::make_unique<ConnectionBluetoothQtBle>(backend);
        connection->setScheduler(&scheduler);
        log = std::make_unique<ConnectionSignalLog>(connection.get());
    }

    // Takes the three steps of a connect: link, service discovery, and settle() for the final
    // result, which is delivered through the scheduler and not inside finishDiscovery(). Without
    // settle() the device would not yet count as connected.
    void connect()
    {
        connection->queueConnectToDevice(Address);
        backend->controller->linkUp();
        backend->controller->finishDiscovery();
        scheduler.settle();
        QVERIFY(connection->isDeviceConnected());
        log->clear();
    }
};
} // namespace

class TestConnectionBluetoothLe : public QObject
{
    Q_OBJECT
private slots:
    void searchListsModulesAndSupportedAnalysers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("configuration");
        QTest::addColumn<QString>("expected"); // "name|serial|platform", empty when left out
        const int le = QBluetoothDeviceInfo::LowEnergyCoreConfiguration;
        const int dual = QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration;
        const int classic = QBluetoothDeviceInfo::BaseRateCoreConfiguration;
        // The name is split at the underscore and the serial number gets a dash after its third
        // character: "A1000001" becomes "A10-00001".
        QTest::newRow("module with serial") << "QORBs DR13_A1000001" << le << "QORBs DR13|A10-00001|4";
        // With no serial number in the name, the module is still listed, with five dashes in its
        // place.
        QTest::newRow("module without serial") << "QORBs" << le << "QORBs|-----|4";
        // Starting with "QORBs" is not enough; a name that goes on with another letter is left
        // out.
        QTest::newRow("no blank after QORBs") << "QORBsX_1" << le << "";
        // A supported analyser is listed under its normalised name, not the advertised one, and a
        // dual-mode device is accepted as well as a pure low-energy one.
        QTest::newRow("supported analyser, normalised") << "AZUVANTIX_12345" << dual << "AZUVANTIX R2|12345|3";
        QTest::newRow("unsupported name") << "Headphones" << le << "";
        // The same name is listed in the first row, so only the missing low-energy support can
        // exclude it here.
        QTest::newRow("classic only") << "QORBs DR13_A1000001" << classic << "";
    }
    void searchListsModulesAndSupportedAnalysers()
    {
        QFETCH(QString, name);
        QFETCH(int, configuration);
        QFETCH(QString, expected);
        BleRig rig;
        rig.backend->discovery->devices = {discoveredDevice(
            Address, name, QBluetoothDeviceInfo::CoreConfigurations(configuration), -71)};
        rig.connection->queueSearchDevices();
        QCOMPARE(rig.backend->discovery->starts.size(), 1);
        QCOMPARE(rig.backend->discovery->starts.first(),
                 QBluetoothDeviceDiscoveryAgent::DiscoveryMethods(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod));
        QCOMPARE(rig.backend->discovery->lowEnergyTimeout, 3000);
        rig.backend->discovery->finish();
        QCOMPARE(rig.log->lines("error"), QStringList{"error 0 2"});
        const SearchResultList results = rig.connection->searchResultList();
        // Returns early because the checks below read results[0], which does not exist for an
        // empty list.
        if (expected.isEmpty()) {
            QVERIFY(results.isEmpty());
            return;
        }
        QCOMPARE(results.size(), 1);
        QCOMPARE(QStringLiteral("%1|%2|%3").arg(results[0].name, results[0].serialNumber).arg(results[0].devicePlatform),
                 expected);
        QCOMPARE(results[0].address, Address);
        QCOMPARE(results[0].rssi, QStringLiteral("-71"));
    }

    // A discovery that fails ends the search with code 1 and passes the backend's text on as the
    // status, so the user learns the reason.
    void discoveryErrorEndsSearchWithAdapterError()
    {
        BleRig rig;
        rig.connection->queueSearchDevices();
        rig.backend->discovery->fail(QStringLiteral("Cannot find valid Bluetooth adapter."));
        QCOMPARE(rig.log->lines("error"), QStringList{"error 1 2"});
        QVERIFY(rig.log->lines("status").contains("status Cannot find valid Bluetooth adapter."));
    }

    // The search that was cut short gets no result line of its own. The "canceled" report must not
    // be taken for the end of the reset or of a later action, so exactly one line is expected.
    void discoveryStoppedByResetEndsNoOtherAction()
    {
        BleRig rig;
        rig.connection->queueSearchDevices();
        rig.connection->queueReset(); // stopping the discovery reports "canceled"
        QCOMPARE(rig.log->lines("error"), QStringList{"error 0 1"});
        QCOMPARE(rig.connection->currentAction(), ActionType_Idle);
    }

    void connectMakesControllerAndDiscoversServices()
    {
        BleRig rig;
        rig.connection->queueConnectToDevice(Address);
        // Unlike the classic connection, this one asks for no pairing before it connects.
        QVERIFY(rig.backend->localDevice->pairingRequests.isEmpty());
        QCOMPARE(rig.backend->controller->address.toString(), Address);
        QCOMPARE(rig.backend->controller->calls, QStringList{"connect"});
        QCOMPARE(rig.connection->actionTimerInterval(), ConnectionBluetoothQtBle::ControllerConnectTimeoutMs);
        rig.backend->controller->linkUp();
        QCOMPARE(rig.backend->controller->calls.last(), QStringLiteral("discoverServices"));
        rig.backend->controller->finishDiscovery();
        QVERIFY(rig.log->lines("error").isEmpty()); // arrives queued
        rig.scheduler.settle();
        QCOMPARE(rig.log->lines("error"), QStringList{"error 0 3 " + Address});
        QVERIFY(rig.connection->isDeviceConnected());
        // A timer left running after success would later end some other action with a timeout.
        QVERIFY(!rig.connection->isActionTimerActive());
        // Nothing was read or switched on while connecting.
        QCOMPARE(rig.backend->controller->calls, (QStringList{"connect", "discoverServices"}));
    }

    // Each row stalls in a different step: without linkUp the controller never connects, with it
    // the service discovery never finishes. Each step has its own limit.
    void connectStepsEndWithTimeoutAndDisconnect_data()
    {
        QTest::addColumn<bool>("linkUp");
        QTest::addColumn<int>("limit");
        QTest::newRow("controller connect") << false << ConnectionBluetoothQtBle::ControllerConnectTimeoutMs;
        QTest::newRow("service discovery") << true << ConnectionBluetoothQtBle::ServiceDiscoveryTimeoutMs;
    }
    void connectStepsEndWithTimeoutAndDisconnect()
    {
        QFETCH(bool, linkUp);
        QFETCH(int, limit);
        BleRig rig;
        rig.connection->queueConnectToDevice(Address);
        if (linkUp)
            rig.backend->controller->linkUp();
        // Goes to 1 ms before the limit and then over it, so a limit that is shorter or longer by
        // a single millisecond fails the test.
        rig.scheduler.advance(limit - 1);
        QVERIFY(rig.log->lines("error").isEmpty());
        rig.scheduler.advance(1);
        // The timeout is followed by a disconnect that ends with code 5. After a completed connect
        // the same follow-up ends with 0, as gattStepsEndWithTimeout shows.
        QCOMPARE(rig.log->lines("error"), (QStringList{"error 8 3 " + Address, "error 5 4 " + Address}));
        QVERIFY(!rig.connection->isDeviceConnected());
    }

    void linkThatComesUpLateIsClosedThroughTheQueue()
    {
        BleRig rig;
        rig.connection->queueConnectToDevice(Address);
        rig.scheduler.advance(ConnectionBluetoothQtBle::ControllerConnectTimeoutMs);
        // Drops the two results of the timeout. The late link is then reported as connected and
        // closed by a disconnect action, so no link stays open that nobody asked for any more.
        rig.log->clear();
        rig.backend->controller->linkUp();
        QCOMPARE(rig.log->lines("connected"), (QStringList{"connected 1 " + Address, "connected 0 " + Address}));
        QCOMPARE(rig.log->lines("error"), QStringList{"error 0 4 " + Address});
        QVERIFY(!rig.connection->isDeviceConnected());
    }

    // The first read has to discover the service details and look up the characteristic; the
    // second must do neither. The fake service counts both, which shows that the cache is used and
    // not merely that the read works.
    void gattReadDiscoversServiceOnceAndReusesCachedCharacteristic()
    {
        BleRig rig;
        rig.connect();
        rig.connection->queueReadGatt(Address, Service, Value0);
        FakeLowEnergyService *service = rig.backend->controller->lastService;
        QVERIFY(service);
        QCOMPARE(service->calls.first(), QStringLiteral("discoverDetails"));
        QCOMPARE(rig.log->lines("error"), QStringList{"error 0 6 " + Address});
        // The value is put in after the first read because the service object did not exist before
        // it.
        service->values[Value0] = "\x01\x02";
        // Taken between the two reads, so that any further lookup by the second read would show up
        // as a difference.
        const int lookups = service->characteristicLookups;
        rig.connection->queueReadGatt(Address, Service, Value0);
        QCOMPARE(rig.connection->receivedData(), QByteArray("\x01\x02"));
        QCOMPARE(service->characteristicLookups, lookups);
        QCOMPARE(service->calls.count(QStringLiteral("discoverDetails")), 1);
        QCOMPARE(rig.log->lines("error").size(), 2);
    }

    // Both writes are queued back to back, and each gets its own result in the order queued. The
    // descriptor write has action number 8, the characteristic write 7.
    void gattWriteAndDescriptorWrite()
    {
        BleRig rig;
        rig.connect();
        rig.connection->queueWriteGatt(Address, Service, Value0, "\xAA");
        // Built from hex because the value holds a zero byte, at which a plain string literal
        // would be cut off.
        rig.connection->queueWriteGattDescriptor(Address, Service, Value0, Cccd, QByteArray::fromHex("0100"));
        QCOMPARE(rig.log->lines("error"), (QStringList{"error 0 7 " + Address, "error 0 8 " + Address}));
        FakeLowEnergyService *service = rig.backend->controller->lastService;
        QCOMPARE(service->calls.last(),
                 "descriptor " + Value0.toString(QUuid::WithoutBraces) + " 0100");
    }

    // An answer counts only if its UUID is the one asked for. A different one ends the action with
    // code 3 instead of being ignored until the timeout.
    void answersForOtherUuidsAreInvalidData()
    {
        BleRig rig;
        rig.connect();
        // This read is there only to make the service object, so that its automatic answers can be
        // turned off before the reads under test.
        rig.connection->queueReadGatt(Address, Service, Control);
        FakeLowEnergyService *service = rig.backend->controller->lastService;
        service->answerAtOnce = false;
        rig.log->clear();
        rig.connection->queueReadGatt(Address, Service, Value0);
        // Emitted by hand with Control although Value0 was asked for. It ends the read, which lets
        // the write queued next start at once.
        emit service->characteristicRead(Control, "x");
        rig.connection->queueWriteGatt(Address, Service, Value0, "y");
        emit service->characteristicWritten(Control, "y");
        QCOMPARE(rig.log->lines("error"), (QStringList{"error 3 6 " + Address, "error 3 7 " + Address}));
    }

    // The two failures have different codes: 3 if the service exists but lacks the characteristic,
    // 9 if the device lacks the service.
    void missingCharacteristicOrServiceFails_data()
    {
        QTest::addColumn<QBluetoothUuid>("service");
        QTest::addColumn<QBluetoothUuid>("characteristic");
        QTest::addColumn<QString>("error");
        QTest::newRow("characteristic the service lacks") << Service << Serial << "error 3 6 " + Address;
        QTest::newRow("service the device lacks") << QBluetoothUuid(quint16(0x1234)) << Value0 << "error 9 6 " + Address;
    }
    void missingCharacteristicOrServiceFails()
    {
        QFETCH(QBluetoothUuid, service);
        QFETCH(QBluetoothUuid, characteristic);
        QFETCH(QString, error);
        BleRig rig;
        rig.connect();
        rig.connection->queueReadGatt(Address, service, characteristic);
        QCOMPARE(rig.log->lines("error"), QStringList{error});
    }

    void gattStepsEndWithTimeout_data()
    {
        QTest::addColumn<bool>("discoverAtOnce");
        QTest::addColumn<int>("limit");
        // With discovery held back the read stalls while the service details are being fetched; in
        // the other row it gets past that and waits for the value.
        QTest::newRow("service details") << false << ConnectionBluetoothQtBle::ServiceDetailsTimeoutMs;
        QTest::newRow("read") << true << ConnectionBluetoothQtBle::GattTimeoutMs;
    }
    void gattStepsEndWithTimeout()
    {
        QFETCH(bool, discoverAtOnce);
        QFETCH(int, limit);
        BleRig rig;
        rig.connect();
        // Both switches are set on the controller, before the read, because no service object
        // exists yet that could be told to stay silent.
        rig.backend->controller->servicesDiscoverAtOnce = discoverAtOnce;
        rig.backend->controller->servicesAnswerAtOnce = false;
        rig.connection->queueReadGatt(Address, Info, Serial);
        rig.scheduler.advance(limit - 1);
        QVERIFY(rig.log->lines("error").isEmpty());
        rig.scheduler.advance(1);
        // The queue goes on with a disconnect.
        QCOMPARE(rig.log->lines("error"), (QStringList{"error 8 6 " + Address, "error 0 4 " + Address}));
        QVERIFY(!rig.connection->isDeviceConnected());
    }

    // A value is accepted only with the full length of 19 characters and the separators in their
    // places: "A10-00002_XXX-00000" gives the serial number "A10-00002", and the three characters
    // after the underscore select the name. One character less, or "_" and "-" swapped, leaves the
    // entry from the search as it was.
    void serialNumberReadNamesTheModule_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        QTest::newRow("type XXX") << QByteArray("A10-00002_XXX-00000") << "QORBs" << "A10-00002";
        // The expected name comes from the same database the application uses, so the row holds
        // whether or not that type is listed there.
        QTest::newRow("known or unknown type")
            << QByteArray("A10-00002_385-00000") << qorbsSensorTypeDescription("385").description << "A10-00002";
        QTest::newRow("too short") << QByteArray("A10-00002_XXX-0000") << "QORBs DR13" << "A10-00001";
        QTest::newRow("other pattern") << QByteArray("A10_00002-XXX-00000") << "QORBs DR13" << "A10-00001";
    }
    void serialNumberReadNamesTheModule()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, name);
        QFETCH(QString, serial);
        BleRig rig;
        // The search puts an entry with "QORBs DR13" and "A10-00001" in the list first; the read
        // then changes that entry or leaves it alone. The list has to survive the connect for
        // this.
        rig.backend->discovery->devices = {
            discoveredDevice(Address, "QORBs DR13_A1000001", QBluetoothDeviceInfo::LowEnergyCoreConfiguration)};
        rig.connection->queueSearchDevices();
        rig.backend->discovery->finish();
        rig.connect();
        rig.connection->queueReadGatt(Address, Info, Serial);
        // The first read makes the service; answer the second one with the value.
        rig.backend->controller->lastService->values[Serial] = value;
        rig.connection->queueReadGatt(Address, Info, Serial);
        QCOMPARE(rig.connection->searchResultList().value(0).name, name);
        QCOMPARE(rig.connection->searchResultList().value(0).serialNumber, serial);
    }

    void notificationsArePassedOn()
    {
        BleRig rig;
        rig.connect();
        // Makes the service object, without which there would be nothing to send the notification.
        // Its own result is cleared from the log right after.
        rig.connection->queueReadGatt(Address, Service, Value0);
        rig.log->clear();
        QSignalSpy data(rig.connection.get(), &Connection::receivedGattDataChanged);
        rig.backend->controller->lastService->notify(Value0, "\x05");
        // A notification belongs to no action: it arrives through its own signal with value,
        // service and characteristic, while the log gets no result and the connection stays idle.
        QCOMPARE(data.size(), 1);
        QCOMPARE(data.first().at(0).toByteArray(), QByteArray("\x05"));
        QCOMPARE(data.first().at(3).value<QBluetoothUuid>(), Service);
        QCOMPARE(data.first().at(4).value<QBluetoothUuid>(), Value0);
        QVERIFY(rig.log->lines("error").isEmpty());
        QCOMPARE(rig.connection->currentAction(), ActionType_Idle);
    }

    void lostLinkEndsTheActionAndDisconnects()
    {
        BleRig rig;
        rig.connect();
        rig.connection->queueReadGatt(Address, Service, Value0);
        // Without this the second read would be answered at once, and the link would be lost with
        // no action running.
        rig.backend->controller->lastService->answerAtOnce = false;
        rig.log->clear();
        rig.connection->queueReadGatt(Address, Service, Value0);
        rig.backend->controller->linkDown();
        // The read ends with code 2 first, then a disconnect follows as its own action and
        // succeeds.
        QCOMPARE(rig.log->lines("error"), (QStringList{"error 2 6 " + Address, "error 0 4 " + Address}));
        QCOMPARE(rig.log->lines("connected"), QStringList{"connected 0 " + Address});
    }

    // A write error on Control is reported as success, while the same error on Value0 ends with
    // code 9 and a status text. The exception therefore hangs on the characteristic, not on the
    // kind of error.
    void controlWriteErrorCountsAsDone()
    {
        BleRig rig;
        rig.connect();
        rig.connection->queueReadGatt(Address, Service, Value0);
        FakeLowEnergyService *service = rig.backend->controller->lastService;
        // Keeps the write open, so that fail() meets a running action.
        service->answerAtOnce = false;
        rig.log->clear();
        rig.connection->queueWriteGatt(Address, Service, Control, "\x04\x01\x00\x00");
        service->fail(QLowEnergyService::CharacteristicWriteError);
        QCOMPARE(rig.log->lines("error"), QStringList{"error 0 7 " + Address});
        rig.connection->queueWriteGatt(Address, Service, Value0, "\x01");
        service->fail(QLowEnergyService::CharacteristicWriteError);
        QCOMPARE(rig.log->lines("error").last(), "error 9 7 " + Address);
        QVERIFY(rig.log->lines("status").contains("status BLE Service Error 2"));
    }

    // A controller error ends the connect at once with code 9. Unlike a timeout in the same phase,
    // it is followed by no disconnect result.
    void controllerErrorEndsActionWithItsText()
    {
        BleRig rig;
        rig.connection->queueConnectToDevice(Address);
        rig.backend->controller->fail();
        QCOMPARE(rig.log->lines("error"), QStringList{"error 9 3 " + Address});
        QCOMPARE(rig.log->lines("status"), QStringList{QStringLiteral("status BLE Controller Error %1 (remote device unknown)")
                                                   .arg(int(QLowEnergyController::UnknownRemoteDeviceError))});
    }

    // If the controller does not confirm, the disconnect times out but the device still counts as
    // connected, so that the state matches the link. A second disconnect can then succeed.
    void disconnectWaitsForTheController()
    {
        BleRig rig;
        rig.connect();
        rig.backend->controller->disconnectAtOnce = false;
        rig.connection->queueDisconnectFromDevice(Address);
        QCOMPARE(rig.connection->actionTimerInterval(), ConnectionBluetoothQtBle::DisconnectTimeoutMs);
        rig.scheduler.advance(ConnectionBluetoothQtBle::DisconnectTimeoutMs);
        QCOMPARE(rig.log->lines("error"), QStringList{"error 8 4 " + Address});
        QVERIFY(rig.connection->isDeviceConnected());
        rig.backend->controller->disconnectAtOnce = true;
        rig.connection->queueDisconnectFromDevice(Address);
        QCOMPARE(rig.log->lines("error").last(), "error 0 4 " + Address);
        QVERIFY(!rig.connection->isDeviceConnected());
    }

    // The command is written to the command characteristic with a closing zero byte, and the reply
    // comes back as a notification on the reply characteristic. Until that reply is complete, no
    // result may be reported.
    void serialCommandTravelsOverGatt()
    {
        BleRig rig;
        rig.connect();
        QSignalSpy done(rig.connection.get(), &Connection::errorChanged);
        rig.connection->queueWriteSerial(Address, "DATA1");
        // Set-up, pauses and pieces run on the scheduler.
        for (int i = 0; i < 20 && rig.backend->controller->lastService.isNull(); ++i)
            rig.scheduler.advance(50);
        QVERIFY(rig.backend->controller->lastService);
        // Advances in 10 ms steps, at most 4 seconds, and stops as soon as the last call is the
        // command write. Small steps leave nearly all of the time for the reply unused.
        for (int i = 0; i < 400; ++i) {
            rig.scheduler.advance(10);
            const QStringList calls = rig.backend->controller->lastService->calls;
            if (!calls.isEmpty() && calls.last().startsWith("write " + BlueRadioSerialProfile::commandCharacteristicUuid().toString(QUuid::WithoutBraces)))
                break;
        }
        const QStringList calls = rig.backend->controller->lastService->calls;
        // The fake logs the bytes as hex, so "DATA1" and its zero byte must read 444154413100,
        // sent in a single write.
        QCOMPARE(calls.last(), "write " + BlueRadioSerialProfile::commandCharacteristicUuid().toString(QUuid::WithoutBraces)
                                   + " " + QString::fromLatin1(QByteArray("DATA1\0", 6).toHex()));
        QVERIFY(done.isEmpty());
        const QByteArray payload = "241;M4150 R2\r\n248;1\r\n";
        // Same frame as on the classic link, built by hand: the high length byte can be a fixed 0
        // because the payload has only 21 bytes. With the trailer the frame is 2 + 21 + 8 = 31
        // bytes.
        const QByteArray reply = QByteArray(1, '\0') + QByteArray(1, char(payload.size())) + payload + QByteArray(8, '#');
        rig.backend->controller->lastService->notify(BlueRadioSerialProfile::replyCharacteristicUuid(), reply);
        rig.scheduler.settle();
        QCOMPARE(rig.log->lines("error"), QStringList{"error 0 5 " + Address});
        // Compares only the first 21 bytes, so the test does not depend on what may follow the
        // payload. Shorter data would still fail, as left() then returns less than the payload.
        QCOMPARE(rig.connection->receivedData().left(payload.size()), payload);
    }
};

// Q_OBJECT in a .cpp file needs the moc output included behind the class, so the include below has
// to stay last.
TAMVORIN_TEST_GUILESS_MAIN(TestConnectionBluetoothLe)
#include "tst_connectionbluetoothle.moc"
