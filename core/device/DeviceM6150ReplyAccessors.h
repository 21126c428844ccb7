#pragma once

#include "core/measurement/DeviceDataTypeGroupMap.h"
#include "core/measurement/MeasurementEntity.h"
#include "core/measurement/QorbsIdType.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

namespace Tamvorin {

// Typed views of an analyser's last "DATA1" reply for the export converters:
// the values of one quantity in all their units, the header texts, the dates,
// times, fuels and applications of the measurements. Lists follow the lookup
// order of the reply: the entity of the latest line first. Nothing changes
// the reply.
class DeviceM6150ReplyAccessors
{
public:
    // Quantity groups the accessors read.
    enum Group : int {
        GroupCo = 2,
        GroupCoCrossSection = 4,
        GroupCoEmissionReferenced = 5,
        GroupCoReferencedAll = 7,
        GroupCoReferenced = 8,
        GroupCo2 = 9,
        GroupDewPoint = 10,
        GroupDraftAnnularGap = 12,
        GroupDust = 13,
        GroupDustEmissionReferenced = 14,
        GroupEfficiency = 15,
        GroupExcessAir = 18,
        GroupLosses = 21,
        GroupNo = 22,
        GroupNoReferenced = 23,
        GroupNo2 = 24,
        GroupNo2Referenced = 25,
        GroupNox = 26,
        GroupNoxReferenced = 27,
        GroupMeasurementTime = 28,
        GroupO2 = 29,
        GroupO2AnnularGap = 30,
        GroupO2Reference = 32,
        GroupOilResidue = 33,
        GroupPressure = 37,
        GroupSmokeNumber1 = 41,
        GroupSmokeNumber2 = 42,
        GroupSmokeNumber3 = 43,
        GroupSo2 = 44,
        GroupSo2Referenced = 45,
        GroupTemperature1 = 47,
        GroupTemperature2 = 50,
        GroupTemperatureAirAnnularGap = 55,
        GroupTemperatureBoiler = 56,
    };

    DeviceM6150ReplyAccessors(const MeasurementEntityMultiHash &reply, const DeviceDataTypeGroupMap &groups);

    // For each id of the group, in the group map's order, every entity of that id.
    QList<MeasurementEntity> entitiesOfQuantityGroup(int group) const;

    QString manufacturer() const;       // 240, empty when there is none
    QString deviceType() const;         // 241
    QString headerSerialNumber() const; // 248

    // CO referenced in mg/kWh (132) of the applications that report CO
    // referenced in another unit too.
    QList<MeasurementEntity> coReferencedMgPerKwhEntities() const;
    // CO referenced in ppm, mg/m³, mg/MJ, followed by the mg/kWh values of
    // applications that report CO referenced only in mg/kWh.
    QList<MeasurementEntity> coReferencedEntities() const;
    // 21 - O2 of the annular gap, one decimal, id -1, name + " difference";
    // empty when one of the values is no number.
    QList<MeasurementEntity> o2AnnularGapDifferenceEntities() const;

    QList<QorbsIdType> qorbsIds() const;   // every 115
    QList<QDate> measurementDates() const; // every 1, "dd.MM.yy" in 2000..2099; invalid when unreadable
    QStringList fuelNames() const;         // every 67
    QList<QTime> measurementTimes() const; // every 2, "hh:mm:ss"; invalid when unreadable

private:
    QString firstValue(int id) const;

    const MeasurementEntityMultiHash &m_reply;
    const DeviceDataTypeGroupMap &m_groups;
};

// The quantity-group map the analyser devices share. Copies of it leave the
// map that DeviceDataTypeGroupMap::groupOf consults alone.
const DeviceDataTypeGroupMap &sharedDeviceDataTypeGroupMap();

} // namespace Tamvorin
