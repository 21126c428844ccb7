/*
 * Pins down the command queue of Connection by comparing the exact text and order of its signals.
 * A test queues commands on a FakeConnection, which ends them at once or, with deferred
 * completion, when finishPending() is called, while a ConnectionSignalLog writes one line per
 * signal. Lines carry numbers: "error 4 3 AA:AA" is error 4 for action 3 at that address, and
 * "action 0" means idle. Data lines show received bytes, then sent bytes, in hex, with "-" for
 * none. The log is usually attached after the set-up, so that it holds only the signals under
 * test.
 */
#include "TestEnvironment.h"

#include "connection/ConnectionSignalLog.h"
#include "connection/FakeConnection.h"

#include "core/measurement/SelectableDevice.h"

using namespace Tamvorin;
using TamvorinTest::ConnectionSignalLog;
using TamvorinTest::FakeConnection;

namespace {
const QBluetoothUuid Service(QUuid::fromString(QLatin1String("0000aaaa-0000-1000-8000-00805f9b34fb")));
const QBluetoothUuid Characteristic(QUuid::fromString(QLatin1String("0000bbbb-0000-1000-8000-00805f9b34fb")));
const QBluetoothUuid Descriptor(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
// Tests connect to AA; BB stands for a device that is never connected.
const QString AA = QStringLiteral("AA:AA");
const QString BB = QStringLiteral("BB:BB");

// The connection field is not filled in here, because the search itself has to do that;
// searchDisconnectsTheConnectedDeviceFirst checks it.
SearchResult result(const QString &name, const QString &serial, const QString &address)
{
    SearchResult r;
    r.name = name;
    r.serialNumber = serial;
    r.address = address;
    r.devicePlatform = SelectableDevice::DeviceType_Skarveth;
    return r;
}

// The address is compared right after queueing, so the connect must end within the call. Use this
// before setDeferredCompletion(true), not after it.
void connectTo(FakeConnection &connection, const QString &address)
{
    connection.queueConnectToDevice(address);
    QCOMPARE(connection.connectedAddress(), address);
}

// A transport that can connect and disconnect and supports nothing else.
class ConnectOnlyTransport : public Connection
{
public:
    using Connection::Connection;

protected:
    // Reports its end from inside the call, so queueConnectToDevice() returns with the connect
    // already done. Operations that are not overridden here fall back to the base class, which is
    // what unimplementedOperationsEndWithError7 relies on.
    void connectToDeviceImplementation(const QString &address) override
    {
        connectToDeviceFinished(ErrorType_NoError, address);
    }
};
} // namespace

class TestConnectionQueue : public QObject
{
    Q_OBJECT
private slots:
    void commandsRunFirstInFirstOutOneAtATime()
    {
        FakeConnection connection;
        connection.setDeferredCompletion(true);
        ConnectionSignalLog log(&connection);

        connection.queueConnectToDevice(AA);
        connection.queueWriteSerial(AA, "ONE");
        connection.queueReadGatt(AA, Service, Characteristic);
        connection.queueWriteSerial(AA, "TWO");
        // The connect starts at once and counts as the current action, not as a waiting command,
        // so four queued commands leave a count of 3 and a single call to the transport.
        QCOMPARE(connection.currentAction(), ActionType_ConnectingDevice);
        QCOMPARE(connection.queuedCommandCount(), 3);
        QCOMPARE(connection.calls().size(), 1);

        // Ending one command starts the next within the same call, without an event loop.
        connection.finishPending();
        QCOMPARE(connection.calls().size(), 2);
        QCOMPARE(connection.calls().last().data, QByteArray("ONE"));
        QCOMPARE(connection.currentAction(), ActionType_WritingSerialData);

        connection.finishPending({ErrorType_NoError, "R1"});
        QCOMPARE(connection.calls().last().action, ActionType_ReadingGattData);
        connection.finishPending({ErrorType_NoError, "R2"});
        QCOMPARE(connection.calls().last().data, QByteArray("TWO"));
        connection.finishPending({ErrorType_NoError, "R3"});
        QCOMPARE(connection.currentAction(), ActionType_Idle);
        QCOMPARE(connection.queuedCommandCount(), 0);

        // Every command gives four lines: its action, its result, its error and then idle. Idle is
        // reported between commands even when more are waiting. In the second row 5231 is the
        // reply "R1" and 4f4e45 the sent "ONE"; the GATT read sends nothing and shows "-" instead.
        const QStringList expected = {
            "action 3 AA:AA", "connected 1 AA:AA", "error 0 3 AA:AA", "action 0 AA:AA",
            "action 5 AA:AA", "serial 5231 4f4e45 AA:AA", "error 0 5 AA:AA", "action 0 AA:AA",
            "action 6 AA:AA", "gatt 5232 - AA:AA", "error 0 6 AA:AA", "action 0 AA:AA",
            "action 5 AA:AA", "serial 5233 54574f AA:AA", "error 0 5 AA:AA", "action 0 AA:AA",
        };
        QCOMPARE(log.lines(), expected);
    }

