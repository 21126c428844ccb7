// The content scan: a storage's link file becomes its list of logged files,
// with titles and times; crafted entries and missing files are skipped, and
// nothing outside the storage root is read.
#include "TestEnvironment.h"
#include "logger/LoggerStorageFixture.h"

#include "core/logger/storage/StorageContentScan.h"
#include "core/measurement/QorbsIdType.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Tamvorin;
using TamvorinTest::LoggerStorageFixture;
using LineEnd = LoggerStorageFixture::LineEnd;

// Lets QVariant carry the enum, which addColumn and QFETCH depend on. The macro specialises a
// template, so it has to stand at global scope with the qualified name.
Q_DECLARE_METATYPE(LoggerStorageFixture::LineEnd)

namespace {

// File name and first row time are built from the same two strings, so they cannot disagree:
// "05_03_2025" and "10_15_00" give 10_15_00.XML and a first row on 5 March 2025 at 10:15:00. A
// string in another format would give an invalid time, not an error.
LoggerStorageFixture::LoggedFile loggedFile(const QString &day, const QString &time, int rows)
{
    LoggerStorageFixture::LoggedFile file;
    file.dayFolder = day;
    file.fileName = time + QStringLiteral(".XML");
    const QDate date = QDate::fromString(day, QStringLiteral("dd_MM_yyyy"));
    file.firstRow = QDateTime(date, QTime::fromString(time, QStringLiteral("HH_mm_ss")));
    file.processStart = file.firstRow;
    file.rowCount = rows;
    file.interval = 2;
    return file;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot with the suffix _data supplies the rows for
// the slot of the same name. As the class is declared in a .cpp file, its moc output has to be
// included at the end.
class TestStorageContentScan : public QObject
{
    Q_OBJECT

private slots:
    void everyEntryIsListedWithTitleAndTimes_data()
    {
        QTest::addColumn<LineEnd>("lineEnd");
        QTest::newRow("CR LF") << LineEnd::CrLf;
        QTest::newRow("LF") << LineEnd::Lf;
    }

    void everyEntryIsListedWithTitleAndTimes()
    {
        QFETCH(LineEnd, lineEnd);
        LoggerStorageFixture storage(lineEnd);

        LoggerStorageFixture::LoggedFile first = loggedFile("05_03_2025", "10_15_00", 30);
        // Application id 28 is expected to come out as the display name of type 12, so the scan
        // has to translate the id and cannot use it as the type.
        first.applicationId = 28;
        first.sensorText = QStringLiteral("ABCDEFGHIJ");
        // The name has to be final before the file is added, because the returned path is compared
        // with the scan's result.
        first.fileName = LoggerStorageFixture::fileNameWithSensor(first.fileName, first.sensorText);
        const QString firstPath = storage.addLoggedFile(first);

        // End information comes from the file when the entry lacks any of it.
        LoggerStorageFixture::LoggedFile second = loggedFile("06_03_2025", "08_00_00", 12);
        // With these options the title has to come from the entry's own text instead of an
        // application id, and the end time from the last row in the file.
        LoggerStorageFixture::EntryOptions named;
        named.useApplicationId = false;
        named.withEndData = false;
        const QString secondPath = storage.addLoggedFile(second, named);

        LoggerStorageFixture::LoggedFile third = loggedFile("06_03_2025", "09_00_00", 4);
        // The entry is altered before it is added, so the file and the entry are written in
        // separate steps here. One missing end field is enough to make the scan ignore the others:
        // End_Date says 2030, yet the time of the file's last row is expected.
        QJsonObject withoutInterval = LoggerStorageFixture::entryFor(third);
        withoutInterval.insert("End_Date", "01.01.2030"); // would be wrong: the file's end counts
        withoutInterval.remove("Interval");
        storage.writeLoggedFile(third);
        storage.addEntry(withoutInterval);
        QVERIFY(storage.writeLinkFile());

        const LoggedFileEntries entries = scanStorageContent(storage.root());
        QCOMPARE(entries.size(), 3);

        // Results keep the order of the link file, so the index is the order of adding.
        QCOMPARE(entries.at(0).filePath, firstPath);
        QCOMPARE(entries.at(0).title, qorbsIdTypeDisplayName(12));
        QCOMPARE(entries.at(0).sensors, first.sensorText);
        QCOMPARE(entries.at(0).startDateTime, first.processStart);
        QCOMPARE(entries.at(0).fileDateTime, QDateTime(QDate(2025, 3, 5), QTime(10, 15, 0)));
        // Row numbers start at 0, so row 29 is the last of 30.
        QCOMPARE(entries.at(0).endDateTime, LoggerStorageFixture::rowTime(first, 29));
        QCOMPARE(entries.at(0).interval, 2);

        QCOMPARE(entries.at(1).filePath, secondPath);
        QCOMPARE(entries.at(1).title, QStringLiteral("TempSensor"));
        QCOMPARE(entries.at(1).endDateTime, LoggerStorageFixture::rowTime(second, 11));
        QCOMPARE(entries.at(1).interval, 2);

        QCOMPARE(entries.at(2).endDateTime, LoggerStorageFixture::rowTime(third, 3));
    }

    void craftedEntriesAreSkippedAndNothingOutsideIsRead()
    {
        LoggerStorageFixture storage;
        QTemporaryDir outside;
        // A well-formed logged file outside the storage, reachable through a link.
        LoggerStorageFixture elsewhere(outside.path());
        const LoggerStorageFixture::LoggedFile secret = loggedFile("06_03_2025", "11_00_00", 3);
        elsewhere.writeLoggedFile(secret);
        // The first argument is the target and the second the link's name: the day folder
        // 07_03_2025 inside the storage leads to the folder outside.
        QVERIFY(QFile::link(outside.path() + "/06_03_2025", storage.root() + "/07_03_2025"));

        // Without end data the scan has to open the logged file to list the entry. With it, an
        // entry could be listed without reading anything, and the test would not show whether a
        // file outside is reached.
        LoggerStorageFixture::EntryOptions withoutEnd;
        withoutEnd.withEndData = false;
        // Starts from a valid entry and replaces just the directory and the file name, so the path
        // is the one thing wrong with it.
        auto crafted = [&](const QString &directory, const QString &file) {
            QJsonObject entry = LoggerStorageFixture::entryFor(secret, withoutEnd);
            entry.insert("directory", directory);
            entry.insert("file", file);
            storage.addEntry(entry);
        };
        storage.addLoggedFile(loggedFile("05_03_2025", "10_00_00", 3), withoutEnd);
        crafted("..", "11_00_00.XML");
        // Passes through a day folder of the storage before it climbs, so a look at the start of
        // the path is not enough to reject it.
        crafted("05_03_2025/../..", "11_00_00.XML");
        crafted(outside.path() + "/06_03_2025", "11_00_00.XML");
        // Here the file part does the climbing, with backslashes: separators on Windows, ordinary
        // name characters on Unix-like systems.
        crafted("05_03_2025", "..\\..\\06_03_2025\\11_00_00.XML");
        crafted("07_03_2025", "11_00_00.XML"); // the link out of the root
        crafted("05_03_2025", "LINKFILE.JS");
        storage.addLine(QStringLiteral("function LogFile_0000(){return {broken json;}"));
        // A good entry after the bad ones shows that the scan goes on past them.
        storage.addLoggedFile(loggedFile("05_03_2025", "12_00_00", 3), withoutEnd);
        QVERIFY(storage.writeLinkFile());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipped"));
        // Each ignoreMessage call accounts for one message, and one that never arrives fails the
        // test. With the call above, at least six warnings have to contain "skipped".
        for (int i = 0; i < 5; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("skipped"));
        const LoggedFileEntries entries = scanStorageContent(storage.root());
        QStringList paths;
        for (const LoggedFileEntry &entry : entries)
            paths.append(entry.filePath);
        QCOMPARE(paths, (QStringList{ storage.root() + "/05_03_2025/10_00_00.XML",
                                      storage.root() + "/05_03_2025/12_00_00.XML" }));
    }

    void missingLoggedFileSkipsOnlyItsEntry()
    {
        LoggerStorageFixture storage;
        LoggerStorageFixture::EntryOptions withoutEnd;
        withoutEnd.withEndData = false;
        storage.addLoggedFile(loggedFile("05_03_2025", "10_00_00", 3), withoutEnd);
        const QString missing = storage.addLoggedFile(loggedFile("05_03_2025", "11_00_00", 3), withoutEnd);
        QVERIFY(QFile::remove(missing));
        // With its end data in the entry a missing file is listed: the scan does not open it.
        const QString listed = storage.addLoggedFile(loggedFile("05_03_2025", "12_00_00", 3));
        QVERIFY(QFile::remove(listed));
        storage.addLoggedFile(loggedFile("05_03_2025", "13_00_00", 3), withoutEnd);
        QVERIFY(storage.writeLinkFile());

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read"));
        const LoggedFileEntries entries = scanStorageContent(storage.root());
        QCOMPARE(entries.size(), 3);
        // The entry of 11_00_00 is gone, so the third one added moves up to index 1.
        QCOMPARE(entries.at(1).filePath, listed);
        QVERIFY(entries.at(2).filePath.endsWith("13_00_00.XML"));
    }

    // A link file cut off within an entry lists the entries before the cut and
    // says that it ends early (it said nothing).
    void linkFileCutOffSaysItEndsEarly()
    {
        LoggerStorageFixture storage;
        storage.addLoggedFile(loggedFile("05_03_2025", "10_00_00", 3));
        storage.addLoggedFile(loggedFile("05_03_2025", "11_00_00", 3));
        QVERIFY(storage.writeLinkFile());
        // Starts as true so that the false expected after the scan must have been written by it.
        bool endsEarly = true;
        QCOMPARE(scanStorageContent(storage.root(), {}, {}, &endsEarly).size(), 2);
        QVERIFY(!endsEarly);

        QFile link(storage.linkFilePath());
        QVERIFY(link.open(QIODevice::ReadOnly));
        const QByteArray bytes = link.readAll();
        link.close();
        // Searching from one past the first match finds the second entry. If there is none the
        // result is -1, which the next check catches.
        const qsizetype secondEntry = bytes.indexOf("function LogFile_", bytes.indexOf("function LogFile_") + 1);
        QVERIFY(secondEntry > 0);
        QVERIFY(link.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The text searched for is 17 bytes long, so 40 bytes keep the start of the second entry
        // and lose the rest.
        const QByteArray cut = bytes.left(secondEntry + 40);
        QCOMPARE(link.write(cut), cut.size());
        link.close();
        const LoggedFileEntries entries = scanStorageContent(storage.root(), {}, {}, &endsEarly);
        QCOMPARE(entries.size(), 1);
        QVERIFY(entries.first().filePath.endsWith("10_00_00.XML"));
        QVERIFY(endsEarly);
    }

    // A logged file lying in the storage is not found without a link file: the scan does not
    // search the folders. An empty root gives an empty list as well.
    void noLinkFileGivesAnEmptyList()
    {
        LoggerStorageFixture storage;
        storage.writeLoggedFile(loggedFile("05_03_2025", "10_00_00", 3));
        QVERIFY(scanStorageContent(storage.root()).isEmpty());
        QVERIFY(scanStorageContent(QString()).isEmpty());
    }

    void abortEndsTheScanAndProgressCountsWholePercents()
    {
        LoggerStorageFixture storage;
        for (int i = 0; i < 300; ++i) {
            LoggerStorageFixture::LoggedFile file = loggedFile("05_03_2025", "10_00_00", 0);
            // Minutes and seconds come from the counter, so the names differ: 75 gives
            // 10_01_15.XML. The files themselves are never written, as the entries carry their end
            // data.
            file.fileName = QStringLiteral("10_%1_%2.XML").arg(i / 60, 2, 10, QChar('0')).arg(i % 60, 2, 10, QChar('0'));
            storage.addEntry(LoggerStorageFixture::entryFor(file));
        }
        QVERIFY(storage.writeLinkFile());

        QList<double> progress;
        const LoggedFileEntries all = scanStorageContent(storage.root(), {}, [&](double p) { progress.append(p); });
        QCOMPARE(all.size(), 300);
        // Whole percents from 0 to 100 allow at most 101 reports, although there are 300 entries.
        // The loop below demands rising values, so no percent is reported twice.
        QVERIFY(progress.size() <= 101);
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY(progress.at(i) > progress.at(i - 1));
        QCOMPARE(progress.last(), 100.0);

        int asked = 0;
        // The first 50 questions are answered with false and the 51st ends the scan. What was
        // listed until then is returned, not thrown away.
        const LoggedFileEntries some = scanStorageContent(storage.root(), [&] { return ++asked > 50; });
        QVERIFY(some.size() > 0);
        QVERIFY(some.size() < 50);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestStorageContentScan)
#include "tst_storagecontentscan.moc"
