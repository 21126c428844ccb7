#pragma once

#include "DataViewInterfaceBase.h"

#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

namespace Tamvorin {
class Device;
class DeviceProvider;
}

namespace TamvorinUi {

// Shows the current device's measured values whose data-type id is in the
// filter list, compared as plain decimal texts ("75", never "075"). The rows
// follow each measurement report of the device; no statistics.
class FilterDataViewInterface : public DataViewInterfaceBase
{
    Q_OBJECT
public:
    // Follows the application's device provider.
    explicit FilterDataViewInterface(QObject *parent = nullptr);
    // Follows the given provider (tests, or a view of a controller with a provider of its own).
    explicit FilterDataViewInterface(Tamvorin::DeviceProvider *deviceProvider, QObject *parent = nullptr);

    QStringList filterData1IDs() const { return m_filterData1IDs; }
    const Tamvorin::Device *currentDevice() const;

public slots:
    // Follows the device's measurement reports; the rows wait for the next one.
    void onDeviceChanged(const Tamvorin::Device *device);
    void onMeasurementDataChanged();
    // Any variant convertible to a string list; the rows wait for the next report.
    void setFilterData1IDs(QVariant filterIds);

private:
    void followDeviceProvider(Tamvorin::DeviceProvider *deviceProvider);

    QPointer<Tamvorin::DeviceProvider> m_deviceProvider;
    QPointer<const Tamvorin::Device> m_device;
    QMetaObject::Connection m_measurementLink;
    QStringList m_filterData1IDs;
};

} // namespace TamvorinUi
