// Finding instrument storages: drives are temporary folders, the serial ports
// a list the test sets, and polls are called directly instead of waiting.
#include "TestEnvironment.h"

#include "core/storage/DeviceStorageDetection.h"
#include "core/storage/RemovableStorage.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>

using namespace Tamvorin;

// The macro makes the port type known to QVariant, which carries the "ports" column of the serial
// table. It has to stand outside every namespace and before the first use of the type in a test
// table.
Q_DECLARE_METATYPE(Tamvorin::UsbSerialPort)

namespace {

// A set of drives below one temporary folder: "A", "B", ... each with the
// entries a test gives it ("MEMORY/" is a folder, anything else a file).
class FakeDrives
{
public:
    // Drive i gets the letter 'A' + i, so {files, {}} makes A with its file and B empty. An index
    // in a test table is therefore also the position in the list that the lister returns. An empty
    // outer list gives no roots at all, which stands for a machine without drives.
    explicit FakeDrives(const QList<QStringList> &drives)
    {
        for (int i = 0; i < drives.size(); ++i) {
            const QString root = m_dir.path() + QLatin1Char('/') + QChar(QLatin1Char('A' + i)) + QLatin1Char('/');
            // The folder is made even when the drive has no entries: an empty drive must exist to
            // be searched, and QFile::open creates no missing parent folder for the files added
            // next.
            QDir().mkpath(root);
            for (const QString &entry : drives.at(i))
                add(i, entry);
            m_roots.append(root);
        }
    }

    // It changes only the disk, never m_roots, so a test can call it between two polls to let a
    // folder appear on a drive that is already listed.
    void add(int drive, const QString &entry) const
    {
        const QString root = m_dir.path() + QLatin1Char('/') + QChar(QLatin1Char('A' + drive)) + QLatin1Char('/');
        // The trailing slash alone decides: "LOGGER/" becomes a folder, "LOGGER" a file of one
        // byte. The row with a file named LOGGER depends on this difference.
        if (entry.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(root + entry);
        } else {
            QFile file(root + entry);
            file.open(QIODevice::WriteOnly);
            file.write("x");
        }
    }

    QStringList roots() const { return m_roots; }
    QString root(int i) const { return m_roots.at(i); }
    // The returned function holds its own copy of the roots and needs no pointer to this object.
    // It fixes only which drives exist and their order; their contents stay on disk and can change
    // later. The folders go away with this object, so it must live as long as the searches do.
    StorageDriveLister lister() const
    {
        const QStringList roots = m_roots;
        return [roots] { return roots; };
    }

private:
    // Deletes all drives with their entries when the object goes, so no test leaves files for the
    // next one.
    QTemporaryDir m_dir;
    // Each root ends with "/", in the order of the drives. Tests append names to it directly and
    // compare it with reported drive roots.
    QStringList m_roots;
};

// The list is captured by value because callers pass temporaries such as
// portsLister({port("ttyACM0", 0x1209)}), which are gone before the first poll.
UsbSerialPortLister portsLister(const QList<UsbSerialPort> &ports)
{
    return [ports] { return ports; };
}

// A negative vendorId means a port that reports none: port("ttyS0", -1) gets hasVendorIdentifier
// false and vendorIdentifier 0. The flag, not the 0, tells the two cases apart.
UsbSerialPort port(const QString &name, int vendorId)
{
    UsbSerialPort p;
    p.portName = name;
    p.hasVendorIdentifier = vendorId >= 0;
    p.vendorIdentifier = quint16(vendorId < 0 ? 0 : vendorId);
    return p;
}

// Runs one search and returns the path it reported. The QtTest check macros return without a value
// and cannot be used here, so a wrong number of results comes back as a text such as "<2
// results>", which matches no expected path and shows up in the caller's failed comparison.
QString searchPath(RemovableStorage &storage, int kind)
{
    // The spy must be connected before the search starts, or the signal sent during the call would
    // be missed.
    QSignalSpy finished(&storage, &RemovableStorage::initStoragePathFinished);
    storage.initStoragePath(kind);
    // The search is synchronous: exactly one result before it returns.
    if (finished.count() != 1)
        return QStringLiteral("<%1 results>").arg(finished.count());
    return finished.at(0).at(0).toString();
}

} // namespace

