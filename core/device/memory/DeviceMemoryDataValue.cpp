/*
 * Stores the texts of one memory block together with its measurement list, and signals only real
 * changes. The constructor supplies an empty child list, so applyMemoryScan can append rows at
 * once.
 */
#include "DeviceMemoryDataValue.h"

#include "core/measurement/DataObjectModel.h"

namespace Tamvorin {

DeviceMemoryDataValue::DeviceMemoryDataValue(QObject *parent)
    : QObject(parent)
    , m_measurementValues(new DataObjectModel(this))
{
}

void DeviceMemoryDataValue::setDirectory(const QString &directory)
{
    if (m_directory == directory)
        return;
    m_directory = directory;
    emit directoryChanged();
}

void DeviceMemoryDataValue::setMainTag(const QString &mainTag)
{
    if (m_mainTag == mainTag)
        return;
    m_mainTag = mainTag;
    emit mainTagChanged();
}

void DeviceMemoryDataValue::setSubTags(const QStringList &subTags)
{
    if (m_subTags == subTags)
        return;
    m_subTags = subTags;
    emit subTagsChanged();
}

void DeviceMemoryDataValue::setMeasurementValues(DataObjectModel *measurementValues)
{
    if (m_measurementValues == measurementValues)
        return;
    // The QPointer turns null if the list is deleted elsewhere. The constructor's list remains a
    // child of the block after being replaced.
    m_measurementValues = measurementValues;
    emit measurementValuesChanged();
}

} // namespace Tamvorin
