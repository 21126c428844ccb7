#include "TestEnvironment.h"

#include "connection/FakeConnection.h"
#include "connection/ManualScheduler.h"

#include "core/device/QorbsFirmwareUpdater.h"
#include "core/measurement/QorbsGattProfile.h"

#include <QSignalSpy>

using namespace Tamvorin;
using TamvorinTest::FakeConnection;
using TamvorinTest::ManualScheduler;

namespace {
const QString Address = QStringLiteral("AA");
const QString Image = QStringLiteral("/tmp/module-1.2.bin");
} // namespace

class TestQorbsFirmwareUpdater : public QObject
{
    Q_OBJECT

    // An updater on a connected fake whose writes wait for the test to end them.
    struct Rig
    {
        Rig()
            : updater(&connection)
            , progress(&updater, &QorbsFirmwareUpdater::dataTransferProgressChanged)
        {
            connection.setScheduler(&scheduler);
            connection.reportConnectedAddress(Address);
            connection.reportConnected(true, Address);
            connection.setDeferredCompletion(true);
            updater.setScheduler(&scheduler);
        }

        QStringList reports() const
        {
            QStringList lines;
            for (const QList<QVariant> &args : progress)
                lines.append(QStringLiteral("%1 %2").arg(args.at(0).toFloat()).arg(args.at(1).toString()));
            return lines;
        }

        ManualScheduler scheduler;
        FakeConnection connection;
        QorbsFirmwareUpdater updater;
        QSignalSpy progress;
    };

private slots:
    void constructionSendsNothing()
    {
        Rig rig;
        QVERIFY(rig.connection.calls().isEmpty());
        QCOMPARE(rig.updater.updateState(), int(QorbsFirmwareUpdater::Subscribing));
        QVERIFY(!rig.updater.isWatchdogRunning());
        QVERIFY(rig.updater.parent() == nullptr);
        QCOMPARE(rig.updater.connection(), &rig.connection);
    }

    void startSubscribesToTheControlPoint()
    {
        Rig rig;
        rig.updater.startUpdate(Image, Address);
        QCOMPARE(rig.updater.deviceAddress(), Address);
        QCOMPARE(rig.updater.firmwareFilePath(), Image);
        QVERIFY(rig.updater.isWatchdogRunning());
        const auto calls = rig.connection.calls();
        QCOMPARE(calls.size(), 1);
        QCOMPARE(calls.at(0).action, ActionType_WritingGattDescriptor);
        QCOMPARE(calls.at(0).address, Address);
        QCOMPARE(calls.at(0).serviceUuid, QBluetoothUuid(QStringLiteral("A86ABC2D-D44C-442E-99F7-80059A873E36")));
        QCOMPARE(calls.at(0).characteristicUuid, QBluetoothUuid(QStringLiteral("1BD19C14-B78A-4E0F-AEB5-8E0352BAC382")));
        QCOMPARE(calls.at(0).descriptorUuid, QBluetoothUuid(quint16(0x2902)));
        QCOMPARE(calls.at(0).data, QByteArray::fromHex("0200"));
        QCOMPARE(rig.progress.count(), 0);
    }

    void confirmedSubscriptionEndsWithTransferNotAvailable()
    {
        Rig rig;
        rig.updater.startUpdate(Image, Address);
        // The connection reports the descriptor write's end to whoever listens; the
        // device forwards it, here the test does.
        QObject::connect(&rig.connection, &Connection::receivedGattDataChanged, &rig.updater,
                         &QorbsFirmwareUpdater::onReceivedGattDataChanged);
        rig.connection.finishPending();
        QCOMPARE(rig.reports(),
                 QStringList({"0 Firmware transfer to sensor modules is not available in this version", "0 ABORTED"}));
        QVERIFY(!rig.updater.isWatchdogRunning());
        QCOMPARE(rig.connection.calls().size(), 1); // nothing of the image is sent
        rig.scheduler.advance(10000);
        QCOMPARE(rig.progress.count(), 2);
    }

