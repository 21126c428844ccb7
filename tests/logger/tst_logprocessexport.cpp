// Storing a log process on the local disk: the joined logged file, the new
// link-file entry, every end status, and the export object on its thread.
#include "TestEnvironment.h"
#include "logger/LoggerStorageFixture.h"

#include "core/device/memory/LoggedFileData.h"
#include "core/logger/storage/LogProcessExport.h"
#include "core/logger/storage/LoggedFileParse.h"
#include "core/logger/storage/LoggerExportLogProcess.h"
#include "core/logger/storage/LoggerStorageFormat.h"
#include "core/measurement/DataObjectModel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cmath>
#include <memory>

using namespace Tamvorin;
using TamvorinTest::LoggerStorageFixture;

namespace {

// Exports a log process of several logged files from a logger folder to a local one, and checks
// the joined file, the link-file entry and the returned status. LoggerWithProcess builds the
// source and the list of files to export; exportTo passes both to exportLogProcess, which the
// first tests call directly. Failure tests compare snapshots of the local folder taken before and
// after the call. The last tests go through LoggerExportLogProcess, which takes a model of the
// files and reports by signals, so they wait in an event loop.
constexpr int WaitMs = 30000;
// On the logger this text stands in the entry only; the export puts it into the local file name,
// as in 10_00_00_ABCDEFGHIJ.XML.
const QString Sensor = QStringLiteral("ABCDEFGHIJ");

// A logger drive with one log process of `count` files (one per hour, same
// process start) and one entry of another process before it.
struct LoggerWithProcess
{
    // The other process is added first and so takes entry 0, which puts the exported files behind
    // an entry that does not belong to them. File i starts at hour 10 + i, so count can be 14 at
    // most before the hour leaves the day.
    explicit LoggerWithProcess(int count, const QString &sensorText = QString(), int rows = 20)
    {
        LoggerStorageFixture::LoggedFile other;
        other.fileName = QStringLiteral("08_00_00.XML");
        other.firstRow = QDateTime(QDate(2025, 3, 5), QTime(8, 0, 0));
        other.processStart = other.firstRow;
        storage.addLoggedFile(other);
        for (int i = 0; i < count; ++i) {
            LoggerStorageFixture::LoggedFile file;
            file.firstRow = QDateTime(QDate(2025, 3, 5), QTime(10 + i, 0, 0));
            // The start of the process stays at 10:00 for the whole series while firstRow moves on
            // by an hour. This is what marks the files as parts of one process.
            file.processStart = QDateTime(QDate(2025, 3, 5), QTime(10, 0, 0));
            file.fileName = file.firstRow.toString(QStringLiteral("HH_mm_ss")) + QStringLiteral(".XML");
            file.sensorText = sensorText; // on the logger only in the entry, not in the file name
            file.rowCount = rows;
            // The value tells file and row apart: row 0 of the second file is 1000, row 19 of the
            // third is 2019. This holds up to 1000 rows per file; with more, the ranges overlap.
            // The index is captured by value because the function outlives the loop.
            file.value = [i](int row, int) { return i * 1000 + row; };
            files.append(file);
            export_.append({ storage.addLoggedFile(file), sensorText });
        }
        // Entries are only collected while files are added, so the link file is written once,
        // after the last of them.
        storage.writeLinkFile();
    }

    LoggerStorageFixture storage;
    QList<LoggerStorageFixture::LoggedFile> files;
    // The order of this list is the order in which the files are joined. The underscore is needed
    // because export is a C++ keyword.
    LogProcessExportFiles export_;
};

QString exportTo(const LoggerWithProcess &logger, const QString &localRoot, const LogProcessExportHooks &hooks = {})
{
    return exportLogProcess(logger.export_, logger.storage.root(), logger.storage.linkFilePath(), localRoot, hooks);
}

// Every file below a folder with its content, to see that nothing changed.
QMap<QString, QByteArray> snapshot(const QString &folder)
{
    QMap<QString, QByteArray> files;
    // Folders and hidden files are listed too, so an empty day folder or a hidden leftover also
    // counts as a change.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // A folder cannot be opened for reading and gets a marker as its content. The map is
        // sorted by path, so two snapshots compare equal whatever order the iterator delivers.
        files.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<folder>"));
    }
    return files;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing file reads as empty, so the checks on its content fail and no separate check for
    // existence is needed.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the export object the same paths and sensor texts, in the same order, as the direct call
// gets in its LogProcessExportFiles.
std::unique_ptr<DataObjectModel> logProcessList(const LogProcessExportFiles &files)
{
    auto list = std::make_unique<DataObjectModel>();
    for (const LogProcessExportFile &file : files) {
        auto *data = new LoggedFileData(list.get());
        data->setFilePath(file.filePath);
        data->setSensors(file.sensors);
        list->append(data);
    }
    return list;
}

} // namespace

