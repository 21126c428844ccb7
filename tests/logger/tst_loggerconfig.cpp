// The working state of the logger configuration on a plugged logger: the
// module chosen from the logger's serial, profiles imported, added, numbered,
// removed with renumbering, restored and saved; the current configuration is
// never one the list has let go of; refusals of the logger leave the list as
// the drive is.
#include "LoggerConfigProfileFixture.h"
#include "TestEnvironment.h"
#include "logger/PluggedLoggerFixture.h"

#include "core/logger/config/LoggerConfig.h"
#include "core/logger/config/LoggerConfigDataType.h"
#include "core/logger/config/LoggerConfigLists.h"
#include "core/measurement/FilterProxyModel.h"

#include <QPointer>
#include <QSignalSpy>

#include <memory>

using namespace Tamvorin;
using TamvorinTest::PluggedLoggerFixture;

namespace {

// Delivers pending deleteLater() requests at once, the null receiver meaning for every object. A
// test function does not return to the event loop between its statements, so without this a
// QPointer check would still see an object that has already been given up.
void flushDeletions()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A profile text as the logger reads it.
QByteArray profileText(const QString &name, int interval = 10)
{
    // QString::arg() fills the lowest numbered marker, so the name goes in first and the interval
    // second. With the default interval the settings line reads "Logger_Settings=10;0;1;0". A name
    // that itself holds a marker such as %2 would disturb the second replacement.
    return QStringLiteral("Config_Version=1.0\r\nProfile_Name=%1\r\nLogger_Settings=%2;0;1;0\r\nLogger_Start_Manual\r\n"
                          "Logger_Stop_Duration=7200\r\n")
            .arg(name)
            .arg(interval)
            .toUtf8();
}

// One plugged logger with the configuration under test attached to it. The default serial carries
// type id 310, and the tests rely on it by writing their profiles under CONFIG/006/310. Nothing is
// detected on construction: a test first writes its profiles, then calls poll(), then imports.
struct Rig
{
    explicit Rig(const QString &serial = QStringLiteral("QL-310-77"))
        : logger(serial)
        , config(&TamvorinTest::loggerConfigTable())
    {
        // Both listers have to be in place before the first poll(), because the detection gets the
        // fixture's port and drive through them.
        config.storageDetection()->setSerialPortLister(logger.portLister());
        config.storageDetection()->setDriveLister(logger.driveLister());
        config.initLoggerConfigDataModels();
        config.initAvailableQorbsSensModels();
    }

    // One poll of the detection; true when it reported the drive's CONFIG.
    bool poll()
    {
        config.storageDetection()->pollStorage();
        return config.storageDetection()->hasStoragePath();
    }

    // Gives an empty text when no module is selected, so a comparison with an expected type id
    // fails with a readable message instead of reading through a null pointer.
    QString currentTypeId() const
    {
        return config.currentSelectedQorbsSensType() ? config.currentSelectedQorbsSensType()->typeId() : QString();
    }

    // The index counts rows of the sorted view, not of loggerConfigData(). The tests pass the same
    // row numbers to selecting and removing. The cast gives null for a row that holds no
    // configuration.
    LoggerConfigDataType *row(int i) const
    {
        return qobject_cast<LoggerConfigDataType *>(config.loggerConfigSortedLoggerConfigData()->get(i));
    }

    // Searches the sorted view, because selectLoggerConfigQorbsSens() is given a row of that view
    // and not a type id. The answer is -1 when no offered module has the id.
    int rowOfSensorType(const QString &typeId) const
    {
        FilterProxyModel *sorted = config.loggerConfigSortedAvailableQorbsSens();
        for (int i = 0; i < sorted->rowCount(); ++i) {
            auto *type = qobject_cast<AvailableQorbsSensType *>(sorted->get(i));
            if (type && type->typeId() == typeId)
                return i;
        }
        return -1;
    }

    // Declared before config on purpose: members are built in this order and destroyed in reverse,
    // so the logger exists when the constructor takes its listers and is still there while config
    // is torn down.
    PluggedLoggerFixture logger;
    LoggerConfig config;
};

} // namespace

