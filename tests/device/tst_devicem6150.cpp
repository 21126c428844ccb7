/*
 * Checks how a DeviceM6150Extended turns raw replies into values, signals and accessors, and which
 * commands it writes. Most tests go one of two ways: StaticRig plays a stored reply through a
 * ConnectionStaticData on a hand-driven scheduler, while FakeConnection is told an outcome and
 * records the commands written to it. A DATA1 reply is split into header and measurement hashes
 * that are handed on by signals and getters; a DISP_ reply becomes the screen data. The last test
 * checks that data handed on earlier keeps its values while later replies arrive.
 */
#include "Data1Golden.h"
#include "TestEnvironment.h"

#include "connection/FakeConnection.h"
#include "connection/ManualScheduler.h"
#include "device/ManualClock.h"

#include "core/connection/ConnectionStaticData.h"
#include "core/connection/DeviceReplyFraming.h"
#include "core/device/DeviceM6150Extended.h"
#include "core/device/DeviceM6150RemoteDisplay.h"
#include "core/measurement/SelectableDevice.h"

#include <QSignalSpy>

#include <memory>
#include <optional>

using namespace Tamvorin;
using namespace TamvorinTest;

namespace {

SearchResult resultFor(Connection *connection, const QString &address)
{
    SearchResult result;
    result.connection = connection;
    result.address = address;
    result.devicePlatform = SelectableDevice::DeviceType_Unspecified;
    return result;
}

// Ends each line with CR LF, the last one included. Each entry is an id and its value parted by a
// semicolon, so "26;4.1" gives id 26 the value 4.1.
QByteArray lines(std::initializer_list<const char *> list)
{
    QByteArray reply;
    for (const char *line : list)
        reply += QByteArray(line) + "\r\n";
    return reply;
}

// Stored instrument data read by an analyser device, as the QR-code and
// memory applets do it, on a hand-driven scheduler and clock.
struct StaticRig
{
    // The order of these members matters: the clock takes the scheduler's address and the device's
    // SearchResult carries the connection's, so each is built before its user and destroyed after
    // it.
    ManualScheduler scheduler;
    ManualClock clock{&scheduler, goldenTimeStamp()};
    ConnectionStaticData connection;
    DeviceM6150Extended device{resultFor(&connection, QStringLiteral("stored"))};

    StaticRig()
    {
        // Both ends get the hand-driven scheduler before the connect, so that work started by the
        // connect already waits for settle().
        connection.setScheduler(&scheduler);
        device.setScheduler(&scheduler);
        device.setClock(&clock);
        connection.queueConnectToDevice(QStringLiteral("stored"));
        scheduler.settle(); // the header read that follows the connect
    }

    void answer(const QByteArray &reply)
    {
        // The reply has to be in place before the request is made. After settle() the work is
        // finished and a test can read the getters without waiting.
        connection.setStaticData(reply);
        device.updateMeasurementData();
        scheduler.settle();
    }
};

// A device whose sensor-serial rule is its own.
class ShortSerialDevice : public DeviceM6150Extended
{
public:
    using DeviceM6150Extended::DeviceM6150Extended;
    // The base rules run first and the cut comes last, so it works on the value they leave: 465099
    // becomes 46. Calling the base last would let it see the shortened text.
    void formatEntryValue(int &identifier, QString &value) override
    {
        DeviceM6150Extended::formatEntryValue(identifier, value);
        if (identifier == 248)
            value = value.left(2);
    }
};

// A device with a rule of its own that reads a value the default rules do not read.
class ValueAveragingDevice : public DeviceM6150Extended
{
public:
    using DeviceM6150Extended::DeviceM6150Extended;
    // The averaging time depends on the value itself: 180.5 gives 60 and 20.25 gives 10. A result
    // kept from an earlier reply of the same layout would thus be wrong as soon as the value
    // crosses 100.
    void applyAveragingTimes(MeasurementEntityMultiHash &reply) override
    {
        DeviceM6150Extended::applyAveragingTimes(reply);
        // Iterates by non-const reference, since the rule writes into the entities of the reply
        // and a copy would lose the change.
        for (MeasurementEntity &entity : reply) {
            if (entity.description.id == 5)
                entity.description.average = entity.value.toDouble() > 100.0 ? 60 : 10;
        }
    }
};

} // namespace

