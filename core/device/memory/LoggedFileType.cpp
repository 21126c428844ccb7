/*
 * Constructs an empty entry that a given QObject parent will delete.
 */
#include "LoggedFileType.h"

namespace Tamvorin {

LoggedFileType::LoggedFileType(QObject *parent)
    : QObject(parent)
{
}

} // namespace Tamvorin
