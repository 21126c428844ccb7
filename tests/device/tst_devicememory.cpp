/*
 * Tests DeviceMemory on real folders: temporary ones for the customer database and fixture trees
 * for stored measurements. Database tests create or read a list, edit its entries, write it and
 * then compare the raw bytes on disk, so that the class is not checked merely against itself.
 * Memory tests read link files below a folder and follow the resulting chain from list to block to
 * measurement. A read builds a new list, announces it by signal and leaves the previous one alive
 * until deferred deletion, and the lifetime tests depend on that order.
 */
#include "TestEnvironment.h"

#include "core/connection/DeviceCodePages.h"
#include "core/device/memory/DeviceDatabaseEntryList.h"
#include "core/device/memory/DeviceDatabaseEntryValue.h"
#include "core/device/memory/DeviceMemory.h"
#include "core/device/memory/DeviceMemoryDataValue.h"
#include "core/device/memory/DeviceMemoryDataValueList.h"
#include "core/device/memory/DeviceMemoryMeasurementValue.h"
#include "core/device/memory/DeviceMemoryPath.h"
#include "core/measurement/QorbsIdType.h"

#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

using namespace Tamvorin;

namespace {

const QByteArray Cp1250 = QByteArrayLiteral("windows-1250");

// Opened without text mode, so line endings arrive as stored and the checks for carriage returns
// mean something on any platform. A file that cannot be opened gives an empty array, just like an
// empty file.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A short or failed write is reported as false, since write() then returns fewer bytes or -1.
// Existing content is truncated.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Objects given to deleteLater() are removed when control returns to an event loop, and the tests
// do not return to one while they run. Sending the pending events of this type, with no receiver
// named, does it at a known point.
void runDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString databasePath(const QString &folder)
{
    return folder + QStringLiteral("/DATABASE.CSV");
}

// Customer names as technicians in Poland and the Czech Republic type them.
QString customerName(int i)
{
    static const QStringList names = { QStringLiteral("Łódź Wiśniewski"), QStringLiteral("Żaneta Kaźmierczak"),
                                       QStringLiteral("Jiří Dvořák"), QStringLiteral("Šárka Nováková"),
                                       QStringLiteral("Gęślą Jaźń") };
    // The five names repeat, and the number keeps them distinct: 7 % 5 = 2 gives "Jiří Dvořák 7".
    // A swapped or lost record is therefore noticed.
    return names.at(i % names.size()) + QStringLiteral(" %1").arg(i);
}

// Sorts by directory so that the tests do not depend on the order in which folders are visited.
// The vector holds borrowed pointers; the blocks stay with the list and die with it.
QList<DeviceMemoryDataValue *> blocksByDirectory(const DeviceMemoryDataValueList *list)
{
    QList<DeviceMemoryDataValue *> blocks;
    for (int i = 0; i < list->count(); ++i)
        blocks.append(list->get(i));
    std::sort(blocks.begin(), blocks.end(), [](const DeviceMemoryDataValue *a, const DeviceMemoryDataValue *b) {
        return a->directory() < b->directory();
    });
    return blocks;
}

// The model returns rows as a general object type, so a cast is needed. It gives null if the row
// holds something else.
DeviceMemoryMeasurementValue *measurementAt(const DeviceMemoryDataValue *block, int row)
{
    return qobject_cast<DeviceMemoryMeasurementValue *>(block->measurementValues()->get(row));
}

// Builds a minimal link file: a script line that assigns an object with an empty list of
// measurements. Just the directory varies, and the tests make it match the folder the file lies
// in.
QString linkFileText(const QString &directory)
{
    return QStringLiteral("var skarveth_memory_block_data = {\"directory\":\"%1\",\"main_tag\":\"T\","
                          "\"measurements\":[\r\n]\r\n};\r\n")
            .arg(directory);
}

} // namespace

// Slots run in this order, but each makes its own DeviceMemory, and whatever is written goes to a
// temporary folder that disappears with the slot. They can therefore be run singly or reordered.
class TestDeviceMemory : public QObject
{
    Q_OBJECT
private slots:
    // Customer database
    void customerDatabaseRoundTripsInTheInstrumentCodePage_data();
    void customerDatabaseRoundTripsInTheInstrumentCodePage();
    void createdDatabaseHolds990EmptyRecords();
    void shortAndOddLinesOfAFile();
    void crLfFileCanBeWrittenBack();
    void refusedWriteLeavesTheFileAsItWas_data();
    void refusedWriteLeavesTheFileAsItWas();
    void failedWriteIsReported();
    void missingDatabaseGivesEmptyList();
    void replacedEntryListIsDeletedAfterTheHandOver();

