// The remote control and the data console in the program's real root view
// on a virtual display, with the demo analyser "33445566" connected through
// the Demo transport.
//
//   tamvorin_remote_screenshots <output folder> [--admin]
//
// Without --admin: the remote control shows the analyser's screen, a key
// press changes it (remote_control.png, remote_control_key.png).
// With --admin (the marker file ADMIN.BIN is put beside the program for the
// run): the internal remote control with its raw-data page, then the data
// console: a send, the automatic send, the plain log and the copy
// (remote_internal.png, remote_internal_data.png, dataconsole_detail.png,
// dataconsole_auto.png, dataconsole_plain.png).
// Exits non-zero when a step fails or the QML engine warns.

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"

namespace {

using namespace TamvorinTest;

// The window's picture inside an item.
QImage picture(QQuickWindow *window, QQuickItem *item)
{
    // The item's own rectangle is mapped to scene coordinates, which the window grab is cut by, so
    // comparing two of these pictures ignores changes elsewhere in the window.
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return window->grabWindow().copy(area.toRect());
}

// Presses the demo instrument's entry and then waits until the device provider reports the
// expected device. False means either the entry could not be pressed or the connection did not
// come within the limit of 15000 ms.
bool connectDemoAnalyser(QQuickWindow *window, TamvorinApplication::TamvorinLinkViewQml &view)
{
    if (pressDemoInstrument(window, QStringLiteral("Demo DORVANTIX R2x")) != DemoSearch::Pressed)
        return false;
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();
    return waitFor([devices]() { return isConnectedTo(devices, QStringLiteral("06-46-00003")); }, 15000);
}

// The screen of the remote control: frames arrive, a key changes them.
void remoteControlRoad(QQuickWindow *window, QObject *controller, const QDir &output, const QString &prefix)
{
    check(!!controller, QStringLiteral("the remote control has a controller"));
    // A failed check() does not end the function, so each pointer needed later has its own test
    // and early return.
    if (!controller)
        return;
    QQuickItem *image = anyItem(window->contentItem(), QStringLiteral("m6150Image"));
    // The null test comes first, so the wait never runs on a missing item. Visibility alone is not
    // enough: the source must also start with the image provider's URL, which tells a picture
    // requested from the provider from an Image that has no source yet.
    check(image && waitFor([image]() { return image->isVisible()
                                              && image->property("source").toString().startsWith(
                                                      QLatin1String("image://m6150remoteview/")); },
                           15000),
          QStringLiteral("the analyser's screen shows"));
    if (!image)
        return;
    runFor(1500);
    grab(window, output.filePath(prefix + QStringLiteral(".png")));
    // The reference picture has to be taken before the key is clicked, as the later wait looks for
    // any difference from it.
    const QImage before = picture(window, image);
    QQuickItem *down = anyItem(window->contentItem(), QStringLiteral("downKey"));
    check(down && down->isEnabled(), QStringLiteral("the keys are enabled"));
    click(window, down);
    // Each try grabs the window anew and compares the pixels of the image item with the reference,
    // so the wait ends at the first frame that differs.
    check(waitFor([&]() { return picture(window, image) != before; }, 5000),
          QStringLiteral("a key press changes the screen"));
    // The first differing frame may not be the last one, so the events run on for a moment before
    // the picture is saved.
    runFor(500);
    grab(window, output.filePath(prefix + QStringLiteral("_key.png")));
}

} // namespace

