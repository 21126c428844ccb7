// Which mounted volumes of a Linux system count as drives of an instrument:
// the removable flag of the disk in sysfs, or the desktop's media mount points.
#include "TestEnvironment.h"

#include "core/storage/StorageDriveLister.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Tamvorin;

namespace {

// Creates the missing parent folders first: ".../sdb/sdb1/partition" needs ".../sdb/sdb1". A
// failed QVERIFY marks the test as failed but leaves only this function, so the caller goes on.
void writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

class TestStorageDrives : public QObject
{
    Q_OBJECT

private slots:
    void mediaMountPoints_data();
    void mediaMountPoints();
    void removableFlagOfTheDisk_data();
    void removableFlagOfTheDisk();
    void listerRootsEndWithSlash();
};

// Only paths below /media/ or /run/media/ count, with or without a slash at the end. "/media"
// itself is no volume, and "/mediadata/x" would pass a comparison that left out the slash after
// "media".
void TestStorageDrives::mediaMountPoints_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("removable");
    QTest::newRow("udisks") << QStringLiteral("/media/tech/T350") << true;
    QTest::newRow("udisks2 shared") << QStringLiteral("/run/media/tech/T350/") << true;
    QTest::newRow("media itself") << QStringLiteral("/media") << false;
    QTest::newRow("system root") << QStringLiteral("/") << false;
    QTest::newRow("home") << QStringLiteral("/home") << false;
    QTest::newRow("look-alike") << QStringLiteral("/mediadata/x") << false;
}

void TestStorageDrives::mediaMountPoints()
{
    QFETCH(QString, root);
    QFETCH(bool, removable);
    QCOMPARE(isRemovableMountPoint(root), removable);
}

// A partition has no flag of its own here: "/dev/sdb1" must take the 1 from sdb, and "/dev/sda2"
// the 0 from sda. A name without a link, such as sdz1, and a source outside /dev count as not
// removable.
void TestStorageDrives::removableFlagOfTheDisk_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("removable");
    QTest::newRow("partition of a removable disk") << QStringLiteral("/dev/sdb1") << true;
    QTest::newRow("whole removable disk") << QStringLiteral("/dev/sdb") << true;
    QTest::newRow("partition of a fixed disk") << QStringLiteral("/dev/sda2") << false;
    QTest::newRow("card reader partition") << QStringLiteral("/dev/mmcblk0p1") << true;
    QTest::newRow("unknown device") << QStringLiteral("/dev/sdz1") << false;
    QTest::newRow("not a device") << QStringLiteral("tmpfs") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestStorageDrives::removableFlagOfTheDisk()
{
    QFETCH(QString, device);
    QFETCH(bool, removable);

    // sysfs as the kernel lays it out: /sys/class/block/<name> are links to
    // the device folders; a partition's folder lies inside its disk's folder.
    QTemporaryDir sys;
    const QString devices = sys.path() + "/devices";
    writeText(devices + "/sda/removable", "0\n");
    writeText(devices + "/sda/sda2/partition", "2\n");
    writeText(devices + "/sdb/removable", "1\n");
    writeText(devices + "/sdb/sdb1/partition", "1\n");
    writeText(devices + "/mmcblk0/removable", "1\n");
    writeText(devices + "/mmcblk0/mmcblk0p1/partition", "1\n");
    const QString classBlock = sys.path() + "/class/block";
    QDir().mkpath(classBlock);
    // sda and mmcblk0 have no link because no row asks for these whole disks.
    const QStringList links{"sda/sda2", "sdb", "sdb/sdb1", "mmcblk0/mmcblk0p1"};
    // Only the last part names the link: "sdb/sdb1" becomes class/block/sdb1, pointing to
    // devices/sdb/sdb1. The way from a partition to its disk can thus be found only by following
    // the link.
    for (const QString &link : links)
        QVERIFY(QFile::link(devices + "/" + link, classBlock + "/" + link.section('/', -1)));

    // The second argument sends the lookup to the temporary tree, so the disks of the machine have
    // no influence.
    QCOMPARE(isRemovableBlockDevice(device, classBlock), removable);
}

void TestStorageDrives::listerRootsEndWithSlash()
{
    // One root lacks the slash and one has it: the first must gain one, the second must not get
    // two. Code that appends a folder name directly to a root relies on this.
    const StorageDriveLister lister = [] { return QStringList{"/media/a", "/media/b/"}; };
    QCOMPARE(listStorageDrives(lister), (QStringList{"/media/a/", "/media/b/"}));
    // The system list never offers the system root.
    QVERIFY(!listStorageDrives({}).contains(QStringLiteral("/")));
}

TAMVORIN_TEST_GUILESS_MAIN(TestStorageDrives)
#include "tst_storagedrives.moc"
