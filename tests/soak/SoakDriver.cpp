/*
 * Operates a Qt Quick window as a technician would, with clicks, keys and resizes sent through
 * QTest, first in a fixed walk through applets, dialogs and demo modules and then in random steps
 * until the time is up. Items are looked up by object name or property shortly before they are
 * used, because a press can change the page. Clicks on buttons go through press(), which waits
 * until the target is uncovered, and answerDialogs() clears popups between steps. One seeded
 * random generator feeds the dice, the pauses and the choices. Failed checks are counted and the
 * run goes on; run() returns their number, and summary() reports what was reached.
 */
#include "SoakDriver.h"

#include "SoakItems.h"

#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace TamvorinSoak {

namespace {

// Texts typed into fields: numbers in both notations, words, the empty text
// and a long one.
const QStringList SampleTexts = {
    QStringLiteral("12.5"), QStringLiteral("-3"), QStringLiteral("0,75"), QStringLiteral("abc"),
    QString(), QStringLiteral("Kessel 2 / Keller"), QString(120, QLatin1Char('x')), QStringLiteral("1e9"),
};

// Buttons the soak leaves alone: none of the program's buttons may end it
// or leave the window, so the list only names what a later page might add.
bool isExcluded(const QQuickItem *button)
{
    // The object name must match exactly, so a button without an object name is not excluded.
    const QString name = button->objectName();
    return name == QLatin1String("quitButton");
}

} // namespace

// The generator starts from the given seed, so the same seed yields the same sequence of numbers.
// Which step consumes which number still depends on the dialogs and buttons the window shows at
// that moment, so two runs can drift apart when timing differs.
SoakDriver::SoakDriver(QQuickWindow *window, Tamvorin::DeviceProvider *devices, const Options &options)
    : m_window(window)
    , m_devices(devices)
    , m_options(options)
    , m_random(options.seed)
{
}

// --- run ------------------------------------------------------------------------------

int SoakDriver::run()
{
    // The clock has to run before the first log line, since log() prints the elapsed time and
    // timeIsUp() measures the limit from here. The fixed sweeps therefore use up part of the time
    // meant for random steps.
    m_clock.start();
    log(QStringLiteral("start: %1 s, seed %2").arg(m_options.seconds).arg(m_options.seed));
    settle(1500);
    // A fresh profile starts with the disclaimer and the privacy policy.
    answerDialogs();

    // A missing connection is counted as a failure but does not end the run; the sweeps then walk
    // whatever the window offers without the instrument.
    if (!connectAnalyser())
        fail(QStringLiteral("the demo analyser %1 did not connect").arg(m_options.analyserSerial));

    // Once through everything that can be reached (the extended mode offers
    // applets of its own, the normal mode others), however long that takes,
    // then at random until the time is up.
    sweepWindowDialogs(true);
    sweepApplets();
    if (m_options.collections)
        sweepCollection();
    sweepFrame();
    sweepWindowDialogs(false);
    // Walks only applets whose titles have not been seen yet, that is those that came into reach
    // after the extended mode was expected to be off. Without the argument the whole first sweep
    // would be repeated.
    sweepApplets(true);
    sweepAppletsWithoutInstrument();
    sweepDemoModules();
    while (!timeIsUp())
        randomStep();

    // The last random step may have left a dialog open, and it would cover the buttons the
    // reconnect needs.
    answerDialogs();
    disconnectAndReconnect();
    log(QStringLiteral("end"));
    return m_failures;
}

// Names and counters are sorted so that the order in which the containers hand them out does not
// show in the report. Pages appear as a number only, because their labels are many and long.
QStringList SoakDriver::summary() const
{
    QStringList lines;
    QStringList applets(m_appletsSeen.cbegin(), m_appletsSeen.cend());
    applets.sort();
    lines << QStringLiteral("applets reached: %1").arg(applets.join(QStringLiteral(", ")));
    lines << QStringLiteral("pages reached: %1").arg(m_pagesSeen.size());
    QStringList dialogs(m_dialogsSeen.cbegin(), m_dialogsSeen.cend());
    dialogs.sort();
    lines << QStringLiteral("dialogs answered: %1").arg(dialogs.join(QStringLiteral(", ")));
    QStringList counts;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        counts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    // Sorting works on the finished texts, counter included: "press 120" comes before "press not
    // on top 3", because a digit sorts before a letter.
    counts.sort();
    lines << QStringLiteral("steps: %1").arg(counts.join(QStringLiteral(", ")));
    return lines;
}

// --- connecting ------------------------------------------------------------------------

const QList<SoakDriver::DemoModule> &SoakDriver::demoModules()
{
    // The firmware update of the module is offered with each of them.
    static const QList<DemoModule> modules = {
        {QStringLiteral("Demo QORBs DR36"), QStringLiteral("A10-00001"),
         {QStringLiteral("fwUpdateQorbsModuleAppletLoader"), QStringLiteral("pressureAppletLoader")}},
        {QStringLiteral("Demo QORBs HB88"), QStringLiteral("A10-00002"),
         {QStringLiteral("fwUpdateQorbsModuleAppletLoader"), QStringLiteral("hydraulicBalancingAppletLoader")}},
        {QStringLiteral("Demo QORBs FY83"), QStringLiteral("A10-00003"),
         {QStringLiteral("fwUpdateQorbsModuleAppletLoader"), QStringLiteral("temperatureAppletLoader"),
          QStringLiteral("humidityAppletLoader")}},
        {QStringLiteral("Demo QORBs WG24"), QStringLiteral("AA0-00004"),
         {QStringLiteral("fwUpdateQorbsModuleAppletLoader"), QStringLiteral("pyrovaneAppletLoader"),
          QStringLiteral("thermalDisinfectionAppletLoader"), QStringLiteral("temperatureProfileAppletLoader"),
          QStringLiteral("hygieneFlushingAppletLoader")}},
        {QStringLiteral("Demo QORBs VT14"), QStringLiteral("A10-00211"),
         {QStringLiteral("fwUpdateQorbsModuleAppletLoader"), QStringLiteral("temperatureAppletLoader")}},
        {QStringLiteral("Demo QORBs LB13"), QStringLiteral("A10-00610"), {QStringLiteral("fwUpdateQorbsModuleAppletLoader"), QStringLiteral("anodeTestAppletLoader")}},
        {QStringLiteral("Demo QORBs ZQ33"), QStringLiteral("A10-00530"), {QStringLiteral("fwUpdateQorbsModuleAppletLoader"), QStringLiteral("bacterialLoadAppletLoader")}},
        // Water quality: measurement and calibration mode, the dialog and its wizards.
        {QStringLiteral("Demo QORBs ZQ13"), QStringLiteral("A10-00510"),
         {QStringLiteral("fwUpdateQorbsModuleAppletLoader"), QStringLiteral("waterQualityAppletLoader")}},
        {QStringLiteral("Demo QORBs LX39"), QStringLiteral("A10-00136"),
         {QStringLiteral("fwUpdateQorbsModuleAppletLoader"), QStringLiteral("humidityAppletLoader"),
          QStringLiteral("airQualityAppletLoader")}},
        // The pitot tube: air velocity and volume flow.
        {QStringLiteral("Demo QORBs WD13"), QStringLiteral("A10-00410"),
         {QStringLiteral("fwUpdateQorbsModuleAppletLoader"), QStringLiteral("airFlowAppletLoader")}},
        {QStringLiteral("Demo QORBs NJ13"), QStringLiteral("A10-00110"),
         {QStringLiteral("fwUpdateQorbsModuleAppletLoader"), QStringLiteral("gasLeakageAppletLoader")}},
        {QStringLiteral("Demo QORBs DR13"), QStringLiteral("A10-00310"),
         {QStringLiteral("fwUpdateQorbsModuleAppletLoader"), QStringLiteral("fourPaTestAppletLoader"),
          QStringLiteral("pressureAppletLoader")}},
        // The gas line: tightness and load test, leakage rate, the normative pressure tests.
        {QStringLiteral("Demo QORBs GL33"), QStringLiteral("A10-00333"),
         {QStringLiteral("tightnessAppletLoader"), QStringLiteral("loadTestAppletLoader"),
          QStringLiteral("leakageRateAppletLoader"), QStringLiteral("normativePressureTestsAppletLoader")}},
    };
    // The table is a static built on the first call, so the returned reference stays valid after
    // the function returns.
    return modules;
}

