/*
 * Runs the firmware updater against a fake connection and a manually advanced clock, from the
 * subscription through start command, size, image data and verification to the reported outcome.
 * The updater sends one write, waits for the event that confirms it and only then goes on, while a
 * watchdog covers the case that nothing comes. A simulated module, or the test itself, ends the
 * pending writes and supplies the replies. Nothing happens in real time: module.run() moves the
 * exchange on until it stalls, and scheduler.advance() lets the watchdog expire. One test uses the
 * demo transport in place of the fake.
 */
#include "TestEnvironment.h"

#include "connection/FakeConnection.h"
#include "connection/ManualScheduler.h"
#include "device/SimulatedFirmwareModule.h"

#include "core/connection/ConnectionDemo.h"
#include "core/device/QorbsFirmwareUpdater.h"
#include "core/measurement/QorbsGattProfile.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

using namespace Tamvorin;
using TamvorinTest::FakeConnection;
using TamvorinTest::ManualScheduler;
using TamvorinTest::SimulatedFirmwareModule;

namespace {
const QString Address = QStringLiteral("AA");

// Bytes that differ from their neighbours, so that a shifted or repeated chunk shows.
QByteArray patternImage(int size)
{
    QByteArray image(size, '\0');
    // The factor 7 alone would repeat the pattern after 256 bytes; i / 251 moves it on. Byte 0 is
    // 0, byte 256 is (1792 + 1) & 0xFF = 1.
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 7 + i / 251) & 0xFF);
    return image;
}
} // namespace

class TestQorbsFirmwareUpdater : public QObject
{
    Q_OBJECT

    // An updater on a connected fake whose writes wait for the module (or the
    // test) to end them; the connection's events reach the updater as the
    // device forwards them.
    struct Rig
    {
        // The default of 25 bytes is the shortest image that needs the first write of 4 bytes, a
        // full chunk of 20 and a shorter rest.
        explicit Rig(const QByteArray &image = patternImage(25))
            : updater(&connection)
            , progress(&updater, &QorbsFirmwareUpdater::dataTransferProgressChanged)
        {
            connection.setScheduler(&scheduler);
            connection.reportConnectedAddress(Address);
            connection.reportConnected(true, Address);
            connection.setDeferredCompletion(true);
            // The same clock as the connection's, so that one advance() moves the watchdog and the
            // transport together.
            updater.setScheduler(&scheduler);
            QObject::connect(&connection, &Connection::receivedGattDataChanged, &updater,
                             &QorbsFirmwareUpdater::onReceivedGattDataChanged);
            imagePath = writeImage(QStringLiteral("module.ota_bin_signed"), image);
        }

        // The file is closed when it goes out of scope on return, so its bytes are on disk before
        // the updater opens the path.
        QString writeImage(const QString &name, const QByteArray &bytes)
        {
            const QString path = dir.filePath(name);
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(bytes);
            return path;
        }

        QStringList reports() const
        {
            QStringList lines;
            // Each signal carries the progress and a text. Four significant digits hide the
            // float's rounding: 24 / 25 reads "0.96".
            for (const QList<QVariant> &args : progress)
                lines.append(QStringLiteral("%1 %2").arg(double(args.at(0).toFloat()), 0, 'g', 4).arg(args.at(1).toString()));
            return lines;
        }
        QStringList statusWords() const
        {
            // These words travel in the same text argument as the readable messages and must match
            // the updater's spelling letter for letter, "SUCCESFUL" included; another spelling
            // would drop out of the list unnoticed.
            static const QStringList words{"STARTED", "SUCCESFUL", "ABORTED", "TIMEOUT"};
            QStringList found;
            for (const QList<QVariant> &args : progress) {
                if (words.contains(args.at(1).toString()))
                    found.append(args.at(1).toString());
            }
            return found;
        }
        QList<float> sendingValues() const
        {
            QList<float> values;
            for (const QList<QVariant> &args : progress) {
                if (args.at(1).toString() == QLatin1String("Sending firmware data"))
                    values.append(args.at(0).toFloat());
            }
            return values;
        }
        void notifyControl(const QByteArray &value)
        {
            connection.notify(QorbsGatt::firmwareUpdateService(), QorbsGatt::firmwareUpdateControlPoint(), value);
        }

