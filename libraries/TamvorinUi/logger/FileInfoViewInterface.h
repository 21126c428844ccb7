#pragma once

#include "libraries/TamvorinUi/dataview/DataViewInterfaceBase.h"

namespace TamvorinUi {

// The header values of the loaded logged file as data-view rows; the
// data-logger controller fills it with updateFromData.
class FileInfoViewInterface : public DataViewInterfaceBase
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit FileInfoViewInterface(QObject *parent = nullptr);
};

} // namespace TamvorinUi
