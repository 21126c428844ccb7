/*
 * Checks two directions of device memory text: link files that are parsed into a Block, and
 * customer records that are written to or read from the database layout. The link file tests wrap
 * JSON fragments in the frame that DeviceMemoryLinkFile::parse() expects, or decode a fixture
 * first, and compare the resulting Block. The database tests compare the exact lines or the error
 * text from DeviceDatabaseFile. Qt Test runs each _data method before its namesake and then the
 * namesake once per row, so column names and types must match the QFETCH calls.
 */
#include "TestEnvironment.h"

#include "core/connection/DeviceCodePages.h"
#include "core/device/memory/DeviceDatabaseFile.h"
#include "core/device/memory/DeviceMemoryLinkFile.h"

#include <QFile>

using namespace Tamvorin;

namespace {

// The prefix has 33 characters and the tail 9, so a text needs at least 42 to hold both.
const QString Prefix = QStringLiteral("var skarveth_memory_block_data = ");
// The tail closes the measurements array and the outer object, so the fragments passed to framed()
// must leave both open.
const QString Tail = QStringLiteral("\r\n]\r\n};\r\n");

QString framed(const QString &jsonWithoutClosing)
{
    return Prefix + jsonWithoutClosing + Tail;
}

// A fixture that cannot be opened gives an empty string, which parse() reports as not framed; the
// caller then fails at its framed check.
QString fixtureText(const QString &relative, const QByteArray &codec)
{
    QFile file(TamvorinTest::fixturePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return decodeDeviceText(file.readAll(), codec);
}

} // namespace

class TestDeviceMemoryFiles : public QObject
{
    Q_OBJECT
private slots:
    void linkFileGivesBlockAndMeasurements();
    void linkFileFraming_data();
    void linkFileFraming();
    void missingOrMistypedKeysReadEmpty();
    void timeDateMeansThisCentury_data();
    void timeDateMeansThisCentury();
    void qorbIdKeepsWhatIsStored_data();
    void qorbIdKeepsWhatIsStored();
    void linkFileNames_data();
    void linkFileNames();

    void databaseIsPaddedTo990Lines_data();
    void databaseIsPaddedTo990Lines();
    void databaseWritesEightFieldsPerRecord();
    void databaseRefusesFieldsItCannotHold_data();
    void databaseRefusesFieldsItCannotHold();
    void databaseRecordsFromLines();
};

void TestDeviceMemoryFiles::linkFileGivesBlockAndMeasurements()
{
    // Decoding must come first and use the stored code page: read as ISO-8859-1, for instance, the
    // Polish letters in the tags would not compare equal.
    const DeviceMemoryLinkFile::Block block =
            DeviceMemoryLinkFile::parse(fixtureText(QStringLiteral("device/memory/tree/B0001/B0001.JS"),
                                                    QByteArrayLiteral("windows-1250")));
    QVERIFY(block.framed);
    QCOMPARE(block.directory, QStringLiteral("B0001"));
    QCOMPARE(block.mainTag, QStringLiteral("Łódź Kowalski"));
    // Unset sub tags stay as empty strings, so the last one keeps index 6 instead of moving up to
    // index 2.
    QCOMPARE(block.subTags, (QStringList{ QStringLiteral("ul. Żółta 5"), QStringLiteral("90-001 Łódź"), QString(),
                                          QString(), QString(), QString(), QStringLiteral("kocioł") }));
    // The element without "link" is left out.
    QCOMPARE(block.measurements.size(), 2);
    QCOMPARE(block.measurements.at(0).link, QStringLiteral("M0001.TXT"));
    QCOMPARE(block.measurements.at(0).dateTime, QDateTime(QDate(2024, 3, 5), QTime(14, 7)));
    QCOMPARE(block.measurements.at(0).qorbId, 18);
    QCOMPARE(block.measurements.at(1).link, QStringLiteral("M0003.TXT"));
    // A measurement without a readable time stays in the list and carries an invalid QDateTime.
    QVERIFY(!block.measurements.at(1).dateTime.isValid());
    QCOMPARE(block.measurements.at(1).qorbId, 300);
}

void TestDeviceMemoryFiles::linkFileFraming_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("framed");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<int>("measurements");
    QTest::newRow("empty file") << QString() << false << QString() << 0;
    // One character short of the 42 that prefix and tail need together.
    QTest::newRow("shorter than prefix and tail") << QString(41, QLatin1Char('x')) << false << QString() << 0;
    // The tail's "]" has no array to close here, so this is no valid JSON even though prefix and
    // tail are in place; the directory must then stay empty too.
    QTest::newRow("no JSON after the cut") << framed(QStringLiteral("{\"directory\":\"B1\"")) << false
                                           << QString() << 0;
    QTest::newRow("LF line ends inside") << framed(QStringLiteral("{\"directory\":\n\"B1\",\"measurements\":[\n"))
                                         << true << QStringLiteral("B1") << 0;
    QTest::newRow("one measurement")
            << framed(QStringLiteral("{\"directory\":\"B1\",\"measurements\":[{\"link\":\"M.TXT\"}"))
            << true << QStringLiteral("B1") << 1;
    // The number and the bare string are skipped, so one of the three elements counts.
    QTest::newRow("non-object elements")
            << framed(QStringLiteral("{\"directory\":\"B1\",\"measurements\":[1,\"M.TXT\",{\"link\":\"M.TXT\"}"))
            << true << QStringLiteral("B1") << 1;
}

