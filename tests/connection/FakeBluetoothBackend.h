/*
 * Stands in for the Bluetooth stack, so that connection code can be tested without a radio. The
 * code under test gets its objects from the create methods of the backend, which hands over
 * ownership and keeps a guarded pointer to the newest one. Requests such as connecting or starting
 * a search are mostly just recorded. The test then plays the answer by calling helpers like
 * linkUp(), finish() or fail(), which set the state first and emit the signal second, so that a
 * slot asking for the state already sees the new one. The "AtOnce" flags choose which requests are
 * answered inside the call itself.
 */
#pragma once

#include "core/connection/BluetoothBackend.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>

namespace TamvorinTest {

// Fakes of the Bluetooth objects. The backend keeps a pointer to the newest object
// of each kind, so that a test plays the stack through them.

class FakeDeviceDiscovery : public Tamvorin::BluetoothDeviceDiscovery
{
    Q_OBJECT
public:
    // Handed out unchanged by discoveredDevices(), so the test fills it before it calls finish().
    QList<QBluetoothDeviceInfo> devices;
    QString errorText;
    QList<QBluetoothDeviceDiscoveryAgent::DiscoveryMethods> starts;
    int stops = 0;
    int lowEnergyTimeout = 0;

    void finish() { emit finished(); }
    // The text is stored before the signal goes out, because a slot may call errorString() while
    // it handles the error.
    void fail(const QString &text)
    {
        errorText = text;
        emit errorOccurred();
    }

    void setLowEnergyDiscoveryTimeout(int timeoutMs) override { lowEnergyTimeout = timeoutMs; }
    QBluetoothDeviceDiscoveryAgent::DiscoveryMethods supportedDiscoveryMethods() const override
    {
        return QBluetoothDeviceDiscoveryAgent::ClassicMethod | QBluetoothDeviceDiscoveryAgent::LowEnergyMethod;
    }
    // Records the methods of each start and emits nothing; the search stays open until the test
    // calls finish() or fail(), or the code under test calls stop().
    void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) override { starts.append(methods); }
    // The canceled signal is emitted inside this call, so a directly connected slot runs before
    // stop() returns.
    void stop() override
    {
        ++stops;
        emit canceled();
    }
    QList<QBluetoothDeviceInfo> discoveredDevices() const override { return devices; }
    QString errorString() const override { return errorText; }
};

class FakeLocalDevice : public Tamvorin::BluetoothLocalDeviceBackend
{
    Q_OBJECT
public:
    // Keyed by the text that QBluetoothAddress::toString() gives, which is upper case with colons;
    // a key in another form is not found and the device counts as unpaired.
    QHash<QString, QBluetoothLocalDevice::Pairing> pairings;
    QStringList pairingRequests;

    // Only emits the signal. pairingStatus() keeps answering from the pairings table, so a test
    // that needs both to agree has to change the table as well.
    void finishPairing(const QString &address, QBluetoothLocalDevice::Pairing pairing)
    {
        emit pairingFinished(QBluetoothAddress(address), pairing);
    }
    QBluetoothLocalDevice::Pairing pairingStatus(const QBluetoothAddress &address) const override
    {
        return pairings.value(address.toString(), QBluetoothLocalDevice::Unpaired);
    }
    // Notes the address alone; the requested kind of pairing is dropped, and no result comes until
    // finishPairing().
    void requestPairing(const QBluetoothAddress &address, QBluetoothLocalDevice::Pairing) override
    {
        pairingRequests.append(address.toString());
    }
};

// What a service of the fake device offers.
struct FakeServiceLayout
{
    QSet<QBluetoothUuid> characteristics;
    // Looked up on its own: a descriptor listed here is found even if its characteristic is absent
    // from the set above.
    QSet<QPair<QBluetoothUuid, QBluetoothUuid>> descriptors; // characteristic, descriptor
};

class FakeLowEnergyService : public Tamvorin::LowEnergyServiceBackend
{
    Q_OBJECT
public:
    // The parameters have the same names as the members. Inside the initializers the names in
    // parentheses mean the parameters, so the move takes the by-value copy and not the member.
    FakeLowEnergyService(const QBluetoothUuid &uuid, FakeServiceLayout layout)
        : uuid(uuid)
        , layout(std::move(layout))
    {
    }

