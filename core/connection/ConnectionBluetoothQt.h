#pragma once

#include "BluetoothBackend.h"
#include "Connection.h"

#include <memory>

namespace Tamvorin {

// What the classic and the Bluetooth LE transport share: the device discovery and
// its end. A search ends with the results of the discovered devices (error 0), or
// with error 1 and the stack's error text when discovery fails, for instance when
// the computer has no Bluetooth adapter.
class ConnectionBluetoothQt : public Connection
{
    Q_OBJECT
public:
    static constexpr int LowEnergyDiscoveryTimeoutMs = 3000;

    ~ConnectionBluetoothQt() override;

    BluetoothBackend *backend() const { return m_backend.get(); }

public slots:
    virtual void onBluetoothDeviceDiscoveryAgentFinished();
    virtual void onBluetoothDeviceDiscoveryAgentError();

protected:
    explicit ConnectionBluetoothQt(std::shared_ptr<BluetoothBackend> backend, QObject *parent = nullptr);

    virtual SearchResultList searchResultsFromDiscoveredDevices(const QList<QBluetoothDeviceInfo> &devices) = 0;

    void resetImplementation() override;
    void searchDevicesImplementation() override;
    // Subclass destructors call this while their disconnect still works.
    void disconnectOnDestruction();

    BluetoothDeviceDiscovery *deviceDiscovery() const { return m_discovery.get(); }
    // The serial port service class (0x1101), the classic transport's service filter.
    const QBluetoothUuid serialPortServiceUuid{QBluetoothUuid::ServiceClassUuid::SerialPort};

private:
    std::shared_ptr<BluetoothBackend> m_backend;
    std::unique_ptr<BluetoothDeviceDiscovery> m_discovery;
};

} // namespace Tamvorin