void TestDeviceMemoryFiles::linkFileFraming()
{
    QFETCH(QString, text);
    QFETCH(bool, framed);
    QFETCH(QString, directory);
    QFETCH(int, measurements);
    const DeviceMemoryLinkFile::Block block = DeviceMemoryLinkFile::parse(text);
    QCOMPARE(block.framed, framed);
    QCOMPARE(block.directory, directory);
    // Holds for the unframed rows as well: a Block has seven sub tags even when nothing could be
    // read.
    QCOMPARE(block.subTags.size(), 7);
    QCOMPARE(block.measurements.size(), measurements);
}

void TestDeviceMemoryFiles::missingOrMistypedKeysReadEmpty()
{
    const DeviceMemoryLinkFile::Block block = DeviceMemoryLinkFile::parse(
            framed(QStringLiteral("{\"directory\":12,\"main_tag\":null,\"sub_tag_03\":\"three\","
                                  "\"measurements\":[{\"link\":7,\"time_date\":\"05.03.24 14:07\",\"qorb_id\":18}")));
    QVERIFY(block.framed);
    QVERIFY(block.directory.isEmpty());
    QVERIFY(block.mainTag.isEmpty());
    // sub_tag_03 lands at index 1, so the number in the key is two higher than the index.
    QCOMPARE(block.subTags, (QStringList{ QString(), QStringLiteral("three"), QString(), QString(), QString(),
                                          QString(), QString() }));
    QCOMPARE(block.measurements.size(), 1);
    QVERIFY(block.measurements.at(0).link.isEmpty());
    QCOMPARE(block.measurements.at(0).qorbId, 0); // a JSON number is not the stored text
}

void TestDeviceMemoryFiles::timeDateMeansThisCentury_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("dateTime");
    QTest::newRow("fifth of March 24") << QStringLiteral("05.03.24 14:07")
                                       << QDateTime(QDate(2024, 3, 5), QTime(14, 7));
    // Tells apart two ways of adding the century: 1900 had no 29 February, so code that first
    // reads the year as 1900 and then adds 100 years would reject this valid date.
    QTest::newRow("leap day of 2000") << QStringLiteral("29.02.00 08:00")
                                      << QDateTime(QDate(2000, 2, 29), QTime(8, 0));
    QTest::newRow("no such day") << QStringLiteral("31.02.24 10:00") << QDateTime();
    // The text has to match the two-digit pattern as a whole; neither extra year digits nor
    // trailing seconds are cut off.
    QTest::newRow("four-digit year") << QStringLiteral("05.03.2024 14:07") << QDateTime();
    QTest::newRow("with seconds") << QStringLiteral("05.03.24 14:07:10") << QDateTime();
    QTest::newRow("empty") << QString() << QDateTime();
}

