/*
 * Turns an application id and an extended value id into a name, limits and a unit. Constant tables
 * are expanded once into maps held by a function-local static, and each converter starts with
 * shared copies of those maps. A lookup walks the entries filed under the application until the
 * value id fits. updateDescription then writes that entry into the caller's record, translating
 * the name and picking the unit map by the id's range, while description hands back the entry with
 * its name untranslated.
 */
#include "ExtendedData1DescriptionConverter.h"

#include "MeasurementValueDescription.h"
#include "Units.h"

#include <QCoreApplication>

namespace Tamvorin {

namespace {

// Has to equal the context literal in the QT_TRANSLATE_NOOP entries below. Translations are found
// by context and source text together; if the contexts differ, translate finds nothing and returns
// the English name.
constexpr char nameContext[] = "Tamvorin::DeviceDataType";

// The constants below fill this by position, so the field order must stay: temperatureLimits means
// a boundary of -100 to 100 and an alarm range of -150 to 1150.
struct Limits
{
    double boundaryMin;
    double boundaryMax;
    double alarmMin;
    double alarmMax;
};

constexpr Limits pressureLimits{-100, 100, -150, 100};
constexpr Limits temperatureLimits{-100, 100, -150, 1150};
constexpr Limits temperatureDifferenceLimits{-100, 100, -300, 1300};
// Minimum above maximum on purpose: the ambient CO/CO2 entries are defined
// this way for the instrument family, so charts and alarm checks meet an
// inverted range here and must not assume min <= max.
constexpr Limits ambientGasLimits{20000, 0, 20000, 0};

// Names are spelled out in QT_TRANSLATE_NOOP (not a shorter macro) so that
// lupdate finds them.
struct Entry
{
    // Key under which the entry is filed. The shared pressure test rows carry 0 here, which is not
    // used as a key because the constructor inserts them under each listed application.
    QorbsIdType application;
    DeviceDataType id;
    const char *name;
    Limits limits;
};

// Start, end and difference of a pressure test; shared by every application
// that runs one.
constexpr QorbsIdType pressureTestApplications[] = {
    5,   // load test
    9,   // leakproofing test
    13,  // pressure loss
    28,  // leakage measurement
    210, 211, 212, 213, 214, 215, 216, 217, 218, // combined measurements 11 to 19
};

// The application column is taken from the list above.
constexpr Entry pressureTestEntries[] = {
    {0, 10020, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Pressure-Start"), pressureLimits},
    {0, 10030, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Pressure-End"), pressureLimits},
    {0, 10040, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Pressure-Difference"), pressureLimits},
};

// An id has meaning only together with its application: 10010 is the barometer under 7 but the
// reference pressure under 22. Keep each pair of application and id unique, since lookups stop at
// the first fit and QMultiMap puts the newest of equal keys first.
constexpr Entry applicationEntries[] = {
    // 7 leakage rate measurement
    {7, 10010, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Barometer"), pressureLimits},
    {7, 10020, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Pressure-Start"), pressureLimits},
    {7, 10030, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Pressure-End"), pressureLimits},
    {7, 10040, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Pressure-Difference"), pressureLimits},
    {7, 10050, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Pressure"), pressureLimits},
    {7, 10060, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Valve-Start"), pressureLimits},
    {7, 10070, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Valve-End"), pressureLimits},
    {7, 10080, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Valve-Difference"), pressureLimits},
    {7, 10090, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Operating-Pressure"), pressureLimits},
    // 10 flue gas, 14 pressure measurement
    {10, 10010, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Barometer"), pressureLimits},
    {14, 10010, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Barometer"), pressureLimits},
    // 22 draft measurement
    {22, 10010, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Pressure-Reference"), pressureLimits},
    // 35 4 Pa test
    {35, 10040, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Pressure-Difference"), pressureLimits},
    // 42 differential temperature measurement
    {42, 10120, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Temperature 3"), temperatureLimits},
    {42, 10130, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "Temperature 4"), temperatureLimits},
    {42, 10140, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "T3 - T4"), temperatureDifferenceLimits},
    // 24 legionella measurement: temperatures over the first two and a half hours
    {24, 10100, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "T 0:00"), temperatureLimits},
    {24, 10110, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "T 0:15"), temperatureLimits},
    {24, 10120, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "T 0:30"), temperatureLimits},
    {24, 10130, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "T 0:45"), temperatureLimits},
    {24, 10140, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "T 1:00"), temperatureLimits},
    {24, 10150, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "T 1:30"), temperatureLimits},
    {24, 10160, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "T 2:00"), temperatureLimits},
    {24, 10170, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "T 2:30"), temperatureLimits},
    // 43 CO2 ambient measurement
    {43, 10202, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "CO2 max"), ambientGasLimits},
    {43, 10201, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "CO2 min"), ambientGasLimits},
    {43, 10212, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "CO max"), ambientGasLimits},
    {43, 10211, QT_TRANSLATE_NOOP("Tamvorin::DeviceDataType", "CO min"), ambientGasLimits},
};

// Extended id ranges and the unit numbering the instrument uses in each.
constexpr DeviceDataType pressureIdFirst = 10000;
// Both ends belong to the range, and the three ranges do not overlap. A new entry needs an id
// inside one of them, or updateDescription leaves its unit as the caller set it.
constexpr DeviceDataType pressureIdLast = 10099;
constexpr DeviceDataType temperatureIdFirst = 10100;
constexpr DeviceDataType temperatureIdLast = 10199;
constexpr DeviceDataType concentrationIdFirst = 10200;
constexpr DeviceDataType concentrationIdLast = 10219;

constexpr int pressureDecimals = 1;

// Keeps the source text as the name, because the tables are built once and a translation stored
// here would freeze the language of that moment.
Data1Description toDescription(const Entry &entry)
{
    Data1Description description;
    description.id = entry.id;
    description.category = MeasurementValueDescription::MeasurementCategory_Measured;
    description.name = QString::fromLatin1(entry.name);
    description.boundaryMin = entry.limits.boundaryMin;
    description.boundaryMax = entry.limits.boundaryMax;
    description.alarmMin = entry.limits.alarmMin;
    description.alarmMax = entry.limits.alarmMax;
    return description;
}

struct ConverterTables
{
    QMultiMap<QorbsIdType, Data1Description> descriptions;
    QMap<int, QString> pressureUnits;
    QMap<int, QString> temperatureUnits;
    QMap<int, QString> concentrationUnits;

    ConverterTables()
    {
        // 13 applications times 3 shared rows make 39 entries, and the loop below adds 28 more.
        // None of the 13 occurs in applicationEntries, so no application gets an id twice.
        for (QorbsIdType application : pressureTestApplications) {
            for (const Entry &entry : pressureTestEntries)
                descriptions.insert(application, toDescription(entry));
        }
        for (const Entry &entry : applicationEntries)
            descriptions.insert(entry.application, toDescription(entry));

        // A single blank marks a number the instrument has but the program
        // shows as unknown unit; a number missing here reads as "no unit".
        const QString blank = QStringLiteral(" ");
        // The same number means something else in each map: 1 is Pa here, °C for temperatures and
        // mg/m³ for concentrations.
        pressureUnits = {
            {0, blank},
            {1, QStringLiteral("Pa")},
            {2, QStringLiteral("hPa")},
            {3, QStringLiteral("kPa")},
            {4, QStringLiteral("bar")},
            {5, QStringLiteral("mm H2O")},
            {6, blank},
            {7, QStringLiteral("mm Hg")},
            {8, blank},
            {9, QStringLiteral("In Hg")},
            {10, QStringLiteral("psi")},
        };
        temperatureUnits = {
            {0, blank},
            {1, QString::fromUtf16(u"\u00B0C")},
            {2, QString::fromUtf16(u"\u00B0F")},
        };
        concentrationUnits = {
            {0, QStringLiteral("ppm")},
            {1, QString::fromUtf16(u"mg/m\u00B3")},
        };
    }
};

// Built on first use, once per process; converters copy the containers,
// which shares them.
const ConverterTables &converterTables()
{
    static const ConverterTables tables;
    return tables;
}

} // namespace

ExtendedData1DescriptionConverter::ExtendedData1DescriptionConverter()
    : m_descriptions(converterTables().descriptions)
    , m_pressureUnits(converterTables().pressureUnits)
    , m_temperatureUnits(converterTables().temperatureUnits)
    , m_concentrationUnits(converterTables().concentrationUnits)
{
}

ExtendedData1DescriptionConverter::~ExtendedData1DescriptionConverter() = default;

Data1Description ExtendedData1DescriptionConverter::description(QorbsIdType application,
                                                                 DeviceDataType id) const
{
    // An application without entries gives an empty range, so the loop is skipped and the default
    // record is returned.
    const auto range = m_descriptions.equal_range(application);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->id == id)
            return *it;
    }
    return Data1Description();
}

bool ExtendedData1DescriptionConverter::updateDescription(MeasurementValueDescription &description) const
{
    const auto range = m_descriptions.equal_range(description.qorbsId);
    auto match = range.first;
    while (match != range.second && match->id != description.id)
        ++match;
    // Every write comes after this check, which is what keeps a record without an entry unchanged.
    if (match == range.second)
        return false;

    const Data1Description &entry = *match;
    description.measurementCategory = entry.category;
    // The names are plain ASCII, so their UTF-8 bytes equal the literals lupdate collected and
    // work as lookup keys. The record stores the translated text, so a language change shows only
    // after another call.
    description.name = QCoreApplication::translate(nameContext, entry.name.toUtf8().constData());

    // The number is read against the map for the id's range: with 2, id 10020 gives hPa and id
    // 10120 gives °F. Id 10201 with 2 has no map entry, so an empty text goes to unitFromSymbol.
    const int unitNumber = description.extendedData1UnitId;
    if (description.id >= pressureIdFirst && description.id <= pressureIdLast) {
        description.unit = unitFromSymbol(m_pressureUnits.value(unitNumber));
        // Temperatures and concentrations keep the precision the record came with.
        description.precision.setDecimals(pressureDecimals);
    } else if (description.id >= temperatureIdFirst && description.id <= temperatureIdLast) {
        description.unit = unitFromSymbol(m_temperatureUnits.value(unitNumber));
    } else if (description.id >= concentrationIdFirst && description.id <= concentrationIdLast) {
        description.unit = unitFromSymbol(m_concentrationUnits.value(unitNumber));
    }

    // The limits are copied as stored, whatever the unit number. Id 10202 gets a minimum of 20000
    // and a maximum of 0.
    description.boundaryMin = entry.boundaryMin;
    description.boundaryMax = entry.boundaryMax;
    description.alarmMin = entry.alarmMin;
    description.alarmMax = entry.alarmMax;
    return true;
}

} // namespace Tamvorin
