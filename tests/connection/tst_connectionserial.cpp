/*
 * Drives the serial transport end to end against a simulated analyser on a pseudo-terminal, and
 * checks replies, time-outs, lost links and identification. SerialRig starts the responder, hands
 * the connection a scheduler and a one-entry port list, then searches and connects; commands then
 * go out through queueWriteSerial and results come back as signals. Two clocks are at work: the
 * program's read time-out moves only when a test advances the scheduler, while the responder and
 * the port need real time in the event loop. Start must come before searchAndConnect, and spies or
 * logs are created just before the step they watch, so that earlier signals do not count.
 */
#include "TestEnvironment.h"

#include "connection/ConnectionSignalLog.h"
#include "connection/ManualScheduler.h"
#include "connection/PseudoTerminalPair.h"

#include "core/connection/ConnectionSerial.h"
#include "core/measurement/SelectableDevice.h"

#include <QSignalSpy>

using namespace Tamvorin;
using TamvorinTest::ConnectionSignalLog;
using TamvorinTest::ManualScheduler;
using TamvorinTest::PseudoTerminalPair;

namespace {
// The macro has to expand to a string literal, because QStringLiteral builds the string at compile
// time.
const QString Responder = QStringLiteral(TAMVORIN_SERIAL_RESPONDER);

// The serial transport on one end of a pseudo-terminal pair, a simulated analyser
// on the other, time-outs on a hand-driven scheduler.
struct SerialRig
{
    // The order of the members matters: they are destroyed in reverse, so the connection goes
    // first, while the scheduler it points to and the terminal it has open still exist.
    PseudoTerminalPair pty;
    ManualScheduler scheduler;
    ConnectionSerial connection;

    // Must succeed before the other methods are used. On failure it prints the reason and leaves
    // the connection without scheduler and port list; the caller stops the test through QVERIFY.
    bool start(const QStringList &responderArguments)
    {
        if (!pty.start() || !pty.startResponder(Responder, responderArguments)) {
            qWarning() << pty.errorString();
            return false;
        }
        connection.setScheduler(&scheduler);
        const QString port = pty.programEnd();
        // The lambda holds its own copy of the port name. It lists exactly one port, described as
        // "Pseudo", which is the name the tests expect until a reply has identified the
        // instrument.
        connection.setPortLister([port]() { return QList<SerialPortDescription>{{port, QStringLiteral("Pseudo")}}; });
        return true;
    }

    // Searches (so that the port has a result), connects and checks the outcome.
    bool searchAndConnect()
    {
        // The result is read straight after the two calls with no event loop in between, so this
        // relies on search and connect finishing inside their queue calls.
        connection.queueSearchDevices();
        connection.queueConnectToDevice(pty.programEnd());
        return connection.isDeviceConnected() && connection.connectedAddress() == pty.programEnd();
    }

    // Queues a command and waits for the end of the write; returns its error.
    int write(const QByteArray &command, QByteArray *reply = nullptr)
    {
        // Both spies must exist before the command is queued, since a refused command can report
        // its error inside the call.
        QSignalSpy done(&connection, &Connection::errorChanged);
        QSignalSpy data(&connection, &Connection::receivedSerialDataChanged);
        connection.queueWriteSerial(pty.programEnd(), command);
        // wait() only reacts to a new signal, so a write that has already ended must be caught by
        // isEmpty() or it would cost the full five seconds. The limit is real time; the
        // connection's own time-out cannot fire here because nobody advances the scheduler. -1
        // lies outside the error codes, which start at 0, and so means that the write did not end.
        if (done.isEmpty() && !done.wait(5000))
            return -1;
        // Without a data signal the caller's buffer keeps its old content.
        if (reply && !data.isEmpty())
            *reply = data.last().at(0).toByteArray();
        return done.last().at(0).toInt();
    }
};

// value(0) gives a default-constructed result for an empty list, so a missing result shows up as a
// failed comparison and not as an out-of-range access.
SearchResult onlyResult(const Connection &connection)
{
    return connection.searchResultList().value(0);
}
} // namespace

