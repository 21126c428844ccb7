// Firmware update through external tools as a technician runs it, in the
// program's real window: with "SERVICE.BIN" beside the program (service
// mode), our stand-in of the flashing tool and the program's unpack tool,
// fake serial ports and a temporary folder as the instrument's drive.
//
//   tamvorin_fwtools_shots edition <output folder>
//     the DORVANTIX V1 package update (no storage, an empty stick confirmed,
//     success, a broken package, the drive pulled out), the V1 BLE module
//     (no instrument, success, no chip answering, a failed write) and the
//     M2150 (success);
//   tamvorin_fwtools_shots library <output folder>
//     the sensor-system device and the Zize device in the library view.
//
// A screenshot after each step; exit code 1 when a step does not show what
// it should or the QML engine warns.

#include "app/Startup.h"
#include "app/TamvorinLinkController.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/settings/fwupdateesp32/FwUpdateEsp32BasedDevicesAppletController.h"
#include "applets/settings/fwupdatem7250/FwUpdateM7250AppletController.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "tests/app/fwupdateshots/FirmwareShotsSupport.h"
#include "tests/support/SystemPython.h"

namespace {

using namespace TamvorinTest;
using Esp32Controller = TamvorinUi::FwUpdateEsp32BasedDevicesAppletController;
using M7250Controller = TamvorinUi::FwUpdateM7250AppletController;

// Runs the settings applets of the real program window from the first page to the final message
// and compares what is shown with what is expected. Main prepares the settings, tool paths and
// window, then hands this helper to one of two roads. A road replaces the port or drive lister of
// an applet's controller, puts a firmware file in place, opens the applet and goes through its
// wizard with the helper's steps. The steps share the window, its content item and the output
// folder, which must be set before the first step. A failed check does not stop a step, so the
// roads test for null themselves.
struct Shots
{
    QQuickWindow *window = nullptr;
    QQuickItem *root = nullptr;
    QString outDir;

    void grab(const QString &name) { TamvorinTest::grab(window, outDir + QLatin1Char('/') + name); }

    // Opens a settings applet (confirming the change away from the current one).
    QQuickItem *open(const char *loaderName, const QString &appletName)
    {
        // The position in the list is what activateSettingsPage expects, so the loader's name is
        // first turned into an index.
        const int index = appletIndex(window, "settingsApplets", loaderName);
        check(index >= 0, QStringLiteral("the view lists %1").arg(QLatin1String(loaderName)));
        QMetaObject::invokeMethod(window, "activateSettingsPage", Q_ARG(QVariant, QVariant(index)));
        runFor(300);
        // The question comes up when another applet has to be left. When no dialog has opened
        // after the 300 ms, the page change goes on without an answer.
        if (QObject *confirm = openDialog(window, QStringLiteral("confirmAppletChangeDialog")))
            QMetaObject::invokeMethod(confirm, "accept");
        QQuickItem *applet = nullptr;
        // Each poll looks the item up again, because the loader may create it late. The opacity
        // limit waits for the fade to end, so that a screenshot does not catch a half transparent
        // page. After a timeout the result of the last poll is returned, which is null when no
        // such item exists.
        check(waitFor([&]() {
                  applet = anyItem(root, appletName);
                  return applet && applet->isVisible() && applet->opacity() > 0.99;
              }, 10000),
              QStringLiteral("%1 opens").arg(appletName));
        runFor(600);
        return applet;
    }

