// The pressure applet as a technician uses it, in the library view (as
// "tamvorin-link --library-view") in a real window: the demo transport on,
// the demo module "1" (a 333 pressure module) connected, the start page
// offering "Pressure", the applet opened from there; the live value, the
// unit changed to Pa in the unit dialog, the zero point, Start, the graph,
// Stop, the share page, and the CSV export read back with python3's csv.
//
//   tamvorin_pressure_screenshots <output folder>
//
// Writes pressure_1_live.png, pressure_2_units.png, pressure_3_zero.png,
// pressure_4_graph.png, pressure_5_stopped.png, pressure_6_share.png.
// Exits non-zero when a step does not show what it should or the QML engine warns.

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/pressure/PressureAppletController.h"
#include "applets/measurement/pressure/PressureDataProvider.h"

#include "libraries/TamvorinUi/controller/FolderShareService.h"

#include "core/applet/WorkflowState.h"

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/PythonCsv.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

using namespace TamvorinTest;
using Tamvorin::WorkflowState;

// The shown pressure row (position 0) of the provider, if any.
Tamvorin::MeasurementEntity pressureRow(TamvorinUi::PressureAppletController *controller)
{
    return controller->pressureDataProvider()->currentData().value(TamvorinUi::PressureDataProvider::PressurePosition);
}

