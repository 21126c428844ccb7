// The hydraulic-balancing applet as a technician uses it, in the library view
// (as "tamvorin-link --library-view") in a real window: the demo transport
// on, the demo module "2" (a 385 differential-pressure module) connected,
// the start page offering "Hydraulic Balancing", the applet opened from there.
// A valve with a presetting table: chosen in the boxes, zero point, Start,
// the presetting slider changing Kv value and adjustment, Stop, the share
// page and the CSV export read back with python3's csv. Then a static valve:
// Start, Stop and the adjustment dialog, whose value becomes the report's.
//
//   tamvorin_hydraulicbalancing_screenshots <output folder>
//
// Writes hydraulicbalancing_1_valve.png … hydraulicbalancing_7_adjustment.png.
// Exits non-zero when a step does not show what it should or the QML engine warns.

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/hydraulicbalancing/HydraulicBalancingAppletController.h"
#include "applets/measurement/hydraulicbalancing/HydraulicBalancingDataProvider.h"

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
using TamvorinUi::HydraulicBalancingAppletController;
using TamvorinUi::HydraulicBalancingDataProvider;

// Fetches the rows anew on each call, so a wait that polls through it sees the values as they
// change.
Tamvorin::MeasurementEntityMultiMap shownRows(HydraulicBalancingAppletController *controller)
{
    return controller->hydraulicBalancingDataProvider()->currentData();
}

// Chooses the entry of a valve box by its position, as a click in its list does.
bool choose(QQuickItem *root, const char *box, int index)
{
    QQuickItem *item = anyItem(root, QString::fromLatin1(box));
    if (!item)
        return false;
    item->setProperty("currentIndex", index);
    // The index is read back, so a box that ends up on another entry counts as a failed choice.
    return item->property("currentIndex").toInt() == index;
}

// Waits up to 10 s until the item is both visible and enabled, looking it up again on each poll
// because QML may create it late. A disabled item is never clicked, since the click would do
// nothing and the failure would only show later.
bool clickItem(QQuickWindow *window, QQuickItem *root, const char *name)
{
    QQuickItem *item = nullptr;
    waitFor([&]() {
        item = visibleItems(root, QString::fromLatin1(name)).value(0);
        return item && item->isEnabled();
    }, 10000);
    if (!item || !item->isEnabled())
        return false;
    click(window, item);
    return true;
}

// Chooses manufacturer, its first type and that type's first design.
bool chooseValve(QQuickItem *root, HydraulicBalancingAppletController *controller, const QString &manufacturer)
{
    // The position in the controller's list serves as the position in the box. indexOf gives -1
    // for an unknown name, and 0 is refused as well: the first type and design are taken at index
    // 1, so entry 0 is not a valve choice.
    const int index = int(controller->valveManufacturerList().indexOf(manufacturer));
    // The order matters: the types belong to the manufacturer and the designs to the type. The
    // chain stops at the first box that fails.
    const bool chosen = index > 0 && choose(root, "hydraulicBalancingManufacturerBox", index)
                        && choose(root, "hydraulicBalancingTypeBox", 1) && choose(root, "hydraulicBalancingDesignBox", 1);
    runFor(400); // the look-up of the type, the slider's 20 ms
    return chosen;
}

// Jumps straight to the wizard's fifth step, index 4, where the finish button is. True only when
// the button was clicked, the measurement state came and the applet then moved to page 1 by
// itself.
bool startAndWait(QQuickWindow *window, QQuickItem *root, QObject *applet, HydraulicBalancingAppletController *controller)
{
    QObject *wizard = applet->property("wizard").value<QObject *>();
    if (wizard)
        wizard->setProperty("currentIndex", 4);
    runFor(400);
    return clickItem(window, root, "wizardFinishButton")
            && waitFor([&]() { return controller->workflowState() == WorkflowState::Measurement; }, 5000)
            && waitFor([&]() { return applet->property("currentAppletPageIndex").toInt() == 1; }, 5000);
}

