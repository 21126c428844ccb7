#include "QorbsIdType.h"

namespace Tamvorin {

QorbsIdType qorbsIdTypeFromInt(int value)
{
    if ((value >= 0 && value < QorbsIdInvalid) || value == QorbsIdExternalSensor)
        return value;
    return QorbsIdInvalid;
}

QorbsIdType qorbsIdTypeFromNumberString(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? qorbsIdTypeFromInt(value) : QorbsIdInvalid;
}

} // namespace Tamvorin
