// The road of a technician with a sensor-module logger, in the program's
// library root view on a virtual display. The logger is the test's: its USB
// interface in the serial-port list and a temporary drive with
// "MEMORY/INFO.TXT" (serial of a DR13 module) and two profiles in "CONFIG".
//
//   tamvorin_loggerconfig_screenshots <output folder>
//
// Opens the logger configuration from the start page: the module is chosen
// from the serial and the profiles are listed. Adds a profile through the
// question and the edit dialog, names it, sets interval, unit, start on a date
// and stop after a duration and saves it (config.cfg checked on the drive);
// a value trigger too; adds profiles up to the limit (then the warning);
// discards an edit (the saved values return); removes a profile (the folders
// are renumbered); makes "CONFIG" read-only (saving and removal say so, the
// list still matches the drive); unplugs the logger (the connection dialog).
//
// Writes loggerconfig_list.png, loggerconfig_edit.png, loggerconfig_details.png
// and loggerconfig_connect.png. Exits non-zero when a check fails or the QML
// engine warns.

#include "app/Startup.h"
#include "app/TamvorinLinkController.h"
#include "app/TamvorinLinkViewQml.h"

#include "applets/measurement/dataloggerconfig/DataLoggerConfigAppletController.h"

#include "core/logger/config/LoggerConfigDataType.h"
#include "core/logger/config/LoggerConfigLists.h"
#include "core/measurement/FilterProxyModel.h"

#include <QApplication>
#include <QDir>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>

#include <cstdio>

#include "tests/support/ProgramWindowDriver.h"
#include "tests/support/logger/PluggedLoggerFixture.h"

using TamvorinTest::shoot;

