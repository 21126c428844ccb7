// The flow and temperature applet and the thermal disinfection as a
// technician uses them, in the library view (as "tamvorin-link
// --library-view") in a real window, on the demo flow module "4" (type 421):
//   - Pyrovane: the start page offers both applets; live flow and water
//     temperature; Start records the graph, Stop gives the result rows
//     (volume, average flow, Q-flow); the share page; the CSV export read
//     back with python3's csv module;
//   - thermal disinfection: the preparation steps end in Start; the duration
//     at or above 70 °C counts; after 3 minutes the completion question
//     comes; Ok ends the measurement with its result rows; the share page.
// The module refuses the control packets of its indication; the applets go
// their way without an error for it. A screenshot after each step; exit code
// 1 when a step does not show what it should or the QML engine warns.
//
//   tamvorin_pyrovane_screenshots <output folder>

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/pyrovane/PyrovaneAppletController.h"
#include "applets/measurement/pyrovane/PyrovaneDataProvider.h"
#include "applets/measurement/thermaldisinfection/ThermalDisinfectionAppletController.h"
#include "applets/measurement/thermaldisinfection/ThermalDisinfectionDataProvider.h"

#include "core/connection/Connection.h"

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
using Tamvorin::MeasurementEntity;

// Gives the shown row under that key; a key with no row gives a default-built entity, so a check
// on a missing row compares against empty text and fails instead of crashing. The disinfection's
// controller is passed here too, since it converts to the flow applet's controller, and so both
// halves of the run read their rows the same way.
MeasurementEntity row(TamvorinUi::PyrovaneAppletController *controller, int key)
{
    return controller->pyrovaneDataProvider()->currentData().value(key);
}

// "key name: value unit" of each shown row, for the log.
QString rows(TamvorinUi::PyrovaneAppletController *controller)
{
    QStringList lines;
    // One local copy supplies both iterators of the loop; begin and end taken from two separate
    // calls could belong to two different maps.
    const Tamvorin::MeasurementEntityMultiMap data = controller->pyrovaneDataProvider()->currentData();
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        // The key goes in first, then the three texts in a single call. That call fills its places
        // in one pass, so a percent sign followed by a digit in a name or value is not taken for a
        // further place.
        lines << QStringLiteral("%1 %2: %3 %4")
                         .arg(it.key())
                         .arg(it.value().description.name, it.value().value,
                              Tamvorin::unitSymbol(it.value().description.unit));
    }
    return lines.join(QStringLiteral("; "));
}

