// The logged-data parser as applets use it: storages chosen and watched,
// scans, imports and removals on worker threads whose results reach the
// parser on its own thread only, aborts, and series from an instrument memory.
#include "TestEnvironment.h"
#include "logger/LoggerStorageFixture.h"

#include "core/device/Clock.h"
#include "core/device/memory/LoggedFileData.h"
#include "core/logger/storage/LoggedDataParserM6150.h"
#include "core/measurement/DataObjectModel.h"
#include "core/measurement/Units.h"
#include "core/storage/StorageKind.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cmath>
#include <memory>

using namespace Tamvorin;
using TamvorinTest::LoggerStorageFixture;

namespace {

// An upper bound in milliseconds, not a delay: the waits return as soon as their signal arrives,
// so the full 20 seconds pass only when a signal stays out.
constexpr int WaitMs = 20000;

// A constant time makes date fallbacks comparable: headerTextsOfAnImport expects the parser to
// take 1 June 2025 from here when the header has no date.
class FixedClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime(QDate(2025, 6, 1), QTime(12, 0, 0)); }
};

// The one string gives both the file name and the time of the first row, so it must have the form
// HH_mm_ss: "10_15_00" becomes 10_15_00.XML with a first row at 10:15:00 on 5 March 2025. Text in
// another form would not fail here, because QDateTime replaces an invalid time with midnight.
LoggerStorageFixture::LoggedFile loggedFile(const QString &time, int rows = 10)
{
    LoggerStorageFixture::LoggedFile file;
    file.fileName = time + QStringLiteral(".XML");
    file.firstRow = QDateTime(QDate(2025, 3, 5), QTime::fromString(time, QStringLiteral("HH_mm_ss")));
    file.processStart = file.firstRow;
    file.rowCount = rows;
    return file;
}

// Records the signals of a parser in order, with the thread each one ran on.
class SignalOrder : public QObject
{
public:
    // The inner lambda takes no arguments, which lets it connect to signals of differing
    // signatures. It copies the name pointer, and the names are string literals, so they stay
    // valid after the constructor has returned.
    explicit SignalOrder(LoggedDataParserM6150 *parser)
    {
        auto record = [this](const char *name) {
            return [this, name] {
                names.append(QString::fromLatin1(name));
                threads.append(QThread::currentThread());
            };
        };
        connect(parser, &LoggedDataParserM6150::importStorageFileDataStarted, this, record("started"));
        connect(parser, &LoggedDataParserM6150::importFromLogfileProgressChanged, this, record("progress"));
        connect(parser, &LoggedDataParserM6150::deviceDataSortedByIdChanged, this, record("header"));
        connect(parser, &LoggedDataParserM6150::parsedStorageFileDataChanged, this, record("parsed"));
        connect(parser, &LoggedDataParserM6150::importFromLogfileFinished, this, record("finished"));
        connect(parser, &LoggedDataParserM6150::importFromStorageContentFinished, this, record("scanned"));
        connect(parser, &LoggedDataParserM6150::storagePathChanged, this, record("path"));
    }

    // How often progress is reported depends on the import, so exact sequences are compared
    // without it. The filter works on a copy; names keeps its progress entries and stays index by
    // index in step with threads.
    QStringList withoutProgress() const
    {
        QStringList result = names;
        result.removeAll(QStringLiteral("progress"));
        return result;
    }

    QStringList names;
    QList<QThread *> threads;
};

// A log-process list as the data-logger pages hand it over.
std::unique_ptr<DataObjectModel> logProcess(const QStringList &paths)
{
    // The caller owns the list and has to keep it until the removal has finished, as the tests do
    // by holding it in a local variable across the wait.
    auto list = std::make_unique<DataObjectModel>();
    for (const QString &path : paths) {
        // The list is handed to the entry as its parent, in the usual Qt way, so nothing here
        // deletes the entry itself.
        auto *file = new LoggedFileData(list.get());
        file->setFilePath(path);
        list->append(file);
    }
    return list;
}

} // namespace

// Qt Test runs the private slots one after another on the same object. Each builds its own parser
// and, where needed, its own storage folder, so the clock is the only thing they share and their
// order does not matter.
class TestLoggedDataParser : public QObject
{
    Q_OBJECT

private:
    // Parsers receive a plain pointer to this member. It outlives them, because they are locals of
    // the test functions.
    FixedClock m_clock;