bool SoakDriver::connectAnalyser()
{
    // One text serves both purposes here: it must occur in the text of the analyser's button and
    // also begin the serial number the connected device reports.
    return connectDemo(m_options.analyserSerial, m_options.analyserSerial);
}

// Connects the instrument whose serial number begins with the given text, by way of the
// Connections page: tick Demo, search, press the entry. It returns at once, without counting a
// step, when that instrument is already connected. The result is the device's state at the end,
// not whether the presses succeeded, so a connection that comes in by itself counts too.
bool SoakDriver::connectDemo(const QString &buttonText, const QString &serial)
{
    // The provider is asked for its device on each call, since the device can be another one after
    // a disconnect. Only the beginning is compared: "A10-00001" also accepts a device that reports
    // "A10-00001-7".
    const auto connected = [this, serial]() {
        Tamvorin::Device *device = m_devices ? m_devices->device() : nullptr;
        return device && device->isConnected() && device->serialNumber().startsWith(serial);
    };
    if (connected())
        return true;
    ++m_counts[QStringLiteral("connect")];
    answerDialogs();
    // After a resize burst the window may be too small to show the search
    // and the analyser's button: back to a technician's usual size.
    if (m_window->width() < 1280 || m_window->height() < 800)
        resize(1280, 800);
    // The program itself moves from "Connections" to the start page a second
    // after an instrument it can use connects (also one a press before this
    // asked for): the page is opened again when its search has gone.
    const auto showConnections = [this]() {
        // The first pass opens the page even when a search button is already visible; from the
        // second pass on a visible button is enough. Each pass waits up to five seconds and clears
        // dialogs before the next one.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (attempt > 0 && findVisible(QStringLiteral("searchButton")))
                return true;
            // For this kind activate() does not pass the index on, and the empty title matches
            // whatever applet is shown and is not entered as seen. The proof that the page is
            // there is therefore the search button awaited next.
            activate({QStringLiteral("connection"), 1, QString()});
            if (waitFor([this]() { return findVisible(QStringLiteral("searchButton")) != nullptr; }, 5000))
                return true;
            answerDialogs();
        }
        return false;
    };
    if (!showConnections()) {
        log(QStringLiteral("the Connections page shows no search"));
        return false;
    }
    settle(800);

    // The demo transport must take part.
    QQuickItem *demo = findVisible(QStringLiteral("connectionCheckBox"), [](QQuickItem *box) {
        return box->property("text").toString() == QLatin1String("Demo");
    });
    // A press toggles the box, so it is pressed only while unticked; otherwise this would switch
    // the demo transport off.
    if (demo && !demo->property("checked").toBool())
        press(demo, QStringLiteral("tick Demo"));

    // A function instead of a stored pointer, because the list can be rebuilt or sorted between
    // the search and the press.
    const auto analyserButton = [this, buttonText]() {
        return findVisible(QStringLiteral("deviceButton"), [buttonText](QQuickItem *button) {
            return button->property("text").toString().contains(buttonText);
        });
    };
    // The condition is tested before each attempt, so a connection completed late in the previous
    // one ends the loop without another press. An attempt can last over half a minute: up to 15 s
    // for the button and 15 s for the connection, plus pauses.
    for (int attempt = 0; attempt < 3 && !connected(); ++attempt) {
        // Another instrument (a sensor module the Connections page offered)
        // is let go first, as a technician would.
        Tamvorin::Device *other = m_devices ? m_devices->device() : nullptr;
        if (other && other->isConnected() && !other->serialNumber().startsWith(serial)) {
            log(QStringLiteral("disconnect %1").arg(other->serialNumber()));
            other->disconnectDevice();
            waitFor([&]() { return !m_devices || !m_devices->device() || !m_devices->device()->isConnected(); }, 5000);
            settle(500);
        }
        if (!analyserButton()) {
            // The program may have moved to the start page in the meantime, which takes the search
            // button away, so the page is opened again first.
            if (!findVisible(QStringLiteral("searchButton")))
                showConnections();
            if (QQuickItem *search = findVisible(QStringLiteral("searchButton")))
                press(search, QStringLiteral("search"));
            else
                log(QStringLiteral("no search button and no button of the analyser"));
            waitFor([&]() { return analyserButton() != nullptr; }, 15000);
        }
        // The list is sorted anew while results come in: press once it stands still.
        settle(1500);
        // The button is looked up once more after the pause; the one seen before may have moved or
        // gone while the list was being sorted.
        if (QQuickItem *button = analyserButton())
            press(button, QStringLiteral("connect %1").arg(buttonText));
        waitFor(connected, 15000);
        answerDialogs();
    }
    return connected();
}

// Lets go whatever instrument is connected, a demo module as well as the analyser, and always ends
// with an attempt to connect the analyser. With nothing connected it goes straight to that
// attempt.
void SoakDriver::disconnectAndReconnect()
{
    ++m_counts[QStringLiteral("reconnect")];
    if (m_devices && m_devices->device() && m_devices->device()->isConnected()) {
        log(QStringLiteral("disconnect"));
        m_devices->device()->disconnectDevice();
        // bounded(1500) gives 0 to 1499, so the program is left alone for 500 to 1999 ms and the
        // reconnect meets it at varying moments of its clean-up.
        settle(500 + int(m_random.bounded(1500)));
    }
    if (!connectAnalyser())
        fail(QStringLiteral("the demo analyser did not connect again"));
}

// --- applets ---------------------------------------------------------------------------

QList<SoakDriver::AppletRef> SoakDriver::reachableApplets() const
{
    // The result is a snapshot made of kind, index and title, without pointers to the loaders.
    // Callers can keep it while applets come and go, and activate() finds out whether an entry can
    // still be shown.
    QList<AppletRef> applets;
    QObject *root = m_window;
    const auto add = [&](const char *listName, const QString &kind, int first) {
        QQmlListReference list(root, listName);
        for (qsizetype i = first; i < list.count(); ++i) {
            QObject *loader = list.at(i);
            if (!loader || !loader->property("currentVisible").toBool() || !loader->property("enabled").toBool())
                continue;
            // The start applets are addressed by their place (1 connection, 2 start page).
            const QString type = kind.isEmpty() ? (i == 1 ? QStringLiteral("connection") : QStringLiteral("start"))
                                                : kind;
            // The index is the place in the full list, skipped entries included, because
            // activate() hands it on to the window. If only entries 0 and 2 of a list are offered,
            // the refs carry 0 and 2, not 0 and 1.
            applets.append({type, int(i), loader->property("title").toString()});
        }
    };
    // Counting begins at 1 here, so the first entry of startApplets is left out. Entry 1 becomes
    // the kind "connection" and the ones after it "start".
    add("startApplets", QString(), 1);
    add("measurementApplets", QStringLiteral("application"), 0);
    add("settingsApplets", QStringLiteral("settings"), 0);
    return applets;
}