// A slot ending in _data supplies the rows for the slot of the same name. Tests that need a port
// build their own rig, so no open port or clock position carries over from one to the next.
class TestConnectionSerial : public QObject
{
    Q_OBJECT
private slots:
    void searchListsEveryPortOfTheLister_data()
    {
        QTest::addColumn<QList<SerialPortDescription>>("ports");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("no ports") << QList<SerialPortDescription>{} << QStringList{};
        // The lister gives the USB port first; "Built-in" has to come out ahead of it, which shows
        // that the order follows the description and not the lister.
        QTest::newRow("two ports, sorted by description")
            << QList<SerialPortDescription>{{"ttyUSB1", "USB Serial"}, {"ttyS0", "Built-in"}}
            << QStringList{"Built-in", "USB Serial"};
        // The input has "mäßgige" where "mäßige" is expected; the rest of the description must
        // stay as it is.
        QTest::newRow("misspelt Bluetooth description is corrected")
            << QList<SerialPortDescription>{{"COM7", QString::fromUtf8("Standardmäßgige Seriell-über-Bluetooth-Verbindung")}}
            << QStringList{QString::fromUtf8("Standardmäßige Seriell-über-Bluetooth-Verbindung")};
    }
    void searchListsEveryPortOfTheLister()
    {
        QFETCH(QList<SerialPortDescription>, ports);
        QFETCH(QStringList, names);
        ConnectionSerial connection;
        connection.setPortLister([ports]() { return ports; });
        ConnectionSignalLog log(&connection);
        connection.queueSearchDevices();

        // Log lines read: error code, action code, then the address if there is one. Here 0 is no
        // error and 2 is searching devices. Comparing the whole list also shows that a search ends
        // with a single report, even when it finds no ports.
        QCOMPARE(log.lines("error"), QStringList{"error 0 2"});
        const SearchResultList results = connection.searchResultList();
        QStringList found;
        for (const SearchResult &result : results) {
            found << result.name;
            // Before a reply has been read there is no real serial number, so the port address
            // fills the field.
            QCOMPARE(result.serialNumber, result.address);
            QVERIFY(result.rssi.isEmpty());
            QCOMPARE(result.devicePlatform, int(SelectableDevice::DeviceType_Unspecified));
            QCOMPARE(result.connection, &connection);
        }
        // With no ports the loop body does not run, and this comparison alone shows that the
        // result list is empty.
        QCOMPARE(found, names);
    }

    void typeAndMetaTypeRegistration()
    {
        ConnectionSerial connection;
        QCOMPARE(connection.connectionType(), ConnectionType_Serial);
        QCOMPARE(connection.connectionName(), QStringLiteral("Serial Port"));
        // newInstance() finds only constructors marked Q_INVOKABLE and returns null otherwise,
        // which the cast below then turns into a failure. It is the way to create a connection
        // from its meta-object alone.
        QScopedPointer<QObject> made(ConnectionSerial::staticMetaObject.newInstance());
        QVERIFY(qobject_cast<ConnectionSerial *>(made.data()));
    }

    void portThatCannotBeOpenedGivesDeviceAccessError()
    {
        ConnectionSerial connection;
        ConnectionSignalLog log(&connection);
        // No search and no port lister come first: the address goes directly to the open attempt.
        // The expected codes are 2, access to device not possible, and 3, connecting device.
        connection.queueConnectToDevice(QStringLiteral("/nonexistent/ttyTamvorin"));
        QCOMPARE(log.lines("error"), QStringList{"error 2 3 /nonexistent/ttyTamvorin"});
        QVERIFY(!connection.isDeviceConnected());
    }

    void gattOperationsAreNotImplemented()
    {
        SerialRig rig;
        QVERIFY(rig.start({}));
        QVERIFY(rig.searchAndConnect());
        ConnectionSignalLog log(&rig.connection);
        const QBluetoothUuid uuid(QBluetoothUuid::CharacteristicType::DeviceName);
        rig.connection.queueReadGatt(rig.pty.programEnd(), uuid, uuid);
        rig.connection.queueWriteGatt(rig.pty.programEnd(), uuid, uuid, "x");
        rig.connection.queueWriteGattDescriptor(rig.pty.programEnd(), uuid, uuid, uuid, "x");
        const QString port = rig.pty.programEnd();
        // Error 7 is not implemented; the actions 6, 7 and 8 are GATT read, GATT write and
        // descriptor write. Each call reports its own action, in the order of the calls, although
        // a device is connected.
        QCOMPARE(log.lines("error"),
                 (QStringList{"error 7 6 " + port, "error 7 7 " + port, "error 7 8 " + port}));
    }

