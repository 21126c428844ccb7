// The data-logger controller on logger storages written by the storage
// fixture: storage modes and their fallback to the local folder, the log
// processes of an SD card, loading files (and refusing bad requests), the
// chart layout rules, the graph range, the CSV share, storing a process on
// the PC and removing one.
#include "TestEnvironment.h"

#include "ControllerTestRig.h"
#include "FakeApplicationController.h"
#include "logger/LoggerStorageFixture.h"
#include "xml/XmlLint.h"

#include "applets/measurement/datalogger/DataLoggerAppletController.h"
#include "applets/measurement/datalogger/DataLoggerDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/logger/DataLoggerTableViewInterface.h"
#include "libraries/TamvorinUi/logger/FileInfoViewInterface.h"
#include "libraries/TamvorinUi/logger/LogProcessList.h"
#include "libraries/TamvorinUi/logger/StorageContentViewInterface.h"

#include "core/logger/storage/LoggedDataParserM6150.h"
#include "core/logger/storage/LoggerExportLogProcess.h"
#include "core/logger/storage/StorageContentList.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/measurement/MeasurementMetaTypes.h"
#include "core/storage/DeviceStorageDetection.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/FullDiskFolder.h"
#include "tests/support/PythonCsv.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <optional>

using namespace TamvorinUi;
using TamvorinTest::LoggerStorageFixture;
using Rig = ControllerTestRig<DataLoggerAppletController>;

namespace {

// Upper bound for a wait, 30 seconds. The waits return as soon as their condition holds or their
// signal arrives, so a passing run rarely comes near it, while a failing one can stand still this
// long.
constexpr int WaitMs = 30000;
// Prefix of the settings keys the tests read and write, for example
// DataLoggerAppletController/LoggerStorageMode. It has to match the group the controller uses, or
// stored values would not reach it.
const QString Group = QStringLiteral("DataLoggerAppletController");
const QString Local = QStringLiteral("local_harddrive");
const QString CardMode = QStringLiteral("skarveth_logger");

// An SD card of a Skarveth instrument ("MEMORY" beside "LOGGER") with two log
// processes: an older one of one file and a newer one of `files` files, an hour each.
struct Card
{
    // Builds the whole card before an applet looks at it. In the list of files that
    // storageFileSelected() indexes, the older file is 0 and the newer process follows from 1, so
    // with the default of three files the valid indexes are 0 to 3.
    explicit Card(int files = 3, int rows = 10)
    {
        storage.addMemoryFolder();
        LoggerStorageFixture::LoggedFile older;
        older.fileName = QStringLiteral("08_00_00.XML");
        older.firstRow = QDateTime(QDate(2025, 3, 5), QTime(8, 0));
        older.processStart = older.firstRow;
        older.rowCount = rows;
        storage.addLoggedFile(older);
        for (int i = 0; i < files; ++i) {
            LoggerStorageFixture::LoggedFile file;
            // One hour per file: i = 0 gives 10:00 and the name 10_00_00.XML, i = 2 gives 12:00
            // and 12_00_00.XML. QTime ends at hour 23, so a card can hold at most 14 of these
            // files.
            file.firstRow = QDateTime(QDate(2025, 3, 5), QTime(10 + i, 0));
            // The start is the same for all files of the loop while the first row moves on. This
            // shared start is what makes them one process; the older file has a start of its own
            // and so counts as a second one.
            file.processStart = QDateTime(QDate(2025, 3, 5), QTime(10, 0));
            file.fileName = file.firstRow.toString(QStringLiteral("HH_mm_ss")) + QStringLiteral(".XML");
            file.rowCount = rows;
            // A known interval that loadingAFileSetsRangeIntervalAndInfo() expects back, and that
            // negativeIntervalOfAFileIsRefused() searches for as text in the link file.
            file.interval = 5;
            paths << storage.addLoggedFile(file);
        }
        // Comes after the last addLoggedFile(), so that the link file covers all files. A test
        // that adds another file to a finished card has to call it again, as the chart layout test
        // does.
        storage.writeLinkFile();
    }
    LoggerStorageFixture storage;
    // Files of the newer process only, in order of time. paths.at(i) is the file with list index i
    // + 1, because the older file takes index 0 and is not kept here.
    QStringList paths;
};

// The controller of the edition on the fixture's drives, with its local
// storage and data folder in temporary folders.
struct Applet
{
    // Takes the function that lists the drives; without one the applet sees no drives at all,
    // whatever the machine has. A drive lister that refers to a Card or to local variables needs
    // those declared before the Applet, so that they outlive it.
    explicit Applet(const std::function<QStringList()> &drives = {})
    {
        // Has to come before the rig creates the controller, which picks its device family and
        // storage mode by this name. The name belongs to the whole process, and another test
        // changes it, so it is set anew for every applet.
        QCoreApplication::setApplicationName(QStringLiteral("Tamvorin link"));
        rig = std::make_unique<Rig>();
        controller = rig->controller.get();
        application = std::make_unique<FakeApplicationController>(data.path());
        controller->setApplicationController(QVariant::fromValue<QObject *>(application.get()));
        localRoot = local.path() + QStringLiteral("/LOGGER");
        // The parser reads the local storage and the export writes to it. Both get the same root,
        // otherwise a process stored on the PC would not show up when the controller switches to
        // the local mode.
        controller->parser()->setLocalStorageRoot(localRoot);
        controller->logProcessExport()->setLocalStorageRoot(localRoot);
        controller->parser()->setDriveLister(drives ? drives : []() { return QStringList(); });
    }
    // Hides the applet while the fake application and the temporary folders still exist, since the
    // members are destroyed only after this body has run.
    ~Applet() { controller->setIsVisible(false); }