// Each slot ending in _data fills the table for the slot of the same name, which then runs once
// per row. Every test builds its own drives and objects, so they share no state and can run alone
// or in another order.
class TestDeviceStorageDetection : public QObject
{
    Q_OBJECT

private slots:
    void storagePathSearch_data();
    void storagePathSearch();
    void configFolderIsCreatedOnLoggerWithoutProfiles();
    void pollOfSerialKinds_data();
    void pollOfSerialKinds();
    void pollOfDriveKinds_data();
    void pollOfDriveKinds();
    void serialKindIsConnectedBeforeItsDriveAndSearchesEveryPoll();
    void deviceLineLoggerSearchesOnlyUntilAPathIsFound();
    void instrumentMemorySearchesOnEveryPoll();
    void storageGoneClearsPathOnEveryPoll();
    void stopDetectionForgetsSilently();
    void startDetectionPollsEverySecond();
    void storageCapacityIsFreeSpaceInPercent();
    void storageCapacityWithoutVolumeIsZero();
};

// The kind column is a plain int so that a row can also pass a number without a kind, such as 7.
// Drives count from 0: {files, {}} with expectedDrive 1 means that A is passed over and B is the
// result.
void TestDeviceStorageDetection::storagePathSearch_data()
{
    QTest::addColumn<QList<QStringList>>("drives");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("expectedDrive"); // -1: none
    QTest::addColumn<QString>("expectedFolder"); // below the drive; empty: the root

    const QStringList memory{QStringLiteral("MEMORY/")};
    const QStringList files{QStringLiteral("readme.txt")};
    const QStringList hiddenOnly{QStringLiteral(".Trashes/"), QStringLiteral(".hidden")};

    // The visible readme.txt rules out A, and B qualifies because it holds nothing.
    QTest::newRow("memory: empty stick is the memory") << QList<QStringList>{files, {}} << 3 << 1 << QString();
    QTest::newRow("memory: hidden entries do not count")
        << QList<QStringList>{files, hiddenOnly} << 3 << 1 << QString();
    QTest::newRow("memory: drive with MEMORY") << QList<QStringList>{files, memory} << 3 << 1 << QString();
    // Both drives qualify here, one by its folder and one by being empty, so only their order
    // decides.
    QTest::newRow("memory: first qualifying drive wins") << QList<QStringList>{memory, {}} << 3 << 0 << QString();
    QTest::newRow("memory: only other drives") << QList<QStringList>{files} << 3 << -1 << QString();
    QTest::newRow("memory: no drives") << QList<QStringList>{} << 3 << -1 << QString();
    // No drive of this row has a LOGGER folder. MEMORY on B is enough, and the result names the
    // folder that would lie beside it. An empty drive, enough for kind 3, yields no path for this
    // kind.
    QTest::newRow("device logger: LOGGER even when missing")
        << QList<QStringList>{files, memory} << 2 << 1 << QStringLiteral("LOGGER");
    QTest::newRow("device logger: empty drive is not enough") << QList<QStringList>{{}} << 2 << -1 << QString();
    QTest::newRow("interface: LOGGER folder")
        << QList<QStringList>{memory, {QStringLiteral("LOGGER/")}} << 1 << 1 << QStringLiteral("LOGGER");
    QTest::newRow("interface: MEMORY alone is not enough") << QList<QStringList>{memory} << 1 << -1 << QString();
    QTest::newRow("interface: a file named LOGGER is no folder")
        << QList<QStringList>{{QStringLiteral("LOGGER")}} << 1 << -1 << QString();
    QTest::newRow("configuration: CONFIG folder")
        << QList<QStringList>{files, {QStringLiteral("CONFIG/")}} << 0 << 1 << QStringLiteral("CONFIG");
    // Drives are tried in order, and MEMORY alone makes one acceptable. A therefore wins with
    // A/CONFIG, although only B already has that folder.
    QTest::newRow("configuration: MEMORY before CONFIG wins")
        << QList<QStringList>{memory, {QStringLiteral("CONFIG/")}} << 0 << 0 << QStringLiteral("CONFIG");
    QTest::newRow("none: never a path") << QList<QStringList>{memory, {}} << 4 << -1 << QString();
    QTest::newRow("unknown kind: never a path") << QList<QStringList>{memory, {}} << 7 << -1 << QString();
}

