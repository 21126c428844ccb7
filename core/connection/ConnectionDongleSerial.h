#pragma once

#include "ConnectionDongle.h"

namespace Tamvorin {

class DongleUsbSerial;

// The AT transport over the dongle behind a USB-serial bridge
// ("Bluetooth LE (Service Dongle)").
class ConnectionDongleSerial : public ConnectionDongle
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ConnectionDongleSerial(QObject *parent = nullptr);

    DongleUsbSerial *serialDongle() const;
};

} // namespace Tamvorin
