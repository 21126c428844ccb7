#include "DeviceProviderSingleton.h"

#include "DeviceProvider.h"

namespace Tamvorin {

DeviceProviderSingleton::DeviceProviderSingleton() = default;

DeviceProviderSingleton *DeviceProviderSingleton::instance()
{
    // Never deleted: users may ask for it while other objects are being torn down.
    static DeviceProviderSingleton *const singleton = new DeviceProviderSingleton;
    return singleton;
}

void DeviceProviderSingleton::setDeviceProvider(DeviceProvider *deviceProvider)
{
    m_deviceProvider = deviceProvider;
}

DeviceProvider *DeviceProviderSingleton::deviceProvider() const
{
    return m_deviceProvider.data();
}

} // namespace Tamvorin