    void secondConnectWithoutDisconnectIsRefused()
    {
        SerialRig rig;
        QVERIFY(rig.start({}));
        QVERIFY(rig.searchAndConnect());
        ConnectionSignalLog log(&rig.connection);
        rig.connection.queueConnectToDevice(rig.pty.programEnd());
        // Error 4 means that a device is already connected. The refusal applies even to the same
        // port, and the existing link must survive it.
        QCOMPARE(log.lines("error"), QStringList{"error 4 3 " + rig.pty.programEnd()});
        QVERIFY(rig.connection.isDeviceConnected());
    }

    void firstReplyNamesTheInstrument_data()
    {
        QTest::addColumn<int>("generation");
        QTest::addColumn<QByteArray>("payloadStart");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("serial");
        // The line "243;17" ahead of "3;12345" is a trap: it contains "3;" too, but not at the
        // start of a line, so 17 must not become the serial number.
        QTest::newRow("generation 1: line feed and zero byte, keys 80; and 3;")
            << 1 << QByteArray("80;PELVANTIX N5\n243;17\n3;12345\n") << "PELVANTIX N5" << "12345";
        QTest::newRow("generation 2: length prefix, keys 80; and 244;")
            << 2 << QByteArray("80;DORVANTIX R2\r\n244;12345\r\n") << "DORVANTIX R2" << "12345";
        QTest::newRow("generation 3: length prefix, keys 241; and 248;")
            << 3 << QByteArray("241;M4150 R2\r\n248;12345\r\n") << "M4150 R2" << "12345";
    }
    void firstReplyNamesTheInstrument()
    {
        QFETCH(int, generation);
        QFETCH(QByteArray, payloadStart);
        QFETCH(QString, name);
        QFETCH(QString, serial);
        SerialRig rig;
        QVERIFY(rig.start({"--generation", QString::number(generation), "--serial", "12345"}));
        QVERIFY(rig.searchAndConnect());
        QCOMPARE(onlyResult(rig.connection).name, QStringLiteral("Pseudo"));

        // Created after the search, so the count below covers only the update that identification
        // makes to the result list.
        QSignalSpy results(&rig.connection, &Connection::searchResultListChanged);
        QByteArray reply;
        QCOMPARE(rig.write("DATA1", &reply), 0);
        QVERIFY2(reply.startsWith(payloadStart), reply.constData());
        QVERIFY(!reply.contains('#')); // the bytes after the payload are cut off
        QCOMPARE(results.size(), 1);
        QCOMPARE(onlyResult(rig.connection).name, name);
        QCOMPARE(onlyResult(rig.connection).serialNumber, serial);
        // The platform field takes the format number found in the reply, which for DATA1 equals
        // the generation, for example 2 for a reply with keys 80; and 244;.
        QCOMPARE(onlyResult(rig.connection).devicePlatform, generation);
        QCOMPARE(rig.connection.receivedPackageCount(), 1);

        // Only the first reply after opening identifies.
        QCOMPARE(rig.write("DATA1"), 0);
        QCOMPARE(results.size(), 1);
    }

    void identificationRunsAgainAfterReopening()
    {
        SerialRig rig;
        QVERIFY(rig.start({"--generation", "3", "--serial", "A1"}));
        QVERIFY(rig.searchAndConnect());
        // This reply uses up the one identification of this opening. Its format 0 reaches the
        // platform field while the name stays the port description. Only because the port is
        // closed and opened again can the DATA1 below still set name, serial number and format 3.
        QCOMPARE(rig.write("HELLO"), 0); // a command other than DATA1 identifies with format 0
        QCOMPARE(onlyResult(rig.connection).devicePlatform, 0);
        QCOMPARE(onlyResult(rig.connection).name, QStringLiteral("Pseudo"));

        rig.connection.queueDisconnectFromDevice(rig.pty.programEnd());
        QVERIFY(!rig.connection.isDeviceConnected());
        rig.connection.queueConnectToDevice(rig.pty.programEnd());
        QCOMPARE(rig.write("DATA1"), 0);
        QCOMPARE(onlyResult(rig.connection).name, QStringLiteral("M4150 R2"));
        QCOMPARE(onlyResult(rig.connection).serialNumber, QStringLiteral("A1"));
        QCOMPARE(onlyResult(rig.connection).devicePlatform, 3);
    }