    // One detection step, as the detection's timer makes it.
    void poll() { controller->parser()->storageDetection()->pollStorage(); }
    StorageContentViewInterface *view() const { return controller->storageContentViewInterface(); }
    // Gives -1 as long as there is no list, which keeps "not read yet" apart from a storage with 0
    // processes. A wait for any real count goes on in that case.
    int processCount() const { return view()->logProcessList() ? view()->logProcessList()->count() : -1; }
    // Shows the applet on the card and waits until its processes are listed.
    bool showOn(int processes)
    {
        controller->setIsVisible(true);
        // Makes the first detection step at once instead of leaving it to the timer.
        poll();
        // The right count alone is not enough: the loading flag has to be down as well, so that a
        // test does not start its own request while the storage is still being read.
        return QTest::qWaitFor([&]() { return processCount() == processes && !controller->loggedDataLoadingInProgress(); },
                               WaitMs);
    }
    // Selects a file by its list index and waits for the end of the import. True means only that
    // the import ended, not that it succeeded; the success is the bool carried by
    // importFromLogfileFinished, which tests of failures read with a spy of their own.
    bool load(int fileIndex)
    {
        QSignalSpy finished(controller, &DataLoggerAppletController::importFromLogfileFinished);
        controller->storageFileSelected(fileIndex);
        // wait() reports only a signal that comes while it runs. If the import ended inside
        // storageFileSelected() already, the wait runs out and the second condition still finds
        // the recorded signal.
        return finished.wait(WaitMs) || !finished.isEmpty();
    }

    // Data folder of the fake application, where the CSV export writes its temporary file. It is
    // separate from the local logger storage, so exported files and stored logs do not mix.
    QTemporaryDir data;
    QTemporaryDir local;
    QString localRoot;
    std::unique_ptr<Rig> rig;
    DataLoggerAppletController *controller = nullptr;
    std::unique_ptr<FakeApplicationController> application;
};

// Searches all subfolders, because the logs lie below the root and not directly in a fixed place.
// The order of the result is not defined, so callers check the number of files or take the one
// file there is.
QStringList xmlFilesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, { QStringLiteral("*.XML") }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration and pairs each test with the
// slot of the same name ending in _data, calling it once per row. Each test creates its own
// controller, so what can pass from one to the next is process-wide: the application name and the
// stored settings.
class DataLoggerAppletControllerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Tamvorin::registerMeasurementMetaTypes(); }
    // Runs before every test and every data row. The controller stores its mode in the settings,
    // so without this a row that ends in the local mode would change the start of the next one.
    void init() { QSettings().clear(); }

    void applicationNameChoosesDeviceFamilyAndMode_data();
    void applicationNameChoosesDeviceFamilyAndMode();
    void settingTheCurrentModeAgainDoesNothing();
    void graphRangeAtStartIsCutToTheStoredRange_data();
    void graphRangeAtStartIsCutToTheStoredRange();
    void missingStorageSwitchesToLocalBeforeReporting_data();
    void missingStorageSwitchesToLocalBeforeReporting();
    void cardListsItsProcessesNewestFirst();
    void pullingTheCardFallsBackToTheLocalDrive();
    void loadingAFileSetsRangeIntervalAndInfo();
    void negativeIntervalOfAFileIsRefused();
    void badRequestsAreRefusedAndChangeNothing_data();
    void badRequestsAreRefusedAndChangeNothing();
    void corruptFileIsReportedAndClearsTheSelection();
    void fileByNameLeavesTheIndexUnset();
    void chartLayoutIsKeptForTheSameLogAndResetForAnother();
    void sharedCsvHoldsHeaderAndOneLinePerRow();
    void csvThatCannotBeWrittenIsReportedAndNotShared();
    void csvTheShareServiceCannotSaveIsReported();
    void csvThatDoesNotFitNamesTheCauseAndKeepsTheOldFile_data();
    void csvThatDoesNotFitNamesTheCauseAndKeepsTheOldFile();
    void storedProcessAppearsUnderLocalDrive();
    void failedStoreIsReportedToTheUser();
    void removalTakesTheProcessOffTheCard();
    void failedRemovalIsReportedToTheUser();
};

void DataLoggerAppletControllerTest::applicationNameChoosesDeviceFamilyAndMode_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("mode");
    QTest::newRow("pulse") << QStringLiteral("Tamvorin pulse") << 2 << QStringLiteral("qorbs_interface_logger");
    QTest::newRow("link") << QStringLiteral("Tamvorin link") << 1 << CardMode;
    // The name does not have to match as a whole: with a suffix it still gives the same family and
    // mode as the plain one.
    QTest::newRow("link with suffix") << QStringLiteral("Tamvorin link beta") << 1 << CardMode;
    // An unknown name gets a family of its own and an empty mode, the case in which the test below
    // expects no search for a storage.
    QTest::newRow("other") << QStringLiteral("Something else") << 5 << QString();
}

