/*
 * Drives a DeviceQorbs against a fake GATT connection, prepared replies and a hand-advanced
 * scheduler, and checks what it requests, decodes, signals and writes. A typical test builds a
 * Rig, loads a recording or sets a serial number, triggers a request, then inspects entities,
 * signal spies or logged connection calls. The header has to be read before type-specific results
 * can be expected, because the serial number selects the descriptions, the display name and the
 * number of records per measurement. By default the fake answers within the request call; with
 * deferred completion the test finishes pending calls itself, which exposes the states in between.
 */
#include "TestEnvironment.h"

#include "RecordedGattReplies.h"
#include "connection/FakeConnection.h"
#include "connection/ManualScheduler.h"
#include "device/ManualClock.h"

#include "core/connection/Connection.h"
#include "core/device/DeviceQorbs.h"
#include "core/device/QorbsFirmwareUpdater.h"
#include "core/measurement/QorbsGattProfile.h"
#include "core/measurement/QorbsValueRecord.h"
#include "core/measurement/Units.h"

#include <QRegularExpression>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Tamvorin;
using TamvorinTest::FakeConnection;
using TamvorinTest::ManualClock;
using TamvorinTest::ManualScheduler;
using TamvorinTest::RecordedGattReplies;

namespace {

// Shared by the connected fake and the assertions on logged calls, so a request sent to another
// address fails the comparison.
const QString Address = QStringLiteral("AA");
// Display names join "QORBs" and the model name with a non-breaking space; an expectation written
// with an ordinary space would not compare equal.
const QString Nbsp = QString(QChar(0x00A0));

// Builds the bytes of one value record: four floats, their four status bytes and the status word.
// The word is passed high byte first here, while setBytes() takes the low byte first, so swapping
// the arguments at a call changes battery and button bits without a compile error.
QByteArray record(std::array<float, 4> values, std::array<quint8, 4> statusBytes, quint8 high = 0, quint8 low = 0,
                  bool littleEndian = true)
{
    QorbsValueRecord r;
    r.values = values;
    r.statusBytes = statusBytes;
    r.bcmStatus.setBytes(low, high);
    return encodeQorbsValueRecord(r, littleEndian);
}

// For tests about the status word: the first value is a valid 1.0 and the other three have status
// 0. With high = 0x0D the word carries a pressed button (bit 0) and battery step 6 (0x0D >> 1);
// 0x0C is the same step with the button released.
QByteArray statusWordRecord(quint8 high, quint8 low = 0)
{
    return record({1.0f, 0, 0, 0}, {1, 0, 0, 0}, high, low);
}

// The type code sits between the underscore and the following hyphen: "385" gives
// "A10-00002_385-00042", from which the device derives type 385 and the short number "385-00042".
QString serialOfType(const QString &typeId)
{
    return QStringLiteral("A10-00002_%1-00042").arg(typeId);
}

} // namespace

namespace {
// A small image file in the folder; the updater refuses a missing or empty one.
QString writeFirmwareImage(const QTemporaryDir &dir)
{
    // The path lies inside the caller's temporary folder, which is deleted together with the
    // QTemporaryDir. The caller has to keep that object alive for as long as the updater may read
    // the image.
    const QString path = dir.filePath(QStringLiteral("module.ota_bin_signed"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray(64, '\x5a'));
    // The path is returned even if the file could not be opened. The QFile is closed when it goes
    // out of scope here, so the 64 bytes are written out before the caller passes the path on.
    return path;
}
} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The tests build their own Rig, so rows and tests share no device state
// and can run alone or in another order.
class TestDeviceQorbs : public QObject
{
    Q_OBJECT

    // A module connected at "AA" on a fake transport that plays back recorded
    // replies; time moves only when the test advances the scheduler.
    struct Rig
    {
        // Members are initialised in declaration order, so the connection already exists when
        // connectedResult() uses it to build the device's argument. Scheduler and clock are handed
        // over afterwards, before a test can issue its first request.
        Rig()
            : clock(&scheduler)
            , device(connectedResult(connection))
        {
            connection.setScheduler(&scheduler);
            // The responder is installed while the reply store is still empty. Replies that
            // load(), identifyAs() or measure() add later are still found, so tests may fill the
            // store at any time before the request.
            connection.setResponder(replies.responder());
            device.setScheduler(&scheduler);
            device.setClock(&clock);
        }

        // Puts the fake into the connected state before the device is constructed, so this report
        // reaches no device. A test that wants the reaction to a connect report has to report it
        // again.
        static SearchResult connectedResult(FakeConnection &connection)
        {
            connection.reportConnectedAddress(Address);
            connection.reportConnected(true, Address);
            SearchResult result;
            // The result carries a plain pointer to the Rig's own connection; the Rig keeps
            // ownership and has to outlive the device's use of it.
            result.connection = &connection;
            result.address = Address;
            result.devicePlatform = SelectableDevice::DeviceType_QorbsModule;
            return result;
        }

        // Returns false on a missing or unreadable fixture, after logging the reason. Callers wrap
        // it in QVERIFY so that the test stops there instead of failing later on empty entities.
        bool load(const QString &fixture)
        {
            QString error;
            const bool ok = replies.load(TamvorinTest::fixturePath(QStringLiteral("device/") + fixture), &error);
            if (!ok)
                qWarning().noquote() << error;
            return ok;
        }

        // Reads the header of a module with this serial number.
        void identifyAs(const QString &serialNumber)
        {
            // The header completes only when the five characteristics are answered, so the ones
            // that don't matter get the filler "x". The serial number alone decides the module
            // type.
            for (const QBluetoothUuid &c : QorbsGatt::DeviceInformationReadOrder)
                replies.add(c, c == QorbsGatt::SerialNumberCharacteristic ? serialNumber.toUtf8() : QByteArray("x"));
            device.updateDeviceData();
        }

