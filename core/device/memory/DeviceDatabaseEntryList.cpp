/*
 * Adds typed access to the generic object model and answers the string role with the entry's name,
 * leaving the other roles to the base class.
 */
#include "DeviceDatabaseEntryList.h"

#include "DeviceDatabaseEntryValue.h"

namespace Tamvorin {

DeviceDatabaseEntryList::DeviceDatabaseEntryList(QObject *parent)
    : DataObjectModel(parent)
{
}

DeviceDatabaseEntryValue *DeviceDatabaseEntryList::get(int i) const
{
    return qobject_cast<DeviceDatabaseEntryValue *>(objectAt(i));
}

DeviceDatabaseEntryValue *DeviceDatabaseEntryList::newEntry()
{
    auto *entry = new DeviceDatabaseEntryValue(this);
    append(entry);
    return entry;
}

QVariant DeviceDatabaseEntryList::data(const QModelIndex &index, int role) const
{
    if (role != DataObjectStringRole)
        return DataObjectModel::data(index, role);
    // Asks the base class for the object, so row checks stay there; a missing object or another
    // type fails the cast and gives an invalid QVariant.
    if (const auto *entry = qobject_cast<const DeviceDatabaseEntryValue *>(
                DataObjectModel::data(index, DataObjectRole).value<QObject *>()))
        return entry->entryName();
    return QVariant();
}

} // namespace Tamvorin
