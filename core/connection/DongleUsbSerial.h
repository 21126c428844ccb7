#pragma once

#include "Dongle.h"
#include "SerialPortLister.h"

#include <QSerialPort>

namespace Tamvorin {

// The dongle behind a USB-serial bridge: the first port described as
// BridgeDescription, at 115200 baud, 8N1, RTS/CTS flow control.
class DongleUsbSerial : public Dongle
{
    Q_OBJECT
public:
    static constexpr qint32 BaudRate = 115200;
    static const char BridgeDescription[];

    explicit DongleUsbSerial(QObject *parent = nullptr);
    ~DongleUsbSerial() override;

    // Where open() looks for the bridge; systemSerialPorts() unless set.
    void setPortLister(SerialPortLister lister);
    QString portName() const { return m_serialPort.portName(); }

public slots:
    void setReceiving(bool on) override;
    bool reinitialize() override;
    bool open() override;
    bool close() override;
    QByteArray read() override;
    bool writeData(const QByteArray &data) override;

private slots:
    void onReadyRead();

private:
    QSerialPort m_serialPort;
    SerialPortLister m_portLister;
    bool m_receiving = false;
};

} // namespace Tamvorin
