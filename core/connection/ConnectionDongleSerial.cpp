/*
 * Runs the inherited AT transport on a USB-serial dongle and sets the matching connection type.
 */
#include "ConnectionDongleSerial.h"

#include "DongleUsbSerial.h"

namespace Tamvorin {

ConnectionDongleSerial::ConnectionDongleSerial(QObject *parent)
    : ConnectionDongle(new DongleUsbSerial, parent)
{
    setConnectionType(ConnectionType_DongleSerial);
}

DongleUsbSerial *ConnectionDongleSerial::serialDongle() const
{
    return static_cast<DongleUsbSerial *>(dongle());
}

} // namespace Tamvorin
