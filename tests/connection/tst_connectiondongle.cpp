/*
 * Drives the dongle connection against a fake dongle, checking the AT commands it writes and how
 * it reacts to the answers. A test queues an action, compares the bytes taken from the fake, feeds
 * an answer back and reads the outcome from the signal log. Time passes only through the manual
 * scheduler, which makes settle delays and timeouts exact. Much depends on the mode of the module:
 * serial writes need data mode and GATT actions need command mode, so the rig's helpers bring the
 * connection into one or the other first. Reply parsing, address checks and handle look-up are
 * tested as static functions.
 */
#include "TestEnvironment.h"

#include "FakeDongle.h"
#include "connection/ConnectionSignalLog.h"
#include "connection/ManualScheduler.h"

#include "core/connection/ConnectionDongle.h"
#include "core/measurement/QorbsGattProfile.h"
#include "core/measurement/SelectableDevice.h"

using namespace Tamvorin;
using TamvorinTest::ConnectionSignalLog;
using TamvorinTest::FakeDongle;
using TamvorinTest::ManualScheduler;

namespace {
const QString Address = QStringLiteral("0081F9A1B2C3");
const QBluetoothUuid DeviceName(QBluetoothUuid::CharacteristicType::DeviceName);
// A well-formed UUID that has no attribute handle; the look-up answers -1 for it.
const QBluetoothUuid Unknown(QUuid::fromString(QLatin1String("12345678-0000-1000-8000-00805f9b34fb")));
// Hexadecimal text as it stands inside an advertising line. Which of the two a line contains
// decides whether the device can be listed as an analyser (platform 3) or as a module (platform
// 4).
const QByteArray AnalyserFilter("796022A0BEAFC0BDDE487962F1842BDA");
const QByteArray ModuleFilter("85BEDCF9151647C996774AC29AC65D20");

// Builds the line that carries a device's name. The parser joins it with the advertising line of
// the same address, and the signal strength shown to the user comes from here.
QByteArray nameLine(const QByteArray &address, const QByteArray &rssi, const QByteArray &name)
{
    return "DISCOVERY,6," + address + ",0," + rssi + ",0,0909" + name;
}
// Its signal strength is fixed at -50, which differs from the values in the name lines, so a test
// can tell which of the two lines was used.
QByteArray advertisingLine(const QByteArray &address, const QByteArray &data)
{
    return "DISCOVERY,2," + address + ",0,-50,0," + data;
}
// Frames a reply the way an analyser does: a two-byte length with the high byte first, the
// payload, then eight more bytes. "OK:VER" becomes 00 06, its six characters and eight '#', 16
// bytes in all. The length counts the payload alone.
QByteArray lengthFramed(const QByteArray &payload)
{
    return QByteArray(1, char(payload.size() >> 8)) + QByteArray(1, char(payload.size() & 0xff)) + payload
        + QByteArray(8, '#');
}

struct DongleRig
{
    ManualScheduler scheduler;
    // Must be declared before the connection, whose initialiser takes this pointer. Tests keep
    // using it to play the module's side.
    FakeDongle *dongle = new FakeDongle;
    ConnectionDongle connection{dongle};
    // Lines read "error", error code, action code and, for device actions, the address. The action
    // codes are 1 reset, 2 search, 3 connect, 4 disconnect, 5 serial write, 6 GATT read, 7 GATT
    // write and 8 descriptor write; error 0 is success.
    ConnectionSignalLog log{&connection};

    DongleRig() { connection.setScheduler(&scheduler); }

    // Leaves the link connected and in data mode, with the written bytes and the log emptied so
    // that a test sees just its own step. A failing QVERIFY returns from this helper only, so the
    // calling test goes on with both still filled.
    void connect()
    {
        connection.queueConnectToDevice(Address);
        dongle->answer("\r\nCONNECT 0081F9A1B2C3,1\r\nBRSP\r\n");
        QVERIFY(connection.isDeviceConnected());
        QVERIFY(!connection.isCommandMode());
        dongle->written.clear();
        log.clear();
    }
    // Brings the module into command mode through a GATT write.
    void toCommandMode()
    {
        connection.queueWriteGatt(Address, QorbsGatt::measurementService(), QorbsGatt::controlCharacteristic(), "\x01");
        dongle->answer("\r\nOK\r\n");
        dongle->answer("GATT_DONE,0,5,00\r\n");
        QVERIFY(connection.isCommandMode());
        QCOMPARE(connection.currentAction(), ActionType_Idle);
        dongle->written.clear();
        log.clear();
    }
};
} // namespace