// Every test function builds its own Rig, so neither drive contents nor the current configuration
// pass from one test to the next. A slot ending in _data fills the table for the test of the same
// name, which then runs once for each row.
class TestLoggerConfig : public QObject
{
    Q_OBJECT

private slots:
    void emptyLoggerGetsAFreshUnnamedConfiguration();
    void serialTextChoosesTheModule_data();
    void serialTextChoosesTheModule();
    void importListsTheProfilesOfThePluggedLoggerOnly();
    void addedConfigurationIsCurrentAndNumberedAfterTheNamedOnes();
    void removalRenumbersProfilesOfItsTypeOnDriveAndInList();
    void removedCurrentConfigurationIsNeverReadAgain_data();
    void removedCurrentConfigurationIsNeverReadAgain();
    void unsavedConfigurationLeavesWithoutTouchingTheDrive();
    void saveWritesTheProfileAndRestoreDiscardsEdits();
    void saveRefusesUnnamedProfilesAndValueTriggersWithoutValue_data();
    void saveRefusesUnnamedProfilesAndValueTriggersWithoutValue();
    void readOnlyLoggerRefusesSaveAndRemovalAndListStaysAsTheDrive();
    void triggerChoicesMapOptionIndexToType();
    void selectingAConfigurationPointsItsTriggersIntoItsOwnValues();
};

void TestLoggerConfig::emptyLoggerGetsAFreshUnnamedConfiguration()
{
    Rig rig;
    // The spy is set up before polling, so the single signal expected below covers poll and import
    // together.
    QSignalSpy current(&rig.config, &LoggerConfig::currentLoggerConfigDataTypeChanged);
    QVERIFY(rig.poll());
    rig.config.importLoggerConfiguration();

    // The fresh configuration is current without being a row: the list stays empty here, and
    // indexOf() further down answers -1 for it.
    QCOMPARE(rig.config.loggerConfigData()->count(), 0);
    LoggerConfigDataType *fresh = rig.config.currentLoggerConfigDataType();
    QVERIFY(fresh);
    QCOMPARE(current.count(), 1);
    // With no named profile of the type the next number is 0 + 1 = 1, and the fresh configuration
    // already carries it. The name "----" marks a configuration as unnamed.
    QCOMPARE(fresh->currentLoggerConfigProfile(), 1);
    QCOMPARE(fresh->currentLoggerConfigProfileName(), QStringLiteral("----"));
    QCOMPARE(rig.currentTypeId(), QStringLiteral("310"));
    QCOMPARE(fresh->selectedQorbsSens(), rig.config.currentSelectedQorbsSensType());
    QVERIFY(fresh->availableQorbsSensorData() && fresh->availableQorbsSensorData()->count() > 0);
    QCOMPARE(rig.config.loggerConfigData()->indexOf(fresh), -1);
    QCOMPARE(rig.config.getAvailableLoggerConfigProfileNumbers(), 1);
}

// The typeId column stays empty in the rows with firstRow set, since there only the selected row
// is compared. Which module stands in row 0 depends on the description table.
void TestLoggerConfig::serialTextChoosesTheModule_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("firstRow");
    QTest::addColumn<QString>("typeId");
    QTest::newRow("type id in the serial") << QStringLiteral("QL-211-77") << false << QStringLiteral("211");
    // This serial also contains the module id 211. Expecting the first row shows that the
    // interface number wins over a type id found in the same text.
    QTest::newRow("interface 610 takes the first module") << QStringLiteral("QL-610-211") << true << QString();
    QTest::newRow("interface 510 takes the first module") << QStringLiteral("510-310") << true << QString();
    QTest::newRow("unreadable serial takes the first module") << QString() << true << QString();
}

void TestLoggerConfig::serialTextChoosesTheModule()
{
    QFETCH(QString, serial);
    QFETCH(bool, firstRow);
    QFETCH(QString, typeId);
    Rig rig(serial);
    QSignalSpy chosen(&rig.config, &LoggerConfig::currentSelectedQorbsSensTypeChanged);
    QVERIFY(rig.poll());
    rig.config.selectPluggedQorbsSens();
    // The spy already listened during poll(), so detection and selection together may report only
    // one change of module.
    QCOMPARE(chosen.count(), 1);
    if (firstRow)
        QCOMPARE(rig.config.loggerConfigSortedAvailableQorbsSens()->currentIndex(), 0);
    else
        QCOMPARE(rig.currentTypeId(), typeId);
    // The value list of the chosen module is built anew.
    QVERIFY(rig.config.loggerConfigAvailableQorbsSensorData());
    // The sorted view has to be moved to the newly built list, otherwise it would go on showing
    // the values of the module chosen before.
    QCOMPARE(rig.config.loggerConfigSortedAvailableQorbsSensorData()->sourceModel(),
             rig.config.loggerConfigAvailableQorbsSensorData());
}