namespace {

using TamvorinTest::check;
using TamvorinTest::click;
using TamvorinTest::visibleItems;
using TamvorinTest::waitFor;
using Controller = TamvorinUi::DataLoggerConfigAppletController;

int fail(const char *what)
{
    std::fprintf(stderr, "loggerconfig screenshots: %s\n", what);
    return 1;
}

QByteArray profileText(const QString &name)
{
    return QStringLiteral("Config_Version=1.0\r\nProfile_Name=%1\r\nLogger_Settings=10;0;1;0\r\nUnit=0;0;51\r\n"
                          "Logger_Start_Manual\r\nLogger_Stop_Manual\r\n")
            .arg(name)
            .toUtf8();
}

QObject *childByName(QObject *root, const char *name)
{
    return root ? root->findChild<QObject *>(QLatin1String(name)) : nullptr;
}

bool dialogOpened(QObject *dialog)
{
    return dialog && dialog->property("opened").toBool();
}

} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(TamvorinTest::countProgramWarnings);
    QApplication application(argc, argv);
    TamvorinApplication::setApplicationIdentity();
    QDir output;
    if (!TamvorinTest::makeScreenshotFolder(application, "loggerconfig screenshots", &output))
        return 1;
    {
        QSettings settings;
        settings.clear();
        settings.beginGroup(TamvorinApplication::TamvorinLinkController::SettingsGroup);
        settings.setValue(QStringLiteral("disclaimerAccepted"), true);
    }

    // A logger with a DR13 module (type "310") and two profiles of it.
    TamvorinTest::PluggedLoggerFixture logger(QStringLiteral("QL-310-77"));
    logger.write(QStringLiteral("CONFIG/006/310/001/config.cfg"), profileText(QStringLiteral("Roof")));
    logger.write(QStringLiteral("CONFIG/006/310/002/config.cfg"), profileText(QStringLiteral("Cellar")));

    using View = TamvorinApplication::TamvorinLinkViewQml;
    View view(&application, View::LibraryRootUrl);
    view.show();
    auto *window = qobject_cast<QQuickWindow *>(view.rootObject());
    if (!window)
        return fail("the root view is no window");
    window->resize(1400, 900);
    if (!waitFor([window]() { return window->isExposed(); }, 10000))
        return fail("the window was not shown");

    QObject *loader = nullptr;
    QQmlListReference applets(view.rootObject(), "measurementApplets");
    for (qsizetype i = 0; i < applets.count(); ++i) {
        if (applets.at(i) && applets.at(i)->objectName() == QLatin1String("dataLoggerConfigAppletLoader"))
            loader = applets.at(i);
    }
    if (!loader)
        return fail("the library root view lists no logger-configuration applet");
    auto *controller = qobject_cast<Controller *>(loader->property("appletController").value<QObject *>());
    if (!controller)
        return fail("the applet has no logger-configuration controller");
    controller->loggerConfig()->storageDetection()->setSerialPortLister(logger.portLister());
    controller->loggerConfig()->storageDetection()->setDriveLister(logger.driveLister());

    // The start page offers it; its button opens it.
    QQuickItem *root = window->contentItem();
    QQuickItem *button = TamvorinTest::startPageButton(window, view.rootObject(), QStringLiteral("Data Logger Config"));
    if (!button)
        return fail("the start page does not offer the logger configuration");
    QTest::qWait(500);
    click(window, button);
    QObject *applet = nullptr;
    if (!waitFor(
            [&]() {
                applet = childByName(window, "dataLoggerConfigApplet");
                if (!applet)
                    applet = childByName(window->contentItem(), "dataLoggerConfigApplet");
                if (!applet)
                    applet = childByName(loader, "dataLoggerConfigApplet");
                return applet && applet->property("visible").toBool();
            },
            10000))
        return fail("the logger-configuration applet did not open");

    // The detection finds the logger; the module comes from its serial.
    Tamvorin::LoggerConfigData *list = controller->loggerConfigData();
    check(waitFor([&]() { return controller->qorbsInterfaceLoggerConnected() && list->count() == 2; }, 10000),
          QStringLiteral("the logger is found and its two profiles are listed"));
    check(controller->currentSelectedQorbsSensType()
              && controller->currentSelectedQorbsSensType()->typeId() == QLatin1String("310"),
          QStringLiteral("the module of the logger's serial is chosen"));
    // The update check's toast (no server here) has gone from the buttons.
    QTest::qWait(5000);
    shoot(window, output, QStringLiteral("loggerconfig_list.png"));

    QObject *messageDialog = applet->property("messageDialog").value<QObject *>();
    QObject *editDialog = applet->property("editDialog").value<QObject *>();
    QObject *errorDialog = applet->property("errorDialog").value<QObject *>();
    QObject *connectDialog = applet->property("connectDialog").value<QObject *>();
    auto pressMessageOk = [&]() {
        waitFor([&]() { return dialogOpened(messageDialog); }, 5000);
        const QList<QQuickItem *> ok = visibleItems(window->contentItem(), QStringLiteral("messageOkButton"));
        if (!ok.isEmpty())
            click(window, ok.first());
        else
            QMetaObject::invokeMethod(applet, "confirm");
        waitFor([&]() { return !messageDialog->property("visible").toBool(); }, 5000);
    };
    auto pressToolButton = [&](const char *name) {
        const QList<QQuickItem *> buttons = visibleItems(root, QLatin1String(name));
        check(!buttons.isEmpty(), QStringLiteral("the button %1 is shown").arg(QLatin1String(name)));
        if (!buttons.isEmpty())
            click(window, buttons.first());
    };

    // Add: the question, then the edit dialog with the new profile.
    pressToolButton("addConfigurationButton");
    check(applet->property("dialogState").toString() == QLatin1String("addConfiguration2"),
          QStringLiteral("Add asks first"));
    pressMessageOk();
    check(waitFor([&]() { return dialogOpened(editDialog); }, 5000), QStringLiteral("the edit dialog opens"));
    Tamvorin::LoggerConfigDataType *added = controller->currentLoggerConfigDataType();
    check(list->count() == 3 && added && added->currentLoggerConfigProfile() == 3,
          QStringLiteral("the new profile is listed as number 3"));

    // Name, interval, unit, start on a date, stop after 2 h 30 min.
    if (added) {
        added->setCurrentLoggerConfigProfileName(QStringLiteral("Boiler room"));
        added->setLoggerInterval(60);
        auto *value = qobject_cast<Tamvorin::AvailableQorbsSensorDataType *>(added->sortedAvailableQorbsSensorData()->get(0));
        if (value)
            value->setCurrentUnitIndex(1); // mbar
        controller->selectLoggerConfigStartTrigger(1); // on a date
        added->currentLoggerConfigStartTrigger()->setStartTriggerAutoStartDateTime(
                QDateTime(QDate(2026, 3, 2), QTime(6, 30)));
        controller->selectLoggerConfigStopTrigger(1); // after a duration
        added->currentLoggerConfigStopTrigger()->setStopTriggerAutoStopDuration(2 * 3600 + 30 * 60);
        QMetaObject::invokeMethod(applet, "rebindEditForm");
    }
    QTest::qWait(800);
    shoot(window, output, QStringLiteral("loggerconfig_edit.png"));
    QList<QQuickItem *> saveButtons = visibleItems(window->contentItem(), QStringLiteral("saveButton"));
    if (saveButtons.isEmpty())
        applet->setProperty("dialogState", QStringLiteral("saveConfiguration"));
    else
        click(window, saveButtons.first());
    pressMessageOk();
    check(applet->property("dialogState").toString() == QLatin1String("configurationSaved"),
          QStringLiteral("saving ends in \"saved\""));
    check(waitFor([&]() { return !editDialog->property("visible").toBool(); }, 5000),
          QStringLiteral("the edit dialog closes after saving"));
    const QByteArray saved = logger.read(QStringLiteral("CONFIG/006/310/003/config.cfg"));
    check(saved.contains("Profile_Name=Boiler room\r\n") && saved.contains("Logger_Settings=60;0;1;0\r\n")
              && saved.contains("Unit=0;0;51\r\n") && saved.contains("Logger_Start_DateTime=2026-03-02T06:30:00\r\n")
              && saved.contains("Logger_Stop_Duration=9000\r\n"),
          QStringLiteral("config.cfg holds the profile: ") + QString::fromUtf8(saved));
    QTest::qWait(800);
    shoot(window, output, QStringLiteral("loggerconfig_details.png"));

    // A stop on a higher value of the first value.
    controller->selectLoggerConfigStopTrigger(3);
    controller->selectLoggerConfigStopQorbsSensorData(0);
    added->currentLoggerConfigStopTrigger()->setStopTriggerAutoStopValueHigher(12.5);
    check(controller->writeCurrentLoggerConfiguration(), QStringLiteral("a value trigger is saved"));
    check(logger.read(QStringLiteral("CONFIG/006/310/003/config.cfg")).contains("Logger_Stop_ValueHigher=0;0;12.5\r\n"),
          QStringLiteral("the value trigger is in the profile"));

    // Up to the limit: six more named profiles make nine; the tenth is refused.
    for (int i = 4; i <= 9; ++i) {
        Tamvorin::LoggerConfigDataType *more = controller->addLoggerConfigData();
        more->setCurrentLoggerConfigProfileName(QStringLiteral("Profile %1").arg(i));
        check(controller->writeCurrentLoggerConfiguration(), QStringLiteral("profile %1 is saved").arg(i));
    }
    check(controller->getAvailableLoggerConfigProfileNumbers() == 10, QStringLiteral("nine profiles of the module"));
    QTest::qWait(4000); // the "saved" toast has gone from the buttons
    pressToolButton("addConfigurationButton");
    check(applet->property("dialogState").toString() != QLatin1String("addConfiguration2") && list->count() == 9,
          QStringLiteral("the tenth profile is refused"));
    // The application's message box with the warning (a dialog of the root object).
    QObject *warning = nullptr;
    waitFor(
        [&]() {
            for (QObject *dialog : view.rootObject()->findChildren<QObject *>()) {
                if (dialog->inherits("QQuickPopup") && dialogOpened(dialog)
                    && dialog->property("text").toString().startsWith(QLatin1String("Maxmum amount")))
                    warning = dialog;
            }
            return warning != nullptr;
        },
        5000);
    check(warning != nullptr, QStringLiteral("the limit warning is shown"));
    QTest::qWait(500);
    if (warning)
        QMetaObject::invokeMethod(warning, "close");
    QTest::qWait(500);

    // Discard: an edited interval returns to the saved one.
    QTest::qWait(3000);
    controller->selectCurrentLoggerConfigData(2);
    Tamvorin::LoggerConfigDataType *boiler = controller->currentLoggerConfigDataType();
    check(boiler && boiler->currentLoggerConfigProfileName() == QLatin1String("Boiler room"),
          QStringLiteral("the saved profile is chosen again"));
    applet->setProperty("dialogState", QStringLiteral("editConfiguration"));
    waitFor([&]() { return dialogOpened(editDialog); }, 5000);
    boiler->setLoggerInterval(600);
    applet->setProperty("dialogState", QStringLiteral("discardConfiguration"));
    pressMessageOk();
    check(boiler->loggerInterval() == 60 && list->count() == 9, QStringLiteral("discarding restores the saved interval"));
    waitFor([&]() { return !editDialog->property("visible").toBool(); }, 5000);

    // Removal of the first profile renumbers the folders.
    controller->selectCurrentLoggerConfigData(0);
    pressToolButton("removeConfigurationButton");
    pressMessageOk();
    check(list->count() == 8, QStringLiteral("the profile is removed from the list"));
    check(logger.folders(QStringLiteral("CONFIG/006/310"))
              == QStringList({ "001", "002", "003", "004", "005", "006", "007", "008" }),
          QStringLiteral("the folders are renumbered from 001"));

    // A read-only CONFIG: saving and removal say so; the list still matches the drive.
    if (logger.setConfigReadOnly(true)) {
        controller->selectCurrentLoggerConfigData(0);
        controller->currentLoggerConfigDataType()->setLoggerInterval(600);
        applet->setProperty("dialogState", QStringLiteral("saveConfiguration"));
        pressMessageOk();
        check(waitFor([&]() { return dialogOpened(errorDialog); }, 5000)
                  && errorDialog->property("text").toString().contains(QLatin1String("could not be saved")),
              QStringLiteral("a refused save is told"));
        QMetaObject::invokeMethod(errorDialog, "close");
        waitFor([&]() { return !errorDialog->property("visible").toBool(); }, 5000);
        pressToolButton("removeConfigurationButton");
        pressMessageOk();
        check(waitFor([&]() { return dialogOpened(errorDialog); }, 5000)
                  && errorDialog->property("text").toString().contains(QLatin1String("could not be removed")),
              QStringLiteral("a refused removal is told"));
        QMetaObject::invokeMethod(errorDialog, "close");
        waitFor([&]() { return !errorDialog->property("visible").toBool(); }, 5000);
        check(list->count() == logger.folders(QStringLiteral("CONFIG/006/310")).size(),
              QStringLiteral("the list still matches the drive"));
        check(logger.setConfigReadOnly(false), QStringLiteral("CONFIG is writable again"));
    } else {
        std::fprintf(stderr, "loggerconfig screenshots: no way to make CONFIG read-only here, skipped\n");
    }

    // Unplugged: the connection dialog.
    logger.setPlugged(false);
    check(waitFor([&]() { return dialogOpened(connectDialog); }, 10000),
          QStringLiteral("unplugging opens the connection dialog"));
    QTest::qWait(800);
    shoot(window, output, QStringLiteral("loggerconfig_connect.png"));
    logger.setPlugged(true);
    check(waitFor([&]() { return !connectDialog->property("visible").toBool(); }, 10000),
          QStringLiteral("plugging again closes it"));

    if (TamvorinTest::programWarnings > 0)
        std::fprintf(stderr, "loggerconfig screenshots: %d warnings\n", TamvorinTest::programWarnings);
    return TamvorinTest::showcaseFailures > 0 || TamvorinTest::programWarnings > 0 ? 1 : 0;
}
