// The device-memory controller on memory cards written by the card fixture:
// the card found by the storage detection, local copies made, chosen and
// removed, blocks removed (never anything outside the shown memory), a
// stored measurement loaded into values and chart with the settling-time
// marker, and its CSV export without statistic rows.
#include "TestEnvironment.h"

#include "FakeApplicationController.h"
#include "device/MemoryCardFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FullDiskFolder.h"
#include "tests/support/SystemPython.h"

#include "applets/measurement/devicememory/DeviceMemorySkarvethAppletController.h"
#include "applets/measurement/devicememory/DeviceMemorySkarvethDataProvider.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/charts/ChartSettingsType.h"
#include "libraries/TamvorinUi/charts/ChartViewItem.h"
#include "libraries/TamvorinUi/charts/CustomPlotDerived.h"
#include "libraries/TamvorinUi/charts/VerticalQCPItemLine.h"

#include "core/device/DeviceProviderSingleton.h"
#include "core/device/memory/DeviceMemoryDataValue.h"
#include "core/device/memory/DeviceMemoryDataValueList.h"
#include "core/logger/storage/LoggedDataParserM6150.h"
#include "core/measurement/MeasurementMetaTypes.h"
#include "core/storage/DeviceStorageDetection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cmath>
#include <memory>
#include <optional>

using namespace TamvorinUi;
using TamvorinTest::MemoryCardFixture;

// A named namespace: the test class below holds these types, and a test
// file may be compiled as part of a batch.
namespace DeviceMemoryTest {

// An upper limit and not a delay: the waits below return as soon as their condition holds, so a
// generous value costs time only when a test fails.
constexpr int WaitMs = 30000;

MemoryCardFixture::Printout recordedPressureTest(int application = 5, const QString &settlingTime = QStringLiteral("02:30"))
{
    MemoryCardFixture::Printout printout;
    printout.application = application;
    printout.dataLines = { QStringLiteral("12;1013.2"), QStringLiteral("209;") + settlingTime };
    // The pressure falls by 0.01 hPa per row, from 1013.2 in the first to 1011.21 in the last, so
    // the values differ from row to row.
    for (int row = 0; row < 200; ++row)
        printout.rows.append(QList<double>{ 1013.2 - row * 0.01 });
    printout.units = { QStringLiteral("hPa") };
    return printout;
}

// A recorded measurement of `application` with one slowly swinging series
// around each of `levels` (one per unit).
MemoryCardFixture::Printout recordedSeries(int application, const QStringList &dataLines, const QStringList &units,
                                           const QList<double> &levels)
{
    MemoryCardFixture::Printout printout;
    printout.application = application;
    printout.dataLines = dataLines;
    printout.units = units;
    for (int row = 0; row < 300; ++row) {
        QList<double> values;
        for (double level : levels)
            values << level * (1.0 + 0.2 * std::sin(row / 20.0));
        printout.rows << values;
    }
    return printout;
}

// A chart item bound to the controller and driven through the steps the
// chart view takes for a stored log: channels and settings on NONE, start
// on READY, ranges and the log on START, stop once it runs.
struct StoredChart
{
    // Binds the item first and connects the state handler afterwards, so a state that the binding
    // signals directly is neither handled nor counted in starts.
    explicit StoredChart(AppletControllerBase *controller)
    {
        item.setSize(QSizeF(800, 400));
        item.setAppletController(QVariant::fromValue<QObject *>(controller), 0);
        item.initChartView(controller->isExternalLoggerUsed());
        QObject::connect(&item, &ChartViewItem::chartStateChanged, &item, [this, controller](ChartState::ChartStateType state) {
            switch (state) {
            case ChartState::CHART_STATE_NONE:
                // The state NONE marks the beginning of a new drawing. Counting it lets
                // redrawnAfter tell a new stopped state from the one left by the drawing before.
                ++starts;
                item.setAvailableConfigurations(controller->chartConfigurationType()->availableConfiguration());
                item.setChartSettings(controller->chartSettingsList().value(0));
                break;
            case ChartState::CHART_STATE_READY:
                // Queued, because this runs inside the signal for the state change. Calling start
                // here directly would change the state again before the current change has been
                // delivered everywhere. The stop further down is queued for the same reason.
                QMetaObject::invokeMethod(&item, [this]() { item.start(); }, Qt::QueuedConnection);
                break;
            case ChartState::CHART_STATE_START:
                // The axis ranges are set before the log is handed over, so the points are judged
                // against the ranges of the measurement being drawn and not those of the one
                // before.
                item.setChartRangeSettings();
                item.setLoggedData();
                break;
            case ChartState::CHART_STATE_RUNNING:
                QMetaObject::invokeMethod(&item, [this]() { item.stop(); }, Qt::QueuedConnection);
                break;
            default:
                break;
            }
        });
    }
    // A later load redraws the chart: the old graphs and the old stopped state
    // stay until the chart starts over, so wait for that start first.
    bool redrawnAfter(int startsBefore)
    {
        // The order of the two waits matters. Since && evaluates the left side first, drawn is
        // asked only after a new start has been seen; asked earlier it could succeed at once on
        // the old stopped state.
        return QTest::qWaitFor([&]() { return starts > startsBefore; }, WaitMs) && drawn();
    }
    bool drawn()
    {
        return QTest::qWaitFor([this]() { return item.chartState() == ChartState::CHART_STATE_STOP; }, WaitMs);
    }
    // Counts by value axis and skips hidden graphs, so a graph object that exists but is not shown
    // does not count as charted.
    int graphsOn(QCPAxis *axis) const
    {
        int count = 0;
        for (int i = 0; i < item.plot()->graphCount(); ++i)
            count += item.plot()->graph(i)->valueAxis() == axis && item.plot()->graph(i)->visible() ? 1 : 0;
        return count;
    }
    // Points of the visible graphs that are drawn (not gaps).
    int drawnPoints() const
    {
        int count = 0;
        for (int i = 0; i < item.plot()->graphCount(); ++i) {
            const QCPGraph *graph = item.plot()->graph(i);
            // A gap is stored as a point whose value is NaN, so comparing this count with rows
            // times graphs shows whether some value was turned into a gap.
            for (auto it = graph->data()->constBegin(); graph->visible() && it != graph->data()->constEnd(); ++it)
                count += std::isnan(it->value) ? 0 : 1;
        }
        return count;
    }
    ChartViewItem item;
    int starts = 0;
};

// The controller on a card (attached while `cardAttached`), with its local
// copies and data folder in temporary folders.
struct Applet
{
    Applet()
    {
        // The copies folder is redirected into a temporary folder before the applet is first
        // shown, so the tests list, write and remove copies there and not in the folder of the
        // user running them.
        controller = std::make_unique<DeviceMemorySkarvethAppletController>();
        application = std::make_unique<FakeApplicationController>(data.path());
        controller->setApplicationController(QVariant::fromValue<QObject *>(application.get()));
        copiesRoot = local.path() + QStringLiteral("/SkarvethMemory");
        QDir().mkpath(copiesRoot);
        controller->setLocalCopiesRoot(copiesRoot);
        // The lambda reads cardAttached on each call, so a test detaches the card by clearing the
        // flag and polling again. It captures this object, which therefore must outlive the
        // controller's use of it.
        controller->parser()->setDriveLister([this]() {
            return cardAttached ? QStringList{ card.drive() } : QStringList();
        });
    }
    // Hides the applet while all members still exist, so its detection has ended before the card
    // and the temporary folders go.
    ~Applet() { controller->setIsVisible(false); }

