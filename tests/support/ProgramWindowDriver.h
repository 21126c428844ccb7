#pragma once

#include "QuickWindowDriver.h"

#include "app/Startup.h"
#include "app/TamvorinLinkController.h"
#include "app/TamvorinLinkViewQml.h"

#include "libraries/TamvorinUi/controller/FolderShareService.h"
#include "libraries/TamvorinUi/controller/SavePathAsker.h"

#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QPoint>
#include <QProcess>
#include <QQmlListReference>
#include <QSettings>
#include <QSize>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cstdio>

// For the screenshot programs that run the program's real window: the
// technician's settings, the warnings they count, the applet lists of the
// root view and the steps on the "Connections" page that connect a demo
// instrument.
namespace TamvorinTest {

// Warnings of the run that are no fault of the view; every one is printed.
inline int programWarnings = 0;
// Beginnings of messages a run provokes on purpose (and the program logs).
inline QStringList expectedMessagePrefixes;

inline void countProgramWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // No Bluetooth adapter and no way to the update server on this machine:
    // Qt and the update check say so.
    const bool environment = (context.category && QByteArray(context.category).startsWith("qt.bluetooth"))
        || message.contains(QLatin1String("Bluez")) || message.startsWith(QLatin1String("Update check failed:"))
        || std::any_of(expectedMessagePrefixes.cbegin(), expectedMessagePrefixes.cend(),
                       [&message](const QString &prefix) { return message.startsWith(prefix); });
    const bool counted = type != QtDebugMsg && type != QtInfoMsg && !environment;
    if (counted)
        ++programWarnings;
    std::fprintf(stderr, "%s%s [%s]\n", counted ? "WARNING: " : "", qPrintable(message),
                 context.category ? context.category : "");
}

// The output folder a screenshot program is given as its first argument,
// made if need be; false (after saying why, under `program`) when it is
// missing or cannot be made.
// What a helper program (pdftotext, sqlite3, ...) writes to its standard
// output; empty when it cannot be run, fails or takes more than a minute.
inline QString programOutput(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline bool makeScreenshotFolder(const QCoreApplication &application, const char *program, QDir *folder)
{
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "%s: usage: %s <output folder>\n", program,
                     qPrintable(QFileInfo(arguments.value(0)).fileName()));
        return false;
    }
    *folder = QDir(arguments.at(1));
    if (!QDir().mkpath(folder->path())) {
        std::fprintf(stderr, "%s: the output folder cannot be made\n", program);
        return false;
    }
    return true;
}

// A screenshot into the folder; its path on the standard output.
inline void shoot(QQuickWindow *window, const QDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    grab(window, path);
    std::printf("%s\n", qPrintable(path));
}

// A technician who accepted the disclaimer long ago; with `placeWindow` the
// window was last left at 1280 x 900 in the corner. Everything else is fresh.
inline void settleAsReturningUser(bool placeWindow = false)
{
    QSettings settings;
    settings.clear();
    settings.beginGroup(TamvorinApplication::TamvorinLinkController::SettingsGroup);
    settings.setValue(QStringLiteral("disclaimerAccepted"), true);
    if (placeWindow) {
        settings.setValue(QStringLiteral("size"), QSize(1280, 900));
        settings.setValue(QStringLiteral("position"), QPoint(0, 0));
    }
}

// The start every program run of the real window shares: the program's
// identity and graphics backend, the output folder (its first argument), a
// returning technician's settings (with `placeWindow` at 1280 x 900), an
// empty application data folder, and the warnings counted from here on.
// False (after saying why, under `program`) when there is no output folder.
inline bool prepareProgramRun(const QCoreApplication &application, const char *program, QDir *folder,
                              bool placeWindow = true)
{
    TamvorinApplication::setApplicationIdentity();
    TamvorinApplication::selectGraphicsBackend();
    if (!makeScreenshotFolder(application, program, folder))
        return false;
    settleAsReturningUser(placeWindow);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    qInstallMessageHandler(countProgramWarnings);
    return true;
}

// An unattended run answers the program's save-file dialog itself: every
// file goes under its proposed name into "exports" of the application data
// folder.
inline Tamvorin::FolderSavePathAsker &unattendedSaveAnswer()
{
    static Tamvorin::FolderSavePathAsker asker(TamvorinUi::FolderShareService::defaultFolder());
    return asker;
}

