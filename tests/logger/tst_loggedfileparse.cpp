// Reading one logged file: header values, channels and rows, the values a
// logger may get wrong, the three failures, progress and abort.
#include "TestEnvironment.h"
#include "logger/LoggerStorageFixture.h"

#include "core/logger/storage/LoggedFileParse.h"
#include "core/measurement/Units.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <cstring>

using namespace Tamvorin;
using TamvorinTest::LoggerStorageFixture;

// Lets QTest carry the status in a test table: addColumn and QFETCH need a type known to QVariant.
// The macro has to stand outside any namespace and before the first use of the type in a column.
Q_DECLARE_METATYPE(Tamvorin::LoggedFileParseResult::Status)

namespace {

// A logged file's header followed by the given rows, one element per line.
QByteArray document(const QByteArray &headerChildren, const QList<QByteArray> &rows)
{
    // The first M element is the header and later ones are rows. Tests below compute byte offsets
    // in this text, so changing its tags or line ends moves their cuts.
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Measurement>\r\n<M>\r\n";
    text += headerChildren;
    // The time is the header's last child, so the first "</T></M>" in the text marks the header's
    // end, even if a row happens to end the same way. Tests search for exactly these bytes.
    text += "<T>05.03.25 10:15:00</T></M>\r\n";
    for (const QByteArray &row : rows)
        text += "<M>" + row + "</M>\r\n";
    // Nothing follows the root's end tag, not even a line break, so cutting a few bytes off the
    // end already damages that tag.
    return text + "</Measurement>";
}

// The channel elements count up from V0 without a gap, and the start of 10:15:00 equals the time
// most rows below begin with, so row offsets can be worked out by eye.
const QByteArray TwoChannels = "<MEAS_TYPE id=\"12\">Pressure</MEAS_TYPE>\r\n"
                               "<Start_Date>05.03.2025</Start_Date>\r\n<Start_Time>10:15:00</Start_Time>\r\n"
                               "<V0 id=\"12\">Pressure hPa</V0>\r\n<V1 id=\"16\">Temperature</V1>\r\n";

// Whether two tables hold the same rows: times, and values bit for bit (NaN,
// the sign of zero and the last digit included).
bool sameTable(const LoggedDataType &a, const LoggedDataType &b, QString *difference)
{
    // The shape comes first because the loops below use the counts of a to index b as well.
    if (a.rowCount() != b.rowCount() || a.channelCount() != b.channelCount()) {
        *difference = QStringLiteral("%1x%2 against %3x%4").arg(a.rowCount()).arg(a.channelCount()).arg(b.rowCount())
                              .arg(b.channelCount());
        return false;
    }
    // QDateTime's == compares points in time, so a local and a UTC value for the same moment would
    // pass; the time spec is therefore compared on its own.
    if (a.startDateTime() != b.startDateTime() || a.startDateTime().timeSpec() != b.startDateTime().timeSpec()
        || a.offsetsMs() != b.offsetsMs()) {
        *difference = QStringLiteral("times differ");
        return false;
    }
    for (int c = 0; c < a.channelCount(); ++c) {
        for (int r = 0; r < a.rowCount(); ++r) {
            const double x = a.value(c, r);
            const double y = b.value(c, r);
            // With == a missing value (NaN) would differ from itself, and -0 would equal 0. The
            // message prints 17 significant digits, enough to tell two neighbouring doubles apart.
            if (std::memcmp(&x, &y, sizeof x) != 0) {
                *difference = QStringLiteral("channel %1, row %2: %3 against %4").arg(c).arg(r).arg(x, 0, 'g', 17)
                                      .arg(y, 0, 'g', 17);
                return false;
            }
        }
    }
    return true;
}

QString entityValue(const ParsedLoggedFile &parsed, int id)
{
    // An id that is not there gives a default-constructed entity instead of a failure, so a lost
    // header value shows up as a failed comparison in the caller.
    return parsed.headerEntities.value(id).value;
}

} // namespace