        // One measurement request answered with this record of index 0.
        void measure(const QByteArray &valueRecord)
        {
            // Replies recorded earlier for index 0 are dropped first, so the coming read gets
            // exactly this record and repeated calls of measure() don't play back older ones.
            replies.remove(QorbsGatt::valueCharacteristic(0));
            replies.add(QorbsGatt::valueCharacteristic(0), valueRecord);
            device.updateMeasurementData();
        }

        // Delivers a record the device did not read, as a module does when it notifies. The reply
        // store and the pending calls stay untouched, so a deferred read is still open afterwards.
        void notify(int index, const QByteArray &valueRecord)
        {
            connection.notify(QorbsGatt::measurementService(), QorbsGatt::valueCharacteristic(index), valueRecord);
        }

        // Looks among the measured values first and falls back to the header. The positions used
        // here don't overlap: header entries sit at 0 and 10 to 14, sensor IDs at 50 plus the
        // slot, and values at 110 + 10 * index + sub-index, so index 3 starts at 140. An unused
        // position gives a default-constructed entity, not an error.
        MeasurementEntity entityAt(int position) const
        {
            const auto byPosition = device.measurementDataSortedByPosition();
            return byPosition.contains(position) ? byPosition.value(position)
                                                 : device.deviceDataSortedByPosition().value(position);
        }

        // Picks the writes to the control characteristic out of the call log, in the order they
        // were sent. Writes to other characteristics are left out, so the counts in the tests
        // refer to control packets alone.
        QList<FakeConnection::Call> controlWrites() const
        {
            QList<FakeConnection::Call> writes;
            for (const auto &call : connection.calls(ActionType_WritingGattData)) {
                if (call.characteristicUuid == QorbsGatt::controlCharacteristic())
                    writes.append(call);
            }
            return writes;
        }

        ManualScheduler scheduler;
        FakeConnection connection;
        ManualClock clock;
        RecordedGattReplies replies;
        // Declared last so that it is constructed after, and destroyed before, the scheduler,
        // connection and clock it holds pointers to. Moving it up would leave it using members
        // that don't exist yet or are already gone.
        DeviceQorbs device;
    };

private slots:
    // --- header ---------------------------------------------------------------

    void deviceInformationBecomesHeaderEntities_data()
    {
        // Position orders the entry for display, while id is the key in the device's hash. Both
        // are checked because they are independent: the device name has position 0 but id 241.
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("device type") << 0 << 241 << "Device Name" << "QORBs" + Nbsp + "HB88";
        QTest::newRow("serial number") << 10 << 248 << "Serial Number" << "A10-00002_385-00000";
        QTest::newRow("producer") << 11 << 240 << "Manufacturer" << "Tamvorin Messtechnik";
        QTest::newRow("hardware") << 12 << 252 << "Hardware Revision" << "HW 1.2";
        QTest::newRow("firmware") << 13 << 242 << "Firmware Revision" << "FW 3.04.7";
        QTest::newRow("boot loader") << 14 << 251 << "Bootloader Revision" << "BL 1.01";
    }

    void deviceInformationBecomesHeaderEntities()
    {
        QFETCH(int, position);
        QFETCH(int, id);
        QFETCH(QString, name);
        QFETCH(QString, value);
        Rig rig;
        QVERIFY(rig.load(QStringLiteral("module_385_pressure.gatt")));
        QSignalSpy header(&rig.device, &Device::deviceDataChanged);
        rig.device.updateDeviceData();

        QCOMPARE(header.count(), 1);
        // Five characteristics are read but six entities result: the device name at position 0 is
        // not read, it follows from the type code in the serial number.
        QCOMPARE(rig.device.deviceData().size(), 6);
        const MeasurementEntity entity = rig.entityAt(position);
        QCOMPARE(entity.description.id, id);
        // The header is a multi-hash, so an entry added twice would stay there as a duplicate; one
        // value per id shows that this did not happen.
        QCOMPARE(rig.device.deviceData().values(id).size(), 1);
        QCOMPARE(entity.description.name, name);
        QCOMPARE(entity.value, value);
        QCOMPARE(entity.description.measurementCategory, int(MeasurementValueDescription::MeasurementCategory_Information));
        QCOMPARE(entity.description.unit, int(UNIT_NONE));
        // The title combines the model name with the serial number shortened to its part after the
        // underscore: "A10-00002_385-00000" becomes "385-00000".
        QCOMPARE(entity.description.title, "QORBs" + Nbsp + "HB88 S/N: 385-00000");
        QCOMPARE(entity.description.deviceSerialNumber, entity.description.title);
        QCOMPARE(entity.description.device, &rig.device);
        // Comparing with the current time works because the clock follows the manual scheduler,
        // which does not move between the request and this line.
        QCOMPARE(entity.dateTime, rig.clock.now());
        QCOMPARE(entity.status, 0);
    }

    void headerReadsFiveCharacteristicsAndKnowsTheModule()
    {
        Rig rig;
        QVERIFY(rig.load(QStringLiteral("module_385_pressure.gatt")));
        rig.device.updateDeviceData();
        const auto reads = rig.connection.calls(ActionType_ReadingGattData);
        QCOMPARE(reads.size(), 5);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(reads.at(i).address, Address);
            QCOMPARE(reads.at(i).serviceUuid, QorbsGatt::DeviceInformationService);
            // The order matters as well as the set: the reads have to follow
            // DeviceInformationReadOrder, one characteristic per call.
            QCOMPARE(reads.at(i).characteristicUuid, QorbsGatt::DeviceInformationReadOrder.at(std::size_t(i)));
        }
        QCOMPARE(rig.device.serialNumber(), QStringLiteral("A10-00002_385-00000"));
        QCOMPARE(rig.device.deviceTypeCode(), QStringLiteral("385"));
        QCOMPARE(rig.device.firmwareRevision(), QStringLiteral("FW 3.04.7"));
        QVERIFY(rig.device.isSensorTypeKnown());
        QCOMPARE(rig.device.currentDescription().typeId, QStringLiteral("385"));
        QCOMPARE(rig.device.deviceName(), "QORBs" + Nbsp + "HB88 S/N: 385-00000");
    }

