#pragma once

#include "ConnectionTypes.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QString>

namespace Tamvorin {

// One queued operation of a connection. UUIDs are null and data is empty where
// the operation has none.
struct ConnectionCommand
{
    ActionType action = ActionType_Idle;
    QString address;
    QBluetoothUuid serviceUuid;
    QBluetoothUuid characteristicUuid;
    QBluetoothUuid descriptorUuid;
    QByteArray data;
};

} // namespace Tamvorin
