/*
 * Checks the demo connection, which plays a set of instruments without hardware, while time is
 * moved by hand. A test builds a Demo, queues an action on its connection, advances the scheduler
 * by that action's delay and then compares state, signals or log lines. The connection's clock is
 * derived from the scheduler and its random source is fixed, so values and time stamps come out
 * the same on each run. Delayed answers need the scheduler to be advanced; the descriptor write is
 * refused inside the queue call itself.
 */
#include "TestEnvironment.h"

#include "connection/ConnectionSignalLog.h"
#include "connection/ManualScheduler.h"

#include "core/connection/ConnectionDemo.h"
#include "core/measurement/QorbsGattProfile.h"
#include "core/measurement/QorbsValueRecord.h"
#include "core/measurement/SelectableDevice.h"

using namespace Tamvorin;
using TamvorinTest::ConnectionSignalLog;
using TamvorinTest::ManualScheduler;

namespace {

// Time zero of the demo clock. Replies are compared as text, so changing this also changes
// expected strings such as 10:00:01, which is Start plus 1000 ms.
const QDateTime Start(QDate(2024, 3, 5), QTime(10, 0, 0));

// A demo connection on a hand-driven scheduler whose clock moves with it.
struct Demo
{
    // The declaration order matters: members are destroyed in reverse, so the log goes before the
    // connection it was given, and the connection goes before the scheduler that its clock reads.
    ManualScheduler scheduler;
    ConnectionDemo connection;
    ConnectionSignalLog log{&connection};

    Demo()
    {
        connection.setScheduler(&scheduler);
        connection.setClock([this]() { return Start.addMSecs(scheduler.now()); });
        connection.setRandomSource([]() { return quint64(0); });
    }

    // Lets exactly the connect delay pass, so the answer is in on return and the clock stands at
    // Start plus ConnectDelayMs. The outcome is not checked here, and the log keeps the connect's
    // line, which later counts have to include.
    void connectTo(const QString &address)
    {
        connection.queueConnectToDevice(address);
        scheduler.advance(ConnectionDemo::ConnectDelayMs);
    }
};

// Returns the text after "id;" from the first reply line that starts with it, without the trailing
// carriage return. The semicolon belongs to the prefix so that id 2 does not match the line
// "248;...". A missing id gives a null string, which fails the comparison with the expected text.
QString lineOf(const QByteArray &reply, int id)
{
    const QByteArray prefix = QByteArray::number(id) + ';';
    for (const QByteArray &line : reply.split('\n'))
        if (line.startsWith(prefix))
            return QString::fromLatin1(line.mid(prefix.size()).trimmed());
    return QString();
}

} // namespace

class TestConnectionDemo : public QObject
{
    Q_OBJECT
private slots:
    void searchListsTheInstrumentsAfterOneSecond();
    void connectAnswersAfterHalfASecond_data();
    void connectAnswersAfterHalfASecond();
    void analyserAnswersEveryData1WithNewValues();
    void moduleAnswersValueReadsWithMovingValue();
    void controlPacketIsEchoedInNextRecord();
    void serialWriteToModuleTimesOut();
    void resetDropsAnswersStillOnTheirWay();
    void descriptorWriteIsNotSupported();
    void constructibleWithParentOnly();
};

