#pragma once

#include <QObject>
#include <QPointer>

namespace Tamvorin {

class DeviceProvider;

// Where applet controllers and data views find the application's device
// provider. The application controller sets it once at start-up, before any
// applet or view is made.
class DeviceProviderSingleton : public QObject
{
    Q_OBJECT
public:
    // The one instance, made on the first call; it lives until the process ends.
    static DeviceProviderSingleton *instance();

    // Not owned. Null until set, and again once that provider is destroyed.
    void setDeviceProvider(DeviceProvider *deviceProvider);
    DeviceProvider *deviceProvider() const;

private:
    DeviceProviderSingleton();

    QPointer<DeviceProvider> m_deviceProvider;
};

} // namespace Tamvorin
