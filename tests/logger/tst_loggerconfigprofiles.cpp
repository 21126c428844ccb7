// Profile files on a logger drive: written and read back with every trigger
// kind, restored, removed with renumbering, imported with replacement, the
// serial number from "INFO.TXT", deep mount paths, refused and crafted
// profiles, and a write killed mid-way.
#include "LoggerConfigDrive.h"
#include "LoggerConfigProfileFixture.h"
#include "TestEnvironment.h"

#include "core/logger/config/LoggerConfigExport.h"
#include "core/logger/config/LoggerConfigImport.h"
#include "core/measurement/Units.h"

#include <QPointer>
#include <QProcess>

#include <memory>

using namespace Tamvorin;
using TamvorinTest::LoggerConfigDrive;
using TamvorinTest::makeProfile;

namespace {

// Objects released with deleteLater() normally go when the event loop runs. The tests call the
// code directly and don't return to the loop in between, so a test that wants to see such an
// object gone must deliver the pending deletions itself.
void flushDeletions()
{
    // A null receiver stands for all objects of this thread. Naming DeferredDelete as the type
    // leaves other posted events in the queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whole seconds only: the profile stores "2026-05-04T07:08:09" without milliseconds, so a finer
// time would not compare equal after being read back.
const QDateTime someTime(QDate(2026, 5, 4), QTime(7, 8, 9));

} // namespace

class TestLoggerConfigProfiles : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exampleProfileIsWrittenExactly();
    void roundTripOfEveryTrigger_data();
    void roundTripOfEveryTrigger();
    void triggersWithoutLineKeepTheirTypes();
    void restoreRereadsTheEditedProfile();
    void removalRenumbersTheRemainingProfiles();
    void importReplacesEqualEntries();
    void onlyOneProfilePerFolder();
    void foldersDecideTheSensorType();
    void serialNumberFromInfoFile_data();
    void serialNumberFromInfoFile();
    void deepMountPathWorks();
    void nonAsciiNameRoundTrips();
    void refusedWritesSayWhyAndKeepTheFile_data();
    void refusedWritesSayWhyAndKeepTheFile();
    void withoutStorageNothingHappens();
    void craftedProfilesLoadWithDefaults_data();
    void craftedProfilesLoadWithDefaults();
    void killedWriteLeavesAWholeProfile();

private:
    // Reads the drive's profiles into a fresh list.
    std::unique_ptr<LoggerConfigData> importAll(LoggerConfigDrive &drive);
    // Builds a profile and parses the text into it without any drive. The result belongs to
    // m_sensors and lives until cleanup(), so callers must not delete it or put it into a smart
    // pointer.
    LoggerConfigDataType *parsed(const QString &text);

    // The sensor types from which profiles are made and against which imports are resolved.
    // Profiles held in local smart pointers are gone before cleanup() releases this object.
    std::unique_ptr<LoggerConfigAvailableQorbsSens> m_sensors;
};

void TestLoggerConfigProfiles::init()
{
    // The fixture hands out a raw pointer, and the smart pointer takes ownership of it here.
    m_sensors.reset(TamvorinTest::loggerConfigSensors());
}

void TestLoggerConfigProfiles::cleanup()
{
    // Deletes the sensors together with the profiles that parsed() made their children. The flush
    // comes second, so that deletions queued during this step are carried out as well.
    m_sensors.reset();
    flushDeletions();
}

std::unique_ptr<LoggerConfigData> TestLoggerConfigProfiles::importAll(LoggerConfigDrive &drive)
{
    // The list has no parent and belongs to the caller. The imported profiles are children of the
    // list, so they die with it and pointers from get() must not outlive it.
    auto list = std::make_unique<LoggerConfigData>();
    LoggerConfigImport reader(&drive.detection);
    reader.importConfigurations(list.get(), &TamvorinTest::loggerConfigTable(), m_sensors.get());
    return list;
}

LoggerConfigDataType *TestLoggerConfigProfiles::parsed(const QString &text)
{
    LoggerConfigDataType *profile = makeProfile(m_sensors.get(), QStringLiteral("410"), 1, QString());
    // Without a parent nothing would delete the profile, because the caller gets only a plain
    // pointer.
    profile->setParent(m_sensors.get());
    // Parsing works on the text alone, so the reader needs no storage detection here.
    LoggerConfigImport(nullptr).parseConfiguration(profile, text);
    return profile;
}

void TestLoggerConfigProfiles::exampleProfileIsWrittenExactly()
{
    LoggerConfigDrive drive;
    std::unique_ptr<LoggerConfigDataType> profile(makeProfile(m_sensors.get(), QStringLiteral("310"), 1, QStringLiteral("Roof")));
    profile->setLoggerInterval(10);
    // This unit shows up as the 51 at the end of "Unit=0;0;51". The two numbers before it are the
    // value index and the sub index of the row.
    profile->availableQorbsSensorData()->valueAt(0)->setCurrentUnitFromUnitId(UNIT_PRESSURE_mbar);
    profile->currentLoggerConfigStopTrigger()->setStopTriggerName(StopTrigger_Duration);
    profile->currentLoggerConfigStopTrigger()->setStopTriggerAutoStopDuration(7200);
    LoggerConfigExport writer(&drive.detection);
    QVERIFY2(writer.writeConfiguration(profile.get()), qPrintable(writer.lastError()));
    // Comparing all bytes fixes the order of the lines, the CR LF endings including the last one,
    // and the absence of a byte order mark. The path is made of the application id, the type id
    // and the profile number, each with three digits.
    QCOMPARE(drive.read(QStringLiteral("006/310/001/config.cfg")),
             QByteArray("Config_Version=1.0\r\nProfile_Name=Roof\r\nLogger_Settings=10;0;1;0\r\nUnit=0;0;51\r\n"
                        "Logger_Start_Manual\r\nLogger_Stop_Duration=7200\r\n"));
}

