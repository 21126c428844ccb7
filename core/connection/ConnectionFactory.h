#pragma once

#include "ConnectionTypes.h"

#include <functional>

namespace Tamvorin {

class Connection;

using ConnectionCreator = std::function<Connection *()>;

// Makes the transports the connection provider offers, and says whether the
// Bluetooth transports are offered at all (the Windows program asks for Windows 10
// or later; on Linux they always are). Tests put a factory of fakes here.
class ConnectionFactory
{
public:
    virtual ~ConnectionFactory();

    virtual bool bluetoothTransportsAvailable() const;
    // A new connection without parent, or null when the program has no transport
    // of that type.
    virtual Connection *create(ConnectionType type) const;

    // A registered creator replaces the built-in transport of its type (or adds one
    // the program does not build itself). An empty creator removes the registration.
    static void registerCreator(ConnectionType type, ConnectionCreator creator);
};

} // namespace Tamvorin
