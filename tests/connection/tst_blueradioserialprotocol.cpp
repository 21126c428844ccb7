/*
 * Tests how commands travel over the serial-over-GATT protocol: the set-up of the stream, the
 * splitting into pieces, replies, timeouts and recovery after errors. A test queues serial writes
 * on the fake connection, runs the hand-driven scheduler until the connection is idle, and then
 * compares two records: what the fake instrument received, and which signals the connection
 * reported. Time moves only through the scheduler, so delays are checked to the exact millisecond.
 */
#include "TestEnvironment.h"

#include "FakeSerialGattPeer.h"
#include "connection/ConnectionSignalLog.h"
#include "connection/FakeConnection.h"
#include "connection/ManualScheduler.h"

#include "core/connection/BlueRadioSerialProtocol.h"

using namespace Tamvorin;
namespace Profile = Tamvorin::BlueRadioSerialProfile;
using TamvorinTest::ConnectionSignalLog;
using TamvorinTest::FakeConnection;
using TamvorinTest::ManualScheduler;

namespace {
// The log lines are plain text. "error 0 5 <address>" is error code 0 for action 5, the serial
// write; "action 0" is the return to idle. A "serial" line gives the received bytes, then the
// written ones, both in hex.
const QString AA = QStringLiteral("00:11:22:33:44:55");
const QString BB = QStringLiteral("66:77:88:99:AA:BB");
// The three writes that open the stream, in the form the fake peer logs them; they have to come
// before the first piece of a new link.
const QStringList SetUp = {"cccd first 0200", "cccd reply 0200", "mode 01"};

// An empty array becomes "-", so a log line keeps its number of space-separated fields and can be
// split by position.
QString hex(const QByteArray &data)
{
    return data.isEmpty() ? QStringLiteral("-") : QString::fromLatin1(data.toHex());
}

// A literal with its embedded zero bytes, without the terminating one.
template <size_t N>
QByteArray raw(const char (&text)[N])
{
    // N counts the terminating zero too: raw("DATA1\0") has N = 7 and gives 6 bytes, the text and
    // one zero. Without the explicit length, QByteArray would stop at the first zero.
    return QByteArray(text, int(N) - 1);
}

QString piece(const QByteArray &bytes)
{
    return QStringLiteral("piece ") + QString::fromLatin1(bytes.toHex());
}

// A Bluetooth LE link to an analyser with a serial-over-GATT module, on hand-driven time.
struct Link
{
    // The order of these members matters: the peer and the log refer to the connection and the
    // scheduler, so they are built after them and destroyed before them.
    ManualScheduler scheduler;
    FakeConnection connection;
    FakeSerialGattPeer peer{connection, scheduler};
    ConnectionSignalLog log{&connection};

    Link()
    {
        // The scheduler has to be in place before the connect. Each Link starts out connected to
        // the first address, so its log already holds the lines of that connect unless the test
        // clears it.
        connection.setScheduler(&scheduler);
        connectTo(AA);
    }

    BlueRadioSerialProtocol *protocol() const { return connection.blueRadioSerialProtocol(); }

    void connectTo(const QString &address)
    {
        connection.queueConnectToDevice(address);
        scheduler.settle();
    }

    // Runs until the connection is idle again, at most the given time.
    void runUntilIdle(int limitMs = 60000)
    {
        // Steps from one scheduled event to the next instead of by fixed amounts. The last step is
        // cut to the time that is left, so the clock does not pass the limit, and a negative delay
        // ends the loop since there is nothing to advance to. The settle at the end delivers
        // notices still queued when the connection became idle.
        const qint64 end = scheduler.now() + limitMs;
        scheduler.settle();
        while (connection.currentAction() != ActionType_Idle && scheduler.now() < end) {
            const qint64 next = scheduler.nextDelay();
            if (next < 0)
                break;
            scheduler.advance(int(qMin(next, end - scheduler.now())));
        }
        scheduler.settle();
    }

    // The command's end as the connection reported it.
    QStringList endOfCommand() const
    {
        const QStringList lines = log.lines();
        // A finished command ends in three lines: serial, error and action 0. The qMax keeps the
        // start at zero when the log is shorter than that.
        return lines.mid(qMax(0, int(lines.size()) - 3));
    }
};
} // namespace