void TestLoggerConfig::importListsTheProfilesOfThePluggedLoggerOnly()
{
    Rig rig;
    // In these paths the third folder is the type id and the fourth the profile number in three
    // digits: 310/002 is profile 2 of type 310.
    rig.logger.write(QStringLiteral("CONFIG/006/310/001/config.cfg"), profileText(QStringLiteral("Roof")));
    rig.logger.write(QStringLiteral("CONFIG/006/310/002/config.cfg"), profileText(QStringLiteral("Cellar"), 60));
    QVERIFY(rig.poll());
    rig.config.importLoggerConfiguration();
    QCOMPARE(rig.config.loggerConfigData()->count(), 2);
    QVERIFY(rig.config.currentLoggerConfigDataType());
    // After an import with results the current configuration is a row of the list, the first one
    // of the sorted view, and no separate fresh one is made.
    QCOMPARE(rig.config.currentLoggerConfigDataType(), rig.row(0));

    // Importing again (the applet shown anew) does not list them twice.
    rig.config.importLoggerConfiguration();
    QCOMPARE(rig.config.loggerConfigData()->count(), 2);

    // Another logger: its profiles only, none of the first one's.
    PluggedLoggerFixture other;
    other.write(QStringLiteral("CONFIG/006/310/001/config.cfg"), profileText(QStringLiteral("Attic")));
    // Only the drive is exchanged while the configuration object lives on; the port lister is
    // still that of the first logger. Detection is then stopped, and poll() has to report a path
    // anew before the next import.
    rig.config.storageDetection()->setDriveLister(other.driveLister());
    rig.config.stopStorageDetection();
    QVERIFY(rig.poll());
    rig.config.importLoggerConfiguration();
    // The rows of the first logger are really destroyed before the checks, so a row or a current
    // pointer still aimed at one of them would not go unnoticed.
    flushDeletions();
    QCOMPARE(rig.config.loggerConfigData()->count(), 1);
    QCOMPARE(rig.row(0)->currentLoggerConfigProfileName(), QStringLiteral("Attic"));
    QCOMPARE(rig.config.currentLoggerConfigDataType(), rig.row(0));
}

void TestLoggerConfig::addedConfigurationIsCurrentAndNumberedAfterTheNamedOnes()
{
    Rig rig;
    rig.logger.write(QStringLiteral("CONFIG/006/310/001/config.cfg"), profileText(QStringLiteral("A")));
    rig.logger.write(QStringLiteral("CONFIG/006/310/002/config.cfg"), profileText(QStringLiteral("B")));
    // A third named profile of another type. If the count ignored types, the next number would be
    // 4; with only the two of type 310 counted it is 2 + 1 = 3.
    rig.logger.write(QStringLiteral("CONFIG/028/320/001/config.cfg"), profileText(QStringLiteral("Other type")));
    QVERIFY(rig.poll());
    rig.config.importLoggerConfiguration();
    QCOMPARE(rig.config.loggerConfigData()->count(), 3);
    QCOMPARE(rig.currentTypeId(), QStringLiteral("310"));
    // Named profiles of the chosen type count; other types do not.
    QCOMPARE(rig.config.getAvailableLoggerConfigProfileNumbers(), 3);

    LoggerConfigDataType *added = rig.config.addLoggerConfigData();
    QVERIFY(added);
    QCOMPARE(rig.config.currentLoggerConfigDataType(), added);
    QCOMPARE(added->currentLoggerConfigProfileName(), QStringLiteral("----"));
    QCOMPARE(rig.config.loggerConfigData()->count(), 4);
    // The added configuration is the last row in the sorted view too: three imported rows take 0
    // to 2, so it is found at 3.
    QCOMPARE(rig.row(3), added);
    // An unnamed configuration does not count.
    QCOMPARE(rig.config.getAvailableLoggerConfigProfileNumbers(), 3);

    // Choosing the module changes what is counted: type 320 has one named profile, so the next
    // number becomes 1 + 1 = 2.
    rig.config.selectLoggerConfigQorbsSens(rig.rowOfSensorType(QStringLiteral("320")));
    QCOMPARE(rig.config.getAvailableLoggerConfigProfileNumbers(), 2);
}