void TestConnectionDemo::searchListsTheInstrumentsAfterOneSecond()
{
    Demo demo;
    demo.connection.queueSearchDevices();
    // One millisecond short of the delay the search is still running and the list is empty; the
    // next millisecond completes it. Checking both sides pins the delay exactly instead of only
    // setting an upper limit.
    demo.scheduler.advance(ConnectionDemo::SearchDelayMs - 1);
    QCOMPARE(demo.connection.currentAction(), ActionType_SearchingDevices);
    QVERIFY(demo.connection.searchResultList().isEmpty());
    demo.scheduler.advance(1);
    QCOMPARE(demo.connection.currentAction(), ActionType_Idle);
    QCOMPARE(demo.connection.lastError(), ErrorType_NoError);

    const SearchResultList results = demo.connection.searchResultList();
    // The seven instruments, then the modules named by their type id.
    QCOMPARE(results.size(), 16);
    // Looking devices up by address keeps the checks below independent of the list order. value()
    // on a missing address yields a default SearchResult, so an absent device shows as a failed
    // comparison.
    QHash<QString, SearchResult> byAddress;
    for (const SearchResult &result : results) {
        byAddress.insert(result.address, result);
        QCOMPARE(result.connection, &demo.connection);
    }
    QCOMPARE(byAddress.value("1").name, QStringLiteral("Demo QORBs DR36"));
    QCOMPARE(byAddress.value("1").serialNumber, QStringLiteral("A10-00001"));
    QCOMPARE(byAddress.value("4").devicePlatform, int(SelectableDevice::DeviceType_QorbsModule));
    QCOMPARE(byAddress.value("12345").name, QStringLiteral("Demo AZUVANTIX R2"));
    QCOMPARE(byAddress.value("33445566").serialNumber, QStringLiteral("06-46-00003"));
    QCOMPARE(byAddress.value("33445566").rssi, QStringLiteral("010"));
    QCOMPARE(byAddress.value("1122334455").name, QStringLiteral("Demo M4175 R2"));
    QCOMPARE(byAddress.value("1122334455").devicePlatform, int(SelectableDevice::DeviceType_QorbsDevice_BT));
    // From here on the address is the type id, and where a serial number is checked it is "A10-"
    // plus the id padded to five digits: 530 gives A10-00530.
    QCOMPARE(byAddress.value("610").name, QStringLiteral("Demo QORBs LB13"));
    QCOMPARE(byAddress.value("530").serialNumber, QStringLiteral("A10-00530"));
    QCOMPARE(byAddress.value("530").devicePlatform, int(SelectableDevice::DeviceType_QorbsModule));
    QCOMPARE(byAddress.value("510").name, QStringLiteral("Demo QORBs ZQ13"));
    QCOMPARE(byAddress.value("510").serialNumber, QStringLiteral("A10-00510"));
    QCOMPARE(byAddress.value("211").name, QStringLiteral("Demo QORBs VT14"));
    QCOMPARE(byAddress.value("211").serialNumber, QStringLiteral("A10-00211"));
    QCOMPARE(byAddress.value("211").devicePlatform, int(SelectableDevice::DeviceType_QorbsModule));
    QCOMPARE(byAddress.value("136").name, QStringLiteral("Demo QORBs LX39"));
    QCOMPARE(byAddress.value("136").serialNumber, QStringLiteral("A10-00136"));
    QCOMPARE(byAddress.value("410").name, QStringLiteral("Demo QORBs WD13"));
    QCOMPARE(byAddress.value("410").devicePlatform, int(SelectableDevice::DeviceType_QorbsModule));
    QCOMPARE(byAddress.value("110").name, QStringLiteral("Demo QORBs NJ13"));
    QCOMPARE(byAddress.value("110").serialNumber, QStringLiteral("A10-00110"));
    QCOMPARE(byAddress.value("310").name, QStringLiteral("Demo QORBs DR13"));
    QCOMPARE(byAddress.value("310").serialNumber, QStringLiteral("A10-00310"));
    QCOMPARE(byAddress.value("310").devicePlatform, int(SelectableDevice::DeviceType_QorbsModule));
    QCOMPARE(byAddress.value("333").name, QStringLiteral("Demo QORBs GL33"));
    QCOMPARE(byAddress.value("333").serialNumber, QStringLiteral("A10-00333"));
}

void TestConnectionDemo::connectAnswersAfterHalfASecond_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("error");
    QTest::newRow("module") << "3" << int(ErrorType_NoError);
    QTest::newRow("analyser") << "33445566" << int(ErrorType_NoError);
    // An address without a demo instrument still takes the full delay before it fails, because the
    // timing checks below run for this row too.
    QTest::newRow("unknown") << "5" << int(ErrorType_DeviceAccess);
}

