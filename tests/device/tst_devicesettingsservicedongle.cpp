/*
 * Runs the service dongle controller against a simulated module on a pseudo-terminal and compares
 * the commands the module logged, the process states and the trace file with fixed expectations.
 * Supervision time passes only when a test advances the ManualScheduler, while serial replies
 * arrive in real time through the event loop, so tests alternate between advance() and the waiting
 * QTRY macros. Tests on the rig start it, detect and open the port, and then provoke a restart, a
 * refusal or a stop. Reply reader, beacon record and trace writer are also tested without a port.
 */
#include "TestEnvironment.h"

#include "connection/ManualScheduler.h"
#include "connection/PseudoTerminalPair.h"

#include "core/database/FileHelper.h"
#include "core/device/m6150/settings/DeviceSettingsServiceDongle.h"
#include "core/device/m6150/settings/ServiceDongleProtocol.h"
#include "core/device/m6150/settings/ServiceDongleTrace.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Tamvorin;
using TamvorinTest::ManualScheduler;
using TamvorinTest::PseudoTerminalPair;
using Dongle = DeviceSettingsServiceDongle;

namespace {
const QString Responder = QStringLiteral(TAMVORIN_SERVICE_DONGLE_RESPONDER);

// A file that cannot be opened gives the same empty text as an empty one, so tests can poll the
// log before it exists.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QList<ServiceDonglePortInfo> bridgePort(const QString &name, quint16 vendor = Dongle::UsbVendorIdentifier)
{
    return {{name, true, vendor}};
}

// Commands of a first set-up in the order the module must receive them. The scan response and
// advertising commands are appended by the test, since their payload depends on the beacon record.
// Other tests take last() as the first command of a data refresh, so that entry must stay at the
// end.
const QStringList FactoryChain{
    "AT",
    "AT+GMR",
    "AT+RST",
    "AT+BLEINIT=2",
    "AT+SYSSTORE=1",
    "AT+CWMODE=0",
    "AT+BLENAME=\"QORBs VUD0_AF012345\"",
    "AT+BLEADVPARAM=32,64,0,0,7,0,0,\"62:34:45:78:66:88\",1,3",
    "AT+SYSMSG=4",
    "AT+BLEGATTSSRVCRE",
    "AT+BLEGATTSSRVSTART=1",
    "AT+BLESECPARAM=0,3,16,1,1,0",
    "AT+BLEADVDATAEX=\"QORBs VUD0_AF012345\",\"A002\",\"4546\",0",
};

// The dongle on one end of a pseudo-terminal pair, a simulated module on the
// other; both timers on a hand-driven scheduler.
struct DongleRig
{
    PseudoTerminalPair pty;
    ManualScheduler scheduler;
    QTemporaryDir dir;
    // Members are destroyed in reverse order, so the dongle, declared last, goes first, while its
    // scheduler, trace folder and terminal still exist.
    Dongle dongle;

    QString logPath() const { return dir.filePath(QStringLiteral("received.txt")); }
    // Used with --ready-file: the responder holds back its "ready" while this file is missing.
    QString readyFile() const { return dir.filePath(QStringLiteral("boot")); }
    // Skipping empty parts keeps the final line end from adding an entry and turns an unwritten
    // log into an empty list.
    QStringList received() const { return readText(logPath()).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    QString trace() const { return readText(dongle.trace().filePath()); }

    // The port name is known only once the pair has started. Scheduler, lister and trace path are
    // set before any state change, so detection sees the simulated port and the default trace file
    // stays untouched.
    bool start(const QStringList &responderArguments)
    {
        if (!pty.start()
            || !pty.startResponder(Responder, QStringList{"--log", logPath()} + responderArguments)) {
            qWarning() << pty.errorString();
            return false;
        }
        dongle.setScheduler(&scheduler);
        const QString port = pty.programEnd();
        dongle.setPortLister([port]() { return bridgePort(port); });
        dongle.trace().setFilePath(dir.filePath(QStringLiteral("temp.txt")));
        return true;
    }

    // Detection, then the user's start.
    void detectAndOpen()
    {
        // Entering the state does not yet look for ports; that happens when the next timer
        // interval has passed. A failed comparison returns from this helper before the open
        // request.
        dongle.setCurrentDongleProcessState(Dongle::DongleUartDetect);
        scheduler.advance(Dongle::TimerIntervalMs);
        QCOMPARE(dongle.currentDongleProcessState(), Dongle::DongleUartDetected);
        dongle.setCurrentDongleProcessState(Dongle::DongleUartOpen);
    }

    // One supervision second, then the module's answer to whatever it caused.
    bool tick()
    {
        // The interval passes at once on the scheduler, then the event loop runs for up to 5000
        // real milliseconds until the reply is in. False means that it is still outstanding.
        scheduler.advance(Dongle::TimerIntervalMs);
        return QTest::qWaitFor([this]() { return !dongle.isWaitingForReply(); }, 5000);
    }
};
} // namespace

class TestDeviceSettingsServiceDongle : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so application data is set up before a
    // ServiceDongleTrace works out its default path.
    void initTestCase()
    {
        FileHelper::initApplicationData(nullptr, nullptr);
    }

