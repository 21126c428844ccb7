// The temperature applet as a technician uses it, in the library view (as
// "tamvorin-link --library-view") in a real window: "Connections", the demo
// transport, the demo humidity module "3" connected; the start page offers
// Temperature and no pressure applet; Temperature opens with the module's
// live temperature, the unit dialog switches to °F, Start records the graph,
// Stop ends it, the share page follows and the CSV export is read back with
// python3's csv module. A screenshot after each step; exit code 1 when a step
// does not show what it should or the QML engine warns.
//
//   tamvorin_temperature_screenshots <output folder>

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/temperature/TemperatureAppletController.h"
#include "applets/measurement/temperature/TemperatureDataProvider.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/SharedCsv.h"

namespace {

using namespace TamvorinTest;

// The titles of the applet buttons the start page shows.
QStringList startPageTitles(QQuickItem *root)
{
    QStringList titles;
    for (int i = 0; i < 30; ++i) {
        for (QQuickItem *button : visibleItems(root, QStringLiteral("appletButton%1").arg(i)))
            titles << button->property("startPageButtonTitle").toString();
    }
    return titles;
}

// The temperature the applet shows now (key 0), with its unit.
Tamvorin::MeasurementEntity shownTemperature(TamvorinUi::TemperatureAppletController *controller)
{
    return controller->temperatureDataProvider()->currentData().value(0);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDir output;
    if (!prepareProgramRun(application, "temperature screenshots", &output))
        return 1;

    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(
            QStringList{QStringLiteral("tamvorin-link"), QStringLiteral("--library-view")});
    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
    auto *window = showRootWindow(view, QSize(1400, 900));
    if (!window || !waitFor([window]() { return window->isExposed(); }, 10000))
        return 2;
    QQuickItem *root = window->contentItem();
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();

    // Connections -> Demo -> the humidity module "3" (type 280).
    check(pressDemoInstrument(window, QStringLiteral("Demo QORBs FY83")) == DemoSearch::Pressed,
          QStringLiteral("the Connections page offers the demo module \"3\""));
    check(waitFor([devices]() { return isConnectedTo(devices) && devices->device()->serialNumber().contains("_280-"); },
                  30000),
          QStringLiteral("the demo module \"3\" connects"));
    shoot(window, output, QStringLiteral("temperature_1_connected.png"));

    // The start page offers Temperature for it, no pressure applet.
    QQuickItem *button = startPageButton(window, view.rootObject(), QStringLiteral("Temperature"));
    check(button != nullptr, QStringLiteral("the start page offers Temperature"));
    runFor(800);
    const QStringList titles = startPageTitles(root);
    check(!titles.contains(QStringLiteral("Pressure")),
          QStringLiteral("the start page offers no Pressure (%1)").arg(titles.join(QStringLiteral(", "))));
    shoot(window, output, QStringLiteral("temperature_2_startpage.png"));
    if (!button)
        return 1;

    click(window, button);
    QObject *applet = nullptr;
    check(waitFor(
                  [&]() {
                      applet = findObject(window, "temperatureApplet");
                      return applet && applet->property("visible").toBool();
                  },
                  10000),
          QStringLiteral("the temperature applet opens"));
    if (!applet)
        return 1;
    auto *controller = qobject_cast<TamvorinUi::TemperatureAppletController *>(
            applet->property("appletController").value<QObject *>());
    check(controller != nullptr, QStringLiteral("the applet has its controller"));
    if (!controller)
        return 1;

    // The live value: the module's temperature (27.3 °C), nothing else.
    check(waitFor([controller]() { return controller->hasMeasurementData(); }, 15000),
          QStringLiteral("values reach the applet"));
    check(waitFor([controller]() { return shownTemperature(controller).value == QLatin1String("27.3"); }, 10000),
          QStringLiteral("the live temperature is the module's 27.3 °C (%1)").arg(shownTemperature(controller).value));
    check(controller->temperatureDataProvider()->currentData().size() == 1,
          QStringLiteral("only the temperature is shown, not the humidity or dew point"));
    runFor(2000);
    shoot(window, output, QStringLiteral("temperature_3_live_celsius.png"));

    // °F through the unit dialog of the applet's menu.
    chooseInUnitDialog(window, applet, "temperatureUnitDialog", QStringLiteral("temperatureUnit_1"), QStringLiteral("°F"), output,
                       QStringLiteral("temperature_4_units.png"));
    check(waitFor(
                  [controller]() {
                      const Tamvorin::MeasurementEntity shown = shownTemperature(controller);
                      return shown.value == QLatin1String("81.1") && shown.description.unit == 9;
                  },
                  10000),
          QStringLiteral("the live temperature reads 81.1 °F (%1)").arg(shownTemperature(controller).value));
    runFor(1500);
    shoot(window, output, QStringLiteral("temperature_5_live_fahrenheit.png"));

    // Start on the data page: the graph page records.
    QObject *graphPage = findObject(applet, "temperatureGraphPage");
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
    check(controller->temperatureDataProvider()->dataLogger()->loggedData().rowCount() >= 3,
          QStringLiteral("the recording holds rows (%1)")
                  .arg(controller->temperatureDataProvider()->dataLogger()->loggedData().rowCount()));
    shoot(window, output, QStringLiteral("temperature_6_graph.png"));

    // Stop.
    check(startButton->property("text").toString() == QStringLiteral("Stop"), QStringLiteral("the button reads Stop"));
    QMetaObject::invokeMethod(startButton, "clicked");
    check(waitFor([controller]() { return int(controller->workflowState()) == 4; }, 5000),
          QStringLiteral("the measurement stops"));
    runFor(1000);
    shoot(window, output, QStringLiteral("temperature_7_stopped.png"));

    // The share page.
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(2)),
                              Q_ARG(QVariant, QVariant(0)));
    runFor(1500);
    check(applet->property("currentAppletPageIndex").toInt() == 2, QStringLiteral("the share page shows"));
    shoot(window, output, QStringLiteral("temperature_8_share.png"));

    // CSV: the file the program shares, read back by python3's csv module.
    const int rows = controller->temperatureDataProvider()->dataLogger()->loggedData().rowCount();
    const QString table = exportedCsv(controller, QStringLiteral("the temperature"));
    check(table.contains(QStringLiteral("°F")), QStringLiteral("the CSV names the unit °F"));
    check(table.count(QStringLiteral("81.1")) >= rows,
          QStringLiteral("each of the %1 recorded rows carries 81.1 °F").arg(rows));

    devices->device()->disconnectDevice();
    runFor(1000);
    if (programWarnings > 0) {
        std::fprintf(stderr, "temperature screenshots: %d warnings\n", programWarnings);
        return 1;
    }
    return showcaseFailures == 0 ? 0 : 1;
}
