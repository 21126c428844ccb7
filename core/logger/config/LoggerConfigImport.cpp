/*
 * Turns the profile files on a logger's storage into configuration objects. A search below the
 * storage path yields candidate files, the first three folder names on the way to a file identify
 * sensor type and profile number, and the file's text is then applied line by line to a profile
 * object. An import builds a new profile for each matching file and hands it to a list, while a
 * restore applies one file to a profile that already exists. In both cases the profile needs its
 * type and value list before the text is parsed, since some lines refer to those values.
 */
#include "LoggerConfigImport.h"

#include "LoggerConfigDataType.h"
#include "LoggerConfigLists.h"
#include "LoggerConfigProfileKeys.h"

#include "core/database/FileHelper.h"
#include "core/measurement/QorbsIdType.h"
#include "core/measurement/Units.h"
#include "core/storage/DeviceStorageDetection.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <cmath>

namespace Tamvorin {

namespace {

// Leading zeros do not matter and the whole text has to be a number: "001" gives 1, while "12a",
// an empty text or a number beyond the int range gives 0.
int intOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// "." as decimal point whatever the user's locale; 0 for anything else.
double limitOrZero(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

// Durations are seconds; a negative or unreadable one is no duration.
qulonglong durationOrZero(const QString &text)
{
    bool ok = false;
    // Parsed as signed, so "-5" is read as a number and then turned into 0 by the range test;
    // "3600" gives 3600.
    const qlonglong value = text.toLongLong(&ok);
    return ok && value > 0 ? qulonglong(value) : 0;
}

// Finds a value by its index pair and not by its row, because the list leaves out some values and
// the proxy may order them differently. Returns null when the profile has no such value, which
// callers must check.
AvailableQorbsSensorDataType *valueAt(LoggerConfigDataType *profile, int valueIndex, int subIndex)
{
    FilterProxyModel *sorted = profile->sortedAvailableQorbsSensorData();
    if (!sorted)
        return nullptr;
    for (int row = 0; row < sorted->rowCount(); ++row) {
        auto *value = qobject_cast<AvailableQorbsSensorDataType *>(
                sorted->index(row, 0).data(DataObjectModel::DataObjectRole).value<QObject *>());
        if (value && value->valueIndex() == valueIndex && value->valueSubIndex() == subIndex)
            return value;
    }
    return nullptr;
}

} // namespace

// The pointer is kept as passed and not owned: it may be null, but otherwise the detection object
// has to outlive this one. The keyword tables are built once here and looked up for each line
// parsed.
LoggerConfigImport::LoggerConfigImport(DeviceStorageDetection *storageDetection)
    : storageDetection(storageDetection)
    , configKeys(makeLoggerConfigKeys())
    , startTriggerKeys(makeLoggerConfigStartKeys())
    , stopTriggerKeys(makeLoggerConfigStopKeys())
    , alertTriggerKeys(makeLoggerConfigAlertKeys())
    , configVersion(QStringLiteral("1.0"))
    , configFileName(QStringLiteral("config.cfg"))
    , keyValueSeparator(QStringLiteral("="))
    , valueSeparator(QStringLiteral(";"))
    , lineSeparator(QStringLiteral("\r\n"))
{
}

// Asks the detection object anew on each call, so the methods that start with this test follow its
// current state. The null test has to come first.
bool LoggerConfigImport::hasStorage() const
{
    return storageDetection && storageDetection->hasStoragePath();
}

QStringList LoggerConfigImport::findConfigurationFiles() const
{
    if (!hasStorage())
        return {};
    QStringList all;
    QDirIterator it(storageDetection->storagePath(), { QStringLiteral("*.cfg") },
                    QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        all.append(it.next());
    // The iterator promises no order. Sorting makes the result repeatable and lets the loop below
    // take the first path of a folder as the first by name.
    all.sort();

    QStringList found;
    QMap<QString, int> byFolder; // folder -> index in found
    for (const QString &path : std::as_const(all)) {
        const QFileInfo info(path);
        const QString folder = info.path();
        const auto known = byFolder.constFind(folder);
        // With "a.cfg" and "config.cfg" in one folder, "a.cfg" is entered first and "config.cfg"
        // then takes over the same slot, so the folder keeps its place in the result. A later
        // "z.cfg" changes nothing.
        if (known == byFolder.constEnd()) {
            byFolder.insert(folder, int(found.size()));
            found.append(path);
        } else if (info.fileName() == configFileName) {
            found[*known] = path;
        }
    }
    return found;
}

QStringList LoggerConfigImport::profileLevels(const QString &filePath) const
{
    if (!hasStorage())
        return {};
    const QString relative = QDir(storageDetection->storagePath()).relativeFilePath(filePath);
    const QStringList segments = relative.split(QLatin1Char('/'));
    // Three folders and the file name make four segments: "006/211/001/config.cfg" gives "006",
    // "211", "001". A path outside the configuration folder starts with ".." and is refused even
    // when it has enough segments.
    if (segments.size() < 4 || segments.first() == QLatin1String(".."))
        return {};
    return segments.mid(0, 3);
}

// Works file by file: folder names to sensor type, then a fresh profile, then the text, then the
// place in the list. Without storage, target list or type list nothing is changed.
void LoggerConfigImport::importConfigurations(LoggerConfigData *configurations,
                                              const QorbsSensorTypeDescriptionHash *qorbsSensorTypeDescriptions,
                                              LoggerConfigAvailableQorbsSens *sensors)
{
    if (!hasStorage() || !configurations || !sensors)
        return;
    const QStringList files = findConfigurationFiles();
    for (const QString &path : files) {
        const QStringList levels = profileLevels(path);
        if (levels.isEmpty())
            continue;
        const QorbsIdType applicationId = qorbsIdTypeFromNumberString(levels.at(0));
        AvailableQorbsSensType *type = nullptr;
        // Both the application id and the type id have to match, so one type id can occur under
        // several applications. The first match ends the search.
        for (int row = 0; row < sensors->count() && !type; ++row) {
            auto *candidate = qobject_cast<AvailableQorbsSensType *>(sensors->get(row));
            if (candidate && candidate->m6150QorbsSensAppId() == applicationId && candidate->typeId() == levels.at(1))
                type = candidate;
        }
        if (!type)
            continue;

        auto *profile = new LoggerConfigDataType;
        // The type and its loaded values have to be set before parsing: the "Unit" lines and the
        // value triggers look up rows in the profile's value list and would find none in an empty
        // one.
        profile->setSelectedQorbsSens(type);
        auto *values = new LoggerConfigAvailableQorbsSensorData(qorbsSensorTypeDescriptions);
        values->loadAvailableQorbsSensorData(type->typeId());
        profile->setAvailableQorbsSensorData(values);
        profile->setCurrentLoggerConfigProfile(intOrZero(levels.at(2)));
        parseConfiguration(profile, FileHelper::readTextFile(path, QByteArrayLiteral("UTF-8")));

        // This search can only follow the parsing, because the profile name comes from the text
        // and not from the folders. Profiles added earlier in the same run are searched too, so of
        // two equal files the later one wins.
        int same = -1;
        for (int row = 0; row < configurations->count() && same < 0; ++row) {
            LoggerConfigDataType *entry = configurations->get(row);
            if (entry && entry->currentLoggerConfigProfile() == profile->currentLoggerConfigProfile()
                && entry->currentLoggerConfigProfileName() == profile->currentLoggerConfigProfileName()
                && entry->selectedQorbsSens() && entry->selectedQorbsSens()->qorbsSensName() == type->qorbsSensName())
                same = row;
        }
        // Either way the list takes the profile over: a row object without a parent becomes its
        // child. The replaced entry is deleted later if the list owned it, so pointers to it must
        // not be kept.
        if (same < 0)
            configurations->append(profile);
        else
            configurations->replaceOwned(profile, same);
    }
}

// Applies the first file whose folders match the profile's type and number, then stops. The
// profile name is not compared, so a profile renamed in memory still finds its file and gets the
// stored name back if the text has one.
void LoggerConfigImport::restoreConfiguration(LoggerConfigDataType *profile)
{
    if (!hasStorage() || !profile || !profile->selectedQorbsSens())
        return;
    const AvailableQorbsSensType *type = profile->selectedQorbsSens();
    const QStringList files = findConfigurationFiles();
    for (const QString &path : files) {
        const QStringList levels = profileLevels(path);
        if (levels.isEmpty())
            continue;
        // Application id and profile number are compared after conversion, so the folders "1" and
        // "001" mean the same profile; the type id has to match as text.
        if (qorbsIdTypeFromNumberString(levels.at(0)) == type->m6150QorbsSensAppId() && levels.at(1) == type->typeId()
            && intOrZero(levels.at(2)) == profile->currentLoggerConfigProfile()) {
            parseConfiguration(profile, FileHelper::readTextFile(path, QByteArrayLiteral("UTF-8")));
            return;
        }
    }
}

void LoggerConfigImport::parseConfiguration(LoggerConfigDataType *profile, const QString &text) const
{
    if (!profile)
        return;
    // Either trigger object may be null; the lines for it are then passed over while the rest of
    // the text still applies.
    LoggerConfigStartTriggerType *start = profile->currentLoggerConfigStartTrigger();
    LoggerConfigStopTriggerType *stop = profile->currentLoggerConfigStopTrigger();

    // Profiles are written with CR LF; a file edited elsewhere may have LF only.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // A copy of each line, since the CR is cut off in place below.
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // For "Unit=0;1;5" the keyword is "Unit", the value "0;1;5" and the fields "0", "1" and
        // "5". A line without "=" is all keyword, which is how the manual triggers are recognised.
        const qsizetype separator = line.indexOf(keyValueSeparator);
        const bool hasValue = separator >= 0;
        const QString keyword = hasValue ? line.left(separator) : line;
        const QStringList parts = line.split(keyValueSeparator);
        const QString value = parts.value(1);
        const QStringList fields = hasValue ? value.split(valueSeparator) : QStringList();
        // Fields beyond the third are ignored, while a line with fewer is dropped whole by the
        // branches that need three.
        const bool threeFields = fields.size() >= 3;

        if (keyword == configKeys.value(ConfigKey_ProfileName)) {
            if (hasValue)
                profile->setCurrentLoggerConfigProfileName(value);
        } else if (keyword == configKeys.value(ConfigKey_LoggerSettings)) {
            if (threeFields) {
                profile->setLoggerInterval(intOrZero(fields.at(0)));
                profile->setStorageMode(LoggerConfigStorageEnumType(loggerConfigModeFromNumberString(fields.at(1))));
                profile->setPowerMode(LoggerConfigPowerModeEnumType(loggerConfigModeFromNumberString(fields.at(2))));
            }
        } else if (keyword == configKeys.value(ConfigKey_Unit)) {
            if (threeFields) {
                // The first two fields are the index pair of the value, the third its unit id. A
                // pair the profile does not have leaves all units as they are.
                if (AvailableQorbsSensorDataType *row = valueAt(profile, intOrZero(fields.at(0)), intOrZero(fields.at(1))))
                    row->setCurrentUnitFromUnitId(unitFromNumberString(fields.at(2)));
            }
        } else if (keyword == startTriggerKeys.value(StartTrigger_Manual)) {
            // Each start line that is accepted sets the trigger name again, so the last one in the
            // text decides; the stop lines work alike.
            if (start)
                start->setStartTriggerName(StartTrigger_Manual);
        } else if (keyword == startTriggerKeys.value(StartTrigger_DateTime)) {
            if (start && hasValue) {
                start->setStartTriggerName(StartTrigger_DateTime);
                start->setStartTriggerAutoStartDateTime(QDateTime::fromString(value, Qt::ISODate));
            }
        } else if (keyword == startTriggerKeys.value(StartTrigger_ValueHigher)
                   || keyword == startTriggerKeys.value(StartTrigger_ValueLower)) {
            if (start && threeFields) {
                if (AvailableQorbsSensorDataType *row = valueAt(profile, intOrZero(fields.at(0)), intOrZero(fields.at(1))))
                    start->setSelectedTriggerQorbsSensorData(row);
                // Higher and lower limits are stored in separate settings, so the keyword picks
                // both the trigger name and the setter.
                if (keyword == startTriggerKeys.value(StartTrigger_ValueLower)) {
                    start->setStartTriggerName(StartTrigger_ValueLower);
                    start->setStartTriggerAutoStartValueLower(limitOrZero(fields.at(2)));
                } else {
                    start->setStartTriggerName(StartTrigger_ValueHigher);
                    start->setStartTriggerAutoStartValueHigher(limitOrZero(fields.at(2)));
                }
            }
        } else if (keyword == stopTriggerKeys.value(StopTrigger_Manual)) {
            if (stop)
                stop->setStopTriggerName(StopTrigger_Manual);
        } else if (keyword == stopTriggerKeys.value(StopTrigger_DateTime)) {
            if (stop && hasValue) {
                stop->setStopTriggerName(StopTrigger_DateTime);
                stop->setStopTriggerAutoStopDateTime(QDateTime::fromString(value, Qt::ISODate));
            }
        } else if (keyword == stopTriggerKeys.value(StopTrigger_Duration)) {
            // The trigger is selected even when the number is refused: "Logger_Stop_Duration=-5"
            // selects the duration trigger with 0 seconds.
            if (stop && hasValue) {
                stop->setStopTriggerName(StopTrigger_Duration);
                stop->setStopTriggerAutoStopDuration(durationOrZero(value));
            }
        } else if (keyword == stopTriggerKeys.value(StopTrigger_ValueHigher)
                   || keyword == stopTriggerKeys.value(StopTrigger_ValueLower)) {
            if (stop && threeFields) {
                if (AvailableQorbsSensorDataType *row = valueAt(profile, intOrZero(fields.at(0)), intOrZero(fields.at(1))))
                    stop->setSelectedTriggerQorbsSensorData(row);
                if (keyword == stopTriggerKeys.value(StopTrigger_ValueLower)) {
                    stop->setStopTriggerName(StopTrigger_ValueLower);
                    stop->setStopTriggerAutoStopValueLower(limitOrZero(fields.at(2)));
                } else {
                    stop->setStopTriggerName(StopTrigger_ValueHigher);
                    stop->setStopTriggerAutoStopValueHigher(limitOrZero(fields.at(2)));
                }
            }
        }
        // "Config_Version", "Alarm_Settings" and the alert keywords are not read.
    }
}

// Goes one level up from the storage path: "/media/logger/config" leads to
// "/media/logger/MEMORY/INFO.TXT". This relies on a path without a trailing slash, for which
// QFileInfo would name the folder itself as the directory.
QString LoggerConfigImport::readSerialNumber() const
{
    if (!hasStorage())
        return QString();
    // INFO.TXT lies in the "MEMORY" folder beside the configuration folder.
    const QString infoPath = QFileInfo(storageDetection->storagePath()).dir().filePath(QStringLiteral("MEMORY/INFO.TXT"));
    return serialNumberFromInfoText(FileHelper::readTextFile(infoPath, QByteArrayLiteral("UTF-8")));
}

QString LoggerConfigImport::serialNumberFromInfoText(const QString &text)
{
    const QStringList sections = text.split(QStringLiteral("\n\f \n"));
    for (const QString &section : sections) {
        const QStringList lines = section.split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            if (!line.contains(QLatin1String("SERIAL NR.:")))
                continue;
            // Fields count from 0, so "SERIAL NR.:", a tab and "12345" give "12345". A line
            // without a tab gives an empty text and the search goes on.
            const QString serial = line.section(QLatin1Char('\t'), 1, 1);
            // Serial numbers of the logger's own components are not the module's;
            // a line without a value does not hide a later one.
            if (!serial.isEmpty() && !serial.contains(QLatin1String("A30")) && !serial.contains(QLatin1String("D10"))
                && !serial.contains(QLatin1String("D20")))
                return serial;
        }
    }
    return QString();
}

} // namespace Tamvorin