// The type numbers mean different things for start and stop: 2 is a date for the start but a
// duration for the stop, and 3 is a higher limit for the start but a date for the stop.
void TestLoggerConfigProfiles::roundTripOfEveryTrigger_data()
{
    QTest::addColumn<int>("startType");
    QTest::addColumn<int>("stopType");
    QTest::addColumn<double>("limit");
    // Limits are written with six significant digits, so the value read back can differ from the
    // one that was set and needs a column of its own.
    QTest::addColumn<double>("limitRead");
    QTest::addColumn<QByteArray>("startLine");
    QTest::addColumn<QByteArray>("stopLine");
    QTest::newRow("manual / manual") << 1 << 1 << 0.0 << 0.0 << QByteArray("Logger_Start_Manual\r\n")
                                     << QByteArray("Logger_Stop_Manual\r\n");
    QTest::newRow("date / duration") << 2 << 2 << 0.0 << 0.0 << QByteArray("Logger_Start_DateTime=2026-05-04T07:08:09\r\n")
                                     << QByteArray("Logger_Stop_Duration=540000\r\n");
    QTest::newRow("higher / date") << 3 << 3 << 0.1 << 0.1 << QByteArray("Logger_Start_ValueHigher=1;0;0.1\r\n")
                                   << QByteArray("Logger_Stop_DateTime=2026-05-04T07:08:09\r\n");
    // The case for lost digits: 1234567 has seven digits, is written as 1.23457e+06 and therefore
    // comes back as 1234570.
    QTest::newRow("lower / higher") << 4 << 4 << 1234567.0 << 1234570.0
                                    << QByteArray("Logger_Start_ValueLower=1;0;1.23457e+06\r\n")
                                    << QByteArray("Logger_Stop_ValueHigher=1;0;1.23457e+06\r\n");
    QTest::newRow("manual / lower") << 1 << 5 << -12.5 << -12.5 << QByteArray("Logger_Start_Manual\r\n")
                                    << QByteArray("Logger_Stop_ValueLower=1;0;-12.5\r\n");
}