    QQuickItem *visibleButton(QQuickItem *applet, const QString &name)
    {
        const QList<QQuickItem *> buttons = visibleItems(applet, name);
        // The wizard's sections can hold buttons of the same name, so the first one that is
        // enabled and mostly opaque is taken as the button of the current step.
        for (QQuickItem *button : buttons) {
            if (button->isEnabled() && button->opacity() > 0.5)
                return button;
        }
        return nullptr;
    }
    // Presses "Continue" of the current step once the sections stand still;
    // waits for the next step (or a refusal) to show.
    void pressContinue(QQuickItem *applet)
    {
        runFor(800);
        // The index is read before the click, since a fast page change could otherwise be missed
        // by the comparison below.
        const int before = wizardIndex(applet);
        QQuickItem *button = visibleButton(applet, QStringLiteral("wizardContinueButton"));
        check(button != nullptr, QStringLiteral("a \"Continue\" button"));
        click(window, button);
        // The result is not checked here: staying on the step is a valid outcome, for example when
        // no instrument is found. Without a new index or a message the wait ends after 3 seconds,
        // and the caller checks where the wizard stands.
        waitFor([&]() { return wizardIndex(applet) != before || openMessage(window) != nullptr; }, 3000);
        runFor(800);
    }
    // Returns right after the click without waiting for the run, because callers want to see it in
    // progress or disturb it.
    void pressStart(QQuickItem *applet)
    {
        runFor(500);
        QQuickItem *button = visibleButton(applet, QStringLiteral("wizardFinishButton"));
        check(button != nullptr, QStringLiteral("an enabled \"Start\" button"));
        click(window, button);
    }
    // The index counts from 0, so 2 is the third step. Without a wizard it is -1, which matches no
    // expected step.
    int wizardIndex(QQuickItem *applet)
    {
        QObject *wizard = applet->property("wizard").value<QObject *>();
        return wizard ? wizard->property("currentIndex").toInt() : -1;
    }
    // Moves the wizard directly, without the buttons and what they check. The caller has to pass
    // the connection check again afterwards.
    void setWizardIndex(QQuickItem *applet, int index)
    {
        if (QObject *wizard = applet->property("wizard").value<QObject *>())
            wizard->setProperty("currentIndex", index);
        runFor(400);
    }
    // Chooses the first file of the applet's firmware folder list.
    void chooseFirstEntry(QQuickItem *applet)
    {
        QObject *chooser = applet->property("chooser").value<QObject *>();
        QObject *model = chooser ? chooser->property("folderModel").value<QObject *>() : nullptr;
        // The folder model fills in the background, so a file written just before may take a
        // moment to be listed. Choosing index 0 earlier would pick from an empty list.
        check(model && waitFor([model]() { return model->property("count").toInt() > 0; }, 5000),
              QStringLiteral("the folder list shows the firmware file"));
        QQuickItem *combo = anyItem(applet, QStringLiteral("firmwareFileChooserCombobox"));
        if (combo) {
            // Setting currentIndex from code does not emit activated, which a combo box sends when
            // a user chooses. The signal is therefore invoked by hand, so that the applet takes
            // the file.
            combo->setProperty("currentIndex", 0);
            QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 0));
        }
        runFor(400);
    }
    // Waits for a message with that title, shows it, closes it.
    void expectMessage(const QString &title, const QString &shot, int timeoutMs = 30000)
    {
        QObject *message = nullptr;
        // On a timeout the message stays null and the shown title empty, so the check below fails,
        // but the screenshot is still taken and shows what was there instead.
        waitFor([&]() { message = openMessage(window); return message != nullptr; }, timeoutMs);
        const QString shown = message ? message->property("title").toString() : QString();
        // The whole title is compared, because "Error" and "Error on ... connection" stand for
        // different outcomes.
        check(shown == title, QStringLiteral("the message \"%1\" (shown: \"%2\")").arg(title, shown));
        runFor(500);
        grab(shot);
        if (message)
            QMetaObject::invokeMethod(message, "close");
        // Gives the dialog time to close, so that the next search for an open message does not
        // find this one.
        runFor(600);
    }
};

// A null controller gives an empty string, so a comparison with an expected state fails instead of
// crashing.
QString controllerState(QObject *controller)
{
    return controller ? controller->property("state").toString() : QString();
}

// A ZIP file made by python3's zipfile.
bool makeZip(const QString &path, const QStringList &namesAndContents)
{
    // With -c, sys.argv[1] is the path, and names and contents alternate from index 2. Three files
    // give 8 arguments, so the loop runs over 2, 4 and 6 and takes the contents from 3, 5 and 7.
    // The list needs an even length. ZipFile creates no folders, so the folder of the path must
    // exist.
    QProcess python;
    python.start(TamvorinTest::systemPython(),
                 QStringList{ QStringLiteral("-c"),
                              QStringLiteral("import sys, zipfile\n"
                                             "z = zipfile.ZipFile(sys.argv[1], 'w')\n"
                                             "for i in range(2, len(sys.argv), 2):\n"
                                             "    z.writestr(sys.argv[i], sys.argv[i + 1])\n"
                                             "z.close()\n"),
                              path }
                     + namesAndContents);
    // A python3 that does not start or needs more than 20 seconds gives false, as does a script
    // that ends with an exception.
    return python.waitForFinished(20000) && python.exitCode() == 0;
}