// Builds the expected path from the row and compares it with the one reported result. With
// expectedDrive 1, "LOGGER" gives ".../B/LOGGER", while an empty folder leaves ".../B/". With -1
// the expected string stays empty, which is how a search without a match reports.
void TestDeviceStorageDetection::storagePathSearch()
{
    QFETCH(QList<QStringList>, drives);
    QFETCH(int, kind);
    QFETCH(int, expectedDrive);
    QFETCH(QString, expectedFolder);

    FakeDrives fake(drives);
    RemovableStorage storage;
    storage.setDriveLister(fake.lister());

    QString expected;
    if (expectedDrive >= 0) {
        expected = fake.root(expectedDrive) + expectedFolder;
        // Folders are cleaned; a drive root keeps its "/".
        if (!expectedFolder.isEmpty())
            expected = QDir::cleanPath(expected);
    }
    QCOMPARE(searchPath(storage, kind), expected);
}

// The search for a configuration folder also writes to the drive, which the table test, comparing
// only strings, does not check. B starts with MEMORY alone, so a CONFIG folder found there
// afterwards was made by the search. A, which does not qualify, must stay untouched.
void TestDeviceStorageDetection::configFolderIsCreatedOnLoggerWithoutProfiles()
{
    FakeDrives fake({{QStringLiteral("data.bin")}, {QStringLiteral("MEMORY/")}});
    RemovableStorage storage;
    storage.setDriveLister(fake.lister());

    QCOMPARE(searchPath(storage, StorageKind_LoggerConfiguration), QDir::cleanPath(fake.root(1) + "CONFIG"));
    // The path could be right without anything on disk, so the folder itself is looked up.
    QVERIFY(QFileInfo(fake.root(1) + "CONFIG").isDir());
    QVERIFY(!QFileInfo::exists(fake.root(0) + "CONFIG"));
}

void TestDeviceStorageDetection::pollOfSerialKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<UsbSerialPort>>("ports");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("portName");

    // The order matters: a port without a vendor id and one of another vendor come first, then two
    // of the wanted vendor. Getting ttyACM0 shows both that the first two are skipped and that the
    // earlier match wins over ttyACM1.
    const QList<UsbSerialPort> several{port("ttyS0", -1), port("ttyUSB0", 0x0403), port("ttyACM0", 0x1209),
                                       port("ttyACM1", 0x1209)};
    QTest::newRow("configuration: first port of the vendor") << 0 << several << true << QStringLiteral("ttyACM0");
    QTest::newRow("interface: first port of the vendor") << 1 << several << true << QStringLiteral("ttyACM0");
    QTest::newRow("other vendors only") << 1 << QList<UsbSerialPort>{port("ttyUSB0", 0x0403)} << false << QString();
    QTest::newRow("port without vendor id") << 0 << QList<UsbSerialPort>{port("ttyS0", -1)} << false << QString();
    QTest::newRow("no ports") << 0 << QList<UsbSerialPort>{} << false << QString();
    // The same ports that connect kinds 0 and 1 must not connect kind 3, which has no drive here.
    QTest::newRow("drive kinds ignore ports") << 3 << several << false << QString();
}

