/*
 * Fills the inherited table with rows from ppm only; 100 ppm give 125.05 mg/m³.
 */
#include "UnitConverterGasCO.h"

#include "Units.h"

namespace Tamvorin {

UnitConverterGasCO::UnitConverterGasCO()
{
    m_table.insert(UNIT_REL_ppm, UnitConversionEntry{UNIT_REL_ppm, 1.0, 0.0});
    m_table.insert(UNIT_REL_mg_per_m3, UnitConversionEntry{UNIT_REL_ppm, 1.2505, 0.0});
}

} // namespace Tamvorin