void DataLoggerAppletControllerTest::applicationNameChoosesDeviceFamilyAndMode()
{
    QFETCH(QString, name);
    QFETCH(int, family);
    QFETCH(QString, mode);
    QCoreApplication::setApplicationName(name);
    // Uses the rig directly, because an Applet would overwrite the application name that this test
    // is about.
    Rig rig;
    QCOMPARE(int(rig.controller->compatibleSelectableDevice()), family);
    QCOMPARE(rig.controller->loggerStorageMode(), mode);
    // Without a mode, showing the applet looks for no storage.
    QSignalSpy paths(rig.controller.get(), &DataLoggerAppletController::storagePathChanged);
    rig.controller->setIsVisible(true);
    if (mode.isEmpty()) {
        // Lets the event loop run for a moment first, so that a path change delivered late would
        // still be counted.
        QTest::qWait(50);
        QCOMPARE(paths.count(), 0);
        QVERIFY(!rig.controller->parser()->storageDetection()->isDetecting());
    }
    // There is no Applet here whose destructor would hide the controller, so the test does it
    // itself.
    rig.controller->setIsVisible(false);
}

void DataLoggerAppletControllerTest::settingTheCurrentModeAgainDoesNothing()
{
    Applet applet;
    QSignalSpy modes(applet.controller, &DataLoggerAppletController::loggerStorageModeChanged);
    // Removes the stored mode so that its absence after the next call proves that nothing was
    // written. The controller is in the card mode already, chosen by the application name.
    QSettings().remove(Group + QStringLiteral("/LoggerStorageMode"));
    applet.controller->setLoggerStorageMode(CardMode);
    QCOMPARE(modes.count(), 0);
    QVERIFY(!QSettings().contains(Group + QStringLiteral("/LoggerStorageMode")));
    // The counterpart: a real change emits one signal and stores the new mode, which shows that
    // the zero above is not due to a dead connection or a wrong key.
    applet.controller->setLoggerStorageMode(Local);
    QCOMPARE(modes.count(), 1);
    QCOMPARE(QSettings().value(Group + QStringLiteral("/LoggerStorageMode")).toString(), Local);
}

void DataLoggerAppletControllerTest::graphRangeAtStartIsCutToTheStoredRange_data()
{
    QTest::addColumn<QVariant>("storedMaxRange");
    QTest::addColumn<QVariant>("storedMax");
    QTest::addColumn<double>("maxRange");
    QTest::addColumn<double>("max");
    // An invalid QVariant stands for a key that is not written. The range then falls back to 7200
    // and the visible end to 0.
    QTest::newRow("nothing stored") << QVariant() << QVariant() << 7200.0 << 0.0;
    QTest::newRow("visible range inside") << QVariant(500.0) << QVariant(300.0) << 500.0 << 300.0;
    // The visible end may not lie beyond the range: 900 stored with a range of 500 is cut to 500,
    // while 300 in the row above stays as it is.
    QTest::newRow("visible range beyond") << QVariant(500.0) << QVariant(900.0) << 500.0 << 500.0;
}

void DataLoggerAppletControllerTest::graphRangeAtStartIsCutToTheStoredRange()
{
    QFETCH(QVariant, storedMaxRange);
    QFETCH(QVariant, storedMax);
    QFETCH(double, maxRange);
    QFETCH(double, max);
    // The values have to be written before the Applet exists, because the controller takes them
    // over at its start.
    QSettings settings;
    if (storedMaxRange.isValid())
        settings.setValue(Group + QStringLiteral("/GraphMaxRangeX"), storedMaxRange);
    if (storedMax.isValid())
        settings.setValue(Group + QStringLiteral("/GraphMaxX"), storedMax);
    Applet applet;
    QCOMPARE(applet.controller->graphMinRangeX(), 0.0);
    QCOMPARE(applet.controller->graphMaxRangeX(), maxRange);
    QCOMPARE(applet.controller->graphMinX(), 0.0);
    QCOMPARE(applet.controller->graphMaxX(), max);
}

void DataLoggerAppletControllerTest::missingStorageSwitchesToLocalBeforeReporting_data()
{
    QTest::addColumn<QString>("startMode");
    QTest::newRow("from the card") << CardMode;
    QTest::newRow("already local") << Local;
}