class TestLogProcessExport : public QObject
{
    Q_OBJECT

private slots:
    void processOfThreeFilesBecomesOneFileAndOneEntry()
    {
        LoggerWithProcess logger(3, Sensor);
        QTemporaryDir appData;
        const QString localRoot = appData.path() + "/LOGGER";
        // An earlier export already lies there.
        LoggerStorageFixture local(localRoot);
        LoggerStorageFixture::LoggedFile earlier;
        // The earlier export lies in another day folder, so it shares the link file with the new
        // one but cannot collide with it by name.
        earlier.dayFolder = QStringLiteral("01_03_2025");
        local.addLoggedFile(earlier);
        QVERIFY(local.writeLinkFile());

        QList<QPair<double, QString>> progress;
        LogProcessExportHooks hooks;
        hooks.progress = [&](double value, const QString &status) { progress.append({ value, status }); };
        QCOMPARE(exportTo(logger, localRoot, hooks), QStringLiteral("success"));

        // The joined file takes the name of the process's first file, 10_00_00, plus the sensor
        // text, and lies in the folder of that day.
        const QString joined = localRoot + "/05_03_2025/10_00_00_" + Sensor + ".XML";
        const QByteArray bytes = readAll(joined);
        QVERIFY(bytes.endsWith("</M>\r\n</Measurement>"));
        // Header and closing tag may appear once only, although each of the three sources has its
        // own. The rows add up: 3 files of 20 give 60.
        QCOMPARE(bytes.count("<Measurement>"), 1);
        QCOMPARE(bytes.count("<DEVICE>"), 1);
        QCOMPARE(bytes.count("<M><T>"), 60);
        QCOMPARE(bytes.count("\r\n"), bytes.count("\n"));
        // xmllint is an extra check for well-formed XML; on a machine without it the test goes on.
        const QString xmllint = QStandardPaths::findExecutable("xmllint");
        if (!xmllint.isEmpty())
            QCOMPARE(QProcess::execute(xmllint, { "--noout", joined }), 0);

        // The rows of all three files in order, read back by the program's own parse.
        const LoggedFileParseResult parsed = parseLoggedFile(joined, LoggedFileParseContext());
        QVERIFY2(parsed.ok(), qPrintable(parsed.message));
        const LoggedDataType &table = parsed.data.loggedData;
        QCOMPARE(table.rowCount(), 60);
        QCOMPARE(table.value(0, 0), 0.0);
        // Row 20 is the first row of the second file, 1 * 1000 + 0, and row 59 the last of the
        // third, 2 * 1000 + 19. A lost, doubled or swapped file would shift these values.
        QCOMPARE(table.value(0, 20), 1000.0);
        QCOMPARE(table.value(0, 59), 2019.0);
        QCOMPARE(table.dateTimeAt(59), LoggerStorageFixture::rowTime(logger.files.at(2), 19));

        // One new entry, numbered after the existing one, with the third file's end.
        const QStringList lines = local.readLinkFileLines();
        // The link file had an empty line, the earlier entry with its comment, and an empty line
        // after the last line end. The new pair follows these four at 4 and 5.
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.at(0), QString());
        const QString entry = lines.at(4);
        const QString comment = lines.at(5);
        // The number follows "function LogFile_", which is 17 characters long. The columns are
        // written out here, so a wrong column constant in the program cannot hide itself.
        QCOMPARE(entry.mid(17, 4), QStringLiteral("0001"));
        QCOMPARE(comment.mid(8, 4), QStringLiteral("0001"));
        const QJsonObject object = LoggerStorage::entryObject(entry);
        QCOMPARE(object.value("file").toString(), "10_00_00_" + Sensor + ".XML");
        // The entry covers the whole process, so its end is the last row of the third file and not
        // that of the file it is named after.
        QDateTime end = LoggerStorageFixture::rowTime(logger.files.at(2), 19);
        QCOMPARE(object.value("End_Date").toString(), end.toString("dd.MM.yyyy"));
        QCOMPARE(object.value("End_Time").toString(), end.toString("HH:mm:ss"));
        QCOMPARE(lines.at(1).mid(17, 4), QStringLiteral("0000"));

