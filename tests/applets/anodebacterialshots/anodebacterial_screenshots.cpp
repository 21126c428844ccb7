// The anode test and the bacterial load as a technician runs them, in the
// library view (as "tamvorin-link --library-view") in a real window:
//   - Connections → Demo → module "610": the anode test offered and opened,
//     the live current with "Anode OK", "Accept anode status", the share
//     page, the CSV export with the accepted current read back with
//     python3's csv module;
//   - Connections → Demo → module "530" in service mode: the bacterial load,
//     a set value sent from the command row and shown, the share page.
// A screenshot after each step; exit code 1 when a step does not show what
// it should or the QML engine warns.
//
//   tamvorin_anodebacterial_screenshots <output folder>

#include "app/Startup.h"
#include "app/TamvorinLinkController.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/anodetest/AnodeTestAppletController.h"
#include "applets/measurement/anodetest/AnodeTestDataProvider.h"
#include "applets/measurement/bacterialload/BacterialLoadAppletController.h"
#include "applets/measurement/bacterialload/BacterialLoadDataProvider.h"

#include "core/applet/WorkflowState.h"
#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/SharedCsv.h"

using namespace TamvorinTest;

namespace {

template <class Controller>
Controller *controllerOf(QQuickItem *applet)
{
    return applet ? qobject_cast<Controller *>(applet->property("appletController").value<QObject *>()) : nullptr;
}

QQuickItem *visibleItem(QQuickItem *root, const char *name)
{
    return visibleItems(root, QString::fromLatin1(name)).value(0);
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(countProgramWarnings);
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    TamvorinApplication::selectGraphicsBackend();
    const QDir output(application.arguments().value(1, QStringLiteral(".")));
    QDir().mkpath(output.absolutePath());
    settleAsReturningUser(true);

    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(
            QStringList{QStringLiteral("tamvorin-link"), QStringLiteral("--library-view")});
    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
    auto *window = showRootWindow(view);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    QQuickItem *root = window->contentItem();
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();

    // --- anode test on "610" ---
    QQuickItem *anode = nullptr;
    QString road = openAppletOnDemo(window, devices, QStringLiteral("Demo QORBs LB13"), "measurementApplets",
                                    "anodeTestAppletLoader", "anodeTestApplet", &anode);
    check(road.isEmpty(), road.isEmpty() ? QStringLiteral("the anode test opens on the demo module 610") : road);
    auto *anodeController = controllerOf<TamvorinUi::AnodeTestAppletController>(anode);
    if (!anodeController)
        return 1;
    check(waitFor([&]() { return anodeController->hasMeasurementData() && anodeController->anodeCurrentValid(); },
                  15000),
          QStringLiteral("the live current of a working anode shows"));
    check(waitFor([&]() { return visibleItem(root, "anodeTestStatusSection") != nullptr; }, 5000),
          QStringLiteral("the anode status gauge shows"));
    runFor(1200);
    shoot(window, output, QStringLiteral("anodetest_1_live.png"));

    click(window, visibleItem(root, "anodeTestAcceptButton"));
    check(waitFor([&]() { return anode->property("currentAppletPageIndex").toInt() == 1; }, 5000),
          QStringLiteral("accepting the status leads to the share page"));
    runFor(1000);
    shoot(window, output, QStringLiteral("anodetest_2_share.png"));

    // The CSV file the program shares: the accepted current, one row.
    const double accepted = anodeController->anodeCurrent();
    const QString table = exportedCsv(anodeController, QStringLiteral("the anode test"));
    check(table.contains(QStringLiteral("Current [mA]")), QStringLiteral("the CSV names the current in mA"));
    check(table.contains(QString::number(accepted, 'f', 2)) || table.contains(QString::number(accepted)),
          QStringLiteral("the CSV carries the accepted current %1 mA").arg(accepted));

    // Let the module go, back to Connections, as a technician would.
    if (Tamvorin::Device *device = devices->device())
        device->disconnectDevice();
    waitFor([&]() { return !devices->device() || !devices->device()->isConnected(); }, 5000);
    QMetaObject::invokeMethod(window, "activateConnectionPage");
    runFor(1000);

    // --- bacterial load on "530", in service mode ---
    view.controller()->setServiceMode(true);
    QQuickItem *bacterial = nullptr;
    road = openAppletOnDemo(window, devices, QStringLiteral("Demo QORBs ZQ33"), "measurementApplets",
                            "bacterialLoadAppletLoader", "bacterialLoadApplet", &bacterial);
    check(road.isEmpty(), road.isEmpty() ? QStringLiteral("the bacterial load opens on the demo module 530") : road);
    if (!road.isEmpty())
        shoot(window, output, QStringLiteral("bacterialload_0_failed.png"));
    auto *bacterialController = controllerOf<TamvorinUi::BacterialLoadAppletController>(bacterial);
    if (!bacterialController)
        return 1;
    check(waitFor([&]() { return bacterialController->hasMeasurementData()
                                 && qFuzzyCompare(bacterialController->bacterialLoadValue(), 420.0); }, 15000),
          QStringLiteral("the module's bacterial load shows"));
    check(bacterialController->testCommandsAllowed(), QStringLiteral("service mode offers the test commands"));
    runFor(1200);
    shoot(window, output, QStringLiteral("bacterialload_1_live.png"));

    QQuickItem *field = visibleItem(root, "bacterialLoadCommandField");
    check(field != nullptr, QStringLiteral("the command row shows in service mode"));
    if (field)
        field->setProperty("text", QStringLiteral("Z_SV_5532"));
    click(window, visibleItem(root, "bacterialLoadCommandButton"));
    check(waitFor([&]() { return qFuzzyCompare(bacterialController->bacterialLoadValue(), 5532.0); }, 15000),
          QStringLiteral("the set value comes back from the module"));
    runFor(1200);
    shoot(window, output, QStringLiteral("bacterialload_2_setvalue.png"));

    bacterialController->incrementWorkflowState(Tamvorin::WorkflowState::Settings);
    bacterialController->incrementWorkflowState(Tamvorin::WorkflowState::Measurement);
    check(waitFor([&]() { return bacterial->property("currentAppletPageIndex").toInt() == 1; }, 5000),
          QStringLiteral("the bacterial load reaches its share page"));
    runFor(1000);
    shoot(window, output, QStringLiteral("bacterialload_3_share.png"));
    view.controller()->setServiceMode(false);

    view.controller()->onAboutToQuit();
    check(programWarnings == 0, QStringLiteral("no warnings (%1)").arg(programWarnings));
    return showcaseFailures == 0 ? 0 : 1;
}