void TestLoggerConfigProfiles::roundTripOfEveryTrigger()
{
    QFETCH(int, startType);
    QFETCH(int, stopType);
    QFETCH(double, limit);
    QFETCH(double, limitRead);
    QFETCH(QByteArray, startLine);
    QFETCH(QByteArray, stopLine);

    LoggerConfigDrive drive;
    // WD13: pressure, temperature and speed; the triggers watch the speed (index 1, sub 0).
    std::unique_ptr<LoggerConfigDataType> profile(makeProfile(m_sensors.get(), QStringLiteral("410"), 2, QStringLiteral("Duct")));
    LoggerConfigAvailableQorbsSensorData *values = profile->availableQorbsSensorData();
    AvailableQorbsSensorDataType *speed = values->valueAt(2);
    // The row position is not the number used in the file. Row 2 has value index 1, and the
    // expected trigger lines begin with "1;0;" for that reason, so this check guards the test data
    // itself.
    QCOMPARE(speed->valueIndex(), 1);
    values->valueAt(0)->setCurrentUnitFromUnitId(UNIT_PRESSURE_Pa);
    values->valueAt(1)->setCurrentUnitFromUnitId(UNIT_TEMP_fahrenheit);
    speed->setCurrentUnitFromUnitId(UNIT_VELOC_km_per_h);
    profile->setLoggerInterval(600);
    // Low power differs from what a profile without settings gets, so a reader that fell back to
    // its defaults would be noticed.
    profile->setPowerMode(PowerMode_Low);
    // The next two settings are chosen to differ from what is expected after reading, which proves
    // that neither of them survives the trip through the file.
    profile->setStorageMode(Storage_RingBuffer);
    profile->setNotificationMode(Notification_NoSound);

    LoggerConfigStartTriggerType *start = profile->currentLoggerConfigStartTrigger();
    // Date, limits and watched value are all filled in whatever the type is. The line written must
    // therefore depend on the type alone and not on which fields happen to be set.
    start->setStartTriggerName(startType);
    start->setSelectedTriggerQorbsSensorData(speed);
    start->setStartTriggerAutoStartDateTime(someTime);
    start->setStartTriggerAutoStartValueHigher(limit);
    start->setStartTriggerAutoStartValueLower(limit);
    LoggerConfigStopTriggerType *stop = profile->currentLoggerConfigStopTrigger();
    stop->setStopTriggerName(stopType);
    stop->setSelectedTriggerQorbsSensorData(speed);
    stop->setStopTriggerAutoStopDateTime(someTime);
    stop->setStopTriggerAutoStopDuration(540000);
    stop->setStopTriggerAutoStopValueHigher(limit);
    stop->setStopTriggerAutoStopValueLower(limit);

    LoggerConfigExport writer(&drive.detection);
    QVERIFY2(writer.writeConfiguration(profile.get()), qPrintable(writer.lastError()));
    const QByteArray bytes = drive.read(QStringLiteral("006/410/002/config.cfg"));
    // The line break in front makes sure the text begins a line of its own and is not the tail of
    // another one.
    QVERIFY(bytes.contains("\r\n" + startLine));
    // The stop trigger must be the last line of the file.
    QVERIFY(bytes.endsWith("\r\n" + stopLine));

    // Reading into a new list means that nothing can be left over from the object that was
    // written.
    std::unique_ptr<LoggerConfigData> list = importAll(drive);
    QCOMPARE(list->count(), 1);
    LoggerConfigDataType *read = list->get(0);
    // Both profiles must point to the same sensor object: the import looks the type up in the
    // sensors it is given and does not create its own.
    QCOMPARE(read->selectedQorbsSens(), profile->selectedQorbsSens());
    QCOMPARE(read->currentLoggerConfigProfile(), 2);
    QCOMPARE(read->currentLoggerConfigProfileName(), QStringLiteral("Duct"));
    QCOMPARE(read->loggerInterval(), 600);
    QCOMPARE(read->powerModeValue(), PowerMode_Low);
    // The storage mode is always written as "Storage full"; notification is not stored.
    QCOMPARE(read->storageModeValue(), Storage_StopWhenFull);
    QCOMPARE(read->notificationModeValue(), Notification_WithSound);
    LoggerConfigAvailableQorbsSensorData *readValues = read->availableQorbsSensorData();
    QCOMPARE(readValues->valueAt(0)->selectedUnit(), int(UNIT_PRESSURE_Pa));
    QCOMPARE(readValues->valueAt(1)->selectedUnit(), int(UNIT_TEMP_fahrenheit));
    QCOMPARE(readValues->valueAt(2)->selectedUnit(), int(UNIT_VELOC_km_per_h));

    LoggerConfigStartTriggerType *readStart = read->currentLoggerConfigStartTrigger();
    LoggerConfigStopTriggerType *readStop = read->currentLoggerConfigStopTrigger();
    QCOMPARE(readStart->startTriggerTypeAsInt(), startType);
    QCOMPARE(readStop->stopTriggerTypeAsInt(), stopType);
    if (startType == StartTrigger_DateTime)
        QCOMPARE(readStart->startTriggerAutoStartDateTime(), someTime);
    if (startType == StartTrigger_ValueHigher || startType == StartTrigger_ValueLower) {
        // The trigger must watch the row of the profile that was read. Pointing to the row of the
        // written profile would leave it dangling once that profile is deleted.
        QCOMPARE(readStart->selectedTriggerQorbsSensorData(), readValues->valueAt(2));
        // Only the limit of the active type is compared, since the file holds no line for the
        // other one.
        QCOMPARE(startType == StartTrigger_ValueHigher ? readStart->startTriggerAutoStartValueHigher()
                                                       : readStart->startTriggerAutoStartValueLower(),
                 limitRead);
    }
    // QCOMPARE needs the same type on both sides, hence the cast of the expected number.
    if (stopType == StopTrigger_Duration)
        QCOMPARE(readStop->stopTriggerAutoStopDuration(), qulonglong(540000));
    if (stopType == StopTrigger_DateTime)
        QCOMPARE(readStop->stopTriggerAutoStopDateTime(), someTime);
    if (stopType == StopTrigger_ValueHigher || stopType == StopTrigger_ValueLower) {
        QCOMPARE(readStop->selectedTriggerQorbsSensorData(), readValues->valueAt(2));
        QCOMPARE(stopType == StopTrigger_ValueHigher ? readStop->stopTriggerAutoStopValueHigher()
                                                     : readStop->stopTriggerAutoStopValueLower(),
                 limitRead);
    }
}

void TestLoggerConfigProfiles::triggersWithoutLineKeepTheirTypes()
{
    LoggerConfigDrive drive;
    std::unique_ptr<LoggerConfigDataType> profile(makeProfile(m_sensors.get(), QStringLiteral("310"), 1, QStringLiteral("Quiet")));
    // These two types have no line in the file format, so the file can't say which trigger was
    // chosen.
    profile->currentLoggerConfigStartTrigger()->setStartTriggerName(StartTrigger_Duration);
    profile->currentLoggerConfigStopTrigger()->setStopTriggerName(StopTrigger_None);
    LoggerConfigExport writer(&drive.detection);
    QVERIFY(writer.writeConfiguration(profile.get()));
    const QByteArray bytes = drive.read(QStringLiteral("006/310/001/config.cfg"));
    // The common beginning of the keywords is searched, which rules out a line of any start type,
    // and the next check does the same for the stop.
    QVERIFY(!bytes.contains("Logger_Start"));
    QVERIFY(!bytes.contains("Logger_Stop"));

    // Restoring into an object with other trigger types leaves them as they are.
    profile->currentLoggerConfigStartTrigger()->setStartTriggerName(StartTrigger_ValueHigher);
    profile->currentLoggerConfigStopTrigger()->setStopTriggerName(StopTrigger_DateTime);
    // Here the restore finds the file but no trigger line in it. A missing line is no order to go
    // back to manual.
    LoggerConfigImport(&drive.detection).restoreConfiguration(profile.get());
    QCOMPARE(profile->currentLoggerConfigStartTrigger()->startTriggerTypeAsInt(), int(StartTrigger_ValueHigher));
    QCOMPARE(profile->currentLoggerConfigStopTrigger()->stopTriggerTypeAsInt(), int(StopTrigger_DateTime));
}

