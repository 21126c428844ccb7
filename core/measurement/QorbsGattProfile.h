#pragma once

#include "BcmStatus.h"
#include "DeviceDataType.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>

namespace Tamvorin {

// The GATT profile of the sensor modules: a sensor identification service, a
// measurement service with ten value characteristics and a control
// characteristic, a firmware update service, beside the standard Device
// Information service. Every UUID the program uses for a module lives here.
namespace QorbsGatt {

// The profile's own UUIDs, numbered as in the profile table (1 to 26).
enum ProfileUuid : int {
    ControlCharacteristic = 1, // status word and command packets are written here
    AuxiliaryCharacteristic2 = 2,
    SensorIdCharacteristic0 = 3,
    SensorIdCharacteristic1 = 4,
    SensorIdCharacteristic2 = 5,
    SensorIdCharacteristic3 = 6,
    ValueCharacteristic0 = 7, // value characteristics of index 0 to 9 are 7 to 16
    ValueCharacteristic9 = 16,
    AuxiliaryCharacteristic17 = 17,
    AuxiliaryCharacteristic18 = 18,
    AuxiliaryCharacteristic19 = 19,
    AuxiliaryCharacteristic20 = 20,
    FirmwareUpdateCharacteristic = 21, // recognised by the updater, no action
    FirmwareUpdateControlPoint = 22,   // indications of the updater
    FirmwareUpdateImageData = 23,
    SensorIdService = 24,              // characteristics 3 to 6
    MeasurementService = 25,           // characteristics 1 and 7 to 16
    FirmwareUpdateService = 26,        // characteristics 21 to 23
};
constexpr int ProfileUuidCount = 26;
constexpr int ValueCharacteristicCount = 10;
constexpr int SensorIdCharacteristicCount = 4;

// The UUID of an entry of the profile table; a null UUID for numbers outside 1..26.
// The constants are made on first use, so they are safe in static initialisers.
const QBluetoothUuid &uuid(int which);
// The UUID text exactly as the profile writes it (case as in the table); empty outside 1..26.
QLatin1String uuidText(int which);

inline const QBluetoothUuid &measurementService() { return uuid(MeasurementService); }
inline const QBluetoothUuid &sensorIdService() { return uuid(SensorIdService); }
inline const QBluetoothUuid &firmwareUpdateService() { return uuid(FirmwareUpdateService); }
inline const QBluetoothUuid &controlCharacteristic() { return uuid(ControlCharacteristic); }
inline const QBluetoothUuid &firmwareUpdateCharacteristic() { return uuid(FirmwareUpdateCharacteristic); }
inline const QBluetoothUuid &firmwareUpdateControlPoint() { return uuid(FirmwareUpdateControlPoint); }
inline const QBluetoothUuid &firmwareUpdateImageData() { return uuid(FirmwareUpdateImageData); }
// Value characteristic of index 0..9; a null UUID for other indexes.
const QBluetoothUuid &valueCharacteristic(int index);
// Sensor identification characteristic 0..3; a null UUID for other numbers.
const QBluetoothUuid &sensorIdCharacteristic(int number);

// Standard UUIDs (Bluetooth base UUID, 16-bit short forms).
inline constexpr QBluetoothUuid DeviceInformationService{QBluetoothUuid::ServiceClassUuid::DeviceInformation};
inline constexpr QBluetoothUuid GenericAccessService{QBluetoothUuid::ServiceClassUuid::GenericAccess};
inline constexpr QBluetoothUuid DeviceNameCharacteristic{QBluetoothUuid::CharacteristicType::DeviceName};
inline constexpr QBluetoothUuid SerialNumberCharacteristic{QBluetoothUuid::CharacteristicType::SerialNumberString};
inline constexpr QBluetoothUuid ManufacturerNameCharacteristic{QBluetoothUuid::CharacteristicType::ManufacturerNameString};
inline constexpr QBluetoothUuid HardwareRevisionCharacteristic{QBluetoothUuid::CharacteristicType::HardwareRevisionString};
inline constexpr QBluetoothUuid FirmwareRevisionCharacteristic{QBluetoothUuid::CharacteristicType::FirmwareRevisionString};
// The module reports its boot-loader version as software revision.
inline constexpr QBluetoothUuid SoftwareRevisionCharacteristic{QBluetoothUuid::CharacteristicType::SoftwareRevisionString};
inline constexpr QBluetoothUuid ModelNumberCharacteristic{QBluetoothUuid::CharacteristicType::ModelNumberString};
inline constexpr QBluetoothUuid ClientCharacteristicConfiguration{
        QBluetoothUuid::DescriptorType::ClientCharacteristicConfiguration};

// The Device Information characteristics a device reads, in the order it reads them.
inline constexpr std::array<QBluetoothUuid, 5> DeviceInformationReadOrder = {
        SerialNumberCharacteristic, ManufacturerNameCharacteristic, HardwareRevisionCharacteristic,
        FirmwareRevisionCharacteristic, SoftwareRevisionCharacteristic};

// Header entity ids a module fills beside those of its Device Information.
constexpr DeviceDataType DeviceTypeDataType = 241; // derived from the serial number
constexpr DeviceDataType SensorIdDataType = 215;   // from the sensor identification characteristics

// Sensor identification text meaning that no sensor is identified.
inline constexpr char NoSensorIdText[] = "0000:0000:0000:0000";

// Longest command text a control packet carries.
constexpr int MaxCommandLength = 249;

} // namespace QorbsGatt

// Index 0..9 of a value characteristic; -1 for every other UUID.
int qorbsValueIndex(const QBluetoothUuid &uuid);

// Number 0..3 of a sensor identification characteristic; -1 for every other UUID.
int qorbsSensorIdNumber(const QBluetoothUuid &uuid);

// Untranslated label of a UUID, the name of the header entity it fills
// (translate it in the context "Tamvorin::DeviceDataType"): "Device Name",
// "Sensor ID 0".."Sensor ID 3", "Manufacturer", "Model Number", "Serial Number",
// "Hardware Revision", "Firmware Revision", "Bootloader Revision"; for every
// other UUID its first eight hexadecimal digits in lower case ("96964059").
QString qorbsUuidLabel(const QBluetoothUuid &uuid);

// Header entity id of a Device Information characteristic: 0x2A25 serial number
// 248, 0x2A29 producer 240, 0x2A27 hardware revision 252, 0x2A26 firmware
// version 242, 0x2A28 boot-loader version 251; -1 for every other UUID.
DeviceDataType qorbsDeviceInformationDataType(const QBluetoothUuid &characteristic);

// Text of a sensor identification record: its bytes read as 16-bit
// little-endian words, upper-case hexadecimal, grouped "1234:5678:9ABC:DEF0".
// A trailing odd byte is dropped; a record shorter than eight bytes gives
// the groups it has, padded with spaces up to the separators.
QString qorbsSensorIdText(QByteArrayView record);

// Module serial numbers read "A10-00002_385-00000": the sensor type id is the
// three characters from position 10, the module number the five from 14.
QString qorbsSensorTypeIdFromSerialNumber(const QString &serialNumber);
QString qorbsModuleNumberFromSerialNumber(const QString &serialNumber);
// True when a Serial Number String value has that form: at least 19 bytes,
// "-" at positions 3 and 13 and "_" at position 9.
bool isQorbsModuleSerialNumber(QByteArrayView value);

// Control packet for the control characteristic. Without a command: 0x04, 0x01,
// high byte, low byte. With a command of n bytes: n + 6, 0x01, high byte, low
// byte, n + 1, 0xFD, the command bytes. A command longer than
// QorbsGatt::MaxCommandLength cannot be framed (its length would not fit the
// length byte): the result is then empty and nothing must be written.
QByteArray qorbsControlPacket(const BcmStatus &status, QByteArrayView command = {});

} // namespace Tamvorin
