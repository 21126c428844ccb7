/*
 * Constructs an empty row that a given QObject parent will delete.
 */
#include "LoggedFileData.h"

namespace Tamvorin {

LoggedFileData::LoggedFileData(QObject *parent)
    : QObject(parent)
{
}

} // namespace Tamvorin
