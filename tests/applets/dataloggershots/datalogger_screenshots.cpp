// The road of a technician with a logger's SD card, in the program's real root
// view on a virtual display. The drives the program sees are a temporary SD
// card written by the logger-storage fixture: two log processes of a Skarveth
// instrument (three files of 10:00, one of 08:00).
//
//   tamvorin_datalogger_screenshots <output folder>
//
// Opens the data-logger applet from the start page, sees the processes newest
// first, picks the newest (its first file loads with the progress dialog and
// is charted, header and meta rows filled), steps to the next file and back,
// shows the log info and the storage management, shares the file as CSV (read
// back by python3's csv module), stores the process on the PC (the joined file
// checked by xmllint), removes a process from the card, and pulls the card:
// the applet falls back to the local drive.
//
// Writes datalogger_list.png, datalogger_chart.png, datalogger_next.png,
// datalogger_loginfo.png, datalogger_storage.png and datalogger_local.png.
// Exits non-zero when a check fails or the QML engine warns.

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/datalogger/DataLoggerAppletController.h"
#include "applets/measurement/datalogger/DataLoggerDataProvider.h"

#include "libraries/TamvorinUi/controller/FolderShareService.h"
#include "libraries/TamvorinUi/logger/FileInfoViewInterface.h"
#include "libraries/TamvorinUi/logger/LogProcessList.h"
#include "libraries/TamvorinUi/logger/StorageContentViewInterface.h"

#include "core/logger/storage/LoggedDataParserM6150.h"
#include "core/logger/storage/LoggerExportLogProcess.h"
#include "core/measurement/FilterProxyModel.h"
#include "core/storage/DeviceStorageDetection.h"

#include "tests/support/PythonCsv.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <cmath>
#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/logger/LoggerStorageFixture.h"

using TamvorinTest::shoot;

namespace {

using TamvorinTest::check;
using TamvorinTest::click;
using TamvorinTest::findObject;
using TamvorinTest::programWarnings;
using TamvorinTest::visibleItems;
using TamvorinTest::waitFor;

int fail(const char *what)
{
    std::fprintf(stderr, "datalogger screenshots: %s\n", what);
    return 1;
}

bool xmllintAccepts(const QString &path)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), path });
    return lint.waitForFinished(30000) && lint.exitStatus() == QProcess::NormalExit && lint.exitCode() == 0;
}