void TestConnectionDemo::connectAnswersAfterHalfASecond()
{
    QFETCH(QString, address);
    QFETCH(int, error);
    Demo demo;
    demo.connection.queueConnectToDevice(address);
    demo.scheduler.advance(ConnectionDemo::ConnectDelayMs - 1);
    QVERIFY(demo.log.lines("error").isEmpty());
    demo.scheduler.advance(1);
    // The logged line holds the error code, the action code (3 for connect) and the address.
    // Comparing the whole list also proves that the connect reports once.
    QCOMPARE(demo.log.lines("error"), QStringList{QStringLiteral("error %1 3 %2").arg(error).arg(address)});
    QCOMPARE(demo.connection.isDeviceConnected(), error == ErrorType_NoError);
}

void TestConnectionDemo::analyserAnswersEveryData1WithNewValues()
{
    Demo demo;
    demo.connectTo(QStringLiteral("12345"));
    QList<QByteArray> replies;
    // The signal's last argument is the command that was written, so the filter keeps reports of
    // other actions out of the list.
    connect(&demo.connection, &Connection::receivedSerialDataChanged, this,
            [&replies](QByteArray data, Connection *, QString, QByteArray written) {
                if (written == "DATA1")
                    replies << data;
            });
    for (int i = 0; i < 3; ++i) {
        // Each write gets its full delay before the next is queued, so the replies fall at 1000,
        // 1500 and 2000 ms of scheduler time.
        demo.connection.queueWriteSerial(QStringLiteral("12345"), "DATA1");
        demo.scheduler.advance(ConnectionDemo::WriteSerialDelayMs);
    }
    QCOMPARE(replies.size(), 3);
    // With the random source fixed at 0 the value still moves, by 0.5 per answer: 5.5, 6, 6.5. A
    // whole number is sent without decimals.
    QCOMPARE(lineOf(replies.at(0), 5), QStringLiteral("5.5"));
    QCOMPARE(lineOf(replies.at(1), 5), QStringLiteral("6"));
    QCOMPARE(lineOf(replies.at(2), 5), QStringLiteral("6.5"));
    // The time line follows the clock: connect after 500 ms, replies 500 ms apart.
    QCOMPARE(lineOf(replies.at(0), 2), QStringLiteral("10:00:01"));
    QCOMPARE(lineOf(replies.at(2), 2), QStringLiteral("10:00:02"));
    QCOMPARE(lineOf(replies.at(0), 248), QStringLiteral("01-44-00000"));
}

void TestConnectionDemo::moduleAnswersValueReadsWithMovingValue()
{
    Demo demo;
    demo.connectTo(QStringLiteral("1"));
    QList<QByteArray> values;
    connect(&demo.connection, &Connection::receivedGattDataChanged, this,
            [&values](QByteArray data, Connection *, QString, QBluetoothUuid, QBluetoothUuid characteristic,
                      QByteArray) {
                if (characteristic == QorbsGatt::valueCharacteristic(0))
                    values << data;
            });
    // All three reads are queued before any time passes, so this also covers actions waiting
    // behind one another; three GATT delays are enough for the last one.
    for (int i = 0; i < 3; ++i)
        demo.connection.queueReadGatt(QStringLiteral("1"), QorbsGatt::measurementService(),
                                      QorbsGatt::valueCharacteristic(0));
    demo.scheduler.advance(3 * ConnectionDemo::GattDelayMs);
    QCOMPARE(values.size(), 3);
    // The first record holds 57 and the third 171, which is 3 * 57, so the value grows with the
    // reads already answered.
    QCOMPARE(decodeQorbsValueRecord(values.at(0), true).values[0], 57.0f);
    QCOMPARE(decodeQorbsValueRecord(values.at(2), true).values[0], 171.0f);
}

