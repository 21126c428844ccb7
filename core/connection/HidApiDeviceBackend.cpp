/*
 * Reaches HID devices through hidapi, holding at most one open handle. Paths from enumerate() are
 * what open() expects, and both initialise the library first. Closing and writing share a mutex,
 * so a handle is not closed in the middle of a write, and acknowledgements from a poll thread do
 * not interleave with data written from another.
 */
#include "HidApiDeviceBackend.h"

#include <hidapi.h>

#include <QMutexLocker>

namespace Tamvorin {

namespace {
constexpr int ReportSize = 65;

bool initialiseHidApi()
{
    // A static local is initialised once even with several threads calling; a failed hid_init() is
    // remembered and not tried again.
    static const bool initialised = hid_init() == 0;
    return initialised;
}
} // namespace

HidDeviceBackend::~HidDeviceBackend() = default;

std::unique_ptr<HidDeviceBackend> createSystemHidDeviceBackend()
{
    return std::make_unique<HidApiDeviceBackend>();
}

HidApiDeviceBackend::HidApiDeviceBackend() = default;

HidApiDeviceBackend::~HidApiDeviceBackend()
{
    close();
}

QStringList HidApiDeviceBackend::enumerate(quint16 vendorId, quint16 productId, int maxCount)
{
    QStringList paths;
    if (!initialiseHidApi())
        return paths;
    hid_device_info *devices = hid_enumerate(vendorId, productId);
    for (hid_device_info *device = devices; device && paths.size() < maxCount; device = device->next) {
        if (device->path)
            paths.append(QString::fromLocal8Bit(device->path));
    }
    // The list owns the path strings, so it is freed after they have been copied into QStrings.
    hid_free_enumeration(devices);
    return paths;
}

bool HidApiDeviceBackend::open(const QString &path)
{
    // Releases the handle of an earlier open(), which the assignment below would otherwise leak.
    close();
    if (!initialiseHidApi())
        return false;
    m_device = hid_open_path(path.toLocal8Bit().constData());
    return m_device != nullptr;
}

void HidApiDeviceBackend::close()
{
    QMutexLocker locker(&m_writeMutex);
    if (m_device) {
        hid_close(m_device);
        // Null marks the device as closed, which makes a repeated close() do nothing.
        m_device = nullptr;
    }
}

bool HidApiDeviceBackend::isOpen() const
{
    QMutexLocker locker(&m_writeMutex);
    return m_device != nullptr;
}

QByteArray HidApiDeviceBackend::readInputReport(int timeoutMs)
{
    if (!m_device)
        return QByteArray();
    // hidraw gives reports of devices without report numbers without that byte.
    QByteArray report(ReportSize, '\0');
    // Reading starts at index 1, so byte 0 stays zero and the other fields sit where a report with
    // a number would have them. A short read still gives 65 bytes, the rest zero.
    const int read = hid_read_timeout(m_device, reinterpret_cast<unsigned char *>(report.data()) + 1,
                                      ReportSize - 1, timeoutMs);
    if (read <= 0)
        return QByteArray();
    return report;
}

bool HidApiDeviceBackend::writeOutputReport(const QByteArray &report)
{
    QMutexLocker locker(&m_writeMutex);
    if (!m_device)
        return false;
    // hid_write() returns -1 on failure, so a partial write and an error both give false.
    return hid_write(m_device, reinterpret_cast<const unsigned char *>(report.constData()), size_t(report.size()))
        == report.size();
}

} // namespace Tamvorin
