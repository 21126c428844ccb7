/*
 * Owns the current devices and swaps them as a set, filling the kind not selected with a device
 * made from an empty search result. createDevice and selectDeviceM6150 choose the new set, and
 * replaceDevices retires the old one, stores the new one and then emits the signals.
 */
#include "DeviceProvider.h"

#include "Device.h"
#include "DeviceM6150Extended.h"
#include "DeviceQorbs.h"

#include "core/measurement/SelectableDevice.h"

namespace Tamvorin {

DeviceProvider::DeviceProvider(QObject *parent)
    : QObject(parent)
    , m_device(new Device(SearchResult()))
    , m_deviceQorbs(new DeviceQorbs(SearchResult()))
    , m_deviceM6150(new DeviceM6150Extended(SearchResult()))
{
}

DeviceProvider::~DeviceProvider()
{
    // The devices have no parent; the provider is their only owner.
    delete m_deviceM6150;
    // After a replacement two members point to the same object, so each pointer is compared with
    // those already deleted.
    if (m_deviceQorbs != static_cast<Device *>(m_deviceM6150))
        delete m_deviceQorbs;
    if (m_device != m_deviceQorbs && m_device != m_deviceM6150)
        delete m_device;
}

void DeviceProvider::createDevice(const SearchResult &searchResult)
{
    if (searchResult.devicePlatform == SelectableDevice::DeviceType_QorbsModule) {
        auto *deviceQorbs = new DeviceQorbs(searchResult);
        replaceDevices(deviceQorbs, deviceQorbs, new DeviceM6150Extended(SearchResult()));
    } else {
        selectDeviceM6150(new DeviceM6150Extended(searchResult));
    }
}

void DeviceProvider::selectDeviceM6150(DeviceM6150Extended *deviceM6150)
{
    if (!deviceM6150)
        return;
    replaceDevices(deviceM6150, new DeviceQorbs(SearchResult()), deviceM6150);
}

void DeviceProvider::replaceDevices(Device *device, DeviceQorbs *deviceQorbs, DeviceM6150Extended *deviceM6150)
{
    // A device that is current twice gets the call twice; the second changes nothing.
    for (Device *old : {m_device, static_cast<Device *>(m_deviceQorbs), static_cast<Device *>(m_deviceM6150)}) {
        // Keeps a device that belongs to the new set too, as when the current analyser is selected
        // again.
        if (old != device && old != deviceQorbs && old != deviceM6150)
            old->detachAndDelete();
    }
    // All three are stored before the first signal, so a receiver never sees a mixed set.
    m_device = device;
    m_deviceQorbs = deviceQorbs;
    m_deviceM6150 = deviceM6150;
    emit deviceChanged(m_device);
    emit deviceQorbsChanged(m_deviceQorbs);
    emit deviceM6150Changed(m_deviceM6150);
}

} // namespace Tamvorin
