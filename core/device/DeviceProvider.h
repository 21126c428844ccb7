#pragma once

#include "core/connection/SearchResult.h"

#include <QObject>

namespace Tamvorin {

class Device;
class DeviceQorbs;
class DeviceM6150Extended;

// Holds the instrument the user works with: the current device of any kind,
// the current sensor-module device and the current analyser device, replaced
// together and announced by three signals. None of the three is ever null:
// the one not selected is a placeholder of its class that never connects.
//
// The provider does not disconnect a device it replaces; whoever switches
// instruments disconnects the old one first (see the device control).
class DeviceProvider : public QObject
{
    Q_OBJECT
public:
    // Starts with three placeholders: a plain Device, a DeviceQorbs and a
    // DeviceM6150Extended. Emits nothing.
    explicit DeviceProvider(QObject *parent = nullptr);
    // Deletes the current devices.
    ~DeviceProvider() override;

    Device *device() const { return m_device; }
    DeviceQorbs *deviceQorbs() const { return m_deviceQorbs; }
    DeviceM6150Extended *deviceM6150() const { return m_deviceM6150; }

    // Makes a device for the search result current: a sensor module
    // (platform 4) becomes device and deviceQorbs, every other platform an
    // analyser device (selectDeviceM6150). The previous devices are deleted on
    // the next turn of the event loop, so receivers of the signals may still
    // use the old pointers until they return to it.
    void createDevice(const SearchResult &searchResult);
    // Makes the analyser device (one on a connection of the caller's own,
    // e.g. static data) device and deviceM6150; the provider takes it over.
    void selectDeviceM6150(DeviceM6150Extended *deviceM6150);

signals:
    // Emitted together, in this order, after every replacement.
    void deviceChanged(Tamvorin::Device *device);
    void deviceQorbsChanged(Tamvorin::DeviceQorbs *deviceQorbs);
    void deviceM6150Changed(Tamvorin::DeviceM6150Extended *deviceM6150);

private:
    void replaceDevices(Device *device, DeviceQorbs *deviceQorbs, DeviceM6150Extended *deviceM6150);

    Device *m_device = nullptr;
    DeviceQorbs *m_deviceQorbs = nullptr;
    DeviceM6150Extended *m_deviceM6150 = nullptr;
};

} // namespace Tamvorin
