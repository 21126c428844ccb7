/*
 * Drives ConnectionBluetoothQtBc through a fake Bluetooth backend and checks what it reports for
 * search, pairing, connect, serial write, disconnect and reset. BcRig joins the backend, a
 * hand-moved clock, the connection and a signal log; a test queues a command, makes the fake parts
 * finish or fail, then compares the logged lines. A line such as "error 8 3 <address>" holds a
 * result code, 0 for success, then the number of the action that ended and, where there is one,
 * the address. In the rig, time passes only when a test advances the scheduler. The last test runs
 * on the real Qt stack instead.
 */
#include "TestEnvironment.h"

#include "FakeBluetoothBackend.h"
#include "connection/ConnectionSignalLog.h"
#include "connection/ManualScheduler.h"

#include "core/connection/ConnectionBluetoothQtBc.h"
#include "core/connection/ConnectionBluetoothQtBle.h"

#include <QSignalSpy>

using namespace Tamvorin;
using namespace TamvorinTest;

namespace {
const QString Address = QStringLiteral("00:81:F9:A1:B2:C3");

QBluetoothServiceInfo serialService(const QString &address)
{
    QBluetoothServiceInfo service;
    service.setDevice(QBluetoothDeviceInfo(QBluetoothAddress(address), QStringLiteral("DVRX1"), 0));
    return service;
}

// Builds a reply as the connection expects it: two length bytes, high byte first, then the
// payload, then eight trailing bytes that the length does not count. The 14 bytes of "241;M4150
// R2\r\n" give 00 0E in front and a frame of 2 + 14 + 8 = 24 bytes.
QByteArray lengthFramed(const QByteArray &payload)
{
    return QByteArray(1, char(payload.size() >> 8)) + QByteArray(1, char(payload.size() & 0xff)) + payload
        + QByteArray(8, '#');
}

// Members are destroyed in reverse order, so the log goes before the connection it watches, and
// the connection before the scheduler it holds by raw pointer. Keep this declaration order.
struct BcRig
{
    std::shared_ptr<FakeBluetoothBackend> backend = std::make_shared<FakeBluetoothBackend>();
    ManualScheduler scheduler;
    std::unique_ptr<ConnectionBluetoothQtBc> connection;
    std::unique_ptr<ConnectionSignalLog> log;

    BcRig()
    {
        connection = std::make_unique<ConnectionBluetoothQtBc>(backend);
        connection->setScheduler(&scheduler);
        log = std::make_unique<ConnectionSignalLog>(connection.get());
        // A paired device with a matching serial service is the default, so a plain connect
        // succeeds. Failure tests remove or replace one of these two before they queue the
        // connect.
        backend->localDevice->pairings[Address] = QBluetoothLocalDevice::Paired;
        backend->serviceDiscovery->services = {serialService(Address)};
    }
    // Walks through the whole connect: the paired entry lets it go straight to service discovery,
    // finish() delivers the service and linkUp() completes the socket. A failing QVERIFY leaves
    // only this helper; the calling test is marked as failed but runs on.
    void connect()
    {
        connection->queueConnectToDevice(Address);
        backend->serviceDiscovery->finish();
        backend->socket->linkUp();
        QVERIFY(connection->isDeviceConnected());
        // Drops the lines of the connect itself, so that tests can compare the complete log of
        // what they do next.
        log->clear();
    }
};
} // namespace

