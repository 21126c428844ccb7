// The sensor-module firmware update as a technician runs it, in the
// library view (as "tamvorin-link --library-view") in a real window: the
// demo transport on, the demo module "1" connected, the firmware applet
// opened, an image of the firmware folder chosen, Start, the progress and the
// success message; then "Fetch new versions" against a python3 http.server
// on 127.0.0.1, whose image lands in the firmware folder without its prefix
// and is chosen. A screenshot after each step; exit code 1 when a step does
// not show what it should or the QML engine warns.
//
//   tamvorin_fwupdate_qorbs_shots <output folder>

#include "app/Startup.h"
#include "app/TamvorinLinkViewQml.h"

#include "core/connection/ConnectionDemo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include "FirmwareShotsSupport.h"
#include "tests/support/SystemPython.h"

namespace {

using namespace TamvorinTest;

// A free port on the loopback interface.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(countProgramWarnings);
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    TamvorinApplication::selectGraphicsBackend();
    const QString outDir = application.arguments().value(1, QStringLiteral("."));
    QDir().mkpath(outDir);

    // The download server: the list file names the image with its prefix.
    QTemporaryDir served;
    const QString serverFolder = QStringLiteral("/files/96_dl_ExternalDownloads/02_dl_QORBs_R2_firmware/");
    const QByteArray downloadImage = imageBytes(6000, 7);
    check(writeFile(served.path() + serverFolder + "dl_QORBs_R2_firmware.txt", "01_qorbs_1_11_000.ota_bin_signed\r\n")
                  && writeFile(served.path() + serverFolder + "01_qorbs_1_11_000.ota_bin_signed", downloadImage),
          "the server's files are in place");
    const quint16 port = freePort();
    QProcess server;
    server.setWorkingDirectory(served.path());
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start(TamvorinTest::systemPython(), { QStringLiteral("-m"), QStringLiteral("http.server"), QString::number(port),
                                             QStringLiteral("--bind"), QStringLiteral("127.0.0.1") });
    check(server.waitForStarted(5000), "python3 -m http.server starts");
    check(waitFor([port]() {
              QTcpSocket socket;
              socket.connectToHost(QHostAddress::LocalHost, port);
              return socket.waitForConnected(200);
          }, 30000), // Python starts slowly on a busy machine
          "the download server listens");

    // The module firmware folder beside the program, with one older image.
    const QString firmwareFolder = QCoreApplication::applicationDirPath() + "/FwUpdateQorbsModuleFirmware/firmware";
    QDir(firmwareFolder).removeRecursively();
    const QByteArray localImage = imageBytes(12000, 3);
    check(writeFile(firmwareFolder + "/qorbs_1_08_000.ota_bin_signed", localImage), "an image in the firmware folder");

    settleAsReturningUser(true);
    {
        QSettings settings;
        settings.setValue(QStringLiteral("FirmwareDownload/QorbsModuleServer"),
                          QStringLiteral("http://127.0.0.1:%1").arg(port));
    }