        // The order matters: the updater and the spy are constructed on members above them, and
        // destruction in reverse order ends the updater while its connection and scheduler still
        // exist.
        QTemporaryDir dir;
        ManualScheduler scheduler;
        FakeConnection connection;
        QorbsFirmwareUpdater updater;
        QSignalSpy progress;
        QString imagePath;
    };

private slots:
    void constructionSendsNothing()
    {
        Rig rig;
        QVERIFY(rig.connection.calls().isEmpty());
        // Subscribing is also the resting state, before a start and after an end, so isActive()
        // and not the state tells whether an update runs.
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Subscribing));
        QVERIFY(!rig.updater.isWatchdogRunning());
        QVERIFY(rig.updater.parent() == nullptr);
        QCOMPARE(rig.updater.connection(), &rig.connection);
        QCOMPARE(rig.updater.remainingRetries(), 5);
    }

    void startSubscribesToTheControlPoint()
    {
        Rig rig;
        rig.updater.startUpdate(rig.imagePath, Address);
        QCOMPARE(rig.updater.deviceAddress(), Address);
        QCOMPARE(rig.updater.firmwareFilePath(), rig.imagePath);
        QVERIFY(rig.updater.isWatchdogRunning());
        const auto calls = rig.connection.calls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.at(0).action, ActionType_WritingGattDescriptor);
        QCOMPARE(calls.at(0).address, Address);
        QCOMPARE(calls.at(0).serviceUuid, QBluetoothUuid(QStringLiteral("A86ABC2D-D44C-442E-99F7-80059A873E36")));
        QCOMPARE(calls.at(0).characteristicUuid, QBluetoothUuid(QStringLiteral("1BD19C14-B78A-4E0F-AEB5-8E0352BAC382")));
        QCOMPARE(calls.at(0).descriptorUuid, QBluetoothUuid(quint16(0x2902)));
        // The value 2, low byte first, in the client characteristic configuration descriptor
        // (0x2902) asks for indications rather than notifications.
        QCOMPARE(calls.at(0).data, QByteArray::fromHex("0200"));
        // STARTED belongs to the start command, which is not sent until the subscription is
        // confirmed or the watchdog expires.
        QCOMPARE(rig.progress.count(), 0);
    }

    // Images of the sizes that matter for chunking, and the largest the
    // module can be told about, arrive byte for byte with the Part's wire
    // sequence; the progress never leaves 0..1 and never goes back.
    void transferDeliversImageByteForByte_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("sizeCommand");
        QTest::addColumn<int>("dataWrites");
        QTest::addColumn<QList<float>>("progress"); // empty: not compared one by one
        QTest::newRow("1 byte") << 1 << "020100" << 2 << QList<float>{1.0f};
        QTest::newRow("4 bytes") << 4 << "020400" << 2 << QList<float>{1.0f};
        QTest::newRow("24 bytes") << 24 << "021800" << 3 << QList<float>{1.0f, 1.0f};
        // The data goes out as 4 bytes, chunks of up to 20 and an empty write at the end. For 25
        // bytes that is 4 + 20 + 1 + 0, four writes; for 23024 it is 1 + 23020 / 20 + 1 = 1153.
        // The size follows the command byte 02 with its low byte first: 25 is 0x0019, hence
        // "1900".
        QTest::newRow("25 bytes") << 25 << "021900" << 4 << QList<float>{24.0f / 25, 1.0f, 1.0f};
        QTest::newRow("23024 bytes") << 23024 << "02f059" << 1153 << QList<float>{};
        QTest::newRow("65535 bytes") << 65535 << "02ffff" << 3279 << QList<float>{};
    }

    void transferDeliversImageByteForByte()
    {
        QFETCH(int, size);
        QFETCH(QString, sizeCommand);
        QFETCH(int, dataWrites);
        QFETCH(QList<float>, progress);
        const QByteArray image = patternImage(size);
        Rig rig(image);
        SimulatedFirmwareModule module(&rig.connection);

        rig.updater.startUpdate(rig.imagePath, Address);
        module.run();

        QCOMPARE(module.receivedImage(), image);
        QCOMPARE(module.dataWrites(), dataWrites);
        const QStringList wire = module.wire();
        QCOMPARE(wire.mid(0, 5), QStringList({"D 0200", "C 01", "I 00", "C " + sizeCommand, "I 00"}));
        QCOMPARE(wire.at(5), "W " + QString::fromLatin1(image.left(4).toHex()));
        // The empty data write marks the end of the image; the verification command 03 follows it.
        QCOMPARE(wire.mid(wire.size() - 3), QStringList({"W ", "C 03", "I 00"}));
        // Every chunk but the last holds 20 bytes.
        for (int i = 6; i < wire.size() - 4; ++i)
            QCOMPARE(wire.at(i).size(), 2 + 40);

        QCOMPARE(rig.statusWords(), QStringList({"STARTED", "SUCCESFUL"}));
        const QList<float> values = rig.sendingValues();
        // The first data write brings no report of its own, but the empty one at the end does.
        QCOMPARE(values.size(), dataWrites - 1);
        if (!progress.isEmpty())
            QCOMPARE(values, progress);
        for (int i = 0; i < values.size(); ++i) {
            QVERIFY2(values.at(i) >= 0.0f && values.at(i) <= 1.0f, qPrintable(QString::number(values.at(i))));
            if (i > 0)
                QVERIFY(values.at(i) >= values.at(i - 1));
        }
        QCOMPARE(values.last(), 1.0f);
        QVERIFY(!rig.updater.isActive());
        QVERIFY(!rig.updater.isWatchdogRunning());
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Subscribing));
    }

    void reportsFollowTheTransferSteps()
    {
        Rig rig(patternImage(25));
        SimulatedFirmwareModule module(&rig.connection);
        rig.updater.startUpdate(rig.imagePath, Address);
        module.run();
        // With 25 bytes the three reports belong to 24 bytes sent, the last byte, and the empty
        // write, which repeats the 1. The readable message comes before its status word, at the
        // start and at the end.
        QCOMPARE(rig.reports(), QStringList({"0 Starting firmware update", "0 STARTED", "0.96 Sending firmware data",
                                             "1 Sending firmware data", "1 Sending firmware data",
                                             "1 Firmware verification", "1 Firmware update complete", "1 SUCCESFUL"}));
    }

    // What the module says at verification decides; after a rejection a late
    // acceptance changes nothing.
    void verdictDecidesTheOutcome_data()
    {
        QTest::addColumn<QByteArray>("verdict");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("stillWaiting");
        QTest::newRow("00 passes") << QByteArray::fromHex("00") << QStringList{"STARTED", "SUCCESFUL"} << false;
        // The edge between waiting and rejecting: 80 leaves the update running, 81 already ends
        // it.
        QTest::newRow("80 is no verdict") << QByteArray::fromHex("80") << QStringList{"STARTED"} << true;
        QTest::newRow("81 rejects") << QByteArray::fromHex("81") << QStringList{"STARTED", "ABORTED"} << false;
        QTest::newRow("ff rejects") << QByteArray::fromHex("ff55") << QStringList{"STARTED", "ABORTED"} << false;
    }

    void verdictDecidesTheOutcome()
    {
        QFETCH(QByteArray, verdict);
        QFETCH(QStringList, words);
        QFETCH(bool, stillWaiting);
        Rig rig;
        SimulatedFirmwareModule module(&rig.connection);
        module.verifyReply = verdict;
        rig.updater.startUpdate(rig.imagePath, Address);
        module.run();
        QCOMPARE(rig.statusWords(), words);
        QCOMPARE(rig.updater.isActive(), stillWaiting);
        // The rest holds for a finished update; here a later reply could still decide.
        if (stillWaiting)
            return;
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Subscribing));
        rig.notifyControl(QByteArray(1, '\0')); // late acceptance
        // Far beyond the watchdog's limits, so a timer left running would add a word.
        rig.scheduler.advance(60000);
        QCOMPARE(rig.statusWords(), words);
    }

    void rejectedImageReportsAbortedWithProgressZero()
    {
        Rig rig;
        SimulatedFirmwareModule module(&rig.connection);
        module.verifyReply = QByteArray::fromHex("81");
        rig.updater.startUpdate(rig.imagePath, Address);
        module.run();
        // The progress falls back from 1 to 0, so a rejected image does not look complete.
        QCOMPARE(rig.reports().mid(rig.reports().size() - 2),
                 QStringList({"0 Firmware update aborted", "0 ABORTED"}));
        QVERIFY(!rig.updater.isWatchdogRunning());
    }

    // Files the module cannot be given are refused before anything is sent.
    void unusableFileIsRefusedBeforeSending_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("size"); // -1: no file
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing.ota_bin_signed" << -1 << "The firmware file cannot be read.";
        QTest::newRow("no path") << "" << -1 << "The firmware file cannot be read.";
        QTest::newRow("empty") << "empty.ota_bin_signed" << 0 << "The firmware file is empty.";
        // The size command has two bytes for the length, so 65535 is the most it can name; 65536
        // would be announced as 0.
        QTest::newRow("one byte beyond 16 bits")
                << "big.ota_bin_signed" << 65536
                << "The firmware file is too large for a sensor module (65536 bytes, at most 65535).";
    }

    void unusableFileIsRefusedBeforeSending()
    {
        QFETCH(QString, name);
        QFETCH(int, size);
        QFETCH(QString, reason);
        Rig rig;
        QString path;
        // The row "no path" keeps the null string, while "missing" names a file in the existing
        // directory that was never written.
        if (!name.isEmpty())
            path = size >= 0 ? rig.writeImage(name, patternImage(size)) : rig.dir.filePath(name);
        rig.updater.startUpdate(path, Address);
        QCOMPARE(rig.reports(), QStringList({"0 " + reason, "0 ABORTED"}));
        QVERIFY(rig.connection.calls().isEmpty());
        QVERIFY(!rig.updater.isActive());
        QVERIFY(!rig.updater.isWatchdogRunning());
        rig.scheduler.advance(60000);
        // The reason and ABORTED, and nothing more after a minute: a refused start leaves no
        // watchdog running.
        QCOMPARE(rig.progress.count(), 2);
    }

    void missingStartReplySendsStartAgain()
    {
        Rig rig;
        SimulatedFirmwareModule module(&rig.connection);
        // An empty reply means that the module confirms the write but sends no indication.
        module.startReply.clear();
        rig.updater.startUpdate(rig.imagePath, Address);
        module.run();
        QCOMPARE(module.wire(), QStringList({"D 0200", "C 01"}));
        // One millisecond short of the watchdog's 2000. The reply is switched on in that gap, so
        // the repeated start command is the one that gets answered.
        rig.scheduler.advance(1999);
        QVERIFY(!rig.connection.hasPendingCall());
        module.startReply = QByteArray(1, '\0');
        rig.scheduler.advance(1);
        module.run();
        QCOMPARE(module.wire().mid(0, 5), QStringList({"D 0200", "C 01", "C 01", "I 00", "C 021900"}));
        QCOMPARE(rig.updater.remainingRetries(), 4);
        // STARTED is reported with each start command, so a repeat shows twice.
        QCOMPARE(rig.statusWords(), QStringList({"STARTED", "STARTED", "SUCCESFUL"}));
    }

    void missingSizeReplyGoesOnWithTheData()
    {
        Rig rig;
        SimulatedFirmwareModule module(&rig.connection);
        module.sizeReply.clear();
        rig.updater.startUpdate(rig.imagePath, Address);
        module.run();
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Announcing));
        // Unlike the start command, the size is not sent again: the watchdog moves on to the data,
        // and the first 4 bytes count as sent.
        rig.scheduler.advance(2000);
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Transferring));
        QCOMPARE(rig.updater.sentBytes(), 4);
        module.run();
        QCOMPARE(module.receivedImage(), patternImage(25));
        QCOMPARE(rig.statusWords(), QStringList({"STARTED", "SUCCESFUL"}));
    }

    void unconfirmedSubscriptionStillSendsStart()
    {
        Rig rig;
        rig.updater.startUpdate(rig.imagePath, Address);
        // No module is attached and completion is deferred, so the descriptor write stays open.
        // The watchdog still moves on to Starting.
        rig.scheduler.advance(2000); // the descriptor write still runs
        const auto writes = rig.connection.calls(ActionType_WritingGattData);
        QCOMPARE(writes.size(), 0); // queued behind the descriptor write
        QCOMPARE(rig.connection.queuedCommandCount(), 1);
        // Reported when the command is handed to the connection, not when it is written.
        QCOMPARE(rig.statusWords(), QStringList({"STARTED"}));
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Starting));
    }

    // The budget belongs to the updater: retries spent in one update are
    // missing in the next, and a reported TIMEOUT refills it.
    void retryBudgetSpansUpdatesAndRefillsOnTimeout()
    {
        Rig rig;
        SimulatedFirmwareModule module(&rig.connection);
        module.startReply.clear();
        rig.updater.startUpdate(rig.imagePath, Address);
        module.run();
        // Three expiries, three repeated start commands: 5 - 3 = 2 retries left. The run() after
        // each lets the repeated write finish.
        for (int i = 0; i < 3; ++i) {
            rig.scheduler.advance(2000);
            module.run();
        }
        QCOMPARE(rig.updater.remainingRetries(), 2);
        // A new start does not refill the budget, so two more expiries bring it to 0.
        rig.updater.startUpdate(rig.imagePath, Address);
        module.run();
        rig.scheduler.advance(2000);
        module.run();
        rig.scheduler.advance(2000);
        module.run();
        QCOMPARE(rig.updater.remainingRetries(), 0);
        QVERIFY(!rig.statusWords().contains("TIMEOUT"));
        // Reaching 0 does not end the update; the next expiry does, and it also restores the 5.
        rig.scheduler.advance(2000);
        QCOMPARE(rig.reports().last(), "0 TIMEOUT");
        QCOMPARE(rig.updater.remainingRetries(), 5);
        QVERIFY(!rig.updater.isActive());
        // Taken after the timeout, to show that the idle updater sends nothing more.
        const int sent = int(rig.connection.calls().size());
        rig.scheduler.advance(60000);
        module.run();
        QCOMPARE(int(rig.connection.calls().size()), sent);
    }

    // A module that stops confirming in the middle of the image ends the
    // update; nothing is sent twice.
    void silentModuleDuringTransferTimesOut()
    {
        Rig rig(patternImage(200));
        SimulatedFirmwareModule module(&rig.connection);
        module.silentAfterDataWrites = 3;
        rig.updater.startUpdate(rig.imagePath, Address);
        module.run();
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Transferring));
        QVERIFY(rig.updater.isWatchdogRunning());
        const int writes = int(rig.connection.calls().size());
        // Each expiry in this state uses up a retry without sending the chunk again. Five of them
        // empty the budget and the sixth, after 12 seconds in all, ends the update.
        rig.scheduler.advance(5 * 2000);
        QVERIFY(!rig.statusWords().contains("TIMEOUT"));
        rig.scheduler.advance(2000);
        QCOMPARE(rig.statusWords(), QStringList({"STARTED", "TIMEOUT"}));
        QCOMPARE(int(rig.connection.calls().size()), writes);
        QVERIFY(!rig.updater.isActive());
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Subscribing));
    }

    void silentVerificationTimesOutAfterTheLongerLimit()
    {
        Rig rig;
        SimulatedFirmwareModule module(&rig.connection);
        module.verifySilent = true;
        rig.updater.startUpdate(rig.imagePath, Address);
        module.run();
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Verifying));
        // The verification has a limit of its own, and a single expiry ends the update although
        // retries are left.
        QCOMPARE(rig.updater.watchdogInterval(), QorbsFirmwareUpdater::VerifyTimeoutMs);
        rig.scheduler.advance(QorbsFirmwareUpdater::VerifyTimeoutMs - 1);
        QCOMPARE(rig.statusWords(), QStringList({"STARTED"}));
        rig.scheduler.advance(1);
        QCOMPARE(rig.statusWords(), QStringList({"STARTED", "TIMEOUT"}));
        rig.notifyControl(QByteArray(1, '\0')); // too late
        QCOMPARE(rig.statusWords(), QStringList({"STARTED", "TIMEOUT"}));
    }

    // Replies that arrive out of turn change nothing.
    void strayRepliesAreIgnored()
    {
        Rig rig(patternImage(200));
        SimulatedFirmwareModule module(&rig.connection);
        rig.updater.startUpdate(rig.imagePath, Address);
        // Each step lets the module deal with one write, which puts the updater in the middle of
        // the image with most of the 200 bytes still to go.
        for (int i = 0; i < 6; ++i)
            module.step(); // descriptor, start, size, first data write and two chunks
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Transferring));
        const int sent = rig.updater.sentBytes();
        rig.notifyControl(QByteArray(1, '\0'));
        // 81 would end the update during verification; while data is sent the control point has no
        // say.
        rig.notifyControl(QByteArray::fromHex("81"));
        QCOMPARE(rig.updater.sentBytes(), sent);
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Transferring));
        module.run();
        QCOMPARE(module.receivedImage(), patternImage(200));
        QCOMPARE(rig.statusWords(), QStringList({"STARTED", "SUCCESFUL"}));
    }

    void dataConfirmationBeforeTheTransferOnlyStopsTheWatchdog()
    {
        Rig rig;
        SimulatedFirmwareModule module(&rig.connection);
        module.startReply.clear();
        rig.updater.startUpdate(rig.imagePath, Address);
        module.run();
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Starting));
        QVERIFY(rig.updater.isWatchdogRunning());
        // The event for the image data characteristic stops the watchdog even in Starting, but the
        // state stays and no data is sent: the calls remain the descriptor write and the start
        // command.
        rig.connection.notify(QorbsGatt::firmwareUpdateService(), QorbsGatt::firmwareUpdateImageData(), QByteArray());
        QVERIFY(!rig.updater.isWatchdogRunning());
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Starting));
        QCOMPARE(rig.connection.calls().size(), 2);
    }

    void foreignEventsAreIgnored_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("ownConnection");
        QTest::addColumn<QBluetoothUuid>("service");
        QTest::addColumn<QBluetoothUuid>("characteristic");
        const QBluetoothUuid service = QorbsGatt::firmwareUpdateService();
        const QBluetoothUuid control = QorbsGatt::firmwareUpdateControlPoint();
        const QBluetoothUuid data = QorbsGatt::firmwareUpdateImageData();
        // Each row changes one thing against an event the updater would accept: the address, the
        // connection, the service or the characteristic.
        QTest::newRow("other module") << "BB" << true << service << control;
        QTest::newRow("other connection") << Address << false << service << control;
        QTest::newRow("other service") << Address << true << QorbsGatt::measurementService() << control;
        QTest::newRow("other module, image data") << "BB" << true << service << data;
        QTest::newRow("other connection, image data") << Address << false << service << data;
        QTest::newRow("third characteristic") << Address << true << service << QorbsGatt::firmwareUpdateCharacteristic();
    }

    void foreignEventsAreIgnored()
    {
        QFETCH(QString, address);
        QFETCH(bool, ownConnection);
        QFETCH(QBluetoothUuid, service);
        QFETCH(QBluetoothUuid, characteristic);
        Rig rig;
        FakeConnection other;
        rig.updater.startUpdate(rig.imagePath, Address);
        // While this write runs, a matching control point event would count as its confirmation
        // and bring STARTED, so an unchanged progress count proves that the event was turned away.
        QCOMPARE(rig.connection.currentAction(), ActionType_WritingGattDescriptor);
        rig.updater.onReceivedGattDataChanged(QByteArray(), ownConnection ? &rig.connection : &other, address, service,
                                              characteristic, QByteArray());
        QCOMPARE(rig.progress.count(), 0);
        QVERIFY(rig.updater.isWatchdogRunning());
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Subscribing));
    }

    void controlPointIndicationOutsideTheDescriptorWriteIsIgnored()
    {
        Rig rig;
        rig.updater.startUpdate(rig.imagePath, Address);
        // Cutting the forwarding lets the descriptor write end without the updater hearing of it.
        // The event handed over by hand then meets an idle connection, and while subscribing the
        // updater accepts a control point event only during the descriptor write.
        QObject::disconnect(&rig.connection, nullptr, &rig.updater, nullptr);
        rig.connection.finishPending(); // not forwarded: the updater missed the confirmation
        QCOMPARE(rig.connection.currentAction(), ActionType_Idle);
        rig.updater.onReceivedGattDataChanged(QByteArray(1, '\0'), &rig.connection, Address,
                                              QorbsGatt::firmwareUpdateService(),
                                              QorbsGatt::firmwareUpdateControlPoint(), QByteArray());
        QCOMPARE(rig.progress.count(), 0);
        // The watchdog sends the start command anyway.
        rig.scheduler.advance(2000);
        QCOMPARE(rig.statusWords(), QStringList({"STARTED"}));
        // The connection is idle, so the command goes out at once instead of waiting in the queue
        // as it does behind an open descriptor write.
        QCOMPARE(rig.connection.calls(ActionType_WritingGattData).size(), 1);
    }

    void newStartBeginsAfresh()
    {
        Rig rig;
        const QString other = rig.writeImage(QStringLiteral("other.ota_bin_signed"), patternImage(30));
        rig.updater.startUpdate(rig.imagePath, Address);
        rig.scheduler.advance(1500);
        rig.updater.startUpdate(other, Address);
        // 3000 ms after the first start but 1500 after the second, so a watchdog still counting
        // from the first would have expired.
        rig.scheduler.advance(1500); // the watchdog restarted with the new start
        QCOMPARE(rig.progress.count(), 0);
        QCOMPARE(rig.updater.firmwareFilePath(), other);
        QCOMPARE(rig.connection.calls(ActionType_WritingGattDescriptor).size(), 1); // second one still queued
        QCOMPARE(rig.connection.queuedCommandCount(), 1);
        // Attached late, the module first works through both descriptor writes; the image it then
        // receives is the second one.
        SimulatedFirmwareModule module(&rig.connection);
        module.run();
        QCOMPARE(module.receivedImage(), patternImage(30));
    }

    void progressStaysWithinZeroAndOne_data()
    {
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("size");
        QTest::addColumn<float>("progress");
        QTest::newRow("first chunk") << 24 << 25 << 0.96f;
        // 44 is 4 + 20 + 20, the count when the last, shorter chunk of a 25-byte image is taken as
        // full; 44 / 25 is cut to 1.
        QTest::newRow("beyond the end") << 44 << 25 << 1.0f;
        // A size of 0 gives 1 and must not be divided by.
        QTest::newRow("empty image") << 4 << 0 << 1.0f;
        QTest::newRow("nothing sent") << 0 << 100 << 0.0f;
    }

    void progressStaysWithinZeroAndOne()
    {
        QFETCH(int, sent);
        QFETCH(int, size);
        QFETCH(float, progress);
        QCOMPARE(QorbsFirmwareUpdater::progressOf(sent, size), progress);
    }

    // The demo transport's module takes an image as a module does, so the
    // applet runs on Demo.
    void demoModuleInstallsTheImage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qorbs_1_11_000.ota_bin_signed"));
        const QByteArray image = patternImage(1001);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image);
        // Closed here because the file object lives on to the end of the test, and buffered bytes
        // might not yet be on disk when the updater reads the path.
        file.close();
        ManualScheduler scheduler;
        ConnectionDemo demo;
        demo.setScheduler(&scheduler);
        demo.queueConnectToDevice(QStringLiteral("1"));
        scheduler.advance(ConnectionDemo::ConnectDelayMs);
        QVERIFY(demo.isDeviceConnected());
        QorbsFirmwareUpdater updater(&demo);
        updater.setScheduler(&scheduler);
        QObject::connect(&demo, &Connection::receivedGattDataChanged, &updater,
                         &QorbsFirmwareUpdater::onReceivedGattDataChanged);
        QSignalSpy progress(&updater, &QorbsFirmwareUpdater::dataTransferProgressChanged);
        updater.startUpdate(path, QStringLiteral("1"));
        // 1001 bytes take 1 + 50 + 1 data writes and four others, so 2000 rounds are ample; the
        // bound makes a stalled update fail the test instead of looping forever.
        for (int i = 0; i < 2000 && updater.isActive(); ++i)
            scheduler.advance(ConnectionDemo::FirmwareWriteDelayMs);
        QCOMPARE(progress.last().at(1).toString(), QStringLiteral("SUCCESFUL"));
        QCOMPARE(demo.simulation().installedFirmwareImage(), image);
        QCOMPARE(updater.remainingRetries(), 5); // no step needed the watchdog
    }

    void destroyedUpdaterLeavesNoWatchdogBehind()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("image.bin"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(patternImage(10));
        file.close();
        ManualScheduler scheduler;
        FakeConnection connection;
        auto *updater = new QorbsFirmwareUpdater(&connection);
        updater->setScheduler(&scheduler);
        // The connection's events are not forwarded here, so nothing confirms the subscription and
        // the watchdog stays armed until the deletion.
        updater->startUpdate(path, Address);
        QVERIFY(updater->isWatchdogRunning());
        const int sent = int(connection.calls().size());
        delete updater;
        QCOMPARE(scheduler.pendingTaskCount(), 0);
        // Well past the 2000 ms limit: a task left behind would run now, on a deleted updater.
        scheduler.advance(5000);
        QCOMPARE(int(connection.calls().size()), sent);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestQorbsFirmwareUpdater)
#include "tst_qorbsfirmwareupdater.moc"
