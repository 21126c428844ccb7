#pragma once

#include <QObject>
#include <QString>

namespace Tamvorin {

// One logged file as a row of the data-logger lists. The data logger fills it
// once before handing it to a view, so the properties carry no change signal.
class LoggedFileData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption CONSTANT)
    Q_PROPERTY(int fileIndex READ fileIndex CONSTANT)

public:
    Q_INVOKABLE explicit LoggedFileData(QObject *parent = nullptr);

    QString caption() const { return m_caption; }
    // Position in the logger's file list; -1 until set.
    int fileIndex() const { return m_fileIndex; }
    QString filePath() const { return m_filePath; }
    QString sensors() const { return m_sensors; }

    void setCaption(const QString &caption) { m_caption = caption; }
    void setFileIndex(int fileIndex) { m_fileIndex = fileIndex; }
    void setFilePath(const QString &filePath) { m_filePath = filePath; }
    void setSensors(const QString &sensors) { m_sensors = sensors; }

private:
    QString m_caption;
    int m_fileIndex = -1;
    QString m_filePath;
    QString m_sensors;
};

} // namespace Tamvorin
