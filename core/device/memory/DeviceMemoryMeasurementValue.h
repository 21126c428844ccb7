#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

namespace Tamvorin {

// One stored measurement of a memory block: which application measured it,
// when, and the file in the block's folder that holds it.
class DeviceMemoryMeasurementValue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString directory READ directory WRITE setDirectory NOTIFY directoryChanged)
    Q_PROPERTY(QString mainTag READ mainTag WRITE setMainTag NOTIFY mainTagChanged)
    Q_PROPERTY(QDateTime dateTime READ dateTime WRITE setDateTime NOTIFY dateTimeChanged)
    Q_PROPERTY(QString contentFileName READ contentFileName WRITE setContentFileName NOTIFY contentFileNameChanged)
    Q_PROPERTY(int measQorbId READ measQorbId WRITE setMeasQorbId NOTIFY measQorbIdChanged)
    Q_PROPERTY(QString measName READ measName WRITE setMeasName NOTIFY measNameChanged)

public:
    Q_INVOKABLE explicit DeviceMemoryMeasurementValue(QObject *parent = nullptr);

    // Folder of the block, relative to the memory folder, and its main tag.
    QString directory() const { return m_directory; }
    QString mainTag() const { return m_mainTag; }
    QDateTime dateTime() const { return m_dateTime; }
    // File name inside the block's folder.
    QString contentFileName() const { return m_contentFileName; }
    // Measurement application as stored (not clamped to the known ids).
    int measQorbId() const { return m_measQorbId; }
    // Translated name of that application.
    QString measName() const { return m_measName; }

    // Setters emit only on a change.
    void setDirectory(const QString &directory);
    void setMainTag(const QString &mainTag);
    void setDateTime(const QDateTime &dateTime);
    void setContentFileName(const QString &contentFileName);
    void setMeasQorbId(int measQorbId);
    void setMeasName(const QString &measName);

signals:
    void directoryChanged();
    void mainTagChanged();
    void dateTimeChanged();
    void contentFileNameChanged();
    void measQorbIdChanged();
    void measNameChanged();

private:
    QString m_directory;
    QString m_mainTag;
    QDateTime m_dateTime;
    QString m_contentFileName;
    int m_measQorbId = 0;
    QString m_measName;
};

} // namespace Tamvorin