class TestConnectionDongle : public QObject
{
    Q_OBJECT
private slots:
    void resetOpensDongleEntersCommandModeAndResetsModule()
    {
        DongleRig rig;
        rig.connection.queueReset();
        QCOMPARE(rig.dongle->openCount, 1);
        QVERIFY(rig.dongle->written.isEmpty()); // the module gets 100 ms first
        // Opening the dongle and talking to it are separate steps: nothing may be written until
        // the settle delay has passed.
        rig.scheduler.advance(ConnectionDongle::ResetSettleDelayMs);
        QCOMPARE(rig.dongle->takeWritten(), QByteArray("+++\rAT\r"));
        QVERIFY(rig.dongle->receiving);
        // The OK arrives in two pieces. The next command must wait until both are there, so
        // answers have to be collected across chunks rather than judged one by one.
        rig.dongle->answer("\r\nO");
        QVERIFY(rig.dongle->written.isEmpty());
        rig.dongle->answer("K\r\n");
        QCOMPARE(rig.dongle->takeWritten(), QByteArray("ATRST\r"));
        rig.dongle->answer("\r\nPAN1720 V1.2\r\n");
        QCOMPARE(rig.log.lines("error"), QStringList{"error 0 1"});
        QVERIFY(!rig.dongle->receiving);
        QVERIFY(!rig.connection.isWaitingForResponse());
        QVERIFY(rig.connection.isCommandMode());
    }

    void dongleThatCannotOpenFailsWithAdapterError()
    {
        DongleRig rig;
        rig.dongle->canOpen = false;
        rig.connection.queueReset();
        rig.connection.queueSearchDevices();
        rig.connection.queueConnectToDevice(Address);
        // All three actions fail inside their queue calls, without any time passing. Reset and
        // search have no device, so their lines end after the action code.
        QCOMPARE(rig.log.lines("error"), (QStringList{"error 1 1", "error 1 2", "error 1 3 " + Address}));
        QVERIFY(rig.log.lines("status").contains("status Can't connect to dongle"));
        QVERIFY(rig.dongle->written.isEmpty());
    }