    void headerIsDeliveredOnlyWhenAllRepliesAreIn()
    {
        Rig rig;
        QVERIFY(rig.load(QStringLiteral("module_385_pressure.gatt")));
        // With deferred completion the requests stay pending until finished by hand, which makes
        // the state after four of five replies visible.
        rig.connection.setDeferredCompletion(true);
        QSignalSpy header(&rig.device, &Device::deviceDataChanged);
        rig.device.updateDeviceData();
        for (int i = 0; i < 4; ++i) {
            // Finishing one read makes the device issue the next, so the pending call is fetched
            // anew in every pass and its characteristic picks the matching recorded reply.
            const auto call = rig.connection.pendingCalls().last();
            rig.connection.finishPending({ErrorType_NoError, rig.replies.next(call.characteristicUuid)});
        }
        QCOMPARE(header.count(), 0);
        const auto call = rig.connection.pendingCalls().last();
        rig.connection.finishPending({ErrorType_NoError, rig.replies.next(call.characteristicUuid)});
        QCOMPARE(header.count(), 1);
    }

    void connectReportReadsTheHeaderOnTheNextTurn()
    {
        Rig rig;
        QVERIFY(rig.load(QStringLiteral("module_385_pressure.gatt")));
        QSignalSpy header(&rig.device, &Device::deviceDataChanged);
        // Repeats the connect report, now that the device exists to hear it. The read is put on
        // the scheduler rather than made inside the report, hence no header until settle() has run
        // the queued work.
        rig.connection.reportConnected(true, Address);
        QCOMPARE(header.count(), 0);
        rig.scheduler.settle();
        QCOMPARE(header.count(), 1);
        QCOMPARE(rig.device.deviceTypeCode(), QStringLiteral("385"));
    }

    void repliesBeforeTheFirstRequestAreIgnored()
    {
        Rig rig;
        QSignalSpy header(&rig.device, &Device::deviceDataChanged);
        QSignalSpy values(&rig.device, &Device::measurementDataChanged);
        // One unrequested reply is sent for the header, one for the sensor identification and one
        // for the values, since the device has to ignore each kind before it has asked for
        // something.
        rig.connection.notify(QorbsGatt::DeviceInformationService, QorbsGatt::SerialNumberCharacteristic,
                              serialOfType(QStringLiteral("385")).toUtf8());
        rig.connection.notify(QorbsGatt::sensorIdService(), QorbsGatt::sensorIdCharacteristic(0),
                              QByteArray::fromHex("3412785600000000"));
        rig.notify(0, statusWordRecord(0x0C));
        QCOMPARE(header.count(), 0);
        QCOMPARE(values.count(), 0);
        QVERIFY(rig.device.serialNumber().isEmpty());
        QCOMPARE(rig.device.bcmStatus(), BcmStatus());
    }

    void sensorIdentificationJoinsTheHeader()
    {
        Rig rig;
        QVERIFY(rig.load(QStringLiteral("module_385_pressure.gatt")));
        rig.device.updateDeviceData();
        QVERIFY(!rig.device.hasSensorInformation());
        QSignalSpy header(&rig.device, &Device::deviceDataChanged);
        rig.device.updateExtendedDeviceData();

        // Skips the five header reads already in the log, leaving the four sensor ID slots, which
        // are read in ascending order.
        const auto reads = rig.connection.calls(ActionType_ReadingGattData).mid(5);
        QCOMPARE(reads.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(reads.at(i).serviceUuid, QorbsGatt::sensorIdService());
            QCOMPARE(reads.at(i).characteristicUuid, QorbsGatt::sensorIdCharacteristic(i));
        }
        QCOMPARE(header.count(), 1);
        QVERIFY(rig.device.hasSensorInformation());
        const auto data = rig.device.deviceData();
        QCOMPARE(data.size(), 6 + 2); // the two empty slots give no entity
        // Both sensor entries share id 215, so they can be told apart only by position or name.
        // Slot 2 becomes position 52 and "Sensor ID 2"; empty slots are left out without
        // renumbering the later ones.
        QCOMPARE(data.values(215).size(), 2);
        const MeasurementEntity third = rig.entityAt(52);
        QCOMPARE(third.description.id, 215);
        QCOMPARE(third.description.name, QStringLiteral("Sensor ID 2"));
        QCOMPARE(third.value, QStringLiteral("1234:5678:9ABC:DEF0"));
        const MeasurementEntity fourth = rig.entityAt(53);
        QCOMPARE(fourth.description.name, QStringLiteral("Sensor ID 3"));
        QCOMPARE(fourth.value, QStringLiteral("0001:0002:0003:0004"));
        QCOMPARE(fourth.description.measurementCategory, int(MeasurementValueDescription::MeasurementCategory_Information));

        // The periodic header refresh drops the identification until it is read again.
        rig.device.updateDeviceData();
        QVERIFY(!rig.device.hasSensorInformation());
        QVERIFY(rig.device.deviceData().values(215).isEmpty());
    }

    // --- values ---------------------------------------------------------------

