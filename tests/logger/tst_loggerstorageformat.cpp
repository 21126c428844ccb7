// The files of a logger storage: link-file lines and their numbers, names and
// times taken from entries, the end of a logged file, and link-file writes.
#include "TestEnvironment.h"
#include "logger/LoggerStorageFixture.h"

#include "core/logger/storage/LoggerStorageFormat.h"
#include "core/measurement/QorbsIdType.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Tamvorin;
using namespace Tamvorin::LoggerStorage;
using TamvorinTest::LoggerStorageFixture;

namespace {

// Checks the functions that read and edit the lines of a link file, and those that turn its
// entries into paths, titles and times. Small helpers build entry and comment lines through the
// fixture and cut their number columns out again, so an edit can be compared as text. Tests of
// pure text functions stay in memory, while those on symbolic links, logged files and link-file
// writes create a LoggerStorageFixture of their own and work in its folder. No test leaves state
// for another, so they can run singly and in any order.
QString entry(int number, const QString &file = QStringLiteral("10_15_00.XML"))
{
    QJsonObject object{ { QStringLiteral("directory"), QStringLiteral("05_03_2025") },
                        { QStringLiteral("file"), file },
                        { QStringLiteral("qorb_id"), QStringLiteral("12") } };
    return LoggerStorageFixture::entryLine(number, object);
}

QString comment(int number)
{
    return LoggerStorageFixture::commentLine(number);
}

QString numberOfEntry(const QString &line)
{
    // The number is four digits at a fixed column, so a line is cut and not parsed. In "function
    // LogFile_0000(){return" the digits start at column 17. A line shorter than the column gives
    // an empty string.
    return line.mid(EntryNumberColumn, 4);
}

QString numberOfComment(const QString &line)
{
    return line.mid(CommentNumberColumn, 4);
}

} // namespace

// Qt Test runs a slot that has a _data partner once per row added there. The names and types
// passed to addColumn must match the QFETCH lines of the test, or fetching fails at run time.
class TestLoggerStorageFormat : public QObject
{
    Q_OBJECT

private slots:
    void renumberingCountsEntriesInFileOrder_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("numbers"); // per line: its number, "" for lines left alone

