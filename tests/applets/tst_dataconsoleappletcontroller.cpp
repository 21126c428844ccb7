/*
 * Drives the data console against a scripted analyser, with a scheduler and a clock that the tests
 * move by hand, so times and time stamps can be compared exactly. A typed command goes through the
 * controller to the connection, and the command and its reply each become one entry of the log. By
 * default the analyser answers before the send returns; with deferred completion a reply waits
 * until the test finishes the pending call, which opens the time between send and reply to checks.
 * The settings are cleared before each test, so each one starts from the defaults.
 */
#include "TestEnvironment.h"

#include "ScriptedAnalyserRig.h"

#include "applets/settings/dataconsole/DataConsoleAppletController.h"

#include "core/connection/Connection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSettings>
#include <QSignalSpy>

using namespace TamvorinUi;

namespace {

using Console = DataConsoleAppletController;

// Adds the console's own shortcuts to the shared rig. stamp() formats the current test time with
// the controller's format, so it has to be called before the scheduler is advanced if it is to
// match an entry already written.
struct ConsoleRig : ScriptedAnalyserRig<Console>
{
    // Connected and shown.
    void start()
    {
        // Connected first, so that showing the console finds an analyser to take over. The other
        // order, a connection made while the console is shown, is covered by
        // newConnectionMaySendAtOnce.
        connectAnalyser();
        controller->setIsVisible(true);
        settle();
    }
    void type(const QString &text) { controller->setSerialTxData(text); }
    QString log() const { return controller->serialRxData(); }
    QString stamp() const { return clock.now().toString(QLatin1String(Console::TimeStampFormat)); }
};

} // namespace