void TestLoggerConfigProfiles::restoreRereadsTheEditedProfile()
{
    LoggerConfigDrive drive;
    std::unique_ptr<LoggerConfigDataType> profile(makeProfile(m_sensors.get(), QStringLiteral("211"), 1, QStringLiteral("Boiler")));
    profile->setLoggerInterval(60);
    // This is a position in the row's list of units, not a unit id. Position 1 is °F, which the
    // file stores as unit 9.
    profile->availableQorbsSensorData()->valueAt(0)->setCurrentUnitIndex(1);
    LoggerConfigExport writer(&drive.detection);
    QVERIFY(writer.writeConfiguration(profile.get()));
    // Only the leading temperature has a unit line; the second one follows it.
    QVERIFY(drive.read(QStringLiteral("016/211/001/config.cfg")).contains("Unit=0;0;9\r\nLogger_Start"));

    // From here on the object is changed in memory only, so that each value checked after the
    // restore has to come from the file.
    profile->setLoggerInterval(1);
    profile->setCurrentLoggerConfigProfileName(QStringLiteral("Boiler"));
    profile->availableQorbsSensorData()->valueAt(0)->setCurrentUnitIndex(0);
    profile->currentLoggerConfigStopTrigger()->setStopTriggerName(StopTrigger_Duration);
    LoggerConfigImport(&drive.detection).restoreConfiguration(profile.get());
    QCOMPARE(profile->loggerInterval(), 60);
    QCOMPARE(profile->availableQorbsSensorData()->valueAt(0)->sensorQuantitySelectedUnit(), QStringLiteral("°F"));
    // The second temperature has no line of its own in the file, so it must have been switched
    // along with the first one.
    QCOMPARE(profile->availableQorbsSensorData()->valueAt(1)->sensorQuantitySelectedUnit(), QStringLiteral("°F"));
    // The file does contain a manual stop line, so in contrast to a file without trigger lines the
    // edited type is overwritten.
    QCOMPARE(profile->currentLoggerConfigStopTrigger()->stopTriggerTypeAsInt(), int(StopTrigger_Manual));

    // A profile number without a file leaves the object as it is.
    profile->setCurrentLoggerConfigProfile(7);
    // Neither 60 nor 1, so reading the file of profile 1 by mistake would change the interval and
    // be noticed.
    profile->setLoggerInterval(10);
    LoggerConfigImport(&drive.detection).restoreConfiguration(profile.get());
    QCOMPARE(profile->loggerInterval(), 10);
}

void TestLoggerConfigProfiles::removalRenumbersTheRemainingProfiles()
{
    LoggerConfigDrive drive;
    LoggerConfigExport writer(&drive.detection);
    std::vector<std::unique_ptr<LoggerConfigDataType>> profiles;
    for (int n = 1; n <= 3; ++n) {
        profiles.emplace_back(makeProfile(m_sensors.get(), QStringLiteral("320"), n, QStringLiteral("P%1").arg(n)));
        QVERIFY(writer.writeConfiguration(profiles.back().get()));
    }
    // Another type keeps its numbers.
    std::unique_ptr<LoggerConfigDataType> other(makeProfile(m_sensors.get(), QStringLiteral("340"), 2, QStringLiteral("Other")));
    // This type lies in the same application folder 028 but has only a number 2. The gap at 001
    // must stay, because renumbering works within one type.
    QVERIFY(writer.writeConfiguration(other.get()));

    // Removing P2 leaves 001 and 003, and the folder 003 has to move down to 002.
    QVERIFY(writer.removeConfiguration(profiles.at(1).get()));
    QCOMPARE(drive.folders(QStringLiteral("028/320")), (QStringList{ "001", "002" }));
    // The folder names alone would also fit if the wrong profile had been removed, so the content
    // is checked: number 2 must now hold P3.
    QVERIFY(drive.read(QStringLiteral("028/320/002/config.cfg")).contains("Profile_Name=P3\r\n"));
    QCOMPARE(drive.folders(QStringLiteral("028/340")), (QStringList{ "002" }));

    // The object for P1 still has the number of its folder, so it can be used as it is. P3 then
    // moves a second time, from 002 to 001.
    QVERIFY(writer.removeConfiguration(profiles.at(0).get()));
    QCOMPARE(drive.folders(QStringLiteral("028/320")), (QStringList{ "001" }));
    QVERIFY(drive.read(QStringLiteral("028/320/001/config.cfg")).contains("Profile_Name=P3\r\n"));
}