void TestDeviceMemoryFiles::timeDateMeansThisCentury()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, dateTime);
    QCOMPARE(DeviceMemoryLinkFile::parseTimeDate(text), dateTime);
}

void TestDeviceMemoryFiles::qorbIdKeepsWhatIsStored_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("id");
    QTest::newRow("known") << QStringLiteral("18") << 18;
    // The number is kept as stored and not checked against the known ids; 0 is the result only
    // when the text is no number.
    QTest::newRow("beyond the table") << QStringLiteral("300") << 300;
    QTest::newRow("not a number") << QStringLiteral("x") << 0;
    QTest::newRow("empty") << QString() << 0;
}

void TestDeviceMemoryFiles::qorbIdKeepsWhatIsStored()
{
    QFETCH(QString, text);
    QFETCH(int, id);
    const DeviceMemoryLinkFile::Block block = DeviceMemoryLinkFile::parse(
            framed(QStringLiteral("{\"measurements\":[{\"link\":\"M\",\"qorb_id\":\"%1\"}").arg(text)));
    // value(0) returns a default entry if the list is empty, where at(0) would assert.
    QCOMPARE(block.measurements.value(0).qorbId, id);
}

void TestDeviceMemoryFiles::linkFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("linkFile");
    QTest::newRow("upper case") << QStringLiteral("B0001.JS") << true;
    QTest::newRow("lower case") << QStringLiteral("b0001.js") << true;
    QTest::newRow("mixed case") << QStringLiteral("b0001.Js") << true;
    // Guards against a test for ".JS" anywhere in the name, which this one would pass.
    QTest::newRow("other ending") << QStringLiteral("B0001.JSON") << false;
    QTest::newRow("measurement") << QStringLiteral("M0001.TXT") << false;
}

void TestDeviceMemoryFiles::linkFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, linkFile);
    QCOMPARE(DeviceMemoryLinkFile::isLinkFileName(name), linkFile);
}

void TestDeviceMemoryFiles::databaseIsPaddedTo990Lines_data()
{
    QTest::addColumn<int>("named");
    QTest::addColumn<int>("lines");
    QTest::newRow("none") << 0 << 990;
    QTest::newRow("three") << 3 << 990;
    // 990 is a minimum and not a limit: this row needs no padding, and the next one must not be
    // cut down to 990.
    QTest::newRow("exactly 990") << 990 << 990;
    QTest::newRow("1000") << 1000 << 1000;
}

void TestDeviceMemoryFiles::databaseIsPaddedTo990Lines()
{
    QFETCH(int, named);
    QFETCH(int, lines);
    QList<QStringList> records;
    for (int i = 0; i < named; ++i) {
        records.append({ QStringLiteral("Customer %1").arg(i) });
        if (i == 1)
            records.append({ QString(), QStringLiteral("tag of an unnamed entry") }); // left out
    }
    QString error;
    const QString text = DeviceDatabaseFile::compose(records, QByteArrayLiteral("ISO-8859-1"), &error);
    QVERIFY(error.isEmpty());
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    QVERIFY(!text.contains(QLatin1Char('\r')));
    // The final line feed leaves an empty piece after the last line, so 990 lines split into 991
    // pieces.
    const QStringList split = text.split(QLatin1Char('\n'));
    QCOMPARE(split.size() - 1, lines);
    for (int i = 0; i < lines; ++i) {
        const QString expected = i < named ? QStringLiteral("Customer %1;;;;;;;").arg(i) : QStringLiteral(";;;;;;;");
        QCOMPARE(split.at(i), expected);
    }
}

