/*
 * Searches for Bluetooth Low Energy devices on behalf of the Connection queue.
 * searchDevicesImplementation starts a discovery object obtained from the backend, and its signals
 * lead to the two handlers, which pass the devices or an error to searchDevicesFinished while a
 * search is the current action.
 */
#include "ConnectionBluetoothQt.h"

namespace Tamvorin {

// A null backend selects the Qt one. The discovery is created from m_backend, so that member must
// be initialised first.
ConnectionBluetoothQt::ConnectionBluetoothQt(std::shared_ptr<BluetoothBackend> backend, QObject *parent)
    : Connection(parent)
    , m_backend(backend ? std::move(backend) : createQtBluetoothBackend())
    , m_discovery(m_backend->createDeviceDiscovery())
{
    m_discovery->setLowEnergyDiscoveryTimeout(LowEnergyDiscoveryTimeoutMs);
    connect(m_discovery.get(), &BluetoothDeviceDiscovery::finished, this,
            &ConnectionBluetoothQt::onBluetoothDeviceDiscoveryAgentFinished);
    connect(m_discovery.get(), &BluetoothDeviceDiscovery::canceled, this,
            &ConnectionBluetoothQt::onBluetoothDeviceDiscoveryAgentFinished);
    connect(m_discovery.get(), &BluetoothDeviceDiscovery::errorOccurred, this,
            &ConnectionBluetoothQt::onBluetoothDeviceDiscoveryAgentError);
}

ConnectionBluetoothQt::~ConnectionBluetoothQt()
{
    // Keeps the discovery from calling into this object while its members are being destroyed.
    disconnect(m_discovery.get(), nullptr, this, nullptr);
}

void ConnectionBluetoothQt::disconnectOnDestruction()
{
    // Queued, so it waits behind a running action.
    if (isDeviceConnected())
        queueDisconnectFromDevice(connectedAddress());
}

void ConnectionBluetoothQt::resetImplementation()
{
    m_discovery->stop();
    resetFinished(ErrorType_NoError);
}

void ConnectionBluetoothQt::searchDevicesImplementation()
{
    m_discovery->start(m_discovery->supportedDiscoveryMethods());
}

void ConnectionBluetoothQt::onBluetoothDeviceDiscoveryAgentFinished()
{
    // A discovery stopped by a reset reports "canceled" too; only a running search
    // may be ended here, or the end would be booked on whatever action runs now.
    if (currentAction() != ActionType_SearchingDevices)
        return;
    searchDevicesFinished(ErrorType_NoError, searchResultsFromDiscoveredDevices(m_discovery->discoveredDevices()));
}

void ConnectionBluetoothQt::onBluetoothDeviceDiscoveryAgentError()
{
    // Set before the search ends; searchDevicesFinished leaves the message alone on errors, so it
    // is readable during errorChanged.
    setStatusMessage(m_discovery->errorString(), QString());
    if (currentAction() != ActionType_SearchingDevices)
        return;
    searchDevicesFinished(ErrorType_LocalAdapterAccess, SearchResultList());
}

} // namespace Tamvorin
