/*
 * Gives typed access to the rows; get() returns null for an object of another type.
 */
#include "StorageContentList.h"

namespace Tamvorin {

StorageContentList::StorageContentList(QObject *parent)
    : DataObjectModel(parent)
{
}

LoggedFileType *StorageContentList::get(int i) const
{
    return qobject_cast<LoggedFileType *>(objectAt(i));
}

} // namespace Tamvorin
