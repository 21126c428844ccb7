/*
 * Shows a filtered part of the current device's measurements. A device change only swaps the link;
 * each measurement report then copies the device's data, removes the entries outside the id list
 * and passes the rest to the base's updateFromData. The filter list is read anew on each report.
 */
#include "FilterDataViewInterface.h"

#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"

namespace TamvorinUi {

const Tamvorin::Device *FilterDataViewInterface::currentDevice() const
{
    return m_device;
}

FilterDataViewInterface::FilterDataViewInterface(QObject *parent)
    : FilterDataViewInterface(Tamvorin::DeviceProviderSingleton::instance()->deviceProvider(), parent)
{
}

FilterDataViewInterface::FilterDataViewInterface(Tamvorin::DeviceProvider *deviceProvider, QObject *parent)
    : DataViewInterfaceBase(parent)
{
    followDeviceProvider(deviceProvider);
}

void FilterDataViewInterface::followDeviceProvider(Tamvorin::DeviceProvider *deviceProvider)
{
    m_deviceProvider = deviceProvider;
    if (!deviceProvider)
        return;
    connect(deviceProvider, &Tamvorin::DeviceProvider::deviceChanged, this,
            [this](Tamvorin::Device *device) { onDeviceChanged(device); });
    // Takes over the device already present, which the connection above does not report.
    onDeviceChanged(deviceProvider->device());
}

void FilterDataViewInterface::onDeviceChanged(const Tamvorin::Device *device)
{
    // Reports of a replaced device must not reach the rows any more.
    disconnect(m_measurementLink);
    m_device = device;
    if (device)
        m_measurementLink = connect(device, &Tamvorin::Device::measurementDataChanged, this,
                                    &FilterDataViewInterface::onMeasurementDataChanged);
}

void FilterDataViewInterface::onMeasurementDataChanged()
{
    if (!m_device)
        return;
    Tamvorin::MeasurementEntityMultiMap data = m_device->measurementDataSortedByPosition();
    // Erasing returns the next entry, so the iterator advances by itself only for kept ones: with
    // the filter "75", id 75 stays and id 80 goes.
    for (auto it = data.begin(); it != data.end();) {
        if (m_filterData1IDs.contains(QString::number(it->description.id)))
            ++it;
        else
            it = data.erase(it);
    }
    updateFromData(data);
}

void FilterDataViewInterface::setFilterData1IDs(QVariant filterIds)
{
    // A variant that cannot be converted gives an empty list, and the next report then leaves no
    // entries.
    m_filterData1IDs = filterIds.toStringList();
}

} // namespace TamvorinUi