// A single poll must send one report, and the signal, isConnected() and portName() must agree on
// its outcome. Without a match the port name has to be empty.
void TestDeviceStorageDetection::pollOfSerialKinds()
{
    QFETCH(int, kind);
    QFETCH(QList<UsbSerialPort>, ports);
    QFETCH(bool, connected);
    QFETCH(QString, portName);

    // An empty drive list keeps the machine's own drives out of the test, so a connection can only
    // come from the ports.
    FakeDrives noDrives({});
    DeviceStorageDetection detection;
    detection.setDriveLister(noDrives.lister());
    detection.setSerialPortLister(portsLister(ports));
    detection.setStorageKind(kind);
    // The spy is created after the setup, so the count of 1 belongs to the poll alone.
    QSignalSpy reports(&detection, &DeviceStorageDetection::deviceStorageConnected);

    detection.pollStorage();
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.at(0).at(0).toBool(), connected);
    QCOMPARE(detection.isConnected(), connected);
    QCOMPARE(detection.portName(), portName);
}

// Being connected is a weaker condition than having a path: for kind 2 an empty drive counts as
// connected here, although the path search finds nothing on such a drive.
void TestDeviceStorageDetection::pollOfDriveKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<QStringList>>("drives");
    QTest::addColumn<bool>("connected");

    const QStringList files{QStringLiteral("photo.jpg")};
    QTest::newRow("device logger: MEMORY") << 2 << QList<QStringList>{files, {QStringLiteral("MEMORY/")}} << true;
    QTest::newRow("device logger: empty drive") << 2 << QList<QStringList>{files, {}} << true;
    QTest::newRow("memory: empty drive") << 3 << QList<QStringList>{{}} << true;
    QTest::newRow("memory: drives with other files") << 3 << QList<QStringList>{files, files} << false;
    QTest::newRow("memory: no drives") << 3 << QList<QStringList>{} << false;
    QTest::newRow("none") << 4 << QList<QStringList>{{}} << false;
    QTest::newRow("kind above the known ones") << 5 << QList<QStringList>{{}} << false;
}

// Checks only the report of one poll, not the path.
void TestDeviceStorageDetection::pollOfDriveKinds()
{
    QFETCH(int, kind);
    QFETCH(QList<QStringList>, drives);
    QFETCH(bool, connected);

    FakeDrives fake(drives);
    DeviceStorageDetection detection;
    detection.setDriveLister(fake.lister());
    // A port that would connect kinds 0 and 1 is present in every row, so the rows expecting false
    // also show that these kinds do not look at ports.
    detection.setSerialPortLister(portsLister({port("ttyACM0", 0x1209)}));
    detection.setStorageKind(kind);
    QSignalSpy reports(&detection, &DeviceStorageDetection::deviceStorageConnected);

    detection.pollStorage();
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.at(0).at(0).toBool(), connected);
}

// For this kind the port makes the connection and the drive supplies the path, which may come
// later. storagePathChanged is sent for each search, even when the result is the same empty
// string, so its count tells how many searches ran: 2 after two polls without LOGGER, 3 once the
// folder is there, and still 3 after the next poll.
void TestDeviceStorageDetection::serialKindIsConnectedBeforeItsDriveAndSearchesEveryPoll()
{
    FakeDrives fake({{QStringLiteral("photo.jpg")}});
    DeviceStorageDetection detection;
    detection.setDriveLister(fake.lister());
    detection.setSerialPortLister(portsLister({port("ttyACM3", 0x1209)}));
    detection.setStorageKind(StorageKind_LoggerInterface);
    QSignalSpy paths(&detection, &DeviceStorageDetection::storagePathChanged);

    detection.pollStorage();
    detection.pollStorage();
    QVERIFY(detection.isConnected());
    QVERIFY(!detection.hasStoragePath());
    QCOMPARE(paths.count(), 2); // a search, with an empty result, on each poll

    // The folder appears on the listed drive while detection holds its state, as when an
    // instrument's drive becomes ready after its port.
    fake.add(0, QStringLiteral("LOGGER/"));
    detection.pollStorage();
    QCOMPARE(paths.count(), 3);
    QCOMPARE(detection.storagePath(), QDir::cleanPath(fake.root(0) + "LOGGER"));
    QCOMPARE(paths.last().at(0).toString(), detection.storagePath());

    detection.pollStorage(); // found: no further search
    QCOMPARE(paths.count(), 3);
}

