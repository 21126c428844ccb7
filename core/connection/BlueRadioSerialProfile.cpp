/*
 * Supplies the UUIDs and fixed byte values with which BlueRadioSerialProtocol sets up a link,
 * addresses its writes and recognises replies. The service and characteristic UUIDs are parsed on
 * first use and then kept.
 */
#include "BlueRadioSerialProfile.h"

namespace Tamvorin::BlueRadioSerialProfile {

namespace {
// Malformed text gives a null UUID and no error, so a typo shows only as a service or
// characteristic that never matches.
QBluetoothUuid uuid(const char *text)
{
    return QBluetoothUuid(QUuid::fromString(QLatin1String(text)));
}
} // namespace

QBluetoothUuid serviceUuid()
{
    static const QBluetoothUuid id = uuid("DA2B84F1-6279-48DE-BDC0-AFBEA0226079");
    return id;
}

QBluetoothUuid firstNotificationCharacteristicUuid()
{
    static const QBluetoothUuid id = uuid("FDD6B4D3-046D-4330-BDEC-1FD0C90CB43B");
    return id;
}

QBluetoothUuid replyCharacteristicUuid()
{
    static const QBluetoothUuid id = uuid("18CDA784-4BD3-4370-85BB-BFED91EC86AF");
    return id;
}

QBluetoothUuid modeCharacteristicUuid()
{
    static const QBluetoothUuid id = uuid("A87988B9-694C-479C-900E-95DFA6C00A24");
    return id;
}

QBluetoothUuid commandCharacteristicUuid()
{
    static const QBluetoothUuid id = uuid("BF03260C-7205-4C25-AF43-93B1C299D159");
    return id;
}

QBluetoothUuid unusedCharacteristicAUuid()
{
    static const QBluetoothUuid id = uuid("0A1934F5-24B8-4F13-9842-37BB167C6AFF");
    return id;
}

QBluetoothUuid unusedCharacteristicBUuid()
{
    static const QBluetoothUuid id = uuid("99564A02-DC01-4D3C-B04E-3BB1EF0571B2");
    return id;
}

QBluetoothUuid clientConfigurationDescriptorUuid()
{
    return QBluetoothUuid(QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration);
}

QByteArray enableIndicationsValue()
{
    // Little-endian 0x0002: bit 1 turns indications on; 01 00 would turn on notifications instead.
    return QByteArray::fromHex("0200");
}

QByteArray modeSerialValue()
{
    // One raw byte of value 1, not the character '1'.
    return QByteArray::fromHex("01");
}

} // namespace Tamvorin::BlueRadioSerialProfile