    void replyInPiecesIsCollected()
    {
        SerialRig rig;
        QVERIFY(rig.start({"--generation", "2"}));
        QVERIFY(rig.searchAndConnect());
        QByteArray reply;
        QCOMPARE(rig.write("SLOW", &reply), 0);
        // 7 bytes of text and 60 of filler make 67 bytes that must arrive as one reply. Pauses
        // between the pieces cannot end the write, as the scheduler stands still.
        QCOMPARE(reply, QByteArray("OK:SLOW") + QByteArray(60, 'x'));
    }

    void otherCommandGetsLengthFramedReply()
    {
        SerialRig rig;
        QVERIFY(rig.start({}));
        QVERIFY(rig.searchAndConnect());
        QByteArray reply;
        QCOMPARE(rig.write("DISP_KEY1", &reply), 0);
        // The caller gets the 12 bytes of text alone, without the bytes that frame them on the
        // line.
        QCOMPARE(reply, QByteArray("OK:DISP_KEY1"));
    }

    void missedReplyEndsWithInvalidData()
    {
        SerialRig rig;
        QVERIFY(rig.start({}));
        QVERIFY(rig.searchAndConnect());
        ConnectionSignalLog log(&rig.connection);
        rig.connection.queueWriteSerial(rig.pty.programEnd(), "SILENT");
        // Stops one millisecond short of the limit to show that the write is still open, then
        // steps over it. This takes no real time.
        rig.scheduler.advance(ConnectionSerial::ReadTimeoutMs - 1);
        QVERIFY(log.lines("error").isEmpty());
        rig.scheduler.advance(1);
        const QString port = rig.pty.programEnd();
        // A write that timed out still produces a data line, carrying the command in hex: SILENT
        // becomes 53494c454e54.
        QCOMPARE(log.lines("serial"), QStringList{"serial - " + QString::fromLatin1(QByteArray("SILENT").toHex()) + " " + port});
        // A missed reply is reported as 3, received invalid data, and not as 8, the code for
        // time-out. The 5 is the action, writing serial data.
        QCOMPARE(log.lines("error"), QStringList{"error 3 5 " + port});
        QCOMPARE(rig.connection.currentAction(), ActionType_Idle);
    }

    void lateReplyIsDiscarded()
    {
        SerialRig rig;
        QVERIFY(rig.start({"--generation", "3", "--serial", "LATE1"}));
        QVERIFY(rig.searchAndConnect());
        ConnectionSignalLog log(&rig.connection);
        rig.connection.queueWriteSerial(rig.pty.programEnd(), "LATE");
        rig.scheduler.advance(ConnectionSerial::ReadTimeoutMs);
        QCOMPARE(log.lines("error"), QStringList{"error 3 5 " + rig.pty.programEnd()});

        // The late bytes arrive while no write runs and are dropped.
        QTest::qWait(700);
        QCOMPARE(log.lines("error").size(), 1);
        QCOMPARE(onlyResult(rig.connection).name, QStringLiteral("Pseudo"));

        QByteArray reply;
        QCOMPARE(rig.write("PING", &reply), 0);
        QCOMPARE(reply, QByteArray("OK:PING"));
    }

