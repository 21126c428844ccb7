// The gas-leakage applet and the 4 Pa test as a technician runs them, in the
// library view (as "tamvorin-link --library-view") in a real window:
//   - Connections → Demo → methane module "110": Gas Leakage Measurement
//     offered and opened, the sensor warming up, a recording with a puff of
//     gas in ppm, the overload section when the strong puff overloads the
//     sensor, Stop, the share page and its CSV export;
//   - Connections → Demo → pressure module "310": the 4 Pa test, its wizard
//     step by step with the zero point, the measurement, Stop, the result
//     rows (minimum, maximum, difference), the share page and its CSV export.
// Each CSV is read back with python3's csv module. A screenshot after each
// step; exit code 1 when a step does not show what it should or the QML
// engine warns.
//
//   tamvorin_gasfourpa_screenshots <output folder>

#include "app/Startup.h"
#include "app/TamvorinLinkController.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/fourpatest/FourPaTestAppletController.h"
#include "applets/measurement/fourpatest/FourPaTestDataProvider.h"
#include "applets/measurement/gasleakage/GasLeakageAppletController.h"
#include "applets/measurement/gasleakage/GasLeakageDataProvider.h"

#include "core/applet/WorkflowState.h"
#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/SharedCsv.h"

using namespace TamvorinTest;
using Tamvorin::WorkflowState;

namespace {

// Null in gives null out, and qobject_cast also gives null when the property holds another type,
// so one null test by the caller covers both a failed opening and a wrong applet.
template <class Controller>
Controller *controllerOf(QQuickItem *applet)
{
    return applet ? qobject_cast<Controller *>(applet->property("appletController").value<QObject *>()) : nullptr;
}

// Gives null when nothing visible has the name, because value(0) on an empty list returns a
// default pointer. Callers use that null as "not shown".
QQuickItem *visibleItem(QQuickItem *root, const char *name)
{
    return visibleItems(root, QString::fromLatin1(name)).value(0);
}

// Calls the applet's QML function by name, with both arguments wrapped as QVariant, the type that
// untyped QML parameters have. In these two applets page 0 holds the data or wizard, 1 the graph
// and 2 the share page.
void showPage(QObject *applet, int page)
{
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(page)),
                              Q_ARG(QVariant, QVariant(0)));
}

// The button comes from the graph page's own property, so it can be used while another page shows.
// The same button starts and stops: its text reads "Stop" while a recording runs. Null when the
// page is not found.
QObject *startButtonOf(QObject *applet, const char *graphPageName)
{
    QObject *graphPage = findObject(applet, graphPageName);
    return graphPage ? graphPage->property("startGraphButton").value<QObject *>() : nullptr;
}

// Ends one module's session before the next is opened: disconnect, wait, then back to the
// connection page. It runs after each applet test, also after one that returned early, so it has
// to cope with no device at all.
void leaveModule(QQuickWindow *window, Tamvorin::DeviceProvider *devices)
{
    if (Tamvorin::Device *device = devices->device())
        device->disconnectDevice();
    // The device is fetched anew on each poll because it may vanish or merely report itself
    // disconnected; either counts. The result is not checked, so after 5 s the run goes on
    // regardless.
    waitFor([&]() { return !devices->device() || !devices->device()->isConnected(); }, 5000);
    QMetaObject::invokeMethod(window, "activateConnectionPage");
    runFor(1000);
}

using GasState = TamvorinUi::GasLeakageSensorState;

