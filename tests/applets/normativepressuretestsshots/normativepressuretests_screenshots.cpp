// The normative pressure tests as a technician runs them, in the library
// view (as "tamvorin-link --library-view") in a real window, in the language
// of the environment's locale: the demo gas line "333" connected, the
// applet opened from the root view; the field of usage "Natural gas", the
// DVGW tightness test (selectable once the module suits it), the
// preparations with the gauge green inside the start window, Start, the
// stabilization, Skip, the measurement, Stop, the result rows, the share
// page with its pass or fail preset, and the CSV export read back with
// python3's csv.
//
//   tamvorin_normativepressuretests_screenshots <output folder> <prefix>
//
// Writes <prefix>_1_field.png … <prefix>_7_share.png.
// Exits non-zero when a step does not show what it should or the QML engine warns.

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/pressuretests/PressureTestModels.h"
#include "applets/measurement/pressuretests/PressureTestsAppletController.h"
#include "applets/measurement/pressuretests/PressureTestsDataProvider.h"

#include "libraries/TamvorinUi/controller/FolderShareService.h"

#include "core/applet/WorkflowState.h"
#include "core/measurement/FilterProxyModel.h"

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/PythonCsv.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace {

using namespace TamvorinTest;
using Tamvorin::WorkflowState;
using TamvorinUi::PressureTestsAppletController;
using TamvorinUi::PressureTestsDataProvider;

// Finds items by object name and not by their text, which lets the run work in whatever language
// the locale selects. Null means that no visible item of that name is enabled at the moment, so
// most callers poll it.
QQuickItem *enabledButton(QQuickItem *root, const QString &objectName)
{
    for (QQuickItem *item : visibleItems(root, objectName)) {
        if (item->isEnabled())
            return item;
    }
    return nullptr;
}

// A click where the window shows the button; one scrolled out of view is
// pressed through its signal, as a keyboard user would.
void press(QQuickWindow *window, QQuickItem *button)
{
    // Nothing is pressed for a null button; the check made by the caller has reported it, and the
    // run goes on.
    if (!button)
        return;
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    // Only the centre decides. A button that is partly cut off but has its centre inside the
    // window still gets a real click.
    if (QRectF(QPointF(0, 0), QSizeF(window->size())).contains(centre))
        click(window, button);
    else
        QMetaObject::invokeMethod(button, "clicked");
}

// Sorted by the time of the last change, oldest first, which the search for the new export relies
// on. Subfolders are not entered.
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

// The pages as the steps below meet them: 0 fields of usage, 1 test list, 2 preparations, 3
// stabilization, 4 measurement, 5 share page.
int stackPage(QQuickItem *applet)
{
    return applet->property("currentStackSelectionPageIndex").toInt();
}

// Writes the row keys as one text such as "0,1,4", each key once, so that a failed comparison
// shows which rows were there.
QString keysText(const Tamvorin::MeasurementEntityMultiMap &rows)
{
    QStringList keys;
    for (int key : rows.uniqueKeys())
        keys << QString::number(key);
    return keys.join(QLatin1Char(','));
}

// Follows the applet's pages in order, each step building on the state left by the one before. The
// prefix starts each message and picture name, so runs with different prefixes can write to the
// same folder without replacing each other's pictures.
void runTest(QQuickWindow *window, QQuickItem *applet, PressureTestsAppletController *controller, const QDir &output,
             const QString &prefix)
{
    QQuickItem *root = window->contentItem();
    PressureTestsDataProvider *provider = controller->pressureTestsDataProvider();
    controller->setExpertMode(false);

    // Field of usage.
    check(waitFor([&]() { return stackPage(applet) == 0; }, 10000), prefix + ": the applet opens on its fields of usage");
    QQuickItem *field = nullptr;
    // The field is taken by its position, the first one; the controller is asked after the press
    // whether that really was natural gas.
    check(waitFor([&]() { return (field = enabledButton(root, QStringLiteral("normativeField_0"))) != nullptr; }, 10000),
          prefix + ": the fields of usage are listed");
    runFor(600);
    shoot(window, output, prefix + QStringLiteral("_1_field.png"));
    press(window, field);
    check(waitFor([&]() { return stackPage(applet) == 1; }, 5000), prefix + ": the test list shows");
    check(controller->currentTestObject() == QLatin1String("Natural gas"), prefix + ": natural gas is chosen");

    // The DVGW tightness test.
    Tamvorin::FilterProxyModel *tests = controller->filteredPressureTestsDataModel();
    int row = -1;
    // The test is searched by its id because its row depends on what the filter lets through. The
    // row found here is also the number in the object names of the entry and its button. With no
    // model or no match it stays -1.
    for (int i = 0; tests && i < tests->rowCount(); ++i) {
        auto *test = qobject_cast<TamvorinUi::PressureTestDescription *>(tests->objectAt(i));
        if (test && test->testId() == QLatin1String("1_2"))
            row = i;
    }
    check(row >= 0, prefix + ": the list holds the DVGW tightness test");
    // With row -1 the name becomes "normativeTest_-1", which should match no entry, and value(0)
    // then gives null.
    QQuickItem *entry = visibleItems(root, QStringLiteral("normativeTest_%1").arg(row)).value(0);
    check(entry != nullptr, prefix + ": the test's entry shows");
    // The entry's head, as a tap on it reports.
    if (entry)
        QMetaObject::invokeMethod(entry, "clicked");
    check(waitFor([&]() { return enabledButton(root, QStringLiteral("normativeSelectButton_%1").arg(row)) != nullptr; },
                  5000),
          prefix + ": \"Select\" is offered for the gas line");
    shoot(window, output, prefix + QStringLiteral("_2_test.png"));
    check(waitFor([&]() { return stackPage(applet) == 2; }, 5000), prefix + ": the preparations show");
    check(controller->selectedPressureTest() && controller->selectedPressureTest()->testId() == QLatin1String("1_2"),
          prefix + ": the test is chosen");

    // Preparations: the last step with the gauge, the pressure inside the window.
    check(waitFor([&]() {
              const double p = controller->currentPressureValue();
              // The start window runs from 150 hPa up to, but not including, 10 % more.
              // Multiplying both sides by ten avoids the inexact factor 1.1: 164.9 gives 1649 <
              // 1650 and passes, 165 gives 1650 and does not.
              return p >= 150.0 && p * 10 < 150.0 * 11;
          }, 40000),
          prefix + QStringLiteral(": the line holds the test pressure (%1)").arg(controller->currentPressureValue()));
    QObject *wizard = applet->property("preparationWizard").value<QObject *>();
    check(wizard != nullptr, prefix + ": the preparation wizard is made");
    // Without the wizard there is neither a gauge nor a Start button to go on with, so the
    // remaining steps are left out.
    if (!wizard)
        return;
    // Jumps straight to the last step: with four steps the count is 4 and the index 3. The steps
    // between are not visited.
    wizard->setProperty("currentIndex", wizard->property("count").toInt() - 1);
    runFor(1500);
    QObject *gauge = wizard->property("gauge").value<QObject *>();
    // The colour is compared exactly, so a change to the gauge's green in the applet has to be
    // repeated here.
    check(gauge && gauge->property("progressColor").value<QColor>() == QColor(QStringLiteral("#50FA7B")),
          prefix + ": the gauge is green");
    shoot(window, output, prefix + QStringLiteral("_3_preparations.png"));

    QQuickItem *start = nullptr;
    check(waitFor([&]() { return (start = enabledButton(root, QStringLiteral("wizardFinishButton"))) != nullptr; },
                  5000),
          prefix + ": Start is offered");
    press(window, start);
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::PreMeasurement; }, 5000),
          prefix + ": Start begins the stabilization");
    // The controller's state and the visible page are awaited separately, because the first could
    // change without the view following.
    check(waitFor([&]() { return stackPage(applet) == 3; }, 5000), prefix + ": the stabilization page shows");
    runFor(4000);
    shoot(window, output, prefix + QStringLiteral("_4_stabilization.png"));
    QQuickItem *skip = nullptr;
    check(waitFor([&]() { return (skip = enabledButton(root, QStringLiteral("normativeSkipButton"))) != nullptr; }, 5000),
          prefix + ": Skip is offered");
    // Skip ends the stabilization early, so the run does not have to wait for its full duration.
    press(window, skip);
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::Measurement; }, 5000),
          prefix + ": the measurement runs");
    check(waitFor([&]() { return stackPage(applet) == 4; }, 5000), prefix + ": the measurement page shows");
    runFor(5000);
    shoot(window, output, prefix + QStringLiteral("_5_measurement.png"));
    QQuickItem *stop = nullptr;
    check(waitFor([&]() { return (stop = enabledButton(root, QStringLiteral("normativeStopButton"))) != nullptr; }, 5000),
          prefix + ": Stop is offered");
    press(window, stop);
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::PostMeasurement; }, 5000),
          prefix + ": Stop ends the measurement");
    runFor(1000);

    const Tamvorin::MeasurementEntityMultiMap result = provider->currentData();
    const QList<int> expected{0, 1, 4, 6, 8, 10, 11, 12, 13, 14, 15, 17};
    // uniqueKeys() is sorted, so the expected keys must be listed in ascending order. The message
    // carries the keys actually found.
    check(result.uniqueKeys() == expected, prefix + QStringLiteral(": the result rows (%1)").arg(keysText(result)));
    shoot(window, output, prefix + QStringLiteral("_6_result.png"));

    // The share page, preset from the verdict.
    QQuickItem *accept = enabledButton(root, QStringLiteral("acceptActionButton"));
    check(accept != nullptr, prefix + ": the accept button is offered");
    press(window, accept);
    check(waitFor([&]() { return stackPage(applet) == 5; }, 5000), prefix + ": the share page shows");
    runFor(800);
    QObject *share = applet->property("sharePage").value<QObject *>();
    // The fallback -2 stands for a missing share page. It differs from both valid presets and from
    // -1, the usual Qt index for "nothing selected".
    const int preset = share ? share->property("measurementResultChooserCurrentIndex").toInt() : -2;
    // A passed test must preset entry 0 and a failed one entry 1. Either verdict is accepted; what
    // counts is that the page agrees with the controller.
    check(preset == (controller->pressureTestSuccessful() ? 0 : 1),
          prefix + QStringLiteral(": the result is preset from the verdict (%1)").arg(preset));
    shoot(window, output, prefix + QStringLiteral("_7_share.png"));

    const QString exports = QDir(TamvorinUi::FolderShareService::defaultFolder()).absolutePath();
    // The listing from before the export tells the new file from those of earlier runs.
    const QStringList before = csvFiles(exports);
    const int shared = controller->shareMeasurement(QStringLiteral("CSV"));
    check(shared == 0, prefix + QStringLiteral(": the CSV export succeeds (%1)").arg(shared));
    QString file;
    // The file is awaited for up to 10 seconds. If several new ones turn up, the last in the list,
    // and so the newest, is kept.
    waitFor([&]() {
        for (const QString &path : csvFiles(exports)) {
            if (!before.contains(path))
                file = path;
        }
        return !file.isEmpty();
    }, 10000);
    QString problem;
    const QList<QStringList> rows = pythonCsvRows(file, problem);
    check(problem.isEmpty(), prefix + QStringLiteral(": python3 reads the CSV %1 %2").arg(file, problem));
    const bool difference = std::any_of(rows.cbegin(), rows.cend(), [](const QStringList &row) {
        bool number = false;
        row.value(2).toDouble(&number);
        return row.size() >= 4 && number && !row.value(0).isEmpty();
    });
    check(difference, prefix + ": the CSV holds the phases' pressures as numbers");
}

} // namespace

