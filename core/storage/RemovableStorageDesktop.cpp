/*
 * Goes through the listed drives in order and takes the first one whose top level fits the wanted
 * storage kind. The test for each kind and the folder it yields stand together in initStoragePath,
 * which emits one result per call. Drive roots come from listStorageDrives with a trailing slash,
 * and the folder paths are built on that.
 */
#include "RemovableStorageDesktop.h"

#include "StorageKind.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace Tamvorin {

namespace {

const QString memoryFolder = QStringLiteral("MEMORY");
const QString configFolder = QStringLiteral("CONFIG");
const QString loggerFolder = QStringLiteral("LOGGER");

QString cleanFolder(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

QString cleanRoot(const QString &driveRoot)
{
    const QString root = cleanFolder(driveRoot);
    // cleanPath drops a trailing slash except at a file system root: "/media/usb/" becomes
    // "/media/usb" and gets its slash back here, while "/" stays as it is.
    return root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
}

} // namespace

RemovableStorageDesktop::RemovableStorageDesktop(QObject *parent)
    : QObject(parent)
{
}

void RemovableStorageDesktop::setDriveLister(StorageDriveLister lister)
{
    m_driveLister = std::move(lister);
}

bool RemovableStorageDesktop::hasFolder(const QString &driveRoot, const QString &name)
{
    // Plain joining needs the slash at the end of the root: "/media/usb" with "CONFIG" would
    // become "/media/usbCONFIG".
    return QFileInfo(driveRoot + name).isDir();
}

bool RemovableStorageDesktop::listsNoEntries(const QString &driveRoot)
{
    // Without QDir::Hidden hidden entries are left out, "." and ".." by the flag.
    return QDir(driveRoot).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
}

void RemovableStorageDesktop::initStoragePath(int storageKind)
{
    QString chosen;
    const QStringList drives = listStorageDrives(m_driveLister);
    for (const QString &drive : drives) {
        // Tested before the "MEMORY" case of the same kind below, so a drive that already has
        // "CONFIG" is used as it is.
        if (storageKind == StorageKind_LoggerConfiguration && hasFolder(drive, configFolder)) {
            chosen = cleanFolder(drive + configFolder);
        } else if (storageKind == StorageKind_LoggerInterface && hasFolder(drive, loggerFolder)) {
            chosen = cleanFolder(drive + loggerFolder);
        } else if (storageKind == StorageKind_DeviceLineLogger && hasFolder(drive, memoryFolder)) {
            // The logger folder is reported even before the instrument made it.
            chosen = cleanFolder(drive + loggerFolder);
        } else if (storageKind == StorageKind_InstrumentMemory
                   && (hasFolder(drive, memoryFolder) || listsNoEntries(drive))) {
            chosen = cleanRoot(drive);
        } else if (storageKind == StorageKind_LoggerConfiguration && hasFolder(drive, memoryFolder)) {
            // A logger without profiles yet: give it the folder it will read them from.
            QDir().mkpath(drive + configFolder);
            chosen = cleanFolder(drive + configFolder);
        }
        if (!chosen.isEmpty())
            break;
    }
    emit initStoragePathFinished(chosen);
}

} // namespace Tamvorin