    void everyMainActionEndsWithErrorThenIdle_data()
    {
        QTest::addColumn<int>("action");
        // Relies on the action values being consecutive, here 1 to 8, so that an action added
        // inside this range gets a row of its own. Such an action also needs a case in the switch
        // of the test.
        for (int action = ActionType_Resetting; action <= ActionType_WritingGattDescriptor; ++action)
            QTest::addRow("%s", qPrintable(actionTypeText(ActionType(action)))) << action;
    }
    void everyMainActionEndsWithErrorThenIdle()
    {
        QFETCH(int, action);
        FakeConnection connection;
        // Other actions need a connected device or can cope with one. Connecting must start
        // unconnected, since a connect to the connected address ends with error 4.
        if (action != ActionType_ConnectingDevice)
            connectTo(connection, AA);
        ConnectionSignalLog log(&connection);

        switch (action) {
        case ActionType_Resetting: connection.queueReset(); break;
        case ActionType_SearchingDevices: connection.queueSearchDevices(); break;
        case ActionType_ConnectingDevice: connection.queueConnectToDevice(AA); break;
        case ActionType_DisconnectingDevice: connection.queueDisconnectFromDevice(AA); break;
        case ActionType_WritingSerialData: connection.queueWriteSerial(AA, "DATA1"); break;
        case ActionType_ReadingGattData: connection.queueReadGatt(AA, Service, Characteristic); break;
        case ActionType_WritingGattData: connection.queueWriteGatt(AA, Service, Characteristic, "x"); break;
        case ActionType_WritingGattDescriptor:
            connection.queueWriteGattDescriptor(AA, Service, Characteristic, Descriptor, "\x02\x00");
            break;
        }

        const QStringList lines = log.lines();
        // Only the last two lines have a fixed place, because results and connection changes in
        // between differ from action to action.
        QVERIFY(lines.size() >= 3);
        // Resetting (1) and searching (2) concern no particular device, so their lines end without
        // an address.
        const QString address = action <= ActionType_SearchingDevices ? QString() : QStringLiteral(" AA:AA");
        QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("error 0 %1").arg(action) + address);
        QCOMPARE(lines.last(), QStringLiteral("action 0") + address);
        QVERIFY(lines.contains(QStringLiteral("action %1").arg(action) + address));
        // The search runs while a device is connected and therefore disconnects it first. That
        // disconnect ends with an error line of its own, which makes two.
        QCOMPARE(log.lines(QStringLiteral("error")).size(), action == ActionType_SearchingDevices ? 2 : 1);
        QCOMPARE(connection.currentAction(), ActionType_Idle);
        QCOMPARE(int(connection.lastErrorAction()), action);
    }