void TestLoggerConfigProfiles::importReplacesEqualEntries()
{
    LoggerConfigDrive drive;
    std::unique_ptr<LoggerConfigDataType> profile(makeProfile(m_sensors.get(), QStringLiteral("370"), 1, QStringLiteral("Cellar")));
    LoggerConfigExport writer(&drive.detection);
    QVERIFY(writer.writeConfiguration(profile.get()));
    // The same object is written again under another number, which creates a second file and
    // leaves the first in place.
    profile->setCurrentLoggerConfigProfile(2);
    profile->setCurrentLoggerConfigProfileName(QStringLiteral("Attic"));
    QVERIFY(writer.writeConfiguration(profile.get()));

    std::unique_ptr<LoggerConfigData> list = importAll(drive);
    QCOMPARE(list->count(), 2);
    // A QPointer turns null by itself when its object is destroyed, so it can show later whether
    // the replaced entry was really deleted.
    QPointer<LoggerConfigDataType> first = list->get(0);
    QCOMPARE(first->parent(), list.get());
    LoggerConfigImport reader(&drive.detection);
    // The second run finds the same two profiles. They must replace the entries of equal type and
    // number, or the list would grow to four.
    reader.importConfigurations(list.get(), &TamvorinTest::loggerConfigTable(), m_sensors.get());
    QCOMPARE(list->count(), 2);
    QVERIFY(list->get(0) != first);
    // The replaced object can still be read at this point because its deletion is only queued.
    // This comparison must therefore stay before the flush.
    QCOMPARE(list->get(0)->currentLoggerConfigProfileName(), first->currentLoggerConfigProfileName());
    flushDeletions();
    QVERIFY(!first);
}

void TestLoggerConfigProfiles::onlyOneProfilePerFolder()
{
    LoggerConfigDrive drive;
    // Paths for write() start at the root of the drive, while read(), folders() and file() start
    // inside CONFIG. This name sorts before config.cfg, so taking the first file found would give
    // the wrong profile.
    drive.write(QStringLiteral("CONFIG/006/310/001/backup.cfg"), "Profile_Name=Backup\r\n");
    drive.write(QStringLiteral("CONFIG/006/310/001/config.cfg"), "Profile_Name=Main\r\n");
    // Without a config.cfg another file with the same ending is accepted, but the text file next
    // to it is not.
    drive.write(QStringLiteral("CONFIG/006/310/002/zz.cfg"), "Profile_Name=Only\r\n");
    drive.write(QStringLiteral("CONFIG/006/310/002/notes.txt"), "Profile_Name=Text\r\n");
    LoggerConfigImport reader(&drive.detection);
    QCOMPARE(reader.findConfigurationFiles().size(), 2);
    std::unique_ptr<LoggerConfigData> list = importAll(drive);
    QCOMPARE(list->count(), 2);
    QStringList names{ list->get(0)->currentLoggerConfigProfileName(), list->get(1)->currentLoggerConfigProfileName() };
    // The order of the entries in the list is not part of what is tested, so the names are sorted
    // before the comparison.
    names.sort();
    QCOMPARE(names, (QStringList{ "Main", "Only" }));
}

void TestLoggerConfigProfiles::foldersDecideTheSensorType()
{
    LoggerConfigDrive drive;
    drive.write(QStringLiteral("CONFIG/006/310/003/config.cfg"), "Profile_Name=Pitot\r\n");
    // Type 310 belongs to application 006. Under 028 the pair doesn't match, and the file is
    // passed over although the type itself is known.
    drive.write(QStringLiteral("CONFIG/028/310/003/config.cfg"), "Profile_Name=Wrong app\r\n");
    drive.write(QStringLiteral("CONFIG/006/999/001/config.cfg"), "Profile_Name=Unknown type\r\n");
    drive.write(QStringLiteral("CONFIG/006/310/config.cfg"), "Profile_Name=Too shallow\r\n");
    // A profile folder that is no number is still accepted, and the profile gets the number 0. Of
    // the five files only this one and "Pitot" are loaded.
    drive.write(QStringLiteral("CONFIG/006/310/abc/config.cfg"), "Profile_Name=No number\r\n");
    std::unique_ptr<LoggerConfigData> list = importAll(drive);
    QCOMPARE(list->count(), 2);
    // Keyed by name, so that the check does not depend on the order in which the folders are
    // visited.
    QMap<QString, int> numbers;
    for (int row = 0; row < list->count(); ++row) {
        LoggerConfigDataType *profile = list->get(row);
        QCOMPARE(profile->selectedQorbsSens()->typeId(), QStringLiteral("310"));
        numbers.insert(profile->currentLoggerConfigProfileName(), profile->currentLoggerConfigProfile());
    }
    QCOMPARE(numbers.value(QStringLiteral("Pitot")), 3);
    QCOMPARE(numbers.value(QStringLiteral("No number")), 0);
}

