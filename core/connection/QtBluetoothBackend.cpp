/*
 * Wraps Qt's Bluetooth classes behind the program's own backend interfaces, so that callers deal
 * in uuids, byte arrays and plain signals. The factory at the end hands out a fresh wrapper on
 * each create call, and each wrapper owns its Qt object. Calls go straight down to Qt, and results
 * come back through signals wired in the constructors. For low energy the order is: make a
 * controller for an address, connect, discover services, create a service object, discover its
 * details, then read, write or take notifications. Classic devices go through service discovery to
 * a socket instead.
 */
#include "BluetoothBackend.h"

#include <QBluetoothServiceDiscoveryAgent>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyDescriptor>

namespace Tamvorin {

BluetoothBackend::~BluetoothBackend() = default;

namespace {

class QtDeviceDiscovery final : public BluetoothDeviceDiscovery
{
public:
    QtDeviceDiscovery()
    {
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::finished, this, &BluetoothDeviceDiscovery::finished);
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::canceled, this, &BluetoothDeviceDiscovery::canceled);
        // The error code is dropped here; a receiver learns the cause from errorString().
        connect(&m_agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                [this](QBluetoothDeviceDiscoveryAgent::Error) { emit errorOccurred(); });
    }
    void setLowEnergyDiscoveryTimeout(int timeoutMs) override { m_agent.setLowEnergyDiscoveryTimeout(timeoutMs); }
    QBluetoothDeviceDiscoveryAgent::DiscoveryMethods supportedDiscoveryMethods() const override
    {
        // Qualified, since the bare name would find this override and recurse without end.
        return QBluetoothDeviceDiscoveryAgent::supportedDiscoveryMethods();
    }
    void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) override { m_agent.start(methods); }
    void stop() override { m_agent.stop(); }
    QList<QBluetoothDeviceInfo> discoveredDevices() const override { return m_agent.discoveredDevices(); }
    QString errorString() const override { return m_agent.errorString(); }

private:
    QBluetoothDeviceDiscoveryAgent m_agent;
};

class QtLocalDevice final : public BluetoothLocalDeviceBackend
{
public:
    QtLocalDevice()
    {
        connect(&m_device, &QBluetoothLocalDevice::pairingFinished, this,
                &BluetoothLocalDeviceBackend::pairingFinished);
        connect(&m_device, &QBluetoothLocalDevice::errorOccurred, this, &BluetoothLocalDeviceBackend::errorOccurred);
    }
    QBluetoothLocalDevice::Pairing pairingStatus(const QBluetoothAddress &address) const override
    {
        return m_device.pairingStatus(address);
    }
    // Returns without the outcome, which comes later as pairingFinished or errorOccurred.
    void requestPairing(const QBluetoothAddress &address, QBluetoothLocalDevice::Pairing pairing) override
    {
        m_device.requestPairing(address, pairing);
    }

private:
    QBluetoothLocalDevice m_device;
};

