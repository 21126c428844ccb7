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
#include "app/TamvorinLinkController.h"
#include "app/TamvorinLinkViewQml.h"

#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <functional>

#include "tests/support/QuickWindowDriver.h"

namespace {

using TamvorinTest::click;
using TamvorinTest::visibleItems;

int warningCount = 0;

void countWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The machine has no Bluetooth adapter and no way to the update server;
    // Qt and the update check say so, and that is no fault of the view.
    const bool environment = (context.category && QByteArray(context.category).startsWith("qt.bluetooth"))
        || message.contains(QLatin1String("Bluez")) || message.startsWith(QLatin1String("Update check failed:"));
    const bool counted = type != QtDebugMsg && type != QtInfoMsg && !environment;
    if (counted)
        ++warningCount;
    std::fprintf(stderr, "%s%s [%s]\n", counted ? "WARNING: " : "", qPrintable(message),
                 context.category ? context.category : "");
}

// Runs the event loop until the condition holds or the time is up.
bool waitFor(const std::function<bool()> &condition, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

void runFor(int ms)
{
    waitFor([]() { return false; }, ms);
}

int fail(const char *what)
{
    std::fprintf(stderr, "skarveth screenshots: %s\n", what);
    return 1;
}

QObject *findByName(QObject *root, const char *name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == QLatin1String(name))
        return root;
    if (QObject *found = root->findChild<QObject *>(QLatin1String(name)))
        return found;
    // Items of a window hang below its content item.
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        return findByName(window->contentItem(), name);
    return nullptr;
}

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
    qInstallMessageHandler(countWarnings);
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    if (application.arguments().size() < 2)
        return fail("usage: tamvorin_skarveth_screenshots <output folder>");
    const QDir output(application.arguments().at(1));
    if (!QDir().mkpath(output.path()))
        return fail("the output folder cannot be made");

    // A technician who accepted the disclaimer long ago, at a known window size.
    {
        QSettings settings;
        settings.clear();
        settings.beginGroup(TamvorinApplication::TamvorinLinkController::SettingsGroup);
        settings.setValue(QStringLiteral("disclaimerAccepted"), true);
    }

    TamvorinApplication::TamvorinLinkViewQml view(&application);
    view.show();
    auto *window = qobject_cast<QQuickWindow *>(view.rootObject());
    if (!window)
        return fail("the root view is no window");
    window->resize(1400, 900);
    if (!waitFor([window]() { return window->isExposed(); }, 10000))
        return fail("the window was not shown");

    // The connection page: Demo on, search, press the analyser's button.
    QQuickItem *root = window->contentItem();
    auto demoBox = [&]() -> QQuickItem * {
        for (QQuickItem *box : visibleItems(root, QStringLiteral("connectionCheckBox"))) {
            if (box->property("text").toString() == QLatin1String("Demo"))
                return box;
        }
        return nullptr;
    };
    if (!waitFor([&]() { return demoBox() != nullptr; }, 15000))
        return fail("the Connections page does not list the demo transport");
    runFor(1500); // the transports' first reset
    if (demoBox() && !demoBox()->property("checked").toBool())
        click(window, demoBox());
    const QList<QQuickItem *> searchButtons = visibleItems(root, QStringLiteral("searchButton"));
    if (searchButtons.isEmpty())
        return fail("no search button");
    click(window, searchButtons.first());
    auto analyserButton = [&]() -> QQuickItem * {
        for (QQuickItem *button : visibleItems(root, QStringLiteral("deviceButton"))) {
            if (button->property("text").toString().startsWith(QLatin1String("Demo DORVANTIX R2x")))
                return button;
        }
        return nullptr;
    };
    if (!waitFor([&]() { return analyserButton() != nullptr; }, 15000))
        return fail("the search did not list the demo analyser");
    // The buttons are sorted anew as results come in: press only once the
    // search has listed all three analysers and the list stands still.
    waitFor([&]() { return visibleItems(root, QStringLiteral("deviceButton")).size() >= 3; }, 15000);
    QQuickItem *button = nullptr;
    for (int attempt = 0; attempt < 10 && !button; ++attempt) {
        runFor(1000);
        button = analyserButton();
        if (!button)
            waitFor([&]() { return analyserButton() != nullptr; }, 15000);
    }
    if (!button)
        return fail("the demo analyser's button went away");
    click(window, button);
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();
    if (!waitFor([devices]() { return devices->device() && devices->device()->isConnected()
                                      && devices->device()->serialNumber() == QLatin1String("06-46-00003"); },
                 15000))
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
                applet = findByName(window, "skarvethApplet");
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
    QObject *graphPage = findByName(applet, "skarvethGraphPage");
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
    if (warningCount > 0) {
        std::fprintf(stderr, "skarveth screenshots: %d warnings\n", warningCount);
        return 1;
    }
    return 0;
}
