#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace Tamvorin {

class Scheduler;

// The USB Bluetooth LE dongle as the AT transport sees it: open, close, write bytes,
// switch the delivery of received bytes on and off, and two signals for received
// bytes and status texts. Subclasses reach the dongle over USB HID or a USB-serial
// bridge.
class Dongle : public QObject
{
    Q_OBJECT
public:
    explicit Dongle(QObject *parent = nullptr);
    ~Dongle() override;

    // Opens the dongle unless it is open; false when it cannot be opened.
    bool connectDongle();
    // Closes the dongle when it is open; false only when closing failed.
    bool disconnectDongle();
    // Writes when the dongle is open; false when it is closed or the write failed.
    bool write(const QByteArray &data);
    bool isConnected() const { return m_connected; }

    // Where the dongle schedules its delivery timer; tests put a hand-driven one here.
    virtual void setScheduler(Scheduler *scheduler);
    Scheduler *scheduler() const { return m_scheduler; }

public slots:
    virtual void setReceiving(bool on) = 0;
    virtual bool reinitialize() = 0;
    virtual bool open() = 0;
    virtual bool close() = 0;
    virtual QByteArray read() = 0;
    virtual bool writeData(const QByteArray &data) = 0;

signals:
    void dongleReceivedData(QByteArray data);
    void dongleStatusMessageChanged(QString statusMessage);

protected:
    // Subclass destructors call this while their close() still works.
    void closeOnDestruction();
    void setStatus(const char *text);

private:
    bool m_connected = false;
    Scheduler *m_scheduler;
};

} // namespace Tamvorin
