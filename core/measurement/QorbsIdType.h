#pragma once

#include <QString>

namespace Tamvorin {

// Measurement-application id of a sensor module, an analyser measurement or a
// logged file: 0 to 253 name an application, 255 an external sensor, 254 none.
using QorbsIdType = int;

constexpr QorbsIdType QorbsIdInvalid = 254;
constexpr QorbsIdType QorbsIdExternalSensor = 255;

// The named applications, as the analysers and the sensor-module description
// database number them. 200 to 218 are the numbered combined measurements
// (QORB_COMBINED_ID + 1 to 19).
enum QorbsApplicationId : int {
    QORB_NONE_ID = 0,
    QORB_SETTINGS_ID = 1,
    QORB_MEMORY_ID = 2,
    QORB_M4150_ID = 3,
    QORB_PYROVANE_ID = 4,
    QORB_LOADTEST_ID = 5,
    QORB_PITOT_ID = 6,
    QORB_LEAKAGERATE_ID = 7,
    QORB_INFO_ID = 8,
    QORB_LEAKPROOFING_ID = 9,
    QORB_FLUEGAS_ID = 10,
    QORB_PADDLEWHEEL_ID = 11,
    QORB_PRESSURE_ID = 12,
    QORB_PRESSURELOSS_ID = 13,
    QORB_FLUEGASPRESSURE_ID = 14,
    QORB_ZEPHLON_ACTUAL_ID = 15,
    QORB_TEMPERATURE_ID = 16,
    QORB_UPGRADE_ID = 17,
    QORB_ZEPHLON_INTERVAL_ID = 18,
    QORB_CO_AMBIENT_ID = 19,
    QORB_BIMSCHV_ID = 20,
    QORB_GASSNIFFER_ID = 21,
    QORB_DRAFT_ID = 22,
    QORB_O2CO_ID = 23,
    QORB_LEGIONELLA_ID = 24,
    QORB_GASPRESSURE_ID = 25,
    QORB_BOILERCALORIMETRY_ID = 26,
    QORB_SENSORTAG_ID = 27,
    QORB_LEAKAGE_ID = 28,
    QORB_UNI10389_ID = 29,
    QORB_DUST_ID = 30,
    QORB_OENORM_ID = 31,
    QORB_EXHAUSTCHECK_ID = 32,
    QORB_DUSTCLASSIFY_ID = 33,
    QORB_VENTILATIONLOSS_ID = 34,
    QORB_4PA_ID = 35,
    QORB_CODECRET_ID = 36,
    QORB_SURFACELOSSES_ID = 37,
    QORB_QORBSSWITCHER_ID = 38,
    QORB_VOC_ID = 39,
    QORB_HUMIDITY_ID = 40,
    QORB_METAS_ID = 41,
    QORB_DIFFTEMPERATURE_ID = 42,
    QORB_CO2_AMBIENT_ID = 43,
    QORB_ECPH_ID = 44,
    QORB_KORVASTACK_R2_ID = 45,
    QORB_BIMSCHV44_ID = 46,
    QORB_PRODUCTION_ID = 47,
    QORB_FLUEGAS_MEAN_ID = 48,
    QORB_ANODETEST_ID = 49,
    QORB_BACTERIALLOAD_ID = 50,
    QORB_REFRIGERANTLEAKAGE_ID = 51,
    QORB_UNI10389_2_ID = 52,
    QORB_CISTERNAX_ID = 53,
    QORB_COMBINED_ID = 199,
    QORB_COMBINED_LAST_ID = 218,
    QORB_INVALID_ID = QorbsIdInvalid,
    QORB_EXTERNALSENSOR_ID = QorbsIdExternalSensor,
};

// 0 to 253 and 255 stay, every other value becomes QorbsIdInvalid.
QorbsIdType qorbsIdTypeFromInt(int value);

// A decimal integer text, clamped as qorbsIdTypeFromInt; QorbsIdInvalid when it is no integer.
QorbsIdType qorbsIdTypeFromNumberString(const QString &text);

// Untranslated name of an application ("Gas Leakage Measurement"); "Unknown" for
// every id without a name of its own (47 and 254 included). 200 to 218 read
// "Combined measurement 1" to "Combined measurement 19".
QString qorbsIdTypeName(int id);

// qorbsIdTypeName translated in the context "Tamvorin::M6150MeasurementApplication".
QString qorbsIdTypeDisplayName(int id);

// False for the applications that measure nothing: none, settings, memory, info,
// upgrade, the module switcher, production, invalid and external sensor.
// Every other value, negative ones included, counts as a measurement.
bool isMeasurementApplication(int id);

} // namespace Tamvorin