void TestLoggerConfig::removalRenumbersProfilesOfItsTypeOnDriveAndInList()
{
    Rig rig;
    // The names P001 to P003 record the folder each profile started in, so after renumbering a
    // name still tells where its content came from.
    for (const char *folder : { "001", "002", "003" })
        rig.logger.write(QStringLiteral("CONFIG/006/310/%1/config.cfg").arg(QLatin1String(folder)),
                         profileText(QStringLiteral("P") + QLatin1String(folder)));
    // The other type has number 2 but no number 1. Renumbering that reached beyond type 310 would
    // move it to 1 and show up in the last check.
    rig.logger.write(QStringLiteral("CONFIG/028/320/002/config.cfg"), profileText(QStringLiteral("Other")));
    QVERIFY(rig.poll());
    rig.config.importLoggerConfiguration();
    QCOMPARE(rig.config.loggerConfigData()->count(), 4);

    // The row is looked up by name, so the test does not depend on how the sorted view arranges
    // the four profiles.
    int row = -1;
    for (int i = 0; i < 4; ++i) {
        if (rig.row(i)->currentLoggerConfigProfileName() == QLatin1String("P001"))
            row = i;
    }
    QVERIFY(row >= 0);
    QSignalSpy listChanged(&rig.config, &LoggerConfig::loggerConfigDataChanged);
    QVERIFY(rig.config.removeLoggerConfigDataFromIndex(row));
    // One signal is expected for the whole removal, although two of the remaining profiles get a
    // new number as well.
    QCOMPARE(listChanged.count(), 1);
    QCOMPARE(rig.config.loggerConfigData()->count(), 3);
    // Folder 001 is deleted, 002 moves to 001 and 003 to 002. The folder names alone would look
    // the same if the last folder had been deleted, so the content of 001 is checked too.
    QCOMPARE(rig.logger.folders(QStringLiteral("CONFIG/006/310")), QStringList({ "001", "002" }));
    QVERIFY(rig.logger.read(QStringLiteral("CONFIG/006/310/001/config.cfg")).contains("P002"));

    // Collected by name, again without relying on row order. A missing name would read as 0 from
    // the map, which matches none of the expected numbers.
    QMap<QString, int> numbers;
    for (int i = 0; i < 3; ++i)
        numbers.insert(rig.row(i)->currentLoggerConfigProfileName(), rig.row(i)->currentLoggerConfigProfile());
    QCOMPARE(numbers.value(QStringLiteral("P002")), 1);
    QCOMPARE(numbers.value(QStringLiteral("P003")), 2);
    QCOMPARE(numbers.value(QStringLiteral("Other")), 2);
}

void TestLoggerConfig::removedCurrentConfigurationIsNeverReadAgain_data()
{
    QTest::addColumn<int>("profiles");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("currentAfter"); // row; -1: a fresh unnamed configuration
    // After removing row 2 the remaining rows are 0 and 1, so the selection steps back to the row
    // before. At row 0 there is none before, and the row that moves up takes its place.
    QTest::newRow("row 2 of 3: row 1 becomes current") << 3 << 2 << 1;
    QTest::newRow("row 0 of 3: the new row 0 becomes current") << 3 << 0 << 0;
    QTest::newRow("the only one: a fresh configuration") << 1 << 0 << -1;
}