class TestDeviceM6150 : public QObject
{
    Q_OBJECT
private slots:
    void storedRepliesGiveGoldenHeaderAndMeasurements_data();
    void storedRepliesGiveGoldenHeaderAndMeasurements();
    void headerAndMeasurementsAreHandedOnInThisOrder();
    void replyForAnotherAddressIsIgnored();
    void replyToOtherCommandOnlySetsRawData();
    void screenReplySetsRawDataThenDisplay();
    void refreshesAskForData1AndScreen();
    void keysBecomeDisplayCommands();
    void applicationChangeIsAnnouncedOnce();
    void resetEmptiesLastReplyButKeepsApplication();
    void unansweredRequestKeepsLastValues();
    void replyThatDoesNotFitItsCommandIsNotTaken_data();
    void replyThatDoesNotFitItsCommandIsNotTaken();
    void subclassRuleIsUsedByTheParse();
    void repliesOfOneLayoutGiveEachReplysValues_data();
    void repliesOfOneLayoutGiveEachReplysValues();
    void extendedAccessorsReadTheLastReply();
    void handedOnDataStaysWhileLaterRepliesArrive_data();
    void handedOnDataStaysWhileLaterRepliesArrive();
};

void TestDeviceM6150::storedRepliesGiveGoldenHeaderAndMeasurements_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("generation 1") << QStringLiteral("data1_generation1");
    QTest::newRow("generation 2") << QStringLiteral("data1_generation2");
    QTest::newRow("generation 3") << QStringLiteral("data1_generation3");
}

void TestDeviceM6150::storedRepliesGiveGoldenHeaderAndMeasurements()
{
    QFETCH(QString, name);
    const QByteArray reply = readFixture(QStringLiteral("device/%1.txt").arg(name));
    // Stops on a fixture that could not be read or is empty, which would otherwise show up as a
    // puzzling list of golden differences.
    QVERIFY(!reply.isEmpty());
    StaticRig rig;
    rig.answer(reply);

    Data1Outcome outcome;
    outcome.replyFormat = deviceReplyFormat(reply, "DATA1");
    outcome.serialNumber = rig.device.serialNumber();
    outcome.currentQorbsId = rig.device.currentQorbsId();
    outcome.hasOnlyHeaderData = rig.device.hasOnlyHeaderData();
    outcome.deviceData = rig.device.deviceData();
    outcome.measurementData = rig.device.measurementData();
    const QStringList differences = compareWithGolden(outcome.toJson(), QStringLiteral("device/%1.json").arg(name));
    // The comparison returns its differences as a list, so one failure message shows them together
    // instead of only the first.
    if (!differences.isEmpty())
        QFAIL(qPrintable(differences.join(QLatin1Char('\n'))));

    // The sizes add up only if each entity of the reply lands in exactly one of the two hashes,
    // none lost and none doubled.
    QCOMPARE(rig.device.lastReplyData().size(), outcome.deviceData.size() + outcome.measurementData.size());
    QCOMPARE(rig.device.rawData(), reply);
    // Each entity carries a pointer back to the device that parsed it, so data that leaves the
    // device can still be traced to its source.
    for (const MeasurementEntity &entity : rig.device.lastReplyData())
        QCOMPARE(entity.description.device, &rig.device);
}

void TestDeviceM6150::headerAndMeasurementsAreHandedOnInThisOrder()
{
    StaticRig rig;
    // The recorders are connected after the rig has settled, so signals from the header read that
    // follows the connect do not count.
    QStringList order;
    connect(&rig.device, &Device::rawDataChanged, this, [&order]() { order << "raw"; });
    connect(&rig.device, &Device::deviceDataChanged, this,
            [&order](const MeasurementEntityMultiHash &data) { order << QStringLiteral("header %1").arg(data.size()); });
    connect(&rig.device, &Device::measurementDataChanged, this, [&order](const MeasurementEntityMultiHash &data) {
        order << QStringLiteral("measurement %1").arg(data.size());
    });
    rig.answer(lines({"241;M4175 R2", "248;465099"}));
    // Ids 241 and 248 are both header data. The measurement signal comes all the same, with an
    // empty hash, so a receiver can take it as the end of a pass.
    QCOMPARE(order, (QStringList{"raw", "header 2", "measurement 0"}));
    QCOMPARE(rig.device.serialNumber(), QStringLiteral("465099"));
}

