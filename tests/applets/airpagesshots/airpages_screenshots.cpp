// The air-flow and indoor-air-quality applets as a technician runs them, in
// the library view (as "tamvorin-link --library-view") in a real window:
//   - Connections → Demo → pitot module "410": the start page offers Air
//     Flow; the wizard with the zero point, a rectangular duct of 300 x 200 mm
//     (cross-section 0.06 m²), Start, the chart of the volume flow, Stop, the
//     share page whose measurement input holds the chart picture, and the CSV;
//   - Connections → Demo → room-air module "136": Indoor Air Quality through
//     the module's warm-up, a calibration in fresh air, the chart of the
//     carbon dioxide, the share page and the CSV.
// Each CSV is read back with python3's csv module. A screenshot after each
// step; exit code 1 when a step does not show what it should or the QML
// engine warns.
//
//   tamvorin_airpages_screenshots <output folder>

#include "app/Startup.h"
#include "app/TamvorinLinkController.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/airflow/AirFlowAppletController.h"
#include "applets/measurement/airquality/AirQualityAppletController.h"

#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJSValue>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <cmath>
#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/SharedCsv.h"

using namespace TamvorinTest;

namespace {

using AirState = TamvorinUi::AirQualitySensorState;

// These are plain numbers for comparison with int(controller->workflowState()). The cast hides any
// mismatch from the compiler, so they must follow the controllers' state values by hand.
constexpr int Settings = 1;
constexpr int Measurement = 3;
constexpr int PostMeasurement = 4;

// Takes the first visible match. value(0) on an empty list gives nullptr, so callers test the
// result before they click it.
QQuickItem *visibleItem(QQuickItem *root, const char *name)
{
    return visibleItems(root, QString::fromLatin1(name)).value(0);
}

void showPage(QObject *applet, int page)
{
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(page)),
                              Q_ARG(QVariant, QVariant(0)));
}

// Brings the window back to the Connections page so that the next demo module can be chosen there.
// The order matters: the device is let go first, then the page is changed, then a question about
// leaving the applet is answered if one comes up.
void leaveModule(QQuickWindow *window, Tamvorin::DeviceProvider *devices)
{
    if (Tamvorin::Device *device = devices->device())
        device->disconnectDevice();
    // The provider is asked anew on each poll because the device may be gone altogether after the
    // disconnect. The result is not checked: after 5 s the run goes on either way.
    waitFor([&]() { return !devices->device() || !devices->device()->isConnected(); }, 5000);
    QMetaObject::invokeMethod(window, "activateConnectionPage");
    // Leaving the air-flow applet asks first.
    QObject *question = nullptr;
    // The lambda stores the dialog it finds in question, so the body has it at hand. Running into
    // the 3 s limit is no failure; it only means that nothing asked.
    if (waitFor([&]() { return (question = openDialog(window, QStringLiteral("confirmAppletChangeDialog"))) != nullptr; },
                3000)) {
        // After the answer, the dialog gets half a second to close and the page change is
        // requested a second time, so the run does not depend on the dialog to carry it out.
        QMetaObject::invokeMethod(question, "accept");
        runFor(500);
        QMetaObject::invokeMethod(window, "activateConnectionPage");
    }
    runFor(1000);
}