void TestDeviceMemoryFiles::databaseWritesEightFieldsPerRecord()
{
    const QString text = DeviceDatabaseFile::compose(
            { { QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("beyond") },
              { QStringLiteral("B"), QStringLiteral("1") } },
            QByteArrayLiteral("ISO-8859-1"));
    // Eight fields need seven separators: the ninth field of A is dropped, B is filled up with six
    // empty fields, and padding follows directly after the records.
    QVERIFY(text.startsWith(QStringLiteral("A;1;2;3;4;5;6;7\nB;1;;;;;;\n;;;;;;;\n")));
}

void TestDeviceMemoryFiles::databaseRefusesFieldsItCannotHold_data()
{
    QTest::addColumn<QStringList>("record");
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("reason");
    QTest::newRow("separator in the name") << QStringList{ QStringLiteral("Smith; John") }
                                           << QByteArrayLiteral("ISO-8859-1") << QStringLiteral("\";\"");
    // The name is at index 0, so the field at index 3 is reported as sub tag 3.
    QTest::newRow("line feed in a sub tag")
            << QStringList{ QStringLiteral("Smith"), QString(), QString(), QStringLiteral("line\nbreak") }
            << QByteArrayLiteral("ISO-8859-1") << QStringLiteral("sub tag 3");
    // compose() refuses a trailing carriage return in the last field, whereas recordsFromLines()
    // strips it when reading.
    QTest::newRow("carriage return at the end")
            << QStringList{ QStringLiteral("Smith"), QString(), QString(), QString(), QString(), QString(),
                            QString(), QStringLiteral("last\r") }
            << QByteArrayLiteral("ISO-8859-1") << QStringLiteral("line break");
    QTest::newRow("letter the code page lacks") << QStringList{ QStringLiteral("王先生") }
                                                << QByteArrayLiteral("windows-1250") << QStringLiteral("windows-1250");
}

void TestDeviceMemoryFiles::databaseRefusesFieldsItCannotHold()
{
    QFETCH(QStringList, record);
    QFETCH(QByteArray, codec);
    QFETCH(QString, reason);
    QString error;
    // The faulty record follows a good one to show that a single bad field voids the whole text,
    // not just its own line.
    const QString text =
            DeviceDatabaseFile::compose({ { QStringLiteral("Fine") }, record }, codec, &error);
    QVERIFY(text.isEmpty());
    // The message has to name the entry as well as the reason, so that the user can find it among
    // many.
    QVERIFY2(error.contains(record.first()), qPrintable(error));
    QVERIFY2(error.contains(reason, Qt::CaseInsensitive), qPrintable(error));
}

void TestDeviceMemoryFiles::databaseRecordsFromLines()
{
    // Lines that end in CRLF but were split at the line feed leave "\r" in the last field. It must
    // go before a record is judged: the second one holds nothing else and is dropped, as is the
    // fourth, which has a tag but no name.
    const QList<QStringList> records = DeviceDatabaseFile::recordsFromLines({
            { QStringLiteral("Smith"), QStringLiteral("1"), QString(), QString(), QString(), QString(), QString(),
              QStringLiteral("7\r") },
            { QString(), QString(), QString(), QString(), QString(), QString(), QString(), QStringLiteral("\r") },
            { QStringLiteral("Only a name") },
            { QString(), QStringLiteral("tag without a name") },
    });
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).last(), QStringLiteral("7"));
    // Short records are not filled up on reading; the padding to eight fields happens in
    // compose().
    QCOMPARE(records.at(1), QStringList{ QStringLiteral("Only a name") });
}

// Q_OBJECT is used in a .cpp file, so the moc output has to be included below, after the class
// definition.
TAMVORIN_TEST_GUILESS_MAIN(TestDeviceMemoryFiles)
#include "tst_devicememoryfiles.moc"
