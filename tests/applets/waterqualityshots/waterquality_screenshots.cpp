// The water-quality applet as a technician uses it, in the library view (as
// "tamvorin-link --library-view") in a real window on the demo module "510"
// ("ZQ13"): an EC measurement through the wizard (the conditioning countdown
// ticked by the program), its progress, "Softened water", Stop, the manual
// hardness typed in its dialog, the result rows, the share page and the CSV
// read back with python3's csv (the result rows first: the applet records
// no series); then calibration mode: "EC 1413 µS" through
// the conditioning, Start, waiting, stable, the result dialog and back to the
// chooser; "pH 7/pH 4" up to the hand-over to the pH 4 buffer.
//
//   tamvorin_waterquality_screenshots <output folder>
//
// Writes waterquality_1_conditioning.png … waterquality_9_second_buffer.png.
// Exits non-zero when a step does not show what it should or the QML engine warns.

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/waterquality/WaterQualityAppletController.h"

#include "core/applet/WorkflowState.h"
#include "core/device/DeviceProvider.h"

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/SharedCsv.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

using namespace TamvorinTest;
using Tamvorin::WorkflowState;
using CS = TamvorinUi::WqCalibrationStates;

// Calls a QML function by name with arguments and result as QVariant, the form in which QML
// exposes untyped functions. It passes none, one or two arguments; from a longer list only the
// first two are used. A null object gives an invalid QVariant. For example, call(applet,
// "chooseCalibrationMode", {2}) takes the one-argument case.
QVariant call(QObject *object, const char *function, const QVariantList &arguments = {})
{
    QVariant result;
    if (!object)
        return result;
    switch (arguments.size()) {
    case 0:
        QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result));
        break;
    case 1:
        QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, arguments.at(0)));
        break;
    default:
        QMetaObject::invokeMethod(object, function, Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, arguments.at(0)),
                                  Q_ARG(QVariant, arguments.at(1)));
        break;
    }
    return result;
}

// Reads a property that holds an object. A null object or a property of another kind gives null,
// so calls can be nested, as for the hardness field inside its section of the dialog.
QObject *objectProperty(QObject *object, const char *name)
{
    return object ? object->property(name).value<QObject *>() : nullptr;
}

// The texts of the window's open message dialogs, which are closed.
QStringList takeMessages(QObject *rootObject)
{
    QStringList texts;
    // findChildren returns a finished list, so closing dialogs inside the loop does not disturb
    // it. The class name is compared by its start because the QML engine appends a generated
    // suffix to the names of QML types.
    for (QObject *child : rootObject->findChildren<QObject *>()) {
        if (!QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String("TvDialogFlickableText"))
            || !child->property("opened").toBool())
            continue;
        // Title and text are joined with " / ", and the pH 4 check near the end compares against
        // exactly this form.
        texts << child->property("title").toString() + QStringLiteral(" / ") + child->property("text").toString();
        QMetaObject::invokeMethod(child, "close");
    }
    return texts;
}

// The wizard's Continue, as its button does it.
void pressContinue(QObject *wizard)
{
    // The index is read before _continue can move the wizard on. continueTriggered has an int
    // parameter and is invoked directly, because call() passes only QVariant arguments.
    const int index = wizard->property("currentIndex").toInt();
    QMetaObject::invokeMethod(wizard, "continueTriggered", Q_ARG(int, index));
    call(wizard, "_continue");
}

} // namespace