// The port name and location are the same for all callers; the applets are told apart by the
// vendor and product numbers and, where given, the serial number.
QList<Tamvorin::UsbSerialPort> onePort(quint16 vendor, quint16 product, const QString &serial = QString())
{
    Tamvorin::UsbSerialPort port;
    port.portName = QStringLiteral("ttyACM0");
    port.systemLocation = QStringLiteral("/dev/ttyACM0");
    port.hasVendorIdentifier = true;
    port.vendorIdentifier = vendor;
    port.hasProductIdentifier = true;
    port.productIdentifier = product;
    port.serialNumber = serial;
    return { port };
}

// The cast gives null for a missing controller as well as for one of another type, so callers need
// a single null test.
Esp32Controller *esp32Of(QObject *loader)
{
    return loader ? qobject_cast<Esp32Controller *>(loader->property("appletController").value<QObject *>()) : nullptr;
}

// One ESP32-based applet from its first step to the success message.
void flashToSuccess(Shots &shots, QQuickItem *applet, Esp32Controller *controller, int connectionStep,
                    const QString &image, const QString &flash, const QString &prefix)
{
    // The connectionStep is the index of the wizard page that checks the connection. With 1, a
    // page of instructions is passed first; with 0, another page follows the check. Both ways take
    // two presses and end at index 2. The port lister and the image file must be in place before.
    if (connectionStep == 1)
        shots.pressContinue(applet);
    shots.pressContinue(applet); // the connection check
    if (connectionStep == 0)
        shots.pressContinue(applet);
    check(shots.wizardIndex(applet) == 2, prefix + QStringLiteral(": the wizard reaches step 3"));
    shots.chooseFirstEntry(applet);
    check(controllerState(controller) == QLatin1String("firmwareSelected"), prefix + QStringLiteral(": an image is chosen"));
    shots.grab(prefix + QStringLiteral("_chosen.png"));
    // A child process inherits the environment at its start, so the mode has to be set before
    // "Start" is pressed.
    qputenv("TAMVORIN_FLASHER_MODE", "success");
    // The applets share one flash file. Without the removal, a run that writes nothing could be
    // compared with what an earlier run left.
    QFile::remove(flash);
    shots.pressStart(applet);
    // The upper limit keeps a finished run from passing as a running one, so the next screenshot
    // shows the progress bar on its way.
    check(waitFor([&]() { return controller->progress() >= 30 && controller->progress() < 100; }, 20000),
          prefix + QStringLiteral(": the progress grows"));
    shots.grab(prefix + QStringLiteral("_running.png"));
    shots.expectMessage(QStringLiteral("Firmware update successful"), prefix + QStringLiteral("_success.png"));
    QFile written(flash);
    QFile source(image);
    // Both files have to open before they are compared, so a flash file that was not written fails
    // the check.
    check(written.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly) && written.readAll() == source.readAll(),
          prefix + QStringLiteral(": the flash holds the image byte for byte"));
    check(waitFor([&]() { return controllerState(controller) == QLatin1String("firmwareSelected"); }, 3000),
          prefix + QStringLiteral(": the image is chosen again after the success"));
}