    std::unique_ptr<LoggedDataParserM6150> makeParser(const QString &localRoot = QString())
    {
        auto parser = std::make_unique<LoggedDataParserM6150>();
        parser->setClock(&m_clock);
        // An empty drive list keeps drives plugged into the test machine out of the results. Tests
        // that need a drive replace the lister with the fixture's own.
        parser->setDriveLister([] { return QStringList(); });
        // Without a root the parser keeps its own default, which suits tests that never select the
        // local storage.
        if (!localRoot.isEmpty())
            parser->setLocalStorageRoot(localRoot);
        return parser;
    }

    // Selects the local storage and waits for its scan.
    static bool scanLocal(LoggedDataParserM6150 &parser)
    {
        // The spy has to exist before the scan starts. Its wait() counts only signals emitted
        // after it is called, so this helper relies on the scan finishing through the event loop.
        // It does not suit a missing folder, where no scan starts and the wait would run out.
        QSignalSpy scanned(&parser, &LoggedDataParserM6150::importFromStorageContentFinished);
        parser.initStorage(LoggedDataParserM6150::StorageLocalHarddrive);
        return scanned.wait(WaitMs);
    }

private slots:
    // The LOGGER folder is never created below the temporary directory. The counts are compared
    // directly after initStorage(), with no event loop in between, so the empty content list and
    // both signals must be there when the call returns.
    void localStorageWithoutFolderIsEmpty()
    {
        QTemporaryDir appData;
        auto parser = makeParser(appData.path() + "/LOGGER");
        QSignalSpy parsed(parser.get(), &LoggedDataParserM6150::parsedStorageFileDataChanged);
        QSignalSpy path(parser.get(), &LoggedDataParserM6150::storagePathChanged);
        QSignalSpy scanStarted(parser.get(), &LoggedDataParserM6150::importFromStorageContentStarted);
        parser->initStorage(LoggedDataParserM6150::StorageLocalHarddrive);
        QCOMPARE(parsed.count(), 1);
        QCOMPARE(path.count(), 1);
        QCOMPARE(path.first().first().toString(), appData.path() + "/LOGGER");
        QVERIFY(parser->storageContent());
        QCOMPARE(parser->storageContent()->count(), 0);
        QVERIFY(!parser->isWorking());
        // Lets the event loop run, so that a scan start that was merely queued would still be
        // counted.
        QTest::qWait(50);
        QCOMPARE(scanStarted.count(), 0);
    }

    void scanFillsTheContentListOnItsOwnThread()
    {
        QTemporaryDir appData;
        LoggerStorageFixture storage(appData.path() + "/LOGGER");
        storage.addLoggedFile(loggedFile("10_00_00"));
        storage.addLoggedFile(loggedFile("11_00_00"));
        QVERIFY(storage.writeLinkFile());

        auto parser = makeParser(storage.root());
        SignalOrder order(parser.get());
        // Kept for the pointer comparison below: a scan hands over a new list object instead of
        // filling the old one, so pointers to the list must be fetched again afterwards.
        QObject *listBefore = parser->storageContent();
        QVERIFY(scanLocal(*parser));
        QCOMPARE(parser->storageContent()->count(), 2);
        QVERIFY(parser->storageContent() != listBefore);
        QCOMPARE(parser->storageContent()->get(1)->filePath(), storage.root() + "/05_03_2025/11_00_00.XML");
        // A QObject belongs to a thread, and entries created by a worker have to be moved to the
        // parser's thread before they are handed over. Otherwise their events would depend on a
        // thread that may have ended.
        QCOMPARE(parser->storageContent()->get(1)->thread(), parser->thread());
        // The path is announced when it is set and again when its content is known.
        QCOMPARE(order.names, (QStringList{ "parsed", "path", "scanned", "path" }));
        for (QThread *thread : std::as_const(order.threads))
            QCOMPARE(thread, parser->thread());
    }

