#pragma once

#include "DeviceDatabaseEntryValue.h"

#include "core/measurement/DataObjectModel.h"

namespace Tamvorin {

// The customer database of an analyser as a QML list. Filter and sort proxies
// work on the entry name (role "dataObjectString").
//
// Ownership: the entries DeviceMemory reads, and those made by newEntry, are
// children of this list, so QML never collects them and they go with the list.
// An entry appended from elsewhere keeps the owner it has.
class DeviceDatabaseEntryList : public DataObjectModel
{
    Q_OBJECT

public:
    explicit DeviceDatabaseEntryList(QObject *parent = nullptr);

    // The entry of row i; null when the row does not exist or holds another type.
    Q_INVOKABLE Tamvorin::DeviceDatabaseEntryValue *get(int i) const override;
    // A new empty entry, owned by this list and appended as its last row.
    Q_INVOKABLE Tamvorin::DeviceDatabaseEntryValue *newEntry();

    // "dataObject" gives the entry, "dataObjectString" its name; other roles nothing.
    QVariant data(const QModelIndex &index, int role) const override;
};

} // namespace Tamvorin
