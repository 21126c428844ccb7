#pragma once

#include "Units.h"

#include <QString>

namespace Tamvorin {

// One value a sensor-module type delivers at a value index and sub-index: how
// it is named, its unit, Data1 id, whether generic lists show it and with how
// many decimals. A default record describes a value the database does not know.
struct QorbsSensorValueDescription
{
    // name = "Unknown" translated in the context "Tamvorin::DeviceDataType".
    QorbsSensorValueDescription();

    QString name;             // untranslated short name from the database
    int unit = UNIT_UNKNOWN;  // unit id
    int data1Id = -1;         // DeviceDataType id; -1 for none
    bool visible = false;     // shown in generic value lists
    int decimals = 2;         // largest number of decimals of the value's measuring ranges

    bool operator==(const QorbsSensorValueDescription &other) const
    {
        return name == other.name && unit == other.unit && data1Id == other.data1Id
                && visible == other.visible && decimals == other.decimals;
    }
    bool operator!=(const QorbsSensorValueDescription &other) const { return !(*this == other); }
};

} // namespace Tamvorin