class TestDataConsoleAppletController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test, so no stored setting reaches the next one.
    void init() { QSettings().clear(); }

    void consoleStartsWithItsDefaults()
    {
        ConsoleRig rig;
        Console &console = *rig.controller;
        QCOMPARE(console.objectName(), QStringLiteral("DataConsoleAppletController"));
        QCOMPARE(console.serialTxTimeoutTime(), 500);
        QVERIFY(!console.serialTxTimeoutActive());
        QVERIFY(console.showDetailedInformation());
        QCOMPARE(console.serialTxCommandList(), (QStringList{QStringLiteral("DATA1"), QStringLiteral("DISP_000")}));
        QVERIFY(console.serialRxData().isEmpty());
        // True from the start, since a send is held back while a reply is outstanding and the
        // first one would never go out.
        QVERIFY(console.replyReceived());
    }

    // The reply stands in the entry with its own line ends, followed by the information line in
    // the detailed log or by a single line feed in the plain one. An empty reply still makes an
    // entry, so a timeout stays visible.
    void logEntriesHaveTheirFormat_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<qint64>("replyTime");
        QTest::addColumn<bool>("detailed");
        QTest::addColumn<QString>("entry");
        QTest::newRow("detailed") << QByteArray("OK\r\n") << qint64(230) << true
                                  << QStringLiteral("OK\r\nRcvd: | 01.03.24 09:00:00.000 | Length: 4 bytes | Time: 230 ms\n\n");
        QTest::newRow("nothing received") << QByteArray() << qint64(4000) << true
                                          << QStringLiteral("Rcvd: | 01.03.24 09:00:00.000 | Length: 0 bytes | Time: 4000 ms\n\n");
        QTest::newRow("plain") << QByteArray("26;4.6\r\n") << qint64(0) << false << QStringLiteral("26;4.6\r\n\n");
        QTest::newRow("plain, nothing received") << QByteArray() << qint64(0) << false << QStringLiteral("\n");
        // The two bytes C2 B0 are decoded as one degree sign. The literal is split because C is a
        // hex digit and would otherwise be read as part of the escape before it.
        QTest::newRow("UTF-8 reply") << QByteArray("\xC2\xB0" "C") << qint64(1) << false << QStringLiteral("°C\n");
    }
    void logEntriesHaveTheirFormat()
    {
        QFETCH(QByteArray, reply);
        QFETCH(qint64, replyTime);
        QFETCH(bool, detailed);
        QFETCH(QString, entry);
        const QDateTime time(QDate(2024, 3, 1), QTime(9, 0));
        QCOMPARE(Console::receivedEntry(reply, time, replyTime, detailed), entry);
        // Seven milliseconds after the full second are written as .007. The sent entry does not
        // depend on the data row.
        QCOMPARE(Console::sentEntry(QStringLiteral("DATA1"), time.addMSecs(7)),
                 QStringLiteral("DATA1\nSent: | 01.03.24 09:00:00.007 |\n\n"));
    }

    // A detailed exchange: the command, its time stamp, the reply with its
    // length and time. Without a detailed send the time counts from 0.
    void exchangesAreLoggedWithTheirTimes()
    {
        ConsoleRig rig;
        rig.start();
        rig.connection.setDeferredCompletion(true);
        rig.type(QStringLiteral("VERSION"));
        // Taken before the clock moves on: the sent entry carries this time, the received entry
        // the one 120 ms later.
        const QString sent = rig.stamp();
        rig.controller->sendSerialData();
        QVERIFY(!rig.controller->replyReceived());
        rig.scheduler.advance(120);
        rig.connection.finishPending({Tamvorin::ErrorType_NoError, "V 1.0\r\n"});
        QCOMPARE(rig.log(), QStringLiteral("VERSION\nSent: | %1 |\n\nV 1.0\r\nRcvd: | %2 | Length: 7 bytes | Time: 120 ms\n\n")
                                    .arg(sent, rig.stamp()));
        QVERIFY(rig.controller->replyReceived());

        // Switched to the plain log between a send and its reply.
        rig.controller->setSerialRxData(QString());
        rig.controller->sendSerialData();
        rig.controller->setShowDetailedInformation(false);
        // A timeout without data is logged as well and frees the next send. The detailed sent
        // entry ends in two line feeds and the plain empty reply adds the third, which is the
        // ending checked here.
        rig.connection.finishPending({Tamvorin::ErrorType_Timeout, QByteArray()});
        QVERIFY(rig.log().endsWith(QStringLiteral(" |\n\n\n")));
        QVERIFY(rig.controller->replyReceived());

        // Detail log on again without a send since: the time counts from the last detailed send.
        rig.controller->setShowDetailedInformation(true);
        rig.controller->setSerialRxData(QString());
        const qint64 lastSend = rig.controller->lastSendTime();
        // Sent past the controller, so the time of its last send stays as it was, while the reply
        // still reaches the log.
        rig.analyser()->sendCommand("PING");
        rig.scheduler.advance(30);
        rig.connection.finishPending({Tamvorin::ErrorType_NoError, "PONG"});
        QCOMPARE(rig.controller->replyTime(), rig.clock.now().toMSecsSinceEpoch() - lastSend);
    }

    // The time of the last send is still 0 here, so the reply time is the whole current time in
    // milliseconds since 1970.
    void firstReplyWithoutDetailedSendCountsFromTheEpoch()
    {
        ConsoleRig rig;
        rig.start();
        rig.analyser()->sendCommand("PING");
        QVERIFY(rig.log().endsWith(QStringLiteral("Time: %1 ms\n\n").arg(rig.clock.now().toMSecsSinceEpoch())));
    }

    // The command goes out on the first tick after each reply: with 50 ms
    // and replies of 200 ms about every 200 to 250 ms.
    void automaticSendWaitsForEachReply()
    {
        ConsoleRig rig;
        rig.start();
        // Replies are held back, so the loop below decides when each one arrives.
        rig.connection.setDeferredCompletion(true);
        rig.type(QStringLiteral("DATA1"));
        rig.controller->setSerialTxTimeoutTime(50);
        rig.controller->setSerialTxTimeoutActive(true);
        QList<qint64> sendTimes;
        qint64 pendingSince = -1;
        // Advances in steps of 10 ms and plays the analyser: a new pending call is noted with its
        // time and answered once it is 200 ms old. Counted from the activation, a command seen at
        // 50 ms is answered at 250 ms, after the tick of that moment was skipped, and the next
        // goes out at 300 ms, a gap of 250 ms.
        while (rig.scheduler.now() < 2000) {
            rig.scheduler.advance(10);
            if (rig.connection.hasPendingCall()) {
                if (pendingSince < 0) {
                    pendingSince = rig.scheduler.now();
                    sendTimes << pendingSince;
                } else if (rig.scheduler.now() - pendingSince >= 200) {
                    rig.connection.finishPending({Tamvorin::ErrorType_NoError, "OK"});
                    pendingSince = -1;
                }
            }
        }
        // Without this check the loop over the gaps would pass when nothing or only one command
        // was sent. At 250 ms apart about eight sends fit into the two seconds.
        QVERIFY(sendTimes.size() >= 7);
        for (int i = 1; i < sendTimes.size(); ++i) {
            const qint64 gap = sendTimes.at(i) - sendTimes.at(i - 1);
            QVERIFY2(gap >= 200 && gap <= 250, qPrintable(QString::number(gap)));
        }
        // A new interval counts from the next start.
        rig.controller->setSerialTxTimeoutTime(1000);
        QCOMPARE(rig.controller->serialTxTimeoutTime(), 1000);
    }

    // The second send is dropped and not queued: one call is pending and none waits behind it.
    void sendIsSkippedWhileAReplyIsOutstanding()
    {
        ConsoleRig rig;
        rig.start();
        rig.connection.setDeferredCompletion(true);
        rig.type(QStringLiteral("DATA1"));
        rig.controller->sendSerialData();
        rig.controller->sendSerialData();
        QCOMPARE(rig.connection.pendingCalls().size(), 1);
        QCOMPARE(rig.connection.queuedCommandCount(), 0);
        // Nothing typed: nothing sent.
        rig.connection.finishPending();
        // The reply was finished first, so only the empty text can be what holds this send back.
        rig.type(QString());
        rig.controller->sendSerialData();
        QVERIFY(!rig.connection.hasPendingCall());
    }

    // A transport that answers before the send returns (static data, the
    // scripted analyser here): the reply follows its send and frees the next.
    void answerWithinTheSendFollowsItAndFreesTheNext()
    {
        ConsoleRig rig;
        rig.start();
        rig.type(QStringLiteral("PING"));
        rig.controller->sendSerialData();
        QVERIFY(rig.controller->replyReceived());
        rig.controller->sendSerialData();
        QCOMPARE(rig.sentCommands().count("PING"), 2);
        const QString stamp = rig.stamp();
        // "OK:PING" has seven bytes and no line end, so the information line follows on the same
        // line. The clock is not moved, so both exchanges carry the same stamp and a time of 0 ms.
        const QString exchange = QStringLiteral("PING\nSent: | %1 |\n\nOK:PINGRcvd: | %1 | Length: 7 bytes | Time: 0 ms\n\n")
                                         .arg(stamp);
        QCOMPARE(rig.log(), exchange + exchange);
    }

    // The degree sign exists in Latin-1 as B0, the omega and the euro sign do not and become one
    // question mark each. The log keeps the text as it was typed.
    void charactersOutsideLatin1AreSentAsQuestionMarks()
    {
        ConsoleRig rig;
        rig.start();
        rig.type(QStringLiteral("T°=Ω€"));
        rig.controller->sendSerialData();
        QCOMPARE(rig.lastCommand(), QByteArray("T\xB0=??"));
        QVERIFY(rig.log().startsWith(QStringLiteral("T°=Ω€\nSent: | ")));
    }

    // The console owns the line only while it is shown.
    void consoleModeOnlyWhileShown()
    {
        ConsoleRig rig;
        rig.connectAnalyser();
        Tamvorin::DeviceM6150Extended *analyser = rig.analyser();
        // The live-data applet measures: a connection while the console is hidden leaves it so.
        analyser->setAutoUpdateMeasurementData(true);
        QVERIFY(analyser->autoUpdateMeasurementData());
        QVERIFY(!analyser->connection()->rawReplyMode());
        // Blocks that arrive outside raw reply mode are not the console's.
        rig.analyser()->sendCommand("DATA1");
        QVERIFY(rig.log().isEmpty());

        rig.controller->setIsVisible(true);
        QVERIFY(!analyser->autoUpdateMeasurementData());
        QVERIFY(!analyser->autoUpdateRemoteDisplayData());
        QVERIFY(analyser->connection()->rawReplyMode());
        // Polling switched on meanwhile (the connection's start) is switched off again.
        analyser->setAutoUpdateMeasurementData(true);
        analyser->setAutoUpdateRemoteDisplayData(true);
        QVERIFY(!analyser->autoUpdateMeasurementData());
        QVERIFY(!analyser->autoUpdateRemoteDisplayData());

        // Set up just before hiding, so it counts only what hiding itself sets off.
        QSignalSpy exchanges(&rig.connection, &Tamvorin::Connection::receivedSerialDataChanged);
        rig.controller->setIsVisible(false);
        QVERIFY(!analyser->connection()->rawReplyMode());
        // The polling that was on before is restored, and it asks for data at once: the single
        // exchange recorded is its DATA1. The command is the fourth argument of the signal.
        QVERIFY(analyser->autoUpdateMeasurementData());
        QCOMPARE(exchanges.size(), 1);
        QCOMPARE(exchanges.at(0).at(3).toByteArray(), QByteArray("DATA1"));
    }

    void automaticSendStopsWhenHiddenOrDisconnected_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::newRow("hidden") << true;
        QTest::newRow("disconnected") << false;
    }
    void automaticSendStopsWhenHiddenOrDisconnected()
    {
        QFETCH(bool, hide);
        ConsoleRig rig;
        rig.start();
        rig.type(QStringLiteral("PING"));
        QSignalSpy active(rig.controller.get(), &Console::serialTxTimeoutActiveChanged);
        rig.controller->setSerialTxTimeoutActive(true);
        // With the default interval of 500 ms the ticks at 500 and 1000 ms give two sends;
        // switching on sends nothing by itself.
        rig.scheduler.advance(1000);
        QCOMPARE(rig.sentCommands().count("PING"), 2);
        if (hide)
            rig.controller->setIsVisible(false);
        else
            rig.disconnectAnalyser();
        QVERIFY(!rig.controller->serialTxTimeoutActive());
        // One change for switching on and one for the stop, so the stop is announced once.
        QCOMPARE(active.size(), 2);
        // Long enough for four more ticks if the timer were still running.
        rig.scheduler.advance(2000);
        QCOMPARE(rig.sentCommands().count("PING"), 2);
        QCOMPARE(rig.controller->serialTxData(), QStringLiteral("PING"));
    }

    // A command left unanswered by a lost connection does not block the next connection.
    void newConnectionMaySendAtOnce()
    {
        ConsoleRig rig;
        rig.start();
        rig.connection.setDeferredCompletion(true);
        rig.type(QStringLiteral("DATA1"));
        rig.controller->sendSerialData();
        QVERIFY(!rig.controller->replyReceived());
        rig.disconnectAnalyser();
        rig.controller->sendSerialData(); // not connected: nothing goes out
        QCOMPARE(rig.connection.pendingCalls().size(), 1);
        // Switched off before the new connection is reported, so its commands are answered at once
        // again.
        rig.connection.setDeferredCompletion(false);
        rig.connection.reportConnected(true, QLatin1String(ConsoleRig::Address));
        rig.settle();
        // The reply that never came is forgotten with the old connection. The console was shown
        // all the time, so the new connection is in raw reply mode without showing it again.
        QVERIFY(rig.controller->replyReceived());
        QVERIFY(rig.analyser()->connection()->rawReplyMode());
    }

    // The clipboard gets the log of commands and replies, not the command line. Emptying the log
    // is announced as a replacement and leaves the typed command alone.
    void copyTakesTheLogAndTrashEmptiesIt()
    {
        ConsoleRig rig;
        rig.start();
        rig.type(QStringLiteral("PING"));
        rig.controller->sendSerialData();
        QVERIFY(!rig.log().isEmpty());
        rig.controller->copySerialTxDataToClipboard();
        QCOMPARE(QGuiApplication::clipboard()->text(), rig.log());
        QSignalSpy replaced(rig.controller.get(), &Console::serialRxDataReplaced);
        rig.controller->setSerialRxData(QString());
        QCOMPARE(replaced.size(), 1);
        QVERIFY(rig.log().isEmpty());
        QCOMPARE(rig.controller->serialTxData(), QStringLiteral("PING"));
    }

    // Entries are appended and announced one by one; the log keeps a tail
    // of whole lines.
    void logKeepsABoundedTailOfWholeLines()
    {
        ConsoleRig rig;
        rig.start();
        QSignalSpy appended(rig.controller.get(), &Console::serialRxDataAppended);
        QSignalSpy replaced(rig.controller.get(), &Console::serialRxDataReplaced);
        rig.type(QStringLiteral("DATA1"));
        int exchanges = 0;
        while (exchanges < 5000) {
            rig.controller->sendSerialData();
            ++exchanges;
            QVERIFY(rig.log().size() <= Console::MaxLogLength);
        }
        QVERIFY(rig.log().size() >= Console::KeptLogLength);
        // Two entries for each exchange, the command and its reply, also when old lines were cut
        // from the log in between.
        QCOMPARE(appended.size(), 2 * exchanges);
        QString history;
        for (const QList<QVariant> &entry : std::as_const(appended))
            history += entry.at(0).toString();
        // Makes sure that the log was really cut; without that the checks below would show
        // nothing, and there would be no character in front of the tail to look at.
        QVERIFY(history.size() > Console::MaxLogLength);
        QVERIFY(history.endsWith(rig.log()));
        // The character just before the kept tail is a line feed, so the cut fell between two
        // lines and not inside one.
        QCOMPARE(history.at(history.size() - rig.log().size() - 1), QLatin1Char('\n'));
        // Cutting the front is not announced as a replacement, so a listener that only collects
        // the appended entries holds more text than the log.
        QVERIFY(replaced.isEmpty());
    }
};

// The clipboard test needs a QGuiApplication, so a plain core application would not do here.
TAMVORIN_TEST_GUI_MAIN(TestDataConsoleAppletController)
#include "tst_dataconsoleappletcontroller.moc"
