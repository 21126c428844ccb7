// Starts the program's own view (controller, transports, root QML) in a real
// window, accepts the disclaimer as a user would have done before, opens the
// "Connections" page, switches the demo transport on, searches, connects the
// strongest instrument, follows it to the start page and back, and writes a
// screenshot after each step, the status log beside them. Exit code 1 when a
// step does not show what it should: the demo instruments of this edition's
// device line strongest first (the sensor modules are filtered out), the
// connected state, the start page after the connect, the battery on the
// button, the instrument's header, the log lines.
//
//   tamvorin_program_connection_shots <output folder>

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"
#include "libraries/TamvorinUi/connection/ConnectionControlQml.h"
#include "libraries/TamvorinUi/connection/DeviceControlQml.h"
#include "libraries/TamvorinUi/connection/StatusViewQml.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>
#include <functional>

#include "tests/support/ProgramWindowDriver.h"

namespace {

using TamvorinTest::anyItem;
using TamvorinTest::check;
using TamvorinTest::click;
using TamvorinTest::grab;
using TamvorinTest::waitFor;
using TamvorinTest::visibleItems;

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    TamvorinApplication::selectGraphicsBackend();
    const QString outDir = application.arguments().value(1, QStringLiteral("."));
    QDir().mkpath(outDir);
    // A technician who has used the program before: disclaimer accepted,
    // a window large enough for the page; the transport choice is fresh.
    TamvorinTest::settleAsReturningUser(true);

    TamvorinApplication::TamvorinLinkViewQml view(&application);
    auto *window = TamvorinTest::showRootWindow(view);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    QQuickItem *root = window->contentItem();
    TamvorinUi::ConnectionControlQml *connectionControl = view.connectionControl();
    TamvorinUi::DeviceControlQml *deviceControl = view.deviceControl();

    // The desktop opens on the "Connections" page.
    auto demoBox = [root]() { return TamvorinTest::demoTransportBox(root); };
    waitFor([&]() { return demoBox() != nullptr; }, 15000);
    check(demoBox() != nullptr, "the Connections page lists the demo transport");
    QTest::qWait(1500); // the transports' first reset
    grab(window, outDir + "/program_connections_1_start.png");

    check(demoBox() && !demoBox()->property("checked").toBool(), "the demo transport starts switched off");
    if (QQuickItem *box = demoBox())
        click(window, box);
    check(connectionControl->getIsConnectionChecked(3), "the demo transport is switched on");
    {
        QSettings settings;
        check(settings.value(QStringLiteral("ConnectionControl/ConnectionDemo")).toBool(),
              "the choice is stored under \"ConnectionDemo\"");
    }
    const QList<QQuickItem *> searchButtons = visibleItems(root, QStringLiteral("searchButton"));
    check(searchButtons.size() == 1, "one search button");
    if (!searchButtons.isEmpty())
        click(window, searchButtons.first());

    // The edition's device line only, strongest first (10, 5, 1).
    const QStringList expected = {"Demo DORVANTIX R2x", "Demo AZUVANTIX R2", "Demo M4175 R2"};
    auto firstLines = [&]() {
        QStringList names;
        for (const QString &text : deviceControl->deviceButtonNames())
            names.append(text.section(QStringLiteral("\r\n"), 0, 0));
        return names;
    };
    auto ordered = [&]() { return firstLines() == expected; };
    waitFor(ordered, 15000);
    check(ordered(), "demo instruments by signal strength: " + firstLines().join(", "));
    waitFor([&]() { return visibleItems(root, QStringLiteral("deviceButton")).size() == 3; }, 5000);
    grab(window, outDir + "/program_connections_2_found.png");

