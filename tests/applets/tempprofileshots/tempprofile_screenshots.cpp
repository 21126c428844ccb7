// The temperature profile and the hygiene flushing as a technician uses
// them, in the library view (as "tamvorin-link --library-view") in a real
// window, on the demo flow module "4" (type 421, 5.3 l/min at 70.1 °C):
//   - temperature profile: Start PWC; at 5 l the message, Start PWH; at 5 l
//     of hot water the message, Stop; the profile rows of both phases; the
//     share page; the CSV export read back with python3's csv module (the
//     cold-water log, then the loggers);
//   - hygiene flushing: volume, duration and temperature constancy each end
//     the flushing by themselves with their message; the rows of the mode
//     and the water drop of the water line.
// A screenshot after each step; exit code 1 when a step does not show what
// it should or the QML engine warns.
//
//   tamvorin_tempprofile_screenshots <output folder>

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/hygieneflushing/HygieneFlushingAppletController.h"
#include "applets/measurement/hygieneflushing/HygieneFlushingDataProvider.h"
#include "applets/measurement/temperatureprofile/TemperatureProfileAppletController.h"
#include "applets/measurement/temperatureprofile/TemperatureProfileDataProvider.h"

#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/SharedCsv.h"

namespace {

using namespace TamvorinTest;
using Tamvorin::MeasurementEntity;

// Looks a row up by its key in the data the applet shows now. A missing key gives a default-made
// entity instead of an error, so callers judge a row by its value text. Keys mean different rows
// in the two applets: 13 is the temperature at 1 l in the profile, but the mode in the flushing.
MeasurementEntity shownRow(TamvorinUi::PyrovaneAppletController *controller, int key)
{
    return controller->pyrovaneDataProvider()->currentData().value(key);
}

// Joins the rows into one line of text for check messages and the printed summary. The iterator
// visits every entry, so rows that share a key all appear.
QString shownRows(TamvorinUi::PyrovaneAppletController *controller)
{
    QStringList lines;
    // The local copy gives begin and end one container; two separate calls in the loop header
    // could yield iterators of different maps.
    const Tamvorin::MeasurementEntityMultiMap data = controller->pyrovaneDataProvider()->currentData();
    for (auto it = data.cbegin(); it != data.cend(); ++it) {
        // The key fills %1 first, then the four texts go in with one call, so a percent sign
        // inside a title or value is not taken for a place marker.
        lines << QStringLiteral("%1 %2 %3: %4 %5")
                         .arg(it.key())
                         .arg(it.value().description.title, it.value().description.name, it.value().value,
                              Tamvorin::unitSymbol(it.value().description.unit));
    }
    return lines.join(QStringLiteral("; "));
}

// Clicks the start page's button for title and waits until the named applet is visible. Returns
// its controller, or null when the button, the applet or a controller of the asked class is
// missing; applet may already be set in the last case. The null tests after check() are needed
// because a failed check does not leave the function.
template <class Controller>
Controller *openApplet(QQuickWindow *window, QObject *rootObject, const QString &title, const char *appletName,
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
                      // An applet object can exist before it is shown, so finding it is not
                      // enough. The pointer is looked up again at each poll.
                      return *applet && (*applet)->property("visible").toBool();
                  },
                  10000),
          QStringLiteral("%1 opens").arg(title));
    if (!*applet)
        return nullptr;
    // The cast gives null both for a missing property and for a controller of another class, so
    // one test covers both.
    auto *controller = qobject_cast<Controller *>((*applet)->property("appletController").value<QObject *>());
    check(controller != nullptr, QStringLiteral("%1 has its controller").arg(title));
    return controller;
}

// Switches the page through the applet's own function, then checks the index, since the call's
// result is not looked at. Both arguments travel as QVariant, the type that untyped QML parameters
// have.
void showPage(QObject *applet, int index)
{
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(index)),
                              Q_ARG(QVariant, QVariant(0)));
    runFor(1200);
    check(applet->property("currentAppletPageIndex").toInt() == index, QStringLiteral("page %1 shows").arg(index));
}

// Emits the button's clicked signal without a mouse event. That would work on a disabled button
// too, so the enabled property is tested first. A null parent or an unknown name counts as not
// offered and returns false, on which the callers give up.
bool press(QObject *parent, const char *name, const QString &what)
{
    QObject *button = parent ? findObject(parent, name) : nullptr;
    const bool ok = button && button->property("enabled").toBool();
    check(ok, QStringLiteral("%1 is offered").arg(what));
    if (ok)
        QMetaObject::invokeMethod(button, "clicked");
    return ok;
}

