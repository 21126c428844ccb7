/*
 * Supplies the inherited AT transport with a USB HID dongle, over the system backend or one passed
 * in.
 */
#include "ConnectionDongleHid.h"

#include "DongleUsbHid.h"

namespace Tamvorin {

ConnectionDongleHid::ConnectionDongleHid(QObject *parent)
    : ConnectionDongleHid(createSystemHidDeviceBackend(), parent)
{
}

ConnectionDongleHid::ConnectionDongleHid(std::unique_ptr<HidDeviceBackend> backend, QObject *parent)
    : ConnectionDongle(new DongleUsbHid(std::move(backend)), parent)
{
    setConnectionType(ConnectionType_DongleHid);
}

DongleUsbHid *ConnectionDongleHid::hidDongle() const
{
    // The constructor passes exactly this type, so the cast needs no check.
    return static_cast<DongleUsbHid *>(dongle());
}

} // namespace Tamvorin