QObject *SoakDriver::currentApplet() const
{
    return m_window->property("currentApplet").value<QObject *>();
}

int SoakDriver::pageCount(QObject *applet) const
{
    if (!applet)
        return 0;
    // An object without a "pages" list gives an invalid reference whose count is 0, so it is
    // treated like an applet without pages.
    QQmlListReference pages(applet, "pages");
    return int(pages.count());
}

// Opens an applet through the window's own functions instead of a click, confirms the question
// about leaving the current one, and waits until the wanted applet is shown. It returns false for
// an unknown kind, a missing window function or an applet that does not appear within eight
// seconds. Only the missing function is counted as a failure here; callers judge the rest.
bool SoakDriver::activate(const AppletRef &applet)
{
    static const QHash<QString, const char *> functions = {
        {QStringLiteral("connection"), "activateConnectionPage"},
        {QStringLiteral("start"), "activateStartPage"},
        {QStringLiteral("application"), "activateApplicationPage"},
        {QStringLiteral("settings"), "activateSettingsPage"},
    };
    // An unknown kind is not in the table and yields a null pointer, which ends the call before
    // anything is invoked.
    const char *function = functions.value(applet.kind);
    if (!function)
        return false;
    log(QStringLiteral("open applet %1 %2 \"%3\"").arg(applet.kind).arg(applet.index).arg(applet.title));
    bool called = false;
    // invokeMethod() looks for a method whose parameters match the arguments, so the two kinds
    // selected by index are called with one QVariant and the other two with none. An extra
    // argument would make the call fail.
    if (applet.kind == QLatin1String("application") || applet.kind == QLatin1String("settings"))
        called = QMetaObject::invokeMethod(m_window, function, Q_ARG(QVariant, QVariant(applet.index)));
    else
        called = QMetaObject::invokeMethod(m_window, function);
    if (!called) {
        fail(QStringLiteral("the window has no %1").arg(QLatin1String(function)));
        return false;
    }
    // The leave-applet question may come: the soak says yes.
    settle(250);
    // topDialog() returns the item that is drawn; the popup object that carries the name and has
    // accept() is that item's QObject parent.
    if (QQuickItem *dialog = topDialog()) {
        QObject *popup = dialog->parent();
        if (popup && popup->objectName() == QLatin1String("confirmAppletChangeDialog")) {
            m_dialogsSeen.insert(popup->objectName());
            QQuickItem *ok = nullptr;
            for (QQuickItem *button : pressableButtons(dialog)) {
                if (button->property("text").toString() == QLatin1String("OK"))
                    ok = button;
            }
            // The button may not be pressable yet, for instance while the dialog is still moving
            // in. accept() then gives the same answer without a click.
            if (ok)
                press(ok, QStringLiteral("confirm the applet change"));
            else
                QMetaObject::invokeMethod(popup, "accept");
        }
    }
    // The current applet must be visible and bear the wanted title. With an empty title any
    // visible applet will do, so such a caller has to check for itself what it got.
    const bool shown = waitFor(
            [&]() {
                QObject *current = currentApplet();
                return current && current->property("visible").toBool()
                        && (applet.title.isEmpty() || current->property("title").toString() == applet.title);
            },
            8000);
    // The title is entered only once the applet was really shown. sweepApplets() relies on this to
    // skip what was seen, so an applet that failed to open gets another chance in a later sweep.
    if (shown && !applet.title.isEmpty())
        m_appletsSeen.insert(applet.title);
    settle(400);
    return shown;
}

void SoakDriver::sweepAppletsWithoutInstrument()
{
    // Some applets (the firmware updates) are offered only while no
    // instrument is connected: they are visited once with the analyser
    // away, then it comes back for the random steps.
    if (m_devices && m_devices->device() && m_devices->device()->isConnected()) {
        log(QStringLiteral("disconnect for the applets offered without an instrument"));
        m_devices->device()->disconnectDevice();
        waitFor([&]() { return !m_devices->device() || !m_devices->device()->isConnected(); }, 5000);
        settle(500);
    }
    // Limited to titles not seen before. This also passes over the Connections page if it was
    // shown earlier; its sweep would bring the analyser back in the middle of this walk.
    sweepApplets(true);
    if (!connectAnalyser())
        fail(QStringLiteral("the demo analyser did not connect after the applets offered without an instrument"));
}

