// The tightness test and the load test as a technician runs them, in the
// library view (as "tamvorin-link --library-view") in a real window: the demo
// transport on, the demo gas line "333" connected, the start page offering
// "Tightness Test"; the zero point, the settings (gas pipe, medium, line
// volume under a German locale), Start, the stabilization page, Skip, the
// measurement page, Stop, the result rows, the share page and the CSV export
// read back with python3's csv. Then the load test on the same road without
// stabilization, never showing the line-volume field.
//
//   tamvorin_tightness_screenshots <output folder>
//
// Writes tightness_1_settings.png … tightness_5_share.png and
// loadtest_1_settings.png … loadtest_4_share.png.
// Exits non-zero when a step does not show what it should or the QML engine warns.

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/tightness/TightnessAppletController.h"
#include "applets/measurement/tightness/TightnessDataProvider.h"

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
using TamvorinUi::TightnessDataProvider;

// The visible, enabled button of that object name inside root.
QQuickItem *enabledButton(QQuickItem *root, const QString &objectName)
{
    for (QQuickItem *item : visibleItems(root, objectName)) {
        if (item->isEnabled())
            return item;
    }
    return nullptr;
}

// A click on the button where the window shows it; one scrolled out of view
// is pressed through its signal, as a keyboard user would.
void press(QQuickWindow *window, QQuickItem *button)
{
    if (!button)
        return;
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    if (QRectF(QPointF(0, 0), QSizeF(window->size())).contains(centre))
        click(window, button);
    else
        QMetaObject::invokeMethod(button, "clicked");
}

QObject *wizardOf(QQuickItem *applet)
{
    return applet->property("wizard").value<QObject *>();
}

QObject *field(QQuickItem *applet, const char *name)
{
    QObject *wizard = wizardOf(applet);
    return wizard ? wizard->property(name).value<QObject *>() : nullptr;
}

QObject *comboOf(QQuickItem *applet, const char *name)
{
    QObject *item = field(applet, name);
    return item ? item->property("comboBox").value<QObject *>() : nullptr;
}

// The CSV files of the export folder, newest last.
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

// Whether some cell of the CSV (python3's reading) names text.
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