void TestDeviceM6150::replyForAnotherAddressIsIgnored()
{
    FakeConnection connection;
    DeviceM6150Extended device(resultFor(&connection, QStringLiteral("AA")));
    QSignalSpy raw(&device, &Device::rawDataChanged);
    QSignalSpy data(&device, &Device::measurementDataChanged);
    // The connection is joined to BB while the device stands for AA. Two devices may share a
    // connection, so the address decides whose reply it is, for value and screen commands alike.
    connection.reportConnectedAddress(QStringLiteral("BB"));
    connection.setOutcome(ActionType_WritingSerialData, {ErrorType_NoError, lines({"26;4.1"})});
    connection.queueWriteSerial(QStringLiteral("BB"), "DATA1");
    connection.queueWriteSerial(QStringLiteral("BB"), "DISP_000");
    QCOMPARE(raw.count(), 0);
    QCOMPARE(data.count(), 0);
    QVERIFY(device.lastReplyData().isEmpty());
}

void TestDeviceM6150::replyToOtherCommandOnlySetsRawData()
{
    FakeConnection connection;
    DeviceM6150Extended device(resultFor(&connection, QStringLiteral("AA")));
    connection.reportConnectedAddress(QStringLiteral("AA"));
    QSignalSpy raw(&device, &Device::rawDataChanged);
    QSignalSpy data(&device, &Device::measurementDataChanged);
    QSignalSpy display(&device, &Device::remoteDisplayDataChanged);
    connection.setOutcome(ActionType_WritingSerialData, {ErrorType_NoError, lines({"26;4.1"})});
    // The reply text would parse as a value list. It is the command it answers, not its look, that
    // keeps it from becoming measurement data.
    connection.queueWriteSerial(QStringLiteral("AA"), "SETTINGS_READ");
    QCOMPARE(raw.count(), 1);
    QCOMPARE(data.count(), 0);
    QCOMPARE(display.count(), 0);
    // "DATA1" with anything after it is another command.
    connection.queueWriteSerial(QStringLiteral("AA"), "DATA1\r");
    QCOMPARE(data.count(), 0);
}

void TestDeviceM6150::screenReplySetsRawDataThenDisplay()
{
    FakeConnection connection;
    DeviceM6150Extended device(resultFor(&connection, QStringLiteral("AA")));
    connection.reportConnectedAddress(QStringLiteral("AA"));
    QStringList order;
    connect(&device, &Device::rawDataChanged, this, [&order](QByteArray data) { order << "raw " + data; });
    connect(&device, &Device::remoteDisplayDataChanged, this,
            [&order](QByteArray data) { order << "display " + data; });
    connection.setOutcome(ActionType_WritingSerialData, {ErrorType_NoError, QByteArray("frame")});
    device.updateRemoteDisplayData();
    // A key press is answered with a screen as well, so it takes the same path as a plain refresh
    // and gives the same pair of signals.
    device.sendRemoteDisplayKey(RemoteDisplayKey_Up, 0, 0);
    QCOMPARE(order, (QStringList{"raw frame", "display frame", "raw frame", "display frame"}));
    QVERIFY(device.measurementData().isEmpty());
}

void TestDeviceM6150::refreshesAskForData1AndScreen()
{
    FakeConnection connection;
    DeviceM6150Extended device(resultFor(&connection, QStringLiteral("AA")));
    connection.reportConnectedAddress(QStringLiteral("AA"));
    // Header and measurement refresh write the same command, because one DATA1 reply holds both
    // parts.
    device.updateDeviceData();
    device.updateMeasurementData();
    device.updateRemoteDisplayData();
    device.sendCommand("CONSOLE TEXT");
    QStringList written;
    for (const FakeConnection::Call &call : connection.calls(ActionType_WritingSerialData)) {
        QCOMPARE(call.address, QStringLiteral("AA"));
        written << QString::fromLatin1(call.data);
    }
    QCOMPARE(written, (QStringList{"DATA1", "DATA1", "DISP_000", "CONSOLE TEXT"}));
}