    // The answer to a command that timed out arrives while the next command waits:
    // it is no answer to that command and is not taken; the right one is.
    void lateAnswerOfATimedOutCommandIsNotTakenByTheNext_data()
    {
        QTest::addColumn<QByteArray>("timedOut");
        QTest::addColumn<QByteArray>("next");
        QTest::addColumn<QByteArray>("expected");
        // The two rows cross the kinds of answer: measured values arriving for a display command,
        // then display data arriving for DATA1. Taking whatever arrives first would fail both.
        QTest::newRow("values reach a screen request") << QByteArray("LATE") << QByteArray("DISP_000")
                                                       << QByteArray("OK:DISP_000");
        // The expected payload also shows what the responder sends without arguments: generation 3
        // keys and the serial number SN4711.
        QTest::newRow("a screen reaches a value request") << QByteArray("DISP_LATE") << QByteArray("DATA1")
                                                          << QByteArray("241;M4150 R2\r\n248;SN4711\r\n1;20.5\r\n2;0.0\r\n");
    }
    void lateAnswerOfATimedOutCommandIsNotTakenByTheNext()
    {
        QFETCH(QByteArray, timedOut);
        QFETCH(QByteArray, next);
        QFETCH(QByteArray, expected);
        SerialRig rig;
        QVERIFY(rig.start({}));
        QVERIFY(rig.searchAndConnect());
        ConnectionSignalLog log(&rig.connection);
        rig.connection.queueWriteSerial(rig.pty.programEnd(), timedOut);
        // The command leaves (the port writes from the event loop) and the instrument
        // starts its slow answer; the program's time-out comes first.
        QTest::qWait(100);
        rig.scheduler.advance(ConnectionSerial::ReadTimeoutMs);
        QCOMPARE(log.lines("error"), QStringList{"error 3 5 " + rig.pty.programEnd()});

        QByteArray reply;
        // While this waits, the late answer can arrive ahead of the right one. The scheduler
        // stands still after the first time-out, so the second write stays open until its own
        // answer is there.
        QCOMPARE(rig.write(next, &reply), 0);
        QCOMPARE(reply, expected);
    }

    void noiseWithAPlausibleLengthIsNotTakenAsTheReply()
    {
        SerialRig rig;
        QVERIFY(rig.start({"--reply", "noise"}));
        QVERIFY(rig.searchAndConnect());
        QByteArray reply;
        QCOMPARE(rig.write("DATA1", &reply), 0);
        // The noise may neither end the write nor appear in front of the payload. The name check
        // after it shows that identification worked from the real reply too.
        QCOMPARE(reply, QByteArray("241;M4150 R2\r\n248;SN4711\r\n1;20.5\r\n2;0.0\r\n"));
        QCOMPARE(onlyResult(rig.connection).name, QStringLiteral("M4150 R2"));
    }

    // An instrument that sends without end gets no more room than the largest reply:
    // the write ends at once with invalid data, not after its time-out.
    void floodEndsTheWriteAtTheLargestReply()
    {
        SerialRig rig;
        QVERIFY(rig.start({"--reply", "flood"}));
        QVERIFY(rig.searchAndConnect());
        QSignalSpy done(&rig.connection, &Connection::errorChanged);
        rig.connection.queueWriteSerial(rig.pty.programEnd(), "DATA1");
        // The scheduler is not advanced, so the read time-out cannot be what ends this write. That
        // matters because both cases report the same code, invalid data.
        QVERIFY(done.wait(5000));
        QCOMPARE(done.last().at(0).toInt(), int(ErrorType_InvalidData));
        QCOMPARE(rig.connection.currentAction(), ActionType_Idle);
        // The collected bytes have to be dropped as well, or the flood would remain in the receive
        // buffer.
        QVERIFY(rig.connection.receivedData().isEmpty());
    }

    // An instrument that went away (cable pulled) ends its connection: the waiting
    // command ends at once and later commands find no instrument.
    void vanishedInstrumentEndsTheConnection()
    {
        SerialRig rig;
        QVERIFY(rig.start({}));
        QVERIFY(rig.searchAndConnect());
        const QString port = rig.pty.programEnd();
        ConnectionSignalLog log(&rig.connection);
        QSignalSpy connected(&rig.connection, &Connection::connectedStatusChanged);
        rig.connection.queueWriteSerial(port, "SILENT");
        // Taking away the terminal acts as the pulled cable while SILENT is still waiting for a
        // reply. The loss is noticed in the event loop, hence the polling below.
        rig.pty.stop();

        QTRY_VERIFY_WITH_TIMEOUT(!rig.connection.isDeviceConnected(), 5000);
        QCOMPARE(connected.count(), 1);
        QCOMPARE(connected.first().at(0).toBool(), false);
        QVERIFY(rig.connection.connectedAddress().isEmpty());
        // Code 2, access to device not possible, tells a lost device from a missed reply, which
        // gives 3. The waiting write ends with this one report and no second one for the time-out.
        QCOMPARE(log.lines("error"), QStringList{"error 2 5 " + port});
        QVERIFY(!rig.connection.statusMessage().isEmpty());

        log.clear();
        rig.connection.queueWriteSerial(port, "DATA1");
        // Error 5 is device not connected: the command is refused inside the call, with no wait
        // for a time-out.
        QCOMPARE(log.lines("error"), QStringList{"error 5 5 " + port});
    }