// Connects the demo module, then opens the applet of that title from the start page.
QObject *openFromStartPage(QQuickWindow *window, TamvorinApplication::TamvorinLinkViewQml &view,
                           Tamvorin::DeviceProvider *devices, const QString &demoName, const char *serialPart,
                           const QString &title, const char *appletName, const QDir &output,
                           const QString &screenshot)
{
    check(pressDemoInstrument(window, demoName) == DemoSearch::Pressed,
          QStringLiteral("the Connections page offers %1").arg(demoName));
    // isConnectedTo() comes first, so device() is only dereferenced once a device is connected.
    // The underscore and dash in serialPart pin the whole type number: "_410-" does not match a
    // serial with "_4100-".
    check(waitFor([&]() { return isConnectedTo(devices) && devices->device()->serialNumber().contains(serialPart); },
                  30000),
          QStringLiteral("%1 connects").arg(demoName));
    QQuickItem *button = startPageButton(window, view.rootObject(), title);
    check(button != nullptr, QStringLiteral("the start page offers %1").arg(title));
    runFor(800);
    // The picture is taken before the missing button ends the function, so a failed search leaves
    // a screenshot to look at as well.
    shoot(window, output, screenshot);
    if (!button)
        return nullptr;
    click(window, button);
    // The event loop runs during the wait and may destroy objects; a QPointer then turns null
    // instead of dangling.
    QPointer<QObject> applet;
    check(waitFor(
                  [&]() {
                      // Looked up again on each poll, since the applet may not exist until some
                      // time after the click. Being found is not enough, it must also be visible.
                      applet = findObject(window, appletName);
                      return applet && applet->property("visible").toBool();
                  },
                  10000),
          QStringLiteral("%1 opens").arg(title));
    // This is what the last poll found: null if the applet never appeared, but possibly an applet
    // that exists and stayed hidden. Callers only test for null.
    return applet;
}

// Types a text into a field of the applet and finishes the edit, as the keyboard does.
void typeInto(QObject *applet, const char *fieldName, const QString &text)
{
    QObject *field = findObject(applet, fieldName);
    check(field != nullptr, QStringLiteral("the field %1 is there").arg(QLatin1String(fieldName)));
    if (!field)
        return;
    // The text has to be set before the signal goes out, so that whatever handles the end of the
    // edit reads the new value. Setting the property alone does not count as a finished edit.
    field->setProperty("text", text);
    QMetaObject::invokeMethod(field, "editingFinished");
}