void TestDeviceM6150::keysBecomeDisplayCommands()
{
    FakeConnection connection;
    DeviceM6150Extended device(resultFor(&connection, QStringLiteral("AA")));
    connection.reportConnectedAddress(QStringLiteral("AA"));
    device.sendRemoteDisplayKey(RemoteDisplayKey_Touch, 120, 45);
    device.sendRemoteDisplayKey(RemoteDisplayKey_Power, 9, 9);
    device.sendRemoteDisplayKey(11, 0, 0);
    const QList<FakeConnection::Call> calls = connection.calls(ActionType_WritingSerialData);
    QCOMPARE(calls.size(), 3);
    // The touch key carries its coordinates, padded to three digits: 120 and 45 become 120_045.
    QCOMPARE(calls.at(0).data, QByteArray("DISP_512_120_045"));
    // The coordinates 9 and 9 are dropped, as only the touch key sends them.
    QCOMPARE(calls.at(1).data, QByteArray("DISP_004"));
    // The key number 11 falls back to DISP_000, the command of a plain screen refresh, so it still
    // brings a screen but presses nothing.
    QCOMPARE(calls.at(2).data, QByteArray("DISP_000"));
}

void TestDeviceM6150::applicationChangeIsAnnouncedOnce()
{
    StaticRig rig;
    QSignalSpy changes(&rig.device, &DeviceM6150Base::currentQorbsIdChanged);
    QVERIFY(rig.device.hasOnlyHeaderData());
    // Two applications in one reply announce only the first: one signal with 10, none for 20.
    rig.answer(lines({"115;10", "115;20"}));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toInt(), 10);
    QVERIFY(!rig.device.hasOnlyHeaderData());
    // The same application again is no change, so the count stays at 1.
    rig.answer(lines({"115;10"}));
    QCOMPARE(changes.count(), 1);
    // The value 1 is not taken as an application: the id goes back to QorbsIdInvalid, which is
    // itself a change and is announced, and the device counts as having header data only.
    rig.answer(lines({"115;1"}));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(rig.device.currentQorbsId(), QorbsIdInvalid);
    QVERIFY(rig.device.hasOnlyHeaderData());
}

void TestDeviceM6150::resetEmptiesLastReplyButKeepsApplication()
{
    StaticRig rig;
    rig.answer(lines({"248;77", "115;10", "4;0000000000000008", "26;4.1"}));
    QVERIFY(!rig.device.lastReplyData().isEmpty());
    QSignalSpy data(&rig.device, &Device::measurementDataChanged);
    rig.device.resetData();
    QVERIFY(rig.device.lastReplyData().isEmpty());
    QVERIFY(rig.device.measurementData().isEmpty());
    QVERIFY(rig.device.serialNumber().isEmpty());
    // The reset tells receivers through the ordinary measurement signal, so a view empties itself
    // without a separate signal for resets.
    QCOMPARE(data.count(), 1);
    QCOMPARE(rig.device.currentQorbsId(), 10);
    QVERIFY(!rig.device.hasOnlyHeaderData());
    // The status read from id 4 outlives the reset like the application does, so units go on being
    // shown the same way until another reply says otherwise.
    QVERIFY(rig.device.status().hPaShownAsMbar());
    QVERIFY(rig.device.o2Entities().isEmpty());
}

void TestDeviceM6150::unansweredRequestKeepsLastValues()
{
    FakeConnection connection;
    DeviceM6150Extended device(resultFor(&connection, QStringLiteral("AA")));
    connection.reportConnectedAddress(QStringLiteral("AA"));
    connection.setOutcome(ActionType_WritingSerialData, {ErrorType_NoError, lines({"248;77", "26;4.1"})});
    device.updateMeasurementData();
    QSignalSpy data(&device, &Device::measurementDataChanged);
    QSignalSpy raw(&device, &Device::rawDataChanged);
    connection.setOutcome(ActionType_WritingSerialData, {ErrorType_Timeout, QByteArray()});
    device.updateMeasurementData();
    // A timeout still reports raw data once, but no measurement signal follows, and so receivers
    // keep the values of the last good reply.
    QCOMPARE(raw.count(), 1);
    QCOMPARE(data.count(), 0);
    QCOMPARE(device.measurementData().value(26).value, QStringLiteral("4.1"));
    QCOMPARE(device.serialNumber(), QStringLiteral("77"));
}