void TestLoggerConfigProfiles::serialNumberFromInfoFile_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QString>("serial");
    // A null array means that no file is written at all, which is not the same as an empty file.
    QTest::newRow("missing file") << QByteArray() << QString();
    // Fields are separated by tabs and only the one after the keyword counts, so the trailing "x"
    // is dropped.
    QTest::newRow("first serial") << QByteArray("TYPE:\tLogger\nSERIAL NR.:\t12345310\tx\n") << "12345310";
    // A serial starting with D10 belongs to a component and is passed over. Blank lines and a form
    // feed in between must not end the search.
    QTest::newRow("component serial skipped")
            << QByteArray("SERIAL NR.:\tD10-0001\n\n\f \nMODULE\nSERIAL NR.:\t88310001\n") << "88310001";
    // When only component serials are present the result is empty, and none of them is used as a
    // substitute.
    QTest::newRow("all skipped") << QByteArray("SERIAL NR.:\tA30-1\nSERIAL NR.:\tD20-2\n") << QString();
    // A space instead of the tab leaves no second field, so the number is not recognised.
    QTest::newRow("no tab field") << QByteArray("SERIAL NR.: 1234\n") << QString();
    QTest::newRow("empty value does not hide a later one")
            << QByteArray("SERIAL NR.:\t\nSERIAL NR.:\t55120007\n") << "55120007";
}

void TestLoggerConfigProfiles::serialNumberFromInfoFile()
{
    QFETCH(QByteArray, info);
    QFETCH(QString, serial);
    LoggerConfigDrive drive;
    // isNull() and not isEmpty(), because only the null array stands for the missing file.
    if (!info.isNull())
        drive.write(QStringLiteral("MEMORY/INFO.TXT"), info);
    QCOMPARE(LoggerConfigImport(&drive.detection).readSerialNumber(), serial);
}

void TestLoggerConfigProfiles::deepMountPathWorks()
{
    // A mount point several levels deep and with a space in its name. Type and number are taken
    // from folder names, so they must be counted from the CONFIG folder and not from the start of
    // the path.
    LoggerConfigDrive drive(QStringLiteral("media/technician/LOGGER 01"));
    QVERIFY(drive.configPath().endsWith(QStringLiteral("/media/technician/LOGGER 01/CONFIG")));
    drive.write(QStringLiteral("MEMORY/INFO.TXT"), "SERIAL NR.:\t7733001\n");
    std::unique_ptr<LoggerConfigDataType> profile(makeProfile(m_sensors.get(), QStringLiteral("385"), 1, QStringLiteral("Deep")));
    LoggerConfigExport writer(&drive.detection);
    QVERIFY(writer.writeConfiguration(profile.get()));
    QVERIFY(QFile::exists(drive.file(QStringLiteral("028/385/001/config.cfg"))));
    std::unique_ptr<LoggerConfigData> list = importAll(drive);
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->get(0)->currentLoggerConfigProfileName(), QStringLiteral("Deep"));
    QCOMPARE(list->get(0)->currentLoggerConfigProfile(), 1);
    QCOMPARE(LoggerConfigImport(&drive.detection).readSerialNumber(), QStringLiteral("7733001"));
    QVERIFY(writer.removeConfiguration(profile.get()));
    // Removal takes away the numbered folder as well, not just the file inside it.
    QVERIFY(!QFile::exists(drive.file(QStringLiteral("028/385/001"))));
}

void TestLoggerConfigProfiles::nonAsciiNameRoundTrips()
{
    LoggerConfigDrive drive;
    const QString name = QStringLiteral("Kühlraum Süd °€");
    std::unique_ptr<LoggerConfigDataType> profile(makeProfile(m_sensors.get(), QStringLiteral("210"), 1, name));
    LoggerConfigExport writer(&drive.detection);
    QVERIFY(writer.writeConfiguration(profile.get()));
    // The application id is taken from the sensor and padded to three digits, so an id of 6 gives
    // "006".
    const QString folder = QStringLiteral("%1/210/001/config.cfg").arg(profile->selectedQorbsSens()->m6150QorbsSensAppId(), 3, 10, QLatin1Char('0'));
    const QByteArray bytes = drive.read(folder);
    QVERIFY(bytes.contains("Profile_Name=" + name.toUtf8() + "\r\n"));
    // The three bytes are the UTF-8 byte order mark, which must not come before the first keyword.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    std::unique_ptr<LoggerConfigData> list = importAll(drive);
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->get(0)->currentLoggerConfigProfileName(), name);
}

void TestLoggerConfigProfiles::refusedWritesSayWhyAndKeepTheFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("startType");
    QTest::addColumn<int>("stopType");
    // "=" and ";" separate keywords and fields in the file, so a name containing one could not be
    // read back whole.
    QTest::newRow("name with =") << "a=b" << 1 << 1;
    QTest::newRow("name with ;") << "a;b" << 1 << 1;
    // Written as it stands, this name would add a unit line of its own to the profile.
    QTest::newRow("name with line break") << "a\r\nUnit=0;0;9" << 1 << 1;
    // From here on the name is valid, so that only the trigger can be the reason for the refusal.
    // The profile has the type set but no watched value, and in the last two rows no date.
    QTest::newRow("start on value without value") << "ok" << int(StartTrigger_ValueHigher) << 1;
    QTest::newRow("stop on value without value") << "ok" << 1 << int(StopTrigger_ValueLower);
    QTest::newRow("start date without date") << "ok" << int(StartTrigger_DateTime) << 1;
    QTest::newRow("stop date without date") << "ok" << 1 << int(StopTrigger_DateTime);
}