void TestConnectionDemo::controlPacketIsEchoedInNextRecord()
{
    Demo demo;
    demo.connectTo(QStringLiteral("2"));
    // The write has to be queued before the read, since the read's record carries the echo. Its
    // last two bytes become 3E 95: the packet's final byte comes back unchanged, while 30 before
    // it returns as 3E.
    demo.connection.queueWriteGatt(QStringLiteral("2"), QorbsGatt::measurementService(),
                                   QorbsGatt::controlCharacteristic(), QByteArray("\x04\x01\x30\x95", 4));
    demo.connection.queueReadGatt(QStringLiteral("2"), QorbsGatt::measurementService(),
                                  QorbsGatt::valueCharacteristic(0));
    demo.scheduler.advance(2 * ConnectionDemo::GattDelayMs);
    QCOMPARE(demo.connection.receivedData().right(2), QByteArray("\x3E\x95", 2));
    QCOMPARE(demo.log.lines("error").size(), 3); // connect, write, read
    QVERIFY(demo.log.lines("error").last().startsWith("error 0 6"));
}

void TestConnectionDemo::serialWriteToModuleTimesOut()
{
    Demo demo;
    demo.connectTo(QStringLiteral("1"));
    demo.connection.queueWriteSerial(QStringLiteral("1"), "DATA1");
    demo.scheduler.advance(ConnectionDemo::WriteSerialDelayMs);
    // A module does not answer serial commands, and the failure is reported only after the normal
    // write delay. The action stays readable through lastErrorAction().
    QCOMPARE(demo.connection.lastError(), ErrorType_Timeout);
    QCOMPARE(demo.connection.lastErrorAction(), ActionType_WritingSerialData);
}

void TestConnectionDemo::resetDropsAnswersStillOnTheirWay()
{
    Demo demo;
    demo.connectTo(QStringLiteral("12345"));
    demo.connection.queueWriteSerial(QStringLiteral("12345"), "DATA1");
    // 100 ms is less than the write delay, so the answer is still pending when the reset is
    // queued.
    demo.scheduler.advance(100);
    demo.log.clear();
    demo.connection.queueReset();
    demo.scheduler.advance(ConnectionDemo::ResetDelayMs);
    // Only the reset ends; the answer to the dropped command never arrives.
    QCOMPARE(demo.log.lines("error"), QStringList{QStringLiteral("error 0 1")});
    QVERIFY(demo.log.lines("serial").size() == 1); // the reset's own empty report
    QCOMPARE(demo.connection.currentAction(), ActionType_Idle);
    // The time advanced covers just the reset, so an empty scheduler is what proves that the old
    // answer was cancelled and is not merely late.
    QCOMPARE(demo.scheduler.pendingTaskCount(), 0);
}

void TestConnectionDemo::descriptorWriteIsNotSupported()
{
    Demo demo;
    demo.connectTo(QStringLiteral("1"));
    demo.connection.queueWriteGattDescriptor(QStringLiteral("1"), QorbsGatt::measurementService(),
                                             QorbsGatt::valueCharacteristic(0),
                                             QorbsGatt::ClientCharacteristicConfiguration, QByteArray("\x01\x00", 2));
    // No time is advanced after the write: the refusal is set before the queue call returns, and
    // no action is left running.
    QCOMPARE(demo.connection.lastError(), ErrorType_NotImplemented);
    QCOMPARE(demo.connection.currentAction(), ActionType_Idle);
}

void TestConnectionDemo::constructibleWithParentOnly()
{
    // No scheduler, clock or random source is set here, so construction must work without them.
    // The parent deletes the connection when it leaves scope.
    QObject parent;
    auto *connection = new ConnectionDemo(&parent);
    QCOMPARE(connection->connectionType(), ConnectionType_Demo);
    QCOMPARE(connection->connectionName(), QStringLiteral("Demo"));
}

// The .moc include below has to stay, because a Q_OBJECT class declared in a .cpp file gets its
// meta-object code from there.
TAMVORIN_TEST_GUILESS_MAIN(TestConnectionDemo)
#include "tst_connectiondemo.moc"