    void recordedValuesBecomeEntities_data()
    {
        // Rows cover one index 0 record from each of two module types. Key -1 marks a sub-index
        // without a description. Entity status 1 is a valid value, 2 a usable value with a
        // condition and 3 a missing value shown as "----".
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("info");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("decimals");
        const QString p385 = QStringLiteral("module_385_pressure.gatt");
        const QString f420 = QStringLiteral("module_420_flow.gatt");
        QTest::newRow("385 pressure") << p385 << 110 << 12 << "Pressure" << "3.14" << 1 << "" << true
                                      << int(UNIT_PRESSURE_hPa) << 2;
        QTest::newRow("385 undescribed sub-index") << p385 << 111 << -1 << "Unknown" << "----" << 3 << "No Data"
                                                   << false << int(UNIT_UNKNOWN) << 2;
        QTest::newRow("385 last sub-index") << p385 << 113 << -1 << "Unknown" << "----" << 3 << "No Data" << false
                                            << int(UNIT_UNKNOWN) << 2;
        QTest::newRow("420 height, hidden") << f420 << 110 << 188 << "Height" << "5.5" << 1 << "" << false
                                            << int(UNIT_LENGTH_cm) << 1;
        QTest::newRow("420 volume flow, big-endian 21.0 with a condition")
                << f420 << 111 << 161 << "Volume flow" << "21.00" << 2 << "Tilt Angle Error" << true
                << int(UNIT_FLOW_litre_per_min) << 2;
        QTest::newRow("420 temperature") << f420 << 112 << 5 << "Temperature" << "48.7" << 1 << "" << true
                                         << int(UNIT_TEMP_celsius) << 1;
        QTest::newRow("420 internal temperature, secondary")
                << f420 << 113 << 7 << "Internal temperature" << "30.0" << 1 << "" << false << int(UNIT_TEMP_celsius)
                << 1;
    }

    void recordedValuesBecomeEntities()
    {
        QFETCH(QString, fixture);
        QFETCH(int, position);
        QFETCH(int, key);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(int, status);
        QFETCH(QString, info);
        QFETCH(bool, visible);
        QFETCH(int, unit);
        QFETCH(int, decimals);
        Rig rig;
        QVERIFY(rig.load(fixture));
        // The type must be known before the values are decoded: it selects the descriptions, and
        // the 420 recording holds big-endian floats that would otherwise be read in the wrong byte
        // order.
        rig.device.updateDeviceData();
        QSignalSpy values(&rig.device, &Device::measurementDataChanged);
        rig.device.updateMeasurementData();

        QCOMPARE(values.count(), 1);
        const auto delivered = values.at(0).at(0).value<MeasurementEntityMultiHash>();
        // A record gives four entities whether or not its sub-indexes are described; the
        // undescribed ones are hidden but still delivered.
        QCOMPARE(delivered.size(), 4);
        const MeasurementEntity entity = rig.entityAt(position);
        QCOMPARE(entity.position, position);
        QCOMPARE(entity.description.id, key);
        // Several entities can share a key, as the undescribed sub-indexes 1 and 3 of type 385 do
        // with -1, so the entity is looked for among all values of the key.
        QVERIFY(delivered.values(key).contains(entity));
        QCOMPARE(entity.description.name, name);
        QCOMPARE(entity.value, value);
        QCOMPARE(entity.status, status);
        QCOMPARE(entity.info, info);
        QCOMPARE(entity.description.visible, visible);
        QCOMPARE(entity.description.unit, unit);
        QCOMPARE(entity.description.precision.decimals(), decimals);
        QCOMPARE(entity.description.measurementCategory, int(MeasurementValueDescription::MeasurementCategory_Measured));
        QCOMPARE(entity.description.title, rig.device.deviceName());
        QCOMPARE(entity.description.device, &rig.device);
        QCOMPARE(entity.dateTime, rig.clock.now());
    }

    void flowModuleNamesItselfByTheFirstPartOfItsSerialNumber()
    {
        Rig rig;
        QVERIFY(rig.load(QStringLiteral("module_420_flow.gatt")));
        rig.device.updateDeviceData();
        // Type 420 is labelled with the part before the underscore, "A10-00002", where type 385
        // shows "385-00000". The choice depends on the type, so neither rule can be applied to all
        // modules.
        QCOMPARE(rig.device.deviceName(), "QORBs" + Nbsp + "WG23 S/N: A10-00002");
    }

    void measurementReadsIndexZeroOnlyOrAlsoIndexFive_data()
    {
        // Types 510 and 511 need a second record, read from index 5, before a round is complete;
        // 310 and 530 are done after index 0.
        QTest::addColumn<QString>("typeId");
        QTest::addColumn<int>("records");
        QTest::newRow("pressure 310") << "310" << 1;
        QTest::newRow("water quality 510") << "510" << 2;
        QTest::newRow("water quality 511") << "511" << 2;
        QTest::newRow("bacterial load 530") << "530" << 1;
    }

    void measurementReadsIndexZeroOnlyOrAlsoIndexFive()
    {
        QFETCH(QString, typeId);
        QFETCH(int, records);
        Rig rig;
        rig.identifyAs(serialOfType(typeId));
        // Drops the header reads and defers completion from here on, so the loop sees just the
        // measurement reads, one at a time.
        rig.connection.clearCalls();
        rig.connection.setDeferredCompletion(true);
        QSignalSpy values(&rig.device, &Device::measurementDataChanged);
        rig.device.updateMeasurementData();

        const QByteArray valueRecord = record({7.0f, 7.5f, 20.0f, 1.0f}, {1, 1, 1, 1});
        for (int i = 0; i < records; ++i) {
            QVERIFY(rig.connection.hasPendingCall());
            const auto call = rig.connection.pendingCalls().last();
            QCOMPARE(call.action, ActionType_ReadingGattData);
            QCOMPARE(call.serviceUuid, QorbsGatt::measurementService());
            QCOMPARE(call.characteristicUuid, QorbsGatt::valueCharacteristic(i == 0 ? 0 : 5));
            // Checked before each reply is delivered: for a two-record type the values must not be
            // signalled after the first record, or listeners would get half a round.
            QCOMPARE(values.count(), 0);
            rig.connection.finishPending({ErrorType_NoError, valueRecord});
        }
        QVERIFY(!rig.connection.hasPendingCall());
        QCOMPARE(values.count(), 1);
        // Each record adds four entities, so two records give eight; index 5 is kept beside index
        // 0 and does not overwrite it.
        QCOMPARE(rig.device.measurementData().size(), 4 * records);
    }