// The cases build on each other: the drive folder is missing at first, then empty, then has a
// MEMORY folder, and is removed during the last V1 run. The order must stay as it is. A missing
// controller or applet ends the road early, after a failed check has been recorded.
void editionRoad(Shots &shots, const QString &work)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString flash = work + QStringLiteral("/flash.bin");

    // --- DORVANTIX V1: the package onto the instrument's drive ---------------
    QObject *v1Loader = appletLoader(shots.window, "settingsApplets", "fwUpdateDorvantixV1AppletLoader");
    auto *v1 = v1Loader ? qobject_cast<M7250Controller *>(v1Loader->property("appletController").value<QObject *>())
                        : nullptr;
    check(v1 != nullptr, QStringLiteral("the V1 applet has its package controller"));
    if (!v1)
        return;
    const QString drive = work + QStringLiteral("/drive");
    // The lister looks at the folder on each call, so creating or removing the folder is enough to
    // plug the drive in or pull it out.
    v1->storageDetection().setDriveLister([drive] {
        return QFileInfo(drive).isDir() ? QStringList{ drive + QLatin1Char('/') } : QStringList{};
    });
    const QString packages = appDir + QStringLiteral("/FwUpdateM7250Tools/firmware");
    // Main has removed the tool folder and makeZip creates none, so this works once the program
    // has made its firmware folder again.
    check(makeZip(packages + QStringLiteral("/V1_FW_2_10.zip"),
                  { QStringLiteral("FW_INFO.TXT"), QStringLiteral("DORVANTIX V1 firmware 2.10 (made for the screenshots)"),
                    QStringLiteral("FIRMWARE/MAIN.BIN"), QStringLiteral("main"),
                    QStringLiteral("FIRMWARE/LANG/DE.BIN"), QStringLiteral("de") }),
          QStringLiteral("a firmware package in the firmware folder"));
    // Kept outside the firmware folder, so that the first entry of the list stays the good
    // package.
    const QString broken = work + QStringLiteral("/broken.zip");
    writeFile(broken, "no zip at all");

    QQuickItem *applet = shots.open("fwUpdateDorvantixV1AppletLoader", QStringLiteral("fwUpdateDorvantixV1Applet"));
    if (!applet)
        return;
    shots.grab(QStringLiteral("v1_1_connect.png"));

    // No drive: the page offers to pick the storage by hand; Cancel stays on step 1.
    shots.pressContinue(applet);
    QObject *manual = nullptr;
    // The lambda stores the dialog it finds, so that it can be answered after the screenshot.
    check(waitFor([&]() { return (manual = openDialog(shots.window, QStringLiteral("manualSelectionDialog"))) != nullptr; }, 5000),
          QStringLiteral("V1: no storage offers the manual selection"));
    shots.grab(QStringLiteral("v1_2_no_storage.png"));
    if (manual)
        QMetaObject::invokeMethod(manual, "reject");
    runFor(600);
    check(shots.wizardIndex(applet) == 0, QStringLiteral("V1: Cancel keeps step 1"));

    // An empty stick: used only on the user's word.
    QDir().mkpath(drive);
    shots.pressContinue(applet);
    QObject *confirm = nullptr;
    check(waitFor([&]() { return (confirm = openDialog(shots.window, QStringLiteral("storageConfirmationDialog"))) != nullptr; }, 5000),
          QStringLiteral("V1: a drive without MEMORY asks for confirmation"));
    // This has to be checked while the dialog is still open, since accepting it changes the state.
    check(controllerState(v1) == QLatin1String("none"), QStringLiteral("V1: nothing can start before the confirmation"));
    shots.grab(QStringLiteral("v1_3_confirm_storage.png"));
    if (confirm)
        QMetaObject::invokeMethod(confirm, "accept");
    runFor(600);
    check(controllerState(v1) == QLatin1String("connected"), QStringLiteral("V1: the confirmed drive is taken"));

    // Success.
    shots.chooseFirstEntry(applet);
    check(controllerState(v1) == QLatin1String("firmwareSelected"), QStringLiteral("V1: a package is chosen"));
    shots.grab(QStringLiteral("v1_4_chosen.png"));
    shots.pressStart(applet);
    shots.expectMessage(QStringLiteral("Firmware update successful"), QStringLiteral("v1_5_success.png"));
    // MAIN.BIN is looked for in its subfolder, which shows that the folders of the package are
    // kept on the drive.
    check(QFile::exists(drive + QStringLiteral("/FIRMWARE/MAIN.BIN")) && QFile::exists(drive + QStringLiteral("/FW_INFO.TXT")),
          QStringLiteral("V1: the package's files are on the drive"));
    check(shots.wizardIndex(applet) == 0, QStringLiteral("V1: after the success the wizard shows step 1"));

    // A broken package (as from "Load from file"): error.
    QDir().mkpath(drive + QStringLiteral("/MEMORY"));
    // With the MEMORY folder there is no question this time, and the state goes straight to
    // firmwareSelected because the package of the successful run is kept.
    shots.pressContinue(applet);
    check(waitFor([&]() { return controllerState(v1) == QLatin1String("firmwareSelected"); }, 3000),
          QStringLiteral("V1: the instrument's drive is found, the package still chosen"));
    v1->setFirmwareFilePath(QUrl::fromLocalFile(broken));
    runFor(300);
    shots.pressStart(applet);
    shots.expectMessage(QStringLiteral("Error"), QStringLiteral("v1_6_error.png"));

    // The drive pulled out during the run: connection error.
    check(waitFor([&]() { return controllerState(v1) == QLatin1String("connected"); }, 3000),
          QStringLiteral("V1: after the error the drive is found again"));
    shots.chooseFirstEntry(applet);
    shots.pressStart(applet);
    // Follows the click at once, so that the drive goes away while the run is still under way.
    QDir(drive).removeRecursively();
    // The device name brings its own leading space and a non-breaking space before "V1". The title
    // therefore has two spaces after "on", and the exact comparison needs both details.
    shots.expectMessage(QStringLiteral("Error on %1 connection")
                            .arg(QStringLiteral(" DORVANTIX®\u00a0V1")),
                        QStringLiteral("v1_7_connection_error.png"));
    check(shots.wizardIndex(applet) == 0, QStringLiteral("V1: after the connection error the wizard shows step 1"));

    // --- V1 BLE module: ESP32 flashing -------------------------------------
    QObject *bleLoader = appletLoader(shots.window, "settingsApplets", "fwUpdateV1BleModuleAppletLoader");
    Esp32Controller *ble = esp32Of(bleLoader);
    check(ble != nullptr, QStringLiteral("the V1 BLE module applet has its flashing controller"));
    if (!ble)
        return;
    QList<Tamvorin::UsbSerialPort> ports;
    // The list is captured by reference: it is empty for the first attempt, and the later
    // assignment to ports plugs the instrument in without a new lister.
    ble->setPortLister([&ports] { return ports; });
    const QString bleImage = appDir + QStringLiteral("/FwUpdateEsp32BasedDevicesTools/firmware_dorvantix_v1_ble/ble_at_2_3.bin");
    // Byte i is (i * 13 + seed) & 0xFF, so seed 5 starts with 5, 18, 31. The images differ in size
    // and seed, so the flash comparison cannot succeed with the image of another applet.
    writeFile(bleImage, imageBytes(48000, 5));
    applet = shots.open("fwUpdateV1BleModuleAppletLoader", QStringLiteral("fwUpdateV1BleModuleApplet"));
    if (!applet)
        return;
    shots.grab(QStringLiteral("ble_1_connect.png"));
    shots.pressContinue(applet);
    shots.expectMessage(QStringLiteral("Error"), QStringLiteral("ble_2_no_instrument.png"));
    check(shots.wizardIndex(applet) == 0, QStringLiteral("BLE: without an instrument the wizard stays on step 1"));
    ports = onePort(0x1209, 0x7250);
    flashToSuccess(shots, applet, ble, 0, bleImage, flash, QStringLiteral("ble_3"));
    // Unlike the V1 package update, which returns to index 0, this applet stays behind its
    // connection check at index 1.
    check(shots.wizardIndex(applet) == 1, QStringLiteral("BLE: after the success the wizard shows step 2"));

    // No chip answers: connection error, back to step 1.
    shots.setWizardIndex(applet, 0);
    shots.pressContinue(applet);
    shots.pressContinue(applet);
    check(controllerState(ble) == QLatin1String("firmwareSelected"), QStringLiteral("BLE: the image is still chosen"));
    qputenv("TAMVORIN_FLASHER_MODE", "noconnect");
    shots.pressStart(applet);
    shots.expectMessage(QStringLiteral("Error on %1 connection").arg(QStringLiteral(" DORVANTIX®\u00a0V1")),
                        QStringLiteral("ble_4_connection_error.png"));
    check(shots.wizardIndex(applet) == 0, QStringLiteral("BLE: after the connection error the wizard shows step 1"));

    // A failed write: error.
    shots.pressContinue(applet);
    shots.pressContinue(applet);
    // Chosen anew, so that this case does not depend on what the connection error left selected.
    shots.chooseFirstEntry(applet);
    qputenv("TAMVORIN_FLASHER_MODE", "writefail");
    shots.pressStart(applet);
    shots.expectMessage(QStringLiteral("Error"), QStringLiteral("ble_5_error.png"));

    // --- M2150 ---------------------------------------------------------------
    QObject *m2150Loader = appletLoader(shots.window, "settingsApplets", "fwUpdateM2150AppletLoader");
    Esp32Controller *m2150 = esp32Of(m2150Loader);
    check(m2150 != nullptr, QStringLiteral("the M2150 applet has its flashing controller"));
    if (!m2150)
        return;
    m2150->setPortLister([] { return onePort(0x303A, 0x1001); });
    const QString m2150Image = appDir + QStringLiteral("/FwUpdateEsp32BasedDevicesTools/firmware_m2150/m2150_1_4.bin");
    writeFile(m2150Image, imageBytes(64000, 9));
    applet = shots.open("fwUpdateM2150AppletLoader", QStringLiteral("fwUpdateM2150Applet"));
    if (!applet)
        return;
    shots.grab(QStringLiteral("m2150_1_update_mode.png"));
    // Here the first page is about the update mode and the connection is checked on the second,
    // hence the 1.
    flashToSuccess(shots, applet, m2150, 1, m2150Image, flash, QStringLiteral("m2150_2"));
}