// Follows the demo sensor through its states in order: warm-up, measuring, a puff, overload. A
// failed check is recorded and the run goes on; it returns early only where a null controller or
// button would be used next.
void gasLeakage(QQuickWindow *window, Tamvorin::DeviceProvider *devices, const QDir &output)
{
    QQuickItem *root = window->contentItem();
    QQuickItem *applet = nullptr;
    // The returned text is empty on success and otherwise says what went wrong, so it doubles as
    // the message of the check below. The applet itself comes back through the last argument.
    const QString road = openAppletOnDemo(window, devices, QStringLiteral("Demo QORBs NJ13"), "measurementApplets",
                                          "gasLeakageAppletLoader", "gasLeakageApplet", &applet);
    check(road.isEmpty(), road.isEmpty() ? QStringLiteral("the gas leakage opens on the demo module 110") : road);
    auto *controller = controllerOf<TamvorinUi::GasLeakageAppletController>(applet);
    if (!controller)
        return;
    TamvorinUi::GasLeakageDataProvider *provider = controller->gasLeakageDataProvider();
    // Reads the row with key 1 afresh on every call, so polling sees new values. A missing row
    // gives an empty text, which converts to 0 and stays below the 250 awaited later.
    const auto ppm = [provider]() { return provider->currentData().value(1); };

    // Warm-up passes by itself, so it is awaited straight after the opening, before anything that
    // waits for the measuring state.
    check(waitFor([&]() { return controller->sensorState() == GasState::SensorState_Warmup; }, 15000),
          QStringLiteral("the sensor warms up after the connect"));
    runFor(1200);
    shoot(window, output, QStringLiteral("gasleakage_1_warmup.png"));

    // Recording, until a puff of gas shows in ppm.
    QObject *startButton = startButtonOf(applet, "gasLeakageGraphPage");
    check(startButton != nullptr, QStringLiteral("the graph page has its Start button"));
    if (!startButton)
        return;
    // Both conditions matter: the click below emits the button's signal directly, which a disabled
    // button would not hold back.
    check(waitFor([&]() { return controller->sensorState() == GasState::SensorState_Measurement
                                 && startButton->property("enabled").toBool(); },
                  20000),
          QStringLiteral("the sensor measures and Start is enabled"));
    QMetaObject::invokeMethod(startButton, "clicked");
    check(waitFor([controller]() { return int(controller->workflowState()) == 3; }, 5000),
          QStringLiteral("the recording starts"));
    // The state is tested together with the value so that an overload cannot pass for the puff: a
    // reading of 3000 is above 250 too, but the sensor is then no longer in its measuring state.
    check(waitFor([&]() { return controller->sensorState() == GasState::SensorState_Measurement
                                 && ppm().value.toDouble() >= 250.0; },
                  40000),
          QStringLiteral("a puff of gas shows in ppm (%1)").arg(ppm().value));
    check(ppm().description.unit == 2, QStringLiteral("the concentration is in ppm"));
    showPage(applet, 0);
    runFor(400);
    shoot(window, output, QStringLiteral("gasleakage_2_puff_ppm.png"));
    showPage(applet, 1);

    // The strong puff overloads the sensor: the restart steps show.
    check(waitFor([&]() { return controller->sensorState() == GasState::SensorState_Overload; }, 40000),
          QStringLiteral("the strong puff overloads the sensor"));
    check(controller->isError(), QStringLiteral("an overload is the applet's error"));
    showPage(applet, 0);
    // Only visible items are searched, so page 0 has to be brought up before this wait.
    check(waitFor([&]() { return visibleItem(root, "gasLeakageOverloadSection") != nullptr; }, 5000),
          QStringLiteral("the overload section shows"));
    runFor(1200);
    shoot(window, output, QStringLiteral("gasleakage_3_overload.png"));

    // Stop, then the share page.
    showPage(applet, 1);
    runFor(600);
    shoot(window, output, QStringLiteral("gasleakage_4_graph.png"));
    // Read before the click, since the same button would start a recording if none were running.
    // The label also shows that the overload did not end the recording.
    check(startButton->property("text").toString() == QStringLiteral("Stop"), QStringLiteral("the button reads Stop"));
    QMetaObject::invokeMethod(startButton, "clicked");
    check(waitFor([controller]() { return int(controller->workflowState()) == 4; }, 5000),
          QStringLiteral("the recording stops"));
    showPage(applet, 2);
    runFor(1500);
    // The call that changes the page reports nothing back here, so the applet's index is read to
    // prove that the page really changed.
    check(applet->property("currentAppletPageIndex").toInt() == 2, QStringLiteral("the share page shows"));
    shoot(window, output, QStringLiteral("gasleakage_5_share.png"));

    // The table comes back as one text with "|" between the cells, which is why the checks below
    // can look for a label and its value as a pair.
    const QString table = exportedCsv(controller, QStringLiteral("the gas leakage"));
    check(table.contains(QStringLiteral("ppm")), QStringLiteral("the CSV names the unit ppm"));
    // Both spellings are accepted, with and without a thousands separator: "max value|3,000" and
    // "max value|3000".
    check(table.contains(QStringLiteral("max value|3,000")) || table.contains(QStringLiteral("max value|3000")),
          QStringLiteral("the CSV's maximum is the overloaded 3000 ppm"));
}