void TestDeviceM6150::replyThatDoesNotFitItsCommandIsNotTaken_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("screen answer to a value request") << QByteArray("DATA1") << QByteArray("OK:DISP_000");
    QTest::newRow("binary noise to a value request")
        << QByteArray("DATA1") << QByteArray("\x17\x9c;\x02\x00\x1b[2J26;9.9\x07", 16);
    QTest::newRow("value list to a screen request") << QByteArray("DISP_000") << lines({"248;77", "26;9.9"});
}

void TestDeviceM6150::replyThatDoesNotFitItsCommandIsNotTaken()
{
    QFETCH(QByteArray, command);
    QFETCH(QByteArray, reply);
    FakeConnection connection;
    DeviceM6150Extended device(resultFor(&connection, QStringLiteral("AA")));
    connection.reportConnectedAddress(QStringLiteral("AA"));
    connection.setOutcome(ActionType_WritingSerialData, {ErrorType_NoError, lines({"248;77", "26;4.1"})});
    // One good value reply and one good screen come first, so the checks at the end show that the
    // old contents survive and not just that nothing arrived.
    device.updateMeasurementData();
    connection.setOutcome(ActionType_WritingSerialData, {ErrorType_NoError, QByteArray("screen")});
    device.updateRemoteDisplayData();

    QSignalSpy data(&device, &Device::measurementDataChanged);
    QSignalSpy display(&device, &Device::remoteDisplayDataChanged);
    connection.setOutcome(ActionType_WritingSerialData, {ErrorType_NoError, reply});
    // Sent as a free command, so one test body serves both commands; the reply is judged by the
    // command's text, whichever method wrote it.
    device.sendCommand(command);
    QCOMPARE(data.count(), 0);
    QCOMPARE(display.count(), 0);
    QCOMPARE(device.measurementData().value(26).value, QStringLiteral("4.1"));
    QCOMPARE(device.remoteDisplayData(), QByteArray("screen"));
    // The raw data takes even a refused reply, so it may differ from what the parsed values were
    // read from.
    QCOMPARE(device.rawData(), reply);
}

void TestDeviceM6150::subclassRuleIsUsedByTheParse()
{
    ConnectionStaticData connection;
    ShortSerialDevice device(resultFor(&connection, QStringLiteral("stored")));
    connection.queueConnectToDevice(QStringLiteral("stored"));
    connection.setStaticData(lines({"248;465099", "241;HRT7"}));
    device.updateDeviceData();
    // The device's virtual formatEntryValue has to be called for this, not a table of default
    // rules that passes over the subclass.
    QCOMPARE(device.serialNumber(), QStringLiteral("46"));
    QCOMPARE(device.deviceType(), QStringLiteral("HRT 7")); // the other rules still run
}

void TestDeviceM6150::repliesOfOneLayoutGiveEachReplysValues_data()
{
    QTest::addColumn<bool>("ownRule");
    QTest::newRow("default rules") << false;
    QTest::newRow("a rule of its own") << true;
}

