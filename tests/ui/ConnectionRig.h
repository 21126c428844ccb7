#pragma once

#include "connection/FakeConnection.h"
#include "connection/ManualScheduler.h"

#include "core/connection/ConnectionFactory.h"
#include "core/connection/ConnectionProvider.h"

#include <QPointer>

#include <functional>
#include <memory>

namespace TamvorinTest {

// A connection provider of the program's four transport kinds (classic
// Bluetooth, Bluetooth LE, Bluetooth LE dongle, demo; listed in that order by
// name), each made by a function of the test: fakes by default. Time stands
// still on the manual scheduler, so the provider's first reset never runs.
struct ConnectionRig
{
    using Maker = std::function<Tamvorin::Connection *(Tamvorin::ConnectionType)>;

    class Factory : public Tamvorin::ConnectionFactory
    {
    public:
        explicit Factory(Maker maker) : m_maker(std::move(maker)) {}
        bool bluetoothTransportsAvailable() const override { return true; }
        Tamvorin::Connection *create(Tamvorin::ConnectionType type) const override
        {
            Tamvorin::Connection *connection = m_maker(type);
            made.append(connection);
            return connection;
        }
        mutable QList<QPointer<Tamvorin::Connection>> made;

    private:
        Maker m_maker;
    };

    static Tamvorin::Connection *makeFake(Tamvorin::ConnectionType type) { return new FakeConnection(type); }

    explicit ConnectionRig(Maker maker = makeFake)
        : factory(std::make_shared<Factory>(std::move(maker)))
        , provider(std::make_unique<Tamvorin::ConnectionProvider>(QList<Tamvorin::ConnectionType>(), factory,
                                                                  &scheduler))
    {
    }
    ~ConnectionRig()
    {
        provider.reset();
        // The provider leaves its connections alive; the test cleans up.
        for (const QPointer<Tamvorin::Connection> &connection : std::as_const(factory->made))
            delete connection.data();
    }

    Tamvorin::Connection *connection(int index) const { return provider->connections().at(index); }
    FakeConnection *fake(int index) const { return qobject_cast<FakeConnection *>(connection(index)); }

    ManualScheduler scheduler;
    std::shared_ptr<Factory> factory;
    std::unique_ptr<Tamvorin::ConnectionProvider> provider;
};

// Indexes of the rig's transports in the provider's list.
enum RigIndex { ClassicIndex = 0, BleIndex = 1, DongleIndex = 2, DemoIndex = 3 };

} // namespace TamvorinTest
