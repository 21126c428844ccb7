/*
 * Normalises application ids and turns them into names. Integers and decimal texts are reduced to
 * an application id, the external sensor id or the invalid id, while names come from a table
 * indexed directly by the id, with separate strings for the ids beyond its end. The display
 * function builds on the plain name function, except for the numbered combined measurements, whose
 * range both must treat alike. The name functions and the measurement test take a raw int, so a
 * caller need not normalise it first, though the measurement test can then answer differently.
 */
#include "QorbsIdType.h"

#include <QCoreApplication>

#include <array>

namespace Tamvorin {

namespace {

// Must stay equal to the context literal repeated in the QT_TRANSLATE_NOOP entries. The macro only
// marks a literal for extraction and leaves it unchanged, so a differing context here would make
// every look-up miss and return the English source text.
constexpr const char *translationContext = "Tamvorin::M6150MeasurementApplication";

// Names of 0 to 53; nullptr where an id has no name of its own.
constexpr std::array<const char *, 54> applicationNames = {
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "None"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Settings"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Memory"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "M4150"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Pyrovane R2/R2x"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Load Test"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Pitot Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Leakage Rate Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Info"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Leakproofing Test"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Fluegas"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Paddle Wheel"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Pressure Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Pressure Loss"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Pressure Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Zephlon Actual Value"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Temperature Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Upgrade"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Zephlon Interval Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "CO Ambient Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "BImSchV Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Gas Leakage Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Draft Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "O2/CO Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Legionella Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Gaspressure Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Boiler Calorimetry"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Sensor Tag"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Leakage Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "UNI 10389 Average"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Dust Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "OENORM"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Exhaustcheck Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Dust-Classify Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Ventilation Loss"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "4-Pa Test"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "CO Decret"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Surface Losses"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Qorbs Switcher"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "VOC Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Humidity Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Swiss METAS Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Differential Temperature Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "CO2 Ambient Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "EC/pH Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "KORVASTACK R2 Measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "44. BImSchV Measurement"),
    nullptr, // production: no name of its own
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Fluegas measurement with mean values"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Anode test"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Bacterial load measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Refrigerant leakage measurement"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "UNI 10389-2"),
    QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Cisternax measurement"),
};

// These names sit outside the table because it ends at 53. "Unknown" also covers the unnamed ids
// in between, such as 54 to 198 and 219 to 253.
const char *const unknownName = QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Unknown");
const char *const combinedName = QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "Combined measurement");
const char *const externalSensorName = QT_TRANSLATE_NOOP("Tamvorin::M6150MeasurementApplication", "External Sensor");

} // namespace

QorbsIdType qorbsIdTypeFromInt(int value)
{
    // The bound is exclusive, so 253 passes and 254 reaches the final return, which yields 254
    // anyway. An id without a name, such as 100, is kept, while -1 and 256 both become 254.
    if ((value >= 0 && value < QorbsIdInvalid) || value == QorbsIdExternalSensor)
        return value;
    return QorbsIdInvalid;
}

QorbsIdType qorbsIdTypeFromNumberString(const QString &text)
{
    // The flag is needed because toInt returns 0 on failure, and 0 is a real id ("None"). Empty
    // text, "12a" and numbers too large for an int leave it false and give 254. "300" parses, and
    // is then turned into 254 by the range check.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? qorbsIdTypeFromInt(value) : QorbsIdInvalid;
}

QString qorbsIdTypeName(int id)
{
    // The bounds are tested before the element is read, so negative and large ids never index the
    // array. The pointer test lets 47, whose entry is null, fall through to "Unknown". Position is
    // the id here: an entry inserted or removed in the middle of the table would shift the names
    // of all later ids.
    if (id >= 0 && id < int(applicationNames.size()) && applicationNames[std::size_t(id)])
        return QString::fromLatin1(applicationNames[std::size_t(id)]);
    // 199 is the combined measurement without a number; numbering starts at the next id, so 203
    // reads "Combined measurement 4".
    if (id == QORB_COMBINED_ID)
        return QString::fromLatin1(combinedName);
    if (id > QORB_COMBINED_ID && id <= QORB_COMBINED_LAST_ID)
        return QString::fromLatin1(combinedName) + QLatin1Char(' ') + QString::number(id - QORB_COMBINED_ID);
    if (id == QORB_EXTERNALSENSOR_ID)
        return QString::fromLatin1(externalSensorName);
    return QString::fromLatin1(unknownName);
}

QString qorbsIdTypeDisplayName(int id)
{
    // The numbered names are put together after translation, since only the bare "Combined
    // measurement" is marked as a source text. Looking up "Combined measurement 4" as a whole
    // would find no entry and leave it in English.
    if (id > QORB_COMBINED_ID && id <= QORB_COMBINED_LAST_ID)
        return QCoreApplication::translate(translationContext, combinedName) + QLatin1Char(' ')
                + QString::number(id - QORB_COMBINED_ID);
    // The remaining names equal a marked literal exactly, so they serve as the look-up key. The
    // temporary byte array lives until the end of the full expression, which keeps the pointer
    // valid during the call.
    return QCoreApplication::translate(translationContext, qorbsIdTypeName(id).toUtf8().constData());
}

bool isMeasurementApplication(int id)
{
    // The excluded ids are listed and the rest count as measurements, so a new id that measures
    // nothing has to be added here. Out-of-range input is not caught: 300 gives true, whereas the
    // same number passed through qorbsIdTypeFromInt first becomes 254 and gives false.
    switch (id) {
    case QORB_NONE_ID:
    case QORB_SETTINGS_ID:
    case QORB_MEMORY_ID:
    case QORB_INFO_ID:
    case QORB_UPGRADE_ID:
    case QORB_QORBSSWITCHER_ID:
    case QORB_PRODUCTION_ID:
    case QORB_INVALID_ID:
    case QORB_EXTERNALSENSOR_ID:
        return false;
    default:
        return true;
    }
}

} // namespace Tamvorin