    void missingConfirmationTimesOut()
    {
        Rig rig;
        rig.updater.startUpdate(Image, Address);
        rig.scheduler.advance(1999);
        QCOMPARE(rig.progress.count(), 0);
        rig.scheduler.advance(1);
        QCOMPARE(rig.reports(), QStringList({"0 TIMEOUT"}));
        rig.scheduler.advance(10000);
        QCOMPARE(rig.progress.count(), 1);
    }

    void foreignEventsAreIgnored_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("ownConnection");
        QTest::addColumn<QBluetoothUuid>("service");
        QTest::addColumn<QBluetoothUuid>("characteristic");
        const QBluetoothUuid service = QorbsGatt::firmwareUpdateService();
        const QBluetoothUuid control = QorbsGatt::firmwareUpdateControlPoint();
        QTest::newRow("other module") << "BB" << true << service << control;
        QTest::newRow("other connection") << Address << false << service << control;
        QTest::newRow("other service") << Address << true << QorbsGatt::measurementService() << control;
        QTest::newRow("image data characteristic") << Address << true << service << QorbsGatt::firmwareUpdateImageData();
    }

    void foreignEventsAreIgnored()
    {
        QFETCH(QString, address);
        QFETCH(bool, ownConnection);
        QFETCH(QBluetoothUuid, service);
        QFETCH(QBluetoothUuid, characteristic);
        Rig rig;
        FakeConnection other;
        rig.updater.startUpdate(Image, Address);
        QCOMPARE(rig.connection.currentAction(), ActionType_WritingGattDescriptor);
        rig.updater.onReceivedGattDataChanged(QByteArray(), ownConnection ? &rig.connection : &other, address, service,
                                              characteristic, QByteArray());
        QCOMPARE(rig.progress.count(), 0);
        QVERIFY(rig.updater.isWatchdogRunning());
    }

    void controlPointIndicationOutsideTheDescriptorWriteIsIgnored()
    {
        Rig rig;
        rig.updater.startUpdate(Image, Address);
        rig.connection.finishPending(); // not forwarded: the updater missed the confirmation
        QCOMPARE(rig.connection.currentAction(), ActionType_Idle);
        rig.updater.onReceivedGattDataChanged(QByteArray(1, '\0'), &rig.connection, Address,
                                              QorbsGatt::firmwareUpdateService(),
                                              QorbsGatt::firmwareUpdateControlPoint(), QByteArray());
        QCOMPARE(rig.progress.count(), 0);
        rig.scheduler.advance(2000);
        QCOMPARE(rig.reports(), QStringList({"0 TIMEOUT"}));
    }

    void newStartBeginsAfresh()
    {
        Rig rig;
        rig.updater.startUpdate(Image, Address);
        rig.scheduler.advance(1500);
        rig.updater.startUpdate(QStringLiteral("/tmp/other.bin"), Address);
        rig.scheduler.advance(1500); // the watchdog restarted with the new start
        QCOMPARE(rig.progress.count(), 0);
        QCOMPARE(rig.updater.firmwareFilePath(), QStringLiteral("/tmp/other.bin"));
        QCOMPARE(rig.connection.calls(ActionType_WritingGattDescriptor).size(), 1); // second one still queued
        QCOMPARE(rig.connection.queuedCommandCount(), 1);
    }

    void destroyedUpdaterLeavesNoWatchdogBehind()
    {
        ManualScheduler scheduler;
        FakeConnection connection;
        auto *updater = new QorbsFirmwareUpdater(&connection);
        updater->setScheduler(&scheduler);
        updater->startUpdate(Image, Address);
        const int sent = int(connection.calls().size());
        delete updater;
        QCOMPARE(scheduler.pendingTaskCount(), 0);
        scheduler.advance(5000);
        QCOMPARE(int(connection.calls().size()), sent);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestQorbsFirmwareUpdater)
#include "tst_qorbsfirmwareupdater.moc"
