/*
 * Keeps the provider's current device in m_device and supplies default texts for a format without
 * output; onDeviceChanged replaces the device at each deviceChanged signal.
 */
#include "DataConverterModel.h"

#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"

namespace Tamvorin {

DataConverterModel::DataConverterModel(DeviceProvider *deviceProvider, QObject *parent)
    : QObject(parent)
    , m_deviceProvider(deviceProvider)
{
    if (deviceProvider) {
        // A virtual call from here would not reach a subclass's override, so a subclass sets up
        // its own device state in its constructor.
        m_device = deviceProvider->device();
        // Through the virtual slot, so that a subclass's override receives it.
        connect(deviceProvider, &DeviceProvider::deviceChanged, this, &DataConverterModel::onDeviceChanged);
    }
}

DataConverterModel::~DataConverterModel() = default;

QString DataConverterModel::formatName() const
{
    return tr("Empty");
}

QString DataConverterModel::formatDescription() const
{
    return tr("no output");
}

QString DataConverterModel::convertedData()
{
    return QString();
}

void DataConverterModel::onDeviceChanged(Tamvorin::Device *device)
{
    m_device = device;
}

} // namespace Tamvorin
