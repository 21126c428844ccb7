// The leakage-rate test as a technician runs it, in the library view (as
// "tamvorin-link --library-view") in a real window: the demo transport on,
// the demo gas line "333" connected, the start page offering "Leakage Rate
// Test"; the zero point, "Natural gas" and an operating pressure, the
// automatic volume determination in its dialog (Start process, Confirm
// changes once the line has lost half a hectopascal, the waiting bar, Assume
// volume, the field then holding the volume), Continue setting the maximum
// times, Start, the stabilization page, Skip, the measurement page, Stop,
// the result rows with the usability class, the share page and the CSV
// export (the measurement's logged pressure) read back with python3's csv.
//
//   tamvorin_leakagerate_screenshots <output folder>
//
// Writes leakagerate_1_pressure.png … leakagerate_11_share.png.
// Exits non-zero when a step does not show what it should or the QML engine warns.

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/leakagerate/LeakageRateAppletController.h"
#include "applets/measurement/leakagerate/LeakageRateDataProvider.h"

#include "libraries/TamvorinUi/controller/FolderShareService.h"

#include "core/applet/WorkflowState.h"

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/PythonCsv.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

using namespace TamvorinTest;
using Tamvorin::WorkflowState;
using TamvorinUi::LeakageRateDataProvider;
using Vol = TamvorinUi::VolDeterminationState;

// Gives the first visible item of that object name that is also enabled, or null. The test steps
// poll it inside waitFor, where null only means "not yet" until the time limit is reached.
QQuickItem *enabledButton(QQuickItem *root, const QString &objectName)
{
    for (QQuickItem *item : visibleItems(root, objectName)) {
        if (item->isEnabled())
            return item;
    }
    return nullptr;
}

// The visible, enabled button showing that text.
QQuickItem *buttonWithText(QQuickItem *root, const QString &text)
{
    // Breadth-first: children join the end of the list and items are taken from its front, so of
    // several matches the one nearest the root wins.
    QList<QQuickItem *> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem *item = pending.takeFirst();
        // Leaving a hidden item here also leaves out everything below it, because its children are
        // never queued.
        if (!item->isVisible())
            continue;
        // The text alone is not enough: a label with the same words has no clicked() signal, so it
        // is passed over and the search goes on among its children.
        if (item->isEnabled() && item->property("text").toString() == text
            && item->metaObject()->indexOfSignal("clicked()") >= 0)
            return item;
        pending << item->childItems();
    }
    return nullptr;
}

// A click on the button where the window shows it; one scrolled out of view
// is pressed through its signal, as a keyboard user would.
void press(QQuickWindow *window, QQuickItem *button)
{
    // A missing button is passed over, because the callers have already reported it with check(),
    // which does not end the run.
    if (!button)
        return;
    // The scene shares its origin with the window's content, so the mapped centre can be compared
    // with the window's size. A button 100 wide and 40 high at (20, 700) has its centre at (70,
    // 720); in a window 700 high that is outside, and the signal is used instead of a click.
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    if (QRectF(QPointF(0, 0), QSizeF(window->size())).contains(centre))
        click(window, button);
    else
        QMetaObject::invokeMethod(button, "clicked");
}

// Reads the applet's QML property "wizard". A property that does not exist gives an invalid
// QVariant, which turns into a null pointer here.
QObject *wizardOf(QQuickItem *applet)
{
    return applet->property("wizard").value<QObject *>();
}

// Looks a control up through the wizard's property of that name, such as "testMediumField". Null
// comes back when either the wizard or the property is missing, so callers test the result before
// using it.
QObject *field(QQuickItem *applet, const char *name)
{
    QObject *wizard = wizardOf(applet);
    return wizard ? wizard->property(name).value<QObject *>() : nullptr;
}

QObject *dialogOf(QQuickItem *applet)
{
    return applet->property("volDeterminationDialog").value<QObject *>();
}