// MEMORY is there from the start, so the first of three polls finds the path and the other two
// must not search again. The count stays at 1, and the path ends in LOGGER although the drive has
// no such folder.
void TestDeviceStorageDetection::deviceLineLoggerSearchesOnlyUntilAPathIsFound()
{
    FakeDrives fake({{QStringLiteral("MEMORY/")}});
    DeviceStorageDetection detection;
    detection.setDriveLister(fake.lister());
    detection.setStorageKind(StorageKind_DeviceLineLogger);
    QSignalSpy paths(&detection, &DeviceStorageDetection::storagePathChanged);

    detection.pollStorage();
    detection.pollStorage();
    detection.pollStorage();
    QCOMPARE(paths.count(), 1);
    QCOMPARE(paths.at(0).at(0).toString(), QDir::cleanPath(fake.root(0) + "LOGGER"));
    QVERIFY(detection.hasStoragePath());
}

// Unlike the line logger, this kind searches again even when it has a path: two polls give two
// signals with the same drive root. That is what lets it notice another drive moving to the front.
void TestDeviceStorageDetection::instrumentMemorySearchesOnEveryPoll()
{
    FakeDrives fake({{QStringLiteral("MEMORY/")}, {}});
    DeviceStorageDetection detection;
    detection.setDriveLister(fake.lister());
    detection.setStorageKind(StorageKind_InstrumentMemory);
    QSignalSpy paths(&detection, &DeviceStorageDetection::storagePathChanged);

    detection.pollStorage();
    detection.pollStorage();
    QCOMPARE(paths.count(), 2);
    QCOMPARE(paths.at(1).at(0).toString(), fake.root(0));

    // Another instrument takes the first place in the list.
    const QStringList swapped{fake.root(1), fake.root(0)};
    fake.add(1, QStringLiteral("MEMORY/"));
    // The first lister holds a fixed copy of the order, so a new one is needed. A stays listed and
    // still qualifies; only its place changes. A detection that kept its old path would still
    // report A and fail.
    detection.setDriveLister([swapped] { return swapped; });
    detection.pollStorage();
    QCOMPARE(detection.storagePath(), fake.root(1));
}

void TestDeviceStorageDetection::storageGoneClearsPathOnEveryPoll()
{
    FakeDrives fake({{QStringLiteral("MEMORY/")}});
    QStringList drives = fake.roots();
    DeviceStorageDetection detection;
    // The list is captured by reference, unlike in FakeDrives::lister(), so that clearing it below
    // takes effect at the next poll. It is declared before the detection and so outlives it.
    detection.setDriveLister([&drives] { return drives; });
    detection.setStorageKind(StorageKind_InstrumentMemory);
    QSignalSpy paths(&detection, &DeviceStorageDetection::storagePathChanged);
    QSignalSpy reports(&detection, &DeviceStorageDetection::deviceStorageConnected);

    detection.pollStorage();
    QCOMPARE(detection.storagePath(), fake.root(0));

    // The drive leaves the list while its folder stays on disk, so the loss must be noticed from
    // the list.
    drives.clear();
    detection.pollStorage();
    detection.pollStorage();
    QCOMPARE(reports.count(), 3);
    QCOMPARE(reports.last().at(0).toBool(), false);
    // One signal for the path found and one for each of the two polls without a drive: the empty
    // path is sent again even when it was empty already.
    QCOMPARE(paths.count(), 3);
    QCOMPARE(paths.at(1).at(0).toString(), QString());
    QCOMPARE(paths.at(2).at(0).toString(), QString());
    QVERIFY(!detection.isConnected());
    QVERIFY(!detection.hasStoragePath());
}