// Walks the workflow through its states: 1 settings, 2 cold water, 3 hot water, 4 ended. Returns 1
// only where the walk cannot go on, for want of the applet, the message or a button; other failed
// checks leave the result at 0.
int temperatureProfile(QQuickWindow *window, TamvorinApplication::TamvorinLinkViewQml &view, const QDir &output)
{
    QObject *applet = nullptr;
    auto *profile = openApplet<TamvorinUi::TemperatureProfileAppletController>(
            window, view.rootObject(), QStringLiteral("Temperature profile"), "temperatureProfileApplet", &applet);
    if (!profile)
        return 1;
    check(waitFor([profile]() { return int(profile->workflowState()) == 1; }, 15000),
          QStringLiteral("the profile waits in Settings"));
    runFor(1500);
    shoot(window, output, QStringLiteral("tempprofile_1_start.png"));

    if (!press(applet, "temperatureProfileStartButton", QStringLiteral("Start on the Data page")))
        return 1;
    check(waitFor([profile]() { return int(profile->workflowState()) == 2; }, 5000),
          QStringLiteral("the cold-water phase starts"));
    // The applet has to change the page by itself here; showPage() would hide it if it did not.
    check(waitFor([applet]() { return applet->property("currentAppletPageIndex").toInt() == 1; }, 5000),
          QStringLiteral("the PWC chart shows"));
    QObject *message = findObject(applet, "temperatureProfilePhaseMessage");
    check(message != nullptr, QStringLiteral("the applet has its phase message"));
    if (!message)
        return 1;
    // At 5.3 l/min the first litre takes 60 / 5.3, about 11 s, so 30 s leaves room.
    check(waitFor([&]() { return shownRow(profile, 13).value.size() > 0; }, 30000),
          QStringLiteral("1 l of cold water: its temperature (%1)").arg(shownRows(profile)));
    shoot(window, output, QStringLiteral("tempprofile_2_pwc.png"));
    // 5 l take about 57 s at 5.3 l/min, within the 90 s allowed. A slower demo flow, below about
    // 3.3 l/min, would need a longer limit.
    check(waitFor([message]() { return message->property("visible").toBool(); }, 90000),
          QStringLiteral("5 l of cold water: the message (%1)").arg(shownRows(profile)));
    runFor(800);
    shoot(window, output, QStringLiteral("tempprofile_3_pwc_5l.png"));
    // One message object serves both phases: the same accept button starts the hot water here and
    // stops the profile later.
    if (!press(message, "temperatureProfilePhaseAccept", QStringLiteral("Start PWH in the message")))
        return 1;
    check(waitFor([profile]() { return int(profile->workflowState()) == 3; }, 5000),
          QStringLiteral("the hot-water phase starts"));
    check(waitFor([applet]() { return applet->property("currentAppletPageIndex").toInt() == 2; }, 5000),
          QStringLiteral("the PWH chart shows"));
    // The message must be gone before the next wait for it. If it were still visible, that wait
    // would end at once on the cold-water message.
    check(waitFor([message]() { return !message->property("visible").toBool(); }, 5000),
          QStringLiteral("the message closes"));
    check(!profile->preMeasurementCsvContent().isEmpty(), QStringLiteral("the cold-water log is kept"));
    check(waitFor([message]() { return message->property("visible").toBool(); }, 90000),
          QStringLiteral("5 l of hot water: the message (%1)").arg(shownRows(profile)));
    runFor(800);
    shoot(window, output, QStringLiteral("tempprofile_4_pwh_5l.png"));
    if (!press(message, "temperatureProfilePhaseAccept", QStringLiteral("Stop in the message")))
        return 1;
    check(waitFor([profile]() { return int(profile->workflowState()) == 4; }, 5000),
          QStringLiteral("the profile ends"));
    runFor(1000);
    std::printf("Temperature profile: %s\n", qPrintable(shownRows(profile)));
    // With both phases done, each key from 13 to 28 needs a value; an absent row fails like an
    // empty one.
    for (int key : {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}) {
        const MeasurementEntity row = shownRow(profile, key);
        check(!row.value.isEmpty(), QStringLiteral("profile row %1 (%2) has its value").arg(key).arg(row.description.name));
    }
    // Compared as text, so the number of decimals counts as well: "70.10" would not match.
    check(shownRow(profile, 17).value == QLatin1String("70.1"), QStringLiteral("the temperature at 5 l is the module's"));
    // The average may stray by 0.05: 5.28 passes, 5.40 does not. Text that is no number converts
    // to 0 and fails.
    check(qAbs(shownRow(profile, 28).value.toDouble() - 5.30) <= 0.05,
          QStringLiteral("the hot-water average flow is the module's (%1)").arg(shownRow(profile, 28).value));
    showPage(applet, 0);
    shoot(window, output, QStringLiteral("tempprofile_5_results.png"));
    showPage(applet, 3);
    shoot(window, output, QStringLiteral("tempprofile_6_share.png"));

    const QString table = exportedCsv(profile, QStringLiteral("the temperature profile"));
    const QStringList lines = table.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int headers = 0;
    // The bar closes the first cell, so only a line whose first cell is exactly "Date" counts as a
    // header.
    for (const QString &line : lines)
        headers += line.startsWith(QStringLiteral("Date|")) ? 1 : 0;
    check(headers == 2, QStringLiteral("the CSV holds the cold-water log, then the loggers (%1 header lines)").arg(headers));
    check(table.count(QStringLiteral("5.30")) >= 20, QStringLiteral("the logged rows carry the flow 5.30"));

    // The finished profile is moved on only after its rows, pages and export have been read.
    profile->incrementCurrentWorkflowState(true);
    runFor(1000);
    return 0;
}

