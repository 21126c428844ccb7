#pragma once

#include <QObject>

namespace Tamvorin {

// The device families that an applet works with, that the user selects and
// that a search result records as its device platform.
class SelectableDevice : public QObject
{
    Q_OBJECT
public:
    enum SelectableDeviceType {
        DeviceType_None = 0,
        DeviceType_Skarveth = 1,
        DeviceType_QorbsDevice_USB = 2,
        DeviceType_QorbsDevice_BT = 3,
        DeviceType_QorbsModule = 4,
        DeviceType_Unspecified = 5,
    };
    Q_ENUM(SelectableDeviceType)

    using QObject::QObject;
};

// A stored device family read back: 0..5 map to themselves, anything else is None.
SelectableDevice::SelectableDeviceType toSelectableDeviceType(int value);

} // namespace Tamvorin

Q_DECLARE_METATYPE(Tamvorin::SelectableDevice::SelectableDeviceType)