// Stopping must clear connection and path without a signal, so a listener gets no notice of the
// reset and has to ask the getters.
void TestDeviceStorageDetection::stopDetectionForgetsSilently()
{
    FakeDrives fake({{QStringLiteral("MEMORY/")}});
    DeviceStorageDetection detection;
    detection.setDriveLister(fake.lister());
    detection.setStorageKind(StorageKind_DeviceLineLogger);
    detection.startDetection();
    // The direct poll gives the detection a path to forget, without waiting for the timer.
    detection.pollStorage();
    QVERIFY(detection.hasStoragePath());

    // The spies start only after the path was found. Signals of that poll would otherwise spoil
    // the counts of 0.
    QSignalSpy paths(&detection, &DeviceStorageDetection::storagePathChanged);
    QSignalSpy reports(&detection, &DeviceStorageDetection::deviceStorageConnected);
    detection.setStorageKind(StorageKind_None);
    detection.stopDetection();
    QVERIFY(!detection.isDetecting());
    QVERIFY(!detection.isConnected());
    QVERIFY(!detection.hasStoragePath());
    QCOMPARE(paths.count(), 0);
    QCOMPARE(reports.count(), 0);
}

// A new detection is idle, has neither connection nor path and starts with the configuration kind.
// The interval is checked as a constant, not measured, so the test needs no waiting.
void TestDeviceStorageDetection::startDetectionPollsEverySecond()
{
    DeviceStorageDetection detection;
    QVERIFY(!detection.isDetecting());
    QCOMPARE(detection.storageKind(), int(StorageKind_LoggerConfiguration));
    QVERIFY(!detection.isConnected());
    QVERIFY(!detection.hasStoragePath());

    detection.startDetection();
    QVERIFY(detection.isDetecting());
    QCOMPARE(DeviceStorageDetection::pollIntervalMs, 1000);
}

void TestDeviceStorageDetection::storageCapacityIsFreeSpaceInPercent()
{
    FakeDrives fake({{QStringLiteral("MEMORY/")}});
    DeviceStorageDetection detection;
    detection.setDriveLister(fake.lister());
    detection.setStorageKind(StorageKind_InstrumentMemory);
    // The poll comes first because the capacity is taken from the volume of the found path;
    // without one it is 0.
    detection.pollStorage();
    QSignalSpy capacity(&detection, &DeviceStorageDetection::storageCapacityChanged);

    detection.updateStorageCapacity();
    QCOMPARE(capacity.count(), 1);
    const QStorageInfo volume(fake.root(0));
    // 30 GB free of 120 GB would give 25.0. It uses bytesFree(), which can be larger than the
    // space available to the user, since file systems may keep a reserve.
    const double expected = double(volume.bytesFree()) / double(volume.bytesTotal()) * 100.0;
    // Other programs can write to the same volume between the two readings, so the values may
    // differ by less than one percentage point.
    QVERIFY(qAbs(detection.storageCapacity() - expected) < 1.0);
    QVERIFY(detection.storageCapacity() > 0.0 && detection.storageCapacity() <= 100.0);
    QCOMPARE(capacity.at(0).at(0).toDouble(), detection.storageCapacity());
}

// No poll has run, so there is no path and no volume to measure. The update must still send its
// signal once, with 0 instead of the result of a division by a missing size.
void TestDeviceStorageDetection::storageCapacityWithoutVolumeIsZero()
{
    DeviceStorageDetection detection;
    QSignalSpy capacity(&detection, &DeviceStorageDetection::storageCapacityChanged);
    detection.updateStorageCapacity();
    QCOMPARE(capacity.count(), 1);
    QCOMPARE(detection.storageCapacity(), 0.0);
}

TAMVORIN_TEST_GUILESS_MAIN(TestDeviceStorageDetection)
#include "tst_devicestoragedetection.moc"