    void poll() { controller->parser()->storageDetection()->pollStorage(); }
    // Returns -1 when there is no list, so a memory that has been read and holds no block (0)
    // differs from one that is not shown or not read yet.
    int blockCount() const
    {
        auto *list = controller->deviceMemoryDataValueList();
        return list ? list->count() : -1;
    }
    // Shows the applet and waits until the shown memory is read.
    bool showCard()
    {
        controller->setIsVisible(true);
        poll();
        // The memory is read in the background, so both conditions are needed: the list may exist
        // while it is still being filled, and before the reading there may be no list.
        return QTest::qWaitFor([this]() { return controller->deviceMemoryDataValueList() && !controller->memoryReading(); },
                               WaitMs);
    }
    // True only when the copy was started and then reported success. A refused name returns false
    // at once, since waiting for a signal that does not come would use up the whole time limit.
    bool copyTo(const QString &name)
    {
        QSignalSpy finished(controller.get(), &DeviceMemorySkarvethAppletController::copyFinished);
        if (!controller->importSkarvethMemoryFromDeviceStorage(name))
            return false;
        // The wait looks for a signal arriving from now on, so the copy has to finish through the
        // event loop and not inside the call that starts it. The first argument of the signal is
        // the success flag.
        return finished.wait(WaitMs) && finished.first().at(0).toBool();
    }
    // Switches between the card (index 0) and the local copies, then waits for the chosen memory
    // to be read. The same two conditions as in showCard apply, because the switch starts a new
    // reading.
    bool choose(int index)
    {
        controller->setCurrentSkarvethMemoryPathIndex(index);
        return QTest::qWaitFor([this]() { return controller->deviceMemoryDataValueList() && !controller->memoryReading(); },
                               WaitMs);
    }
    bool load(const QString &relative)
    {
        QSignalSpy imported(controller->parser(), &Tamvorin::LoggedDataParserM6150::importOfLocalLoggerDataFinished);
        QSignalSpy provided(controller->memoryDataProvider(),
                            &DeviceMemorySkarvethDataProvider::memoryMeasurementDataChanged);
        // The path is built from the memory shown at this moment, so the same relative name loads
        // from the card or from a copy, depending on the last choice.
        if (!controller->getMeasurementFromDeviceMemory(controller->skarvethMemoryPath() + QLatin1Char('/') + relative))
            return false;
        // Header and values each run one pass; the chart follows the last one.
        return QTest::qWaitFor([&]() { return provided.count() >= 2; }, WaitMs);
    }

    MemoryCardFixture card;
    bool cardAttached = true;
    QTemporaryDir data;
    QTemporaryDir local;
    QTemporaryDir outside;
    QString copiesRoot;
    std::unique_ptr<FakeApplicationController> application;
    // Declared last and so destroyed first: the controller goes while the application controller,
    // the card and the folders it refers to still exist.
    std::unique_ptr<DeviceMemorySkarvethAppletController> controller;
};

// Lists everything below a folder by relative path, for comparing the state before and after an
// action. A copy called "first" gives "first", "first/MEMORY", "first/MEMORY/B0001" and so on.
// Hidden and system entries are included, so a leftover temporary file would show up.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        files << entry.fileName();
        // Links are listed by name but not entered. Otherwise the content of their target would
        // count as part of this folder, and a link pointing upwards could make the recursion
        // endless.
        if (entry.isDir() && !entry.isSymLink())
            for (const QString &child : filesBelow(entry.absoluteFilePath()))
                files << entry.fileName() + QLatin1Char('/') + child;
    }
    // Sorted as a whole, because the recursion mixes the names of a folder with the paths of its
    // children, and the callers compare complete lists.
    files.sort();
    return files;
}

} // namespace DeviceMemoryTest

using namespace DeviceMemoryTest;

// Needed because the printout type is used as a column of test data, which is stored in a
// QVariant.
Q_DECLARE_METATYPE(TamvorinTest::MemoryCardFixture::Printout)