    void statusByteGivesEntityStatusAndText_data()
    {
        // In these rows an odd status byte leaves the value usable and an even one replaces it
        // with "----". Bytes that differ in that lowest bit share their text: 131 and 130 both
        // give "Zeroing", 13 and 12 both "Value Missing". Where no text exists, the whole byte is
        // shown, as "Status 3" if the value is usable and "Error 200" if not.
        QTest::addColumn<int>("statusByte");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("info");
        QTest::newRow("1 valid") << 1 << 1 << "2.50" << "";
        QTest::newRow("0 no data") << 0 << 3 << "----" << "No Data";
        QTest::newRow("131 zeroing, value usable") << 131 << 2 << "2.50" << "Zeroing";
        QTest::newRow("130 zeroing, no value") << 130 << 3 << "----" << "Zeroing";
        QTest::newRow("13 common text, value usable") << 13 << 2 << "2.50" << "Value Missing";
        QTest::newRow("12 common text") << 12 << 3 << "----" << "Value Missing";
        QTest::newRow("3 without text") << 3 << 2 << "2.50" << "Status 3";
        QTest::newRow("200 without text") << 200 << 3 << "----" << "Error 200";
    }

    void statusByteGivesEntityStatusAndText()
    {
        QFETCH(int, statusByte);
        QFETCH(int, status);
        QFETCH(QString, value);
        QFETCH(QString, info);
        Rig rig;
        rig.identifyAs(serialOfType(QStringLiteral("385")));
        // The float is 2.5 in every row, so a "----" in the result comes from the status byte and
        // not from the number.
        rig.measure(record({2.5f, 0, 0, 0}, {quint8(statusByte), 1, 1, 1}));
        const MeasurementEntity entity = rig.entityAt(110);
        QCOMPARE(int(entity.sensorStatus), statusByte);
        QCOMPARE(entity.status, status);
        QCOMPARE(entity.value, value);
        QCOMPARE(entity.info, info);
    }

    void controlCharacteristicRepliesAreNotCounted()
    {
        Rig rig;
        rig.identifyAs(serialOfType(QStringLiteral("385")));
        rig.connection.setDeferredCompletion(true);
        QSignalSpy values(&rig.device, &Device::measurementDataChanged);
        rig.device.updateMeasurementData();
        // The control characteristic belongs to the same service as the values. If its replies
        // were counted, this one would complete the round of a type that waits for a single
        // record, and values would be signalled before they arrived.
        rig.connection.notify(QorbsGatt::measurementService(), QorbsGatt::controlCharacteristic(),
                              QByteArray::fromHex("04010000"));
        QCOMPARE(values.count(), 0);
        rig.connection.finishPending({ErrorType_NoError, statusWordRecord(0)});
        QCOMPARE(values.count(), 1);
    }

    void undescribedIndexGivesFourHiddenUnknowns()
    {
        Rig rig;
        rig.identifyAs(serialOfType(QStringLiteral("385")));
        rig.connection.setDeferredCompletion(true);
        QSignalSpy values(&rig.device, &Device::measurementDataChanged);
        rig.device.updateMeasurementData();
        // Type 385 waits for one record, so a record of index 3 completes the round although the
        // read of index 0 is still pending. Its entities land at 110 + 3 * 10 + j, that is 140 to
        // 143.
        rig.notify(3, record({1, 2, 3, 4}, {1, 1, 1, 1}));
        QCOMPARE(values.count(), 1); // a notification counts like a read reply
        const auto data = rig.device.measurementData();
        QCOMPARE(data.size(), 4);
        QCOMPARE(data.values(-1).size(), 4);
        for (int j = 0; j < 4; ++j) {
            const MeasurementEntity entity = rig.entityAt(140 + j);
            QCOMPARE(entity.description.name, QStringLiteral("Unknown"));
            QVERIFY(!entity.description.visible);
            QCOMPARE(entity.description.unit, int(UNIT_UNKNOWN));
        }
    }

    void repeatedIndexInOneRoundReplacesItsValues()
    {
        Rig rig;
        rig.identifyAs(serialOfType(QStringLiteral("510")));
        rig.connection.setDeferredCompletion(true);
        rig.device.updateMeasurementData();
        // Type 510 waits for two records, so the round is still open when index 0 arrives a second
        // time. The later values win: the first one goes from 100 to 110 and the count stays at 4
        // instead of growing to 8.
        rig.notify(0, record({100, 7, 20, 0}, {1, 1, 1, 1}));
        rig.connection.finishPending({ErrorType_NoError, record({110, 7.1f, 21, 0}, {1, 1, 1, 1})});
        QCOMPARE(rig.device.measurementData().size(), 4);
        QCOMPARE(rig.device.measurementData().values(223).size(), 1);
        QCOMPARE(rig.device.measurementData().value(223).value, QStringLiteral("110.0"));
    }

    void shortRecordReadsMissingFieldsAsZero()
    {
        Rig rig;
        rig.identifyAs(serialOfType(QStringLiteral("280")));
        QSignalSpy status(&rig.device, &DeviceQorbs::bcmStatusChanged);
        // Cut to 18 bytes, the record keeps the first two values with their status bytes. The
        // third status byte is gone and reads as 0, so position 112 is missing although 9.0 was
        // encoded for it.
        rig.measure(record({45.5f, 21.4f, 9.0f, 0}, {1, 1, 1, 1}, 0x0C, 0x80).left(18));
        QCOMPARE(rig.entityAt(110).value, QStringLiteral("45.5"));
        QCOMPARE(rig.entityAt(111).value, QStringLiteral("21.4"));
        QCOMPARE(rig.entityAt(112).status, int(MeasurementEntity::EntityStatus_Missing));
        QCOMPARE(rig.entityAt(112).value, QStringLiteral("----"));
        QCOMPARE(status.count(), 0); // the status word reads as zero, as before
    }