// Shows the view (its save dialog answered by unattendedSaveAnswer); its
// window, resized when a size is given, or none when the root view is no window.
inline QQuickWindow *showRootWindow(TamvorinApplication::TamvorinLinkViewQml &view, const QSize &size = QSize())
{
    view.controller()->setSavePathAsker(&unattendedSaveAnswer());
    view.show();
    auto *window = qobject_cast<QQuickWindow *>(view.rootObject());
    if (window && size.isValid())
        window->resize(size);
    return window;
}

// Runs the event loop for that long.
inline void runFor(int ms)
{
    waitFor([]() { return false; }, ms);
}

// The object of that name at or below `root` in the object tree (dialogs
// and popups are no visual children); for a window, below its content item.
inline QObject *findObject(QObject *root, const char *name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == QLatin1String(name))
        return root;
    if (QObject *found = root->findChild<QObject *>(QLatin1String(name)))
        return found;
    if (auto *window = qobject_cast<QQuickWindow *>(root))
        return findObject(window->contentItem(), name);
    return nullptr;
}

// The open dialog of that object name, if any.
inline QObject *openDialog(QQuickWindow *window, const QString &objectName)
{
    for (QObject *object : window->findChildren<QObject *>(objectName)) {
        if (object->property("opened").toBool())
            return object;
    }
    return nullptr;
}

// The index of the loader of that name in one of the root view's applet
// lists ("measurementApplets", "settingsApplets"), or -1.
inline int appletIndex(QObject *root, const char *list, const char *name)
{
    QQmlListReference applets(root, list);
    for (qsizetype i = 0; i < applets.count(); ++i) {
        if (applets.at(i) && applets.at(i)->objectName() == QLatin1String(name))
            return int(i);
    }
    return -1;
}

inline QObject *appletLoader(QObject *root, const char *list, const char *name)
{
    const int index = appletIndex(root, list, name);
    return index < 0 ? nullptr : QQmlListReference(root, list).at(index);
}

inline QObject *appletController(QObject *root, const char *list, const char *name)
{
    QObject *loader = appletLoader(root, list, name);
    return loader ? loader->property("appletController").value<QObject *>() : nullptr;
}

// Opens an applet through the window's navigation ("activateApplicationPage",
// "activateSettingsPage") and waits until it shows, faded in.
inline bool openApplet(QQuickWindow *window, const char *function, int index, const char *appletName,
                       QQuickItem **applet = nullptr)
{
    QMetaObject::invokeMethod(window, function, Q_ARG(QVariant, QVariant(index)));
    QQuickItem *shown = nullptr;
    const bool open = waitFor(
        [&]() {
            shown = anyItem(window->contentItem(), QLatin1String(appletName));
            return shown && shown->isVisible() && shown->opacity() > 0.99;
        },
        10000);
    if (applet)
        *applet = shown;
    return open;
}

// In the applet's unit dialog (found by its object name), the radio button
// of that object name pressed, checked that it reads `text`, a screenshot
// taken with the dialog open, and the dialog closed.
inline void chooseInUnitDialog(QQuickWindow *window, QObject *applet, const char *dialogName,
                               const QString &buttonName, const QString &text, const QDir &output,
                               const QString &screenshot)
{
    QObject *dialog = findObject(applet, dialogName);
    check(dialog != nullptr, QStringLiteral("the applet has its unit dialog"));
    if (!dialog)
        return;
    QMetaObject::invokeMethod(dialog, "open");
    runFor(600);
    // The radio buttons are made by a repeater: found in the dialog's item tree.
    auto *content = dialog->property("contentItem").value<QQuickItem *>();
    QQuickItem *button = content ? visibleItems(content, buttonName).value(0) : nullptr;
    check(button && button->property("text").toString() == text, QStringLiteral("the unit dialog offers %1").arg(text));
    if (button)
        click(window, button);
    runFor(400);
    shoot(window, output, screenshot);
    QMetaObject::invokeMethod(dialog, "close");
}

// The title of the applet the window shows, or none.
inline QString shownAppletTitle(QQuickWindow *window)
{
    const auto *applet = window->property("currentApplet").value<QObject *>();
    return applet && applet->property("visible").toBool() ? applet->property("title").toString() : QString();
}

// The "Demo" transport's check box on the "Connections" page, in the
// program's language.
inline QQuickItem *demoTransportBox(QQuickItem *root)
{
    const QString demo = QCoreApplication::translate("Tamvorin::ConnectionType", "Demo");
    for (QQuickItem *box : visibleItems(root, QStringLiteral("connectionCheckBox"))) {
        if (box->property("text").toString() == demo)
            return box;
    }
    return nullptr;
}