// Goes through the wizard, the measurement, the results and the share page, mostly by the
// controller's signal that stands for the module's button. As above, only a missing controller or
// wizard ends it early.
void fourPaTest(QQuickWindow *window, Tamvorin::DeviceProvider *devices, const QDir &output)
{
    QQuickItem *root = window->contentItem();
    QQuickItem *applet = nullptr;
    const QString road = openAppletOnDemo(window, devices, QStringLiteral("Demo QORBs DR13"), "measurementApplets",
                                          "fourPaTestAppletLoader", "fourPaTestApplet", &applet);
    check(road.isEmpty(), road.isEmpty() ? QStringLiteral("the 4 Pa test opens on the demo module 310") : road);
    auto *controller = controllerOf<TamvorinUi::FourPaTestAppletController>(applet);
    if (!controller)
        return;
    TamvorinUi::FourPaTestDataProvider *provider = controller->pressureDataProvider();
    // Waits for data and for the settings state together: the pictures need a pressure to show,
    // and the wizard steps below start from the settings.
    check(waitFor([&]() { return controller->hasMeasurementData()
                                 && int(controller->workflowState()) == int(WorkflowState::Settings); },
                  15000),
          QStringLiteral("the room pressure shows and the wizard waits"));
    QObject *wizard = applet->property("wizard").value<QObject *>();
    check(wizard != nullptr, QStringLiteral("the data page has the wizard"));
    if (!wizard)
        return;
    runFor(1200);
    shoot(window, output, QStringLiteral("fourpatest_1_wizard_hoses.png"));

    // The module's button moves the wizard on; at step 3 the zero point.
    for (int step = 1; step < 4; ++step) {
        // Emitting the signal takes the place of a press on the module. The wizard's index counts
        // from 0, so the first press leads to index 1, which the message calls step 2; the loop
        // ends at index 3, the fourth step.
        emit controller->incrementSubWorkflowStateRequested();
        check(waitFor([&]() { return wizard->property("currentIndex").toInt() == step; }, 3000),
              QStringLiteral("the wizard shows step %1").arg(step + 1));
        runFor(700);
        // Index 2 is the third step. The click is followed by 3 s of running, so the zero point
        // has time to work before the picture and the next press.
        if (step == 2) {
            QQuickItem *zero = visibleItem(root, "fourPaTestZeroPointButton");
            check(zero != nullptr, QStringLiteral("step 3 offers the zero point"));
            if (zero)
                click(window, zero);
            runFor(3000);
        }
        // Both numbers are step + 1: the first pass writes "fourpatest_2_wizard_step2.png".
        // Picture 1 was taken before the loop and the last pass writes 4, so the measurement goes
        // on with 5.
        shoot(window, output, QStringLiteral("fourpatest_%1_wizard_step%2.png").arg(step + 1).arg(step + 1));
    }
    QQuickItem *start = visibleItem(root, "wizardFinishButton");
    check(start != nullptr, QStringLiteral("the last step offers Start"));
    if (start)
        click(window, start);
    check(waitFor([controller]() { return int(controller->workflowState()) == 3; }, 5000),
          QStringLiteral("the measurement starts"));
    // No page is set from here: the applet has to change to its graph by itself once the
    // measurement starts.
    check(waitFor([applet]() { return applet->property("currentAppletPageIndex").toInt() == 1; }, 5000),
          QStringLiteral("the graph page shows while it measures"));
    // At least 25 s of progress are awaited before Stop. A shorter run would leave fewer values
    // for the CSV check at the end, which wants 20 or more negative cells.
    check(waitFor([controller]() { return controller->measurementProgressTime() >= 25; }, 40000),
          QStringLiteral("the measurement runs (%1 s)").arg(controller->measurementProgressTime()));
    shoot(window, output, QStringLiteral("fourpatest_5_measurement.png"));

    QObject *stop = startButtonOf(applet, "fourPaTestGraphPage");
    check(stop && stop->property("text").toString() == QStringLiteral("Stop"), QStringLiteral("the button reads Stop"));
    if (stop)
        QMetaObject::invokeMethod(stop, "clicked");
    check(waitFor([controller]() { return int(controller->workflowState()) == 4; }, 5000),
          QStringLiteral("the measurement stops"));
    showPage(applet, 0);
    runFor(1500);
    const Tamvorin::MeasurementEntityMultiMap rows = provider->currentData();
    // The keys come in ascending order and are compared as a whole list, so a missing row fails as
    // much as an extra one.
    check(rows.keys() == (QList<int>{0, 1, 4, 5, 6}),
          QStringLiteral("time, pressure, minimum, maximum and difference show (%1 rows)").arg(rows.size()));
    const double minimum = rows.value(4).value.toDouble();
    const double maximum = rows.value(5).value.toDouble();
    // Negative means below outside. A minimum of -4.1 with a maximum of 0.0 passes; a minimum of
    // -1.5 fails, as does a maximum that never reaches zero.
    check(minimum < -2.0 && maximum >= 0.0,
          QStringLiteral("the room stays below outside: minimum %1 Pa, maximum %2 Pa").arg(minimum).arg(maximum));
    // The three numbers are read back from shown texts, so rounding is allowed for: with -4.12 and
    // 0.05 the difference should be 4.17, and 4.175 still passes while 4.19 does not.
    check(qAbs(rows.value(6).value.toDouble() - (maximum - minimum)) < 0.01,
          QStringLiteral("the difference is maximum minus minimum (%1)").arg(rows.value(6).value));
    check(visibleItem(root, "fourPaTestNewButton") != nullptr, QStringLiteral("\"New\" shows above the results"));
    shoot(window, output, QStringLiteral("fourpatest_6_results.png"));

    // The same signal that moved the wizard on leads to the share page once the measurement has
    // stopped; again no page is set from here.
    emit controller->incrementSubWorkflowStateRequested();
    check(waitFor([applet]() { return applet->property("currentAppletPageIndex").toInt() == 2; }, 5000),
          QStringLiteral("the module's button opens the share page"));
    runFor(1500);
    shoot(window, output, QStringLiteral("fourpatest_7_share.png"));

    const QString table = exportedCsv(controller, QStringLiteral("the 4 Pa test"));
    check(table.contains(QStringLiteral("Pressure [Pa]")), QStringLiteral("the CSV names the pressure in Pa"));
    // Counts cells that start with a minus sign and have another cell before them: a row "12|-3.9"
    // adds one.
    check(table.count(QStringLiteral("|-")) >= 20, QStringLiteral("the CSV holds the room's pressures below outside"));
}

} // namespace

// Returns 2 when the window is missing or not exposed within 10 s, apart from the 1 for failed
// preparation, failed checks or warnings.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDir output;
    if (!prepareProgramRun(application, "gas leakage and 4 Pa screenshots", &output))
        return 1;

    // The options are parsed from a fixed list, with the program name first as in a real command
    // line, and not from this program's own arguments, which name the output folder.
    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(
            QStringList{QStringLiteral("tamvorin-link"), QStringLiteral("--library-view")});
    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
    auto *window = showRootWindow(view, QSize(1400, 900));
    if (!window || !waitFor([window]() { return window->isExposed(); }, 10000))
        return 2;
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();

    gasLeakage(window, devices, output);
    leaveModule(window, devices);
    fourPaTest(window, devices, output);
    leaveModule(window, devices);

    // This main does not call exec(), after which Qt would emit aboutToQuit, so the shutdown is
    // called by hand. It comes before the count is read, so warnings raised while closing count as
    // well.
    view.controller()->onAboutToQuit();
    if (programWarnings > 0)
        std::fprintf(stderr, "gas leakage and 4 Pa screenshots: %d warnings\n", programWarnings);
    return programWarnings == 0 && showcaseFailures == 0 ? 0 : 1;
}