// Lists the folder's own CSV files, without subfolders, from the oldest to the newest change. The
// paths are absolute so that two listings taken at different times can be compared as strings.
QStringList csvFiles(const QString &folder)
{
    QFileInfoList files;
    QDirIterator it(folder, {QStringLiteral("*.csv")}, QDir::Files);
    while (it.hasNext())
        files << QFileInfo(it.next());
    std::sort(files.begin(), files.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
    QStringList paths;
    for (const QFileInfo &file : files)
        paths << file.absoluteFilePath();
    return paths;
}

// True as soon as one cell contains the text, with case counting. Which rows are searched is up to
// the caller; the export check hands in the header row alone.
bool csvNames(const QList<QStringList> &rows, const QString &text)
{
    for (const QStringList &row : rows) {
        for (const QString &cell : row) {
            if (cell.contains(text))
                return true;
        }
    }
    return false;
}

// Steps are counted from zero, so "step 3" is index 2. Setting the index moves the wizard without
// pressing Continue, so whatever Continue itself does has to be tested by pressing it.
void showStep(QQuickItem *applet, int index)
{
    if (QObject *wizard = wizardOf(applet))
        wizard->setProperty("currentIndex", index);
    runFor(600);
}

// Runs the whole test in one pass. Each step starts from the state the one before it left behind,
// and a failed check does not stop the run, so the first failure reported is usually the one to
// look at. States are awaited with waitFor; the fixed runFor pauses give the pages time before a
// screenshot.
void runTest(QQuickWindow *window, QQuickItem *applet, TamvorinUi::LeakageRateAppletController *controller,
             const QDir &output)
{
    QQuickItem *root = window->contentItem();
    LeakageRateDataProvider *provider = controller->leakageRateDataProvider();
    controller->setExpertMode(false);
    runFor(1000);
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::Settings; }, 15000),
          "the applet waits in its settings");
    // Reads the live pressure from the provider's current rows on every call. A value that is no
    // number yields -1, so callers that need a real reading ask for p >= 0 as well.
    const auto pressure = [provider]() {
        bool number = false;
        const double value =
                provider->currentData().value(LeakageRateDataProvider::LivePressurePosition).value.toDouble(&number);
        return number ? value : -1.0;
    };
    check(waitFor([&]() { return pressure() >= 0; }, 15000), "the live pressure shows");

    // Step 1: the zero point; the demo line is pumped up again (about 20 s).
    QQuickItem *zero = nullptr;
    // The condition stores the button it finds in the variable outside the lambda, so that the
    // same item can be pressed after the wait. The later steps use the same pattern.
    check(waitFor([&]() { return (zero = enabledButton(root, QStringLiteral("leakageRateZeroPointButton"))) != nullptr; },
                  10000),
          "the zero-point button is offered");
    press(window, zero);
    // The pressure is read once per pass so that both bounds judge the same reading, and p >= 0
    // keeps the -1 for "no number" from passing as a low pressure. The 5 seconds must catch the
    // line before pumping takes it past 50 hPa again.
    check(waitFor([&]() { const double p = pressure(); return p >= 0 && p < 50; }, 5000),
          "after the zero point the line is pumped up again");

    // Step 2: natural gas at 50 hPa.
    showStep(applet, 1);
    // Index 1 is the second entry of each box. The checks below ask the controller and not the
    // boxes, so they also prove that the choice reached it.
    if (QObject *mediums = field(applet, "testMediumField"))
        mediums->property("comboBox").value<QObject *>()->setProperty("currentIndex", 1);
    if (QObject *pressures = field(applet, "operatingPressureField"))
        pressures->property("comboBox").value<QObject *>()->setProperty("currentIndex", 1);
    runFor(500);
    check(controller->currentTestMedium() == QLatin1String("Natural gas"), "natural gas is the test medium");
    check(qFuzzyCompare(controller->operatingPressure(), 50.0), "the operating pressure is 50 hPa");
    shoot(window, output, QStringLiteral("leakagerate_1_pressure.png"));

    // Step 3: the automatic determination, once the line is pumped up.
    check(waitFor([&]() { return pressure() > 155; }, 30000), "the line is pumped up");
    showStep(applet, 2);
    if (QObject *automatic = field(applet, "automaticRadio"))
        automatic->setProperty("checked", true);
    runFor(500);
    // Only the radio button was set; the controller's state shows that the page passed the choice
    // on.
    check(controller->volDeterminationState() == Vol::Settings, "the automatic determination is chosen");
    shoot(window, output, QStringLiteral("leakagerate_2_automatic.png"));
    QQuickItem *startProcess = nullptr;
    // This button is looked up by its English text, as are Confirm changes, Assume volume and
    // Continue, so the run needs the user interface in English.
    check(waitFor([&]() { return (startProcess = buttonWithText(root, QStringLiteral("Start process"))) != nullptr; }, 5000),
          "Start process is offered");
    press(window, startProcess);
    QObject *dialog = dialogOf(applet);
    // The dialog pointer is tested on each pass, so a missing dialog ends in a failed check after
    // the time limit and not in a crash.
    check(waitFor([&]() { return dialog && dialog->property("opened").toBool(); }, 5000),
          "the volume-determination dialog opens");
    // The wait for more than 155 hPa before this step leaves over 5 hPa of room for what the line
    // loses until the determination takes its start pressure.
    check(controller->volDetStartPressure() > 150, "the start pressure is taken");
    runFor(1000);
    shoot(window, output, QStringLiteral("leakagerate_3_syringe.png"));
    // The syringe: the demo line loses about 1 hPa a minute, so half a hectopascal takes half a minute.
    const double start = controller->volDetStartPressure();
    // Half a hectopascal with 0.05 to spare: from a start of 156.20 the wait ends at 155.65 or
    // lower. At about 1 hPa a minute that takes some 33 seconds of the 60 allowed.
    check(waitFor([&]() { return pressure() <= start - 0.55; }, 60000), "the line lost half a hectopascal");
    QQuickItem *confirm = nullptr;
    check(waitFor([&]() { return (confirm = buttonWithText(root, QStringLiteral("Confirm changes"))) != nullptr; }, 5000),
          "Confirm changes is offered");
    press(window, confirm);
    check(waitFor([&]() { return controller->volDeterminationState() == Vol::Measurement; }, 5000),
          "the determination waits");
    runFor(3000);
    shoot(window, output, QStringLiteral("leakagerate_4_waiting.png"));
    // The provider ends the waiting once the line falls below the threshold (eleven passes on).
    check(waitFor([&]() { return controller->volDeterminationState() == Vol::PostMeasurement; }, 60000),
          "the determination ends");
    runFor(800);
    check(controller->lineVolume() > 0 && controller->lineVolumeValid(), "a line volume is determined");
    shoot(window, output, QStringLiteral("leakagerate_5_volume.png"));
    QQuickItem *assume = buttonWithText(root, QStringLiteral("Assume volume"));
    check(assume != nullptr, "Assume volume is offered");
    press(window, assume);
    check(waitFor([&]() { return dialog && !dialog->property("visible").toBool(); }, 5000), "the dialog closes");
    QObject *lineVolumeField = field(applet, "lineVolumeField");
    // The texts are compared, not the numbers: a volume of 12.3456 has to stand in the field as
    // "12.35", with a point, since QString::number ignores the locale.
    check(lineVolumeField && lineVolumeField->property("text").toString()
                  == QString::number(controller->lineVolume(), 'f', 2),
          "the line-volume field holds the determined volume");
    check(controller->volDeterminationState() == Vol::None, "manual input is chosen again");
    check(wizardOf(applet)->property("currentIndex").toInt() == 3, "the wizard moved on to the settings");
    shoot(window, output, QStringLiteral("leakagerate_6_settings.png"));

    // Back to step 3 and Continue: the maximum times follow the volume.
    controller->setMaximumStabilizationTime(0);
    // Both times start from zero, so that values left from earlier cannot satisfy the check after
    // Continue.
    controller->setMaximumMeasurementTime(0);
    // Assuming the volume moved the wizard to index 3, while the Continue that derives the times
    // from the volume belongs to index 2.
    showStep(applet, 2);
    QQuickItem *next = nullptr;
    check(waitFor([&]() { return (next = buttonWithText(root, QStringLiteral("Continue"))) != nullptr; }, 5000),
          "Continue is offered");
    press(window, next);
    runFor(500);
    check(controller->maximumStabilizationTime() > 0 && controller->maximumMeasurementTime() > 0,
          "Continue sets the maximum times from the volume");
    // Short phases for the screenshots.
    controller->setMaximumStabilizationTime(1);
    // The short times come after Continue, which would overwrite them.
    controller->setMaximumMeasurementTime(1);
    showStep(applet, 4);

    // Start, stabilization, Skip, measurement, Stop.
    controller->setUsePreMeasurement(true);
    QQuickItem *startButton = nullptr;
    check(waitFor([&]() { return (startButton = enabledButton(root, QStringLiteral("wizardFinishButton"))) != nullptr; },
                  5000),
          "Start is offered");
    press(window, startButton);
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::PreMeasurement; }, 5000),
          "Start begins the stabilization");
    // The state belongs to the controller and the page index to the view, so each is awaited by
    // itself. As used here, page 0 shows the results, 1 the stabilization, 2 the measurement and
    // later its graph, and 3 the share page.
    check(waitFor([&]() { return applet->property("currentAppletPageIndex").toInt() == 1; }, 5000),
          "the stabilization page shows");
    runFor(4000);
    shoot(window, output, QStringLiteral("leakagerate_7_stabilization.png"));
    QQuickItem *skip = nullptr;
    check(waitFor([&]() { return (skip = enabledButton(root, QStringLiteral("leakageRateSkipButton"))) != nullptr; }, 5000),
          "Skip is offered");
    press(window, skip);
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::Measurement; }, 5000),
          "the measurement runs");
    check(waitFor([&]() { return applet->property("currentAppletPageIndex").toInt() == 2; }, 5000),
          "the measurement page shows");
    // The measurement has to run long enough to log at least three rows, which the CSV check at
    // the end asks for.
    runFor(6000);
    shoot(window, output, QStringLiteral("leakagerate_8_measurement.png"));
    QQuickItem *stop = nullptr;
    check(waitFor([&]() { return (stop = enabledButton(root, QStringLiteral("leakageRateStopButton"))) != nullptr; }, 5000),
          "Stop is offered");
    press(window, stop);
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::PostMeasurement; }, 5000),
          "Stop ends the measurement");
    runFor(800);

    // The result rows and the class.
    const Tamvorin::MeasurementEntityMultiMap result = provider->currentData();
    // uniqueKeys() gives each key once in ascending order, so the expected list must be sorted
    // too. A missing row fails the check just as an additional one does.
    check(result.uniqueKeys() == (QList<int>{0, 2, 5, 6, 7, 8, 9, 10, 11, 12}), "the result rows");
    bool number = false;
    result.value(LeakageRateDataProvider::LeakageRatePosition).value.toDouble(&number);
    check(number, "the leakage rate is a number");
    // The expected class is worked out again from the rate as the result row shows it, so the row
    // and the controller's verdict must agree.
    check(controller->measurementResult() == LeakageRateDataProvider::usabilityClass(
                  result.value(LeakageRateDataProvider::LeakageRatePosition).value.toDouble()),
          QStringLiteral("the usability class (%1)").arg(controller->measurementResult()));
    // The arguments are wrapped as QVariant because that is how a QML function with untyped
    // parameters is declared to invokeMethod.
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(0)), Q_ARG(QVariant, QVariant(0)));
    runFor(800);
    shoot(window, output, QStringLiteral("leakagerate_9_result.png"));
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(2)), Q_ARG(QVariant, QVariant(0)));
    runFor(800);
    shoot(window, output, QStringLiteral("leakagerate_10_resultgraph.png"));

    // The share page and the CSV.
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(3)), Q_ARG(QVariant, QVariant(0)));
    check(waitFor([&]() { return applet->property("currentAppletPageIndex").toInt() == 3; }, 5000),
          "the share page shows");
    runFor(800);
    shoot(window, output, QStringLiteral("leakagerate_11_share.png"));

    const QString exports = QDir(TamvorinUi::FolderShareService::defaultFolder()).absolutePath();
    // Taken before the export, because the folder may hold files of earlier runs; only a path that
    // is not in this list counts as the new export.
    const QStringList before = csvFiles(exports);
    const int shared = controller->shareMeasurement(QStringLiteral("CSV"));
    check(shared == 0, QStringLiteral("the CSV export succeeds (%1)").arg(shared));
    QString file;
    waitFor([&]() {
        // The loop does not stop at the first new path. As the list runs from oldest to newest,
        // the newest file is the one kept.
        for (const QString &path : csvFiles(exports)) {
            if (!before.contains(path))
                file = path;
        }
        return !file.isEmpty();
    }, 10000);
    QString problem;
    const QList<QStringList> rows = pythonCsvRows(file, problem);
    check(problem.isEmpty(), QStringLiteral("python3 reads the CSV %1 %2").arg(file, problem));
    // The export holds the logged pressure of the measurement: a header, then time-stamped numbers.
    check(!rows.isEmpty() && csvNames(rows.mid(0, 1), QStringLiteral("Pressure [hPa]")),
          "the CSV's header names the pressure in hPa");
    // The size is tested first so that cbegin() + 3 stays inside the list. The end of the range is
    // exclusive: row 0 is the header, and rows 1 and 2 are the ones examined.
    const bool numbers = rows.size() > 3 && std::all_of(rows.cbegin() + 1, rows.cbegin() + 3, [](const QStringList &row) {
        bool number = false;
        row.value(2).toDouble(&number);
        return number && row.value(0).size() == 10;
    });
    check(numbers, "the CSV holds time-stamped pressures");
}

} // namespace

