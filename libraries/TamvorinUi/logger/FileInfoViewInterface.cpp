/*
 * Constructs the DataViewInterfaceBase part with the given parent, nothing more.
 */
#include "FileInfoViewInterface.h"

namespace TamvorinUi {

FileInfoViewInterface::FileInfoViewInterface(QObject *parent)
    : DataViewInterfaceBase(parent)
{
}

} // namespace TamvorinUi