    // Stored measurements
    void memoryTreeGivesBlocksAndMeasurements();
    void craftedLinkFilesAreRefused();
    void symbolicLinksAreNotFollowed();
    void missingMemoryFolderGivesEmptyList();
    void readingTwiceHandsOverThenDeletes();

    // Ownership towards QML
    void rowsSurviveScriptGarbageCollection();
};

void TestDeviceMemory::customerDatabaseRoundTripsInTheInstrumentCodePage_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<int>("named");
    QTest::addColumn<QByteArray>("letterBytes"); // "ś" in the code page
    // The letter has a different byte in the two code pages, 9C against B6, so a writer that
    // ignores the chosen codec fails one of the rows. 990 fills the file completely, while 5
    // leaves 985 empty records behind the named ones.
    QTest::newRow("windows-1250, full") << Cp1250 << 990 << QByteArray("\x9C");
    QTest::newRow("windows-1250, a few") << Cp1250 << 5 << QByteArray("\x9C");
    QTest::newRow("ISO-8859-2, full") << QByteArrayLiteral("ISO-8859-2") << 990 << QByteArray("\xB6");
}

void TestDeviceMemory::customerDatabaseRoundTripsInTheInstrumentCodePage()
{
    QFETCH(QByteArray, codec);
    QFETCH(int, named);
    QFETCH(QByteArray, letterBytes);
    QTemporaryDir temp;
    DeviceMemory writer;
    writer.setCodecName(codec);
    QVERIFY(writer.createDeviceDatabase(temp.path()));
    // Fetched after the create call, because that call replaces the list and an earlier pointer
    // would refer to the old one.
    DeviceDatabaseEntryList *list = writer.deviceDatabaseEntryList();
    for (int i = 0; i < named; ++i) {
        DeviceDatabaseEntryValue *entry = list->newEntry();
        entry->setEntryName(customerName(i));
        entry->setSubTag1(QStringLiteral("ul. Świętokrzyska %1").arg(i));
        entry->setSubTag7(QStringLiteral("kocioł gazowy"));
        // Placed between two named entries, so skipping it must not leave a gap: the reader below
        // expects name 2 directly after name 1. In the full rows the list then holds 991 entries
        // but still fits 990 records.
        if (i == 1)
            list->newEntry(); // an entry without a name is not written
    }
    QVERIFY2(writer.writeDeviceDatabase(temp.path()), qPrintable(writer.errorString()));
    QVERIFY(writer.errorString().isEmpty());

    const QByteArray bytes = readBytes(databasePath(temp.path()));
    // The number of lines does not depend on how many entries have names; unused records are
    // written as empty lines of separators.
    QCOMPARE(bytes.count('\n'), 990);
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(bytes.contains(letterBytes));
    QVERIFY(!bytes.contains(QStringLiteral("ś").toUtf8())); // not the UTF-8 of a desktop locale
    // A record is the name followed by seven sub tags. With sub tags 2 to 6 empty, six separators
    // stand between the first and the seventh.
    QVERIFY(bytes.startsWith(encodeDeviceText(customerName(0) + QStringLiteral(";ul. Świętokrzyska 0;;;;;;kocioł gazowy\n"),
                                              codec)));

    // A second object makes sure the entries come from the file and not from memory. The file does
    // not name its code page, so the reader has to be given the same codec.
    DeviceMemory reader;
    reader.setCodecName(codec);
    QSignalSpy spy(&reader, &DeviceMemory::deviceDatabaseEntryListChanged);
    reader.readDeviceDatabase(temp.path());
    QCOMPARE(spy.count(), 1);
    const DeviceDatabaseEntryList *read = reader.deviceDatabaseEntryList();
    // The empty records that fill the file up to 990 must not come back as entries.
    QCOMPARE(read->count(), named);
    for (int i = 0; i < named; ++i) {
        const DeviceDatabaseEntryValue *entry = read->get(i);
        QCOMPARE(entry->entryName(), customerName(i));
        QCOMPARE(entry->subTag1(), QStringLiteral("ul. Świętokrzyska %1").arg(i));
        QCOMPARE(entry->subTag7(), QStringLiteral("kocioł gazowy"));
        // The list is the parent, so the entries are deleted together with it.
        QCOMPARE(entry->parent(), read);
    }
    QCOMPARE(read->data(read->index(0), DataObjectModel::DataObjectStringRole).toString(), customerName(0));
}