    void emptyRecordCountsButAddsNothing()
    {
        Rig rig;
        rig.identifyAs(serialOfType(QStringLiteral("385")));
        QSignalSpy values(&rig.device, &Device::measurementDataChanged);
        rig.measure(QByteArray());
        // The round has to end even if a reply has no data; otherwise a module that returns
        // nothing would hold back the signal.
        QCOMPARE(values.count(), 1);
        QVERIFY(rig.device.measurementData().isEmpty());
    }

    void unknownModuleTypeWorksWithTheDefaultDescription_data()
    {
        QTest::addColumn<QString>("serialNumber");
        QTest::addColumn<QString>("typeId");
        QTest::addColumn<QString>("deviceName");
        // Two ways to have no description: the code "999" is read correctly but not found, while
        // "A10-0000" has no underscore part, which leaves the type code empty and shows "-" as the
        // number.
        QTest::newRow("type missing from the database") << serialOfType(QStringLiteral("999")) << "999"
                                                        << "Unknown S/N: 999-00042";
        QTest::newRow("serial number too short for a type") << "A10-0000" << "" << "Unknown S/N: -";
    }

    void unknownModuleTypeWorksWithTheDefaultDescription()
    {
        QFETCH(QString, serialNumber);
        QFETCH(QString, typeId);
        QFETCH(QString, deviceName);
        Rig rig;
        // Has to be registered before identifyAs(), which triggers the warning. Qt Test fails the
        // test if the expected message does not come, so this also checks that the unknown type is
        // reported.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Sensor module type \".*\" .* is not in the description database"));
        rig.identifyAs(serialNumber);
        QVERIFY(!rig.device.isSensorTypeKnown());
        QCOMPARE(rig.device.deviceTypeCode(), typeId);
        QCOMPARE(rig.device.deviceName(), deviceName);
        QCOMPARE(rig.device.deviceData().value(241).value, QStringLiteral("Unknown"));

        // High byte 0x04 means battery step 2 and thus level 17: the status word is evaluated
        // without a known type. Status 15 on the second value is odd, so it stays usable and
        // carries a text.
        rig.measure(record({4.25f, 1, 0, 0}, {1, 15, 0, 0}, 0x04, 0));
        const MeasurementEntity main = rig.entityAt(110);
        QCOMPARE(main.description.id, -1);
        QCOMPARE(main.description.name, QStringLiteral("Unknown"));
        QVERIFY(main.description.visible);
        QCOMPARE(main.value, QStringLiteral("4.25")); // little-endian, two decimals
        const MeasurementEntity second = rig.entityAt(111);
        QVERIFY(second.description.visible); // all of index 0 is shown for an unknown type
        QCOMPARE(second.info, QStringLiteral("Warmup")); // common status text
        QCOMPARE(rig.device.batteryLevel(), 17);
    }

    // --- status word ----------------------------------------------------------

    void buttonHeldThroughThreeRecords()
    {
        Rig rig;
        rig.identifyAs(serialOfType(QStringLiteral("385")));
        QSignalSpy pressed(&rig.device, &DeviceQorbs::qorbsButtonPressed);
        QSignalSpy repeated(&rig.device, &DeviceQorbs::qorbsButtonPressedRepeated);
        QSignalSpy changed(&rig.device, &DeviceQorbs::bcmStatusChanged);
        QSignalSpy battery(&rig.device, &Device::batteryLevelChanged);
        for (int i = 0; i < 3; ++i)
            rig.measure(statusWordRecord(0x0D, 0x80));
        // A press is signalled when the button bit goes from 0 to 1, and the two further records
        // with the bit still set count as repeats. The status and battery signals follow changes
        // of the word, so three equal words give one of each.
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(repeated.count(), 2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(battery.count(), 1);
        const BcmStatus status = changed.at(0).at(0).value<BcmStatus>();
        QVERIFY(status.isButtonPressed());
        QCOMPARE(status.batteryStep(), 6);
        QVERIFY(status.isIndicatorOn());
        QCOMPARE(rig.device.batteryLevel(), 83);

        // Clearing the button bit changes the word, which gives the second bcmStatusChanged but no
        // press. Without this release the next 0x0D would be taken as another repeat.
        rig.measure(statusWordRecord(0x0C, 0x80)); // released
        QCOMPARE(pressed.count(), 1);
        QCOMPARE(repeated.count(), 2);
        QCOMPARE(changed.count(), 2);
        rig.measure(statusWordRecord(0x0D, 0x80)); // pressed anew
        QCOMPARE(pressed.count(), 2);
    }

    void batteryStepGivesLevel_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("level");
        // Steps 0 and 1 both mean empty; from step 1 on the level follows (step - 1) * 100 / 6,
        // rounded. Step 3 gives 200 / 6 = 33 and step 7 gives 100.
        const int levels[] = {0, 0, 17, 33, 50, 67, 83, 100};
        for (int step = 0; step < 8; ++step)
            QTest::addRow("step %d", step) << step << levels[step];
    }

    void batteryStepGivesLevel()
    {
        QFETCH(int, step);
        QFETCH(int, level);
        Rig rig;
        rig.identifyAs(serialOfType(QStringLiteral("210")));
        QSignalSpy battery(&rig.device, &Device::batteryLevelChanged);
        // A low byte keeps the word different from the zero word also for step 0.
        rig.measure(statusWordRecord(quint8(step << 1), 0x81));
        QCOMPARE(battery.count(), 1);
        QCOMPARE(rig.device.batteryLevel(), level);
        rig.measure(statusWordRecord(quint8(step << 1), 0x81));
        QCOMPARE(battery.count(), 1); // unchanged word
    }

    // --- control packets ------------------------------------------------------

