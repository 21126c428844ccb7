#pragma once

#include <QString>

namespace Tamvorin {

// Unit identifiers. The numbers are stored in files, sent by instruments and
// used as keys of the sensor-module description database, so they never change.
enum Unit : int {
    UNIT_NONE = 0,
    UNIT_REL_percent = 1,
    UNIT_REL_ppm = 2,
    UNIT_REL_mg_per_kWh = 3,
    UNIT_REL_mg_per_MJ = 4,
    UNIT_REL_mg_per_m3 = 5,
    UNIT_REL_g_per_m3 = 6,
    UNIT_REL_g_per_kg = 7,
    UNIT_TEMP_celsius = 8,
    UNIT_TEMP_fahrenheit = 9,
    UNIT_PRESSURE_Pa = 10,
    UNIT_PRESSURE_hPa = 11,
    UNIT_PRESSURE_kPa = 12,
    UNIT_PRESSURE_bar = 13,
    UNIT_PRESSURE_PSI = 14,
    UNIT_PRESSURE_mmHG = 15,
    UNIT_PRESSURE_inchHG = 16,
    UNIT_PRESSURE_mmH2O = 17,
    UNIT_PRESSURE_mH2O = 18,
    UNIT_PRESSURE_inchH2O = 19,
    UNIT_LENGTH_mm = 20,
    UNIT_LENGTH_cm = 21,
    UNIT_LENGTH_m = 22,
    UNIT_LENGTH_inch = 23,
    UNIT_VOLUME_litre = 24,
    UNIT_VOLUME_m3 = 25,
    UNIT_ACCEL_gforce = 26,
    UNIT_VELOC_km_per_h = 27,
    UNIT_VELOC_m_per_s = 28,
    UNIT_POWER_kW = 29,
    UNIT_FLOW_litre_per_s = 30,
    UNIT_FLOW_litre_per_min = 31,
    UNIT_FLOW_litre_per_h = 32,
    UNIT_FLOW_m3_per_s = 33,
    UNIT_FLOW_m3_per_min = 34,
    UNIT_FLOW_m3_per_h = 35,
    UNIT_TIME_mmss = 36,
    UNIT_REL_volpercent = 37,
    UNIT_REL_ppb = 38,
    UNIT_EC_uS_per_cm = 39,
    UNIT_EC_mS_per_cm = 40,
    UNIT_PH_pH = 41,
    UNIT_REL_ppt = 42,
    UNIT_REL_g_per_liter = 43,
    UNIT_REL_mg_per_liter = 44,
    UNIT_HARDNESS_dh = 45,
    UNIT_HARDNESS_fh = 46,
    UNIT_HARDNESS_e = 47,
    UNIT_HARDNESS_rh = 48,
    UNIT_REL_mmol_per_liter = 49,
    UNIT_EC_S_per_cm = 50,
    UNIT_PRESSURE_mbar = 51,
    UNIT_CURRENT_mA = 52,
    UNIT_TIME_s = 53,
    UNIT_REL_cfu_per_ml = 54,
    UNIT_FLOW_dm3_per_h = 55,
    UNIT_UNKNOWN = 56, // every failed unit lookup gives this
};

// Display symbol of a unit; empty for UNIT_NONE, UNIT_UNKNOWN and ids outside the table.
QString unitSymbol(int unit);

// The unit whose symbol equals the text exactly (case-sensitive); the empty text
// gives UNIT_NONE, every other text UNIT_UNKNOWN.
int unitFromSymbol(const QString &symbol);

// 0 to 55 stay, every other value becomes UNIT_UNKNOWN.
int unitFromInt(int value);

// A decimal integer text naming a unit; UNIT_UNKNOWN when it is no integer or outside 0 to 55.
int unitFromNumberString(const QString &text);

} // namespace Tamvorin
