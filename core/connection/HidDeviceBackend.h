#pragma once

#include <QByteArray>
#include <QStringList>

#include <memory>

namespace Tamvorin {

// What the HID dongle needs of the operating system: find the dongle, open it, read
// and write its 65-byte reports. Reports are in the dongle's layout with byte 0 the
// report number (0). Reading runs on the dongle's poll thread while writes come from
// both threads; an implementation makes that safe. The program uses the hidraw
// backend; tests put a fake here.
class HidDeviceBackend
{
public:
    virtual ~HidDeviceBackend();

    // Device paths of present HID interfaces with the ids, at most maxCount.
    virtual QStringList enumerate(quint16 vendorId, quint16 productId, int maxCount) = 0;
    virtual bool open(const QString &path) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // One input report, or an empty array when none came within timeoutMs or the
    // device is closed.
    virtual QByteArray readInputReport(int timeoutMs) = 0;
    virtual bool writeOutputReport(const QByteArray &report) = 0;
};

// The backend on Linux hidraw (hidapi).
std::unique_ptr<HidDeviceBackend> createSystemHidDeviceBackend();

} // namespace Tamvorin