// Both applets check the connection on their second page and have one fixed port each, so this
// road covers the successful run alone. As in the other road, a missing controller or applet ends
// it early.
void libraryRoad(Shots &shots, const QString &work)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString flash = work + QStringLiteral("/flash.bin");

    Esp32Controller *device = esp32Of(appletLoader(shots.window, "settingsApplets", "fwUpdateQorbsDeviceAppletLoader"));
    check(device != nullptr, QStringLiteral("the library lists the sensor-system device's firmware update"));
    if (!device)
        return;
    // This is the one port with a serial number; the other applets get an empty one.
    device->setPortLister([] { return onePort(0x1209, 0x0001, QStringLiteral("D2000000040")); });
    const QString deviceImage = appDir + QStringLiteral("/FwUpdateEsp32BasedDevicesTools/firmware_qorbs_device/ql23_3_1.bin");
    writeFile(deviceImage, imageBytes(56000, 3));
    QQuickItem *applet = shots.open("fwUpdateQorbsDeviceAppletLoader", QStringLiteral("fwUpdateQorbsDeviceApplet"));
    if (!applet)
        return;
    shots.grab(QStringLiteral("qorbsdevice_1_update_mode.png"));
    flashToSuccess(shots, applet, device, 1, deviceImage, flash, QStringLiteral("qorbsdevice_2"));

    Esp32Controller *zize = esp32Of(appletLoader(shots.window, "settingsApplets", "fwUpdateZizeDeviceAppletLoader"));
    check(zize != nullptr, QStringLiteral("the library lists the Zize device's firmware update"));
    if (!zize)
        return;
    zize->setPortLister([] { return onePort(0x303A, 0x0002); });
    const QString zizeImage = appDir + QStringLiteral("/FwUpdateEsp32BasedDevicesTools/firmware/zize_1_0.bin");
    writeFile(zizeImage, imageBytes(30000, 1));
    applet = shots.open("fwUpdateZizeDeviceAppletLoader", QStringLiteral("fwUpdateZizeDeviceApplet"));
    if (!applet)
        return;
    check(visibleItems(applet, QStringLiteral("fetchVersionsButton")).isEmpty(),
          QStringLiteral("Zize: no \"Fetch new versions\""));
    shots.grab(QStringLiteral("zize_1_update_mode.png"));
    flashToSuccess(shots, applet, zize, 1, zizeImage, flash, QStringLiteral("zize_2"));
}

} // namespace