    // Replies are read as lines across reads: "OK" split over two reads, or
    // followed by an unsolicited line, still ends the reply.
    void repliesAreReadAsLinesAcrossReads_data()
    {
        QTest::addColumn<QList<QByteArray>>("reads");
        QTest::addColumn<QStringList>("replies"); // kind and bytes of every reply, in order
        QTest::addColumn<QByteArray>("pending");
        QTest::newRow("ok") << QList<QByteArray>{"\r\nOK\r\n"} << QStringList{"finished \r\nOK\r\n"}
                            << QByteArray();
        QTest::newRow("echo and ok") << QList<QByteArray>{"AT\r\r\n\r\nOK\r\n"}
                                     << QStringList{"finished AT\r\r\n\r\nOK\r\n"} << QByteArray();
        QTest::newRow("ok split over two reads") << QList<QByteArray>{"\r\nO", "K\r\n"}
                                                 << QStringList{"finished \r\nOK\r\n"} << QByteArray();
        // The reply must hold the bytes of both reads, so the reader has to keep the unfinished
        // line until its "\n" comes.
        QTest::newRow("line end split over two reads") << QList<QByteArray>{"\r\nOK\r", "\n"}
                                                       << QStringList{"finished \r\nOK\r\n"} << QByteArray();
        QTest::newRow("ok followed by an unsolicited line")
            << QList<QByteArray>{"\r\nOK\r\n+BLECONN:0"} << QStringList{"finished \r\nOK\r\n"}
            << QByteArray("+BLECONN:0");
        // Unlike OK, "ready" may have other characters before it on its line. The literal is split
        // after \x05 because the "b" of "boot" is a hex digit and would be read as part of the
        // escape.
        QTest::newRow("ready after boot output")
            << QList<QByteArray>{"\r\nOK\r\n", "\x12\x05" "boot\r\n", "xyready\r\n"}
            << QStringList{"finished \r\nOK\r\n", "finished \x12\x05" "boot\r\nxyready\r\n"} << QByteArray();
        QTest::newRow("refusal") << QList<QByteArray>{"\r\nERR", "OR\r\n"} << QStringList{"refused \r\nERROR\r\n"}
                                 << QByteArray();
        QTest::newRow("two replies in one read")
            << QList<QByteArray>{"\r\nERROR\r\n\r\nOK\r\n"}
            << QStringList{"refused \r\nERROR\r\n", "finished \r\nOK\r\n"} << QByteArray();
        // OK has to be the whole line, so neither BOOK nor OKAY ends the reply, and both lines
        // stay pending.
        QTest::newRow("OK inside a line is no end") << QList<QByteArray>{"+NAME:BOOK\r\nOKAY\r\n"} << QStringList{}
                                                    << QByteArray("+NAME:BOOK\r\nOKAY\r\n");
        QTest::newRow("nothing") << QList<QByteArray>{QByteArray()} << QStringList{} << QByteArray();
    }
    void repliesAreReadAsLinesAcrossReads()
    {
        QFETCH(QList<QByteArray>, reads);
        QFETCH(QStringList, replies);
        QFETCH(QByteArray, pending);
        // One reader serves all reads of a row, because the carry-over between feed() calls is
        // under test. Latin-1 maps each byte to one character, so control bytes compare exactly.
        ServiceDongleProtocol::AtReplyReader reader;
        QStringList seen;
        for (const QByteArray &read : reads) {
            for (const auto &reply : reader.feed(read)) {
                seen << (reply.kind == ServiceDongleProtocol::AtReplyReader::Finished ? "finished " : "refused ")
                        + QString::fromLatin1(reply.data);
            }
        }
        QCOMPARE(seen, replies);
        QCOMPARE(reader.pending(), pending);
    }

