#pragma once

#include "RemovableStorage.h"
#include "StorageKind.h"
#include "UsbSerialPortLister.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace Tamvorin {

// Watches for the storage of one instrument kind (see StorageKind): polls once
// a second whether it is connected and, once it is, finds its folder.
//
// Usual use: connect to storagePathChanged (and deviceStorageConnected),
// setStorageKind, startDetection; to end, setStorageKind(StorageKind_None)
// and stopDetection. Everything runs on the owner's thread; a poll lists the
// serial ports or drives afresh and searches synchronously.
class DeviceStorageDetection : public QObject
{
    Q_OBJECT

public:
    // USB vendor id of the sensor system's logger interface.
    static constexpr quint16 loggerInterfaceVendorId = 0x1209;
    static constexpr int pollIntervalMs = 1000;

    explicit DeviceStorageDetection(QObject *parent = nullptr);

    // Takes effect at the next poll.
    void setStorageKind(int storageKind);
    int storageKind() const { return m_storageKind; }

    // Polls every second; the first poll comes one interval after the start.
    void startDetection();
    // Stops polling and forgets path and connection, telling nobody.
    void stopDetection();
    bool isDetecting() const { return m_pollTimer.isActive(); }

    bool isConnected() const { return m_connected; }
    bool hasStoragePath() const { return !m_storagePath.isEmpty(); }
    QString storagePath() const { return m_storagePath; }
    // The serial port of the logger interface found by the last poll of the
    // serial kinds; empty when none was found.
    QString portName() const { return m_portName; }
    double storageCapacity() const { return m_storageCapacity; }

    // Free space of the volume holding the storage path, in percent of its
    // size; 0 when the path is on no readable volume. Emits storageCapacityChanged.
    void updateStorageCapacity();

    // Seams for tests and for platforms with their own lists; empty listers
    // use the system's ports and drives.
    void setSerialPortLister(UsbSerialPortLister lister);
    void setDriveLister(StorageDriveLister lister);

public slots:
    // One poll: ends with exactly one deviceStorageConnected report.
    virtual void pollStorage();
    // Searches the storage path of the current kind.
    virtual void initStoragePath();

signals:
    void storagePathChanged(const QString &storagePath);
    void storageCapacityChanged(double storageCapacity);
    void deviceStorageConnected(bool detected);

private slots:
    void onDeviceStorageConnected(bool detected);
    void onInitStoragePathFinished(const QString &storagePath);

private:
    bool findLoggerInterfacePort();
    bool findInstrumentDrive() const;

    RemovableStorage m_removableStorage;
    int m_storageKind = StorageKind_LoggerConfiguration;
    QTimer m_pollTimer;
    QString m_portName;
    bool m_connected = false;
    QString m_storagePath;
    double m_storageCapacity = 0.0;
    UsbSerialPortLister m_serialPortLister;
};

} // namespace Tamvorin