    void searchReportsParsedDevices()
    {
        DongleRig rig;
        rig.connection.queueSearchDevices();
        QCOMPARE(rig.dongle->takeWritten(), QByteArray("ATSDIF?\rATDILE\r"));
        // The advertising line identifies the module, the name line supplies name and signal
        // strength, and DONE ends the search. "QORBs DR13_A1000001" is split at the underscore,
        // and the serial A1000001 gets its dash after three characters: A10-00001.
        rig.dongle->answer(advertisingLine("0081F9000001", "0201060303111811" + ModuleFilter) + "\r\n");
        rig.dongle->answer(nameLine("0081F9000001", "-60", "QORBs DR13_A1000001") + "\r\nDONE\r\n");
        QCOMPARE(rig.log.lines("error"), QStringList{"error 0 2"});
        const SearchResultList results = rig.connection.searchResultList();
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.at(0).name, QStringLiteral("QORBs DR13"));
        QCOMPARE(results.at(0).serialNumber, QStringLiteral("A10-00001"));
        QCOMPARE(results.at(0).rssi, QStringLiteral("-60"));
        QCOMPARE(results.at(0).connection, &rig.connection);
    }

    void searchErrorAndDoneWins()
    {
        DongleRig rig;
        rig.connection.queueSearchDevices();
        // ERROR alone ends the search as a failure. If DONE is in the same answer it takes
        // precedence, so the second search succeeds.
        rig.dongle->answer("\r\nERROR\r\n");
        QCOMPARE(rig.log.lines("error"), QStringList{"error 1 2"});
        rig.log.clear();
        rig.connection.queueSearchDevices();
        rig.dongle->answer("\r\nERROR\r\nDONE\r\n");
        QCOMPARE(rig.log.lines("error"), QStringList{"error 0 2"});
    }

    void discoveryReplyParsing_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("expected"); // "name|serial|address|platform"
        const QByteArray a1 = "0081F9000001";
        const QByteArray a2 = "0081F9000002";
        QTest::newRow("sensor module by its service, serial gets a dash")
            << advertisingLine(a1, "02010611" + ModuleFilter) + "\r\n" + nameLine(a1, "-70", "QORBs DR13_A1000001")
            << QStringList{"QORBs DR13|A10-00001|0081F9000001|4"};
        QTest::newRow("sensor module without serial number")
            << advertisingLine(a1, ModuleFilter) + "\r\n" + nameLine(a1, "-70", "QORBs")
            << QStringList{"QORBs|-----|0081F9000001|4"};
        // Without the module filter a device can still count as a module, but then both the flags
        // and the name must fit. In "QORBs DR13_A3000007" the A30 starts at index 11; the next row
        // differs only in having A10 there and is dropped.
        QTest::newRow("sensor module by flags and A30 at index 11")
            << advertisingLine(a1, "020106-03031118") + "\r\n" + nameLine(a1, "-70", "QORBs DR13_A3000007")
            << QStringList{"QORBs DR13|A30-00007|0081F9000001|4"};
        QTest::newRow("flags without A30 is no module")
            << advertisingLine(a1, "020106-03031118") + "\r\n" + nameLine(a1, "-70", "QORBs DR13_A1000007")
            << QStringList{};
        // The advertised name "AZUVANTIX_12345" is replaced by the display name "AZUVANTIX R2",
        // and the part after the underscore becomes the serial number without a dash.
        QTest::newRow("supported analyser, name normalised")
            << advertisingLine(a2, AnalyserFilter) + "\r\n" + nameLine(a2, "-55", "AZUVANTIX_12345")
            << QStringList{"AZUVANTIX R2|12345|0081F9000002|3"};
        QTest::newRow("unsupported analyser is skipped")
            << advertisingLine(a2, AnalyserFilter) + "\r\n" + nameLine(a2, "-55", "TOASTER_1") << QStringList{};
        // The two lines carry different addresses, so no device has both halves and the result is
        // empty.
        QTest::newRow("name line without advertising line is skipped")
            << advertisingLine(a1, ModuleFilter) + "\r\n" + nameLine(a2, "-55", "QORBs DR13_A1000001")
            << QStringList{};
        QTest::newRow("hexadecimal names after 65535,0,1")
            << "65535,0,1\r\n" + advertisingLine(a1, ModuleFilter) + "\r\n"
                   + nameLine(a1, "-70", QByteArray("QORBs DR13_A1000001").toHex().toUpper())
            << QStringList{"QORBs DR13|A10-00001|0081F9000001|4"};
        QTest::newRow("plain names without 65535,0,1")
            << advertisingLine(a1, ModuleFilter) + "\r\n" + nameLine(a1, "-70", "51524F")
            << QStringList{"51524F|-----|0081F9000001|4"};
        QTest::newRow("duplicate lines count once")
            << advertisingLine(a1, ModuleFilter) + "\r\n" + nameLine(a1, "-70", "QORBs") + "\r\n"
                   + nameLine(a1, "-70", "QORBs")
            << QStringList{"QORBs|-----|0081F9000001|4"};
        // The line stops in the middle of the address, so the fields for signal strength and name
        // are absent; the parser has to cope with that instead of reading past the end.
        QTest::newRow("truncated name line is skipped") << QByteArray("DISCOVERY,6,0081F9\r\n") << QStringList{};
    }
    void discoveryReplyParsing()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, expected);
        QStringList found;
        // The closing DONE is added here, so the rows hold device lines only. Comparing whole
        // lists checks the number and order of devices as well as their fields.
        for (const SearchResult &r : ConnectionDongle::parseDiscoveryReply(reply + "\r\nDONE\r\n"))
            found << QStringLiteral("%1|%2|%3|%4").arg(r.name, r.serialNumber, r.address).arg(r.devicePlatform);
        QCOMPARE(found, expected);
    }

    void connectNeedsConnectAfterStartAndBrsp()
    {
        DongleRig rig;
        rig.connection.queueConnectToDevice(Address);
        QCOMPARE(rig.dongle->takeWritten(), QByteArray("ATDMLE,0081F9A1B2C3,1\r"));
        // CONNECT alone is not enough: the link counts as connected only once BRSP has arrived
        // too, and from then on the module is in data mode.
        rig.dongle->answer("\r\nCONNECT\r\n");
        QVERIFY(!rig.connection.isDeviceConnected());
        rig.dongle->answer("BRSP\r\n");
        QVERIFY(rig.connection.isDeviceConnected());
        QVERIFY(!rig.connection.isCommandMode());
        QCOMPARE(rig.log.lines("error"), QStringList{"error 0 3 " + Address});
    }

    void connectAtTheVeryStartCompletesNothing()
    {
        DongleRig rig;
        rig.connection.queueConnectToDevice(Address);
        // Both words are present, but CONNECT stands at index 0. It counts only further into the
        // answer, as in "\r\nCONNECT" above, so this connect runs into its timeout.
        rig.dongle->answer("CONNECT BRSP\r\n");
        QVERIFY(!rig.connection.isDeviceConnected());
        rig.scheduler.advance(ConnectionDongle::ConnectTimeoutMs);
        QCOMPARE(rig.log.lines("error"), QStringList{"error 2 3 " + Address});
    }

    void addressOutsideTheDongleSyntaxIsRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("valid");
        QTest::newRow("twelve digits") << "0081F9A1B2C3" << true;
        QTest::newRow("lower case") << "0081f9a1b2c3" << true;
        QTest::newRow("colon groups") << "00:81:F9:A1:B2:C3" << true;
        QTest::newRow("dash groups") << "00-81-F9-A1-B2-C3" << true;
        // Separators must be the same throughout; colons and dashes are each accepted on their
        // own.
        QTest::newRow("mixed separators") << "00:81-F9:A1:B2:C3" << false;
        // A carriage return ends a dongle command, so text after one would go out as a second
        // command, here ATRST. The address check has to reject this before the connect command is
        // put together.
        QTest::newRow("command injection") << "0081F9A1B2C3,1\rATRST" << false;
        QTest::newRow("carriage return") << "0081F9A1B2\r" << false;
        QTest::newRow("too short") << "0081F9A1B2" << false;
        QTest::newRow("not hexadecimal") << "0081F9A1B2CG" << false;
        QTest::newRow("empty") << "" << false;
    }
    void addressOutsideTheDongleSyntaxIsRefused()
    {
        QFETCH(QString, address);
        QFETCH(bool, valid);
        QCOMPARE(ConnectionDongle::isValidDeviceAddress(address), valid);
        // Valid addresses end here, since only refusals are followed through to the connection.
        // The empty address is checked against the syntax alone.
        if (valid || address.isEmpty())
            return;
        DongleRig rig;
        rig.connection.queueConnectToDevice(address);
        QCOMPARE(rig.log.lines("error"), QStringList{"error 2 3 " + address});
        // The refusal comes at once, with a single status text and before any byte reaches the
        // dongle.
        QVERIFY(rig.dongle->written.isEmpty());
        QCOMPARE(rig.log.lines("status").size(), 1);
    }

    void serialWriteInDataModeSendsAtOnce()
    {
        DongleRig rig;
        rig.connect();
        rig.connection.queueWriteSerial(Address, "DATA1");
        // A serial command is sent with a terminating zero byte. The explicit length 6 is needed,
        // because a comparison with the plain literal would stop at five characters.
        QCOMPARE(rig.dongle->takeWritten(), QByteArray("DATA1\0", 6));
        const QByteArray payload = "241;M4150 R2\r\n248;77\r\n";
        const QByteArray reply = lengthFramed(payload);
        // Seven bytes are the two length bytes and five of the 22 payload bytes. The action must
        // stay open until the frame is complete, and then hand out the payload without length or
        // trailing bytes.
        rig.dongle->answer(reply.left(7));
        QVERIFY(rig.log.lines("error").isEmpty());
        rig.dongle->answer(reply.mid(7));
        QCOMPARE(rig.log.lines("error"), QStringList{"error 0 5 " + Address});
        QCOMPARE(rig.connection.receivedData(), payload);
    }

    void serialWriteInCommandModeSwitchesToDataModeFirst()
    {
        DongleRig rig;
        rig.connect();
        rig.toCommandMode();
        rig.connection.queueWriteSerial(Address, "VER");
        // In command mode the command itself has to wait: ATMD goes first, and only its OK
        // releases "VER". Sent earlier, the text would reach the module while it still expects AT
        // commands.
        QCOMPARE(rig.dongle->takeWritten(), QByteArray("ATMD\r"));
        rig.dongle->answer("\r\nOK\r\n");
        QCOMPARE(rig.dongle->takeWritten(), QByteArray("VER\0", 4));
        QVERIFY(!rig.connection.isCommandMode());
        rig.dongle->answer(lengthFramed("OK:VER"));
        QCOMPARE(rig.log.lines("error"), QStringList{"error 0 5 " + Address});
        QCOMPARE(rig.connection.receivedData(), QByteArray("OK:VER"));
    }

    void gattReadFromDataModeEntersCommandModeAndMatchesHandleAndLength()
    {
        DongleRig rig;
        rig.connect();
        rig.connection.queueReadGatt(Address, QorbsGatt::GenericAccessService, DeviceName);
        // The reverse switch: a GATT action started in data mode first sends the escape sequence
        // and AT, and the read follows on the OK.
        QCOMPARE(rig.dongle->takeWritten(), QByteArray("+++\rAT\r"));
        rig.dongle->answer("OK\r\n");
        QCOMPARE(rig.dongle->takeWritten(), QByteArray("ATGR,0,3,5\r"));
        // The value line names handle 3 and length 5, which fit the device name's handle and the
        // five bytes of "Hello". The module stays in command mode afterwards.
        rig.dongle->answer("GATT_VAL,0,3,0,5,Hello\r\n\r\nGATT_DONE,0,4,00\r\n");
        QCOMPARE(rig.log.lines("error"), QStringList{"error 0 6 " + Address});
        QCOMPARE(rig.connection.receivedData(), QByteArray("Hello"));
        QVERIFY(rig.connection.isCommandMode());
    }

    void gattValueWithWrongHandleOrLengthIsIgnored_data()
    {
        // Each answer ends in GATT_DONE, yet none completes the read: the handle is 5 instead of
        // 3, the length says 4 for five bytes, or there is no value line.
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("other handle") << QByteArray("GATT_VAL,0,5,0,5,Hello\r\n\r\nGATT_DONE,0,4,00");
        QTest::newRow("wrong length") << QByteArray("GATT_VAL,0,3,0,4,Hello\r\n\r\nGATT_DONE,0,4,00");
        QTest::newRow("no value") << QByteArray("\r\n\r\nGATT_DONE,0,4,00");
    }
    void gattValueWithWrongHandleOrLengthIsIgnored()
    {
        QFETCH(QByteArray, answer);
        DongleRig rig;
        rig.connect();
        rig.toCommandMode();
        rig.connection.queueReadGatt(Address, QorbsGatt::GenericAccessService, DeviceName);
        rig.dongle->answer(answer);
        QVERIFY(rig.log.lines("error").isEmpty());
        // The answer is ignored rather than reported as an error, so the read ends only through
        // its own timeout.
        rig.scheduler.advance(ConnectionDongle::GattTimeoutMs);
        QCOMPARE(rig.log.lines("error"), QStringList{"error 2 6 " + Address});
    }

    void characteristicWithoutHandleIsNotImplemented()
    {
        DongleRig rig;
        rig.connect();
        rig.toCommandMode();
        // Read and write fail because the characteristic has no handle. The descriptor write is
        // refused even for the device name, whose handle is known, so that action is unsupported
        // as such. Nothing is written in any of the three cases.
        rig.connection.queueReadGatt(Address, QorbsGatt::GenericAccessService, Unknown);
        rig.connection.queueWriteGatt(Address, QorbsGatt::GenericAccessService, Unknown, "x");
        rig.connection.queueWriteGattDescriptor(Address, QorbsGatt::GenericAccessService, DeviceName,
                                                QorbsGatt::ClientCharacteristicConfiguration, "x");
        QCOMPARE(rig.log.lines("error"),
                 (QStringList{"error 7 6 " + Address, "error 7 7 " + Address, "error 7 8 " + Address}));
        QVERIFY(rig.dongle->written.isEmpty());
    }

    void gattWriteSendsHexAndAcceptsBothDoneCodes_data()
    {
        QTest::addColumn<QByteArray>("done");
        QTest::newRow("00") << QByteArray("GATT_DONE,0,5,00\r\n");
        QTest::newRow("128") << QByteArray("GATT_DONE,0,5,128\r\n");
    }
    void gattWriteSendsHexAndAcceptsBothDoneCodes()
    {
        QFETCH(QByteArray, done);
        DongleRig rig;
        rig.connect();
        rig.toCommandMode();
        rig.connection.queueWriteGatt(Address, QorbsGatt::measurementService(), QorbsGatt::controlCharacteristic(),
                                      QByteArray::fromHex("04010A0B"));
        // 810 is the handle of the control characteristic, and the payload 04 01 0A 0B goes out as
        // lower-case hexadecimal text.
        QCOMPARE(rig.dongle->takeWritten(), QByteArray("ATGW,0,810,0,04010a0b\r"));
        rig.dongle->answer(done);
        QCOMPARE(rig.log.lines("error"), QStringList{"error 0 7 " + Address});
    }

    void disconnectFromDataModeTerminatesLinkAndWaitsWithoutBlocking()
    {
        DongleRig rig;
        rig.connect();
        rig.connection.queueDisconnectFromDevice(Address);
        QCOMPARE(rig.dongle->takeWritten(), QByteArray("+++\rAT\r"));
        rig.dongle->answer("OK\r\n");
        QCOMPARE(rig.dongle->takeWritten(), QByteArray("ATDH\r"));
        // DISCONNECT does not end the action yet. The connection waits for the settle delay on the
        // scheduler, and the result appears exactly when that has passed.
        rig.dongle->answer("\r\nDISCONNECT\r\n");
        QVERIFY(rig.log.lines("error").isEmpty());
        rig.scheduler.advance(ConnectionDongle::DisconnectSettleDelayMs - 1);
        QVERIFY(rig.log.lines("error").isEmpty());
        rig.scheduler.advance(1);
        QCOMPARE(rig.log.lines("error"), QStringList{"error 0 4 " + Address});
        QVERIFY(!rig.connection.isDeviceConnected());
        QVERIFY(rig.connection.isCommandMode());
        // The response timer did not outlive the step.
        rig.scheduler.advance(ConnectionDongle::TerminateTimeoutMs);
        QCOMPARE(rig.log.lines("error").size(), 1);
    }

    void everyStepEndsWithItsTimeout_data()
    {
        // The limits are written as numbers on purpose of the check: comparing with the class's
        // constants would let a changed timeout go unnoticed. The error code belongs to the queued
        // action, so a failed switch to command mode gives 1 in a reset but 2 in a GATT read.
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("status");
        QTest::newRow("command mode during reset") << "reset" << 5000 << "error 1 1" << "Switching to command mode failed";
        QTest::newRow("module reset") << "moduleReset" << 5000 << "error 1 1" << "";
        QTest::newRow("search") << "search" << 12000 << "error 1 2" << "";
        QTest::newRow("connect") << "connect" << 10000 << "error 2 3 " + Address << "";
        QTest::newRow("data mode") << "dataMode" << 5000 << "error 3 5 " + Address << "";
        QTest::newRow("analyser reply") << "reply" << 5000 << "error 3 5 " + Address << "";
        QTest::newRow("terminate link") << "terminate" << 5000 << "error 1 4 " + Address << "Terminating connections failed";
        QTest::newRow("command mode before GATT") << "gattCommandMode" << 5000 << "error 2 6 " + Address
                                                   << "Switching to command mode failed";
        QTest::newRow("GATT read") << "read" << 2000 << "error 2 6 " + Address << "";
        QTest::newRow("GATT write") << "write" << 2000 << "error 2 7 " + Address << "";
    }
    void everyStepEndsWithItsTimeout()
    {
        QFETCH(QString, step);
        QFETCH(int, limit);
        QFETCH(QString, error);
        QFETCH(QString, status);
        DongleRig rig;
        if (step == "reset" || step == "moduleReset") {
            rig.connection.queueReset();
            rig.scheduler.advance(ConnectionDongle::ResetSettleDelayMs);
            // The OK ends the switch to command mode and starts the module reset, whose 5000 ms
            // are counted from here and not from the beginning of the action.
            if (step == "moduleReset")
                rig.dongle->answer("OK");
        } else if (step == "search") {
            rig.connection.queueSearchDevices();
        } else if (step == "connect") {
            rig.connection.queueConnectToDevice(Address);
        } else {
            rig.connect();
            // These steps start in command mode, so that the awaited answer is the one to ATMD or
            // to the GATT command itself. "reply" and "gattCommandMode" stay in data mode: the
            // first then waits for the analyser, the second for the mode switch.
            if (step == "dataMode" || step == "write" || step == "read")
                rig.toCommandMode();
            if (step == "dataMode" || step == "reply")
                rig.connection.queueWriteSerial(Address, "DATA1");
            else if (step == "terminate")
                rig.connection.queueDisconnectFromDevice(Address), rig.dongle->answer("OK");
            else if (step == "gattCommandMode" || step == "read")
                rig.connection.queueReadGatt(Address, QorbsGatt::GenericAccessService, DeviceName);
            else if (step == "write")
                rig.connection.queueWriteGatt(Address, QorbsGatt::GenericAccessService, DeviceName, "x");
        }
        // Whatever was sent or logged on the way to the step is dropped, so the checks see the
        // effect of the timeout alone.
        rig.dongle->written.clear();
        rig.log.clear();
        rig.scheduler.advance(limit - 1);
        QVERIFY(rig.log.lines("error").isEmpty());
        rig.scheduler.advance(1);
        QCOMPARE(rig.log.lines("error"), QStringList{error});
        QCOMPARE(rig.log.lines("status"), status.isEmpty() ? QStringList{} : QStringList{"status " + status});
        // After a timeout the step counter must be back at 0, so that a late answer or the next
        // action does not meet a half-finished sequence.
        QCOMPARE(rig.connection.subState(), 0);
        // A connect that runs out also sends a command of its own, ATDC,1,2, to the dongle.
        if (step == "connect")
            QCOMPARE(rig.dongle->takeWritten(), QByteArray("ATDC,1,2\r"));
    }

    void refusedWriteEndsTheStepAtOnce()
    {
        DongleRig rig;
        rig.connect();
        // The dongle stays open but rejects the bytes. The action must then end inside the queue
        // call, without waiting for a reply that cannot come.
        rig.dongle->writesSucceed = false;
        rig.connection.queueWriteSerial(Address, "DATA1");
        QCOMPARE(rig.log.lines("error"), QStringList{"error 3 5 " + Address});
        QVERIFY(rig.log.lines("status").contains("status Writing to dongle failed"));
        QVERIFY(!rig.connection.isWaitingForResponse());
    }

    void closedDongleWriteEndsTheStepAtOnce()
    {
        DongleRig rig;
        rig.connect();
        rig.dongle->disconnectDongle();
        // disconnectDongle() reports a status of its own, which is removed so that the texts below
        // come from the disconnect action. That action fails at its first step, the switch to
        // command mode, and both texts are reported.
        rig.log.clear();
        rig.connection.queueDisconnectFromDevice(Address);
        QVERIFY(rig.log.lines("status").contains("status Can't write to dongle, dongle not connected"));
        QVERIFY(rig.log.lines("status").contains("status Switching to command mode failed"));
        QCOMPARE(rig.log.lines("error"), QStringList{"error 1 4 " + Address});
    }

    void attributeHandles_data()
    {
        QTest::addColumn<QBluetoothUuid>("characteristic");
        QTest::addColumn<int>("handle");
        // Value characteristics lie four handles apart from 770 on, so number 2 has handle 778.
        // The other rows are samples from the rest of the table, including its last entry, and -1
        // stands for no handle.
        for (int i = 0; i < QorbsGatt::ValueCharacteristicCount; ++i)
            QTest::addRow("value %d", i) << QorbsGatt::valueCharacteristic(i) << 770 + 4 * i;
        QTest::newRow("control") << QorbsGatt::controlCharacteristic() << 810;
        QTest::newRow("sensor id 0") << QorbsGatt::sensorIdCharacteristic(0) << 261;
        QTest::newRow("device name") << DeviceName << 3;
        QTest::newRow("service changed") << QBluetoothUuid(quint16(0x2A05)) << 14;
        QTest::newRow("serial number") << QorbsGatt::SerialNumberCharacteristic << 519;
        QTest::newRow("battery level") << QBluetoothUuid(quint16(0x2A19)) << 1026;
        QTest::newRow("last row") << QBluetoothUuid(QUuid::fromString(QLatin1String("6AA5711B-0376-44F1-BCA1-8647B48BDB55"))) << 65287;
        QTest::newRow("unknown") << Unknown << -1;
    }
    void attributeHandles()
    {
        QFETCH(QBluetoothUuid, characteristic);
        QFETCH(int, handle);
        QCOMPARE(ConnectionDongle::qorbsAttributeHandle(characteristic), handle);
    }

    void dongleStatusTextsBecomeConnectionStatus()
    {
        DongleRig rig;
        // No action is running here: the text comes from the dongle itself and must reach both the
        // status signal and statusMessage().
        rig.dongle->disconnectDongle();
        QCOMPARE(rig.log.lines("status"), QStringList{"status Dongle not connected"});
        QCOMPARE(rig.connection.statusMessage(), QStringLiteral("Dongle not connected"));
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestConnectionDongle)
#include "tst_connectiondongle.moc"