    // After 100000 bytes without a line end, pending() must stand at its limit instead of growing.
    // An OK arriving then must still be recognised, and handing out that reply empties the buffer.
    void endlessTalkKeepsOnlyTheNewestBytes()
    {
        ServiceDongleProtocol::AtReplyReader reader;
        for (int i = 0; i < 1000; ++i)
            QVERIFY(reader.feed(QByteArray(100, 'x')).isEmpty());
        QCOMPARE(reader.pending().size(), ServiceDongleProtocol::AtReplyReader::MaxPendingBytes);
        QCOMPARE(reader.feed("\r\nOK\r\n").size(), 1);
        QVERIFY(reader.pending().isEmpty());
    }

    void beaconRecordIsCompletedByKindStepAndChecksum_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("stepCount");
        QTest::addColumn<QByteArray>("head");     // bytes 0 to 2
        QTest::addColumn<QByteArray>("checksum"); // bytes 28 and 29
        // Byte 0 becomes 0x45 for a single record. The checksum adds bytes 0 to 27: 0x45 + 27 x 1
        // = 96 = 0x0060, stored low byte first.
        QTest::newRow("single record") << 0 << 0 << QByteArray::fromHex("450101") << QByteArray::fromHex("6000");
        // With several steps byte 0 is 0x46, and byte 2 holds the count in its high half and the
        // step in its low half: 5 and 2 give 0x52. The sum is 0x46 + 0x01 + 0x52 + 25 x 1 = 0xb2.
        QTest::newRow("step 2 of 5") << 2 << 5 << QByteArray::fromHex("460152") << QByteArray::fromHex("b200");
        // A step with a count of 0 fits neither case, so bytes 0 and 2 stay as passed in and the
        // sum is 28 x 1 = 0x1c.
        QTest::newRow("step without count stays as given")
            << 3 << 0 << QByteArray::fromHex("010101") << QByteArray::fromHex("1c00");
    }
    void beaconRecordIsCompletedByKindStepAndChecksum()
    {
        QFETCH(int, step);
        QFETCH(int, stepCount);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, checksum);
        QByteArray record(28, '\x01');
        record.append(2, '\0');
        Dongle dongle;
        dongle.setCalibrationBeaconData(record, quint8(step), quint8(stepCount));
        const QByteArray completed = dongle.beaconRecord();
        QCOMPARE(completed.size(), 30);
        QCOMPARE(completed.left(3), head);
        QCOMPARE(completed.mid(28), checksum);
        // The 30 bytes travel in two parts: 22 in the advertising data and the last 8, checksum
        // included, in the scan response, each in hex behind its own prefix.
        QCOMPARE(dongle.advertisingData(),
                 ServiceDongleProtocol::advertisingPrefix() + completed.left(22).toHex());
        QCOMPARE(dongle.scanResponseData(), ServiceDongleProtocol::scanResponsePrefix() + completed.mid(22).toHex());
    }

    void checksumWrapsAtSixteenBits()
    {
        // The two checksum bytes of the input are 0xff as well, yet they do not enter the sum and
        // are overwritten, low byte first.
        const QByteArray full(30, '\xff');
        const QByteArray completed = ServiceDongleProtocol::completedBeaconRecord(full, 0, 0);
        // 'E' + 27 x 0xFF = 0x45 + 0x1AE5 = 0x1B2A
        QCOMPARE(completed.mid(28).toHex(), QByteArray("2a1b"));
        // A short record is filled up to 30 bytes, so the split at byte 22 has both its parts.
        QCOMPARE(ServiceDongleProtocol::completedBeaconRecord(QByteArray(3, '\x02'), 0, 0).size(), 30);
    }

    void constructionAdvertisesTheDefaultRecord()
    {
        Dongle dongle;
        QCOMPARE(dongle.currentDongleProcessState(), Dongle::DongleNone);
        QCOMPARE(dongle.currentAtCmdState(), Dongle::at_none);
        QVERIFY(dongle.isFactoryInitPending());
        // A new object already has a complete record. 18 hex digits of prefix and 44 of record
        // make 31 bytes, the limit of a legacy BLE advertising packet.
        QCOMPARE(dongle.advertisingData(),
                 QByteArray("0608514F52427317FF4512007896aa000000009001e803ee02c80000000000"));
        // The payload ends with the checksum of the default record: bytes 0 to 27 add up to 1567 =
        // 0x061f, written as 1f 06.
        QCOMPARE(dongle.commandFor(Dongle::at_ble_scan_rsp),
                 QByteArray("AT+BLESCANRSPDATA=\"1409514F52427320534246305f4146303132333435092C0000004696001f06\""));
        QVERIFY(dongle.commandFor(Dongle::at_error).isEmpty());
        QVERIFY(dongle.commandFor(Dongle::at_none).isEmpty());
    }

    void detectionTakesTheFirstBridgeOfTheVendor()
    {
        ManualScheduler scheduler;
        Dongle dongle;
        dongle.setScheduler(&scheduler);
        // Neither port carries the wanted vendor. The lister captures the list by reference, so
        // ports appended later show up at the next detection pass.
        QList<ServiceDonglePortInfo> ports{{"ttyS0", false, 0}, {"ttyACM0", true, 0x2341}};
        dongle.setPortLister([&ports]() { return ports; });
        QSignalSpy changed(&dongle, &Dongle::currentDongleProcessStateChanged);

        dongle.setCurrentDongleProcessState(Dongle::DongleUartDetect);
        scheduler.advance(3 * Dongle::TimerIntervalMs);
        QCOMPARE(dongle.currentDongleProcessState(), Dongle::DongleUartDetect);
        QCOMPARE(changed.count(), 4); // the entry and one per second

        ports.append({"ttyUSB0", true, 0x0403});
        ports.append({"ttyUSB1", true, 0x0403});
        scheduler.advance(Dongle::TimerIntervalMs);
        QCOMPARE(dongle.currentDongleProcessState(), Dongle::DongleUartDetected);
        QCOMPARE(dongle.portName(), QStringLiteral("ttyUSB0"));
        QVERIFY(!dongle.isUartOpen()); // detection only lists, it opens nothing
    }

    void portThatCannotBeOpenedRestartsDetection()
    {
        ManualScheduler scheduler;
        QTemporaryDir dir;
        Dongle dongle;
        dongle.setScheduler(&scheduler);
        const QString missing = dir.filePath(QStringLiteral("no-such-port"));
        dongle.setPortLister([missing]() { return bridgePort(missing); });
        dongle.trace().setFilePath(dir.filePath(QStringLiteral("temp.txt")));
        dongle.setCurrentDongleProcessState(Dongle::DongleUartDetect);
        scheduler.advance(Dongle::TimerIntervalMs);
        dongle.setCurrentDongleProcessState(Dongle::DongleUartOpen);
        // Opening is tried inside the setter, so a failure has already led back to detection when
        // it returns, and no waiting is needed.
        QCOMPARE(dongle.currentDongleProcessState(), Dongle::DongleUartDetect);
        QVERIFY(!dongle.isUartOpen());
        QVERIFY(dongle.portName().isEmpty());
        // A failed open does not put the port on the rejected list, so the next pass finds the
        // same name again.
        scheduler.advance(Dongle::TimerIntervalMs);
        QCOMPARE(dongle.currentDongleProcessState(), Dongle::DongleUartDetected);
    }

    void atChainBringsTheModuleToTransmitting()
    {
        DongleRig rig;
        QVERIFY(rig.start({}));
        rig.detectAndOpen();
        QTRY_COMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleDataTransmit);
        QStringList expected = FactoryChain;
        expected << "AT+BLESCANRSPDATA=\"" + QString::fromLatin1(rig.dongle.scanResponseData()) + "\""
                 << "AT+BLEADVDATA=\"" + QString::fromLatin1(rig.dongle.advertisingData()) + "\"";
        // The responder writes the log at its own pace, so the last commands may still be missing
        // when the state changes; the comparison repeats until they are there.
        QTRY_COMPARE(rig.received(), expected);
        QVERIFY(!rig.dongle.isFactoryInitPending());

        // A new record: the module is restarted and set up again, without the factory steps.
        QByteArray record(30, '\0');
        record[1] = 0x12;
        // Byte 0 goes in as zero and comes back as 0x45 by the single-record rule, hence the 4512
        // below; 20 zero bytes complete the 22.
        rig.dongle.setCalibrationBeaconData(record, 0, 0);
        rig.dongle.setCurrentDongleProcessState(Dongle::DongleForceReset);
        QTRY_COMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleDataTransmit);
        // The 15 commands of the first run are skipped. AT+GMR is absent because the module is
        // already identified, and the five entries between AT+BLEINIT and AT+BLEGATTSSRVCRE
        // because the factory set-up is done.
        QTRY_COMPARE(rig.received().mid(expected.size()),
                     (QStringList{"AT", "AT+RST", "AT+BLEINIT=2", "AT+BLEGATTSSRVCRE", "AT+BLEGATTSSRVSTART=1",
                                  "AT+BLESECPARAM=0,3,16,1,1,0", FactoryChain.last(),
                                  "AT+BLESCANRSPDATA=\"" + QString::fromLatin1(rig.dongle.scanResponseData()) + "\"",
                                  "AT+BLEADVDATA=\"" + QString::fromLatin1(rig.dongle.advertisingData()) + "\""}));
        QCOMPARE(rig.dongle.advertisingData(), ServiceDongleProtocol::advertisingPrefix() + "4512" + QByteArray(40, '0'));

        const QString trace = rig.trace();
        QVERIFY(trace.contains(QStringLiteral(" Write data to dongle: AT+RST\n")));
        QVERIFY(trace.contains(QStringLiteral(" Switching state to: at_rst from at_present\n")));
        QVERIFY(trace.contains(QStringLiteral(" Setting current step:0 of 0\n")));
        QVERIFY(trace.contains(QStringLiteral(" Read data from dongle: \r\nready\r\n")));
    }

    void heartbeatKeepsTheModuleAdvertising()
    {
        DongleRig rig;
        QVERIFY(rig.start({}));
        rig.detectAndOpen();
        QTRY_COMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleDataTransmit);
        rig.dongle.setCurrentDongleProcessState(Dongle::DongleForceReset);
        QTRY_COMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleDataTransmit);
        // Counting starts only when no reply is outstanding; a command still on its way into the
        // log would shift the indexes below.
        QTRY_VERIFY(!rig.dongle.isWaitingForReply());
        const int before = int(rig.received().size());

        // "AT" for five seconds, start of advertising, "AT" up to the tenth, then a data refresh.
        for (int second = 0; second < 11; ++second)
            QVERIFY(rig.tick());
        QTRY_COMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleDataTransmit);
        // 11 seconds give 13 commands: 5 AT, 1 start, 4 AT, and 3 in the last second, because the
        // refresh is a chain that moves on with each reply instead of waiting for the timer.
        QTRY_COMPARE(rig.received().size(), before + 13);
        const QStringList heartbeat = rig.received().mid(before);
        QCOMPARE(heartbeat.mid(0, 5), QStringList(5, "AT"));
        QCOMPARE(heartbeat.at(5), QStringLiteral("AT+BLEADVSTART"));
        QCOMPARE(heartbeat.mid(6, 4), QStringList(4, "AT"));
        QCOMPARE(heartbeat.at(10), FactoryChain.last());
        QVERIFY(heartbeat.at(11).startsWith(QStringLiteral("AT+BLESCANRSPDATA=")));
        QVERIFY(heartbeat.at(12).startsWith(QStringLiteral("AT+BLEADVDATA=")));
        QCOMPARE(rig.dongle.heartbeatCounter(), 0);
    }

    void stopTransmittingClosesAndDetectsAgain()
    {
        DongleRig rig;
        QVERIFY(rig.start({}));
        rig.detectAndOpen();
        QTRY_COMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleDataTransmit);
        QSignalSpy changed(&rig.dongle, &Dongle::currentDongleProcessStateChanged);
        // One request runs through several states: the stop command goes out, the port is closed
        // and detection begins. The previous state DongleUartClose shows that this was the
        // ordinary way out and not an error, so the port may be detected again.
        rig.dongle.setCurrentDongleProcessState(Dongle::DongleStopTransmit);
        QTRY_COMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleUartDetect);
        QCOMPARE(rig.dongle.previousDongleProcessState(), Dongle::DongleUartClose);
        QVERIFY(!rig.dongle.isUartOpen());
        QCOMPARE(rig.received().last(), QStringLiteral("AT+BLEADVSTOP"));
        rig.scheduler.advance(Dongle::TimerIntervalMs);
        QCOMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleUartDetected);
    }

    // A device of the same bridge maker that is not the dongle gets "AT" and
    // "AT+GMR" and nothing else: no restart, no configuration.
    void otherDeviceOnTheBridgeIsLeftAlone_data()
    {
        QTest::addColumn<QStringList>("responder");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<QStringList>("received");
        QTest::newRow("refuses the identification") << QStringList{"--mode", "modem"} << 0
                                                    << QStringList{"AT", "AT+GMR"};
        QTest::newRow("answers OK without a version") << QStringList{"--mode", "okay"} << 0
                                                      << QStringList{"AT", "AT+GMR"};
        // Silence shows only through elapsed time, so this row needs scheduler time, while the
        // other two are rejected on their reply. AT+GMR is not sent because AT went unanswered.
        QTest::newRow("does not answer") << QStringList{"--mode", "silent"} << Dongle::IdentifyTimeoutMs
                                         << QStringList{"AT"};
    }
    void otherDeviceOnTheBridgeIsLeftAlone()
    {
        QFETCH(QStringList, responder);
        QFETCH(int, waitMs);
        QFETCH(QStringList, received);
        DongleRig rig;
        QVERIFY(rig.start(responder));
        QSignalSpy rejected(&rig.dongle, &Dongle::portRejected);
        rig.detectAndOpen();
        if (waitMs > 0) {
            // The first AT must have arrived before the time limit is run down.
            QTRY_COMPARE(rig.received(), received);
            // Its own process state may supervise as well: the applet resets after opening.
            rig.dongle.setCurrentDongleProcessState(Dongle::DongleForceReset);
            rig.scheduler.advance(waitMs);
        }
        QTRY_COMPARE(rejected.count(), 1);
        QCOMPARE(rejected.at(0).at(0).toString(), rig.pty.programEnd());
        QCOMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleUartDetect);
        QVERIFY(!rig.dongle.isUartOpen());
        QCOMPARE(rig.dongle.rejectedPorts(), QStringList{rig.pty.programEnd()});

        // Detection keeps passing it by while it stays plugged in.
        rig.scheduler.advance(5 * Dongle::TimerIntervalMs);
        QCOMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleUartDetect);
        QTest::qWait(100); // any late write would show up in the log by now
        // Only the leading entries are compared, so later lines are tolerated; the next two checks
        // rule out AT+RST and AT+SYSSTORE=1 anywhere in the log.
        QCOMPARE(rig.received().mid(0, received.size()), received);
        QVERIFY(!rig.received().contains(QStringLiteral("AT+RST")));
        QVERIFY(!rig.received().contains(QStringLiteral("AT+SYSSTORE=1")));
        QVERIFY(rig.trace().contains(QStringLiteral("is not the service dongle and is left alone")));
    }

    // A port stays rejected only while it is listed. A detection pass has to run while plugged is
    // false; if it were set back before advance(), the absence would go unseen and the port would
    // still be passed by.
    void unpluggedRejectedPortIsProbedAgainWhenItReturns()
    {
        ManualScheduler scheduler;
        PseudoTerminalPair pty;
        QVERIFY(pty.start());
        QVERIFY(pty.startResponder(Responder, {"--mode", "modem"}));
        Dongle dongle;
        QTemporaryDir dir;
        dongle.trace().setFilePath(dir.filePath(QStringLiteral("temp.txt")));
        dongle.setScheduler(&scheduler);
        bool plugged = true;
        const QString port = pty.programEnd();
        dongle.setPortLister([&]() { return plugged ? bridgePort(port) : QList<ServiceDonglePortInfo>{}; });
        dongle.setCurrentDongleProcessState(Dongle::DongleUartDetect);
        scheduler.advance(Dongle::TimerIntervalMs);
        dongle.setCurrentDongleProcessState(Dongle::DongleUartOpen);
        QTRY_COMPARE(dongle.rejectedPorts().size(), 1);

        plugged = false;
        scheduler.advance(Dongle::TimerIntervalMs);
        QVERIFY(dongle.rejectedPorts().isEmpty());
        plugged = true;
        scheduler.advance(Dongle::TimerIntervalMs);
        QCOMPARE(dongle.currentDongleProcessState(), Dongle::DongleUartDetected);
    }

    // While the module restarts, the supervision waits for its "ready" and sends
    // nothing in between; a module that never comes back is restarted again.
    void restartWaitsForReadyWithoutHeartbeat()
    {
        DongleRig rig;
        QVERIFY(rig.start({"--ready-file", rig.readyFile()}));
        // The file exists during the first set-up, so that run gets its "ready"; removing it
        // afterwards makes the restart hang.
        QFile boot(rig.readyFile());
        QVERIFY(boot.open(QIODevice::WriteOnly));
        boot.close();
        rig.detectAndOpen();
        QTRY_COMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleDataTransmit);
        QVERIFY(QFile::remove(rig.readyFile()));

        rig.dongle.setCurrentDongleProcessState(Dongle::DongleForceReset);
        QTRY_COMPARE(rig.received().last(), QStringLiteral("AT+RST"));
        // The entry ends with the reply's own line end plus the newline of the trace. Once it is
        // there, the OK to AT+RST has been read and what is still missing is the "ready".
        QTRY_VERIFY(rig.trace().endsWith(QStringLiteral(" Read data from dongle: \r\nOK\r\n\n")));
        const int sent = int(rig.received().size());
        rig.scheduler.advance(Dongle::TimerIntervalMs);
        rig.scheduler.advance(Dongle::TimerIntervalMs);
        QTest::qWait(100);
        QCOMPARE(rig.received().size(), sent); // no heartbeat during the restart
        QCOMPARE(rig.dongle.retryCount(), 2);

        // The third missed second ends the wait and forces a new reset. The module still answers
        // AT, so the chain gets to AT+RST and waits there until the boot file is back.
        rig.scheduler.advance(Dongle::TimerIntervalMs);
        QVERIFY(rig.trace().contains(QStringLiteral(" RESET DONGLE DUE ERROR!! ")));
        QCOMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleForceReset);
        QTRY_COMPARE(rig.received().mid(sent), (QStringList{"AT", "AT+RST"})); // known module: no second probe

        QVERIFY(boot.open(QIODevice::WriteOnly));
        boot.close();
        QTRY_COMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleDataTransmit);
    }

    void splitReplyIsTakenAsOneReply()
    {
        DongleRig rig;
        QVERIFY(rig.start({"--split", "AT+BLEADVSTART"}));
        rig.detectAndOpen();
        QTRY_COMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleDataTransmit);
        rig.dongle.setCurrentDongleProcessState(Dongle::DongleForceReset);
        QTRY_COMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleDataTransmit);
        QTRY_VERIFY(!rig.dongle.isWaitingForReply());
        for (int second = 0; second < 5; ++second)
            QVERIFY(rig.tick());

        // The sixth second starts advertising; its OK comes in two pieces and ends the reply.
        QVERIFY(rig.tick());
        QCOMPARE(rig.received().last(), QStringLiteral("AT+BLEADVSTART"));
        QCOMPARE(rig.dongle.retryCount(), 0);
        // Four more seconds reach the tenth, one short of the data refresh, so the state has no
        // reason to change.
        for (int second = 0; second < 4; ++second)
            QVERIFY(rig.tick());
        QCOMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleDataTransmit);
        QVERIFY(rig.dongle.isUartOpen());
    }

    // The first set-up after opening runs under the same one-second supervision as
    // a restart: a module that stops answering, or refuses a step, ends in the
    // communication error and detection starts again.
    void stalledFirstSetUpEndsInCommunicationError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lastCommand");
        // The rig's folder does not exist yet when rows are built, so the test body turns this
        // bare name into a path. The file is not created, which holds back "ready" for good.
        QTest::newRow("no ready after the restart") << QStringList{"--ready-file", "never"} << "AT+RST";
        QTest::newRow("refused step") << QStringList{"--error", "AT+BLEINIT=2"} << "AT+BLEINIT=2";
    }
    void stalledFirstSetUpEndsInCommunicationError()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lastCommand);
        DongleRig rig;
        if (arguments.first() == "--ready-file")
            arguments.last() = rig.dir.filePath(arguments.last());
        QVERIFY(rig.start(arguments));
        rig.detectAndOpen();
        // While the log is empty the index is -1, for which value() returns an empty string;
        // last() needs a list with at least one entry.
        QTRY_COMPARE(rig.received().value(rig.received().size() - 1), lastCommand);
        QTest::qWait(100); // the module's OK or ERROR
        // The first set-up stays in DongleUartOpen until it is complete. The reply counts as
        // outstanding even after the module has answered: a restart ends only with "ready", and a
        // refusal does not complete the step.
        QCOMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleUartOpen);
        QVERIFY(rig.dongle.isWaitingForReply());

        QSignalSpy changed(&rig.dongle, &Dongle::currentDongleProcessStateChanged);
        // The loop stops as soon as the port is closed, because one more second would let
        // detection find the port again and change the state checked below.
        for (int second = 0; second < Dongle::MaxRetries && rig.dongle.isUartOpen(); ++second)
            rig.scheduler.advance(Dongle::TimerIntervalMs);
        QCOMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleUartDetect);
        QCOMPARE(rig.dongle.previousDongleProcessState(), Dongle::DongleCommError);
        QVERIFY(!rig.dongle.isUartOpen());
        QVERIFY(changed.count() >= 2);
        QCOMPARE(rig.received().last(), lastCommand); // nothing further was sent
    }

    // A refusal counts as one failure and leaves the reply outstanding, so the
    // next missed second makes three: the port is let go and detection restarts.
    void refusalWhileTransmittingEndsInCommunicationError()
    {
        DongleRig rig;
        QVERIFY(rig.start({"--error", "AT+BLEADVSTART"}));
        rig.detectAndOpen();
        QTRY_COMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleDataTransmit);
        rig.dongle.setCurrentDongleProcessState(Dongle::DongleForceReset);
        QTRY_COMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleDataTransmit);
        QTRY_VERIFY(!rig.dongle.isWaitingForReply());
        for (int second = 0; second < 5; ++second)
            QVERIFY(rig.tick());
        // tick() does not fit here: the refusal leaves the reply outstanding, so it would wait its
        // full 5000 ms and return false.
        rig.scheduler.advance(Dongle::TimerIntervalMs);
        QTRY_COMPARE(rig.dongle.currentAtCmdState(), Dongle::at_error);
        QCOMPARE(rig.dongle.retryCount(), 1);
        QVERIFY(rig.dongle.isWaitingForReply());
        rig.scheduler.advance(Dongle::TimerIntervalMs);
        QCOMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleUartDetect);
        QCOMPARE(rig.dongle.previousDongleProcessState(), Dongle::DongleCommError);
        QVERIFY(!rig.dongle.isUartOpen());
        QVERIFY(rig.dongle.rejectedPorts().isEmpty()); // a known dongle in trouble is not passed by
        rig.scheduler.advance(Dongle::TimerIntervalMs);
        QCOMPARE(rig.dongle.currentDongleProcessState(), Dongle::DongleUartDetected);
    }

    void traceIsBoundedAndKeepsThePreviousPart()
    {
        QTemporaryDir dir;
        // The 100 entries come to at least 2890 bytes, more than two files of 1000 can hold, so
        // the oldest entries have to be dropped.
        ServiceDongleTrace trace(dir.filePath(QStringLiteral("temp.txt")), 1000);
        QCOMPARE(trace.previousFilePath(), dir.filePath(QStringLiteral("temp.previous.txt")));
        for (int i = 0; i < 100; ++i)
            trace.append(QStringLiteral(" Write data to dongle: AT %1").arg(i));
        QVERIFY(QFileInfo(trace.filePath()).size() <= 1000);
        QVERIFY(QFileInfo(trace.previousFilePath()).size() <= 1000);
        QVERIFY(readText(trace.filePath()).endsWith(QStringLiteral(" Write data to dongle: AT 99\n")));
        trace.clear();
        // QFileInfo reports 0 for a missing file too, so clear() may either empty the file or
        // remove it.
        QCOMPARE(QFileInfo(trace.filePath()).size(), 0);
    }

    void traceLiesInTheApplicationDataFolder()
    {
        ServiceDongleTrace trace;
        QCOMPARE(trace.filePath(), FileHelper::appDataPath() + QStringLiteral("/temp.txt"));
        QCOMPARE(ServiceDongleTrace::DefaultSizeLimit, qint64(1024 * 1024));
    }
};

// Q_OBJECT stands in a .cpp file here, so the moc output is included at the end, after the class
// definition it needs.
TAMVORIN_TEST_GUILESS_MAIN(TestDeviceSettingsServiceDongle)
#include "tst_devicesettingsservicedongle.moc"
