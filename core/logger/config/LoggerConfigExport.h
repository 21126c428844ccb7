#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>

namespace Tamvorin {

class DeviceStorageDetection;
class LoggerConfigDataType;

// Writes and deletes the profile files of a sensor-module logger below the
// configuration folder the storage detection reports:
// <CONFIG>/<application id>/<type id>/<profile number>/config.cfg.
class LoggerConfigExport
{
    Q_DECLARE_TR_FUNCTIONS(Tamvorin::LoggerConfigExport)

public:
    explicit LoggerConfigExport(DeviceStorageDetection *storageDetection);
    virtual ~LoggerConfigExport();

    // Writes the profile's file, UTF-8 with CR LF line ends, through a
    // temporary file: the old file stays whole until the new one is complete.
    // False, with lastError saying why, when there is no storage, the profile
    // cannot be written as it is, or the drive refuses it.
    bool writeConfiguration(LoggerConfigDataType *profile);
    // Deletes the profile's folder and renumbers the remaining profiles of its
    // sensor type from "001" in name order. False when there is no storage or
    // the folder could not be deleted; then nothing else changes.
    bool removeConfiguration(LoggerConfigDataType *profile);

    // The translated reason of the last failed write or removal.
    QString lastError() const { return m_lastError; }

    // The text writeConfiguration writes; empty, with lastError set, when the
    // profile cannot be written (no sensor type, a name with "=", ";" or a
    // line break, a value trigger without value, a date trigger without date).
    QString configurationText(LoggerConfigDataType *profile);
    // The profile's folder relative to the configuration folder; empty
    // without a sensor type or with a negative profile number.
    static QString profileFolder(LoggerConfigDataType *profile);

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
    bool fail(const QString &reason);

    QString m_lastError;
};

} // namespace Tamvorin