        // The old numbers 7, 3 and 9 play no part: the position in the list decides, and a comment
        // right behind its entry shares the entry's number.
        QTest::newRow("entries with comments after an empty first line")
                << QStringList{ QString(), entry(7), comment(7), entry(3), comment(3), entry(9), comment(9) }
                << QStringList{ QString(), "0000", "0000", "0001", "0001", "0002", "0002" };
        // An entry without comment line keeps the next entry in the count.
        QTest::newRow("entry without comment")
                << QStringList{ entry(5), entry(5), comment(5) } << QStringList{ "0000", "0001", "0001" };
        // The first comment has no entry before it, so it uses up 0000 and the pair behind it gets
        // 0001.
        QTest::newRow("comment on its own takes a number")
                << QStringList{ comment(4), entry(4), comment(4) } << QStringList{ "0000", "0001", "0001" };
        // A comment belongs to an entry only when it follows directly. Here an empty line
        // separates them, so the comment counts on its own: entry 0000, comment 0001, next entry
        // 0002.
        QTest::newRow("empty lines between entries are skipped")
                << QStringList{ entry(2), QString(), comment(2), QString(), entry(2) }
                << QStringList{ "0000", "", "0001", "", "0002" };
        // Both short lines end before their number column, so there is nothing to overwrite. They
        // still count as one pair, which is why the first full entry gets 0001 and not 0000.
        QTest::newRow("short lines stay as they are")
                << QStringList{ QStringLiteral("function x"), QStringLiteral("// c"), entry(1), comment(1) }
                << QStringList{ "", "", "0001", "0001" };
    }

    void renumberingCountsEntriesInFileOrder()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, numbers);
        // renumber edits the list in place, so the untouched copy is needed for comparing the
        // skipped lines and the line lengths.
        const QStringList before = lines;
        renumber(lines);
        // The loop below indexes before and numbers with the positions of lines, so a changed line
        // count has to stop the test first.
        QCOMPARE(lines.size(), before.size());
        for (int i = 0; i < lines.size(); ++i) {
            const QString &line = lines.at(i);
            if (numbers.at(i).isEmpty()) {
                QCOMPARE(line, before.at(i));
                continue;
            }
            const QString number = line.startsWith(QLatin1String("//")) ? numberOfComment(line) : numberOfEntry(line);
            QCOMPARE(number, numbers.at(i));
            // Only the number columns change.
            QCOMPARE(line.size(), before.at(i).size());
        }
    }

    // An entry is found by the path that root, directory and file name make together. The six
    // lines shrink to four when entry 0 goes with its comment, then to three when entry 1 goes
    // alone.
    void removingAnEntryTakesItsCommentLineOnly()
    {
        const QString root = QStringLiteral("/media/drive/LOGGER");
        QStringList lines{ QString(), entry(0, "10_00_00.XML"), comment(0), entry(1, "11_00_00.XML"),
                           entry(2, "12_00_00.XML"),   comment(2) };
        QVERIFY(removeEntry(lines, root, root + "/05_03_2025/10_00_00.XML"));
        QCOMPARE(lines.size(), 4);
        // The entry without comment line must not take the following entry with it.
        QVERIFY(removeEntry(lines, root, root + "/05_03_2025/11_00_00.XML"));
        // The remaining pair still carries number 2: removing does not close the gap, that is left
        // to renumber.
        QCOMPARE(lines, (QStringList{ QString(), entry(2, "12_00_00.XML"), comment(2) }));
        // A path that no entry has is reported by false.
        QVERIFY(!removeEntry(lines, root, root + "/05_03_2025/13_00_00.XML"));
    }

    void entryObjectIsReadAtItsColumns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("hasObject");
        QTest::newRow("entry") << entry(0) << true;
        QTest::newRow("comment") << comment(0) << false;
        QTest::newRow("no json") << QStringLiteral("function LogFile_0000(){return nothing here;}") << false;
        QTest::newRow("too short") << QStringLiteral("function") << false;
        // Column 25 lies inside the word "return", so the JSON itself stays intact but begins one
        // column too early. The object is expected at its exact column and is not searched for.
        QTest::newRow("json shifted") << QString(entry(0)).remove(25, 1) << false;
    }

    void entryObjectIsReadAtItsColumns()
    {
        QFETCH(QString, line);
        QFETCH(bool, hasObject);
        const QJsonObject object = entryObject(line);
        // An empty object is the sign for "no entry here"; there is no separate error result to
        // look at.
        QCOMPARE(!object.isEmpty(), hasObject);
        if (hasObject)
            QCOMPARE(object.value("file").toString(), QStringLiteral("10_15_00.XML"));
    }

    // Both names come from the link file and end up in a path, so only a day folder and a time
    // name with optional sensor text may pass. The refused rows cover the ways a name could lead
    // to another folder.
    void namesOfFoldersAndFiles_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("usable");
        QTest::newRow("plain") << "05_03_2025" << "10_15_00.XML" << true;
        QTest::newRow("sensor text") << "05_03_2025" << "10_15_00_ABCDEFGHIJ.XML" << true;
        QTest::newRow("sensor text with blank") << "05_03_2025" << "10_15_00_AB CD.XML" << true;
        QTest::newRow("parent folder") << ".." << "10_15_00.XML" << false;
        QTest::newRow("parent in sensor text") << "05_03_2025" << "10_15_00_..XML" << false;
        // This name begins like a logged file and ends in .XML. A check of only its two ends would
        // accept it, so the part between them has to be checked for separators as well.
        QTest::newRow("dots leading out") << "05_03_2025" << "10_15_00_/../../x.XML" << false;
        QTest::newRow("absolute folder") << "/etc" << "10_15_00.XML" << false;
        QTest::newRow("backslash") << "05_03_2025" << "10_15_00_..\\..\\x.XML" << false;
        QTest::newRow("drive letter") << "C:" << "10_15_00.XML" << false;
        QTest::newRow("folder with slash") << "05_03_2025/.." << "10_15_00.XML" << false;
        QTest::newRow("other name") << "05_03_2025" << "passwd" << false;
        // The extension is compared with case: .XML passes and .xml does not.
        QTest::newRow("small extension") << "05_03_2025" << "10_15_00.xml" << false;
        QTest::newRow("empty") << "" << "" << false;
    }

    void namesOfFoldersAndFiles()
    {
        QFETCH(QString, directory);
        QFETCH(QString, file);
        QFETCH(bool, usable);
        const QString root = QStringLiteral("/media/drive/LOGGER");
        const QJsonObject object{ { "directory", directory }, { "file", file } };
        QString problem;
        const QString path = entryFilePath(root, object, &problem);
        QCOMPARE(!path.isEmpty(), usable);
        // The problem text is filled exactly when the path is empty, so a caller may test either
        // of them.
        QCOMPARE(problem.isEmpty(), usable);
        if (usable) {
            QCOMPARE(path, root + "/" + directory + "/" + file);
            QVERIFY(isLoggedFilePathInRoot(root, path));
        }
        // Even with two good names, "/05_03_2025/../10_15_00.XML" is refused. The path has to have
        // the form root, day folder, file, and one that merely resolves to a place below the root
        // is not enough.
        QVERIFY(!isLoggedFilePathInRoot(root, root + "/" + directory + "/../" + file));
    }

    // The link is named like a proper day folder, so the name check alone would let it through.
    // Refusing it needs a look at where the folder really leads.
    void symbolicLinkOutOfTheRootIsRefused()
    {
        QTemporaryDir outside;
        LoggerStorageFixture storage;
        QVERIFY(QDir().mkpath(outside.path() + "/elsewhere"));
        QVERIFY(QFile::link(outside.path() + "/elsewhere", storage.root() + "/06_03_2025"));
        const QJsonObject object{ { "directory", "06_03_2025" }, { "file", "10_15_00.XML" } };
        QVERIFY(entryFilePath(storage.root(), object).isEmpty());
        QVERIFY(!isLoggedFilePathInRoot(storage.root(), storage.root() + "/06_03_2025/10_15_00.XML"));
    }

    void titlesOfEntries_data()
    {
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<QString>("title");
        QTest::newRow("application") << QJsonObject{ { "qorb_id", "10" } } << qorbsIdTypeDisplayName(10);
        // Id 28 is shown under the name of id 12. The expected text is taken from
        // qorbsIdTypeDisplayName, so rewording a name does not break this row.
        QTest::newRow("leakage reads as pressure") << QJsonObject{ { "qorb_id", "28" } } << qorbsIdTypeDisplayName(12);
        QTest::newRow("names") << QJsonObject{ { "qorb_name_1", "Temp" }, { "qorb_name_2", "Sensor" } }
                               << "TempSensor";
        QTest::newRow("id wins over names") << QJsonObject{ { "qorb_id", "12" }, { "qorb_name_1", "Temp" } }
                                            << qorbsIdTypeDisplayName(12);
        // Without a first name the title stays empty, even though a second name is there.
        QTest::newRow("empty first name") << QJsonObject{ { "qorb_name_1", "" }, { "qorb_name_2", "Sensor" } }
                                          << QString();
        QTest::newRow("nothing") << QJsonObject{ { "file", "10_15_00.XML" } } << QString();
    }

    void titlesOfEntries()
    {
        QFETCH(QJsonObject, object);
        QFETCH(QString, title);
        QCOMPARE(entryTitle(object), title);
    }

    void timesOfEntriesAndNames()
    {
        // Day and month are both below 13 here, so a mix-up of the two would still parse but give
        // 3 April in place of 4 March.
        const QJsonObject object{ { "Start_Date", "04.03.2025" }, { "Start_Time", "23:59:58" },
                                  { "End_Date", "05.03.2025" },   { "End_Time", "01:02:03" } };
        QCOMPARE(entryStartDateTime(object), QDateTime(QDate(2025, 3, 4), QTime(23, 59, 58)));
        QCOMPARE(entryEndDateTime(object), QDateTime(QDate(2025, 3, 5), QTime(1, 2, 3)));
        // Start and end are present and readable, yet the entry does not count as having end data
        // while Interval is missing.
        QVERIFY(!entryHasEndData(object)); // no Interval
        QCOMPARE(fileNameDateTime("05_03_2025", "10_15_00_ABCDEFGHIJ.XML"),
                 QDateTime(QDate(2025, 3, 5), QTime(10, 15, 0)));
        QCOMPARE(fileNameDateTime("05_03_2025", "10_15_00.XML"), QDateTime(QDate(2025, 3, 5), QTime(10, 15, 0)));
        // Folder names need two-digit days and months; 5_3_2025 gives an invalid time and is not
        // read as 05_03_2025.
        QVERIFY(!fileNameDateTime("5_3_2025", "10_15_00.XML").isValid());
    }

    void rowTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("time");
        QTest::newRow("last second of 2024") << "31.12.24 23:59:59" << QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59));
        // Two-digit years belong to the 2000s, so 00 means 2000 and not 1900.
        QTest::newRow("first second") << "01.01.00 00:00:00" << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0));
        QTest::newRow("blanks around") << " 05.03.25 10:15:00 " << QDateTime(QDate(2025, 3, 5), QTime(10, 15, 0));
        QTest::newRow("no such day") << "30.02.24 10:00:00" << QDateTime();
        // The width of the year is fixed: 2024 is refused as a whole and not cut down to 20 or 24.
        QTest::newRow("four-digit year") << "31.12.2024 23:59:59" << QDateTime();
        QTest::newRow("letters") << "3a.12.24 23:59:59" << QDateTime();
        QTest::newRow("hour 24") << "31.12.24 24:00:00" << QDateTime();
        QTest::newRow("empty") << "" << QDateTime();
    }

    void rowTimes()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, time);
        QCOMPARE(rowDateTime(text), time);
    }

    void endOfAnEntryIsPatchedInPlace()
    {
        QJsonObject object{ { "End_Date", "05.03.2025" }, { "End_Time", "10:15:09" }, { "file", "10_15_00.XML" } };
        QString line = LoggerStorageFixture::entryLine(0, object);
        // The new values have the width of the old ones, ten characters for the date and eight for
        // the time, so they can overwrite them while the JSON around them keeps its columns.
        QVERIFY(patchEndDateTime(line, "06.03.2025", "08:00:01"));
        object = entryObject(line);
        QCOMPARE(object.value("End_Date").toString(), QStringLiteral("06.03.2025"));
        QCOMPARE(object.value("End_Time").toString(), QStringLiteral("08:00:01"));
        // A value of another width would move the quotes: refused, the line stays readable.
        const QString before = line;
        QVERIFY(!patchEndDateTime(line, "6.3.2025", "8:00"));
        QCOMPARE(line, before);

        QString name = QStringLiteral("10_15_00.XML");
        // The text goes in front of the extension with an underscore, which gives the name form
        // that entryFilePath and fileNameDateTime accept.
        QVERIFY(insertSensorText(name, "ABCDEFGHIJ"));
        QCOMPARE(name, QStringLiteral("10_15_00_ABCDEFGHIJ.XML"));
    }

    void linesReadAndWrittenWithEitherLineEnd()
    {
        // A line end at the end of the text gives one more, empty line. joinLines puts line ends
        // only between lines, so this empty last element is what brings the final line end back on
        // writing.
        QCOMPARE(splitLines("a\r\nb\nc\r\n"), (QStringList{ "a", "b", "c", "" }));
        QCOMPARE(joinLines({ "", "a", "b" }), QByteArray("\r\na\r\nb"));
        // The byte order mark is dropped. The literal is split before "d" because a hex escape
        // takes in as many hex digits as follow, and "\xBCd" would be read as one character.
        QCOMPARE(decodeLinkFileText("\xEF\xBB\xBFS\xC3\xBC" "d"), QStringLiteral("S\u00FCd"));
        // Not UTF-8: the instrument code page (ISO-8859-1 in the C locale of the tests).
        QCOMPARE(decodeLinkFileText("S\xFC" "d"), QStringLiteral("S\u00FCd"));
    }

    void endOfALoggedFileIsReadFromItsTail_data()
    {
        QTest::addColumn<int>("lineEnd");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("interval");
        QTest::newRow("CR LF") << int(LoggerStorageFixture::LineEnd::CrLf) << 25 << 5;
        QTest::newRow("LF") << int(LoggerStorageFixture::LineEnd::Lf) << 25 << 5;
        QTest::newRow("one row") << int(LoggerStorageFixture::LineEnd::CrLf) << 1 << 60;
        QTest::newRow("header only") << int(LoggerStorageFixture::LineEnd::CrLf) << 0 << 2;
        // An interval of -1 makes the fixture leave the interval line out. The reader then reports
        // 0, which the test expects through qMax(0, interval).
        QTest::newRow("no interval line") << int(LoggerStorageFixture::LineEnd::Lf) << 3 << -1;
    }

    void endOfALoggedFileIsReadFromItsTail()
    {
        QFETCH(int, lineEnd);
        QFETCH(int, rows);
        QFETCH(int, interval);
        LoggerStorageFixture storage{ LoggerStorageFixture::LineEnd(lineEnd) };
        LoggerStorageFixture::LoggedFile file;
        file.rowCount = rows;
        file.interval = interval;
        file.channels.append(LoggerStorageFixture::Channel{ "16", "Temperature" });
        const QString path = storage.writeLoggedFile(file);

        const LoggedFileEnd end = readLoggedFileEnd(path);
        QVERIFY(end.opened);
        QCOMPARE(end.interval, qMax(0, interval));
        // Rows count from 0, so with 25 rows the end is the time of row 24. A file with a header
        // only opens well but has no valid end time.
        QCOMPARE(end.end, rows > 0 ? LoggerStorageFixture::rowTime(file, rows - 1) : QDateTime());
        QVERIFY(!readLoggedFileEnd(path + ".missing").opened);
    }

    // "-1" went into the applet's interval text and chart.
    void negativeIntervalOfALoggedFileCountsAsNone()
    {
        LoggerStorageFixture storage;
        LoggerStorageFixture::LoggedFile file;
        file.rowCount = 3;
        file.interval = 5;
        file.channels.append(LoggerStorageFixture::Channel{ "16", "Temperature" });
        const QString path = storage.writeLoggedFile(file);
        // The fixture cannot write this line itself, since -1 means "no interval line" to it. So a
        // normal file is written first and its text is changed afterwards.
        QVERIFY(LoggerStorageFixture::replaceInFile(path, "<Intervall>5 s", "<Intervall>-1 s"));
        QCOMPARE(readLoggedFileEnd(path).interval, 0);
    }

    void linkFileIsReplacedWholeWithCrLf()
    {
        // The fixture writes bare LF here, so CR characters found later can only come from
        // writeLinkFile.
        LoggerStorageFixture storage(LoggerStorageFixture::LineEnd::Lf);
        storage.addEntry(entryObject(entry(0)));
        QVERIFY(storage.writeLinkFile());
        QStringList lines;
        QVERIFY(readLinkFile(storage.linkFilePath(), &lines));
        QCOMPARE(lines.size(), 4); // empty first line, entry, comment, empty after the last line end
        QVERIFY(writeLinkFile(storage.linkFilePath(), lines));
        QFile written(storage.linkFilePath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray bytes = written.readAll();
        // Four lines have three line ends between them. Equal counts of CR LF and LF show that no
        // bare LF is left.
        QCOMPARE(bytes.count("\r\n"), 3);
        QCOMPARE(bytes.count('\n'), 3);
        QVERIFY(!QDir(storage.root()).entryList(QDir::Files).join(' ').contains(".tmp"));
    }

    void readOnlyLinkFileIsNotReplaced()
    {
        LoggerStorageFixture storage;
        storage.addEntry(entryObject(entry(0)));
        QVERIFY(storage.writeLinkFile());
        const QStringList before = storage.readLinkFileLines();
        // On Unix, replacing a file by renaming needs write permission for the folder only. The
        // file's own permission therefore has to be checked, or a read-only link file would be
        // replaced all the same.
        QVERIFY(QFile::setPermissions(storage.linkFilePath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        QString error;
        QVERIFY(!writeLinkFile(storage.linkFilePath(), { "x" }, &error));
        QVERIFY(error.contains("read-only"));
        QCOMPARE(storage.readLinkFileLines(), before);
        // The refusal must not leave a temporary file beside the link file either.
        QCOMPARE(QDir(storage.root()).entryList(QDir::Files), QStringList{ "LINKFILE.JS" });
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestLoggerStorageFormat)
#include "tst_loggerstorageformat.moc"
