#pragma once

#include "UnitConverterGainOffset.h"

namespace Tamvorin {

// ppm to mg/m³ for carbon dioxide, for the air-quality sensors.
class UnitConverterGasCO2 : public UnitConverterGainOffset
{
public:
    UnitConverterGasCO2();
};

} // namespace Tamvorin