    void disconnectAndResetClosePort()
    {
        SerialRig rig;
        QVERIFY(rig.start({}));
        QVERIFY(rig.searchAndConnect());
        ConnectionSignalLog log(&rig.connection);
        rig.connection.queueDisconnectFromDevice(rig.pty.programEnd());
        QCOMPARE(log.lines("error"), QStringList{"error 0 4 " + rig.pty.programEnd()});
        QVERIFY(!rig.connection.isDeviceConnected());
        // The port can be opened again (it was closed), and a reset closes it too.
        rig.connection.queueConnectToDevice(rig.pty.programEnd());
        QVERIFY(rig.connection.isDeviceConnected());
        rig.connection.queueReset();
        QVERIFY(!rig.connection.isDeviceConnected());
        // The line has no address, since a reset is not aimed at a particular device. last() is
        // needed because the connect before it has added a line of its own.
        QCOMPARE(log.lines("error").last(), QStringLiteral("error 0 1"));
        rig.connection.queueConnectToDevice(rig.pty.programEnd());
        QVERIFY(rig.connection.isDeviceConnected());
    }

    void identificationKeys_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::newRow("generation 1")
            << QByteArray("80;PELVANTIX N5\n3;12345\n") << QByteArray("DATA1") << 1 << "PELVANTIX N5" << "12345";
        // "243;999" holds "3;" from its third character on. A plain search for the key would
        // return 999; the key counts only at the start of a line.
        QTest::newRow("3; inside 243; is not the serial number")
            << QByteArray("80;PELVANTIX N5\n243;999\n3;12345\n") << QByteArray("DATA1") << 1 << "PELVANTIX N5"
            << "12345";
        QTest::newRow("key only inside other lines: no value")
            << QByteArray("80;KORVANTIX N5\n243;999\n") << QByteArray("DATA1") << 1 << "KORVANTIX N5" << "";
        // The serial number is complete only with its line end; a cut-off "3;12345" could be part
        // of a longer number, so it yields an empty string.
        QTest::newRow("unterminated last line gives no value")
            << QByteArray("80;PELVANTIX N5\n3;12345") << QByteArray("DATA1") << 1 << "PELVANTIX N5" << "";
        QTest::newRow("generation 2 needs CR LF")
            << QByteArray("80;DORVANTIX R2\r\n244;X-1\r\n") << QByteArray("DATA1") << 2 << "DORVANTIX R2" << "X-1";
        // "1248;9" contains "248;" inside a longer key and must be passed over, giving 77 and not
        // 9. The command also matters: a display command gives format 3.
        QTest::newRow("generation 3 through a display command")
            << QByteArray("241;M4150 R2\r\n1248;9\r\n248;77\r\n") << QByteArray("DISP_1") << 3 << "M4150 R2"
            << "77";
        // Format 0 does not mean that nothing was read: model and serial number are still taken,
        // with the same keys as for generation 3.
        QTest::newRow("other command reads keys 241; and 248;")
            << QByteArray("241;M4160 R2\r\n248;5\r\n") << QByteArray("VER") << 0 << "M4160 R2" << "5";
        // With nothing to recognise, DATA1 falls to format 3, and both texts are empty.
        QTest::newRow("empty payload") << QByteArray() << QByteArray("DATA1") << 3 << "" << "";
    }
    void identificationKeys()
    {
        QFETCH(QByteArray, payload);
        QFETCH(QByteArray, command);
        QFETCH(int, format);
        QFETCH(QString, model);
        QFETCH(QString, serial);
        // Called on the class with plain bytes, so key handling is tested without port, responder
        // or framing.
        const SerialReplyIdentification id = ConnectionSerial::identifyReply(payload, command);
        QCOMPARE(id.replyFormat, format);
        QCOMPARE(id.modelName, model);
        QCOMPARE(id.serialNumber, serial);
    }
};

// The moc include below is required because the Q_OBJECT class is defined in this source file and
// not in a header.
TAMVORIN_TEST_GUILESS_MAIN(TestConnectionSerial)
#include "tst_connectionserial.moc"
