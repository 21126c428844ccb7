#pragma once

#include "core/measurement/DataObjectModel.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace Tamvorin {

// One memory block of an analyser: a folder of stored measurements under a
// main tag and seven sub tags (customer, site, ... as entered on the instrument).
class DeviceMemoryDataValue : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString directory READ directory WRITE setDirectory NOTIFY directoryChanged)
    Q_PROPERTY(QString mainTag READ mainTag WRITE setMainTag NOTIFY mainTagChanged)
    Q_PROPERTY(QStringList subTags READ subTags WRITE setSubTags NOTIFY subTagsChanged)
    Q_PROPERTY(Tamvorin::DataObjectModel *measurementValues READ measurementValues WRITE setMeasurementValues
                   NOTIFY measurementValuesChanged)

public:
    // Makes an empty measurement list owned by the block.
    Q_INVOKABLE explicit DeviceMemoryDataValue(QObject *parent = nullptr);

    // Folder of the block, relative to the memory folder.
    QString directory() const { return m_directory; }
    QString mainTag() const { return m_mainTag; }
    // Tags 2 to 8; seven texts for a block read from a link file.
    QStringList subTags() const { return m_subTags; }
    // DeviceMemoryMeasurementValue rows, owned by the list.
    DataObjectModel *measurementValues() const { return m_measurementValues; }

    // Setters emit only on a change.
    void setDirectory(const QString &directory);
    void setMainTag(const QString &mainTag);
    void setSubTags(const QStringList &subTags);
    // The block does not take ownership of a list set here.
    void setMeasurementValues(Tamvorin::DataObjectModel *measurementValues);

signals:
    void directoryChanged();
    void mainTagChanged();
    void subTagsChanged();
    void measurementValuesChanged();

private:
    QString m_directory;
    QString m_mainTag;
    QStringList m_subTags;
    QPointer<DataObjectModel> m_measurementValues;
};

} // namespace Tamvorin