void SoakDriver::sweepDemoModules()
{
    QObject *root = m_window;
    const QList<std::pair<const char *, QString>> lists = {
        {"measurementApplets", QStringLiteral("application")},
        {"settingsApplets", QStringLiteral("settings")},
    };
    // The loader names of both lists are collected whether or not the applets are offered now,
    // since a module's applets become available only after it has connected.
    QSet<QString> entries;
    for (const auto &[listName, kind] : lists) {
        QQmlListReference list(root, listName);
        for (qsizetype i = 0; i < list.count(); ++i) {
            if (QObject *loader = list.at(i))
                entries.insert(loader->objectName());
        }
    }
    // Set as soon as one module is tried, even if its connection fails, because the analyser may
    // have been let go by then. When no module matches the root view, the analyser's connection is
    // left as it is.
    bool connectedOne = false;
    for (const DemoModule &module : demoModules()) {
        // A root view without any of the module's applets (the edition's
        // offers no sensor modules) leaves the module alone.
        const bool named = std::any_of(module.applets.cbegin(), module.applets.cend(),
                                       [&entries](const QString &name) { return entries.contains(name); });
        if (!named)
            continue;
        connectedOne = true;
        if (!connectDemo(module.buttonText, module.serial)) {
            fail(QStringLiteral("the demo module %1 did not connect").arg(module.buttonText));
            continue;
        }
        settle(1000);
        // A row's applet that the root view has (by its loader's name) must
        // be offered with the module.
        QSet<QString> walked;
        // For each loader name in the row both lists are searched, because the row does not say
        // which list holds the applet. The place found in the list is the index activate() needs,
        // together with the kind of that list.
        for (const QString &loaderName : module.applets) {
            for (const auto &[listName, kind] : lists) {
                QQmlListReference list(root, listName);
                for (qsizetype i = 0; i < list.count(); ++i) {
                    QObject *loader = list.at(i);
                    if (!loader || loader->objectName() != loaderName)
                        continue;
                    const QString title = loader->property("title").toString();
                    // Offered once the module's device data came and its controller accepts it.
                    const bool offered = waitFor(
                            [loader]() {
                                return loader->property("currentVisible").toBool() && loader->property("enabled").toBool();
                            },
                            15000);
                    if (!offered) {
                        fail(QStringLiteral("the demo module %1 does not offer \"%2\"").arg(module.buttonText, title));
                        continue;
                    }
                    // Passing the title makes activate() wait for exactly this applet; the applet
                    // shown before would otherwise satisfy it.
                    if (!activate({kind, int(i), title})) {
                        fail(QStringLiteral("the applet \"%1\" did not show with %2").arg(title, module.buttonText));
                        continue;
                    }
                    walked.insert(title);
                    ++m_counts[QStringLiteral("module applet")];
                    // The module's name is part of the label, so an applet shared by two modules
                    // counts separately. The temperature applet gives one label with "Demo QORBs
                    // FY83" and another with "Demo QORBs VT14".
                    sweepCurrentApplet(QStringLiteral("%1 (%2)").arg(title, module.buttonText));
                    answerDialogs();
                    // The leakage rate's volume determination: its dialog opens from the
                    // wizard's third step once the automatic determination is chosen.
                    if (loaderName == QLatin1String("leakageRateAppletLoader")) {
                        QObject *applet = currentApplet();
                        QObject *wizard = applet ? applet->property("wizard").value<QObject *>() : nullptr;
                        if (wizard) {
                            const QString where = QStringLiteral("%1 volume determination").arg(title);
                            QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(0)),
                                                      Q_ARG(QVariant, QVariant(0)));
                            // Index 2 is the third step, counted from 0. It is set directly, since
                            // getting there by presses would depend on what the earlier steps
                            // demand.
                            wizard->setProperty("currentIndex", 2);
                            settle(600);
                            if (auto *automatic = wizard->property("automaticRadio").value<QQuickItem *>()) {
                                if (automatic->isVisible() && automatic->isEnabled())
                                    press(automatic, where);
                            }
                            settle(300);
                            m_pagesSeen.insert(where);
                            sweepPage(where, 0, 8);
                            answerDialogs();
                        }
                    }
                    if (loaderName == QLatin1String("waterQualityAppletLoader")) {
                        // Its menu: the settings and unit dialogs, calibration mode (its
                        // pages walked there), measurement mode, expert mode on and off.
                        QObject *shown = currentApplet();
                        auto *menu = shown ? shown->property("contextMenu").value<QObject *>() : nullptr;
                        // The order matters: the mode and expert entries stand twice in a row, so
                        // the second run of each undoes the first. If an item is missing or the
                        // applet has changed, the loop ends, since the remaining entries have
                        // nothing left to act on.
                        for (const char *entry : {"waterQualitySettingsItem", "waterQualityUnitsItem", "waterQualityModeItem",
                                                  "waterQualityModeItem", "waterQualityExpertItem", "waterQualityExpertItem"}) {
                            QObject *item = menu ? menu->findChild<QObject *>(QLatin1String(entry)) : nullptr;
                            if (!item || currentApplet() != shown) {
                                fail(QStringLiteral("the water-quality menu offers no %1").arg(QLatin1String(entry)));
                                break;
                            }
                            log(QStringLiteral("menu %1 (%2)").arg(QLatin1String(entry), title));
                            // The menu is not opened for this. The item's own toggle and triggered
                            // are invoked directly, in the order in which a user's choice would
                            // first change the tick and then run the handler.
                            QMetaObject::invokeMethod(item, "toggle");
                            QMetaObject::invokeMethod(item, "triggered");
                            settle(600);
                            // Asked after each entry, so the walk follows the state the applet
                            // reports instead of assuming which entry changed it. The first mode
                            // entry should switch calibration on and have the pages walked, the
                            // second switch it off again.
                            if (shown->property("calibrationModeActive").toBool())
                                sweepCurrentApplet(QStringLiteral("%1 calibration (%2)").arg(title, module.buttonText));
                            answerDialogs();
                        }
                    }
                }
            }
        }
        // What else the module offers, once.
        for (const AppletRef &ref : reachableApplets()) {
            // The Connections page is left out because its buttons could disconnect the module
            // under test. Titles already seen, with this module or earlier, are not walked again.
            if (ref.kind == QLatin1String("connection") || m_appletsSeen.contains(ref.title) || walked.contains(ref.title))
                continue;
            if (activate(ref))
                sweepCurrentApplet(ref.title);
            answerDialogs();
        }
    }
    // The last module is still connected here; connectDemo() lets it go before it looks for the
    // analyser, so that the random steps begin with the usual instrument.
    if (connectedOne && !connectAnalyser())
        fail(QStringLiteral("the demo analyser did not connect after the demo modules"));
}

// Records one measurement and adds it to the measurement collection, with the first applet that
// allows it. Applets are tried in order until one has recorded and has a share page. From then on
// the method ends, whether the collection opened or a failure was counted.
void SoakDriver::sweepCollection()
{
    for (const AppletRef &ref : reachableApplets()) {
        if (ref.kind != QLatin1String("application") || !activate(ref))
            continue;
        QObject *applet = currentApplet();
        QObject *controller = applet ? applet->property("appletController").value<QObject *>() : nullptr;
        auto *sharePage = applet ? applet->property("sharePage").value<QQuickItem *>() : nullptr;
        // Applets without a controller or a share page cannot deliver to the collection and are
        // passed over without a failure.
        if (!controller || !sharePage)
            continue;
        const auto state = [&]() { return controller->property("workflowState").toInt(); };
        QQmlListReference pages(applet, "pages");
        // Stays -1 when the share page is not among the applet's pages. The check after the loop
        // then moves on to the next applet, since the page could not be opened by index.
        int sharePageIndex = -1;
        // Start, then Stop, with the start button of the page that has one.
        for (int page = 0; page < int(pages.count()); ++page) {
            if (pages.at(page) == sharePage) {
                sharePageIndex = page;
                continue;
            }
            QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(page)),
                                      Q_ARG(QVariant, QVariant(0)));
            settle(600);
            // The same button starts and stops, so two presses make one recording and four allow a
            // second try. The state is read before each press, so that a finished measurement is
            // not started again. A page without a usable start button ends the loop and the next
            // page is tried.
            for (int presses = 0; presses < 4 && state() != 4; ++presses) {
                QQuickItem *start = findReachable(pageItem(page), QStringLiteral("startGraphButton"));
                if (!start || !start->isEnabled())
                    break;
                press(start, QStringLiteral("record a measurement for the collection"));
                settle(1500);
            }
        }
        // The state must be 4 before "Add" is looked for. An applet that did not get there is
        // given up quietly, and the next one is tried.
        if (state() != 4 || sharePageIndex < 0)
            continue;
        QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(sharePageIndex)),
                                  Q_ARG(QVariant, QVariant(0)));
        settle(600);
        QQuickItem *add = findReachable(sharePage, QStringLiteral("addMeasurementButton"));
        if (!add) {
            fail(QStringLiteral("the share page of \"%1\" offers no \"Add\" after a measurement").arg(ref.title));
            return;
        }
        press(add, QStringLiteral("add the measurement to the collection"));
        const bool opened = waitFor(
                [&]() {
                    QQuickItem *dialog = topDialog();
                    return dialog && dialog->parent()
                            && dialog->parent()->objectName() == QLatin1String("measurementCollectionDialog");
                },
                5000);
        if (!opened) {
            fail(QStringLiteral("\"Add\" opened no measurement collection"));
            return;
        }
        // Its pages, rows, Save, Share all and Close as the dialog walk finds them.
        answerDialogs(20);
        // One pass through the collection is enough, so the remaining applets are not tried.
        return;
    }
    log(QStringLiteral("no measurement applet with a share page recorded a measurement"));
}