    void gattSubActionsReportWithoutEndingTheSerialWrite_data()
    {
        QTest::addColumn<int>("subAction");
        QTest::newRow("read") << int(ActionType_ReadingGattData);
        QTest::newRow("write") << int(ActionType_WritingGattData);
        QTest::newRow("descriptor") << int(ActionType_WritingGattDescriptor);
    }
    void gattSubActionsReportWithoutEndingTheSerialWrite()
    {
        QFETCH(int, subAction);
        FakeConnection connection;
        connectTo(connection, AA);
        connection.setDeferredCompletion(true);
        // This write stays pending and keeps the main action busy while the GATT operation runs
        // inside it.
        connection.queueWriteSerial(AA, "CMD");
        ConnectionSignalLog log(&connection);

        // The final true starts the operation as a sub-action: it goes to the transport at once
        // instead of waiting in the queue behind the serial write.
        switch (subAction) {
        case ActionType_ReadingGattData: connection.readGatt(AA, Service, Characteristic, true); break;
        case ActionType_WritingGattData: connection.writeGatt(AA, Service, Characteristic, "p", true); break;
        default: connection.writeGattDescriptor(AA, Service, Characteristic, Descriptor, "\x02\x00", true); break;
        }
        QCOMPARE(int(connection.subAction()), subAction);
        QCOMPARE(connection.currentAction(), ActionType_WritingSerialData);
        // Two operations are pending now, and the one started last ends first. The timeout
        // therefore hits the sub-action, and the serial write goes on.
        connection.finishPending({ErrorType_Timeout, {}});

        QCOMPARE(connection.subAction(), ActionType_Idle);
        QCOMPARE(connection.currentAction(), ActionType_WritingSerialData);
        // The main signals must stay silent, or a listener would take the serial write for
        // finished. The filter "action" does not pick up "subaction" lines, nor "error" those of
        // "suberror".
        QVERIFY(log.lines(QStringLiteral("error")).isEmpty());
        QVERIFY(log.lines(QStringLiteral("action")).isEmpty());
        // Joining two filtered lists groups the lines by kind and loses their order in time. The
        // lookup below restores that check: idle has to follow the error directly.
        QStringList subLines = log.lines(QStringLiteral("subaction")) + log.lines(QStringLiteral("suberror"));
        QCOMPARE(subLines, QStringList({QStringLiteral("subaction %1 AA:AA").arg(subAction),
                                        QStringLiteral("subaction 0 AA:AA"),
                                        QStringLiteral("suberror 8 %1 AA:AA").arg(subAction)}));
        const int subError = log.lines().indexOf(QStringLiteral("suberror 8 %1 AA:AA").arg(subAction));
        QCOMPARE(log.lines().at(subError + 1), QStringLiteral("subaction 0 AA:AA"));
        // A descriptor write as sub-action reports no data.
        QCOMPARE(log.lines(QStringLiteral("gatt")).size(), subAction == ActionType_WritingGattDescriptor ? 0 : 1);

        // Only now does the serial write end, with its own error and idle lines, untouched by the
        // timeout of the sub-action.
        connection.finishPending({ErrorType_NoError, "REPLY"});
        QCOMPARE(log.lines().mid(log.lines().size() - 2),
                 QStringList({QStringLiteral("error 0 5 AA:AA"), QStringLiteral("action 0 AA:AA")}));
    }

    void connectToTheConnectedAddressEndsWithError4()
    {
        FakeConnection connection;
        connectTo(connection, AA);
        connection.clearCalls();
        ConnectionSignalLog log(&connection);

        // The address is compared before the transport is asked, so no call is recorded. The
        // refusal is still reported as a complete action, and the existing connection is left as
        // it was.
        connection.queueConnectToDevice(AA);
        QCOMPARE(log.lines(), QStringList({"action 3 AA:AA", "error 4 3 AA:AA", "action 0 AA:AA"}));
        QVERIFY(connection.isDeviceConnected());
        QCOMPARE(connection.connectedAddress(), AA);
        QVERIFY(connection.calls().isEmpty());
    }

