/*
 * Collects drive roots from a given lister or from the system and ends each with a slash, so that
 * callers can append a folder name directly. On Windows every drive counts; elsewhere a mounted
 * volume must pass the mount point test or the block device test, which follows the device node
 * into sysfs and reads the removable flag of its disk.
 */
#include "StorageDriveLister.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace Tamvorin {

namespace {

QString withTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

bool isRemovableMountPoint(const QString &rootPath)
{
    // The slash at the end of each prefix keeps out "/media" itself and names such as
    // "/mediafiles".
    const QString root = QDir::cleanPath(rootPath);
    return root.startsWith(QLatin1String("/media/")) || root.startsWith(QLatin1String("/run/media/"));
}

bool isRemovableBlockDevice(const QString &devicePath, const QString &sysClassBlock)
{
    // Device paths may be links (/dev/disk/by-uuid/...); the kernel name is
    // the file name of the device node they point at.
    QString device = devicePath;
    const QString resolved = QFileInfo(devicePath).canonicalFilePath();
    // A path that does not exist resolves to an empty text; the given path is then used unchanged.
    if (!resolved.isEmpty())
        device = resolved;
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    const QString name = QFileInfo(device).fileName();
    if (name.isEmpty())
        return false;

    // The entry is a link; only its resolved path, such as ".../block/sdb/sdb1", has the disk's
    // folder as its parent.
    QString block = QFileInfo(sysClassBlock + QLatin1Char('/') + name).canonicalFilePath();
    if (block.isEmpty())
        return false;
    // A partition's sysfs folder lies inside the folder of its disk, which
    // carries the removable flag.
    if (QFileInfo::exists(block + QLatin1String("/partition")))
        block = QFileInfo(block).absolutePath();

    QFile removable(block + QLatin1String("/removable"));
    if (!removable.open(QIODevice::ReadOnly))
        return false;
    // The kernel ends the flag with a line break, which has to go before the comparison.
    return removable.readAll().trimmed() == "1";
}

QStringList systemStorageDrives()
{
    QStringList drives;
#ifdef Q_OS_WIN
    const QFileInfoList roots = QDir::drives();
    for (const QFileInfo &root : roots)
        drives.append(withTrailingSlash(root.absoluteFilePath()));
#else
    const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &volume : volumes) {
        if (!volume.isValid() || volume.isRoot())
            continue;
        const QString root = volume.rootPath();
        if (isRemovableMountPoint(root) || isRemovableBlockDevice(QString::fromLocal8Bit(volume.device())))
            drives.append(withTrailingSlash(root));
    }
#endif
    return drives;
}

QStringList listStorageDrives(const StorageDriveLister &lister)
{
    QStringList drives = lister ? lister() : systemStorageDrives();
    for (QString &drive : drives)
        drive = withTrailingSlash(drive);
    return drives;
}

} // namespace Tamvorin