class TestConnectionBluetoothClassic : public QObject
{
    Q_OBJECT
private slots:
    void searchNamesAnalysersByPrefix_data()
    {
        QTest::addColumn<QString>("advertised");
        QTest::addColumn<int>("configuration");
        QTest::addColumn<QString>("expected");
        const int classic = QBluetoothDeviceInfo::BaseRateCoreConfiguration;
        const int dual = QBluetoothDeviceInfo::BaseRateAndLowEnergyCoreConfiguration;
        const int le = QBluetoothDeviceInfo::LowEnergyCoreConfiguration;
        // The prefix is matched without regard to case and cut off, and the rest becomes the
        // serial number: "dvrx01-23-45678" leaves "01-23-45678".
        QTest::newRow("lower-case DVRX") << "dvrx01-23-45678" << classic << "DORVANTIX R2x|01-23-45678|3";
        // DVR is also the start of DVRX, so the longer prefix has to win for DVRX names while
        // "DVR1234" still falls to the shorter one.
        QTest::newRow("DVR after DVRX") << "DVR1234" << classic << "DORVANTIX R2/R2e|1234|2";
        QTest::newRow("PVRX") << "PVRX77" << dual << "PELVANTIX R2x|77|3";
        // The rest of the name is taken over as it is, so the dash stays in the serial number
        // "-9".
        QTest::newRow("KVR2") << "KVR2-9" << classic << "KORVANTIX R2|-9|3";
        QTest::newRow("prefix with blank") << "PELVIN5 123" << classic << "PELVANTIX N5|123|1";
        QTest::newRow("KORVN5") << "korvn5 55" << classic << "KORVANTIX N5 (PLUS)|55|1";
        // For this type the blank is part of the prefix: "PELVIN5 123" is found, but "PELVIN5123"
        // is not.
        QTest::newRow("blank missing") << "PELVIN5123" << classic << "";
        // The name would match the DVRX prefix, so only the low-energy configuration can keep this
        // device out of the list.
        QTest::newRow("LE only") << "DVRX1" << le << "";
        QTest::newRow("unknown name") << "Phone" << classic << "";
    }
    void searchNamesAnalysersByPrefix()
    {
        QFETCH(QString, advertised);
        QFETCH(int, configuration);
        QFETCH(QString, expected);
        BcRig rig;
        rig.backend->discovery->devices = {
            discoveredDevice(Address, advertised, QBluetoothDeviceInfo::CoreConfigurations(configuration), -48)};
        rig.connection->queueSearchDevices();
        QCOMPARE(rig.backend->discovery->starts.first(),
                 QBluetoothDeviceDiscoveryAgent::DiscoveryMethods(QBluetoothDeviceDiscoveryAgent::ClassicMethod));
        rig.backend->discovery->finish();
        // A search that finds nothing usable still ends with success; the rows with an empty
        // expectation pass here too.
        QCOMPARE(rig.log->lines("error"), QStringList{"error 0 2"});
        const SearchResultList results = rig.connection->searchResultList();
        QStringList found;
        for (const SearchResult &r : results)
            found << QStringLiteral("%1|%2|%3").arg(r.name, r.serialNumber).arg(r.devicePlatform);
        // An empty expectation means no entry at all, which differs from a list holding one empty
        // string.
        QCOMPARE(found, expected.isEmpty() ? QStringList{} : QStringList{expected});
        if (!results.isEmpty())
            QCOMPARE(results.first().rssi, QStringLiteral("-48"));
    }

