#pragma once

#include "UnitConverterGainOffset.h"

namespace Tamvorin {

// The standard conversions: temperature, pressure, conductivity, water
// hardness, concentration, speed and flow. Conversions the table lacks
// (°F to °C, kPa to hPa, anything from mbar) are not possible.
class UnitConverterDefault : public UnitConverterGainOffset
{
public:
    UnitConverterDefault();
};

} // namespace Tamvorin