    QList<QQuickItem *> buttons = visibleItems(root, QStringLiteral("deviceButton"));
    check(buttons.size() == 3, QStringLiteral("three device buttons shown (%1)").arg(buttons.size()));
    QQuickItem *module = nullptr;
    for (QQuickItem *button : buttons) {
        if (button->property("text").toString().startsWith(QLatin1String("Demo DORVANTIX R2x\n")))
            module = button;
    }
    check(module != nullptr, "a button for \"Demo DORVANTIX R2x\"");
    if (module)
        click(window, module);
    QQuickItem *icon = module ? anyItem(module, QStringLiteral("deviceStatusIcon")) : nullptr;
    QQuickItem *battery = module ? anyItem(module, QStringLiteral("deviceBattery")) : nullptr;
    waitFor([&]() { return icon && icon->property("state").toString() == QLatin1String("success"); }, 8000);
    Tamvorin::Device *device = view.controller()->deviceProvider()->device();
    check(device && device->isConnected(), "the instrument is connected");
    check(icon && icon->property("state").toString() == QLatin1String("success"),
          "its button shows the connected state");

    // A suitable instrument takes the technician on to the start page a
    // second later; the drawer's "Connections" entry leads back.
    auto shownApplet = [window]() { return TamvorinTest::shownAppletTitle(window); };
    waitFor([&]() { return shownApplet() == QLatin1String("Applets"); }, 8000);
    check(shownApplet() == QLatin1String("Applets"), "the start page follows the connected instrument");
    grab(window, outDir + "/program_connections_3_startpage.png");
    QMetaObject::invokeMethod(window, "activateConnectionPage");
    waitFor([&]() { return shownApplet() == QLatin1String("Connections"); }, 8000);
    check(shownApplet() == QLatin1String("Connections"), "the Connections page shows again");
    // The page was built anew: its device button is found again.
    auto connectedButton = [root]() { return TamvorinTest::deviceButton(root, QStringLiteral("Demo DORVANTIX R2x\n")); };
    waitFor([&]() { return connectedButton() != nullptr; }, 8000);
    module = connectedButton();
    check(module != nullptr, "the connected instrument keeps its button");
    icon = module ? anyItem(module, QStringLiteral("deviceStatusIcon")) : nullptr;
    battery = module ? anyItem(module, QStringLiteral("deviceBattery")) : nullptr;
    check(icon && icon->property("state").toString() == QLatin1String("success"),
          "its button still shows the connected state");
    // The gauge follows what the instrument reports; an instrument of this
    // line that reports no level (-1) shows none.
    auto batteryFollowsDevice = [&]() {
        const int level = device ? device->batteryLevel() : -1;
        return battery && battery->isVisible() == (level >= 0)
                && (level < 0 || battery->property("value").toInt() == level);
    };
    waitFor([&]() { return battery && battery->isVisible(); }, 8000);
    check(batteryFollowsDevice(), QStringLiteral("its button's battery gauge follows the instrument (level %1, %2)")
                                          .arg(device ? device->batteryLevel() : -1)
                                          .arg(battery && battery->isVisible() ? QStringLiteral("shown")
                                                                               : QStringLiteral("hidden")));
    auto headerShown = [&]() {
        for (QQuickItem *info : visibleItems(root, QStringLiteral("deviceDataView"))) {
            if (!visibleItems(info, QStringLiteral("dataViewField")).isEmpty())
                return true;
        }
        return false;
    };
    waitFor(headerShown, 20000);
    check(headerShown(), "the device information shows its header");
    grab(window, outDir + "/program_connections_4_connected.png");

    const QString log = view.statusView()->text();
    QFile logFile(outDir + "/program_status_log.txt");
    if (logFile.open(QIODevice::WriteOnly | QIODevice::Text))
        logFile.write(log.toUtf8());
    check(log.contains(QLatin1String(": Demo: Searching devices...")), "the log shows the demo search beginning");
    check(log.contains(QLatin1String(": Demo: Searching devices succeed.")), "the log shows the demo search ending");
    check(log.contains(QLatin1String(": Demo: Demo DORVANTIX R2x: Connecting device succeed.")),
          "the log shows the connect with the instrument's name");
    std::fprintf(stderr, "%s", qPrintable(log));

    // Leave as the program does: instruments disconnected, settings kept.
    view.controller()->onAboutToQuit();
    return TamvorinTest::showcaseFailures == 0 ? 0 : 1;
}