// Runs one measurement from the Settings state through Measurement to PostMeasurement. The
// controller's incrementSubWorkflowStateRequested signal stands in for the module's button, and
// its effect depends on the state: next wizard step, start, or share page. Each request is
// therefore followed by a wait for its effect before the next one. Without a controller or wizard
// the function gives up; other failed steps are noted and the run continues.
void airFlow(QQuickWindow *window, TamvorinApplication::TamvorinLinkViewQml &view,
             Tamvorin::DeviceProvider *devices, const QDir &output)
{
    QQuickItem *root = window->contentItem();
    QObject *applet = openFromStartPage(window, view, devices, QStringLiteral("Demo QORBs WD13"), "_410-",
                                        QStringLiteral("Air Flow"), "airFlowApplet", output,
                                        QStringLiteral("airflow_1_startpage.png"));
    // A missing property yields a null QObject pointer, and qobject_cast passes null on, so the
    // single check below covers a missing applet, a missing controller and one of the wrong type.
    auto *controller = applet ? qobject_cast<TamvorinUi::AirFlowAppletController *>(
                                        applet->property("appletController").value<QObject *>())
                              : nullptr;
    check(controller != nullptr, QStringLiteral("the air-flow applet has its controller"));
    if (!controller)
        return;
    check(waitFor([controller]() { return controller->hasMeasurementData()
                                          && int(controller->workflowState()) == Settings; },
                  15000),
          QStringLiteral("the module's values show and the wizard waits"));
    QObject *wizard = applet->property("wizard").value<QObject *>();
    check(wizard != nullptr, QStringLiteral("the preparations page has the wizard"));
    if (!wizard)
        return;
    runFor(1200);

    // Step 1: the zero point.
    QQuickItem *zero = visibleItem(root, "airFlowZeroPointButton");
    check(zero != nullptr, QStringLiteral("step 1 offers the zero point"));
    if (zero)
        click(window, zero);
    runFor(3000);
    shoot(window, output, QStringLiteral("airflow_2_wizard_zeropoint.png"));

    // Step 2: a rectangular duct of 300 x 200 mm.
    emit controller->incrementSubWorkflowStateRequested();
    // The wizard's index counts from zero: 1 is step 2, and 2 further down is step 3.
    check(waitFor([&]() { return wizard->property("currentIndex").toInt() == 1; }, 3000),
          QStringLiteral("the module's button shows step 2"));
    runFor(700);
    // The shape is given to the applet by a call and to the combo box by its index. Both must
    // carry the same 2, or the screenshot could show another shape than the one calculated with.
    QMetaObject::invokeMethod(applet, "chooseShape", Q_ARG(QVariant, QVariant(2)));
    if (QObject *box = findObject(applet, "airFlowShapeBox"))
        box->setProperty("currentIndex", 2);
    typeInto(applet, "airFlowLengthField", QStringLiteral("300"));
    typeInto(applet, "airFlowWidthField", QStringLiteral("200"));
    check(controller->currentTestObjectShape() == 2, QStringLiteral("the duct is rectangular"));
    // 300 mm x 200 mm is 0.3 m x 0.2 m = 0.06 m². The tolerance only absorbs binary rounding; a
    // result left in mm² (60000) or one for another shape fails.
    check(std::abs(controller->shapeCrossSection() - 0.06) < 1e-9,
          QStringLiteral("its cross-section is 0.06 m² (%1)").arg(controller->shapeCrossSection()));
    runFor(1500);
    shoot(window, output, QStringLiteral("airflow_3_wizard_rectangular.png"));

    // Step 3, then Start by the module's button.
    emit controller->incrementSubWorkflowStateRequested();
    check(waitFor([&]() { return wizard->property("currentIndex").toInt() == 2; }, 3000),
          QStringLiteral("the module's button shows step 3"));
    runFor(700);
    shoot(window, output, QStringLiteral("airflow_4_wizard_start.png"));
    // The same signal that moved the wizard twice now starts the measurement, because the wizard
    // stands on its last step.
    emit controller->incrementSubWorkflowStateRequested();
    check(waitFor([controller]() { return int(controller->workflowState()) == Measurement; }, 5000),
          QStringLiteral("the measurement starts"));
    // Page index 1 is the chart and 2 the share page, in both applets.
    check(waitFor([applet]() { return applet->property("currentAppletPageIndex").toInt() == 1; }, 5000),
          QStringLiteral("the chart shows while it measures"));
    // These 8 s are the recording itself: they give the chart its curve and the later export its
    // rows.
    runFor(8000);
    shoot(window, output, QStringLiteral("airflow_5_chart.png"));

    QQuickItem *stop = visibleItem(root, "airFlowStopButton");
    // The caption is checked along with the button, so a button that is visible but not offering
    // Stop fails here.
    check(stop && stop->property("text").toString() == QStringLiteral("Stop"), QStringLiteral("the chart offers Stop"));
    if (stop)
        click(window, stop);
    // This wait has to come before the next button signal, which is meant to open the share page
    // from the PostMeasurement state.
    check(waitFor([controller]() { return int(controller->workflowState()) == PostMeasurement; }, 5000),
          QStringLiteral("the measurement stops"));
    emit controller->incrementSubWorkflowStateRequested();
    check(waitFor([applet]() { return applet->property("currentAppletPageIndex").toInt() == 2; }, 5000),
          QStringLiteral("the module's button opens the share page"));
    // The chart picture in the measurement input.
    QObject *sharePage = applet->property("sharePage").value<QObject *>();
    QObject *input = sharePage ? sharePage->property("measurementInput").value<QObject *>() : nullptr;
    check(input != nullptr, QStringLiteral("the share page has its measurement input"));
    QStringList paths;
    if (input) {
        // The return value is dropped on purpose: the check on the picture below decides whether a
        // path arrived in time.
        waitFor([&]() {
            QVariant list = input->property("measurementGraphPaths");
            // A JavaScript array can come out of a QML property wrapped in a QJSValue. It is
            // unwrapped to an ordinary QVariant before it is read as a string list.
            if (list.userType() == qMetaTypeId<QJSValue>())
                list = list.value<QJSValue>().toVariant();
            paths = list.toStringList();
            return input->property("measurementGraphPathsLength").toInt() > 0;
        },
                5000);
    }
    const QString picture = paths.value(0);
    check(!picture.trimmed().isEmpty()
                  && QFileInfo(QUrl(picture).isLocalFile() ? QUrl(picture).toLocalFile() : picture).exists(),
          QStringLiteral("the chart picture is in the measurement input (%1)").arg(picture));
    runFor(1500);
    shoot(window, output, QStringLiteral("airflow_6_share.png"));

    const QString table = exportedCsv(controller, QStringLiteral("the air flow"));
    check(table.contains(QStringLiteral("m³/h")), QStringLiteral("the CSV names the volume flow in m³/h"));
}