// The visible, enabled start/stop button with that text ("Start", "Stop").
QQuickItem *startButton(QQuickItem *root, const QString &text)
{
    for (QQuickItem *item : visibleItems(root, QStringLiteral("startGraphButton"))) {
        if (item->isEnabled() && item->property("text").toString() == text)
            return item;
    }
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDir output;
    if (!prepareProgramRun(application, "pressure screenshots", &output))
        return 1;

    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(
            QStringList{ QStringLiteral("tamvorin-link"), QStringLiteral("--library-view") });
    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
    auto *window = showRootWindow(view);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    QQuickItem *root = window->contentItem();
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();

    // The demo module "1", then the start page offers the applet.
    check(pressDemoInstrument(window, QStringLiteral("Demo QORBs DR36")) == DemoSearch::Pressed,
          "the Connections page offers the demo module \"1\"");
    check(waitFor([devices]() { return isConnectedTo(devices) && !devices->device()->serialNumber().isEmpty(); }, 30000),
          "the demo module \"1\" connects");
    QQuickItem *offer = startPageButton(window, view.rootObject(), QStringLiteral("Pressure"));
    check(offer != nullptr, "the start page offers Pressure");
    if (!offer)
        return 1;
    click(window, offer);
    QQuickItem *applet = nullptr;
    check(waitFor([&]() {
              applet = visibleItems(root, QStringLiteral("pressureApplet")).value(0);
              return applet != nullptr;
          }, 15000),
          "the pressure applet opens from the start page");
    auto *controller = qobject_cast<TamvorinUi::PressureAppletController *>(
            appletController(view.rootObject(), "measurementApplets", "pressureAppletLoader"));
    check(controller != nullptr, "the root view lists the pressure applet");
    if (!applet || !controller)
        return 1;

    // Live value: the pressure and the barometric pressure of a 333 module, in hPa.
    check(waitFor([&]() {
              const auto data = controller->pressureDataProvider()->currentData();
              bool number = false;
              data.value(0).value.toDouble(&number);
              return number && data.contains(1) && !data.contains(2);
          }, 15000),
          "the live pressure and the barometric pressure show");
    check(pressureRow(controller).description.unit == 11, "the pressure shows in hPa");
    runFor(800);
    shoot(window, output, QStringLiteral("pressure_1_live.png"));

    // Unit dialog: Pa.
    QMetaObject::invokeMethod(applet, "openUnitDialog");
    QObject *dialog = applet->property("unitDialog").value<QObject *>();
    check(waitFor([&]() { return dialog && dialog->property("opened").toBool(); }, 5000), "the unit dialog opens");
    // The dialog lives in the window's overlay, beside the content item.
    QQuickItem *windowRoot = window->contentItem()->parentItem() ? window->contentItem()->parentItem() : root;
    QQuickItem *pa = nullptr;
    waitFor([&]() { return (pa = anyItem(windowRoot, QStringLiteral("pressureUnit_3"))) != nullptr; }, 5000);
    check(pa != nullptr, "the dialog offers Pa");
    if (pa)
        click(window, pa);
    check(waitFor([&]() { return pressureRow(controller).description.unit == 10; }, 5000),
          "the pressure shows in Pa after the choice");
    check(controller->pressureDataProvider()->currentData().value(1).description.unit == 11,
          "the barometric pressure stays in hPa");
    runFor(500);
    shoot(window, output, QStringLiteral("pressure_2_units.png"));
    if (dialog)
        QMetaObject::invokeMethod(dialog, "close");
    runFor(500);

    // Zero point.
    QQuickItem *zero = visibleItems(root, QStringLiteral("pressureZeroPointButton")).value(0);
    check(zero && zero->isEnabled(), "the zero-point button is offered");
    if (zero)
        click(window, zero);
    check(controller->pressureDataProvider()->isZeroPointMasking(), "the zero point masks the values meanwhile");
    runFor(600);
    shoot(window, output, QStringLiteral("pressure_3_zero.png"));
    runFor(2500);

    // Start: the graph page records.
    check(waitFor([&]() { return startButton(root, QStringLiteral("Start")) != nullptr; }, 10000), "Start is offered");
    if (QQuickItem *start = startButton(root, QStringLiteral("Start")))
        click(window, start);
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::Measurement; }, 5000),
          "Start begins the measurement");
    check(waitFor([&]() { return applet->property("currentAppletPageIndex").toInt() == 1; }, 5000),
          "the graph page shows");
    runFor(4000);
    shoot(window, output, QStringLiteral("pressure_4_graph.png"));

    // Stop.
    QQuickItem *stop = nullptr;
    // The graph page's own button (the Data page's lies beside, out of view).
    auto *graphPage = applet->property("graphPage").value<QQuickItem *>();
    check(waitFor([&]() { return graphPage && (stop = startButton(graphPage, QStringLiteral("Stop"))) != nullptr; }, 10000),
          "Stop is offered");
    if (stop)
        click(window, stop);
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::PostMeasurement; }, 5000),
          "Stop ends the measurement");
    runFor(800);
    shoot(window, output, QStringLiteral("pressure_5_stopped.png"));

    // The share page.
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(2)), Q_ARG(QVariant, QVariant(0)));
    check(waitFor([&]() { return applet->property("currentAppletPageIndex").toInt() == 2; }, 5000),
          "the share page shows");
    runFor(800);
    shoot(window, output, QStringLiteral("pressure_6_share.png"));

    // The CSV, read back by python3's csv module: the pressure in Pa.
    const QString exports = QDir(TamvorinUi::FolderShareService::defaultFolder()).absolutePath();
    const int result = controller->shareMeasurement(QStringLiteral("CSV"));
    check(result == 0, QStringLiteral("the CSV export succeeds (%1)").arg(result));
    QStringList csvFiles;
    waitFor([&]() {
        csvFiles.clear();
        QDirIterator it(exports, { QStringLiteral("*.csv") }, QDir::Files);
        while (it.hasNext())
            csvFiles << it.next();
        return !csvFiles.isEmpty();
    }, 10000);
    QString problem;
    const QList<QStringList> rows = pythonCsvRows(csvFiles.value(0), problem);
    check(problem.isEmpty(), QStringLiteral("python3 reads the CSV %1 %2").arg(csvFiles.value(0), problem));
    // The header names the pressure column; its rows are numbers.
    const QStringList header = rows.value(0);
    const int column = int(std::find_if(header.cbegin(), header.cend(),
                                        [](const QString &cell) { return cell.startsWith(QLatin1String("Pressure")); })
                           - header.cbegin());
    bool numbers = rows.size() > 2 && column < header.size();
    for (int row = 1; numbers && row < rows.size(); ++row) {
        const QString cell = rows.at(row).value(column).trimmed();
        if (cell.isEmpty() || cell.startsWith(QLatin1String("Min")) || cell.startsWith(QLatin1String("Max")))
            continue;
        bool number = false;
        QString(cell).remove(QLatin1Char(',')).toDouble(&number);
        numbers = number || rows.at(row).value(0).trimmed().isEmpty() || !rows.at(row).value(0).at(0).isDigit();
    }
    check(numbers, QStringLiteral("the CSV carries the recorded pressure (%1 rows, header %2)")
                           .arg(rows.size())
                           .arg(header.join(QLatin1Char('|'))));
    check(column < header.size() && header.at(column).contains(QLatin1String("[Pa]")),
          "the CSV names the pressure column in the chosen unit");

    view.controller()->onAboutToQuit();
    check(programWarnings == 0, QStringLiteral("no warnings (%1)").arg(programWarnings));
    return showcaseFailures == 0 ? 0 : 1;
}