    void controlPacketsAreByteExact_data()
    {
        // A packet is its total length, 01, then the high and the low byte of the word. A command
        // adds its length plus one, FD and the text: "Z_ZERO" has 6 characters, giving 07 and a
        // total of 12 (0x0C); "Z_HRV_POWERON" has 13, giving 0E and 19 (0x13).
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("packet");
        QTest::newRow("zero word") << 0 << 0 << QByteArray() << QByteArray::fromHex("04010000");
        QTest::newRow("indicator and sound") << 0xB5 << 0x20 << QByteArray() << QByteArray::fromHex("040120B5");
        QTest::newRow("zeroing") << 0x80 << 0x00 << QByteArray("Z_ZERO")
                                 << QByteArray::fromHex("0C01008007FD") + "Z_ZERO";
        QTest::newRow("power on") << 0x00 << 0x10 << QByteArray("Z_HRV_POWERON")
                                  << QByteArray::fromHex("130110000EFD") + "Z_HRV_POWERON";
    }

    void controlPacketsAreByteExact()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(QByteArray, command);
        QFETCH(QByteArray, packet);
        Rig rig;
        // BcmStatus takes the low byte first, the packet carries the high byte first. The row with
        // 0xB5 and 0x20 would show a swap of the two.
        const BcmStatus status{quint8(low), quint8(high)};
        QVERIFY(rig.device.writeBcmStatus(status, command));
        const auto writes = rig.controlWrites();
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.at(0).address, Address);
        QCOMPARE(writes.at(0).serviceUuid, QorbsGatt::measurementService());
        QCOMPARE(writes.at(0).data.toHex(' '), packet.toHex(' '));
        QCOMPARE(rig.device.lastWrittenBcmStatus(), status);
    }

    void resetStatusWordWritesTheZeroWord()
    {
        Rig rig;
        // A word other than zero is written first; without it, the last written word would be zero
        // before the reset and the final comparison would prove nothing.
        rig.device.writeBcmStatus(BcmStatus(2, 3, 1));
        rig.device.resetBcmStatus();
        const auto writes = rig.controlWrites();
        QCOMPARE(writes.size(), 2);
        QCOMPARE(writes.at(1).data, QByteArray::fromHex("04010000"));
        QCOMPARE(rig.device.lastWrittenBcmStatus(), BcmStatus());
    }

    void commandLongerThanAPacketHoldsIsRefused()
    {
        Rig rig;
        // The length byte limits a packet to 255 bytes. Six of them are taken by the length, 01,
        // the word, the command length and FD, which leaves 249 for the text.
        QVERIFY(rig.device.writeBcmStatus(BcmStatus(0x80, 0), QByteArray(249, 'A')));
        QCOMPARE(rig.controlWrites().last().data.size(), 255);
        QCOMPARE(quint8(rig.controlWrites().last().data.at(0)), quint8(255));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("longer than the 249"));
        QVERIFY(!rig.device.writeBcmStatus(BcmStatus(0x81, 0), QByteArray(250, 'A')));
        QCOMPARE(rig.controlWrites().size(), 1);
        // A refused command must leave no trace: nothing is sent, and the last written word stays
        // at 0x80 instead of taking the 0x81 of the refused call.
        QCOMPARE(rig.device.lastWrittenBcmStatus(), BcmStatus(0x80, 0));
    }

    void switchedOffGasLeakSensorIsPoweredOn()
    {
        Rig rig;
        rig.identifyAs(serialOfType(QStringLiteral("110")));
        QSignalSpy values(&rig.device, &Device::measurementDataChanged);
        // Status 0x86 on the first value is what makes a type 110 module count as switched off;
        // the word 0x0C80 has to come back in the power-on packet with its other bits unchanged.
        const QByteArray off = record({0, 0, 0, 0}, {0x86, 1, 0, 0}, 0x0C, 0x80);
        rig.measure(off);
        QCOMPARE(values.count(), 1); // the data of this request still arrive
        QCOMPARE(rig.entityAt(110).info, QStringLiteral("Calibrating"));
        auto writes = rig.controlWrites();
        QCOMPARE(writes.size(), 1);
        // The received word with sound 1.
        QCOMPARE(writes.at(0).data, QByteArray::fromHex("13011C800EFD") + "Z_HRV_POWERON");
        QCOMPARE(rig.device.lastWrittenBcmStatus(), BcmStatus(0x80, 0x1C));

        // After a power-on command the next four completed requests are swallowed without a signal
        // or another command, so the sensor isn't sent the command again with each measurement
        // while it starts.
        for (int i = 0; i < 4; ++i)
            rig.measure(off);
        QCOMPARE(values.count(), 1); // four completed requests withheld
        QCOMPARE(rig.controlWrites().size(), 1);
        rig.measure(off); // still off: the command goes again
        QCOMPARE(values.count(), 2);
        QCOMPARE(rig.controlWrites().size(), 2);
        // The second command started a new run of four withheld requests, so even these valid
        // values stay unseen until the fifth.
        for (int i = 0; i < 4; ++i)
            rig.measure(record({12, 0, 0, 0}, {1, 1, 0, 0}, 0x0C, 0x80));
        rig.measure(record({12, 0, 0, 0}, {1, 1, 0, 0}, 0x0C, 0x80));
        QCOMPARE(values.count(), 3);
        QCOMPARE(rig.controlWrites().size(), 2);
        QCOMPARE(rig.entityAt(110).value, QStringLiteral("12")); // CH4 in whole ppm
    }

    void otherTypesWithTheSameStatusGetNoPowerOn()
    {
        Rig rig;
        rig.identifyAs(serialOfType(QStringLiteral("310")));
        // The first value has the same 0x86 status as in the gas leak test, so the missing command
        // comes from the module type. It is measured twice to show that a repeated report doesn't
        // trigger one either.
        rig.measure(record({0, 0, 0, 0}, {0x86, 1, 0, 0}));
        rig.measure(record({0, 0, 0, 0}, {0x86, 1, 0, 0}));
        QVERIFY(rig.controlWrites().isEmpty());
    }

    // --- life cycle -----------------------------------------------------------

    void disconnectForgetsTheModuleButKeepsWhatWasWritten()
    {
        Rig rig;
        QVERIFY(rig.load(QStringLiteral("module_385_pressure.gatt")));
        rig.device.updateDeviceData();
        rig.device.updateExtendedDeviceData();
        rig.device.updateMeasurementData();
        rig.device.writeBcmStatus(BcmStatus(1, 2, 3));
        QVERIFY(!rig.device.measurementData().isEmpty());

        // Created after the requests above, so it counts just what the disconnect itself signals:
        // the received word goes back to its default silently.
        QSignalSpy status(&rig.device, &DeviceQorbs::bcmStatusChanged);
        rig.device.disconnectDevice();
        QCOMPARE(rig.connection.currentAction(), ActionType_Idle);
        QVERIFY(rig.device.deviceTypeCode().isEmpty());
        QVERIFY(!rig.device.isSensorTypeKnown());
        QVERIFY(rig.device.serialNumber().isEmpty());
        QVERIFY(rig.device.deviceData().isEmpty());
        QVERIFY(rig.device.measurementData().isEmpty());
        QVERIFY(!rig.device.hasSensorInformation());
        QCOMPARE(rig.device.bcmStatus(), BcmStatus());
        QCOMPARE(status.count(), 0);
        // The last written word and the firmware revision outlive the disconnect, unlike the
        // serial number, type and entities. Code that runs after a disconnect can rely on these
        // two but not on the others.
        QCOMPARE(rig.device.lastWrittenBcmStatus(), BcmStatus(1, 2, 3));
        QCOMPARE(rig.device.firmwareRevision(), QStringLiteral("FW 3.04.7"));

        // Until the next request, replies are ignored again.
        QSignalSpy values(&rig.device, &Device::measurementDataChanged);
        rig.notify(0, statusWordRecord(0x0C));
        QCOMPARE(values.count(), 0);
    }

    void autoUpdateDeliversValuesEvery500Ms()
    {
        Rig rig;
        QVERIFY(rig.load(QStringLiteral("module_385_pressure.gatt")));
        // Reads the header first so that the type is known when the automatic rounds start; the
        // spy is created afterwards and counts from a defined point.
        rig.device.updateDeviceData();
        QSignalSpy values(&rig.device, &Device::measurementDataChanged);
        rig.device.setAutoUpdateMeasurementData(true);
        rig.scheduler.advance(2000);
        QCOMPARE(values.count(), 5); // 100, 500, 1000, 1500, 2000
        // The timestamp is that of the last round, not of the first or of the switch-on, so the
        // entities are stamped again with each delivery.
        QCOMPARE(rig.entityAt(110).dateTime, rig.clock.start().addMSecs(2000));
    }

    void deviceWithoutConnectionRequestsNothing()
    {
        // Built without a Rig, since a Rig always supplies a connection. With a null connection
        // the calls below have to return without dereferencing it and without signalling a header;
        // the name falls back to the unknown-type form.
        SearchResult result;
        result.connection = nullptr;
        result.address = Address;
        DeviceQorbs device(result);
        QSignalSpy header(&device, &Device::deviceDataChanged);
        device.updateDeviceData();
        device.updateExtendedDeviceData();
        device.updateMeasurementData();
        device.writeBcmStatus(BcmStatus(), "Z_ZERO");
        device.startFirmwareUpdate(QStringLiteral("image.bin"));
        QCOMPARE(header.count(), 0);
        QVERIFY(device.deviceName().startsWith(QStringLiteral("Unknown S/N: ")));
    }

    void firmwareServiceTrafficGoesToTheUpdater()
    {
        Rig rig;
        rig.connection.setDeferredCompletion(true);
        QSignalSpy progress(rig.device.firmwareUpdater(), &QorbsFirmwareUpdater::dataTransferProgressChanged);
        QSignalSpy values(&rig.device, &Device::measurementDataChanged);
        QTemporaryDir dir;
        const QString image = writeFirmwareImage(dir);
        rig.device.startFirmwareUpdate(image);
        QCOMPARE(rig.device.firmwareUpdater()->deviceAddress(), Address);
        QCOMPARE(rig.device.firmwareUpdater()->firmwareFilePath(), image);
        const auto pending = rig.connection.pendingCalls();
        // The update begins with a descriptor write, the subscription to notifications. It stays
        // pending on its own until confirmed, so no further step has been sent yet.
        QCOMPARE(pending.size(), 1);
        QCOMPARE(pending.at(0).action, ActionType_WritingGattDescriptor);
        rig.connection.finishPending();
        // The confirmation is passed on to the updater, which reports progress twice, while the
        // measurement side stays silent. Firmware replies must not count towards a measurement
        // round.
        QCOMPARE(progress.count(), 2);
        QCOMPARE(values.count(), 0);
    }

    void firmwareWatchdogRunsOnTheDevicesScheduler()
    {
        Rig rig;
        rig.connection.setDeferredCompletion(true);
        QSignalSpy progress(rig.device.firmwareUpdater(), &QorbsFirmwareUpdater::dataTransferProgressChanged);
        QTemporaryDir dir;
        rig.device.startFirmwareUpdate(writeFirmwareImage(dir));
        // Stops one millisecond short of the timeout to fix the boundary. It also shows that the
        // updater's timer runs on the Rig's scheduler; on a real timer the advance would have no
        // effect.
        rig.scheduler.advance(QorbsFirmwareUpdater::ReplyTimeoutMs - 1);
        QCOMPARE(progress.count(), 0);
        // The unconfirmed subscription is followed by the start command all the same.
        rig.scheduler.advance(1);
        QCOMPARE(progress.count(), 2);
        // Takes the second argument of the second progress signal, the state text.
        QCOMPARE(progress.at(1).at(1).toString(), QStringLiteral("STARTED"));
    }
};

// The class with Q_OBJECT is defined in this .cpp and not in a header, so its moc output has to be
// included here, after the class; without it the meta-object code would be missing at link time.
TAMVORIN_TEST_GUILESS_MAIN(TestDeviceQorbs)
#include "tst_devicequorbs.moc"