// One test on the open applet: settings, Start, (stabilization, Skip,)
// measurement, Stop, result, share page, CSV. prefix names the shots.
void runTest(QQuickWindow *window, QQuickItem *applet, TamvorinUi::TightnessAppletController *controller,
             const QDir &output, const QString &prefix, bool tightness)
{
    QQuickItem *root = window->contentItem();
    TightnessDataProvider *provider = controller->tightnessDataProvider();
    controller->setExpertMode(true);
    runFor(1000); // the wizard is made again in the new arrangement
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::Settings; }, 15000),
          prefix + ": the applet waits in its settings");
    check(waitFor([&]() {
              bool number = false;
              provider->currentData().value(TightnessDataProvider::PressureRow).value.toDouble(&number);
              return number;
          }, 15000),
          prefix + ": the live pressure shows");

    // Zero point: the gas line reads 0 and is pumped up again.
    QQuickItem *zero = nullptr;
    check(waitFor([&]() { return (zero = enabledButton(root, QStringLiteral("tightnessZeroPointButton"))) != nullptr; },
                  10000),
          prefix + ": the zero-point button is offered");
    press(window, zero);
    const auto pressure = [provider]() {
        bool number = false;
        const double value = provider->currentData().value(TightnessDataProvider::PressureRow).value.toDouble(&number);
        return number ? value : -1.0;
    };
    check(waitFor([&]() { const double p = pressure(); return p >= 0 && p < 50; }, 5000),
          prefix + ": after the zero point the line is pumped up again");
    runFor(2000);

    // Settings under a German locale.
    applet->setProperty("localeName", QStringLiteral("de_DE"));
    runFor(300);
    QObject *lineVolumeField = field(applet, "lineVolumeField");
    check(lineVolumeField && lineVolumeField->property("visible").toBool() == tightness,
          prefix + (tightness ? ": the line volume is asked for" : ": the line volume is never asked for"));
    if (QObject *objects = comboOf(applet, "testObjectField"))
        objects->setProperty("currentIndex", 4);
    if (QObject *mediums = comboOf(applet, "testMediumField"))
        mediums->setProperty("currentIndex", 1);
    runFor(300);
    check(controller->currentTestObjectKey() == QLatin1String("Gas pipe"), prefix + ": the gas pipe is chosen");
    if (tightness) {
        check(controller->currentLineVolumeKey() == QLatin1String("< 100l"),
              prefix + ": the gas pipe takes the first line-volume class");
        check(controller->usePreMeasurement(), prefix + ": the gas pipe stabilizes");
    } else {
        controller->setUsePreMeasurement(false);
    }
    controller->setAllowedPressureLoss(2.0);
    runFor(800);
    shoot(window, output, prefix + QStringLiteral("_1_settings.png"));

    // Start.
    QQuickItem *start = nullptr;
    check(waitFor([&]() { return (start = enabledButton(root, QStringLiteral("expertFinishButton"))) != nullptr; },
                  10000),
          prefix + ": Start is offered");
    press(window, start);
    int shot = 2;
    if (tightness) {
        check(waitFor([&]() { return controller->workflowState() == WorkflowState::PreMeasurement; }, 5000),
              prefix + ": Start begins the stabilization");
        check(waitFor([&]() { return applet->property("currentAppletPageIndex").toInt() == 1; }, 5000),
              prefix + ": the stabilization page shows");
        runFor(4000);
        check(provider->currentData().contains(TightnessDataProvider::StabilizationDifferenceRow),
              prefix + ": the stabilization shows its pressure difference");
        shoot(window, output, prefix + QStringLiteral("_%1_stabilization.png").arg(shot++));
        QQuickItem *skip = nullptr;
        check(waitFor([&]() { return (skip = enabledButton(root, QStringLiteral("tightnessSkipButton"))) != nullptr; },
                      5000),
              prefix + ": Skip is offered");
        press(window, skip);
    }
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::Measurement; }, 5000),
          prefix + ": the measurement runs");
    check(waitFor([&]() { return applet->property("currentAppletPageIndex").toInt() == 2; }, 5000),
          prefix + ": the measurement page shows");
    runFor(5000);
    shoot(window, output, prefix + QStringLiteral("_%1_measurement.png").arg(shot++));
    QQuickItem *stop = nullptr;
    check(waitFor([&]() { return (stop = enabledButton(root, QStringLiteral("tightnessStopButton"))) != nullptr; }, 5000),
          prefix + ": Stop is offered");
    press(window, stop);
    check(waitFor([&]() { return controller->workflowState() == WorkflowState::PostMeasurement; }, 5000),
          prefix + ": Stop ends the measurement");
    runFor(800);

    // The frozen result rows.
    const Tamvorin::MeasurementEntityMultiMap result = provider->currentData();
    // The stabilization time shows while a maximum is set (00:00 without the phase).
    QList<int> expected{0, 1, 4, 6, 10, 11, 14, 15};
    if (tightness)
        expected << 17;
    check(result.uniqueKeys() == expected,
          prefix + QStringLiteral(": the result rows (%1)").arg(
                  [&]() { QStringList keys; for (int key : result.uniqueKeys()) keys << QString::number(key); return keys.join(QLatin1Char(',')); }()));
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(0)), Q_ARG(QVariant, QVariant(0)));
    runFor(800);
    shoot(window, output, prefix + QStringLiteral("_%1_result.png").arg(shot++));

    // The share page and the CSV.
    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(3)), Q_ARG(QVariant, QVariant(0)));
    check(waitFor([&]() { return applet->property("currentAppletPageIndex").toInt() == 3; }, 5000),
          prefix + ": the share page shows");
    runFor(800);
    shoot(window, output, prefix + QStringLiteral("_%1_share.png").arg(shot++));

    const QString exports = QDir(TamvorinUi::FolderShareService::defaultFolder()).absolutePath();
    const QStringList before = csvFiles(exports);
    const int shared = controller->shareMeasurement(QStringLiteral("CSV"));
    check(shared == 0, prefix + QStringLiteral(": the CSV export succeeds (%1)").arg(shared));
    QString file;
    waitFor([&]() {
        const QStringList now = csvFiles(exports);
        for (const QString &path : now) {
            if (!before.contains(path))
                file = path;
        }
        return !file.isEmpty();
    }, 10000);
    QString problem;
    const QList<QStringList> rows = pythonCsvRows(file, problem);
    check(problem.isEmpty(), prefix + QStringLiteral(": python3 reads the CSV %1 %2").arg(file, problem));
    // Both phases' (the load test: the measurement's) start and end pressure and difference.
    QStringList phases{QStringLiteral("Measurement")};
    if (tightness)
        phases.prepend(QStringLiteral("Stabilization"));
    for (const QString &phase : phases) {
        for (const char *name : {"Start pressure", "End pressure", "Pressure difference"}) {
            const bool found = std::any_of(rows.cbegin(), rows.cend(), [&](const QStringList &row) {
                bool number = false;
                row.value(2).toDouble(&number);
                return row.value(0) == phase && row.value(1) == QLatin1String(name) && number;
            });
            check(found, prefix + QStringLiteral(": the CSV holds the %1's \"%2\"").arg(phase, QLatin1String(name)));
        }
    }
    check(!tightness || !csvNames(rows, QStringLiteral("Stabilization;")), prefix + ": the CSV is read as fields");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDir output;
    if (!prepareProgramRun(application, "tightness screenshots", &output))
        return 1;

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
    check(waitFor([devices]() { return isConnectedTo(devices) && !devices->device()->serialNumber().isEmpty(); }, 30000),
          "the demo gas line connects");
    QQuickItem *offer = startPageButton(window, view.rootObject(), QStringLiteral("Tightness Test"));
    check(offer != nullptr, "the start page offers the tightness test");
    if (!offer)
        return 1;
    click(window, offer);
    QQuickItem *applet = nullptr;
    check(waitFor([&]() { return (applet = visibleItems(root, QStringLiteral("tightnessApplet")).value(0)) != nullptr; },
                  15000),
          "the tightness test opens from the start page");
    auto *tightness = qobject_cast<TamvorinUi::TightnessAppletController *>(
            appletController(view.rootObject(), "measurementApplets", "tightnessAppletLoader"));
    check(tightness != nullptr, "the root view lists the tightness test");
    if (!applet || !tightness)
        return 1;
    runTest(window, applet, tightness, output, QStringLiteral("tightness"), true);

    // The load test on the same module.
    QQuickItem *loadApplet = nullptr;
    const int index = appletIndex(window, "measurementApplets", "loadTestAppletLoader");
    check(index >= 0, "the root view lists the load test");
    // Leaving the tightness test asks first.
    QMetaObject::invokeMethod(window, "activateApplicationPage", Q_ARG(QVariant, QVariant(index)));
    QObject *question = nullptr;
    check(waitFor([&]() { return (question = openDialog(window, QStringLiteral("confirmAppletChangeDialog"))) != nullptr; },
                  5000),
          "leaving the tightness test asks first");
    if (question)
        QMetaObject::invokeMethod(question, "accept");
    check(waitFor([&]() {
              loadApplet = visibleItems(root, QStringLiteral("loadTestApplet")).value(0);
              return loadApplet && loadApplet->opacity() > 0.99;
          }, 10000),
          "the load test opens");
    auto *loadTest = qobject_cast<TamvorinUi::TightnessAppletController *>(
            appletController(view.rootObject(), "measurementApplets", "loadTestAppletLoader"));
    if (loadApplet && loadTest)
        runTest(window, loadApplet, loadTest, output, QStringLiteral("loadtest"), false);

    view.controller()->onAboutToQuit();
    check(programWarnings == 0, QStringLiteral("no warnings (%1)").arg(programWarnings));
    return showcaseFailures == 0 ? 0 : 1;
}