    const TamvorinApplication::StartupOptions options = TamvorinApplication::parseStartupOptions(
            QStringList{ QStringLiteral("tamvorin-link"), QStringLiteral("--library-view") });
    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, options.libraryView ? View::LibraryRootUrl : View::RootUrl);
    auto *window = showRootWindow(view);
    if (!window || !QTest::qWaitForWindowExposed(window))
        return 2;
    QQuickItem *root = window->contentItem();

    // The demo module "1" (firmware revision 1.09) and its firmware applet.
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();
    QQuickItem *applet = nullptr;
    const QString road = openAppletOnDemo(window, devices, QStringLiteral("Demo QORBs DR36"), "settingsApplets",
                                          "fwUpdateQorbsModuleAppletLoader", "fwUpdateQorbsModuleApplet", &applet);
    check(road.isEmpty(), road.isEmpty() ? QStringLiteral("the firmware applet opens on the demo module") : road);
    if (!applet)
        return 1;
    check(waitFor([&]() { return applet->property("currentFirmwareVersion").toString().startsWith("1.09"); }, 5000),
          "the applet knows the module's firmware revision");
    runFor(800);
    grab(window, outDir + "/firmware_1_module.png");

    // An image of the folder.
    QObject *folderModel = applet->property("folderModel").value<QObject *>();
    QQuickItem *chooser = anyItem(root, QStringLiteral("firmwareChooser"));
    check(folderModel && chooser && waitFor([&]() { return folderModel->property("count").toInt() == 1; }, 5000),
          "the chooser lists the image of the firmware folder");
    if (chooser) {
        chooser->setProperty("currentIndex", 0);
        QMetaObject::invokeMethod(chooser, "activated", Q_ARG(int, 0));
    }
    check(applet->property("targetFirmwarePath").toString().endsWith("/qorbs_1_08_000.ota_bin_signed"),
          "the chosen image is the target");
    runFor(600);
    grab(window, outDir + "/firmware_2_chosen.png");

    // Start, progress, success.
    QQuickItem *start = anyItem(root, QStringLiteral("startUpdateButton"));
    QQuickItem *progressBar = anyItem(root, QStringLiteral("updateProgressBar"));
    check(start && start->isEnabled(), "the start button is enabled");
    if (start)
        click(window, start);
    check(waitFor([&]() { return progressBar && progressBar->isVisible()
                                 && progressBar->property("value").toDouble() > 0.3; },
                  30000),
          "the progress bar shows the transfer");
    grab(window, outDir + "/firmware_3_progress.png");
    check(!start->isEnabled(), "the start button is disabled during the transfer");
    QObject *message = nullptr;
    // The demo module takes the image at its own pace: slow on a busy machine.
    check(waitFor([&]() { message = openMessage(window); return message != nullptr; }, 120000),
          "a message ends the transfer");
    check(message && message->property("title").toString() == QLatin1String("Firmware update successful"),
          "the message tells the success: " + (message ? message->property("title").toString() : QString()));
    auto *demo = qobject_cast<Tamvorin::ConnectionDemo *>(devices->device()->connection());
    check(demo && demo->simulation().installedFirmwareImage() == localImage,
          "the demo module installed the image byte for byte");
    runFor(600);
    grab(window, outDir + "/firmware_4_success.png");
    if (message)
        QMetaObject::invokeMethod(message, "close");
    runFor(600);

    // A download from the server.
    QObject *downloadDialog = applet->property("downloadDialog").value<QObject *>();
    check(downloadDialog != nullptr, "the applet has its download dialog");
    if (downloadDialog) {
        // Plain HTTP is for this loopback test server only.
        for (const char *name : { "checkDownload", "contentDownload" }) {
            if (QObject *download = downloadDialog->property(name).value<QObject *>())
                download->setProperty("plainHttpOnLoopbackAllowed", true);
        }
    }
    QQuickItem *fetch = anyItem(root, QStringLiteral("fetchVersionsButton"));
    check(fetch && fetch->isEnabled(), "\"Fetch new versions\" is enabled");
    if (fetch)
        click(window, fetch);
    const QString downloaded = firmwareFolder + "/qorbs_1_11_000.ota_bin_signed";
    check(waitFor([&]() { QFile file(downloaded); return file.exists() && file.size() == downloadImage.size(); }, 20000),
          "the image lands in the firmware folder without its prefix");
    check(!QFile::exists(firmwareFolder + "/01_qorbs_1_11_000.ota_bin_signed"), "no copy with the prefix");
    check(waitFor([&]() { return applet->property("targetFirmwarePath").toString().endsWith("/qorbs_1_11_000.ota_bin_signed"); },
                  5000),
          "the downloaded image is chosen");
    runFor(500);
    grab(window, outDir + "/firmware_5_downloaded.png");
    if (QQuickItem *ok = anyItem(root, QStringLiteral("downloadOkButton")))
        click(window, ok);
    runFor(800);
    check(chooser && chooser->property("displayText").toString() == QLatin1String("qorbs_1_11_000.ota_bin_signed"),
          "the chooser shows the downloaded image");
    grab(window, outDir + "/firmware_6_selected.png");

    view.controller()->onAboutToQuit();
    server.terminate();
    server.waitForFinished(3000);
    QDir(firmwareFolder).removeRecursively();
    check(programWarnings == 0, QStringLiteral("no warnings (%1)").arg(programWarnings));
    return TamvorinTest::showcaseFailures == 0 ? 0 : 1;
}