void TestLoggerConfig::removedCurrentConfigurationIsNeverReadAgain()
{
    QFETCH(int, profiles);
    QFETCH(int, removed);
    QFETCH(int, currentAfter);
    Rig rig;
    // The number is set behind two fixed zeros, so the folder name has the needed three digits
    // only for single-digit counts; the table uses at most 3.
    for (int i = 1; i <= profiles; ++i)
        rig.logger.write(QStringLiteral("CONFIG/006/310/00%1/config.cfg").arg(i), profileText(QStringLiteral("P%1").arg(i)));
    QVERIFY(rig.poll());
    rig.config.importLoggerConfiguration();
    // Makes the row that is about to be removed the current one, which is the case under test.
    rig.config.selectCurrentLoggerConfigData(removed);
    // A QPointer turns null when its object is destroyed. It can therefore be asked after the
    // removal, when a plain pointer would dangle.
    QPointer<LoggerConfigDataType> gone = rig.config.currentLoggerConfigDataType();
    QVERIFY(gone);

    QVERIFY(rig.config.removeLoggerConfigDataFromIndex(removed));
    // Flushed before the current configuration is read: a pointer still kept to the removed object
    // would then aim at destroyed memory instead of an object merely waiting for deletion.
    flushDeletions();
    QVERIFY(!gone); // the list let go of it
    LoggerConfigDataType *current = rig.config.currentLoggerConfigDataType();
    QVERIFY(current);
    if (currentAfter >= 0) {
        QCOMPARE(current, rig.row(currentAfter));
        // The view's selected row and the current object are kept separately and have to agree
        // after the removal.
        QCOMPARE(rig.config.loggerConfigSortedLoggerConfigData()->currentIndex(), currentAfter);
    } else {
        QCOMPARE(current->currentLoggerConfigProfileName(), QStringLiteral("----"));
        QCOMPARE(rig.config.loggerConfigData()->count(), 0);
    }
}

void TestLoggerConfig::unsavedConfigurationLeavesWithoutTouchingTheDrive()
{
    Rig rig;
    rig.logger.write(QStringLiteral("CONFIG/006/310/001/config.cfg"), profileText(QStringLiteral("Kept")));
    QVERIFY(rig.poll());
    rig.config.importLoggerConfiguration();
    LoggerConfigDataType *added = rig.config.addLoggerConfigData();
    // One named profile exists, so the new configuration gets number 2. There is no folder 002 on
    // the drive at this point.
    added->setCurrentLoggerConfigProfile(rig.config.getAvailableLoggerConfigProfileNumbers());
    // Named, but never saved: its removal is the list's only.
    added->setCurrentLoggerConfigProfileName(QStringLiteral("Renamed"));
    QVERIFY(!rig.config.isCurrentLoggerConfigurationStored());
    // Row 1 is the added configuration, after "Kept" in row 0. Removal has to succeed although
    // there is no stored folder for it to delete.
    QVERIFY(rig.config.removeLoggerConfigDataFromIndex(1));
    QCOMPARE(rig.config.loggerConfigData()->count(), 1);
    QVERIFY(rig.logger.read(QStringLiteral("CONFIG/006/310/001/config.cfg")).contains("Kept"));
}

void TestLoggerConfig::saveWritesTheProfileAndRestoreDiscardsEdits()
{
    Rig rig;
    QVERIFY(rig.poll());
    rig.config.importLoggerConfiguration();
    LoggerConfigDataType *added = rig.config.addLoggerConfigData();
    // No named profile exists yet, so the number is 1 and the file is expected in folder 001
    // below.
    added->setCurrentLoggerConfigProfile(rig.config.getAvailableLoggerConfigProfileNumbers());
    added->setCurrentLoggerConfigProfileName(QStringLiteral("Roof"));
    added->setLoggerInterval(60);
    // The option is chosen first, so that the duration set next belongs to a trigger that stops by
    // duration. Both calls reach the same trigger, because the added configuration is the current
    // one.
    rig.config.selectLoggerConfigStopTrigger(1); // "Automatic after duration"
    added->currentLoggerConfigStopTrigger()->setStopTriggerAutoStopDuration(540000);
    QVERIFY2(rig.config.writeCurrentLoggerConfiguration(), qPrintable(rig.config.lastError()));
    const QByteArray written = rig.logger.read(QStringLiteral("CONFIG/006/310/001/config.cfg"));
    QVERIFY(written.contains("Profile_Name=Roof\r\n"));
    // The interval is the first field of this line; the other three come from settings the test
    // leaves as they were.
    QVERIFY(written.contains("Logger_Settings=60;0;1;0\r\n"));
    QVERIFY(written.contains("Logger_Stop_Duration=540000\r\n"));
    QVERIFY(rig.config.isCurrentLoggerConfigurationStored());

    // Edits, then discard: the saved values come back.
    added->setLoggerInterval(600);
    added->setCurrentLoggerConfigProfileName(QStringLiteral("Changed"));
    // Created after the edits, so it counts only what restoring emits.
    QSignalSpy current(&rig.config, &LoggerConfig::currentLoggerConfigDataTypeChanged);
    rig.config.restoreCurrentLoggerConfigurationData();
    QCOMPARE(current.count(), 1);
    // The same object is read as before: restoring refills the existing record, so pointers held
    // to it show the saved values. The signal is still needed, as views have no new object to
    // notice.
    QCOMPARE(added->loggerInterval(), 60);
    QCOMPARE(added->currentLoggerConfigProfileName(), QStringLiteral("Roof"));
}