    void loggerDriveIsFoundByTheDetection()
    {
        LoggerStorageFixture storage;
        storage.addMemoryFolder();
        storage.addLoggedFile(loggedFile("10_00_00"));
        QVERIFY(storage.writeLinkFile());

        auto parser = makeParser();
        parser->setDriveLister(storage.driveLister());
        parser->startStorageDetection(StorageKind_DeviceLineLogger);
        QSignalSpy scanned(parser.get(), &LoggedDataParserM6150::importFromStorageContentFinished);
        // Polling by hand makes the detection look at the drives now, after the spy has been set
        // up, so the test does not depend on a timer.
        parser->storageDetection()->pollStorage();
        QVERIFY(scanned.wait(WaitMs));
        QCOMPARE(parser->storagePath(), QDir::cleanPath(storage.root()));
        QVERIFY(parser->isStorageConnected());
        QCOMPARE(parser->storageContent()->count(), 1);
        parser->stopStorageDetection();
        // Stopping the detection also resets the connected state, although the folder is still
        // there.
        QVERIFY(!parser->isStorageConnected());
    }

    // The local scan first fills the list with one entry. Detecting an instrument memory
    // afterwards must announce its path once and leave that same list object, with its entry, in
    // place.
    void instrumentMemoryPathNeitherScansNorResets()
    {
        LoggerStorageFixture storage;
        storage.addLoggedFile(loggedFile("10_00_00"));
        QVERIFY(storage.writeLinkFile());
        auto parser = makeParser(storage.root());
        QVERIFY(scanLocal(*parser));
        StorageContentList *list = parser->storageContent();

        // Detection starts while the lister still returns no drives. The drive therefore first
        // appears at the explicit poll, when both spies are already listening.
        parser->startStorageDetection(StorageKind_InstrumentMemory);
        parser->setDriveLister(storage.driveLister()); // an empty drive counts as a memory drive
        QSignalSpy path(parser.get(), &LoggedDataParserM6150::storagePathChanged);
        QSignalSpy started(parser.get(), &LoggedDataParserM6150::importFromStorageContentStarted);
        parser->storageDetection()->pollStorage();
        QCOMPARE(path.count(), 1);
        QCOMPARE(parser->storageContent(), list);
        QCOMPARE(list->count(), 1);
        // Gives a wrongly queued scan the chance to start before the count is taken.
        QTest::qWait(50);
        QCOMPARE(started.count(), 0);
    }

    void importHandsItsResultsOverOnTheParsersThread()
    {
        LoggerStorageFixture storage;
        LoggerStorageFixture::LoggedFile file = loggedFile("10_15_00", 500);
        file.serialNumber.clear(); // shown as "----"
        const QString path = storage.writeLoggedFile(file);

        auto parser = makeParser();
        // Leaves an old date in the device data, so that the measDate check below fails unless the
        // import replaces it with 5 March 2025 from the file.
        parser->deviceData()->update({}, QDateTime(QDate(2020, 1, 1), QTime(1, 1))); // a previous log's date
        SignalOrder order(parser.get());
        QSignalSpy finished(parser.get(), &LoggedDataParserM6150::importFromLogfileFinished);
        // The return value tells only that the import was accepted. Whether it succeeded comes
        // later, as the first argument of the finished signal.
        QVERIFY(parser->importFromLogfile(path));
        QVERIFY(finished.wait(WaitMs));

        QCOMPARE(finished.first().at(0).toBool(), true);
        QCOMPARE(finished.first().at(1).toString(), QStringLiteral("Finished"));
        // The order is a contract for the pages: header and table are announced before the finish,
        // so a handler of the finished signal finds both in place.
        QCOMPARE(order.withoutProgress(), (QStringList{ "started", "header", "parsed", "finished" }));
        for (QThread *thread : std::as_const(order.threads))
            QCOMPARE(thread, parser->thread());

        QCOMPARE(parser->loggedData().rowCount(), 500);
        QCOMPARE(parser->availableConfigurations().size(), 1);
        QCOMPARE(parser->currentQorbsId(), 12);
        QCOMPARE(parser->startDate(), QDate(2025, 3, 5));
        QVERIFY(parser->errorText().isEmpty());
        QCOMPARE(parser->deviceData()->deviceType(), file.device);
        QCOMPARE(parser->deviceData()->deviceSerial(), QStringLiteral("----"));
        QCOMPARE(parser->deviceData()->deviceManu(), QStringLiteral("Quelvaris GmbH"));
        QCOMPARE(parser->deviceData()->measDate(), QLocale().toString(QDate(2025, 3, 5), QLocale::LongFormat));
        // The chart item reads the table through the property.
        const auto table = parser->property("loggedData").value<LoggedDataType>();
        QCOMPARE(table.rowCount(), 500);
    }