    void operationsForAnotherAddressEndWithError5_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("disconnect") << int(ActionType_DisconnectingDevice);
        QTest::newRow("serial write") << int(ActionType_WritingSerialData);
        QTest::newRow("GATT read") << int(ActionType_ReadingGattData);
        QTest::newRow("GATT write") << int(ActionType_WritingGattData);
        QTest::newRow("descriptor write") << int(ActionType_WritingGattDescriptor);
    }
    // An operation for BB while AA is connected is turned down by the queue itself: the transport
    // sees no call, the lines name the requested address, and AA stays connected.
    void operationsForAnotherAddressEndWithError5()
    {
        QFETCH(int, action);
        FakeConnection connection;
        connectTo(connection, AA);
        connection.clearCalls();
        ConnectionSignalLog log(&connection);

        switch (action) {
        case ActionType_DisconnectingDevice: connection.queueDisconnectFromDevice(BB); break;
        case ActionType_WritingSerialData: connection.queueWriteSerial(BB, "DATA1"); break;
        case ActionType_ReadingGattData: connection.queueReadGatt(BB, Service, Characteristic); break;
        case ActionType_WritingGattData: connection.queueWriteGatt(BB, Service, Characteristic, "x"); break;
        default: connection.queueWriteGattDescriptor(BB, Service, Characteristic, Descriptor, "x"); break;
        }
        QVERIFY(connection.calls().isEmpty());
        QCOMPARE(log.lines().mid(log.lines().size() - 2),
                 QStringList({QStringLiteral("error 5 %1 BB:BB").arg(action), QStringLiteral("action 0 BB:BB")}));
        QVERIFY(connection.isDeviceConnected());
    }

    void plainConnectionNeverConnects()
    {
        // The base class can be used on its own and has no transport behind it. The error number
        // shows how far a command got: 4 and 5 come from comparing addresses, 7 from an operation
        // that nothing implements.
        Connection connection;
        ConnectionSignalLog log(&connection);
        QCOMPARE(connection.connectionName(), QStringLiteral("Unknown connection type"));

        connection.queueConnectToDevice(QString()); // the empty connected address matches
        QCOMPARE(log.lines("error"), QStringList({"error 4 3"}));
        // AA differs from the empty connected address, so this connect passes the comparison and
        // fails only for want of an implementation.
        connection.queueConnectToDevice(AA);
        QCOMPARE(log.lines("error").last(), QStringLiteral("error 7 3 AA:AA"));
        connection.queueReset();
        QCOMPARE(log.lines("error").last(), QStringLiteral("error 7 1"));
        connection.queueSearchDevices();
        QCOMPARE(log.lines("error").last(), QStringLiteral("error 7 2"));
        // With nothing connected, AA cannot match, so these operations end with error 5 and never
        // get as far as error 7.
        connection.queueReadGatt(AA, Service, Characteristic);
        QCOMPARE(log.lines("error").last(), QStringLiteral("error 5 6 AA:AA"));
        connection.queueWriteGatt(AA, Service, Characteristic, "x");
        QCOMPARE(log.lines("error").last(), QStringLiteral("error 5 7 AA:AA"));
        connection.queueWriteSerial(AA, "DATA1");
        QCOMPARE(log.lines("error").last(), QStringLiteral("error 5 5 AA:AA"));
        QVERIFY(!connection.isDeviceConnected());
        QCOMPARE(connection.currentAction(), ActionType_Idle);
    }

    void unimplementedOperationsEndWithError7()
    {
        ConnectOnlyTransport connection;
        ConnectionSignalLog log(&connection);
        connection.queueConnectToDevice(AA);
        QCOMPARE(log.lines("error"), QStringList({"error 0 3 AA:AA"}));

        // AA is connected here, so the address comparison passes and each operation runs into the
        // missing implementation. The queue carries on after every failure, which is why all five
        // report in order.
        connection.queueReadGatt(AA, Service, Characteristic);
        connection.queueWriteGatt(AA, Service, Characteristic, "x");
        connection.queueWriteGattDescriptor(AA, Service, Characteristic, Descriptor, "x");
        connection.queueDisconnectFromDevice(AA);
        connection.queueReset();
        QCOMPARE(log.lines("error"), QStringList({"error 0 3 AA:AA", "error 7 6 AA:AA", "error 7 7 AA:AA",
                                                  "error 7 8 AA:AA", "error 7 4 AA:AA", "error 7 1"}));
        // A failed disconnect leaves the device connected; the reset clears it.
        QVERIFY(!connection.isDeviceConnected());
    }

    void searchDisconnectsTheConnectedDeviceFirst()
    {
        FakeConnection connection;
        // The devices are given in the wrong order on purpose. Sorting has to ignore case to put
        // "alpha" first, as capital "B" has a lower character code than "a".
        connection.setFoundDevices({result("Beta", "2", "B"), result("alpha", "1", "A")});
        connectTo(connection, AA);
        ConnectionSignalLog log(&connection);

        connection.queueSearchDevices();
        // The disconnect runs as a full action before the search. The search then publishes an
        // empty list, so that old results vanish, and reports the status text before the filled
        // list.
        const QStringList expected = {
            "action 4 AA:AA", "connected 0 AA:AA", "error 0 4 AA:AA", "action 0 AA:AA",
            "action 2", "results 0", "status Found 2 device(s)", "results 2", "error 0 2", "action 0",
        };
        QCOMPARE(log.lines(), expected);
        const SearchResultList list = connection.searchResultList();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).name, QStringLiteral("alpha"));
        QCOMPARE(list.at(1).name, QStringLiteral("Beta"));
        // Each result must point back to the connection that found it, as result() left that field
        // out.
        for (const SearchResult &r : list)
            QCOMPARE(r.connection, &connection);
        QCOMPARE(connection.statusMessage(), QStringLiteral("Found 2 device(s)"));
    }

    void searchWithoutConnectedDeviceSkipsTheDisconnect()
    {
        FakeConnection connection;
        ConnectionSignalLog log(&connection);
        connection.queueSearchDevices();
        // The search still queues its disconnect step, but with nothing connected that step only
        // reports idle. This explains an "action 0" before the search has begun.
        QCOMPARE(log.lines().first(), QStringLiteral("action 0"));
        QCOMPARE(log.lines().at(1), QStringLiteral("action 2"));
        QVERIFY(connection.calls(ActionType_DisconnectingDevice).isEmpty());
        QCOMPARE(log.lines("status"), QStringList({"status Found 0 device(s)"}));
    }

    void failedSearchStillKeepsItsList()
    {
        FakeConnection connection;
        connection.setFoundDevices({result("Gamma", "3", "C")});
        // The outcome makes the search fail although a device was found. The list is kept, but the
        // "Found" text belongs to success and must not appear.
        connection.setOutcome(ActionType_SearchingDevices, {ErrorType_LocalAdapterAccess, {}});
        ConnectionSignalLog log(&connection);
        connection.queueSearchDevices();
        QCOMPARE(connection.searchResultList().size(), 1);
        QVERIFY(log.lines("status").isEmpty());
        QCOMPARE(log.lines("error").last(), QStringLiteral("error 1 2"));
    }

    void resetDropsWaitingCommandsAndStartsAtOnce()
    {
        FakeConnection connection;
        connectTo(connection, AA);
        connection.setDeferredCompletion(true);
        // The first write occupies the transport and the second waits behind it, so the reset
        // meets both a running and a waiting command.
        connection.queueWriteSerial(AA, "RUNNING");
        connection.queueWriteSerial(AA, "WAITING");
        ConnectionSignalLog log(&connection);

        connection.queueReset();
        QCOMPARE(connection.currentAction(), ActionType_Resetting);
        QCOMPARE(connection.queuedCommandCount(), 0);
        // The reset does not wait for the running write. It clears the serial data and the
        // connection state before it announces its own action, so these lines come first and carry
        // no address.
        QCOMPARE(log.lines(), QStringList({"serial - -", "connected 0", "action 1"}));
        // The write is still pending as well, but the reset was started later and is therefore
        // ended first.
        connection.finishPending(); // the reset
        QCOMPARE(log.lines().mid(3), QStringList({"error 0 1", "action 0"}));
        // The transport must never have seen the waiting write, neither before nor after the
        // reset.
        for (const FakeConnection::Call &call : connection.calls())
            QVERIFY(call.data != "WAITING");
        QVERIFY(!connection.isDeviceConnected());
        QVERIFY(connection.connectedAddress().isEmpty());

        // The interrupted write ends late, like any completion.
        connection.finishPending({ErrorType_Interrupted, {}});
        // The late end still names AA and the bytes of "RUNNING" (52554e4e494e47), although the
        // reset has already cleared the connected address.
        QCOMPARE(log.lines().mid(5), QStringList({"serial - 52554e4e494e47 AA:AA", "error 6 5 AA:AA",
                                                  "action 0 AA:AA"}));
    }

    void resetDuringSubActionDoesNotStallLaterGattOperations()
    {
        FakeConnection connection;
        connectTo(connection, AA);
        connection.setDeferredCompletion(true);
        connection.queueWriteSerial(AA, "CMD");
        connection.writeGattDescriptor(AA, Service, Characteristic, Descriptor, "\x02\x00", true);
        QCOMPARE(connection.subAction(), ActionType_WritingGattDescriptor);

        connection.queueReset();
        // The sub-action is dropped as soon as the reset is queued, without waiting for its
        // completion, which never comes in this test.
        QCOMPARE(connection.subAction(), ActionType_Idle);
        connection.finishPending(); // reset
        // Back to immediate completion, so that the connect and the read below finish within their
        // calls. The two operations interrupted by the reset are left pending.
        connection.setDeferredCompletion(false);
        connection.queueConnectToDevice(AA);
        ConnectionSignalLog log(&connection);
        connection.queueReadGatt(AA, Service, Characteristic);
        // The read has to end through the main error and idle lines. A sub-action left over from
        // before the reset must not take its completion.
        QCOMPARE(log.lines().mid(log.lines().size() - 2), QStringList({"error 0 6 AA:AA", "action 0 AA:AA"}));
        QCOMPARE(connection.currentAction(), ActionType_Idle);
    }

    void failedSerialWriteStillReportsItsData()
    {
        FakeConnection connection;
        connectTo(connection, AA);
        // A timeout can come with part of a reply. These bytes (50415254 is "PART") are reported
        // with the sent "DATA1" before the error line, so a listener has the data when the error
        // arrives.
        connection.setOutcome(ActionType_WritingSerialData, {ErrorType_Timeout, "PART"});
        ConnectionSignalLog log(&connection);
        connection.queueWriteSerial(AA, "DATA1");
        QCOMPARE(log.lines(), QStringList({"action 5 AA:AA", "serial 50415254 4441544131 AA:AA",
                                           "error 8 5 AA:AA", "action 0 AA:AA"}));
        QCOMPARE(connection.receivedData(), QByteArray("PART"));
        QCOMPARE(connection.lastError(), ErrorType_Timeout);
    }

    void packageCountersCountRequestsAndGoodReplies()
    {
        FakeConnection connection;
        connectTo(connection, AA);
        connection.queueWriteSerial(AA, "A");
        connection.queueReadGatt(AA, Service, Characteristic);
        connection.queueWriteGattDescriptor(AA, Service, Characteristic, Descriptor, "x");
        // The two counters are not a matched pair: after these three successful operations the
        // received count is already ahead of the requested one.
        QCOMPARE(connection.requestedPackageCount(), 2);
        QCOMPARE(connection.receivedPackageCount(), 3);

        connection.setOutcome(ActionType_WritingGattData, {ErrorType_DeviceAccess, {}});
        // A failed write still counts as a request, from 2 to 3, but not as a good reply, so the
        // received count stays at 3.
        connection.queueWriteGatt(AA, Service, Characteristic, "x");
        QCOMPARE(connection.requestedPackageCount(), 3);
        QCOMPARE(connection.receivedPackageCount(), 3);

        connection.queueConnectToDevice(AA); // error 4, but counters start again
        QCOMPARE(connection.requestedPackageCount(), 0);
        QCOMPARE(connection.receivedPackageCount(), 0);
        // Without a new request the counters would be zero anyway, and the check after the reset
        // would prove nothing.
        connection.queueWriteSerial(AA, "B");
        connection.queueReset();
        QCOMPARE(connection.requestedPackageCount(), 0);
        QCOMPARE(connection.receivedPackageCount(), 0);
    }

    void disconnectOfNothingOnlyGoesIdle()
    {
        FakeConnection connection;
        ConnectionSignalLog log(&connection);
        // An empty address with nothing connected is no error: no action starts, the transport is
        // not called, and only idle is reported.
        connection.queueDisconnectFromDevice(QString());
        QCOMPARE(log.lines(), QStringList({"action 0"}));
        QVERIFY(connection.calls().isEmpty());

        connectTo(connection, AA);
        log.clear();
        // With a device connected, the same empty address means whichever device that is. The
        // lines therefore name AA, unlike a disconnect for a wrong address, which ends with error
        // 5.
        connection.queueDisconnectFromDevice(QString());
        QCOMPARE(log.lines(), QStringList({"action 4 AA:AA", "connected 0 AA:AA", "error 0 4 AA:AA",
                                           "action 0 AA:AA"}));
        QVERIFY(connection.connectedAddress().isEmpty());
    }

    void descriptorWriteAsMainActionReportsItsWrittenData()
    {
        FakeConnection connection;
        connectTo(connection, AA);
        ConnectionSignalLog log(&connection);
        // The length is given because a QByteArray built from the bare literal would stop at the
        // zero byte and lose half of the value 0200.
        connection.queueWriteGattDescriptor(AA, Service, Characteristic, Descriptor, QByteArray("\x02\x00", 2));
        QCOMPARE(log.lines(), QStringList({"action 8 AA:AA", "gatt - 0200 AA:AA", "error 0 8 AA:AA",
                                           "action 0 AA:AA"}));
        // A descriptor write brings no reply, so the received side is "-" in the log and empty
        // here. As a sub-action, the same write gives no "gatt" line at all.
        QVERIFY(connection.receivedData().isEmpty());
    }

    void transportHelpersReportState()
    {
        FakeConnection connection;
        ConnectionSignalLog log(&connection);
        // This sets the connected flag and sends the signal with the address, but does not store
        // the address. A transport has to report both.
        connection.reportConnected(true, AA);
        QVERIFY(connection.isDeviceConnected());
        QVERIFY(connection.connectedAddress().isEmpty()); // the address is set on its own
        connection.reportConnectedAddress(AA);
        QCOMPARE(connection.connectedAddress(), AA);
        connection.reportStatus(QStringLiteral("Pairing"), AA);
        QCOMPARE(connection.statusMessage(), QStringLiteral("Pairing"));
        // Two lines for three reports: storing the connected address sends no signal. The status
        // line shows the text alone, although an address was passed along.
        QCOMPARE(log.lines(), QStringList({"connected 1 AA:AA", "status Pairing"}));
    }

    void signalsCrossQueuedConnections()
    {
        FakeConnection connection;
        // Declared before the receiver, so the list outlives the object whose connections write to
        // it.
        QList<QVariantList> received;
        QObject receiver;
        // A queued connection copies its arguments into an event, which works only if Qt knows
        // their types. An argument type unknown to the meta-type system would leave the list
        // empty.
        connect(&connection, &Connection::errorChanged, &receiver,
                [&received](ErrorType error, ActionType action, Connection *c, QString address) {
                    received.append(QVariantList{int(error), int(action), QVariant::fromValue<QObject *>(c), address});
                }, Qt::QueuedConnection);
        connect(&connection, &Connection::searchResultListChanged, &receiver,
                [&received](SearchResultList list, Connection *) { received.append(QVariantList{int(list.size())}); },
                Qt::QueuedConnection);
        connection.setFoundDevices({result("One", "1", "X")});
        connection.queueSearchDevices();
        QVERIFY(received.isEmpty());
        // No event loop runs inside the test, so the waiting signals are delivered by hand.
        QCoreApplication::sendPostedEvents();
        // Events arrive in the order of sending: the emptied list, the list with one device, then
        // the error report. No disconnect error is among them, because nothing was connected.
        QCOMPARE(received.size(), 3);
        QCOMPARE(received.at(2).at(0).toInt(), 0);
        QCOMPARE(received.at(2).at(1).toInt(), int(ActionType_SearchingDevices));
        QCOMPARE(received.at(1).at(0).toInt(), 1);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestConnectionQueue)
#include "tst_connectionqueue.moc"
