#pragma once

#include <QString>

namespace Tamvorin {

// Measurement-application id of a sensor module, an analyser measurement or a
// logged file: 0 to 253 name an application, 255 an external sensor, 254 none.
using QorbsIdType = int;

constexpr QorbsIdType QorbsIdInvalid = 254;
constexpr QorbsIdType QorbsIdExternalSensor = 255;

// 0 to 253 and 255 stay, every other value becomes QorbsIdInvalid.
QorbsIdType qorbsIdTypeFromInt(int value);

// A decimal integer text, clamped as qorbsIdTypeFromInt; QorbsIdInvalid when it is no integer.
QorbsIdType qorbsIdTypeFromNumberString(const QString &text);

} // namespace Tamvorin