// The device button whose text begins with that name.
inline QQuickItem *deviceButton(QQuickItem *root, const QString &name)
{
    for (QQuickItem *button : visibleItems(root, QStringLiteral("deviceButton"))) {
        if (button->property("text").toString().startsWith(name))
            return button;
    }
    return nullptr;
}

// How far the road to a demo instrument came.
enum class DemoSearch { Pressed, NoDemoTransport, NoSearchButton, NotListed, ButtonGone };

// On the "Connections" page: the demo transport on, a search, and a press on
// the button of the instrument of that name. The caller waits for the
// connect in its own terms.
inline DemoSearch pressDemoInstrument(QQuickWindow *window, const QString &name)
{
    QQuickItem *root = window->contentItem();
    if (!waitFor([&]() { return demoTransportBox(root) != nullptr; }, 15000))
        return DemoSearch::NoDemoTransport;
    runFor(1500); // the transports' first reset
    if (QQuickItem *box = demoTransportBox(root); box && !box->property("checked").toBool())
        click(window, box);
    const QList<QQuickItem *> searchButtons = visibleItems(root, QStringLiteral("searchButton"));
    if (searchButtons.isEmpty())
        return DemoSearch::NoSearchButton;
    click(window, searchButtons.first());
    if (!waitFor([&]() { return deviceButton(root, name) != nullptr; }, 15000))
        return DemoSearch::NotListed;
    // The buttons are sorted anew as results come in: press only once the
    // search has listed the three demo analysers and the list stands still.
    waitFor([&]() { return visibleItems(root, QStringLiteral("deviceButton")).size() >= 3; }, 15000);
    QQuickItem *button = nullptr;
    for (int attempt = 0; attempt < 10 && !button; ++attempt) {
        runFor(1000);
        button = deviceButton(root, name);
        if (!button)
            waitFor([&]() { return deviceButton(root, name) != nullptr; }, 15000);
    }
    if (!button)
        return DemoSearch::ButtonGone;
    click(window, button);
    return DemoSearch::Pressed;
}

// The instrument of the provider is connected; with a serial number, that
// instrument.
inline bool isConnectedTo(Tamvorin::DeviceProvider *devices, const QString &serialNumber = QString())
{
    return devices->device() && devices->device()->isConnected()
        && (serialNumber.isEmpty() || devices->device()->serialNumber() == serialNumber);
}


// The start page's button of the applet with that title (its
// "startPageButtonTitle"), once the start page shows it; null after 15 s.
inline QQuickItem *startPageButton(QQuickWindow *window, QObject *rootObject, const QString &title)
{
    QQuickItem *root = window->contentItem();
    waitFor([&]() { return !visibleItems(root, QStringLiteral("appletButton0")).isEmpty(); }, 3000);
    QMetaObject::invokeMethod(rootObject, "activateStartPage");
    QQuickItem *button = nullptr;
    waitFor(
        [&]() {
            for (int i = 0; i < 20 && !button; ++i) {
                for (QQuickItem *candidate : visibleItems(root, QStringLiteral("appletButton%1").arg(i))) {
                    if (candidate->property("startPageButtonTitle").toString() == title)
                        button = candidate;
                }
            }
            return button != nullptr;
        },
        15000);
    return button;
}

// A technician's road to an applet of a demo instrument: the "Demo"
// transport, the search, the instrument's button (its name, as "Demo QORBs
// DR36"), then the applet of that root-view entry through the window's
// navigation ("activateApplicationPage", "activateSettingsPage"). Empty when
// the applet (by its object name) shows, else what failed.
inline QString openAppletOnDemo(QQuickWindow *window, Tamvorin::DeviceProvider *devices, const QString &demoName,
                                const char *list, const char *loaderName, const char *appletName,
                                QQuickItem **applet = nullptr)
{
    if (pressDemoInstrument(window, demoName) != DemoSearch::Pressed)
        return QStringLiteral("the Connections page did not offer %1").arg(demoName);
    if (!waitFor([devices]() { return isConnectedTo(devices) && !devices->device()->serialNumber().isEmpty(); },
                 30000))
        return QStringLiteral("%1 did not connect").arg(demoName);
    const int index = appletIndex(window, list, loaderName);
    if (index < 0)
        return QStringLiteral("the root view has no %1").arg(QLatin1String(loaderName));
    const char *function = qstrcmp(list, "settingsApplets") == 0 ? "activateSettingsPage" : "activateApplicationPage";
    if (!openApplet(window, function, index, appletName, applet))
        return QStringLiteral("%1 did not open").arg(QLatin1String(appletName));
    return QString();
}

} // namespace TamvorinTest