// One flushing in a mode: the limit, Start on the last step, the end by itself and its message.
int hygieneMode(QQuickWindow *window, QObject *applet, TamvorinUi::HygieneFlushingAppletController *hygiene,
                const QDir &output, int mode, const QString &limit, const QString &title, int waterLine)
{
    // mode must be 0, 1 or 2, as at() does not accept an index outside the list. The same number
    // picks the file name, the controller's mode, the limit and the result row.
    const QString name = QStringList{"volume", "duration", "constancy"}.at(mode);
    check(waitFor([hygiene]() { return int(hygiene->workflowState()) == 1; }, 15000),
          QStringLiteral("the flushing waits in Settings"));
    // The choices go straight to the controller, not through the fields of the wizard, while the
    // workflow still stands in state 1.
    hygiene->setMeasurementModeIndex(mode);
    hygiene->setWaterLineTypeIndex(waterLine);
    check(hygiene->setLimitText(mode, limit), QStringLiteral("the limit %1 is taken").arg(limit));
    QObject *wizard = applet->property("wizard").value<QObject *>();
    check(wizard != nullptr, QStringLiteral("the steps are there"));
    if (!wizard)
        return 1;
    runFor(800);
    shoot(window, output, QStringLiteral("hygiene_%1_1_settings.png").arg(name));
    // The module's button walks the steps and starts.
    emit hygiene->incrementSubWorkflowStateRequested();
    // Gives the first request time to move the steps on before the second one starts the flushing.
    runFor(600);
    emit hygiene->incrementSubWorkflowStateRequested();
    check(waitFor([hygiene]() { return int(hygiene->workflowState()) == 3; }, 5000),
          QStringLiteral("the %1 flushing starts").arg(name));
    QObject *message = findObject(applet, "hygieneFlushingStopMessage");
    check(message != nullptr, QStringLiteral("the applet has its stop message"));
    if (!message)
        return 1;
    // Nothing here presses Stop: the limit set above has to end the flushing within 60 s.
    check(waitFor([message]() { return message->property("visible").toBool(); }, 60000),
          QStringLiteral("the %1 flushing ends by itself with its message").arg(name));
    check(message->property("title").toString() == title,
          QStringLiteral("the message says %1 (%2)").arg(title, message->property("title").toString()));
    runFor(800);
    shoot(window, output, QStringLiteral("hygiene_%1_2_message.png").arg(name));
    // Accepting the message comes before the wait for state 4, the finished flushing whose rows
    // are read below.
    QMetaObject::invokeMethod(message, "accept");
    check(waitFor([hygiene]() { return int(hygiene->workflowState()) == 4; }, 5000),
          QStringLiteral("the %1 flushing is finished").arg(name));
    runFor(1000);
    std::printf("Hygiene flushing (%s): %s\n", qPrintable(name), qPrintable(shownRows(hygiene)));
    check(shownRow(hygiene, 13).value == hygiene->measurementModeList().at(mode),
          QStringLiteral("the mode row (%1)").arg(shownRow(hygiene, 13).value));
    check(shownRow(hygiene, 14).value == hygiene->waterLineTypeList().at(waterLine),
          QStringLiteral("the water line row (%1)").arg(shownRow(hygiene, 14).value));
    // The limit rows follow the mode: volume is 15, duration 16, constancy 17.
    check(!shownRow(hygiene, 15 + mode).value.isEmpty(), QStringLiteral("the limit row of the mode"));
    QObject *share = findObject(applet, "hygieneFlushingSharePage");
    // Without a share page the symbol stays empty, and the comparison below reports it.
    const QString symbol = share ? share->property("measurementSymbol").toString() : QString();
    const QString expected = QStringList{"water_drop_blue.png", "water_drop_red.png", "water_drop_gray.png"}.at(waterLine);
    check(symbol == expected, QStringLiteral("the share page has the drop %1 (%2)").arg(expected, symbol));
    showPage(applet, 0);
    shoot(window, output, QStringLiteral("hygiene_%1_3_results.png").arg(name));
    // The share page is page 2 here, while the temperature profile has it at 3.
    showPage(applet, 2);
    shoot(window, output, QStringLiteral("hygiene_%1_4_share.png").arg(name));
    // Moves the applet out of state 4; the next call begins by waiting for state 1 on this same
    // controller.
    hygiene->incrementCurrentWorkflowState(true);
    runFor(1000);
    return 0;
}

} // namespace