// Qt deals in characteristic and descriptor objects while the interface speaks in uuids, so each
// call looks the object up again and each signal is reduced to its uuid. An unknown uuid gives an
// invalid object, not a null pointer.
class QtLowEnergyService final : public LowEnergyServiceBackend
{
public:
    explicit QtLowEnergyService(QLowEnergyService *service)
        : m_service(service)
    {
        // Qt returns the service without a parent; as a child of the wrapper it is deleted
        // together with it.
        m_service->setParent(this);
        connect(m_service, &QLowEnergyService::stateChanged, this, &LowEnergyServiceBackend::stateChanged);
        connect(m_service, &QLowEnergyService::characteristicRead, this,
                [this](const QLowEnergyCharacteristic &c, const QByteArray &v) { emit characteristicRead(c.uuid(), v); });
        // Comes only for writes with response, which is the one mode writeCharacteristic below
        // uses.
        connect(m_service, &QLowEnergyService::characteristicWritten, this,
                [this](const QLowEnergyCharacteristic &c, const QByteArray &v) {
                    emit characteristicWritten(c.uuid(), v);
                });
        // Just the descriptor's uuid is passed on. The client configuration descriptor is 0x2902
        // on every characteristic, so the uuid alone does not tell which characteristic it belongs
        // to.
        connect(m_service, &QLowEnergyService::descriptorWritten, this,
                [this](const QLowEnergyDescriptor &d, const QByteArray &v) { emit descriptorWritten(d.uuid(), v); });
        // Values the device sends on its own, once notifications or indications were enabled
        // through writeDescriptor.
        connect(m_service, &QLowEnergyService::characteristicChanged, this,
                [this](const QLowEnergyCharacteristic &c, const QByteArray &v) {
                    emit characteristicChanged(c.uuid(), v);
                });
        connect(m_service, &QLowEnergyService::errorOccurred, this, &LowEnergyServiceBackend::errorOccurred);
    }
    QBluetoothUuid serviceUuid() const override { return m_service->serviceUuid(); }
    QLowEnergyService::ServiceState state() const override { return m_service->state(); }
    QLowEnergyService::ServiceError error() const override { return m_service->error(); }
    // Full discovery also reads the values, not just which characteristics and descriptors exist.
    // Until it is done the lookups below find nothing.
    void discoverDetails() override { m_service->discoverDetails(QLowEnergyService::FullDiscovery); }
    bool hasCharacteristics() const override { return !m_service->characteristics().isEmpty(); }
    bool hasCharacteristic(const QBluetoothUuid &characteristic) const override
    {
        return m_service->characteristic(characteristic).isValid();
    }
    bool hasDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor) const override
    {
        // A missing characteristic yields an invalid descriptor as well, so either one missing
        // gives false.
        return m_service->characteristic(characteristic).descriptor(descriptor).isValid();
    }
    void readCharacteristic(const QBluetoothUuid &characteristic) override
    {
        m_service->readCharacteristic(m_service->characteristic(characteristic));
    }
    void writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value) override
    {
        m_service->writeCharacteristic(m_service->characteristic(characteristic), value,
                                       QLowEnergyService::WriteWithResponse);
    }
    void writeDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                         const QByteArray &value) override
    {
        m_service->writeDescriptor(m_service->characteristic(characteristic).descriptor(descriptor), value);
    }

private:
    QLowEnergyService *m_service;
};

class QtLowEnergyController final : public LowEnergyControllerBackend
{
public:
    // The address is what identifies the device, so the name stays empty and the device class
    // zero. createCentral sets no parent here, hence the unique_ptr.
    explicit QtLowEnergyController(const QBluetoothAddress &address)
        : m_controller(QLowEnergyController::createCentral(QBluetoothDeviceInfo(address, QString(), 0)))
    {
        connect(m_controller.get(), &QLowEnergyController::connected, this, &LowEnergyControllerBackend::connected);
        connect(m_controller.get(), &QLowEnergyController::disconnected, this,
                &LowEnergyControllerBackend::disconnected);
        connect(m_controller.get(), &QLowEnergyController::discoveryFinished, this,
                &LowEnergyControllerBackend::discoveryFinished);
        connect(m_controller.get(), &QLowEnergyController::errorOccurred, this,
                &LowEnergyControllerBackend::errorOccurred);
    }
    QBluetoothAddress remoteAddress() const override { return m_controller->remoteAddress(); }
    QLowEnergyController::ControllerState state() const override { return m_controller->state(); }
    QLowEnergyController::Error error() const override { return m_controller->error(); }
    QString errorString() const override { return m_controller->errorString(); }
    void connectToDevice() override { m_controller->connectToDevice(); }
    void disconnectFromDevice() override { m_controller->disconnectFromDevice(); }
    void discoverServices() override { m_controller->discoverServices(); }
    LowEnergyServiceBackend *createServiceObject(const QBluetoothUuid &service) override
    {
        // Null when the service was not found on the device, so discoverServices() has to finish
        // first. The null is passed on; otherwise the wrapper is made without a parent, and
        // whoever receives it must delete it or give it a parent.
        QLowEnergyService *object = m_controller->createServiceObject(service);
        return object ? new QtLowEnergyService(object) : nullptr;
    }

private:
    std::unique_ptr<QLowEnergyController> m_controller;
};