int main(int argc, char *argv[])
{
    // Installed before the application object exists, so that warnings from its start are counted
    // too.
    qInstallMessageHandler(countProgramWarnings);
    QApplication application(argc, argv);
    // The identity comes before the first QSettings, which takes its storage place from it, and
    // the graphics backend has to be chosen before the first Qt Quick window.
    TamvorinApplication::setApplicationIdentity();
    TamvorinApplication::selectGraphicsBackend();
    // A missing or different first argument runs the edition road, since value() returns an empty
    // string beyond the end of the list.
    const bool library = application.arguments().value(1) == QLatin1String("library");
    Shots shots;
    shots.outDir = application.arguments().value(2, QStringLiteral("."));
    QDir().mkpath(shots.outDir);

    // Service mode, the tools, a clean tool folder beside the program.
    const QString appDir = QCoreApplication::applicationDirPath();
    // The file must be there before the view is created below, so that the program starts in
    // service mode.
    writeFile(appDir + QStringLiteral("/SERVICE.BIN"), QByteArray());
    // Images left from an earlier run could come first in the list, and the roads choose the entry
    // at index 0.
    QDir(appDir + QStringLiteral("/FwUpdateEsp32BasedDevicesTools")).removeRecursively();
    QDir(appDir + QStringLiteral("/FwUpdateM7250Tools")).removeRecursively();
    QTemporaryDir work;
    // The same path is built in the roads as the flash file they compare. Like the tool's other
    // variables, it has to be set before the tool is started.
    qputenv("TAMVORIN_FLASHER_FLASH", QFile::encodeName(work.path() + QStringLiteral("/flash.bin")));
    qputenv("TAMVORIN_FLASHER_DELAY_MS", "250");
    {
        // The inner block destroys the settings object, which writes the values out before the
        // view reads them. Note that clear() erases what was stored under this identity before.
        QSettings settings;
        settings.clear();
        settings.setValue(QStringLiteral("TamvorinLink/disclaimerAccepted"), true);
        // A fixed size and position keep the screenshots comparable from run to run.
        settings.setValue(QStringLiteral("TamvorinLink/size"), QSize(1280, 900));
        settings.setValue(QStringLiteral("TamvorinLink/position"), QPoint(0, 0));
        // The macro comes from the build and must be a string literal, because QStringLiteral
        // works on nothing else.
        settings.setValue(QStringLiteral("FwUpdateEsp32BasedDevicesAppletController/toolPath"),
                          QStringLiteral(TAMVORIN_FLASHER_STANDIN));
        settings.setValue(QStringLiteral("FwUpdateM7250AppletController/toolPath"), QStringLiteral(TAMVORIN_UNZIP_WRAPPER));
    }

    using View = TamvorinApplication::TamvorinLinkViewQml;
    int result = 0;
    {
        // The view lives in its own block, so it is gone before SERVICE.BIN is removed and before
        // the temporary folder is deleted at the end of main.
        View view(&application, library ? View::LibraryRootUrl : View::RootUrl);
        view.show();
        shots.window = qobject_cast<QQuickWindow *>(view.rootObject());
        // Code 2 tells a window that did not come up from a failed step, which gives 1.
        if (!shots.window || !QTest::qWaitForWindowExposed(shots.window))
            return 2;
        shots.root = shots.window->contentItem();
        runFor(1500);
        if (library)
            libraryRoad(shots, work.path());
        else
            editionRoad(shots, work.path());
        // No event loop is run with exec(), so the quit handling is called by hand. It comes
        // before the warnings are checked, so that warnings from shutting down count as well.
        view.controller()->onAboutToQuit();
        check(programWarnings == 0, QStringLiteral("no warnings (%1)").arg(programWarnings));
        // Read after the warnings check, because a failure there must also change the exit code.
        result = showcaseFailures == 0 ? 0 : 1;
    }
    // Removed so that a later start of the program from this folder is not in service mode.
    QFile::remove(appDir + QStringLiteral("/SERVICE.BIN"));
    return result;
}
