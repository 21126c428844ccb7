// Shows the connection drawer with the program's controllers on the program's
// transports, switches the demo transport on, searches, connects the first
// instrument and writes a screenshot after each step, the status log beside
// them. Fails (exit code 1) when a step does not show what it should: the demo
// instruments ordered by signal strength, the connected state, the battery
// and the device header, the log lines of the search.
//
//   tamvorin_drawer_showcase <output folder>

#include "core/connection/ConnectionProvider.h"
#include "core/device/DeviceProvider.h"
#include "core/device/DeviceProviderSingleton.h"
#include "libraries/TamvorinUi/connection/ConnectionControlQml.h"
#include "libraries/TamvorinUi/connection/DeviceControlQml.h"
#include "libraries/TamvorinUi/connection/StatusViewQml.h"
#include "libraries/TamvorinUi/dataview/DataViewQmlTypes.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>

#include <cstdio>
#include <functional>

#include "tests/support/QuickWindowDriver.h"

namespace {

using TamvorinTest::check;
using TamvorinTest::click;
using TamvorinTest::grab;
using TamvorinTest::waitFor;
using TamvorinTest::collectItems;

// Searches the window's whole item tree afresh on each call, so it also finds items that QML
// created after an earlier search.
QList<QQuickItem *> itemsNamed(QQuickWindow *window, const QString &name)
{
    return TamvorinTest::visibleItems(window->contentItem(), name);
}

} // namespace