    // With the pairing already known, the connect starts service discovery within the same call.
    // Success is reported only once the socket is linked, not when the service has been found,
    // hence the check for an empty error log before linkUp().
    void pairedInstrumentSkipsPairingAndOpensSerialService()
    {
        BcRig rig;
        rig.connection->queueConnectToDevice(Address);
        QVERIFY(rig.backend->localDevice->pairingRequests.isEmpty());
        QCOMPARE(rig.backend->serviceDiscovery->startCount, 1);
        QCOMPARE(rig.backend->serviceDiscovery->filter, QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort));
        QCOMPARE(rig.backend->serviceDiscovery->remote.toString(), Address);
        rig.backend->serviceDiscovery->finish();
        QCOMPARE(rig.backend->socket->target.device().address().toString(), Address);
        QVERIFY(rig.log->lines("error").isEmpty());
        rig.backend->socket->linkUp();
        QCOMPARE(rig.log->lines("error"), QStringList{"error 0 3 " + Address});
        QVERIFY(rig.connection->isDeviceConnected());
    }

    // Service discovery must wait for the pairing: its start count stays 0 until the local device
    // reports Paired.
    void unpairedInstrumentIsPairedFirst()
    {
        BcRig rig;
        rig.backend->localDevice->pairings.clear();
        rig.connection->queueConnectToDevice(Address);
        QCOMPARE(rig.backend->localDevice->pairingRequests, QStringList{Address});
        QCOMPARE(rig.backend->serviceDiscovery->startCount, 0);
        rig.backend->localDevice->finishPairing(Address, QBluetoothLocalDevice::Paired);
        QCOMPARE(rig.backend->serviceDiscovery->startCount, 1);
    }

    void connectFailures_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("status");
        QTest::newRow("pairing refused") << "refused" << "error 9 3 " + Address << "Bluetooth Pairing Error 100";
        QTest::newRow("no serial service") << "noservice" << "error 9 3 " + Address << "";
        QTest::newRow("service discovery error") << "discovery" << "error 9 3 " + Address
                                                 << "Bluetooth Service Discovery Error 2 (input output)";
        // The service found belongs to another address, so the socket does link up, but the
        // connect ends with code 5 and the connection does not count as connected.
        QTest::newRow("socket for another device") << "otherdevice" << "error 5 3 " + Address << "";
    }
    void connectFailures()
    {
        QFETCH(QString, failure);
        QFETCH(QString, error);
        QFETCH(QString, status);
        BcRig rig;
        if (failure == "refused")
            rig.backend->localDevice->pairings.clear();
        if (failure == "noservice")
            rig.backend->serviceDiscovery->services.clear();
        if (failure == "otherdevice")
            rig.backend->serviceDiscovery->services = {serialService("00:11:22:33:44:55")};
        rig.connection->queueConnectToDevice(Address);
        if (failure == "refused")
            rig.backend->localDevice->finishPairing(Address, QBluetoothLocalDevice::Unpaired);
        else if (failure == "discovery")
            rig.backend->serviceDiscovery->fail();
        else
            rig.backend->serviceDiscovery->finish();
        // Only this row gets as far as a linked socket; the other three end before one is needed.
        if (failure == "otherdevice")
            rig.backend->socket->linkUp();
        QCOMPARE(rig.log->lines("error"), QStringList{error});
        QCOMPARE(rig.log->lines("status"), status.isEmpty() ? QStringList{} : QStringList{"status " + status});
        QVERIFY(!rig.connection->isDeviceConnected());
    }

    // The limits are written as plain numbers here, so changing a timeout constant in the
    // connection makes a row fail instead of moving the expectation along.
    void everyStepEndsWithTimeout_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("error");
        QTest::newRow("pairing") << "pairing" << 15000 << "error 8 3 " + Address;
        QTest::newRow("service discovery") << "discovery" << 12000 << "error 8 3 " + Address;
        QTest::newRow("socket connection") << "socket" << 10000 << "error 8 3 " + Address;
        QTest::newRow("disconnection") << "disconnect" << 5000 << "error 8 4 " + Address;
        QTest::newRow("reply") << "reply" << 500 << "error 8 5 " + Address;
    }
    void everyStepEndsWithTimeout()
    {
        QFETCH(QString, step);
        QFETCH(int, limit);
        QFETCH(QString, error);
        BcRig rig;
        if (step == "pairing") {
            rig.backend->localDevice->pairings.clear();
            rig.connection->queueConnectToDevice(Address);
        } else if (step == "discovery") {
            rig.connection->queueConnectToDevice(Address);
        } else if (step == "socket") {
            rig.connection->queueConnectToDevice(Address);
            rig.backend->serviceDiscovery->finish();
        } else {
            rig.connect();
            if (step == "disconnect") {
                // Keeps the fake socket from confirming the disconnect, so that the action stays
                // open until its limit.
                rig.backend->socket->disconnectAtOnce = false;
                rig.connection->queueDisconnectFromDevice(Address);
            } else {
                rig.connection->queueWriteSerial(Address, "DATA1");
                // Five bytes are the two length bytes and "241", so the length announces 14
                // payload bytes of which 3 have arrived and the reply stays incomplete.
                rig.backend->socket->receive(lengthFramed("241;M4150 R2\r\n").left(5));
            }
        }
        rig.log->clear();
        // Stops 1 ms short of the limit and then adds that millisecond, which pins the timeout
        // exactly: for pairing nothing at 14999 and the error at 15000.
        rig.scheduler.advance(limit - 1);
        QVERIFY(rig.log->lines("error").isEmpty());
        rig.scheduler.advance(1);
        QCOMPARE(rig.log->lines("error"), QStringList{error});
        // The three payload bytes that did arrive are not handed on; the log shows "-" where the
        // reply would be.
        if (step == "reply")
            QCOMPARE(rig.log->lines("serial").first().section(' ', 1, 1), QStringLiteral("-")); // empty reply
    }

    void writeSendsCommandWithZeroByteAndCollectsFramedReply()
    {
        BcRig rig;
        rig.connect();
        rig.connection->queueWriteSerial(Address, "DATA1");
        // The explicit size 6 keeps the closing zero byte in the expected value; without it the
        // literal would end after "DATA1".
        QCOMPARE(rig.backend->socket->written, QByteArray("DATA1\0", 6));
        const QByteArray payload = "241;M4150 R2\r\n248;5\r\n";
        const QByteArray reply = lengthFramed(payload);
        // The first piece is the two length bytes and "241;". The other 25 of the 31 bytes come 1
        // ms before the limit and still complete the reply, with length and trailer removed.
        rig.backend->socket->receive(reply.left(6));
        rig.scheduler.advance(ConnectionBluetoothQtBc::ReplyTimeoutMs - 1); // arriving bytes extend nothing
        rig.backend->socket->receive(reply.mid(6));
        QCOMPARE(rig.log->lines("error"), QStringList{"error 0 5 " + Address});
        QCOMPARE(rig.connection->receivedData(), payload);
        // Moves well past the old limit to show that the finished reply stopped the timer and no
        // second result follows.
        rig.scheduler.advance(1000);
        QCOMPARE(rig.log->lines("error").size(), 1);
    }

    // The lost link first ends the running write with code 2, then a disconnect runs as an action
    // of its own and succeeds. Both results are expected in this order.
    void instrumentSwitchedOffDuringWrite()
    {
        BcRig rig;
        rig.connect();
        rig.connection->queueWriteSerial(Address, "DATA1");
        rig.backend->socket->linkDown();
        QCOMPARE(rig.log->lines("error"), (QStringList{"error 2 5 " + Address, "error 0 4 " + Address}));
        QCOMPARE(rig.log->lines("connected"), QStringList{"connected 0 " + Address});
    }

    // One write is running and a second one waits. The error ends neither with a result of its
    // own: the only line is that of the reset, and the queue is empty afterwards.
    void socketErrorResetsTheConnection()
    {
        BcRig rig;
        rig.connect();
        rig.connection->queueWriteSerial(Address, "DATA1");
        rig.connection->queueWriteSerial(Address, "DATA1");
        rig.backend->socket->fail();
        QCOMPARE(rig.log->lines("status"), QStringList{"status Bluetooth Socket Error 1 (connection refused)"});
        QCOMPARE(rig.log->lines("error"), QStringList{"error 0 1"});
        QVERIFY(!rig.connection->isDeviceConnected());
        QCOMPARE(rig.connection->queuedCommandCount(), 0);
        QVERIFY(rig.backend->socket->aborts > 0);
    }

    void socketThatConnectsLateIsClosedThroughTheQueue()
    {
        BcRig rig;
        rig.connection->queueConnectToDevice(Address);
        rig.backend->serviceDiscovery->finish();
        rig.scheduler.advance(ConnectionBluetoothQtBc::SocketConnectTimeoutMs);
        // Removes the lines of the timed-out connect, so only the reaction to the late link is
        // compared. That link is announced as connected and then closed by an ordinary disconnect
        // action.
        rig.log->clear();
        rig.backend->socket->linkUp();
        QCOMPARE(rig.log->lines("connected"), (QStringList{"connected 1 " + Address, "connected 0 " + Address}));
        QCOMPARE(rig.log->lines("error"), QStringList{"error 0 4 " + Address});
    }

    // The queue accepts a GATT command on a classic connection, but it ends at once with code 7,
    // so a caller still gets a result.
    void gattOperationsAreNotImplemented()
    {
        BcRig rig;
        rig.connect();
        const QBluetoothUuid uuid(quint16(0x2A00));
        rig.connection->queueReadGatt(Address, uuid, uuid);
        QCOMPARE(rig.log->lines("error"), QStringList{"error 7 6 " + Address});
    }

    // This machine has no Bluetooth adapter: the real stack must end a search with
    // error 1 and say why, without crashing.
    void searchWithoutAdapterEndsWithAdapterError()
    {
        if (!QBluetoothLocalDevice::allDevices().isEmpty())
            QSKIP("a Bluetooth adapter is present");
        for (int type : {1, 2}) {
            std::unique_ptr<Connection> connection;
            if (type == 1)
                connection = std::make_unique<ConnectionBluetoothQtBc>();
            else
                connection = std::make_unique<ConnectionBluetoothQtBle>();
            ConnectionSignalLog log(connection.get());
            QSignalSpy done(connection.get(), &Connection::errorChanged);
            // The reset goes first, so two results are due, "error 0 1" and then "error 1 2". The
            // wait below counts to two for that reason.
            connection->queueReset();
            connection->queueSearchDevices();
            // No manual scheduler is set here, so the event loop has to run in real time until
            // both results are there, for at most 15 seconds.
            QTRY_VERIFY_WITH_TIMEOUT(log.lines("error").size() >= 2, 15000);
            QCOMPARE(log.lines("error"), (QStringList{"error 0 1", "error 1 2"}));
            QVERIFY(!connection->statusMessage().isEmpty());
            QCOMPARE(connection->currentAction(), ActionType_Idle);
        }
    }
};

// The test class has Q_OBJECT inside a .cpp file, so its moc output must be included after the
// class, as is done below.
TAMVORIN_TEST_GUILESS_MAIN(TestConnectionBluetoothClassic)
#include "tst_connectionbluetoothclassic.moc"