// Two separate states are followed here. The sensor state goes from Warmup to Measurement, through
// Calibration and back to Measurement; only then does the workflow state go through a recording to
// PostMeasurement. The sensor can thus be measuring while nothing is being recorded.
void airQuality(QQuickWindow *window, TamvorinApplication::TamvorinLinkViewQml &view,
                Tamvorin::DeviceProvider *devices, const QDir &output)
{
    QQuickItem *root = window->contentItem();
    QObject *applet = openFromStartPage(window, view, devices, QStringLiteral("Demo QORBs LX39"), "_136-",
                                        QStringLiteral("Indoor Air Quality"), "airQualityApplet", output,
                                        QStringLiteral("airquality_1_startpage.png"));
    auto *controller = applet ? qobject_cast<TamvorinUi::AirQualityAppletController *>(
                                        applet->property("appletController").value<QObject *>())
                              : nullptr;
    check(controller != nullptr, QStringLiteral("the air-quality applet has its controller"));
    if (!controller)
        return;

    // The warm-up after the connect.
    check(waitFor([controller]() { return controller->sensorState() == AirState::SensorState_Warmup; }, 15000),
          QStringLiteral("the module warms up"));
    check(waitFor([&]() { return visibleItem(root, "airQualityWarmupSection") != nullptr; }, 5000),
          QStringLiteral("the warm-up section shows"));
    runFor(2500);
    // Only a lower bound is tested after the 2.5 s, since the exact count depends on when the
    // warm-up began.
    check(applet->property("warmupSecondsCounter").toInt() >= 1, QStringLiteral("the warm-up counts seconds"));
    shoot(window, output, QStringLiteral("airquality_2_warmup.png"));
    check(waitFor([controller]() { return controller->sensorState() == AirState::SensorState_Measurement; }, 40000),
          QStringLiteral("the module measures after its warm-up"));
    // 170 is the counter's full value, not the time spent here: the wait above gives up after 40
    // s. The check is that the bar ends full when the warm-up does.
    check(applet->property("warmupSecondsCounter").toInt() == 170, QStringLiteral("the warm-up bar is full"));

    // Calibration in fresh air, allowed in the menu.
    QObject *allow = findObject(applet->property("contextMenu").value<QObject *>(), "airQualityCalibrationMenuItem");
    check(allow && allow->property("enabled").toBool(), QStringLiteral("the menu offers \"Allow calibration\""));
    if (allow) {
        // As a click does: checked first, then triggered.
        QMetaObject::invokeMethod(allow, "toggle");
        QMetaObject::invokeMethod(allow, "triggered");
    }
    // Read back from the controller, which shows that the menu item's signal got through and not
    // just that its check mark changed.
    check(controller->calibrationMode(), QStringLiteral("calibration is allowed"));
    QQuickItem *calibrate = nullptr;
    // The button must be both visible and enabled. calibrate is captured by reference, so the
    // click further down goes to the item found by the last poll.
    check(waitFor(
                  [&]() {
                      calibrate = visibleItem(root, "airQualityCalibrationStartButton");
                      return calibrate && calibrate->isEnabled();
                  },
                  8000),
          QStringLiteral("the calibration section offers Start"));
    runFor(1000);
    shoot(window, output, QStringLiteral("airquality_3_calibration_ready.png"));
    if (calibrate)
        click(window, calibrate);
    // Calibration must be seen before the wait for Measurement below. The sensor was in
    // Measurement already, so without this step that wait could succeed at once on the old state.
    check(waitFor([controller]() { return controller->sensorState() == AirState::SensorState_Calibration; }, 10000),
          QStringLiteral("the module calibrates"));
    runFor(1200);
    shoot(window, output, QStringLiteral("airquality_4_calibrating.png"));
    check(waitFor([controller]() { return controller->sensorState() == AirState::SensorState_Measurement; }, 30000),
          QStringLiteral("the module measures after its calibration"));
    // As with the warm-up, 185 is the full bar and not elapsed seconds, since the calibration is
    // given at most 30 s to end.
    check(applet->property("calibrationSecondsCounter").toInt() == 185, QStringLiteral("the calibration bar is full"));

    // Start on the data page: the chart records.
    QQuickItem *start = visibleItem(root, "airQualityStartButton");
    check(start && start->isEnabled(), QStringLiteral("the data page offers Start"));
    if (start)
        click(window, start);
    // This is the controller's workflow state, compared as a number; the sensor state of the same
    // name was already reached before Start.
    check(waitFor([controller]() { return int(controller->workflowState()) == Measurement; }, 5000),
          QStringLiteral("the measurement starts"));
    check(waitFor([applet]() { return applet->property("currentAppletPageIndex").toInt() == 1; }, 5000),
          QStringLiteral("the chart shows while it records"));
    runFor(8000);
    shoot(window, output, QStringLiteral("airquality_5_chart.png"));
    QObject *graphPage = findObject(applet, "airQualityGraphPage");
    // The graph page hands out its button through a property, and it is pressed by emitting
    // clicked rather than by a mouse click in the window.
    QObject *stop = graphPage ? graphPage->property("startGraphButton").value<QObject *>() : nullptr;
    check(stop && stop->property("text").toString() == QStringLiteral("Stop"), QStringLiteral("the chart offers Stop"));
    if (stop)
        QMetaObject::invokeMethod(stop, "clicked");
    check(waitFor([controller]() { return int(controller->workflowState()) == PostMeasurement; }, 5000),
          QStringLiteral("the measurement stops"));
    emit controller->incrementSubWorkflowStateRequested();
    check(waitFor([applet]() { return applet->property("currentAppletPageIndex").toInt() == 2; }, 5000),
          QStringLiteral("the module's button opens the share page"));
    runFor(1500);
    shoot(window, output, QStringLiteral("airquality_6_share.png"));

    const QString table = exportedCsv(controller, QStringLiteral("the indoor air quality"));
    check(table.contains(QStringLiteral("ppm")), QStringLiteral("the CSV names the carbon dioxide in ppm"));
}

} // namespace