void TestLoggerConfigProfiles::refusedWritesSayWhyAndKeepTheFile()
{
    QFETCH(QString, name);
    QFETCH(int, startType);
    QFETCH(int, stopType);
    LoggerConfigDrive drive;
    std::unique_ptr<LoggerConfigDataType> profile(makeProfile(m_sensors.get(), QStringLiteral("310"), 1, QStringLiteral("Kept")));
    LoggerConfigExport writer(&drive.detection);
    // A good profile has to be on the drive first, otherwise there would be nothing that a refused
    // write could damage.
    QVERIFY(writer.writeConfiguration(profile.get()));
    const QByteArray before = drive.read(QStringLiteral("006/310/001/config.cfg"));

    profile->setCurrentLoggerConfigProfileName(name);
    profile->currentLoggerConfigStartTrigger()->setStartTriggerName(startType);
    profile->currentLoggerConfigStopTrigger()->setStopTriggerName(stopType);
    QVERIFY(!writer.writeConfiguration(profile.get()));
    QVERIFY(!writer.lastError().isEmpty());
    // Equal bytes show that the refusal came before the existing file was touched or emptied.
    QCOMPARE(drive.read(QStringLiteral("006/310/001/config.cfg")), before);
}

void TestLoggerConfigProfiles::withoutStorageNothingHappens()
{
    // A detection that has not been given any drive. Writing and removing must report failure,
    // while the reading calls return empty results or leave their target unchanged.
    DeviceStorageDetection none;
    std::unique_ptr<LoggerConfigDataType> profile(makeProfile(m_sensors.get(), QStringLiteral("310"), 1, QStringLiteral("X")));
    LoggerConfigExport writer(&none);
    QVERIFY(!writer.writeConfiguration(profile.get()));
    QVERIFY(!writer.removeConfiguration(profile.get()));
    LoggerConfigImport reader(&none);
    QVERIFY(reader.findConfigurationFiles().isEmpty());
    QVERIFY(reader.readSerialNumber().isEmpty());
    LoggerConfigData list;
    reader.importConfigurations(&list, &TamvorinTest::loggerConfigTable(), m_sensors.get());
    QCOMPARE(list.count(), 0);
    reader.restoreConfiguration(profile.get());
    QCOMPARE(profile->currentLoggerConfigProfileName(), QStringLiteral("X"));
}

void TestLoggerConfigProfiles::craftedProfilesLoadWithDefaults_data()
{
    // The expected values for unusable input are an empty name and 1 for interval, power mode and
    // both trigger types. The limit column is the higher limit of the stop trigger.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("powerMode");
    QTest::addColumn<int>("startType");
    QTest::addColumn<int>("stopType");
    QTest::addColumn<qulonglong>("duration");
    QTest::addColumn<double>("limit");

    QTest::newRow("empty") << "" << "" << 1 << 1 << 1 << 1 << qulonglong(0) << 0.0;
    QTest::newRow("garbage lines") << "\x01\x02;;==\r\n\r\n=;=\r\n;;;\r\nLogger\r\n" << "" << 1 << 1 << 1 << 1 << qulonglong(0) << 0.0;
    // The name is the text between the first and the second "=", so "a=b" gives "a".
    QTest::newRow("name up to the next =") << "Profile_Name=a=b\r\n" << "a" << 1 << 1 << 1 << 1 << qulonglong(0) << 0.0;
    // Keywords count only at the start of a line, so the ones inside this name must not create a
    // stop trigger.
    QTest::newRow("keyword inside a name")
            << "Profile_Name=Unit Logger_Stop_Duration\r\n" << "Unit Logger_Stop_Duration" << 1 << 1 << 1 << 1 << qulonglong(0) << 0.0;
    QTest::newRow("keyword not at line start")
            << "xLogger_Settings=5;0;0;0\r\n#Logger_Stop_Duration=5\r\n" << "" << 1 << 1 << 1 << 1 << qulonglong(0) << 0.0;
    // A line with too few fields is dropped as a whole: the 5 is not taken as interval, and the
    // trigger with two of its three fields leaves the start type at 1.
    QTest::newRow("missing fields are ignored")
            << "Logger_Settings=5\r\nUnit=0\r\nLogger_Start_ValueHigher=0;0\r\nLogger_Stop_DateTime\r\nLogger_Stop_Duration\r\n"
            << "" << 1 << 1 << 1 << 1 << qulonglong(0) << 0.0;
    // Three settings fields are enough for the line to be used. The interval does not fit an int
    // and becomes 0, not the default 1. The trigger type is taken although its indexes match no
    // row, and the limit 1e999 becomes 0.
    QTest::newRow("huge numbers")
            << "Logger_Settings=99999999999999;7;1\r\nLogger_Stop_ValueHigher=99999999999;9;1e999\r\n"
            << "" << 0 << 1 << 1 << int(StopTrigger_ValueHigher) << qulonglong(0) << 0.0;
    // The keyword alone sets the trigger type. A value below zero becomes 0 and must not wrap
    // round to a huge unsigned number.
    QTest::newRow("negative duration") << "Logger_Stop_Duration=-5\r\n" << "" << 1 << 1 << 1 << int(StopTrigger_Duration) << qulonglong(0) << 0.0;
    QTest::newRow("unreadable duration") << "Logger_Stop_Duration=soon\r\n" << "" << 1 << 1 << 1 << int(StopTrigger_Duration) << qulonglong(0) << 0.0;
    // A NaN would make every later comparison with the limit false, so it has to arrive as 0.
    QTest::newRow("not a number limit")
            << "Logger_Stop_ValueHigher=0;0;nan\r\n" << "" << 1 << 1 << 1 << int(StopTrigger_ValueHigher) << qulonglong(0) << 0.0;
    // Files with plain line feeds are read like those with CR LF. The third settings field is the
    // power mode, here 0.
    QTest::newRow("line feeds only")
            << "Profile_Name=LF\nLogger_Settings=10;0;0;0\nLogger_Stop_Duration=60\n" << "LF" << 10 << 0 << 1
            << int(StopTrigger_Duration) << qulonglong(60) << 0.0;
    // The unreadable second field does not spoil the others: the interval is 10, and the unknown
    // power mode 5 becomes 2.
    QTest::newRow("unknown mode") << "Logger_Settings=10;x;5;0\r\n" << "" << 10 << 2 << 1 << 1 << qulonglong(0) << 0.0;
}