// Runs the whole session in order, each step starting from the state the last one left. It returns
// 1 when the preparation or a needed object fails, 2 when the window does not appear, and
// otherwise 0 only if no check failed.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDir output;
    if (!prepareProgramRun(application, "water quality screenshots", &output))
        return 1;

    // The options are parsed from a fixed argument list, not from argv, which belongs to this
    // program. The first entry stands in the place of the program name.
    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(
            QStringList{QStringLiteral("tamvorin-link"), QStringLiteral("--library-view")});
    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
    auto *window = showRootWindow(view);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    QObject *rootObject = view.rootObject();
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();

    QQuickItem *applet = nullptr;
    // An empty string means the applet opened. Otherwise the returned text is appended to the
    // check's message, so the output tells the reason.
    const QString opened = openAppletOnDemo(window, devices, QStringLiteral("Demo QORBs ZQ13"), "measurementApplets",
                                            "waterQualityAppletLoader", "waterQualityApplet", &applet);
    check(opened.isEmpty(), QStringLiteral("the water-quality applet opens on the demo module \"510\" %1").arg(opened));
    auto *controller = qobject_cast<TamvorinUi::WaterQualityAppletController *>(
            appletController(rootObject, "measurementApplets", "waterQualityAppletLoader"));
    // The later steps use both pointers without testing them again, so the run ends here if either
    // is null. The cast also gives null for a controller of another class.
    if (!applet || !controller)
        return 1;
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::Settings; }, 15000),
          "the applet waits in Settings");
    check(controller->phModePossible(), "the module measures pH and EC");

    // EC: the first Continue starts the conditioning; the program ticks it.
    controller->setCurrentMeasurementMode(2);
    runFor(500);
    QObject *wizard = objectProperty(applet, "wizard");
    check(wizard != nullptr, "the measurement wizard is there");
    if (!wizard)
        return 1;
    runFor(400);
    pressContinue(wizard);
    check(objectProperty(wizard, "progressTimer")->property("running").toBool(), "Continue starts the conditioning");
    // Ticks the countdown by hand instead of waiting for the timer. These 120 ticks and the 120
    // after the picture make 240, so the picture shows the conditioning about half way.
    for (int i = 0; i < 120; ++i)
        call(wizard, "conditioningTick");
    runFor(600);
    shoot(window, output, QStringLiteral("waterquality_1_conditioning.png"));
    for (int i = 0; i < 120; ++i)
        call(wizard, "conditioningTick");
    // currentIndex counts from 0, so step 2 is index 1 and the start page, reached by the next
    // Continue, is index 2.
    check(wizard->property("currentIndex").toInt() == 1, "the conditioning ends on step 2");
    pressContinue(wizard);
    check(wizard->property("currentIndex").toInt() == 2, "Continue leads to the start");

    // Softened water: the hardness is not computed; Start, progress, Stop.
    QObject *treatmentBox = objectProperty(wizard, "treatmentBox");
    if (treatmentBox)
        treatmentBox->setProperty("currentIndex", 1);
    // Also covers a missing treatment box: the selection is then never made and this check fails.
    check(controller->waterTreatment() == QLatin1String("Softened water") && !controller->showHardness(),
          "\"Softened water\" asks for the hardness by hand");
    QMetaObject::invokeMethod(wizard, "startMeasurementRequested");
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::Measurement; }, 5000),
          "Start begins the measurement");
    check(applet->property("duration").toInt() == 60, "an EC measurement counts down 60 s");
    // Five of the 60 seconds pass, so the picture shows progress and the Stop that follows meets a
    // measurement still running.
    runFor(5000);
    shoot(window, output, QStringLiteral("waterquality_2_progress.png"));
    // The two flags decide what the back button does: true and false here stop the measurement,
    // while true and true later start a new one from the result.
    QMetaObject::invokeMethod(wizard, "backClicked", Q_ARG(bool, true), Q_ARG(bool, false));
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::PostMeasurement; }, 5000),
          "Stop ends the measurement");
    QObject *dialog = objectProperty(applet, "dialog");
    // The dialog object serves several purposes, so its purpose is compared, not just its
    // presence. The same object shows the calibration result later.
    check(waitFor([&]() { return dialog && dialog->property("purpose").toString() == QLatin1String("manual_hardness"); },
                  5000),
          "the manual-hardness dialog opens");
    QObject *field = objectProperty(objectProperty(dialog, "manualHardnessSection"), "hardnessField");
    if (field)
        field->setProperty("text", QStringLiteral("12"));
    runFor(600);
    shoot(window, output, QStringLiteral("waterquality_3_hardness.png"));
    // Accepting the dialog hands the typed text to the controller, so the field had to be filled
    // first.
    QMetaObject::invokeMethod(dialog, "accept");
    check(controller->manualHardness() == QLatin1String("12"), "the typed hardness reaches the controller");
    check(controller->isHold(), "the values are held again");
    runFor(1200);
    shoot(window, output, QStringLiteral("waterquality_4_result.png"));

    // The share page and the CSV.
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(1)), Q_ARG(QVariant, QVariant(0)));
    check(waitFor([&]() { return applet->property("currentAppletPageIndex").toInt() == 1; }, 5000),
          "the share page shows");
    runFor(800);
    shoot(window, output, QStringLiteral("waterquality_5_share.png"));
    // The applet records no series (it has no graph page): the file starts
    // with the result rows, the typed hardness among them.
    const QSet<QString> before = csvExports();
    const int shared = controller->shareMeasurement(QStringLiteral("CSV"));
    check(shared == TamvorinUi::AppletControllerBase::ShareDone, QStringLiteral("the CSV export is written (%1)").arg(shared));
    QString csvFile;
    check(waitFor([&]() {
              // Subtracting the earlier set leaves only what this export added: with a.csv before
              // and a.csv and b.csv now, b.csv remains. The lambda also stores the name in
              // csvFile, which is needed after the wait.
              const QSet<QString> added = csvExports() - before;
              csvFile = added.isEmpty() ? QString() : *added.cbegin();
              return !csvFile.isEmpty();
          }, 10000),
          "the CSV file lies among the exports");
    QString problem;
    const QList<QStringList> rows = pythonCsvRows(csvFile, problem);
    // Looks for the value in the second column. QStringList::value gives an empty string for a row
    // that is too short, where at() would not allow the index.
    const auto hasRow = [&](const QString &value) {
        return std::any_of(rows.cbegin(), rows.cend(), [&](const QStringList &row) { return row.value(1) == value; });
    };
    check(rows.size() > 3 && hasRow(QStringLiteral("12")),
          QStringLiteral("python3 reads the result rows, the hardness 12 among them %1").arg(problem));
    // The header is searched among all rows, because the result rows come before it and its
    // position depends on how many there are.
    check(std::any_of(rows.cbegin(), rows.cend(), [](const QStringList &row) { return row.value(0) == QLatin1String("Date"); }),
          "the CSV keeps its series header after the result rows");

    // Calibration mode: EC 1413 µS.
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(0)), Q_ARG(QVariant, QVariant(0)));
    // The applet was first put back on its measurement page; both flags true then lead from the
    // result to Settings, where the calibration part begins.
    QMetaObject::invokeMethod(wizard, "backClicked", Q_ARG(bool, true), Q_ARG(bool, true));
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::Settings; }, 5000), "New returns to Settings");
    call(applet, "switchOperationMode");
    check(applet->property("calibrationModeActive").toBool(), "the menu switches to calibration mode");
    // Mode 2 selects the EC 1413 µS calibration; mode 0, used further down, selects pH 7/pH 4.
    call(applet, "chooseCalibrationMode", {2});
    runFor(600);
    QObject *calibrationWizard = objectProperty(applet, "calibrationWizard");
    if (!calibrationWizard)
        return 1;
    pressContinue(calibrationWizard);
    check(applet->property("duration").toInt() == 240, "Continue conditions the probe for 240 s");
    // The 240 seconds are ticked by hand in two parts, 100 before the picture and 140 after it.
    // The ticks go to the applet here, not to the wizard as in the measurement.
    for (int i = 0; i < 100; ++i)
        call(applet, "progressTick");
    runFor(600);
    shoot(window, output, QStringLiteral("waterquality_6_calibration_conditioning.png"));
    for (int i = 0; i < 140; ++i)
        call(applet, "progressTick");
    check(calibrationWizard->property("currentIndex").toInt() == 1, "the conditioning ends on step 2");
    pressContinue(calibrationWizard);
    QMetaObject::invokeMethod(calibrationWizard, "calibrationStartRequested");
    // The waiting state is awaited before the stable one, so the run proves that the calibration
    // passes through both. The picture is taken in between, while the module is still waiting.
    check(waitFor([&]() { return controller->currentCalibrationState() == CS::CALIBRATION_STATE_ec_wait; }, 15000),
          "the module waits for a stable value");
    runFor(300);
    shoot(window, output, QStringLiteral("waterquality_7_calibrating.png"));
    check(waitFor([&]() { return controller->currentCalibrationState() == CS::CALIBRATION_STATE_ec_stable; }, 15000),
          "the value becomes stable");
    check(waitFor([&]() { return dialog->property("opened").toBool(); }, 20000), "the result dialog opens");
    runFor(600);
    // The title carries the verdict, so comparing it checks the judgement as well as the opening
    // of the dialog. The actual title is printed with the check.
    check(dialog->property("title").toString() == QLatin1String("ZQ13 K-factor low valid"),
          QStringLiteral("the K-factor low is judged valid (%1)").arg(dialog->property("title").toString()));
    shoot(window, output, QStringLiteral("waterquality_8_result.png"));
    QMetaObject::invokeMethod(dialog, "accept");
    // -1 means that no calibration mode is chosen, which is the chooser's state.
    check(waitFor([&]() { return applet->property("calibrationModeGlobal").toInt() == -1; }, 15000),
          "the finished calibration returns to the chooser");
    // Closes message dialogs left by the EC calibration and drops their texts, so the list
    // gathered below holds only what the pH calibration says.
    takeMessages(rootObject);

    // pH 7/pH 4: the first point, then the hand-over to pH 4.
    runFor(1000);
    call(applet, "chooseCalibrationMode", {0});
    runFor(400);
    // The second Continue follows the first directly, without the 240 ticks of the EC run, and the
    // start is requested straight after it.
    pressContinue(calibrationWizard);
    pressContinue(calibrationWizard);
    QMetaObject::invokeMethod(calibrationWizard, "calibrationStartRequested");
    QStringList messages;
    check(waitFor([&]() {
              // Messages are gathered on each poll, because the dialog may open before the mode
              // changes. Taking them also closes them, so a text is kept here or lost.
              messages << takeMessages(rootObject);
              // 1 stands for the second point, the pH 4 buffer.
              return applet->property("pHCalibrationModeGlobal").toInt() == 1;
          }, 30000),
          "the pH 7 point hands over to the pH 4 buffer");
    check(messages.contains(QStringLiteral("Information / For correct pH calibration calibrate now pH 4")),
          QStringLiteral("the applet asks for the pH 4 buffer (%1)").arg(messages.join(QLatin1String("; "))));
    runFor(800);
    shoot(window, output, QStringLiteral("waterquality_9_second_buffer.png"));
    // Leaves the half-finished pH calibration before shutdown, since the pH 4 point is not
    // measured here.
    call(applet, "resetCalibrationPage");

    // Called by hand because main never enters QApplication::exec, so Qt does not announce the
    // quit by itself. The warnings are counted afterwards, which includes those raised during this
    // step.
    view.controller()->onAboutToQuit();
    check(programWarnings == 0, QStringLiteral("no warnings (%1)").arg(programWarnings));
    return showcaseFailures == 0 ? 0 : 1;
}
