#pragma once

#include "DeviceMemoryDataValue.h"

#include "core/measurement/DataObjectModel.h"

namespace Tamvorin {

// The memory blocks of an analyser as a QML list. Blocks that DeviceMemory
// reads are children of this list, so QML never collects them and they go
// with the list.
class DeviceMemoryDataValueList : public DataObjectModel
{
    Q_OBJECT

public:
    explicit DeviceMemoryDataValueList(QObject *parent = nullptr);

    // The block of row i; null when the row does not exist or holds another type.
    Q_INVOKABLE Tamvorin::DeviceMemoryDataValue *get(int i) const override;
};

} // namespace Tamvorin