void TestLoggerConfig::saveRefusesUnnamedProfilesAndValueTriggersWithoutValue_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("startOption");
    QTest::addColumn<int>("stopOption");
    QTest::addColumn<QString>("reasonPart");
    QTest::newRow("unnamed") << QStringLiteral("----") << 0 << 0 << QStringLiteral("name");
    // Two blanks: a name made only of white space is refused like a missing one.
    QTest::newRow("empty name") << QStringLiteral("  ") << 0 << 0 << QStringLiteral("name");
    // Option numbers count within one kind of trigger. The higher value is option 2 for the start
    // trigger, while the lower value is option 4 for the stop trigger.
    QTest::newRow("start on higher value without value") << QStringLiteral("A") << 2 << 0 << QStringLiteral("start trigger");
    QTest::newRow("stop on lower value without value") << QStringLiteral("A") << 0 << 4 << QStringLiteral("stop trigger");
}

void TestLoggerConfig::saveRefusesUnnamedProfilesAndValueTriggersWithoutValue()
{
    QFETCH(QString, name);
    QFETCH(int, startOption);
    QFETCH(int, stopOption);
    QFETCH(QString, reasonPart);
    Rig rig;
    QVERIFY(rig.poll());
    rig.config.importLoggerConfiguration();
    LoggerConfigDataType *added = rig.config.addLoggerConfigData();
    added->setCurrentLoggerConfigProfileName(name);
    rig.config.selectLoggerConfigStartTrigger(startOption);
    rig.config.selectLoggerConfigStopTrigger(stopOption);
    // Row -1 clears the watched value of both triggers, so the last two table rows reach the save
    // with a value trigger that has nothing to watch. In the first two rows option 0 needs no
    // value, and only the name is refused.
    rig.config.selectLoggerConfigStartQorbsSensorData(-1);
    rig.config.selectLoggerConfigStopQorbsSensorData(-1);
    QVERIFY(!rig.config.writeCurrentLoggerConfiguration());
    QVERIFY2(rig.config.lastError().contains(reasonPart), qPrintable(rig.config.lastError()));
    // The refusal comes before anything is created: not even a type folder is left behind.
    QVERIFY(rig.logger.folders(QStringLiteral("CONFIG")).isEmpty());
}

void TestLoggerConfig::readOnlyLoggerRefusesSaveAndRemovalAndListStaysAsTheDrive()
{
    Rig rig;
    rig.logger.write(QStringLiteral("CONFIG/006/310/001/config.cfg"), profileText(QStringLiteral("Kept")));
    QVERIFY(rig.poll());
    rig.config.importLoggerConfiguration();
    LoggerConfigDataType *added = rig.config.addLoggerConfigData();
    added->setCurrentLoggerConfigProfile(2);
    added->setCurrentLoggerConfigProfileName(QStringLiteral("New"));
    // Done after the import, since reading must work and only writing is to fail. Where write
    // protection cannot be set, the test is skipped instead of failing.
    if (!rig.logger.setConfigReadOnly(true))
        QSKIP("no way to make a folder read-only here");

    QVERIFY(!rig.config.writeCurrentLoggerConfiguration());
    QVERIFY(!rig.config.lastError().isEmpty());
    // The failed save left the added configuration current. Row 0 is selected so that the refused
    // removal concerns the current configuration as well.
    rig.config.selectCurrentLoggerConfigData(0);
    QVERIFY(!rig.config.removeLoggerConfigDataFromIndex(0));
    QVERIFY(!rig.config.lastError().isEmpty());
    // Two rows: the stored "Kept" and the added one, which stays in the list although it could not
    // be saved.
    QCOMPARE(rig.config.loggerConfigData()->count(), 2);
    QCOMPARE(rig.row(0)->currentLoggerConfigProfileName(), QStringLiteral("Kept"));
    QCOMPARE(rig.config.currentLoggerConfigDataType(), rig.row(0));
    QVERIFY(rig.logger.setConfigReadOnly(false));
    // Only 001 is there: the refused removal kept it, and the refused save left no folder 002.
    QCOMPARE(rig.logger.folders(QStringLiteral("CONFIG/006/310")), QStringList({ "001" }));
}

