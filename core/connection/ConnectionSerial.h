#pragma once

#include "Connection.h"
#include "DeviceReplyFraming.h"
#include "Scheduler.h"
#include "SerialPortLister.h"

#include <QSerialPort>

namespace Tamvorin {

// What the first complete reply after opening a port tells about the analyser on it.
struct SerialReplyIdentification
{
    int replyFormat = 0; // a DeviceReplyFormat: the generation, 0 for other commands
    QString modelName;   // empty when the reply names none
    QString serialNumber;
};

// Transport for analysers on a serial port of the computer (a USB-serial cable or
// a virtual port). The port name is the instrument address; every search lists all
// ports, and the first complete reply after a connect names the instrument on it.
// Carries one command of the analyser text protocol at a time.
class ConnectionSerial : public Connection
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ConnectionSerial(QObject *parent = nullptr);
    ~ConnectionSerial() override;

    static constexpr int ReadTimeoutMs = 4000;
    static constexpr qint32 BaudRate = 115200;

    // Where searches take their ports from; systemSerialPorts() unless set.
    void setPortLister(SerialPortLister lister);

    // Model and serial number read from a reply payload: each value is the text after
    // its key up to the line end, with the key at the start of a line.
    static SerialReplyIdentification identifyReply(const QByteArray &payload, const QByteArray &writtenCommand);

protected:
    void resetImplementation() override;
    void searchDevicesImplementation() override;
    void connectToDeviceImplementation(const QString &address) override;
    void disconnectFromDeviceImplementation(const QString &address) override;
    void writeSerialImplementation(const QString &address, const QByteArray &data) override;
    void schedulerChanged() override;

private slots:
    void onReadyRead();
    void onReadTimeOut();
    void onPortError(QSerialPort::SerialPortError error);

private:
    void closePort();
    void finishWrite(ErrorType error, const QByteArray &payload);
    void updateSearchResultFromReply(const QByteArray &payload, const QByteArray &writtenCommand);

    QSerialPort m_serialPort;
    SerialPortLister m_portLister;
    // The reply of the write in progress, bounded by the largest reply an analyser sends.
    DeviceReplyCollector m_reply;
    bool m_writePending = false;
    bool m_identifyPending = true;
    QString m_address;
    QByteArray m_writtenData;
    ScheduledTimer m_readTimer;
};

} // namespace Tamvorin

Q_DECLARE_METATYPE(Tamvorin::ConnectionSerial *)
