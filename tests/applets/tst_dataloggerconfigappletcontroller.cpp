// The logger-configuration applet's controller on a plugged logger: the
// storage watched only while the applet is shown, every arrival of the logger
// imported without duplicates, every poll without it told to the pages, the
// next profile number for a new configuration, and saving and removing that
// say whether the logger took the change.
#include "TestEnvironment.h"

#include "ControllerTestRig.h"
#include "logger/PluggedLoggerFixture.h"

#include "applets/measurement/dataloggerconfig/DataLoggerConfigAppletController.h"

#include "core/logger/config/LoggerConfigDataType.h"
#include "core/logger/config/LoggerConfigLists.h"

#include <QSignalSpy>

using namespace TamvorinUi;
using TamvorinTest::PluggedLoggerFixture;
using Controller = DataLoggerConfigAppletController;

namespace {

// Builds a config.cfg with CRLF line ends in which nothing but the profile name varies, so the
// tests can tell profiles apart by name while their settings stay equal.
QByteArray profileText(const QString &name)
{
    return QStringLiteral("Config_Version=1.0\r\nProfile_Name=%1\r\nLogger_Settings=10;0;1;0\r\nLogger_Start_Manual\r\n"
                          "Logger_Stop_Manual\r\n")
            .arg(name)
            .toUtf8();
}

// Joins the controller rig with a simulated logger. The storage detection gets the fixture's port
// and drive listers, so whether a logger is found depends on what the fixture reports and not on
// the ports and drives of the machine running the test.
struct Rig : ControllerTestRig<Controller>
{
    Rig()
    {
        // Both listers are set in the constructor, before a test can show the applet, so the first
        // poll already asks the fixture.
        detection()->setSerialPortLister(logger.portLister());
        detection()->setDriveLister(logger.driveLister());
    }
    Tamvorin::DeviceStorageDetection *detection() const { return controller->loggerConfig()->storageDetection(); }
    // Runs one detection pass at once. The tests compare signal counts per poll, so they trigger
    // each pass themselves instead of waiting for one.
    void poll() const { detection()->pollStorage(); }

    PluggedLoggerFixture logger;
};

} // namespace

class TestDataLoggerConfigAppletController : public QObject
{
    Q_OBJECT

private slots:
    void offersModelsAndOptionListsFromTheStart();
    void storageIsWatchedOnlyWhileTheAppletIsShown();
    void pluggedLoggerIsImportedOnEveryArrivalWithoutDuplicates();
    void unpluggedLoggerIsToldOnEveryPollAndTheListStays();
    void addedConfigurationTakesTheNextProfileNumber();
    void saveAndRemovalSayWhetherTheLoggerTookThem();
    void modeSelectorsSetTheCurrentConfiguration();
};

void TestDataLoggerConfigAppletController::offersModelsAndOptionListsFromTheStart()
{
    Rig rig;
    Controller &controller = *rig.controller;
    QCOMPARE(controller.objectName(), QStringLiteral("DataLoggerConfigAppletController"));
    QVERIFY(!controller.qorbsInterfaceLoggerConnected());
    QVERIFY(controller.loggerConfigData());
    QCOMPARE(controller.loggerConfigData()->count(), 0);
    QVERIFY(controller.loggerConfigSortedLoggerConfigData());
    QVERIFY(controller.loggerConfigSortedAvailableQorbsSens());
    QCOMPARE(controller.loggerConfigAvailableQorbsSens()->count(), 28);
    QVERIFY(!controller.currentLoggerConfigDataType());
    QCOMPARE(controller.loggerConfigStartTriggerList().size(), 4);
    QCOMPARE(controller.loggerConfigStartTriggerList().first(), QStringLiteral("Manual"));
    QCOMPARE(controller.loggerConfigStopTriggerList().size(), 5);
    // The position matters as well as the text. The mode selectors take an index into such a list:
    // modeSelectorsSetTheCurrentConfiguration passes 0 for "Low power" and 1 for "Ring buffer" and
    // expects these same texts back.
    QCOMPARE(controller.loggerConfigStopTriggerList().at(1), QStringLiteral("Automatic after duration"));
    QCOMPARE(controller.loggerConfigAlertTriggerList().first(), QStringLiteral("None"));
    QCOMPARE(controller.loggerConfigStorageModeList(), QStringList({ "Storage full", "Ring buffer" }));
    QCOMPARE(controller.loggerConfigPowerModeList(), QStringList({ "Low power", "Normal power" }));
    QCOMPARE(controller.loggerConfigNotificationList(), QStringList({ "With sound", "No sound" }));
}

