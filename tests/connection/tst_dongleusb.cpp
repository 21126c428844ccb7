/*
 * Checks the HID and serial dongle classes, the ring buffer and the connections built on the
 * dongles. In the HID tests a fake device records the 65-byte reports written to it and plays back
 * queued input; pollOnce() moves that input into the ring buffer, and read() or a delivery timer
 * takes it out. Except where the real polling thread is tested, the thread is off and a manual
 * scheduler is stepped, so the test decides when a poll or timer tick happens. The serial tests
 * work with a pseudo terminal or an empty port list.
 */
#include "TestEnvironment.h"

#include "FakeHidBackend.h"
#include "connection/ConnectionSignalLog.h"
#include "connection/ManualScheduler.h"
#include "connection/PseudoTerminalPair.h"

#include "core/connection/ConnectionDongleHid.h"
#include "core/connection/ConnectionDongleSerial.h"
#include "core/connection/DongleRingBuffer.h"
#include "core/connection/DongleUsbHid.h"
#include "core/connection/DongleUsbSerial.h"

#include <QSerialPort>
#include <QSignalSpy>

using namespace Tamvorin;
using TamvorinTest::ConnectionSignalLog;
using TamvorinTest::FakeHidBackend;
using TamvorinTest::FakeHidDevice;
using TamvorinTest::ManualScheduler;
using TamvorinTest::PseudoTerminalPair;

namespace {
// The device is shared with the backend, so a test can still queue input and inspect output after
// the dongle has taken over the backend. Members are destroyed in reverse order, so the scheduler
// outlives the dongle that was given a pointer to it.
struct HidRig
{
    std::shared_ptr<FakeHidDevice> device = std::make_shared<FakeHidDevice>();
    ManualScheduler scheduler;
    DongleUsbHid dongle{std::make_unique<FakeHidBackend>(device)};

    explicit HidRig(bool open = true)
    {
        // Must come before connectDongle(), which would otherwise start a thread that competes
        // with pollOnce() for the queued reports.
        dongle.setBackgroundPolling(false);
        dongle.setScheduler(&scheduler);
        if (open) {
            dongle.connectDongle();
            // Throws away the start reports, so the first takeOutput() in a test shows just what
            // that test caused.
            device->takeOutput();
        }
    }
};

// Byte 1 is the payload length in a data report, or a command code such as 0xFE. Without the cast,
// 0xFE would become -2 where char is signed.
QList<int> reportLengths(const QByteArrayList &reports)
{
    QList<int> lengths;
    for (const QByteArray &report : reports)
        lengths << quint8(report.at(1));
    return lengths;
}
} // namespace

class TestDongleUsb : public QObject
{
    Q_OBJECT
private slots:
    void ringBufferKeepsOrderAcrossTheEndAndCountsDrops()
    {
        DongleRingBuffer buffer;
        const QByteArray first(4000, 'a');
        QCOMPARE(buffer.append(first.constData(), int(first.size())), 0);
        QCOMPARE(buffer.takeAll(), first);
        // With the write position at 4000 of 4096, 96 of these 200 bytes fit before the end and
        // 104 continue at the start. The change from b to c would reveal the two parts being
        // returned in the wrong order.
        const QByteArray wrapped = QByteArray(100, 'b') + QByteArray(100, 'c');
        buffer.append(wrapped.constData(), int(wrapped.size()));
        QCOMPARE(buffer.takeAll(), wrapped);
        // append() stores what fits and returns the number of bytes it dropped: Capacity + 10
        // bytes into an empty buffer fill it and lose 10.
        const QByteArray tooMuch(DongleRingBuffer::Capacity + 10, 'd');
        QCOMPARE(buffer.append(tooMuch.constData(), int(tooMuch.size())), 10);
        QCOMPARE(buffer.size(), DongleRingBuffer::Capacity);
        QCOMPARE(buffer.droppedByteCount(), quint64(10));
    }

