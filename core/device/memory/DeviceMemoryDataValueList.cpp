/*
 * Gives typed access to the rows of a DataObjectModel, with qobject_cast turning any other type
 * into null.
 */
#include "DeviceMemoryDataValueList.h"

#include "DeviceMemoryDataValue.h"

namespace Tamvorin {

DeviceMemoryDataValueList::DeviceMemoryDataValueList(QObject *parent)
    : DataObjectModel(parent)
{
}

DeviceMemoryDataValue *DeviceMemoryDataValueList::get(int i) const
{
    return qobject_cast<DeviceMemoryDataValue *>(objectAt(i));
}

} // namespace Tamvorin