void DataLoggerAppletControllerTest::missingStorageSwitchesToLocalBeforeReporting()
{
    QFETCH(QString, startMode);
    Applet applet;
    // Done before the connections below, so that the change to the starting mode does not appear
    // in the recorded order.
    applet.controller->setLoggerStorageMode(startMode);
    QStringList order;
    connect(applet.controller, &DataLoggerAppletController::loggerStorageModeChanged, this,
            [&](const QString &mode) { order << QStringLiteral("mode ") + mode; });
    connect(applet.controller, &DataLoggerAppletController::qorbsInterfaceLoggerConnectedChanged, this,
            [&](bool connected) { order << QStringLiteral("connected %1").arg(connected); });

    // An empty path means that no storage was found. The slot is called directly and the applet is
    // not shown, so the recorded signals come from this one call.
    applet.controller->onStoragePathChanged(QString());
    // From the card, the mode has to change first, so whoever reacts to the connection signal
    // already finds the local mode. Starting in the local mode there is no mode change to
    // announce, but the connection is still reported. The bool is formatted as a number, hence
    // "connected 0".
    const QStringList expected = startMode == Local ? QStringList{ QStringLiteral("connected 0") }
                                                    : QStringList{ QStringLiteral("mode ") + Local,
                                                                   QStringLiteral("connected 0") };
    QCOMPARE(order, expected);
    QCOMPARE(applet.controller->loggerStorageMode(), Local);
    QVERIFY(!applet.controller->qorbsInterfaceLoggerConnected());
}

void DataLoggerAppletControllerTest::cardListsItsProcessesNewestFirst()
{
    Card card;
    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(2));
    QCOMPARE(applet.controller->storagePath(), card.storage.root());
    QVERIFY(applet.controller->qorbsInterfaceLoggerConnected());
    QCOMPARE(applet.controller->loggerStorageMode(), CardMode);

    // The sorted proxy puts the newest process first, while the file indexes run the other way:
    // get(0) is the process with the files 1 to 3, and get(1) the one with file 0.
    Tamvorin::FilterProxyModel *sorted = applet.view()->sortedLogProcessList();
    QCOMPARE(sorted->count(), 2);
    auto *newest = qobject_cast<LogProcessContentDataList *>(sorted->get(0));
    QVERIFY(newest);
    QCOMPARE(newest->count(), 3);
    QVERIFY(newest->logProcessTitle().contains(QStringLiteral("(3 file(s))")));
    QCOMPARE(qobject_cast<LogProcessContentDataList *>(sorted->get(1))->count(), 1);
    QVERIFY(applet.view()->storageCapacity() > 0.0);
}

void DataLoggerAppletControllerTest::pullingTheCardFallsBackToTheLocalDrive()
{
    Card card;
    bool present = true;
    const auto drives = card.storage.driveLister();
    // The lambda refers to the variable and not to a copy of it, so setting it to false later
    // takes the card away from the running detection.
    Applet applet([&]() { return present ? drives() : QStringList(); });
    QVERIFY(applet.showOn(2));

    // The local folder gets one process before the card is pulled. The card has two, so a count of
    // 1 at the end can only come from the local storage having been read.
    LoggerStorageFixture localCopy(applet.localRoot);
    localCopy.addLoggedFile(LoggerStorageFixture::LoggedFile());
    localCopy.writeLinkFile();

    present = false;
    // This step finds no drives any more. The mode, the path and the process list follow one after
    // the other, and each is waited for on its own, so a failure shows how far the fallback got.
    applet.poll();
    QTRY_COMPARE_WITH_TIMEOUT(applet.controller->loggerStorageMode(), Local, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(applet.controller->storagePath(), applet.localRoot, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(applet.processCount(), 1, WaitMs);
    QVERIFY(!applet.controller->qorbsInterfaceLoggerConnected());
    // The detection stopped: the local folder stays whatever the drives do.
    QCOMPARE(applet.controller->parser()->storageDetection()->storageKind(), 4);
}

// A damaged storage gives the interval -1: the chart keeps its own, and says so.
void DataLoggerAppletControllerTest::negativeIntervalOfAFileIsRefused()
{
    Card card(3, 25);
    // Every entry of the newer process says -1.
    for (int entry = 0; entry < 3; ++entry)
        QVERIFY(LoggerStorageFixture::replaceInFile(card.storage.linkFilePath(), "\"Interval\":\"5\"",
                                                    "\"Interval\":\"-1\""));

    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(2));
    // A value that is neither the 5 of the fixture nor the -1 of the damaged entry, so finding 2
    // after the load proves that the chart kept its own.
    applet.controller->setGraphMeasurementTimeInterval(2);
    QSignalSpy errors(applet.controller, &DataLoggerAppletController::errorOccured);
    // The load still ends normally and sets the range to the 25 rows. Only the interval is
    // refused, with a single error that names it.
    QVERIFY(applet.load(2));
    QCOMPARE(applet.controller->graphMaxRangeX(), 25.0);
    QCOMPARE(applet.controller->graphMeasurementTimeInterval(), 2);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.at(0).at(0).toString().contains(QStringLiteral("-1 s")),
             qPrintable(errors.at(0).at(0).toString()));
}

