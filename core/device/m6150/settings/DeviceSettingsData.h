#pragma once

#include <QObject>
#include <QString>

namespace Tamvorin {

// Base of the analyser settings records: the entry of the settings file the
// record stands for, the command word that introduces its text on the
// instrument and the file name it is exported under.
class DeviceSettingsData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString command READ command WRITE setCommand NOTIFY commandChanged)
    Q_PROPERTY(QString file READ file WRITE setFile NOTIFY fileChanged)

public:
    explicit DeviceSettingsData(QObject *parent = nullptr, const QString &deviceSettingType = QString());

    // The "device_setting_type" of the settings-file entry; fixed at construction.
    QString deviceSettingType() const { return m_deviceSettingType; }

    QString command() const { return m_command; }
    void setCommand(const QString &command);
    QString file() const { return m_file; }
    void setFile(const QString &file);

signals:
    void commandChanged();
    void fileChanged();

private:
    const QString m_deviceSettingType;
    QString m_command;
    QString m_file;
};

} // namespace Tamvorin