// Runs the drawer through one fixed sequence in which each step builds on the state the previous
// one left. A failed check does not end the run: the later steps guard against missing items, so
// the remaining screenshots and the log are still written. Exit code 2 means the window never came
// up, as opposed to 1 for a step that showed the wrong thing.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    // These names decide which settings QSettings() opens, so they must be set before the clearing
    // below. With names of its own, the showcase empties only its own settings.
    QCoreApplication::setOrganizationName(QStringLiteral("TamvorinShowcase"));
    QCoreApplication::setApplicationName(QStringLiteral("DrawerShowcase"));
    const QString outDir = app.arguments().value(1, QStringLiteral("."));
    QDir().mkpath(outDir);
    QSettings().clear();
    // The organization-wide settings act as a fallback for the application's, so they are emptied
    // as well, before the provider and controllers are built.
    QSettings(QCoreApplication::organizationName(), QString()).clear();

    // The program's transports and controllers, as the view creates them.
    Tamvorin::ConnectionProvider connections({});
    Tamvorin::DeviceProvider devices;
    // Code that reaches the device through the singleton sees the same provider as the
    // controllers.
    Tamvorin::DeviceProviderSingleton::instance()->setDeviceProvider(&devices);
    TamvorinUi::ConnectionControlQml connectionControl(&connections);
    TamvorinUi::DeviceControlQml deviceControl(&connections, &devices, &connectionControl, {4, 3, 2, 1, 5});
    TamvorinUi::StatusViewQml statusView(&connections);
    TamvorinUi::registerDataViewQmlTypes();

    // Declared after the controllers and therefore destroyed before them, so the QML objects bound
    // to them go first.
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.rootContext()->setContextProperty(QStringLiteral("ConnectionController"), &connectionControl);
    engine.rootContext()->setContextProperty(QStringLiteral("DeviceController"), &deviceControl);
    engine.rootContext()->setContextProperty(QStringLiteral("StatusViewController"), &statusView);
    engine.load(QUrl(QStringLiteral("qrc:/showcase/DrawerShowcase.qml")));
    // A QML file that fails to load leaves no root object, and there is nothing to drive.
    if (engine.rootObjects().isEmpty())
        return 2;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    // Clicks and screenshots need a window that is really on screen, so the run waits for its
    // exposure first.
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    QTest::qWait(1500); // the transports' first reset

    grab(window, outDir + "/drawer_1_start.png");

    // Switch on the demo transport and search.
    QQuickItem *demoBox = nullptr;
    // The boxes share one object name, so the transport is told apart by its label.
    for (QQuickItem *box : itemsNamed(window, QStringLiteral("connectionCheckBox"))) {
        if (box->property("text").toString() == QLatin1String("Demo"))
            demoBox = box;
    }
    // The click below toggles the box. Had it started checked, the click would switch the
    // transport off and the search would find no demo instruments.
    check(demoBox && !demoBox->property("checked").toBool(), "the demo transport starts switched off");
    if (demoBox)
        click(window, demoBox);
    // Asks the controller rather than the box, which shows that the click got through from QML; 3
    // is the index of the demo transport.
    check(connectionControl.getIsConnectionChecked(3), "the demo transport is switched on");
    const QList<QQuickItem *> searchButtons = itemsNamed(window, QStringLiteral("searchButton"));
    check(searchButtons.size() == 1, "one search button");
    if (!searchButtons.isEmpty())
        click(window, searchButtons.first());
    // Strongest first (10, 5, 1); the modules share one strength, so
    // their order among themselves is free.
    const QStringList strongest = {"Demo DORVANTIX R2x", "Demo AZUVANTIX R2", "Demo M4175 R2"};
    // Kept in alphabetical order, because ordered() sorts the found names before comparing them
    // with this list.
    QStringList modules = {"Demo QORBs DR13", "Demo QORBs DR36", "Demo QORBs FY83", "Demo QORBs GL33",
                           "Demo QORBs HB88", "Demo QORBs LB13", "Demo QORBs LX39", "Demo QORBs NJ13",
                           "Demo QORBs VT14", "Demo QORBs WD13", "Demo QORBs WG24", "Demo QORBs ZQ13",
                           "Demo QORBs ZQ33"};
    // 3 + 13 = 16 instruments.
    const qsizetype instrumentCount = strongest.size() + modules.size();
    auto firstLines = [&]() {
        QStringList names;
        // A button name has several lines separated by "\r\n"; section 0 to 0 keeps the first,
        // which holds the instrument's name.
        for (const QString &text : deviceControl.deviceButtonNames())
            names.append(text.section(QStringLiteral("\r\n"), 0, 0));
        return names;
    };
    auto ordered = [&]() {
        const QStringList names = firstLines();
        // The size is compared first, so a list that is still filling up counts as not ready and
        // the wait goes on. Surplus instruments fail as well.
        if (names.size() != instrumentCount || names.mid(0, 3) != strongest)
            return false;
        // From the fourth name on, only the set matters: sorting removes the free order of the
        // equally strong modules.
        QStringList rest = names.mid(3);
        rest.sort();
        return rest == modules;
    };
    waitFor(ordered, 10000);
    // Evaluated again after the wait, so a timeout shows up as a failed check that lists the names
    // found so far.
    check(ordered(), "demo instruments by signal strength: " + firstLines().join(", "));
    // The controller's names can be complete before QML has created the buttons, so the buttons
    // get a wait of their own.
    waitFor([&]() { return itemsNamed(window, QStringLiteral("deviceButton")).size() == instrumentCount; }, 5000);
    grab(window, outDir + "/drawer_2_found.png");

    // Connect the sensor module "Demo QORBs DR36".
    QList<QQuickItem *> buttons = itemsNamed(window, QStringLiteral("deviceButton"));
    check(buttons.size() == instrumentCount, QStringLiteral("every demo instrument has its button (%1)").arg(buttons.size()));
    for (int index = 0; index < buttons.size(); ++index) {
        // The line break in the prefix makes the whole first line match, so a longer name with the
        // same beginning is not taken.
        if (buttons.at(index)->property("text").toString().startsWith(QLatin1String("Demo QORBs DR36\n"))) {
            // Moves the entry only in this local list, not in the drawer. From here on
            // buttons.first() is the module to connect, and the steps below rely on that.
            buttons.move(index, 0);
            break;
        }
    }
    if (!buttons.isEmpty())
        click(window, buttons.first());
    QQuickItem *firstIcon = buttons.isEmpty() ? nullptr
                                              : TamvorinTest::anyItem(buttons.first(), QStringLiteral("deviceStatusIcon"));
    // Connecting takes time, so the icon is polled for up to 5 seconds. The checks that follow
    // look at the device and the icon separately, since either could be wrong alone.
    waitFor([&]() { return firstIcon && firstIcon->property("state").toString() == QLatin1String("success"); }, 5000);
    check(devices.device()->isConnected(), "the first instrument is connected");
    check(firstIcon && firstIcon->property("state").toString() == QLatin1String("success"),
          "its button shows the connected state");
    QQuickItem *battery = buttons.isEmpty() ? nullptr
                                            : TamvorinTest::anyItem(buttons.first(), QStringLiteral("deviceBattery"));
    // The battery item is looked up once and then polled for visibility, because it may exist
    // before a charge is shown. A missing item makes the wait run out and is reported as -1 %.
    waitFor([&]() { return battery && battery->isVisible(); }, 8000);
    check(battery && battery->isVisible(), QStringLiteral("its button shows the battery (%1 %)")
                                                   .arg(battery ? battery->property("value").toInt() : -1));
    // The library's gauge: its fill follows the reported charge, red below 20 %.
    if (battery) {
        const int level = battery->property("value").toInt();
        QQuickItem *fill = TamvorinTest::anyItem(battery, QStringLiteral("batteryFill"));
        // A full gauge is 24 pixels wide. 24.0 keeps the division in floating point: a level of 55
        // expects 13.2 pixels, where integers would give 13. The tolerance absorbs rounding.
        check(fill && qAbs(fill->width() - 24.0 * level / 100.0) < 0.01,
              QStringLiteral("the gauge's fill is %1 pixels wide at %2 %")
                  .arg(fill ? fill->width() : -1).arg(level));
        // 19 expects red and 20 already green. QColor("green") is the darker SVG colour, not
        // Qt::green.
        check(battery->property("fillColor").value<QColor>() == QColor(level < 20 ? "red" : "green"),
              "the gauge's colour follows the charge");
    }
    // Looks the view up anew at each poll, since it may appear only after the connection. A view
    // without fields does not count as a header yet.
    auto headerShown = [&]() {
        const QList<QQuickItem *> views = itemsNamed(window, QStringLiteral("deviceDataView"));
        if (views.isEmpty())
            return false;
        QList<QQuickItem *> fields;
        collectItems(views.first(), QStringLiteral("dataViewField"), &fields);
        return !fields.isEmpty();
    };
    waitFor(headerShown, 8000);
    check(headerShown(), "the device information shows its header");
    grab(window, outDir + "/drawer_3_connected.png");
    // The connected module's button with its battery gauge, close up.
    if (!buttons.isEmpty()) {
        QQuickItem *button = buttons.first();
        const QRectF area = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        // toAlignedRect rounds outwards, so a button from 10.4 to 50.2 is cut from 10 to 51 and
        // keeps its partly covered edge pixels.
        const QImage image = window->grabWindow().copy(area.toAlignedRect());
        check(!image.isNull() && image.save(outDir + "/drawer_4_battery.png"), "the button's close-up is written");
    }

    const QString log = statusView.text();
    QFile logFile(outDir + "/status_log.txt");
    if (logFile.open(QIODevice::WriteOnly | QIODevice::Text))
        logFile.write(log.toUtf8());
    // The searched texts start at ": ", so whatever an entry has in front of that is not compared.
    check(log.contains(QLatin1String(": Demo: Searching devices...")), "the log shows the demo search beginning");
    check(log.contains(QLatin1String(": Demo: Searching devices succeed.")), "the log shows the demo search ending");
    // Also confirms that the module picked above was the one connected, and not simply the first
    // button in the list.
    check(log.contains(QLatin1String(": Demo: Demo QORBs DR36: Connecting device succeed.")),
          "the log shows the connect with the instrument's name");
    std::fprintf(stderr, "%s", qPrintable(log));
    return TamvorinTest::showcaseFailures == 0 ? 0 : 1;
}