void DataLoggerAppletControllerTest::loadingAFileSetsRangeIntervalAndInfo()
{
    Card card(3, 25);
    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(2));
    QSignalSpy index(applet.controller, &DataLoggerAppletController::selectedFileIndexChanged);
    QSignalSpy started(applet.controller, &DataLoggerAppletController::importStorageFileDataStarted);

    QVERIFY(applet.load(2));
    QCOMPARE(started.count(), 1);
    QCOMPARE(applet.controller->selectedFileIndex(), 2);
    // The detection may still repeat the storage path (which clears the
    // selection) before the load starts; what counts is what the load announces.
    QCOMPARE(index.last().first().toInt(), 2);
    QCOMPARE(applet.controller->graphMinRangeX(), 0.0);
    // The range counts rows and not seconds: 25 rows at an interval of 5 give 25, not 125.
    QCOMPARE(applet.controller->graphMaxRangeX(), 25.0);
    QCOMPARE(applet.controller->graphMaxX(), 25.0);
    QCOMPARE(applet.controller->graphMeasurementTimeInterval(), 5);
    // Loading goes on until the chart has drawn the table.
    QVERIFY(applet.controller->loggedDataLoadingInProgress());
    QVERIFY(applet.controller->fileInfoViewInterface()->rowCount() > 0);
    // The table gets its rows after the import has been announced as finished, so its count is
    // waited for and not compared at once.
    QTRY_COMPARE_WITH_TIMEOUT(applet.controller->dataLoggerTableViewInterface()->rowCount(), 25, WaitMs);
    QCOMPARE(applet.controller->chartConfigurationType()->availableConfiguration().size(), 1);
}

void DataLoggerAppletControllerTest::badRequestsAreRefusedAndChangeNothing_data()
{
    // -2 is a mark of this test alone. It cannot be -1, because that is one of the indexes to be
    // refused.
    QTest::addColumn<int>("fileIndex"); // -2: an empty URL
    QTest::addColumn<QString>("message");
    QTest::newRow("index -1") << -1 << QStringLiteral("Invalid file index");
    // The card holds 1 + 3 files with the indexes 0 to 3, so 4 is the first one past the end.
    QTest::newRow("index past the list") << 4 << QStringLiteral("Invalid file index");
    QTest::newRow("empty URL") << -2 << QStringLiteral("Invalid file name");
}

void DataLoggerAppletControllerTest::badRequestsAreRefusedAndChangeNothing()
{
    QFETCH(int, fileIndex);
    QFETCH(QString, message);
    Card card;
    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(2));
    // Loads a good file first, so that there is a selection and a table which a refused request
    // could damage.
    QVERIFY(applet.load(1));
    // No chart draws the table here and ends the loading, so the flag is lowered by hand.
    // Otherwise the check below could not tell whether the refused request had raised it.
    applet.controller->setLoggedDataLoadingInProgress(false);
    const int rows = applet.controller->parser()->loggedData().rowCount();

    QSignalSpy errors(applet.controller, &DataLoggerAppletController::errorOccured);
    // Listens to the parser and not to the controller: a bad request has to be stopped before it
    // gets that far.
    QSignalSpy started(applet.controller->parser(), &Tamvorin::LoggedDataParserM6150::importStorageFileDataStarted);
    if (fileIndex == -2)
        applet.controller->storageFileSelected(QUrl());
    else
        applet.controller->storageFileSelected(fileIndex);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), message);
    QVERIFY(!applet.controller->loggedDataLoadingInProgress());
    // A start that was merely queued would show up in this time.
    QTest::qWait(50);
    QCOMPARE(started.count(), 0);
    QCOMPARE(applet.controller->selectedFileIndex(), 1);
    QCOMPARE(applet.controller->parser()->loggedData().rowCount(), rows);
    QCOMPARE(applet.processCount(), 2);
}

void DataLoggerAppletControllerTest::corruptFileIsReportedAndClearsTheSelection()
{
    Card card;
    // This is the file with list index 2. It is cut before the applet reads the card, and the card
    // still lists both processes; the damage shows only when the file itself is loaded.
    QFile::resize(card.paths.at(1), 40); // cut off in the middle of its header
    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(2));
    // Selects an intact file first, so that the -1 expected below is a selection that was cleared
    // and not one that was never made.
    QVERIFY(applet.load(1));
    applet.controller->setLoggedDataLoadingInProgress(false);

    QSignalSpy errors(applet.controller, &DataLoggerAppletController::errorOccured);
    QSignalSpy finished(applet.controller, &DataLoggerAppletController::importFromLogfileFinished);
    // Does not use load(), because the bool in the signal matters here: it has to be false.
    applet.controller->storageFileSelected(2);
    QVERIFY(finished.wait(WaitMs));
    QCOMPARE(finished.first().first().toBool(), false);
    QCOMPARE(errors.count(), 1);
    QVERIFY(!errors.first().first().toString().isEmpty());
    QCOMPARE(applet.controller->selectedFileIndex(), -1);
    QVERIFY(!applet.controller->loggedDataLoadingInProgress());
    QCOMPARE(applet.processCount(), 2);
    // A file that cannot be read is reported but left on the card.
    QVERIFY(QFile::exists(card.paths.at(1)));
}

