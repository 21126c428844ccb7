/*
 * Exercises how DeviceSettings takes its JSON settings and its CSV validation table from the
 * shipped resources into local copies, and how later loads, edits and exports treat those copies.
 * The usual path is to write a prepared local file, build a DeviceSettings, call load(), and then
 * compare the records with the bytes or JSON on disk. Prepared files start from shippedSettings()
 * and are edited, so a surviving user value can be told from a shipped default. The
 * localStorageProblem signal separates a quiet version change from a copy that had to be set
 * aside. The local files are state shared between instances: a second DeviceSettings reads what
 * the first one left, so a prepared file must be written before load().
 */
#include "TestEnvironment.h"

#include "DeviceSettingsTestFiles.h"

#include "core/connection/DeviceCodePages.h"
#include "core/device/m6150/settings/DeviceSettingsFileMigration.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Tamvorin;
using namespace DeviceSettingsTestFiles;

namespace {
// A settings file as an earlier program version left it, with the user's entries.
QJsonArray olderFileWithUserEntries()
{
    QJsonArray entries = shippedSettings();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // QJsonArray::at() and toObject() return copies. An edit reaches the array only through
        // the replace() at the end of the loop, and the nested arrays below need the same step at
        // their own level.
        QJsonObject entry = entries.at(i).toObject();
        const QString type = entry.value(QLatin1String("device_setting_type")).toString();
        // Entry 0 carries the file's version. 1.2 differs from the shipped 1.3, which sends load()
        // down the version-change path; tests that want the file used as it stands put the shipped
        // entry 0 back.
        if (i == 0)
            entry.insert(QLatin1String("version"), 1.2);
        if (type == QLatin1String("printaddress"))
            entry.insert(QLatin1String("print_address"), QStringLiteral("Heizung Berg\nHauptstr. 1"));
        if (type == QLatin1String("userfuels")) {
            QJsonArray fuels = entry.value(QLatin1String("fuelnumbers")).toArray();
            QJsonObject fuel = fuels.at(1).toObject();
            fuel.insert(QLatin1String("input_name"), QStringLiteral("Biogas"));
            // Nine parts joined by line feeds: 64, 0.5, 0.007, 11.7, four empty ones and 3. The
            // empty parts hold the places of inputs not filled in, so they must not be skipped
            // when the text is split.
            fuel.insert(QLatin1String("input_value"), QStringLiteral("64\n0.5\n0.007\n11.7\n\n\n\n\n3"));
            fuels.replace(1, fuel);
            entry.insert(QLatin1String("fuelnumbers"), fuels);
        }
        if (type == QLatin1String("servicedate")) {
            QJsonArray dates = entry.value(QLatin1String("servicedates")).toArray();
            QJsonObject place = dates.at(0).toObject();
            // Text rather than a number, so that the leading zeros survive, and different from the
            // shipped 00000 so that a carried value shows.
            place.insert(QLatin1String("value"), QStringLiteral("00042"));
            dates.replace(0, place);
            entry.insert(QLatin1String("servicedates"), dates);
        }
        if (type == QLatin1String("calibrationsettings")) {
            QJsonArray settings = entry.value(QLatin1String("calibrationsettings")).toArray();
            // An earlier file had no "O2SensorDate"; the items are found by id, not position.
            settings.removeAt(5);
            // Positions 1 and 2 lie before the removed item and still match the shipped order;
            // items that stood at 6 or later have moved down by one.
            QJsonObject choice = settings.at(1).toObject();
            choice.insert(QLatin1String("value"), QStringLiteral("CO"));
            settings.replace(1, choice);
            QJsonObject reference = settings.at(2).toObject();
            reference.insert(QLatin1String("value"), 500);
            settings.replace(2, reference);
            entry.insert(QLatin1String("calibrationsettings"), settings);
        }
        entries.replace(i, entry);
    }
    return entries;
}

// The position counts through the list as loaded. It matches CalibrationPosition for the shipped
// list of 21, but in a copy without item 5, position 5 gives the former item 6. valueAt() gives
// null past the end, so callers must stay below count().
DeviceSettingsDataValue *calibrationSetting(DeviceSettings &settings, int position)
{
    return settings.deviceSettingsCalibrationData()->calibrationSettings()->valueAt(position);
}