// The second reply repeats the first one's layout with other values: every
// value, precision and rule outcome is the second reply's.
void TestDeviceM6150::repliesOfOneLayoutGiveEachReplysValues()
{
    QFETCH(bool, ownRule);
    ConnectionStaticData connection;
    const SearchResult result = resultFor(&connection, QStringLiteral("stored"));
    std::unique_ptr<DeviceM6150Extended> device;
    // Both kinds run through the same steps, since a device with default rules and one with an
    // overridden rule may reuse work from the previous reply to a different extent.
    if (ownRule)
        device = std::make_unique<ValueAveragingDevice>(result);
    else
        device = std::make_unique<DeviceM6150Extended>(result);
    connection.queueConnectToDevice(QStringLiteral("stored"));
    connection.setStaticData(lines({"248;06-46-00003", "115;10", "5;180.5", "26;4.2", "27;12"}));
    device->updateMeasurementData();
    QCOMPARE(device->measurementData().value(5).value, QStringLiteral("180.5"));

    // Ids and order stay as they were, but 5 goes from one decimal to two and 27 from a number to
    // dashes. Anything carried over with the layout, such as a precision, would show here.
    connection.setStaticData(lines({"248;06-46-00003", "115;10", "5;20.25", "26;4.2", "27;----"}));
    device->updateMeasurementData();
    const MeasurementEntityMultiHash data = device->measurementData();
    QCOMPARE(data.value(5).value, QStringLiteral("20.25"));
    QCOMPARE(data.value(5).description.precision.decimals(), 2);
    // The own rule gave 60 for 180.5 and must now give 10 for 20.25; the default rules leave the
    // average of id 5 at 0.
    QCOMPARE(data.value(5).description.average, ownRule ? 10 : 0);
    QCOMPARE(data.value(26).value, QStringLiteral("4.2"));
    QCOMPARE(data.value(27).value, QStringLiteral("----"));
    // Dashes stand in place of a number and have no decimals to count, so the precision is 0.
    QCOMPARE(data.value(27).description.precision.decimals(), 0);
    QCOMPARE(device->lastReplyData().size(), 5);
}

void TestDeviceM6150::extendedAccessorsReadTheLastReply()
{
    StaticRig rig;
    // Before the first value reply the accessors must return empty results and not rely on an
    // entity being there.
    QVERIFY(rig.device.manufacturer().isEmpty());
    QVERIFY(rig.device.coEntities().isEmpty());
    rig.answer(lines({"240;Quelvaris GmbH", "241;DORVANTIX R2X", "248;06-46-00003", "115;10", "1;05.03.24",
                      "2;10:15:30", "67;No. 2 Oil", "26;4.1", "27;35", "146;17.5", "58;120", "132;300"}));
    QCOMPARE(rig.device.manufacturer(), QStringLiteral("Quelvaris GmbH"));
    // The text is the formatted one: the reply says R2X and the accessor gives R2x.
    QCOMPARE(rig.device.deviceType(), QStringLiteral("DORVANTIX R2x"));
    QCOMPARE(rig.device.headerSerialNumber(), QStringLiteral("06-46-00003"));
    QCOMPARE(rig.device.o2Entities().size(), 1);
    QCOMPARE(rig.device.coEntities().first().value, QStringLiteral("35"));
    // No line of the reply has 3.5 as its value, so this accessor hands back a calculated result
    // where its neighbours return the value as it was read.
    QCOMPARE(rig.device.o2AnnularGapDifferenceEntities().first().value, QStringLiteral("3.5"));
    QCOMPARE(rig.device.coReferencedMgPerKwhEntities().size(), 1);
    QCOMPARE(rig.device.coReferencedEntities().size(), 1);
    QCOMPARE(rig.device.qorbsIds(), QList<QorbsIdType>{10});
    // Dates and times come back parsed into QDate and QTime, here with the two-digit year 24 read
    // as 2024.
    QCOMPARE(rig.device.measurementDates(), QList<QDate>{QDate(2024, 3, 5)});
    QCOMPARE(rig.device.measurementTimes(), QList<QTime>{QTime(10, 15, 30)});
    QCOMPARE(rig.device.fuelNames(), QStringList{"No. 2 Oil"});
}