void TestLoggerConfig::triggerChoicesMapOptionIndexToType()
{
    Rig rig;
    QVERIFY(rig.poll());
    rig.config.importLoggerConfiguration();
    // With no profile on the drive this is the fresh configuration that is not in the list; the
    // trigger choices have to work on it just the same.
    LoggerConfigDataType *current = rig.config.currentLoggerConfigDataType();
    rig.config.selectLoggerConfigStartTrigger(0);
    QCOMPARE(current->currentLoggerConfigStartTrigger()->startTriggerTypeAsInt(), int(StartTrigger_Manual));
    rig.config.selectLoggerConfigStopTrigger(1);
    QCOMPARE(current->currentLoggerConfigStopTrigger()->stopTriggerTypeAsInt(), int(StopTrigger_Duration));
    rig.config.selectLoggerConfigAlertTrigger(2);
    QCOMPARE(current->currentLoggerConfigAlertTrigger()->alertTriggerTypeAsInt(), int(AlertTrigger_ValueLower));
    rig.config.selectLoggerConfigAlertTrigger(0);
    QCOMPARE(current->currentLoggerConfigAlertTrigger()->alertTriggerTypeAsInt(), int(AlertTrigger_None));

    // Row 0 sets a watched value, row -1 takes it away again and leaves null.
    rig.config.selectLoggerConfigStartQorbsSensorData(0);
    QVERIFY(current->currentLoggerConfigStartTrigger()->selectedTriggerQorbsSensorData());
    rig.config.selectLoggerConfigStartQorbsSensorData(-1);
    QVERIFY(!current->currentLoggerConfigStartTrigger()->selectedTriggerQorbsSensorData());
}

void TestLoggerConfig::selectingAConfigurationPointsItsTriggersIntoItsOwnValues()
{
    Rig rig;
    rig.logger.write(QStringLiteral("CONFIG/006/310/001/config.cfg"), profileText(QStringLiteral("A")));
    rig.logger.write(QStringLiteral("CONFIG/006/310/002/config.cfg"), profileText(QStringLiteral("B")));
    QVERIFY(rig.poll());
    rig.config.importLoggerConfiguration();
    LoggerConfigDataType *first = rig.row(0);
    LoggerConfigDataType *second = rig.row(1);
    // The second's start trigger watches a value of the first's list.
    auto *foreign = qobject_cast<AvailableQorbsSensorDataType *>(first->sortedAvailableQorbsSensorData()->get(0));
    QVERIFY(foreign);
    // Sets up the state to be repaired: the trigger of one configuration refers to a value object
    // owned by another, and would lose it when that list goes away.
    second->currentLoggerConfigStartTrigger()->setSelectedTriggerQorbsSensorData(foreign);

    rig.config.selectCurrentLoggerConfigData(1);
    AvailableQorbsSensorDataType *watched = second->currentLoggerConfigStartTrigger()->selectedTriggerQorbsSensorData();
    QVERIFY(watched);
    // Selecting replaces the foreign value by the entry for the same quantity in the
    // configuration's own list. The three checks together ask for another object, owned here, with
    // the same quantity name.
    QVERIFY(watched != foreign);
    QCOMPARE(second->availableQorbsSensorData()->indexOf(watched) >= 0, true);
    QCOMPARE(watched->sensorQuantityName(), foreign->sensorQuantityName());
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file; it has to
// come after the class definition.
TAMVORIN_TEST_GUILESS_MAIN(TestLoggerConfig)
#include "tst_loggerconfig.moc"