// The class has no fields and each test builds the objects it needs, so no state passes from one
// test to the next.
class TestBlueRadioSerialProtocol : public QObject
{
    Q_OBJECT
private slots:
    void firstCommandAfterConnectSetsUpTheStream()
    {
        Link link;
        // Removes the lines of the connect made by the Link constructor, so that the counts below
        // concern this command alone.
        link.log.clear();
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();

        QCOMPARE(link.peer.traffic, SetUp + QStringList{piece(raw("DATA1\0"))});
        // Descriptor writes go to the client configuration descriptors of the two characteristics.
        const auto descriptorCalls = link.connection.calls(ActionType_WritingGattDescriptor);
        QCOMPARE(descriptorCalls.size(), 2);
        for (const auto &call : descriptorCalls) {
            QCOMPARE(call.descriptorUuid, Profile::clientConfigurationDescriptorUuid());
            // The explicit size keeps the zero byte, which a plain literal would lose. The value
            // is little-endian 0x0002, the bit that turns on indications.
            QCOMPARE(call.data, QByteArray("\x02\x00", 2));
            QCOMPARE(call.address, AA);
        }
        // 25 ms between the set-up steps, 1000 ms after the mode write, 10 ms before a piece.
        QCOMPARE(link.peer.trafficTimes, QList<qint64>({25, 50, 75, 1085}));

        QCOMPARE(link.endOfCommand(), QStringList({"serial " + hex("OK:DATA1") + " " + hex("DATA1") + " " + AA,
                                                   "error 0 5 " + AA, "action 0 " + AA}));
        // One error line for the whole command, although four GATT writes ran; those report as
        // "suberror" instead.
        QCOMPARE(link.log.lines("error").size(), 1);
        QCOMPARE(link.log.lines("action"), QStringList({"action 5 " + AA, "action 0 " + AA}));
        QCOMPARE(link.connection.receivedData(), QByteArray("OK:DATA1"));
        QCOMPARE(link.protocol()->state(), BlueRadioSerialProtocol::State_Ready);
        QCOMPARE(link.protocol()->lastReply(), QByteArray("OK:DATA1"));
    }

    void gattStepsRunAsSubActions()
    {
        Link link;
        link.log.clear();
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        // One group for each GATT write: 8 is a descriptor write and 7 a data write. Descriptor
        // writes have no "gatt" line, and the last group carries the command with its terminating
        // zero.
        const QStringList expected = {
            "subaction 8 " + AA, "suberror 0 8 " + AA, "subaction 0 " + AA,
            "subaction 8 " + AA, "suberror 0 8 " + AA, "subaction 0 " + AA,
            "subaction 7 " + AA, "gatt - 01 " + AA, "suberror 0 7 " + AA, "subaction 0 " + AA,
            "subaction 7 " + AA, "gatt - " + hex(raw("DATA1\0")) + " " + AA, "suberror 0 7 " + AA,
            "subaction 0 " + AA,
        };
        // Reply notifications are GATT data with nothing written; keep what the written steps produced.
        QStringList subLines;
        for (const QString &line : link.log.lines()) {
            // A reply notification has received bytes in place of the "-", so the second condition
            // leaves it out.
            if (line.startsWith("sub") || line.startsWith("gatt - "))
                subLines.append(line);
        }
        QCOMPARE(subLines, expected);
    }