void TestDeviceMemory::createdDatabaseHolds990EmptyRecords()
{
    QTemporaryDir temp;
    // The folder does not exist yet. Creating a database makes it, whereas writing to a missing
    // folder is an error, as a later test shows.
    const QString folder = temp.path() + QStringLiteral("/NEW");
    DeviceMemory memory;
    QSignalSpy spy(&memory, &DeviceMemory::deviceDatabaseEntryListChanged);
    QVERIFY(memory.createDeviceDatabase(folder));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(memory.deviceDatabaseEntryList()->count(), 0);
    QCOMPARE(spy.at(0).at(0).value<DeviceDatabaseEntryList *>(), memory.deviceDatabaseEntryList());
    // Seven separators make eight empty fields, the same record length that writing produces.
    QCOMPARE(readBytes(databasePath(folder)), QByteArrayLiteral(";;;;;;;\n").repeated(990));
}

void TestDeviceMemory::shortAndOddLinesOfAFile()
{
    QTemporaryDir temp;
    // Six lines give three entries. Dropped are the line of a single character, the one with a tag
    // but no name, and the empty record.
    QVERIFY(writeBytes(databasePath(temp.path()), "Only a name\nx\n;tag without name;;;;;;\nTwo;fields\n"
                                                  "Nine;1;2;3;4;5;6;7;8\n;;;;;;;\n"));
    DeviceMemory memory;
    memory.readDeviceDatabase(temp.path());
    const DeviceDatabaseEntryList *list = memory.deviceDatabaseEntryList();
    QCOMPARE(list->count(), 3);
    // Missing fields are filled up, so an entry has eight fields however short its line was.
    QCOMPARE(list->get(0)->fields(), (QStringList{ "Only a name", "", "", "", "", "", "", "" }));
    QCOMPARE(list->get(1)->fields(), (QStringList{ "Two", "fields", "", "", "", "", "", "" }));
    // The line has nine fields; the last one, "8", is cut off.
    QCOMPARE(list->get(2)->fields(), (QStringList{ "Nine", "1", "2", "3", "4", "5", "6", "7" }));
}

// The carriage return has to be removed on reading. Left in, it would end up in the last field,
// giving "7\r" for Smith and "\r" for Jones, and writing would then refuse the entries, since a
// carriage return in a sub tag is not allowed.
void TestDeviceMemory::crLfFileCanBeWrittenBack()
{
    QTemporaryDir temp;
    QVERIFY(writeBytes(databasePath(temp.path()), "Smith;1;2;3;4;5;6;7\r\nJones;;;;;;;\r\n;;;;;;;\r\n"));
    DeviceMemory memory;
    memory.readDeviceDatabase(temp.path());
    QCOMPARE(memory.deviceDatabaseEntryList()->count(), 2);
    QCOMPARE(memory.deviceDatabaseEntryList()->get(0)->subTag7(), QStringLiteral("7"));
    QVERIFY(memory.deviceDatabaseEntryList()->get(1)->subTag7().isEmpty());
    QVERIFY2(memory.writeDeviceDatabase(temp.path()), qPrintable(memory.errorString()));
    // Written lines end in a plain line feed, whatever ending the file had when it was read.
    QVERIFY(readBytes(databasePath(temp.path())).startsWith("Smith;1;2;3;4;5;6;7\nJones;;;;;;;\n;;;;;;;\n"));
}

void TestDeviceMemory::refusedWriteLeavesTheFileAsItWas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("subTag");
    // The format has no quoting, so a separator or line break inside a field would shift the
    // fields or split the record on the next read. A letter the code page lacks cannot be stored
    // at all. In these cases the whole write is refused rather than the text altered.
    QTest::newRow("separator in the name") << QStringLiteral("Smith;Jones") << QString();
    QTest::newRow("line feed in a sub tag") << QStringLiteral("Smith") << QStringLiteral("first\nsecond");
    QTest::newRow("carriage return in a sub tag") << QStringLiteral("Smith") << QStringLiteral("end\r");
    QTest::newRow("letter outside the code page") << QStringLiteral("王先生") << QString();
}