// Prepares the marker file, runs one of the two roads in a real root view, then disconnects and
// cleans up. Returns 2 without an output folder, 1 when there is no window, a check failed or a
// warning was counted, and 0 otherwise.
int main(int argc, char *argv[])
{
    // Installed before the application object exists, so that messages from its construction are
    // counted too.
    qInstallMessageHandler(countProgramWarnings);
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    const QStringList arguments = application.arguments();
    // The first argument is the program itself, so a list of one entry means that no folder was
    // given.
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: tamvorin_remote_screenshots <output folder> [--admin]\n");
        return 2;
    }
    const QDir output(arguments.at(1));
    QDir().mkpath(output.path());
    const bool admin = arguments.contains(QStringLiteral("--admin"));
    const QString marker = QCoreApplication::applicationDirPath() + QStringLiteral("/ADMIN.BIN");
    // A marker left from an earlier run would put a run without --admin into admin mode, so it
    // goes first in both cases.
    QFile::remove(marker);
    if (admin) {
        // Opening for writing creates the file and nothing is written to it: its presence is what
        // counts. It must exist before the view is made below.
        QFile file(marker);
        check(file.open(QIODevice::WriteOnly), QStringLiteral("admin marker written"));
    }

    settleAsReturningUser();

    {
        // The view lives only in this block, so warnings given while it is destroyed are still in
        // the count read at the end.
        TamvorinApplication::TamvorinLinkViewQml view(&application);
        auto *window = showRootWindow(view, QSize(1400, 900));
        check(!!window, QStringLiteral("the root view is a window"));
        if (!window)
            return 1;
        check(waitFor([window]() { return window->isExposed(); }, 10000), QStringLiteral("the window shows"));
        // Compared in both directions: admin mode that is on without --admin fails as well.
        check(view.controller()->adminMode() == admin, QStringLiteral("admin mode follows the marker file"));
        check(connectDemoAnalyser(window, view), QStringLiteral("the demo analyser connects"));
        QObject *root = view.rootObject();

        if (!admin) {
            // The page index is looked up by the loader's name, so the applets can change order
            // without a change here.
            const int index = appletIndex(root, "measurementApplets", "remoteControlAppletLoader");
            check(openApplet(window, "activateApplicationPage", index, "remoteControlApplet"),
                  QStringLiteral("the remote control opens"));
            remoteControlRoad(window, appletController(root, "measurementApplets", "remoteControlAppletLoader"),
                              output, QStringLiteral("remote_control"));
        } else {
            const int index = appletIndex(root, "measurementApplets", "remoteControlInternalAppletLoader");
            check(openApplet(window, "activateApplicationPage", index, "remoteControlInternalApplet"),
                  QStringLiteral("the internal remote control opens"));
            // The same steps as for the plain remote control; the prefix keeps the files apart and
            // also yields remote_internal_key.png.
            remoteControlRoad(window,
                              appletController(root, "measurementApplets", "remoteControlInternalAppletLoader"),
                              output, QStringLiteral("remote_internal"));
            QObject *internal = anyItem(window->contentItem(), QStringLiteral("remoteControlInternalApplet"));
            // Functions written in QML take their arguments as QVariant, hence the wrapping. The
            // result of the call is not read; the wait for the raw data view shows whether the
            // page changed.
            QMetaObject::invokeMethod(internal, "setCurrentAppletPageIndex", Q_ARG(QVariant, QVariant(1)),
                                      Q_ARG(QVariant, QVariant(0)));
            check(waitFor([&]() { return !visibleItems(window->contentItem(), QStringLiteral("remoteRawDataView")).isEmpty(); },
                          5000),
                  QStringLiteral("the raw data page shows"));
            grab(window, output.filePath(QStringLiteral("remote_internal_data.png")));

            // The data console.
            QObject *console = appletController(root, "settingsApplets", "dataConsoleAppletLoader");
            check(openApplet(window, "activateSettingsPage",
                             appletIndex(root, "settingsApplets", "dataConsoleAppletLoader"), "dataConsoleApplet"),
                  QStringLiteral("the data console opens"));
            QQuickItem *field = anyItem(window->contentItem(), QStringLiteral("sendField"));
            QQuickItem *send = anyItem(window->contentItem(), QStringLiteral("sendButton"));
            QQuickItem *logText = anyItem(window->contentItem(), QStringLiteral("logText"));
            check(field && send && logText && console, QStringLiteral("the console's controls exist"));
            if (field && send && logText && console) {
                // A screen that was on its way when the remote control was left
                // may still arrive: the log starts empty.
                runFor(1000);
                click(window, anyItem(window->contentItem(), QStringLiteral("clearLogButton")));
                // Read straight after the click with no wait, so the log has to be emptied within
                // the click's handling.
                check(logText->property("text").toString().isEmpty(), QStringLiteral("the log is emptied"));
                field->setProperty("text", QStringLiteral("DATA1"));
                click(window, send);
                check(waitFor([&]() { return logText->property("text").toString().contains(QLatin1String("Rcvd: | ")); },
                              5000),
                      QStringLiteral("the reply is logged with its time"));
                grab(window, output.filePath(QStringLiteral("dataconsole_detail.png")));

                // The shortest interval: the next send waits only for the reply.
                QQuickItem *interval = anyItem(window->contentItem(), QStringLiteral("sendIntervalSpinBox"));
                if (interval) {
                    interval->setProperty("value", 50);
                    // A Quick Controls spin box emits valueModified only for changes by the user,
                    // not for a value set from code, so the signal is raised by hand.
                    QMetaObject::invokeMethod(interval, "valueModified");
                }
                // Read from the controller, not from the spin box, to show that the value got
                // through.
                check(console->property("serialTxTimeoutTime").toInt() == 50, QStringLiteral("interval of 50 ms set"));
                click(window, anyItem(window->contentItem(), QStringLiteral("automaticSendCheckBox")));
                check(console->property("serialTxTimeoutActive").toBool(), QStringLiteral("automatic send runs"));
                const int before = int(logText->property("text").toString().count(QLatin1String("Rcvd:")));
                runFor(3000);
                const int after = int(logText->property("text").toString().count(QLatin1String("Rcvd:")));
                // With 1 reply before, 4 or more are needed after 3000 ms. At 50 ms there could be
                // about 60 sends, but each waits for its reply, so the bound is kept low.
                check(after >= before + 3, QStringLiteral("automatic send repeats the command (%1 replies)").arg(after - before));
                grab(window, output.filePath(QStringLiteral("dataconsole_auto.png")));
                // The second click switches the automatic send off, so that its replies do not mix
                // with the single send of the plain log.
                click(window, anyItem(window->contentItem(), QStringLiteral("automaticSendCheckBox")));
                check(!console->property("serialTxTimeoutActive").toBool(), QStringLiteral("automatic send stops"));

                click(window, anyItem(window->contentItem(), QStringLiteral("detailLogCheckBox")));
                check(!console->property("showDetailedInformation").toBool(), QStringLiteral("plain log chosen"));
                runFor(700);
                click(window, send);
                runFor(1500);
                click(window, anyItem(window->contentItem(), QStringLiteral("copyLogButton")));
                // Two empty texts would be equal too, so the clipboard must also hold something.
                // The pause before the copy lets the reply arrive, as the log must not grow
                // between copy and comparison. The run replaces what the clipboard held.
                check(QGuiApplication::clipboard()->text() == console->property("serialRxData").toString()
                          && !QGuiApplication::clipboard()->text().isEmpty(),
                      QStringLiteral("the log is copied"));
                grab(window, output.filePath(QStringLiteral("dataconsole_plain.png")));
            }
        }

        // Disconnects while the view still exists and lets the events run, so the disconnection
        // can be handled before the view is destroyed.
        view.controller()->deviceProvider()->device()->disconnectDevice();
        runFor(1500);
    }
    QFile::remove(marker);
    if (programWarnings > 0)
        std::fprintf(stderr, "remote screenshots: %d warnings\n", programWarnings);
    return showcaseFailures > 0 || programWarnings > 0 ? 1 : 0;
}
