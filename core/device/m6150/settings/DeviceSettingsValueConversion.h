#pragma once

#include <QString>
#include <QVariant>

namespace Tamvorin {

// How settings values become the numbers the analysers take. Values arrive as
// JSON numbers, as texts typed into a field, or as numbers from QML; all are
// read locale-independently.
namespace DeviceSettingsValueConversion {

// A whole number: a numeric variant with an integral value in int range, or a
// text holding a base-10 integer (surrounding white space ignored).
bool toInteger(const QVariant &value, int *result);
int integerOr(const QVariant &value, int fallback);

// A decimal number with a point (surrounding white space ignored); NaN and
// infinities do not count as numbers.
bool toDecimal(const QVariant &value, double *result);
double decimalOr(const QVariant &value, double fallback);

// A decimal as a Qt text stream writes it by default: the shorter of fixed and
// scientific notation with six significant digits (0.5, 12.3, 1.23457e+07).
QString decimalText(double value);

// Truncates toward zero and keeps the result inside the int range, so that no
// out-of-range conversion can happen.
int truncatedToInt(double value);

} // namespace DeviceSettingsValueConversion
} // namespace Tamvorin