void TestDeviceMemory::refusedWriteLeavesTheFileAsItWas()
{
    QFETCH(QString, name);
    QFETCH(QString, subTag);
    QTemporaryDir temp;
    DeviceMemory memory;
    memory.setCodecName(Cp1250);
    QVERIFY(memory.createDeviceDatabase(temp.path()));
    // Puts a named record into the file first, so that a truncated or partly rewritten file
    // differs from the copy taken below.
    memory.deviceDatabaseEntryList()->newEntry()->setEntryName(QStringLiteral("Kept"));
    QVERIFY(memory.writeDeviceDatabase(temp.path()));
    const QByteArray before = readBytes(databasePath(temp.path()));

    // Created after the successful write, so it counts the signal of the refused write alone.
    QSignalSpy errors(&memory, &DeviceMemory::errorStringChanged);
    DeviceDatabaseEntryValue *entry = memory.deviceDatabaseEntryList()->newEntry();
    entry->setEntryName(name);
    entry->setSubTag4(subTag);
    QVERIFY(!memory.writeDeviceDatabase(temp.path()));
    QCOMPARE(errors.count(), 1);
    // The message has to contain the name, so that the user can find the entry to correct among up
    // to 990.
    QVERIFY2(memory.errorString().contains(name), qPrintable(memory.errorString()));
    QCOMPARE(readBytes(databasePath(temp.path())), before);
    // Nothing else is left behind either.
    QCOMPARE(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ QStringLiteral("DATABASE.CSV") });
    // The list keeps the entry so that it can be corrected.
    QCOMPARE(memory.deviceDatabaseEntryList()->count(), 2);
}

void TestDeviceMemory::failedWriteIsReported()
{
    QTemporaryDir temp;
    DeviceMemory memory;
    // The entry list exists from the start and can be filled without a read or create call before
    // it. The list of stored measurements differs: it is null until the first read.
    memory.deviceDatabaseEntryList()->newEntry()->setEntryName(QStringLiteral("Smith"));
    const QString missing = temp.path() + QStringLiteral("/REMOVED");
    QVERIFY(!memory.writeDeviceDatabase(missing));
    QVERIFY(memory.errorString().contains(missing));
    QVERIFY(!QFileInfo::exists(missing)); // writing never makes the folder

    // A file name taken by a folder cannot be replaced.
    QVERIFY(QDir(temp.path()).mkdir(QStringLiteral("DATABASE.CSV")));
    // The folder itself exists this time, so the failure comes from the file that cannot be
    // replaced, a different path from the missing folder above.
    QVERIFY(!memory.writeDeviceDatabase(temp.path()));
    QVERIFY(!memory.errorString().isEmpty());
    // The next successful operation clears the message.
    const QString other = temp.path() + QStringLiteral("/OTHER");
    QVERIFY(memory.createDeviceDatabase(other));
    QVERIFY(memory.errorString().isEmpty());
}

// The entry added first proves that the old list is replaced: if a failed read kept the previous
// content, customers of one instrument could be shown for another. The signal comes even though
// there was nothing to read.
void TestDeviceMemory::missingDatabaseGivesEmptyList()
{
    QTemporaryDir temp;
    DeviceMemory memory;
    memory.deviceDatabaseEntryList()->newEntry()->setEntryName(QStringLiteral("Smith"));
    QSignalSpy spy(&memory, &DeviceMemory::deviceDatabaseEntryListChanged);
    memory.readDeviceDatabase(temp.path());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(memory.deviceDatabaseEntryList()->count(), 0);
}

