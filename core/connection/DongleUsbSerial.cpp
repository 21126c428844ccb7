/*
 * Finds the bridge by its port description and passes serial bytes on as they arrive. Reception is
 * driven by readyRead, with a flag deciding whether onReadyRead() takes the bytes or leaves them
 * in the port. Switching reception on empties the port first, so it has to happen before the
 * command whose reply is wanted is written.
 */
#include "DongleUsbSerial.h"

namespace Tamvorin {

const char DongleUsbSerial::BridgeDescription[] = "Silicon Labs CP210x USB to UART Bridge";

DongleUsbSerial::DongleUsbSerial(QObject *parent)
    : Dongle(parent)
    , m_serialPort(this)
    , m_portLister(&systemSerialPorts)
{
    // QSerialPort keeps settings made while closed and applies them when the port opens.
    m_serialPort.setBaudRate(BaudRate, QSerialPort::AllDirections);
    m_serialPort.setDataBits(QSerialPort::Data8);
    m_serialPort.setParity(QSerialPort::NoParity);
    m_serialPort.setStopBits(QSerialPort::OneStop);
    m_serialPort.setFlowControl(QSerialPort::HardwareControl);
    connect(&m_serialPort, &QSerialPort::readyRead, this, &DongleUsbSerial::onReadyRead);
}

DongleUsbSerial::~DongleUsbSerial()
{
    closeOnDestruction();
}

void DongleUsbSerial::setPortLister(SerialPortLister lister)
{
    // An empty lister would throw when open() calls it, so it is replaced by the system's.
    m_portLister = lister ? std::move(lister) : SerialPortLister(&systemSerialPorts);
}

void DongleUsbSerial::setReceiving(bool on)
{
    if (on && m_serialPort.isOpen()) {
        // Replies are collected only for the command that follows.
        m_serialPort.readAll();
        m_serialPort.clear(QSerialPort::AllDirections);
    }
    m_receiving = on;
}

void DongleUsbSerial::onReadyRead()
{
    if (!m_receiving)
        return; // left in the port until delivery is switched on, which discards it
    const QByteArray bytes = m_serialPort.readAll();
    if (!bytes.isEmpty())
        emit dongleReceivedData(bytes);
}

bool DongleUsbSerial::reinitialize()
{
    close();
    return true;
}

bool DongleUsbSerial::open()
{
    const QList<SerialPortDescription> ports = m_portLister();
    for (const SerialPortDescription &port : ports) {
        if (port.description != QLatin1String(BridgeDescription))
            continue;
        if (m_serialPort.isOpen())
            m_serialPort.close();
        m_serialPort.setPortName(port.portName);
        // The first matching port decides the result; a second bridge is not tried when this one
        // fails to open.
        return m_serialPort.open(QIODevice::ReadWrite);
    }
    return false;
}

bool DongleUsbSerial::close()
{
    if (m_serialPort.isOpen()) {
        // Clearing works on an open port only, so it comes before close().
        m_serialPort.clear(QSerialPort::AllDirections);
        m_serialPort.close();
    }
    return true;
}

QByteArray DongleUsbSerial::read()
{
    if (!m_serialPort.isOpen())
        return QByteArray();
    // Blocks for up to 100 ms; if nothing arrives, the result is whatever was already buffered,
    // possibly empty.
    m_serialPort.waitForReadyRead(100);
    return m_serialPort.readAll();
}

bool DongleUsbSerial::writeData(const QByteArray &data)
{
    // QSerialPort buffers the bytes, so true means accepted for sending, not yet sent. An error
    // gives -1, which matches no size.
    return m_serialPort.write(data) == data.size();
}

} // namespace Tamvorin
