/*
 * Copies the name and description of each port that Qt finds at the moment of the call; nothing is
 * cached or filtered.
 */
#include "SerialPortLister.h"

#include <QSerialPortInfo>

namespace Tamvorin {

QList<SerialPortDescription> systemSerialPorts()
{
    QList<SerialPortDescription> ports;
    const QList<QSerialPortInfo> infos = QSerialPortInfo::availablePorts();
    ports.reserve(infos.size());
    for (const QSerialPortInfo &info : infos)
        ports.append({info.portName(), info.description()});
    return ports;
}

} // namespace Tamvorin
