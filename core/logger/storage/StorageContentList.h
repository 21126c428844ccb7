#pragma once

#include "core/device/memory/LoggedFileType.h"
#include "core/measurement/DataObjectModel.h"

namespace Tamvorin {

// The logged files of a logger storage, one LoggedFileType per row in
// link-file order. The rows are children of the list.
class StorageContentList : public DataObjectModel
{
    Q_OBJECT

public:
    explicit StorageContentList(QObject *parent = nullptr);

    Q_INVOKABLE Tamvorin::LoggedFileType *get(int i) const override;
};

} // namespace Tamvorin
