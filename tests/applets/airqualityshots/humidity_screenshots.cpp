// The humidity applet as a technician uses it, in the library view (as
// "tamvorin-link --library-view") in a real window: the demo humidity module
// "3" connected through "Connections", Humidity opens from the start page with
// humidity, temperature, dew point and absolute humidity; then the demo
// room-air module "136": the same rows of the room's air (not its carbon
// dioxide), °F through the unit dialog, Start records the graph, Stop ends
// it, the share page follows and the CSV export is read back with python3's
// csv module. A screenshot after each step; exit code 1 when a step does not
// show what it should or the QML engine warns.
//
//   tamvorin_humidity_screenshots <output folder>

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/humidity/HumidityAppletController.h"
#include "applets/measurement/humidity/HumidityDataProvider.h"

#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/SharedCsv.h"

namespace {

using namespace TamvorinTest;
using TamvorinUi::HumidityAppletController;

Tamvorin::MeasurementEntity shown(HumidityAppletController *controller, int key)
{
    return controller->humidityDataProvider()->currentData().value(key);
}

// "humidity | temperature | dew point | absolute humidity" as the applet shows them.
QString shownRows(HumidityAppletController *controller)
{
    QStringList rows;
    const Tamvorin::MeasurementEntityMultiMap data = controller->humidityDataProvider()->currentData();
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        rows << QStringLiteral("%1: %2 (%3)").arg(it.key()).arg(it->value).arg(it->description.unit);
    return rows.join(QStringLiteral(", "));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDir output;
    if (!prepareProgramRun(application, "humidity screenshots", &output))
        return 1;

    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(
            QStringList{QStringLiteral("tamvorin-link"), QStringLiteral("--library-view")});
    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
    auto *window = showRootWindow(view, QSize(1400, 900));
    if (!window || !waitFor([window]() { return window->isExposed(); }, 10000))
        return 2;
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();

    // --- the humidity module "3" (type 280): 48.3 %, 27.3 °C ---
    check(pressDemoInstrument(window, QStringLiteral("Demo QORBs FY83")) == DemoSearch::Pressed,
          QStringLiteral("the Connections page offers the demo module \"3\""));
    check(waitFor([devices]() { return isConnectedTo(devices) && devices->device()->serialNumber().contains("_280-"); },
                  30000),
          QStringLiteral("the demo module \"3\" connects"));
    QQuickItem *button = startPageButton(window, view.rootObject(), QStringLiteral("Humidity"));
    check(button != nullptr, QStringLiteral("the start page offers Humidity for the module \"3\""));
    runFor(800);
    shoot(window, output, QStringLiteral("humidity_1_startpage.png"));
    if (!button)
        return 1;
    click(window, button);
    QPointer<QObject> applet;
    check(waitFor(
                  [&]() {
                      applet = findObject(window, "humidityApplet");
                      return applet && applet->property("visible").toBool();
                  },
                  10000),
          QStringLiteral("the humidity applet opens"));
    if (!applet)
        return 1;
    auto *controller =
            qobject_cast<HumidityAppletController *>(applet->property("appletController").value<QObject *>());
    check(controller != nullptr, QStringLiteral("the applet has its controller"));
    if (!controller)
        return 1;
    // Dew point and absolute humidity of 27.3 °C and 48.3 %: 15.4 °C and 12.6 g/m³.
    check(waitFor(
                  [controller]() {
                      return shown(controller, 0).value == QLatin1String("48.3")
                              && shown(controller, 1).value == QLatin1String("27.3")
                              && shown(controller, 2).value == QLatin1String("15.4")
                              && shown(controller, 3).value == QLatin1String("12.6");
                  },
                  15000),
          QStringLiteral("the module's air: 48.3 %, 27.3 °C, dew point 15.4 °C, 12.6 g/m³ (%1)")
                  .arg(shownRows(controller)));
    runFor(2000);
    shoot(window, output, QStringLiteral("humidity_2_module3_live.png"));

    // Let the module go, back to Connections, as a technician would.
    devices->device()->disconnectDevice();
    waitFor([&]() { return !devices->device() || !devices->device()->isConnected(); }, 5000);
    QMetaObject::invokeMethod(window, "activateConnectionPage");
    runFor(1000);

    // --- the room-air module "136" ---
    check(pressDemoInstrument(window, QStringLiteral("Demo QORBs LX39")) == DemoSearch::Pressed,
          QStringLiteral("the Connections page offers the demo module \"136\""));
    check(waitFor([devices]() { return isConnectedTo(devices) && devices->device()->serialNumber().contains("_136-"); },
                  30000),
          QStringLiteral("the demo module \"136\" connects"));
    button = startPageButton(window, view.rootObject(), QStringLiteral("Humidity"));
    check(button != nullptr, QStringLiteral("the start page offers Humidity for the module \"136\""));
    runFor(800);
    shoot(window, output, QStringLiteral("humidity_3_startpage_136.png"));
    if (!button)
        return 1;
    // Leaving the applet unloaded it: it is made anew.
    click(window, button);
    applet = nullptr;
    check(waitFor(
                  [&]() {
                      applet = findObject(window, "humidityApplet");
                      return applet && applet->property("visible").toBool();
                  },
                  10000),
          QStringLiteral("the humidity applet opens again"));
    if (!applet)
        return 1;
    controller = qobject_cast<HumidityAppletController *>(applet->property("appletController").value<QObject *>());
    check(controller != nullptr, QStringLiteral("the applet has its controller"));
    if (!controller)
        return 1;
    check(waitFor(
                  [controller]() {
                      const double rh = shown(controller, 0).value.toDouble();
                      const double t = shown(controller, 1).value.toDouble();
                      return rh > 42.0 && rh < 48.0 && t > 21.0 && t < 22.0
                              && controller->humidityDataProvider()->currentData().size() == 4;
                  },
                  15000),
          QStringLiteral("the room's air: about 45 % and 21 °C, no carbon dioxide (%1)").arg(shownRows(controller)));
    runFor(1500);
    shoot(window, output, QStringLiteral("humidity_4_module136_celsius.png"));

    // °F through the unit dialog of the applet's menu.
    chooseInUnitDialog(window, applet, "humidityUnitDialog", QStringLiteral("temperatureUnit_1"), QStringLiteral("°F"), output,
                       QStringLiteral("humidity_5_units.png"));
    check(waitFor(
                  [controller]() {
                      const double t = shown(controller, 1).value.toDouble();
                      return shown(controller, 1).description.unit == 9 && shown(controller, 2).description.unit == 9
                              && shown(controller, 3).description.unit == 6 && t > 69.8 && t < 71.6;
                  },
                  10000),
          QStringLiteral("temperature and dew point read °F, the absolute humidity g/m³ (%1)")
                  .arg(shownRows(controller)));
    runFor(1500);
    shoot(window, output, QStringLiteral("humidity_6_module136_fahrenheit.png"));

    // Start on the data page: the graph page records.
    QObject *graphPage = findObject(applet, "humidityGraphPage");
    QObject *startButton = graphPage ? graphPage->property("startGraphButton").value<QObject *>() : nullptr;
    check(startButton != nullptr, QStringLiteral("the graph page has its Start button"));
    if (!startButton)
        return 1;
    check(waitFor([startButton]() { return startButton->property("enabled").toBool(); }, 15000),
          QStringLiteral("Start is enabled"));
    QMetaObject::invokeMethod(startButton, "clicked");
    check(waitFor([controller]() { return int(controller->workflowState()) == 3; }, 5000),
          QStringLiteral("the measurement starts"));
    check(waitFor([applet]() { return applet->property("currentAppletPageIndex").toInt() == 1; }, 5000),
          QStringLiteral("the graph page shows while it records"));
    runFor(7000);
    const int recorded = controller->humidityDataProvider()->dataLogger()->loggedData().rowCount();
    check(recorded >= 3, QStringLiteral("the recording holds rows (%1)").arg(recorded));
    shoot(window, output, QStringLiteral("humidity_7_graph.png"));

    // Stop: dew point and absolute humidity stay at their last values.
    check(startButton->property("text").toString() == QStringLiteral("Stop"), QStringLiteral("the button reads Stop"));
    QMetaObject::invokeMethod(startButton, "clicked");
    check(waitFor([controller]() { return int(controller->workflowState()) == 4; }, 5000),
          QStringLiteral("the measurement stops"));
    runFor(1000);
    shoot(window, output, QStringLiteral("humidity_8_stopped.png"));

    // The share page, through the module's button.
    emit controller->incrementSubWorkflowStateRequested();
    check(waitFor([applet]() { return applet->property("currentAppletPageIndex").toInt() == 2; }, 5000),
          QStringLiteral("the module's button shows the share page"));
    runFor(1500);
    shoot(window, output, QStringLiteral("humidity_9_share.png"));

    // CSV: the file the program shares, read back by python3's csv module.
    const int rows = controller->humidityDataProvider()->dataLogger()->loggedData().rowCount();
    const QString table = exportedCsv(controller, QStringLiteral("the humidity"));
    check(table.contains(QStringLiteral("°F")), QStringLiteral("the CSV names the unit °F"));
    // The series of the chart: humidity, temperature and dew point.
    check(table.contains(QStringLiteral("Relative humidity [%]")) && table.contains(QStringLiteral("Dew point [°F]")),
          QStringLiteral("the CSV holds humidity and dew point"));
    check(table.count(QLatin1Char('\n')) + 1 > rows, QStringLiteral("the CSV holds the %1 recorded rows (%2 lines)")
                                          .arg(rows)
                                          .arg(table.count(QLatin1Char('\n')) + 1));

    devices->device()->disconnectDevice();
    runFor(1000);
    if (programWarnings > 0) {
        std::fprintf(stderr, "humidity screenshots: %d warnings\n", programWarnings);
        return 1;
    }
    return showcaseFailures == 0 ? 0 : 1;
}