void DataLoggerAppletControllerTest::fileByNameLeavesTheIndexUnset()
{
    Card card;
    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(2));
    QVERIFY(applet.load(0));
    // The files of the newer process have the interval 5. If loading by name took over an
    // interval, the 1 set here would be gone.
    applet.controller->setGraphMeasurementTimeInterval(1);

    QSignalSpy finished(applet.controller, &DataLoggerAppletController::importFromLogfileFinished);
    applet.controller->storageFileSelected(QUrl::fromLocalFile(card.paths.at(2)));
    // The name is there as soon as the call returns, before the import has ended.
    QCOMPARE(applet.controller->selectedFileName(), card.paths.at(2));
    QVERIFY(finished.wait(WaitMs));
    QVERIFY(finished.first().first().toBool());
    QCOMPARE(applet.controller->selectedFileIndex(), -1);
    QCOMPARE(applet.controller->graphMeasurementTimeInterval(), 1);

    // A file from the list empties the name again.
    QVERIFY(applet.load(0));
    QCOMPARE(applet.controller->selectedFileName(), QString());
}

void DataLoggerAppletControllerTest::chartLayoutIsKeptForTheSameLogAndResetForAnother()
{
    // With two files in the newer process the list is: 0 the older file, 1 and 2 the newer
    // process, 3 the log of another application added below.
    Card card(2);
    LoggerStorageFixture::LoggedFile other;
    other.fileName = QStringLiteral("15_00_00.XML");
    other.firstRow = QDateTime(QDate(2025, 3, 6), QTime(15, 0));
    other.processStart = other.firstRow;
    other.applicationId = 16; // not 28: a leakage log reads as a pressure log
    other.measTypeText = QStringLiteral("Temperature Measurement");
    card.storage.addLoggedFile(other);
    card.storage.writeLinkFile();
    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(3));
    ChartConfigurationType *charts = applet.controller->chartConfigurationType();

    QVERIFY(applet.load(1));
    QTRY_VERIFY_WITH_TIMEOUT(applet.controller->loggedApplicationId() == 12, WaitMs);
    // Adds a second chart to the one there by default. The size of 2 is what tells a kept layout
    // from a reset one, which has 1.
    charts->insertChartSettingsInCollection(1);
    const int layout = int(charts->chartSettingsList().size());
    QCOMPARE(layout, 2);

    QVERIFY(applet.load(2)); // the next file of the same process
    QTRY_COMPARE_WITH_TIMEOUT(applet.controller->selectedFileIndex(), 2, WaitMs);
    // A reset that came late would happen in this time; without the pause the comparison could
    // pass too early.
    QTest::qWait(50);
    QCOMPARE(int(charts->chartSettingsList().size()), layout);

    QVERIFY(applet.load(3)); // another measurement application
    QTRY_COMPARE_WITH_TIMEOUT(int(applet.controller->loggedApplicationId()), 16, WaitMs);
    QCOMPARE(int(charts->chartSettingsList().size()), 1);
}

void DataLoggerAppletControllerTest::sharedCsvHoldsHeaderAndOneLinePerRow()
{
    Card card(1, 12);
    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(2));
    QVERIFY(applet.load(1));

    QSignalSpy finished(applet.controller, &DataLoggerAppletController::loggerExportCsvFinished);
    QSignalSpy started(applet.controller, &DataLoggerAppletController::loggerExportCsvStarted);
    // The call returns 0 at once while the file is written afterwards, so the result is judged by
    // the signal.
    QCOMPARE(applet.controller->shareMeasurement(QStringLiteral("CSV")), 0);
    QVERIFY(finished.wait(WaitMs));
    QCOMPARE(started.count(), 1);
    const QString path = applet.data.filePath(QStringLiteral("logged_data_tmp.csv"));
    QCOMPARE(finished.first().first().toString(), path);

    QCOMPARE(applet.application->share.sent.size(), 1);
    const RecordingShareService::SentFile &sent = applet.application->share.sent.first();
    QCOMPARE(sent.filePath, path);
    QCOMPARE(sent.mimeType, QStringLiteral("text/csv"));
    QCOMPARE(sent.requestId, -4);
    // The file is written under a temporary name and passed on with a name for the receiver, so
    // the two are checked apart.
    QVERIFY(sent.targetFilename.endsWith(QStringLiteral("logged_data.csv")));
    QVERIFY(sent.title.startsWith(QStringLiteral("Logged measurement data ")));

    QString problem;
    const QList<QStringList> rows = TamvorinTest::pythonCsvRows(path, problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The header and 12 rows of data make 13 lines.
    QCOMPARE(rows.size(), 13);
    QCOMPARE(rows.first().mid(0, 2), (QStringList{ QStringLiteral("Date"), QStringLiteral("Time") }));
    QVERIFY(rows.first().at(2).startsWith(QStringLiteral("Pressure")));
    QCOMPARE(rows.at(1).at(0), QStringLiteral("2025-03-05"));
}

void DataLoggerAppletControllerTest::csvThatCannotBeWrittenIsReportedAndNotShared()
{
    Card card(1);
    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(2));
    QVERIFY(applet.load(1));
    // The data folder is gone: the file cannot be written there.
    applet.application->dataPath = applet.data.filePath(QStringLiteral("missing/folder"));

    // Three spies tell the outcomes apart: a failed export gives the failure signal and one error
    // for the user, and must not be announced as finished too.
    QSignalSpy failed(applet.controller, &DataLoggerAppletController::loggerExportCsvFailed);
    QSignalSpy errors(applet.controller, &DataLoggerAppletController::errorOccured);
    QSignalSpy finished(applet.controller, &DataLoggerAppletController::loggerExportCsvFinished);
    applet.controller->shareMeasurement(QStringLiteral("CSV"));
    QVERIFY(failed.wait(WaitMs));
    QCOMPARE(errors.count(), 1);
    QVERIFY(!errors.first().first().toString().isEmpty());
    QCOMPARE(finished.count(), 0);
    QVERIFY(applet.application->share.sent.isEmpty());
}

