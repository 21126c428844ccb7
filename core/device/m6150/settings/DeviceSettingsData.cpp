/*
 * Keeps a settings record's command and file texts and signals only real changes.
 */
#include "DeviceSettingsData.h"

namespace Tamvorin {

DeviceSettingsData::DeviceSettingsData(QObject *parent, const QString &deviceSettingType)
    : QObject(parent)
    , m_deviceSettingType(deviceSettingType)
{
}

void DeviceSettingsData::setCommand(const QString &command)
{
    // Null and empty strings compare equal, so swapping them emits nothing.
    if (m_command == command)
        return;
    m_command = command;
    emit commandChanged();
}

void DeviceSettingsData::setFile(const QString &file)
{
    if (m_file == file)
        return;
    // Stored before the signal, so directly connected slots read the new name.
    m_file = file;
    emit fileChanged();
}

} // namespace Tamvorin
