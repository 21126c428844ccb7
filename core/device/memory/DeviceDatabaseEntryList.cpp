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
    if (index.row() < 0 || index.column() < 0 || index.model() != this)
        return QVariant();
    bool inRange = false;
    QObject *object = objectAt(index.row(), &inRange);
    if (!inRange)
        return QVariant();
    switch (role) {
    case DataObjectRole:
        return QVariant::fromValue(object);
    case DataObjectStringRole:
        if (const auto *entry = qobject_cast<const DeviceDatabaseEntryValue *>(object))
            return entry->entryName();
        return QVariant();
    default:
        return QVariant();
    }
}

} // namespace Tamvorin
