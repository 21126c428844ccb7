/*
 * Feeds the header record from the current device. A device change moves the two update
 * connections in follow() and empties the record; later updates merge the device's two entity
 * sets, order them by position and pass them to DeviceData::update. Both slots emit only after the
 * record is finished.
 */
#include "DeviceDataProvider.h"

#include "Clock.h"
#include "Device.h"
#include "DeviceProvider.h"

namespace Tamvorin {

DeviceDataProvider::DeviceDataProvider(DeviceProvider *deviceProvider, QObject *parent)
    : QObject(parent)
    , m_deviceProvider(deviceProvider)
    , m_deviceData(this)
{
    if (!deviceProvider)
        return;
    connect(deviceProvider, &DeviceProvider::deviceChanged, this, &DeviceDataProvider::onDeviceChanged);
    // The device already current (an instrument connected before this provider
    // was made) reports to the record as well; it stays empty until it does.
    follow(deviceProvider->device());
}

DeviceDataProvider::~DeviceDataProvider() = default;

void DeviceDataProvider::follow(Device *device)
{
    // Dropping the old links first keeps a device that is set twice from rebuilding the record
    // twice per update.
    disconnect(m_deviceDataLink);
    disconnect(m_measurementDataLink);
    m_device = device;
    if (!device)
        return;
    m_deviceDataLink = connect(device, &Device::deviceDataChanged, this, &DeviceDataProvider::onDataChanged);
    m_measurementDataLink =
            connect(device, &Device::measurementDataChanged, this, &DeviceDataProvider::onDataChanged);
}

void DeviceDataProvider::onDeviceChanged(Device *device)
{
    follow(device);
    m_deviceData.clear();
    // Without data the record stays wholly empty; a rebuild would already stamp it with the
    // current date and time.
    if (device && (!device->deviceData().isEmpty() || !device->measurementData().isEmpty())) {
        onDataChanged();
        return;
    }
    emit headerDataChanged();
}

void DeviceDataProvider::onDataChanged()
{
    if (m_device) {
        MeasurementEntityMultiHash entities = m_device->deviceData();
        entities.unite(m_device->measurementData());
        const Clock *clock = m_device->clock() ? m_device->clock() : Clock::system();
        m_deviceData.update(entityMapByPosition(entities), clock->now());
    } else {
        // An empty map keeps the ten device texts and sets only date and time.
        m_deviceData.update(MeasurementEntityMultiMap(), Clock::system()->now());
    }
    emit headerDataChanged();
}

} // namespace Tamvorin