// Follows the detection through hidden, shown and hidden again. Hiding stops the detection and
// also drops the storage path it had found, so a later showing has to detect the logger anew.
void TestDataLoggerConfigAppletController::storageIsWatchedOnlyWhileTheAppletIsShown()
{
    Rig rig;
    QVERIFY(!rig.detection()->isDetecting());
    rig.controller->setIsVisible(true);
    QVERIFY(rig.detection()->isDetecting());
    rig.poll();
    QVERIFY(rig.detection()->hasStoragePath());
    rig.controller->setIsVisible(false);
    QVERIFY(!rig.detection()->isDetecting());
    QVERIFY(!rig.detection()->hasStoragePath());
    // The last result stays until the next detection.
    QVERIFY(rig.controller->qorbsInterfaceLoggerConnected());
}

void TestDataLoggerConfigAppletController::pluggedLoggerIsImportedOnEveryArrivalWithoutDuplicates()
{
    Rig rig;
    rig.logger.write(QStringLiteral("CONFIG/006/310/001/config.cfg"), profileText(QStringLiteral("Roof")));
    rig.logger.write(QStringLiteral("CONFIG/006/310/002/config.cfg"), profileText(QStringLiteral("Cellar")));
    // Both spies exist before the applet is shown, so the signals of the first arrival are counted
    // too.
    QSignalSpy connected(rig.controller.get(), &Controller::qorbsInterfaceLoggerConnectedChanged);
    QSignalSpy current(rig.controller.get(), &Controller::currentLoggerConfigDataTypeChanged);

    rig.controller->setIsVisible(true);
    rig.poll();
    // Showing the applet and one poll together give a single signal; with more, the pages would be
    // told twice about one arrival.
    QCOMPARE(connected.count(), 1);
    QCOMPARE(connected.last().at(0).toBool(), true);
    QCOMPARE(rig.controller->loggerConfigData()->count(), 2);
    // Only a lower bound, because the import may move the current configuration more than once
    // while it adds the two profiles.
    QVERIFY(current.count() >= 1);
    QVERIFY(rig.controller->currentLoggerConfigDataType());
    // The profile text names no sensor type; 310 is the folder that both profiles lie in.
    QCOMPARE(rig.controller->currentSelectedQorbsSensType()->typeId(), QStringLiteral("310"));

    // Left and shown again with the logger still there.
    rig.controller->setIsVisible(false);
    rig.controller->setIsVisible(true);
    rig.poll();
    // The value was true before and is true again, yet the second arrival is signalled. The signal
    // therefore reports a detection result and not just a change of value. The list must still
    // hold 2 entries, not 4.
    QCOMPARE(connected.count(), 2);
    QCOMPARE(connected.last().at(0).toBool(), true);
    QCOMPARE(rig.controller->loggerConfigData()->count(), 2);
}

void TestDataLoggerConfigAppletController::unpluggedLoggerIsToldOnEveryPollAndTheListStays()
{
    Rig rig;
    rig.logger.write(QStringLiteral("CONFIG/006/310/001/config.cfg"), profileText(QStringLiteral("Roof")));
    rig.controller->setIsVisible(true);
    rig.poll();
    // Created after the first poll, so the arrival is not in the count and the two signals below
    // belong to the two polls without the logger.
    QSignalSpy connected(rig.controller.get(), &Controller::qorbsInterfaceLoggerConnectedChanged);
    rig.logger.setPlugged(false);
    rig.poll();
    rig.poll();
    QCOMPARE(connected.count(), 2);
    QCOMPARE(connected.at(0).at(0).toBool(), false);
    QCOMPARE(connected.at(1).at(0).toBool(), false);
    QVERIFY(!rig.controller->qorbsInterfaceLoggerConnected());
    // Losing the logger does not clear the list: the imported profile can still be shown while
    // nothing is plugged in.
    QCOMPARE(rig.controller->loggerConfigData()->count(), 1);
}