void SoakDriver::sweepApplets(bool onlyNew)
{
    // The list is taken once before the walk. Presses during the sweep can change what is offered,
    // so an entry may no longer open when its turn comes.
    const QList<AppletRef> applets = reachableApplets();
    for (const AppletRef &applet : applets) {
        if (onlyNew && m_appletsSeen.contains(applet.title))
            continue;
        if (!activate(applet)) {
            // Logged but not counted as a failure, because the applet may have been withdrawn
            // rightly since the list was made.
            log(QStringLiteral("the applet \"%1\" did not show").arg(applet.title));
            continue;
        }
        sweepCurrentApplet(applet.title);
        // Every applet is resized under load, even when the sweep uses up the time.
        resizeBurst();
        // The connection page's buttons may have disconnected the analyser.
        if (applet.kind == QLatin1String("connection") && !connectAnalyser())
            fail(QStringLiteral("the demo analyser did not connect after the Connections page"));
    }
}

// Walks the pages of the applet that is open now; the title is used only for labels. The caller
// must have activated the applet before. Applets with stack pages are then walked a second way, as
// those pages are not in the "pages" list.
void SoakDriver::sweepCurrentApplet(const QString &appletTitle)
{
    QObject *applet = currentApplet();
    // An applet without a page list still gets one pass. pageCount() is 0 then, page 0 is swept,
    // and pageItem(0) returns the applet itself.
    const int pages = qMax(1, pageCount(applet));
    for (int page = 0; page < pages; ++page) {
        // Fetched again for each page, because a press on the previous page may have replaced the
        // applet or left none.
        applet = currentApplet();
        if (!applet)
            return;
        if (pages > 1) {
            QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(page)),
                                      Q_ARG(QVariant, QVariant(0)));
            settle(400);
        }
        const QString where = QStringLiteral("%1 page %2").arg(appletTitle).arg(page);
        m_pagesSeen.insert(where);
        sweepPage(where, page, 12);
    }
    sweepStackPages(currentApplet(), appletTitle);
}

void SoakDriver::sweepStackPages(QObject *applet, const QString &appletTitle)
{
    // An applet of stack pages (the project management) shows one page at a
    // time, reached through lists a random walk rarely gets through: every
    // page is shown once, and a form on it is put into edit mode and undone.
    if (applet && !applet->property("useStackSelection").isValid())
        applet = applet->property("item").value<QObject *>();
    // An applet held in a loader has the property on the loaded item, which the step above has
    // switched to. Applets that lack it or have it turned off use ordinary pages and are finished
    // here.
    if (!applet || !applet->property("useStackSelection").toBool())
        return;
    QQmlListReference stackPages(applet, "stackSelectionPages");
    for (int index = 0; index < int(stackPages.count()); ++index) {
        // The window may name the loader as its current applet while the item inside it is being
        // walked, so the parent is accepted too. Anything else means that a press led away from
        // the applet.
        if (currentApplet() != applet && currentApplet() != applet->parent())
            return;
        QMetaObject::invokeMethod(applet, "setCurrentStackSelectionPageIndex", Q_ARG(QVariant, QVariant(index)));
        settle(600);
        auto *page = qobject_cast<QQuickItem *>(stackPages.at(index));
        if (!page || !page->isVisible())
            continue;
        const QString where = QStringLiteral("%1 stack page %2").arg(appletTitle).arg(index);
        m_pagesSeen.insert(where);
        // Edit must come first, since undo leaves the edit mode that edit has begun. Each button
        // is looked up at its turn and skipped when hidden or disabled.
        for (const char *name : {"editButton", "undoButton"}) {
            auto *button = page->findChild<QQuickItem *>(QLatin1String(name));
            if (button && button->isVisible() && button->isEnabled()) {
                press(button, where);
                settle(300);
            }
        }
        answerDialogs();
    }
    // Returns to the first stack page, so that later steps do not begin on whichever page came
    // last.
    QMetaObject::invokeMethod(applet, "setCurrentStackSelectionPageIndex", Q_ARG(QVariant, QVariant(0)));
    settle(400);
}

QQuickItem *SoakDriver::pageItem(int page) const
{
    QObject *applet = currentApplet();
    if (!applet)
        return nullptr;
    QQmlListReference pages(applet, "pages");
    // Outside the list the applet itself serves as the page. With no pages the count is 0, so page
    // 0 already takes this way. The cast gives null if the object is no visual item.
    if (page < 0 || page >= pages.count())
        return qobject_cast<QQuickItem *>(applet);
    return qobject_cast<QQuickItem *>(pages.at(page));
}

// Presses up to maxPresses different buttons of one page and clears dialogs around each press. The
// sweep ends early when the applet changes, the page is hidden or no new button is left. A press
// that press() refuses uses up one of the turns as well.
void SoakDriver::sweepPage(const QString &where, int page, int maxPresses)
{
    // Each button of the page once, found anew after every press (a press
    // can change the page); a button is known by its name and text.
    QObject *applet = currentApplet();
    QSet<QString> pressed;
    for (int presses = 0; presses < maxPresses; ++presses) {
        answerDialogs();
        // A button that led elsewhere ends the page's sweep.
        if (currentApplet() != applet)
            return;
        QQuickItem *scope = pageItem(page);
        if (!scope || !scope->isVisible())
            return;
        QQuickItem *next = nullptr;
        for (QQuickItem *button : pressableButtons(scope)) {
            const QString key = describe(button);
            // The key is stored before the press, so a button that turns out to be covered is not
            // chosen again and cannot hold up the loop. Buttons with the same description count as
            // one.
            if (!pressed.contains(key) && !isExcluded(button)) {
                next = button;
                pressed.insert(key);
                break;
            }
        }
        if (!next)
            return;
        press(next, where);
        // Dialogs often open a moment later (edit fields after 250 ms).
        settle(300 + int(m_random.bounded(300)));
        answerDialogs();
    }
}

// --- random steps ------------------------------------------------------------------------

void SoakDriver::randomStep()
{
    // The number is drawn before the check for a dialog and serves both cases, so every step takes
    // exactly one number for its decision.
    const int dice = int(m_random.bounded(100));
    if (topDialog()) {
        // In 30 of 100 cases a single try is made. With maxTries 1, answerDialogs() can only type
        // into a field or leave with Escape, since its first try is also its last. The other cases
        // allow twelve tries, with button presses among them.
        answerDialogs(dice < 30 ? 1 : 12);
        return;
    }
    // The limits add up, so each share is the distance to the one before: 30 % buttons, 10 %
    // typing, 12 % resizing, 10 % applets, 10 % pages, 6 % keys, 4 % reconnecting, 3 % the drawer,
    // 2 % window dialogs and 13 % waiting.
    if (dice < 30)
        pressRandomButton(m_window->contentItem());
    else if (dice < 40)
        typeIntoRandomField(m_window->contentItem());
    else if (dice < 52)
        resizeBurst();
    else if (dice < 62)
        switchToRandomApplet();
    else if (dice < 72)
        switchToRandomPage();
    else if (dice < 78)
        pressKeys();
    else if (dice < 82)
        disconnectAndReconnect();
    else if (dice < 85) {
        if (QQuickItem *menu = findVisible(QStringLiteral("applicationDrawerButton")))
            press(menu, QStringLiteral("drawer"));
    } else if (dice < 87) {
        sweepWindowDialogs(m_random.bounded(2) == 0);
    } else {
        ++m_counts[QStringLiteral("wait")];
        settle(300 + int(m_random.bounded(1700)));
    }
}

