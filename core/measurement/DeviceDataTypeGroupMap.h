#pragma once

#include "DeviceDataType.h"

#include <QHash>
#include <QList>
#include <QMultiMap>

namespace Tamvorin {

// 0 to 61 stay, every other value becomes DeviceDataTypeGroupNone.
DeviceDataTypeGroup toDeviceDataTypeGroup(int value);

// The fixed map from quantity group to the data type ids of that quantity,
// so that charts and providers can treat CO in ppm, mg/m³ and mg/kWh alike.
// Copies share the map. The most recently constructed instance is the
// "current" one that the static groupOf() consults while it lives.
class DeviceDataTypeGroupMap
{
public:
    DeviceDataTypeGroupMap();
    DeviceDataTypeGroupMap(const DeviceDataTypeGroupMap &other);
    DeviceDataTypeGroupMap &operator=(const DeviceDataTypeGroupMap &other);
    ~DeviceDataTypeGroupMap();

    // Ids of a group, most recently inserted first; empty for a group without ids.
    QList<int> values(DeviceDataTypeGroup group) const;

    // All group -> id pairs, groups ascending.
    const QMultiMap<int, int> &map() const { return m_map; }

    // The lowest group that lists the id; DeviceDataTypeGroupNone when none
    // does or when no instance is current.
    static DeviceDataTypeGroup groupOf(DeviceDataType id);

    // The lowest group of every id the fixed pairs list (the same for every
    // instance), built once.
    static const QHash<int, int> &lowestGroupById();

private:
    QMultiMap<int, int> m_map;
    static DeviceDataTypeGroupMap *s_current;
};

} // namespace Tamvorin