// Gives paths that include the folder, so the result can be opened directly. Subfolders are not
// entered and the order is not defined.
QStringList csvFilesIn(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.csv")}, QDir::Files);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

// One run from top to bottom in which each step builds on the one before. Failed checks are
// counted and the run goes on; it leaves early only when the window, the start page's offer, the
// applet or its controller is missing.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDir output;
    if (!prepareProgramRun(application, "hydraulic balancing screenshots", &output))
        return 1;

    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(
            QStringList{QStringLiteral("tamvorin-link"), QStringLiteral("--library-view")});
    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
    auto *window = showRootWindow(view);
    // Pictures and clicks need a window that is really on screen, so the run ends here with 2 when
    // it is not.
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    QQuickItem *root = window->contentItem();
    // One level above the content item where there is one. Used only to look for the dialog's
    // field, which may lie beside the page content and not inside it.
    QQuickItem *windowRoot = root->parentItem() ? root->parentItem() : root;
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();

    check(pressDemoInstrument(window, QStringLiteral("Demo QORBs HB88")) == DemoSearch::Pressed,
          "the Connections page offers the demo module \"2\"");
    // A connection alone is not enough: the serial number shows that the module's own data have
    // arrived. The connection is tested first, so the device is not used before it is there.
    check(waitFor([devices]() { return isConnectedTo(devices) && !devices->device()->serialNumber().isEmpty(); }, 30000),
          "the demo module \"2\" connects");
    QQuickItem *offer = startPageButton(window, view.rootObject(), QStringLiteral("Hydraulic Balancing"));
    check(offer != nullptr, "the start page offers Hydraulic Balancing");
    if (!offer)
        return 1;
    click(window, offer);
    QQuickItem *applet = nullptr;
    // The wait also fills in the applet: the lambda assigns it on each poll, so it stays null
    // after a timeout and is caught by the test below.
    check(waitFor([&]() {
              applet = visibleItems(root, QStringLiteral("hydraulicBalancingApplet")).value(0);
              return applet != nullptr;
          }, 15000),
          "the applet opens from the start page");
    auto *controller = qobject_cast<HydraulicBalancingAppletController *>(
            appletController(view.rootObject(), "measurementApplets", "hydraulicBalancingAppletLoader"));
    check(controller != nullptr, "the root view lists the hydraulic-balancing applet");
    if (!applet || !controller)
        return 1;
    // The valve boxes are used only after this state is reached, because the choice belongs to the
    // settings.
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::Settings; }, 10000),
          "the applet waits in its settings");

    // A valve with a presetting table: Danfoss's first series, DN 15.
    check(chooseValve(root, controller, QStringLiteral("Danfoss")), "the valve boxes take Danfoss's first valve");
    // Eight presettings mean indexes 0 to 7. The Kv value awaited next, 2.5, belongs to the last
    // of them; moving the slider to index 3 later has to bring it down to 0.9.
    check(controller->dynamicValveSettingsNeeded() && controller->dynamicValveSettingList().size() == 8,
          "the valve's presetting table is loaded");
    check(waitFor([&]() { return qFuzzyCompare(controller->kvsValue(), 2.5); }, 3000),
          "the Kv value of the last presetting is taken");
    runFor(500);
    shoot(window, output, QStringLiteral("hydraulicbalancing_1_valve.png"));

    // Zero point on step 4.
    QObject *wizard = applet->property("wizard").value<QObject *>();
    // The index counts from 0, so 3 is step 4.
    if (wizard)
        wizard->setProperty("currentIndex", 3);
    runFor(600);
    check(clickItem(window, root, "hydraulicBalancingZeroPointButton"), "the zero-point button is offered");
    // Checked straight after the click, without a wait: zeroing is a passing state, and the 800 ms
    // run below could outlast it.
    check(controller->hydraulicBalancingDataProvider()->isZeroing(), "the zero point restarts the mean with zeros");
    runFor(800);
    shoot(window, output, QStringLiteral("hydraulicbalancing_2_zero.png"));

    // Start; the presetting slider: Kv value and adjustment follow it.
    check(startAndWait(window, root, applet, controller), "Start begins the measurement on the measurement page");
    QQuickItem *slider = nullptr;
    check(waitFor([&]() { return (slider = anyItem(root, QStringLiteral("hydraulicBalancingPresettingSlider"))) != nullptr; }, 5000),
          "the presetting slider shows");
    // The slider's value is an index into the presetting list, not a presetting itself; the text
    // that belongs to it is looked up with the same 3 below.
    if (slider)
        slider->setProperty("value", 3);
    const QString presetting = controller->dynamicValveSettingList().value(3);
    // The adjustment must be right at once, while the Kv value gets up to 3 s because it follows
    // the slider with a delay.
    check(controller->valveAdjustment() == presetting, "the slider sets the adjustment to its presetting");
    check(waitFor([&]() { return qFuzzyCompare(controller->kvsValue(), 0.9); }, 3000), "the slider sets the Kv value");
    check(waitFor([&]() {
              const auto flow = shownRows(controller).value(HydraulicBalancingDataProvider::FlowKey);
              bool number = false;
              flow.value.toDouble(&number);
              return number && flow.description.unit == 32;
          }, 15000),
          "the flow through the valve shows in l/h");
    runFor(3000);
    shoot(window, output, QStringLiteral("hydraulicbalancing_3_measuring.png"));

    check(clickItem(window, root, "hydraulicBalancingStopButton"), "Stop is offered");
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::PostMeasurement; }, 5000),
          "Stop ends the measurement");
    runFor(800);
    check(!applet->property("adjustmentDialog").value<QObject *>()->property("visible").toBool(),
          "a valve with a table asks for no adjustment");
    // Taken once after Stop, so the checks below look at one and the same set of rows, the one the
    // report is made from.
    const auto results = shownRows(controller);
    check(results.value(HydraulicBalancingDataProvider::AdjustmentKey).value == presetting,
          "the report's adjustment is the presetting");
    // Compared as text, unlike the controller's number above: the row has to read exactly "0.9".
    check(results.value(HydraulicBalancingDataProvider::KvsKey).value == QLatin1String("0.9"), "the report's Kvs value");
    shoot(window, output, QStringLiteral("hydraulicbalancing_4_stopped.png"));

    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(2)), Q_ARG(QVariant, QVariant(0)));
    check(waitFor([&]() { return applet->property("currentAppletPageIndex").toInt() == 2; }, 5000), "the share page shows");
    runFor(800);
    shoot(window, output, QStringLiteral("hydraulicbalancing_5_share.png"));

    // The CSV, read back by python3's csv module: a flow column of numbers.
    const QString exports = QDir(TamvorinUi::FolderShareService::defaultFolder()).absolutePath();
    // Returns 0 on success; any other number is put into the message together with the
    // controller's error text.
    const int result = controller->shareMeasurement(QStringLiteral("CSV"));
    check(result == 0, QStringLiteral("the CSV export succeeds (%1 %2)").arg(result).arg(controller->exportErrorText()));
    QStringList csvFiles;
    // Polls the export folder until a CSV file turns up, for up to 10 s.
    waitFor([&]() { return !(csvFiles = csvFilesIn(exports)).isEmpty(); }, 10000);
    QString problem;
    const QList<QStringList> rows = pythonCsvRows(csvFiles.value(0), problem);
    check(problem.isEmpty(), QStringLiteral("python3 reads the CSV %1 %2").arg(csvFiles.value(0), problem));
    const QStringList header = rows.value(0);
    // When no heading starts with "Volume flow", find_if returns the end and the column equals the
    // number of headings: 4 in a header of 4. The loop below then does not run, and the check
    // fails without reading past a row.
    const int column = int(std::find_if(header.cbegin(), header.cend(),
                                        [](const QString &cell) { return cell.startsWith(QLatin1String("Volume flow")); })
                           - header.cbegin());
    int numbers = 0;
    // Starts at 1 to leave out the header row.
    for (int row = 1; column < header.size() && row < rows.size(); ++row) {
        bool number = false;
        rows.at(row).value(column).trimmed().toDouble(&number);
        numbers += number ? 1 : 0;
    }
    check(numbers > 0, QStringLiteral("the CSV carries the flow (%1 rows, header %2)")
                               .arg(rows.size())
                               .arg(header.join(QLatin1Char('|'))));

    // A static valve: ODALIS's first valve; after Stop the adjustment dialog.
    // "New" on the share page, its question answered.
    QMetaObject::invokeMethod(applet->property("sharePageItem").value<QObject *>(), "newMeasurement");
    // When the settings do not come within 3 s, the controller is moved on directly, which takes
    // the place of answering the question. The check below decides whether either way worked.
    if (!waitFor([&]() { return controller->workflowState() == WorkflowState::Settings; }, 3000))
        controller->incrementCurrentWorkflowState();
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::Settings; }, 10000),
          "a new measurement starts in the settings");
    check(waitFor([&]() { return applet->property("currentAppletPageIndex").toInt() == 0; }, 5000),
          "the preparation page shows again");
    check(chooseValve(root, controller, QStringLiteral("ODALIS")), "the valve boxes take ODALIS's first valve");
    // Without a table there is no slider to wait for, so the value is checked at once; the 400 ms
    // spent in choosing the valve have already passed.
    check(!controller->dynamicValveSettingsNeeded() && qFuzzyCompare(controller->kvsValue(), 0.25),
          "a static valve has its Kvs value and no table");
    runFor(500);
    shoot(window, output, QStringLiteral("hydraulicbalancing_6_static.png"));
    check(startAndWait(window, root, applet, controller), "Start begins the measurement of the static valve");
    runFor(2000);
    check(clickItem(window, root, "hydraulicBalancingStopButton"), "Stop is offered for the static valve");
    QObject *dialog = applet->property("adjustmentDialog").value<QObject *>();
    // "opened" turns true only when the dialog has finished appearing, whereas "visible" is
    // already true while it fades in.
    check(waitFor([&]() { return dialog->property("opened").toBool(); }, 5000), "the adjustment dialog opens");
    QQuickItem *field = nullptr;
    // Looks from the level above the content item, since a dialog is not a child of the page it
    // belongs to.
    waitFor([&]() { return (field = anyItem(windowRoot, QStringLiteral("hydraulicBalancingAdjustmentDialogField"))) != nullptr; }, 5000);
    check(field != nullptr, "the dialog offers its field");
    // Typed with a decimal comma on purpose for the checks below: the adjustment is kept as text
    // and has to come back as "2,5", not turned into a number.
    if (field)
        field->setProperty("text", QStringLiteral("2,5"));
    runFor(300);
    shoot(window, output, QStringLiteral("hydraulicbalancing_7_adjustment.png"));
    // Does what the Ok button does. The wait that follows tests "visible", which stays true until
    // the dialog has gone completely.
    QMetaObject::invokeMethod(dialog, "accept");
    check(waitFor([&]() { return !dialog->property("visible").toBool(); }, 5000), "the dialog closes with Ok");
    check(controller->valveAdjustment() == QLatin1String("2,5") && controller->isHold(),
          "the typed adjustment is kept and the result held");
    // The controller's value was checked at once, but the row in the report may follow with the
    // next update, so it gets up to 5 s.
    check(waitFor([&]() { return shownRows(controller).value(HydraulicBalancingDataProvider::AdjustmentKey).value
                                 == QLatin1String("2,5"); }, 5000),
          "the report's adjustment is the typed one");

    // Called by hand, as exec() is not used here, and before the warnings are checked, so those
    // raised while closing are included.
    view.controller()->onAboutToQuit();
    // Warnings go through a check like any other step, so the failure count alone decides the exit
    // code.
    check(programWarnings == 0, QStringLiteral("no warnings (%1)").arg(programWarnings));
    return showcaseFailures == 0 ? 0 : 1;
}
