/*
 * Supplies the built-in conversion rows and hands them to the lookup inherited from
 * UnitConverterGainOffset. The constant rows are turned once into a multimap keyed by target unit,
 * and the constructor copies that map into m_table, where findEntry searches it. A row works in
 * one direction only, and rows are not chained: m³/h to l/min has a row, while l/min to m³/h fails
 * although l/min to l/h exists. A new direction therefore needs a row of its own.
 */
#include "UnitConverterDefault.h"

#include "Units.h"

namespace Tamvorin {

namespace {

// The rows below are initialised by position, so the order of these fields must match the table's
// columns; source and target are both int, and swapping them would compile and reverse the
// conversions unnoticed.
struct DefaultRow
{
    int source;
    int target;
    // Also decides the decimals shown: 0.001 (hPa to bar) adds three, 100 (hPa to Pa) takes two
    // away, down to none.
    double gain;
    // In the target unit, added after the gain: 25 °C gives 1.8 * 25 + 32 = 77 °F.
    double offset;
};

// Inserted in this order. The gains are the decimal constants the
// instruments and reports use (0.0166667, not one sixtieth).
constexpr DefaultRow defaultTable[] = {
    {UNIT_TEMP_celsius, UNIT_TEMP_celsius, 1.0, 0.0},                     // 1
    {UNIT_TEMP_celsius, UNIT_TEMP_fahrenheit, 1.8, 32.0},                 // 2
    {UNIT_PRESSURE_hPa, UNIT_PRESSURE_hPa, 1.0, 0.0},                     // 3
    {UNIT_PRESSURE_hPa, UNIT_PRESSURE_mbar, 1.0, 0.0},                    // 4
    {UNIT_PRESSURE_hPa, UNIT_PRESSURE_kPa, 0.1, 0.0},                     // 5
    {UNIT_PRESSURE_hPa, UNIT_PRESSURE_Pa, 100.0, 0.0},                    // 6
    {UNIT_PRESSURE_hPa, UNIT_PRESSURE_mmH2O, 10.1973, 0.0},               // 7
    {UNIT_PRESSURE_hPa, UNIT_PRESSURE_mmHG, 0.75006, 0.0},                // 8
    {UNIT_PRESSURE_hPa, UNIT_PRESSURE_bar, 0.001, 0.0},                   // 9
    {UNIT_PRESSURE_hPa, UNIT_PRESSURE_inchHG, 0.02953, 0.0},              // 10
    {UNIT_PRESSURE_hPa, UNIT_PRESSURE_PSI, 0.0145, 0.0},                  // 11
    {UNIT_PRESSURE_bar, UNIT_PRESSURE_hPa, 1000.0, 0.0},                  // 12
    {UNIT_PRESSURE_bar, UNIT_PRESSURE_mbar, 1000.0, 0.0},                 // 13
    {UNIT_PRESSURE_bar, UNIT_PRESSURE_kPa, 100.0, 0.0},                   // 14
    {UNIT_PRESSURE_bar, UNIT_PRESSURE_Pa, 100000.0, 0.0},                 // 15
    {UNIT_PRESSURE_bar, UNIT_PRESSURE_mmH2O, 10197.3, 0.0},               // 16
    {UNIT_PRESSURE_bar, UNIT_PRESSURE_mmHG, 750.06, 0.0},                 // 17
    {UNIT_PRESSURE_bar, UNIT_PRESSURE_bar, 1.0, 0.0},                     // 18
    {UNIT_PRESSURE_bar, UNIT_PRESSURE_inchHG, 29.53, 0.0},                // 19
    {UNIT_PRESSURE_bar, UNIT_PRESSURE_PSI, 14.5, 0.0},                    // 20
    {UNIT_EC_uS_per_cm, UNIT_EC_mS_per_cm, 0.001, 0.0},                   // 21
    {UNIT_EC_uS_per_cm, UNIT_EC_S_per_cm, 0.000001, 0.0},                 // 22
    {UNIT_HARDNESS_dh, UNIT_HARDNESS_dh, 1.0, 0.0},                       // 23
    {UNIT_HARDNESS_dh, UNIT_HARDNESS_e, 1.253, 0.0},                      // 24
    {UNIT_HARDNESS_dh, UNIT_HARDNESS_fh, 1.786, 0.0},                     // 25
    {UNIT_HARDNESS_dh, UNIT_HARDNESS_rh, 7.118, 0.0},                     // 26
    {UNIT_HARDNESS_dh, UNIT_REL_ppm, 17.86, 0.0},                         // 27
    {UNIT_HARDNESS_dh, UNIT_REL_mg_per_liter, 17.86, 0.0},                // 28
    {UNIT_HARDNESS_dh, UNIT_REL_mmol_per_liter, 0.1786, 0.0},             // 29
    {UNIT_HARDNESS_fh, UNIT_HARDNESS_fh, 1.0, 0.0},                       // 30
    {UNIT_HARDNESS_fh, UNIT_HARDNESS_dh, 0.56, 0.0},                      // 31
    {UNIT_HARDNESS_fh, UNIT_HARDNESS_e, 0.702, 0.0},                      // 32
    {UNIT_HARDNESS_fh, UNIT_HARDNESS_rh, 3.986, 0.0},                     // 33
    {UNIT_HARDNESS_fh, UNIT_REL_ppm, 10.0, 0.0},                          // 34
    {UNIT_HARDNESS_fh, UNIT_REL_mg_per_liter, 10.0, 0.0},                 // 35
    {UNIT_HARDNESS_fh, UNIT_REL_mmol_per_liter, 0.1, 0.0},                // 36
    {UNIT_REL_mg_per_liter, UNIT_REL_g_per_liter, 0.001, 0.0},            // 37
    {UNIT_REL_ppm, UNIT_REL_ppt, 0.001, 0.0},                             // 38
    {UNIT_VELOC_m_per_s, UNIT_VELOC_km_per_h, 3.6, 0.0},                  // 39
    {UNIT_FLOW_litre_per_s, UNIT_FLOW_litre_per_s, 1.0, 0.0},             // 40
    {UNIT_FLOW_litre_per_s, UNIT_FLOW_litre_per_min, 60.0, 0.0},          // 41
    {UNIT_FLOW_litre_per_s, UNIT_FLOW_litre_per_h, 3600.0, 0.0},          // 42
    {UNIT_FLOW_litre_per_min, UNIT_FLOW_litre_per_min, 1.0, 0.0},         // 43
    {UNIT_FLOW_litre_per_min, UNIT_FLOW_litre_per_s, 0.0166667, 0.0},     // 44
    {UNIT_FLOW_litre_per_min, UNIT_FLOW_litre_per_h, 60.0, 0.0},          // 45
    {UNIT_FLOW_litre_per_h, UNIT_FLOW_litre_per_h, 1.0, 0.0},             // 46
    {UNIT_FLOW_litre_per_h, UNIT_FLOW_litre_per_min, 0.0166667, 0.0},     // 47
    {UNIT_FLOW_litre_per_h, UNIT_FLOW_litre_per_s, 0.0002778, 0.0},       // 48
    {UNIT_FLOW_m3_per_h, UNIT_FLOW_m3_per_h, 1.0, 0.0},                   // 49
    {UNIT_FLOW_m3_per_h, UNIT_FLOW_m3_per_min, 0.0166667, 0.0},           // 50
    {UNIT_FLOW_m3_per_h, UNIT_FLOW_litre_per_min, 16.6667, 0.0},          // 51
    {UNIT_FLOW_m3_per_h, UNIT_FLOW_litre_per_s, 0.277778, 0.0},           // 52
};

// Keyed by target because findEntry walks the rows of one target and compares their sources.
// QMultiMap puts the newest row of a key first, so under kPa the bar row precedes the hPa row; no
// pair of source and target occurs twice, so this order does not change a result.
QMultiMap<int, UnitConversionEntry> buildDefaultTable()
{
    QMultiMap<int, UnitConversionEntry> table;
    // The target becomes the key and the rest the entry: row 21 is stored under mS/cm as {µS/cm,
    // 0.001, 0}, so 1500 µS/cm gives 1.5 mS/cm.
    for (const DefaultRow &row : defaultTable)
        table.insert(row.target, UnitConversionEntry{row.source, row.gain, row.offset});
    return table;
}

} // namespace

UnitConverterDefault::UnitConverterDefault()
{
    // Built once; every converter shares it.
    static const QMultiMap<int, UnitConversionEntry> table = buildDefaultTable();
    // Copying a QMultiMap only shares its data; a converter that later inserts into m_table
    // detaches its own copy and leaves the static table as it was.
    m_table = table;
}

} // namespace Tamvorin
