#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

namespace Tamvorin {

// One entry of a data logger's link file: a logged file with its time span,
// interval, title and sensor list.
class LoggedFileType : public QObject
{
    Q_OBJECT

public:
    explicit LoggedFileType(QObject *parent = nullptr);

    QString filePath() const { return m_filePath; }
    // Invalid until set.
    QDateTime startDateTime() const { return m_startDateTime; }
    QDateTime fileDateTime() const { return m_fileDateTime; }
    QDateTime endDateTime() const { return m_endDateTime; }
    // Logging interval as the logger states it; 0 until set.
    int interval() const { return m_interval; }
    QString title() const { return m_title; }
    QString sensors() const { return m_sensors; }

    void setFilePath(const QString &filePath) { m_filePath = filePath; }
    void setStartDateTime(const QDateTime &startDateTime) { m_startDateTime = startDateTime; }
    void setFileDateTime(const QDateTime &fileDateTime) { m_fileDateTime = fileDateTime; }
    void setEndDateTime(const QDateTime &endDateTime) { m_endDateTime = endDateTime; }
    void setInterval(int interval) { m_interval = interval; }
    void setTitle(const QString &title) { m_title = title; }
    void setSensors(const QString &sensors) { m_sensors = sensors; }

private:
    QString m_filePath;
    QDateTime m_startDateTime;
    QDateTime m_fileDateTime;
    QDateTime m_endDateTime;
    int m_interval = 0;
    QString m_title;
    QString m_sensors;
};

} // namespace Tamvorin
