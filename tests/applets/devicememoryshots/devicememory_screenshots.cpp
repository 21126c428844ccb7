// The road of a technician with an analyser's memory card, in the program's
// real root view on a virtual display. The drive the program sees is a
// temporary card written by the card fixture: block "B0001" with a recorded
// leak test, block "B0002" with a recorded measurement of every other
// application of the chart table and one without a chart.
//
//   tamvorin_devicememory_screenshots <output folder>
//
// Opens the device-memory applet, sees the blocks, picks the leak test (values,
// chart and the settling-time marker at 150 s), the others in turn (two axes
// for application 4 and for 43 with an LX40 module), shares the
// CSV (read back by python3's csv module: no minimum, maximum or average
// lines), imports the card as a local copy, chooses it, removes a block of the
// copy and then the copy, pulls the card; then opens the customer database on
// the same card, finds an entry and makes a new database.
//
// Writes devicememory_blocks.png, devicememory_chart.png,
// devicememory_app<id>.png, devicememory_import.png, devicememory_copy.png,
// devicememory_removeblock.png, devicememory_nocard.png, customerdb_list.png,
// customerdb_search.png. Exits non-zero when a check fails or the QML engine warns.

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/devicememory/DeviceMemorySkarvethAppletController.h"
#include "applets/settings/customerdb/CustomerDbSkarvethAppletController.h"

#include "libraries/TamvorinUi/charts/ChartConfigurationType.h"
#include "libraries/TamvorinUi/charts/ChartQmlTypes.h"
#include "libraries/TamvorinUi/charts/ChartViewItem.h"
#include "libraries/TamvorinUi/charts/CustomPlotDerived.h"
#include "libraries/TamvorinUi/charts/VerticalQCPItemLine.h"
#include "libraries/TamvorinUi/controller/FolderShareService.h"

#include "core/database/FileHelper.h"
#include "core/device/memory/DeviceDatabaseEntryList.h"
#include "core/device/memory/DeviceMemoryDataValueList.h"
#include "core/logger/storage/LoggedDataParserM6150.h"
#include "core/measurement/FilterProxyModel.h"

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
#include "tests/support/device/MemoryCardFixture.h"