// Returns 2 when the window is not shown, 1 when the preparation or a check fails, and otherwise
// 0.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDir output;
    if (!prepareProgramRun(application, "normative pressure tests screenshots", &output))
        return 1;
    // Argument 1 is the output folder and argument 2 the prefix; without it the pictures are named
    // "normative_1_field.png" and so on.
    const QString prefix = application.arguments().value(2, QStringLiteral("normative"));

    // Parsed from a fixed list and not from this program's arguments, which have a different
    // meaning.
    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(
            QStringList{QStringLiteral("tamvorin-link"), QStringLiteral("--library-view")});
    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
    auto *window = showRootWindow(view);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();

    QQuickItem *applet = nullptr;
    // The helper connects the demo line and opens the applet in one go. It returns a text
    // describing the failure, empty on success, and hands the applet's item back through the last
    // argument.
    const QString failure = openAppletOnDemo(window, devices, QStringLiteral("Demo QORBs GL33"), "measurementApplets",
                                             "normativePressureTestsAppletLoader", "normativePressureTestsApplet",
                                             &applet);
    check(failure.isEmpty(), QStringLiteral("the normative pressure tests open on the gas line: %1").arg(failure));
    auto *controller = qobject_cast<PressureTestsAppletController *>(
            appletController(view.rootObject(), "measurementApplets", "normativePressureTestsAppletLoader"));
    check(controller != nullptr, "the root view lists the normative pressure tests");
    // Both pointers are used untested inside runTest. If one is missing the test is left out, but
    // the shutdown below still runs and the failed check decides the exit code.
    if (applet && controller)
        runTest(window, applet, controller, output, prefix);

    // Called directly because no exec() runs here that would end with the application's quit
    // signal. Doing it before the count lets warnings from the shutdown fail the run too.
    view.controller()->onAboutToQuit();
    check(programWarnings == 0, QStringLiteral("no warnings (%1)").arg(programWarnings));
    return showcaseFailures == 0 ? 0 : 1;
}
