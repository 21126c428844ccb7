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

    // Transports built in other parts of the program (demo, file, static data)
    // register their creator here at start-up; a registered creator also replaces a
    // built-in one. An empty creator removes the registration.
    static void registerCreator(ConnectionType type, ConnectionCreator creator);
};

} // namespace Tamvorin