void TestLoggerConfigProfiles::craftedProfilesLoadWithDefaults()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QFETCH(int, interval);
    QFETCH(int, powerMode);
    QFETCH(int, startType);
    QFETCH(int, stopType);
    QFETCH(qulonglong, duration);
    QFETCH(double, limit);
    // Owned by m_sensors, so there is nothing to delete here.
    LoggerConfigDataType *profile = parsed(text);
    QCOMPARE(profile->currentLoggerConfigProfileName(), name);
    QCOMPARE(profile->loggerInterval(), interval);
    QCOMPARE(int(profile->powerModeValue()), powerMode);
    QCOMPARE(profile->currentLoggerConfigStartTrigger()->startTriggerTypeAsInt(), startType);
    QCOMPARE(profile->currentLoggerConfigStopTrigger()->stopTriggerTypeAsInt(), stopType);
    QCOMPARE(profile->currentLoggerConfigStopTrigger()->stopTriggerAutoStopDuration(), duration);
    QCOMPARE(profile->currentLoggerConfigStopTrigger()->stopTriggerAutoStopValueHigher(), limit);
    // Units outside a row's choice select its first unit; rows stay as loaded.
    QCOMPARE(profile->availableQorbsSensorData()->count(), 3);
}

void TestLoggerConfigProfiles::killedWriteLeavesAWholeProfile()
{
    LoggerConfigDrive drive;
    std::unique_ptr<LoggerConfigDataType> profile(makeProfile(m_sensors.get(), QStringLiteral("310"), 1, QStringLiteral("Alpha")));
    // The text is built without a drive, so the expected contents come from the same code that
    // writes the file.
    LoggerConfigExport reference(nullptr);
    const QByteArray alpha = reference.configurationText(profile.get()).toUtf8();
    profile->setCurrentLoggerConfigProfileName(QStringLiteral("Bravo"));
    const QByteArray bravo = reference.configurationText(profile.get()).toUtf8();

    for (int round = 0; round < 3; ++round) {
        // A new process in each round. If a check fails and returns early, the destructor of
        // QProcess ends the process.
        QProcess writer;
        writer.start(QStringLiteral(TAMVORIN_LOGGERCONFIG_CRASH_WRITER), { drive.root() });
        QVERIFY(writer.waitForStarted());
        int written = 0;
        // Gives 50, 87 and 124 reported writes, so that the kill comes at a different moment in
        // each round.
        const int target = 50 + round * 37;
        while (written < target) {
            // Several lines can arrive at once. Those already buffered must be used first, because
            // waitForReadyRead() waits for new data. The limit of 60 seconds keeps a stuck writer
            // from blocking the test run.
            QVERIFY2(writer.canReadLine() || writer.waitForReadyRead(60000), "the writer stopped reporting");
            const QByteArray line = writer.readLine().trimmed();
            // Only these reports count as writes. Any other text from the process ends the test
            // and is shown as its message.
            if (line.startsWith("written "))
                ++written;
            else if (!line.isEmpty())
                QFAIL(line.constData());
        }
        // kill() gives the process no chance to finish or tidy up, and it may hit a write at any
        // point.
        writer.kill();
        QVERIFY(writer.waitForFinished(30000));
        // A normal exit would mean that the process ended by itself before the kill, and the round
        // would prove nothing.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);

        const QByteArray left = drive.read(QStringLiteral("006/310/001/config.cfg"));
        // Either of the two profiles is fine, depending on when the kill came. An empty, shortened
        // or mixed file is not.
        QVERIFY2(left == alpha || left == bravo, left.constData());
        // A temporary file left behind by the kill is no profile.
        std::unique_ptr<LoggerConfigData> list = importAll(drive);
        // The file from one round stays on the drive for the next, so later rounds also cover
        // replacing an existing profile after an earlier kill.
        QCOMPARE(list->count(), 1);
    }
}

TAMVORIN_TEST_GUILESS_MAIN(TestLoggerConfigProfiles)
#include "tst_loggerconfigprofiles.moc"
