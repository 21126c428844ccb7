#pragma once

#include "DeviceData.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace Tamvorin {

class Device;
class DeviceProvider;

// Keeps one DeviceData up to date from the current device of a device provider:
// every header or measurement update of that device rebuilds the record and
// emits headerDataChanged. The record always describes the current device: a
// device change empties it, so no report shows the serial number of an
// instrument that is gone.
class DeviceDataProvider : public QObject
{
    Q_OBJECT
public:
    // Follows `deviceProvider` from now on, starting with its current device.
    explicit DeviceDataProvider(DeviceProvider *deviceProvider, QObject *parent = nullptr);
    ~DeviceDataProvider() override;

    // The same record for the provider's whole life. It is a member with this
    // provider as QObject parent, so QML never takes it over when a controller
    // hands it out.
    DeviceData *deviceData() { return &m_deviceData; }
    const DeviceData *deviceData() const { return &m_deviceData; }

    DeviceProvider *deviceProvider() const { return m_deviceProvider; }
    Device *device() const { return m_device; }

public slots:
    // Makes `device` current: only its updates reach the record from now on.
    // Empties the record; fills it at once when the device already holds data.
    // Emits headerDataChanged once.
    void onDeviceChanged(Tamvorin::Device *device);
    // Rebuilds the record from the current device and emits headerDataChanged.
    void onDataChanged();

signals:
    void headerDataChanged();

private:
    void follow(Device *device);

    QPointer<DeviceProvider> m_deviceProvider;
    QPointer<Device> m_device;
    DeviceData m_deviceData;
    QMetaObject::Connection m_deviceDataLink;
    QMetaObject::Connection m_measurementDataLink;
};

} // namespace Tamvorin
