/*
 * Adds a name and typed row access to the generic object model, which keeps the rows.
 */
#include "DeviceSettingsDataValueList.h"

#include "DeviceSettingsDataValue.h"

namespace Tamvorin {

DeviceSettingsDataValueList::DeviceSettingsDataValueList(QObject *parent, const QString &name)
    : DataObjectModel(parent)
    , m_name(name)
{
}

void DeviceSettingsDataValueList::setDataValueListName(const QString &name)
{
    // Writing the same name again emits nothing, so a two-way binding cannot loop.
    if (m_name == name)
        return;
    m_name = name;
    emit dataValueListNameChanged();
}

DeviceSettingsDataValue *DeviceSettingsDataValueList::valueAt(int row) const
{
    return qobject_cast<DeviceSettingsDataValue *>(objectAt(row));
}

} // namespace Tamvorin