// Qt Test runs the private slots one by one. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per table row.
class TestLoggedFileParse : public QObject
{
    Q_OBJECT

private slots:
    void headerChannelsAndRowsAreRead_data()
    {
        QTest::addColumn<int>("lineEnd");
        // The line end travels as int, since this file declares no metatype for that enum; the
        // test casts it back before building the fixture.
        QTest::newRow("CR LF") << int(LoggerStorageFixture::LineEnd::CrLf);
        QTest::newRow("LF") << int(LoggerStorageFixture::LineEnd::Lf);
    }

    void headerChannelsAndRowsAreRead()
    {
        QFETCH(int, lineEnd);
        LoggerStorageFixture storage{ LoggerStorageFixture::LineEnd(lineEnd) };
        LoggerStorageFixture::LoggedFile file;
        file.qorbsSerial = QStringLiteral("00385110002");
        // Three forms of a channel id: one with a second number after a semicolon, a plain one,
        // and none. The checks on availableConfigurations below take them in this order.
        file.channels = { { "12;51", "Pressure mbar" }, { "16", "Temperature" }, { "", "Humidity" } };
        file.rowCount = 40;
        file.interval = 5;
        // Deliberately a different time from the 10:15:00 expected under entity 2 below, so mixing
        // up the start of the log with that other time makes the test fail.
        file.processStart = QDateTime(QDate(2025, 3, 5), QTime(10, 0, 0));
        // The values are multiples of a quarter or whole numbers, which a double holds exactly.
        // Row 39 of channel 1 gives -0.25 * 39 = -9.75, and row 7 of channel 2 gives 7 + 2 = 9.
        file.value = [](int row, int channel) { return channel == 1 ? -0.25 * row : row + channel; };
        const QString path = storage.writeLoggedFile(file);

        const LoggedFileParseResult result = parseLoggedFile(path, LoggedFileParseContext());
        QVERIFY2(result.ok(), qPrintable(result.message));
        const ParsedLoggedFile &parsed = result.data;

        QCOMPARE(parsed.applicationId, 12);
        // The name is expected from the id, not from the text in the file.
        QCOMPARE(parsed.applicationName, qorbsIdTypeDisplayName(12));
        QCOMPARE(parsed.startDate, QDate(2025, 3, 5));
        QCOMPARE(parsed.startTime, QTime(10, 0, 0));
        QCOMPARE(parsed.serialNumber, file.serialNumber);
        QCOMPARE(parsed.qorbsSerial, file.qorbsSerial);
        QCOMPARE(entityValue(parsed, 241), file.device);
        // The two serial numbers are reported twice, as fields of their own and as header
        // entities, and both places have to agree.
        QCOMPARE(entityValue(parsed, 248), file.serialNumber);
        QCOMPARE(entityValue(parsed, 250), file.qorbsSerial);
        QCOMPARE(entityValue(parsed, 74), qorbsIdTypeDisplayName(12));
        QCOMPARE(entityValue(parsed, 240), QStringLiteral("Quelvaris GmbH"));
        // Date and time are formatted with the current locale, and so is the expectation, which
        // keeps the test independent of the machine's language settings.
        QCOMPARE(entityValue(parsed, 1), QLocale().toString(QDate(2025, 3, 5), QLocale::LongFormat));
        QCOMPARE(entityValue(parsed, 2), QLocale().toString(QTime(10, 15, 0), QLocale::LongFormat));
        // Every header value is titled with the application and the start of the log.
        const QString title = qorbsIdTypeDisplayName(12) + " "
                              + QLocale().toString(QDate(2025, 3, 5), QLocale::ShortFormat) + " "
                              + QLocale().toString(QTime(10, 0, 0), QLocale::LongFormat);
        // This loop would also pass on an empty container; the entity checks above rule that out.
        for (const MeasurementEntity &entity : parsed.headerEntities)
            QCOMPARE(entity.description.title, title);
        // The map's ends are the smallest and largest of the entity ids checked above, 1 and 250.
        QCOMPARE(parsed.deviceDataSortedById.firstKey(), 1);
        QCOMPARE(parsed.deviceDataSortedById.lastKey(), 250);

        QCOMPARE(parsed.availableConfigurations.size(), 3);
        const MeasurementValueDescription &pressure = parsed.availableConfigurations.at(0);
        // From "12;51" the first number becomes the id and the second the extended unit id. The
        // unit itself comes from neither: the symbol in the channel's name decides.
        QCOMPARE(pressure.id, 12);
        QCOMPARE(pressure.unit, int(UNIT_PRESSURE_mbar)); // the channel's name says mbar
        QCOMPARE(pressure.extendedData1UnitId, 51);
        QCOMPARE(pressure.qorbsId, 12);
        QCOMPARE(pressure.deviceSerialNumber, file.qorbsSerial);
        // "Temperature" names no unit, so the unit falls back to the one described for id 16.
        QCOMPARE(parsed.availableConfigurations.at(1).unit, unitFromSymbol(readData1Descriptions().value(16).unit));
        const MeasurementValueDescription &free = parsed.availableConfigurations.at(2);
        // A channel without an id gets -1 and keeps the name from the file, while its title is the
        // application's name.
        QCOMPARE(free.id, -1);
        QCOMPARE(free.name, QStringLiteral("Humidity"));
        QCOMPARE(free.measurementCategory, 1);
        QCOMPARE(free.title, qorbsIdTypeDisplayName(12));

        const LoggedDataType &table = parsed.loggedData;
        QCOMPARE(table.channelCount(), 3);
        QCOMPARE(table.rowCount(), 40);
        QCOMPARE(table.startDateTime(), file.processStart); // the start of the log, not the first row
        QCOMPARE(table.dateTimeAt(39), LoggerStorageFixture::rowTime(file, 39));
        QCOMPARE(table.value(1, 39), -9.75);
        QCOMPARE(table.value(2, 7), 9.0);
    }

