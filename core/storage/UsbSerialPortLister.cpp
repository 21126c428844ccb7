/*
 * Copies what QSerialPortInfo knows about each port into plain UsbSerialPort values, so that a
 * lister can be replaced without the Qt serial port class.
 */
#include "UsbSerialPortLister.h"

#include <QSerialPortInfo>

namespace Tamvorin {

QList<UsbSerialPort> systemUsbSerialPorts()
{
    QList<UsbSerialPort> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    ports.reserve(infos.size());
    for (const QSerialPortInfo &info : infos) {
        UsbSerialPort port;
        port.portName = info.portName();
        // An unknown identifier reads as 0, so the flag is what tells whether the number means
        // anything.
        port.hasVendorIdentifier = info.hasVendorIdentifier();
        port.vendorIdentifier = info.vendorIdentifier();
        port.hasProductIdentifier = info.hasProductIdentifier();
        port.productIdentifier = info.productIdentifier();
        port.serialNumber = info.serialNumber();
        port.systemLocation = info.systemLocation();
        ports.append(port);
    }
    return ports;
}

} // namespace Tamvorin
