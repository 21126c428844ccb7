/*
 * Converts an integer to a device family; the range check relies on the enumerators running
 * without gaps.
 */
#include "SelectableDevice.h"

namespace Tamvorin {

SelectableDevice::SelectableDeviceType toSelectableDeviceType(int value)
{
    if (value < SelectableDevice::DeviceType_None || value > SelectableDevice::DeviceType_Unspecified)
        return SelectableDevice::DeviceType_None;
    return static_cast<SelectableDevice::SelectableDeviceType>(value);
}

} // namespace Tamvorin
