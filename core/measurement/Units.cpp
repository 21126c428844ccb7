#include "Units.h"

#include <QHash>

#include <array>

namespace Tamvorin {

namespace {

constexpr int unitCount = UNIT_UNKNOWN + 1;

// Symbols by unit id, written as UTF-16 escapes so that the exact characters
// (degree sign U+00B0, superscript three U+00B3) do not depend on the editor.
constexpr std::array<const char16_t *, unitCount> symbolTable = {
    u"",                // 0 UNIT_NONE
    u"%",               // 1 UNIT_REL_percent
    u"ppm",             // 2 UNIT_REL_ppm
    u"mg/kWh",          // 3 UNIT_REL_mg_per_kWh
    u"mg/MJ",           // 4 UNIT_REL_mg_per_MJ
    u"mg/m\u00B3",      // 5 UNIT_REL_mg_per_m3
    u"g/m\u00B3",       // 6 UNIT_REL_g_per_m3
    u"g/kg",            // 7 UNIT_REL_g_per_kg
    u"\u00B0C",         // 8 UNIT_TEMP_celsius
    u"\u00B0F",         // 9 UNIT_TEMP_fahrenheit
    u"Pa",              // 10 UNIT_PRESSURE_Pa
    u"hPa",             // 11 UNIT_PRESSURE_hPa
    u"kPa",             // 12 UNIT_PRESSURE_kPa
    u"bar",             // 13 UNIT_PRESSURE_bar
    u"psi",             // 14 UNIT_PRESSURE_PSI
    u"mm Hg",           // 15 UNIT_PRESSURE_mmHG
    u"In Hg",           // 16 UNIT_PRESSURE_inchHG
    u"mm H2O",          // 17 UNIT_PRESSURE_mmH2O
    u"m H2O",           // 18 UNIT_PRESSURE_mH2O
    u"In H2O",          // 19 UNIT_PRESSURE_inchH2O
    u"mm",              // 20 UNIT_LENGTH_mm
    u"cm",              // 21 UNIT_LENGTH_cm
    u"m",               // 22 UNIT_LENGTH_m
    u"In",              // 23 UNIT_LENGTH_inch
    u"l",               // 24 UNIT_VOLUME_litre
    u"m\u00B3",         // 25 UNIT_VOLUME_m3
    u"g",               // 26 UNIT_ACCEL_gforce
    u"km/h",            // 27 UNIT_VELOC_km_per_h
    u"m/s",             // 28 UNIT_VELOC_m_per_s
    u"kW",              // 29 UNIT_POWER_kW
    u"l/s",             // 30 UNIT_FLOW_litre_per_s
    u"l/min",           // 31 UNIT_FLOW_litre_per_min
    u"l/h",             // 32 UNIT_FLOW_litre_per_h
    u"m\u00B3/s",       // 33 UNIT_FLOW_m3_per_s
    u"m\u00B3/min",     // 34 UNIT_FLOW_m3_per_min
    u"m\u00B3/h",       // 35 UNIT_FLOW_m3_per_h
    u"mm:ss",           // 36 UNIT_TIME_mmss
    u"Vol. %",          // 37 UNIT_REL_volpercent
    u"ppb",             // 38 UNIT_REL_ppb
    u"uS/cm",           // 39 UNIT_EC_uS_per_cm
    u"mS/cm",           // 40 UNIT_EC_mS_per_cm
    u"pH",              // 41 UNIT_PH_pH
    u"ppt",             // 42 UNIT_REL_ppt
    u"g/l",             // 43 UNIT_REL_g_per_liter
    u"mg/l",            // 44 UNIT_REL_mg_per_liter
    u"\u00B0dH",        // 45 UNIT_HARDNESS_dh
    u"\u00B0fH",        // 46 UNIT_HARDNESS_fh
    u"\u00B0e",         // 47 UNIT_HARDNESS_e
    u"\u00B0rH",        // 48 UNIT_HARDNESS_rh
    u"mmol/l",          // 49 UNIT_REL_mmol_per_liter
    u"S/cm",            // 50 UNIT_EC_S_per_cm
    u"mbar",            // 51 UNIT_PRESSURE_mbar
    u"mA",              // 52 UNIT_CURRENT_mA
    u"s",               // 53 UNIT_TIME_s
    u"cfu/ml",          // 54 UNIT_REL_cfu_per_ml
    u"dm\u00B3/h",      // 55 UNIT_FLOW_dm3_per_h
    u"",                // 56 UNIT_UNKNOWN
};

struct SymbolTables
{
    std::array<QString, unitCount> symbols;
    QHash<QString, int> unitsBySymbol;

    SymbolTables()
    {
        for (int unit = 0; unit < unitCount; ++unit)
            symbols[unit] = QString::fromUtf16(symbolTable[unit]);
        // The empty symbol belongs to UNIT_NONE; UNIT_UNKNOWN is never looked up by symbol.
        for (int unit = UNIT_NONE; unit < UNIT_UNKNOWN; ++unit)
            unitsBySymbol.insert(symbols[unit], unit);
    }
};

const SymbolTables &symbolTables()
{
    static const SymbolTables tables;
    return tables;
}

} // namespace

QString unitSymbol(int unit)
{
    if (unit < 0 || unit >= unitCount)
        return QString();
    return symbolTables().symbols[unit];
}

int unitFromSymbol(const QString &symbol)
{
    return symbolTables().unitsBySymbol.value(symbol, UNIT_UNKNOWN);
}

int unitFromInt(int value)
{
    return (value >= UNIT_NONE && value < UNIT_UNKNOWN) ? value : int(UNIT_UNKNOWN);
}

int unitFromNumberString(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? unitFromInt(value) : int(UNIT_UNKNOWN);
}

} // namespace Tamvorin
