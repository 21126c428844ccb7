/*
 * Turns the current device's header data into rows and decides whether reading its extended
 * details is offered. The provider's deviceChanged leads to onDeviceChanged, which swaps the links
 * to the device and then runs onDeviceDataChanged, the slot that the device's own
 * deviceDataChanged also calls. The offer is a stored flag: the device slots recompute it from
 * detailsRule, so a value set through setAllowReadingDeviceDetails lasts until the next
 * recomputation.
 */
#include "DeviceDataViewInterface.h"

#include "core/connection/Connection.h"
#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"
#include "core/measurement/SelectableDevice.h"

namespace TamvorinUi {

Tamvorin::Device *DeviceDataViewInterface::currentDevice() const
{
    return m_device;
}

DeviceDataViewInterface::DeviceDataViewInterface(QObject *parent)
    : DeviceDataViewInterface(Tamvorin::DeviceProviderSingleton::instance()->deviceProvider(), parent)
{
}

DeviceDataViewInterface::DeviceDataViewInterface(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : DataViewInterfaceBase(parent)
{
    followDeviceProvider(deviceProvider);
}

void DeviceDataViewInterface::followDeviceProvider(Tamvorin::DeviceProvider *deviceProvider)
{
    m_deviceProvider = deviceProvider;
    if (!deviceProvider)
        return;
    connect(deviceProvider, &Tamvorin::DeviceProvider::deviceChanged, this,
            &DeviceDataViewInterface::onDeviceChanged);
    // The connection reports only later changes, so the device already present is taken over by
    // hand.
    onDeviceChanged(deviceProvider->device());
}

int DeviceDataViewInterface::batteryLevel() const
{
    return m_device ? m_device->batteryLevel() : -1;
}

bool DeviceDataViewInterface::detailsRule() const
{
    if (!m_device || m_device->devicePlatform() != Tamvorin::SelectableDevice::DeviceType_QorbsModule)
        return false;
    const Tamvorin::Connection *connection = m_device->connection();
    return connection && connection->connectionType() != Tamvorin::ConnectionType_Demo;
}

void DeviceDataViewInterface::onDeviceChanged(Tamvorin::Device *device)
{
    // Cutting the stored links first keeps a replaced device from refilling the rows; other
    // connections to it are left alone.
    for (const QMetaObject::Connection &link : std::as_const(m_deviceLinks))
        disconnect(link);
    m_deviceLinks.clear();
    m_device = device;
    if (device) {
        m_deviceLinks = {
            connect(device, &Tamvorin::Device::deviceDataChanged, this, &DeviceDataViewInterface::onDeviceDataChanged),
            connect(device, &Tamvorin::Device::batteryLevelChanged, this, &DeviceDataViewInterface::batteryLevelChanged),
        };
    }
    // A null device leads to an empty map. The offer is signalled twice per change: for a module
    // on a real transport that already has sensor information, false comes from this call and true
    // from the rule below.
    onDeviceDataChanged();
    // Right after a change the offer follows the rule alone; the next header change corrects it.
    m_allowReadingDeviceDetails = detailsRule();
    emit allowReadingDeviceDetailsChanged(m_allowReadingDeviceDetails);
}

void DeviceDataViewInterface::onDeviceDataChanged()
{
    updateFromData(m_device ? m_device->deviceDataSortedByPosition() : Tamvorin::MeasurementEntityMultiMap());
    // The null test has to stay first, because it guards the call on the device.
    m_allowReadingDeviceDetails = m_device && !m_device->hasSensorInformation() && detailsRule();
    emit allowReadingDeviceDetailsChanged(m_allowReadingDeviceDetails);
}

void DeviceDataViewInterface::setAllowReadingDeviceDetailsDefault()
{
    m_allowReadingDeviceDetails = detailsRule();
    emit allowReadingDeviceDetailsChanged(m_allowReadingDeviceDetails);
}

void DeviceDataViewInterface::setAllowReadingDeviceDetails(bool allowReadingDeviceDetails)
{
    m_allowReadingDeviceDetails = allowReadingDeviceDetails;
    emit allowReadingDeviceDetailsChanged(m_allowReadingDeviceDetails);
}

void DeviceDataViewInterface::updateExtendedDeviceData()
{
    if (m_device)
        m_device->updateExtendedDeviceData();
}

} // namespace TamvorinUi
