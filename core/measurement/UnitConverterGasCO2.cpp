/*
 * Fills the inherited table with rows from ppm only; 100 ppm give 196 mg/m³.
 */
#include "UnitConverterGasCO2.h"

#include "Units.h"

namespace Tamvorin {

UnitConverterGasCO2::UnitConverterGasCO2()
{
    m_table.insert(UNIT_REL_ppm, UnitConversionEntry{UNIT_REL_ppm, 1.0, 0.0});
    m_table.insert(UNIT_REL_mg_per_m3, UnitConversionEntry{UNIT_REL_ppm, 1.96, 0.0});
}

} // namespace Tamvorin