void TestDeviceMemory::replacedEntryListIsDeletedAfterTheHandOver()
{
    QTemporaryDir temp;
    QVERIFY(writeBytes(databasePath(temp.path()), "Smith;;;;;;;\n"));
    DeviceMemory memory;
    memory.readDeviceDatabase(temp.path());
    // Guarded pointers turn null when their object is deleted, which lets the test ask whether the
    // old list still exists without touching freed memory.
    QPointer<DeviceDatabaseEntryList> old = memory.deviceDatabaseEntryList();
    QPointer<DeviceDatabaseEntryValue> oldEntry = old->get(0);

    // A view that still shows the old list reads it while it takes the new one.
    int oldRowsSeen = -1;
    // Runs inside the second read, as sender and receiver live in the same thread. A failed check
    // in here leaves just the lambda, so oldRowsSeen starts at -1 and the comparison after the
    // read shows whether this point was reached.
    connect(&memory, &DeviceMemory::deviceDatabaseEntryListChanged, this, [&](DeviceDatabaseEntryList *list) {
        QVERIFY(list != old);
        QVERIFY(old);
        oldRowsSeen = old->count();
        QVERIFY(old->get(0));
        QCOMPARE(old->get(0)->entryName(), QStringLiteral("Smith"));
    });
    memory.readDeviceDatabase(temp.path());
    QCOMPARE(oldRowsSeen, 1);
    // Still alive after the read has returned: deletion waits for the deferred delete, and the
    // entry then goes with its list.
    QVERIFY(old);
    runDeferredDeletes();
    QVERIFY(!old);
    QVERIFY(!oldEntry);
    QCOMPARE(memory.deviceDatabaseEntryList()->count(), 1);
}

