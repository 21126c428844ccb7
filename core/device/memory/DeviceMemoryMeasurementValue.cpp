/*
 * Holds the fields of one stored measurement so that views can bind to them. Each setter compares
 * first, stores second and signals last, so a slot that reads the property back gets the new
 * value, and a binding that writes the same value back ends there instead of looping. The setters
 * know nothing of each other: while an object is being filled, a slot can see new fields beside
 * old ones.
 */
#include "DeviceMemoryMeasurementValue.h"

namespace Tamvorin {

DeviceMemoryMeasurementValue::DeviceMemoryMeasurementValue(QObject *parent)
    : QObject(parent)
{
}

void DeviceMemoryMeasurementValue::setDirectory(const QString &directory)
{
    if (m_directory == directory)
        return;
    m_directory = directory;
    emit directoryChanged();
}

void DeviceMemoryMeasurementValue::setMainTag(const QString &mainTag)
{
    if (m_mainTag == mainTag)
        return;
    m_mainTag = mainTag;
    emit mainTagChanged();
}

void DeviceMemoryMeasurementValue::setDateTime(const QDateTime &dateTime)
{
    // Two invalid times compare equal, so reading an unparsable time twice is no change.
    if (m_dateTime == dateTime)
        return;
    m_dateTime = dateTime;
    emit dateTimeChanged();
}

void DeviceMemoryMeasurementValue::setContentFileName(const QString &contentFileName)
{
    if (m_contentFileName == contentFileName)
        return;
    m_contentFileName = contentFileName;
    emit contentFileNameChanged();
}

void DeviceMemoryMeasurementValue::setMeasQorbId(int measQorbId)
{
    if (m_measQorbId == measQorbId)
        return;
    m_measQorbId = measQorbId;
    emit measQorbIdChanged();
}

void DeviceMemoryMeasurementValue::setMeasName(const QString &measName)
{
    if (m_measName == measName)
        return;
    m_measName = measName;
    emit measNameChanged();
}

} // namespace Tamvorin
