/*
 * Puts the device settings tests on a known footing and lets them look at the files behind a
 * settings object. The path helpers place both local files in the application data folder.
 * startClean() empties those places before a settings object exists, and load() then fills the
 * object, settings first and validation values second. The JSON readers parse the shipped or the
 * local file into an array that entryOfType() searches.
 */
#pragma once

#include "core/database/FileHelper.h"
#include "core/device/m6150/settings/DeviceSettings.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Helpers of the device settings tests: the shipped files, the local copies and
// a settings object loaded the way its owner loads it.
namespace DeviceSettingsTestFiles {

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads like an empty one, so the JSON readers below return an
    // empty array for it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QString localSettingsPath()
{
    return Tamvorin::FileHelper::databasePath() + QStringLiteral("/devicesettings.json");
}

inline QString localValidationPath()
{
    return Tamvorin::FileHelper::databasePath() + QStringLiteral("/devicevalidationvalues.csv");
}

// Sets the application data folder up once and removes earlier local copies.
inline void startClean()
{
    if (Tamvorin::FileHelper::databasePath().isEmpty())
        Tamvorin::FileHelper::initApplicationData(nullptr, nullptr);
    QDir(Tamvorin::FileHelper::databasePath()).mkpath(QStringLiteral("."));
    for (const QString &path : {localSettingsPath(), localValidationPath()}) {
        // The path may hold a file or a directory: remove() takes the first, removeRecursively()
        // the second, and the call that does not fit changes nothing.
        QFile::remove(path);
        QDir(path).removeRecursively();
        const QFileInfo info(path);
        // For devicesettings.json this is devicesettings.previous.json in the same folder.
        QFile::remove(info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".previous.")
                      + info.suffix());
    }
}

inline void load(Tamvorin::DeviceSettings &settings)
{
    settings.loadDeviceSettings();
    settings.loadDeviceValidationValues();
}

inline QJsonArray shippedSettings()
{
    return QJsonDocument::fromJson(readBytes(Tamvorin::DeviceSettings::ResourceSettingsPath)).array();
}

inline QJsonObject entryOfType(const QJsonArray &entries, const QString &type)
{
    for (const QJsonValue &v : entries) {
        if (v.toObject().value(QLatin1String("device_setting_type")).toString() == type)
            return v.toObject();
    }
    return QJsonObject();
}

inline QJsonArray localSettings()
{
    return QJsonDocument::fromJson(readBytes(localSettingsPath())).array();
}

} // namespace DeviceSettingsTestFiles
