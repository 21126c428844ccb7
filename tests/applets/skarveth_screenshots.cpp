// The road of a technician, in the program's real root view on a virtual
// display: on the "Connections" page switch the demo transport on, search,
// press the button of the demo analyser "33445566"; open the live-data applet,
// let the values come in, and write screenshots of its data page, of
// its graph page while it records, and of its share page.
//
//   tamvorin_skarveth_screenshots <output folder>
//
// Writes skarveth_connected.png, skarveth_data.png, skarveth_graph.png and
// skarveth_share.png.
// Exits non-zero when a step fails, no values arrive, or the QML engine warns.

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"

namespace {

using namespace TamvorinTest;

int fail(const char *what)
{
    std::fprintf(stderr, "skarveth screenshots: %s\n", what);
    return 1;
}

// A screenshot at once, its path on the standard output.
bool save(QQuickWindow *window, const QString &path)
{
    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(path))
        return false;
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(countProgramWarnings);
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    QDir output;
    if (!TamvorinTest::makeScreenshotFolder(application, "skarveth screenshots", &output))
        return 1;

    // A technician who accepted the disclaimer long ago, at a known window size.
    settleAsReturningUser();

    TamvorinApplication::TamvorinLinkViewQml view(&application);
    auto *window = showRootWindow(view, QSize(1400, 900));
    if (!window)
        return fail("the root view is no window");
    if (!waitFor([window]() { return window->isExposed(); }, 10000))
        return fail("the window was not shown");

    // The connection page: Demo on, search, press the analyser's button.
    QQuickItem *root = window->contentItem();
    switch (pressDemoInstrument(window, QStringLiteral("Demo DORVANTIX R2x"))) {
    case DemoSearch::NoDemoTransport:
        return fail("the Connections page does not list the demo transport");
    case DemoSearch::NoSearchButton:
        return fail("no search button");
    case DemoSearch::NotListed:
        return fail("the search did not list the demo analyser");
    case DemoSearch::ButtonGone:
        return fail("the demo analyser's button went away");
    case DemoSearch::Pressed:
        break;
    }
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();
    if (!waitFor([devices]() { return isConnectedTo(devices, QStringLiteral("06-46-00003")); }, 15000))
        return fail("the demo analyser did not connect");
    if (!save(window, output.filePath(QStringLiteral("skarveth_connected.png"))))
        return fail("the connection page could not be saved");

    // The start page follows the connected instrument; its first button
    // opens the live-data applet.
    if (!waitFor([&]() { return !visibleItems(root, QStringLiteral("appletButton0")).isEmpty(); }, 10000))
        return fail("the start page did not offer the live-data applet");
    runFor(1000);
    if (!save(window, output.filePath(QStringLiteral("skarveth_startpage.png"))))
        return fail("the start page could not be saved");
    click(window, visibleItems(root, QStringLiteral("appletButton0")).value(0));
    QObject *applet = nullptr;
    if (!waitFor(
            [&]() {
                applet = findObject(window, "skarvethApplet");
                return applet && applet->property("visible").toBool();
            },
            10000))
        return fail("the live-data applet did not open");
    auto *controller = applet->property("appletController").value<QObject *>();
    if (!controller)
        return fail("the applet has no controller");
    if (!waitFor([controller]() { return controller->property("hasMeasurementData").toBool(); }, 15000))
        return fail("no values reached the applet");
    runFor(4000); // a few updates, and the charts' channels

    if (!save(window, output.filePath(QStringLiteral("skarveth_data.png"))))
        return fail("the data page could not be saved");

    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(1)),
                              Q_ARG(QVariant, QVariant(0)));
    runFor(2000);
    // The graph page's start button: the recording of the series begins.
    QObject *graphPage = findObject(applet, "skarvethGraphPage");
    QObject *startButton = graphPage ? graphPage->property("startGraphButton").value<QObject *>() : nullptr;
    if (!startButton)
        return fail("the graph page has no start button");
    QMetaObject::invokeMethod(startButton, "clicked");
    if (!waitFor([controller]() { return controller->property("workflowState").toInt() == 3; }, 5000))
        return fail("the measurement did not start");
    runFor(8000);
    if (applet->property("currentAppletPageIndex").toInt() != 1)
        return fail("the graph page did not open");
    if (!save(window, output.filePath(QStringLiteral("skarveth_graph.png"))))
        return fail("the graph page could not be saved");

    QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(2)),
                              Q_ARG(QVariant, QVariant(0)));
    runFor(1500);
    if (!save(window, output.filePath(QStringLiteral("skarveth_share.png"))))
        return fail("the share page could not be saved");

    devices->device()->disconnectDevice();
    runFor(1000);
    if (programWarnings > 0) {
        std::fprintf(stderr, "skarveth screenshots: %d warnings\n", programWarnings);
        return 1;
    }
    return 0;
}