void SoakDriver::resizeBurst()
{
    ++m_counts[QStringLiteral("resize burst")];
    const int resizes = 3 + int(m_random.bounded(6));
    for (int i = 0; i < resizes; ++i) {
        // On average one resize in three jumps to a limit, separately chosen for width and height,
        // so a very narrow but very tall window can occur. The others fall anywhere within the
        // limits. The + 1 makes the upper limit reachable: from 400 to 1000, bounded(601) adds 0
        // to 600. The maximum must not be below the minimum.
        const bool extreme = m_random.bounded(3) == 0;
        const int width = extreme ? (m_random.bounded(2) ? m_options.minWidth : m_options.maxWidth)
                                  : m_options.minWidth + int(m_random.bounded(m_options.maxWidth - m_options.minWidth + 1));
        const int height = extreme ? (m_random.bounded(2) ? m_options.minHeight : m_options.maxHeight)
                                   : m_options.minHeight + int(m_random.bounded(m_options.maxHeight - m_options.minHeight + 1));
        resize(width, height);
        // Some resizes follow each other before a frame was drawn.
        settle(int(m_random.bounded(2) ? 0 : m_random.bounded(400)));
    }
    settle(300);
}

void SoakDriver::switchToRandomApplet()
{
    ++m_counts[QStringLiteral("applet change")];
    const QList<AppletRef> applets = reachableApplets();
    if (applets.isEmpty())
        return;
    // The applet already open may be drawn as well; it is then activated again. Whether the change
    // succeeded is not judged here.
    activate(applets.at(int(m_random.bounded(int(applets.size())))));
}

void SoakDriver::switchToRandomPage()
{
    QObject *applet = currentApplet();
    const int pages = pageCount(applet);
    // With one page or none there is nothing to switch to, and the step is not counted.
    if (pages <= 1)
        return;
    ++m_counts[QStringLiteral("page change")];
    const int page = int(m_random.bounded(pages));
    // Through the tab bar when it shows the tab, else directly.
    const QList<QQuickItem *> tabs = itemsOfClass(qobject_cast<QQuickItem *>(applet), "QQuickTabButton");
    // The tab at a place is taken to belong to the page at the same place. The click is preferred
    // because it goes through the tab bar as a user's would; a tab scrolled out of view or
    // disabled is replaced by the direct call.
    if (page < tabs.size() && isReachable(tabs.at(page)) && tabs.at(page)->isEnabled()) {
        press(tabs.at(page), QStringLiteral("tab %1").arg(page));
    } else {
        log(QStringLiteral("page %1").arg(page));
        QMetaObject::invokeMethod(applet, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(page)),
                                  Q_ARG(QVariant, QVariant(50)));
    }
    settle(500);
    // The label has the same form as in sweepCurrentApplet(), so a page reached both ways is held
    // once in the set.
    m_pagesSeen.insert(QStringLiteral("%1 page %2").arg(applet->property("title").toString()).arg(page));
}

void SoakDriver::pressRandomButton(QQuickItem *scope)
{
    QList<QQuickItem *> buttons = pressableButtons(scope);
    // Excluded buttons are removed before the draw, so that the choice falls among the remaining
    // ones with equal chance.
    buttons.erase(std::remove_if(buttons.begin(), buttons.end(), isExcluded), buttons.end());
    if (buttons.isEmpty())
        return;
    press(buttons.at(int(m_random.bounded(int(buttons.size())))), QStringLiteral("random"));
    settle(100 + int(m_random.bounded(600)));
}

void SoakDriver::typeIntoRandomField(QQuickItem *scope)
{
    const QList<QQuickItem *> inputs = editableTextInputs(scope);
    if (inputs.isEmpty())
        return;
    typeText(inputs.at(int(m_random.bounded(int(inputs.size())))),
             SampleTexts.at(int(m_random.bounded(int(SampleTexts.size())))));
}

void SoakDriver::pressKeys()
{
    ++m_counts[QStringLiteral("keys")];
    // Tab stands three times among eight entries and so comes up in three of eight draws. It moves
    // the focus on, which gives Space and the arrow keys different items to act on.
    static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space,
                                   Qt::Key_Escape, Qt::Key_Down, Qt::Key_Up};
    const int count = 1 + int(m_random.bounded(6));
    QStringList names;
    for (int i = 0; i < count; ++i) {
        const Qt::Key key = keys[m_random.bounded(int(std::size(keys)))];
        // Keys are logged as hexadecimal Qt codes: Space appears as 20 and Tab as 1000001.
        names << QString::number(key, 16);
        QTest::keyClick(m_window, key);
        settle(60);
    }
    log(QStringLiteral("keys %1").arg(names.join(QLatin1Char(' '))));
    settle(200);
}

// --- the window's frame -------------------------------------------------------------------

void SoakDriver::sweepFrame()
{
    ++m_counts[QStringLiteral("frame sweep")];
    QQuickItem *toolBar = findVisible(QStringLiteral("applicationToolBarLoader"));
    if (!toolBar) {
        fail(QStringLiteral("the window shows no tool bar"));
        return;
    }
    // Each tool bar button once (menus and dialogs they open are answered),
    // twice for the drawer buttons so that the drawers end as they began.
    QSet<QString> pressed;
    for (int presses = 0; presses < 12; ++presses) {
        answerDialogs();
        QQuickItem *next = nullptr;
        for (QQuickItem *button : pressableButtons(toolBar)) {
            if (!pressed.contains(describe(button)) && !isExcluded(button)) {
                next = button;
                break;
            }
        }
        if (!next)
            break;
        // Described before the press, because the press may change the button's text. The button
        // is marked even if it cannot be pressed, so it does not come up again.
        const QString key = describe(next);
        pressed.insert(key);
        const bool drawer = next->objectName().endsWith(QLatin1String("DrawerButton"));
        press(next, QStringLiteral("tool bar"));
        settle(400);
        if (drawer) {
            // The application drawer's own buttons, while it is open.
            if (QQuickItem *minify = findVisible(QStringLiteral("minifyDrawerButton"))) {
                press(minify, QStringLiteral("drawer footer"));
                settle(300);
                // The second press takes the first one back. The button is looked up again because
                // the drawer may have been laid out anew, and it can be missing afterwards.
                if ((minify = findVisible(QStringLiteral("minifyDrawerButton"))))
                    press(minify, QStringLiteral("drawer footer"));
                settle(300);
            }
            answerDialogs();
            // The drawer's own button again; when the open drawer covers it
            // (a narrow window), the drawer is closed instead.
            if (QQuickItem *again = findVisible(next->objectName())) {
                // press() must not be used on a covered button here. It would close the drawer to
                // uncover the button and then click it, which would open the drawer again.
                if (isOnTop(again))
                    press(again, QStringLiteral("tool bar"));
                else
                    closeDrawersOver(again);
            }
            settle(400);
        }
        answerDialogs();
    }
}