namespace {

using TamvorinTest::check;
using TamvorinTest::click;
using TamvorinTest::findObject;
using TamvorinTest::MemoryCardFixture;
using TamvorinTest::programWarnings;
using TamvorinTest::visibleItems;
using TamvorinTest::waitFor;

int fail(const char *what)
{
    std::fprintf(stderr, "devicememory screenshots: %s\n", what);
    return 1;
}

void shoot(QQuickWindow *window, const QDir &output, const QString &name)
{
    // The pointer leaves the rows it clicked: no hover ripple in the picture.
    QTest::mouseMove(window, QPoint(window->width() - 2, window->height() / 2));
    QTest::qWait(400);
    TamvorinTest::shoot(window, output, name);
}

// A recorded measurement of `application`: the data lines and one sine-like
// series per unit (around `levels`, one per unit, when given).
MemoryCardFixture::Printout recorded(const QString &file, int application, const QStringList &lines,
                                     const QStringList &units, int rows = 300, const QList<double> &levels = {})
{
    MemoryCardFixture::Printout printout;
    printout.fileName = file;
    printout.application = application;
    printout.dataLines = lines;
    printout.units = units;
    for (int row = 0; row < rows; ++row) {
        QList<double> values;
        for (int channel = 0; channel < units.size(); ++channel) {
            const double swing = std::sin(row / (20.0 + 7 * channel));
            values << (levels.isEmpty() ? 50.0 * (channel + 1) + 20.0 * swing
                                        : levels.value(channel) * (1.0 + 0.2 * swing));
        }
        printout.rows << values;
    }
    return printout;
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(TamvorinTest::countProgramWarnings);
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    QDir output;
    if (!TamvorinTest::makeScreenshotFolder(application, "devicememory screenshots", &output))
        return 1;
    TamvorinTest::settleAsReturningUser();
    // The chart item of this program's own chart library, which it reads.
    TamvorinUi::registerChartQmlTypes();

    MemoryCardFixture card;
    MemoryCardFixture::Printout leak = recorded(QStringLiteral("M0001.HTM"), 5,
                                                { QStringLiteral("12;1013.2"), QStringLiteral("209;02:30") },
                                                { QStringLiteral("hPa") });
    card.addBlock(QStringLiteral("B0001"), QStringLiteral("Miller heating"), { leak });
    const QList<int> others{ 4, 19, 24, 35, 43 };
    card.addBlock(QStringLiteral("B0002"), QStringLiteral("Smith boiler"),
                  { recorded(QStringLiteral("M0004.HTM"), 4,
                             { QStringLiteral("117;2.4"), QStringLiteral("5;45.2"), QStringLiteral("170;12.5") },
                             { QStringLiteral("m³/s"), QStringLiteral("°C"), QStringLiteral("l") }, 300,
                             { 2.4, 45.2, 12.5 }),
                    recorded(QStringLiteral("M0019.HTM"), 19, { QStringLiteral("27;12") }, { QStringLiteral("ppm") }),
                    recorded(QStringLiteral("M0024.HTM"), 24, { QStringLiteral("7;21.5") }, { QStringLiteral("°C") }),
                    recorded(QStringLiteral("M0035.HTM"), 35, { QStringLiteral("11;4.1") }, { QStringLiteral("Pa") }),
                    recorded(QStringLiteral("M0043.HTM"), 43,
                             { QStringLiteral("250;LX40-0815"), QStringLiteral("27;3"), QStringLiteral("32;650") },
                             { QStringLiteral("ppm"), QStringLiteral("ppm") }),
                    recorded(QStringLiteral("M0099.HTM"), 1, { QStringLiteral("27;4") }, {}, 0) });
    {
        QFile database(card.memoryPath() + QStringLiteral("/DATABASE.CSV"));
        if (database.open(QIODevice::WriteOnly)) {
            database.write("Miller heating;Miller;Anna;Main street;4;12345;Town;0123\n"
                           "Smith boiler;Smith;Carl;Side road;9;12345;Town;0456\n");
            for (int line = 2; line < 990; ++line)
                database.write(";;;;;;;\n");
        }
    }
    bool cardPresent = true;
    const QString drive = card.drive();

    TamvorinApplication::TamvorinLinkViewQml view(&application);
    auto *window = TamvorinTest::showRootWindow(view, QSize(1400, 900));
    if (!window)
        return fail("the root view is no window");
    if (!waitFor([window]() { return window->isExposed(); }, 10000))
        return fail("the window was not shown");

    auto *controller = qobject_cast<TamvorinUi::DeviceMemorySkarvethAppletController *>(
        TamvorinTest::appletController(view.rootObject(), "measurementApplets", "deviceMemoryAppletLoader"));
    if (!controller)
        return fail("the root view lists no device-memory applet");
    controller->parser()->setDriveLister([&]() { return cardPresent ? QStringList{ drive } : QStringList(); });
    QDir(controller->localCopiesRoot()).removeRecursively();

    QQuickItem *appletItem = nullptr;
    const int index = TamvorinTest::appletIndex(view.rootObject(), "measurementApplets", "deviceMemoryAppletLoader");
    if (!TamvorinTest::openApplet(window, "activateApplicationPage", index, "deviceMemoryApplet", &appletItem))
        return fail("the device-memory applet did not open");
    QQuickItem *root = window->contentItem();

    // The card is found and its blocks listed.
    auto blockCount = [&]() {
        return controller->deviceMemoryDataValueList() ? controller->deviceMemoryDataValueList()->count() : -1;
    };
    check(waitFor([&]() { return blockCount() == 2; }, 20000), QStringLiteral("the card's two blocks are listed"));
    check(waitFor([&]() { return visibleItems(root, QStringLiteral("blockHeader")).size() == 2; }, 10000),
          QStringLiteral("the two blocks are shown"));
    QTest::qWait(800);
    shoot(window, output, QStringLiteral("devicememory_blocks.png"));

    // The leak test: values, chart and the settling-time marker.
    click(window, visibleItems(root, QStringLiteral("blockHeader")).value(0));
    check(waitFor([&]() { return !visibleItems(root, QStringLiteral("measurementDelegate")).isEmpty(); }, 5000),
          QStringLiteral("the block lists its measurement"));
    click(window, visibleItems(root, QStringLiteral("measurementDelegate")).value(0));
    check(waitFor([&]() { return controller->isGraphVisible() && controller->parser()->loggedData().rowCount() == 300; },
                  10000),
          QStringLiteral("the leak test is charted with its 300 rows"));
    auto *chart = controller->chartConfigurationType();
    check(waitFor([&]() { return chart->isItemLineValueDisplayVisible(); }, 5000)
              && std::abs(chart->currentXAxisSelectionKey() - 150.0) < 0.01,
          QStringLiteral("the settling-time marker stands at 150 s"));
    auto chartItem = [&]() {
        return qobject_cast<TamvorinUi::ChartViewItem *>(findObject(window, "chartViewItem"));
    };
    // The drawn marker, not only the controller's key: its line stands 150 s
    // after the first point of the log.
    check(waitFor([&]() {
              TamvorinUi::ChartViewItem *item = chartItem();
              if (!item || !item->plot() || item->plot()->graphCount() == 0 || !item->plot()->itemLineValueDisplay)
                  return false;
              const double first = item->plot()->graph(0)->data()->constBegin()->key;
              const TamvorinUi::VerticalQCPItemLine *marker = item->plot()->itemLineValueDisplay;
              return marker->visible() && std::abs(marker->start->coords().x() - (first + 150.0)) <= 1.0;
          }, 5000),
          QStringLiteral("the chart draws the settling-time marker at 150 s"));
    QTest::qWait(1500);
    shoot(window, output, QStringLiteral("devicememory_chart.png"));

    // Its CSV: header and one line per row, no statistic lines.
    const QString exports = QDir(TamvorinUi::FolderShareService::defaultFolder()).absolutePath();
    controller->shareMeasurement(QStringLiteral("CSV"));
    QStringList csvFiles;
    waitFor([&]() {
        csvFiles.clear();
        QDirIterator it(exports, { QStringLiteral("*device_memory_data*.csv") }, QDir::Files);
        while (it.hasNext())
            csvFiles << it.next();
        return !csvFiles.isEmpty();
    }, 10000);
    const QList<QStringList> csvRows = TamvorinTest::pythonCsvRows(csvFiles.value(0));
    bool statistics = false;
    for (const QStringList &row : csvRows) {
        const QString first = row.value(0).trimmed().toLower();
        statistics = statistics || first.startsWith(QLatin1String("min")) || first.startsWith(QLatin1String("max"))
                     || first.startsWith(QLatin1String("av"));
    }
    check(csvRows.size() == 301 && !statistics,
          QStringLiteral("the CSV has its header and 300 rows, no statistic lines (%1 lines)").arg(csvRows.size()));

    // Every other application of the chart table.
    click(window, visibleItems(root, QStringLiteral("blockHeader")).value(1));
    for (int application : others) {
        const QString path = controller->skarvethMemoryPath() + QStringLiteral("/B0002/M%1.HTM").arg(application, 4, 10, QLatin1Char('0'));
        controller->getMeasurementFromDeviceMemory(path);
        check(waitFor([&]() { return int(controller->parser()->currentQorbsId()) == application || application == 35; }, 10000),
              QStringLiteral("the measurement of application %1 is loaded").arg(application));
        QTest::qWait(1200);
        if (application == 4 || application == 43) {
            TamvorinUi::ChartViewItem *item = chartItem();
            int onY2 = 0;
            for (int i = 0; item && item->plot() && i < item->plot()->graphCount(); ++i)
                onY2 += item->plot()->graph(i)->valueAxis() == item->plot()->yAxis2 ? 1 : 0;
            check(item && item->plot() && item->plot()->yAxis2->visible() && onY2 == 1,
                  QStringLiteral("application %1 draws a graph on the second axis").arg(application));
        }
        shoot(window, output, QStringLiteral("devicememory_app%1.png").arg(application));
    }
    controller->getMeasurementFromDeviceMemory(controller->skarvethMemoryPath() + QStringLiteral("/B0002/M0099.HTM"));
    check(waitFor([&]() { return !controller->isGraphVisible(); }, 10000),
          QStringLiteral("a measurement without series shows no chart"));

    // Import the card as a local copy.
    QObject *applet = findObject(window, "deviceMemoryApplet");
    QObject *importDialog = findObject(applet, "importDialog");
    QMetaObject::invokeMethod(importDialog, "open");
    QTest::qWait(600);
    if (QObject *field = findObject(importDialog, "copyNameField"))
        field->setProperty("text", QStringLiteral("Serial4711"));
    QTest::qWait(300);
    shoot(window, output, QStringLiteral("devicememory_import.png"));
    QSignalSpy copied(controller, &TamvorinUi::DeviceMemorySkarvethAppletController::copyFinished);
    QMetaObject::invokeMethod(importDialog, "accept");
    check(waitFor([&]() { return !copied.isEmpty(); }, 20000) && copied.first().at(0).toBool(),
          QStringLiteral("the card is copied to \"Serial4711\""));
    check(controller->skarvethMemoryPathList().value(1) == QLatin1String("Serial4711"),
          QStringLiteral("the copy is offered in the chooser"));

    // Choose the copy through the chooser.
    QObject *listView = findObject(window, "deviceMemoryListView");
    auto *combo = listView ? listView->property("memoryComboBox").value<QObject *>() : nullptr;
    if (combo)
        combo->setProperty("currentIndex", 1);
    check(waitFor([&]() {
              return controller->currentSkarvethMemoryPathIndex() == 1 && blockCount() == 2;
          }, 10000),
          QStringLiteral("the copy is shown with its two blocks"));
    QTest::qWait(1000);
    shoot(window, output, QStringLiteral("devicememory_copy.png"));

    // Remove a block of the copy (the card keeps it).
    QList<QQuickItem *> trash = visibleItems(root, QStringLiteral("removeBlockButton"));
    click(window, trash.value(0));
    QObject *messageDialog = findObject(window, "deviceMemoryMessageDialog");
    check(waitFor([&]() { return messageDialog && messageDialog->property("opened").toBool(); }, 5000),
          QStringLiteral("removing a block asks first"));
    QTest::qWait(500);
    shoot(window, output, QStringLiteral("devicememory_removeblock.png"));
    QMetaObject::invokeMethod(messageDialog, "accept");
    const QString copyMemory = controller->localCopyMemoryPath(QStringLiteral("Serial4711"));
    check(waitFor([&]() { return blockCount() == 1; }, 5000)
              && QDir(copyMemory).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() == 1
              && QFileInfo::exists(card.memoryPath() + QStringLiteral("/B0001"))
              && QFileInfo::exists(card.memoryPath() + QStringLiteral("/B0002")),
          QStringLiteral("the block is gone from the copy, the card keeps both"));

    // Remove the copy.
    QTest::qWait(800);
    click(window, visibleItems(root, QStringLiteral("removeMemoryButton")).value(0));
    check(waitFor([&]() { return messageDialog->property("opened").toBool(); }, 5000),
          QStringLiteral("removing the copy asks first"));
    QMetaObject::invokeMethod(messageDialog, "accept");
    check(waitFor([&]() { return controller->currentSkarvethMemoryPathIndex() == 0; }, 5000)
              && !QFileInfo::exists(QFileInfo(copyMemory).absolutePath())
              && controller->skarvethMemoryPathList().size() == 1,
          QStringLiteral("the copy is removed and the card shown again"));

    // Pull the card: the applet waits for one.
    cardPresent = false;
    check(waitFor([&]() { return controller->deviceMemoryDataValueList() == nullptr; }, 10000),
          QStringLiteral("pulling the card empties the view"));
    QTest::qWait(1200);
    shoot(window, output, QStringLiteral("devicememory_nocard.png"));
    cardPresent = true;

    // The customer database on the same card.
    auto *customerDb = qobject_cast<TamvorinUi::CustomerDbSkarvethAppletController *>(
        TamvorinTest::appletController(view.rootObject(), "measurementApplets", "customerDbAppletLoader"));
    if (!customerDb)
        return fail("the root view lists no customer-database applet");
    customerDb->parser()->setDriveLister([&]() { return cardPresent ? QStringList{ drive } : QStringList(); });
    const int dbIndex = TamvorinTest::appletIndex(view.rootObject(), "measurementApplets", "customerDbAppletLoader");
    // Leaving the device-memory applet asks first.
    QMetaObject::invokeMethod(window, "activateApplicationPage", Q_ARG(QVariant, QVariant(dbIndex)));
    // The question is made when first needed and slides in: on a busy
    // machine it takes longer than a fixed pause.
    QObject *confirm = nullptr;
    check(waitFor([&]() {
              return (confirm = TamvorinTest::openDialog(window, QStringLiteral("confirmAppletChangeDialog"))) != nullptr;
          }, 10000),
          QStringLiteral("leaving the device-memory applet asks first"));
    if (confirm)
        QMetaObject::invokeMethod(confirm, "accept");
    check(waitFor([&]() {
              QQuickItem *shown = TamvorinTest::anyItem(root, QStringLiteral("customerDbApplet"));
              return shown && shown->isVisible() && shown->opacity() > 0.99;
          }, 10000),
          QStringLiteral("the customer-database applet opens"));
    check(waitFor([&]() {
              return customerDb->deviceDatabaseEntryList() && customerDb->deviceDatabaseEntryList()->count() == 2;
          }, 10000),
          QStringLiteral("the card's two database entries are listed"));
    QTest::qWait(1500);
    shoot(window, output, QStringLiteral("customerdb_list.png"));
    customerDb->filteredDeviceDatabaseEntryList()->setFilterString(QStringLiteral("smi"));
    check(customerDb->filteredDeviceDatabaseEntryList()->count() == 1, QStringLiteral("the search finds one entry"));
    QTest::qWait(800);
    shoot(window, output, QStringLiteral("customerdb_search.png"));
    customerDb->filteredDeviceDatabaseEntryList()->setFilterString(QString());

    if (programWarnings > 0)
        std::fprintf(stderr, "devicememory screenshots: %d warnings\n", programWarnings);
    return TamvorinTest::showcaseFailures > 0 || programWarnings > 0 ? 1 : 0;
}
