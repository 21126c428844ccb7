// The device-settings and calibration-settings applets in the program's real
// root view on a virtual display, in service mode (SERVICE.BIN beside the
// program for the run), with the demo analyser "06-46-00003" connected through
// the Demo transport and the tests' service-dongle responder on a
// pseudo-terminal pair as calibration beacon.
//
//   tamvorin_devicesettings_screenshots <output folder>
//
// Exits non-zero when a step fails or the QML engine warns.

#include "app/Startup.h"
#include "app/TamvorinLinkController.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/devicesettings/DeviceSettingsSkarvethAppletController.h"

#include "core/device/Device.h"
#include "core/device/DeviceProvider.h"
#include "core/device/m6150/settings/DeviceSettings.h"
#include "core/device/m6150/settings/DeviceSettingsDataValue.h"
#include "core/device/m6150/settings/DeviceSettingsDataValueList.h"
#include "core/device/m6150/settings/DeviceSettingsServiceDongle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQmlListReference>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

#include "connection/PseudoTerminalPair.h"
#include "device/ServicePasswordIssuer.h"
#include "tests/support/ProgramWindowDriver.h"

#include <QPointer>

namespace {

using namespace TamvorinTest;
using Controller = TamvorinUi::DeviceSettingsSkarvethAppletController;
using Dongle = Tamvorin::DeviceSettingsServiceDongle;

// Looks the item up afresh from the window's content item; callers test the result where a missing
// item must not end the run.
QQuickItem *item(QQuickWindow *window, const char *name)
{
    return anyItem(window->contentItem(), QLatin1String(name));
}

// A dialog by object name. Popups are no items: their object stands beside
// the item tree, which holds only the popup's own item (in the overlay).
QObject *popup(QQuickWindow *window, const char *name)
{
    const QString wanted = QLatin1String(name);
    // The search goes breadth first: children join the end of the list while items are taken from
    // its front. For each item the QObject parent is looked at, not the parent item, because that
    // is where a popup's own item leads back to the popup.
    QList<QQuickItem *> pending{window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem *current = pending.takeFirst();
        QObject *owner = current->parent();
        if (owner && owner->inherits("QQuickPopup") && owner->objectName() == wanted)
            return owner;
        pending += current->childItems();
    }
    // A popup that was never shown has no item in the overlay yet, so the walk misses it. The
    // object tree of the window is the second place to look, and a null result means that neither
    // holds the name.
    return window->findChild<QObject *>(wanted);
}

// Types into a field found by name; false when there is none.
bool setText(QQuickWindow *window, const char *name, const QString &text)
{
    QQuickItem *field = item(window, name);
    if (field)
        field->setProperty("text", text);
    return field != nullptr;
}

// "opened" turns true after the enter transition has ended, while "visible" stays true until the
// exit transition has ended. A dialog in the middle of a fade is therefore neither open nor closed
// for these two helpers, and a null dialog is neither as well.
bool isOpen(QObject *dialog)
{
    return dialog && dialog->property("opened").toBool();
}

// Waits on this one hold until the fade-out is over, so the next click no longer meets the popup.
bool isClosed(QObject *dialog)
{
    return dialog && !dialog->property("visible").toBool();
}

// Narrows the shared lookup to the applets of the "measurementApplets" list; an object of another
// type gives null through the cast.
Controller *appletController(QObject *root, const char *name)
{
    return qobject_cast<Controller *>(TamvorinTest::appletController(root, "measurementApplets", name));
}

// Switches the page by its index, then waits up to ten seconds for the applet itself. Visibility
// alone is not enough: the opacity must be above 0.99, so a page still fading in is not taken for
// ready and does not end up half transparent in a picture.
bool openApplet(QQuickWindow *window, int index, const char *appletName)
{
    QMetaObject::invokeMethod(window, "activateApplicationPage", Q_ARG(QVariant, QVariant(index)));
    return waitFor(
        [&]() {
            QQuickItem *applet = anyItem(window->contentItem(), QLatin1String(appletName));
            return applet && applet->isVisible() && applet->opacity() > 0.99;
        },
        10000);
}

// Scrolls the page that holds the item until the item is in view, so that a
// click lands on it.
void scrollIntoView(QQuickItem *target)
{
    // Climbs to the nearest enclosing flickable and moves that one alone; outer flickables stay
    // where they are. A null target skips the loop, so callers may pass the result of a failed
    // lookup.
    for (QQuickItem *ancestor = target ? target->parentItem() : nullptr; ancestor; ancestor = ancestor->parentItem()) {
        if (!ancestor->inherits("QQuickFlickable"))
            continue;
        auto *content = ancestor->property("contentItem").value<QQuickItem *>();
        if (!content)
            return;
        // The position is taken in the coordinates of the flickable's content, so it does not
        // change with the current scroll position.
        const qreal y = target->mapToItem(content, QPointF(0, 0)).y();
        const qreal room = ancestor->property("contentHeight").toReal() - ancestor->height();
        // Puts the item a third of the way down the view, held within the scroll range. With a
        // content height of 2000, a view height of 900 and an item at 1500, the wish is 1500 - 300
        // = 1200, but the room is 1100, so contentY becomes 1100. Content shorter than the view
        // gives a negative room, which is raised to 0.
        ancestor->setProperty("contentY", qBound<qreal>(0, y - ancestor->height() / 3, qMax<qreal>(0, room)));
        return;
    }
}

// Goes through the connection page as a user would: choose the Demo transport, search, pick the
// analyser, wait for the connection. Returns false at the first stage that cannot go on.
bool connectDemoAnalyser(QQuickWindow *window, TamvorinApplication::TamvorinLinkViewQml &view)
{
    QQuickItem *root = window->contentItem();
    // Service work starts on the start page: instruments are found on the connection page.
    QMetaObject::invokeMethod(window, "activateConnectionPage");
    // The box is searched again on each call instead of being held, since the page may rebuild its
    // items between two steps.
    auto demoBox = [&]() -> QQuickItem * {
        for (QQuickItem *box : visibleItems(root, QStringLiteral("connectionCheckBox"))) {
            if (box->property("text").toString() == QLatin1String("Demo"))
                return box;
        }
        return nullptr;
    };
    if (!waitFor([&]() { return demoBox() != nullptr; }, 15000))
        return false;
    runFor(1500);
    // A click toggles the box, so it is made just when Demo is not yet checked; otherwise it would
    // switch the transport off.
    if (demoBox() && !demoBox()->property("checked").toBool())
        click(window, demoBox());
    const QList<QQuickItem *> searchButtons = visibleItems(root, QStringLiteral("searchButton"));
    if (searchButtons.isEmpty())
        return false;
    click(window, searchButtons.first());
    auto analyserButton = [&]() -> QQuickItem * {
        for (QQuickItem *button : visibleItems(root, QStringLiteral("deviceButton"))) {
            if (button->property("text").toString().startsWith(QLatin1String("Demo DORVANTIX R2x")))
                return button;
        }
        return nullptr;
    };
    // The wait gives the list time to fill with at least three buttons, but its result does not
    // decide anything. What counts is the search by text below, which gets ten more looks, one
    // second apart.
    waitFor([&]() { return visibleItems(root, QStringLiteral("deviceButton")).size() >= 3; }, 15000);
    QQuickItem *button = nullptr;
    for (int attempt = 0; attempt < 10 && !button; ++attempt) {
        runFor(1000);
        button = analyserButton();
    }
    if (!button)
        return false;
    click(window, button);
    Tamvorin::DeviceProvider *devices = view.controller()->deviceProvider();
    // A device object can exist before its connection stands, so all three conditions are polled
    // together. The serial number makes sure that the chosen analyser is the one connected.
    return waitFor([devices]() { return devices->device() && devices->device()->isConnected()
                                        && devices->device()->serialNumber() == QLatin1String("06-46-00003"); },
                   15000);
}

// The label of the message dialog that is open, if any.
QQuickItem *openMessage(QQuickWindow *window)
{
    // With several message labels visible the last one found is used; no visible label gives null,
    // which messageText() turns into an empty string.
    const QList<QQuickItem *> labels = visibleItems(window->contentItem(), QStringLiteral("messageLabel"));
    return labels.isEmpty() ? nullptr : labels.last();
}

QString messageText(QQuickWindow *window)
{
    QQuickItem *label = openMessage(window);
    return label ? label->property("text").toString() : QString();
}

void closeMessage(QQuickWindow *window)
{
    // A guarded pointer, because the message may be deleted while it closes; the wait below then
    // reads null and ends instead of touching a deleted object.
    QPointer<QObject> popup;
    // Starts at the label and climbs the QObject parents until it meets the popup that holds it.
    // Without an open message the loop does not run, and the function just lets half a second
    // pass.
    for (QObject *object = openMessage(window); object; object = object->parent()) {
        if (object->inherits("QQuickPopup")) {
            popup = object;
            QMetaObject::invokeMethod(object, "close");
            break;
        }
    }
    runFor(500);
    // A modal message still fading out takes the next click (on a busy
    // machine the fade outlasts the half second).
    if (popup)
        waitFor([popup]() { return !popup || !popup->property("visible").toBool(); }, 5000);
}

// A file that cannot be opened reads as empty, the same as a file without content. Callers that
// need content have to test for it before they compare.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An export through the page's transfer: the folder dialog opens at the
// controller's folder, then the export goes to `folder`.
bool exportThroughPage(QQuickWindow *window, QObject *transfer, const QString &purpose, const QDir &folder,
                       const QString &shot)
{
    QMetaObject::invokeMethod(transfer, "startExport", Q_ARG(QVariant, purpose));
    QObject *dialog = transfer->property("folderDialog").value<QObject *>();
    // The dialog is looked at for its visibility alone, and its picture is taken just when a file
    // name is given. The export itself does not depend on a choice made in it.
    const bool shown = waitFor([dialog]() { return dialog && dialog->property("visible").toBool(); }, 5000);
    if (shown && !shot.isEmpty()) {
        runFor(500);
        grab(window, shot);
    }
    if (dialog)
        QMetaObject::invokeMethod(dialog, "close");
    // Set again after the dialog was closed, so that exportTo() works with the wanted purpose
    // whatever closing left in that property.
    transfer->setProperty("purpose", purpose);
    QMetaObject::invokeMethod(transfer, "exportTo", Q_ARG(QVariant, QUrl::fromLocalFile(folder.path())));
    // Tells whether the dialog was seen, not whether the export succeeded; callers judge the
    // export by the files in the folder.
    return shown;
}

// Walks the settings page in a fixed order: two refused addresses, a valid one, a fuel edit, the
// sending of the fuels and the exports. The order matters, since later steps work on what earlier
// ones left: the exports compare files written from the address and fuels edited here.
void deviceSettingsRoad(QQuickWindow *window, QObject *root, const QDir &output, const QDir &exports)
{
    Controller *controller = appletController(root, "deviceSettingsAppletLoader");
    check(!!controller, QStringLiteral("the device settings have a controller"));
    check(openApplet(window, appletIndex(root, "measurementApplets", "deviceSettingsAppletLoader"),
                     "deviceSettingsApplet"),
          QStringLiteral("the device settings open"));
    if (!controller)
        return;
    // Sending needs both a compatible device and a controller that is ready, so both are awaited
    // before the first click on a Send button.
    check(waitFor([controller]() { return controller->isCompatible() && controller->readyToSend(); }, 10000),
          QStringLiteral("the demo analyser takes settings"));
    runFor(800);
    grab(window, output.filePath(QStringLiteral("devicesettings_page.png")));

    // A first line of 25 characters is refused before anything goes out.
    QQuickItem *area = item(window, "printerAddressArea");
    area->setProperty("text", QStringLiteral("Heizung und Sanitaer Mayr\nHauptstr. 1\n80331 Muenchen"));
    click(window, item(window, "printerAddressSendButton"));
    check(waitFor([window]() { return openMessage(window) != nullptr; }, 5000)
              && messageText(window).contains(QLatin1String("Too many characters entered in line 1!")),
          QStringLiteral("a line of 25 characters is refused: %1").arg(messageText(window)));
    runFor(500);
    grab(window, output.filePath(QStringLiteral("devicesettings_address_check.png")));
    closeMessage(window);

    // ";" would start another field on the instrument.
    area->setProperty("text", QStringLiteral("Mayr; Soehne"));
    click(window, item(window, "printerAddressSendButton"));
    check(waitFor([window]() { return openMessage(window) != nullptr; }, 5000)
              && messageText(window).contains(QLatin1String("\";\"")),
          QStringLiteral("a semicolon is refused"));
    closeMessage(window);

    // A valid address goes out and is acknowledged.
    area->setProperty("text", QStringLiteral("Heizung Mayr\nHauptstr. 1\n80331 Muenchen"));
    // The spy is created before the click, so a result that arrives while the click is still being
    // handled is recorded too.
    QSignalSpy transmitted(controller, &Controller::deviceSettingsTransmitted);
    click(window, item(window, "printerAddressSendButton"));
    // The emptiness test comes first, so first() is never called on an empty spy. The inner
    // first() is the signal's first argument, which carries the result word.
    check(waitFor([&]() { return !transmitted.isEmpty(); }, 10000) && transmitted.first().first() == "success",
          QStringLiteral("the address is transmitted"));

    // Fuel editing.
    QQuickItem *name = item(window, "userFuelNameField");
    name->setProperty("text", QStringLiteral("Pellets Eiche"));
    // Setting the text from code does not emit textEdited, which belongs to typing. The signal is
    // invoked by hand so that the page's handler for edits runs as it would for a user.
    QMetaObject::invokeMethod(name, "textEdited");
    QQuickItem *factor = item(window, "userFuelFactor_0");
    if (factor) {
        factor->setProperty("text", QStringLiteral("0.68"));
        QMetaObject::invokeMethod(factor, "textEdited");
    }
    runFor(500);
    grab(window, output.filePath(QStringLiteral("devicesettings_fuel.png")));

    // The fuels go out one package per acknowledgement of the demo analyser.
    QQuickItem *sendFuels = item(window, "userFuelsSendButton");
    // The button may lie below the visible part of the page, where a click at its position would
    // miss it.
    scrollIntoView(sendFuels);
    // The address's "transmitted" note lies over the button until it closes.
    QObject *toast = popup(window, "applicationToast");
    waitFor([toast]() { return isClosed(toast); }, 6000);
    runFor(300);
    // Drops the address's result; otherwise its "success" would satisfy the wait for the fuels at
    // once.
    transmitted.clear();
    check(sendFuels && sendFuels->isEnabled(), QStringLiteral("the user fuels can be sent"));
    click(window, sendFuels);
    check(waitFor([&]() { return !transmitted.isEmpty(); }, 15000) && transmitted.first().first() == "success",
          QStringLiteral("the user fuels are transmitted"));
    runFor(300);
    grab(window, output.filePath(QStringLiteral("devicesettings_fuel_sent.png")));

    // Exports into a temporary folder hold what the device settings write.
    QObject *page = item(window, "deviceSettingsPage");
    QObject *transfer = page ? page->property("transfer").value<QObject *>() : nullptr;
    check(!!transfer, QStringLiteral("the page has its transfer"));
    if (!transfer)
        return;
    // The reference texts come first, on the same values: the user-fuel text
    // hands an emptied fuel's deletion out once (it forgets that fuel's
    // inputs), so the fuels are put back as they were before the page exports.
    QTemporaryDir reference;
    // Null when there are no user fuels; the loops below test for it and then do nothing, so the
    // address export is still compared.
    Tamvorin::DeviceSettingsDataValueList *fuels = controller->deviceSettings()->deviceSettingsUserFuels()
            ? controller->deviceSettings()->deviceSettingsUserFuels()->fuelNumbers()
            : nullptr;
    // Name and value of each fuel, kept by row. The rows are put back by the same index, so the
    // list must keep its order during the reference export.
    QList<QPair<QString, QVariant>> fuelInputs;
    for (int row = 0; fuels && row < fuels->count(); ++row)
        fuelInputs.append({fuels->valueAt(row)->inputValueName(), fuels->valueAt(row)->inputValue()});
    controller->deviceSettings()->exportPrintAddress(reference.filePath(QStringLiteral("ADDRESS.TXT")));
    controller->deviceSettings()->exportUserFuels(reference.filePath(QStringLiteral("USERFUEL.BIN")));
    // Bounded by the live list and by the saved one, so a row count changed by the export cannot
    // lead past the end of either.
    for (int row = 0; fuels && row < fuels->count() && row < fuelInputs.size(); ++row) {
        fuels->valueAt(row)->setInputValueName(fuelInputs.at(row).first);
        fuels->valueAt(row)->setInputValue(fuelInputs.at(row).second);
    }

    check(exportThroughPage(window, transfer, QStringLiteral("printAddress"), exports,
                            output.filePath(QStringLiteral("devicesettings_export_dialog.png"))),
          QStringLiteral("the export folder dialog opens"));
    exportThroughPage(window, transfer, QStringLiteral("userFuels"), exports, QString());
    for (const QString &file : {QStringLiteral("ADDRESS.TXT"), QStringLiteral("USERFUEL.BIN")}) {
        const QByteArray written = fileBytes(exports.filePath(file));
        const QByteArray expected = fileBytes(reference.filePath(file));
        // Two unreadable files would both read as empty and compare equal, so the written file
        // must also have content.
        check(!written.isEmpty() && written == expected,
              QStringLiteral("%1 holds the device settings' export text").arg(file));

    }
}

// Walks the calibration page from the service place to a transmitting beacon. The same dialog is
// met twice, first for place and user ID, later for the password, so the pointer found at its
// first opening is used again.
void calibrationRoad(QQuickWindow *window, QObject *root, const QDir &output, const QDir &exports)
{
    Controller *controller = appletController(root, "calibrationSettingsAppletLoader");
    check(!!controller, QStringLiteral("the calibration settings have a controller"));
    if (!controller)
        return;
    // Set before the applet opens, so the controller already has the tests' configuration when the
    // password made by the tests' issuer is entered further down.
    controller->setServicePasswordConfig(testServicePasswordConfig());

    // The beacon: the tests' service-dongle responder behind a made-up bridge port.
    PseudoTerminalPair pty;
    // The responder is started just when the terminal pair stands; a failure at either step is
    // reported with the pair's error text.
    const bool beacon = pty.start() && pty.startResponder(QStringLiteral(TAMVORIN_SERVICE_DONGLE_RESPONDER));
    check(beacon, QStringLiteral("the service-dongle responder runs: %1").arg(pty.errorString()));
    const QString port = pty.programEnd();
    // The port name is captured by value because the lister stays with the dongle object and can
    // be called after this function and its terminal pair are gone. It reports a single port
    // carrying the dongle's own vendor identifier.
    controller->deviceSettings()->serviceDongle()->setPortLister(
            [port]() { return QList<Tamvorin::ServiceDonglePortInfo>{{port, true, Dongle::UsbVendorIdentifier}}; });

    check(openApplet(window, appletIndex(root, "measurementApplets", "calibrationSettingsAppletLoader"),
                     "calibrationSettingsApplet"),
          QStringLiteral("the calibration settings open"));
    QObject *placeDialog = nullptr;
    // Each poll looks the dialog up again and stores it, so the pointer is set even when the
    // dialog is found but not open in time. That is why it is tested once more below.
    check(waitFor([&]() { return isOpen(placeDialog = popup(window, "servicePlaceDialog")); }, 5000),
          QStringLiteral("the service-place dialog asks for the place"));
    QQuickItem *sendDate = item(window, "serviceDateSendButton");
    // Checked before anything is entered, as the counterpart to the check after the dialog is
    // accepted.
    check(sendDate && !sendDate->isEnabled(), QStringLiteral("service date Send waits for place and user ID"));
    runFor(600);
    grab(window, output.filePath(QStringLiteral("calibration_service_place.png")));
    if (!placeDialog || !sendDate)
        return;
    check(setText(window, "servicePlaceInput", QStringLiteral("81700")) && setText(window, "userIdInput", QStringLiteral("AB")),
          QStringLiteral("the dialog has place and user ID fields"));
    QMetaObject::invokeMethod(placeDialog, "accept");
    check(waitFor([&]() { return isClosed(placeDialog); }, 5000) && controller->userId() == QLatin1String("AB"),
          QStringLiteral("the service place is taken"));
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // main() removes an earlier SETUP.BIN from the application data folder, so a file found here
    // was written during this run.
    check(QFile::exists(QDir(appData).filePath(QStringLiteral("SETUP.BIN")))
              && !QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("SETUP.BIN"))),
          QStringLiteral("SETUP.BIN lands in the application data folder"));
    check(waitFor([&]() { return sendDate->isEnabled(); }, 5000), QStringLiteral("service date Send is enabled"));
    runFor(600);
    grab(window, output.filePath(QStringLiteral("calibration_page.png")));

    QObject *page = item(window, "calibrationSettingsPage");
    QObject *transfer = page ? page->property("transfer").value<QObject *>() : nullptr;
    if (transfer) {
        exportThroughPage(window, transfer, QStringLiteral("serviceDate"), exports, QString());
        exportThroughPage(window, transfer, QStringLiteral("calibrationSettings"), exports, QString());
        check(QFile::exists(exports.filePath(QStringLiteral("SERVICE.BIN"))),
              QStringLiteral("the calibration settings are exported"));
        // The program folder never takes an export.
        transfer->setProperty("purpose", QStringLiteral("calibrationSettings"));
        QMetaObject::invokeMethod(transfer, "exportTo",
                                  Q_ARG(QVariant, QUrl::fromLocalFile(QCoreApplication::applicationDirPath())));
        // The service-mode marker there stays the empty file it was.
        check(fileBytes(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("SERVICE.BIN"))).isEmpty(),
              QStringLiteral("no export into the program folder"));
        closeMessage(window);
    }

    // The beacon button shows once the beacon is detected; the password opens its dialog.
    QQuickItem *beaconButton = item(window, "calibrationBeaconButton");
    check(waitFor([&]() { return beaconButton && beaconButton->isVisible(); }, 15000),
          QStringLiteral("the calibration beacon is detected"));
    if (!beaconButton || !beaconButton->isVisible())
        return;
    scrollIntoView(beaconButton);
    runFor(300);
    // A click is aimed at the button's position, so the page must have stopped moving after the
    // scroll.
    waitUntilSteady(beaconButton, 5000);
    // The exports' toast stands over the page's footer buttons until it closes.
    QObject *exportToast = popup(window, "applicationToast");
    waitFor([exportToast]() { return isClosed(exportToast); }, 6000);
    // No password typed yet: the check fails, says so and asks for it.
    click(window, beaconButton);
    // The place dialog opens again for the password, so the pointer from the first opening still
    // serves.
    check(waitFor([&]() { return isOpen(placeDialog); }, 5000), QStringLiteral("the password is asked for"));
    check(messageText(window).contains(QLatin1String("Enter valid user password")),
          QStringLiteral("the missing password is announced: %1").arg(messageText(window)));
    closeMessage(window);
    // Issued for the very values entered in the dialog before, user ID "AB" and place 81700, and
    // for today's date.
    const QByteArray password = issueServicePassword(QStringLiteral("AB"), 81700, QDate::currentDate());
    check(setText(window, "passwordInput", QString::fromLatin1(password)), QStringLiteral("the dialog has a password field"));
    runFor(400);
    grab(window, output.filePath(QStringLiteral("calibration_password.png")));
    QMetaObject::invokeMethod(placeDialog, "accept");
    check(waitFor([&]() { return isClosed(placeDialog); }, 5000), QStringLiteral("the password dialog closes"));
    // Settings are written with a delay; syncing first makes the file on disk show what has been
    // stored so far.
    QSettings().sync();
    check(!fileBytes(QSettings().fileName()).contains(password),
          QStringLiteral("the password is not in the settings file"));
    // The button is awaited again because its visibility follows the beacon, whose state may have
    // changed while the dialog was open.
    check(waitFor([&]() { return beaconButton->isVisible(); }, 10000), QStringLiteral("the beacon is still ready"));
    click(window, beaconButton);
    QObject *beaconDialog = nullptr;
    check(waitFor([&]() { return isOpen(beaconDialog = popup(window, "calibrationBeaconDialog")); }, 5000),
          QStringLiteral("the calibration beacon dialog opens"));
    QQuickItem *validation = item(window, "validationModeSwitch");
    // The switch and the two step boxes are clicked if found and skipped if not; the picture then
    // shows what was chosen.
    if (validation)
        click(window, validation);
    runFor(300);
    QQuickItem *step = item(window, "stepCheckBox_1");
    if (step)
        click(window, step);
    QQuickItem *step3 = item(window, "stepCheckBox_3");
    if (step3)
        click(window, step3);
    runFor(600);
    grab(window, output.filePath(QStringLiteral("calibration_beacon_validation.png")));
    click(window, item(window, "beaconActivateButton"));
    // The state is polled for up to twenty seconds, as the exchange with the responder runs while
    // events are processed.
    check(waitFor([controller]() {
              return controller->currentDongleProcessState() == Dongle::DongleDataTransmit;
          }, 20000),
          QStringLiteral("the beacon transmits"));
    runFor(800);
    grab(window, output.filePath(QStringLiteral("calibration_beacon_transmit.png")));
    click(window, item(window, "beaconCloseButton"));
    runFor(1500);
    // Stopped after the dialog has been closed and given time to finish, so the other end still
    // answers until then.
    pty.stopResponder();
}

} // namespace