class QtServiceDiscovery final : public BluetoothServiceDiscoveryBackend
{
public:
    QtServiceDiscovery()
    {
        connect(&m_agent, &QBluetoothServiceDiscoveryAgent::finished, this,
                &BluetoothServiceDiscoveryBackend::finished);
        connect(&m_agent, &QBluetoothServiceDiscoveryAgent::errorOccurred, this,
                [this](QBluetoothServiceDiscoveryAgent::Error) { emit errorOccurred(); });
    }
    // Also drops the uuid filter, so clear() has to come before setUuidFilter(); the other order
    // would search without a filter.
    void clear() override { m_agent.clear(); }
    void setUuidFilter(const QBluetoothUuid &uuid) override { m_agent.setUuidFilter(uuid); }
    // Refused with false while a search runs. Without an address, Qt would first look for devices
    // and then query them.
    bool setRemoteAddress(const QBluetoothAddress &address) override { return m_agent.setRemoteAddress(address); }
    void startMinimalDiscovery() override { m_agent.start(QBluetoothServiceDiscoveryAgent::MinimalDiscovery); }
    QList<QBluetoothServiceInfo> discoveredServices() const override { return m_agent.discoveredServices(); }
    int error() const override { return int(m_agent.error()); }
    QString errorString() const override { return m_agent.errorString(); }

private:
    QBluetoothServiceDiscoveryAgent m_agent;
};

class QtSocket final : public BluetoothSocketBackend
{
public:
    // RFCOMM is a byte stream, so one readyRead may bring part of a message or several of them;
    // the receiver has to find the borders.
    QtSocket()
        : m_socket(QBluetoothServiceInfo::RfcommProtocol)
    {
        connect(&m_socket, &QBluetoothSocket::connected, this, &BluetoothSocketBackend::connected);
        connect(&m_socket, &QBluetoothSocket::disconnected, this, &BluetoothSocketBackend::disconnected);
        connect(&m_socket, &QBluetoothSocket::readyRead, this, &BluetoothSocketBackend::readyRead);
        connect(&m_socket, &QBluetoothSocket::errorOccurred, this,
                [this](QBluetoothSocket::SocketError) { emit errorOccurred(); });
    }
    void connectToService(const QBluetoothServiceInfo &service) override
    {
        m_socket.connectToService(service, QIODevice::ReadWrite);
    }
    // Lets data still waiting go out before it closes, while abort() drops it and closes at once.
    void disconnectFromService() override { m_socket.disconnectFromService(); }
    void abort() override { m_socket.abort(); }
    QBluetoothSocket::SocketState state() const override { return m_socket.state(); }
    // Counts the bytes accepted for sending, or gives -1 on failure; it does not show that the
    // device received them.
    qint64 write(const QByteArray &data) override { return m_socket.write(data); }
    QByteArray readAll() override { return m_socket.readAll(); }
    int error() const override { return int(m_socket.error()); }
    QString errorString() const override { return m_socket.errorString(); }

private:
    QBluetoothSocket m_socket;
};

// Keeps no state of its own, so what it creates does not depend on it and may outlive it.
class QtBluetoothBackend final : public BluetoothBackend
{
public:
    std::unique_ptr<BluetoothDeviceDiscovery> createDeviceDiscovery() override
    {
        return std::make_unique<QtDeviceDiscovery>();
    }
    std::unique_ptr<BluetoothLocalDeviceBackend> createLocalDevice() override
    {
        return std::make_unique<QtLocalDevice>();
    }
    std::unique_ptr<LowEnergyControllerBackend> createLowEnergyController(const QBluetoothAddress &address) override
    {
        return std::make_unique<QtLowEnergyController>(address);
    }
    std::unique_ptr<BluetoothServiceDiscoveryBackend> createServiceDiscovery() override
    {
        return std::make_unique<QtServiceDiscovery>();
    }
    std::unique_ptr<BluetoothSocketBackend> createSocket() override { return std::make_unique<QtSocket>(); }
};

} // namespace

std::shared_ptr<BluetoothBackend> createQtBluetoothBackend()
{
    return std::make_shared<QtBluetoothBackend>();
}

} // namespace Tamvorin