        // Progress per file in tenths, ending with the last file's status at 1.
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last(), qMakePair(1.0, QStringLiteral("3 / 3")));
        QVERIFY(progress.first().second == QStringLiteral("1 / 3"));
        // A step of 0.3 gives 3.0 and no remainder, while 0.35 would leave 0.5.
        for (const auto &step : std::as_const(progress))
            QCOMPARE(std::fmod(step.first * 10.0, 1.0), 0.0);
    }

    void theSameProcessTwiceEndsWithExisting()
    {
        LoggerWithProcess logger(2);
        QTemporaryDir appData;
        const QString localRoot = appData.path() + "/LOGGER";
        // The local folder does not exist yet, so this first run also has to create it together
        // with its link file.
        QCOMPARE(exportTo(logger, localRoot), QStringLiteral("success"));
        const auto before = snapshot(localRoot);
        QCOMPARE(exportTo(logger, localRoot), QStringLiteral("abort_existing"));
        // The repeated export must add neither a second entry nor a leftover file.
        QCOMPARE(snapshot(localRoot), before);
        // A new local link file begins with an empty line.
        QVERIFY(readAll(localRoot + "/LINKFILE.JS").startsWith("\r\nfunction"));
    }

    // The failure text selects the branch in the test below. A text without a branch would leave
    // the export undisturbed, and it would then end with "success" in place of the expected
    // status.
    void failuresLeaveTheLocalStorageAsItWas_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("status");
        QTest::newRow("no logger link file") << "no link file" << "abort_linkfile_error";
        QTest::newRow("no entry for the first file") << "first file unlisted" << "abort_linkfile_error";
        QTest::newRow("missing file in the middle") << "missing middle file" << "abort_writefile_error";
        QTest::newRow("file of another form") << "not in line form" << "abort_writefile_error";
        QTest::newRow("file outside the logger") << "outside" << "abort_writefile_error";
        QTest::newRow("local folder unwritable") << "local root is a file" << "abort_localfile_error";
        QTest::newRow("local link file read-only") << "read-only local link file" << "abort_localfile_error";
        QTest::newRow("aborted in the second file") << "abort" << "abort_requested";
    }

    void failuresLeaveTheLocalStorageAsItWas()
    {
        QFETCH(QString, failure);
        QFETCH(QString, status);
        LoggerWithProcess logger(3, QString(), 2000);
        QTemporaryDir appData;
        const QString localRoot = appData.path() + "/LOGGER";
        LoggerStorageFixture local(localRoot);
        local.addLoggedFile(LoggerStorageFixture::LoggedFile());
        QVERIFY(local.writeLinkFile());

        LogProcessExportHooks hooks;
        QString root = localRoot;
        if (failure == "no link file") {
            QVERIFY(QFile::remove(logger.storage.linkFilePath()));
        } else if (failure == "first file unlisted") {
            // The logger lists other files only: the first one's names must not be guessed.
            LoggerStorageFixture::LoggedFile other;
            other.fileName = QStringLiteral("07_00_00.XML");
            // This second fixture works on the same logger folder and replaces its link file by
            // one that lists only 07_00_00.XML. The logged files stay on the disk, so only the
            // missing entry can be the cause.
            LoggerStorageFixture listOnly(logger.storage.root());
            listOnly.addEntry(LoggerStorageFixture::entryFor(other));
            QVERIFY(listOnly.writeLinkFile());
        } else if (failure == "missing middle file") {
            // The first file is still readable, so the export fails after it has begun, and what
            // it wrote by then has to be gone again.
            QVERIFY(QFile::remove(logger.export_.at(1).filePath));
        } else if (failure == "not in line form") {
            QFile file(logger.export_.at(0).filePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // This is well-formed XML, but it lacks the line structure that joining relies on to
            // find header, rows and end.
            file.write("<Measurement><M><V0>P</V0></M></Measurement>");
        } else if (failure == "outside") {
            QTemporaryDir outside;
            logger.export_[1].filePath = outside.path() + "/05_03_2025/11_00_00.XML";
            // Folder and file name are in proper form, so only the root is wrong. The file does
            // not exist either, and both causes give the same status; the expected warning tells
            // them apart, because Qt Test fails the test when it does not come.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Export refused"));
        } else if (failure == "local root is a file") {
            // A plain file takes the place of the local folder, so no day folder can be created
            // below it.
            root = appData.path() + "/PLAIN";
            QFile file(root);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (failure == "read-only local link file") {
            QVERIFY(QFile::setPermissions(local.linkFilePath(), QFileDevice::ReadOwner));
        } else if (failure == "abort") {
            QString current;
            hooks.progress = [&](double, const QString &text) { current = text; };
            hooks.aborted = [&] { return current == QStringLiteral("2 / 3"); };
        }
        // Taken after the failure was set up, so the preparations do not count as changes. It
        // covers the whole temporary folder, which also shows files left beside the LOGGER folder.
        const auto before = snapshot(appData.path());
        QCOMPARE(exportTo(logger, root, hooks), status);
        QCOMPARE(snapshot(appData.path()), before);
    }

    void emptyProcessIsDoneAtOnce()
    {
        QTemporaryDir appData;
        // Neither logger path exists, so "success" shows that an empty list is answered before the
        // link file is looked at. The local folder is not created either.
        QCOMPARE(exportLogProcess({}, "/nowhere", "/nowhere/LINKFILE.JS", appData.path() + "/LOGGER"),
                 QStringLiteral("success"));
        QVERIFY(!QDir(appData.path() + "/LOGGER").exists());
    }

    void exportRunsOnItsThreadAndReportsOnTheCallers()
    {
        LoggerWithProcess logger(3, Sensor, 200);
        QTemporaryDir appData;
        LoggerExportLogProcess exporter;
        // Has to be set before the export starts, so that the result lands in the temporary
        // folder.
        exporter.setLocalStorageRoot(appData.path() + "/LOGGER");
        QList<QThread *> threads;
        auto record = [&] { threads.append(QThread::currentThread()); };
        connect(&exporter, &LoggerExportLogProcess::exportLogProcessContentDataStarted, this, record);
        connect(&exporter, &LoggerExportLogProcess::exportLogProcessContentDataProgress, this, record);
        QSignalSpy finished(&exporter, &LoggerExportLogProcess::exportLogProcessContentDataFinished);

        auto list = logProcessList(logger.export_);
        exporter.exportLogProcess(list.get(), logger.storage.root(), logger.storage.linkFilePath());
        // Waiting runs the event loop of this thread, which signals queued from the export thread
        // need in order to arrive.
        QVERIFY(finished.wait(WaitMs));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toString(), QStringLiteral("success"));
        QVERIFY(threads.size() >= 2);
        for (QThread *thread : std::as_const(threads))
            QCOMPARE(thread, QThread::currentThread());
        QVERIFY(QFile::exists(appData.path() + "/LOGGER/05_03_2025/10_00_00_" + Sensor + ".XML"));
    }

    void abortAndANewExportEachEndTheirPredecessor()
    {
        // The files are this long so that the export is still running when the abort and the
        // second start reach it.
        LoggerWithProcess logger(3, QString(), 200000);
        QTemporaryDir appData;
        LoggerExportLogProcess exporter;
        exporter.setLocalStorageRoot(appData.path() + "/LOGGER");
        QSignalSpy finished(&exporter, &LoggerExportLogProcess::exportLogProcessContentDataFinished);
        QSignalSpy aborted(&exporter, &LoggerExportLogProcess::exportLogProcessContentDataAborted);
        QSignalSpy progress(&exporter, &LoggerExportLogProcess::exportLogProcessContentDataProgress);
        auto list = logProcessList(logger.export_);

        exporter.exportLogProcess(list.get(), logger.storage.root(), logger.storage.linkFilePath());
        // Waiting for the first progress makes sure the abort meets an export that has begun its
        // work.
        QTRY_VERIFY_WITH_TIMEOUT(progress.count() >= 1, WaitMs);
        exporter.abortExport();
        // Checked without an event loop in between: the aborted signal comes within the call,
        // while the finished signal follows later with its status.
        QCOMPARE(aborted.count(), 1);
        QVERIFY(finished.wait(WaitMs));
        QCOMPARE(finished.first().first().toString(), QStringLiteral("abort_requested"));
        QVERIFY(!QDir(appData.path() + "/LOGGER/05_03_2025").exists());

        // A second export while one runs: the first ends aborted, the second completes.
        exporter.exportLogProcess(list.get(), logger.storage.root(), logger.storage.linkFilePath());
        // Starts with no event loop run since the call before. Both runs still report their end,
        // so with the earlier abort there are three finished signals, in the order of the starts.
        exporter.exportLogProcess(list.get(), logger.storage.root(), logger.storage.linkFilePath());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, WaitMs);
        QCOMPARE(finished.at(1).first().toString(), QStringLiteral("abort_requested"));
        QCOMPARE(finished.at(2).first().toString(), QStringLiteral("success"));
        // 3 files of 200000 rows give 600000. The success also shows that the aborted runs left no
        // file of this name, which would have ended in "abort_existing".
        QCOMPARE(readAll(appData.path() + "/LOGGER/05_03_2025/10_00_00.XML").count("<M><T>"), 600000);
    }
};

TAMVORIN_TEST_GUILESS_MAIN(TestLogProcessExport)
#include "tst_logprocessexport.moc"