// Sets up marker, settings and folders first, runs both roads in one window on one connection,
// then clears the marker and turns the counted failures and warnings into the exit code: 0 for a
// run without either, 1 otherwise and 2 for a missing argument.
int main(int argc, char *argv[])
{
    // Installed before the application object, so warnings given during its construction are
    // counted as well.
    qInstallMessageHandler(countProgramWarnings);
    QApplication application(argc, argv);
    // Comes before the first use of QSettings and QStandardPaths, which derive their locations
    // from the application's names.
    TamvorinApplication::setApplicationIdentity();
    const QStringList arguments = application.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: tamvorin_devicesettings_screenshots <output folder>\n");
        return 2;
    }
    const QDir output(arguments.at(1));
    QDir().mkpath(output.path());
    const QString marker = QCoreApplication::applicationDirPath() + QStringLiteral("/SERVICE.BIN");
    {
        // Opening for writing creates or empties the file, and the end of the block closes it. It
        // must exist before the view is built, because service mode is read from it.
        QFile file(marker);
        check(file.open(QIODevice::WriteOnly), QStringLiteral("service marker written"));
    }
    {
        // The object ends with the block, which writes the values out before the view is created.
        QSettings settings;
        settings.clear();
        settings.beginGroup(TamvorinApplication::TamvorinLinkController::SettingsGroup);
        settings.setValue(QStringLiteral("disclaimerAccepted"), true);
    }
    // Every run starts from the shipped settings: the local copies of an
    // earlier run (edited addresses and fuels, SETUP.BIN) would show instead.
    {
        const QDir appData(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        // Removing a file that does not exist just returns false, so a first run passes through
        // here as well.
        QFile::remove(appData.filePath(QStringLiteral("db/devicesettings.json")));
        QFile::remove(appData.filePath(QStringLiteral("db/devicevalidationvalues.csv")));
        QFile::remove(appData.filePath(QStringLiteral("SETUP.BIN")));
    }
    // Declared outside the view's block, so the folder outlives the view; it is deleted with its
    // content when main() ends.
    QTemporaryDir exportDir;
    const QDir exports(exportDir.path());
    {
        // The block destroys the view before the warnings are added up, so those given while the
        // QML is torn down count too.
        TamvorinApplication::TamvorinLinkViewQml view(&application);
        view.show();
        auto *window = qobject_cast<QQuickWindow *>(view.rootObject());
        check(!!window, QStringLiteral("the root view is a window"));
        if (!window)
            return 1;
        // A fixed size keeps the layout, and with it the pictures, the same from run to run.
        window->resize(1400, 900);
        check(waitFor([window]() { return window->isExposed(); }, 10000), QStringLiteral("the window shows"));
        check(view.controller()->serviceMode(), QStringLiteral("service mode follows the marker file"));
        check(connectDemoAnalyser(window, view), QStringLiteral("the demo analyser connects"));
        QObject *root = view.rootObject();
        deviceSettingsRoad(window, root, output, exports);
        calibrationRoad(window, root, output, exports);
        // The device is disconnected while the view still exists, and the pause lets the pending
        // events of the disconnection be handled before everything is torn down.
        if (view.controller()->deviceProvider()->device())
            view.controller()->deviceProvider()->device()->disconnectDevice();
        runFor(1500);
    }
    QFile::remove(marker);
    if (programWarnings > 0)
        std::fprintf(stderr, "device settings screenshots: %d warnings\n", programWarnings);
    // The condition operator binds weaker than "||", so either count above zero gives 1.
    return showcaseFailures > 0 || programWarnings > 0 ? 1 : 0;
}
