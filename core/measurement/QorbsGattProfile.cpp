/*
 * Maps the numbers of a fixed Bluetooth UUID table to UUIDs and back, and decodes or builds the
 * short texts and byte packets used with the modules. Forward lookups answer a number out of range
 * with a null UUID; reverse lookups scan a few entries and answer -1 when none matches. Labels and
 * data type numbers come from comparing a UUID with known characteristics. Apart from constant
 * tables set up on first use, nothing is kept between calls.
 */
#include "QorbsGattProfile.h"

#include <QCoreApplication>

namespace Tamvorin {

namespace QorbsGatt {

namespace {

// The profile table, entries 1 to 26, written as the modules' documentation writes them.
constexpr std::array<const char *, ProfileUuidCount> uuidTexts = {
    "3b51eada-ce60-568b-f740-ac1687145622", //  1 control characteristic
    "82f2d296-75ca-af96-d043-1b96b2baa92d", //  2
    "afe11a57-cb70-719d-e640-4688e1009e69", //  3 sensor identification 0
    "76a09b64-ad39-f799-fe4f-2f026c098c16", //  4 sensor identification 1
    "5d228795-fa41-67b9-bd45-1290356b07d8", //  5 sensor identification 2
    "71457d41-40bf-6cbb-e04c-74e62294dee0", //  6 sensor identification 3
    "96964059-2f52-47b1-844f-0c1002b36ba5", //  7 value index 0
    "3e7565d4-cdec-7193-ac49-fb324308dbe8", //  8 value index 1
    "3690c62a-b445-7990-524a-ed433e78cf5b", //  9 value index 2
    "dbbe13e2-56a9-64b7-c04c-8d34a07e305c", // 10 value index 3
    "e19caa40-ca66-0084-204a-0eef8f5e356d", // 11 value index 4
    "456717f3-8792-c680-be4d-77370801e610", // 12 value index 5
    "de42490e-de9a-06a8-8242-886cfeb8679d", // 13 value index 6
    "f1f4b08b-5400-08a7-6645-3eb05159a4de", // 14 value index 7
    "ec0e4dcd-f900-9b9a-9e4c-382db30b2a86", // 15 value index 8
    "65aef0f8-9789-e6a4-a641-28009bfe6ac8", // 16 value index 9
    "f5dd9ac7-2216-5e93-fb40-ed686a3b8f00", // 17
    "b1f5b3d7-28b5-2796-0e4c-fbd46fa0e97f", // 18
    "48b313ad-62cc-0cb9-0941-b364047d93a8", // 19
    "c29d121d-5f3e-fba1-a54e-4117d2153f67", // 20
    "6AA5711B-0376-44F1-BCA1-8647B48BDB55", // 21 firmware update
    "1BD19C14-B78A-4E0F-AEB5-8E0352BAC382", // 22 firmware update control point
    "279F9DAB-79BE-4663-AF1D-24407347AF13", // 23 firmware update image data
    "205DC69A-C24A-7796-C947-1615F9DCBE85", // 24 sensor identification service
    "D1880120-9041-99AA-2A41-6D822B88527A", // 25 measurement service
    "A86ABC2D-D44C-442E-99F7-80059A873E36", // 26 firmware update service
};

// Slot 0 holds the null UUID returned for numbers outside the table.
using UuidTable = std::array<QBluetoothUuid, ProfileUuidCount + 1>;

// The table is a function-local static: it is parsed once, thread-safely, and lives on, which is
// what allows uuid() to return references into it.
const UuidTable &uuidTable()
{
    // Text i goes to slot i + 1, so that numbers count from 1 and slot 0 keeps its default null
    // UUID.
    static const UuidTable table = [] {
        UuidTable t;
        for (int i = 0; i < ProfileUuidCount; ++i)
            t[std::size_t(i + 1)] = QBluetoothUuid(QString::fromLatin1(uuidTexts[std::size_t(i)]));
        return t;
    }();
    return table;
}

} // namespace

const QBluetoothUuid &uuid(int which)
{
    const UuidTable &table = uuidTable();
    return which >= 1 && which <= ProfileUuidCount ? table[std::size_t(which)] : table[0];
}

// Returns the spelling used in the table, which is lower case for entries 1 to 20 and upper case
// from 21 on. Compare QBluetoothUuid objects rather than these texts.
QLatin1String uuidText(int which)
{
    if (which < 1 || which > ProfileUuidCount)
        return {};
    return QLatin1String(uuidTexts[std::size_t(which - 1)]);
}

// Relies on the value entries being consecutive in the table. The range is tested here because an
// index slightly too high would still be a valid table number and return an unrelated
// characteristic.
const QBluetoothUuid &valueCharacteristic(int index)
{
    return index >= 0 && index < ValueCharacteristicCount ? uuid(ValueCharacteristic0 + index) : uuid(0);
}

// Same scheme as valueCharacteristic: the four sensor identification entries have to stay
// consecutive, and -1 would otherwise reach the entry before them.
const QBluetoothUuid &sensorIdCharacteristic(int number)
{
    return number >= 0 && number < SensorIdCharacteristicCount ? uuid(SensorIdCharacteristic0 + number) : uuid(0);
}

} // namespace QorbsGatt

// Inverse of valueCharacteristic. A null UUID gives -1, as the entries compared are not null.
int qorbsValueIndex(const QBluetoothUuid &uuid)
{
    for (int index = 0; index < QorbsGatt::ValueCharacteristicCount; ++index) {
        if (uuid == QorbsGatt::uuid(QorbsGatt::ValueCharacteristic0 + index))
            return index;
    }
    return -1;
}

int qorbsSensorIdNumber(const QBluetoothUuid &uuid)
{
    for (int number = 0; number < QorbsGatt::SensorIdCharacteristicCount; ++number) {
        if (uuid == QorbsGatt::uuid(QorbsGatt::SensorIdCharacteristic0 + number))
            return number;
    }
    return -1;
}

// Returns the English source text: QT_TRANSLATE_NOOP merely marks it for translation, so the
// caller has to translate it in the context "Tamvorin::DeviceDataType".
QString qorbsUuidLabel(const QBluetoothUuid &uuid)
{
    // Indexed by the result of qorbsSensorIdNumber, so the order has to follow the table entries.
    static const std::array<const char *, QorbsGatt::SensorIdCharacteristicCount> sensorIdLabels = {
        QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Sensor ID 0"),
        QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Sensor ID 1"),
        QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Sensor ID 2"),
        QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Sensor ID 3"),
    };
    using namespace QorbsGatt;
    if (uuid == DeviceNameCharacteristic)
        return QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Device Name"));
    if (const int number = qorbsSensorIdNumber(uuid); number >= 0)
        return QString::fromLatin1(sensorIdLabels[std::size_t(number)]);
    if (uuid == ManufacturerNameCharacteristic)
        return QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Manufacturer"));
    if (uuid == ModelNumberCharacteristic)
        return QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Model Number"));
    if (uuid == SerialNumberCharacteristic)
        return QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Serial Number"));
    if (uuid == HardwareRevisionCharacteristic)
        return QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Hardware Revision"));
    if (uuid == FirmwareRevisionCharacteristic)
        return QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Firmware Revision"));
    if (uuid == SoftwareRevisionCharacteristic)
        return QStringLiteral(QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Bootloader Revision"));
    // The text starts with a brace, which mid(1, 8) skips to take the first eight hex digits;
    // table entry 24 would give "205dc69a".
    return uuid.toString(QUuid::WithBraces).mid(1, 8);
}

DeviceDataType qorbsDeviceInformationDataType(const QBluetoothUuid &characteristic)
{
    using namespace QorbsGatt;
    if (characteristic == SerialNumberCharacteristic)
        return 248;
    if (characteristic == ManufacturerNameCharacteristic)
        return 240;
    if (characteristic == HardwareRevisionCharacteristic)
        return 252;
    if (characteristic == FirmwareRevisionCharacteristic)
        return 242;
    if (characteristic == SoftwareRevisionCharacteristic)
        return 251;
    // The device name and model number have no data type here and end up at -1 too.
    return -1;
}

// Shows a record as 16-bit words sent low byte first. The bytes 34 12 78 56 BC 9A F0 DE become
// "1234:5678:9ABC:DEF0".
QString qorbsSensorIdText(QByteArrayView record)
{
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    // Eight bytes make the four words shown; more are never looked at.
    const qsizetype words = qMin<qsizetype>(record.size() / 2, 4);
    QString text;
    // Sixteen digits and three colons.
    text.reserve(19);
    for (qsizetype w = 0; w < words; ++w) {
        // Unsigned, because a plain char may be negative from 0x80 up and would then give a
        // negative index into hexDigits.
        const auto low = quint8(record[2 * w]);
        const auto high = quint8(record[2 * w + 1]);
        text += QLatin1Char(hexDigits[high >> 4]);
        text += QLatin1Char(hexDigits[high & 0x0F]);
        text += QLatin1Char(hexDigits[low >> 4]);
        text += QLatin1Char(hexDigits[low & 0x0F]);
    }
    // Going from right to left keeps the smaller positions valid after each insertion. A short
    // record is padded first, so its colons stay in place: the two bytes 34 12 give "1234", four
    // spaces, a colon, four spaces and a last colon, with a colon after "1234" as well.
    for (const int position : {12, 8, 4}) {
        if (text.size() < position)
            text = text.leftJustified(position, QLatin1Char(' '));
        text.insert(position, QLatin1Char(':'));
    }
    return text;
}

// Uses the layout tested by isQorbsModuleSerialNumber: "ABC-12345_110-00042" gives "110". A text
// that is too short gives a shorter or empty result.
QString qorbsSensorTypeIdFromSerialNumber(const QString &serialNumber)
{
    return serialNumber.mid(10, 3);
}

// The five characters after the last separator, "00042" in the same example.
QString qorbsModuleNumberFromSerialNumber(const QString &serialNumber)
{
    return serialNumber.mid(14, 5);
}

bool isQorbsModuleSerialNumber(QByteArrayView value)
{
    // The length test has to come first, since it guards the indexing. Separators are all that is
    // checked besides it; the characters between them may be anything, and longer values pass.
    return value.size() >= 19 && value[3] == '-' && value[9] == '_' && value[13] == '-';
}

// Packs the status, high byte first, and an optional command into one packet. A command that is
// too long gives an empty array, so test the result before sending.
QByteArray qorbsControlPacket(const BcmStatus &status, QByteArrayView command)
{
    // Both length fields are single bytes and the larger holds n + 6, so MaxCommandLength must not
    // exceed 249.
    if (command.size() > QorbsGatt::MaxCommandLength)
        return {};
    if (command.isEmpty()) {
        // Status alone: the leading 4 is the packet's total length. The size is passed explicitly
        // because a zero status byte would otherwise end the data early.
        const char packet[] = {char(0x04), char(0x01), char(status.highByte()), char(status.lowByte())};
        return QByteArray(packet, sizeof packet);
    }

    const auto n = int(command.size());
    QByteArray packet;
    packet.reserve(n + 6);
    // Total length, this byte included. A command of 3 bytes makes a packet of 9: 09 01, two
    // status bytes, 04 FD, then the command.
    packet.append(char(n + 6));
    packet.append(char(0x01));
    packet.append(char(status.highByte()));
    packet.append(char(status.lowByte()));
    // Counts the 0xFD byte and the command that follow.
    packet.append(char(n + 1));
    packet.append(char(0xFD));
    packet.append(command.data(), command.size());
    return packet;
}

} // namespace Tamvorin
