/*
 * A repeating timer drives pollStorage, which looks for a serial port or a drive depending on the
 * chosen kind and emits deviceStorageConnected. The object listens to that signal itself: its slot
 * records the state and, when needed, starts a search in RemovableStorage, whose finishing signal
 * sets the path. Within one thread these connections are direct, so the whole round up to
 * storagePathChanged ends before pollStorage returns.
 */
#include "DeviceStorageDetection.h"

#include <QStorageInfo>

#include <utility>

namespace Tamvorin {

DeviceStorageDetection::DeviceStorageDetection(QObject *parent)
    : QObject(parent)
{
    m_pollTimer.setSingleShot(false);
    connect(&m_pollTimer, &QTimer::timeout, this, &DeviceStorageDetection::pollStorage);
    // Connected in the constructor, so this slot runs before receivers connected later: they
    // already see the new connection state and path.
    connect(this, &DeviceStorageDetection::deviceStorageConnected, this,
            &DeviceStorageDetection::onDeviceStorageConnected);
    connect(&m_removableStorage, &RemovableStorage::initStoragePathFinished, this,
            &DeviceStorageDetection::onInitStoragePathFinished);
}

void DeviceStorageDetection::setStorageKind(int storageKind)
{
    m_storageKind = storageKind;
}

void DeviceStorageDetection::startDetection()
{
    m_pollTimer.start(pollIntervalMs);
}

void DeviceStorageDetection::stopDetection()
{
    m_pollTimer.stop();
    m_storagePath.clear();
    m_connected = false;
}

void DeviceStorageDetection::setSerialPortLister(UsbSerialPortLister lister)
{
    m_serialPortLister = std::move(lister);
}

void DeviceStorageDetection::setDriveLister(StorageDriveLister lister)
{
    m_removableStorage.setDriveLister(std::move(lister));
}

void DeviceStorageDetection::updateStorageCapacity()
{
    const QStorageInfo volume(m_storagePath);
    const qint64 total = volume.bytesTotal();
    // The checks come before the division because an unusable volume reports no positive size; 25
    // GB free of 100 GB gives 25.0.
    m_storageCapacity = (!m_storagePath.isEmpty() && volume.isValid() && total > 0)
                            ? double(volume.bytesFree()) / double(total) * 100.0
                            : 0.0;
    emit storageCapacityChanged(m_storageCapacity);
}

bool DeviceStorageDetection::findLoggerInterfacePort()
{
    // Cleared first, so an adapter that was pulled leaves no stale name behind; the first port
    // with the vendor id wins.
    m_portName.clear();
    const QList<UsbSerialPort> ports = m_serialPortLister ? m_serialPortLister() : systemUsbSerialPorts();
    for (const UsbSerialPort &port : ports) {
        if (port.hasVendorIdentifier && port.vendorIdentifier == loggerInterfaceVendorId) {
            m_portName = port.portName;
            return true;
        }
    }
    return false;
}

bool DeviceStorageDetection::findInstrumentDrive() const
{
    const QStringList drives = listStorageDrives(m_removableStorage.driveLister());
    for (const QString &drive : drives) {
        if (RemovableStorageDesktop::hasFolder(drive, QStringLiteral("MEMORY"))
            || RemovableStorageDesktop::listsNoEntries(drive))
            return true;
    }
    return false;
}

void DeviceStorageDetection::pollStorage()
{
    bool detected = false;
    switch (m_storageKind) {
    case StorageKind_LoggerConfiguration:
    case StorageKind_LoggerInterface:
        detected = findLoggerInterfacePort();
        break;
    case StorageKind_DeviceLineLogger:
    case StorageKind_InstrumentMemory:
        detected = findInstrumentDrive();
        break;
    // Any other kind, StorageKind_None among them, counts as not connected, and that report clears
    // the path.
    default:
        break;
    }
    emit deviceStorageConnected(detected);
}

void DeviceStorageDetection::initStoragePath()
{
    m_removableStorage.initStoragePath(m_storageKind);
}

void DeviceStorageDetection::onDeviceStorageConnected(bool detected)
{
    m_connected = detected;
    if (!detected) {
        m_storagePath.clear();
        emit storagePathChanged(m_storagePath);
        return;
    }
    // The instrument memory is searched on every poll: its root may change
    // when another instrument is plugged in while one is still mounted.
    if (m_storagePath.isEmpty() || m_storageKind == StorageKind_InstrumentMemory)
        initStoragePath();
}

void DeviceStorageDetection::onInitStoragePathFinished(const QString &storagePath)
{
    // An empty result is kept as well, and the next poll that detects the device then searches
    // again.
    m_storagePath = storagePath;
    emit storagePathChanged(m_storagePath);
}

} // namespace Tamvorin
