// The file operations and the start-up layout of the application data folder.
// The test carries its own shipped files in the resources (fixtures/database/shipped).
#include "TestEnvironment.h"

#include "core/database/ApplicationDatabaseInstaller.h"
#include "core/database/FileHelper.h"
#include "core/database/ReportDataFileAccess.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <sys/resource.h>

using namespace Tamvorin;

namespace {

// A file that cannot be opened reads as the text "<missing>" instead of as empty bytes, so a check
// against empty or expected content fails visibly when the file is absent.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Creates the parent folders first, so tests can name nested paths directly. An existing file is
// cut to the new bytes. A short write counts as failure, while an empty array succeeds with 0 ==
// 0, which the "empty" row of the template test relies on.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Smallest content from which FileHelper::readFileVersion() gets a version. The company text makes
// the bytes differ from the shipped file, so the same version with another company stands for a
// file the user has edited.
QByteArray versionedXml(const char *version, const char *company)
{
    return QByteArray("<NCReportData><parameters><d type=\"string\" id=\"FILE_VERSION\">") + version
           + "</d><d type=\"string\" id=\"TEST_COMPANY_FIELD\">" + company + "</d></parameters></NCReportData>";
}

// Notes the requested path and reports success without creating anything, so a test sees only
// whether the start asked for a database and where.
class RecordingInstaller : public ApplicationDatabaseInstaller
{
public:
    bool installOrUpgradeDatabase(const QString &filePath) override
    {
        calls.append(filePath);
        return true;
    }
    QStringList calls;
};

// Stands in for the report-data holder: notes what it was asked to carry over.
class RecordingReportData : public ReportDataFileAccess
{
public:
    // Hands on to the real reader, so the decision to replace a file rests on real versions while
    // the number of reads can be counted.
    QString readFileVersion(const QString &filePath) override
    {
        versionReads.append(filePath);
        return FileHelper::readFileVersion(filePath);
    }
    // Only content holding the text "<damaged" counts as unreadable here. An empty or missing file
    // is therefore readable to this class and is judged by its version instead.
    bool isReadable(const QString &filePath) override
    {
        readabilityChecks.append(filePath);
        return !FileHelper::readFile(filePath).contains("<damaged");
    }
    // Both files are read during the call, not afterwards: the previous one need not outlive the
    // call, and the new one has to be in place already when it is made.
    void carryOverServiceCompany(const QString &reportDataTemplatePath, const QString &previousServiceValuesPath,
                                 const QString &serviceValuesPath, const QString &appDataPath) override
    {
        templatePath = reportDataTemplatePath;
        previousContent = readAll(previousServiceValuesPath);
        newContentAtCall = readAll(serviceValuesPath);
        dataPath = appDataPath;
        ++calls;
    }
    // Adds up over several starts when one object is passed to each, which is how a test shows
    // that a second start carries nothing over.
    int calls = 0;
    QStringList versionReads;
    QStringList readabilityChecks;
    QString templatePath;
    QByteArray previousContent;
    QByteArray newContentAtCall;
    QString dataPath;
};

} // namespace

// Qt Test runs each private slot as a test, and a slot with the suffix _data supplies the rows for
// the slot of the same name. The tests call FileHelper's static functions on real files, either in
// the temporary folder or in the application data folder.
class FileHelperTest : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run: init() does not empty it, so files stay from row to row and
    // from test to test. A test that needs a path to be absent has to use a name of its own or
    // remove the file first.
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.path() + QLatin1Char('/') + name; }