    void failedImportReportsItsMessage()
    {
        LoggerStorageFixture storage;
        // The root element is never closed, so the XML breaks off and reading must fail.
        const QString path = storage.writeFile("05_03_2025/10_15_00.XML", "<Measurement><V0/>");
        auto parser = makeParser();
        // Puts one row into the table first: the first column { 0.0 } holds the time, { 1.0 } the
        // single channel. Without old content the clearing checked below would prove nothing.
        parser->importLocalLoggerData(QDateTime::currentDateTime(), { { 0.0 }, { 1.0 } }, { MeasurementValueDescription() }, {});
        QCOMPARE(parser->loggedData().rowCount(), 1);

        QSignalSpy finished(parser.get(), &LoggedDataParserM6150::importFromLogfileFinished);
        QSignalSpy parsed(parser.get(), &LoggedDataParserM6150::parsedStorageFileDataChanged);
        parser->importFromLogfile(path);
        QCOMPARE(parser->loggedData().channelCount(), 0); // cleared at once
        QVERIFY(finished.wait(WaitMs));
        QCOMPARE(finished.first().at(0).toBool(), false);
        QCOMPARE(finished.first().at(1).toString(), QStringLiteral("Can't read file %1.").arg(path));
        QCOMPARE(parser->errorText(), finished.first().at(1).toString());
        // The parsed signal is emitted on failure too, so views bound to the table learn that it
        // is now empty.
        QCOMPARE(parsed.count(), 1);
        QCOMPARE(parser->loggedData().rowCount(), 0);
    }

    void abortBeforeAndDuringAnImport_data()
    {
        QTest::addColumn<bool>("waitForProgress");
        QTest::newRow("before the job starts") << false;
        QTest::newRow("while it reads rows") << true;
    }