// Returns 0 when every check passed, 2 when the window does not come up, and 1 for a failed
// preparation or check.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDir output;
    if (!prepareProgramRun(application, "leakage-rate screenshots", &output))
        return 1;

    // The options come from a fixed argument list, because this program's own first argument is
    // the output folder. The start page is thus chosen by the same parsing the application uses.
    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(
            QStringList{QStringLiteral("tamvorin-link"), QStringLiteral("--library-view")});
    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
    auto *window = showRootWindow(view);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    QQuickItem *root = window->contentItem();
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();

    check(pressDemoInstrument(window, QStringLiteral("Demo QORBs GL33")) == DemoSearch::Pressed,
          "the Connections page offers the demo gas line");
    // The order of the two conditions matters: device() is used only once a connection is
    // reported. The serial number is awaited as well, so the run does not go on with a device that
    // has not yet given it.
    check(waitFor([devices]() { return isConnectedTo(devices) && !devices->device()->serialNumber().isEmpty(); }, 30000),
          "the demo gas line connects");
    QQuickItem *offer = startPageButton(window, view.rootObject(), QStringLiteral("Leakage Rate Test"));
    check(offer != nullptr, "the start page offers the leakage-rate test");
    if (!offer)
        return 1;
    click(window, offer);
    QQuickItem *applet = nullptr;
    // value(0) yields null for an empty list, so the lambda can be polled before the applet has
    // been loaded.
    check(waitFor([&]() { return (applet = visibleItems(root, QStringLiteral("leakageRateApplet")).value(0)) != nullptr; },
                  15000),
          "the leakage-rate test opens from the start page");
    auto *controller = qobject_cast<TamvorinUi::LeakageRateAppletController *>(
            appletController(view.rootObject(), "measurementApplets", "leakageRateAppletLoader"));
    check(controller != nullptr, "the root view lists the leakage-rate test");
    // runTest uses both pointers without testing them, so it must not be entered when either
    // lookup failed.
    if (!applet || !controller)
        return 1;
    runTest(window, applet, controller, output);

    // The application's exec() is never called here, so the shutdown step is run by hand. It comes
    // before the warnings are counted so that those raised while shutting down are included.
    view.controller()->onAboutToQuit();
    check(programWarnings == 0, QStringLiteral("no warnings (%1)").arg(programWarnings));
    return showcaseFailures == 0 ? 0 : 1;
}
