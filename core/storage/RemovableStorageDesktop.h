#pragma once

#include "StorageDriveLister.h"

#include <QObject>
#include <QString>

namespace Tamvorin {

// Searches the drives of a desktop system for the folder of an instrument
// storage (see StorageKind). The search is synchronous: the result is emitted
// before initStoragePath returns.
class RemovableStorageDesktop : public QObject
{
    Q_OBJECT

public:
    explicit RemovableStorageDesktop(QObject *parent = nullptr);

    // The drives to search; without one the system's drives are searched.
    void setDriveLister(StorageDriveLister lister);
    const StorageDriveLister &driveLister() const { return m_driveLister; }

    // Emits initStoragePathFinished with the absolute, cleaned folder of the
    // first drive that holds the storage (a drive root keeps its trailing
    // "/"), or with an empty path when no drive does. For the logger
    // configuration a drive with "MEMORY" but without "CONFIG" gets "CONFIG"
    // created.
    void initStoragePath(int storageKind);

    // Whether the folder `name` lies directly below the drive root.
    static bool hasFolder(const QString &driveRoot, const QString &name);
    // Whether the drive root holds no file or folder that is not hidden, as
    // with an empty or unreadable medium.
    static bool listsNoEntries(const QString &driveRoot);

signals:
    void initStoragePathFinished(const QString &storagePath);

private:
    StorageDriveLister m_driveLister;
};

} // namespace Tamvorin