    void abortBeforeAndDuringAnImport()
    {
        QFETCH(bool, waitForProgress);
        LoggerStorageFixture storage;
        // With 200000 rows the import is meant to be still running when the abort arrives; a small
        // file could finish first and report success.
        const QString path = storage.writeLoggedFile(loggedFile("10_15_00", 200000));
        auto parser = makeParser();
        QSignalSpy finished(parser.get(), &LoggedDataParserM6150::importFromLogfileFinished);
        QSignalSpy progress(parser.get(), &LoggedDataParserM6150::importFromLogfileProgressChanged);
        parser->importFromLogfile(path);
        // Three progress signals show that the job is already reading. In the other data row the
        // abort follows the start directly, before the event loop has run.
        if (waitForProgress)
            QTRY_VERIFY_WITH_TIMEOUT(progress.count() >= 3, WaitMs);
        parser->abortImport();
        // The wait needs a signal emitted after this point, so an abort has to report its finish
        // through the event loop and not from inside abortImport().
        QVERIFY(finished.wait(WaitMs));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toBool(), false);
        QCOMPARE(finished.first().at(1).toString(), QStringLiteral("Log file import aborted!"));
        QCOMPARE(parser->loggedData().rowCount(), 0);
        QCOMPARE(parser->loggedData().channelCount(), 0);
        // An abort is no error: its text arrives with the finished signal, but errorText() stays
        // empty, unlike after a failed import.
        QVERIFY(parser->errorText().isEmpty());
    }

    // Both imports report a finish, the aborted one first. The three rows and the device name
    // SECOND then show that the late end of the first job did not overwrite the result of the
    // second.
    void newImportAbortsThePreviousOne()
    {
        LoggerStorageFixture storage;
        const QString large = storage.writeLoggedFile(loggedFile("10_15_00", 200000));
        LoggerStorageFixture::LoggedFile small = loggedFile("11_00_00", 3);
        small.device = QStringLiteral("SECOND");
        const QString second = storage.writeLoggedFile(small);

        auto parser = makeParser();
        QSignalSpy finished(parser.get(), &LoggedDataParserM6150::importFromLogfileFinished);
        parser->importFromLogfile(large);
        parser->importFromLogfile(second);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, WaitMs);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(finished.at(1).at(0).toBool(), true);
        QCOMPARE(parser->loggedData().rowCount(), 3);
        QCOMPARE(parser->deviceData()->deviceType(), QStringLiteral("SECOND"));
    }

    void removalRenumbersAndDropsEmptiedDayFolders()
    {
        QTemporaryDir appData;
        LoggerStorageFixture storage(appData.path() + "/LOGGER");
        LoggerStorageFixture::LoggedFile first = loggedFile("10_00_00");
        LoggerStorageFixture::LoggedFile middle = loggedFile("11_00_00");
        // The middle file is alone in its day folder, so deleting it empties the folder, which
        // must then disappear as well.
        middle.dayFolder = QStringLiteral("06_03_2025");
        LoggerStorageFixture::LoggedFile last = loggedFile("12_00_00");
        storage.addLoggedFile(first);
        const QString middlePath = storage.addLoggedFile(middle);
        const QString lastPath = storage.addLoggedFile(last);
        // Written to disk without an entry in the link file. The removal must delete such a file
        // too.
        const QString unlisted = storage.writeLoggedFile(loggedFile("13_00_00"));
        QVERIFY(storage.writeLinkFile());
        QTemporaryDir outside;
        // Same day folder and file name as the first logged file, but under another root. A
        // removal that compared only the relative part would take the wrong file or drop the wrong
        // entry.
        const QString foreign = outside.path() + "/05_03_2025/10_00_00.XML";
        LoggerStorageFixture(outside.path()).writeLoggedFile(first);

        auto parser = makeParser(storage.root());
        QVERIFY(scanLocal(*parser));
        QSignalSpy removed(parser.get(), &LoggedDataParserM6150::removeLogProcessFinished);
        QSignalSpy failed(parser.get(), &LoggedDataParserM6150::removeLogProcessFailed);
        // Has to be registered before the removal runs. Qt Test also fails the test if the message
        // never comes, so this line checks that the skipped foreign file is reported; it counts as
        // a warning and not as a failed removal.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Not removed"));
        auto list = logProcess({ middlePath, unlisted, foreign });
        parser->removeLogProcesses(list.get());
        QVERIFY(removed.wait(WaitMs));
        QCOMPARE(failed.count(), 0);

        QVERIFY(!QFile::exists(middlePath));
        QVERIFY(!QFile::exists(unlisted));
        QVERIFY(!QDir(storage.root() + "/06_03_2025").exists());
        QVERIFY(QFile::exists(foreign)); // outside the storage: never deleted
        QVERIFY(QFile::exists(lastPath));
        const QStringList lines = storage.readLinkFileLines();
        // Traced by index: 0 is the empty line, 1 and 2 belong to the first file, 3 and 4 to the
        // last one, and 5 is the empty rest after the final line end.
        QCOMPARE(lines.size(), 6); // empty line, two entries with comments, empty after the last line end
        // Entries are numbered from zero. The last file was third, so it had 0002 and must move up
        // to 0001 once the middle entry is gone. The number stands in both lines of an entry, at
        // different columns, and both must change together.
        QCOMPARE(lines.at(3).mid(17, 4), QStringLiteral("0001"));
        QCOMPARE(lines.at(4).mid(8, 4), QStringLiteral("0001"));
        QVERIFY(lines.at(3).contains("12_00_00.XML"));

        // As the data-logger applet does next: a new scan lists what is left.
        QVERIFY(scanLocal(*parser));
        QCOMPARE(parser->storageContent()->count(), 2);
    }

    // If the link file cannot be rewritten, the data files must stay, or its entries would point
    // to files that no longer exist. The removal still sends its finished signal, with one failure
    // beside it, so callers can wait for the finish in both cases.
    void readOnlyLinkFileKeepsTheDataFiles()
    {
        LoggerStorageFixture storage;
        const QString path = storage.addLoggedFile(loggedFile("10_00_00"));
        QVERIFY(storage.writeLinkFile());
        const QStringList before = storage.readLinkFileLines();
        QVERIFY(QFile::setPermissions(storage.linkFilePath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));

        auto parser = makeParser(storage.root());
        QVERIFY(scanLocal(*parser));
        QSignalSpy removed(parser.get(), &LoggedDataParserM6150::removeLogProcessFinished);
        QSignalSpy failed(parser.get(), &LoggedDataParserM6150::removeLogProcessFailed);
        auto list = logProcess({ path });
        parser->removeLogProcesses(list.get());
        QVERIFY(removed.wait(WaitMs));
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.first().first().toString().contains("read-only"));
        QVERIFY(QFile::exists(path));
        QCOMPARE(storage.readLinkFileLines(), before);
    }

    void seriesFromAnInstrumentMemory()
    {
        auto parser = makeParser();
        QSignalSpy done(parser.get(), &LoggedDataParserM6150::importOfLocalLoggerDataFinished);
        const QDateTime start(QDate(2025, 3, 5), QTime(9, 0, 0));
        // Two columns but no channel description: the series is refused and the table stays empty.
        // The result is read without a wait, because this import runs inside the call.
        parser->importLocalLoggerData(start, { { 0.0, 1.9, 2.0 }, { 1, 2, 3 } }, {}, {});
        QCOMPARE(done.last().first().toBool(), false);
        QCOMPARE(parser->loggedData().rowCount(), 0);
        QCOMPARE(parser->loggedData().channelCount(), 0);

        MeasurementValueDescription celsius;
        celsius.id = 16;
        celsius.qorbsId = 16;
        celsius.unit = UNIT_TEMP_celsius;
        MeasurementValueDescription pressure;
        pressure.id = 11;
        pressure.unit = UNIT_PRESSURE_Pa;
        // The first column holds seconds since the start, and each further column is one channel
        // with its description and the unit of the delivered values. Three columns therefore go
        // with two descriptions and two units.
        parser->importLocalLoggerData(start, { { 0.0, 1.9, 2.0 }, { 100, 0, -40 }, { 1, 2, 3 } }, { celsius, pressure },
                                      { UNIT_TEMP_celsius, UNIT_PRESSURE_hPa });
        QCOMPARE(done.last().first().toBool(), true);
        const LoggedDataType &table = parser->loggedData();
        QCOMPARE(table.rowCount(), 3);
        QCOMPARE(table.dateTimeAt(0), start);
        QCOMPARE(table.dateTimeAt(1), start.addSecs(1)); // the fraction is dropped
        QCOMPARE(table.dateTimeAt(2), start.addSecs(2));
        // The arguments are channel, then row. Celsius arrives in the channel's own unit, so the
        // value stays as delivered.
        QCOMPARE(table.value(0, 0), 100.0);
        QCOMPARE(table.value(1, 2), 300.0); // 3 hPa in the channel's Pa
        // Comes from the first channel; the pressure description sets no such id.
        QCOMPARE(parser->currentQorbsId(), 16);
    }

    void headerTextsOfAnImport()
    {
        auto parser = makeParser();
        parser->addHeaderEntity(248, QString());
        parser->addHeaderEntity(241, QStringLiteral("TV LOGGER 2"));
        parser->addHeaderEntity(2, QString());
        // The same id is added twice, first empty and then with a text. The entity collection
        // keeps both, while the map by id has to end up with the text, as the measTime check
        // shows.
        parser->addHeaderEntity(2, QStringLiteral("10:15:00"));
        QCOMPARE(parser->headerEntities().count(2), 2);
        QSignalSpy header(parser.get(), &LoggedDataParserM6150::deviceDataSortedByIdChanged);
        parser->setDeviceDataSortedById(entityMapById(parser->headerEntities()));
        QCOMPARE(header.count(), 1);
        QCOMPARE(parser->deviceData()->deviceSerial(), QStringLiteral("----"));
        QCOMPARE(parser->deviceData()->deviceType(), QStringLiteral("TV LOGGER 2"));
        QCOMPARE(parser->deviceData()->measTime(), QStringLiteral("10:15:00"));
        // No date in the header: the clock's.
        QCOMPARE(parser->deviceData()->measDate(), QLocale().toString(m_clock.now().date(), QLocale::ShortFormat));
    }
};

// The class is declared in a source file, so the moc output has to be included below, after the
// full class definition; without it the Q_OBJECT class would not link.
TAMVORIN_TEST_GUILESS_MAIN(TestLoggedDataParser)
#include "tst_loggeddataparser.moc"