    void longCommandLeavesInTwentyBytePieces_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("pieceSizes");
        QTest::addColumn<int>("writtenDataSize");
        // The terminating zero counts towards the pieces. 19 bytes plus the zero fill one piece of
        // 20, while 20 bytes need a second piece that holds only the zero, so no command byte is
        // left for it. 45 bytes make 46, sent as 20, 20 and 6, and the last piece has 5 command
        // bytes.
        QTest::newRow("5 bytes") << 5 << QList<int>{6} << 5;
        QTest::newRow("19 bytes") << 19 << QList<int>{20} << 19;
        QTest::newRow("20 bytes") << 20 << QList<int>{20, 1} << 0;
        QTest::newRow("45 bytes") << 45 << QList<int>{20, 20, 6} << 5;
        QTest::newRow("60 bytes") << 60 << QList<int>{20, 20, 20, 1} << 0;
    }
    void longCommandLeavesInTwentyBytePieces()
    {
        QFETCH(int, length);
        QFETCH(QList<int>, pieceSizes);
        QFETCH(int, writtenDataSize);
        Link link;
        QByteArray command;
        // The letters repeat every 26 bytes and not every 20, so the pieces start with A, U and O,
        // and swapped pieces would be noticed in the comparison.
        for (int i = 0; i < length; ++i)
            command.append(char('A' + i % 26));

        link.connection.queueWriteSerial(AA, command);
        link.runUntilIdle();

        const QStringList pieces = link.peer.traffic.mid(SetUp.size());
        QCOMPARE(pieces.size(), pieceSizes.size());
        QByteArray sent;
        for (int i = 0; i < pieces.size(); ++i) {
            // Skips the six characters of "piece " to get at the hex digits.
            const QByteArray bytes = QByteArray::fromHex(pieces[i].mid(6).toLatin1());
            QCOMPARE(int(bytes.size()), pieceSizes[i]);
            sent += bytes;
        }
        QCOMPARE(sent, command + '\0');
        QCOMPARE(link.peer.commands, QList<QByteArray>{command});
        // Pieces leave 10 ms after the previous one was written.
        const QList<qint64> times = link.peer.trafficTimes.mid(SetUp.size());
        for (int i = 1; i < times.size(); ++i)
            QCOMPARE(times[i] - times[i - 1], 10);

        // The written data reported is what was left for the last piece.
        const QString serial = link.log.lines("serial").last();
        // Field 2, counted from zero, is the written data. For a size of 0 the right() is empty
        // and hex() gives "-", which matches a last piece that held only the zero.
        QCOMPARE(serial.section(' ', 2, 2), hex(command.right(writtenDataSize)));
        QCOMPARE(link.log.lines("error").last(), "error 0 5 " + AA);
    }

    void laterCommandsSkipTheSetUp()
    {
        Link link;
        link.connection.queueWriteSerial(AA, "DATA1");
        link.connection.queueWriteSerial(AA, "DISP_000");
        // A run stops as soon as it sees the connection idle, which may be between the two
        // commands; the second run then covers the rest.
        link.runUntilIdle();
        link.runUntilIdle();
        QCOMPARE(link.peer.traffic, SetUp + QStringList({piece(raw("DATA1\0")), piece(raw("DISP_000\0"))}));
        QCOMPARE(link.log.lines("serial").size(), 2);
        // The log was not cleared, so its first error line is the success of the connect, action
        // 3, from the Link constructor.
        QCOMPARE(link.log.lines("error"), QStringList({"error 0 3 " + AA, "error 0 5 " + AA, "error 0 5 " + AA}));
    }

    void reconnectRepeatsTheSetUp()
    {
        Link link;
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        link.connection.queueDisconnectFromDevice(AA);
        link.scheduler.settle();
        // A disconnect has to forget both the set-up and the address, because the descriptor and
        // mode writes are needed again on the next link.
        QCOMPARE(link.protocol()->state(), BlueRadioSerialProtocol::State_NotSetUp);
        QVERIFY(link.protocol()->boundAddress().isEmpty());
        link.connectTo(AA);
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        QCOMPARE(link.peer.traffic, SetUp + QStringList{piece(raw("DATA1\0"))} + SetUp
                                        + QStringList{piece(raw("DATA1\0"))});
    }

    void connectingAnotherInstrumentRunsItsOwnSetUp()
    {
        Link link;
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        link.connectTo(BB); // straight to another instrument, no disconnect in between
        link.connection.queueWriteSerial(BB, "DATA1");
        link.runUntilIdle();
        QCOMPARE(link.log.lines("error").last(), "error 0 5 " + BB);
        // The first command left four entries, three for the set-up and one piece, so the set-up
        // for the second instrument starts at index 4.
        QCOMPARE(link.peer.traffic.mid(4, 3), SetUp);
        QCOMPARE(link.protocol()->boundAddress(), BB);
    }

    void resetReturnsTheStreamToItsStart()
    {
        Link link;
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        link.connection.queueReset();
        link.scheduler.settle();
        // A reset counts like a disconnect here: the stream is no longer set up, and the next
        // command has to begin with the descriptors.
        QCOMPARE(link.protocol()->state(), BlueRadioSerialProtocol::State_NotSetUp);
        link.connectTo(AA);
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        QCOMPARE(link.peer.traffic.mid(4), SetUp + QStringList{piece(raw("DATA1\0"))});
        QCOMPARE(link.log.lines("error").last(), "error 0 5 " + AA);
    }

    // A step that ends at once (a disconnect of an unconnected address, a reset or a
    // connect on a transport that completes in the same turn) lets the next queued
    // write start before the step's own notice is delivered; that late notice must
    // leave the running command alone.
    void lateActionNoticeLeavesTheNextCommandRunning_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("setUpAgain");
        // The target is the address the following write goes to. Only this row expects no new
        // set-up, since disconnecting another address leaves the existing link alone; the other
        // rows end or replace that link.
        QTest::newRow("disconnect of an unconnected address") << "disconnect BB" << AA << false;
        QTest::newRow("reset, connect, write") << "reset" << AA << true;
        QTest::newRow("connect to another address") << "connect BB" << BB << true;
        QTest::newRow("disconnect, connect, write") << "disconnect AA" << AA << true;
    }
    void lateActionNoticeLeavesTheNextCommandRunning()
    {
        QFETCH(QString, step);
        QFETCH(QString, target);
        QFETCH(bool, setUpAgain);
        Link link;
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        // Leaves only what the steps below cause, so the traffic can later be compared as a whole.
        link.peer.traffic.clear();

        // Everything in one turn: no queued notice is delivered in between.
        if (step == "disconnect BB") {
            link.connection.queueDisconnectFromDevice(BB);
        } else if (step == "reset") {
            link.connection.queueReset();
            link.connection.queueConnectToDevice(AA);
        } else if (step == "connect BB") {
            link.connection.queueConnectToDevice(BB);
        } else {
            link.connection.queueDisconnectFromDevice(AA);
            link.connection.queueConnectToDevice(AA);
        }
        link.connection.queueWriteSerial(target, "DATA1");
        // Shows that the write has already started before the scheduler ran again, which is the
        // situation this test is about. If the write were still queued, the late notice would find
        // no running command and the test would prove nothing.
        QCOMPARE(link.connection.currentAction(), ActionType_WritingSerialData);

        link.runUntilIdle();
        QCOMPARE(link.connection.currentAction(), ActionType_Idle);
        // If the late notice had ended the command, the last error line would not report success
        // for the target, and the reply checked next would be missing.
        QCOMPARE(link.log.lines("error").last(), "error 0 5 " + target);
        QCOMPARE(link.connection.receivedData(), QByteArray("OK:DATA1"));
        QCOMPARE(link.peer.traffic, (setUpAgain ? SetUp : QStringList()) + QStringList{piece(raw("DATA1\0"))});

        // The link still works for the next command.
        link.connection.queueWriteSerial(target, "DISP_000");
        link.runUntilIdle();
        QCOMPARE(link.log.lines("error").last(), "error 0 5 " + target);
    }

    void replySplitOverNotificationsIsDeliveredOnce()
    {
        Link link;
        QByteArray payload;
        // The 60 lines add up to 435 bytes, so the frame has length bytes 01 B3 and 445 bytes in
        // total. That makes 23 notifications, the last with 5 bytes.
        for (int line = 1; line <= 60; ++line)
            payload += QByteArray::number(line) + ";" + QByteArray::number(line * 3) + "\r\n";
        link.peer.answer = [payload](const QByteArray &) { return FakeSerialGattPeer::framedReply(payload, 20); };
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        // A single serial line proves that the parts were joined first and not reported one by
        // one.
        QCOMPARE(link.log.lines("serial").size(), 1);
        QCOMPARE(link.connection.receivedData(), payload);
        QCOMPARE(link.log.lines("error").last(), "error 0 5 " + AA);
    }

    void missedReplyEndsWithTimeout()
    {
        Link link;
        link.peer.silent = true;
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        // Nothing was received, hence the "-". Error 8 is the timeout, and the command still ends
        // with its full three lines.
        QCOMPARE(link.endOfCommand(), QStringList({"serial - " + hex("DATA1") + " " + AA, "error 8 5 " + AA,
                                                   "action 0 " + AA}));
        // A timer left running would go on ticking without a command and could report a second
        // timeout, which the wait of 10000 ms below would reveal.
        QVERIFY(!link.protocol()->isReplyTimerActive());

        // No further reports while idle, however long nothing happens.
        const int lines = link.log.lines().size();
        link.scheduler.advance(10000);
        QCOMPARE(link.log.lines().size(), lines);

        // The next command is sent at once and its reply taken.
        link.peer.silent = false;
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        QCOMPARE(link.log.lines("error").last(), "error 0 5 " + AA);
        // The count has to be back at zero after a good reply, or an earlier miss would shorten
        // the patience for a later command.
        QCOMPARE(link.protocol()->missedReplies(), 0);
    }

    void missedReplyTimeoutFollowsTheReplyTimer()
    {
        Link link;
        link.peer.silent = true;
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        const qint64 lastPiece = link.peer.trafficTimes.last();
        // The timer starts with the last piece (10 ms before it leaves): one tick counts, the next ends.
        QCOMPARE(link.scheduler.now(), lastPiece - 10 + 2 * 500);
    }

    void rawReplyModeIsBoundedByTheReplyTimer()
    {
        Link link;
        link.connection.setRawReplyMode(true);
        link.peer.silent = true;
        link.connection.queueWriteSerial(AA, "PKG");
        // The limit of 20000 ms only guards the test. Were the wait for a raw reply unbounded, the
        // run would stop there with the write still active, and the next check would fail.
        link.runUntilIdle(20000);
        QCOMPARE(link.connection.currentAction(), ActionType_Idle);
        QCOMPARE(link.log.lines("error").last(), "error 8 5 " + AA);
    }

    void rawReplyModeDeliversUnframedData_data()
    {
        QTest::addColumn<QByteArray>("notification");
        QTest::addColumn<QByteArray>("reply");
        // Two bytes or fewer cannot hold a length and data, yet in raw mode they have to be
        // delivered as they are.
        QTest::newRow("one byte") << QByteArray("\x06") << QByteArray("\x06");
        QTest::newRow("two bytes") << QByteArray("\x06\x15") << QByteArray("\x06\x15");
        QTest::newRow("zero length, five bytes") << QByteArray("\0\0abc", 5) << QByteArray("\0\0abc", 5);
        QTest::newRow("zero length, nine bytes") << QByteArray("\0\0abcdefg", 9) << QByteArray("\0\0abcdefg", 9);
        // Ten bytes are exactly a frame with no payload: two for the length 0 and eight at the
        // end. So this row gives an empty reply, whereas the nine bytes above are too short for a
        // frame and are delivered whole.
        QTest::newRow("zero length, ten bytes") << QByteArray("\0\0abcdefgh", 10) << QByteArray();
        // Length 2, the payload "xy" and eight trailing bytes make 12. The trailing bytes are
        // digits here and '#' in framedReply(), and they are dropped in both cases.
        QTest::newRow("framed") << QByteArray("\0\x02xy12345678", 12) << QByteArray("xy");
    }
    void rawReplyModeDeliversUnframedData()
    {
        QFETCH(QByteArray, notification);
        QFETCH(QByteArray, reply);
        Link link;
        link.connection.setRawReplyMode(true);
        link.peer.answer = [notification](const QByteArray &) { return QList<QByteArray>{notification}; };
        link.connection.queueWriteSerial(AA, "PKG");
        link.runUntilIdle();
        // Needed for the row with the empty reply: receivedData() alone would not tell an empty
        // reply from a missing one.
        QCOMPARE(link.log.lines("serial").size(), 1);
        QCOMPARE(link.connection.receivedData(), reply);
        QCOMPARE(link.log.lines("error").last(), "error 0 5 " + AA);
    }

    void rawReplyWaitsWhileALengthIsAnnounced()
    {
        Link link;
        link.connection.setRawReplyMode(true);
        // The first notification announces 4 bytes but brings 2, so raw mode must not deliver it
        // yet. The second brings the other 2 and the eight trailing bytes. The literal is split
        // after \x04 because the letters a and b are hex digits and would be read as part of the
        // escape.
        link.peer.answer = [](const QByteArray &) {
            return QList<QByteArray>{QByteArray("\0\x04" "ab", 4), QByteArray("cd12345678", 10)};
        };
        link.connection.queueWriteSerial(AA, "PKG");
        link.runUntilIdle();
        QCOMPARE(link.log.lines("serial").size(), 1);
        QCOMPARE(link.connection.receivedData(), QByteArray("abcd"));
    }

    void failedSetUpStepEndsTheCommandAndStartsOver_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("stepsSeen");
        // The peer logs a write before it fails it, so the failed step itself is included in
        // stepsSeen.
        QTest::newRow("first descriptor") << int(FakeSerialGattPeer::FirstDescriptor) << 1;
        QTest::newRow("second descriptor") << int(FakeSerialGattPeer::SecondDescriptor) << 2;
        QTest::newRow("mode write") << int(FakeSerialGattPeer::ModeWrite) << 3;
    }
    void failedSetUpStepEndsTheCommandAndStartsOver()
    {
        QFETCH(int, step);
        QFETCH(int, stepsSeen);
        Link link;
        // The column holds an int, so the step is cast back to the enum of the peer.
        link.peer.failNext(FakeSerialGattPeer::Step(step), ErrorType_DeviceAccess);
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        QCOMPARE(link.connection.currentAction(), ActionType_Idle);
        QCOMPARE(link.endOfCommand(), QStringList({"serial - " + hex("DATA1") + " " + AA, "error 2 5 " + AA,
                                                   "action 0 " + AA}));
        QCOMPARE(link.protocol()->state(), BlueRadioSerialProtocol::State_NotSetUp);
        // Nothing more is sent for the failed command.
        link.scheduler.advance(5000);
        // The advance gives any step still scheduled the time to run, so an unchanged list shows
        // that the sequence was really cancelled.
        QCOMPARE(link.peer.traffic, SetUp.mid(0, stepsSeen));

        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        // The set-up starts again from the first descriptor, not from the step that failed, even
        // if earlier steps had succeeded.
        QCOMPARE(link.peer.traffic.mid(stepsSeen), SetUp + QStringList{piece(raw("DATA1\0"))});
        QCOMPARE(link.log.lines("error").last(), "error 0 5 " + AA);
    }

    void failedPieceEndsTheCommandAndTheLinkStaysReady()
    {
        Link link;
        // With the terminating zero this makes 31 bytes, so two pieces of 20 and 11. The first one
        // fails, and the second must not follow.
        QByteArray command(30, 'c');
        link.peer.failNext(FakeSerialGattPeer::PieceWrite, ErrorType_Timeout);
        link.connection.queueWriteSerial(AA, command);
        link.runUntilIdle();
        // The 8 is the error passed to failNext(), so the code of the failed write reaches the
        // caller unchanged.
        QCOMPARE(link.log.lines("error").last(), "error 8 5 " + AA);
        link.scheduler.advance(5000);
        QCOMPARE(link.peer.traffic.size(), SetUp.size() + 1); // the remaining piece is not sent

        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        // No set-up before this piece: a failed piece, unlike a failed set-up step, leaves the
        // stream ready.
        QCOMPARE(link.peer.traffic.mid(SetUp.size() + 1), QStringList{piece(raw("DATA1\0"))});
        QCOMPARE(link.log.lines("error").last(), "error 0 5 " + AA);
    }

    void commandMeetingAStrayReplyIsSentAgainLater()
    {
        Link link;
        link.connection.setRawReplyMode(true);
        link.connection.queueWriteSerial(AA, "PKG");
        link.runUntilIdle();
        link.peer.traffic.clear();
        link.peer.trafficTimes.clear();

        // Bytes of a reply nobody waits for begin to arrive; a new command meets them.
        link.connection.notify(Profile::serviceUuid(), Profile::replyCharacteristicUuid(), QByteArray("\0\x30xx", 4));
        link.scheduler.settle();
        QVERIFY(link.protocol()->isReceiving());
        const qint64 start = link.scheduler.now();
        link.connection.setRawReplyMode(false);
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        QCOMPARE(link.peer.traffic, QStringList{piece(raw("DATA1\0"))});
        // The command is put off for 1000 ms, then the usual 10 ms before a piece follow. Sending
        // at once would mix its reply with the stray one.
        QCOMPARE(link.peer.trafficTimes.first() - start, 1000 + 10);
        // The two stray bytes must not end up in front of the new reply.
        QCOMPARE(link.connection.receivedData(), QByteArray("OK:DATA1"));
    }

    void commandForAnUnlinkedAddressEndsWithError5()
    {
        Link link;
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        // The transport moved to another instrument without a connect or disconnect.
        link.connection.reportConnectedAddress(BB);
        link.log.clear();
        link.connection.queueWriteSerial(BB, "DATA1");
        // The scheduler is not run here, so the command has to end inside the queue call. The
        // action starts with the requested address, but the closing lines carry the address the
        // protocol is bound to.
        QCOMPARE(link.log.lines(), QStringList({"action 5 " + BB, "serial - " + hex("DATA1") + " " + AA,
                                                "error 5 5 " + AA, "action 0 " + AA}));
    }

    void commandWithoutAnyLinkEndsWithError5()
    {
        // Built by hand because a Link would connect in its constructor; there is no peer to
        // answer either.
        ManualScheduler scheduler;
        FakeConnection connection;
        connection.setScheduler(&scheduler);
        connection.setSerialOverGatt(true);
        ConnectionSignalLog log(&connection);
        connection.queueWriteSerial(QString(), "DATA1");
        scheduler.advance(5000);
        // The line ends after the two numbers, since the command was queued with an empty address.
        QCOMPARE(log.lines("error"), QStringList({"error 5 5"}));
        // The 5000 ms above exceed the delays of a whole set-up, so a set-up started by mistake
        // would have shown its descriptor writes by now.
        QCOMPARE(connection.calls(ActionType_WritingGattDescriptor).size(), 0);
    }

    void timingIsInjectable()
    {
        Link link;
        BlueRadioSerialTiming timing;
        timing.setupStepDelay = 3;
        timing.modeSettleDelay = 7;
        timing.pieceDelay = 1;
        link.protocol()->setTiming(timing);
        link.connection.queueWriteSerial(AA, "DATA1");
        link.runUntilIdle();
        // The set-up steps come at 3, 6 and 9 ms; the piece follows after 7 ms of settling and 1
        // ms of piece delay, at 17. The timing has to be set before the command is queued, as its
        // first step already uses it.
        QCOMPARE(link.peer.trafficTimes, QList<qint64>({3, 6, 9, 17}));
        QCOMPARE(link.log.lines("error").last(), "error 0 5 " + AA);
    }

    void protocolUsesTheProfileUuids()
    {
        // The literals are repeated on purpose of comparison: the fake peer takes its UUIDs from
        // the same profile functions as the other checks here, so a changed value would go
        // unnoticed in those tests.
        QCOMPARE(Profile::serviceUuid(), QBluetoothUuid(QUuid::fromString(u"{da2b84f1-6279-48de-bdc0-afbea0226079}")));
        QCOMPARE(Profile::firstNotificationCharacteristicUuid(),
                 QBluetoothUuid(QUuid::fromString(u"{fdd6b4d3-046d-4330-bdec-1fd0c90cb43b}")));
        QCOMPARE(Profile::replyCharacteristicUuid(),
                 QBluetoothUuid(QUuid::fromString(u"{18cda784-4bd3-4370-85bb-bfed91ec86af}")));
        QCOMPARE(Profile::modeCharacteristicUuid(),
                 QBluetoothUuid(QUuid::fromString(u"{a87988b9-694c-479c-900e-95dfa6c00a24}")));
        QCOMPARE(Profile::commandCharacteristicUuid(),
                 QBluetoothUuid(QUuid::fromString(u"{bf03260c-7205-4c25-af43-93b1c299d159}")));
        // A 16-bit UUID, which Qt expands with the Bluetooth base UUID.
        QCOMPARE(Profile::clientConfigurationDescriptorUuid(), QBluetoothUuid(quint16(0x2902)));
    }
};

// The test class is declared in a .cpp file, so the generated .moc file has to be included after
// it; without that the meta-object code would be missing at link time.
TAMVORIN_TEST_GUILESS_MAIN(TestBlueRadioSerialProtocol)
#include "tst_blueradioserialprotocol.moc"