    void unusableRowValuesStayMissing()
    {
        LoggerStorageFixture storage;
        // Each row spoils something different, and what is checked is that the damage stays with
        // the value concerned: the row still counts and its usable values are kept. The last row
        // holds valid numbers in unusual form, with blanks around one and an XML comment splitting
        // the other.
        const QString path = storage.writeFile(
                "05_03_2025/10_15_00.XML",
                document(TwoChannels,
                         { "<T>05.03.25 10:15:00</T><V0>1.5</V0><V1>2.5</V1><V5>9</V5>",  // V5 is no channel
                           "<V0>3.5</V0><T>05.03.25 10:15:01</T><V1>4.5</V1>",          // V0 before T
                           "<V0>5.5</V0><V1>6.5</V1>",                                   // no T
                           "<T>05.03.25 10:15:03</T><V0>abc</V0><V1>1,5</V1>",          // no numbers
                           "<T>05.03.25 10:15:04</T><V0> 7.25 </V0><V1>-0<!-- c -->.5</V1>" }));

        const LoggedFileParseResult result = parseLoggedFile(path, LoggedFileParseContext());
        QVERIFY2(result.ok(), qPrintable(result.message));
        const LoggedDataType &table = result.data.loggedData;
        // Rows without a usable time or number are counted too; dropping one would shift the
        // indexes of those after it.
        QCOMPARE(table.rowCount(), 5);
        QCOMPARE(table.value(0, 0), 1.5);
        QCOMPARE(table.value(1, 0), 2.5);
        // Values count only once the row's time is known. V0 stands before T here and is lost,
        // while V1 after it is read as 4.5.
        QVERIFY(std::isnan(table.value(0, 1)));
        QCOMPARE(table.value(1, 1), 4.5);
        // A row without time lies at the start of the log, its values are not read.
        QCOMPARE(table.offsetsMs().at(2), 0);
        QVERIFY(std::isnan(table.value(0, 2)));
        // Neither letters nor a decimal comma make a number: "1,5" is missing, not 1 and not 1.5.
        QVERIFY(std::isnan(table.value(0, 3)));
        QVERIFY(std::isnan(table.value(1, 3)));
        QCOMPARE(table.value(0, 4), 7.25);
        // The text on both sides of the comment is joined before conversion: "-0" and ".5" give
        // -0.5.
        QCOMPARE(table.value(1, 4), -0.5);
        // Offsets count from the start in the header: 10:15:04 less 10:15:00 is 4000 ms.
        QCOMPARE(table.offsetsMs().at(4), 4000);
    }