// Reads the stored JSON instead of the record, so a test sees what reached the file. A position
// past the end yields an undefined QJsonValue, which makes a comparison fail rather than crash.
QJsonValue calibrationFileValue(const QJsonArray &entries, int position)
{
    return entryOfType(entries, QStringLiteral("calibrationsettings"))
        .value(QLatin1String("calibrationsettings"))
        .toArray()
        .at(position)
        .toObject()
        .value(QLatin1String("value"));
}
} // namespace

// Qt Test calls the private slots by name, and a slot ending in _data supplies the rows for the
// slot of the same name without that ending. No test relies on files written by another, so one
// can be run alone.
class TestDeviceSettingsFiles : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before each test function and again before each data row, so a local
    // copy left by one run is not read by the next.
    void init() { startClean(); }

    void firstStartWritesBothLocalCopies()
    {
        DeviceSettings settings;
        QCOMPARE(settings.localSettingsPath(), localSettingsPath());
        QVERIFY(!QFile::exists(localSettingsPath())); // construction reads and writes nothing
        load(settings);
        // Compared byte for byte: a file parsed and written again could hold equal JSON and still
        // differ here in spacing or key order.
        QCOMPARE(readBytes(localSettingsPath()), readBytes(DeviceSettings::ResourceSettingsPath));
        // The local form: LF between lines, each line's CR still at its end, nothing after the last row.
        QByteArray expected = readBytes(DeviceSettings::ResourceValidationPath);
        // Guards the chop below. Because the resource ends in CRLF, taking off one byte removes
        // the LF and leaves the CR that belongs to the last row.
        QVERIFY(expected.endsWith("130;;\r\n"));
        expected.chop(1);
        QCOMPARE(readBytes(localValidationPath()), expected);

        // A second start reads its own copies and leaves them as they are.
        DeviceSettings again;
        load(again);
        // Shows that reading and writing the table round-trip. If they did not, line ends would be
        // gained or lost with each start.
        QCOMPARE(readBytes(localValidationPath()), expected);
        // Seven data rows, steps 0 to 6; the column heading is not counted as a row.
        QCOMPARE(again.deviceValidationValues()->rowCount(), 7);
    }

    // The literals tie the shipped file to the records, so a change to a default in the resource
    // has to be repeated here.
    void recordsShowTheShippedDefaults()
    {
        DeviceSettings settings;
        load(settings);
        DeviceSettingAddressData *print = settings.deviceSettingsPrintAddress();
        QCOMPARE(print->deviceSettingType(), QStringLiteral("printaddress"));
        QCOMPARE(print->command(), QStringLiteral("SETUP_PrintAddress;"));
        QCOMPARE(print->file(), QStringLiteral("ADDRESS.TXT"));
        QCOMPARE(print->maxLineCount(), 8);
        QCOMPARE(print->maxLineLength(), 24);
        QCOMPARE(settings.deviceSettingsServiceAddress()->file(), QStringLiteral("SER_ADDR.TXT"));

        DeviceSettingUserFuels *fuels = settings.deviceSettingsUserFuels();
        QCOMPARE(fuels->command(), QStringLiteral("UserFuel;"));
        QCOMPARE(fuels->fuelNumbers()->count(), 6);
        QCOMPARE(fuels->fuelTypes()->count(), 3);
        QCOMPARE(fuels->fuelFactors()->count(), 8);
        // Fuel numbers count from 1 and list positions from 0, so position 5 holds number 6.
        QCOMPARE(fuels->fuelNumbers()->valueAt(5)->dataValue().toInt(), 6);
        // A row without input reads as a list holding one empty text, as splitting an empty text
        // gives, so its size is 1 and not 0. Code that wants to know whether there is input must
        // look at the parts.
        QCOMPARE(fuels->fuelNumbers()->valueAt(0)->inputValue().toStringList(), QStringList{QString()});
        QCOMPARE(fuels->fuelTypes()->valueAt(2)->dataValue().toInt(), 128);
        QCOMPARE(fuels->fuelFactors()->valueAt(5)->valueName(), QStringLiteral("Vatr (m³/kg)"));
        // The rows are children of the DeviceSettings object, not of the list they stand in, so
        // they live until that object is destroyed or deletes them.
        QCOMPARE(fuels->fuelNumbers()->valueAt(0)->parent(), &settings);

        DeviceSettingServiceDate *service = settings.deviceSettingsServiceDate();
        QCOMPARE(service->command(), QStringLiteral("Service-Date;"));
        QCOMPARE(service->servicePlace()->dataValue().toString(), QStringLiteral("00000"));
        QCOMPARE(service->serviceDate()->dataValue().toInt(), 365);

        DeviceSettingCalibrationData *calibration = settings.deviceSettingsCalibrationData();
        QCOMPARE(calibration->file(), QStringLiteral("SERVICE.BIN"));
        QCOMPARE(calibration->deviceTypes().size(), 7);
        QCOMPARE(calibration->calibrationSettings()->count(), 21);
        // Ties each list position to the id that settingId() gives for the same enum value.
        // Reordering the shipped list or the enum alone fails here, before code that picks
        // settings by position reads the wrong one.
        for (int position = 0; position < 21; ++position) {
            QCOMPARE(calibrationSetting(settings, position)->valueId(),
                     DeviceSettingCalibrationData::settingId(DeviceSettingCalibrationData::CalibrationPosition(position)));
            // For calibration settings inputValue is a bool that starts as false, unlike the fuel
            // rows, where it is a list of texts.
            QCOMPARE(calibrationSetting(settings, position)->inputValue(), QVariant(false));
        }
        QCOMPARE(calibrationSetting(settings, 1)->selectValues().toStringList(),
                 (QStringList{"O2/CO/H2", "O2/CO", "O2", "CO"}));
        // A setting without a fixed choice has a null variant here and not an empty list, so
        // isNull() tells the two kinds apart.
        QVERIFY(calibrationSetting(settings, 0)->selectValues().isNull());
        QCOMPARE(calibrationSetting(settings, 20)->compDevTypes().toStringList().last(), QStringLiteral("HVK40-7"));
        QCOMPARE(calibrationSetting(settings, 20)->valueName(), QStringLiteral("Temp ref. value (°C)"));
        QCOMPARE(calibrationSetting(settings, 3)->dataValue().toString(), QStringLiteral("01/15"));
    }

    // With the shipped version in entry 0 the file is used as it stands. An absent calibration
    // item does not bring in the shipped structure: the list stays at 20 and is not filled up to
    // 21.
    void localCopyOfTheSameVersionIsUsed()
    {
        QJsonArray entries = olderFileWithUserEntries();
        entries.replace(0, shippedSettings().at(0)); // the current version
        QVERIFY(writeBytes(localSettingsPath(), QJsonDocument(entries).toJson()));
        DeviceSettings settings;
        load(settings);
        QCOMPARE(settings.deviceSettingsPrintAddress()->printAddress(), QStringLiteral("Heizung Berg\nHauptstr. 1"));
        QCOMPARE(settings.deviceSettingsUserFuels()->fuelNumbers()->valueAt(1)->inputValueName(),
                 QStringLiteral("Biogas"));
        // This copy lacks one calibration item, so the list is one shorter and shifted.
        QCOMPARE(settings.deviceSettingsCalibrationData()->calibrationSettings()->count(), 20);
    }

    // The file says 1.2 and the resource 1.3, so the result is the shipped structure with the
    // user's values put in. Items 1 and 2 come back as CO and 500, while item 5, absent from the
    // old file, has its default 01/15.
    void versionChangeKeepsTheUsersValues()
    {
        const QByteArray older = QJsonDocument(olderFileWithUserEntries()).toJson();
        QVERIFY(writeBytes(localSettingsPath(), older));
        DeviceSettings settings;
        // Connected before load(), since a signal emitted while loading would otherwise go
        // uncounted.
        QSignalSpy problems(&settings, &DeviceSettings::localStorageProblem);
        load(settings);

        QCOMPARE(settings.deviceSettingsPrintAddress()->printAddress(), QStringLiteral("Heizung Berg\nHauptstr. 1"));
        DeviceSettingsDataValue *biogas = settings.deviceSettingsUserFuels()->fuelNumbers()->valueAt(1);
        QCOMPARE(biogas->inputValueName(), QStringLiteral("Biogas"));
        // Nine again, so the four empty parts in the middle were carried along and the last input
        // is still at position 8.
        QCOMPARE(biogas->inputValue().toStringList().size(), 9);
        QCOMPARE(settings.deviceSettingsServiceDate()->servicePlace()->dataValue().toString(), QStringLiteral("00042"));
        // The shipped structure stands (21 settings); the user's values are found by id.
        QCOMPARE(settings.deviceSettingsCalibrationData()->calibrationSettings()->count(), 21);
        QCOMPARE(calibrationSetting(settings, 1)->dataValue().toString(), QStringLiteral("CO"));
        QCOMPARE(calibrationSetting(settings, 2)->dataValue().toInt(), 500);
        QCOMPARE(calibrationSetting(settings, 5)->dataValue().toString(), QStringLiteral("01/15"));

        // The local copy is of the new version at once, and the old one is kept beside it.
        const QJsonArray local = localSettings();
        QCOMPARE(local.at(0).toObject().value(QLatin1String("version")).toDouble(), 1.3);
        // Read from the file, not from the record. QJsonValue(500) is not equal to the text "500",
        // so this also shows that the number kept its type.
        QCOMPARE(calibrationFileValue(local, 2), QJsonValue(500));
        // Comparing bytes shows that the earlier file was kept as it was and not rebuilt from
        // parsed JSON.
        QCOMPARE(readBytes(FileHelper::databasePath() + QStringLiteral("/devicesettings.previous.json")), older);
        // A version change with a readable, fit file is ordinary, so the user is not told of a
        // problem.
        QCOMPARE(problems.count(), 0);

        // A later start finds the same version and keeps everything.
        DeviceSettings again;
        // This load finds version 1.3 and does not migrate, so CO can only come from the file that
        // the first load wrote.
        load(again);
        QCOMPARE(calibrationSetting(again, 1)->dataValue().toString(), QStringLiteral("CO"));
    }

    // A saved choice is carried over only if the shipped item still offers it. O2/CO/H2/NO is not
    // among O2/CO/H2, O2/CO, O2 and CO, so the default O2/CO/H2 stays, while the 500 beside it is
    // still taken: one dropped value does not cost the others.
    void versionChangeDropsAChoiceTheNewFileNoLongerOffers()
    {
        QJsonArray entries = olderFileWithUserEntries();
        QJsonObject calibration = entryOfType(entries, QStringLiteral("calibrationsettings"));
        QJsonArray items = calibration.value(QLatin1String("calibrationsettings")).toArray();
        QJsonObject choice = items.at(1).toObject();
        choice.insert(QLatin1String("value"), QStringLiteral("O2/CO/H2/NO"));
        items.replace(1, choice);
        calibration.insert(QLatin1String("calibrationsettings"), items);
        // Relies on the calibration entry being the last in the file. With another entry behind
        // it, this line would overwrite that one and leave the calibration choice as it was.
        entries.replace(entries.size() - 1, calibration);
        QVERIFY(writeBytes(localSettingsPath(), QJsonDocument(entries).toJson()));
        DeviceSettings settings;
        load(settings);
        QCOMPARE(calibrationSetting(settings, 1)->dataValue().toString(), QStringLiteral("O2/CO/H2"));
        QCOMPARE(calibrationSetting(settings, 2)->dataValue().toInt(), 500);
    }

    void unreadableLocalCopyIsSetAsideAndReported()
    {
        // The text breaks off after a key, so it does not parse at all, although it names version
        // 1.3. Nothing can be carried over, which is why the local copy must afterwards equal the
        // shipped bytes exactly.
        QVERIFY(writeBytes(localSettingsPath(), "[{\"version\": 1.3}, {\"device_setting_type\": "));
        DeviceSettings settings;
        QSignalSpy problems(&settings, &DeviceSettings::localStorageProblem);
        load(settings);
        QCOMPARE(problems.count(), 1);
        // The signal's first argument is the message text; it has to name the file in which the
        // old content can still be found.
        QVERIFY(problems.at(0).at(0).toString().contains(QStringLiteral("devicesettings.previous.json")));
        QCOMPARE(settings.deviceSettingsPrintAddress()->maxLineLength(), 24);
        QCOMPARE(readBytes(localSettingsPath()), readBytes(DeviceSettings::ResourceSettingsPath));
        QVERIFY(readBytes(FileHelper::databasePath() + QStringLiteral("/devicesettings.previous.json"))
                    .startsWith("[{\"version\": 1.3}"));
    }

    // A saved file whose entries do not name each record once, or whose values lie
    // outside their ranges, is set aside and reported; what fits is carried into
    // the shipped file, and the exports write into the entry the record shows.
    void unfitLocalCopyIsSetAsideKeepingWhatFits_data()
    {
        // The column fault picks the branch that damages the file, and reported is the part of the
        // message expected for that damage.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reported");
        QTest::newRow("print address twice") << "twice" << "\"printaddress\" is there 2 times";
        QTest::newRow("service address missing") << "missing" << "\"serviceaddress\" is missing";
        QTest::newRow("fuel type out of range") << "fueltype" << "unknown fuel type";
        QTest::newRow("service place out of range") << "place" << "service place";
    }
    void unfitLocalCopyIsSetAsideKeepingWhatFits()
    {
        QFETCH(QString, fault);
        QFETCH(QString, reported);
        QJsonArray entries = olderFileWithUserEntries();
        entries.replace(0, shippedSettings().at(0)); // the current version
        // Runs from the end because the branches insert at i + 1 or remove at i, which shifts only
        // entries already visited. Going forwards, the inserted second printaddress would be met
        // next and copied again without end.
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            QJsonObject entry = entries.at(i).toObject();
            const QString type = entry.value(QLatin1String("device_setting_type")).toString();
            if (fault == "twice" && type == QLatin1String("printaddress")) {
                // The copy goes behind the original and has its own text. The later check for
                // "Heizung Berg" therefore shows that the first of two entries is the one carried
                // over.
                entry.insert(QLatin1String("print_address"), QStringLiteral("second entry"));
                entries.insert(i + 1, entry);
            } else if (fault == "missing" && type == QLatin1String("serviceaddress")) {
                entries.removeAt(i);
            } else if (fault == "fueltype" && type == QLatin1String("userfuels")) {
                QJsonArray fuels = entry.value(QLatin1String("fuelnumbers")).toArray();
                QJsonObject fuel = fuels.at(1).toObject();
                // 2147483647 still fits a 32-bit int, so it must be turned down as an unknown fuel
                // type and not because a conversion failed. The text keeps nine parts: the type,
                // 0.5, six empty ones and 3.
                fuel.insert(QLatin1String("input_value"), QStringLiteral("2147483647\n0.5\n\n\n\n\n\n\n3"));
                fuels.replace(1, fuel);
                entry.insert(QLatin1String("fuelnumbers"), fuels);
                entries.replace(i, entry);
            } else if (fault == "place" && type == QLatin1String("servicedate")) {
                QJsonArray dates = entry.value(QLatin1String("servicedates")).toArray();
                QJsonObject place = dates.at(0).toObject();
                // The smallest 32-bit int, a number that converts without overflow and so has to
                // be caught by the range check itself.
                place.insert(QLatin1String("value"), -2147483648.0);
                dates.replace(0, place);
                entry.insert(QLatin1String("servicedates"), dates);
                entries.replace(i, entry);
            }
        }
        const QByteArray saved = QJsonDocument(entries).toJson();
        QVERIFY(writeBytes(localSettingsPath(), saved));

        DeviceSettings settings;
        QSignalSpy problems(&settings, &DeviceSettings::localStorageProblem);
        load(settings);
        // One unfit file gives one report, which names both the fault and the place of the kept
        // copy.
        QCOMPARE(problems.count(), 1);
        const QString message = problems.at(0).at(0).toString();
        QVERIFY2(message.contains(reported), qPrintable(message));
        QVERIFY(message.contains(QStringLiteral("devicesettings.previous.json")));
        QCOMPARE(readBytes(FileHelper::databasePath() + QStringLiteral("/devicesettings.previous.json")), saved);

        // The entries that fit are still there.
        QCOMPARE(settings.deviceSettingsPrintAddress()->printAddress(), QStringLiteral("Heizung Berg\nHauptstr. 1"));
        QCOMPARE(settings.deviceSettingsUserFuels()->fuelNumbers()->count(), 6);
        QCOMPARE(settings.deviceSettingsUserFuels()->fuelNumbers()->valueAt(1)->inputValueName(),
                 QStringLiteral("Biogas"));
        // In the row where this entry was removed, the 24 can only come from the shipped file.
        QCOMPARE(settings.deviceSettingsServiceAddress()->maxLineLength(), 24);
        // A value out of range is not taken.
        const QStringList fuelInputs =
            settings.deviceSettingsUserFuels()->fuelNumbers()->valueAt(1)->inputValue().toStringList();
        // QStringList::value(0) gives an empty text for an empty list as well, so the check holds
        // whether the type was cleared or the whole input was dropped.
        QCOMPARE(fuelInputs.value(0), fault == "fueltype" ? QString() : QStringLiteral("64"));
        // The place falls back to 00000 only in the row that damaged it; in the other three rows
        // 00042 is carried over.
        QCOMPARE(settings.deviceSettingsServiceDate()->servicePlace()->dataValue().toString(),
                 fault == "place" ? QStringLiteral("00000") : QStringLiteral("00042"));

        // Every record has exactly one entry, and an export writes into it.
        settings.deviceSettingsPrintAddress()->setPrintAddress(QStringLiteral("exported print"));
        settings.deviceSettingsServiceAddress()->setPrintAddress(QStringLiteral("exported service"));
        // With an empty path the export still stores the record in the local JSON, which is what
        // the checks below read.
        settings.exportPrintAddress(QString());
        settings.exportServiceAddress(QString());
        const QJsonArray local = localSettings();
        // Counts the entries by hand because entryOfType() hands back a single entry and would not
        // show a second one.
        for (const QString &type : {QStringLiteral("printaddress"), QStringLiteral("serviceaddress")}) {
            int count = 0;
            for (const QJsonValue &value : local)
                count += value.toObject().value(QLatin1String("device_setting_type")).toString() == type ? 1 : 0;
            QCOMPARE(count, 1);
        }
        QCOMPARE(entryOfType(local, QStringLiteral("printaddress")).value(QLatin1String("print_address")).toString(),
                 QStringLiteral("exported print"));
        // Both records are filled through setPrintAddress(), but the service address is stored
        // under its own key, service_address.
        QCOMPARE(entryOfType(local, QStringLiteral("serviceaddress")).value(QLatin1String("service_address")).toString(),
                 QStringLiteral("exported service"));
        // Still the one report from load(): the exports found a fit file and had nothing to add.
        QCOMPARE(problems.count(), 1);
    }

    // An empty list means fit. A first start copies these same bytes to the local file, so a fault
    // here would also be in each fresh copy. The check runs without a DeviceSettings, which keeps
    // a failure apart from the loading code.
    void shippedSettingsFileIsFit()
    {
        QCOMPARE(DeviceSettingsFileMigration::fileProblems(shippedSettings()), QStringList());
    }

    void exportServiceDateWithoutPathOnlyStores()
    {
        DeviceSettings settings;
        load(settings);
        settings.deviceSettingsServiceDate()->servicePlace()->setDataValue(QStringLiteral("12345"));
        settings.deviceSettingsServiceDate()->serviceDate()->setDataValue(QStringLiteral("200"));
        // False says that no instrument file was written. The values are stored all the same, so
        // the result must not be read as a failed store.
        QVERIFY(!settings.exportServiceDate(QString()));
        const QJsonArray dates =
            entryOfType(localSettings(), QStringLiteral("servicedate")).value(QLatin1String("servicedates")).toArray();
        QCOMPARE(dates.at(0).toObject().value(QLatin1String("value")), QJsonValue(QStringLiteral("12345")));
        // Both values were set as text, yet 200 is stored as a number and 12345 above as text, so
        // the stored type does not simply follow the type that was set.
        QCOMPARE(dates.at(1).toObject().value(QLatin1String("value")), QJsonValue(200));
        // The document held in memory must equal the file after a store; if they drifted apart, a
        // later store could bring old values back.
        QCOMPARE(settings.settingsDocument().array(), localSettings());
    }

    void exportCalibrationDataKeepsNumbersAsNumbers()
    {
        DeviceSettings settings;
        load(settings);
        calibrationSetting(settings, 1)->setDataValue(QStringLiteral("O2/CO"));
        calibrationSetting(settings, 2)->setDataValue(QStringLiteral(" 450 ")); // as typed into a field
        // The folder is deleted with its content when dir goes out of scope, so the exported file
        // has to be read before the test ends.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("SERVICE.BIN"));
        QVERIFY(settings.exportCalibrationData(path, QStringLiteral("DORVANTIX V1")));
        const QJsonArray local = localSettings();
        QCOMPARE(calibrationFileValue(local, 0), QJsonValue(180));
        QCOMPARE(calibrationFileValue(local, 1), QJsonValue(QStringLiteral("O2/CO")));
        // The typed " 450 " has lost its spaces and become a number. Item 3, which is text such as
        // 01/15, must stay text.
        QCOMPARE(calibrationFileValue(local, 2), QJsonValue(450));
        QCOMPARE(calibrationFileValue(local, 3), QJsonValue(QStringLiteral("01/15")));
        // The instrument file takes the same cleaned 450, and its lines end in CRLF.
        QVERIFY(readBytes(path).contains("Gas-Calibration;2;450;0.0;180\r\n"));
    }

    // A fuel type alone does not count as input: 64 followed by eight empty texts is stored as an
    // empty text, just like nine empty ones. A single factor is enough to keep all nine parts,
    // joined by eight line feeds, so 64 and 0.5 are followed by seven empty places.
    void userFuelInputsWithoutFactorsAreStoredEmpty_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("stored");
        QTest::newRow("nine empty texts") << QStringList(9, QString()) << QString();
        QTest::newRow("fuel type only") << (QStringList{"64"} + QStringList(8, QString())) << QString();
        QTest::newRow("one factor") << (QStringList{"64", "0.5"} + QStringList(7, QString()))
                                    << QStringLiteral("64\n0.5\n\n\n\n\n\n\n");
    }
    void userFuelInputsWithoutFactorsAreStoredEmpty()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, stored);
        DeviceSettings settings;
        load(settings);
        settings.deviceSettingsUserFuels()->setUserFuelInputData(0, QStringLiteral("Oil"), inputs);
        QVERIFY(!settings.exportUserFuels(QString()));
        const QJsonObject fuel = entryOfType(localSettings(), QStringLiteral("userfuels"))
                                     .value(QLatin1String("fuelnumbers")).toArray().at(0).toObject();
        // The name is stored in all three rows, even where the inputs are dropped.
        QCOMPARE(fuel.value(QLatin1String("input_name")).toString(), QStringLiteral("Oil"));
        QCOMPARE(fuel.value(QLatin1String("input_value")).toString(), stored);
    }

    void exportsWriteTheInstrumentCodePage()
    {
        DeviceSettings settings;
        load(settings);
        // The umlaut and the sharp s lie outside ASCII, so their bytes depend on the code page;
        // plain letters would pass with almost any encoding.
        const QString address = QStringLiteral("Müller Heizung\r\nGartenstraße 5");
        settings.deviceSettingsPrintAddress()->setPrintAddress(address);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("ADDRESS.TXT"));
        QVERIFY(settings.exportPrintAddress(path));
        // The expected bytes are made with the codec chosen for the system locale, so the test is
        // not tied to one code page. The local JSON, checked next, keeps the address as Unicode
        // with its CRLF.
        QCOMPARE(readBytes(path), encodeDeviceText(address, deviceCodecNameForSystemLocale()));
        QCOMPARE(entryOfType(localSettings(), QStringLiteral("printaddress")).value(QLatin1String("print_address")),
                 QJsonValue(address));
        // A folder that does not exist is not made: the export fails, the settings are stored all the same.
        settings.deviceSettingsServiceAddress()->setPrintAddress(QStringLiteral("Service"));
        QVERIFY(!settings.exportServiceAddress(dir.filePath(QStringLiteral("missing/SER_ADDR.TXT"))));
        QCOMPARE(entryOfType(localSettings(), QStringLiteral("serviceaddress")).value(QLatin1String("service_address")),
                 QJsonValue(QStringLiteral("Service")));
    }

    void shortValidationCopyIsReplacedAndKeptAside()
    {
        QByteArray shortCopy = readBytes(DeviceSettings::ResourceValidationPath);
        // The literal serves only for its length, which must equal that of the resource's last
        // row; the copy then ends after step 5.
        shortCopy.chop(QByteArray("6;;;;;;;;130;;\r\n").size());
        // Marks the short copy with 0.5 in place of 0.0. Reading 0.0 after load() shows that the
        // table was replaced as a whole and that no values were merged, unlike with the JSON
        // settings.
        shortCopy.replace("0;0.0;150", "0;0.5;175");
        QVERIFY(writeBytes(localValidationPath(), shortCopy));
        DeviceSettings settings;
        QSignalSpy problems(&settings, &DeviceSettings::localStorageProblem);
        load(settings);
        QCOMPARE(settings.deviceValidationValues()->rowCount(), 7);
        QCOMPARE(settings.deviceValidationValues()->data(settings.deviceValidationValues()->index(0, 0)).toString(),
                 QStringLiteral("0.0"));
        QVERIFY(readBytes(localValidationPath()).contains("6;;;;;;;;130;;"));
        QCOMPARE(readBytes(FileHelper::databasePath() + QStringLiteral("/devicevalidationvalues.previous.csv")),
                 shortCopy);
        QCOMPARE(problems.count(), 1);
    }

    // No store call is made here: setData() alone has to bring the change to the file, so an edit
    // is not lost if the program ends soon after.
    void editedCellReachesTheLocalCopyAtOnce()
    {
        DeviceSettings settings;
        load(settings);
        DeviceSettingsValidationValues *table = settings.deviceValidationValues();
        QVERIFY(table->setData(table->index(1, 1), QStringLiteral("650")));
        // The step number is a column of the file but not of the model, so model column 1 is the
        // third field. The leading line feed makes the match begin at the start of a row.
        QVERIFY(readBytes(localValidationPath()).contains("\n1;4.2;650;;;;;;5;50;10\r\n"));

        DeviceSettings again;
        load(again);
        QCOMPARE(again.deviceValidationValues()->data(again.deviceValidationValues()->index(1, 1)).toString(),
                 QStringLiteral("650"));
    }

    void failedLocalWriteIsReported()
    {
        DeviceSettings settings;
        load(settings);
        // Something that is not a file now stands where the copy goes.
        QVERIFY(QFile::remove(localValidationPath()));
        // A folder under the file's name cannot be opened for writing whatever rights the user
        // has, so the failure does not depend on file permissions.
        QVERIFY(QDir().mkpath(localValidationPath()));
        QSignalSpy problems(&settings, &DeviceSettings::localStorageProblem);
        DeviceSettingsValidationValues *table = settings.deviceValidationValues();
        // The edit itself succeeds and stays in the table; the failed write is told through the
        // signal and not through the result of setData().
        QVERIFY(table->setData(table->index(0, 0), QStringLiteral("0.1")));
        QCOMPARE(problems.count(), 1);
        QVERIFY(problems.at(0).at(0).toString().contains(QStringLiteral("devicevalidationvalues.csv")));
        QVERIFY(!settings.storeLocalDeviceValidationValues());
        // The two local copies are stored separately, so a blocked CSV file does not keep the JSON
        // settings from being written.
        QVERIFY(settings.storeLocalDeviceSettings());
    }

    void replacingTheTableConnectsTheNewOne()
    {
        DeviceSettings settings;
        load(settings);
        auto *table = new DeviceSettingsValidationValues(&settings);
        // The first argument holds the heading and the rows, the second the parts of the line that
        // goes before them in the file.
        table->setCsvData({{"Step", "O2"}, {"0", "1.0"}}, {"1", "0", "0"});
        QSignalSpy changed(&settings, &DeviceSettings::deviceValidationValuesChanged);
        settings.setDeviceValidationValues(table);
        QCOMPARE(changed.count(), 1);
        // Writes through the new table after the exchange. The file can follow only if
        // setDeviceValidationValues() connected this table to the store.
        QVERIFY(table->setData(table->index(0, 0), QStringLiteral("2.0")));
        // Lines are joined by LF with none after the last. There is no CR here because the cells
        // given above contain none, whereas the shipped rows bring their own.
        QCOMPARE(readBytes(localValidationPath()), QByteArray("1;0;0\nStep;O2\n0;2.0"));
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// here, after the definition.
TAMVORIN_TEST_GUILESS_MAIN(TestDeviceSettingsFiles)
#include "tst_devicesettingsfiles.moc"
