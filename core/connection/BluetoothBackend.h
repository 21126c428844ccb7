#pragma once

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QBluetoothLocalDevice>
#include <QBluetoothServiceInfo>
#include <QBluetoothSocket>
#include <QBluetoothUuid>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QObject>

#include <memory>

// The Bluetooth objects the Bluetooth transports use, each behind a thin interface,
// so that tests drive the transports with fakes. The program uses the Qt Bluetooth
// implementation (BlueZ on Linux). Every object lives and is used in the GUI
// thread; Qt Bluetooth is asynchronous already and not thread-safe.
//
// Characteristics and descriptors are named by UUID: the Qt value types cannot be
// made outside the Bluetooth stack, so they stay inside the Qt implementation.

namespace Tamvorin {

class BluetoothDeviceDiscovery : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void setLowEnergyDiscoveryTimeout(int timeoutMs) = 0;
    virtual QBluetoothDeviceDiscoveryAgent::DiscoveryMethods supportedDiscoveryMethods() const = 0;
    virtual void start(QBluetoothDeviceDiscoveryAgent::DiscoveryMethods methods) = 0;
    virtual void stop() = 0;
    virtual QList<QBluetoothDeviceInfo> discoveredDevices() const = 0;
    virtual QString errorString() const = 0;

signals:
    void finished();
    void canceled();
    void errorOccurred();
};

class BluetoothLocalDeviceBackend : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QBluetoothLocalDevice::Pairing pairingStatus(const QBluetoothAddress &address) const = 0;
    virtual void requestPairing(const QBluetoothAddress &address, QBluetoothLocalDevice::Pairing pairing) = 0;

signals:
    void pairingFinished(QBluetoothAddress address, QBluetoothLocalDevice::Pairing pairing);
    void errorOccurred(QBluetoothLocalDevice::Error error);
};

class LowEnergyServiceBackend : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QBluetoothUuid serviceUuid() const = 0;
    virtual QLowEnergyService::ServiceState state() const = 0;
    virtual QLowEnergyService::ServiceError error() const = 0;
    virtual void discoverDetails() = 0;
    virtual bool hasCharacteristics() const = 0;
    virtual bool hasCharacteristic(const QBluetoothUuid &characteristic) const = 0;
    virtual bool hasDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor) const = 0;
    virtual void readCharacteristic(const QBluetoothUuid &characteristic) = 0;
    // With response.
    virtual void writeCharacteristic(const QBluetoothUuid &characteristic, const QByteArray &value) = 0;
    virtual void writeDescriptor(const QBluetoothUuid &characteristic, const QBluetoothUuid &descriptor,
                                 const QByteArray &value) = 0;

signals:
    void stateChanged(QLowEnergyService::ServiceState newState);
    void characteristicRead(QBluetoothUuid characteristic, QByteArray value);
    void characteristicWritten(QBluetoothUuid characteristic, QByteArray value);
    void descriptorWritten(QBluetoothUuid descriptor, QByteArray value);
    void characteristicChanged(QBluetoothUuid characteristic, QByteArray value);
    void errorOccurred(QLowEnergyService::ServiceError error);
};

class LowEnergyControllerBackend : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QBluetoothAddress remoteAddress() const = 0;
    virtual QLowEnergyController::ControllerState state() const = 0;
    virtual QLowEnergyController::Error error() const = 0;
    virtual QString errorString() const = 0;
    virtual void connectToDevice() = 0;
    virtual void disconnectFromDevice() = 0;
    virtual void discoverServices() = 0;
    // A new service object owned by the caller, or null when the service is unknown.
    virtual LowEnergyServiceBackend *createServiceObject(const QBluetoothUuid &service) = 0;

signals:
    void connected();
    void disconnected();
    void discoveryFinished();
    void errorOccurred(QLowEnergyController::Error error);
};

class BluetoothServiceDiscoveryBackend : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void clear() = 0;
    virtual void setUuidFilter(const QBluetoothUuid &uuid) = 0;
    virtual bool setRemoteAddress(const QBluetoothAddress &address) = 0;
    virtual void startMinimalDiscovery() = 0;
    virtual QList<QBluetoothServiceInfo> discoveredServices() const = 0;
    virtual int error() const = 0;
    virtual QString errorString() const = 0;

signals:
    void finished();
    void errorOccurred();
};

class BluetoothSocketBackend : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void connectToService(const QBluetoothServiceInfo &service) = 0;
    virtual void disconnectFromService() = 0;
    virtual void abort() = 0;
    virtual QBluetoothSocket::SocketState state() const = 0;
    virtual qint64 write(const QByteArray &data) = 0;
    virtual QByteArray readAll() = 0;
    virtual int error() const = 0;
    virtual QString errorString() const = 0;

signals:
    void connected();
    void disconnected();
    void readyRead();
    void errorOccurred();
};

// Makes the objects above; each is owned by the caller.
class BluetoothBackend
{
public:
    virtual ~BluetoothBackend();
    virtual std::unique_ptr<BluetoothDeviceDiscovery> createDeviceDiscovery() = 0;
    virtual std::unique_ptr<BluetoothLocalDeviceBackend> createLocalDevice() = 0;
    // A central controller for the device with that address.
    virtual std::unique_ptr<LowEnergyControllerBackend> createLowEnergyController(const QBluetoothAddress &address) = 0;
    virtual std::unique_ptr<BluetoothServiceDiscoveryBackend> createServiceDiscovery() = 0;
    // An RFCOMM socket.
    virtual std::unique_ptr<BluetoothSocketBackend> createSocket() = 0;
};

// The backend on Qt Bluetooth and the default adapter.
std::shared_ptr<BluetoothBackend> createQtBluetoothBackend();

} // namespace Tamvorin
