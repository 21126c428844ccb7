/*
 * Pins the GATT side of the sensor modules, from UUIDs to packets. A characteristic's UUID gives
 * the value index; its 22-byte record holds four floats, four status bytes that give entity
 * statuses, and a status word. A status word also goes into the control packets sent the other
 * way. The floats follow the byte order of the module type, while the status word has its high
 * byte first in both directions. BcmStatus takes the low byte first, which matters wherever a test
 * builds one from two bytes.
 */
#include "TestEnvironment.h"

#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/MeasurementMetaTypes.h"
#include "core/measurement/QorbsGattProfile.h"
#include "core/measurement/QorbsValueRecord.h"

#include <QSet>

#include <cmath>

using namespace Tamvorin;

namespace {

QBluetoothUuid uuidOf(const char *text)
{
    return QBluetoothUuid(QString::fromLatin1(text));
}

// Puts a 16-bit number into the Bluetooth base UUID: 0x1801 becomes
// 00001801-0000-1000-8000-00805f9b34fb, which is why its label further down reads 00001801.
QBluetoothUuid shortUuid(quint16 value)
{
    return QBluetoothUuid(value);
}

} // namespace

// The sensor-module GATT profile: UUIDs, labels, value records, the status
// word and the control packets, byte for byte as the modules use them.
class TestQorbsProfile : public QObject
{
    Q_OBJECT
private slots:
    void profileUuidsAreTheModulesUuids_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        // The position is the profile number, counted from 1, and the named lookups build on it: 1
        // is the control characteristic, 3 to 6 are the sensor ids, 7 to 16 the value
        // characteristics and 24 to 26 the services. The order therefore has to stay.
        const QStringList texts = {
            "3b51eada-ce60-568b-f740-ac1687145622", "82f2d296-75ca-af96-d043-1b96b2baa92d",
            "afe11a57-cb70-719d-e640-4688e1009e69", "76a09b64-ad39-f799-fe4f-2f026c098c16",
            "5d228795-fa41-67b9-bd45-1290356b07d8", "71457d41-40bf-6cbb-e04c-74e62294dee0",
            "96964059-2f52-47b1-844f-0c1002b36ba5", "3e7565d4-cdec-7193-ac49-fb324308dbe8",
            "3690c62a-b445-7990-524a-ed433e78cf5b", "dbbe13e2-56a9-64b7-c04c-8d34a07e305c",
            "e19caa40-ca66-0084-204a-0eef8f5e356d", "456717f3-8792-c680-be4d-77370801e610",
            "de42490e-de9a-06a8-8242-886cfeb8679d", "f1f4b08b-5400-08a7-6645-3eb05159a4de",
            "ec0e4dcd-f900-9b9a-9e4c-382db30b2a86", "65aef0f8-9789-e6a4-a641-28009bfe6ac8",
            "f5dd9ac7-2216-5e93-fb40-ed686a3b8f00", "b1f5b3d7-28b5-2796-0e4c-fbd46fa0e97f",
            "48b313ad-62cc-0cb9-0941-b364047d93a8", "c29d121d-5f3e-fba1-a54e-4117d2153f67",
            "6AA5711B-0376-44F1-BCA1-8647B48BDB55", "1BD19C14-B78A-4E0F-AEB5-8E0352BAC382",
            "279F9DAB-79BE-4663-AF1D-24407347AF13", "205DC69A-C24A-7796-C947-1615F9DCBE85",
            "D1880120-9041-99AA-2A41-6D822B88527A", "A86ABC2D-D44C-442E-99F7-80059A873E36",
        };
        QCOMPARE(texts.size(), QorbsGatt::ProfileUuidCount);
        for (int i = 0; i < texts.size(); ++i)
            QTest::addRow("%d", i + 1) << i + 1 << texts.at(i);
    }
    void profileUuidsAreTheModulesUuids()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        // The text is compared with its case, so entries 21 to 26 have to stay in upper case; the
        // UUID comparisons below ignore case.
        QCOMPARE(QorbsGatt::uuidText(number), text);
        // Checked before the comparison, as two texts that fail to parse would both give null and
        // compare equal.
        QVERIFY(!QorbsGatt::uuid(number).isNull());
        QCOMPARE(QorbsGatt::uuid(number), QBluetoothUuid(text));
        // Case does not matter when the stack hands a UUID over.
        QCOMPARE(QorbsGatt::uuid(number), QBluetoothUuid(text.toLower()));
    }

    void profileUuidsAreDistinctAndNamed()
    {
        QSet<QString> seen;
        for (int number = 1; number <= QorbsGatt::ProfileUuidCount; ++number)
            seen.insert(QorbsGatt::uuid(number).toString());
        QCOMPARE(seen.size(), QorbsGatt::ProfileUuidCount);
        // Numbers run from 1 to 26; 0 and 27 lie just outside and give a null UUID or an empty
        // text.
        QVERIFY(QorbsGatt::uuid(0).isNull());
        QVERIFY(QorbsGatt::uuid(27).isNull());
        QVERIFY(QorbsGatt::uuidText(27).isEmpty());

        QCOMPARE(QorbsGatt::measurementService(), uuidOf("D1880120-9041-99AA-2A41-6D822B88527A"));
        QCOMPARE(QorbsGatt::sensorIdService(), uuidOf("205DC69A-C24A-7796-C947-1615F9DCBE85"));
        QCOMPARE(QorbsGatt::firmwareUpdateService(), uuidOf("A86ABC2D-D44C-442E-99F7-80059A873E36"));
        QCOMPARE(QorbsGatt::controlCharacteristic(), uuidOf("3b51eada-ce60-568b-f740-ac1687145622"));
        QCOMPARE(QorbsGatt::firmwareUpdateControlPoint(), uuidOf("1BD19C14-B78A-4E0F-AEB5-8E0352BAC382"));
        QCOMPARE(QorbsGatt::firmwareUpdateImageData(), uuidOf("279F9DAB-79BE-4663-AF1D-24407347AF13"));
        // Value characteristic n has number 7 + n, so 5 is number 12; sensor id n has number 3 +
        // n, so 3 is number 6. Index 10 and sensor id -1 are out of range and give null.
        QCOMPARE(QorbsGatt::valueCharacteristic(5), uuidOf("456717f3-8792-c680-be4d-77370801e610"));
        QVERIFY(QorbsGatt::valueCharacteristic(10).isNull());
        QCOMPARE(QorbsGatt::sensorIdCharacteristic(3), uuidOf("71457d41-40bf-6cbb-e04c-74e62294dee0"));
        QVERIFY(QorbsGatt::sensorIdCharacteristic(-1).isNull());

        QCOMPARE(QorbsGatt::DeviceInformationService, shortUuid(0x180A));
        QCOMPARE(QorbsGatt::GenericAccessService, shortUuid(0x1800));
        QCOMPARE(QorbsGatt::ClientCharacteristicConfiguration, shortUuid(0x2902));
        // The order counts, not just the set: serial number, manufacturer, hardware, firmware and
        // then bootloader revision. The model number, 0x2A24, is not among them.
        const std::array<QBluetoothUuid, 5> readOrder = {shortUuid(0x2A25), shortUuid(0x2A29), shortUuid(0x2A27),
                                                         shortUuid(0x2A26), shortUuid(0x2A28)};
        QVERIFY(QorbsGatt::DeviceInformationReadOrder == readOrder);
    }

    void valueIndexOfACharacteristic_data()
    {
        QTest::addColumn<QBluetoothUuid>("uuid");
        QTest::addColumn<int>("index");
        // The index is the profile number minus 7, so 7 to 16 give 0 to 9. Number 17 comes right
        // after and gives -1, as does a null UUID.
        for (int i = 0; i < 10; ++i)
            QTest::addRow("value characteristic %d", i) << QorbsGatt::uuid(7 + i) << i;
        QTest::newRow("upper-case text") << uuidOf("96964059-2F52-47B1-844F-0C1002B36BA5") << 0;
        QTest::newRow("control characteristic") << QorbsGatt::controlCharacteristic() << -1;
        QTest::newRow("sensor id 0") << QorbsGatt::uuid(3) << -1;
        QTest::newRow("characteristic 17") << QorbsGatt::uuid(17) << -1;
        QTest::newRow("serial number") << shortUuid(0x2A25) << -1;
        QTest::newRow("measurement service") << QorbsGatt::measurementService() << -1;
        QTest::newRow("null") << QBluetoothUuid() << -1;
    }
    void valueIndexOfACharacteristic()
    {
        QFETCH(QBluetoothUuid, uuid);
        QTEST(qorbsValueIndex(uuid), "index");
    }

    // A UUID without a name of its own is labelled with its first eight hex digits in lower case,
    // even if the profile writes it in upper case: D1880120 becomes d1880120. A name does not
    // imply a data type: the device name, the sensor ids and the model number have -1.
    void labelsNameTheHeaderEntities_data()
    {
        QTest::addColumn<QBluetoothUuid>("uuid");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("dataType");
        QTest::newRow("device name") << shortUuid(0x2A00) << "Device Name" << -1;
        QTest::newRow("sensor id 0") << QorbsGatt::uuid(3) << "Sensor ID 0" << -1;
        QTest::newRow("sensor id 1") << QorbsGatt::uuid(4) << "Sensor ID 1" << -1;
        QTest::newRow("sensor id 2") << QorbsGatt::uuid(5) << "Sensor ID 2" << -1;
        QTest::newRow("sensor id 3") << QorbsGatt::uuid(6) << "Sensor ID 3" << -1;
        QTest::newRow("manufacturer") << shortUuid(0x2A29) << "Manufacturer" << 240;
        QTest::newRow("model number") << shortUuid(0x2A24) << "Model Number" << -1;
        QTest::newRow("serial number") << shortUuid(0x2A25) << "Serial Number" << 248;
        QTest::newRow("hardware revision") << shortUuid(0x2A27) << "Hardware Revision" << 252;
        QTest::newRow("firmware revision") << shortUuid(0x2A26) << "Firmware Revision" << 242;
        QTest::newRow("bootloader") << shortUuid(0x2A28) << "Bootloader Revision" << 251;
        QTest::newRow("value characteristic 0") << QorbsGatt::uuid(7) << "96964059" << -1;
        QTest::newRow("measurement service") << QorbsGatt::measurementService() << "d1880120" << -1;
        QTest::newRow("generic attribute") << shortUuid(0x1801) << "00001801" << -1;
        QTest::newRow("generic access") << shortUuid(0x1800) << "00001800" << -1;
        QTest::newRow("null") << QBluetoothUuid() << "00000000" << -1;
    }
    void labelsNameTheHeaderEntities()
    {
        QFETCH(QBluetoothUuid, uuid);
        QTEST(qorbsUuidLabel(uuid), "label");
        QTEST(int(qorbsDeviceInformationDataType(uuid)), "dataType");
    }

    void sensorIdNumbers()
    {
        // Goes there and back: the characteristic built for n has to give n again.
        for (int n = 0; n < 4; ++n)
            QCOMPARE(qorbsSensorIdNumber(QorbsGatt::sensorIdCharacteristic(n)), n);
        QCOMPARE(qorbsSensorIdNumber(QorbsGatt::valueCharacteristic(0)), -1);
        QCOMPARE(qorbsSensorIdNumber(QorbsGatt::sensorIdService()), -1);
    }

    void sensorIdText_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("text");
        // The record is read as four 16-bit words, low byte first, and written as upper-case hex:
        // 34 12 becomes 1234. Bytes after the eighth are ignored.
        QTest::newRow("eight bytes") << QByteArray::fromHex("34127856BC9AF0DE") << "1234:5678:9ABC:DEF0";
        QTest::newRow("ten bytes use the first eight") << QByteArray::fromHex("34127856BC9AF0DE1111")
                                                       << "1234:5678:9ABC:DEF0";
        QTest::newRow("nine bytes") << QByteArray::fromHex("34127856BC9AF0DE11") << "1234:5678:9ABC:DEF0";
        QTest::newRow("no sensor") << QByteArray(8, '\0') << QString::fromLatin1(QorbsGatt::NoSensorIdText);
        // A missing word becomes four blanks, except the last, which leaves nothing after its
        // colon. A single byte left over is dropped: 34 12 78 gives 1234 and no 78.
        QTest::newRow("four bytes") << QByteArray::fromHex("34127856") << "1234:5678:    :";
        QTest::newRow("three bytes drop the odd one") << QByteArray::fromHex("341278") << "1234:    :    :";
        QTest::newRow("one byte") << QByteArray::fromHex("34") << "    :    :    :";
        QTest::newRow("empty") << QByteArray() << "    :    :    :";
        QTest::newRow("lower-case hex never appears") << QByteArray::fromHex("abcdef01") << "CDAB:01EF:    :";
    }
    void sensorIdText()
    {
        QFETCH(QByteArray, record);
        QTEST(qorbsSensorIdText(record), "text");
    }

    void serialNumberParts()
    {
        // The serial has 19 characters: A10-00002, an underscore, the type id 385 at positions 10
        // to 12 counted from 0, a hyphen and the five characters of the module number.
        const QString serial = QStringLiteral("A10-00002_385-00000");
        QCOMPARE(qorbsSensorTypeIdFromSerialNumber(serial), QStringLiteral("385"));
        QCOMPARE(qorbsModuleNumberFromSerialNumber(serial), QStringLiteral("00000"));
        // A serial cut short gives what is left of the type id, and one that ends before it gives
        // an empty string.
        QCOMPARE(qorbsSensorTypeIdFromSerialNumber(QStringLiteral("A10-00002_38")), QStringLiteral("38"));
        QCOMPARE(qorbsSensorTypeIdFromSerialNumber(QStringLiteral("short")), QString());
        QVERIFY(isQorbsModuleSerialNumber(serial.toLatin1()));
        // The type id need not be digits: XXX passes, while a serial one character shorter or with
        // exchanged separators does not.
        QVERIFY(isQorbsModuleSerialNumber(QByteArray("A10-00002_XXX-00000")));
        QVERIFY(!isQorbsModuleSerialNumber(QByteArray("A10-00002_385-0000")));
        QVERIFY(!isQorbsModuleSerialNumber(QByteArray("A10_00002-385-00000")));
        QVERIFY(!isQorbsModuleSerialNumber(QByteArray()));
    }

    void valueRecordDecodes_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("littleEndian");
        QTest::addColumn<QList<float>>("values");
        QTest::addColumn<QByteArray>("statusBytes");
        QTest::addColumn<int>("highByte");
        QTest::addColumn<int>("lowByte");
        // Bytes 16 to 19 are the four status bytes, 20 and 21 the status word with its high byte
        // first. The tail is the same for both byte orders, as the flag applies to the floats
        // alone.
        const QByteArray tail = QByteArray::fromHex("01030C85" "0D80");
        // 21.0 is 0x41A80000, so its little-endian bytes are 00 00 A8 41 and its big-endian ones
        // 41 A8 00 00.
        QTest::newRow("little-endian")
                << QByteArray::fromHex("0000A841" "000080BF" "00000000" "0000C842") + tail << true
                << QList<float>{21.0f, -1.0f, 0.0f, 100.0f} << QByteArray::fromHex("01030C85") << 0x0D << 0x80;
        QTest::newRow("big-endian")
                << QByteArray::fromHex("41A80000" "BF800000" "00000000" "42C80000") + tail << false
                << QList<float>{21.0f, -1.0f, 0.0f, 100.0f} << QByteArray::fromHex("01030C85") << 0x0D << 0x80;
        QTest::newRow("big-endian bytes read little-endian")
                << QByteArray::fromHex("41A80000" "00000000" "00000000" "00000000") + tail << true
                << QList<float>{float(2.2958874e-41), 0.0f, 0.0f, 0.0f} << QByteArray::fromHex("01030C85") << 0x0D
                << 0x80;
        QTest::newRow("longer record ignores the rest")
                << QByteArray::fromHex("0000A841" "0000A841" "0000A841" "0000A841") + tail + "xyz" << true
                << QList<float>{21.0f, 21.0f, 21.0f, 21.0f} << QByteArray::fromHex("01030C85") << 0x0D << 0x80;
        // Short records are decoded as far as they go: whole floats and single status bytes are
        // taken and the rest stays 0. Three bytes of a float give 0, not a partly filled number.
        QTest::newRow("empty") << QByteArray() << true << QList<float>{0, 0, 0, 0} << QByteArray(4, '\0') << 0 << 0;
        QTest::newRow("partial first value") << QByteArray::fromHex("0000A8") << true << QList<float>{0, 0, 0, 0}
                                             << QByteArray(4, '\0') << 0 << 0;
        QTest::newRow("values only") << QByteArray::fromHex("0000A841" "0000A841" "0000A841" "0000A841") << true
                                     << QList<float>{21.0f, 21.0f, 21.0f, 21.0f} << QByteArray(4, '\0') << 0 << 0;
        QTest::newRow("two status bytes") << QByteArray::fromHex("0000A841" "0000A841" "0000A841" "0000A841" "0101")
                                          << true << QList<float>{21.0f, 21.0f, 21.0f, 21.0f}
                                          << QByteArray::fromHex("01010000") << 0 << 0;
        QTest::newRow("high byte without low byte")
                << QByteArray::fromHex("0000A841" "0000A841" "0000A841" "0000A841" "01010101" "0E") << true
                << QList<float>{21.0f, 21.0f, 21.0f, 21.0f} << QByteArray::fromHex("01010101") << 0x0E << 0;
    }
    void valueRecordDecodes()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, littleEndian);
        QFETCH(QList<float>, values);
        QFETCH(QByteArray, statusBytes);
        const QorbsValueRecord record = decodeQorbsValueRecord(data, littleEndian);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(record.values[std::size_t(i)], values.at(i));
            // char may be signed, where 0x85 would read as -123 instead of 133, so the byte goes
            // through quint8 first.
            QCOMPARE(int(record.statusBytes[std::size_t(i)]), int(quint8(statusBytes.at(i))));
        }
        QTEST(int(record.bcmStatus.highByte()), "highByte");
        QTEST(int(record.bcmStatus.lowByte()), "lowByte");
    }

    void valueRecordEncodesAsTheModuleSends_data()
    {
        QTest::addColumn<bool>("littleEndian");
        QTest::newRow("little-endian") << true;
        QTest::newRow("big-endian") << false;
    }
    void valueRecordEncodesAsTheModuleSends()
    {
        QFETCH(bool, littleEndian);
        QorbsValueRecord record;
        // With the NaN in here, the comparison of whole records further down can succeed only if
        // the record's operator treats two NaNs as equal, which plain float comparison does not.
        record.values = {21.0f, -273.15f, std::nanf(""), 1e30f};
        record.statusBytes = {1, 0x83, 0, 0xFF};
        // Low byte first here, but the module sends the high byte first, hence 0D80 at the end of
        // the expected bytes.
        record.bcmStatus = BcmStatus(0x80, 0x0D);
        const QByteArray bytes = encodeQorbsValueRecord(record, littleEndian);
        QCOMPARE(bytes.size(), QorbsValueRecord::Size);
        QCOMPARE(bytes.mid(0, 4), littleEndian ? QByteArray::fromHex("0000A841") : QByteArray::fromHex("41A80000"));
        QCOMPARE(bytes.mid(16), QByteArray::fromHex("018300FF" "0D80"));
        QCOMPARE(decodeQorbsValueRecord(bytes, littleEndian), record);
        // Catches an encoder and decoder that both ignore the flag: such a pair would still agree
        // with itself in the line above.
        QVERIFY(decodeQorbsValueRecord(bytes, !littleEndian) != record);
    }

    void statusByteGivesEntityStatus_data()
    {
        QTest::addColumn<int>("statusByte");
        QTest::addColumn<int>("entityStatus");
        QTest::addColumn<bool>("hasValue");
        QTest::addColumn<int>("code");
        // Bit 0 says whether there is a value and the rest is the code: 13 is code 12 with a value
        // and gives a warning, 12 is the same code without one and gives missing. 1 has a value
        // and code 0 and is valid.
        QTest::newRow("1 valid") << 1 << int(MeasurementEntity::EntityStatus_Valid) << true << 0;
        QTest::newRow("0 no value") << 0 << int(MeasurementEntity::EntityStatus_Missing) << false << 0;
        QTest::newRow("13 valid with condition") << 13 << int(MeasurementEntity::EntityStatus_Warning) << true << 12;
        QTest::newRow("12 missing") << 12 << int(MeasurementEntity::EntityStatus_Missing) << false << 12;
        QTest::newRow("134 missing") << 134 << int(MeasurementEntity::EntityStatus_Missing) << false << 134;
        QTest::newRow("255 valid with condition") << 255 << int(MeasurementEntity::EntityStatus_Warning) << true << 254;
    }
    void statusByteGivesEntityStatus()
    {
        QFETCH(int, statusByte);
        QTEST(qorbsEntityStatus(quint8(statusByte)), "entityStatus");
        QTEST(qorbsStatusHasValue(quint8(statusByte)), "hasValue");
        QTEST(qorbsStatusCode(quint8(statusByte)), "code");
    }

    // High byte: bit 0 is the button, bits 1 to 3 the battery step, bits 4 to 7 the sound. Low
    // byte: bits 0 to 3 are the lower indicator, 4 to 6 the upper, and bit 7 switches the
    // indicator on. So 0x0D is 0000 1101, button pressed, step 6, sound 0, and 0x7A is upper 7,
    // lower 10 and indicator off.
    void statusWordBits_data()
    {
        QTest::addColumn<int>("highByte");
        QTest::addColumn<int>("lowByte");
        QTest::addColumn<bool>("button");
        QTest::addColumn<int>("batteryStep");
        QTest::addColumn<int>("batteryPercent");
        QTest::addColumn<int>("sound");
        QTest::addColumn<bool>("indicatorOn");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::newRow("button, step 6, indicator on") << 0x0D << 0x80 << true << 6 << 83 << 0 << true << 0 << 0;
        QTest::newRow("zero") << 0x00 << 0x00 << false << 0 << 0 << 0 << false << 0 << 0;
        // From step 1 on the percentage is (step - 1) * 100 / 6, rounded: step 2 gives 16.7 and so
        // 17, step 6 gives 83.3 and so 83. Step 0 is 0 as well.
        QTest::newRow("step 1 is empty") << 0x02 << 0x00 << false << 1 << 0 << 0 << false << 0 << 0;
        QTest::newRow("step 2") << 0x04 << 0x00 << false << 2 << 17 << 0 << false << 0 << 0;
        QTest::newRow("step 3") << 0x06 << 0x00 << false << 3 << 33 << 0 << false << 0 << 0;
        QTest::newRow("step 4") << 0x08 << 0x00 << false << 4 << 50 << 0 << false << 0 << 0;
        QTest::newRow("step 5") << 0x0A << 0x00 << false << 5 << 67 << 0 << false << 0 << 0;
        QTest::newRow("step 7 full") << 0x0E << 0x00 << false << 7 << 100 << 0 << false << 0 << 0;
        QTest::newRow("sound and fields") << 0xF1 << 0x7A << true << 0 << 0 << 15 << false << 7 << 10;
        QTest::newRow("all set") << 0xFF << 0xFF << true << 7 << 100 << 15 << true << 7 << 15;
    }
    void statusWordBits()
    {
        QFETCH(int, highByte);
        QFETCH(int, lowByte);
        const BcmStatus status{quint8(lowByte), quint8(highByte)};
        QCOMPARE(int(status.highByte()), highByte);
        QCOMPARE(int(status.lowByte()), lowByte);
        QTEST(status.isButtonPressed(), "button");
        QTEST(status.batteryStep(), "batteryStep");
        QTEST(status.batteryPercent(), "batteryPercent");
        QTEST(status.sound(), "sound");
        QTEST(status.isIndicatorOn(), "indicatorOn");
        QTEST(status.upperIndicator(), "upper");
        QTEST(status.lowerIndicator(), "lower");
    }

    void batteryStepsAndPercentsBothWays()
    {
        const QList<int> percents = {0, 0, 17, 33, 50, 67, 83, 100};
        for (int step = 0; step < BcmStatus::BatteryStepCount; ++step) {
            QCOMPARE(BcmStatus::batteryPercentForStep(step), percents.at(step));
            // 0xF1 has the sound and button bits set and the battery bits clear, so a step that
            // wipes a neighbouring field shows up: step 6 has to give 0xFD.
            BcmStatus status(0x5A, 0xF1);
            status.setBatteryStep(step);
            QCOMPARE(status.batteryStep(), step);
            QCOMPARE(status.sound(), 15); // the other bits stay
            QVERIFY(status.isButtonPressed());
            QCOMPARE(int(status.lowByte()), 0x5A);
            if (step != 1) // steps 0 and 1 are both empty
                QCOMPARE(BcmStatus::batteryStepForPercent(percents.at(step)), step);
        }
        QCOMPARE(BcmStatus::batteryPercentForStep(-1), 0);
        QCOMPARE(BcmStatus::batteryPercentForStep(8), 0);
        // A percentage gives the highest step it reaches, so 82 stays at 5 (67 percent) and 99 at
        // 6 (83 percent). 1 and 16 give step 1, which reads back as 0 percent. Values below 0 and
        // above 100 end at steps 0 and 7.
        QCOMPARE(BcmStatus::batteryStepForPercent(-5), 0);
        QCOMPARE(BcmStatus::batteryStepForPercent(1), 1);
        QCOMPARE(BcmStatus::batteryStepForPercent(16), 1);
        QCOMPARE(BcmStatus::batteryStepForPercent(82), 5);
        QCOMPARE(BcmStatus::batteryStepForPercent(99), 6);
        QCOMPARE(BcmStatus::batteryStepForPercent(250), 7);
        BcmStatus clamped;
        // 9 does not fit into three bits; limited to 7 it cannot run into the sound bits.
        clamped.setBatteryStep(9);
        QCOMPARE(clamped.batteryStep(), 7);
    }

    void statusWordSetters()
    {
        BcmStatus status;
        QCOMPARE(status, BcmStatus(0, 0));

        status.setBytes(0x12, 0x0D);
        status.setSound(1);
        QCOMPARE(int(status.highByte()), 0x1D); // bits 3..0 kept
        status.setSound(0x1F);
        QCOMPARE(int(status.highByte()), 0xFD); // only four bits of sound
        status.setButtonPressed(false);
        QCOMPARE(int(status.highByte()), 0xFC);
        status.setButtonPressed(true);
        QCOMPARE(int(status.highByte()), 0xFD);

        // The low byte is 128 for on, plus 16 times the upper value, plus the lower one: 128 + 48
        // + 5 = 181, or 0xB5.
        status.setIndicator(3, 5, true);
        QCOMPARE(int(status.lowByte()), 0xB5);
        QCOMPARE(int(status.highByte()), 0xFD); // high byte untouched
        status.setIndicator(3, 5, false);
        QCOMPARE(int(status.lowByte()), 0x35);
        status.setIndicator(8, 0, true); // 128 + 128 wraps
        QCOMPARE(int(status.lowByte()), 0x00);

        status.clear();
        QCOMPARE(status, BcmStatus());

        // With three arguments the constructor takes fields, with two it takes bytes. Here 128 + 2
        // * 16 + 7 = 0xA7 has the indicator on without being asked, and sound 3 gives 3 * 16 =
        // 0x30, with button and battery clear.
        const BcmStatus made(2, 7, 3);
        QCOMPARE(int(made.lowByte()), 0xA7);
        QCOMPARE(int(made.highByte()), 0x30);
        QVERIFY(made.isIndicatorOn());
        QCOMPARE(made.upperIndicator(), 2);
        QCOMPARE(made.lowerIndicator(), 7);
        QCOMPARE(made.sound(), 3);
        QVERIFY(!made.isButtonPressed());
        QCOMPARE(made.batteryStep(), 0);
        QCOMPARE(int(BcmStatus(0, 0, 16).highByte()), 0x00); // 16 * 16 wraps
    }

    void statusWordTravelsThroughQueuedSignals()
    {
        // Registration comes first because fromName() finds a type in the registry by its name,
        // namespace included. A queued signal copies its arguments by way of QMetaType, as the
        // variant does here.
        ensureMeasurementMetaTypesRegistered();
        const QMetaType type = QMetaType::fromName("Tamvorin::BcmStatus");
        QVERIFY(type.isValid());
        QVERIFY(type == QMetaType::fromType<BcmStatus>());
        const QVariant variant = QVariant::fromValue(BcmStatus(0x80, 0x0D));
        QCOMPARE(variant.value<BcmStatus>(), BcmStatus(0x80, 0x0D));
    }

    void controlPacketsByteForByte_data()
    {
        QTest::addColumn<int>("highByte");
        QTest::addColumn<int>("lowByte");
        QTest::addColumn<QByteArray>("command");
        QTest::addColumn<QByteArray>("packet");
        // Byte 0 is the length of the whole packet, then come 01 and the status word, high byte
        // first. A command adds its length plus 1, FD and its bytes: Z_ZERO has 6, so the packet
        // has 4 + 2 + 6 = 12 = 0x0C bytes and the inner length is 7.
        QTest::newRow("status word only") << 0x10 << 0x80 << QByteArray() << QByteArray::fromHex("04011080");
        QTest::newRow("zero status word") << 0x00 << 0x00 << QByteArray() << QByteArray::fromHex("04010000");
        QTest::newRow("Z_ZERO") << 0x00 << 0x80 << QByteArray("Z_ZERO")
                                << QByteArray::fromHex("0C010080" "07FD") + "Z_ZERO";
        QTest::newRow("Z_HRV_POWERON") << 0x10 << 0x00 << QByteArray("Z_HRV_POWERON")
                                       << QByteArray::fromHex("13011000" "0EFD") + "Z_HRV_POWERON";
        QTest::newRow("one byte") << 0xAB << 0xCD << QByteArray("X") << QByteArray::fromHex("0701ABCD" "02FD") + "X";
        QTest::newRow("bytes as they are") << 0x00 << 0x00 << QByteArray::fromHex("00FF0A")
                                           << QByteArray::fromHex("09010000" "04FD" "00FF0A");
        // 4 + 2 + 249 = 255 is the most that the length byte holds. One byte more gives an empty
        // packet and not a shortened command.
        QTest::newRow("longest command") << 0x00 << 0x00 << QByteArray(249, 'C')
                                         << QByteArray::fromHex("FF010000" "FAFD") + QByteArray(249, 'C');
        QTest::newRow("too long is refused") << 0x00 << 0x00 << QByteArray(250, 'C') << QByteArray();
    }
    void controlPacketsByteForByte()
    {
        QFETCH(int, highByte);
        QFETCH(int, lowByte);
        QFETCH(QByteArray, command);
        QTEST(qorbsControlPacket(BcmStatus(quint8(lowByte), quint8(highByte)), command), "packet");
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestQorbsProfile)
#include "tst_qorbsprofile.moc"