QStringList filesBelow(const QString &folder, const QString &pattern)
{
    QStringList files;
    QDirIterator it(folder, { pattern }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(TamvorinTest::countProgramWarnings);
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    QDir output;
    if (!TamvorinTest::makeScreenshotFolder(application, "datalogger screenshots", &output))
        return 1;
    TamvorinTest::settleAsReturningUser();

    // The SD card: a logger folder beside the instrument's memory folder.
    TamvorinTest::LoggerStorageFixture card;
    card.addMemoryFolder();
    {
        TamvorinTest::LoggerStorageFixture::LoggedFile older;
        older.fileName = QStringLiteral("08_00_00.XML");
        older.firstRow = QDateTime(QDate(2025, 3, 5), QTime(8, 0));
        older.processStart = older.firstRow;
        older.rowCount = 60;
        card.addLoggedFile(older);
        for (int i = 0; i < 3; ++i) {
            TamvorinTest::LoggerStorageFixture::LoggedFile file;
            file.firstRow = QDateTime(QDate(2025, 3, 5), QTime(10 + i, 0));
            file.processStart = QDateTime(QDate(2025, 3, 5), QTime(10, 0));
            file.fileName = file.firstRow.toString(QStringLiteral("HH_mm_ss")) + QStringLiteral(".XML");
            file.rowCount = 120;
            file.interval = 30;
            file.channels = { { QStringLiteral("12"), QStringLiteral("Pressure hPa") },
                              { QStringLiteral("5"), QStringLiteral("Temperature") } };
            file.value = [i](int row, int channel) {
                return channel == 0 ? 1000.0 + 5.0 * std::sin((row + 120 * i) / 15.0) : 20.0 + (row + 120 * i) / 40.0;
            };
            card.addLoggedFile(file);
        }
        card.writeLinkFile();
    }
    bool cardPresent = true;
    const auto cardDrives = card.driveLister();

    TamvorinApplication::TamvorinLinkViewQml view(&application);
    auto *window = TamvorinTest::showRootWindow(view, QSize(1400, 900));
    if (!window)
        return fail("the root view is no window");
    if (!waitFor([window]() { return window->isExposed(); }, 10000))
        return fail("the window was not shown");

    // The applet's loader in the root view's list, and its controller.
    QObject *loader = TamvorinTest::appletLoader(view.rootObject(), "measurementApplets", "dataLoggerAppletLoader");
    if (!loader)
        return fail("the root view lists no data-logger applet");
    auto *controller = qobject_cast<TamvorinUi::DataLoggerAppletController *>(
        loader->property("appletController").value<QObject *>());
    if (!controller)
        return fail("the applet has no data-logger controller");
    controller->parser()->setDriveLister([&]() { return cardPresent ? cardDrives() : QStringList(); });
    // The local copies of an earlier run would make the store below answer
    // "exists already".
    QDir(controller->logProcessExport()->localStorageRoot()).removeRecursively();

    // The start page offers it; its button opens it.
    QQuickItem *root = window->contentItem();
    QQuickItem *button = TamvorinTest::startPageButton(window, view.rootObject(), QStringLiteral("Data Logger"));
    if (!button)
        return fail("the start page does not offer the data-logger applet");
    QTest::qWait(500);
    click(window, button);
    QObject *applet = nullptr;
    if (!waitFor(
            [&]() {
                applet = findObject(window, "dataLoggerApplet");
                return applet && applet->property("visible").toBool();
            },
            10000))
        return fail("the data-logger applet did not open");

    // The detection finds the card; the processes are listed newest first.
    TamvorinUi::StorageContentViewInterface *contentView = controller->storageContentViewInterface();
    auto processCount = [&]() { return contentView->logProcessList() ? contentView->logProcessList()->count() : 0; };
    check(waitFor([&]() { return processCount() == 2 && !controller->loggedDataLoadingInProgress(); }, 20000),
          QStringLiteral("the card's two log processes are listed"));
    check(controller->storagePath() == card.root(), QStringLiteral("the storage path is the card's logger folder"));
    Tamvorin::FilterProxyModel *sorted = contentView->sortedLogProcessList();
    const QString newest = sorted->index(0, 0).data(Tamvorin::DataObjectModel::LogProcessTitleRole).toString();
    check(newest.contains(QStringLiteral("(3 files)")), QStringLiteral("the newest process comes first: ") + newest);
    QTest::qWait(1000);
    shoot(window, output, QStringLiteral("datalogger_list.png"));

    // Picking the newest process loads its first file with the progress dialog.
    bool progressShown = false;
    QObject::connect(controller, &TamvorinUi::DataLoggerAppletController::importStorageFileDataStarted,
                     [&]() { progressShown = true; });
    QList<QQuickItem *> headers = visibleItems(root, QStringLiteral("logProcessHeader"));
    if (headers.isEmpty())
        return fail("no process is shown");
    click(window, headers.first());
    check(waitFor([&]() { return controller->selectedFileIndex() == 1; }, 20000),
          QStringLiteral("the process's first file is loaded"));
    check(waitFor([&]() { return !controller->loggedDataLoadingInProgress(); }, 20000),
          QStringLiteral("the chart has drawn the file"));
    check(progressShown, QStringLiteral("the progress dialog was shown"));
    check(controller->parser()->loggedData().rowCount() == 120, QStringLiteral("the file's 120 rows are charted"));
    check(controller->fileInfoViewInterface()->rowCount() > 0, QStringLiteral("the log info shows header rows"));
    bool metaRows = false;
    const Tamvorin::MeasurementEntityMultiMap shown = controller->dataLoggerDataProvider()->currentData();
    for (const Tamvorin::MeasurementEntity &row : shown)
        metaRows = metaRows || row.description.name == QLatin1String("Log duration [hh:mm:ss]");
    check(metaRows, QStringLiteral("the meta rows of the process are there"));
    QTest::qWait(1500);
    shoot(window, output, QStringLiteral("datalogger_chart.png"));

    // Next and previous file.
    QList<QQuickItem *> next = visibleItems(root, QStringLiteral("nextFileButton"));
    check(!next.isEmpty() && next.first()->isEnabled(), QStringLiteral("the next button can be pressed"));
    click(window, next.value(0));
    check(waitFor([&]() { return controller->selectedFileIndex() == 2 && !controller->loggedDataLoadingInProgress(); },
                  20000),
          QStringLiteral("the next file is loaded"));
    QTest::qWait(1500);
    shoot(window, output, QStringLiteral("datalogger_next.png"));
    QList<QQuickItem *> previous = visibleItems(root, QStringLiteral("previousFileButton"));
    click(window, previous.value(0));
    check(waitFor([&]() { return controller->selectedFileIndex() == 1 && !controller->loggedDataLoadingInProgress(); },
                  20000),
          QStringLiteral("the previous file is loaded again"));

    // Log info and storage management.
    QObject *infoDialog = findObject(applet, "fileInfoDialog");
    QMetaObject::invokeMethod(infoDialog, "open");
    QTest::qWait(800);
    shoot(window, output, QStringLiteral("datalogger_loginfo.png"));
    QMetaObject::invokeMethod(infoDialog, "close");
    QObject *storageDialog = findObject(applet, "storageManagementDialog");
    QMetaObject::invokeMethod(storageDialog, "open");
    QTest::qWait(800);
    shoot(window, output, QStringLiteral("datalogger_storage.png"));
    QMetaObject::invokeMethod(storageDialog, "accept");
    check(waitFor([&]() { return !controller->loggedDataLoadingInProgress(); }, 20000),
          QStringLiteral("leaving the storage management loads the process again"));
    QTest::qWait(500);

    // CSV share: the application saves it among its exports.
    const QString exports = QDir(TamvorinUi::FolderShareService::defaultFolder()).absolutePath();
    QSignalSpy csvDone(controller, &TamvorinUi::DataLoggerAppletController::loggerExportCsvFinished);
    controller->shareMeasurement(QStringLiteral("CSV"));
    check(waitFor([&]() { return !csvDone.isEmpty(); }, 20000), QStringLiteral("the CSV export finished"));
    const QStringList csvFiles = filesBelow(exports, QStringLiteral("*logged_data.csv"));
    const QList<QStringList> csvRows = TamvorinTest::pythonCsvRows(csvFiles.value(0));
    check(csvRows.size() == 121 && csvRows.value(0).value(0) == QLatin1String("Date"),
          QStringLiteral("the shared CSV has the header and 120 rows (%1 lines)").arg(csvRows.size()));
    QTest::qWait(1500);

    // Store the newest process on the PC, then see it under "Local drive".
    // The list is read afresh: a rescan of the card replaces it (the old one is deleted later).
    auto *process = qobject_cast<TamvorinUi::LogProcessContentDataList *>(contentView->sortedLogProcessList()->get(0));
    QSignalSpy stored(controller, &TamvorinUi::DataLoggerAppletController::exportLogProcessContentDataFinished);
    controller->exportLogProcessToLocalStorage(process);
    check(waitFor([&]() { return !stored.isEmpty(); }, 30000)
              && stored.first().first().toString() == QLatin1String("success"),
          QStringLiteral("the process is stored on the PC"));
    QTest::qWait(2500);

    // Remove the older process from the card.
    headers = visibleItems(root, QStringLiteral("logProcessHeader"));
    auto *older = qobject_cast<TamvorinUi::LogProcessContentDataList *>(contentView->sortedLogProcessList()->get(1));
    controller->removeLogProcessFromStorage(older);
    check(waitFor([&]() { return processCount() == 1 && !controller->loggedDataLoadingInProgress(); }, 20000),
          QStringLiteral("the removed process is gone from the card"));
    check(!QFile::exists(card.root() + QStringLiteral("/05_03_2025/08_00_00.XML")),
          QStringLiteral("its file is gone from the card"));

    // Pull the card: the applet falls back to the local drive with the stored process.
    cardPresent = false;
    check(waitFor([&]() { return controller->loggerStorageMode() == QLatin1String("local_harddrive"); }, 10000),
          QStringLiteral("pulling the card falls back to the local drive"));
    check(waitFor([&]() { return processCount() == 1 && !controller->loggedDataLoadingInProgress(); }, 20000),
          QStringLiteral("the stored process is listed under the local drive"));
    const QStringList joined = filesBelow(controller->storagePath(), QStringLiteral("*.XML"));
    check(joined.size() == 1 && xmllintAccepts(joined.value(0)), QStringLiteral("xmllint accepts the joined file"));
    QTest::qWait(1500);
    shoot(window, output, QStringLiteral("datalogger_local.png"));

    if (programWarnings > 0)
        std::fprintf(stderr, "datalogger screenshots: %d warnings\n", programWarnings);
    return TamvorinTest::showcaseFailures > 0 || programWarnings > 0 ? 1 : 0;
}