    void openFindsTheDongleAndStartsIt()
    {
        HidRig rig(false);
        QSignalSpy status(&rig.dongle, &Dongle::dongleStatusMessageChanged);
        QVERIFY(rig.dongle.connectDongle());
        QCOMPARE(rig.device->askedVendor, quint16(0x1325));
        QCOMPARE(rig.device->askedProduct, quint16(0xC029));
        const QByteArrayList reports = rig.device->takeOutput();
        QCOMPARE(reports.size(), 3);
        for (const QByteArray &report : reports) {
            QCOMPARE(report.size(), 65);
            QCOMPARE(report.at(0), '\0');
        }
        // Command 0xFC comes first, then the same payload twice. S_RUN, the carriage return and a
        // zero byte make 7 bytes; the length byte makes 8, given explicitly because a string
        // without a size would end at the zero.
        QCOMPARE(quint8(reports.at(0).at(1)), quint8(0xFC));
        QCOMPARE(reports.at(1).mid(1, 8), QByteArray("\x07S_RUN\r\0", 8));
        QCOMPARE(reports.at(2), reports.at(1));
        QCOMPARE(status.takeFirst().at(0).toString(), QStringLiteral("Connected to dongle"));
        QVERIFY(rig.dongle.connectDongle());
        QCOMPARE(status.takeFirst().at(0).toString(), QStringLiteral("Dongle already connected"));
    }

    void missingDongleCannotBeConnected()
    {
        HidRig rig(false);
        rig.device->paths.clear();
        QSignalSpy status(&rig.dongle, &Dongle::dongleStatusMessageChanged);
        QVERIFY(!rig.dongle.connectDongle());
        QCOMPARE(status.takeFirst().at(0).toString(), QStringLiteral("Can't connect to dongle"));
        QVERIFY(!rig.dongle.write("x"));
        QCOMPARE(status.takeFirst().at(0).toString(), QStringLiteral("Can't write to dongle, dongle not connected"));
        // Disconnecting a dongle that never opened succeeds, unlike connecting and writing, and
        // only reports the state.
        QVERIFY(rig.dongle.disconnectDongle());
        QCOMPARE(status.takeFirst().at(0).toString(), QStringLiteral("Dongle not connected"));
    }