class TestDeviceMemoryAppletController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Tamvorin::registerMeasurementMetaTypes();
    }

    void attachingCardShowsBlocksAndDetachingEmptiesView()
    {
        Applet applet;
        applet.card.addBlock(QStringLiteral("B0001"), QStringLiteral("Miller"), { recordedPressureTest() });
        applet.card.addBlock(QStringLiteral("B0002"), QStringLiteral("Smith"), { recordedPressureTest(4) });
        QVERIFY(applet.showCard());
        QCOMPARE(applet.controller->deviceMemoryPath(), applet.card.drive() + QStringLiteral("MEMORY"));
        QCOMPARE(applet.controller->skarvethMemoryPath(), applet.controller->deviceMemoryPath());
        QCOMPARE(applet.blockCount(), 2);

        // Clearing the flag alone changes nothing in the controller; the poll that follows makes
        // the detection see that the drive is gone.
        applet.cardAttached = false;
        applet.poll();
        QVERIFY(applet.controller->deviceMemoryPath().isEmpty());
        QVERIFY(applet.controller->skarvethMemoryPath().isEmpty());
        // The list must be absent and not merely empty, since an empty list stands for a memory
        // without blocks.
        QCOMPARE(applet.controller->deviceMemoryDataValueList(), nullptr);
    }

    void hidingAndShowingAgainReadsTheChosenMemoryAgain()
    {
        Applet applet;
        applet.card.addBlock(QStringLiteral("B0001"), QStringLiteral("Miller"), { recordedPressureTest() });
        QVERIFY(applet.showCard());
        applet.controller->setIsVisible(false);
        // Hiding drops the list, so the blocks found after showing again must come from a new
        // reading of the card.
        QCOMPARE(applet.controller->deviceMemoryDataValueList(), nullptr);
        QVERIFY(applet.showCard());
        QCOMPARE(applet.blockCount(), 1);
    }

    void indexOutsideTheListChangesNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("negative") << -1;
        // Without local copies the list holds just the card at index 0, which makes 1 the first
        // index past the end.
        QTest::newRow("past the end") << 1;
        QTest::newRow("far past the end") << 99;
    }
    void indexOutsideTheListChangesNothing()
    {
        QFETCH(int, index);
        Applet applet;
        QVERIFY(applet.showCard());
        const QString shown = applet.controller->skarvethMemoryPath();
        // Created after the card is shown, so a signal counted here could come only from the
        // refused index.
        QSignalSpy changed(applet.controller.get(), &DeviceMemorySkarvethAppletController::currentSkarvethMemoryPathIndexChanged);
        applet.controller->setCurrentSkarvethMemoryPathIndex(index);
        QCOMPARE(applet.controller->currentSkarvethMemoryPathIndex(), 0);
        QCOMPARE(applet.controller->skarvethMemoryPath(), shown);
        QCOMPARE(changed.count(), 0);
    }

    void copyIsListedChosenAndOverwrittenUnderItsName()
    {
        Applet applet;
        applet.card.addBlock(QStringLiteral("B0001"), QStringLiteral("Miller"), { recordedPressureTest() });
        QVERIFY(applet.showCard());
        QVERIFY(applet.copyTo(QStringLiteral("Serial 4711")));
        // The card keeps index 0 and the copy follows at index 1. The other tests choose copies by
        // these positions.
        QCOMPARE(applet.controller->skarvethMemoryPathList().size(), 2);
        QCOMPARE(applet.controller->skarvethMemoryPathList().at(1), QStringLiteral("Serial 4711"));

        // A second block on the card; the same name overwrites the copy and keeps the list.
        applet.card.addBlock(QStringLiteral("B0002"), QStringLiteral("Smith"), { recordedPressureTest() });
        QVERIFY(applet.copyTo(QStringLiteral("Serial 4711")));
        QCOMPARE(applet.controller->skarvethMemoryPathList().size(), 2);

        QVERIFY(applet.choose(1));
        QCOMPARE(applet.controller->skarvethMemoryPath(), applet.copiesRoot + QStringLiteral("/Serial 4711/MEMORY"));
        // The first copy was made from one block. Finding two in it shows that the second copy
        // replaced the content, although the list of names did not change.
        QCOMPARE(applet.blockCount(), 2);

        // A new controller lists the copy from the folder.
        DeviceMemorySkarvethAppletController second;
        second.setLocalCopiesRoot(applet.copiesRoot);
        // Only the entry for the storage is passed in. The controller adds the names of the
        // folders it finds below the copies root, which is how copies from an earlier session get
        // into the list.
        second.setSkarvethMemoryPathList({ QStringLiteral("storage") });
        QCOMPARE(second.skarvethMemoryPathList(), (QStringList{ QStringLiteral("storage"), QStringLiteral("Serial 4711") }));
    }

    void copyNameThatIsNoPlainFolderNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << QStringLiteral("..");
        QTest::newRow("dot") << QStringLiteral(".");
        QTest::newRow("path") << QStringLiteral("a/b");
        QTest::newRow("escape") << QStringLiteral("../escape");
        QTest::newRow("absolute") << QStringLiteral("/tmp/escape");
        QTest::newRow("backslash") << QStringLiteral("a\\b");
        QTest::newRow("drive") << QStringLiteral("C:");
        // A dot is refused even in the middle of a name, not just in the special names "." and
        // "..".
        QTest::newRow("extension") << QStringLiteral("copy.old");
        // A name made of spaces counts as empty. It is neither accepted as it stands nor replaced
        // by a default name.
        QTest::newRow("blank") << QStringLiteral("   ");
        QTest::newRow("empty") << QString();
        QTest::newRow("line break") << QStringLiteral("a\nb");
    }
    void copyNameThatIsNoPlainFolderNameIsRefused()
    {
        QFETCH(QString, name);
        Applet applet;
        applet.card.addBlock(QStringLiteral("B0001"), QStringLiteral("Miller"), { recordedPressureTest() });
        QVERIFY(applet.showCard());
        // Taken after the card is shown and before the refused call, so the comparison below
        // covers only what that call might create.
        const QStringList before = filesBelow(applet.local.path());
        QSignalSpy errors(applet.controller.get(), &DeviceMemorySkarvethAppletController::errorOccured);
        // A bad name is refused within the call, with a false result and one error. Problems found
        // while copying are reported differently, through copyFinished, as
        // copyOfAnEmptyOrMissingMemoryIsReported shows.
        QVERIFY(!applet.controller->importSkarvethMemoryFromDeviceStorage(name));
        QCOMPARE(errors.count(), 1);
        QVERIFY(!errors.first().at(0).toString().isEmpty());
        // Runs the events that are already pending, so work queued in spite of the refusal would
        // have left its trace before the folder is compared.
        QTest::qWait(0);
        QCOMPARE(filesBelow(applet.local.path()), before);
        QCOMPARE(applet.controller->skarvethMemoryPathList().size(), 1);
    }

    void copyOfAnEmptyOrMissingMemoryIsReported()
    {
        Applet applet;
        QDir(applet.card.memoryPath()).removeRecursively(); // a drive without "MEMORY"
        QVERIFY(applet.showCard());
        // A drive without the memory folder still counts as read. Its list exists and is empty,
        // which blockCount reports as 0 and not as -1.
        QCOMPARE(applet.blockCount(), 0);
        QSignalSpy finished(applet.controller.get(), &DeviceMemorySkarvethAppletController::copyFinished);
        // The name is valid, so the call itself returns true. That there is nothing to copy turns
        // out during the copy and arrives as a failed copyFinished whose text contains the chosen
        // name.
        QVERIFY(applet.controller->importSkarvethMemoryFromDeviceStorage(QStringLiteral("empty")));
        QVERIFY(finished.wait(WaitMs));
        QCOMPARE(finished.first().at(0).toBool(), false);
        QVERIFY(finished.first().at(1).toString().contains(QStringLiteral("empty")));
        QCOMPARE(applet.controller->skarvethMemoryPathList().size(), 1);
        // Nothing was written onto the drive.
        QCOMPARE(filesBelow(applet.card.drive()), QStringList());
    }

    void removingACopySelectsTheEntryBefore_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("kept");
        // The list is the card at 0, "first" at 1 and "second" at 2. Removing index 2 leads to the
        // copy at 1, and removing index 1 leads to the card at 0.
        QTest::newRow("second copy") << 2 << QStringLiteral("first");
        QTest::newRow("first copy") << 1 << QStringLiteral("second");
    }
    void removingACopySelectsTheEntryBefore()
    {
        QFETCH(int, removed);
        QFETCH(QString, kept);
        Applet applet;
        applet.card.addBlock(QStringLiteral("B0001"), QStringLiteral("Miller"), { recordedPressureTest() });
        QVERIFY(applet.showCard());
        QVERIFY(applet.copyTo(QStringLiteral("first")));
        QVERIFY(applet.copyTo(QStringLiteral("second")));
        QVERIFY(applet.choose(removed));
        // The name is read before the removal, because afterwards the same index belongs to
        // another entry or to none.
        const QString gone = applet.controller->skarvethMemoryPathList().at(removed);

        QVERIFY(applet.controller->removeCurrentSkarvethMemory());
        QCOMPARE(applet.controller->currentSkarvethMemoryPathIndex(), removed - 1);
        QVERIFY(!QFileInfo::exists(applet.copiesRoot + QLatin1Char('/') + gone));
        // The other copy is checked down to its block folder, so emptying it while leaving its top
        // folder in place would be noticed as well.
        QVERIFY(QFileInfo::exists(applet.copiesRoot + QLatin1Char('/') + kept + QStringLiteral("/MEMORY/B0001")));
        QVERIFY(!applet.controller->skarvethMemoryPathList().contains(gone));
        // The card itself is untouched.
        QVERIFY(QFileInfo::exists(applet.card.memoryPath() + QStringLiteral("/B0001")));
        // With index 2 removed, 2 - 1 = 1 selects "first" and the path lies below the copies root.
        // With index 1 removed, 1 - 1 = 0 selects the card, whose path comes from the device.
        const QString expected = removed - 1 == 0 ? applet.controller->deviceMemoryPath()
                                                  : applet.copiesRoot + QStringLiteral("/first/MEMORY");
        QCOMPARE(applet.controller->skarvethMemoryPath(), expected);
    }

    void copyThatIsALinkLeadingOutIsNotEmptied()
    {
        Applet applet;
        QFile secret(applet.outside.path() + QStringLiteral("/MEMORY/keep.txt"));
        // The folder outside gets a MEMORY folder of its own, so through the link it looks like a
        // regular local copy and is offered for selection.
        QDir().mkpath(applet.outside.path() + QStringLiteral("/MEMORY"));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.write("keep");
        secret.close();
        QVERIFY(QFile::link(applet.outside.path(), applet.copiesRoot + QStringLiteral("/linked")));
        applet.controller->setSkarvethMemoryPathList({ QStringLiteral("storage") });
        QVERIFY(applet.controller->skarvethMemoryPathList().contains(QStringLiteral("linked")));
        QVERIFY(applet.showCard());
        // Looks the position up by name, so the test does not depend on where the linked entry is
        // sorted in.
        QVERIFY(applet.choose(int(applet.controller->skarvethMemoryPathList().indexOf(QStringLiteral("linked")))));

        QSignalSpy errors(applet.controller.get(), &DeviceMemorySkarvethAppletController::errorOccured);
        // The entry may be listed and read, but removing it is refused because the real folder
        // behind the link lies outside the copies root. A recursive removal through the link would
        // delete files that belong to something else.
        QVERIFY(!applet.controller->removeCurrentSkarvethMemory());
        QCOMPARE(errors.count(), 1);
        QVERIFY(QFile::exists(secret.fileName()));
    }

    void blockIsRemovedOnlyAsDirectChildOfTheShownMemory_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("removed");
        QTest::newRow("block") << QStringLiteral("B0001") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("dot") << QStringLiteral(".") << false;
        QTest::newRow("parent") << QStringLiteral("..") << false;
        QTest::newRow("escape") << QStringLiteral("../outside") << false;
        // The same way out written with a backslash, which must be refused whether or not the
        // platform takes that character as a separator.
        QTest::newRow("escape backslash") << QStringLiteral("..\\outside") << false;
        QTest::newRow("absolute") << QStringLiteral("/tmp") << false;
        // This block exists, so it is refused for its depth alone: the path names something two
        // levels below the memory and not a direct child.
        QTest::newRow("nested") << QStringLiteral("ARCHIV/B0002") << false;
        // Begins with an existing block but resolves to the memory folder itself. Judging the path
        // by its first part would remove the whole memory.
        QTest::newRow("dot inside") << QStringLiteral("B0001/..") << false;
        // By name this is a direct child of the memory; only its resolved target shows that it
        // leads elsewhere.
        QTest::newRow("link leading out") << QStringLiteral("LINKED") << false;
        QTest::newRow("missing") << QStringLiteral("B9999") << false;
    }
    void blockIsRemovedOnlyAsDirectChildOfTheShownMemory()
    {
        QFETCH(QString, path);
        QFETCH(bool, removed);
        Applet applet;
        applet.card.addBlock(QStringLiteral("B0001"), QStringLiteral("Miller"), { recordedPressureTest() });
        applet.card.addBlock(QStringLiteral("ARCHIV/B0002"), QStringLiteral("Smith"), { recordedPressureTest() });
        // Lies next to the memory folder on the same drive, exactly where "../outside" leads, so
        // that row aims at a folder that really exists.
        QDir().mkpath(applet.card.drive() + QStringLiteral("outside"));
        QFile beside(applet.card.drive() + QStringLiteral("outside/keep.txt"));
        QVERIFY(beside.open(QIODevice::WriteOnly));
        beside.write("keep");
        beside.close();
        QVERIFY(QFile::link(applet.outside.path(), applet.card.memoryPath() + QStringLiteral("/LINKED")));
        QFile far(applet.outside.path() + QStringLiteral("/far.txt"));
        QVERIFY(far.open(QIODevice::WriteOnly));
        far.write("far");
        far.close();
        QVERIFY(applet.showCard());
        // The target of the link is compared as a whole at the end, which covers files removed
        // from it as well as files added to it.
        const QStringList outsideBefore = filesBelow(applet.outside.path());

        QSignalSpy errors(applet.controller.get(), &DeviceMemorySkarvethAppletController::errorOccured);
        QCOMPARE(applet.controller->removeSkarvethMemoryBlock(path), removed);
        // Each refusal is reported once, and a successful removal reports nothing. The pages can
        // rely on a false result coming with a message.
        QCOMPARE(errors.count(), removed ? 0 : 1);
        // B0001 must be gone in the one accepted row and still be there in all others, so a
        // refused path must not remove a different block either.
        QCOMPARE(QFileInfo::exists(applet.card.memoryPath() + QStringLiteral("/B0001")), !removed);
        QVERIFY(QFileInfo::exists(applet.card.memoryPath() + QStringLiteral("/ARCHIV/B0002")));
        QVERIFY(QFileInfo::exists(applet.card.memoryPath()));
        QVERIFY(beside.exists());
        QCOMPARE(filesBelow(applet.outside.path()), outsideBefore);
    }

    void craftedCardListsOnlyConfinedBlocks()
    {
        Applet applet;
        const QString crafted = TamvorinTest::fixturePath(QStringLiteral("device/memory/crafted"));
        const QStringList folders = QDir(crafted).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &folder : folders) {
            // Rebuilds the fixture on the card folder by folder, because QFile::copy copies single
            // files and needs the target folder to exist.
            QDir().mkpath(applet.card.memoryPath() + QLatin1Char('/') + folder);
            for (const QString &file : QDir(crafted + QLatin1Char('/') + folder).entryList(QDir::Files))
                QVERIFY(QFile::copy(crafted + QLatin1Char('/') + folder + QLatin1Char('/') + file,
                                    applet.card.memoryPath() + QLatin1Char('/') + folder + QLatin1Char('/') + file));
        }
        QSignalSpy errors(applet.controller.get(), &DeviceMemorySkarvethAppletController::errorOccured);
        QVERIFY(applet.showCard());
        QCOMPARE(applet.blockCount(), 1);
        // The reading goes on past entries it rejects and reports them, so one bad block does not
        // hide the good one. The number of messages is left open.
        QVERIFY(errors.count() >= 1);
        auto *good = applet.controller->deviceMemoryDataValueList()->get(0);
        QCOMPARE(good->directory(), QStringLiteral("GOOD"));
        QCOMPARE(good->measurementValues()->count(), 1);
        // A path leading out of the memory is not read.
        QVERIFY(!applet.controller->getMeasurementFromDeviceMemory(applet.controller->skarvethMemoryPath()
                                                                    + QStringLiteral("/GOOD/../../../secret.txt")));
    }

    void recordedMeasurementShowsValuesChartAndSettlingMarker_data()
    {
        QTest::addColumn<QString>("settlingTime");
        QTest::addColumn<bool>("marker");
        QTest::addColumn<double>("markerSeconds");
        QTest::addColumn<int>("messages");
        // The marker is placed in seconds after the start: 2 * 60 + 30 = 150.
        QTest::newRow("two minutes thirty") << QStringLiteral("02:30") << true << 150.0 << 0;
        // Dashes mean that no settling time was set. This is a regular value, so there is no
        // marker and no message either.
        QTest::newRow("no settling time") << QStringLiteral("----") << false << 0.0 << 0;
        // The largest time accepted: 1440 * 60 + 59 = 86459 s. One second more is written as
        // 1441:00 and refused in a later row.
        QTest::newRow("a whole day") << QStringLiteral("1440:59") << true << 86459.0 << 0;
        // Minutes times 60 overflowed into a negative key.
        QTest::newRow("minutes beyond every time") << QStringLiteral("35791395:00") << false << 0.0 << 1;
        QTest::newRow("more than a day") << QStringLiteral("1441:00") << false << 0.0 << 1;
        QTest::newRow("negative seconds") << QStringLiteral("02:-30") << false << 0.0 << 1;
        // The seconds field is limited on its own. 02:75 is refused and not carried over into 3
        // minutes 15 seconds.
        QTest::newRow("seconds beyond a minute") << QStringLiteral("02:75") << false << 0.0 << 1;
    }
    void recordedMeasurementShowsValuesChartAndSettlingMarker()
    {
        QFETCH(QString, settlingTime);
        QFETCH(bool, marker);
        QFETCH(double, markerSeconds);
        QFETCH(int, messages);
        Applet applet;
        // Created before the card is shown, so the expected number covers messages from reading
        // the memory as well as from loading the measurement.
        QSignalSpy errors(applet.controller.get(), &DeviceMemorySkarvethAppletController::errorOccured);
        applet.card.addBlock(QStringLiteral("B0001"), QStringLiteral("Miller"),
                             { recordedPressureTest(5, settlingTime) });
        QVERIFY(applet.showCard());
        QVERIFY(applet.load(QStringLiteral("B0001/M0001.HTM")));
        // The chart appears some time after the load, so the checks on rows and marker wait until
        // the controller reports it visible.
        QVERIFY(QTest::qWaitFor([&]() { return applet.controller->isGraphVisible(); }, WaitMs));
        QCOMPARE(applet.controller->parser()->loggedData().rowCount(), 200);
        QCOMPARE(applet.controller->graphMaxRangeX(), 200.0);
        QVERIFY(!applet.controller->memoryDataProvider()->currentData().isEmpty());
        ChartConfigurationType *chart = applet.controller->chartConfigurationType();
        QCOMPARE(chart->isItemLineValueDisplayVisible(), marker);
        if (marker)
            QCOMPARE(chart->currentXAxisSelectionKey(), markerSeconds);
        // A settling time that cannot be used costs the marker and gives one message; the values
        // and the chart are checked above in the same way as for a good one.
        QCOMPARE(errors.size(), messages);
        if (messages)
            QVERIFY(errors.at(0).at(0).toString().contains(settlingTime));
    }

    // Each measurement follows a leak test (one axis, -1000..2000), so what the
    // chart shows must come from its own row of the chart table.
    void storedMeasurementIsChartedOnTheAxesOfItsApplication_data()
    {
        QTest::addColumn<MemoryCardFixture::Printout>("printout");
        QTest::addColumn<int>("graphsOnY1");
        QTest::addColumn<int>("graphsOnY2");
        QTest::addColumn<QCPRange>("rangeY1");
        QTest::addColumn<QCPRange>("rangeY2");
        // The temperature reaches 45.2 * 1.2 = 54.24 and fits only the second axis with 0 to 80.
        // Flow and volume reach 2.88 and 15 and share the first axis with 0 to 18.
        QTest::newRow("volume flow, temperature and volume")
            << recordedSeries(4, { QStringLiteral("117;2.4"), QStringLiteral("5;45.2"), QStringLiteral("170;12.5") },
                              { QStringLiteral("m³/s"), QStringLiteral("°C"), QStringLiteral("l") }, { 2.4, 45.2, 12.5 })
            << 2 << 1 << QCPRange(0, 18) << QCPRange(0, 80);
        QTest::newRow("sensor module LX40 on a second axis")
            << recordedSeries(43, { QStringLiteral("250;LX40-0815"), QStringLiteral("27;3"), QStringLiteral("32;650") },
                              { QStringLiteral("ppm"), QStringLiteral("ppm") }, { 3000, 650 })
            << 1 << 1 << QCPRange(0, 10000) << QCPRange(0, 2000);
        QTest::newRow("application 43 without the module")
            << recordedSeries(43, { QStringLiteral("250;XY10-0815"), QStringLiteral("27;3") },
                              { QStringLiteral("ppm") }, { 3000 })
            << 1 << 0 << QCPRange(0, 10000) << QCPRange();
        // The series peaks at 1440 and would also fit the range of the leak test drawn before.
        // Only the lower limit of 0 instead of -1000 shows that the range was set anew.
        QTest::newRow("one axis of its own range")
            << recordedSeries(19, { QStringLiteral("27;12") }, { QStringLiteral("ppm") }, { 1200 })
            << 1 << 0 << QCPRange(0, 2000) << QCPRange();
    }
    void storedMeasurementIsChartedOnTheAxesOfItsApplication()
    {
        QFETCH(MemoryCardFixture::Printout, printout);
        QFETCH(int, graphsOnY1);
        QFETCH(int, graphsOnY2);
        QFETCH(QCPRange, rangeY1);
        QFETCH(QCPRange, rangeY2);
        // Turns warnings about NaN or painter paths into failures, since Qt and the plot would
        // otherwise only print them while the picture still appears.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QPainterPath|NaN")));
        Applet applet;
        MemoryCardFixture::Printout leak = recordedPressureTest();
        // Both printouts go into the same block, so each gets its own file name; the loads below
        // use these names.
        leak.fileName = QStringLiteral("M0001.HTM");
        printout.fileName = QStringLiteral("M0002.HTM");
        applet.card.addBlock(QStringLiteral("B0001"), QStringLiteral("Miller"), { leak, printout });
        QVERIFY(applet.showCard());
        // Created before the first load, so its state handler is already connected when the first
        // drawing begins.
        StoredChart chart(applet.controller.get());

        QVERIFY(applet.load(QStringLiteral("B0001/M0001.HTM")));
        QVERIFY(chart.drawn());
        // Makes sure that the leak test really left its own range on the axis. Without this check
        // the second measurement could pass without anything having been replaced.
        QCOMPARE(chart.item.plot()->yAxis->range(), QCPRange(-1000, 2000));

        // Taken before the load, since the drawing may start over while the load is still being
        // waited for.
        const int startsBefore = chart.starts;
        QVERIFY(applet.load(QStringLiteral("B0001/M0002.HTM")));
        QVERIFY(chart.redrawnAfter(startsBefore));
        CustomPlotDerived *plot = chart.item.plot();
        QCOMPARE(chart.graphsOn(plot->yAxis), graphsOnY1);
        QCOMPARE(chart.graphsOn(plot->yAxis2), graphsOnY2);
        // A second axis left visible from another measurement, with no graph on it, would fail
        // here.
        QCOMPARE(plot->yAxis2->visible(), graphsOnY2 > 0);
        QCOMPARE(plot->yAxis->range(), rangeY1);
        // Rows with one axis pass a default range as a placeholder, so the range is compared only
        // when a graph uses the second axis.
        if (graphsOnY2 > 0)
            QCOMPARE(plot->yAxis2->range(), rangeY2);
        // Every value lies inside its axis's range: nothing becomes a gap.
        QCOMPARE(chart.drawnPoints(), 300 * (graphsOnY1 + graphsOnY2));
        // Painting the plot for real gives the warnings watched for above a chance to occur;
        // checking ranges and data alone would not trigger them.
        QVERIFY(!plot->toPixmap(800, 400).isNull());
    }

    // The controller's key is seconds after the start; the chart item places
    // it in the time window of the log it draws, not in the one before.
    void settlingMarkerStandsAtItsSecondOfTheDrawnLog_data()
    {
        QTest::addColumn<bool>("afterAnotherMeasurement");
        QTest::newRow("first measurement") << false;
        QTest::newRow("after another measurement") << true;
    }
    void settlingMarkerStandsAtItsSecondOfTheDrawnLog()
    {
        QFETCH(bool, afterAnotherMeasurement);
        Applet applet;
        MemoryCardFixture::Printout other = recordedSeries(19, { QStringLiteral("27;12") }, { QStringLiteral("ppm") },
                                                           { 1200 });
        other.fileName = QStringLiteral("M0001.HTM");
        // A start time of its own keeps the two logs apart in time, so a marker placed in the
        // window of the earlier log would be off by far more than a few seconds.
        other.dateTime = QDateTime(QDate(2023, 5, 2), QTime(9, 30));
        MemoryCardFixture::Printout leak = recordedPressureTest();
        leak.fileName = QStringLiteral("M0002.HTM");
        applet.card.addBlock(QStringLiteral("B0001"), QStringLiteral("Miller"), { other, leak });
        QVERIFY(applet.showCard());
        StoredChart chart(applet.controller.get());
        if (afterAnotherMeasurement) {
            QVERIFY(applet.load(QStringLiteral("B0001/M0001.HTM")));
            QVERIFY(chart.drawn());
        }

        const int startsBefore = chart.starts;
        QVERIFY(applet.load(QStringLiteral("B0001/M0002.HTM")));
        QVERIFY(chart.redrawnAfter(startsBefore));
        // The controller's key stays relative to the start, 150 for 02:30. It is the chart item
        // that adds the start of the log.
        QCOMPARE(applet.controller->chartConfigurationType()->currentXAxisSelectionKey(), 150.0);
        const QCPGraph *graph = chart.item.plot()->graph(0);
        // The graph's keys are points in time, so the first one serves as the start of the drawn
        // log. Comparing against it avoids assuming how the log's date is converted.
        const double first = graph->data()->constBegin()->key;
        QCOMPARE(chart.item.itemLineValueDisplayCurrentKey(), first + 150);
        const VerticalQCPItemLine *marker = chart.item.plot()->itemLineValueDisplay;
        QVERIFY(marker && marker->visible());
        // With its second argument true, findBegin returns the point just below the key. The line
        // is thus expected on an existing point of the graph and not between two points.
        QCOMPARE(marker->start->coords().x(), graph->data()->findBegin(first + 150, true)->key);
        // A marker that ended up at the left edge of the chart would be visible too, so the
        // position is also compared with the lower end of the axis.
        QVERIFY(marker->start->coords().x() > chart.item.plot()->xAxis->range().lower);
    }

    void measurementWithoutSeriesShowsValuesButNoChart()
    {
        Applet applet;
        MemoryCardFixture::Printout plain = recordedPressureTest();
        plain.fileName = QStringLiteral("M0002.HTM");
        // Without rows the printout keeps its data lines but has no series to draw.
        plain.rows.clear();
        applet.card.addBlock(QStringLiteral("B0001"), QStringLiteral("Miller"), { recordedPressureTest(), plain });
        QVERIFY(applet.showCard());
        QVERIFY(applet.load(QStringLiteral("B0001/M0001.HTM")));
        // The first measurement must really show a chart, so that the check after the second one
        // proves the chart was taken away and not that it was missing from the start.
        QVERIFY(QTest::qWaitFor([&]() { return applet.controller->isGraphVisible(); }, WaitMs));
        QVERIFY(applet.load(QStringLiteral("B0001/M0002.HTM")));
        QVERIFY(!applet.controller->isGraphVisible());
        QVERIFY(!applet.controller->memoryDataProvider()->currentData().isEmpty());
    }

    // A full disk (or a file that may not grow) during the export: the
    // message names the cause, the file of the last export stays as it was,
    // nothing is shared. The message named no cause.
    void csvThatDoesNotFitNamesTheCauseAndKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("smallFileSystem");
        QTest::addColumn<QString>("cause"); // empty: the system's own words
        QTest::newRow("full disk") << true << QStringLiteral("the disk is full");
        QTest::newRow("file size limit") << false << QString();
    }

    void csvThatDoesNotFitNamesTheCauseAndKeepsTheOldFile()
    {
        QFETCH(bool, smallFileSystem);
        QFETCH(QString, cause);
        // Created before the controller and so destroyed after it, which keeps the folder in place
        // as long as the applet may still use it as its data path.
        FullDiskFolder disk(256);
        if (smallFileSystem && !disk.isMounted())
            QSKIP("A small file system of its own needs the right to mount one; the file size limit stands in.");
        Applet applet;
        applet.card.addBlock(QStringLiteral("B0001"), QStringLiteral("Miller"), { recordedPressureTest() });
        QVERIFY(applet.showCard());
        QVERIFY(applet.load(QStringLiteral("B0001/M0001.HTM")));
        QVERIFY(QTest::qWaitFor([&]() { return applet.controller->isGraphVisible(); }, WaitMs));
        // Only the full-disk row moves the data folder onto the small file system. The other row
        // stays in the temporary folder and limits the file size instead.
        if (smallFileSystem)
            applet.application->dataPath = disk.path();
        const QString path = applet.application->dataPath + QStringLiteral("/memory_data_tmp.csv");
        // The literal is split after the byte order mark on purpose. A hex escape takes in all hex
        // digits that follow, so the "Da" of "Date" would otherwise become part of it.
        const QByteArray old("\xEF\xBB\xBF" "Date;Time;\n");
        {
            // The inner scope closes the file, so the old content is completely written before the
            // disk is filled or the limit is set.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        // Held in an optional so that the limit starts just before the export and can be lifted
        // again right after it.
        std::optional<FileSizeLimit> limit;
        if (smallFileSystem) {
            // The disk is filled only after the old file is on it; the other way round there would
            // be no room for the file that has to survive.
            QVERIFY(disk.fill());
        } else {
            // 64 bytes hold the old file but not an export of 200 rows, so the write fails partway
            // even though the disk has room.
            limit.emplace(64);
            if (!limit->isSet())
                QSKIP("No file size limit can be set here.");
        }

        QSignalSpy message(applet.controller.get(), &AppletControllerBase::showMessage);
        const int result = applet.controller->shareMeasurement(QStringLiteral("CSV"));
        // Lifted before the checks, because the limit would also apply to files that the test
        // itself writes, such as its log.
        limit.reset();
        QCOMPARE(result, int(AppletControllerBase::ShareFileNotWritten));
        const QString text = applet.controller->exportErrorText();
        // For the full disk the text has to name that cause. In the other row the wording is the
        // system's, so only the path of the file is really required there.
        QVERIFY2(text.contains(cause) && text.contains(path), qPrintable(text));
        // A failed write must not be told as if the user had stopped the export.
        QVERIFY2(!text.contains(QStringLiteral("canceled"), Qt::CaseInsensitive), qPrintable(text));
        QCOMPARE(message.count(), 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QVERIFY(applet.application->share.sent.isEmpty());
        // The wildcard also matches temporary names that begin with the name of the export, so a
        // half-written file left beside the old one would be found.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList({ QStringLiteral("memory_data_tmp.csv*") }, QDir::Files),
                 QStringList(QStringLiteral("memory_data_tmp.csv")));
    }

    void csvExportHoldsTheSeriesWithoutStatisticRows()
    {
        Applet applet;
        applet.card.addBlock(QStringLiteral("B0001"), QStringLiteral("Miller"), { recordedPressureTest() });
        QVERIFY(applet.showCard());
        QVERIFY(applet.load(QStringLiteral("B0001/M0001.HTM")));
        QVERIFY(QTest::qWaitFor([&]() { return applet.controller->isGraphVisible(); }, WaitMs));
        QCOMPARE(applet.controller->shareMeasurement(QStringLiteral("CSV")), int(AppletControllerBase::ShareDone));
        const QString path = applet.data.path() + QStringLiteral("/memory_data_tmp.csv");
        QVERIFY(QFile::exists(path));

        // Read as a spreadsheet program would: python's csv module.
        QProcess python;
        // The script gets the path as an argument and prints three numbers: all rows, rows whose
        // first cell is a statistic label, and the columns of the first row. Reading as utf-8-sig
        // removes the byte order mark, which would otherwise stick to the first heading.
        python.start(TamvorinTest::systemPython(),
                     { QStringLiteral("-c"),
                       QStringLiteral("import csv,sys\n"
                                      "rows=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig'),delimiter=';'))\n"
                                      "stats=[r for r in rows if r and r[0].strip().lower() in ('min','max','avg','minimum','maximum','average')]\n"
                                      "print(len(rows), len(stats), len(rows[0]))"),
                       path });
        QVERIFY(python.waitForFinished(WaitMs));
        const QStringList counts = QString::fromUtf8(python.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        // Checked before the numbers are used. If the script failed its output would be empty, and
        // the list access below would go out of range.
        QCOMPARE(counts.size(), 3);
        QCOMPARE(counts.at(0).toInt(), 201); // header and one line per row
        QCOMPARE(counts.at(1).toInt(), 0);
        QVERIFY(counts.at(2).toInt() >= 3); // date, time and the channel
    }

    void memoryRowsShowFilledDatabaseEntriesAndTimerUnits()
    {
        using Tamvorin::MeasurementEntity;
        using Tamvorin::MeasurementValueDescription;
        // Builds one input row. The name is the same for all of them, so a row whose name is empty
        // in the result must have had it cleared by memoryRows.
        auto entity = [](int id, int category, const QString &value, bool visible = true) {
            MeasurementEntity e;
            e.description.id = id;
            e.description.measurementCategory = category;
            e.description.visible = visible;
            e.description.name = QStringLiteral("name");
            e.value = value;
            return e;
        };
        Tamvorin::MeasurementEntityMultiMap selected;
        selected.insert(0, entity(256, MeasurementValueDescription::MeasurementCategory_Setting, QStringLiteral("Miller")));
        selected.insert(1, entity(257, MeasurementValueDescription::MeasurementCategory_Setting, QString()));
        selected.insert(2, entity(296, MeasurementValueDescription::MeasurementCategory_Measured, QStringLiteral("12")));
        // This row and the invisible one after it are left out without using up a key. That is why
        // the last row, inserted under key 5, comes out under key 3.
        selected.insert(3, entity(248, MeasurementValueDescription::MeasurementCategory_Information, QStringLiteral("x")));
        selected.insert(4, entity(12, MeasurementValueDescription::MeasurementCategory_Measured, QStringLiteral("3"), false));
        selected.insert(5, entity(12, MeasurementValueDescription::MeasurementCategory_Measured, QStringLiteral("4")));
        const Tamvorin::MeasurementEntityMultiMap rows = DeviceMemorySkarvethDataProvider::memoryRows(selected);
        QCOMPARE(rows.keys(), (QList<int>{ 0, 2, 3 })); // the empty entry keeps its key
        QCOMPARE(rows.value(0).value, QStringLiteral("Miller"));
        // A filled database entry is shown by its value under a title, so the name is cleared and
        // the title has to be set.
        QVERIFY(rows.value(0).description.name.isEmpty());
        QVERIFY(!rows.value(0).description.title.isEmpty());
        // Row 296 went in without a unit. memoryRows adds the provider's own unit for seconds, so
        // the plain value 12 is shown as a time.
        QCOMPARE(rows.value(2).description.unit, int(DeviceMemorySkarvethDataProvider::SecondsUnit));
        QCOMPARE(rows.value(3).value, QStringLiteral("4"));
    }
};

// The chart tests create a plot, which is a widget, so this test runs with the widgets variant of
// the main function and not the one without a user interface.
TAMVORIN_TEST_WIDGETS_MAIN(TestDeviceMemoryAppletController)
#include "tst_devicememoryappletcontroller.moc"