private slots:
    // Runs before each test and before each data row. Removing the application data folder makes
    // the first initApplicationData() of a test a true first start, with no edits left from the
    // test before.
    void init()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    // --- Reading ---------------------------------------------------------------

    void csvLinesFollowTheFileRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QList<QStringList>>("rows");
        // Lines end at "\n" alone, so the "\r" of a Windows line end stays in the last field:
        // "a;b\r\n" gives "a" and "b\r".
        QTest::newRow("carriage return stays") << QByteArray("a;b\r\nc;d\r\n") << QByteArray()
                                               << QList<QStringList>{ { "a", "b\r" }, { "c", "d\r" } };
        // A line needs at least two characters. Of the lines "", "", "x", "ab" and "\r" only "ab"
        // is left; the lone "\r" counts as one character and is dropped too.
        QTest::newRow("short lines are skipped") << QByteArray("\n\nx\nab\n\r\n") << QByteArray()
                                                 << QList<QStringList>{ { "ab" } };
        // Two separators make three fields even when there is nothing between them, so column
        // positions hold.
        QTest::newRow("empty fields are kept") << QByteArray(";;\n") << QByteArray()
                                               << QList<QStringList>{ { "", "", "" } };
        // A quote is an ordinary character and does not protect the separator, hence three fields.
        // The input also lacks a final line end and still gives its row.
        QTest::newRow("no quoting") << QByteArray("\"a;b\";c") << QByteArray()
                                    << QList<QStringList>{ { "\"a", "b\"", "c" } };
        // The byte order mark must not end up in the first field, or a lookup of the column "id"
        // would fail.
        QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBFid;name\n1;J\xC3\xB6rg\n") << QByteArray("UTF-8")
                                         << QList<QStringList>{ { "id", "name" }, { "1", QString::fromUtf8("Jörg") } };
        // Byte 0x80 is the euro sign in windows-1252 and 0xFC is "ü"; as UTF-8 neither would be
        // valid here.
        QTest::newRow("code page") << QByteArray("\x80;M\xFCller\n") << QByteArray("windows-1252")
                                   << QList<QStringList>{ { QString::fromUtf8("€"), QString::fromUtf8("Müller") } };
        // An empty codec name selects the codec of the locale. The row expects a UTF-8 locale,
        // where C3 A4 is "ä".
        QTest::newRow("locale codec") << QByteArray("\xC3\xA4;b\n") << QByteArray()
                                      << QList<QStringList>{ { QString::fromUtf8("ä"), "b" } };
    }

    void csvLinesFollowTheFileRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, codec);
        QFETCH(QList<QStringList>, rows);
        QVERIFY(writeAll(path(QStringLiteral("file.csv")), bytes));
        QCOMPARE(FileHelper::readCsvFile(path(QStringLiteral("file.csv")), codec), rows);
    }

    void unreadableFilesGiveEmptyResults()
    {
        QCOMPARE(FileHelper::readCsvFile(path(QStringLiteral("missing.csv"))), QList<QStringList>());
        QCOMPARE(FileHelper::readTextFile(path(QStringLiteral("missing.txt"))), QString());
        QCOMPARE(FileHelper::readFile(path(QStringLiteral("missing.bin"))), QByteArray());
        QVERIFY(writeAll(path(QStringLiteral("known.txt")), "text"));
        // The message has to be announced before the call that emits it. Qt Test also fails the
        // test if the warning does not come, so the wording is part of the check.
        QTest::ignoreMessage(QtWarningMsg, "FileHelper: unknown text codec \"no-such-codec\"");
        // The file exists and holds "text", so the empty result can only come from the unknown
        // codec.
        QCOMPARE(FileHelper::readTextFile(path(QStringLiteral("known.txt")), "no-such-codec"), QString());
    }

    void textFilesAreDecodedWithTheirCodec_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8") << QByteArray("Gr\xC3\xBC\xC3\x9F") << QByteArray("UTF-8") << QString::fromUtf8("Grüß");
        QTest::newRow("code page") << QByteArray("Gr\xFC\xDF") << QByteArray("ISO-8859-1") << QString::fromUtf8("Grüß");
        // The length is given because the bytes contain zeros; without it the array would end
        // after "G". Six bytes make three UTF-16 characters.
        QTest::newRow("UTF-16LE") << QByteArray("G\0r\0\xFC\0", 6) << QByteArray("UTF-16LE") << QString::fromUtf8("Grü");
        QTest::newRow("locale") << QByteArray("\xC3\xBC") << QByteArray() << QString::fromUtf8("ü");
    }

    void textFilesAreDecodedWithTheirCodec()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, codec);
        QFETCH(QString, text);
        QVERIFY(writeAll(path(QStringLiteral("text.txt")), bytes));
        QCOMPARE(FileHelper::readTextFile(path(QStringLiteral("text.txt")), codec), text);
    }

    // --- Writing ---------------------------------------------------------------

    void textFilesCarryTheMarkOfTheirEncoding_data()
    {
        QTest::addColumn<QByteArray>("codec");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<QByteArray>("bytes");
        // The literal is split after the mark because "A" is a hex digit and would otherwise be
        // taken into the escape \xFE. The six bytes are the mark and two characters of two bytes
        // each.
        QTest::newRow("UTF-16LE with mark") << QByteArray("UTF-16LE") << true << QByteArray("\xFF\xFE" "A\0\xE4\0", 6);
        QTest::newRow("UTF-16LE without") << QByteArray("UTF-16LE") << false << QByteArray("A\0\xE4\0", 4);
        QTest::newRow("UTF-8 with mark") << QByteArray("UTF-8") << true << QByteArray("\xEF\xBB\xBF" "A\xC3\xA4");
        QTest::newRow("UTF-8 without") << QByteArray("UTF-8") << false << QByteArray("A\xC3\xA4");
        // The mark is asked for but not written: a code page has none, so the flag has no effect
        // and the file starts with the text.
        QTest::newRow("code page has none") << QByteArray("windows-1252") << true << QByteArray("A\xE4");
        QTest::newRow("locale") << QByteArray() << false << QByteArray("A\xC3\xA4");
    }

    void textFilesCarryTheMarkOfTheirEncoding()
    {
        QFETCH(QByteArray, codec);
        QFETCH(bool, mark);
        QFETCH(QByteArray, bytes);
        const QString file = path(QStringLiteral("written.txt"));
        // The last two arguments are the mark and appending. With appending off, the file left by
        // the previous row is replaced, so each row compares only its own bytes.
        QVERIFY(FileHelper::writeTextFile(file, QString::fromUtf8("Aä"), codec, mark, false));
        QCOMPARE(readAll(file), bytes);
    }

    void textIsAppendedOrReplaced()
    {
        const QString file = path(QStringLiteral("log.txt"));
        QVERIFY(FileHelper::writeTextFile(file, QStringLiteral("first;"), "UTF-8", true, false));
        // Appends without asking for a mark, so the mark from the first call stays the only one,
        // at the start of the file.
        QVERIFY(FileHelper::writeTextFile(file, QStringLiteral("second"), "UTF-8", false, true));
        QCOMPARE(readAll(file), QByteArray("\xEF\xBB\xBF" "first;second"));
        QVERIFY(FileHelper::writeTextFile(file, QStringLiteral("new"), "UTF-8", false, false));
        QCOMPARE(readAll(file), QByteArray("new"));

        // Unlike writeFile(), a text file does not get its missing folders created: the call fails
        // and leaves no part of the path behind.
        QVERIFY(!FileHelper::writeTextFile(path(QStringLiteral("no/such/folder/log.txt")), QStringLiteral("x")));
        QVERIFY(!QDir(path(QStringLiteral("no"))).exists());
        QTest::ignoreMessage(QtWarningMsg, "FileHelper: unknown text codec \"no-such-codec\"");
        QVERIFY(!FileHelper::writeTextFile(file, QStringLiteral("lost"), "no-such-codec"));
        // The content is still "new", so an unknown codec is refused before the file is cut or
        // extended. Opening the file for writing first would lose the old text.
        QCOMPARE(readAll(file), QByteArray("new"));
    }

    void writeFileCreatesItsFolder()
    {
        // Both levels, "a" and "a/b", are missing beforehand and are made by the call.
        QVERIFY(FileHelper::writeFile(path(QStringLiteral("a/b")), QStringLiteral("f.json"), "{}"));
        QCOMPARE(readAll(path(QStringLiteral("a/b/f.json"))), QByteArray("{}"));
        // Empty content is reported as a failed save, so a caller must not use this function to
        // create an empty file.
        QVERIFY(!FileHelper::writeFile(path(QStringLiteral("a/b")), QStringLiteral("empty.json"), QByteArray()));
    }

    void aSaveThatCannotBeWrittenKeepsTheOldFile_data()
    {
        // A file-size limit stands in for a full disk. The bytes of a small
        // save wait in the device's buffer until the file is committed.
        QTest::addColumn<int>("limit");
        QTest::newRow("nothing fits") << 0;
        QTest::newRow("a few bytes fit") << 5;
        // The save is 100 bytes long, so a limit of 99 lets all but one through. Even then the old
        // file has to survive, which rules out writing straight into it.
        QTest::newRow("all but the last byte") << 99;
    }

    // Saves "old", then repeats the save with 100 bytes under a file-size limit. The failure must
    // be reported, the old content must stay and no partial file may remain.
    void aSaveThatCannotBeWrittenKeepsTheOldFile()
    {
        QFETCH(int, limit);
        const QString folder = path(QStringLiteral("settings"));
        QVERIFY(FileHelper::writeFile(folder, QStringLiteral("s.json"), "old"));
        const QByteArray bytes(100, 'x');

        struct rlimit saved = {};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
        struct rlimit limited = saved;
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again afterwards.
        limited.rlim_cur = rlim_t(limit);
        // Going over the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored, the write fails with an error that writeFile() can report.
        const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
        const bool written = FileHelper::writeFile(folder, QStringLiteral("s.json"), bytes);
        // The limit holds for the whole process, so it is lifted before the result is checked: a
        // failing QVERIFY leaves the function at once, and later tests could not write their
        // files.
        setrlimit(RLIMIT_FSIZE, &saved);
        signal(SIGXFSZ, oldHandler);

        QVERIFY(!written);
        QCOMPARE(readAll(folder + QStringLiteral("/s.json")), QByteArray("old"));
        // Hidden entries are listed as well, so a temporary file left by the failed save would
        // show up under any name.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("s.json")});
        // The same save succeeds without the limit, which shows that the limit was the reason for
        // the failure.
        QVERIFY(FileHelper::writeFile(folder, QStringLiteral("s.json"), bytes));
        QCOMPARE(readAll(folder + QStringLiteral("/s.json")), bytes);
    }

    void imagesStayInTheImagesFolder()
    {
        // Lays out the images folder in which saveImage() works. Neither report code nor installer
        // is needed for that.
        FileHelper::initApplicationData(nullptr, nullptr);
        const QString saved = FileHelper::saveImage("jpeg bytes", QStringLiteral("measloc1.jpg"));
        QCOMPARE(saved, FileHelper::imagesPath() + QStringLiteral("/measloc1.jpg"));
        QCOMPARE(readAll(saved), QByteArray("jpeg bytes"));
        // A name with a path in it is refused, whether it leads up or down, and the refusal shows
        // as an empty path. "../escape.jpg" would have landed directly in the application data
        // folder, which is checked below.
        QCOMPARE(FileHelper::saveImage("x", QStringLiteral("../escape.jpg")), QString());
        QCOMPARE(FileHelper::saveImage("x", QStringLiteral("sub/x.jpg")), QString());
        QVERIFY(!QFile::exists(FileHelper::appDataPath() + QStringLiteral("/escape.jpg")));
        // Nothing to write leaves the last image as it was.
        QCOMPARE(FileHelper::saveImage(QByteArray(), QStringLiteral("measloc1.jpg")), QString());
        QCOMPARE(readAll(saved), QByteArray("jpeg bytes"));
    }

    void copiesNeverOverwrite()
    {
        QVERIFY(writeAll(path(QStringLiteral("source.txt")), "new"));
        QVERIFY(writeAll(path(QStringLiteral("target.txt")), "old"));
        // An existing target makes the copy fail and keeps its content. Callers that want to
        // replace a file have to remove it first.
        QVERIFY(!FileHelper::copyFile(path(QStringLiteral("source.txt")), path(QStringLiteral("target.txt"))));
        QCOMPARE(readAll(path(QStringLiteral("target.txt"))), QByteArray("old"));
        // Missing target folders are created on the way, here "deep" and "deep/er".
        QVERIFY(FileHelper::copyFile(path(QStringLiteral("source.txt")), path(QStringLiteral("deep/er/target.txt"))));
        QCOMPARE(readAll(path(QStringLiteral("deep/er/target.txt"))), QByteArray("new"));
    }

    void copiesFromTheResourcesBecomeWritableForTheirOwner()
    {
        const QString target = path(QStringLiteral("ObjectValues.xml"));
        // The temporary folder is shared and the copy refuses an existing target, so a leftover
        // would fail the check below.
        QFile::remove(target);
        QVERIFY(FileHelper::copyFromResources(QStringLiteral(":/core/database/db/ObjectValues.xml"), target));
        // The mask 0x7000 keeps the three owner bits, read, write and execute. Files in the
        // resources are read-only, so the copy has to be given write permission or later edits and
        // saves would fail.
        QCOMPARE(QFile::permissions(target) & 0x7000, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QVERIFY(!FileHelper::copyFromResources(QStringLiteral(":/core/database/db/ObjectValues.xml"), target));
    }

    void integerListsUseTheDataStreamForm_data()
    {
        QTest::addColumn<QList<int>>("list");
        QTest::addColumn<QByteArray>("hex");
        QTest::newRow("empty") << QList<int>() << QByteArray("00000000");
        // QDataStream form, big-endian: a 32-bit count, then 32 bits for each value. Three values
        // give 00000003, 256 becomes 00000100 and -2 its two's complement fffffffe. An empty list
        // is the count 0 alone.
        QTest::newRow("values") << QList<int>{ 1, 256, -2 } << QByteArray("00000003" "00000001" "00000100" "fffffffe");
    }

    void integerListsUseTheDataStreamForm()
    {
        QFETCH(QList<int>, list);
        QFETCH(QByteArray, hex);
        // Both directions are checked against the same fixed bytes, not just against each other. A
        // change of the byte form made in both functions at once would still be noticed.
        QCOMPARE(FileHelper::intListToByteArray(list).toHex(), hex);
        QCOMPARE(FileHelper::intListFromByteArray(QByteArray::fromHex(hex)), list);
    }

    void damagedIntegerListsGiveWhatTheyHold()
    {
        QCOMPARE(FileHelper::intListFromByteArray(QByteArray()), QList<int>());
        // Three bytes are too few even for the count.
        QCOMPARE(FileHelper::intListFromByteArray(QByteArray::fromHex("000000")), QList<int>());
        // The count promises three values, but only 7 is complete and two bytes of the next
        // follow. The complete value is kept and the partial one is not made up with zeros.
        QCOMPARE(FileHelper::intListFromByteArray(QByteArray::fromHex("00000003" "00000007" "0000")), QList<int>{ 7 });
        // A count of ffffffff gives an empty list, although a complete 7 follows it.
        QCOMPARE(FileHelper::intListFromByteArray(QByteArray::fromHex("ffffffff" "00000007")), QList<int>());
    }

    // --- Folders -----------------------------------------------------------------

    void folderCopiesReportProgressAndSkipHiddenEntries()
    {
        const QString source = path(QStringLiteral("tree"));
        // Each file holds its own relative path, so a copy that ends up in the wrong place shows
        // in its content.
        for (const char *file : { "a.txt", "sub/b.txt", "sub/deeper/c.txt", ".hidden.txt", ".hiddendir/d.txt" })
            QVERIFY(writeAll(source + QLatin1Char('/') + QLatin1String(file), file));
        QVERIFY(QDir().mkpath(source + QStringLiteral("/sub/empty")));

        // The copy is a static function, so progress is emitted through the object passed to it.
        // The spy has to be attached before the copy starts.
        FileHelper receiver;
        QSignalSpy progress(&receiver, &FileHelper::progressChanged);
        const QString destination = path(QStringLiteral("drive/DEVICE/MEMORY"));
        // The returned name is the part of the destination before its last "/":
        // "drive/DEVICE/MEMORY" gives "DEVICE".
        QCOMPARE(FileHelper::copyDirectory(source, destination, false, &receiver), QStringLiteral("DEVICE"));
        QCOMPARE(progress.count(), 3);
        // Progress counts only files that are copied, cut to whole percent: 1 of 3 is 33, 2 of 3
        // is 66 and 3 of 3 is 100. Had the hidden files been counted, the last value would stay
        // below 100.
        QCOMPARE(progress.at(0).first().toDouble(), 33.0);
        QCOMPARE(progress.at(1).first().toDouble(), 66.0);
        QCOMPARE(progress.at(2).first().toDouble(), 100.0);
        QCOMPARE(readAll(destination + QStringLiteral("/sub/deeper/c.txt")), QByteArray("sub/deeper/c.txt"));
        // Folders without files are copied too, though they add no progress step.
        QVERIFY(QDir(destination + QStringLiteral("/sub/empty")).exists());
        QVERIFY(!QFile::exists(destination + QStringLiteral("/.hidden.txt")));
        QVERIFY(!QDir(destination + QStringLiteral("/.hiddendir")).exists());
        QVERIFY(QDir(source).exists());
    }

    void folderCopiesNameWhatTheyCopied()
    {
        const QString source = path(QStringLiteral("firmware"));
        QVERIFY(writeAll(source + QStringLiteral("/image.bin"), "fw"));
        // Into a drive root written with a trailing "/": the drive's name ...
        QCOMPARE(FileHelper::copyDirectory(source, path(QStringLiteral("USBDRIVE/")), false),
                 QStringLiteral("USBDRIVE"));
        // ... or the text of the FW_INFO.TXT that the copy brought along.
        QVERIFY(writeAll(source + QStringLiteral("/FW_INFO.TXT"), "M2150 firmware 1.2"));
        // The drive already holds image.bin from the first copy. That does not stop the second,
        // unlike copyFile(), which refuses an existing target. The text of FW_INFO.TXT takes
        // precedence over the drive's name.
        QCOMPARE(FileHelper::copyDirectory(source, path(QStringLiteral("USBDRIVE/")), true),
                 QStringLiteral("M2150 firmware 1.2"));
        // The third argument turns the copy into a move: the source goes once everything has been
        // copied.
        QVERIFY(!QDir(source).exists());
    }

    void aFolderWithoutFilesCopiesOnlyFolders()
    {
        const QString source = path(QStringLiteral("folders"));
        QVERIFY(QDir().mkpath(source + QStringLiteral("/x/y")));
        // The result is empty because no file was copied, although the folders were made. A failed
        // copy returns the same, so an empty name alone does not mean that nothing happened.
        QCOMPARE(FileHelper::copyDirectory(source, path(QStringLiteral("out/")), false), QString());
        QVERIFY(QDir(path(QStringLiteral("out/x/y"))).exists());
    }

    void aFailedFolderCopyKeepsTheSource()
    {
        const QString source = path(QStringLiteral("keep"));
        QVERIFY(writeAll(source + QStringLiteral("/a.txt"), "a"));
        // A folder where the file should go can be neither removed nor replaced.
        QVERIFY(writeAll(path(QStringLiteral("blocked/a.txt/inside.txt")), "x"));
        // Removal of the source is asked for, yet it must not happen after a failure, or the only
        // good copy of a.txt would be lost.
        QCOMPARE(FileHelper::copyDirectory(source, path(QStringLiteral("blocked")), true), QString());
        QCOMPARE(readAll(source + QStringLiteral("/a.txt")), QByteArray("a"));
    }

    void subfolderNamesAreTheirBaseNames()
    {
        // The base name ends at the first dot, so "beta.v2" is listed as "beta". The hidden folder
        // and the plain file are left out.
        for (const char *folder : { "names/alpha", "names/beta.v2", "names/.hidden" })
            QVERIFY(QDir().mkpath(path(QLatin1String(folder))));
        QVERIFY(writeAll(path(QStringLiteral("names/file.txt")), "f"));
        QStringList names = FileHelper::subdirectoryNames(path(QStringLiteral("names")));
        // Sorted here so that the test does not depend on the order in which the folder is read.
        names.sort();
        QCOMPARE(names, QStringList({ QStringLiteral("alpha"), QStringLiteral("beta") }));
        QVERIFY(FileHelper::directoryExists(path(QStringLiteral("names/alpha"))));
        QVERIFY(!FileHelper::directoryExists(path(QStringLiteral("names/file.txt"))));
        QVERIFY(FileHelper::fileExists(path(QStringLiteral("names/file.txt"))));
        QCOMPARE(FileHelper::fileName(QStringLiteral("/a/b/c.csv")), QStringLiteral("c.csv"));
    }

    // An empty path means the current folder to QDir, so a recursive removal would clear the
    // working directory. Empty, blank and root paths must therefore be refused before anything is
    // deleted.
    void removingAFolderNeedsAPath()
    {
        QVERIFY(!FileHelper::removeDirectory(QString()));
        QVERIFY(!FileHelper::removeDirectory(QStringLiteral("  ")));
        QVERIFY(!FileHelper::removeDirectory(QStringLiteral("/")));
        QVERIFY(writeAll(path(QStringLiteral("gone/a/b.txt")), "b"));
        QVERIFY(FileHelper::removeDirectory(path(QStringLiteral("gone"))));
        QVERIFY(!QDir(path(QStringLiteral("gone"))).exists());
    }

    void theFileVersionIsTheLastNonEmptyOne()
    {
        QCOMPARE(FileHelper::readFileVersion(QStringLiteral(":/core/reporting/templates/TamvorinReportDataTemplate.xml")),
                 QStringLiteral("1.50"));
        QCOMPARE(FileHelper::readFileVersion(path(QStringLiteral("missing.xml"))), QString());
        // The file breaks off inside its second element. The version read before that point still
        // counts, so a damaged file can have a version; being readable is a separate question.
        QVERIFY(writeAll(path(QStringLiteral("broken.xml")), "<NCReportData><d id=\"FILE_VERSION\">2.0</d><d"));
        QCOMPARE(FileHelper::readFileVersion(path(QStringLiteral("broken.xml"))), QStringLiteral("2.0"));
    }

    // --- Application data folder ------------------------------------------------

    void theFirstStartLaysTheFolderOut()
    {
        RecordingInstaller installer;
        QVERIFY(FileHelper::initApplicationData(nullptr, &installer));
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(FileHelper::appDataPath(), appData);
        QCOMPARE(FileHelper::databasePath(), appData + QStringLiteral("/db"));
        QCOMPARE(FileHelper::imagesPath(), appData + QStringLiteral("/images"));
        QCOMPARE(FileHelper::templatesPath(), appData + QStringLiteral("/templates"));
        QCOMPARE(FileHelper::reportsPath(), appData + QStringLiteral("/reports"));
        for (const QString &folder : { FileHelper::databasePath(), FileHelper::imagesPath(), FileHelper::templatesPath(),
                                       FileHelper::reportsPath(), FileHelper::moduleFirmwarePath() })
            QVERIFY2(QDir(folder).exists(), qPrintable(folder));
        // Compares the whole list, so the installer must be called exactly once per start and with
        // the full path of the database file.
        QCOMPARE(installer.calls, QStringList(FileHelper::databasePath() + QStringLiteral("/Tamvorin.db")));

        const QString logo = FileHelper::imagesPath() + QStringLiteral("/cust_logo.png");
        QCOMPARE(readAll(logo), readAll(QStringLiteral(":/core/reporting/images/cust_logo.png")));
        QCOMPARE(QFile::permissions(logo) & 0x7000, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        for (const char *name : { "ObjectValues.xml", "ServiceValues.xml", "TamvorinDbImport_Template.csv" }) {
            const QString file = FileHelper::databasePath() + QLatin1Char('/') + QLatin1String(name);
            QCOMPARE(readAll(file), readAll(QStringLiteral(":/core/database/db/") + QLatin1String(name)));
        }
        // Shipped files of later parts that are not in the resources are skipped.
        QVERIFY(!QFile::exists(FileHelper::imagesPath() + QStringLiteral("/water_drop_red.png")));
    }

    void withoutAnInstallerTheDatabaseIsLeftAlone()
    {
        // A missing installer is no error: the start still succeeds and creates no database file.
        QVERIFY(FileHelper::initApplicationData(nullptr, nullptr));
        QVERIFY(!QFile::exists(FileHelper::databasePath() + QStringLiteral("/Tamvorin.db")));
    }

    void filesReplacedAtEveryStartLoseTheirEdits()
    {
        FileHelper::initApplicationData(nullptr, nullptr);
        const QString objectValues = FileHelper::databasePath() + QStringLiteral("/ObjectValues.xml");
        const QString logo = FileHelper::imagesPath() + QStringLiteral("/cust_logo.png");
        QVERIFY(writeAll(objectValues, "edited"));
        QVERIFY(writeAll(logo, "edited"));
        // The second call stands for the next start. Edits in these two files are lost on purpose;
        // the files compared by version behave differently.
        FileHelper::initApplicationData(nullptr, nullptr);
        QCOMPARE(readAll(objectValues), readAll(QStringLiteral(":/core/database/db/ObjectValues.xml")));
        QCOMPARE(readAll(logo), readAll(QStringLiteral(":/core/reporting/images/cust_logo.png")));
        QVERIFY(writeAll(objectValues, "edited"));
        // Restores the object values on its own, without a whole start, and has the same effect on
        // an edited file.
        FileHelper::installObjectValues();
        QCOMPARE(readAll(objectValues), readAll(QStringLiteral(":/core/database/db/ObjectValues.xml")));
    }

    // A copy that is exactly what the copy from the resources leaves stays as
    // it is (not removed and written again); any other ends up as a fresh copy.
    void filesReplacedAtEveryStartAreWrittenOnlyWhenTheyDiffer_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("kept");
        // "kept" means that the file still carries its old time after the next start. The texts in
        // "change" have to match the branches of the test; "none" matches no branch and leaves the
        // file as installed.
        QTest::newRow("as installed") << "none" << true;
        QTest::newRow("edited") << "edit" << false;
        QTest::newRow("a byte more") << "append" << false;
        QTest::newRow("missing") << "remove" << false;
        QTest::newRow("read-only, same bytes") << "read-only" << false;
        QTest::newRow("readable by all, same bytes") << "readable" << false;
        QTest::newRow("a link to the same bytes") << "link" << false;
        QTest::newRow("a second name, same bytes") << "hard link" << false;
    }

    // Installs the file, changes it as the row says, sets it back in time and starts again. The
    // content must be right in each row; only the time tells a kept file from a new one.
    void filesReplacedAtEveryStartAreWrittenOnlyWhenTheyDiffer()
    {
        QFETCH(QString, change);
        QFETCH(bool, kept);
        namespace fs = std::filesystem;
        FileHelper::initApplicationData(nullptr, nullptr);
        const QString shipped = QStringLiteral(":/core/database/db/ObjectValues.xml");
        const QString target = FileHelper::databasePath() + QStringLiteral("/ObjectValues.xml");
        const fs::path file(QFile::encodeName(target).toStdString());
        const fs::path other(QFile::encodeName(path(QStringLiteral("other.xml"))).toStdString());
        // The temporary folder is shared by the rows, and a leftover of a row that stopped early
        // would make copy_file() or create_hard_link() throw.
        fs::remove(other);

        if (change == QLatin1String("edit")) {
            QVERIFY(writeAll(target, "edited"));
        } else if (change == QLatin1String("append")) {
            QVERIFY(writeAll(target, readAll(shipped) + ' '));
        } else if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(target));
        } else if (change == QLatin1String("read-only")) {
            fs::permissions(file, fs::perms::owner_read);
        } else if (change == QLatin1String("readable")) {
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read
                                      | fs::perms::others_read);
        } else if (change == QLatin1String("link")) {
            // The content moves to a second file and a link takes its place, so reading through
            // the link gives the very bytes that were shipped. Only the kind of the entry differs.
            fs::copy_file(file, other);
            fs::remove(file);
            fs::create_symlink(other, file);
        } else if (change == QLatin1String("hard link")) {
            fs::create_hard_link(file, other);
        }
        // An old time: a file written again carries the time of the start.
        const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
        // In the "remove" row there is no file, and setting its time would throw. In the "link"
        // row the call follows the link and dates the second file.
        if (fs::exists(file))
            fs::last_write_time(file, old);

        FileHelper::initApplicationData(nullptr, nullptr);
        QCOMPARE(readAll(target), readAll(shipped));
        // symlink_status() looks at the entry itself, so a link still standing there fails the
        // check instead of passing for the file behind it.
        QVERIFY(fs::is_regular_file(fs::symlink_status(file)));
        // Owner read and write and nothing else: this is why the "read-only" and "readable by all"
        // rows expect a new copy in spite of equal bytes.
        QCOMPARE(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        QCOMPARE(fs::last_write_time(file) == old, kept);
        // Writing into the existing file would leave the second name attached to it and the count
        // at 2. A count of 1 shows that the entry was removed and made anew.
        QCOMPARE(fs::hard_link_count(file), std::uintmax_t(1));
        fs::remove(other);
    }

    void versionedFilesKeepTheirEditsUntilTheVersionChanges()
    {
        FileHelper::initApplicationData(nullptr, nullptr);
        RecordingReportData reportData;
        QVERIFY(FileHelper::installReportTemplates(&reportData));
        const QString dataTemplate = FileHelper::templatesPath() + QStringLiteral("/TamvorinReportDataTemplate.xml");
        QCOMPARE(FileHelper::readFileVersion(dataTemplate), QStringLiteral("1.50"));
        QVERIFY(QFile::exists(FileHelper::templatesPath() + QStringLiteral("/TamvorinGenericReport.xml")));

        // Same version as shipped, so the company entered by the user survives the next
        // installation.
        QVERIFY(writeAll(dataTemplate, versionedXml("1.50", "My Company")));
        QVERIFY(FileHelper::installReportTemplates(&reportData));
        QCOMPARE(readAll(dataTemplate), versionedXml("1.50", "My Company"));

        QVERIFY(writeAll(dataTemplate, versionedXml("1.49", "My Company")));
        // The older 1.49 is replaced by 1.50 even without report code, and the edit is lost.
        // ServiceValues.xml differs here: it waits until its company can be carried over.
        QVERIFY(FileHelper::installReportTemplates(nullptr));
        QCOMPARE(FileHelper::readFileVersion(dataTemplate), QStringLiteral("1.50"));
        QVERIFY(!QFile::exists(FileHelper::templatesPath() + QStringLiteral("/Temp.xml")));
    }

    // An installed copy that is the shipped file byte for byte is left as it
    // is without reading its version; any other is compared by its version.
    void versionsAreReadOnlyForCopiesThatDifferFromTheShippedFile_data()
    {
        QTest::addColumn<QByteArray>("installed");
        QTest::addColumn<int>("versionReads");
        QTest::addColumn<bool>("replaced");
        const QByteArray shipped = readAll(QStringLiteral(":/core/reporting/templates/TamvorinReportDataTemplate.xml"));
        QTest::newRow("as shipped") << shipped << 0 << false;
        // A comparison takes two version reads. The row before expects 0 for the whole call, so
        // other templates that are installed along with this one add none.
        QTest::newRow("edited, same version") << versionedXml("1.50", "My Company") << 2 << false;
        // One more line end is enough to make the file differ and the versions be read. As these
        // are equal, the file stays with its extra byte.
        QTest::newRow("shipped with a byte more") << shipped + "\n" << 2 << false;
        QTest::newRow("older version") << versionedXml("1.49", "My Company") << 2 << true;
        // An empty file has no version, which differs from 1.50, so the shipped file replaces it.
        QTest::newRow("empty") << QByteArray() << 2 << true;
    }

    void versionsAreReadOnlyForCopiesThatDifferFromTheShippedFile()
    {
        QFETCH(QByteArray, installed);
        QFETCH(int, versionReads);
        QFETCH(bool, replaced);
        FileHelper::initApplicationData(nullptr, nullptr);
        // Puts all templates in place first. The recorder is made only later, so its reads come
        // from the second installation alone.
        QVERIFY(FileHelper::installReportTemplates(nullptr));
        const QString dataTemplate = FileHelper::templatesPath() + QStringLiteral("/TamvorinReportDataTemplate.xml");
        QVERIFY(writeAll(dataTemplate, installed));

        RecordingReportData reportData;
        QVERIFY(FileHelper::installReportTemplates(&reportData));
        QCOMPARE(reportData.versionReads.size(), versionReads);
        const QByteArray shipped = readAll(QStringLiteral(":/core/reporting/templates/TamvorinReportDataTemplate.xml"));
        QCOMPARE(readAll(dataTemplate), replaced ? shipped : installed);
    }

    void aNewerServiceValuesFileTakesTheServiceCompanyAlong()
    {
        FileHelper::initApplicationData(nullptr, nullptr);
        const QString serviceValues = FileHelper::databasePath() + QStringLiteral("/ServiceValues.xml");
        // Version 1.01 is older than the shipped 1.02, so the file is due for replacement and its
        // company has to be saved.
        const QByteArray installed = versionedXml("1.01", "Meyer Service");
        QVERIFY(writeAll(serviceValues, installed));

        // Without the report code the company cannot be carried over: the file stays.
        FileHelper::initApplicationData(nullptr, nullptr);
        QCOMPARE(readAll(serviceValues), installed);

        RecordingReportData reportData;
        FileHelper::initApplicationData(&reportData, nullptr);
        QCOMPARE(reportData.calls, 1);
        QCOMPARE(reportData.previousContent, installed);
        // The shipped file is already in place when the company is carried over, while the old
        // content is still readable under another path. Both are needed at the same moment.
        QCOMPARE(reportData.newContentAtCall, readAll(QStringLiteral(":/core/database/db/ServiceValues.xml")));
        QCOMPARE(reportData.templatePath, FileHelper::templatesPath() + QStringLiteral("/TamvorinReportDataTemplate.xml"));
        QCOMPARE(reportData.dataPath, FileHelper::appDataPath());
        QCOMPARE(FileHelper::readFileVersion(serviceValues), QStringLiteral("1.02"));
        // The pattern also finds names with an addition, so a previous version left behind after
        // the carry-over would fail the check.
        QCOMPARE(QDir(FileHelper::databasePath()).entryList({ QStringLiteral("ServiceValues*") }, QDir::Files),
                 QStringList(QStringLiteral("ServiceValues.xml")));

        // Same version next time: nothing to carry over.
        FileHelper::initApplicationData(&reportData, nullptr);
        QCOMPARE(reportData.calls, 1);
    }

    // A versioned file of the user's that cannot be read at all is kept
    // beside its place ("<name>.damaged-<time>"), the shipped one takes its
    // place and the start names the kept file once. A service company still
    // named in the report data template is carried over.
    void anUnreadableVersionedFileIsKeptAsideAndReplaced_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("withReportCode");
        QTest::newRow("service values") << QStringLiteral("ServiceValues.xml") << true;
        QTest::newRow("service values, without the report code") << QStringLiteral("ServiceValues.xml") << false;
        QTest::newRow("report data template") << QStringLiteral("TamvorinReportDataTemplate.xml") << true;
        QTest::newRow("report data template, without the report code")
            << QStringLiteral("TamvorinReportDataTemplate.xml") << false;
    }

    void anUnreadableVersionedFileIsKeptAsideAndReplaced()
    {
        QFETCH(QString, name);
        QFETCH(bool, withReportCode);
        FileHelper::initApplicationData(nullptr, nullptr);
        QVERIFY(FileHelper::installReportTemplates(nullptr));
        // Taking the list also empties it. It is kept in FileHelper across tests, so names from
        // earlier rows are cleared before the start under test.
        FileHelper::takeKeptDamagedFiles();
        const bool serviceValues = name == QLatin1String("ServiceValues.xml");
        const QString folder = serviceValues ? FileHelper::databasePath() : FileHelper::templatesPath();
        const QString resource = serviceValues ? QStringLiteral(":/core/database/db/ServiceValues.xml")
                                               : QStringLiteral(":/core/reporting/templates/TamvorinReportDataTemplate.xml");
        const QString target = folder + QLatin1Char('/') + name;
        // Breaks off inside a tag, so it is not complete XML, and it contains the text by which
        // RecordingReportData recognises an unreadable file. The row without report code gets the
        // same bytes.
        const QByteArray damaged("<NCReportData>\n  <parameters>\n    <damaged");
        QVERIFY(writeAll(target, damaged));

        RecordingReportData reportData;
        ReportDataFileAccess *access = withReportCode ? &reportData : nullptr;
        // A pattern is used because the message names the kept file, whose name contains a time.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be read; it is kept as")));
        // The service values are handled in the start and the report templates in the call after
        // it. Running both lets one test body serve both files.
        FileHelper::initApplicationData(access, nullptr);
        QVERIFY(FileHelper::installReportTemplates(access));

        QCOMPARE(readAll(target), readAll(resource));
        const QStringList copies = QDir(folder).entryList({ name + QStringLiteral(".damaged-*") }, QDir::Files);
        // Must be checked before first() is used, which needs a list that is not empty.
        QCOMPARE(copies.size(), 1);
        const QString kept = folder + QLatin1Char('/') + copies.first();
        QCOMPARE(readAll(kept), damaged);
        QCOMPARE(FileHelper::takeKeptDamagedFiles(), QStringList(kept));
        // Only the service values have a company to carry over, and only report code can do it.
        // The other three rows expect no call.
        QCOMPARE(reportData.calls, serviceValues && withReportCode ? 1 : 0);
        if (reportData.calls > 0) {
            QCOMPARE(reportData.previousContent, damaged);
            QCOMPARE(reportData.newContentAtCall, readAll(resource));
        }

        // The next start finds the shipped file: nothing more is kept or told.
        FileHelper::initApplicationData(access, nullptr);
        QVERIFY(FileHelper::installReportTemplates(access));
        QVERIFY(FileHelper::takeKeptDamagedFiles().isEmpty());
        // The pattern matches the shipped file and its one kept copy, hence 2. A third would mean
        // that the second start had put a file aside again.
        QCOMPARE(QDir(folder).entryList({ name + QStringLiteral("*") }, QDir::Files).size(), 2);
    }

    void aFailedTemplateCopyIsReported()
    {
        FileHelper::initApplicationData(nullptr, nullptr);
        // A folder that is not empty takes the template's name, so the file can neither be removed
        // nor written there. The failure has to reach the caller as false.
        QVERIFY(writeAll(FileHelper::templatesPath() + QStringLiteral("/TamvorinGenericReport.xml/blocked"), "x"));
        QVERIFY(!FileHelper::installReportTemplates(nullptr));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code has to
// be included here, after the class. The name of the .moc file must follow the name of the source
// file.
TAMVORIN_TEST_GUILESS_MAIN(FileHelperTest)
#include "tst_filehelper.moc"