// True when the whole text parses as a number in the C locale: "5.30" does, while an empty text, a
// dash or "5,30" does not.
bool isNumber(const QString &text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// Opens an applet by its start page button and hands back its controller. The result is null when
// the button is missing, when the applet does not appear within 10 seconds, or when its controller
// is of another type than the template argument. The applet object itself goes out through the
// last parameter, which may be set even when the result is null.
template <class Controller>
Controller *openFromStartPage(QQuickWindow *window, QObject *rootObject, const QString &title, const char *appletName,
                              QObject **applet)
{
    QQuickItem *button = startPageButton(window, rootObject, title);
    check(button != nullptr, QStringLiteral("the start page offers %1").arg(title));
    if (!button)
        return nullptr;
    click(window, button);
    check(waitFor(
                  [&]() {
                      *applet = findObject(window, appletName);
                      // The applet may not exist yet on the first rounds, so each round searches
                      // the window again and tests the pointer before reading the property.
                      return *applet && (*applet)->property("visible").toBool();
                  },
                  10000),
          QStringLiteral("%1 opens").arg(title));
    // An applet that was found but did not become visible in time counts as a failed check, yet
    // the run goes on with it; only a missing one ends here.
    if (!*applet)
        return nullptr;
    auto *controller = qobject_cast<Controller *>((*applet)->property("appletController").value<QObject *>());
    check(controller != nullptr, QStringLiteral("%1 has its controller").arg(title));
    return controller;
}

// Switches the applet to a page by its index: 0 is the Data page, 1 the graph, 2 the share page.
// Both arguments travel as QVariant because untyped parameters of a QML function have that type,
// and the call by name would not find the function otherwise. The index is checked once after a
// fixed wait, which also leaves the page time to settle for a screenshot.
void showPage(QObject *applet, int index)
{
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(index)),
                              Q_ARG(QVariant, QVariant(0)));
    runFor(1200);
    check(applet->property("currentAppletPageIndex").toInt() == index,
          QStringLiteral("page %1 shows").arg(index));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDir output;
    if (!prepareProgramRun(application, "pyrovane screenshots", &output))
        return 1;

    // The options are parsed from a fixed list and not from this program's own arguments, which
    // carry the output folder. The root page is then chosen by the same parser result that the
    // library view option sets.
    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(
            QStringList{QStringLiteral("tamvorin-link"), QStringLiteral("--library-view")});
    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
    auto *window = showRootWindow(view, QSize(1400, 900));
    // Exit code 2 tells a window that did not appear apart from the failures of the applets, which
    // end with 1.
    if (!window || !waitFor([window]() { return window->isExposed(); }, 10000))
        return 2;
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();

    // Connections -> Demo -> the flow module "4" (type 421).
    check(pressDemoInstrument(window, QStringLiteral("Demo QORBs WG24")) == DemoSearch::Pressed,
          QStringLiteral("the Connections page offers the demo module \"4\""));
    // Being connected is not enough here: the serial number must also carry the type 421, or
    // another module's values would be tested against this module's numbers.
    check(waitFor([devices]() { return isConnectedTo(devices) && devices->device()->serialNumber().contains("_421-"); },
                  30000),
          QStringLiteral("the demo module \"4\" connects"));
    // The following lines dereference the device, so the run cannot go on without a connection.
    if (!isConnectedTo(devices))
        return 1;
    // The module refuses the packets of its indication: counted, for the log.
    int refusedWrites = 0;
    // Counts only errors that belong to a GATT write; errors of other actions and the reset to "no
    // error" pass by. The number is reported in the texts and the log but decides nothing itself.
    // What is checked is that neither applet shows an error because of it.
    QObject::connect(devices->device()->connection(), &Tamvorin::Connection::errorChanged, &application,
                     [&refusedWrites](Tamvorin::ErrorType error, Tamvorin::ActionType action) {
                         if (error != Tamvorin::ErrorType_NoError && action == Tamvorin::ActionType_WritingGattData)
                             ++refusedWrites;
                     });
    shoot(window, output, QStringLiteral("pyrovane_1_connected.png"));

    // --- Pyrovane -----------------------------------------------------------------------
    check(startPageButton(window, view.rootObject(), QStringLiteral("Thermal disinfection")) != nullptr,
          QStringLiteral("the start page offers Thermal disinfection"));
    shoot(window, output, QStringLiteral("pyrovane_2_startpage.png"));
    QObject *applet = nullptr;
    auto *pyrovane = openFromStartPage<TamvorinUi::PyrovaneAppletController>(
            window, view.rootObject(), QStringLiteral("Pyrovane R2/R2x"), "pyrovaneApplet", &applet);
    if (!pyrovane)
        return 1;

    // Live: 5.30 l/min at 70.1 °C; Settings once values come.
    check(waitFor([pyrovane]() { return int(pyrovane->workflowState()) == 1; }, 15000),
          QStringLiteral("the applet waits in Settings"));
    // Key 10 is the flow and key 6 the water temperature. They are compared as text, so the number
    // of decimals counts as well: "5.3" would not pass for "5.30".
    check(waitFor([pyrovane]() { return row(pyrovane, 10).value == QLatin1String("5.30")
                                        && row(pyrovane, 6).value == QLatin1String("70.1"); },
                  10000),
          QStringLiteral("the live flow and temperature are the module's (%1)").arg(rows(pyrovane)));
    runFor(1500);
    shoot(window, output, QStringLiteral("pyrovane_3_live.png"));

    QObject *start = findObject(applet, "pyrovaneStartButton");
    // This check has to look at the enabled state itself, because the signal sent below reaches
    // its handlers even when the button is disabled.
    check(start && start->property("enabled").toBool(), QStringLiteral("Start is offered on the Data page"));
    if (!start)
        return 1;
    // Emits the button's signal by name instead of clicking with the mouse, so the button's
    // position in the window does not matter.
    QMetaObject::invokeMethod(start, "clicked");
    // The workflow state is compared as a number throughout: 1 is Settings, 3 the running
    // measurement and 4 the ended one.
    check(waitFor([pyrovane]() { return int(pyrovane->workflowState()) == 3; }, 5000),
          QStringLiteral("the measurement starts"));
    check(waitFor([applet]() { return applet->property("currentAppletPageIndex").toInt() == 1; }, 5000),
          QStringLiteral("the graph page shows while it measures"));
    // Eight seconds at 5.30 l/min give about 5.30 * 8 / 60 = 0.71 l, well above the 0.3 l that the
    // volume check asks for after Stop; that limit is reached after some 3.4 seconds of flow.
    runFor(8000);
    check(pyrovane->pyrovaneDataProvider()->dataLogger()->loggedData().rowCount() >= 3,
          QStringLiteral("the recording holds rows (%1)")
                  .arg(pyrovane->pyrovaneDataProvider()->dataLogger()->loggedData().rowCount()));
    check(row(pyrovane, 5).value != QLatin1String("00:00"), QStringLiteral("the measurement time counts"));
    shoot(window, output, QStringLiteral("pyrovane_4_graph.png"));

    QObject *stop = findObject(applet, "pyrovaneStopButton");
    check(stop && stop->property("enabled").toBool(), QStringLiteral("Stop is offered on the graph page"));
    if (!stop)
        return 1;
    QMetaObject::invokeMethod(stop, "clicked");
    check(waitFor([pyrovane]() { return int(pyrovane->workflowState()) == 4; }, 5000),
          QStringLiteral("the measurement stops"));
    runFor(800);
    // A text that is no number converts to 0, so a missing volume row fails the next check as
    // well.
    const double volume = row(pyrovane, 11).value.toDouble();
    check(volume > 0.3, QStringLiteral("the volume ran (%1 l)").arg(row(pyrovane, 11).value));
    // The volume row's two decimals make the average a few hundredths off at most.
    check(qAbs(row(pyrovane, 10).value.toDouble() - 5.30) <= 0.05,
          QStringLiteral("the average flow is the module's 5.30 l/min (%1)").arg(row(pyrovane, 10).value));
    // The Q-flow has no fixed expected value here, so only its name and the fact that it is a
    // number are tested.
    check(row(pyrovane, 12).description.name == QLatin1String("Q-flow") && isNumber(row(pyrovane, 12).value),
          QStringLiteral("the Q-flow row has its value (%1)").arg(row(pyrovane, 12).value));
    // Keys 7 and 8 hold the temperature at the start and at the end; the demo module delivers a
    // steady 70.1, so both must show it.
    check(row(pyrovane, 7).value == QLatin1String("70.1") && row(pyrovane, 8).value == QLatin1String("70.1"),
          QStringLiteral("start and end temperature (%1)").arg(rows(pyrovane)));
    std::printf("Pyrovane results: %s\n", qPrintable(rows(pyrovane)));
    // The graph page is still in front after Stop, while the result rows stand on the Data page.
    showPage(applet, 0);
    shoot(window, output, QStringLiteral("pyrovane_5_results.png"));

    showPage(applet, 2);
    shoot(window, output, QStringLiteral("pyrovane_6_share.png"));

    // CSV: the file the program shares, read back by python3's csv module.
    const int recorded = pyrovane->pyrovaneDataProvider()->dataLogger()->loggedData().rowCount();
    const QString table = exportedCsv(pyrovane, QStringLiteral("the flow and temperature measurement"));
    check(table.contains(QStringLiteral("Volume")), QStringLiteral("the CSV has the volume channel"));
    // The flow is counted as text in the whole table. Eight recorded rows, for instance, need at
    // least eight occurrences; a summary that repeats the figure may add more, hence no test for
    // equality.
    check(table.count(QStringLiteral("5.30")) >= recorded,
          QStringLiteral("each of the %1 recorded rows carries the flow 5.30").arg(recorded));

    check(!pyrovane->isError() && !pyrovane->isPreError(),
          QStringLiteral("the refused indication writes (%1) show no error").arg(refusedWrites));

    // A new measurement, then the thermal disinfection.
    pyrovane->incrementCurrentWorkflowState(true);
    runFor(1000);

    // --- thermal disinfection -----------------------------------------------------------
    applet = nullptr;
    auto *thermal = openFromStartPage<TamvorinUi::ThermalDisinfectionAppletController>(
            window, view.rootObject(), QStringLiteral("Thermal disinfection"), "thermalDisinfectionApplet", &applet);
    if (!thermal)
        return 1;
    check(waitFor([thermal]() { return int(thermal->workflowState()) == 1; }, 15000),
          QStringLiteral("the disinfection waits in Settings"));
    QObject *wizard = nullptr;
    check(waitFor(
                  [&]() {
                      // The wizard and its footers may come later than the applet. Waiting for
                      // both matters because the Start button of the last step is looked up
                      // through that step's footer below.
                      wizard = applet->property("wizard").value<QObject *>();
                      return wizard && wizard->property("footersAdded").toBool();
                  },
                  10000),
          QStringLiteral("the preparation steps are there"));
    if (!wizard)
        return 1;
    runFor(800);
    shoot(window, output, QStringLiteral("thermal_1_step1.png"));
    wizard->setProperty("currentIndex", 1);
    runFor(1200);
    shoot(window, output, QStringLiteral("thermal_2_step2.png"));
    QVariant lastStepValue;
    // Index 1 is the second and last preparation step. If the call fails, the QVariant stays
    // invalid, the pointers taken from it become null one after the other, and the check on the
    // Start button reports it.
    QMetaObject::invokeMethod(wizard, "itemAt", Q_RETURN_ARG(QVariant, lastStepValue), Q_ARG(QVariant, QVariant(1)));
    auto *lastStep = lastStepValue.value<QQuickItem *>();
    QObject *footer = lastStep ? lastStep->property("footer").value<QObject *>() : nullptr;
    // The search begins at the footer of the last step, so a button of that name in another step
    // cannot be taken by mistake.
    QObject *thermalStart = footer ? findObject(footer, "wizardFinishButton") : nullptr;
    check(thermalStart && thermalStart->property("text").toString() == QStringLiteral("Start")
                  && thermalStart->property("enabled").toBool(),
          QStringLiteral("the last step ends in Start"));
    if (!thermalStart)
        return 1;
    QMetaObject::invokeMethod(thermalStart, "clicked");
    check(waitFor([thermal]() { return int(thermal->workflowState()) == 3; }, 5000),
          QStringLiteral("the disinfection starts"));

    // Reads the row anew at each call, so the waits below see the duration move on.
    const auto duration = [thermal]() { return row(thermal, TamvorinUi::ThermalDisinfectionDataProvider::KeyDuration); };
    // The durations are compared as text. This agrees with their order in time because minutes and
    // seconds have two digits each: "00:20" sorts before "00:59", and that before "03:00". An
    // empty row sorts before them all and keeps the wait going.
    check(waitFor([&]() { return duration().value >= QLatin1String("00:20"); }, 40000),
          QStringLiteral("the duration at or above 70 °C counts (%1)").arg(duration().value));
    check(duration().description.name == QStringLiteral("Duration from 70 °C"),
          QStringLiteral("the duration row names the threshold (%1)").arg(duration().description.name));
    showPage(applet, 0);
    shoot(window, output, QStringLiteral("thermal_3_counting.png"));
    showPage(applet, 1);
    shoot(window, output, QStringLiteral("thermal_4_graph.png"));

    // Three minutes: the question.
    QObject *question = findObject(applet, "thermalDisinfectionCompletionMessage");
    // The question exists before it is shown, so its presence is tested now and its visibility
    // separately, after the long wait.
    check(question != nullptr, QStringLiteral("the applet has its completion question"));
    if (!question)
        return 1;
    // The limit is 220 seconds. The duration stands at 20 seconds or more by now, so at most 160
    // are left to reach three minutes, which leaves about a minute to spare.
    check(waitFor([question]() { return question->property("visible").toBool(); }, 220000),
          QStringLiteral("the completion question comes after 3 minutes (%1)").arg(duration().value));
    check(thermal->isMessageVisible() && thermal->isNotify(), QStringLiteral("the module is told to notify"));
    check(duration().value >= QLatin1String("03:00"), QStringLiteral("3 minutes reached (%1)").arg(duration().value));
    runFor(800);
    shoot(window, output, QStringLiteral("thermal_5_complete.png"));
    QMetaObject::invokeMethod(question, "accept");
    check(waitFor([thermal]() { return int(thermal->workflowState()) == 4; }, 5000),
          QStringLiteral("Ok ends the disinfection"));
    runFor(800);
    check(!thermal->isNotify(), QStringLiteral("the notification ends with it"));
    // The duration may have run on until Ok, so the test is for three minutes or more. Reading it
    // again after the end shows that the result was not reset with the measurement.
    check(duration().value >= QLatin1String("03:00") && duration().status == 1,
          QStringLiteral("the result keeps the duration (%1)").arg(duration().value));
    check(row(thermal, 8).value == QLatin1String("70.1"), QStringLiteral("the result has the end temperature"));
    check(qAbs(row(thermal, 10).value.toDouble() - 5.30) <= 0.05,
          QStringLiteral("the result has the average flow (%1)").arg(row(thermal, 10).value));
    std::printf("Thermal disinfection results: %s\n", qPrintable(rows(thermal)));
    showPage(applet, 0);
    shoot(window, output, QStringLiteral("thermal_6_results.png"));
    showPage(applet, 2);
    shoot(window, output, QStringLiteral("thermal_7_share.png"));
    check(!thermal->isError() && !thermal->isPreError(),
          QStringLiteral("the refused indication writes (%1) show no error").arg(refusedWrites));
    std::printf("refused indication writes: %d\n", refusedWrites);

    // Disconnecting and running on for a second comes before the count is read, so warnings raised
    // while the connection closes are still counted.
    devices->device()->disconnectDevice();
    runFor(1000);
    if (programWarnings > 0) {
        std::fprintf(stderr, "pyrovane screenshots: %d warnings\n", programWarnings);
        return 1;
    }
    return showcaseFailures == 0 ? 0 : 1;
}
