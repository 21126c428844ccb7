#pragma once

#include "core/measurement/MeasurementEntity.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <array>

namespace Tamvorin {

class DeviceM6150Extended;

// The quantities of an analyser's reply that the RIR document reads, one
// entity list each (the analyser's accessor of the same name).
enum class RirQuantity {
    O2,
    ExcessAir,
    Co2,
    Co,
    CoReferenced,
    CoReferencedMgPerKwh,
    No,
    NoReferenced,
    No2,
    No2Referenced,
    Nox,
    NoxReferenced,
    So2,
    So2Referenced,
    Temperature1,
    Temperature2,
    Losses,
    Efficiency,
    DewPoint,
    Pressure,
    CoCrossSection,
    O2AnnularGapDifference,
    DraftAnnularGap,
    TemperatureAirAnnularGap,
    SmokeNumber1,
    SmokeNumber2,
    SmokeNumber3,
    TemperatureBoiler,
    CoEmissionReferenced,
    Dust,
    DustEmissionReferenced,
    O2Reference,
    OilResidue,
    MeasurementTime,
    Count
};

// Everything the RIR document is made of, read from an analyser at once, so
// that writing the document is a plain function of data.
struct RirSourceData
{
    QString manufacturer; // DATA1 240
    QString deviceType;   // 241
    QString serialNumber; // 248
    QStringList fuelNames;
    QList<int> programIds; // measurement application ids (115)
    QList<QDate> measurementDates;
    QList<QTime> measurementTimes;
    std::array<QList<MeasurementEntity>, size_t(RirQuantity::Count)> entities;

    QList<MeasurementEntity> &operator[](RirQuantity quantity) { return entities[size_t(quantity)]; }
    const QList<MeasurementEntity> &operator[](RirQuantity quantity) const { return entities[size_t(quantity)]; }

    static RirSourceData fromAnalyser(const DeviceM6150Extended &analyser);
};

// One row of the fuel table: the names an analyser may show (upper case) and
// what the document writes for them.
struct RirFuel
{
    QString fuelId;
    QString name;
    QString aggregate;
    QString co2Max;
};

// The row whose names hold the fuel name after upper-casing (no trimming);
// found false and empty texts when none does.
bool lookUpRirFuel(const QString &fuelName, RirFuel &fuel);
// "UNIT_..." of a unit id, empty for a unit without a code.
QString rirUnitCode(int unit);
// "AVG_..." of an averaging setting, empty for one without a code.
QString rirAverageCode(int average);

struct RirConversion
{
    QString document;
    int errorCode = 0; // 0 fine, 1 no usable analyser, 2 fuel or program not supported
    QString errorText;
};

// The document of an analyser's data (the error codes 0 and 2).
RirConversion writeRirDocument(const RirSourceData &source);
// The short document without an analyser: error code 1 and the text "No M6150 device connected.".
RirConversion writeRirErrorDocument();

} // namespace Tamvorin
