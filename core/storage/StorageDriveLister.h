#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Tamvorin {

// Gives the roots of the drives an instrument storage may be, in the order the
// platform lists them; each root ends with "/". The storage detection takes
// one so that tests can offer temporary folders as drives.
using StorageDriveLister = std::function<QStringList()>;

// The drives of this system: on Linux the mounted removable volumes (a block
// device marked removable, or a volume mounted below /media or /run/media),
// on Windows every drive letter.
QStringList systemStorageDrives();

// The lister's drives, or the system's when the lister is empty; every root
// ends with "/".
QStringList listStorageDrives(const StorageDriveLister &lister);

// Whether the mount point is where desktops mount removable media.
bool isRemovableMountPoint(const QString &rootPath);

// Whether the block device ("/dev/sdb1", or a link to one) sits on a disk that
// the kernel marks removable; sysClassBlock is the sysfs folder of the block
// devices ("/sys/class/block" on a running system).
bool isRemovableBlockDevice(const QString &devicePath,
                            const QString &sysClassBlock = QStringLiteral("/sys/class/block"));

} // namespace Tamvorin
