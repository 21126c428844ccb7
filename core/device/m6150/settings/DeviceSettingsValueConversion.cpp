/*
 * Reads QVariant values as numbers under one set of rules, whether they come as text or as numeric
 * types. isText and isNumber sort a value by its type first; a type in neither group, such as
 * bool, counts as no number. toInteger and toDecimal write their result only on success, and
 * integerOr and decimalOr build on them to supply a fallback.
 */
#include "DeviceSettingsValueConversion.h"

#include <QtMath>

#include <cmath>
#include <limits>

namespace Tamvorin {
namespace DeviceSettingsValueConversion {

namespace {
bool isText(const QVariant &value)
{
    const int type = value.typeId();
    return type == QMetaType::QString || type == QMetaType::QByteArray || type == QMetaType::QChar;
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}
} // namespace

bool toInteger(const QVariant &value, int *result)
{
    int converted = 0;
    bool ok = false;
    if (isText(value)) {
        // The whole text has to be an integer: "12.0" fails here, although the number 12.0 passes
        // below.
        converted = value.toString().trimmed().toInt(&ok, 10);
    } else if (isNumber(value)) {
        const double d = value.toDouble();
        // The range is checked before the cast because converting an out-of-range double to int is
        // undefined behaviour.
        ok = std::isfinite(d) && d == std::trunc(d) && d >= std::numeric_limits<int>::min()
            && d <= std::numeric_limits<int>::max();
        if (ok)
            converted = int(d);
    }
    if (ok && result)
        *result = converted;
    return ok;
}

int integerOr(const QVariant &value, int fallback)
{
    int result = fallback;
    return toInteger(value, &result) ? result : fallback;
}

bool toDecimal(const QVariant &value, double *result)
{
    double converted = 0;
    bool ok = false;
    if (isText(value)) {
        converted = value.toString().trimmed().toDouble(&ok);
    } else if (isNumber(value)) {
        converted = value.toDouble();
        ok = true;
    }
    ok = ok && std::isfinite(converted);
    if (ok && result)
        *result = converted;
    return ok;
}

double decimalOr(const QVariant &value, double fallback)
{
    double result = fallback;
    return toDecimal(value, &result) ? result : fallback;
}

QString decimalText(double value)
{
    return QString::number(value, 'g', 6);
}

int truncatedToInt(double value)
{
    // NaN and both infinities become 0, while a large finite value is clamped to the nearest
    // limit: 3e9 gives 2147483647.
    if (!std::isfinite(value))
        return 0;
    const double t = std::trunc(value);
    if (t <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (t >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(t);
}

} // namespace DeviceSettingsValueConversion
} // namespace Tamvorin
