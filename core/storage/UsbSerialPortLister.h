#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace Tamvorin {

// A serial port with the USB identifiers of the adapter behind it, as far as
// the system knows them.
struct UsbSerialPort
{
    QString portName;
    bool hasVendorIdentifier = false;
    quint16 vendorIdentifier = 0;
    bool hasProductIdentifier = false;
    quint16 productIdentifier = 0;
    // The USB serial number of the adapter; empty when it has none.
    QString serialNumber;
    // Where the port lives ("/dev/ttyACM0", "\\.\COM3"): what a program
    // that opens the port itself is given.
    QString systemLocation;
};

// Gives the serial ports in the order the platform lists them. The storage
// detection takes one so that tests can offer ports without hardware.
using UsbSerialPortLister = std::function<QList<UsbSerialPort>()>;

// The serial ports of this system (QSerialPortInfo).
QList<UsbSerialPort> systemUsbSerialPorts();

} // namespace Tamvorin