    QBluetoothUuid uuid;
    FakeServiceLayout layout;
    QLowEnergyService::ServiceState serviceState = QLowEnergyService::RemoteService;
    QLowEnergyService::ServiceError serviceError = QLowEnergyService::NoError;
    bool discoverAtOnce = true; // discoverDetails ends synchronously
    bool answerAtOnce = true;   // reads and writes are confirmed synchronously
    // What reads return. Writes do not change it, so a value written by the code under test is not
    // read back unless the test puts it here.
    QHash<QBluetoothUuid, QByteArray> values;
    QStringList calls;
    int characteristicLookups = 0;

    // Emits on each call, even when the state is the same as before.
    void setState(QLowEnergyService::ServiceState state)
    {
        serviceState = state;
        emit stateChanged(state);
    }
    void notify(const QBluetoothUuid &characteristic, const QByteArray &value)
    {
        emit characteristicChanged(characteristic, value);
    }
    void fail(QLowEnergyService::ServiceError error)
    {
        serviceError = error;
        emit errorOccurred(error);
    }

    QBluetoothUuid serviceUuid() const override { return uuid; }
    QLowEnergyService::ServiceState state() const override { return serviceState; }
    QLowEnergyService::ServiceError error() const override { return serviceError; }
    // The step to the discovering state is silent; stateChanged is emitted only for the discovered
    // state. With discoverAtOnce off, the service stays in discovering until the test calls
    // setState().
    void discoverDetails() override
    {
        calls << QStringLiteral("discoverDetails");
        serviceState = QLowEnergyService::RemoteServiceDiscovering;
        if (discoverAtOnce)
            setState(QLowEnergyService::RemoteServiceDiscovered);
    }
    bool hasCharacteristics() const override { return !layout.characteristics.isEmpty(); }
    // The lookup is counted although the method is const. Casting the const away is defined
    // behaviour as long as the object itself was not created const, which holds for those made by
    // createServiceObject().
    bool hasCharacteristic(const QBluetoothUuid &characteristic) const override
    {
        ++const_cast<FakeLowEnergyService *>(this)->characteristicLookups;
        return layout.characteristics.contains(characteristic);
    }
    bool hasDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor) const override
    {
        return layout.descriptors.contains({characteristic, descriptor});
    }
    // The layout is not consulted here: a characteristic without an entry in values is answered
    // with an empty array, not with an error.
    void readCharacteristic(const QBluetoothUuid &characteristic) override
    {
        calls << QStringLiteral("read ") + characteristic.toString(QUuid::WithoutBraces);
        if (answerAtOnce)
            emit characteristicRead(characteristic, values.value(characteristic));
    }
    // Logged as "write <uuid> <hex>", with the UUID without braces. The confirmation carries back
    // the same bytes that were passed in.
    void writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value) override
    {
        calls << QStringLiteral("write %1 %2").arg(characteristic.toString(QUuid::WithoutBraces),
                                                   QString::fromLatin1(value.toHex()));
        if (answerAtOnce)
            emit characteristicWritten(characteristic, value);
    }
    // The log line names the characteristic, not the descriptor; which descriptor was meant shows
    // only in the signal.
    void writeDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                         const QByteArray &value) override
    {
        calls << QStringLiteral("descriptor %1 %2").arg(characteristic.toString(QUuid::WithoutBraces),
                                                        QString::fromLatin1(value.toHex()));
        if (answerAtOnce)
            emit descriptorWritten(descriptor, value);
    }
};

class FakeLowEnergyController : public Tamvorin::LowEnergyControllerBackend
{
    Q_OBJECT
public:
    explicit FakeLowEnergyController(const QBluetoothAddress &address) : address(address) {}

