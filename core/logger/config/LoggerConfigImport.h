#pragma once

#include "core/measurement/QorbsDescriptionDatabase.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Tamvorin {

class DeviceStorageDetection;
class LoggerConfigAvailableQorbsSens;
class LoggerConfigData;
class LoggerConfigDataType;

// Finds and reads the profile files of a sensor-module logger below the
// configuration folder the storage detection reports, and reads the logger's
// serial number from "INFO.TXT" beside it.
class LoggerConfigImport : public QObject
{
    Q_OBJECT

public:
    explicit LoggerConfigImport(DeviceStorageDetection *storageDetection);

    // The profile files below the configuration folder, at most one per
    // folder ("config.cfg" when the folder has it, else the first ".cfg" by
    // name); symbolic links are not followed.
    QStringList findConfigurationFiles() const;

    // Reads every profile into a new configuration of the matching sensor type
    // of `sensors` and appends it to `configurations`, or replaces the entry
    // with the same profile number, name and sensor type. Profiles of unknown
    // types, and files not three folders below the configuration folder, are
    // skipped.
    void importConfigurations(LoggerConfigData *configurations, const QorbsSensorTypeDescriptionHash *qorbsSensorTypeDescriptions,
                              LoggerConfigAvailableQorbsSens *sensors);
    // Reads the profile's own file into it again; without one it stays as it is.
    void restoreConfiguration(LoggerConfigDataType *profile);

    // Applies a profile text. A keyword counts only as the whole text before
    // the first "="; a line without the fields its keyword needs is ignored;
    // numbers that cannot be read become 0 (a negative duration as well).
    // Settings the text does not mention keep their values.
    void parseConfiguration(LoggerConfigDataType *profile, const QString &text) const;

    // The serial-number text of the plugged logger; empty when unknown.
    QString readSerialNumber() const;
    // The serial number in the text of an "INFO.TXT": the second tab-separated
    // field of the first "SERIAL NR.:" line with a value that is not one of
    // the logger's own components (containing "A30", "D10" or "D20").
    static QString serialNumberFromInfoText(const QString &text);

    // The three folder levels (application id, type id, profile number) of a
    // profile file, relative to the configuration folder; empty when the file
    // does not lie three or more folders below it.
    QStringList profileLevels(const QString &filePath) const;

    DeviceStorageDetection *storageDetection;
    QMap<int, QString> configKeys;
    QMap<int, QString> startTriggerKeys;
    QMap<int, QString> stopTriggerKeys;
    QMap<int, QString> alertTriggerKeys;
    const QString configVersion;
    const QString configFileName;
    const QString keyValueSeparator;
    const QString valueSeparator;
    const QString lineSeparator;

private:
    bool hasStorage() const;
};

} // namespace Tamvorin
