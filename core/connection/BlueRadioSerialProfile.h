#pragma once

#include <QBluetoothUuid>
#include <QByteArray>

namespace Tamvorin {

// The serial port profile of the BlueRadios Bluetooth LE modules that some
// analysers carry: a serial stream over GATT.
namespace BlueRadioSerialProfile {

QBluetoothUuid serviceUuid();
// Its configuration descriptor is written first.
QBluetoothUuid firstNotificationCharacteristicUuid();
// Its configuration descriptor is written second; its notifications carry the reply.
QBluetoothUuid replyCharacteristicUuid();
// Written with modeSerialValue() after both descriptors; commands follow only then.
QBluetoothUuid modeCharacteristicUuid();
// Receives the command in pieces of at most MaxPieceSize bytes.
QBluetoothUuid commandCharacteristicUuid();
// Part of the profile, not used by the program.
QBluetoothUuid unusedCharacteristicAUuid();
QBluetoothUuid unusedCharacteristicBUuid();
// The client characteristic configuration descriptor (0x2902).
QBluetoothUuid clientConfigurationDescriptorUuid();

// 02 00: indications on.
QByteArray enableIndicationsValue();
// 01: serial mode.
QByteArray modeSerialValue();

constexpr int MaxPieceSize = 20;

} // namespace BlueRadioSerialProfile

// The delays and time-outs of the serial-over-GATT protocol, all in milliseconds.
struct BlueRadioSerialTiming
{
    int setupStepDelay = 25;        // before each descriptor write and the mode write
    int modeSettleDelay = 1000;     // after the mode write, before the first piece
    int pieceDelay = 10;            // before each piece of a command
    int initialReplyTimeout = 2000; // reply timer interval until the first piece is sent
    int replyTimeout = 500;         // reply timer interval from the first piece on
    int writeRetryDelay = 1000;     // a command that met a reply still arriving is sent again after this
};

} // namespace Tamvorin