    QBluetoothAddress address;
    QLowEnergyController::ControllerState controllerState = QLowEnergyController::UnconnectedState;
    // What createServiceObject() can find, as a copy of the backend's table taken when this
    // controller was made.
    QHash<QBluetoothUuid, FakeServiceLayout> services;
    QStringList calls;
    // Replaced by each successful createServiceObject(), and null again once that service object
    // is deleted.
    QPointer<FakeLowEnergyService> lastService;
    bool disconnectAtOnce = true;
    bool servicesDiscoverAtOnce = true; // for service objects made from now on
    bool servicesAnswerAtOnce = true;

    void linkUp()
    {
        controllerState = QLowEnergyController::ConnectedState;
        emit connected();
    }
    void finishDiscovery()
    {
        controllerState = QLowEnergyController::DiscoveredState;
        emit discoveryFinished();
    }
    void linkDown()
    {
        controllerState = QLowEnergyController::UnconnectedState;
        emit disconnected();
    }
    // Leaves controllerState as it is; a test that wants the link to drop as well calls linkDown()
    // too.
    void fail()
    {
        emit errorOccurred(QLowEnergyController::UnknownRemoteDeviceError);
    }

    QBluetoothAddress remoteAddress() const override { return address; }
    QLowEnergyController::ControllerState state() const override { return controllerState; }
    QLowEnergyController::Error error() const override { return QLowEnergyController::UnknownRemoteDeviceError; }
    QString errorString() const override { return QStringLiteral("remote device unknown"); }
    // The state stays unconnected after this call, with no connecting state in between, until the
    // test calls linkUp().
    void connectToDevice() override { calls << QStringLiteral("connect"); }
    // An unconnected controller emits nothing, so a second disconnect gives no second signal. With
    // disconnectAtOnce off, the test ends the link itself with linkDown().
    void disconnectFromDevice() override
    {
        calls << QStringLiteral("disconnect");
        if (disconnectAtOnce && controllerState != QLowEnergyController::UnconnectedState)
            linkDown();
    }
    void discoverServices() override { calls << QStringLiteral("discoverServices"); }
    // The request is logged before the lookup, so requests for unknown services show up in calls
    // too; those get a null pointer. The object is made without a parent and the controller holds
    // only a guarded pointer, so deleting it is up to the caller. The two flags are copied now,
    // and later changes on the controller do not reach this object.
    Tamvorin::LowEnergyServiceBackend *createServiceObject(const QBluetoothUuid &service) override
    {
        calls << QStringLiteral("service ") + service.toString(QUuid::WithoutBraces);
        if (!services.contains(service))
            return nullptr;
        lastService = new FakeLowEnergyService(service, services.value(service));
        lastService->discoverAtOnce = servicesDiscoverAtOnce;
        lastService->answerAtOnce = servicesAnswerAtOnce;
        return lastService;
    }
};

class FakeServiceDiscovery : public Tamvorin::BluetoothServiceDiscoveryBackend
{
    Q_OBJECT
public:
    QList<QBluetoothServiceInfo> services;
    QBluetoothUuid filter;
    QBluetoothAddress remote;
    int startCount = 0;

    void finish() { emit finished(); }
    void fail() { emit errorOccurred(); }

    // Keeps the services list, so results prepared by the test survive a clear() that comes before
    // the start.
    void clear() override {}
    void setUuidFilter(const QBluetoothUuid &uuid) override { filter = uuid; }
    bool setRemoteAddress(const QBluetoothAddress &address) override
    {
        remote = address;
        return true;
    }
    void startMinimalDiscovery() override { ++startCount; }
    QList<QBluetoothServiceInfo> discoveredServices() const override { return services; }
    int error() const override { return 2; }
    QString errorString() const override { return QStringLiteral("input output"); }
};

class FakeSocket : public Tamvorin::BluetoothSocketBackend
{
    Q_OBJECT
public:
    QBluetoothSocket::SocketState socketState = QBluetoothSocket::SocketState::UnconnectedState;
    QByteArray written;
    QByteArray incoming;
    QBluetoothServiceInfo target;
    int aborts = 0;
    bool disconnectAtOnce = true;