    void applicationNameWithoutId_data()
    {
        QTest::addColumn<QByteArray>("measType");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("id");
        // Without an id attribute the name comes from the text, with a trailing dash and semicolon
        // removed, and the id is reported as 254.
        QTest::newRow("dash semicolon") << QByteArray("<MEAS_TYPE>Flue gas-;</MEAS_TYPE>") << "Flue gas" << 254;
        // Semicolons inside the text go as well, not just the one at the end.
        QTest::newRow("semicolons") << QByteArray("<MEAS_TYPE>Pres;sure;</MEAS_TYPE>") << "Pressure" << 254;
        QTest::newRow("leakage id reads as pressure")
                << QByteArray("<MEAS_TYPE id=\"28\">Leakage</MEAS_TYPE>") << qorbsIdTypeDisplayName(12) << 12;
        // An id that is present but not numeric also gives 254, but then the name is the one
        // belonging to 254 and the text "Pressure" is ignored.
        QTest::newRow("id no number") << QByteArray("<MEAS_TYPE id=\"x\">Pressure</MEAS_TYPE>")
                                      << qorbsIdTypeDisplayName(254) << 254;
    }

    void applicationNameWithoutId()
    {
        QFETCH(QByteArray, measType);
        QFETCH(QString, name);
        QFETCH(int, id);
        LoggerStorageFixture storage;
        // The channel has no id, so its title has to come from the application name, which the
        // last check relies on. No rows are needed, as a header alone parses successfully.
        const QString path =
                storage.writeFile("05_03_2025/10_15_00.XML", document(measType + "\r\n<V0>Level</V0>\r\n", {}));
        const LoggedFileParseResult result = parseLoggedFile(path, LoggedFileParseContext());
        QVERIFY(result.ok());
        QCOMPARE(result.data.applicationName, name);
        QCOMPARE(result.data.applicationId, id);
        QCOMPARE(entityValue(result.data, 74), name);
        QCOMPARE(result.data.availableConfigurations.at(0).title, name);
    }

