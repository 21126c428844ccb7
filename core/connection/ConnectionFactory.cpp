/*
 * Turns a connection type into a new transport object. A creator registered for the type takes
 * precedence, otherwise a switch builds the class, and an unknown type gives null. The
 * registrations sit in one table behind a mutex, shared by every factory object.
 */
#include "ConnectionFactory.h"

#include "ConnectionBluetoothQtBc.h"
#include "ConnectionBluetoothQtBle.h"
#include "ConnectionDemo.h"
#include "ConnectionDongleHid.h"
#include "ConnectionDongleSerial.h"
#include "ConnectionFile.h"
#include "ConnectionSerial.h"
#include "ConnectionStaticData.h"

#include <QHash>
#include <QMutex>

namespace Tamvorin {

namespace {
struct CreatorTable
{
    QMutex mutex;
    QHash<int, ConnectionCreator> creators;
};

CreatorTable &creatorTable()
{
    // Built on first use, so a registration made during static initialisation already finds it.
    static CreatorTable table;
    return table;
}
} // namespace

ConnectionFactory::~ConnectionFactory() = default;

bool ConnectionFactory::bluetoothTransportsAvailable() const
{
    return true;
}

void ConnectionFactory::registerCreator(ConnectionType type, ConnectionCreator creator)
{
    CreatorTable &table = creatorTable();
    QMutexLocker locker(&table.mutex);
    if (creator)
        table.creators.insert(type, std::move(creator));
    else
        table.creators.remove(type);
}

Connection *ConnectionFactory::create(ConnectionType type) const
{
    ConnectionCreator creator;
    {
        CreatorTable &table = creatorTable();
        QMutexLocker locker(&table.mutex);
        // The creator is copied and the lock released before it runs, so it may call
        // registerCreator() itself without a deadlock. Its result is final: null does not fall
        // back to the switch.
        creator = table.creators.value(type);
    }
    if (creator)
        return creator();
    switch (type) {
    case ConnectionType_BluetoothQtBc:
        return new ConnectionBluetoothQtBc;
    case ConnectionType_BluetoothQtBle:
        return new ConnectionBluetoothQtBle;
    case ConnectionType_DongleHid:
        return new ConnectionDongleHid;
    case ConnectionType_DongleSerial:
        return new ConnectionDongleSerial;
    case ConnectionType_Serial:
        return new ConnectionSerial;
    case ConnectionType_Demo:
        return new ConnectionDemo;
    case ConnectionType_File:
        return new ConnectionFile;
    case ConnectionType_StaticData:
        return new ConnectionStaticData;
    default:
        return nullptr;
    }
}

} // namespace Tamvorin