void TestDataLoggerConfigAppletController::addedConfigurationTakesTheNextProfileNumber()
{
    Rig rig;
    // The index goes into the folder and the name, giving 001 to 003 with P1 to P3. The pattern
    // 00%1 yields a three-digit folder only while the index stays below 10.
    for (int i = 1; i <= 3; ++i)
        rig.logger.write(QStringLiteral("CONFIG/006/310/00%1/config.cfg").arg(i), profileText(QStringLiteral("P%1").arg(i)));
    rig.controller->setIsVisible(true);
    rig.poll();
    // The result is one number and not a list or a count: with the profiles 1, 2 and 3 on the
    // logger, the next one to use is 4.
    QCOMPARE(rig.controller->getAvailableLoggerConfigProfileNumbers(), 4);
    Tamvorin::LoggerConfigDataType *added = rig.controller->addLoggerConfigData();
    QVERIFY(added);
    // The four dashes stand for a configuration that has no name yet. Saving is refused in that
    // state, as saveAndRemovalSayWhetherTheLoggerTookThem shows.
    QCOMPARE(added->currentLoggerConfigProfileName(), QStringLiteral("----"));
    QCOMPARE(added->currentLoggerConfigProfile(), 4);
    // Adding also selects. A save right after addLoggerConfigData writes the new entry, not the
    // one selected before.
    QCOMPARE(rig.controller->currentLoggerConfigDataType(), added);
}

void TestDataLoggerConfigAppletController::saveAndRemovalSayWhetherTheLoggerTookThem()
{
    Rig rig;
    rig.controller->setIsVisible(true);
    rig.poll();
    Tamvorin::LoggerConfigDataType *added = rig.controller->addLoggerConfigData();
    QVERIFY(!rig.controller->writeCurrentLoggerConfiguration()); // still unnamed
    QVERIFY(!rig.controller->lastErrorText().isEmpty());

    added->setCurrentLoggerConfigProfileName(QStringLiteral("Roof"));
    // Created after the refused save, so the one change counted below is the clearing of the old
    // error text by the successful save.
    QSignalSpy errorText(rig.controller.get(), &Controller::lastErrorTextChanged);
    QVERIFY(rig.controller->writeCurrentLoggerConfiguration());
    QVERIFY(rig.controller->lastErrorText().isEmpty());
    QCOMPARE(errorText.count(), 1);
    // The logger was empty, so the new configuration has profile number 1 and is written to folder
    // 001. Reading the file back shows that the save reached the logger and not just the list.
    QVERIFY(rig.logger.read(QStringLiteral("CONFIG/006/310/001/config.cfg")).contains("Profile_Name=Roof"));
    QVERIFY(rig.controller->isCurrentLoggerConfigurationStored());

    // Without the logger the removal is refused and the entry stays.
    rig.logger.setPlugged(false);
    // The poll lets the controller notice that the logger is gone. The same holds after plugging
    // it in again below, where the removal is accepted only after another poll.
    rig.poll();
    QVERIFY(!rig.controller->removeLoggerConfigDataFromIndex(0));
    QVERIFY(!rig.controller->lastErrorText().isEmpty());
    QCOMPARE(rig.controller->loggerConfigData()->count(), 1);
    rig.logger.setPlugged(true);
    rig.poll();
    QVERIFY(rig.controller->removeLoggerConfigDataFromIndex(0));
    // A removal deletes the profile's folder on the logger and not merely its list entry. Folder
    // 001 was the only one of this type, so none is left.
    QVERIFY(rig.logger.folders(QStringLiteral("CONFIG/006/310")).isEmpty());
}

void TestDataLoggerConfigAppletController::modeSelectorsSetTheCurrentConfiguration()
{
    Rig rig;
    rig.controller->setIsVisible(true);
    rig.poll();
    // Nothing was written to the logger, and still a configuration must be current after the poll.
    // The pointer is fetched once and reused, so the selectors have to change this object in place
    // rather than replace it.
    Tamvorin::LoggerConfigDataType *current = rig.controller->currentLoggerConfigDataType();
    QVERIFY(current);
    rig.controller->selectLoggerConfigPowerMode(0);
    QCOMPARE(current->powerMode(), QStringLiteral("Low power"));
    rig.controller->selectLoggerConfigStorageMode(1);
    QCOMPARE(current->storageMode(), QStringLiteral("Ring buffer"));
    rig.controller->selectLoggerConfigNotification(1);
    QCOMPARE(current->notificationMode(), QStringLiteral("No sound"));
}

// The test class is declared in this source file, so its moc output is included below it; without
// that include the meta-object code of the class would not be linked.
TAMVORIN_TEST_GUILESS_MAIN(TestDataLoggerConfigAppletController)
#include "tst_dataloggerconfigappletcontroller.moc"
