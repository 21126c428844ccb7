#pragma once

#include <QMetaType>
#include <QString>

namespace Tamvorin {

// What a connection is doing; 0 between operations.
enum ActionType : int {
    ActionType_Idle = 0,
    ActionType_Resetting = 1,
    ActionType_SearchingDevices = 2,
    ActionType_ConnectingDevice = 3,
    ActionType_DisconnectingDevice = 4,
    ActionType_WritingSerialData = 5,
    ActionType_ReadingGattData = 6,
    ActionType_WritingGattData = 7,
    ActionType_WritingGattDescriptor = 8,
};

// How an operation ended; 0 on success.
enum ErrorType : int {
    ErrorType_NoError = 0,
    ErrorType_LocalAdapterAccess = 1,
    ErrorType_DeviceAccess = 2,
    ErrorType_InvalidData = 3,
    ErrorType_AlreadyConnected = 4,
    ErrorType_NotConnected = 5,
    ErrorType_Interrupted = 6,
    ErrorType_NotImplemented = 7,
    ErrorType_Timeout = 8,
    // Failures of the Bluetooth controller, service, socket or local adapter.
    ErrorType_Unknown = 9,
};

// The kind of transport behind a connection.
enum ConnectionType : int {
    ConnectionType_None = 0, // plain connection without transport
    ConnectionType_BluetoothQtBc = 1,
    ConnectionType_BluetoothQtBle = 2,
    ConnectionType_Demo = 3,
    ConnectionType_DongleHid = 4,
    ConnectionType_DongleSerial = 5,
    ConnectionType_File = 6,
    ConnectionType_Serial = 7,
    ConnectionType_StaticData = 8,
};

// Translated display texts; values outside the tables read "Unknown action",
// "Unknown error" and "Unknown connection type".
QString actionTypeText(ActionType action);
QString errorTypeText(ErrorType error);
QString connectionTypeName(ConnectionType type);

} // namespace Tamvorin

Q_DECLARE_METATYPE(Tamvorin::ActionType)
Q_DECLARE_METATYPE(Tamvorin::ErrorType)
Q_DECLARE_METATYPE(Tamvorin::ConnectionType)