// Gives one named dialog one definite answer, unlike answerDialogs(), which chooses at random. It
// waits for the dialog, removes others lying over it, types if asked to and presses the button
// with the given text. True means the dialog was closed by that; each other way out counts a
// failure.
bool SoakDriver::answerWith(const QString &dialogName, const QString &typed, const QString &buttonText)
{
    QQuickItem *dialog = nullptr;
    waitFor(
            [&]() {
                dialog = topDialog();
                return dialog && dialog->parent() && dialog->parent()->objectName() == dialogName;
            },
            3000);
    // The wait's result is not used, so the last dialog seen is checked here; it may be none at
    // all or one with another name.
    if (!dialog || !dialog->parent() || dialog->parent()->objectName() != dialogName) {
        fail(QStringLiteral("the dialog %1 did not open").arg(dialogName));
        return false;
    }
    m_dialogsSeen.insert(dialogName);
    settle(300);
    // A dialog that a press before opened late may have come over this one:
    // it is left first, else this dialog's buttons are not on top.
    QPointer<QQuickItem> wanted(dialog);
    // At most four popups are removed from above the wanted dialog, each with Escape first and
    // close() if it stays. The guarded pointer is needed because events run during the pauses, and
    // they may delete the wanted dialog.
    for (int tries = 0; tries < 4 && wanted && wanted->isVisible(); ++tries) {
        QQuickItem *top = topDialog();
        if (!top || top == wanted)
            break;
        QObject *other = top->parent();
        log(QStringLiteral("leave %1 over %2").arg(other ? other->objectName() : QStringLiteral("popup"), dialogName));
        QTest::keyClick(m_window, Qt::Key_Escape);
        settle(300);
        if (topDialog() == top && other)
            QMetaObject::invokeMethod(other, "close");
        settle(200);
    }
    if (!wanted) {
        fail(QStringLiteral("the dialog %1 went away").arg(dialogName));
        return false;
    }
    // A null text means that nothing is to be typed and the fields are not looked for. A text asks
    // for a field, and a dialog without one is then a failure.
    if (!typed.isNull()) {
        // Its fields too are reachable only once the dialog's transition has
        // ended (late on a busy machine).
        QList<QQuickItem *> inputs;
        waitFor(
                [&]() {
                    inputs = editableTextInputs(dialog);
                    return !inputs.isEmpty();
                },
                3000);
        if (inputs.isEmpty()) {
            fail(QStringLiteral("the dialog %1 has no field").arg(dialogName));
            return false;
        }
        ++m_counts[QStringLiteral("typing")];
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(inputs.first()));
        settle(100);
        // The text goes into the first field, one key at a time, and existing content is not
        // cleared as typeText() does. The click before gives the field the focus.
        for (const QChar c : typed)
            QTest::keyClick(m_window, c.toLatin1());
        settle(100);
    }
    // A dialog still coming in (slow under the sanitizers) shows its buttons
    // only once its transition has ended.
    QQuickItem *answer = nullptr;
    waitFor(
            [&]() {
                for (QQuickItem *button : pressableButtons(dialog)) {
                    if (button->property("text").toString() == buttonText) {
                        answer = button;
                        return true;
                    }
                }
                return false;
            },
            5000);
    if (answer) {
        press(answer, dialogName);
        // Closed means that this dialog is no longer the topmost one, so a follow-up dialog
        // opening over it counts too. If press() refused the click, the dialog stays and the
        // failure is reported here.
        const bool closed = waitFor([&]() { return topDialog() != dialog; }, 3000);
        if (!closed)
            fail(QStringLiteral("%1 of the dialog %2 did not close it").arg(buttonText, dialogName));
        settle(300);
        return closed;
    }
    fail(QStringLiteral("the dialog %1 has no button %2").arg(dialogName, buttonText));
    return false;
}

// Opens the window's own dialogs by their functions and answers each in a fixed way, then checks
// the extended mode. With adminMode the right code is confirmed at the end; without it, or without
// a code in the options, the mode is expected to be off.
void SoakDriver::sweepWindowDialogs(bool adminMode)
{
    ++m_counts[QStringLiteral("window dialogs")];
    answerDialogs();
    const auto open = [this](const char *function) {
        log(QStringLiteral("window %1").arg(QLatin1String(function)));
        if (!QMetaObject::invokeMethod(m_window, function))
            fail(QStringLiteral("the window has no %1").arg(QLatin1String(function)));
    };
    open("showPrivacyPolicy");
    answerWith(QStringLiteral("privacyDialog"), QString(), QStringLiteral("OK"));
    open("showDisclaimer");
    answerWith(QStringLiteral("aboutDialog"), QString(), QStringLiteral("OK"));

    // A wrong code and a cancelled right one leave the extended mode off.
    open("extendedModeRequest");
    answerWith(QStringLiteral("extendedModeDialog"), QStringLiteral("not the code"), QStringLiteral("OK"));
    open("extendedModeRequest");
    answerWith(QStringLiteral("extendedModeDialog"), m_options.accessCode, QStringLiteral("Cancel"));
    if (adminMode && !m_options.accessCode.isEmpty()) {
        open("extendedModeRequest");
        answerWith(QStringLiteral("extendedModeDialog"), m_options.accessCode, QStringLiteral("OK"));
    }
    QObject *controller = m_window->property("_applicationController").value<QObject *>();
    const bool isAdmin = controller && controller->property("adminMode").toBool();
    // On is expected only if it was asked for and a code is set. With adminMode true and an empty
    // code the expectation is off, as it is with adminMode false. Without a controller the state
    // cannot be read and is not judged.
    if (controller && isAdmin != (adminMode && !m_options.accessCode.isEmpty()))
        fail(QStringLiteral("the extended mode is %1 after its dialog").arg(isAdmin ? "on" : "off"));
    log(QStringLiteral("extended mode %1").arg(isAdmin ? "on" : "off"));
    settle(500);
}

// --- dialogs ---------------------------------------------------------------------------

QQuickItem *SoakDriver::topDialog() const
{
    const QList<QQuickItem *> popups = openPopupItems(m_window);
    // The list is read from its end, so the popup opened over the others is found first. Popups
    // that ask for no answer are passed over, and null means that nothing needs one.
    for (auto it = popups.crbegin(); it != popups.crend(); ++it) {
        if (asksForAnswer(*it))
            return *it;
    }
    return nullptr;
}

bool SoakDriver::leaveDesktopDialogs()
{
    // A chooser of the desktop (a folder picked by hand) is a window of its
    // own that holds the program's window modal: it is left as a technician
    // who changes his mind would, with Cancel.
    bool left = false;
    // These dialogs are widgets, so they are found among the application's top-level widgets and
    // not through the Quick window, where topDialog() looks.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        auto *dialog = qobject_cast<QDialog *>(window);
        if (!dialog || !dialog->isVisible())
            continue;
        const QString name = QString::fromLatin1(dialog->metaObject()->className());
        log(QStringLiteral("cancel the desktop's %1 \"%2\"").arg(name, dialog->windowTitle()));
        m_dialogsSeen.insert(name);
        dialog->reject();
        left = true;
    }
    if (left)
        settle(300);
    // Tells press() that something was closed and time has passed, so that it checks its target
    // again.
    return left;
}