void TestDeviceMemory::memoryTreeGivesBlocksAndMeasurements()
{
    const QString folder = TamvorinTest::fixturePath(QStringLiteral("device/memory/tree"));
    DeviceMemory memory;
    memory.setCodecName(Cp1250);
    // Null before the first read, so callers have to check for it until then.
    QVERIFY(!memory.deviceMemoryDataValueList());
    QSignalSpy spy(&memory, &DeviceMemory::deviceMemoryDataValueListChanged);
    memory.readMemoryDirectory(folder);
    QCOMPARE(spy.count(), 1);
    QVERIFY2(memory.errorString().isEmpty(), qPrintable(memory.errorString()));
    DeviceMemoryDataValueList *list = memory.deviceMemoryDataValueList();
    QVERIFY(list);
    QCOMPARE(list->parent(), &memory);

    // One block per folder: "LINKFILE" files do not count, nor a second link file.
    const QList<DeviceMemoryDataValue *> blocks = blocksByDirectory(list);
    QCOMPARE(blocks.size(), 3);
    // The directory is given relative to the folder that was read, with forward slashes, and
    // blocks may lie several levels deep. This one also shows that a block without measurements is
    // still listed.
    QCOMPARE(blocks.at(0)->directory(), QStringLiteral("ARCHIV/2023/B0003"));
    QCOMPARE(blocks.at(0)->subTags(), (QStringList{ "a", "b", "c", "d", "e", "f", "g" }));
    QCOMPARE(blocks.at(0)->measurementValues()->count(), 0);

    const DeviceMemoryDataValue *first = blocks.at(1);
    QCOMPARE(first->directory(), QStringLiteral("B0001"));
    QCOMPARE(first->mainTag(), QStringLiteral("Łódź Kowalski"));
    QCOMPARE(first->subTags(), (QStringList{ QStringLiteral("ul. Żółta 5"), QStringLiteral("90-001 Łódź"), QString(),
                                             QString(), QString(), QString(), QStringLiteral("kocioł") }));
    // Ownership runs down from list to block to measurement list to measurement, so deleting the
    // list removes the whole chain.
    QCOMPARE(first->parent(), list);
    QCOMPARE(first->measurementValues()->parent(), first);
    QCOMPARE(first->measurementValues()->count(), 2);

    const DeviceMemoryMeasurementValue *stored = measurementAt(first, 0);
    QCOMPARE(stored->parent(), first->measurementValues());
    QCOMPARE(stored->directory(), QStringLiteral("B0001"));
    QCOMPARE(stored->mainTag(), QStringLiteral("Łódź Kowalski"));
    QCOMPARE(stored->contentFileName(), QStringLiteral("M0001.TXT"));
    QCOMPARE(stored->dateTime(), QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
    QCOMPARE(stored->measQorbId(), 18);
    QCOMPARE(stored->measName(), qorbsIdTypeDisplayName(18));
    // Directory and content file name are kept apart, and resolving them against the folder that
    // was read has to lead to an existing file.
    QVERIFY(QFileInfo::exists(DeviceMemoryPath::resolveMeasurementFile(folder, stored->directory(),
                                                                       stored->contentFileName())));
    // An id beyond the table keeps its value and takes the name of the invalid id.
    const DeviceMemoryMeasurementValue *unknown = measurementAt(first, 1);
    QCOMPARE(unknown->measQorbId(), 300);
    QCOMPARE(unknown->measName(), qorbsIdTypeDisplayName(QorbsIdInvalid));
    // An unusable date gives an invalid date and time; the measurement itself stays in the list.
    QVERIFY(!unknown->dateTime().isValid());

    const DeviceMemoryDataValue *second = blocks.at(2);
    QCOMPARE(second->directory(), QStringLiteral("B0002"));
    QCOMPARE(second->mainTag(), QStringLiteral("Novák"));
    // 29 February 2000 exists because 2000 is divisible by 400, so date checks must not reject it
    // as they would for 1900.
    QCOMPARE(measurementAt(second, 0)->dateTime(), QDateTime(QDate(2000, 2, 29), QTime(8, 0)));
    QCOMPARE(measurementAt(second, 0)->measQorbId(), 0);
}

// One crafted folder holds one acceptable block beside several refused ones. Refusal works per
// item: a bad directory drops its block, a bad measurement name drops that measurement, and
// reading goes on in both cases.
void TestDeviceMemory::craftedLinkFilesAreRefused()
{
    DeviceMemory memory;
    memory.setCodecName(Cp1250);
    QSignalSpy spy(&memory, &DeviceMemory::deviceMemoryDataValueListChanged);
    memory.readMemoryDirectory(TamvorinTest::fixturePath(QStringLiteral("device/memory/crafted")));
    QCOMPARE(spy.count(), 1);
    const DeviceMemoryDataValueList *list = memory.deviceMemoryDataValueList();
    QCOMPARE(list->count(), 1);
    const DeviceMemoryDataValue *good = list->get(0);
    QCOMPARE(good->directory(), QStringLiteral("GOOD"));
    // Its measurement named "../../../secret.txt" is not listed.
    QCOMPARE(good->measurementValues()->count(), 1);
    QCOMPARE(measurementAt(good, 0)->contentFileName(), QStringLiteral("M0001.TXT"));

    const QString problems = memory.errorString();
    // GOOD is in the list too, because its refused measurement is reported although the block is
    // accepted.
    for (const char *refused : { "ESCAPE", "ABSOLUTE", "BACKSLASH", "BLANK", "DRIVE", "DAMAGED", "GOOD" })
        QVERIFY2(problems.contains(QLatin1String(refused)), qPrintable(problems));
    // Six line feeds separate seven messages, one for each name checked above.
    QCOMPARE(problems.count(QLatin1Char('\n')), 6);
}

// Covers both kinds of link: a linked folder, and a linked file inside a real folder. B1 is the
// single block reached without a link, so following either would raise the count above 1.
void TestDeviceMemory::symbolicLinksAreNotFollowed()
{
    QTemporaryDir temp;
    QDir dir(temp.path());
    QVERIFY(dir.mkpath(QStringLiteral("memory/B1")));
    QVERIFY(dir.mkpath(QStringLiteral("memory/B2")));
    QVERIFY(dir.mkpath(QStringLiteral("outside/B3")));
    const QString memoryFolder = temp.path() + QStringLiteral("/memory");
    QVERIFY(writeBytes(memoryFolder + QStringLiteral("/B1/B1.JS"), linkFileText(QStringLiteral("B1")).toLatin1()));
    QVERIFY(writeBytes(temp.path() + QStringLiteral("/outside/B3/B3.JS"),
                       linkFileText(QStringLiteral("B3")).toLatin1()));
    QVERIFY(QFile::link(temp.path() + QStringLiteral("/outside"), memoryFolder + QStringLiteral("/LINKED")));
    QVERIFY(QFile::link(temp.path() + QStringLiteral("/outside/B3/B3.JS"), memoryFolder + QStringLiteral("/B2/B2.JS")));

    DeviceMemory memory;
    memory.readMemoryDirectory(memoryFolder);
    QCOMPARE(memory.deviceMemoryDataValueList()->count(), 1);
    QCOMPARE(memory.deviceMemoryDataValueList()->get(0)->directory(), QStringLiteral("B1"));
}

// The result is an empty list and not null, and the signal is still sent, so a view can handle a
// missing folder like one without blocks.
void TestDeviceMemory::missingMemoryFolderGivesEmptyList()
{
    QTemporaryDir temp;
    DeviceMemory memory;
    QSignalSpy spy(&memory, &DeviceMemory::deviceMemoryDataValueListChanged);
    memory.readMemoryDirectory(temp.path() + QStringLiteral("/GONE"));
    QCOMPARE(spy.count(), 1);
    QVERIFY(memory.deviceMemoryDataValueList());
    QCOMPARE(memory.deviceMemoryDataValueList()->count(), 0);
}

void TestDeviceMemory::readingTwiceHandsOverThenDeletes()
{
    const QString folder = TamvorinTest::fixturePath(QStringLiteral("device/memory/tree"));
    DeviceMemory memory;
    memory.readMemoryDirectory(folder);
    // One pointer for each of three ownership levels, to show that the whole tree lives through
    // the hand-over and is deleted together.
    QPointer<DeviceMemoryDataValueList> old = memory.deviceMemoryDataValueList();
    QPointer<DeviceMemoryDataValue> oldBlock = old->get(0);
    QPointer<DataObjectModel> oldMeasurements = oldBlock->measurementValues();

    // The trailing underscore is needed because signals is a macro in Qt.
    int signals_ = 0;
    connect(&memory, &DeviceMemory::deviceMemoryDataValueListChanged, this, [&]() {
        ++signals_;
        QVERIFY(memory.deviceMemoryDataValueList() != old);
        // At the time of the signal the new list is already in place while the old one is still
        // complete, so a view may read its old rows during the switch.
        QVERIFY(old && oldBlock && oldMeasurements);
        QCOMPARE(old->count(), 3);
    });
    memory.readMemoryDirectory(folder);
    QCOMPARE(signals_, 1);
    QVERIFY(old);
    runDeferredDeletes();
    QVERIFY(!old);
    QVERIFY(!oldBlock);
    QVERIFY(!oldMeasurements);
    QCOMPARE(memory.deviceMemoryDataValueList()->count(), 3);
}

void TestDeviceMemory::rowsSurviveScriptGarbageCollection()
{
    QTemporaryDir temp;
    QVERIFY(writeBytes(databasePath(temp.path()), "Smith;;;;;;;\n"));
    DeviceMemory memory;
    memory.readDeviceDatabase(temp.path());
    memory.readMemoryDirectory(TamvorinTest::fixturePath(QStringLiteral("device/memory/tree")));
    QPointer<DeviceDatabaseEntryValue> entry = memory.deviceDatabaseEntryList()->get(0);
    QPointer<DeviceMemoryDataValue> block = memory.deviceMemoryDataValueList()->get(0);
    QPointer<QObject> measurement = block->measurementValues()->get(0);

    // Objects a script gets from an invokable call are the script's to collect
    // unless they have a parent.
    QJSEngine engine;
    // The object lives on the stack and has no parent, so the engine would otherwise treat it as
    // its own and delete it during collection.
    QJSEngine::setObjectOwnership(&memory, QJSEngine::CppOwnership);
    engine.globalObject().setProperty(QStringLiteral("memory"), engine.newQObject(&memory));
    // The function keeps the objects in local variables and returns a string. Nothing in the
    // script refers to them afterwards, which makes them candidates for the collection below.
    const QJSValue result = engine.evaluate(QStringLiteral(
            "(function() { var e = memory.deviceDatabaseEntryList.get(0); var b = memory.deviceMemoryDataValueList.get(0);"
            " var m = b.measurementValues.get(0); return e.entryName + '|' + m.contentFileName; })()"));
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    QVERIFY(result.toString().startsWith(QStringLiteral("Smith|")));
    engine.collectGarbage();
    // The engine may delete collected objects through deleteLater(), so without this step a wrong
    // ownership could go unnoticed.
    runDeferredDeletes();
    QVERIFY(entry);
    QVERIFY(block);
    QVERIFY(measurement);
}

TAMVORIN_TEST_GUILESS_MAIN(TestDeviceMemory)
#include "tst_devicememory.moc"
