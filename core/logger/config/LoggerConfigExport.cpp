/*
 * Writes a logger configuration as keyword lines to a file on the connected storage and deletes it
 * again. For a write, configurationText() builds and checks the complete text first,
 * profileFolder() supplies the relative path, and only then is the drive touched. Removal uses the
 * same path function and afterwards closes the gap in the folder numbers. Refusals go through
 * fail(), which keeps the reason for lastError(); the text, write and remove calls clear it at
 * their start, so it belongs to the latest of them.
 */
#include "LoggerConfigExport.h"

#include "LoggerConfigDataType.h"
#include "LoggerConfigLists.h"
#include "LoggerConfigProfileKeys.h"

#include "core/measurement/Units.h"
#include "core/storage/DeviceStorageDetection.h"

#include <QDir>
#include <QSaveFile>
#include "core/database/SaveFileCommit.h"

namespace Tamvorin {

namespace {

// Six significant digits with a decimal point whatever the locale: 23.456789 becomes 23.4568, and
// 1234567 becomes 1.23457e+06.
QString limitText(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

// The detection object is kept as a plain pointer and not deleted here, so it must outlive the
// export. The keyword maps and separators are set once for all later calls.
LoggerConfigExport::LoggerConfigExport(DeviceStorageDetection *storageDetection)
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

LoggerConfigExport::~LoggerConfigExport() = default;

// Returns false so that a bool method can record the reason and leave in one statement.
// configurationText() ignores the result and returns an empty string instead.
bool LoggerConfigExport::fail(const QString &reason)
{
    m_lastError = reason;
    return false;
}

QString LoggerConfigExport::profileFolder(LoggerConfigDataType *profile)
{
    if (!profile || !profile->selectedQorbsSens() || profile->currentLoggerConfigProfile() < 0)
        return QString();
    const AvailableQorbsSensType *type = profile->selectedQorbsSens();
    const QString typeId = type->typeId();
    // The type id comes from the description table; anything but a plain
    // folder name would lead out of the configuration folder.
    if (typeId.isEmpty() || typeId.contains(QLatin1Char('/')) || typeId.contains(QLatin1Char('\\'))
        || typeId == QLatin1String(".") || typeId == QLatin1String(".."))
        return QString();
    // Built with forward slashes, which Qt accepts on all platforms, and without a leading one,
    // because callers put the storage path in front.
    return loggerConfigFolderNumber(type->m6150QorbsSensAppId()) + QLatin1Char('/') + typeId + QLatin1Char('/')
            + loggerConfigFolderNumber(profile->currentLoggerConfigProfile());
}

// Gives all or nothing: an error found late, such as a stop trigger without a date, discards the
// lines already built.
QString LoggerConfigExport::configurationText(LoggerConfigDataType *profile)
{
    m_lastError.clear();
    if (!profile || !profile->selectedQorbsSens()) {
        fail(tr("The profile has no sensor module."));
        return QString();
    }
    const QString name = profile->currentLoggerConfigProfileName();
    // The name is written without escaping, so a separator inside it would look like another
    // field, and a line break like another line.
    if (name.contains(keyValueSeparator) || name.contains(valueSeparator) || name.contains(QLatin1Char('\r'))
        || name.contains(QLatin1Char('\n'))) {
        fail(tr("The profile name must not contain \"=\", \";\" or a line break."));
        return QString();
    }

    QString text;
    // Appends one line to text, so the order of calls is the order in the file. An empty value
    // still writes the "=" sign; only withValue = false writes the bare keyword.
    auto line = [&](const QString &keyword, const QString &value = QString(), bool withValue = true) {
        text += keyword;
        if (withValue)
            text += keyValueSeparator + value;
        text += lineSeparator;
    };
    auto fields = [&](const QStringList &parts) { return parts.join(valueSeparator); };

    line(configKeys.value(ConfigKey_Version), configVersion);
    line(configKeys.value(ConfigKey_ProfileName), name);
    // The storage mode and the alert notification are always written as 0.
    line(configKeys.value(ConfigKey_LoggerSettings),
         fields({ QString::number(profile->loggerInterval()), QStringLiteral("0"),
                  QString::number(int(profile->powerModeValue())), QStringLiteral("0") }));

    // Units are taken in the order of the sorted model. Without a model this part is skipped and
    // the text is still valid.
    if (FilterProxyModel *sorted = profile->sortedAvailableQorbsSensorData()) {
        for (int row = 0; row < sorted->rowCount(); ++row) {
            auto *value = qobject_cast<AvailableQorbsSensorDataType *>(
                    sorted->index(row, 0).data(DataObjectModel::DataObjectRole).value<QObject *>());
            // The cast gives null for a row that holds no value object of this type. Values whose
            // unit list is not visible get no unit line.
            if (!value || !value->allowedUnitListVisible())
                continue;
            // The unit goes out as a number looked up from its symbol, after the index and
            // subindex that identify the value.
            line(configKeys.value(ConfigKey_Unit),
                 fields({ QString::number(value->valueIndex()), QString::number(value->valueSubIndex()),
                          QString::number(unitFromSymbol(value->sensorQuantitySelectedUnit())) }));
        }
    }

    // Shared by the start and stop triggers: index 3, subindex 0 and limit 25.5 give 3;0;25.5.
    auto valueFields = [&](AvailableQorbsSensorDataType *value, double limit) {
        return fields({ QString::number(value->valueIndex()), QString::number(value->valueSubIndex()), limitText(limit) });
    };

    if (LoggerConfigStartTriggerType *start = profile->currentLoggerConfigStartTrigger()) {
        const int type = start->startTriggerTypeAsInt();
        AvailableQorbsSensorDataType *value = start->selectedTriggerQorbsSensorData();
        // The number selects both the case and the keyword. Start and stop number their triggers
        // differently, 2 being date and time here but duration below, so the cases must use the
        // enumerators of their own kind.
        switch (type) {
        case StartTrigger_Manual:
            line(startTriggerKeys.value(type), QString(), false);
            break;
        case StartTrigger_DateTime:
            if (!start->startTriggerAutoStartDateTime().isValid()) {
                fail(tr("The start trigger needs a date and time."));
                return QString();
            }
            line(startTriggerKeys.value(type), start->startTriggerAutoStartDateTime().toString(Qt::ISODate));
            break;
        case StartTrigger_ValueHigher:
        case StartTrigger_ValueLower:
            // The line needs the index and subindex of the value, so a limit alone is not enough.
            if (!value) {
                fail(tr("The start trigger needs a measured value."));
                return QString();
            }
            // The trigger has separate upper and lower limits; the type decides which one is
            // written.
            line(startTriggerKeys.value(type),
                 valueFields(value, type == StartTrigger_ValueHigher ? start->startTriggerAutoStartValueHigher()
                                                                     : start->startTriggerAutoStartValueLower()));
            break;
        // None, start duration and unknown add no line, and the export goes on.
        default:
            break;
        }
    }

    if (LoggerConfigStopTriggerType *stop = profile->currentLoggerConfigStopTrigger()) {
        const int type = stop->stopTriggerTypeAsInt();
        AvailableQorbsSensorDataType *value = stop->selectedTriggerQorbsSensorData();
        switch (type) {
        case StopTrigger_Manual:
            line(stopTriggerKeys.value(type), QString(), false);
            break;
        case StopTrigger_Duration:
            // The duration is written as the plain number the trigger returns, without a unit.
            line(stopTriggerKeys.value(type), QString::number(stop->stopTriggerAutoStopDuration()));
            break;
        case StopTrigger_DateTime:
            if (!stop->stopTriggerAutoStopDateTime().isValid()) {
                fail(tr("The stop trigger needs a date and time."));
                return QString();
            }
            line(stopTriggerKeys.value(type), stop->stopTriggerAutoStopDateTime().toString(Qt::ISODate));
            break;
        case StopTrigger_ValueHigher:
        case StopTrigger_ValueLower:
            if (!value) {
                fail(tr("The stop trigger needs a measured value."));
                return QString();
            }
            line(stopTriggerKeys.value(type),
                 valueFields(value, type == StopTrigger_ValueHigher ? stop->stopTriggerAutoStopValueHigher()
                                                                    : stop->stopTriggerAutoStopValueLower()));
            break;
        // None and unknown leave the stop line out without failing.
        default:
            break;
        }
    }
    // Not empty at this point, since the version line has been added. That lets
    // writeConfiguration() take an empty text as failure.
    return text;
}

bool LoggerConfigExport::writeConfiguration(LoggerConfigDataType *profile)
{
    m_lastError.clear();
    if (!storageDetection || !storageDetection->hasStoragePath())
        return fail(tr("No logger storage is connected."));
    // Checked before configurationText(), which would report a null profile as a missing sensor
    // module.
    if (!profile)
        return fail(tr("No profile is chosen."));
    // Built before any folder is made, so a refused profile leaves the drive unchanged. The reason
    // is already in m_lastError, hence the plain false below.
    const QString text = configurationText(profile);
    if (text.isEmpty())
        return false;
    const QString relative = profileFolder(profile);
    if (relative.isEmpty())
        return fail(tr("The profile has no valid number."));

    // mkpath() creates missing parent folders as well and succeeds when the folder already exists.
    const QString folder = storageDetection->storagePath() + QLatin1Char('/') + relative;
    if (!QDir().mkpath(folder))
        return fail(tr("The folder %1 could not be created.").arg(QDir::toNativeSeparators(folder)));

    // Through a temporary file, so that a logger unplugged while writing
    // keeps its previous profile whole.
    QSaveFile file(folder + QLatin1Char('/') + configFileName);
    // Converted first because write() returns a count of bytes, which can differ from the number
    // of characters.
    const QByteArray bytes = text.toUtf8();
    // The order matters: commit is reached only after a successful open and a complete write.
    // Otherwise QSaveFile discards its temporary file when it is destroyed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !commitSaveFile(file)) {
        return fail(tr("The profile could not be written to %1: %2")
                            .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
    }
    return true;
}

bool LoggerConfigExport::removeConfiguration(LoggerConfigDataType *profile)
{
    m_lastError.clear();
    if (!storageDetection || !storageDetection->hasStoragePath())
        return fail(tr("No logger storage is connected."));
    const QString relative = profileFolder(profile);
    // This check must stay ahead of the removal: with an empty relative path, the recursive delete
    // below would act on the storage folder itself.
    if (relative.isEmpty())
        return fail(tr("The profile has no sensor module or no valid number."));

    QDir profileDir(storageDetection->storagePath() + QLatin1Char('/') + relative);
    // Succeeds as well when the folder does not exist, so the renumbering still runs for a profile
    // that was never written.
    if (!profileDir.removeRecursively())
        return fail(tr("The folder %1 could not be deleted.").arg(QDir::toNativeSeparators(profileDir.path())));

    // The logger expects the profiles of a type numbered without gaps.
    QDir typeDir(QFileInfo(profileDir.path()).path());
    // Name order puts the zero-padded numbers in ascending order, which the renaming relies on.
    // After 002 is deleted, 001 stays, 003 becomes 002 and then 004 becomes 003; in the reverse
    // order, 004 would meet a 003 that still exists.
    const QStringList folders = typeDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    int number = 0;
    for (const QString &folder : folders) {
        if (!QFileInfo(typeDir.filePath(folder)).isDir())
            continue;
        const QString target = loggerConfigFolderNumber(++number);
        if (folder != target)
            typeDir.rename(folder, target);
    }
    // Only folders are renumbered here; LoggerConfigDataType objects keep the profile numbers they
    // hold.
    return true;
}

} // namespace Tamvorin