void DataLoggerAppletControllerTest::csvTheShareServiceCannotSaveIsReported()
{
    Card card(1, 12);
    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(2));
    QVERIFY(applet.load(1));
    // The chosen folder cannot be written: the user learns why, nothing counts as saved.
    applet.application->share.error = QStringLiteral("The file cannot be saved as /x/y.csv: Permission denied");

    QSignalSpy finished(applet.controller, &DataLoggerAppletController::loggerExportCsvFinished);
    applet.controller->shareMeasurement(QStringLiteral("CSV"));
    // Writing the CSV worked and the file was handed over, so the export counts as finished
    // although saving failed. The refusal is found in the error text, and the path of the last
    // export stays empty.
    QVERIFY(finished.wait(WaitMs));
    QCOMPARE(applet.application->share.sent.size(), 1);
    QVERIFY(applet.controller->exportErrorText().contains(QStringLiteral("Permission denied")));
    QVERIFY(applet.controller->lastExportPath().isEmpty());
}

// A full disk (or a file that may not grow) during the export: the message
// names the cause, the file of the last export stays as it was, nothing is
// shared. The message said only "could not be written: writing canceled".
void DataLoggerAppletControllerTest::csvThatDoesNotFitNamesTheCauseAndKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("smallFileSystem");
    QTest::addColumn<QString>("cause"); // empty: the system's own words
    QTest::newRow("full disk") << true << QStringLiteral("the disk is full");
    QTest::newRow("file size limit") << false << QString();
}

void DataLoggerAppletControllerTest::csvThatDoesNotFitNamesTheCauseAndKeepsTheOldFile()
{
    QFETCH(bool, smallFileSystem);
    QFETCH(QString, cause);
    FullDiskFolder disk(256);
    // Mounting may not be permitted to the user who runs the tests. The row is then skipped, and
    // the row with the size limit still covers an export that runs out of room.
    if (smallFileSystem && !disk.isMounted())
        QSKIP("A small file system of its own needs the right to mount one; the file size limit stands in.");
    Card card(1, 12);
    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(2));
    QVERIFY(applet.load(1));
    if (smallFileSystem)
        applet.application->dataPath = disk.path();
    // Built after the data path may have moved to the small file system, so that it names the file
    // the export will really replace.
    const QString path = applet.application->dataPath + QStringLiteral("/logged_data_tmp.csv");
    // The literal is split because D is a hexadecimal digit: written in one piece, the last escape
    // would take in the start of "Date". The content is short, so it fits where the new CSV does
    // not.
    const QByteArray old("\xEF\xBB\xBF" "Date;Time;\n");
    {
        // The inner scope closes the file, which brings its content to the disk before the space
        // is used up or limited.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }
    // Optional, because only one row needs the limit, and because it can then be set after the old
    // file is written and lifted before the end of the test.
    std::optional<FileSizeLimit> limit;
    if (smallFileSystem) {
        // Only after the old file has been written, or there would be no room for it.
        QVERIFY(disk.fill());
    } else {
        // The limit has to lie below the size of the new CSV, whose 12 dates alone take 120
        // characters; otherwise the export would succeed.
        limit.emplace(64);
        if (!limit->isSet())
            QSKIP("No file size limit can be set here.");
    }

    QSignalSpy failed(applet.controller, &DataLoggerAppletController::loggerExportCsvFailed);
    QSignalSpy errors(applet.controller, &DataLoggerAppletController::errorOccured);
    applet.controller->shareMeasurement(QStringLiteral("CSV"));
    QVERIFY(failed.wait(WaitMs));
    // Lifted as soon as the export has failed, so that it covers nothing but the export.
    limit.reset();
    QCOMPARE(errors.count(), 1);
    const QString message = errors.first().first().toString();
    QVERIFY2(message.contains(cause) && message.contains(path), qPrintable(message));
    QVERIFY2(!message.contains(QStringLiteral("canceled"), Qt::CaseInsensitive), qPrintable(message));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    QVERIFY(applet.application->share.sent.isEmpty());
    // The pattern ends in a star to catch also a partly written file with a longer name beside the
    // old one. Only the old file may be left.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList({ QStringLiteral("logged_data_tmp.csv*") }, QDir::Files),
             QStringList(QStringLiteral("logged_data_tmp.csv")));
}

