// Starts the program's library view (as "tamvorin-link --library-view"
// would) in a real window, accepts the disclaimer as a user would have done
// before, switches the demo transport on on the "Connections" page,
// searches, connects the sensor module at address "1", follows it to the
// start page and writes a screenshot after each step. Exit code 1 when a step
// does not show what it should: the demo analysers and sensor modules alike,
// strongest first; the connected module; the start page after the connect
// with exactly the applets the view offers for the module.
//
//   tamvorin_library_connection_shots <output folder>

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"
#include "libraries/TamvorinUi/connection/ConnectionControlQml.h"
#include "libraries/TamvorinUi/connection/DeviceControlQml.h"

#include <QApplication>
#include <QDir>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"

namespace {

using TamvorinTest::anyItem;
using TamvorinTest::check;
using TamvorinTest::click;
using TamvorinTest::grab;
using TamvorinTest::visibleItems;
using TamvorinTest::waitFor;

// The first line of a device button's text: the instrument's name.
QString buttonName(const QQuickItem *button)
{
    return button->property("text").toString().section(QLatin1Char('\n'), 0, 0).trimmed();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    TamvorinApplication::selectGraphicsBackend();
    const QString outDir = application.arguments().value(1, QStringLiteral("."));
    QDir().mkpath(outDir);
    TamvorinTest::settleAsReturningUser(true);

    // The command line the technician types.
    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(
            QStringList{ QStringLiteral("tamvorin-link"), QStringLiteral("--library-view") });
    check(options.libraryView, "--library-view chooses the library view");
    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
    auto *window = TamvorinTest::showRootWindow(view);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    QQuickItem *root = window->contentItem();
    TamvorinUi::ConnectionControlQml *connectionControl = view.connectionControl();
    TamvorinUi::DeviceControlQml *deviceControl = view.deviceControl();

    auto shownApplet = [window]() { return TamvorinTest::shownAppletTitle(window); };
    auto demoBox = [root]() { return TamvorinTest::demoTransportBox(root); };
    waitFor([&]() { return shownApplet() == QLatin1String("Connections") && demoBox() != nullptr; }, 15000);
    check(shownApplet() == QLatin1String("Connections"), "the library view opens on \"Connections\"");
    check(demoBox() != nullptr, "the Connections page lists the demo transport");
    QTest::qWait(1500); // the transports' first reset
    grab(window, outDir + "/library_connections_1_start.png");

    if (QQuickItem *box = demoBox())
        click(window, box);
    check(connectionControl->getIsConnectionChecked(3), "the demo transport is switched on");
    const QList<QQuickItem *> searchButtons = visibleItems(root, QStringLiteral("searchButton"));
    check(searchButtons.size() == 1, "one search button");
    if (!searchButtons.isEmpty())
        click(window, searchButtons.first());

    // Analysers and sensor modules alike, strongest first: the analysers at
    // 10, 5 and 1, then the modules (all at 0, in any order).
    const QStringList analysers = { "Demo DORVANTIX R2x", "Demo AZUVANTIX R2", "Demo M4175 R2" };
    const QStringList modules = { "Demo QORBs DR13", "Demo QORBs DR36", "Demo QORBs FY83", "Demo QORBs GL33",
                                  "Demo QORBs HB88", "Demo QORBs LB13", "Demo QORBs LX39", "Demo QORBs NJ13",
                                  "Demo QORBs VT14", "Demo QORBs WD13", "Demo QORBs WG24", "Demo QORBs ZQ13",
                                  "Demo QORBs ZQ33" };
    auto names = [&]() {
        QStringList list;
        for (const QString &text : deviceControl->deviceButtonNames())
            list.append(text.section(QStringLiteral("\r\n"), 0, 0));
        return list;
    };
    auto listed = [&]() {
        const QStringList list = names();
        QStringList found = list.mid(analysers.size());
        found.sort();
        return list.size() == analysers.size() + modules.size() && list.mid(0, analysers.size()) == analysers
                && found == modules;
    };
    const qsizetype expectedCount = analysers.size() + modules.size();
    waitFor(listed, 15000);
    check(listed(), "demo analysers and sensor modules by signal strength: " + names().join(", "));
    waitFor([&]() { return visibleItems(root, QStringLiteral("deviceButton")).size() == expectedCount; }, 5000);
    grab(window, outDir + "/library_connections_2_found.png");

    // The module at address "1".
    auto moduleButton = [&]() -> QQuickItem * {
        for (QQuickItem *button : visibleItems(root, QStringLiteral("deviceButton"))) {
            if (buttonName(button) == QLatin1String("Demo QORBs DR36"))
                return button;
        }
        return nullptr;
    };
    QQuickItem *module = moduleButton();
    check(module != nullptr, "a button for the sensor module \"Demo QORBs DR36\" (address 1)");
    click(window, module);
    QQuickItem *icon = module ? anyItem(module, QStringLiteral("deviceStatusIcon")) : nullptr;
    waitFor([&]() { return icon && icon->property("state").toString() == QLatin1String("success"); }, 8000);
    Tamvorin::Device *device = view.controller()->deviceProvider()->device();
    check(device && device->isConnected(), "the sensor module is connected");
    check(device && device->devicePlatform() == Tamvorin::SelectableDevice::DeviceType_QorbsModule,
          "the connected instrument is a sensor module");
    grab(window, outDir + "/library_connections_3_connected.png");

    // The start page follows the connected module a second later and shows
    // one button per applet the view offers for it.
    waitFor([&]() { return shownApplet() == QLatin1String("Applets"); }, 8000);
    check(shownApplet() == QLatin1String("Applets"), "the start page follows the connected module");
    QStringList offered;
    for (const char *list : { "measurementApplets" }) {
        QQmlListReference applets(window, list);
        for (qsizetype i = 0; i < applets.count(); ++i) {
            if (applets.at(i)->property("currentVisible").toBool())
                offered.append(applets.at(i)->property("title").toString());
        }
    }
    QStringList shown;
    for (QQuickItem *title : visibleItems(root, QStringLiteral("startPageButtonTitle")))
        shown.append(title->property("text").toString());
    check(shown == offered, QStringLiteral("the start page shows the applets offered for the module: [%1]")
                                    .arg(shown.join(QStringLiteral(", "))));
    check(!visibleItems(root, QStringLiteral("chooseAppletLabel")).isEmpty(), "the start page asks for an applet");
    grab(window, outDir + "/library_connections_4_startpage.png");

    view.controller()->onAboutToQuit();
    return TamvorinTest::showcaseFailures == 0 ? 0 : 1;
}