// Works on the topmost dialog, one action per try, until none is left or the tries are used up.
// Dialogs opened by an answer are handled in the same loop. With maxTries 12, tries 0 to 9 may
// wait or press a button, 10 and 11 only type or send Escape, and 11 also closes a dialog that
// ignores Escape. If typing is drawn last, a dialog can remain open.
void SoakDriver::answerDialogs(int maxTries)
{
    for (int tries = 0; tries < maxTries; ++tries) {
        leaveDesktopDialogs();
        QQuickItem *dialog = topDialog();
        if (!dialog)
            return;
        QObject *popup = dialog->parent();
        const QString name = popup && !popup->objectName().isEmpty()
                ? popup->objectName() : QString::fromLatin1(popup ? popup->metaObject()->className() : "popup");
        m_dialogsSeen.insert(name);
        ++m_counts[QStringLiteral("dialog step")];

        // Below 20 text is typed if there is a field, otherwise the dialog is left open for a
        // while, as from 20 to 29. From 30 to 39 Escape is sent, and from 40 on a button is
        // pressed if there is one.
        const int dice = int(m_random.bounded(100));
        QList<QQuickItem *> buttons = pressableButtons(dialog);
        buttons.erase(std::remove_if(buttons.begin(), buttons.end(), isExcluded), buttons.end());
        // A file or folder chooser is left with Escape: a random walk through
        // it would export into whatever folder it reached (the checkout too).
        const bool chooser = popup
                && (inherits(popup, "QQuickFileDialogImpl") || inherits(popup, "QQuickFolderDialogImpl"));
        if (chooser) {
            log(QStringLiteral("Escape on the chooser %1").arg(name));
            QTest::keyClick(m_window, Qt::Key_Escape);
            // A chooser that ignores Escape is closed directly; it is not left for a later try,
            // which could be the last one.
            if (topDialog() == dialog)
                QMetaObject::invokeMethod(popup, "close");
        } else if (dice < 20 && !editableTextInputs(dialog).isEmpty()) {
            typeIntoRandomField(dialog);
        } else if (dice < 30 && tries < maxTries - 2) {
            // A user who reads first: some time passes with the dialog open.
            settle(1000 + int(m_random.bounded(1500)));
        } else if (dice < 40 || buttons.isEmpty() || tries >= maxTries - 2) {
            log(QStringLiteral("Escape on %1 (%2 buttons)").arg(name).arg(buttons.size()));
            QTest::keyClick(m_window, Qt::Key_Escape);
            // Only on the last try, and only if the same dialog is still on top. Another dialog
            // showing now means that Escape worked, and closing the old popup would be pointless.
            if (tries >= maxTries - 1 && popup && topDialog() == dialog) {
                // A dialog that takes no Escape is closed the way its own code would.
                log(QStringLiteral("close %1").arg(name));
                QMetaObject::invokeMethod(popup, "close");
            }
        } else {
            press(buttons.at(int(m_random.bounded(int(buttons.size())))), name);
        }
        // Gives the dialog time to disappear. Without the pause the next try would find the same
        // one still closing and spend its turn on it.
        settle(250 + int(m_random.bounded(300)));
    }
}

// --- input -----------------------------------------------------------------------------

bool SoakDriver::press(QQuickItem *item, const QString &why)
{
    // The waits below let the program run on, and it may delete the item meanwhile. The guarded
    // pointer turns null in that case, where the plain one would dangle.
    QPointer<QQuickItem> target(item);
    if (!target || !target->window())
        return false;
    // A press into the window while a chooser of the desktop holds it would be lost.
    if (leaveDesktopDialogs() && (!target || !target->window()))
        return false;
    // A press lands on whatever is on top at that point: the item must be
    // shown (a drawer or dialog may still be moving) and not covered.
    const auto onTop = [&]() { return target && isReachable(target) && isOnTop(target); };
    // The second wait happens only if a drawer was closed. Other popups over the item are left
    // alone, so the press is then given up.
    if (!waitFor(onTop, 2000) && target && closeDrawersOver(target))
        waitFor(onTop, 2000);
    // Tested once more at the moment of the click. A refused press is counted separately and is
    // not a failure, because a random walk meets covered items in normal operation.
    if (!onTop()) {
        ++m_counts[QStringLiteral("press not on top")];
        log(QStringLiteral("not pressed: %1 (%2) is gone, hidden or covered").arg(describe(target), why));
        return false;
    }
    ++m_counts[QStringLiteral("press")];
    log(QStringLiteral("press %1 (%2)").arg(describe(target), why));
    // The click is sent to a point in the window, not to the item, so the window's own event
    // delivery decides who gets it. This is why the item must be on top. Returning true means the
    // click was sent, not that anything reacted.
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(target));
    return true;
}

// Returns whether a drawer was told to close, not whether the item is free. It waits up to two
// seconds for all covering popups to go, and another popup can still lie there afterwards, so
// press() checks again.
bool SoakDriver::closeDrawersOver(QQuickItem *item)
{
    bool closed = false;
    for (QQuickItem *popupItem : coveringPopups(item)) {
        if (!isDrawer(popupItem))
            continue;
        QObject *drawer = popupItem->parent();
        log(QStringLiteral("close the drawer %1 over %2").arg(drawer->objectName(), describe(item)));
        QMetaObject::invokeMethod(drawer, "close");
        closed = true;
    }
    if (closed) {
        QPointer<QQuickItem> target(item);
        waitFor([&]() { return !target || coveringPopups(target).isEmpty(); }, 2000);
    }
    return closed;
}

void SoakDriver::typeText(QQuickItem *input, const QString &text)
{
    ++m_counts[QStringLiteral("typing")];
    log(QStringLiteral("type \"%1\" into %2").arg(text.left(20), describe(input)));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centreOf(input));
    settle(100);
    // Selecting all and deleting replaces the old content. With the empty sample text the field
    // simply ends up cleared, which is one of the cases to be tried.
    QTest::keyClick(m_window, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_window, Qt::Key_Backspace);
    // Character by character: QTest types whole strings into widgets only.
    for (const QChar c : text)
        QTest::keyClick(m_window, c.toLatin1());
    settle(100);
    // Half of the entries are finished with Return and half by moving the focus on with Tab, since
    // a field may take over its value in either way.
    QTest::keyClick(m_window, m_random.bounded(2) ? Qt::Key_Return : Qt::Key_Tab);
    settle(200);
}

void SoakDriver::resize(int width, int height)
{
    ++m_counts[QStringLiteral("resize")];
    log(QStringLiteral("resize %1x%2").arg(width).arg(height));
    m_window->resize(width, height);
}

void SoakDriver::settle(int ms)
{
    // The condition never becomes true, so the full time passes in the same way as in the other
    // waits, not in a plain sleep.
    waitFor([]() { return false; }, ms);
}

bool SoakDriver::waitFor(const std::function<bool()> &condition, int ms)
{
    // The namespace must be named: without it the call would find this method itself and recurse
    // without end.
    return TamvorinSoak::waitFor(condition, ms);
}

QQuickItem *SoakDriver::findVisible(const QString &objectName, const std::function<bool(QQuickItem *)> &accept) const
{
    return findReachable(m_window->contentItem(), objectName, accept);
}

void SoakDriver::log(const QString &line) const
{
    // Written to stderr with the seconds since run() began, so 12345 ms appear as 12.3. The clock
    // must have been started before.
    std::fprintf(stderr, "soak %6.1f s: %s\n", double(m_clock.elapsed()) / 1000.0, qPrintable(line));
}

void SoakDriver::fail(const QString &what)
{
    // Counts and carries on, so one run can collect several failures; run() returns the total.
    ++m_failures;
    std::fprintf(stderr, "FAILED: %s\n", qPrintable(what));
}

bool SoakDriver::timeIsUp() const
{
    // The seconds are widened before multiplying, as a 32-bit product would overflow above 2147483
    // s. The limit is asked only between random steps, so a step under way is finished first and
    // the run can last somewhat longer.
    return m_clock.elapsed() >= qint64(m_options.seconds) * 1000;
}

} // namespace TamvorinSoak