void DataLoggerAppletControllerTest::storedProcessAppearsUnderLocalDrive()
{
    Card card(3);
    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(2));
    // The first entry of the sorted list is the newest process, the one with three files.
    auto *process = qobject_cast<LogProcessContentDataList *>(applet.view()->sortedLogProcessList()->get(0));
    QVERIFY(process);

    QSignalSpy finished(applet.controller, &DataLoggerAppletController::exportLogProcessContentDataFinished);
    QSignalSpy errors(applet.controller, &DataLoggerAppletController::errorOccured);
    applet.controller->exportLogProcessToLocalStorage(process);
    QVERIFY(finished.wait(WaitMs));
    QCOMPARE(finished.first().first().toString(), QStringLiteral("success"));
    QCOMPARE(errors.count(), 0);

    // The store does not change what is shown; the controller has to be switched to the local
    // storage to list the result.
    applet.controller->setLoggerStorageMode(Local);
    QTRY_COMPARE_WITH_TIMEOUT(applet.controller->storagePath(), applet.localRoot, WaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(applet.processCount(), 1, WaitMs);
    // Storing joins the three files of the process into one, both in the title and on the disk.
    QVERIFY(applet.view()->logProcessTitles().first().contains(QStringLiteral("(1 file(s))")));
    const QStringList joined = xmlFilesBelow(applet.localRoot);
    QCOMPARE(joined.size(), 1);
    if (TamvorinTest::XmlLint::isAvailable())
        QCOMPARE(TamvorinTest::XmlLint::problems(joined.first()), QString());
    // The joined file loads with the rows of all three.
    QVERIFY(applet.load(0));
    // Three files of 10 rows each give 30, so no row was lost or doubled in joining.
    QCOMPARE(applet.controller->parser()->loggedData().rowCount(), 30);
}

void DataLoggerAppletControllerTest::failedStoreIsReportedToTheUser()
{
    Card card(2);
    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(2));
    auto *process = qobject_cast<LogProcessContentDataList *>(applet.view()->sortedLogProcessList()->get(0));
    QSignalSpy finished(applet.controller, &DataLoggerAppletController::exportLogProcessContentDataFinished);
    QSignalSpy errors(applet.controller, &DataLoggerAppletController::errorOccured);
    applet.controller->exportLogProcessToLocalStorage(process);
    QVERIFY(finished.wait(WaitMs));
    // Drops the result of the first store, so that first() below is the result of the second.
    finished.clear();
    // The same process a second time is refused.
    applet.controller->exportLogProcessToLocalStorage(process);
    QVERIFY(finished.wait(WaitMs));
    QCOMPARE(finished.first().first().toString(), QStringLiteral("abort_existing"));
    // The spy has been listening since before the first store, so a count of 1 also shows that the
    // successful one reported nothing. The signal carries a status word, the error the text for
    // the user.
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), QStringLiteral("Logging process exists already"));
}

void DataLoggerAppletControllerTest::removalTakesTheProcessOffTheCard()
{
    Card card(3);
    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(2));
    auto *process = qobject_cast<LogProcessContentDataList *>(applet.view()->sortedLogProcessList()->get(0));
    QVERIFY(process);

    QSignalSpy loading(applet.controller, &DataLoggerAppletController::loggedDataLoadingInProgressChanged);
    applet.controller->removeLogProcessFromStorage(process);
    // The flag is up as soon as the call returns, while the removal itself goes on; the checks
    // therefore wait for the new list and for the flag to go down.
    QVERIFY(applet.controller->loggedDataLoadingInProgress());
    QTRY_COMPARE_WITH_TIMEOUT(applet.processCount(), 1, WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!applet.controller->loggedDataLoadingInProgress(), WaitMs);
    for (const QString &path : card.paths)
        QVERIFY2(!QFile::exists(path), qPrintable(path));
    // The one log left is that of the older process, so the removal took only the files of the
    // chosen one.
    QCOMPARE(xmlFilesBelow(card.storage.root()).size(), 1);
    QCOMPARE(applet.controller->loggerStorageMode(), CardMode);
}

void DataLoggerAppletControllerTest::failedRemovalIsReportedToTheUser()
{
    Card card(2);
    Applet applet(card.storage.driveLister());
    QVERIFY(applet.showOn(2));
    auto *process = qobject_cast<LogProcessContentDataList *>(applet.view()->sortedLogProcessList()->get(0));
    // A write-protected link file cannot be rewritten.
    QFile::setPermissions(card.storage.linkFilePath(), QFileDevice::ReadOwner | QFileDevice::ReadUser);

    QSignalSpy errors(applet.controller, &DataLoggerAppletController::errorOccured);
    applet.controller->removeLogProcessFromStorage(process);
    QVERIFY(errors.wait(WaitMs));
    QVERIFY(errors.first().first().toString().contains(QStringLiteral("LINKFILE.JS")));
    // The card is read again after the attempt: both processes are still there.
    QTRY_COMPARE_WITH_TIMEOUT(applet.processCount(), 2, WaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!applet.controller->loggedDataLoadingInProgress(), WaitMs);
    // A removal that fails at the link file must not have deleted any logs, or the link file would
    // list files that are gone.
    for (const QString &path : card.paths)
        QVERIFY2(QFile::exists(path), qPrintable(path));
    // Gives back the right to write, so that the fixture's folder is left as it was found.
    QFile::setPermissions(card.storage.linkFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TAMVORIN_TEST_WIDGETS_MAIN(DataLoggerAppletControllerTest)

#include "tst_dataloggerappletcontroller.moc"