    void writeSplitsIntoReportsOf63Bytes_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("lengths");
        // A report has room for 63 data bytes after the zero and the length, so 127 bytes become
        // 63 + 63 + 1. Exactly 63 bytes get no empty report after them, but empty data still sends
        // one report of length 0.
        QTest::newRow("127") << 127 << QList<int>{63, 63, 1};
        QTest::newRow("63") << 63 << QList<int>{63};
        QTest::newRow("64") << 64 << QList<int>{63, 1};
        QTest::newRow("empty") << 0 << QList<int>{0};
    }
    void writeSplitsIntoReportsOf63Bytes()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, lengths);
        HidRig rig;
        QByteArray data;
        // 63 is not a multiple of 26, so the three reports of the longest case start at different
        // letters and a swapped order would be noticed.
        for (int i = 0; i < size; ++i)
            data.append(char('A' + i % 26));
        QVERIFY(rig.dongle.write(data));
        const QByteArrayList reports = rig.device->takeOutput();
        QCOMPARE(reportLengths(reports), lengths);
        QCOMPARE(FakeHidDevice::dataOf(reports), data);
        for (const QByteArray &report : reports) {
            QCOMPARE(report.size(), 65);
            const int length = quint8(report.at(1));
            // The unused tail must be zero: a report of length 1 has 62 zero bytes from index 3
            // on.
            QCOMPARE(report.mid(2 + length), QByteArray(63 - length, '\0'));
        }
    }

    void failedReportWriteReachesTheCaller()
    {
        HidRig rig;
        // Set after the rig has opened the dongle, so only the write below meets the failure.
        rig.device->writesSucceed = false;
        QSignalSpy status(&rig.dongle, &Dongle::dongleStatusMessageChanged);
        QVERIFY(!rig.dongle.write("AT\r"));
        QCOMPARE(status.takeFirst().at(0).toString(), QStringLiteral("Writing to dongle failed"));
    }

    void pollKeepsAndAcknowledgesExpectedReports()
    {
        HidRig rig;
        // The expected number is 1 after opening. A matching report is stored, answered with
        // command 0xFE and moves the expected number to 2.
        rig.device->queueInput(1, "OK");
        rig.dongle.pollOnce();
        QCOMPARE(reportLengths(rig.device->takeOutput()), QList<int>{0xFE});
        QCOMPARE(rig.dongle.expectedSequenceNumber(), quint8(2));
        QCOMPARE(rig.dongle.read(), QByteArray("OK"));

        // Out of sequence, or with length 0: neither kept nor acknowledged.
        rig.device->queueInput(5, "XX");
        rig.dongle.pollOnce();
        // Byte 1, the length, stays 0 while byte 2 carries the expected sequence number, so the
        // length alone causes the refusal.
        QByteArray empty(65, '\0');
        empty[2] = 2;
        rig.device->inputReports.enqueue(empty);
        rig.dongle.pollOnce();
        QVERIFY(rig.device->takeOutput().isEmpty());
        // The number of a refused report is still recorded as last received, but the expected
        // number stays where it was. That is what allows the repeat below to be accepted.
        QCOMPARE(rig.dongle.lastReceivedSequenceNumber(), quint8(2));
        QCOMPARE(rig.dongle.expectedSequenceNumber(), quint8(2));
        QVERIFY(rig.dongle.read().isEmpty());

        // The repeated report is taken.
        rig.device->queueInput(2, "AB");
        rig.dongle.pollOnce();
        QCOMPARE(rig.dongle.read(), QByteArray("AB"));
    }

    void sequenceNumberStartsAgainAfter254()
    {
        HidRig rig;
        // After 254 the expected number goes to 1, not to 255 or 0. The 254 acknowledgements show
        // that no report was refused on the way.
        for (int sequence = 1; sequence <= 254; ++sequence) {
            rig.device->queueInput(quint8(sequence), "z");
            rig.dongle.pollOnce();
        }
        QCOMPARE(rig.device->takeOutput().size(), 254);
        QCOMPARE(rig.dongle.expectedSequenceNumber(), quint8(1));
        rig.device->queueInput(1, "y");
        rig.dongle.pollOnce();
        QCOMPARE(rig.device->takeOutput().size(), 1);
        QCOMPARE(rig.dongle.read(), QByteArray(254, 'z') + "y");
    }

    void deliveryRunsOnlyWhileReceiving()
    {
        HidRig rig;
        QSignalSpy received(&rig.dongle, &Dongle::dongleReceivedData);
        rig.device->queueInput(1, "early");
        rig.dongle.pollOnce();
        rig.scheduler.advance(200);
        QVERIFY(received.isEmpty()); // waits in the buffer while delivery is off

        rig.dongle.setReceiving(true);
        // The first delivery comes a full interval after receiving is switched on, even for data
        // that is already buffered.
        rig.scheduler.advance(DongleUsbHid::DeliveryIntervalMs - 1);
        QVERIFY(received.isEmpty());
        rig.scheduler.advance(1);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received.takeFirst().at(0).toByteArray(), QByteArray("early"));
        rig.scheduler.advance(500);
        QVERIFY(received.isEmpty()); // nothing new, nothing emitted
        rig.dongle.setReceiving(false);
        // Switching off must also cancel the scheduled tick, not just ignore it when it comes.
        QVERIFY(rig.scheduler.pendingTaskCount() == 0);
    }

    void fullRingBufferDropsAndCounts()
    {
        HidRig rig;
        // 62 bytes fill an input report: 65 less the three that precede the data.
        const QByteArray chunk(62, 'q');
        // 67 reports of 62 bytes are 4154 bytes: 58 do not fit.
        for (int sequence = 1; sequence <= 67; ++sequence) {
            rig.device->queueInput(quint8(sequence), chunk);
            rig.dongle.pollOnce();
        }
        // 66 reports hold 4092 bytes, so the 67th is split: 4 of its bytes are kept and 58 are
        // counted as dropped.
        QCOMPARE(rig.dongle.droppedByteCount(), quint64(67 * 62 - 4096));
        QCOMPARE(rig.dongle.read().size(), 4096);
    }

    void backgroundThreadPollsUntilClosed()
    {
        auto device = std::make_shared<FakeHidDevice>();
        DongleUsbHid dongle(std::make_unique<FakeHidBackend>(device));
        QSignalSpy received(&dongle, &Dongle::dongleReceivedData);
        // Queued before connecting, so the thread finds it on whichever poll comes first. The QTRY
        // macro below runs the event loop until the delivery arrives.
        device->queueInput(1, "thread");
        QVERIFY(dongle.connectDongle());
        QVERIFY(dongle.isPolling());
        dongle.setReceiving(true);
        QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 5000);
        QCOMPARE(received.first().at(0).toByteArray(), QByteArray("thread"));
        QVERIFY(dongle.disconnectDongle());
        QVERIFY(!dongle.isPolling());
        QVERIFY(!device->open);
        const QByteArrayList reports = device->takeOutput();
        QCOMPARE(quint8(reports.last().at(1)), quint8(0xFD)); // the stop report
    }

    // Plays the module's side of a reset by hand. A reply needs two steps to reach the connection:
    // pollOnce() puts it into the ring buffer, and one delivery interval later the timer hands it
    // on.
    void hidTransportRunsTheAtProtocolThroughReports()
    {
        auto device = std::make_shared<FakeHidDevice>();
        ManualScheduler scheduler;
        ConnectionDongleHid connection(std::make_unique<FakeHidBackend>(device));
        QCOMPARE(connection.connectionType(), ConnectionType_DongleHid);
        QCOMPARE(connection.connectionName(), QStringLiteral("Bluetooth LE (Dongle)"));
        connection.hidDongle()->setBackgroundPolling(false);
        connection.setScheduler(&scheduler);
        ConnectionSignalLog log(&connection);

        connection.queueReset();
        // Removes the start reports that opening the dongle has sent, leaving only the text sent
        // after the settle delay.
        device->takeOutput();
        scheduler.advance(ConnectionDongle::ResetSettleDelayMs);
        QCOMPARE(FakeHidDevice::dataOf(device->takeOutput()), QByteArray("+++\rAT\r"));
        device->queueInput(1, "\r\nOK\r\n");
        connection.hidDongle()->pollOnce();
        scheduler.advance(DongleUsbHid::DeliveryIntervalMs);
        // This also holds the 0xFE acknowledgement of the poll, which dataOf() leaves out.
        const QByteArrayList reports = device->takeOutput();
        QCOMPARE(FakeHidDevice::dataOf(reports), QByteArray("ATRST\r"));
        device->queueInput(2, "PAN1720");
        connection.hidDongle()->pollOnce();
        scheduler.advance(DongleUsbHid::DeliveryIntervalMs);
        QCOMPARE(log.lines("error"), QStringList{"error 0 1"});
    }

    void serialDongleOpensTheBridgePortAndDeliversOnlyWhileReceiving()
    {
        PseudoTerminalPair pty;
        QVERIFY2(pty.start(), qPrintable(pty.errorString()));
        DongleUsbSerial dongle;
        const QString port = pty.programEnd();
        // The bridge is listed second, so it must be found by its description; taking the first
        // port would fail.
        dongle.setPortLister([port]() {
            return QList<SerialPortDescription>{{"/dev/null-port", "Other"}, {port, DongleUsbSerial::BridgeDescription}};
        });
        QVERIFY(dongle.connectDongle());
        QCOMPARE(dongle.portName(), port);

        QSerialPort module;
        module.setPortName(pty.instrumentEnd());
        QVERIFY(module.open(QIODevice::ReadWrite));
        QSignalSpy received(&dongle, &Dongle::dongleReceivedData);

        QVERIFY(dongle.write("ATDILE\r"));
        QTRY_COMPARE_WITH_TIMEOUT(module.bytesAvailable(), qint64(7), 5000);
        QCOMPARE(module.readAll(), QByteArray("ATDILE\r"));

        module.write("stale");
        module.flush();
        // Lets the event loop bring the bytes in. Without the wait, an empty spy would prove
        // nothing.
        QTest::qWait(100);
        QVERIFY(received.isEmpty());
        dongle.setReceiving(true); // drops what came before
        module.write("OK\r\n");
        module.flush();
        QTRY_VERIFY_WITH_TIMEOUT(!received.isEmpty(), 5000);
        // A serial port may hand over its bytes in pieces, so the signals are joined before
        // comparing. Leftover stale bytes would show up at the front.
        QByteArray all;
        for (const QList<QVariant> &signal : std::as_const(received))
            all += signal.at(0).toByteArray();
        QCOMPARE(all, QByteArray("OK\r\n"));
        QVERIFY(dongle.disconnectDongle());
    }

    void serialDongleWithoutBridgeCannotConnect()
    {
        ConnectionDongleSerial connection;
        QCOMPARE(connection.connectionType(), ConnectionType_DongleSerial);
        QCOMPARE(connection.connectionName(), QStringLiteral("Bluetooth LE (Service Dongle)"));
        // With no port to choose, queueReset() must log the error before it returns, since nothing
        // here runs the event loop.
        connection.serialDongle()->setPortLister([]() { return QList<SerialPortDescription>{}; });
        ConnectionSignalLog log(&connection);
        connection.queueReset();
        QCOMPARE(log.lines("error"), QStringList{"error 1 1"});
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestDongleUsb)
#include "tst_dongleusb.moc"