// Exit code 2 means the window never came up; 1 means the preparation failed, a step failed or a
// warning was counted; 0 is a full pass.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDir output;
    if (!prepareProgramRun(application, "air flow and air quality screenshots", &output))
        return 1;

    // The options are parsed from a fixed list and not from argv, so the library view is requested
    // however the program is called.
    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(
            QStringList{QStringLiteral("tamvorin-link"), QStringLiteral("--library-view")});
    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
    auto *window = showRootWindow(view, QSize(1400, 900));
    // Screenshots need a window that is really on screen, so nothing starts before it is exposed.
    // The null test comes first and keeps the lambda from using a missing window.
    if (!window || !waitFor([window]() { return window->isExposed(); }, 10000))
        return 2;
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();

    airFlow(window, view, devices, output);
    // The second run starts from the Connections page again, so the first module has to be
    // released before it.
    leaveModule(window, devices);
    airQuality(window, view, devices, output);
    leaveModule(window, devices);

    // Shutting down comes before the counters are read, so warnings raised while quitting still
    // count towards the exit code.
    view.controller()->onAboutToQuit();
    if (programWarnings > 0)
        std::fprintf(stderr, "air flow and air quality screenshots: %d warnings\n", programWarnings);
    return programWarnings == 0 && showcaseFailures == 0 ? 0 : 1;
}