    void linkUp()
    {
        socketState = QBluetoothSocket::SocketState::ConnectedState;
        emit connected();
    }
    void linkDown()
    {
        socketState = QBluetoothSocket::SocketState::UnconnectedState;
        emit disconnected();
    }
    // The bytes are added before the signal, so a slot that calls readAll() gets them. Bytes of
    // several calls pile up until they are read.
    void receive(const QByteArray &bytes)
    {
        incoming += bytes;
        emit readyRead();
    }
    void fail() { emit errorOccurred(); }

    // Moves to the connecting state without a signal; the test continues with linkUp() or fail().
    void connectToService(const QBluetoothServiceInfo &service) override
    {
        target = service;
        socketState = QBluetoothSocket::SocketState::ConnectingState;
    }
    // Unlike the low energy controller above, this does not look at the state first, so
    // disconnected is emitted even for a socket that was not connected.
    void disconnectFromService() override
    {
        if (disconnectAtOnce)
            linkDown();
    }
    // Drops to unconnected without emitting disconnected; code that waits for that signal after an
    // abort gets none from here.
    void abort() override
    {
        ++aborts;
        socketState = QBluetoothSocket::SocketState::UnconnectedState;
    }
    QBluetoothSocket::SocketState state() const override { return socketState; }
    // Accepts everything in any state and reports the full size, so partial writes do not occur.
    // The data of successive writes is joined in one array.
    qint64 write(const QByteArray &data) override
    {
        written += data;
        return data.size();
    }
    // Swapping with an empty array returns the buffered bytes and empties the buffer in one step,
    // so no byte is delivered twice.
    QByteArray readAll() override
    {
        QByteArray all;
        all.swap(incoming);
        return all;
    }
    int error() const override { return 1; }
    QString errorString() const override { return QStringLiteral("connection refused"); }
};

// The pointers are guarded because the code under test owns the objects: when it destroys one, the
// pointer turns null instead of dangling.
class FakeBluetoothBackend : public Tamvorin::BluetoothBackend
{
public:
    QPointer<FakeDeviceDiscovery> discovery;
    QPointer<FakeLocalDevice> localDevice;
    QPointer<FakeLowEnergyController> controller;
    QPointer<FakeServiceDiscovery> serviceDiscovery;
    QPointer<FakeSocket> socket;
    // Has to be filled before the controller is created, since the table is copied at that moment;
    // changes for an existing controller go to its own services.
    QHash<QBluetoothUuid, FakeServiceLayout> services; // given to every new controller
    int controllersCreated = 0;
    int socketsCreated = 0;

    std::unique_ptr<Tamvorin::BluetoothDeviceDiscovery> createDeviceDiscovery() override
    {
        // The plain pointer is taken while the unique_ptr still owns the object; the return then
        // moves the ownership to the caller.
        auto made = std::make_unique<FakeDeviceDiscovery>();
        discovery = made.get();
        return made;
    }
    std::unique_ptr<Tamvorin::BluetoothLocalDeviceBackend> createLocalDevice() override
    {
        auto made = std::make_unique<FakeLocalDevice>();
        localDevice = made.get();
        return made;
    }
    std::unique_ptr<Tamvorin::LowEnergyControllerBackend> createLowEnergyController(const QBluetoothAddress &address) override
    {
        auto made = std::make_unique<FakeLowEnergyController>(address);
        made->services = services;
        controller = made.get();
        ++controllersCreated;
        return made;
    }
    std::unique_ptr<Tamvorin::BluetoothServiceDiscoveryBackend> createServiceDiscovery() override
    {
        auto made = std::make_unique<FakeServiceDiscovery>();
        serviceDiscovery = made.get();
        return made;
    }
    std::unique_ptr<Tamvorin::BluetoothSocketBackend> createSocket() override
    {
        auto made = std::make_unique<FakeSocket>();
        socket = made.get();
        ++socketsCreated;
        return made;
    }
};

// A discovered device as the stack reports it.
inline QBluetoothDeviceInfo discoveredDevice(const QString &address, const QString &name,
                                             QBluetoothDeviceInfo::CoreConfigurations configurations, qint16 rssi = -60)
{
    // The 0 is the class of device, so what kind of radio the device has is told only by the core
    // configurations set next.
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    info.setCoreConfigurations(configurations);
    info.setRssi(rssi);
    return info;
}

} // namespace TamvorinTest
