#pragma once

#include "RemovableStorageDesktop.h"

#include <QObject>
#include <QString>

namespace Tamvorin {

// Finds the folder of an instrument storage on the platform's drives; the
// result arrives through initStoragePathFinished.
class RemovableStorage : public QObject
{
    Q_OBJECT

public:
    explicit RemovableStorage(QObject *parent = nullptr);

    // The drives to search; without one the system's drives are searched.
    void setDriveLister(StorageDriveLister lister);
    const StorageDriveLister &driveLister() const { return m_desktop.driveLister(); }

    // Searches for the storage of the kind (see StorageKind).
    void initStoragePath(int storageKind);

signals:
    void initStoragePathFinished(const QString &storagePath);

private:
    RemovableStorageDesktop m_desktop;
};

} // namespace Tamvorin
