#pragma once

#include "DataViewInterfaceBase.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>

namespace Tamvorin {
class Device;
class DeviceProvider;
}

namespace TamvorinUi {

// Shows the current device's header values as rows, passes its battery level
// on, and offers reading the extended details of a sensor module on a real
// (not demo) transport until they are read.
class DeviceDataViewInterface : public DataViewInterfaceBase
{
    Q_OBJECT
    Q_PROPERTY(int batteryLevel READ batteryLevel NOTIFY batteryLevelChanged)
    Q_PROPERTY(bool allowReadingDeviceDetails READ allowReadingDeviceDetails NOTIFY allowReadingDeviceDetailsChanged)

public:
    // Follows the application's device provider.
    explicit DeviceDataViewInterface(QObject *parent = nullptr);
    explicit DeviceDataViewInterface(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    // 0 to 100, or negative (-1) when there is no level to show.
    int batteryLevel() const;
    bool allowReadingDeviceDetails() const { return m_allowReadingDeviceDetails; }
    Tamvorin::Device *currentDevice() const;

    Q_INVOKABLE void updateExtendedDeviceData();

public slots:
    void onDeviceChanged(Tamvorin::Device *device);
    void onDeviceDataChanged();
    void setAllowReadingDeviceDetailsDefault();
    void setAllowReadingDeviceDetails(bool allowReadingDeviceDetails);

signals:
    void batteryLevelChanged(int batteryLevel);
    void allowReadingDeviceDetailsChanged(bool allowReadingDeviceDetails);

private:
    // A sensor module on a transport other than the demo one can be asked for its details.
    bool detailsRule() const;
    void followDeviceProvider(Tamvorin::DeviceProvider *deviceProvider);

    QPointer<Tamvorin::DeviceProvider> m_deviceProvider;
    QPointer<Tamvorin::Device> m_device;
    QList<QMetaObject::Connection> m_deviceLinks;
    bool m_allowReadingDeviceDetails = false;
};

} // namespace TamvorinUi
