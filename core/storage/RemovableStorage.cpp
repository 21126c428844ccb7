/*
 * Hands the drive lister and each search to the desktop implementation and passes its result
 * signal straight on, so the answer arrives before initStoragePath returns.
 */
#include "RemovableStorage.h"

#include <utility>

namespace Tamvorin {

RemovableStorage::RemovableStorage(QObject *parent)
    : QObject(parent)
{
    connect(&m_desktop, &RemovableStorageDesktop::initStoragePathFinished, this,
            &RemovableStorage::initStoragePathFinished);
}

void RemovableStorage::setDriveLister(StorageDriveLister lister)
{
    m_desktop.setDriveLister(std::move(lister));
}

void RemovableStorage::initStoragePath(int storageKind)
{
    m_desktop.initStoragePath(storageKind);
}

} // namespace Tamvorin
