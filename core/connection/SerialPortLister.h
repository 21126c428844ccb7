#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace Tamvorin {

// A serial port as the system lists it.
struct SerialPortDescription
{
    QString portName;    // what QSerialPort::setPortName takes
    QString description; // the driver's description text
};

// Gives the serial ports to offer. The serial transports take one, so that tests can
// offer pseudo-terminals, which the system list never shows.
using SerialPortLister = std::function<QList<SerialPortDescription>()>;

// The ports of the system, in the order QSerialPortInfo gives them.
QList<SerialPortDescription> systemSerialPorts();

} // namespace Tamvorin