// Runs the profile first, then the three flushings, in one window on one connected module. Exit
// code 2 means that the window never showed; 1 stands for the other failures.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDir output;
    if (!prepareProgramRun(application, "temperature profile screenshots", &output))
        return 1;

    // The options come from a fixed list, so the library view is chosen whatever the real command
    // line holds.
    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(
            QStringList{QStringLiteral("tamvorin-link"), QStringLiteral("--library-view")});
    using View = TamvorinApplication::TamvorinLinkViewQml;
    // Declared after the application, so the view is destroyed before it.
    View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
    auto *window = showRootWindow(view, QSize(1400, 900));
    if (!window || !waitFor([window]() { return window->isExposed(); }, 10000))
        return 2;
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();

    check(pressDemoInstrument(window, QStringLiteral("Demo QORBs WG24")) == DemoSearch::Pressed,
          QStringLiteral("the Connections page offers the demo module \"4\""));
    // The connection is tested first, so the serial number is read only from a connected device.
    check(waitFor([devices]() { return isConnectedTo(devices) && devices->device()->serialNumber().contains("_421-"); },
                  30000),
          QStringLiteral("the demo module \"4\" connects"));
    if (!isConnectedTo(devices))
        return 1;
    // Only looks for the button; the flushing is opened after the profile.
    check(startPageButton(window, view.rootObject(), QStringLiteral("Hygiene Flushing")) != nullptr,
          QStringLiteral("the start page offers Hygiene Flushing"));
    shoot(window, output, QStringLiteral("tempprofile_0_startpage.png"));

    if (temperatureProfile(window, view, output) != 0)
        return 1;

    QObject *applet = nullptr;
    auto *hygiene = openApplet<TamvorinUi::HygieneFlushingAppletController>(
            window, view.rootObject(), QStringLiteral("Hygiene Flushing"), "hygieneFlushingApplet", &applet);
    if (!hygiene)
        return 1;
    // Mode and water line go through 0, 1 and 2 together, so three runs cover each limit and each
    // drop colour, but not every pairing.
    hygieneMode(window, applet, hygiene, output, 0, QStringLiteral("0.3"), QStringLiteral("Measurement volume reached"), 0);
    hygieneMode(window, applet, hygiene, output, 1, QStringLiteral("4"), QStringLiteral("Measurement duration reached"), 1);
    hygieneMode(window, applet, hygiene, output, 2, QStringLiteral("0.1"), QStringLiteral("Temperature constancy reached"), 2);

    devices->device()->disconnectDevice();
    // Keeps the event loop running after the disconnect, so warnings raised by it still count
    // below.
    runFor(1000);
    // A single warning fails the run, even when every step showed what it should.
    if (programWarnings > 0) {
        std::fprintf(stderr, "temperature profile screenshots: %d warnings\n", programWarnings);
        return 1;
    }
    return showcaseFailures == 0 ? 0 : 1;
}