TAMVORIN_TEST_GUILESS_MAIN(TestDeviceM6150)
namespace {

// Every entity of one kind (header or not) as text, sorted (the hashes
// handed on hold a key's entities in an order of their own).
// The entities of a hash in the order a walk of it gives them.
QList<const MeasurementEntity *> walkedEntities(const MeasurementEntityMultiHash &data)
{
    // The list holds pointers into the hash, not copies, so it is good only while that hash is
    // neither changed nor destroyed. The const parameter keeps the walk from detaching shared
    // data.
    QList<const MeasurementEntity *> entities;
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        entities << &it.value();
    return entities;
}

// Makes two hashes comparable by content. Precision and time stamp are part of the text next to
// id, value and name, so an entity with the right value but leftovers of another reply still
// differs. The category decides between header and measurement, which lets the same function split
// a whole reply or check one half of it.
QStringList splitTexts(const MeasurementEntityMultiHash &data, bool header)
{
    QStringList texts;
    const QList<int> keys = data.uniqueKeys();
    for (const int key : keys) {
        const QList<MeasurementEntity> values = data.values(key);
        for (const MeasurementEntity &entity : values) {
            const bool isHeader = entity.description.measurementCategory
                    == MeasurementValueDescription::MeasurementCategory_Information;
            if (isHeader != header)
                continue;
            texts << QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(key)
                             .arg(entity.value, entity.description.name)
                             .arg(entity.description.precision.decimals())
                             .arg(entity.dateTime.toString(Qt::ISODateWithMs));
        }
    }
    texts.sort();
    return texts;
}

} // namespace

void TestDeviceM6150::handedOnDataStaysWhileLaterRepliesArrive_data()
{
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<bool>("held");
    // Lines change in one reply and stay in the next, so each reply's data
    // differs from the one two replies before.
    const QList<QByteArray> onePerKey{
            lines({"248;06-46-00003", "241;DORVANTIX R2X", "115;10", "5;180.5", "26;4.2"}),
            lines({"248;06-46-00003", "241;DORVANTIX R2X", "115;10", "5;181.5", "26;4.2"}),
            lines({"248;06-46-00003", "241;DORVANTIX R2X", "115;10", "5;181.5", "26;4.25"}),
            lines({"248;06-46-00003", "241;DORVANTIX R2X", "115;10", "5;181.5", "26;4.25"}),
            lines({"248;06-46-00003", "241;DORVANTIX R3", "115;10", "5;17", "26;4.25"})};
    // Id 5 occurs twice, and one of its two values changes at a time, so a device that refreshed a
    // key by its first entity only would mix the two up.
    const QList<QByteArray> twoOfAKey{lines({"248;06-46-00003", "115;10", "5;180.5", "5;20.1", "26;4.2"}),
                                      lines({"248;06-46-00003", "115;10", "5;181.5", "5;20.1", "26;4.2"}),
                                      lines({"248;06-46-00003", "115;10", "5;181.5", "5;20.3", "26;4.2"}),
                                      lines({"248;06-46-00003", "115;10", "5;181.5", "5;20.3", "26;4.2"})};
    // Values that change pass after pass while nobody holds the data handed
    // on: the device fills its hashes of two passes before again.
    const QList<QByteArray> changing{
            lines({"248;06-46-00003", "115;10", "1;01.03.24", "5;180.5", "26;4.2", "27;12"}),
            lines({"248;06-46-00003", "115;10", "1;01.03.24", "5;181.5", "26;4.3", "27;12"}),
            lines({"248;06-46-00003", "115;10", "1;02.03.24", "5;182.5", "26;4.3", "27;13"}),
            lines({"248;06-46-00003", "115;10", "1;02.03.24", "5;182.5", "26;4.35", "27;14"}),
            lines({"248;06-46-00003", "115;10", "1;03.03.24", "5;183", "26;4.35", "27;14"}),
            lines({"248;06-46-00003", "115;10", "1;03.03.24", "5;183", "26;4.4", "27;15"})};
    QTest::newRow("one entity per key") << onePerKey << true;
    QTest::newRow("a key of two entities") << twoOfAKey << true;
    QTest::newRow("changing values") << changing << true;
    // The same replies run once more with nobody keeping the data. Shared hashes must be left
    // alone while someone holds them but may be filled again when nobody does, so the two cases
    // can take different paths.
    QTest::newRow("one entity per key, not held") << onePerKey << false;
    QTest::newRow("a key of two entities, not held") << twoOfAKey << false;
    QTest::newRow("changing values, not held") << changing << false;
}

