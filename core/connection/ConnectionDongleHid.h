#pragma once

#include "ConnectionDongle.h"
#include "HidDeviceBackend.h"

namespace Tamvorin {

class DongleUsbHid;

// The AT transport over the USB HID dongle ("Bluetooth LE (Dongle)").
class ConnectionDongleHid : public ConnectionDongle
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ConnectionDongleHid(QObject *parent = nullptr);
    // With another way to the HID device (tests).
    explicit ConnectionDongleHid(std::unique_ptr<HidDeviceBackend> backend, QObject *parent = nullptr);

    DongleUsbHid *hidDongle() const;
};

} // namespace Tamvorin
