#pragma once

#include "UnitConverterGainOffset.h"

namespace Tamvorin {

// ppm to mg/m³ for carbon monoxide, for the air-quality sensors.
class UnitConverterGasCO : public UnitConverterGainOffset
{
public:
    UnitConverterGasCO();
};

} // namespace Tamvorin