// The device hands on its header and measurement data reply after reply:
// each pass's data is the split of that pass's reply, and data handed on
// earlier (the signals' arguments, what the getters gave) keeps its values
// while later replies of the same layout arrive.
void TestDeviceM6150::handedOnDataStaysWhileLaterRepliesArrive()
{
    QFETCH(QList<QByteArray>, replies);
    QFETCH(bool, held);
    StaticRig rig;
    // Optional, because a spy stores the arguments of the signals and would itself hold the
    // hashes. In the rows that are not held it must not exist.
    std::optional<QSignalSpy> headerSpy;
    std::optional<QSignalSpy> measurementSpy;
    if (held) {
        headerSpy.emplace(&rig.device, &Device::deviceDataChanged);
        measurementSpy.emplace(&rig.device, &Device::measurementDataChanged);
    }
    QList<MeasurementEntityMultiHash> headers;
    QList<MeasurementEntityMultiHash> measurements;
    QList<QStringList> expectedHeaders;
    QList<QStringList> expectedMeasurements;
    for (qsizetype pass = 0; pass < replies.size(); ++pass) {
        rig.clock.holdUp(500);
        rig.answer(replies.at(pass));
        const MeasurementEntityMultiHash reply = rig.device.lastReplyData();
        // The expectation is kept as text, taken from the whole reply, so it shares no storage
        // with the hashes that later passes might change.
        expectedHeaders << splitTexts(reply, true);
        expectedMeasurements << splitTexts(reply, false);
        QCOMPARE(splitTexts(rig.device.deviceData(), true), expectedHeaders.last());
        QCOMPARE(splitTexts(rig.device.measurementData(), false), expectedMeasurements.last());
        QCOMPARE(rig.device.deviceData().size() + rig.device.measurementData().size(), reply.size());
        // The device lists the entities of the measurement data it handed on
        // as a walk of the hash gives them, and of no other data.
        const MeasurementEntityMultiHash measurement = rig.device.measurementData();
        // The answer is a pointer that may be null: the device gives a list only for data it
        // recognises as its own.
        const QList<const MeasurementEntity *> *listed = rig.device.measurementEntitiesOf(measurement);
        QVERIFY(listed);
        // Compares addresses, so the list must point into this very hash and in the order of its
        // walk; equal entities elsewhere would not do.
        QCOMPARE(*listed, walkedEntities(measurement));
        MeasurementEntityMultiHash copy = measurement;
        // After detach the copy has the same contents in storage of its own. The device must not
        // know it, which shows that it recognises the data by its storage and not by comparing
        // values.
        copy.detach();
        QVERIFY(!rig.device.measurementEntitiesOf(copy));
        if (!held)
            continue;
        // Keeping these copies holds the shared storage of each pass until the end, through the
        // replies still to come.
        headers << rig.device.deviceData();
        measurements << rig.device.measurementData();
    }
    // The checks below read the spies, which were never created in this case.
    if (!held)
        return;
    QCOMPARE(headerSpy->size(), replies.size());
    QCOMPARE(measurementSpy->size(), replies.size());
    for (qsizetype pass = 0; pass < replies.size(); ++pass) {
        // The device may no longer list the data of an earlier pass, so null is accepted here. If
        // it does answer, the list still has to match that pass's hash.
        if (const QList<const MeasurementEntity *> *listed = rig.device.measurementEntitiesOf(measurements.at(pass)))
            QCOMPARE(*listed, walkedEntities(measurements.at(pass)));
        QCOMPARE(splitTexts(headers.at(pass), true), expectedHeaders.at(pass));
        QCOMPARE(splitTexts(measurements.at(pass), false), expectedMeasurements.at(pass));
        // Both routes are checked, since the getter's copy and the signal's argument could come
        // from different hashes: pass n is compared with the text noted in pass n, after the last
        // reply has arrived.
        QCOMPARE(splitTexts(headerSpy->at(pass).at(0).value<MeasurementEntityMultiHash>(), true),
                 expectedHeaders.at(pass));
        QCOMPARE(splitTexts(measurementSpy->at(pass).at(0).value<MeasurementEntityMultiHash>(), false),
                 expectedMeasurements.at(pass));
    }
}

#include "tst_devicem6150.moc"