    void brokenFilesEndWithTheirMessage_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<LoggedFileParseResult::Status>("status");
        QTest::addColumn<QString>("message");
        const QByteArray good = document(TwoChannels, { "<T>05.03.25 10:15:00</T><V0>1</V0>" });
        // The %1 stays in the table and is replaced by the path in the test, because the file's
        // place is not known until the fixture exists.
        QTest::newRow("empty") << QByteArray() << LoggedFileParseResult::CannotRead << "Can't read file %1.";
        QTest::newRow("no XML") << QByteArray("hello") << LoggedFileParseResult::CannotRead << "Can't read file %1.";
        // Unlike a file that merely ends early, one with extra content after a complete root is
        // refused as a whole, and its good row is not returned.
        QTest::newRow("garbage after the root") << good + "<x>" << LoggedFileParseResult::CannotRead
                                                << "Can't read file %1.";
        // Channel numbers have to run without a gap; V2 straight after V0 is refused.
        QTest::newRow("channels out of order")
                << document("<V0 id=\"12\">P</V0>\r\n<V2 id=\"16\">T</V2>\r\n", {})
                << LoggedFileParseResult::UnexpectedFormat << "File %1 has unexpected file format.";
        // Two faults at once: the channels start at V1, and chopping 5 bytes leaves "</Measure" at
        // the end. Being unreadable takes precedence over the unexpected format. With channels in
        // order, such a cut would give a result with a warning instead.
        QTest::newRow("out of order and cut")
                << document("<V1 id=\"12\">P</V1>\r\n", { "<T>05.03.25 10:15:00</T>" }).chopped(5)
                << LoggedFileParseResult::CannotRead << "Can't read file %1.";
        QTest::newRow("other root") << QByteArray("<Log><M><V0>P</V0></M></Log>") << LoggedFileParseResult::UnknownFormat
                                    << "File %1 has unknown file format.";
        // The root is right but has no M child, so there is no header to read.
        QTest::newRow("no header element") << QByteArray("<Measurement><X/></Measurement>")
                                           << LoggedFileParseResult::UnknownFormat
                                           << "File %1 has unknown file format.";
    }

    void brokenFilesEndWithTheirMessage()
    {
        QFETCH(QByteArray, content);
        QFETCH(LoggedFileParseResult::Status, status);
        QFETCH(QString, message);
        LoggerStorageFixture storage;
        const QString path = storage.writeFile("05_03_2025/10_15_00.XML", content);
        const LoggedFileParseResult result = parseLoggedFile(path, LoggedFileParseContext());
        QCOMPARE(result.status, status);
        QCOMPARE(result.message, message.arg(path));
        // A failed parse hands out nothing partial: no channels, rows or header values, even where
        // the header was readable before the fault.
        QCOMPARE(result.data.loggedData.channelCount(), 0);
        QCOMPARE(result.data.loggedData.rowCount(), 0);
        QVERIFY(result.data.headerEntities.isEmpty());
    }

    // A file cut off keeps its rows before the cut and says it ends early
    // (it could not be read at all).
    void fileEndingEarlyShowsItsReadablePart_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<int>("rows");
        const QByteArray rows = "<T>05.03.25 10:15:00</T><V0>1</V0>|<T>05.03.25 10:15:01</T><V0>2</V0>|"
                                "<T>05.03.25 10:15:02</T><V0>3</V0>";
        const QByteArray good = document(TwoChannels, rows.split('|'));
        // Cutting here leaves the third row with an opened T and a date but no time of day, so two
        // complete rows remain.
        const int third = int(good.indexOf("10:15:02"));
        QTest::newRow("inside the third row") << third << 2;
        // "</M>" does not match "</Measurement>", so the last hit is the third row's end tag;
        // adding its 4 characters puts the cut right behind it.
        QTest::newRow("after the third row") << int(good.lastIndexOf("</M>")) + 4 << 3;
        // The file now ends in "</Measureme": the three rows are complete and just the root's end
        // tag is damaged.
        QTest::newRow("inside the root's end") << int(good.size()) - 3 << 3;
    }
    void fileEndingEarlyShowsItsReadablePart()
    {
        QFETCH(int, cut);
        QFETCH(int, rows);
        // This has to stay byte for byte the same as the text in the data function, since the cuts
        // were computed there as offsets into it.
        const QByteArray rowText = "<T>05.03.25 10:15:00</T><V0>1</V0>|<T>05.03.25 10:15:01</T><V0>2</V0>|"
                                   "<T>05.03.25 10:15:02</T><V0>3</V0>";
        const QByteArray good = document(TwoChannels, rowText.split('|'));
        LoggerStorageFixture storage;
        const QString path = storage.writeFile("05_03_2025/10_15_00.XML", good.left(cut));
        const LoggedFileParseResult result = parseLoggedFile(path, LoggedFileParseContext());
        QVERIFY2(result.ok(), qPrintable(result.message));
        QCOMPARE(result.data.loggedData.rowCount(), rows);
        // V0 holds the row's number counted from 1, so the last kept row must hold the row count:
        // with 2 rows, value(0, 1) is 2.
        QCOMPARE(result.data.loggedData.value(0, rows - 1), double(rows));
        QCOMPARE(result.data.warning,
                 QStringLiteral("The file %1 ends early; only its readable part is shown.").arg(path));

        // A whole file has nothing to say.
        const QString whole = storage.writeFile("05_03_2025/10_16_00.XML", good);
        QVERIFY(parseLoggedFile(whole, LoggedFileParseContext()).data.warning.isEmpty());
    }

    // The rows of a file as loggers write it are read straight from its
    // bytes; any other form goes through the XML reader. Both give the same:
    // each file is read once as it is and once with a comment after the
    // header, which only the XML reader takes.
    void rowsReadAsTheXmlReaderReadsThem_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QByteArrayList>("rows");
        QTest::addColumn<bool>("lineFeedsOnly");
        // Start_Date and Start_Time are left out, though the header still ends with its own T.
        // These cases compare how both readers find the start of the table.
        const QByteArray noStart = "<MEAS_TYPE id=\"12\">Pressure</MEAS_TYPE>\r\n"
                                   "<V0 id=\"12\">Pressure hPa</V0>\r\n<V1 id=\"16\">Temperature</V1>\r\n";
        // The third row lies past midnight, so its offset spans a change of date, and its values
        // carry leading zeros.
        QTest::newRow("plain rows") << TwoChannels
                                    << QByteArrayList{ "<T>05.03.25 10:15:00</T><V0>1013.2</V0><V1>21.5</V1>",
                                                       "<T>05.03.25 10:15:01</T><V0>1013.3</V0><V1>-21.75</V1>",
                                                       "<T>06.03.25 00:00:02</T><V0>0000.0</V0><V1>0021.50</V1>" }
                                    << false;
        QTest::newRow("line feeds only") << TwoChannels
                                         << QByteArrayList{ "<T>05.03.25 10:15:00</T><V0>1</V0><V1>2</V1>",
                                                            "<T>05.03.25 10:15:01</T><V0>3</V0><V1>4</V1>" }
                                         << true;
        // Forms where two number readers easily part ways: signs, exponents, a missing digit
        // before or after the point, nan, negative zero, more digits than a double holds, and
        // blanks. 0.30000000000000004441 is the double right after the one for 0.3, so an error in
        // the last place would show.
        QTest::newRow("numbers") << TwoChannels
                                 << QByteArrayList{ "<T>05.03.25 10:15:00</T><V0>-0012.5</V0><V1>0.1</V1>",
                                                    "<T>05.03.25 10:15:01</T><V0>1e3</V0><V1>+2</V1>",
                                                    "<T>05.03.25 10:15:02</T><V0>.5</V0><V1>5.</V1>",
                                                    "<T>05.03.25 10:15:03</T><V0>nan</V0><V1>-0</V1>",
                                                    "<T>05.03.25 10:15:04</T><V0>123456789012345678</V0>"
                                                    "<V1>0.30000000000000004441</V1>",
                                                    "<T>05.03.25 10:15:05</T><V0>999999999999999</V0>"
                                                    "<V1>0.00000000000001</V1>",
                                                    "<T>05.03.25 10:15:06</T><V0> 7.25 </V0><V1>\t-3\r\n</V1>",
                                                    "<T>05.03.25 10:15:07</T><V0></V0><V1>1,5</V1>",
                                                    "<T>05.03.25 10:15:08</T><V0>-</V0><V1>1.2.3</V1>" }
                                 << false;
        // Rows with no time, a late one, two times, an impossible month 13, line breaks around the
        // time, or nothing inside. The expected outcome is not spelled out: both readers just have
        // to agree on it.
        QTest::newRow("times") << TwoChannels
                               << QByteArrayList{ "<V0>1</V0><V1>2</V1>",
                                                  "<V0>3</V0><T>05.03.25 10:15:01</T><V1>4</V1>",
                                                  "<T>05.13.25 10:15:02</T><V0>5</V0>",
                                                  "<T>05.03.25 10:15:03</T><V0>6</V0><T>05.03.25 10:15:04</T><V1>7</V1>",
                                                  "<T> 05.03.25 10:15:05\r\n</T><V0>8</V0>",
                                                  "<T>05.03.25 10:15:06</T><V0>9</V0><T>x</T><V1>10</V1>",
                                                  "",
                                                  "\r\n<T>31.12.99 23:59:59</T>\t<V1>11</V1> " }
                               << false;
        // Covers a number that is no channel, leading zeros in an element's name, and a channel
        // given twice in a row, once with an unusable second value.
        QTest::newRow("channels") << TwoChannels
                                  << QByteArrayList{ "<T>05.03.25 10:15:00</T><V5>9</V5><V01>1</V01><V0>2</V0>",
                                                     "<T>05.03.25 10:15:01</T><V0>3</V0><V0>x</V0><V1>4</V1><V1>5</V1>",
                                                     "<T>05.03.25 10:15:02</T><V0000000001>6</V0000000001>" }
                                  << false;
        // With no start in the header and no time in the first row, the first usable time comes
        // from the second row.
        QTest::newRow("no start in the header") << noStart
                                                << QByteArrayList{ "<V0>1</V0>", "<T>05.03.25 10:15:01</T><V0>2</V0>",
                                                                   "<T>05.03.25 10:15:02</T><V1>3</V1>" }
                                                << false;
        QTest::newRow("no start, first row with time")
                << noStart
                << QByteArrayList{ "<T>05.03.25 10:15:01</T><V0>2</V0>", "<T>05.03.25 11:15:02</T><V1>3</V1>" } << false;
    }

    void rowsReadAsTheXmlReaderReadsThem()
    {
        QFETCH(QByteArray, header);
        QFETCH(QByteArrayList, rows);
        QFETCH(bool, lineFeedsOnly);
        QByteArray direct = document(header, rows);
        // This has to happen before the copy below is taken, so that both files have the same line
        // ends and differ in the comment alone.
        if (lineFeedsOnly)
            direct.replace("\r\n", "\n");
        const QByteArray headerEnd = "</T></M>\r\n";
        QByteArray general = direct;
        // 8 is the length of "</T></M>", which puts the comment between the header's end tag and
        // its line break.
        general.insert(general.indexOf(lineFeedsOnly ? QByteArray("</T></M>\n") : headerEnd) + 8,
                       "<!-- read by the XML reader -->");

        LoggerStorageFixture storage;
        const ParsedLoggedFile a =
                parseLoggedFile(storage.writeFile("05_03_2025/10_15_00.XML", direct), LoggedFileParseContext()).data;
        const ParsedLoggedFile b =
                parseLoggedFile(storage.writeFile("05_03_2025/10_16_00.XML", general), LoggedFileParseContext()).data;
        // Comparing the tables alone would accept two equally empty ones, so the count is checked
        // against the input first. An empty row counts as well.
        QCOMPARE(a.loggedData.rowCount(), rows.size());
        QString difference;
        QVERIFY2(sameTable(a.loggedData, b.loggedData, &difference), qPrintable(difference));
        QVERIFY(a.availableConfigurations == b.availableConfigurations);
        QCOMPARE(a.deviceDataSortedById.size(), b.deviceDataSortedById.size());
        // A complete file read straight from its bytes must not be taken for one that ends early.
        QVERIFY(a.warning.isEmpty());
    }

    // A file cut at any byte after its header keeps the rows before the cut
    // and says that it ends early, wherever the cut lies in a row.
    void fileCutAnywhereInItsRows()
    {
        QByteArrayList rows;
        // Row r holds r + 1.5 and -(r + 1): row 2 reads 3.5 and -3. Both %2 markers are filled by
        // the second arg call.
        for (int r = 0; r < 4; ++r)
            rows << QStringLiteral("<T>05.03.25 10:15:0%1</T><V0>%2.5</V0><V1>-%2</V1>").arg(r).arg(r + 1).toLatin1();
        const QByteArray whole = document(TwoChannels, rows);
        // The first cut falls right behind the header's end tag, before its line break. Earlier
        // cuts would damage the header, which is not the case tested here.
        const qsizetype firstRow = whole.indexOf("</T></M>") + 8;
        LoggerStorageFixture storage;
        // The last cut lacks nothing but the final ">" of the root's end tag, and even that has to
        // give the warning.
        for (qsizetype cut = firstRow; cut < whole.size(); ++cut) {
            const QByteArray part = whole.left(cut);
            const QString path = storage.writeFile(QStringLiteral("05_03_2025/%1.XML").arg(cut), part);
            const LoggedFileParseResult result = parseLoggedFile(path, LoggedFileParseContext());
            // One "</M>" belongs to the header and is taken off. A half-written end tag such as
            // "</M" is not counted, so that row must not appear in the table.
            const int complete = int(part.count("</M>")) - 1;
            QVERIFY2(result.ok(), qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(result.message)));
            QCOMPARE(result.data.loggedData.rowCount(), complete);
            // Without a complete row there is no value to look at. Otherwise the last one in
            // channel 1 is minus the row count, for example -3 for three rows.
            if (complete > 0)
                QCOMPARE(result.data.loggedData.value(1, complete - 1), double(-complete));
            QCOMPARE(result.data.warning,
                     QStringLiteral("The file %1 ends early; only its readable part is shown.").arg(path));
        }
    }

    void missingFileCannotBeRead()
    {
        const LoggedFileParseResult result = parseLoggedFile("/nonexistent/10_15_00.XML", LoggedFileParseContext());
        QCOMPARE(result.status, LoggedFileParseResult::CannotRead);
        QCOMPARE(result.message, QStringLiteral("Can't read file /nonexistent/10_15_00.XML."));
    }

    void headerOnlyFileReportsItsEndAtOnce()
    {
        LoggerStorageFixture storage;
        LoggerStorageFixture::LoggedFile file;
        file.rowCount = 0;
        const QString path = storage.writeLoggedFile(file);
        QStringList texts;
        QList<float> values;
        LoggedFileParseHooks hooks;
        hooks.progress = [&](float value, const QString &text) {
            values.append(value);
            texts.append(text);
        };
        const LoggedFileParseResult result = parseLoggedFile(path, LoggedFileParseContext(), hooks);
        QVERIFY(result.ok());
        QCOMPARE(result.data.loggedData.channelCount(), 1);
        QCOMPARE(result.data.loggedData.rowCount(), 0);
        // With no rows there is no progress in between, just the three fixed steps. The extra
        // parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(texts, (QStringList{ "Reading description", "Reading measurement values", "Visualizing data" }));
        QCOMPARE(values, (QList<float>{ 0.0f, 0.0f, 1.0f }));
    }

    void progressAtMostOncePerPercent()
    {
        LoggerStorageFixture storage;
        LoggerStorageFixture::LoggedFile file;
        // Enough rows for the reading to report many times; the checks below need a series of
        // values, not one or two.
        file.rowCount = 20000;
        const QString path = storage.writeLoggedFile(file);
        QList<float> reading;
        int calls = 0;
        LoggedFileParseHooks hooks;
        hooks.progress = [&](float value, const QString &text) {
            ++calls;
            // Reports made while rows are read carry the plain text "Reading"; the fixed steps
            // have texts of their own and are counted in calls only.
            if (text == QLatin1String("Reading"))
                reading.append(value);
        };
        QVERIFY(parseLoggedFile(path, LoggedFileParseContext(), hooks).ok());
        // Without a minimum the loop below could pass with nothing to compare.
        QVERIFY(reading.size() > 10);
        // One report per percent at most, plus the three fixed steps seen with a header-only file.
        QVERIFY(calls <= 100 + 3);
        for (int i = 1; i < reading.size(); ++i)
            QVERIFY(reading.at(i) > reading.at(i - 1));
        // The value 1 belongs to the final step, which has a different text.
        QVERIFY(reading.last() < 1.0f);
    }

    void abortBeforeAndDuringTheParse()
    {
        LoggerStorageFixture storage;
        LoggerStorageFixture::LoggedFile file;
        // The file must be long enough for more than 100 abort checks before the parse is done.
        file.rowCount = 5000;
        const QString path = storage.writeLoggedFile(file);

        bool opened = false;
        LoggedFileParseHooks before;
        before.aborted = [] { return true; };
        before.opened = [&] { opened = true; };
        LoggedFileParseResult result = parseLoggedFile(path, LoggedFileParseContext(), before);
        QCOMPARE(result.status, LoggedFileParseResult::Aborted);
        QVERIFY(!opened); // the file is not even opened

        int asked = 0;
        LoggedFileParseHooks during;
        // Answers no 100 times and yes from the 101st call on, so the request arrives in the
        // middle of the parse.
        during.aborted = [&] { return ++asked > 100; };
        result = parseLoggedFile(path, LoggedFileParseContext(), during);
        QCOMPARE(result.status, LoggedFileParseResult::Aborted);
        // A higher count would mean that the parser went on working after being told to stop.
        QCOMPARE(asked, 101); // stops at the first check after the request
        // Rows read before the abort are not handed out.
        QCOMPARE(result.data.loggedData.rowCount(), 0);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class, for the test to link.
TAMVORIN_TEST_GUILESS_MAIN(TestLoggedFileParse)
#include "tst_loggedfileparse.moc"
