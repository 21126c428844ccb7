#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace Tamvorin {

// A serial port with the USB vendor id of the adapter behind it, as far as
// the system knows it.
struct UsbSerialPort
{
    QString portName;
    bool hasVendorIdentifier = false;
    quint16 vendorIdentifier = 0;
};

// Gives the serial ports in the order the platform lists them. The storage
// detection takes one so that tests can offer ports without hardware.
using UsbSerialPortLister = std::function<QList<UsbSerialPort>()>;

// The serial ports of this system (QSerialPortInfo).
QList<UsbSerialPort> systemUsbSerialPorts();

} // namespace Tamvorin
